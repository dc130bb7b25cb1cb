// Submission runs of 2,000 and 10,000 applications. The set-up copies the delivered database into a
// temporary program folder (forced writes off, see BenchSupport.h), adds two profiles of one herd
// account, a few user sires, and 10,000 complete pending applications of the first profile and
// 2,000 of the second (half with a national ID, a dam and a service sire, one in ten asking for
// tests, one in fifty with two photographs). Measured, each once:
//
// - Baseline/N: the engine's own cost of the same work without rules: the same N rows selected
//   and written as plain comma-separated Windows-1252 lines with CR LF, column by column, then
//   the applications and their dams marked submitted with the run's own statements, in one
//   transaction;
// - Submission/N/log:1: the whole run as the screen and tarvoid-cli start it (records built by
//   the rules, identification and tests lines, the pictures exported and packed, the message
//   file, the copies into a folder, the marking of applications, dams and pictures, HERD_ACCOUNT
//   and SUBMIT in one transaction), with the activity log open as in the program;
// - Submission/10000/log:0: the same run with no activity log.
//
// Before each, untimed, the applications are made pending again and the files removed. Each run
// is printed at the end with its time per application and as a ratio to its baseline.

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "submission/SubmissionRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {
constexpr int Sizes[] = {2000, 10000};
// The profile that holds Rows applications.
QString AccountOf(int Rows)
{
    return Rows == 10000 ? QStringLiteral("A123451") : QStringLiteral("A123452");
}

struct Environment : TBenchFolder {
    QTemporaryDir out;
};
Environment *Env = nullptr;

bool Exec(const QString &Sql, const QVariantMap &Values, QString &problem)
{
    return BenchExec(Sql, Values, problem);
}

bool Prepare(QString &problem)
{
    Env = new Environment;
    if (!Env->Open(problem, true))
        return false;
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    TarvoLogOpenAppend();

    for (int rows : Sizes) {
        THerdAccount a = THerdAccount::NewProfile();
        a.AccCode = "A12345";
        a.AccSeqt = rows == 10000 ? 1 : 2;
        a.AccNmbr = AccountOf(rows);
        a.AccName = "BENCH FARM";
        a.PinNmbr = "42";
        a.CorNmbr = "1234";
        a.DHIACod = "123456";
        a.PedRqst = 0;
        a.IDOption = 4;
        const TAccountStatement s = InsertAccountStatement(a);
        if (!Exec(s.Sql, s.Values, problem))
            return false;
    }
    for (int i = 0; i < 10; ++i)
        if (!Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, "
                  "FSHONAME, "
                  "FTRANSFR) Values (:STUD, 'HO', :CODE, :NAAB, :REGN, 'USA', :SHOR, 'N')",
                  {{"STUD", 7},
                   {"CODE", 8190 + i},
                   {"NAAB", QString("007HO%1").arg(8190 + i, 5, 10, QChar('0'))},
                   {"REGN", QString::number(123456 + i)},
                   {"SHOR", QString("SIRE%1").arg(i)}},
                  problem))
            return false;

    QSqlQuery insert = DmdTarvoData->newQuery();
    insert.prepare(
        "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FAMIDCOD, FCOUNCOD, FCALFSEX, "
        "FREGSETS, FREGTYPE, FCALFCOL, FNUMCALV, FOPPTSEX, FPEDREQT, FSIREREG, FACDAMID, FDAMCTRY, "
        "FDAMBARN, FBREETYP, FSERDATE, FDATISOK, FAETTYPE, FREQCERT, FACCSETS, FIDOPTIO, FNAMSETS, "
        "FCALFNAM, FIMPSTRG, FOVPTAGS, FAPOLLED, FACCHIST, FREQGENT, FREQBLAD, FREQTCVM, FREQCOCO, "
        "FGENTEST, FATTTYPE, FAPPISOK, FREQBY, FREQHP) Values (:M, :A, :BIRT, :BARN, :AMID, 'USA', :SEX, "
        "'Y', 1, 0, 1, 'N', 2, :SIRE, :DAM, :DCTRY, :DBARN, 0, :SERV, 'N', -1, 'N', 'Y', 4, 'Y', :NAME, "
        "'20', 'N', 'N', 'N', :GENT, 'N', 'N', 'N', :GENO, :ATT, 0, 'N', 'N')");
    QSqlQuery dam = DmdTarvoData->newQuery();
    dam.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')");
    QSqlQuery picture = DmdTarvoData->newQuery();
    picture.prepare("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE, FATTIMAG) "
                    "Values (:N, :A, :M, 'P', :F, :I)");
    const QVariant noText(QMetaType::fromType<QString>());
    const QByteArray photo = QByteArray(1, 3) + QByteArray(20000, 'J');
    for (int rows : Sizes)
        for (int i = 1; i <= rows; ++i) {
            const QString Account = AccountOf(rows);
            const bool full = i % 2 == 0;
            const bool female = i % 3 != 0;
            const bool photos = i % 50 == 0;
            insert.bindValue(":M", i);
            insert.bindValue(":A", Account);
            insert.bindValue(":BIRT", QDate(2024, 1, 1).addDays(i % 300));
            insert.bindValue(":BARN", QString("CALF%1").arg(i % 997));
            insert.bindValue(":AMID", full ? QVariant(QString::number(100000000 + i)) : noText);
            insert.bindValue(":SEX", female ? "F" : "M");
            insert.bindValue(":SIRE", full ? QVariant(QString("7HO%1").arg(8190 + i % 10)) : noText);
            insert.bindValue(":DAM", full ? QVariant(QString::number(500000 + i)) : noText);
            insert.bindValue(":DCTRY", full ? QVariant("USA") : noText);
            insert.bindValue(":DBARN", full ? QVariant(QString("DAM%1").arg(i % 501)) : noText);
            insert.bindValue(":SERV", full ? QVariant(QDate(2023, 4, 1).addDays(i % 200))
                                           : QVariant(QMetaType::fromType<QDate>()));
            insert.bindValue(":NAME", QString("BENCH CALF %1").arg(i));
            insert.bindValue(":GENT", i % 10 == 0 ? "Y" : "N");
            insert.bindValue(":GENO", i % 20 == 0 ? 1 : 0);
            insert.bindValue(":ATT", photos ? "P" : "N");
            if (!insert.exec()) {
                problem = "cannot insert an application: " + insert.lastError().text();
                return false;
            }
            if (female) {
                dam.bindValue(":M", i);
                dam.bindValue(":A", Account);
                if (!dam.exec()) {
                    problem = "cannot insert a dam: " + dam.lastError().text();
                    return false;
                }
            }
            for (const char *slot : photos ? QList<const char *>{"1", "2"} : QList<const char *>{}) {
                picture.bindValue(":N", QString(slot));
                picture.bindValue(":A", Account);
                picture.bindValue(":M", i);
                picture.bindValue(":F", QString("A12345-%1(%2).jpg").arg(i).arg(slot));
                picture.bindValue(":I", photo);
                if (!picture.exec()) {
                    problem = "cannot insert a picture: " + picture.lastError().text();
                    return false;
                }
            }
        }
    if (!DmdTarvoData->hardCommit()) {
        problem = "cannot commit the applications";
        return false;
    }
    return true;
}

// Untimed: every application, dam and picture pending again, no submission recorded, no files.
bool MakePendingAgain(QString &problem)
{
    const bool done = Exec("Update APPLICATIONS Set FDATSUBM = Null, FACCHIST = 'N'", {}, problem) &&
                      Exec("Update PENDING_DAMS Set FDAMDATE = Null, FDAMSUBM = 'N'", {}, problem) &&
                      Exec("Update SKETCH_PHOTOS Set FATTDATE = Null", {}, problem) &&
                      Exec("Delete From SUBMIT", {}, problem) && DmdTarvoData->hardCommit();
    for (const QString &folder : {ArchiveFolder(), PicturesFolder(), Env->out.path() + "/"}) {
        QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files))
            dir.remove(name);
    }
    return done;
}

// Untimed, within a run: MakePendingAgain, or the run's error.
bool PendingAgain(benchmark::State &state)
{
    state.PauseTiming();
    QString problem;
    const bool done = MakePendingAgain(problem);
    if (!done)
        state.SkipWithError(qPrintable(problem));
    state.ResumeTiming();
    return done;
}

void Baseline(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString account = PadAccNmbr(AccountOf(rows));
    const QDateTime when(QDate(2026, 1, 2), QTime(10, 0));
    for (auto _ : state) {
        if (!PendingAgain(state))
            break;
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("Select * From APPLICATIONS Where ") + SubmitSelection(false, false) +
                  QStringLiteral(" Order By FMNGMTID"));
        q.bindValue(":AACCT", account);
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        const int columns = q.record().count();
        QByteArray out;
        int n = 0;
        while (q.next()) {
            QString line;
            for (int c = 0; c < columns; ++c)
                line += q.value(c).toString().trimmed() + u',';
            out += EncodeWindows1252(line) + "\r\n";
            ++n;
        }
        q.finish();
        QFile f(ArchiveFolder() + "plain.txt");
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size() || n != rows) {
            state.SkipWithError("plain records not written");
            break;
        }
        f.close();
        QSqlQuery mark = DmdTarvoData->newQuery();
        mark.prepare(QStringLiteral("Update APPLICATIONS Set FDATSUBM = :ADATE, FACCHIST = 'Y' Where ") +
                     SubmitSelection(false, false));
        mark.bindValue(":ADATE", when);
        mark.bindValue(":AACCT", account);
        if (!mark.exec() || mark.numRowsAffected() != rows) {
            state.SkipWithError("applications not marked");
            break;
        }
        mark.prepare(
            "Update PENDING_DAMS D Set FDAMDATE = :ADATE, FDAMSUBM = 'Y' Where D.FACCNMBR = :AACCT And "
            "D.FDAMSUBM = 'N' And Exists (Select 1 From APPLICATIONS A Where A.FACCNMBR = D.FACCNMBR "
            "And A.FMNGMTID = D.FMNGMTID And A.FACCHIST = 'Y' And A.FDATSUBM = :ASUBM)");
        mark.bindValue(":ADATE", when);
        mark.bindValue(":AACCT", account);
        mark.bindValue(":ASUBM", when);
        if (!mark.exec()) {
            state.SkipWithError("dams not marked");
            break;
        }
        DmdTarvoData->hardCommit();
    }
    state.counters["records"] = rows;
}

// Argument 1 of the second pair: with the activity log open, as in the program; 0: without it
// (the log takes a line per application loaded and per tests request).
void Submission(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const bool logged = state.range(1) == 1;
    const QString logFile = VLogFile;
    if (!logged) {
        TarvoLogClose();
        VLogFile = Env->dir.path() + "/no-log/TarvoLog.log"; // a log that does not exist is not written
    }
    TSubmitOptions options;
    options.AccNmbr = AccountOf(rows);
    options.SubType = SubTypeCustom;
    options.Folder = Env->out.path();
    options.Message = "Ten thousand calves";
    TSubmissionOutcome r;
    for (auto _ : state) {
        if (!PendingAgain(state))
            break;
        r = RunSubmission(options);
        if (!r.Done || r.Submitted != rows) {
            state.SkipWithError(qPrintable("the run failed: " + r.EnglishFailure));
            break;
        }
    }
    state.counters["records"] = r.Submitted;
    state.counters["id_lines"] = r.Identified;
    state.counters["tests"] = r.Tests;
    state.counters["pictures"] = double(r.Pictures.size());
    if (!logged) {
        VLogFile = logFile;
        TarvoLogOpenAppend();
    }
}

void Register()
{
    for (int rows : Sizes) {
        benchmark::RegisterBenchmark("Baseline", Baseline)
            ->Arg(rows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("Submission", Submission)
            ->ArgNames({"", "log"})
            ->Args({rows, 1})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("Submission", Submission)
        ->ArgNames({"", "log"})
        ->Args({10000, 0})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// Prints the usual table, then each run with its time per application and as a ratio to its
// baseline.
class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        std::printf(
            "\nTime per application and ratio to the same rows written as plain records and marked:\n");
        for (int rows : Sizes) {
            const double base = Seconds("Baseline/" + std::to_string(rows) + "/iterations:1");
            if (base <= 0)
                continue;
            for (int log : {1, 0}) {
                const double t = Seconds("Submission/" + std::to_string(rows) +
                                         "/log:" + std::to_string(log) + "/iterations:1");
                if (t > 0)
                    std::printf(
                        "  %6d applications, log %-3s %8.0f ms (%6.1f us each), baseline %8.0f ms (%6.1f us "
                        "each), %5.2fx\n",
                        rows, log ? "on" : "off", t * 1e3, t / rows * 1e6, base * 1e3, base / rows * 1e6,
                        t / base);
            }
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    Register();
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] {
        TarvoLogClose();
        delete Env;
    });
}
