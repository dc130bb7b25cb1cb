// The archive of submitted applications at two sizes (1,000 and 10,000 submitted
// applications of one account). Measured:
//
// - Store/N: what the Store button does: the listing of the submitted applications, the archive
//   lines, the file written and read back, the exact submitted copies (and their dams) deleted
//   in one transaction, the file renamed into place;
// - Baseline_Store/N: the engine's own cost of the same work: the same rows selected and written
//   as plain comma-separated lines, then deleted with one set statement each for applications
//   and dams;
// - Retrieve/N: what the Retrieve button does for the file Store wrote: every line read and
//   checked first, then inserted in one transaction and the file recorded in IMPORTS;
// - Baseline_Retrieve/N: the same lines split and inserted with one prepared statement, every
//   value bound as text for the engine to convert.
//
// Between iterations, untimed, the applications are put back. The time per application is
// printed at the end with each run's ratio to its baseline.

#include "BenchSupport.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoMessages.h"
#include "submission/SubmissionFiles.h"
#include "tools/ArchiveFiles.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
const QString Account = QStringLiteral("A123451 ");
const QDateTime Submitted(QDate(2024, 3, 14), QTime(14, 5, 7));
TBenchFolder *Env = nullptr;

QString ArchivePath()
{
    return MainProgPath + "Archive/BENCH.tvr";
}

// Untimed: exactly count submitted applications (each with a submitted dam when female), no
// archive file and no record of one.
bool Reset(int count, QString &problem)
{
    if (!BenchExec("Delete From APPLICATIONS", {}, problem) ||
        !BenchExec("Delete From PENDING_DAMS", {}, problem) || !BenchExec("Delete From IMPORTS", {}, problem))
        return false;
    QFile::remove(ArchivePath());
    QSqlQuery insert = DmdTarvoData->newQuery();
    insert.prepare(
        "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FAMIDCOD, FCOUNCOD, "
        "FCALFSEX, FREGSETS, FREGTYPE, FNUMCALV, FPEDREQT, FSIREREG, FACDAMID, FDAMCTRY, FSERDATE, "
        "FIDOPTIO, FCALFNAM, FDATSUBM, FIMPSTRG, FACCHIST, FAPPISOK) Values (:M, :A, :BIRT, :BARN, "
        ":AMID, 'USA', :SEX, 'Y', 1, 1, 2, '007HO08190', :DAM, 'USA', :SERV, 4, :NAME, :SUBM, '20', "
        "'Y', 0)");
    QSqlQuery dam = DmdTarvoData->newQuery();
    dam.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM, FDAMDATE) Values (:M, :A, 'Y', :D)");
    for (int i = 1; i <= count; ++i) {
        const QDateTime when = Submitted.addSecs(i % 7); // a few submission runs
        insert.bindValue(":M", i);
        insert.bindValue(":A", Account);
        insert.bindValue(":BIRT", QDate(2024, 1, 1).addDays(i % 300));
        insert.bindValue(":BARN", QString("CALF%1").arg(i % 997));
        insert.bindValue(":AMID", QString::number(840003000000000 + i));
        insert.bindValue(":SEX", i % 3 ? "F" : "M");
        insert.bindValue(":DAM", QString::number(500000 + i));
        insert.bindValue(":SERV", QDate(2023, 4, 1).addDays(i % 200));
        insert.bindValue(":NAME", QString("BENCH CALF %1").arg(i));
        insert.bindValue(":SUBM", when);
        if (!insert.exec()) {
            problem = insert.lastError().text();
            return false;
        }
        if (i % 3) {
            dam.bindValue(":M", i);
            dam.bindValue(":A", Account);
            dam.bindValue(":D", when);
            if (!dam.exec()) {
                problem = dam.lastError().text();
                return false;
            }
        }
    }
    return DmdTarvoData->hardCommit();
}

bool Store(int count, QString &problem)
{
    QList<TStoredApp> apps;
    QSqlError error;
    if (!ListSubmittedApplications(apps, &error)) {
        problem = error.text();
        return false;
    }
    const TStoreOutcome stored = StoreApplications(apps, ArchivePath());
    if (!stored.Ok || stored.Stored != count) {
        problem = "store failed: " + stored.Error;
        return false;
    }
    return true;
}

// Untimed: the archive of count applications written by Store, the table without them.
bool Stored(int count, QString &problem)
{
    return Reset(count, problem) && Store(count, problem);
}

// Each iteration: Untimed sets the data up, then Work is timed; a failure of either stops.
void Measure(benchmark::State &state, bool (*Untimed)(int, QString &), bool (*Work)(int, QString &))
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QString problem;
        const bool ready = Untimed(count, problem);
        state.ResumeTiming();
        if (!ready || !Work(count, problem)) {
            state.SkipWithError(qPrintable(problem));
            break;
        }
    }
    state.counters["applications"] = count;
}

// The baseline of storing: the same rows as plain lines, then two set deletes.
bool PlainStore(int, QString &problem)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec("Select " + ArchiveColumns().join(", ") + " From APPLICATIONS Where FACCHIST = 'Y'")) {
        problem = q.lastError().text();
        return false;
    }
    QByteArray out;
    while (q.next()) {
        const QSqlRecord r = q.record();
        QStringList values;
        for (int c = 0; c < r.count(); ++c)
            values << r.value(c).toString().trimmed();
        out += EncodeWindows1252(values.join(u',')) + "\r\n";
    }
    q.finish();
    QFile f(ArchivePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        problem = "plain lines not written";
        return false;
    }
    f.close();
    return BenchExec("Delete From APPLICATIONS Where FACCHIST = 'Y'", {}, problem) &&
           BenchExec("Delete From PENDING_DAMS Where FDAMSUBM = 'Y'", {}, problem) &&
           DmdTarvoData->hardCommit();
}

bool Retrieve(int count, QString &problem)
{
    const TRetrieveOutcome back = RetrieveArchive(ArchivePath(), false);
    problem = "retrieve failed: " + back.Error;
    return back.Ok && back.Inserted == count;
}

// The baseline of retrieving: the lines split and inserted with one prepared statement, every
// value bound as text.
bool PlainRetrieve(int count, QString &problem)
{
    QFile f(ArchivePath());
    if (!f.open(QIODevice::ReadOnly)) {
        problem = "archive not readable";
        return false;
    }
    const QList<QByteArray> lines = f.readAll().split('\n');
    QStringList parameters;
    for (int i = 0; i < ArchiveColumns().size(); ++i)
        parameters << QStringLiteral("Cast(:P%1 As Varchar(100))").arg(i);
    QSqlQuery insert = DmdTarvoData->newQuery();
    insert.prepare("Insert Into APPLICATIONS (" + ArchiveColumns().join(", ") + ") Values (" +
                   parameters.join(", ") + ")");
    int inserted = 0;
    for (const QByteArray &raw : lines) {
        const QString line = DecodeWindows1252(raw.trimmed());
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u',');
        for (int i = 0; i < fields.size(); ++i)
            insert.bindValue(i, fields[i].isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                    : QVariant(fields[i]));
        if (!insert.exec()) {
            problem = insert.lastError().text();
            return false;
        }
        ++inserted;
    }
    problem = "baseline retrieval incomplete";
    return inserted == count && DmdTarvoData->hardCommit();
}

void BM_Store(benchmark::State &state)
{
    Measure(state, Reset, Store);
}
void BM_Baseline_Store(benchmark::State &state)
{
    Measure(state, Reset, PlainStore);
}
void BM_Retrieve(benchmark::State &state)
{
    Measure(state, Stored, Retrieve);
}
void BM_Baseline_Retrieve(benchmark::State &state)
{
    Measure(state, Stored, PlainRetrieve);
}

BENCHMARK(BM_Baseline_Store)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Store)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Baseline_Retrieve)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Retrieve)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the usual table, then the time per application and each run's ratio to its baseline.
class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf("\nTime per application, and ratio to the engine's own cost of the same work:\n");
        for (const char *work : {"Store", "Retrieve"})
            for (int count : {1000, 10000}) {
                const std::string suffix = "/" + std::to_string(count) + "/iterations:3";
                const double run = Seconds(std::string("BM_") + work + suffix);
                const double base = Seconds(std::string("BM_Baseline_") + work + suffix);
                if (run <= 0 || base <= 0)
                    continue;
                std::printf("  %-8s %6d applications: %8.1f us each (baseline %8.1f us)  %6.2fx\n", work,
                            count, run * 1e6 / count, base * 1e6 / count, run / base);
            }
    }
};
} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return RunBenchmarks(
        argc, argv,
        [](QString &problem) {
            Env = new TBenchFolder;
            if (!Env->Open(problem))
                return false;
            DialogSeam::setEnabled(true);
            VLogFile.clear();
            return true;
        },
        reporter, [] { delete Env; });
}
