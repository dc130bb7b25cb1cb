// Rating 50,000 pending applications over a local database server against the same pass on the
// embedded file. The set-up fills a copy of the delivered database (one herd account with
// automatic names and a tag type, 200 user sires, 2,000 pending dams, 50,000 pending
// applications, forced writes off), copies it for a database server started here from the
// Debian package (its own configuration, port and security database in a temporary folder),
// and measures, as the mean of three passes each (before each, untimed, every status is marked
// unrated again, so that each pass stores every status anew):
//
// - Embedded/50000: RatePendingApplications on the embedded file, as `tarvoid-cli rate`;
// - Server/50000: the same pass with the program pointed at the server (read committed, the
//   lock time-out, every statement over the loopback connection).
//
// At the end the ratio of the server's time to the embedded time is printed (goal: at most 1.5).

#include "BenchSupport.h"
#include "accounts/Accounts.h"
#include "core/DatabaseLocation.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "rating/ApplicationRating.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <random>

namespace {
const QString Herd = QStringLiteral("6543211 ");
constexpr int Rows = 50000;
const QString Password = QStringLiteral("bench-5150");

TBenchFolder *Env = nullptr;
QString LocalFile;
QTemporaryDir *ServerDir = nullptr;
QProcess *Server = nullptr;
int Port = 0;

bool WriteText(const QString &Path, const QString &Text)
{
    QFile f(Path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Text.toUtf8()) >= 0;
}

// The Debian package's server on a free port of 127.0.0.1, with everything of its own in a
// temporary folder; Database is copied there.
bool StartServer(const QString &Database, QString &problem)
{
    ServerDir = new QTemporaryDir;
    const QString dir = ServerDir->path();
    QDir(dir).mkpath("lock");
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            problem = "no free port";
            return false;
        }
        Port = probe.serverPort();
    }
    const QString security = dir + "/security3.fdb";
    if (!QFile::copy("/var/lib/firebird/3.0/system/security3.fdb", security) ||
        !QFile::copy("/etc/firebird/3.0/plugins.conf", dir + "/plugins.conf") ||
        !WriteText(
            dir + "/firebird.conf",
            QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n")
                .arg(Port)
                .arg(security)) ||
        !WriteText(dir + "/databases.conf",
                   "security.db = " + security + "\n{\n  RemoteAccess = false\n}\n") ||
        !QFile::copy(Database, dir + "/TARVODB.GDB")) {
        problem = "cannot set the server's folder up (is firebird3.0-server installed?)";
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD", dir);
    env.insert("FIREBIRD_LOCK", dir + "/lock");
    QProcess isql;
    isql.setProcessEnvironment(env);
    isql.start("isql-fb", {"-q", "-user", "SYSDBA", security});
    isql.write(("create or alter user SYSDBA password '" + Password + "' using plugin Srp; commit; exit;\n")
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0) {
        problem = "cannot set the server's password";
        return false;
    }
    Server = new QProcess;
    Server->setProcessEnvironment(env);
    Server->setStandardOutputFile(dir + "/server.log");
    Server->setStandardErrorFile(dir + "/server.log");
    Server->start("/usr/sbin/firebird", {});
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", quint16(Port));
        if (socket.waitForConnected(500))
            return true;
        QThread::msleep(50);
    }
    problem = "the server did not start listening";
    return false;
}

bool Prepare(QString &problem)
{
    Env = new TBenchFolder;
    if (!Env->Open(problem, true))
        return false;
    LocalFile = Env->dir.path() + "/Data/TARVODB.GDB";
    VLogFile.clear();
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    if (!BenchAddAccount(1, problem) ||
        !BenchExec(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
            "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Barn and sire', 3, 1, 3, 1, 1, 2, "
            "4, -1, -1)",
            {}, problem))
        return false;
    QStringList sires;
    if (!BenchAddSires(problem, &sires))
        return false;
    QSqlQuery dam = DmdTarvoData->newQuery();
    dam.prepare("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')");
    for (int i = 1; i <= 2000; ++i) {
        dam.bindValue(":M", 90000 + i);
        dam.bindValue(":A", Herd);
        if (!dam.exec()) {
            problem = "cannot insert a pending dam: " + dam.lastError().text();
            return false;
        }
    }
    QSqlQuery app = DmdTarvoData->newQuery();
    app.prepare(
        "Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FDATBIRT, FBARNAME, FCALFSEX, FCOUNCOD, FREGSETS, "
        "FREGTYPE, FNUMCALV, FBREETYP, FSERDATE, FSIREREG, FACDAMID, FDAMCTRY, FDAMBARN, FAMIDCOD, "
        "FACCSETS, FIDOPTIO, FNAMSETS, FRANNAM3, FACCHIST, FAPPISOK) Values (:A, :M, :B, :BARN, :SEX, "
        "'USA', 'Y', 1, 1, 0, :S, :SIRE, :DAM, 'USA', :DBARN, :NAT, 'Y', 4, 'Y', 'BELLA', 'N', 9)");
    std::mt19937 rng(20261213);
    const QDate today = QDate::currentDate();
    if (!BenchInsertRows(
            app, 0, Rows,
            [&](int i) {
                const QDate birth = today.addDays(-int(rng() % 300));
                app.bindValue(":A", Herd);
                app.bindValue(":M", 1 + i);
                app.bindValue(":B", birth);
                app.bindValue(":BARN", i % 10 ? QStringLiteral("BARN%1").arg(i % 500) : QString());
                app.bindValue(":SEX", i % 2 ? "F" : "M");
                app.bindValue(":S", birth.addDays(-(230 + int(rng() % 90))));
                app.bindValue(":SIRE", i % 50 ? sires[int(rng() % sires.size())] : QStringLiteral("UNK"));
                app.bindValue(":DAM", i % 4 == 0 ? QStringLiteral("CM%1").arg(90001 + int(rng() % 2000))
                                                 : QStringLiteral("UNK"));
                app.bindValue(":DBARN", QStringLiteral("DAM%1").arg(i % 300));
                app.bindValue(":NAT", i % 3 ? QStringLiteral("123456788") : QString());
            },
            problem))
        return false;
    Env->data->disconnect();
    return StartServer(LocalFile, problem);
}

// Connects the data module to the embedded file or the server's copy and reads every row once
// (untimed), so that both passes start from a warm cache.
bool Connect(benchmark::State &state, bool OnServer)
{
    TDatabaseLocation where;
    where.Path = LocalFile;
    if (OnServer) {
        where.Server = true;
        where.Host = "127.0.0.1";
        where.Port = Port;
        where.Path = ServerDir->path() + "/TARVODB.GDB";
        where.User = "SYSDBA";
        where.Password = Password;
    }
    QSqlError error;
    if (!Env->data->connectTo(where, &error)) {
        state.SkipWithError(qPrintable("cannot connect: " + error.text()));
        return false;
    }
    QString problem;
    if (!BenchReadAll(QStringLiteral("APPLICATIONS"), problem)) {
        state.SkipWithError(qPrintable(problem));
        return false;
    }
    return true;
}

void RatePass(benchmark::State &state, bool OnServer)
{
    if (!Connect(state, OnServer))
        return;
    TRatingRun run;
    if (!BenchRateAnew(state, run))
        return;
    if (run.Rated != Rows || run.Failed || run.SelectFailed || !run.Errors.isEmpty())
        state.SkipWithError("the pass failed");
    state.SetItemsProcessed(state.iterations() * Rows);
    Env->data->disconnect();
}

void Embedded(benchmark::State &state)
{
    RatePass(state, false);
}

void OverServer(benchmark::State &state)
{
    RatePass(state, true);
}

class RatioReporter : public TTimesReporter {
public:
    void Finalize() override
    {
        TTimesReporter::Finalize();
        const double embedded = Seconds("Embedded/iterations:3");
        const double server = Seconds("Server/iterations:3");
        if (embedded > 0 && server > 0)
            std::printf("\nRating %d pending applications: embedded %.1f ms, over the local server %.1f ms: "
                        "%.2fx (goal: at most 1.5x)\n",
                        Rows, embedded * 1e3, server * 1e3, server / embedded);
    }
};
} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("Embedded", Embedded)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Server", OverServer)->Unit(benchmark::kMillisecond)->Iterations(3);
    RatioReporter reporter;
    return RunBenchmarks(argc, argv, Prepare, reporter, [] {
        if (Server) {
            Server->terminate();
            if (!Server->waitForFinished(10000))
                Server->kill();
            Server->waitForFinished(10000);
            delete Server;
        }
        delete ServerDir;
        delete Env;
    });
}
