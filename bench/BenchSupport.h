#pragma once
// What every benchmark program shares: a fresh program folder with a copy of the delivered
// database, connected; a reporter that keeps each run's time for the ratios printed at the end;
// and the main function around them.
//
// The delivered database is found next to the build (../program/Data/TARVODB.GDB from the
// benchmark's folder) or through TARVOID_DELIVERED_DB.

#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "rating/ApplicationRating.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

inline QString DeliveredDatabase()
{
    const QByteArray given = qgetenv("TARVOID_DELIVERED_DB");
    if (!given.isEmpty())
        return QString::fromLocal8Bit(given);
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../program/Data/TARVODB.GDB");
}

// A temporary program folder (Data/, CorvantaFiles/, Archive/) holding a copy of the delivered
// database, made the program folder (TARVOID_HOME) and connected.
//
// BufferedWrites: the copy's forced writes are turned off, so that its pages reach the disk
// through the system's cache. The figures are then the work of the program and of the engine,
// not the waits for synchronous writes, which the machine's other work makes vary several-fold
// from one run to the next; the program and its baseline write alike.
struct TBenchFolder {
    QTemporaryDir dir;
    std::unique_ptr<TDmdTarvoData> data;

    bool Open(QString &Problem, bool BufferedWrites = false)
    {
        const QString target = dir.path() + "/Data/TARVODB.GDB";
        for (const char *sub : {"Data", "CorvantaFiles", "Archive"})
            QDir(dir.path()).mkpath(sub);
        if (!QFile::copy(DeliveredDatabase(), target)) {
            Problem = "cannot copy the delivered database " + DeliveredDatabase();
            return false;
        }
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (BufferedWrites) {
            QProcess gfix;
            gfix.start("gfix", {"-user", "SYSDBA", "-write", "async", target});
            if (!gfix.waitForFinished(60000) || gfix.exitCode() != 0) {
                Problem =
                    "cannot turn forced writes off: " + QString::fromLocal8Bit(gfix.readAllStandardError());
                return false;
            }
        }
        qputenv("TARVOID_HOME", dir.path().toUtf8());
        InitProgramPaths();
        data = std::make_unique<TDmdTarvoData>();
        QSqlError error;
        if (!data->connectTo(target, &error)) {
            Problem = "cannot connect: " + error.text();
            return false;
        }
        return true;
    }
};

inline bool BenchExec(const QString &Sql, const QVariantMap &Values, QString &Problem)
{
    QSqlError error;
    if (DmdTarvoData->execSql(Sql, Values, &error))
        return true;
    Problem = Sql + ": " + error.text();
    return false;
}

// The benchmarks' herd account 654321-Sequence: calves named by their ID, the sire's short name
// and a random female name after the prefix BENCH; ID option 4; tag type TT0001 for every group.
inline bool BenchAddAccount(int Sequence, QString &Problem)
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
    return BenchExec(s.Sql, s.Values, Problem);
}

// The benchmarks' 200 user sires: stud 7, Holstein, bull numbers 1000 + 37 i (NAAB 007HO0xxxx),
// registration 3000000 + 11 i, short name SIREi, in the country Country(i) gives (USA when none).
// Each sire's code (7HO<bull>) goes to Codes and its NAAB code to Naabs, when given.
inline bool BenchAddSires(QString &Problem, QStringList *Codes, QStringList *Naabs = nullptr,
                          const std::function<QString(int)> &Country = {})
{
    QSqlQuery sire = DmdTarvoData->newQuery();
    sire.prepare(
        "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
        "FTRANSFR) Values (7, 'HO', :CODE, :NAAB, :REG, :C, :SHORT, 'N')");
    for (int i = 0; i < 200; ++i) {
        const int bull = 1000 + i * 37;
        const QString naab = QStringLiteral("007HO%1").arg(bull, 5, 10, QChar(u'0'));
        sire.bindValue(":CODE", bull);
        sire.bindValue(":NAAB", naab);
        sire.bindValue(":REG", QString::number(3000000 + i * 11));
        sire.bindValue(":C", Country ? Country(i) : QStringLiteral("USA"));
        sire.bindValue(":SHORT", QStringLiteral("SIRE%1").arg(i));
        if (!sire.exec()) {
            Problem = "cannot insert a sire: " + sire.lastError().text();
            return false;
        }
        if (Codes)
            *Codes << QStringLiteral("7HO%1").arg(bull);
        if (Naabs)
            *Naabs << naab;
    }
    return true;
}

// Reads every row of Table once (untimed): the old versions an earlier run left are collected
// now rather than by the next timed read, and the run starts from a warm cache.
inline bool BenchReadAll(const QString &Table, QString &Problem)
{
    QSqlQuery all = DmdTarvoData->newQuery();
    all.setForwardOnly(true);
    if (!all.exec("Select * From " + Table)) {
        Problem = all.lastError().text();
        return false;
    }
    while (all.next()) {
    }
    all.finish();
    return DmdTarvoData->hardCommit();
}

// Marks every pending application unrated again and reads the table (untimed): a rating pass
// leaves alone a row whose status it would not change, so the next timed pass stores every
// status anew, as a first rating does.
inline bool BenchForgetStatuses(QString &Problem)
{
    return BenchExec(QStringLiteral("Update APPLICATIONS Set FAPPISOK = 9 Where FACCHIST = 'N'"), {},
                     Problem) &&
           DmdTarvoData->hardCommit() && BenchReadAll(QStringLiteral("APPLICATIONS"), Problem);
}

// Each iteration rates every pending application anew (RatePendingApplications after
// BenchForgetStatuses, untimed); Run is the last pass. False, with the state skipped, when the
// statuses could not be reset.
inline bool BenchRateAnew(benchmark::State &State, TRatingRun &Run)
{
    QString problem;
    for (auto _ : State) {
        State.PauseTiming();
        if (!BenchForgetStatuses(problem)) {
            State.SkipWithError(qPrintable(problem));
            return false;
        }
        State.ResumeTiming();
        Run = RatePendingApplications(QString());
    }
    return true;
}

// Runs the prepared Insert once for each row From..To-1, after Bind has bound that row's values,
// then commits.
inline bool BenchInsertRows(QSqlQuery &Insert, int From, int To, const std::function<void(int Row)> &Bind,
                            QString &Problem)
{
    for (int row = From; row < To; ++row) {
        Bind(row);
        if (!Insert.exec()) {
            Problem = "cannot insert row " + QString::number(row) + ": " + Insert.lastError().text();
            return false;
        }
    }
    Insert.finish();
    if (!DmdTarvoData->hardCommit()) {
        Problem = "cannot commit the rows";
        return false;
    }
    return true;
}

// The usual table; each run's adjusted real time (seconds) is kept by name for the ratios a
// program prints in its own Finalize.
class TTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run &run : Runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

protected:
    // The time of a run, 0 when it did not run.
    double Seconds(const std::string &Name) const
    {
        const auto it = m_times.find(Name);
        return it == m_times.end() ? 0 : it->second;
    }
    const std::map<std::string, double> &Times() const { return m_times; }

private:
    std::map<std::string, double> m_times;
};

// The main function of a benchmark program: Prepare sets the data up (untimed), then every
// benchmark runs with Reporter, then Finish cleans up.
inline int RunBenchmarks(int argc, char **argv, const std::function<bool(QString &Problem)> &Prepare,
                         benchmark::BenchmarkReporter &Reporter, const std::function<void()> &Finish = {})
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QString problem;
    if (!Prepare(problem)) {
        std::fprintf(stderr, "set-up failed: %s\n", qPrintable(problem));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    if (Finish)
        Finish();
    return 0;
}
