// Transmit against a real FTP server on 127.0.0.1 and a copy of the delivered database: a good
// transmit leaves byte-identical files on the server, the applications submitted and the newer
// sires list loaded; a connection that cannot be made writes and marks nothing; a sequence
// whose names the server already holds is skipped; a submission file that does not arrive
// whole leaves the applications pending, no file of the run behind, and the next transmit
// sends them; a message or enclosed file that does not arrive leaves the submission standing;
// a connection dropped during the run is opened again; a missing or short information file
// loses nothing; and the screen's Transmit button drives the same path.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "Accounts.h"
#include "FtpServer.h"
#include "FtpWorker.h"
#include "SubmissionFiles.h"
#include "SubmissionRun.h"
#include "SubmitApplicationsForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "Transmission.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {

const QString Account = QStringLiteral("A123451");
const QDateTime ProcDate(QDate(2024, 4, 5), QTime(10, 30, 15));

void Exec(const QString &Sql, const QVariantMap &Values = {})
{
    QSqlError error;
    if (!DmdTarvoData->execSql(Sql, Values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(Sql + ": " + error.text()));
}

void AddAccount()
{
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = "A12345";
    a.AccSeqt = 1;
    a.AccNmbr = Account;
    a.AccName = "O'NEIL FARM";
    a.PinNmbr = "42";
    a.EMail = "o.neil@example.com";
    a.CorNmbr = "1234";
    a.DHIACod = "123456";
    a.FarmPre = "PRE1";
    a.PedRqst = 0;
    a.IDOption = 4;
    const TAccountStatement s = InsertAccountStatement(a);
    Exec(s.Sql, s.Values);
}

// A pending application of the account: the plain one, with Changes over it.
void AddPending(int MngmtId, const QVariantMap &Changes = {})
{
    if (!::AddApplication(MngmtId, Account, Changes))
        QFAIL("application not stored");
}

// Three applications to send: 1001 a heifer with a pending dam, 1002 with a national ID and a
// genotype test (the tests request and identification files), 1005 with two photos (the
// picture package); and 1003, incomplete, never sent.
void AddFixture()
{
    AddAccount();
    AddPending(1001);
    Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (1001, :A, 'N')", {{"A", Account}});
    AddPending(1002, {{"FAMIDCOD", "123456789"}, {"FREQGENT", "Y"}, {"FGENTEST", 2}});
    AddPending(1003, {{"FAPPISOK", 1}});
    AddPending(1005, {{"FATTTYPE", "P"}});
    for (const QString &slot : {QString("1"), QString("2")})
        Exec("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE, FATTIMAG) "
             "Values (:N, :A, 1005, 'P', :F, :I)",
             {{"N", slot},
              {"A", Account},
              {"F", "A12345-1005(" + slot + ").jpg"},
              {"I", QByteArray(1, 3) + "JPEG-" + slot.toLatin1() + QByteArray(2000, 'x')}});
}

// The stored stamps the server's information file matches.
void SetStamps()
{
    Exec("Update UPDATES_CTL Set FLASTBLD = 6118, FLUPDATE = :D, FSIRESMT = 5, FBREEDMT = 5, FCOUNTMT = 5, "
         "FHLPDCMT = 5 Where FUPDTKEY = 1",
         {{"D", QDate(2024, 4, 5)}});
}

QByteArray Info(const QString &sires = "5")
{
    return QStringList{"TARVOID UPDATE INFORMATION", "6118", "04/05/2024", sires, "5", "5", "5", ""}
        .join("\r\n")
        .toLatin1();
}

QVariantList Column(const QString &Sql)
{
    QVariantList values;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(Sql))
        qWarning() << q.lastError().text();
    while (q.next())
        values << (q.value(0).typeId() == QMetaType::QString ? QVariant(q.value(0).toString().trimmed())
                                                             : q.value(0));
    return values;
}

// Applications, dams and pictures submitted, as a list of flags in a fixed order.
QStringList Marks()
{
    QStringList marks;
    for (const QVariant &v :
         Column("Select FACCHIST || Coalesce(Cast(FDATSUBM As VarChar(30)), '-') From APPLICATIONS "
                "Order By FMNGMTID"))
        marks << (v.toString().endsWith('-') ? v.toString().left(1) + "-" : v.toString().left(1) + "+");
    for (const QVariant &v : Column("Select FDAMSUBM From PENDING_DAMS Order By FMNGMTID"))
        marks << "dam " + v.toString();
    for (const QVariant &v :
         Column("Select Case When FATTDATE Is Null Then 'unsent' Else 'sent' End From SKETCH_PHOTOS"))
        marks << v.toString();
    return marks;
}
const QStringList Pending{"N-", "N-", "N-", "N-", "dam N", "unsent", "unsent"};
const QStringList Submitted{"Y+", "Y+", "N-", "Y+", "dam Y", "sent", "sent"};

QStringList Files(const QString &Folder)
{
    return QDir(Folder).entryList(QDir::Files, QDir::Name);
}

QStringList RunFiles(int Sequence)
{
    const TSubmissionFileNames n = SubmissionFileNames("A12345", Sequence);
    return {n.ZipFile, n.SubFile, n.TstFile, n.AmdFile, n.ReaFile};
}

QString LogText()
{
    TarvoLogClose();
    const QString text = QString::fromLatin1(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return text;
}

QStringList Errors()
{
    QStringList texts;
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        if (s.kind == DialogSeam::Kind::Error)
            texts << s.text;
    return texts;
}

// A server that misbehaves with one file name: "cut" keeps only half of an upload, "refuse"
// does not store it, "cut-keep" cuts it and refuses to delete it; "no-rename" refuses to rename
// any file.
class FaultyServer {
public:
    bool start(const QString &Root, const QString &Mode, const QString &Name)
    {
        static const char *script = R"(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, mode, name = sys.argv[1:6]
class Handler(FTPHandler):
    def ftp_STOR(self, file, mode_='w'):
        if mode == 'refuse' and os.path.basename(file) == name:
            self.respond('550 Not enough storage space.')
            return
        return FTPHandler.ftp_STOR(self, file, mode_)
    def on_file_received(self, file):
        if mode.startswith('cut') and os.path.basename(file) == name:
            with open(file, 'r+b') as f:
                f.truncate(os.path.getsize(file) // 2)
    def ftp_RNFR(self, path):
        if mode == 'no-rename':
            self.respond('550 Renaming is not allowed.')
            return
        return FTPHandler.ftp_RNFR(self, path)
    def ftp_DELE(self, path):
        if mode == 'cut-keep':
            self.respond('550 Permission denied.')
            return
        return FTPHandler.ftp_DELE(self, path)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm='elradfmwMT')
Handler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), Handler)
print('listening on %d' % server.address[1], flush=True)
server.serve_forever()
)";
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start("/usr/bin/python3", {"-c", script, Root, "tarvouser", "wqtb", Mode, Name});
        static const QRegularExpression listening(R"(listening on (\d+))");
        QByteArray out;
        while (m_process.waitForReadyRead(20000)) {
            out += m_process.readAll();
            const QRegularExpressionMatch m = listening.match(QString::fromUtf8(out));
            if (m.hasMatch()) {
                m_port = m.captured(1).toInt();
                return true;
            }
        }
        qWarning() << out;
        return false;
    }
    ~FaultyServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

FtpSettings Settings(int Port, const QString &Password = "wqtb")
{
    FtpSettings s;
    s.host = "127.0.0.1";
    s.port = Port;
    s.user = "tarvouser";
    s.password = Password;
    s.connectTimeout = 10;
    s.responseTimeout = 10;
    s.stallTimeout = 10;
    return s;
}

} // namespace

class TestTransmit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void goodTransmit();
    void noConnection_data();
    void noConnection();
    void nameTakenOnServer_data();
    void nameTakenOnServer();
    void submissionFileNotArriving_data();
    void submissionFileNotArriving();
    void enclosedFileNotArriving_data();
    void enclosedFileNotArriving();
    void connectionLostDuringTheRun_data();
    void connectionLostDuringTheRun();
    void badInformationFile_data();
    void badInformationFile();
    void screenTransmits();
    void escapeStopsTheScreensTransmit();
    void cliTransmits();
    void cliSaysWhatWaits();
    void screenSaysWhatWaitsInSpanish();

private:
    TTransmitResult Transmit(const FtpSettings &Settings, const std::function<void(int)> &Progress = {});
    void CheckOnServer(int Sequence);

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FtpServer> m_server;
    QStatusBar m_bar;
};

void TestTransmit::initTestCase()
{
    DialogSeam::setEnabled(true);
}

void TestTransmit::init()
{
    FLanguage = 1;
    PActNmbr.clear();
    DialogSeam::clear();
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    TarvoLogOpenAppend();
    LoadReferenceArrays();
    SetStamps();
    AddFixture();
    m_server = std::make_unique<FtpServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info()));
}

void TestTransmit::cleanup()
{
    TarvoLogClose();
    m_server.reset();
    m_folder.reset();
    FtpServer::forgetProgramServer();
    TFrmSubmitApps::Transmit = nullptr;
    if (FLanguage == 2)
        ApplyLanguage(1);
}

TTransmitResult TestTransmit::Transmit(const FtpSettings &Settings, const std::function<void(int)> &Progress)
{
    FtpSession session(Settings);
    TSubmitOptions o;
    o.AccNmbr = Account;
    o.Message = "Please call O'Neil";
    o.ProcDate = ProcDate;
    o.Progress = Progress;
    TTransmitUi ui;
    ui.StatusBar = &m_bar;
    return TransmitSubmission(session, o, ui);
}

// The run's four files on the server are the archived ones, byte for byte; the identification
// file stays home.
void TestTransmit::CheckOnServer(int Sequence)
{
    const TSubmissionFileNames n = SubmissionFileNames("A12345", Sequence);
    for (const QString &name : {n.SubFile, n.ReaFile, n.TstFile, n.ZipFile}) {
        QVERIFY2(m_server->exists("tarvo/" + name), qPrintable(name));
        QVERIFY(ReadAll(ArchiveFolder() + name).size() > 0);
        QCOMPARE(m_server->read("tarvo/" + name), ReadAll(ArchiveFolder() + name));
    }
    QVERIFY(!m_server->exists("tarvo/" + n.AmdFile));
}

// ---------------------------------------------------------------------------------------

void TestTransmit::goodTransmit()
{
    // A newer master sires list waits on the server.
    Exec("Update UPDATES_CTL Set FSIRESMT = 231208 Where FUPDTKEY = 1");
    QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", Info("231209")));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp",
                            "7,HO,9001,007HO09001,123456789,USA,FTPTEST,FTP FARM FTPTEST-ET,FTPTEST\r\n"));

    const TTransmitResult r = Transmit(Settings(m_server->port()));
    QVERIFY2(r.Ok(), qPrintable(r.ErrorText));
    QVERIFY(r.Connected && r.SubmissionSent && r.UpdateChecked);
    CheckOnServer(1);
    QCOMPARE(Files(m_server->path("tarvo")),
             (QStringList{"A12345(001).zip", "A12345.001", "A12345hf.001", "A12345rm.001"}));
    QCOMPARE(Files(ArchiveFolder()), RunFiles(1));
    QCOMPARE(Marks(), Submitted);
    QCOMPARE(Column("Select FSEQUENT || '/' || FSUBTYPE || '/' || FSUBFILE From SUBMIT"),
             QVariantList{"1/1/A12345.001"});
    QVERIFY(Errors().isEmpty());

    // The update check in the same connection: the sires list replaced MASTER_SIRES.
    QCOMPARE(r.Update.downloaded, QStringList{"patches/Sires.tmp"});
    QCOMPARE(Column("Select FREGNAAB From MASTER_SIRES"), QVariantList{"007HO09001"});
    QCOMPARE(Column("Select FSIRESMT From UPDATES_CTL"), QVariantList{231209});
    QCOMPARE(Files(CorDir), QStringList());

    const QString log = LogText();
    QVERIFY(log.contains("Connected. -- Connection established with Corvanta Server...\r\n"));
    QVERIFY(log.contains("Transfer complete. -- File Transmission successfully completed...\r\n"));
    QVERIFY(log.contains("-- The Connection with Corvanta has been dropped normally...\r\n"));
    QVERIFY(!log.contains("WERE NOT"));
    QVERIFY(Files(PicturesFolder()).isEmpty());
}

void TestTransmit::noConnection_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("wrong password") << false;
    QTest::newRow("connection refused") << true;
}

void TestTransmit::noConnection()
{
    QFETCH(bool, refused);
    const TTransmitResult r =
        Transmit(refused ? Settings(FtpServer::closedPort()) : Settings(m_server->port(), "wrong"));
    QVERIFY(!r.Connected);
    QVERIFY(!r.Outcome.Done);
    QVERIFY(!r.UpdateChecked);
    QVERIFY(r.ErrorText.startsWith(
        "WARNING: There is NO Internet Connection!. Please establish connection and Retry...\n"));
    QVERIFY(r.ErrorText.size() > 90); // the client's reason follows
    QCOMPARE(Errors(), QStringList{r.ErrorText});
    QCOMPARE(Files(ArchiveFolder()), QStringList());
    QCOMPARE(Marks(), Pending);
    QCOMPARE(Column("Select Count(*) From SUBMIT"), QVariantList{0});
    QCOMPARE(Files(m_server->path("tarvo")), QStringList());
    QVERIFY(LogText().contains("WARNING: There is NO Internet Connection!. Please establish connection and "
                               "Retry...\r\n"));
}

void TestTransmit::nameTakenOnServer_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("submission file") << "A12345.001";
    QTest::newRow("message file") << "A12345rm.001";
    QTest::newRow("picture package") << "A12345(001).zip";
}

void TestTransmit::nameTakenOnServer()
{
    QFETCH(QString, taken);
    QVERIFY(m_server->write("tarvo/" + taken, "SOMEONE ELSE'S FILE"));
    const TTransmitResult r = Transmit(Settings(m_server->port()));
    QVERIFY2(r.Ok(), qPrintable(r.ErrorText));
    QCOMPARE(r.Outcome.Names.Sequence, 2);
    CheckOnServer(2);
    QCOMPARE(m_server->read("tarvo/" + taken), QByteArray("SOMEONE ELSE'S FILE"));
    QCOMPARE(Files(ArchiveFolder()), RunFiles(2));
    QCOMPARE(Marks(), Submitted);
    QCOMPARE(Column("Select FSEQUENT From SUBMIT"), QVariantList{2});
}

void TestTransmit::submissionFileNotArriving_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("nextSequence");
    QTest::newRow("upload cut short") << "cut" << 1;
    QTest::newRow("upload refused") << "refuse" << 1;
    // The partial copy bears the pending name: the association never reads it, and the
    // sequence number is not used up.
    QTest::newRow("cut short, the partial copy stays") << "cut-keep" << 1;
}

void TestTransmit::submissionFileNotArriving()
{
    QFETCH(QString, mode);
    QFETCH(int, nextSequence);
    FaultyServer faulty;
    QVERIFY(faulty.start(m_server->root(), mode, PendingName("A12345.001")));
    const QVariantList account = Column("Select Coalesce(FSUBCOUN, 0) || '/' || Coalesce(Cast(FDATLAAP As "
                                        "VarChar(30)), '-') From HERD_ACCOUNT");

    const TTransmitResult r = Transmit(Settings(faulty.port()));
    QVERIFY(r.Connected);
    QVERIFY(!r.Outcome.Done);
    QVERIFY(!r.SubmissionSent);
    QCOMPARE(r.NotSent, QStringList{"A12345.001"});
    // Nothing lost: every application, dam and picture is pending, no file of the run is left.
    QCOMPARE(Marks(), Pending);
    QCOMPARE(Column("Select Count(*) From SUBMIT"), QVariantList{0});
    QCOMPARE(Column("Select Coalesce(FSUBCOUN, 0) || '/' || Coalesce(Cast(FDATLAAP As VarChar(30)), '-') "
                    "From HERD_ACCOUNT"),
             account);
    QCOMPARE(Files(ArchiveFolder()), QStringList());
    QVERIFY(Files(PicturesFolder()).isEmpty());
    // Only the submission file was tried; a partial copy went unless the server kept it.
    QCOMPARE(Files(m_server->path("tarvo")),
             mode == "cut-keep" ? QStringList{PendingName("A12345.001")} : QStringList());
    const QString told = "File: " + QDir::toNativeSeparators(ArchiveFolder() + "A12345.001") +
                         " Your Applications WERE NOT SUBMITTED! Please, RESUBMIT them...";
    QVERIFY2(r.ErrorText.startsWith(told), qPrintable(r.ErrorText));
    QCOMPARE(Errors(), QStringList{r.ErrorText});
    QVERIFY(r.UpdateChecked); // the update check still ran
    QVERIFY(LogText().contains(told));

    // A later transmit sends them, under a number free in the archive and on the server.
    DialogSeam::clear();
    const TTransmitResult again = Transmit(Settings(m_server->port()));
    QVERIFY2(again.Ok(), qPrintable(again.ErrorText));
    QCOMPARE(again.Outcome.Names.Sequence, nextSequence);
    CheckOnServer(nextSequence);
    QCOMPARE(Marks(), Submitted);
}

void TestTransmit::enclosedFileNotArriving_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("message cut short") << "cut"
                                       << "A12345rm.001"
                                       << "Your MESSAGE WAS NOT SENT! Please, Contact CORVANTA...";
    QTest::newRow("picture package refused") << "refuse"
                                             << "A12345(001).zip"
                                             << "Enclosed File WAS NOT SENT! Please, Contact CORVANTA...";
    QTest::newRow("tests request cut short") << "cut"
                                             << "A12345hf.001"
                                             << "Enclosed File WAS NOT SENT! Please, Contact CORVANTA...";
    // The cut copy stays on the server under its pending name: never named.
    QTest::newRow("message cut short, the copy stays")
        << "cut-keep"
        << "A12345rm.001"
        << "Your MESSAGE WAS NOT SENT! Please, Contact CORVANTA...";
}

void TestTransmit::enclosedFileNotArriving()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QString, sentence);
    FaultyServer faulty;
    QVERIFY(faulty.start(m_server->root(), mode, PendingName(name)));

    const TTransmitResult r = Transmit(Settings(faulty.port()));
    // The submission stands; the user is told to contact the association.
    QVERIFY(r.Outcome.Done);
    QVERIFY(r.SubmissionSent);
    QCOMPARE(r.NotSent, QStringList{name});
    QCOMPARE(Marks(), Submitted);
    QCOMPARE(Files(ArchiveFolder()), RunFiles(1));
    QCOMPARE(m_server->read("tarvo/A12345.001"), ReadAll(ArchiveFolder() + "A12345.001"));
    QVERIFY(!m_server->exists("tarvo/" + name));
    QCOMPARE(r.ErrorText.section('\n', 0, 0),
             "File: " + QDir::toNativeSeparators(ArchiveFolder() + name) + " " + sentence);
    QCOMPARE(Errors(), QStringList{r.ErrorText});
    QVERIFY(r.Waiting.isEmpty());
    // A later transmit neither names the cut copy nor tells of it again.
    DialogSeam::clear();
    const TTransmitResult later = Transmit(Settings(faulty.port()));
    QVERIFY(later.Outcome.Nothing);
    QVERIFY(!m_server->exists("tarvo/" + name));
    QVERIFY2(!later.ErrorText.contains("NOT SENT"), qPrintable(later.ErrorText));
}

// The server takes the files whole but cannot give them their names (here it refuses to rename;
// a server that goes away does the same): the submission stands, but the companion says which
// files wait (exit status 3), and the next transmission names them.
void TestTransmit::cliSaysWhatWaits()
{
    FaultyServer faulty;
    QVERIFY(faulty.start(m_server->root(), "no-rename", QString()));
    qputenv("TARVOID_FTP_HOST", "127.0.0.1");
    qputenv("TARVOID_FTP_PORT", QByteArray::number(faulty.port()));
    // A fresh copy, opened after the servers started: they hold no lock on it.
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    SetStamps();
    AddFixture();
    DmdTarvoData->disconnect();
    QProcess p;
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--internet", "--message", "Please call O'Neil"});
    QVERIFY(p.waitForFinished(120000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), 3);
    QVERIFY2(
        out.endsWith("waiting\tA12345.001\nwaiting\tA12345rm.001\nwaiting\tA12345hf.001\n"
                     "waiting\tA12345(001).zip\nSUBMITTED 3\tIDENTIFIED 1\tTESTS 1\tPICTURES 2\tDAMS 1\n"),
        qPrintable(out));
    QVERIFY(!out.contains("uploaded"));
    QVERIFY2(err.contains(
                 "These files reached the Corvanta FTP Site whole but could not be given their names yet: "
                 "A12345.001, A12345rm.001, A12345hf.001, A12345(001).zip. The next transmission of "
                 "account A12345 gives them their names."),
             qPrintable(err));
    QVERIFY(Files(m_server->path("tarvo")).filter(QRegularExpression("^A12345")).isEmpty());

    m_server->pointProgramHere();
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"submit", "--account", Account, "--internet"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput())
                .contains("There are no applications of account A12345 to submit."));
    QVERIFY(m_folder->connect());
    CheckOnServer(1);
    QCOMPARE(Marks(), Submitted);
}

// The Submit screen tells the same in the user's language.
void TestTransmit::screenSaysWhatWaitsInSpanish()
{
    FaultyServer faulty;
    QVERIFY(faulty.start(m_server->root(), "no-rename", QString()));
    qputenv("TARVOID_FTP_HOST", "127.0.0.1");
    qputenv("TARVOID_FTP_PORT", QByteArray::number(faulty.port()));
    ApplyLanguage(2);
    TFrmSubmitApps::Transmit = TransmitFromScreen;
    PActNmbr = Account;
    auto screen = std::make_unique<TFrmSubmitApps>();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QTest::mouseClick(screen->findChild<QPushButton *>("btnTransmit"), Qt::LeftButton);
    QVERIFY(screen->LastOutcome().Done);
    const QStringList errors = Errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(
        errors.first().contains(QString::fromUtf8(
            "Estos archivos llegaron completos al Sitio FTP de Corvanta pero aún no se les pudo dar su "
            "nombre: A12345.001, A12345rm.001, A12345hf.001, A12345(001).zip. La próxima transmisión de la "
            "cuenta A12345 les dará su nombre.")),
        qPrintable(errors.first()));
    screen->close();
    ApplyLanguage(1);
}

void TestTransmit::connectionLostDuringTheRun_data()
{
    QTest::addColumn<bool>("serverBack");
    QTest::newRow("server restarted during the run") << true;
    QTest::newRow("server gone during the run") << false;
}

void TestTransmit::connectionLostDuringTheRun()
{
    QFETCH(bool, serverBack);
    // The server drops every connection while the run builds its records.
    bool dropped = false;
    const TTransmitResult r = Transmit(Settings(m_server->port()), [&](int) {
        if (dropped)
            return;
        dropped = true;
        if (serverBack)
            QVERIFY(m_server->restart());
        else
            m_server->stop();
    });
    QVERIFY(dropped);
    if (serverBack) {
        QVERIFY2(r.Ok(), qPrintable(r.ErrorText));
        CheckOnServer(1);
        QCOMPARE(Marks(), Submitted);
    } else {
        QVERIFY(!r.Outcome.Done);
        QVERIFY(r.ErrorText.contains("Your Applications WERE NOT SUBMITTED! Please, RESUBMIT them..."));
        QCOMPARE(Marks(), Pending);
        QCOMPARE(Files(ArchiveFolder()), QStringList());
        QVERIFY(!r.UpdateChecked);
    }
}

void TestTransmit::badInformationFile_data()
{
    QTest::addColumn<QByteArray>("info"); // empty: no file on the server
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("short") << QByteArray("TARVOID UPDATE INFORMATION\r\n6118\r\n04/05/2024\r\n231209\r\n");
}

void TestTransmit::badInformationFile()
{
    QFETCH(QByteArray, info);
    QFile::remove(m_server->path("tarvo/patches/TQUpdate.inf"));
    if (!info.isEmpty())
        QVERIFY(m_server->write("tarvo/patches/TQUpdate.inf", info));
    QVERIFY(m_server->write("tarvo/patches/Sires.tmp", "7,HO,9001,007HO09001,,USA,X,X,X\r\n"));
    const QVariantList stamps =
        Column("Select FSIRESMT || '/' || FBREEDMT || '/' || FLASTBLD From UPDATES_CTL");
    const QVariantList sires = Column("Select Count(*) From MASTER_SIRES");

    const TTransmitResult r = Transmit(Settings(m_server->port()));
    // The submission went through; the check changed nothing and says so.
    QVERIFY(r.Outcome.Done);
    QVERIFY(r.NotSent.isEmpty());
    CheckOnServer(1);
    QCOMPARE(Marks(), Submitted);
    QVERIFY(r.UpdateChecked);
    QVERIFY(!r.Update.infoRead);
    QVERIFY(!r.ErrorText.isEmpty());
    QCOMPARE(r.ErrorText, r.Update.errorText);
    QCOMPARE(Errors(), QStringList{r.ErrorText});
    QCOMPARE(Column("Select FSIRESMT || '/' || FBREEDMT || '/' || FLASTBLD From UPDATES_CTL"), stamps);
    QCOMPARE(Column("Select Count(*) From MASTER_SIRES"), sires);
    QCOMPARE(Files(CorDir), QStringList());
}

void TestTransmit::screenTransmits()
{
    m_server->pointProgramHere();
    TFrmSubmitApps::Transmit = TransmitFromScreen;
    PActNmbr = Account;
    auto screen = std::make_unique<TFrmSubmitApps>();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    auto *transmit = screen->findChild<QPushButton *>("btnTransmit");
    QVERIFY(transmit->isVisible());
    QVERIFY(transmit->isEnabled());

    QTest::mouseClick(transmit, Qt::LeftButton);
    QVERIFY(screen->ResultShown());
    QVERIFY(screen->LastOutcome().Done);
    QVERIFY(!transmit->isEnabled()); // the result page is shown
    QVERIFY(screen->findChild<QPushButton *>("btnExit")->isEnabled());
    CheckOnServer(1);
    QCOMPARE(Marks(), Submitted);
    QCOMPARE(DialogSeam::shown().size(), 0);
    // The exchange ends by closing the connection.
    QVERIFY2(screen->StatusBar()->currentMessage().endsWith(
                 " -- The Connection with Corvanta has been dropped normally..."),
             qPrintable(screen->StatusBar()->currentMessage()));
    screen->close();
}

// Escape during the upload of a slow line stops the screen's transmission within seconds;
// the run is undone: nothing marked, nothing under a real name on the server.
void TestTransmit::escapeStopsTheScreensTransmit()
{
    for (int id = 2000; id < 2030; ++id)
        AddPending(id);
    m_server->setThrottle(512); // the submission file would take about fifteen seconds
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    m_server->pointProgramHere();
    TFrmSubmitApps::Transmit = TransmitFromScreen;
    PActNmbr = Account;
    auto screen = std::make_unique<TFrmSubmitApps>();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QTimer poll;
    QElapsedTimer clock;
    QString hint; // what the status bar says of Escape while the file travels
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!QDir(m_server->path("tarvo")).entryList({"~*"}, QDir::Files).isEmpty()) {
            poll.stop();
            if (auto *label = screen->findChild<QLabel *>("lblEscapeHint"); label && label->isVisible())
                hint = label->text();
            clock.start();
            QTest::keyClick(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                              : screen.get(),
                            Qt::Key_Escape);
        }
    });
    poll.start(50);
    QTest::mouseClick(screen->findChild<QPushButton *>("btnTransmit"), Qt::LeftButton);
    QVERIFY(clock.isValid());
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(hint, QString("Esc stops the transmission."));
    QVERIFY(!screen->findChild<QLabel *>("lblEscapeHint")); // gone with the transmission
    QVERIFY(!screen->LastOutcome().Done);
    QCOMPARE(Column("Select Count(*) From APPLICATIONS Where FACCHIST = 'Y'"), QVariantList{0});
    QCOMPARE(Column("Select Count(*) From SUBMIT"), QVariantList{0});
    QCOMPARE(Files(m_server->path("tarvo")), QStringList());
    QCOMPARE(Files(ArchiveFolder()), QStringList());
    screen->close();
}

void TestTransmit::cliTransmits()
{
    m_server->pointProgramHere();
    // A fresh copy: the embedded engine lets one process open the file at a time.
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    SetStamps();
    AddFixture();
    DmdTarvoData->disconnect();
    QProcess p;
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--internet", "--message", "Please call O'Neil"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.endsWith("uploaded\tA12345.001\nuploaded\tA12345rm.001\nuploaded\tA12345hf.001\n"
                          "uploaded\tA12345(001).zip\n"
                          "SUBMITTED 3\tIDENTIFIED 1\tTESTS 1\tPICTURES 2\tDAMS 1\n"),
             qPrintable(out));
    QVERIFY(m_folder->connect());
    CheckOnServer(1);
    QCOMPARE(Marks(), Submitted);
    QCOMPARE(Column("Select FSUBTYPE From SUBMIT"), QVariantList{1});

    // A refused connection submits nothing and says why; a folder and --internet together are
    // a wrong use.
    AddPending(1010);
    DmdTarvoData->disconnect();
    qputenv("TARVOID_FTP_PORT", QByteArray::number(FtpServer::closedPort()));
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"submit", "--account", Account, "--internet"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError())
                .startsWith("tarvoid-cli: WARNING: There is NO Internet Connection!."));
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            {"submit", "--account", Account, "--internet", "--folder", QDir::tempPath()});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith("usage: tarvoid-cli submit"));
    QVERIFY(m_folder->connect());
    QCOMPARE(Column("Select FACCHIST From APPLICATIONS Where FMNGMTID = 1010"), QVariantList{"N"});
    QCOMPARE(Files(ArchiveFolder()), RunFiles(1));
}

QTEST_MAIN(TestTransmit)
#include "tst_transmit.moc"
