// Rating and storing pending applications in a batch, as `tarvoid-cli rate`, the review's
// refresh and the propagation of settings do. The set-up copies the delivered database into a
// temporary program folder and adds two herd accounts (automatic names with the sire's short
// name, one custom tag type whose labels print the barn name and the sire's short name), 200
// user sires, 2,000 pending dams, and 50,000 pending applications: 10,000 of the first
// account, 40,000 of the second. Measured:
//
// - Baseline/N: selecting the same N rows (every column and the tag type's label columns) and
//   updating FAPPISOK of each with a prepared statement, no rules;
// - Rate/N: RatePendingApplications over the same rows (N = 10,000: the first account;
//   50,000: every account);
// - Propagate/50000: UpdateAppsFromHerdOrSires, the re-naming, re-tagging and re-rating of every
//   pending application after a sire or a profile's naming changed.
//
// The ratio of each rating to its baseline is printed at the end.
//
// The delivered database is found next to the build (../program/Data/TARVODB.GDB from this
// program's folder) or through TARVOID_DELIVERED_DB.

#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "rules/rating/ApplicationRating.h"
#include "rules/rating/Propagation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

namespace {
const QString FirstHerd = QStringLiteral("6543211 ");
const QString SecondHerd = QStringLiteral("6543212 ");
constexpr int FirstCount = 10000;
constexpr int SecondCount = 40000;

struct Environment {
    QTemporaryDir dir;
    std::unique_ptr<TDmdTarvoData> data;
};
Environment *Env = nullptr;

QString DeliveredDatabase()
{
    const QByteArray given = qgetenv("TARVOID_DELIVERED_DB");
    if (!given.isEmpty())
        return QString::fromLocal8Bit(given);
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../program/Data/TARVODB.GDB");
}

bool Exec(const QString &sql, const QVariantMap &values, QString &problem)
{
    QSqlError error;
    if (DmdTarvoData->execSql(sql, values, &error))
        return true;
    problem = sql + ": " + error.text();
    return false;
}

bool AddAccount(int Sequence, QString &problem)
{
    THerdAccount a;
    a.AccCode = QStringLiteral("654321");
    a.AccSeqt = Sequence;
    a.AccNmbr = AccountNumber(a.AccCode, Sequence);
    a.AccName = QStringLiteral("BENCH FARM");
    a.RegType = 1;
    a.NameOpt = 1;
    a.NameParts = {1, 3, 6}; // calf ID, sire short name, random female name
    a.Prefix = QStringLiteral("BENCH");
    a.IDOption = 4;
    a.TagAssn = 1;
    a.TypNmbr = QStringLiteral("TT0001");
    const TAccountStatement s = InsertAccountStatement(a);
    return Exec(s.Sql, s.Values, problem);
}

bool Prepare(QString &problem)
{
    Env = new Environment;
    const QString target = Env->dir.path() + "/Data/TARVODB.GDB";
    QDir(Env->dir.path()).mkpath("Data");
    QDir(Env->dir.path()).mkpath("CorvantaFiles");
    if (!QFile::copy(DeliveredDatabase(), target)) {
        problem = "cannot copy the delivered database " + DeliveredDatabase();
        return false;
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("TARVOID_HOME", Env->dir.path().toUtf8());
    InitProgramPaths();
    VLogFile.clear(); // the figures are those of the rules, not of the trace lines
    DialogSeam::setEnabled(true);
    Env->data = std::make_unique<TDmdTarvoData>();
    QSqlError error;
    if (!Env->data->connectTo(target, &error)) {
        problem = "cannot connect: " + error.text();
        return false;
    }
    LoadReferenceArrays();
    if (!AddAccount(1, problem) || !AddAccount(2, problem))
        return false;
    if (!Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
              "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Barn and sire', 3, 1, 3, 1, 1, 2, "
              "4, -1, -1)",
              {}, problem))
        return false;

    QSqlQuery sire = DmdTarvoData->newQuery();
    sire.prepare(
        "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
        "FTRANSFR) Values (7, 'HO', :CODE, :NAAB, :REG, 'USA', :SHORT, 'N')");
    QStringList sires;
    for (int i = 0; i < 200; ++i) {
        const int bull = 1000 + i * 37;
        const QString naab = QStringLiteral("007HO%1").arg(bull, 5, 10, QChar(u'0'));
        sire.bindValue(":CODE", bull);
        sire.bindValue(":NAAB", naab);
        sire.bindValue(":REG", QString::number(3000000 + i * 11));
        sire.bindValue(":SHORT", QStringLiteral("SIRE%1").arg(i));
        if (!sire.exec()) {
            problem = "cannot insert a sire: " + sire.lastError().text();
            return false;
        }
        sires << QStringLiteral("7HO%1").arg(bull);
    }
    QSqlQuery dam = DmdTarvoData->newQuery();
    dam.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')");
    for (int i = 1; i <= 2000; ++i) {
        dam.bindValue(":M", 90000 + i);
        dam.bindValue(":A", i % 2 ? FirstHerd : SecondHerd);
        if (!dam.exec()) {
            problem = "cannot insert a pending dam: " + dam.lastError().text();
            return false;
        }
    }

    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, FACCSETS, "
        "FIDOPTIO, FNAMSETS, FRANNAM3, FACCHIST, FAPPISOK) Values (:A, :M, :B, :BARN, :SEX, 'USA', 'Y', 1, "
        "1, "
        "0, :S, :SIRE, :DAM, 'USA', :DBARN, :NAT, 'Y', 4, 'Y', 'BELLA', 'N', 9)");
    std::mt19937 rng(20261212);
    const QDate today = QDate::currentDate();
    for (int i = 0; i < FirstCount + SecondCount; ++i) {
        const bool first = i < FirstCount;
        const QDate birth = today.addDays(-int(rng() % 300));
        app.bindValue(":A", first ? FirstHerd : SecondHerd);
        app.bindValue(":M", 1 + (first ? i : i - FirstCount));
        app.bindValue(":B", birth);
        app.bindValue(":BARN", i % 10 ? QStringLiteral("BARN%1").arg(i % 500) : QString());
        app.bindValue(":SEX", i % 2 ? "F" : "M");
        app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
        app.bindValue(":SIRE", i % 50 ? sires[int(rng() % sires.size())] : QStringLiteral("UNK"));
        app.bindValue(":DAM", i % 4 == 0 ? QStringLiteral("CM%1").arg(90001 + int(rng() % 2000))
                                         : QStringLiteral("UNK"));
        app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
        app.bindValue(":NAT", i % 3 ? QStringLiteral("123456788") : QString());
        if (!app.exec()) {
            problem = "cannot insert an application: " + app.lastError().text();
            return false;
        }
    }
    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the set-up";
        return false;
    }
    return true;
}

QString AccountOf(int Rows)
{
    return Rows == FirstCount ? FirstHerd.trimmed() : QString();
}

// Selecting the same rows and storing a status for each, without rules.
void Baseline(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString account = AccountOf(rows);
    for (auto _ : state) {
        QSqlQuery select = DmdTarvoData->newQuery();
        select.setForwardOnly(true);
        QString where = "A.FACCHIST = 'N'";
        if (!account.isEmpty())
            where += " And A.FACCNMBR = :FACCNMBR";
        select.prepare(RatingSelect(where) + " Order By A.FACCNMBR, A.FMNGMTID");
        if (!account.isEmpty())
            select.bindValue(":FACCNMBR", PadAccNmbr(account));
        QSqlQuery update = DmdTarvoData->newQuery();
        update.prepare(
            "Update APPLICATIONS Set FAPPISOK = :FAPPISOK Where FACCNMBR = :FACCNMBR And FMNGMTID = "
            ":FMNGMTID And FACCHIST = 'N'");
        if (!select.exec()) {
            state.SkipWithError("select failed");
            return;
        }
        int n = 0;
        while (select.next()) {
            const QSqlRecord row = select.record();
            update.bindValue(":FAPPISOK", n % 4);
            update.bindValue(":FACCNMBR", row.value("FACCNMBR"));
            update.bindValue(":FMNGMTID", row.value("FMNGMTID"));
            if (!update.exec()) {
                state.SkipWithError("update failed");
                return;
            }
            ++n;
        }
        DmdTarvoData->hardCommit();
        if (n != rows) {
            state.SkipWithError("unexpected row count");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(Baseline)
    ->Arg(FirstCount)
    ->Arg(FirstCount + SecondCount)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void Rate(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString account = AccountOf(rows);
    for (auto _ : state) {
        const TRatingRun run = RatePendingApplications(account);
        if (run.Rated != rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty()) {
            state.SkipWithError("rating failed");
            return;
        }
        state.counters["ok"] = run.Counts[0];
        state.counters["incomplete"] = run.Counts[1];
        state.counters["no_tag"] = run.Counts[3];
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(Rate)->Arg(FirstCount)->Arg(FirstCount + SecondCount)->Unit(benchmark::kMillisecond)->Iterations(2);

void Propagate(benchmark::State &state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        const TRatingRun run = UpdateAppsFromHerdOrSires(QString());
        if (run.Rated != rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty()) {
            state.SkipWithError("propagation failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(Propagate)->Arg(FirstCount + SecondCount)->Unit(benchmark::kMillisecond)->Iterations(2);

// Prints the usual table, then each rating as a ratio to its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatio of rating to selecting and updating the same rows without rules:\n");
        for (int rows : {FirstCount, FirstCount + SecondCount}) {
            const std::string suffix = "/" + std::to_string(rows) + "/iterations:2";
            const auto base = m_times.find("Baseline" + suffix);
            const auto rate = m_times.find("Rate" + suffix);
            if (base == m_times.end() || rate == m_times.end() || base->second <= 0)
                continue;
            std::printf("  %6d applications: baseline %8.1f ms, rating %8.1f ms, %5.2fx\n", rows,
                        base->second * 1e3, rate->second * 1e3, rate->second / base->second);
            const auto propagate = m_times.find("Propagate" + suffix);
            if (propagate != m_times.end())
                std::printf("  %6d applications: baseline %8.1f ms, propagation %8.1f ms, %5.2fx\n", rows,
                            base->second * 1e3, propagate->second * 1e3, propagate->second / base->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QString problem;
    if (!Prepare(problem)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Env->data.reset();
    delete Env;
    return 0;
}
