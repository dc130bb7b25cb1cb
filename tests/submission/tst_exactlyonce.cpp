// A submission is delivered exactly once whatever fails. The companion is killed at each named
// point of a save-to-folder run and of a transmit (TARVOID_FAULT_POINT makes it kill itself
// there), started again, and the association's side is checked: no application in two
// submission files, no file under a real name that is not whole, no sequence number used up
// by a run that did not commit, nothing left under a pending name once the next run is done.
// A server that dies in the middle of a file of the package never leaves a cut file under a real
// name, nor later: the next transmit names the whole ones and takes the cut one away. A commit
// refused after the files reached the server, or a refused update of the run's row, leaves every
// application pending and no file under a real name.

#include "DbFixtures.h"
#include "TestSupport.h"

#include "Accounts.h"
#include "FtpServer.h"
#include "FtpWorker.h"
#include "SubmissionFiles.h"
#include "SubmissionRun.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "Transmission.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

const QString Account = QStringLiteral("A123451");
const QList<int> Ready{1001, 1002, 1005}; // 1003 is incomplete and never sent

bool AddFixture()
{
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = "A12345";
    a.AccSeqt = 1;
    a.AccNmbr = Account;
    a.AccName = "O'NEIL FARM";
    a.PinNmbr = "42";
    a.CorNmbr = "1234";
    a.DHIACod = "123456";
    a.IDOption = 4;
    const TAccountStatement s = InsertAccountStatement(a);
    bool ok =
        ExecSql(s.Sql, s.Values) && AddApplication(1001, Account) &&
        AddApplication(1002, Account, {{"FAMIDCOD", "123456789"}, {"FREQGENT", "Y"}, {"FGENTEST", 2}}) &&
        AddApplication(1003, Account, {{"FAPPISOK", 1}}) &&
        AddApplication(1005, Account, {{"FATTTYPE", "P"}});
    for (const QString slot : {"1", "2"})
        ok = ok &&
             ExecSql("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE, FATTIMAG) "
                     "Values (:N, :A, 1005, 'P', :F, :I)",
                     {{"N", slot},
                      {"A", Account},
                      {"F", "A12345-1005(" + slot + ").jpg"},
                      {"I", QByteArray(1, 3) + "JPEG-" + slot.toLatin1() + QByteArray(2000, 'x')}});
    return ok;
}

QList<int> SubmittedIds()
{
    QList<int> ids;
    for (const QString &row : QueryRows("Select FMNGMTID From APPLICATIONS Where FACCHIST = 'Y' "
                                        "And FDATSUBM Is Not Null Order By FMNGMTID"))
        ids << row.toInt();
    return ids;
}

// What the association finds in a folder: the submission files under real names and the
// management IDs of their records; any problem with them is named in Problems.
struct TDelivery {
    QStringList SubmissionFiles;
    QList<int> Ids; // in file order
    QStringList Pending;
    QStringList Problems;
};

TDelivery Delivered(const QString &Folder)
{
    static const QRegularExpression submission(R"(^A12345\.\d{3}$)");
    static const QRegularExpression anyReal(R"(^A12345(id|rm|hf)?\.\d{3}$|^A12345\(\d{3}\)\.zip$)");
    TDelivery d;
    for (const QString &name : QDir(Folder).entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(u'~')) {
            d.Pending << name;
            continue;
        }
        if (!anyReal.match(name).hasMatch() || !submission.match(name).hasMatch())
            continue;
        d.SubmissionFiles << name;
        const QByteArray bytes = ReadAll(Folder + "/" + name);
        if (bytes.isEmpty() || !bytes.endsWith("\r\n"))
            d.Problems << name + " is not whole";
        for (const QByteArray &line : bytes.split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QList<QByteArray> fields = line.split(',');
            if (fields.size() < 52)
                d.Problems << name + " holds a cut record";
            else
                d.Ids << fields[5].toInt();
        }
    }
    QList<int> sorted = d.Ids;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        d.Problems << "an application is in two submission files";
    return d;
}

// The companion's submit, killed at Fault when given.
QProcess::ExitStatus RunCli(const QStringList &Args, const QString &Fault, QString *Output = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!Fault.isEmpty())
        env.insert("TARVOID_FAULT_POINT", Fault);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
            QStringList{"submit", "--account", Account} + Args);
    if (!p.waitForFinished(120000))
        return QProcess::CrashExit;
    if (Output)
        *Output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return p.exitStatus();
}

FtpSettings Settings(const FtpServer &Server)
{
    FtpSettings s;
    s.host = Server.host();
    s.port = Server.port();
    s.user = Server.user();
    s.password = Server.password();
    s.connectTimeout = 10;
    s.responseTimeout = 10;
    s.stallTimeout = 10;
    return s;
}

TTransmitResult Transmit(FtpSession &Session, const QString &Message = "Please call O'Neil")
{
    TSubmitOptions o;
    o.AccNmbr = Account;
    o.Message = Message;
    TTransmitUi ui;
    ui.ShowErrors = false;
    ui.LoadTables = false;
    return TransmitSubmission(Session, o, ui);
}

} // namespace

class TestExactlyOnce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void killedSavingToFolder_data();
    void killedSavingToFolder();
    void killedTransmitting_data();
    void killedTransmitting();
    void recoveredAtTheNextStart_data();
    void recoveredAtTheNextStart();
    void serverDiesDuringAFile_data();
    void serverDiesDuringAFile();
    void commitRefusedAfterTheUpload();
    void runRowRefused();
    void ctrlCStopsATransmitCleanly();

private:
    void CheckAfterKill(const QString &Folder);
    void CheckFinished(const QString &Folder);

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FtpServer> m_server;
};

void TestExactlyOnce::initTestCase()
{
    DialogSeam::setEnabled(true);
}

void TestExactlyOnce::init()
{
    DialogSeam::clear();
    // The server first: a process started while the database is open would inherit the
    // engine's lock on the file, and the companion could not open it.
    m_server = std::make_unique<FtpServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->connect());
    QVERIFY(AddFixture());
}

void TestExactlyOnce::cleanup()
{
    FtpServer::forgetProgramServer();
    m_server.reset();
    m_folder.reset();
}

// Right after the kill: what bears a real name is whole and holds only submitted applications.
void TestExactlyOnce::CheckAfterKill(const QString &Folder)
{
    QVERIFY(m_folder->connect());
    const TDelivery d = Delivered(Folder);
    QVERIFY2(d.Problems.isEmpty(), qPrintable(d.Problems.join("; ")));
    const QList<int> submitted = SubmittedIds();
    for (int id : d.Ids)
        QVERIFY2(submitted.contains(id), qPrintable(QString("%1 is delivered but pending").arg(id)));
    QVERIFY(d.SubmissionFiles.size() <= 1);
    DmdTarvoData->disconnect();
}

// After the next run: every ready application delivered once, under the first sequence
// number, nothing pending left behind.
void TestExactlyOnce::CheckFinished(const QString &Folder)
{
    QVERIFY(m_folder->connect());
    const TDelivery d = Delivered(Folder);
    QVERIFY2(d.Problems.isEmpty(), qPrintable(d.Problems.join("; ")));
    QCOMPARE(d.SubmissionFiles, QStringList{"A12345.001"});
    QCOMPARE(d.Ids, Ready);
    QCOMPARE(SubmittedIds(), Ready);
    QCOMPARE(d.Pending, QStringList());
    QCOMPARE(Delivered(ArchiveFolder()).Pending, QStringList());
    QCOMPARE(QDir(ArchiveFolder()).entryList(QDir::Files).size(), 5);
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT_RUNS"), QStringList{"0"});
}

void TestExactlyOnce::killedSavingToFolder_data()
{
    QTest::addColumn<QString>("fault");
    // The run writes five files into the archive (submission, identification, tests request,
    // picture package, message), copies four, commits, and names nine.
    for (const char *fault :
         {"run-recorded", "file-written", "file-written#5", "file-copied", "file-copied#4", "before-commit",
          "after-commit", "renamed", "renamed#5", "renamed#6", "renamed#9"})
        QTest::newRow(fault) << QString(fault);
}

void TestExactlyOnce::killedSavingToFolder()
{
    QFETCH(QString, fault);
    QTemporaryDir chosen;
    DmdTarvoData->disconnect();
    const QStringList args{"--folder", chosen.path(), "--message", "Please call O'Neil"};
    QCOMPARE(RunCli(args, fault), QProcess::CrashExit);
    CheckAfterKill(chosen.path());
    QString output;
    QCOMPARE(RunCli(args, QString(), &output), QProcess::NormalExit);
    CheckFinished(chosen.path());
}

void TestExactlyOnce::killedTransmitting_data()
{
    QTest::addColumn<QString>("fault");
    // Four files go up (submission, message, tests request, picture package); after the commit
    // five are named in the archive, then four on the server.
    for (const char *fault : {"run-recorded", "file-written#3", "file-uploaded", "file-uploaded#4",
                              "before-commit", "after-commit", "renamed#5", "renamed#6", "renamed#9"})
        QTest::newRow(fault) << QString(fault);
}

void TestExactlyOnce::killedTransmitting()
{
    QFETCH(QString, fault);
    m_server->pointProgramHere();
    DmdTarvoData->disconnect();
    const QStringList args{"--internet", "--message", "Please call O'Neil"};
    QCOMPARE(RunCli(args, fault), QProcess::CrashExit);
    CheckAfterKill(m_server->path("tarvo"));
    QCOMPARE(RunCli(args, QString()), QProcess::NormalExit);
    CheckFinished(m_server->path("tarvo"));
    QCOMPARE(m_server->read("tarvo/A12345.001"), ReadAll(ArchiveFolder() + "A12345.001"));
}

void TestExactlyOnce::recoveredAtTheNextStart_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("committed");
    QTest::newRow("killed before the commit") << "file-copied#2" << false;
    QTest::newRow("killed after the commit") << "after-commit" << true;
}

// The program's start finishes what a killed run left, before any new run: a committed run's
// files take their real names, an uncommitted one's go.
void TestExactlyOnce::recoveredAtTheNextStart()
{
    QFETCH(QString, fault);
    QFETCH(bool, committed);
    QTemporaryDir chosen;
    DmdTarvoData->disconnect();
    QCOMPARE(RunCli({"--folder", chosen.path(), "--message", "Please call O'Neil"}, fault),
             QProcess::CrashExit);
    QVERIFY(m_folder->connect());
    const TRecovery r = RecoverSubmissionRuns();
    QCOMPARE(r.Finished, committed ? QStringList{"A12345.001"} : QStringList());
    QCOMPARE(r.Undone, committed ? QStringList() : QStringList{"A12345.001"});
    QVERIFY(!r.Waiting);
    if (committed) {
        CheckFinished(chosen.path());
        QCOMPARE(ReadAll(chosen.filePath("A12345.001")), ReadAll(ArchiveFolder() + "A12345.001"));
    } else {
        QCOMPARE(QDir(chosen.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(ArchiveFolder()).entryList(QDir::Files), QStringList());
        QCOMPARE(SubmittedIds(), QList<int>());
        QCOMPARE(QueryRows("Select Count(*) From SUBMIT_RUNS"), QStringList{"0"});
    }
}

void TestExactlyOnce::serverDiesDuringAFile_data()
{
    QTest::addColumn<QString>("file");      // the large one, during whose upload the server dies
    QTest::addColumn<QStringList>("named"); // the names the server holds in the end
    const QStringList all{"A12345(001).zip", "A12345.001", "A12345hf.001", "A12345rm.001"};
    QTest::newRow("submission file") << "A12345.001" << all;
    // The files after the cut one find no server either: only the submission file arrived.
    QTest::newRow("message file") << "A12345rm.001" << QStringList{"A12345.001"};
    QTest::newRow("picture package") << "A12345(001).zip"
                                     << QStringList{"A12345.001", "A12345hf.001", "A12345rm.001"};
}

// The server dies while one file of the package travels. A cut submission file undoes the run
// and the next transmit sends everything. Otherwise the submission stands: the cut file is said
// NOT SENT, the whole ones wait on the server under their pending names and the run says so
// instead of success; the next transmit names them and takes the cut file away, never naming
// it. In the end the server holds the archived files byte for byte and nothing pending.
void TestExactlyOnce::serverDiesDuringAFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, named);
    QString message = "Please call O'Neil";
    if (file == "A12345.001") {
        for (int id = 2000; id < 3500; ++id)
            QVERIFY(AddApplication(id, Account));
    } else if (file == "A12345rm.001") {
        for (int line = 0; line < 2000; ++line)
            message += QStringLiteral("\nLine %1 of a long message to the association: Ñandú ").arg(line);
    } else {
        QRandomGenerator random(34);
        QByteArray picture(300 * 1024, Qt::Uninitialized);
        for (char &c : picture)
            c = char(random.bounded(256));
        QVERIFY(ExecSql("Update SKETCH_PHOTOS Set FATTIMAG = :I Where FATTNMBR = '1'",
                        {{"I", QByteArray(1, 3) + picture}}));
    }
    const QString tarvo = m_server->path("tarvo");
    {
        FtpSettings settings = Settings(*m_server);
        settings.maxSpeed = 512 * 1024;
        FtpSession session(settings);
        connect(&session, &FtpSession::Progress, this, [this](qint64 done, qint64 total) {
            if (total > 100 * 1024 && done > 0 && done < total && m_server->running())
                m_server->stop();
        });
        const TTransmitResult r = Transmit(session, message);
        QVERIFY2(!m_server->running(), qPrintable(r.ErrorText));
        QVERIFY(r.NotSent.contains(file));
        QVERIFY(Delivered(tarvo).SubmissionFiles.isEmpty());
        QVERIFY(QDir(tarvo).entryList({"A12345*"}, QDir::Files).isEmpty()); // no real name at all
        if (file == "A12345.001") {
            QVERIFY(!r.Outcome.Done);
            QCOMPARE(SubmittedIds(), QList<int>());
            QCOMPARE(QDir(ArchiveFolder()).entryList(QDir::Files), QStringList());
        } else {
            QVERIFY(r.Outcome.Done);
            QVERIFY(!r.Ok());
            QCOMPARE(SubmittedIds(), Ready);
            QVERIFY(r.Uploaded.isEmpty());
            QStringList waiting = named;
            waiting.sort();
            QStringList told = r.Waiting;
            told.sort();
            QCOMPARE(told, waiting);
            QVERIFY2(
                r.ErrorText.contains("could not be given their names yet: " + r.Waiting.join(", ") +
                                     ". The next transmission of account A12345 gives them their names."),
                qPrintable(r.ErrorText));
            QVERIFY2(r.ErrorText.contains(FileNotSentText(r.Outcome.Names, file)), qPrintable(r.ErrorText));
        }
    }

    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    FtpSession session(Settings(*m_server));
    const TTransmitResult r = Transmit(session, message);
    if (file == "A12345.001")
        QVERIFY2(r.Outcome.Done && r.NotSent.isEmpty() && r.Waiting.isEmpty(), qPrintable(r.ErrorText));
    else
        QVERIFY2(r.Outcome.Nothing, qPrintable(r.ErrorText));
    QList<int> submitted = Ready;
    for (int id = 2000; file == "A12345.001" && id < 3500; ++id)
        submitted << id;
    QCOMPARE(SubmittedIds(), submitted);
    const TDelivery after = Delivered(tarvo);
    QVERIFY2(after.Problems.isEmpty(), qPrintable(after.Problems.join("; ")));
    QCOMPARE(after.Pending, QStringList());
    QCOMPARE(QDir(tarvo).entryList(QDir::Files, QDir::Name), named);
    for (const QString &name : named)
        QVERIFY2(m_server->read("tarvo/" + name) == ReadAll(ArchiveFolder() + name), qPrintable(name));
    QVERIFY(QFileInfo(ArchiveFolder() + file).size() > 100 * 1024); // the archive keeps it whole
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT_RUNS"), QStringList{"0"});
}

// A trigger refuses the marking after the files reached the server: no file under a real name
// anywhere, every application pending, the next transmit sends them under the same number.
void TestExactlyOnce::commitRefusedAfterTheUpload()
{
    QVERIFY(ExecSql("Create Exception E_NO_MARKING 'The marking is refused.'"));
    QVERIFY(ExecSql("Create Trigger T_NO_MARKING For APPLICATIONS Before Update As Begin "
                    "If (New.FACCHIST = 'Y') Then Exception E_NO_MARKING; End"));
    QStringList serverNames;
    {
        FtpSession session(Settings(*m_server));
        const TTransmitResult r = Transmit(session);
        QVERIFY(!r.Outcome.Done);
        QVERIFY2(r.ErrorText.contains("Errors trying to Open APPLICATIONS TABLE for Updating Submitted "
                                      "Applications."),
                 qPrintable(r.ErrorText));
    }
    QCOMPARE(SubmittedIds(), QList<int>());
    QCOMPARE(QDir(m_server->path("tarvo")).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(ArchiveFolder()).entryList(QDir::Files), QStringList());
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT"), QStringList{"0"});
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT_RUNS"), QStringList{"0"});

    QVERIFY(ExecSql("Drop Trigger T_NO_MARKING"));
    FtpSession session(Settings(*m_server));
    const TTransmitResult r = Transmit(session);
    QVERIFY2(r.Outcome.Done, qPrintable(r.ErrorText));
    QCOMPARE(Delivered(m_server->path("tarvo")).SubmissionFiles, QStringList{"A12345.001"});
    QCOMPARE(SubmittedIds(), Ready);
}

// The run's row cannot be marked committed (a trigger refuses it): the marking goes with it, so
// no application is submitted, no file bears a real name, and the next run sends them all.
void TestExactlyOnce::runRowRefused()
{
    QVERIFY(ExecSql("Create Exception E_NO_RUN 'The run is refused.'"));
    QVERIFY(ExecSql("Create Trigger T_NO_RUN For SUBMIT_RUNS Before Update As Begin "
                    "If (New.FSTATE = 'C') Then Exception E_NO_RUN; End"));
    QTemporaryDir chosen;
    TSubmitOptions o;
    o.AccNmbr = Account;
    o.SubType = SubTypeCustom;
    o.Folder = chosen.path();
    o.Message = "Please call O'Neil";
    const TSubmissionOutcome refused = RunSubmission(o);
    QVERIFY(!refused.Done);
    QVERIFY2(
        refused.Failure.contains("Errors trying to Open SUBMIT RUNS TABLE for Recording the Submission."),
        qPrintable(refused.Failure));
    QCOMPARE(SubmittedIds(), QList<int>());
    QCOMPARE(QueryRows("Select Count(*) From PENDING_DAMS Where FDAMSUBM = 'Y'"), QStringList{"0"});
    QCOMPARE(QueryRows("Select Count(*) From SKETCH_PHOTOS Where FATTDATE Is Not Null"), QStringList{"0"});
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT"), QStringList{"0"});
    QCOMPARE(QueryRows("Select Coalesce(FSUBCOUN, 0) From HERD_ACCOUNT"), QStringList{"0"});
    QCOMPARE(QDir(chosen.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(ArchiveFolder()).entryList(QDir::Files), QStringList());
    QCOMPARE(QueryRows("Select Count(*) From SUBMIT_RUNS"), QStringList{"0"});

    QVERIFY(ExecSql("Drop Trigger T_NO_RUN"));
    const TSubmissionOutcome sent = RunSubmission(o);
    QVERIFY2(sent.Done, qPrintable(sent.Failure));
    DmdTarvoData->disconnect();
    CheckFinished(chosen.path());
}

// Ctrl+C during the upload of a slow line stops the companion within seconds; the run is
// undone: nothing marked, nothing under a real name anywhere.
void TestExactlyOnce::ctrlCStopsATransmitCleanly()
{
    for (int id = 2000; id < 2030; ++id)
        QVERIFY(AddApplication(id, Account));
    DmdTarvoData->disconnect();
    m_server->setThrottle(1024);
    QVERIFY2(m_server->restart(), qPrintable(m_server->error()));
    m_server->pointProgramHere();
    QProcess p;
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"submit", "--account", Account, "--internet"});
    QVERIFY(p.waitForStarted());
    // Interrupted once the submission file is on its way.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && Delivered(m_server->path("tarvo")).Pending.isEmpty() &&
           p.state() == QProcess::Running)
        QThread::msleep(50);
    QVERIFY(!Delivered(m_server->path("tarvo")).Pending.isEmpty());
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(p.processId()), SIGINT);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        QFAIL(p.readAllStandardOutput() + "\n" + p.readAllStandardError());
    }
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 130);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith("tarvoid-cli: interrupted: "));
    QVERIFY(m_folder->connect());
    QCOMPARE(SubmittedIds(), QList<int>());
    QCOMPARE(Delivered(m_server->path("tarvo")).SubmissionFiles, QStringList());
    QCOMPARE(Delivered(ArchiveFolder()).SubmissionFiles, QStringList());
    QCOMPARE(Delivered(ArchiveFolder()).Pending, QStringList());
}

QTEST_MAIN(TestExactlyOnce)
#include "tst_exactlyonce.moc"
