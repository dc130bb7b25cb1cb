// Importing a generic export file into an account with user sires and a custom tag type, as the
// import screen and `tarvoid-cli import` do. The set-up copies the delivered database into a
// temporary program folder and adds the account (automatic names with the sire's short name,
// custom tag option 1 with a tag type whose labels print the barn name and the sire's short
// name) and 200 user sires. For each size a file of that many lines is written (untimed): female
// and male calves, a sire of the list, a dam, dates. Before each run the account's pending
// applications and dams are deleted (untimed). Measured at 10,000 and 50,000 lines, each once:
//
// - Engine/N: the engine's own cost of the same statements per line, prepared, in one
//   transaction: the duplicate look-up, the pending-dam look-up and insert (female calves), the
//   application insert with the values the import writes (the import's rows 1 and 2 are
//   compared with the baseline's, untimed; a difference is reported as an error);
// - Import/N: PerformImport of the file.
//
// At the end each is printed with its time per line and its ratio to the baseline, and the
// growth of the time per line from 10,000 to 50,000.

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "applications/import/ImportSets.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString Herd = QStringLiteral("6543211 ");
TBenchFolder *Env = nullptr;
QStringList Sires;
constexpr int Sizes[] = {10000, 50000};

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem, true))
        return false;
    VLogFile.clear();
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    if (!BenchAddAccount(1, problem))
        return false;
    if (!BenchExec(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
            "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Barn and sire', 3, 1, 3, 1, 1, 2, "
            "4, -1, -1)",
            {}, problem))
        return false;
    if (!BenchAddSires(problem, &Sires))
        return false;
    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the set-up";
        return false;
    }
    return true;
}

// The file of Rows generic lines.
QString WriteFile(int Rows)
{
    const QString path = Env->dir.filePath(QStringLiteral("herd%1.hfr").arg(Rows));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 1; i <= Rows; ++i) {
        QStringList fields(37);
        fields[5] = QString::number(i);
        fields[6] = QStringLiteral("B%1").arg(i % 1000);
        fields[14] = QStringLiteral("20240315");
        fields[15] = QStringLiteral("B");
        fields[16] = i % 2 ? QStringLiteral("F") : QStringLiteral("M");
        fields[17] = Sires[i % Sires.size()];
        fields[19] = QStringLiteral("HUSA%1").arg(200000 + i);
        fields[20] = QStringLiteral("A");
        fields[21] = QStringLiteral("20230601");
        f.write(fields.join(u',').toLatin1() + "\r\n");
    }
    return path;
}

// The pending application M of the account, as "column=value" for each column that is not null.
QString RowText(int M)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("Select * From APPLICATIONS Where FACCNMBR = :A And FMNGMTID = :M");
    q.bindValue(":A", Herd);
    q.bindValue(":M", M);
    if (!q.exec() || !q.next())
        return QStringLiteral("(none)");
    QStringList out;
    for (int i = 0; i < q.record().count(); ++i)
        if (!q.value(i).isNull())
            out << q.record().fieldName(i) + u'=' + q.value(i).toString().trimmed();
    return out.join(u' ');
}
// The rows 1 and 2 the baseline wrote, by size.
QHash<int, QStringList> EngineRows;

// Deletes the account's applications and dams, then reads both tables whole so that the engine
// collects the deleted rows now: otherwise the next run, whichever it is, pays for the rows of
// the previous one when it first reads past them.
bool Clear(QString &problem)
{
    if (!BenchExec("Delete From APPLICATIONS Where FACCNMBR = :A", {{"A", Herd}}, problem) ||
        !BenchExec("Delete From PENDING_DAMS Where FACCNMBR = :A", {{"A", Herd}}, problem) ||
        !DmdTarvoData->hardCommit())
        return false;
    for (const char *sql : {"Select Count(*) From APPLICATIONS", "Select Count(*) From PENDING_DAMS",
                            "Select Count(*) From APPLICATIONS Where FACCNMBR = :A",
                            "Select Count(*) From PENDING_DAMS Where FACCNMBR = :A"}) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare(QString::fromLatin1(sql));
        if (q.boundValues().size() > 0)
            q.bindValue(0, Herd);
        if (!q.exec() || !q.next()) {
            problem = QStringLiteral("cannot read the cleared tables: ") + q.lastError().text();
            return false;
        }
    }
    return DmdTarvoData->hardCommit();
}

void Engine(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QString problem;
    if (!Clear(problem))
        state.SkipWithError(qPrintable(problem));
    for (auto _ : state) {
        QSqlQuery dup = DmdTarvoData->newQuery(), damFind = DmdTarvoData->newQuery(),
                  damAdd = DmdTarvoData->newQuery(), app = DmdTarvoData->newQuery();
        dup.prepare(
            "Select Count(*) From APPLICATIONS Where FMNGMTID = :M And FACCNMBR = :A And FACCHIST = 'N'");
        damFind.prepare("Select FDAMSUBM From PENDING_DAMS Where FACCNMBR = :A And FMNGMTID = :M");
        damAdd.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')");
        app.prepare(
            "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FCOUNCOD, FCALFSEX, "
            "FREGSETS, FREGTYPE, FCALFCOL, FNUMCALV, FOPPTSEX, FPEDREQT, FSIREREG, FACDAMID, FDAMCTRY, "
            "FDAMBREE, FBREETYP, FSERDATE, FDATISOK, FAETTYPE, FETFROZN, FRECCTRY, FACTRUSH, FREQCERT, "
            "FACCSETS, FIDOPTIO, FTYPNMBR, FLEFTEAR, FRIGHEAR, FLEFTTAT, FRIGHTAT, FLEFTFRZ, FRIGHFRZ, "
            "FNAMSETS, FCALFNAM, FIMPSTRG, FOVPTAGS, FAPOLLED, FACCHIST, FREQGENT, FREQBLAD, FREQTCVM, "
            "FREQCOCO, FAPPISOK, FATTTYPE, FREQBY, FREQHP) Values (:M, :A, :BIRTH, :BARN, 'USA', :SEX, "
            "'Y', 1, 0, 1, 'N', 2, :SIRE, :DAM, 'USA', 'HO', 0, :SERV, 'N', -1, 'N', 'USA', 'N', 'Y', "
            "'Y', 4, 'TT0001', 'Y', 'Y', -1, -1, -1, -1, 'Y', :NAME, '21', 'N', 'N', 'N', 'N', 'N', "
            "'N', 'N', 1, 'N', 'N', 'N')");
        for (int i = 1; i <= rows; ++i) {
            dup.bindValue(":M", i);
            dup.bindValue(":A", Herd);
            if (!dup.exec() || !dup.next()) {
                state.SkipWithError("duplicate look-up failed");
                break;
            }
            const bool female = i % 2;
            if (female) {
                damFind.bindValue(":A", Herd);
                damFind.bindValue(":M", i);
                if (!damFind.exec()) {
                    state.SkipWithError("dam look-up failed");
                    break;
                }
                if (!damFind.next()) {
                    damAdd.bindValue(":M", i);
                    damAdd.bindValue(":A", Herd);
                    if (!damAdd.exec()) {
                        state.SkipWithError("dam insert failed");
                        break;
                    }
                }
            }
            app.bindValue(":M", i);
            app.bindValue(":A", Herd);
            app.bindValue(":BIRTH", QDate(2024, 3, 15));
            app.bindValue(":BARN", QStringLiteral("B%1").arg(i % 1000));
            app.bindValue(":SEX", female ? "F" : "M");
            app.bindValue(":SIRE",
                          QStringLiteral("007HO") + Sires[i % Sires.size()].mid(3).rightJustified(5, u'0'));
            app.bindValue(":DAM", QString::number(200000 + i));
            app.bindValue(":SERV", QDate(2023, 6, 1));
            app.bindValue(":NAME", QStringLiteral("BENCH %1 SIRE%2").arg(i).arg(i % Sires.size()));
            if (!app.exec()) {
                state.SkipWithError(qPrintable("insert failed: " + app.lastError().text()));
                break;
            }
        }
        if (!DmdTarvoData->hardCommit())
            state.SkipWithError("commit failed");
    }
    for (int m : {1, 2})
        EngineRows[rows] << RowText(m);
}

void Import(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QString problem;
    const QString file = WriteFile(rows);
    if (file.isEmpty() || !Clear(problem))
        state.SkipWithError("set-up failed");
    TImportSettings s;
    s.AccNmbr = Herd.trimmed();
    s.FileName = file;
    s.Program = 0;
    for (auto _ : state) {
        const TImportResult r = PerformImport(s);
        if (!r.Committed || r.Imported != rows)
            state.SkipWithError(qPrintable(
                QStringLiteral("imported %1 of %2: %3").arg(r.Imported).arg(rows).arg(r.Errors.value(0))));
    }
    // The baseline is fair only when it writes what the import writes.
    for (int m : {1, 2})
        if (EngineRows.contains(rows) && EngineRows[rows].value(m - 1) != RowText(m))
            state.SkipWithError(qPrintable(QStringLiteral("the baseline wrote\n  %1\nthe import wrote\n  %2")
                                               .arg(EngineRows[rows].value(m - 1), RowText(m))));
}

std::string RunName(const char *Name, int Rows)
{
    return std::string(Name) + "/" + std::to_string(Rows) + "/iterations:1";
}

void Register()
{
    const std::pair<const char *, void (*)(benchmark::State &)> benchmarks[] = {{"Engine", Engine},
                                                                                {"Import", Import}};
    for (int rows : Sizes)
        for (const auto &[name, function] : benchmarks)
            benchmark::RegisterBenchmark(name, function)
                ->Arg(rows)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
}

class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nTime per line and ratio to the engine's own cost of the same statements:\n");
        double perLine[2] = {0, 0};
        for (size_t i = 0; i < 2; ++i) {
            const int rows = Sizes[i];
            const double base = Seconds(RunName("Engine", rows));
            const double t = Seconds(RunName("Import", rows));
            if (base <= 0 || t <= 0)
                continue;
            perLine[i] = t / rows;
            std::printf(
                "  Import %6d lines: %8.1f ms (%6.1f us each), Engine %8.1f ms (%6.1f us each), %5.2fx\n",
                rows, t * 1e3, t / rows * 1e6, base * 1e3, base / rows * 1e6, t / base);
        }
        if (perLine[0] > 0 && perLine[1] > 0)
            std::printf("  Import time per line at %d over %d: %5.2fx\n", Sizes[1], Sizes[0],
                        perLine[1] / perLine[0]);
    }
};
} // namespace

int main(int argc, char **argv)
{
    Register();
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] { delete Env; });
}
