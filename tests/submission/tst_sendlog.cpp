// "Send Log File" of the Log Tools screen against a real FTP server on 127.0.0.1: the label is
// clicked as a user does, and the copy on the server, the status bar and the message boxes
// are read back.

#include "FtpServer.h"
#include "LogManagementForm.h"
#include "LogSending.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

// Runs the send-log action end to end against a live local server. Each test's init starts an FTP
// server, points the program at it, makes a temporary folder the current directory and opens a log
// session holding one known line. The test then opens the screen, clicks the label, and checks the
// server's files, the boxes the dialog seam captured and the status messages it recorded.
// OpenScreen must come before ClickSend, since ClickSend reads the label from m_screen and the
// status recorder is connected there. cleanup undoes init and fails the test if any file appeared
// in the working folder.
class TestSendLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sendsTheFlushedLog_data();
    void sendsTheFlushedLog();
    void emptyLogSendsNothing();
    void noConnection_data();
    void noConnection();
    void serverGoneAfterLogin();
    void screenStaysOpenWhileSending();

private:
    void OpenScreen();
    void ClickSend();

    // Program folder for one test, made in init and reset last in cleanup, after the server is
    // forgotten.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Made the current directory during each test, so cleanup can tell whether sending wrote
    // anything relative to it.
    std::unique_ptr<QTemporaryDir> m_workDir;
    // The directory current before init, restored in cleanup before m_workDir is removed.
    QString m_oldWorkDir;
    // noConnection replaces it with a server that has other credentials; cleanup resets it before
    // FtpServer::forgetProgramServer runs.
    std::unique_ptr<FtpServer> m_server;
    // A QPointer because the screen carries WA_DeleteOnClose: once Qt deletes it the pointer turns
    // null, and deleting a null pointer in cleanup does nothing.
    QPointer<TFrmLogManagement> m_screen;
    // Every non-empty status bar message, in the order shown; cleared in init and filled by the
    // connection OpenScreen makes.
    QStringList m_statusLines;
};

void TestSendLog::initTestCase()
{
    // What the program does at start-up.
    TFrmLogManagement::SendLog = [](QWidget *parent, QStatusBar *bar, const QString &name) {
        // The screen's hook is static, so setting it once here serves every test function and data
        // row.
        SendLogFile(parent, bar, name);
    };
}

void TestSendLog::init()
{
    m_folder = std::make_unique<TempProgramFolder>(false);
    m_workDir = std::make_unique<QTemporaryDir>();
    m_oldWorkDir = QDir::currentPath();
    // Anything the sending writes relative to the current directory lands here, where cleanup
    // looks for it.
    QDir::setCurrent(m_workDir->path());
    // Capture is switched on and emptied, so DialogSeam::shown() counts only the boxes of the
    // current test.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    m_server = std::make_unique<FtpServer>();
    // If the server cannot start, the test stops here and shows the server's own error text.
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    m_server->pointProgramHere();
    m_statusLines.clear();
    // Every test starts with an open log holding this line. sendsTheFlushedLog expects it, ended
    // by CR LF, both in the local file and in the uploaded copy, so the line must reach the file
    // before the upload reads it.
    TarvoLogStartSession();
    TarvoLogWriteLn("A LINE WRITTEN JUST BEFORE SENDING");
}

void TestSendLog::cleanup()
{
    // Also covers tests that never opened the screen, because m_screen is then null.
    delete m_screen;
    TarvoLogClose();
    // Checked while the temporary directory still exists; any entry means the send wrote into the
    // current directory.
    QVERIFY2(QDir(m_workDir->path()).isEmpty(), "the sending wrote into the working directory");
    // Switched back first, so the temporary directory is no longer current when m_workDir deletes
    // it.
    QDir::setCurrent(m_oldWorkDir);
    m_workDir.reset();
    m_server.reset();
    FtpServer::forgetProgramServer();
    m_folder.reset();
}

void TestSendLog::OpenScreen()
{
    m_screen = new TFrmLogManagement();
    m_screen->setAttribute(Qt::WA_DeleteOnClose); // as the main window opens it
    m_screen->show();
    // The click in ClickSend needs a widget that is actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen));
    // Connected after construction, so messages set while the screen opened are not recorded.
    // Empty texts, which QStatusBar sends when a message is cleared, are skipped.
    connect(m_screen->StatusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_statusLines << text;
    });
}

void TestSendLog::ClickSend()
{
    QLabel *send = m_screen->Label("olblSendLog");
    // A disabled label would swallow the click, and the test would then fail later on the server's
    // contents instead of here.
    QVERIFY(send->isEnabled());
    // The checks after every ClickSend read the results at once, so they rely on the whole send
    // finishing inside this click.
    QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());
}

void TestSendLog::sendsTheFlushedLog_data()
{
    // With olderCopy true, a file of the same name is put on the server first; the exact
    // comparison with the local log then shows it is replaced, not kept or appended to.
    QTest::addColumn<bool>("olderCopy");
    QTest::newRow("first copy of the day") << false;
    QTest::newRow("older copy replaced") << true;
}

void TestSendLog::sendsTheFlushedLog()
{
    QFETCH(bool, olderCopy);
    OpenScreen();
    // The upload is expected under tarvotest/ with the screen's NewLog name, which must equal
    // today's ArchiveName.
    const QString remote = "tarvotest/" + m_screen->NewLog;
    QCOMPARE(m_screen->NewLog, TFrmLogManagement::ArchiveName(QDate::currentDate()));
    if (olderCopy)
        QVERIFY(m_server->write(remote, "AN OLDER LOG OF TODAY, LONGER THAN NOTHING"));

    ClickSend();
    QCOMPARE(DialogSeam::shown().size(), 0);
    QVERIFY(TarvoLogIsOpen()); // still open for appending
    // Read after the click; it must contain the line written in init and equal the server copy
    // byte for byte.
    const QByteArray log = ReadAll(VLogFile);
    QVERIFY(log.contains("A LINE WRITTEN JUST BEFORE SENDING\r\n"));
    QCOMPARE(m_server->read(remote), log);
    // Exactly one file in tarvotest and none in tarvo, so the choice of folder is checked as well.
    QCOMPARE(m_server->files("tarvotest"), QStringList{m_screen->NewLog});
    QCOMPARE(m_server->files("tarvo"), QStringList());

    // The status bar followed the client, with the texts of the log sending.
    const QString port = QString::number(m_server->port());
    // Each message is the client's text, then " -- ", then the log-sending text. The port is taken
    // from the running server, so the check holds for whatever port it got.
    QVERIFY(m_statusLines.contains("Connecting to 127.0.0.1:" + port +
                                   ". -- Connecting to Corvanta FTP Site..."));
    QVERIFY(m_statusLines.contains("Connected. -- Connection established with Corvanta Server..."));
    QVERIFY(m_statusLines.contains("Transferring file " + m_screen->NewLog +
                                   ". -- Transfering requested Files..."));
    QVERIFY(m_statusLines.contains("Transfer complete. -- The Communication is Working..."));
    // The final message is still on the bar, so it is read with currentMessage instead of being
    // searched for in m_statusLines.
    QCOMPARE(m_screen->StatusBar()->currentMessage(),
             QString("Disconnected. -- The Connection with Corvanta has been dropped normally..."));
    // The labels answer again.
    QVERIFY(m_screen->Label("olblSendLog")->isEnabled());
    QVERIFY(m_screen->Label("olblArchiveLog")->isEnabled());
}

void TestSendLog::emptyLogSendsNothing()
{
    // The log is closed, cut to zero bytes and reopened for appending, so the screen finds an open
    // but empty log.
    TarvoLogClose();
    QVERIFY(QFile(VLogFile).open(QIODevice::WriteOnly | QIODevice::Truncate));
    TarvoLogOpenAppend();
    OpenScreen();
    ClickSend();
    // No box and no upload, yet the "Connected." message shows that the empty log is only noticed
    // after logging in.
    QCOMPARE(DialogSeam::shown().size(), 0);
    QCOMPARE(m_server->files("tarvotest"), QStringList());
    QVERIFY(m_statusLines.contains("Connected. -- Connection established with Corvanta Server..."));
}

void TestSendLog::noConnection_data()
{
    // refused points the program at a port with no listener; the other row runs a server whose
    // password differs from the one the program sends.
    QTest::addColumn<bool>("refused");
    QTest::newRow("refused connection") << true;
    QTest::newRow("wrong password") << false;
}

void TestSendLog::noConnection()
{
    QFETCH(bool, refused);
    if (refused) {
        // Only the port changes in this row; the server started in init keeps running but is never
        // reached.
        qputenv("TARVOID_FTP_PORT", QByteArray::number(FtpServer::closedPort()));
    } else {
        // Assigning m_server destroys the server made in init; the new one is started and pointed
        // at just as init does.
        m_server = std::make_unique<FtpServer>("tarvouser", "another password");
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        m_server->pointProgramHere();
    }
    OpenScreen();
    ClickSend();
    QCOMPARE(DialogSeam::shown().size(), 1);
    const DialogSeam::Shown box = DialogSeam::shown().first();
    QCOMPARE(box.kind, DialogSeam::Kind::Error);
    const QString warning =
        "WARNING: There is NO Internet Connection!. Please establish connection and Retry...\n";
    QVERIFY2(box.text.startsWith(warning), qPrintable(box.text));
    QVERIFY(box.text.size() > warning.size()); // the client's reason follows
    // Nothing reaches the server, and the label is enabled again so the user can retry.
    QCOMPARE(m_server->files("tarvotest"), QStringList());
    QVERIFY(m_screen->Label("olblSendLog")->isEnabled());
}

void TestSendLog::serverGoneAfterLogin()
{
    OpenScreen();
    // A second connection, made after OpenScreen's recorder, stops the server as soon as
    // "Connected." appears, so the login succeeds but the transfer cannot.
    connect(m_screen->StatusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
        if (text.startsWith("Connected."))
            m_server->stop();
    });
    ClickSend();
    QCOMPARE(DialogSeam::shown().size(), 1);
    const DialogSeam::Shown box = DialogSeam::shown().first();
    QCOMPARE(box.kind, DialogSeam::Kind::Error);
    // The box must name the file that was not sent.
    const QString notSent = "File: " + m_screen->NewLog + " Your Log File WAS NOT SENT! Please, Retry...\n";
    QVERIFY2(box.text.startsWith(notSent), qPrintable(box.text));
    QVERIFY(box.text.size() > notSent.size()); // and why
    QCOMPARE(m_server->files("tarvotest"), QStringList());
}

void TestSendLog::screenStaysOpenWhileSending()
{
    OpenScreen();
    // Set by the handler during the send and read once ClickSend returns.
    bool closeAsked = false, waitCursor = false;
    connect(m_screen->StatusBar(), &QStatusBar::messageChanged, this, [&](const QString &text) {
        // Acts on the first "Transferring file" message only, while the file is on its way.
        if (!closeAsked && text.startsWith("Transferring file")) {
            closeAsked = true;
            // A wait cursor must be set while the transfer runs.
            waitCursor =
                QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            QVERIFY(!m_screen->close()); // refused while the log travels
        }
    });
    ClickSend();
    QVERIFY(closeAsked);
    QVERIFY(waitCursor);
    // The override cursor must be gone once the send is over.
    QVERIFY(!QApplication::overrideCursor());
    // A refused close leaves the screen alive, so WA_DeleteOnClose has not removed it.
    QVERIFY(m_screen);
    QVERIFY(m_screen->isVisible());
    // Refusing the close did not disturb the upload.
    QCOMPARE(m_server->read("tarvotest/" + m_screen->NewLog), ReadAll(VLogFile));
    // Afterwards the screen closes as usual.
    QVERIFY(m_screen->close());
}

QTEST_MAIN(TestSendLog)
#include "tst_sendlog.moc"
