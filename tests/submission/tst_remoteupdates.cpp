// The remote update check against a real FTP server on 127.0.0.1 and a copy of the delivered
// database: newer stamps bring their files (whole, or not at all), the stamps are recorded
// only for what arrived, a missing or damaged information file changes nothing, and the
// downloaded sires list replaces MASTER_SIRES through the pending-update step.

#include "FtpServer.h"
#include "FtpWorker.h"
#include "RemoteUpdates.h"
#include "SchemaChecks.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Two CRLF-terminated sires rows; the second holds apostrophes and a byte outside ASCII, which
// newerSiresReplaceMasterSires expects to arrive in MASTER_SIRES as the character it compares
// against. The length of the first line also sets where downloadShorterThanTheServersFileIsRefused
// cuts the transfer, and damaged rows are cut from this text.
const QByteArray SiresFile = "7,HO,9001,007HO09001,123456789,USA,FTPTEST,FTP FARM FTPTEST-ET,FTPTEST\r\n"
                             "7,JE,9002,007JE09002,987654321,CAN,O'NEIL,O'NEIL ACRES PE\xd1"
                             "A,O'NEIL\r\n";

// Builds an information file: the fixed header line, the build, the date, then the stamp lines in
// the order sires, breeds, countries, guide. For example, Info({"6","5","5","5"}) gives seven
// lines in which only the sires stamp is above the baseline of 5 that init stores.
QByteArray Info(const QStringList &stampLines, const QString &build = "6118",
                const QString &date = "04/05/2024")
{
    // The default build and date are the ones SetStamps writes, so a check with the defaults
    // leaves FLASTBLD and FLUPDATE as stored; newerStampBringsItsFile relies on this.
    QStringList lines{"TARVOID UPDATE INFORMATION", build, date};
    lines += stampLines;
    // Every line ends in CRLF, the last one included, so an empty stamp (stampRules' "empty line"
    // row) still yields a line of its own.
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// FLASTBLD, FLUPDATE, FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT
QVariantList Stored()
{
    // Reads the single control row (key 1). On a failed query or a missing row the list is empty,
    // so any comparison against expected values fails.
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FLASTBLD, FLUPDATE, FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT From UPDATES_CTL "
                "Where FUPDTKEY = 1") ||
        !q.next())
        return {};
    QVariantList v;
    // Six values in the column order named above. Tests therefore use mid(2) for the four stamps
    // and value(2) for the sires stamp.
    for (int i = 0; i < 6; ++i)
        v << q.value(i);
    return v;
}

// Resets the control row to build 6118 and the date 2024-04-05, with the four given stamps; a null
// QVariant stores a missing stamp. The commit is skipped if the update fails, and either failure
// returns false.
bool SetStamps(const QVariant &sires, const QVariant &breeds, const QVariant &countries, const QVariant &help)
{
    return DmdTarvoData->execSql(
               "Update UPDATES_CTL Set FLASTBLD = 6118, FLUPDATE = :D, FSIRESMT = :S, "
               "FBREEDMT = :B, FCOUNTMT = :C, FHLPDCMT = :H Where FUPDTKEY = 1",
               {{"D", QDate(2024, 4, 5)}, {"S", sires}, {"B", breeds}, {"C", countries}, {"H", help}}) &&
           DmdTarvoData->hardCommit();
}

// Lists CorDir including hidden files, sorted by name, so comparisons with literal lists such as
// {"Sires.tmp", "Sires.tmp.stamp"} do not depend on directory order. An empty list means nothing
// waits for the pending-update step.
QStringList CorFiles()
{
    return QDir(CorDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Because initTestCase points TMPDIR at m_tmp, this lists TQT* files in the test's own folder;
// cleanup requires the list to be empty after every test.
QStringList TempLeftovers()
{
    return QDir(QDir::tempPath()).entryList({"TQT*"}, QDir::Files | QDir::Hidden);
}

// Closes the log so that what it holds is in the file before reading it, reads it as Latin-1, then
// reopens it in append mode so later entries go to the same file.
QString LogText()
{
    TarvoLogClose();
    const QString text = QString::fromLatin1(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return text;
}

// A null of type int stands for a missing stamp, as distinct from 0; stampRules expects the two to
// behave differently.
const QVariant Null = QVariant(QMetaType::fromType<int>());
} // namespace

// Each test gets a fresh program folder and a freshly started local FTP server from init. The
// session is logged in and moved to "tarvo", so the relative paths the check reports (patches/...)
// match the server paths written as tarvo/patches/....
class TestRemoteUpdates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newerSiresReplaceMasterSires_data();
    void newerSiresReplaceMasterSires();
    void newerStampBringsItsFile_data();
    void newerStampBringsItsFile();
    void stampRules_data();
    void stampRules();
    void badInformationFileChangesNothing_data();
    void badInformationFileChangesNothing();
    void failedDownloadRecordsNoStamp();
    void downloadCutShortRecordsNoStamp();
    void damagedTableFileIsRefusedAndFetchedAgain_data();
    void damagedTableFileIsRefusedAndFetchedAgain();
    void downloadShorterThanTheServersFileIsRefused();

private:
    // Runs one update check with the shared status bar, panel and label. When loadTables is true
    // the check replaces tables itself; otherwise tables wait in CorDir for PerformPendingUpdates.
    UpdateCheckResult Check(bool loadTables = false);

    // Must live as long as every test, because TMPDIR points at it for the whole run.
    QTemporaryDir m_tmp;
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FtpServer> m_server;
    std::unique_ptr<FtpSession> m_session;
    QStatusBar m_bar;
    QWidget m_panel;
    // Owned by m_panel through the parent set in initTestCase.
    QLabel *m_label = nullptr;
};

void TestRemoteUpdates::initTestCase()
{
    // A temporary folder of our own, so the information file's temporary copy can be looked for.
    qputenv("TMPDIR", m_tmp.path().toUtf8());
    // The panel takes ownership, so the label is destroyed with it.
    m_label = new QLabel(&m_panel);
}

void TestRemoteUpdates::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    // Starts a new log session in the fresh folder; LogText reads VLogFile from this session.
    TarvoLogStartSession();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    m_server = std::make_unique<FtpServer>();
    // On failure the server's own error text is shown in the failure report.
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    FtpSettings settings;
    settings.host = m_server->host();
    settings.port = m_server->port();
    settings.user = m_server->user();
    settings.password = m_server->password();
    m_session = std::make_unique<FtpSession>(settings);
    QVERIFY(m_session->Connect());
    QVERIFY(m_session->ChangeDir("tarvo"));
    // The baseline for every test: all four stamps are 5, so a server stamp of 6 is newer and one
    // of 5 is not due.
    QVERIFY(SetStamps(5, 5, 5, 5));
}

void TestRemoteUpdates::cleanup()
{
    // Checked before the teardown, so a temporary copy of the information file left by this test
    // fails this test rather than a later one.
    QCOMPARE(TempLeftovers(), QStringList());
    m_session.reset();
    m_server.reset();
    m_folder.reset();
}

UpdateCheckResult TestRemoteUpdates::Check(bool loadTables)
{
    UpdateCheckUi ui;
    ui.statusBar = &m_bar;
    ui.panel = &m_panel;
    ui.panelLabel = m_label;
    ui.loadTables = loadTables;
    // Hidden before each check so that a test can assert the check leaves it hidden.
    m_panel.hide();
    return PerformUpdate(*m_session, ui);
}

void TestRemoteUpdates::newerSiresReplaceMasterSires_data()
{
    QTest::addColumn<bool>("loadAtOnce");
    QTest::newRow("loaded at the next activation") << false;
    QTest::newRow("loaded by the check") << true;
}

void TestRemoteUpdates::newerSiresReplaceMasterSires()
{
    QFETCH(bool, loadAtOnce);
    // Stored 231208 against the server's 231209: sires is newer by one. Breeds is 5 on both sides,
    // so "not due" must never be fetched.
    QVERIFY(SetStamps(231208, 5, 5, 5));
    QVERIFY(
        m_server->write("tarvo/patches/TQUpdate.inf", Info({"231209", "5", "5", "5"}, "6200", "05/01/2025")));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", SiresFile));
    QVERIFY(m_server->write("tarvo/patches/Breed.tmp", "not due"));

    const UpdateCheckResult r = Check(loadAtOnce);
    QVERIFY2(r.Ok(), qPrintable(r.errorText));
    // Paths are relative to the session's directory, and only files actually fetched are listed.
    QCOMPARE(r.downloaded, QStringList{"patches/Sires.tmp"});
    QVERIFY(r.recorded);
    QVERIFY(m_panel.isHidden());
    QCOMPARE(m_bar.currentMessage(), QString("Tables Transactions Committed..."));
    const QString log = LogText();
    QVERIFY(log.contains("Attempt to DOWNLOAD the Latest MASTER SIRES Table...\r\n"));
    QVERIFY(log.contains("Update Process Performed...\r\n"));

    // The build and date from the information file (6200, 2025-05-01) are recorded at once, but
    // the sires stamp stays at 231208. The new stamp sits in Sires.tmp.stamp until the pending
    // step loads the table, records 231209 and removes both files.
    if (!loadAtOnce) {
        // The stamp waits beside the file until the table is replaced.
        QCOMPARE(Stored(), QVariantList({6200, QDate(2025, 5, 1), 231208, 5, 5, 5}));
        QCOMPARE(CorFiles(), QStringList({"Sires.tmp", "Sires.tmp.stamp"}));
        QCOMPARE(ReadAll(CorDir + "/Sires.tmp"), SiresFile);
        QCOMPARE(ReadAll(CorDir + "/Sires.tmp.stamp"), QByteArray("231209"));
        PerformPendingUpdates(nullptr, nullptr, nullptr); // the main window's next activation
    }
    QCOMPARE(Stored(), QVariantList({6200, QDate(2025, 5, 1), 231209, 5, 5, 5}));
    QCOMPARE(CorFiles(), QStringList());
    QSqlQuery q = DmdTarvoData->newQuery();
    // Values are trimmed and ordered by FREGNAAB, so the order of rows matches the literal list.
    QVERIFY(q.exec("Select FREGNAAB, FSHONAME, FLONNAME From MASTER_SIRES Order By FREGNAAB"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString().trimmed() + "|" + q.value(1).toString().trimmed() + "|" +
                    q.value(2).toString().trimmed();
    QCOMPARE(rows, QStringList({"007HO09001|FTPTEST|FTP FARM FTPTEST-ET",
                                QString::fromUtf8("007JE09002|O'NEIL|O'NEIL ACRES PEÑA")}));
    // A successful check shows no dialog.
    QVERIFY(DialogSeam::shown().isEmpty());
}

void TestRemoteUpdates::newerStampBringsItsFile_data()
{
    QTest::addColumn<int>("which"); // 0 sires, 1 breeds, 2 countries, 3 guide
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("local");
    QTest::newRow("master sires") << 0 << "Sires.tmp"
                                  << "CorvantaFiles/Sires.tmp";
    QTest::newRow("breeds") << 1 << "Breed.tmp"
                            << "CorvantaFiles/Breed.tmp";
    QTest::newRow("countries") << 2 << "Count.tmp"
                               << "CorvantaFiles/Count.tmp";
    QTest::newRow("user guide") << 3 << "TarvoID.html"
                                << "TarvoID.html";
}

void TestRemoteUpdates::newerStampBringsItsFile()
{
    QFETCH(int, which);
    QFETCH(QString, remote);
    QFETCH(QString, local);
    // Only the stamp at index "which" is raised. For example, which = 2 gives {"5","5","6","5"},
    // so only Count.tmp should be fetched.
    QStringList stamps{"5", "5", "5", "5"};
    stamps[which] = "6";
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info(stamps)));
    // CRLF and a non-ASCII byte in the content make the byte-for-byte comparison catch a transfer
    // that alters line endings or high bytes.
    const QByteArray content = "CONTENT OF " + remote.toLatin1() + "\r\n\xe9\x00\x01";
    for (const QString &name : QStringList{"Sires.tmp", "Breed.tmp", "Count.tmp", "TarvoID.html"})
        QVERIFY(m_server->write("tarvo/patches/" + name, name == remote ? content : QByteArray("NOT DUE")));
    // An empty guide is put in place beforehand: a guide download must overwrite it, while a table
    // download must leave it empty.
    QFile::remove(MainProgPath + "TarvoID.html");
    QVERIFY(QFile(MainProgPath + "TarvoID.html").open(QIODevice::WriteOnly)); // the guide in place

    const UpdateCheckResult r = Check();
    QVERIFY2(r.Ok(), qPrintable(r.errorText));
    QCOMPARE(r.downloaded, QStringList{"patches/" + remote});
    QCOMPARE(ReadAll(MainProgPath + local), content);
    // The guide's stamp is recorded at once; a table's stamp waits beside its file.
    QVariantList expected{6118, QDate(2024, 4, 5), 5, 5, 5, 5};
    // Stamps start at index 2 of Stored, so the guide (which = 3) lands at expected[5]; table
    // stamps stay 5 until their pending load.
    if (which == 3)
        expected[2 + which] = 6;
    QCOMPARE(Stored(), expected);
    // A table leaves its file and its .stamp in CorDir; the guide goes straight to the program
    // folder and leaves CorDir empty.
    QCOMPARE(CorFiles(), which == 3 ? QStringList() : QStringList({remote, remote + ".stamp"}));
    if (which != 3) {
        QCOMPARE(ReadAll(MainProgPath + local + ".stamp"), QByteArray("6"));
        QCOMPARE(ReadAll(MainProgPath + "TarvoID.html"), QByteArray());
    }
}

void TestRemoteUpdates::stampRules_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QVariant>("recorded");
    // A stored 0 stays 0 and nothing is fetched, even though the server offers 99.
    QTest::newRow("stored 0 never downloads") << QVariant(0) << "99" << QVariant(0);
    QTest::newRow("stored newer than the server") << QVariant(50) << "40" << QVariant(50);
    QTest::newRow("same stamp") << QVariant(40) << "40" << QVariant(40);
    // A missing stamp takes the server's value without downloading. When the server's line is
    // empty as well, 231208 is recorded, as the next row expects.
    QTest::newRow("missing stamp takes the server's") << Null << "99" << QVariant(99);
    QTest::newRow("missing stamp, empty line") << Null << "" << QVariant(231208);
}

void TestRemoteUpdates::stampRules()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, remote);
    QFETCH(QVariant, recorded);
    QVERIFY(SetStamps(stored, 5, 5, 5));
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info({remote, "5", "5", "5"})));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", SiresFile));
    const UpdateCheckResult r = Check();
    QVERIFY2(r.Ok(), qPrintable(r.errorText));
    // In every row nothing is fetched and nothing waits; only the recorded sires stamp differs.
    QCOMPARE(r.downloaded, QStringList());
    QCOMPARE(CorFiles(), QStringList());
    QCOMPARE(Stored().value(2), recorded);
}

void TestRemoteUpdates::badInformationFileChangesNothing_data()
{
    // An empty value means the file is not written at all, which produces the download-failure
    // row.
    QTest::addColumn<QByteArray>("info"); // empty: not on the server
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("missing") << QByteArray() << "The Update Information File could not be downloaded"
                             << "Errors trying to DOWNLOAD patches/TQUpdate.inf.";
    QTest::newRow("empty") << QByteArray("\r\n") << "The Update Information File is incomplete or damaged"
                           << "Errors trying to READ patches/TQUpdate.inf.";
    // Only six lines, one fewer than the seven that Info writes.
    QTest::newRow("six lines") << QByteArray("X\r\n6200\r\n05/01/2025\r\n99\r\n99\r\n99\r\n")
                               << "The Update Information File is incomplete or damaged"
                               << "Errors trying to READ patches/TQUpdate.inf.";
    QTest::newRow("stamp not a number")
        << Info({"99", "9x", "99", "99"}) << "The Update Information File is incomplete or damaged"
        << "Errors trying to READ patches/TQUpdate.inf.";
}

void TestRemoteUpdates::badInformationFileChangesNothing()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, message);
    QFETCH(QString, logLine);
    if (!info.isEmpty())
        QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", info));
    // All four files are on the server, so any download would show up in CorFiles or as a guide
    // file.
    for (const QString &name : QStringList{"Sires.tmp", "Breed.tmp", "Count.tmp", "TarvoID.html"})
        QVERIFY(m_server->write("tarvo/patches/" + name, "SHOULD NOT COME"));
    const QVariantList before = Stored();

    const UpdateCheckResult r = Check(true);
    QVERIFY(!r.Ok());
    QVERIFY(!r.infoRead);
    QVERIFY2(r.errorText.startsWith(message), qPrintable(r.errorText));
    // The error text has exactly two lines: the message, then a non-empty reason.
    QVERIFY(r.errorText.count('\n') == 1 && !r.errorText.section('\n', 1).isEmpty()); // and why
    QCOMPARE(Stored(), before);
    QCOMPARE(CorFiles(), QStringList());
    QVERIFY(!QFile::exists(MainProgPath + "TarvoID.html"));
    QVERIFY(LogText().contains(logLine + "\r\n"));
    // The session is still usable for what the transmission does next.
    QVERIFY(m_session->FindFile("patches"));
}

void TestRemoteUpdates::failedDownloadRecordsNoStamp()
{
    // Sires and breeds are both due (10 against 11), but only Breed.tmp exists on the server. The
    // sires download fails while breeds still arrives.
    QVERIFY(SetStamps(10, 10, 5, 5));
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info({"11", "11", "5", "5"})));
    QVERIFY(m_server->write("tarvo/patches/Breed.tmp", "HO,HO,HOL,HOLSTEIN\r\n"));

    UpdateCheckResult r = Check();
    QVERIFY(!r.Ok());
    QCOMPARE(r.failed, QStringList{"patches/Sires.tmp"});
    QCOMPARE(r.downloaded, QStringList{"patches/Breed.tmp"});
    QVERIFY2(r.errorText.startsWith("File: patches/Sires.tmp The Update could not be downloaded"),
             qPrintable(r.errorText));
    // Neither stamp is recorded at check time: sires failed, and the breeds stamp waits in
    // Breed.tmp.stamp.
    QCOMPARE(Stored().mid(2), QVariantList({10, 10, 5, 5})); // both stamps wait
    QCOMPARE(CorFiles(), QStringList({"Breed.tmp", "Breed.tmp.stamp"}));
    QVERIFY(LogText().contains("Errors trying to DOWNLOAD patches/Sires.tmp.\r\n"));
    // The pending step replaces breeds and records its 11. Sires stays at 10, so the next check
    // still sees it as due.
    PerformPendingUpdates(nullptr, nullptr, nullptr);
    QCOMPARE(Stored().mid(2), QVariantList({10, 11, 5, 5})); // the breeds table was replaced
    QCOMPARE(CorFiles(), QStringList());

    // The next check fetches what was missing.
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", SiresFile));
    // Only the file that was missing is fetched again, because breeds now matches the server's 11.
    r = Check();
    QVERIFY2(r.Ok(), qPrintable(r.errorText));
    QCOMPARE(r.downloaded, QStringList{"patches/Sires.tmp"});
    QCOMPARE(CorFiles(), QStringList({"Sires.tmp", "Sires.tmp.stamp"}));
    QCOMPARE(ReadAll(CorDir + "/Sires.tmp"), SiresFile);
    PerformPendingUpdates(nullptr, nullptr, nullptr);
    QCOMPARE(Stored().mid(2), QVariantList({11, 11, 5, 5}));
}

void TestRemoteUpdates::downloadCutShortRecordsNoStamp()
{
    // A slow session, and a server that goes down in the middle of the sires file.
    FtpSettings settings = m_session->Settings();
    // At 2 MiB per second, a 32 MiB file takes about 16 seconds, long enough for Progress to fire
    // mid-file while the server is still running.
    settings.maxSpeed = 2 * 1024 * 1024; // what the buffers held drains at this speed
    m_session = std::make_unique<FtpSession>(settings);
    QVERIFY(m_session->Connect());
    QVERIFY(m_session->ChangeDir("tarvo"));
    QByteArray big;
    // Repeats the sires rows until the file reaches at least 32 MiB, so it still ends on a whole
    // line.
    while (big.size() < 32 * 1024 * 1024) // more than the socket buffers of both ends hold
        big += SiresFile;
    QVERIFY(SetStamps(10, 5, 5, 5));
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info({"11", "5", "5", "5"})));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", big));
    // An empty older file is already waiting. The cut download must leave it untouched and create
    // no .stamp.
    QVERIFY(QFile(CorDir + "/Sires.tmp").open(QIODevice::WriteOnly)); // an older file waiting
    // Stops the server at the first progress report that lies strictly between 0 and the total;
    // the running() test keeps stop from being called twice.
    connect(m_session.get(), &FtpSession::Progress, this, [this](qint64 done, qint64 total) {
        if (done > 0 && done < total && m_server->running())
            m_server->stop();
    });

    const UpdateCheckResult r = Check();
    QVERIFY(!m_server->running());
    QCOMPARE(r.failed, QStringList{"patches/Sires.tmp"});
    QCOMPARE(Stored().value(2), QVariant(10));
    QCOMPARE(CorFiles(), QStringList{"Sires.tmp"});
    QCOMPARE(ReadAll(CorDir + "/Sires.tmp"), QByteArray()); // the older file, untouched
}

void TestRemoteUpdates::damagedTableFileIsRefusedAndFetchedAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("damaged");
    // Each row would empty or damage the table. The cut row drops the last 20 bytes, ending the
    // file mid-line.
    QTest::newRow("empty sires") << "Sires.tmp"
                                 << "MASTER_SIRES" << QByteArray();
    QTest::newRow("blank lines only") << "Sires.tmp"
                                      << "MASTER_SIRES" << QByteArray("\r\n  \r\n\r\n");
    QTest::newRow("cut mid-line") << "Sires.tmp"
                                  << "MASTER_SIRES" << SiresFile.left(SiresFile.size() - 20);
    QTest::newRow("NUL byte") << "Sires.tmp"
                              << "MASTER_SIRES"
                              << QByteArray(SiresFile).replace("FTPTEST-ET", QByteArray("FTPTEST\0ET", 10));
    QTest::newRow("empty breeds") << "Breed.tmp"
                                  << "BREEDS" << QByteArray();
}

// A reference file that would empty or damage its table is refused once, the table and its
// stamp stay, the file goes aside, and the next check fetches the table again.
void TestRemoteUpdates::damagedTableFileIsRefusedAndFetchedAgain()
{
    QFETCH(QString, name);
    QFETCH(QString, table);
    QFETCH(QByteArray, damaged);
    QSqlQuery q = DmdTarvoData->newQuery();
    // The row count from before the check, so that a refused file can be shown to leave the table
    // whole.
    QVERIFY(q.exec("Select Count(*) From " + table) && q.next());
    const int rows = q.value(0).toInt();
    QVERIFY(rows > 0);
    // Releases the result set before the check works on the same table.
    q.finish();
    const bool sires = name == "Sires.tmp";
    // The sires rows raise only the sires stamp to 6, and the breeds row raises only the breeds
    // stamp, so exactly the damaged file is due.
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf",
                            Info({sires ? "6" : "5", sires ? "5" : "6", "5", "5"})));
    QVERIFY(m_server->write("tarvo/patches/" + name, damaged));

    // With loadTables the check tries the load at once and refuses it. The stamps stay 5, the
    // count is unchanged, one dialog is shown, and the file is kept as .refused.
    UpdateCheckResult r = Check(true);
    QCOMPARE(r.downloaded, QStringList{"patches/" + name});
    QCOMPARE(Stored().mid(2), QVariantList({5, 5, 5, 5}));
    QVERIFY(q.exec("Select Count(*) From " + table) && q.next());
    QCOMPARE(q.value(0).toInt(), rows);
    q.finish();
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY2(
        DialogSeam::shown().first().text.startsWith("Errors trying to Load " + table + " TABLE from " + name),
        qPrintable(DialogSeam::shown().first().text));
    QCOMPARE(CorFiles(), QStringList{name + ".refused"});
    QCOMPARE(ReadAll(CorDir + "/" + name + ".refused"), damaged);
    // The refused file is not taken up as pending, so the next activation shows no second dialog.
    PerformPendingUpdates(nullptr, nullptr, nullptr); // the next activation: nothing to say again
    QCOMPARE(DialogSeam::shown().size(), 1);

    // Mended on the server: the next check fetches it again and it replaces the table.
    const QByteArray good = sires ? SiresFile : QByteArray("HO,HO,HOL,HOLSTEIN\r\n");
    QVERIFY(m_server->write("tarvo/patches/" + name, good));
    r = Check(true);
    QVERIFY2(r.Ok(), qPrintable(r.errorText));
    QCOMPARE(Stored().mid(2), sires ? QVariantList({6, 5, 5, 5}) : QVariantList({5, 6, 5, 5}));
    QVERIFY(q.exec("Select Count(*) From " + table) && q.next());
    QCOMPARE(q.value(0).toInt(), sires ? 2 : 1);
    // The earlier .refused file stays; the successful load leaves nothing else behind.
    QCOMPARE(CorFiles(), QStringList{name + ".refused"});
    QCOMPARE(DialogSeam::shown().size(), 1);
}

// A download that ends early (the server went away at a line boundary, its SIZE the whole
// file's) is not a table: nothing waits, nothing is recorded.
void TestRemoteUpdates::downloadShorterThanTheServersFileIsRefused()
{
    // Drops the session before the restart so that the new cut applies to every later transfer.
    // The cut falls at the end of SiresFile's first line.
    m_session.reset();
    m_server->setDownloadCut(int(SiresFile.indexOf('\n') + 1));
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    FtpSettings settings;
    settings.host = m_server->host();
    settings.port = m_server->port();
    settings.user = m_server->user();
    settings.password = m_server->password();
    m_session = std::make_unique<FtpSession>(settings);
    QVERIFY(m_session->Connect());
    QVERIFY(m_session->ChangeDir("tarvo"));
    QByteArray info = Info({"6", "5", "5", "5"});
    // The information file is shorter than the cut, so only Sires.tmp arrives short.
    QVERIFY(info.size() < int(SiresFile.indexOf('\n') + 1)); // the information file comes whole
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", info));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", SiresFile));

    const UpdateCheckResult r = Check(true);
    // A transfer shorter than the server's size counts as failed, so no stamp is recorded and no
    // file waits.
    QCOMPARE(r.failed, QStringList{"patches/Sires.tmp"});
    QCOMPARE(Stored().mid(2), QVariantList({5, 5, 5, 5}));
    QCOMPARE(CorFiles(), QStringList());
}

QTEST_MAIN(TestRemoteUpdates)
#include "tst_remoteupdates.moc"
