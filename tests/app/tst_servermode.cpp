// The opt-in server mode against a real database server started by the test (the Debian
// package's server on a free port of 127.0.0.1, its own configuration and security database).

#include "DbFixtures.h"
#include "FirebirdServer.h"
#include "FtpServer.h"
#include "TestSupport.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoMessages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString ConnectProblem =
    QStringLiteral("Problems trying to CONNECT DATABASE on Win32_NT Operating System.\n"
                   "Please contact CORVANTA ASSOCIATION ");

bool WriteSettings(const QString &Path, const QByteArray &Text, QFile::Permissions Permissions)
{
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Text) != Text.size())
        return false;
    f.close();
    return QFile::setPermissions(Path, Permissions);
}

// A second program's connection to the server, outside the data module.
QSqlDatabase OtherConnection(const FirebirdServer &Server, const QString &Path, const QString &Name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", Name);
    db.setHostName("127.0.0.1");
    db.setPort(Server.port());
    db.setDatabaseName(Path);
    db.setUserName(Server.user());
    db.setPassword(Server.password());
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    db.open();
    return db;
}
} // namespace

class TestServerMode : public QObject {
    Q_OBJECT
    FirebirdServer m_server;
    QString m_database;

private Q_SLOTS:
    void initTestCase()
    {
        if (FirebirdServer::Binary().isEmpty())
            QSKIP("the database server package is not installed (scripts/setup.sh installs it)");
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        m_database = m_server.addDatabase();
        QVERIFY(!m_database.isEmpty());
    }
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        FirebirdServer::forgetProgramServer();
        qunsetenv("TARVOID_LOCK_TIMEOUT");
    }
    void cleanup() { FirebirdServer::forgetProgramServer(); }

    // A setting that cannot be used is the connection error of the start-up, and the local file
    // is never opened instead.
    void badSettingShowsConnectionError_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("detail");
        const QString closed = QString::number(FtpServer::closedPort());
        QTest::newRow("nothing listens") << "127.0.0.1/" + closed + ":/srv/TARVODB.GDB"
                                         << "secret"
                                         << "127.0.0.1/" + closed + ":/srv/TARVODB.GDB\n";
        QTest::newRow("wrong password") << "SERVER"
                                        << "wrong"
                                        << "Your user name and password are not defined";
        QTest::newRow("no such database") << "SERVER-MISSING"
                                          << ""
                                          << "/nowhere/TARVODB.GDB";
        QTest::newRow("no path") << "127.0.0.1"
                                 << "secret"
                                 << "is not of the form host[/port]:path";
        QTest::newRow("bad port") << "127.0.0.1/70000:/srv/x.gdb"
                                  << "secret"
                                  << "names no valid port";
        QTest::newRow("no password") << "127.0.0.1:/srv/x.gdb"
                                     << "-"
                                     << "without its user and password";
    }
    void badSettingShowsConnectionError()
    {
        QFETCH(QString, location);
        QFETCH(QString, password);
        QFETCH(QString, detail);
        if (location == u"SERVER")
            location = m_server.location(m_database);
        if (location == u"SERVER-MISSING")
            location = m_server.location("/nowhere/TARVODB.GDB");
        if (password.isEmpty())
            password = m_server.password();
        TempProgramFolder folder;
        qputenv("TARVOID_DATABASE", location.toUtf8());
        qputenv("TARVOID_DATABASE_USER", "SYSDBA");
        qputenv("TARVOID_DATABASE_PASSWORD", password == u"-" ? QByteArray() : password.toUtf8());
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::NotConnected));
        QVERIFY(!data.connected());
        QCOMPARE(DialogSeam::shown().size(), 1);
        const QString text = DialogSeam::shown().first().text;
        QVERIFY2(text.startsWith(ConnectProblem), qPrintable(text));
        QVERIFY2(text.contains(detail), qPrintable(text));
        QVERIFY(ReadAll(folder.file("TarvoLog.log")).contains("Problems trying to CONNECT DATABASE"));
    }

    // The settings file: used when only its owner may read it, refused otherwise.
    void settingsFileInProgramFolder()
    {
        TempProgramFolder folder;
        const QByteArray text =
            "# the office's database\ndatabase = " + m_server.location(m_database).toUtf8() +
            "\nuser = SYSDBA\npassword = " + m_server.password().toUtf8() + "\n";
        QVERIFY(WriteSettings(folder.file("TarvoDB.conf"), text, QFile::ReadOwner | QFile::WriteOwner));
        {
            TDmdTarvoData data;
            QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
            QVERIFY(data.serverMode());
            QCOMPARE(QueryRows("Select MON$REMOTE_PROTOCOL From MON$ATTACHMENTS Where MON$ATTACHMENT_ID = "
                               "CURRENT_CONNECTION"),
                     QStringList{"TCPv4"});
            QVERIFY(DialogSeam::shown().isEmpty());
        }
        QVERIFY(WriteSettings(folder.file("TarvoDB.conf"), text,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::NotConnected));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown().first().text.startsWith(ConnectProblem));
        QVERIFY(DialogSeam::shown().first().text.contains("may be read by other users"));
    }

    // The one transaction sees what another program committed, and a row another program holds
    // makes a write fail after the lock time-out instead of waiting for ever.
    void readsCommittedAndWritesTimeOut()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("RC0001", 11));
        const QString name = "Select FACCNAME From HERD_ACCOUNT Where FACCNMBR = 'RC000111'";
        QCOMPARE(QueryRows(name), QStringList{"FARM 11"});
        {
            QSqlDatabase other = OtherConnection(m_server, m_database, "other");
            QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
            data.newQuery(); // the data module's transaction is open and stays open
            QVERIFY(data.inTransaction());
            QSqlQuery q(other);
            QVERIFY(q.exec("Update HERD_ACCOUNT Set FACCNAME = 'CHANGED' Where FACCNMBR = 'RC000111'"));
            QSqlQuery read = data.newQuery();
            QVERIFY(read.exec(name) && read.next());
            QCOMPARE(read.value(0).toString().trimmed(), QString("CHANGED"));
            QVERIFY(data.inTransaction());

            QVERIFY(other.transaction());
            QSqlQuery hold(other);
            QVERIFY(hold.exec("Update HERD_ACCOUNT Set FACCNAME = 'HELD' Where FACCNMBR = 'RC000111'"));
            QElapsedTimer waited;
            waited.start();
            QSqlError error;
            QVERIFY(!data.execSql("Update HERD_ACCOUNT Set FACCNAME = 'MINE' Where FACCNMBR = 'RC000111'", {},
                                  &error));
            QVERIFY2(waited.elapsed() < 30000, "the write waited far beyond its lock time-out");
            QVERIFY2(error.text().contains("lock", Qt::CaseInsensitive) ||
                         error.text().contains("conflict", Qt::CaseInsensitive),
                     qPrintable(error.text()));
            data.rollback();
            other.rollback();
            QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR = 'RC000111'"));
        }
        QSqlDatabase::removeDatabase("other");
    }
};

QTEST_MAIN(TestServerMode)
#include "tst_servermode.moc"
