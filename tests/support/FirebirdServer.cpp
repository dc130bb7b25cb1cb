/*
 * Runs a private database server for one test. start copies the package's security database and
 * configuration into the object's temporary folder, sets the administrator password through isql,
 * launches the server with FIREBIRD pointing at that folder, and waits until its port accepts a
 * connection. addDatabase copies the delivered database into the same folder. location and
 * pointProgramHere describe the database by the port chosen in start, so start must run before
 * them. stop, also run by the destructor, ends the process, first with terminate and then by
 * force.
 */
#include "FirebirdServer.h"

#include "FtpServer.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

namespace {
bool WriteText(const QString &Path, const QString &Text)
{
    QFile f(Path);
    // write returns -1 on failure, so a file that opens and takes even zero bytes counts as
    // written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Text.toUtf8()) >= 0;
}

QString PackageSecurityDatabase()
{
    return QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
}
} // namespace

FirebirdServer::FirebirdServer() = default;

FirebirdServer::~FirebirdServer()
{
    stop();
}

QString FirebirdServer::Binary()
{
    // The first of the two known install paths that exists wins.
    for (const char *path : {"/usr/sbin/firebird", "/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/firebird"})
        if (QFile::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return QString();
}

bool FirebirdServer::start()
{
    // Ends any earlier run so start can also restart the server.
    stop();
    if (Binary().isEmpty()) {
        m_error = "the database server package (firebird3.0-server) is not installed";
        return false;
    }
    const QString dir = m_dir.path();
    QDir(dir).mkpath("lock");
    // The port is chosen once and kept, so a restart listens where earlier locations already
    // point.
    if (m_port == 0)
        m_port = FtpServer::closedPort();
    const QString security = dir + "/security3.fdb";
    // An existing copy is kept, so a restart reuses the security database and the password already
    // set in it.
    if (!QFile::exists(security) && !QFile::copy(PackageSecurityDatabase(), security)) {
        m_error = "cannot copy " + PackageSecurityDatabase();
        return false;
    }
    QFile::setPermissions(security, QFile::ReadOwner | QFile::WriteOwner);
    if (!WriteText(dir + "/firebird.conf",
                   // Its own security database: the package's one may be open in another
                   // process's engine (any embedded connection reads its mappings), which an
                   // engine with other lock files may not share.
                   QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                  "RemoteAuxPort = 0\nSecurityDatabase = %2\n")
                       .arg(m_port)
                       .arg(security)) ||
        !WriteText(dir + "/databases.conf",
                   QStringLiteral("security.db = %1\n{\n  RemoteAccess = false\n}\n").arg(security)) ||
        !QFile::copy(QStringLiteral("/etc/firebird/3.0/plugins.conf"), dir + "/plugins.conf")) {
        // QFile::copy never overwrites, so on a restart the plugins.conf copy fails; an existing
        // plugins.conf lets start go on.
        if (!QFile::exists(dir + "/plugins.conf")) {
            m_error = "cannot write the server's configuration in " + dir;
            return false;
        }
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD makes both isql and the server read this folder's configuration, and FIREBIRD_LOCK
    // keeps their lock files apart from any other engine's.
    env.insert("FIREBIRD", dir);
    env.insert("FIREBIRD_LOCK", dir + "/lock");

    // The administrator's password of this server, set through the engine itself.
    QProcess isql;
    isql.setProcessEnvironment(env);
    // isql opens the security database file directly, before the server runs, so the password is
    // in place when the server starts.
    isql.start("isql-fb", {"-q", "-user", "SYSDBA", security});
    isql.write(QStringLiteral("create or alter user SYSDBA password '%1' using plugin Srp; commit; exit;\n")
                   .arg(password())
                   .toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(30000) || isql.exitCode() != 0) {
        m_error = "cannot set the server's password: " + QString::fromUtf8(isql.readAllStandardError());
        return false;
    }

    m_process.setProcessEnvironment(env);
    // Appending keeps output from earlier starts, and the log is shown when the server ends early.
    m_process.setStandardOutputFile(dir + "/server.log", QIODevice::Append);
    m_process.setStandardErrorFile(dir + "/server.log", QIODevice::Append);
    m_process.start(Binary(), {});
    if (!m_process.waitForStarted(10000)) {
        m_error = "cannot start " + Binary() + ": " + m_process.errorString();
        return false;
    }
    // Ready once its port takes a connection, at most 20 seconds.
    QDeadlineTimer deadline(20000);
    // Each round tries to connect for up to 500 ms and then pauses 50 ms; a server that has
    // already exited fails at once instead of waiting out the 20 seconds.
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
        if (probe.waitForConnected(500))
            return true;
        if (m_process.state() != QProcess::Running) {
            m_error =
                "the database server ended at start: " + QString::fromUtf8(ReadAll(dir + "/server.log"));
            return false;
        }
        QThread::msleep(50);
    }
    m_error = "the database server did not listen within 20 seconds";
    // Stops a server that started but never listened.
    stop();
    return false;
}

void FirebirdServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A server still running after 10 seconds is killed and given another 10 seconds to end.
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString FirebirdServer::addDatabase(const QString &Name)
{
    const QString path = m_dir.path() + "/" + Name;
    // An earlier copy is removed first, because QFile::copy fails when the target exists; an empty
    // path means the copy failed.
    QFile::remove(path);
    if (!QFile::copy(DeliveredDatabase(), path))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QString FirebirdServer::location(const QString &Path) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(Path);
}

void FirebirdServer::pointProgramHere(const QString &Path) const
{
    // These are process environment variables, so they stay set until forgetProgramServer removes
    // all three.
    qputenv("TARVOID_DATABASE", location(Path).toUtf8());
    qputenv("TARVOID_DATABASE_USER", user().toUtf8());
    qputenv("TARVOID_DATABASE_PASSWORD", password().toUtf8());
}

void FirebirdServer::forgetProgramServer()
{
    qunsetenv("TARVOID_DATABASE");
    qunsetenv("TARVOID_DATABASE_USER");
    qunsetenv("TARVOID_DATABASE_PASSWORD");
}
