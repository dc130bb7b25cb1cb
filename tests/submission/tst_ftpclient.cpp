// The FTP client against a real FTP server on 127.0.0.1: files travel byte for byte, folders,
// listings, sizes and deletes answer as the server holds them, and every failure (a wrong
// password, a refused or dropped connection, a server that stops answering) is reported
// without leaving a half file behind. The session runs the client off the user-interface
// thread and hands its status back to it.

#include "FtpClient.h"
#include "FtpServer.h"
#include "FtpWorker.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TestSupport.h"

#include <QDir>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Every byte value, CR LF and NUL included, in a pattern that does not repeat in step with
// any buffer size.
QByteArray Bytes(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = char(x & 0xFF);
    }
    return b;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct StatusRecord {
    QList<FtpStatus> statuses;
    QStringList texts;
};
} // namespace

class TestFtpClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void transfersByteForByte_data();
    void transfersByteForByte();
    void foldersAndRelativeNames();
    void failedDownloadLeavesTheLocalFile();
    void connectFailures_data();
    void connectFailures();
    void logsInAgainAfterTheServerDropped();
    void transferCutShort_data();
    void transferCutShort();
    void silentServerTimesOut();
    void slowLineUploadIsNotCutByTheResponseTimeout();
    void silentServerAfterTheLastByteTimesOut();
    void cancelStopsASlowUpload();
    void settingsFollowTheEnvironment();
    void sessionWorksOffTheUiThread();

private:
    FtpSettings Settings() const;
    std::unique_ptr<FtpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_local;
};

FtpSettings TestFtpClient::Settings() const
{
    FtpSettings s;
    s.host = m_server->host();
    s.port = m_server->port();
    s.user = m_server->user();
    s.password = m_server->password();
    s.connectTimeout = 10;
    s.responseTimeout = 20;
    s.stallTimeout = 20;
    return s;
}

void TestFtpClient::init()
{
    m_server = std::make_unique<FtpServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    m_local = std::make_unique<QTemporaryDir>();
}

void TestFtpClient::cleanup()
{
    m_server.reset();
    m_local.reset();
}

void TestFtpClient::transfersByteForByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("binary file") << "TL120624.log" << 300001;
    QTest::newRow("name with blanks") << "My Log File.log" << 4096;
    QTest::newRow("name with percent and hash") << "100%#1.zip" << 777;
    QTest::newRow("empty file") << "EMPTY.TXT" << 0;
}

void TestFtpClient::transfersByteForByte()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    const QByteArray bytes = Bytes(size);
    const QString local = m_local->filePath("upload.bin");
    QVERIFY(WriteFile(local, bytes));

    FtpClient client(Settings());
    QVERIFY2(client.Connect(), qPrintable(client.LastError()));
    QVERIFY(client.Connected());
    QVERIFY(client.ChangeDir("tarvotest"));
    QVERIFY2(client.Put(local, name), qPrintable(client.LastError()));
    QCOMPARE(m_server->read("tarvotest/" + name), bytes);
    QVERIFY(!m_server->exists(name)); // in the folder entered, not the login folder

    const std::optional<QStringList> names = client.NameList();
    QVERIFY(names);
    QCOMPARE(*names, QStringList{name});
    QCOMPARE(client.Size(name), qint64(size));

    // A download replaces an older local file of that name.
    const QString back = m_local->filePath("back.bin");
    QVERIFY(WriteFile(back, "an older file that is longer than some of the new ones"));
    QVERIFY2(client.Get(name, back), qPrintable(client.LastError()));
    QCOMPARE(ReadAll(back), bytes);

    QVERIFY2(client.Delete(name), qPrintable(client.LastError()));
    QVERIFY(!m_server->exists("tarvotest/" + name));
    QCOMPARE(client.NameList().value_or(QStringList{"<failed>"}), QStringList());
    QCOMPARE(client.Size(name), qint64(-1));
    QVERIFY(!client.Delete(name)); // nothing left to delete
    QVERIFY(!client.LastError().isEmpty());
    // Only the two files of the test are in the local folder: no temporary leftovers.
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFtpClient::foldersAndRelativeNames()
{
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", "INFO"));
    QVERIFY(m_server->write("tarvo/SUBMIT.TXT", "SUBMISSION"));
    FtpClient client(Settings());
    QVERIFY(client.Connect());
    QVERIFY(client.ChangeDir("tarvo"));
    QCOMPARE(client.CurrentDir(), QString("tarvo"));
    // A name below the current folder.
    QCOMPARE(client.Size("patches/TQUpdate.inf"), qint64(4));
    const QString local = m_local->filePath("info.inf");
    QVERIFY(client.Get("patches/TQUpdate.inf", local));
    QCOMPARE(ReadAll(local), QByteArray("INFO"));
    QCOMPARE(client.NameList().value_or(QStringList()), QStringList({"SUBMIT.TXT", "patches"}));

    // A folder the server does not have leaves the current one as it was.
    QVERIFY(!client.ChangeDir("nosuch"));
    QVERIFY(!client.LastError().isEmpty());
    QCOMPARE(client.CurrentDir(), QString("tarvo"));
    QVERIFY(client.ChangeDir("patches"));
    QCOMPARE(client.NameList().value_or(QStringList()), QStringList{"TQUpdate.inf"});
    QVERIFY(client.ChangeDir(".."));
    QCOMPARE(client.CurrentDir(), QString("tarvo"));
    QVERIFY(client.ChangeDir("/tarvotest"));
    QCOMPARE(client.CurrentDir(), QString("tarvotest"));
    QCOMPARE(client.Size("SUBMIT.TXT"), qint64(-1));

    // A name cannot smuggle a second command to the server.
    QVERIFY(!client.Delete("x\r\nDELE ../tarvo/SUBMIT.TXT"));
    QVERIFY(m_server->exists("tarvo/SUBMIT.TXT"));
}

void TestFtpClient::failedDownloadLeavesTheLocalFile()
{
    const QString local = m_local->filePath("Sires.tmp");
    QVERIFY(WriteFile(local, "KEEP ME"));
    FtpClient client(Settings());
    QVERIFY(client.Connect());
    QVERIFY(!client.Get("tarvo/patches/Sires.tmp", local));
    QVERIFY(!client.LastError().isEmpty());
    QCOMPARE(ReadAll(local), QByteArray("KEEP ME"));
    QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sires.tmp"});
    // A missing download does not spoil the session.
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", "NEW"));
    QVERIFY(client.Get("tarvo/patches/Sires.tmp", local));
    QCOMPARE(ReadAll(local), QByteArray("NEW"));
}

void TestFtpClient::connectFailures_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong password") << false << "nope"
                                    << "530";
    QTest::newRow("refused connection") << true << "wqtb"
                                        << "connect";
}

void TestFtpClient::connectFailures()
{
    QFETCH(bool, refused);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    FtpSettings settings = Settings();
    settings.password = password;
    if (refused)
        settings.port = FtpServer::closedPort();
    FtpClient client(settings);
    StatusRecord record;
    client.SetStatusCallback([&](FtpStatus s, const QString &t) {
        record.statuses << s;
        record.texts << t;
    });
    QVERIFY(!client.Connect());
    QVERIFY(!client.Connected());
    QVERIFY2(client.LastError().contains(reason, Qt::CaseInsensitive), qPrintable(client.LastError()));
    QCOMPARE(record.statuses, QList<FtpStatus>({FtpStatus::Resolving, FtpStatus::Connecting}));
    QCOMPARE(record.texts.last(), QString("Connecting to 127.0.0.1:%1.").arg(settings.port));
    // The operations after a failed connect fail too; nothing reaches the server.
    const QString local = m_local->filePath("a.txt");
    QVERIFY(WriteFile(local, "A"));
    QVERIFY(!client.Put(local, "tarvotest/a.txt"));
    QVERIFY(m_server->files("tarvotest").isEmpty());
}

void TestFtpClient::logsInAgainAfterTheServerDropped()
{
    const QString local = m_local->filePath("SUBMIT.TXT");
    QVERIFY(WriteFile(local, Bytes(5000)));
    FtpClient client(Settings());
    QVERIFY(client.Connect());
    QVERIFY(client.ChangeDir("tarvo"));
    // The server goes away and comes back (a connection that timed out during a long run).
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    QVERIFY2(client.Put(local, "SUBMIT.TXT"), qPrintable(client.LastError()));
    QCOMPARE(m_server->read("tarvo/SUBMIT.TXT"), Bytes(5000));
    QCOMPARE(client.Size("SUBMIT.TXT"), qint64(5000));
}

void TestFtpClient::transferCutShort_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("download") << false;
}

void TestFtpClient::transferCutShort()
{
    QFETCH(bool, upload);
    // A download larger than what the socket buffers of both ends hold, so the server cannot
    // have handed over the whole file before it goes.
    const QByteArray bytes = Bytes(upload ? 2 * 1024 * 1024 : 32 * 1024 * 1024);
    const QString local = m_local->filePath("Sires.tmp");
    if (upload)
        QVERIFY(WriteFile(local, bytes));
    else {
        QVERIFY(m_server->write("tarvo/patches/Sires.tmp", bytes));
        QVERIFY(WriteFile(local, "THE OLDER FILE"));
    }
    FtpSettings settings = Settings();
    // Slow enough to be caught in the middle; what the buffers held still drains at this speed.
    settings.maxSpeed = upload ? 128 * 1024 : 2 * 1024 * 1024;
    FtpSession session(settings);
    QList<FtpStatus> statuses;
    connect(&session, &FtpSession::StatusChanged, this, [&](FtpStatus s) { statuses << s; });
    qint64 doneWhenStopped = -1;
    connect(&session, &FtpSession::Progress, this, [&](qint64 done, qint64) {
        if (done > 0 && m_server->running()) {
            doneWhenStopped = done;
            m_server->stop(); // the server goes down in the middle of the file
        }
    });
    QVERIFY(session.Connect());
    QVERIFY(session.ChangeDir("tarvo"));
    const bool ok = upload ? session.Put(local, "Sires.tmp") : session.Get("patches/Sires.tmp", local);
    QVERIFY(!ok);
    QVERIFY(doneWhenStopped > 0 && doneWhenStopped < bytes.size());
    QVERIFY(!session.LastError().isEmpty());
    QCOMPARE(statuses.last(), FtpStatus::Aborted);
    if (upload) {
        // Whatever reached the server is short; the size check of the caller tells.
        QVERIFY(m_server->read("tarvo/Sires.tmp").size() < bytes.size());
        QCOMPARE(session.Size("Sires.tmp"), qint64(-1));
    } else {
        QCOMPARE(ReadAll(local), QByteArray("THE OLDER FILE"));
        QCOMPARE(QDir(m_local->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sires.tmp"});
    }
}

void TestFtpClient::silentServerTimesOut()
{
    FtpSettings settings = Settings();
    settings.responseTimeout = 2;
    settings.stallTimeout = 2;
    FtpClient client(settings);
    const auto resume = qScopeGuard([this] { m_server->resume(); }); // before the client says QUIT
    QVERIFY(client.Connect());
    m_server->pause(); // still connected, never answers
    QCOMPARE(client.Size("tarvotest/x"), qint64(-1));
    QVERIFY2(client.LastError().contains("timeout", Qt::CaseInsensitive) ||
                 client.LastError().contains("timed out", Qt::CaseInsensitive),
             qPrintable(client.LastError()));
}

// A slow line: 80 KB at 4 KB/s take about 20 seconds, four times the response time-out. The
// local server takes the whole file into its buffers at once, so the client waits for the
// server's answer while the bytes are still moving: the wait lasts as long as they do.
void TestFtpClient::slowLineUploadIsNotCutByTheResponseTimeout()
{
    m_server->setThrottle(4096);
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    const QByteArray bytes = Bytes(80 * 1024);
    const QString local = m_local->filePath("A12345.001");
    QVERIFY(WriteFile(local, bytes));
    FtpSettings settings = Settings();
    settings.responseTimeout = 5;
    settings.stallTimeout = 5;
    FtpClient client(settings);
    QVERIFY(client.Connect());
    QVERIFY(client.ChangeDir("tarvo"));
    QVERIFY2(client.Put(local, "A12345.001"), qPrintable(client.LastError()));
    QCOMPARE(m_server->read("tarvo/A12345.001"), bytes);
    QCOMPARE(client.Size("A12345.001"), qint64(bytes.size()));
}

// The wait after the last byte is still bounded: a server that stops answering (and whose copy
// no longer grows) ends the upload after the response time-out.
void TestFtpClient::silentServerAfterTheLastByteTimesOut()
{
    const QString local = m_local->filePath("A12345.001");
    QVERIFY(WriteFile(local, Bytes(40 * 1024)));
    FtpSettings settings = Settings();
    settings.responseTimeout = 3;
    settings.stallTimeout = 3;
    FtpClient client(settings);
    // Paused from the transfer's own progress call, as the last byte leaves and before the data
    // connection closes, so the server cannot have answered yet.
    client.SetProgressCallback([this](qint64 done, qint64 total) {
        if (done == total && done > 0)
            m_server->pause();
    });
    const auto resume = qScopeGuard([this] { m_server->resume(); });
    QVERIFY(client.Connect());
    QVERIFY(client.ChangeDir("tarvo"));
    QVERIFY(!client.Put(local, "A12345.001"));
    QVERIFY2(client.LastError().contains("timeout", Qt::CaseInsensitive), qPrintable(client.LastError()));
}

// Cancel stops an upload within about a second, also while the client waits for the server,
// and nothing reaches the server whole.
void TestFtpClient::cancelStopsASlowUpload()
{
    m_server->setThrottle(4096);
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    const QByteArray bytes = Bytes(80 * 1024);
    const QString local = m_local->filePath("A12345.001");
    QVERIFY(WriteFile(local, bytes));
    FtpSession session(Settings());
    QVERIFY(session.Connect());
    QVERIFY(session.ChangeDir("tarvo"));
    QElapsedTimer clock;
    QTimer::singleShot(1500, &session, [&] {
        clock.start();
        session.Abort();
    });
    QVERIFY(!session.Put(local, "A12345.001"));
    QVERIFY2(clock.isValid() && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(session.LastError().contains("cancelled"), qPrintable(session.LastError()));
    QVERIFY(m_server->read("tarvo/A12345.001").size() < bytes.size());
}

void TestFtpClient::settingsFollowTheEnvironment()
{
    FtpServer::forgetProgramServer();
    FtpSettings s = FtpSettings::Association();
    QCOMPARE(s.host, QString("ftp.corvanta.example"));
    QCOMPARE(s.port, 21);
    QCOMPARE(s.user, QString("tarvouser"));
    QCOMPARE(s.password, QString("wqtb"));
    QVERIFY(s.passive);
    m_server->pointProgramHere();
    s = FtpSettings::Association();
    QCOMPARE(s.host, QString("127.0.0.1"));
    QCOMPARE(s.port, m_server->port());
    FtpClient client(s);
    QVERIFY(client.Connect());
    qputenv("TARVOID_FTP_PORT", "not a port");
    QCOMPARE(FtpSettings::Association().port, 21);
    FtpServer::forgetProgramServer();
    // The time-outs can be lowered (for tests), never raised.
    qputenv("TARVOID_FTP_RESPONSE_TIMEOUT", "5");
    qputenv("TARVOID_FTP_STALL_TIMEOUT", "7");
    QCOMPARE(FtpSettings::Association().responseTimeout, 5);
    QCOMPARE(FtpSettings::Association().stallTimeout, 7);
    qputenv("TARVOID_FTP_RESPONSE_TIMEOUT", "6000");
    qputenv("TARVOID_FTP_STALL_TIMEOUT", "-1");
    QCOMPARE(FtpSettings::Association().responseTimeout, 60);
    QCOMPARE(FtpSettings::Association().stallTimeout, 60);
    qunsetenv("TARVOID_FTP_RESPONSE_TIMEOUT");
    qunsetenv("TARVOID_FTP_STALL_TIMEOUT");
}

void TestFtpClient::sessionWorksOffTheUiThread()
{
    TempProgramFolder folder(false);
    TarvoLogStartSession();
    const QByteArray bytes = Bytes(256 * 1024);
    const QString local = m_local->filePath("SUBMIT.TXT");
    QVERIFY(WriteFile(local, bytes));
    FtpSettings settings = Settings();
    settings.maxSpeed = 512 * 1024; // the transfer lasts a while
    FtpSession session(settings);
    QStatusBar bar;
    auto *line = new FtpStatusLine(&session, &bar, FtpTexts::Transmission, true);

    QThread *workerThread = nullptr;
    QVERIFY(session.Run([&](FtpClient &) { workerThread = QThread::currentThread(); }));
    QVERIFY(workerThread && workerThread != QThread::currentThread());

    QList<FtpStatus> statuses;
    bool statusOnUiThread = true, progressShown = false, secondRunRefused = false;
    qint64 lastDone = 0, lastTotal = 0;
    connect(&session, &FtpSession::StatusChanged, this, [&](FtpStatus s) {
        statuses << s;
        statusOnUiThread = statusOnUiThread && QThread::currentThread() == qApp->thread();
        if (s == FtpStatus::Transfer)
            secondRunRefused = !session.Run([](FtpClient &) {}); // a click during the transfer
    });
    connect(&session, &FtpSession::Progress, this, [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
        progressShown = progressShown || bar.findChild<QProgressBar *>("ftpProgress");
    });
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(5);

    QVERIFY(session.Connect());
    QVERIFY(session.Connected());
    QVERIFY(session.ChangeDir("tarvo"));
    QVERIFY(!session.FindFile("SUBMIT.TXT"));
    QVERIFY(session.Put(local, "SUBMIT.TXT"));
    QVERIFY(session.FindFile("SUBMIT.TXT"));
    QCOMPARE(session.Size("SUBMIT.TXT"), qint64(bytes.size()));
    session.Disconnect();
    QVERIFY(!session.Connected());
    timer.stop();

    QCOMPARE(m_server->read("tarvo/SUBMIT.TXT"), bytes);
    QVERIFY(statusOnUiThread);
    QVERIFY(secondRunRefused);
    QVERIFY(ticks > 0); // the user-interface thread kept running during the transfer
    QCOMPARE(lastDone, qint64(bytes.size()));
    QCOMPARE(lastTotal, qint64(bytes.size()));
    QVERIFY(progressShown);
    QVERIFY(!bar.findChild<QProgressBar *>("ftpProgress")); // gone once the file is there
    QCOMPARE(statuses, QList<FtpStatus>({FtpStatus::Resolving, FtpStatus::Connecting, FtpStatus::Connected,
                                         FtpStatus::Transfer, FtpStatus::Ready, FtpStatus::Disconnecting,
                                         FtpStatus::Disconnected}));
    const QString connecting =
        QString("Connecting to 127.0.0.1:%1. -- Connecting to Corvanta FTP Site...").arg(m_server->port());
    QCOMPARE(line->Lines(),
             QStringList({"Resolving hostname 127.0.0.1.", connecting,
                          "Connected. -- Connection established with Corvanta Server...",
                          "Transferring file SUBMIT.TXT. -- Transfering requested Files...",
                          "Transfer complete. -- File Transmission successfully completed...",
                          "Disconnecting. -- Disconnecting from Corvanta FTP Site...",
                          "Disconnected. -- The Connection with Corvanta has been dropped normally..."}));
    QCOMPARE(bar.currentMessage(), line->Lines().last());
    // A status outside the table keeps the program text of the one before.
    Q_EMIT session.StatusChanged(FtpStatus::Resolving, "Resolving hostname elsewhere.");
    QCOMPARE(
        bar.currentMessage(),
        QString(
            "Resolving hostname elsewhere. -- The Connection with Corvanta has been dropped normally..."));
    // The transmission's status lines go to the activity log as well.
    TarvoLogClose();
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    for (const QString &l : line->Lines())
        QVERIFY2(log.contains(l + "\r\n"), qPrintable(l));
}

QTEST_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
