// The opt-in server mode against a real database server started by the test (the Debian
// package's server on a free port of 127.0.0.1, its own configuration and security database).

#include "DbFixtures.h"
#include "FirebirdServer.h"
#include "FtpServer.h"
#include "TestSupport.h"

#include "Accounts.h"
#include "ApplicationRating.h"
#include "BackupRestore.h"
#include "BackupRestoreForm.h"
#include "DatabaseService.h"
#include "ManualApplications.h"
#include "SchemaChecks.h"
#include "TarvoApplication.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

namespace {
// The fixed opening of every connection-error box at start-up; the tests check that a refused
// setting's text starts with it and then look for the detail that says why.
const QString ConnectProblem =
    QStringLiteral("Problems trying to CONNECT DATABASE on Win32_NT Operating System.\n"
                   "Please contact CORVANTA ASSOCIATION ");

// Writes the settings file and only then sets its permissions, so the permission a test gives is
// the one the program finds; returns false if the file cannot be opened, fewer bytes than Text are
// written, or the permissions cannot be set.
bool WriteSettings(const QString &Path, const QByteArray &Text, QFile::Permissions Permissions)
{
    // Truncate drops an earlier test's longer contents when the same path is written twice.
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Text) != Text.size())
        return false;
    f.close();
    return QFile::setPermissions(Path, Permissions);
}

// An account with everything a submission needs (sequence 1) and Count pending applications
// numbered from 1.
bool AddSubmittableAccount(const QString &Code, const QString &Name, int Count)
{
    // NewProfile gives the defaults of a new profile; only the fields a submission reads are set
    // below.
    THerdAccount a = THerdAccount::NewProfile();
    a.AccCode = Code;
    a.AccSeqt = 1;
    // The account number is the code plus the sequence digit, so "B12345" becomes "B123451", the
    // number the submission tests query by.
    a.AccNmbr = Code + "1";
    a.AccName = Name;
    a.PinNmbr = "42";
    a.CorNmbr = "1234";
    a.DHIACod = "123456";
    a.IDOption = 4;
    // The statement is built as the profile screen builds it, and run through the shared
    // connection that the caller's data module opened.
    const TAccountStatement st = InsertAccountStatement(a);
    if (!ExecSql(st.Sql, st.Values))
        return false;
    // Management IDs run 1..Count, which the submission test later expects back from the files in
    // exactly that range; the first failed insert stops the loop and returns false.
    for (int id = 1; id <= Count; ++id)
        if (!AddApplication(id, a.AccNmbr))
            return false;
    return true;
}

// A second program's connection to the server, outside the data module.
QSqlDatabase OtherConnection(const FirebirdServer &Server, const QString &Path, const QString &Name)
{
    // A separately named connection through Qt's InterBase/Firebird driver, so it is a second
    // attachment next to the data module's; each caller removes it by the same Name when it is
    // done.
    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", Name);
    db.setHostName("127.0.0.1");
    db.setPort(Server.port());
    db.setDatabaseName(Path);
    db.setUserName(Server.user());
    db.setPassword(Server.password());
    // UTF8 character set, as the data module's own connection reads the same rows.
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    // The result of open is not checked here; every caller checks isOpen and prints lastError when
    // it fails.
    db.open();
    return db;
}
// One desktop entering Count applications into Account from management ID First on, each saved as
// the entry screen saves it; the exit code counts the saves that failed (100: no connection).
int EnterApplications(const QString &Account, int First, int Count)
{
    // A child process gets its own data module, connected through the settings its environment
    // gives it.
    TDmdTarvoData data;
    // 100 is kept apart from any plausible count of failed saves so the parent can tell a child
    // that never connected.
    if (data.DataModuleCreate() != TDmdTarvoData::StartResult::Connected)
        return 100;
    int failed = 0;
    for (int id = First; id < First + Count; ++id) {
        TSaveRequest r;
        r.Action = TSaveRequest::Kind::Insert;
        // PlainApplication gives the fields of a pending application; the calf's sex is added as
        // the entry screen would require it.
        r.Values = PlainApplication(id, Account);
        r.Values.insert("FCALFSEX", "M");
        // Each save is separate, so one refused save does not stop the rest; a run of 150 with no
        // failures returns 0.
        failed += SaveApplication(r).Done ? 0 : 1;
    }
    return failed;
}

// One program's start-up checks; the exit code counts the boxes they showed (100: no connection).
int CheckSchema()
{
    // The boxes are captured instead of shown, so the process needs no user and can count them.
    DialogSeam::setEnabled(true);
    TDmdTarvoData data;
    if (data.DataModuleCreate() != TDmdTarvoData::StartResult::Connected)
        return 100;
    RunSchemaChecks();
    // Each captured text is printed, and with forwarded channels the parent's test log shows why a
    // child exited non-zero.
    for (const DialogSeam::Shown &box : DialogSeam::shown())
        qWarning("%s", qPrintable(box.text));
    // Zero means the checks ran without a single box.
    return int(DialogSeam::shown().size());
}

// An update of the calf's name as the entry screen asks for it.
TSaveRequest NameChange(const QString &Account, int MngmtId, const QString &Name, qint64 Version)
{
    // Stored is the row as the screen loaded it, with the name "LOADED"; Values is the same row
    // with only the name changed, and StoredVersion is the version read with it, which
    // SaveApplication compares to decide whether the row changed since.
    TSaveRequest r;
    r.Action = TSaveRequest::Kind::Update;
    r.Stored = {{"FMNGMTID", QString::number(MngmtId)}, {"FACCNMBR", Account}, {"FCALFNAM", "LOADED"}};
    r.Values = r.Stored;
    r.Values.insert("FCALFNAM", Name);
    r.StoredVersion = Version;
    return r;
}
} // namespace

// One database server serves every test in the class; m_database is the path of the database added
// to it once, and tests that need an unchecked database add their own.
class TestServerMode : public QObject {
    Q_OBJECT
    FirebirdServer m_server;
    QString m_database;

private Q_SLOTS:
    void initTestCase()
    {
        // Without the server binary the whole class is skipped instead of failing.
        if (FirebirdServer::Binary().isEmpty())
            QSKIP("the database server package is not installed (scripts/setup.sh installs it)");
        // The server's own error text is shown when it does not start.
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        m_database = m_server.addDatabase();
        QVERIFY(!m_database.isEmpty());
    }
    // Each test begins with dialogs captured and emptied, no program server chosen and no lock
    // time-out, so one test's settings never leak into the next.
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        // Paired with pointProgramHere in the tests, so each one names the database it uses
        // itself.
        FirebirdServer::forgetProgramServer();
        qunsetenv("TARVOID_LOCK_TIMEOUT");
    }
    // The same reset after the test, so a failing test leaves nothing set for the next one either.
    void cleanup()
    {
        FirebirdServer::forgetProgramServer();
        qunsetenv("TARVOID_LOCK_TIMEOUT");
    }

    // A setting that cannot be used is the connection error of the start-up, and the local file
    // is never opened instead.
    void badSettingShowsConnectionError_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("detail");
        // A port on which nothing listens, so the connection is refused at once instead of timing
        // out.
        const QString closed = QString::number(FtpServer::closedPort());
        // The detail expected is the location itself followed by a newline, as the box lists it.
        QTest::newRow("nothing listens") << "127.0.0.1/" + closed + ":/srv/TARVODB.GDB"
                                         << "secret"
                                         << "127.0.0.1/" + closed + ":/srv/TARVODB.GDB\n";
        // Markers like SERVER and SERVER-MISSING are replaced in the test by locations on the
        // running server.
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
        // The "-" password stands for an empty one, which the setting must refuse before
        // connecting.
        QTest::newRow("no password") << "127.0.0.1:/srv/x.gdb"
                                     << "-"
                                     << "without its user and password";
    }
    void badSettingShowsConnectionError()
    {
        QFETCH(QString, location);
        QFETCH(QString, password);
        QFETCH(QString, detail);
        // The markers become real locations: the test database, or a path the server does not
        // have.
        if (location == u"SERVER")
            location = m_server.location(m_database);
        if (location == u"SERVER-MISSING")
            location = m_server.location("/nowhere/TARVODB.GDB");
        // An empty password in the data means the server's real password.
        if (password.isEmpty())
            password = m_server.password();
        // A fresh program folder, so the log checked below holds only this start's lines.
        TempProgramFolder folder;
        qputenv("TARVOID_DATABASE", location.toUtf8());
        qputenv("TARVOID_DATABASE_USER", "SYSDBA");
        // "-" is turned into an empty environment value rather than the literal dash.
        qputenv("TARVOID_DATABASE_PASSWORD", password == u"-" ? QByteArray() : password.toUtf8());
        TDmdTarvoData data;
        // The start-up reports NotConnected and does not fall back to the folder's local database
        // file.
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::NotConnected));
        QVERIFY(!data.connected());
        // Exactly one box: the connection error, and no second one from an attempt on the local
        // file.
        QCOMPARE(DialogSeam::shown().size(), 1);
        const QString text = DialogSeam::shown().first().text;
        QVERIFY2(text.startsWith(ConnectProblem), qPrintable(text));
        QVERIFY2(text.contains(detail), qPrintable(text));
        // The same error is also written to the program folder's log.
        QVERIFY(ReadAll(folder.file("TarvoLog.log")).contains("Problems trying to CONNECT DATABASE"));
    }

    // The settings file: used when only its owner may read it, refused otherwise.
    void settingsFileInProgramFolder()
    {
        TempProgramFolder folder;
        // A comment line and the three settings the program reads: database location, user and
        // password.
        const QByteArray text =
            "# the office's database\ndatabase = " + m_server.location(m_database).toUtf8() +
            "\nuser = SYSDBA\npassword = " + m_server.password().toUtf8() + "\n";
        // Owner read and write only (as mode 600), the one case in which the file is used.
        QVERIFY(WriteSettings(folder.file("TarvoDB.conf"), text, QFile::ReadOwner | QFile::WriteOwner));
        {
            TDmdTarvoData data;
            QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
            // serverMode confirms the connection came from the file's setting.
            QVERIFY(data.serverMode());
            QCOMPARE(QueryRows("Select MON$REMOTE_PROTOCOL From MON$ATTACHMENTS Where MON$ATTACHMENT_ID = "
                               "CURRENT_CONNECTION"),
                     QStringList{"TCPv4"});
            QVERIFY(DialogSeam::shown().isEmpty());
        }
        // Adding read for group and others makes the same file unusable.
        QVERIFY(WriteSettings(folder.file("TarvoDB.conf"), text,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::NotConnected));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown().first().text.startsWith(ConnectProblem));
        // The box names the reason, the permissions, after the common opening.
        QVERIFY(DialogSeam::shown().first().text.contains("may be read by other users"));
    }

    // The one transaction sees what another program committed, and a row another program holds
    // makes a write fail after the lock time-out instead of waiting for ever.
    void readsCommittedAndWritesTimeOut()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        // One second of lock time-out keeps the held-row case below quick.
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("RC0001", 11));
        const QString name = "Select FACCNAME From HERD_ACCOUNT Where FACCNMBR = 'RC000111'";
        QCOMPARE(QueryRows(name), QStringList{"FARM 11"});
        {
            QSqlDatabase other = OtherConnection(m_server, m_database, "other");
            QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
            // Opening a query starts the data module's transaction, which stays open through both
            // checks.
            data.newQuery(); // the data module's transaction is open and stays open
            QVERIFY(data.inTransaction());
            QSqlQuery q(other);
            // Without a transaction of its own the other connection's update is committed at once.
            QVERIFY(q.exec("Update HERD_ACCOUNT Set FACCNAME = 'CHANGED' Where FACCNMBR = 'RC000111'"));
            QSqlQuery read = data.newQuery();
            QVERIFY(read.exec(name) && read.next());
            // Read in the same still-open transaction, the other program's committed change is
            // visible, which is what read-committed isolation gives.
            QCOMPARE(read.value(0).toString().trimmed(), QString("CHANGED"));
            QVERIFY(data.inTransaction());

            // Now the other connection keeps its update uncommitted, so the row stays locked.
            QVERIFY(other.transaction());
            QSqlQuery hold(other);
            QVERIFY(hold.exec("Update HERD_ACCOUNT Set FACCNAME = 'HELD' Where FACCNMBR = 'RC000111'"));
            QElapsedTimer waited;
            waited.start();
            QSqlError error;
            // The write must fail rather than block; the error is returned through the out
            // argument.
            QVERIFY(!data.execSql("Update HERD_ACCOUNT Set FACCNAME = 'MINE' Where FACCNMBR = 'RC000111'", {},
                                  &error));
            // 30 seconds is far above the one-second time-out, catching a write that waited for
            // the holder instead.
            QVERIFY2(waited.elapsed() < 30000, "the write waited far beyond its lock time-out");
            // The engine's wording differs between a lock time-out and an update conflict, so
            // either is accepted.
            QVERIFY2(error.text().contains("lock", Qt::CaseInsensitive) ||
                         error.text().contains("conflict", Qt::CaseInsensitive),
                     qPrintable(error.text()));
            // Both transactions are rolled back before the cleanup delete, which would otherwise
            // meet the same lock.
            data.rollback();
            other.rollback();
            QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR = 'RC000111'"));
        }
        // Removed only after the block closes, so no QSqlDatabase copy of "other" is still alive
        // when Qt drops the connection.
        QSqlDatabase::removeDatabase("other");
    }

    // Two desktops enter applications into one account at the same moment: every row arrives.
    void twoDesktopsEnterIntoOneAccount()
    {
        // The folder must outlive the block below, since the data module opened there is used
        // again after the children end.
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        {
            TDmdTarvoData data;
            QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
            QVERIFY(AddAccountRow("EN0001", 11));
            // Earlier runs against the shared database may have left rows for this account.
            QVERIFY(ExecSql("Delete From APPLICATIONS Where FACCNMBR = 'EN000111'"));
        }
        QTemporaryDir homeA, homeB;
        QProcess a, b;
        // Each child gets its own home folder, so only the database is shared between the two
        // desktops.
        for (auto [p, home] : {std::pair{&a, &homeA}, std::pair{&b, &homeB}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TARVOID_HOME", home->path());
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
        }
        // The children run this same test binary; main sends "--enter" straight to
        // EnterApplications. A enters IDs 1000..1149 and B 2000..2149.
        a.start(QCoreApplication::applicationFilePath(), {"--enter", "EN000111", "1000", "150"});
        b.start(QCoreApplication::applicationFilePath(), {"--enter", "EN000111", "2000", "150"});
        // Four minutes each, as the two enter 150 applications at once.
        QVERIFY(a.waitForFinished(240000) && b.waitForFinished(240000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        // 150 + 150 = 300 rows, all distinct, from 1000 up to 2149: no save from either desktop
        // was lost.
        QCOMPARE(QueryRows("Select Count(*), Count(Distinct FMNGMTID), Min(FMNGMTID), Max(FMNGMTID) From "
                           "APPLICATIONS Where FACCNMBR = 'EN000111' And FACCHIST = 'N'"),
                 QStringList{"300|300|1000|2149"});

        // Both enter the same management IDs: each is stored once, the other save refused.
        RunSchemaChecks(); // the start-up step that gives the pending pair its unique key
        // The checks must succeed without a box, or the later duplicate-ID run proves nothing.
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
        // The parent leaves the database while the children run and reconnects to the same
        // location afterwards.
        data.disconnect();
        // This time both desktops enter IDs 3000..3099.
        a.start(QCoreApplication::applicationFilePath(), {"--enter", "EN000111", "3000", "100"});
        b.start(QCoreApplication::applicationFilePath(), {"--enter", "EN000111", "3000", "100"});
        QVERIFY(a.waitForFinished(240000) && b.waitForFinished(240000));
        // Each exit code counts refused saves, so together 100 of the 200 saves were refused,
        // whether split 50/50 or 100/0.
        QCOMPARE(a.exitCode() + b.exitCode(), 100);
        QVERIFY(data.connectTo(data.location()));
        // 100 rows with 100 distinct IDs: each ID stored exactly once.
        QCOMPARE(QueryRows("Select Count(*), Count(Distinct FMNGMTID) From APPLICATIONS Where FACCNMBR = "
                           "'EN000111' And FACCHIST = 'N' And FMNGMTID >= 3000"),
                 QStringList{"100|100"});
    }

    // Two clerks save the same application: the later save is refused with a message in both
    // languages and nothing is lost; a row another program holds is refused after the lock
    // time-out, not waited for.
    void twoSavesOfOneApplication()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        const QString acc = "SV000111";
        QVERIFY(AddAccountRow("SV0001", 11));
        QVERIFY(AddApplication(100, acc, {{"FCALFNAM", "LOADED"}}));
        const QString name =
            "Select FCALFNAM From APPLICATIONS Where FACCNMBR = 'SV000111' And FMNGMTID = 100";
        // Reads application 100 as the entry screen does and returns its version; hardCommit ends
        // the read's transaction so it holds nothing against the other connection.
        const auto load = [&] {
            QSqlRecord row;
            qint64 version = -1;
            TDbFailure failure;
            const bool read = ReadApplication({"100", acc, QDateTime()}, true, row, &failure, &version);
            data.hardCommit();
            // The condition groups as (read && no TARVO_ROWVERSION column in the record) ? version
            // : -2, so a failed read or a record that exposes the version column yields -2 and
            // fails the check below.
            return read && row.indexOf("TARVO_ROWVERSION") < 0 ? version : -2;
        };
        const qint64 loaded = load();
        QVERIFY(loaded > 0);

        QSqlDatabase other = OtherConnection(m_server, m_database, "clerk");
        QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
        {
            QSqlQuery q(other);
            // Committed at once by the other clerk, which changes the row's version after it was
            // loaded.
            QVERIFY(q.exec("Update APPLICATIONS Set FCALFNAM = 'THEIRS' Where FACCNMBR = 'SV000111' And "
                           "FMNGMTID = 100"));
        }
        // Saved with the version loaded before the other clerk's change, so it is refused.
        TSaveOutcome outcome = SaveApplication(NameChange(acc, 100, "MINE", loaded));
        QVERIFY(!outcome.Done);
        QCOMPARE(outcome.Refusal, ChangedElsewhereText());
        QVERIFY(outcome.Refusal.contains("this application is being changed on another computer",
                                         Qt::CaseInsensitive));
        // The other clerk's name stays: the refused save wrote nothing.
        QCOMPARE(QueryRows(name), QStringList{"THEIRS"});
        // Language 2 is Spanish; the message is fetched in it, then English is set back before
        // checking, so a failed check leaves English on.
        ApplyLanguage(2);
        const QString spanish = ChangedElsewhereText();
        ApplyLanguage(1);
        QVERIFY2(spanish.startsWith(
                     QString::fromUtf8("Esta aplicación está siendo modificada en otra computadora")),
                 qPrintable(spanish));

        // Loaded again, the save goes through, and so does the next one from the same screen.
        outcome = SaveApplication(NameChange(acc, 100, "MINE", load()));
        QVERIFY2(outcome.Done,
                 qPrintable(outcome.Refusal + outcome.Failure.Sentence + outcome.Failure.Error.text()));
        // The version the previous save returned stands in for reloading, as a screen saving twice
        // in a row does.
        outcome = SaveApplication(NameChange(acc, 100, "MINE AGAIN", outcome.Version));
        QVERIFY(outcome.Done);
        QCOMPARE(QueryRows(name), QStringList{"MINE AGAIN"});

        // Another program holds the row (its save not yet committed).
        const qint64 current = load();
        QVERIFY(other.transaction());
        {
            QSqlQuery hold(other);
            QVERIFY(hold.exec("Update APPLICATIONS Set FCALFNAM = 'HELD' Where FACCNMBR = 'SV000111' And "
                              "FMNGMTID = 100"));
        }
        QElapsedTimer waited;
        waited.start();
        // With one second of lock time-out the save is refused instead of waiting for the other
        // transaction.
        outcome = SaveApplication(NameChange(acc, 100, "MINE THIRD", current));
        QVERIFY2(waited.elapsed() < 30000, "the save waited far beyond its lock time-out");
        QVERIFY(!outcome.Done);
        // A held row gets the same refusal text as a changed one.
        QCOMPARE(outcome.Refusal, ChangedElsewhereText());
        QVERIFY(other.commit());
        // The other program's commit goes through after the refusal: its name is stored.
        QCOMPARE(QueryRows(name), QStringList{"HELD"});
        other.close();
        // The handle is cleared before removeDatabase, so no copy of the connection remains.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("clerk");
    }

    // Re-rating that changes no status (another clerk's Refresh) leaves the rows as they were:
    // a screen that loaded an application before it still saves without a conflict.
    void refreshElsewhereLeavesTheSaveFree()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        const QString acc = "RF000111";
        QVERIFY(AddAccountRow("RF0001", 11));
        QVERIFY(AddApplication(200, acc, {{"FCALFNAM", "LOADED"}}));
        // The first rating stores the status, counting this one application.
        QCOMPARE(RatePendingApplications(acc).Rated, 1); // the status is stored once
        QSqlRecord row;
        qint64 version = -1;
        QVERIFY(ReadApplication({"200", acc, QDateTime()}, true, row, nullptr, &version));
        data.hardCommit();

        // An empty account rates every account's pending applications; nothing fails and no status
        // changes.
        const TRatingRun again = RatePendingApplications(QString());
        QVERIFY(again.Rated >= 1 && again.Failed == 0);
        // The version read after the first rating still matches, so the save is not refused.
        const TSaveOutcome outcome = SaveApplication(NameChange(acc, 200, "MINE", version));
        QVERIFY2(outcome.Done, qPrintable(outcome.Refusal + outcome.Failure.Sentence));
        QCOMPARE(
            QueryRows("Select FCALFNAM From APPLICATIONS Where FACCNMBR = 'RF000111' And FMNGMTID = 200"),
            QStringList{"MINE"});
    }

    // A row another computer holds past the lock time-out: the error box says so in the user's
    // language before the engine's own words.
    void heldRowIsExplained()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("LK0001", 11));
        // The other connection locks the account row in an open transaction for the whole loop.
        QSqlDatabase other = OtherConnection(m_server, m_database, "holder");
        QVERIFY(other.transaction());
        {
            QSqlQuery hold(other);
            QVERIFY(hold.exec("Update HERD_ACCOUNT Set FACCNAME = 'THEIRS' Where FACCNMBR = 'LK000111'"));
        }
        // Language 1 is English and 2 Spanish, each with the sentence its box must start with
        // after the caption.
        for (const auto &[language, sentence] :
             {std::pair{1, QString("Another computer is changing the same data; try again in a moment.")},
              std::pair{2, QString::fromUtf8("Otra computadora está modificando los mismos datos; intente "
                                             "de nuevo en un momento.")}}) {
            ApplyLanguage(language);
            QSqlError error;
            QVERIFY(!data.execSql("Update HERD_ACCOUNT Set FACCNAME = 'MINE' Where FACCNMBR = 'LK000111'", {},
                                  &error));
            // Each failed write is rolled back before the next language's attempt.
            data.rollback();
            // The error is classified as a lock conflict, the case that gets the explaining
            // sentence.
            QVERIFY(IsLockConflict(error));
            DialogSeam::clear();
            // No parent window; the box is captured by the dialog seam, which is cleared just
            // before so only this box is counted.
            ReportDbError(nullptr, "Errors trying to Open HERD ACCOUNT TABLE for Insert Or Replace Records.",
                          error);
            QCOMPARE(DialogSeam::shown().size(), 1);
            const QString text = DialogSeam::shown().at(0).text;
            // Caption, newline, the sentence in the current language, newline; the engine's own
            // text follows after it.
            QVERIFY2(
                text.startsWith("Errors trying to Open HERD ACCOUNT TABLE for Insert Or Replace Records.\n" +
                                sentence + "\n"),
                qPrintable(text));
        }
        // English again, and the other transaction rolled back before the row is deleted.
        ApplyLanguage(1);
        DialogSeam::clear();
        QVERIFY(other.rollback());
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR = 'LK000111'"));
    }

    // Two programs start together on a database that was never checked: the checks run once,
    // without errors, and a later start leaves the database as it is.
    void schemaChecksOncePerDatabase()
    {
        // A database of its own that no check has run on yet.
        const QString fresh = m_server.addDatabase("CHECKS.GDB");
        QVERIFY(!fresh.isEmpty());
        m_server.pointProgramHere(fresh);
        QTemporaryDir homeA, homeB;
        QProcess a, b;
        for (auto [p, home] : {std::pair{&a, &homeA}, std::pair{&b, &homeB}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TARVOID_HOME", home->path());
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            // Both children start the checks on the same database at nearly the same moment.
            p->start(QCoreApplication::applicationFilePath(), {"--check-schema"});
        }
        QVERIFY(a.waitForFinished(240000) && b.waitForFinished(240000));
        // Zero exit codes mean neither child showed any box.
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        TempProgramFolder folder;
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        // One of the two checked it (each check records itself).
        QCOMPARE(QueryRows("Select Count(*) From SCHEMA_CHECKED"), QStringList{"1"});
        // A third run leaves the record count at one.
        RunSchemaChecks();
        QCOMPARE(QueryRows("Select Count(*) From SCHEMA_CHECKED"), QStringList{"1"});
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // A backup is made by the server's own service manager; what it wrote restores, through the
    // same service, to a database that holds the row.
    void backupThroughServiceManager()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("BK0001", 11));
        QTemporaryDir out;
        const QString backup = out.path() + "/office.fbk";
        // The backup goes to a path on this machine, which is also the server's machine here.
        const TToolRun run = BackupDatabase(data, backup);
        QVERIFY2(run.Ok, qPrintable(run.ErrorLog));
        QVERIFY(QFileInfo(backup).size() > 0);
        // The tool's output lines name the tables it backed up.
        QVERIFY(run.Lines.join('\n').contains("HERD_ACCOUNT"));

        const QString restored = out.path() + "/restored.gdb";
        TDatabaseLocation there = data.location();
        // Restored through the same service to a new file, with no extra options, leaving the live
        // database alone.
        const TServiceRun back = TServerService(there).Restore(backup, restored, {});
        QVERIFY2(back.Ok(), qPrintable(back.ErrorText + back.Lines.join('\n')));
        {
            QSqlDatabase copy = OtherConnection(m_server, restored, "restored");
            QVERIFY2(copy.isOpen(), qPrintable(copy.lastError().text()));
            QSqlQuery q(copy);
            // The row added before the backup is in the restored copy.
            QVERIFY(q.exec("Select FACCNAME From HERD_ACCOUNT Where FACCNMBR = 'BK000111'") && q.next());
            QCOMPARE(q.value(0).toString().trimmed(), QString("FARM 11"));
        }
        QSqlDatabase::removeDatabase("restored");
        QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR = 'BK000111'"));
    }

    // A restore runs through the server's service manager too. While another computer is
    // connected it is refused and changes nothing; a file that is no backup changes nothing;
    // otherwise the database is the backup's again, the program is connected to it, and the
    // database as it was is kept as a backup beside it on the server.
    void restoreThroughServiceManager()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("RS0001", 21));
        QTemporaryDir out;
        const QString backup = out.path() + "/office.gdk";
        const TToolRun made = BackupDatabase(data, backup);
        QVERIFY2(made.Ok, qPrintable(made.ErrorLog));
        // Added after the backup, so a successful restore must drop FARM 22.
        QVERIFY(AddAccountRow("RS0001", 22)); // after the backup
        const auto accounts = [] {
            return QueryRows("Select FACCNAME From HERD_ACCOUNT Where FACCNMBR Starting With 'RS0001' "
                             "Order By FACCNMBR");
        };
        const QStringList before{"FARM 21", "FARM 22"};
        {
            // The screen says whose paths the backup file follows.
            TFrmBackupRestore form;
            form.SetMode(TFrmBackupRestore::Mode::Restore);
            // The restore screen's message tells whose file paths apply.
            QVERIFY(form.findChild<QLabel *>("lblMessage")
                        ->text()
                        .contains("the server itself writes and reads"));
        }

        {
            QSqlDatabase other = OtherConnection(m_server, m_database, "other");
            QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));
            // Refused while a second connection is attached; neither Ok nor Lost is set, and the
            // program stays connected with both rows intact.
            const TToolRun busy = RestoreDatabase(data, backup);
            QVERIFY(!busy.Ok && !busy.Lost);
            QVERIFY2(busy.ErrorLog.contains("Other computers are working with the DataBase"),
                     qPrintable(busy.ErrorLog));
            QVERIFY(data.connected());
            QCOMPARE(accounts(), before);
            other.close();
        }
        QSqlDatabase::removeDatabase("other");

        const QString garbage = out.path() + "/garbage.gdk";
        QFile g(garbage);
        // 4096 bytes of 'x' that no backup reader accepts.
        QVERIFY(g.open(QIODevice::WriteOnly) && g.write(QByteArray(4096, 'x')) == 4096);
        g.close();
        const TToolRun bad = RestoreDatabase(data, garbage);
        QVERIFY(!bad.Ok && !bad.Lost);
        // The error says the database was left unchanged, which the row check confirms.
        QVERIFY2(bad.ErrorLog.contains("Your DataBase was NOT changed"), qPrintable(bad.ErrorLog));
        QVERIFY(data.connected());
        QCOMPARE(accounts(), before);

        const TToolRun run = RestoreDatabase(data, backup);
        QVERIFY2(run.Ok, qPrintable(run.ErrorLog));
        QVERIFY(data.connected());
        // Only the account from before the backup remains.
        QCOMPARE(accounts(), QStringList{"FARM 21"});
        // The copy made to prove the backup restores is gone after success.
        QVERIFY(!QFileInfo::exists(m_database + ".restore")); // the proven copy was dropped
        // The path of the live database as it was before the restore, kept beside it.
        const QString kept = RestoredBackupOfLive(m_database, true);
        QVERIFY(QFileInfo(kept).size() > 0);
        // The kept copy is the database as it was before the restore.
        const QString check = out.path() + "/kept.gdb";
        // Restored to a check file to see what the kept copy holds.
        const TServiceRun back = TServerService(data.location()).Restore(kept, check, {});
        QVERIFY2(back.Ok(), qPrintable(back.ErrorText));
        {
            QSqlDatabase copy = OtherConnection(m_server, check, "kept");
            QSqlQuery q(copy);
            QVERIFY(q.exec("Select Count(*) From HERD_ACCOUNT Where FACCNMBR Starting With 'RS0001'") &&
                    q.next());
            // Two accounts, FARM 21 and FARM 22: the state before the restore.
            QCOMPARE(q.value(0).toInt(), 2);
        }
        QSqlDatabase::removeDatabase("kept");
        QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR Starting With 'RS0001'"));
    }

    // A restore over the live database that fails part way puts the database back as it was
    // from the copy kept before it.
    void failedRestorePutsTheDatabaseBack()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddAccountRow("PB0001", 31));
        QTemporaryDir out;
        const QString backup = out.path() + "/office.gdk";
        QVERIFY(BackupDatabase(data, backup).Ok);
        QVERIFY(AddAccountRow("PB0001", 32));
        // The second restore (over the live database, after the proof and the kept copy) fails
        // at its first table's data; later runs go through.
        int restores = 0;
        bool faulted = false;
        // Called for each line the service writes; returning false fails the run there. It fails
        // once, on the second run's first table data.
        ServiceLineFault = [&](const QString &line) {
            if (line.startsWith("gbak:opened file"))
                ++restores;
            if (restores == 2 && !faulted && line.contains("restoring data for table")) {
                faulted = true;
                return false;
            }
            return true;
        };
        // The hook is cleared even when a check below returns early, so no later test meets the
        // fault.
        const auto reset = qScopeGuard([] { ServiceLineFault = nullptr; });
        const TToolRun run = RestoreDatabase(data, backup);
        QVERIFY(faulted);
        QVERIFY(!run.Ok && !run.Lost);
        // After the fault the database is put back from the copy kept before the restore.
        QVERIFY2(run.ErrorLog.contains("Your DataBase was put back as it was"), qPrintable(run.ErrorLog));
        QVERIFY(data.connected());
        // Both rows are back, including FARM 32 added after the backup.
        QCOMPARE(
            QueryRows("Select FACCNAME From HERD_ACCOUNT Where FACCNMBR Starting With 'PB0001' Order By 1"),
            (QStringList{"FARM 31", "FARM 32"}));
        QVERIFY(ExecSql("Delete From HERD_ACCOUNT Where FACCNMBR Starting With 'PB0001'"));
    }

    // The companion works on the server too, and a server that does not answer is its error,
    // not a reason to open the program folder's file.
    void companionUsesTheServer()
    {
        TempProgramFolder folder;
        QTemporaryDir out;
        // Runs the companion program; a crash returns -1 so it never passes as success.
        const auto cli = [&](const QStringList &Args, QString *Said) {
            QProcess p;
            p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), Args);
            p.waitForFinished(120000);
            *Said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };
        QString said;
        // A server location on a port nothing listens on.
        qputenv("TARVOID_DATABASE",
                QByteArray("127.0.0.1/") + QByteArray::number(FtpServer::closedPort()) + ":/srv/TARVODB.GDB");
        qputenv("TARVOID_DATABASE_USER", "SYSDBA");
        qputenv("TARVOID_DATABASE_PASSWORD", "secret");
        // Both commands must fail on the unreachable server instead of using the program folder's
        // file.
        for (const QStringList &args : {QStringList{"rate"}, QStringList{"backup", out.path() + "/x.fbk"}}) {
            QVERIFY(cli(args, &said) != 0);
            QVERIFY2(said.contains("cannot open the database 127.0.0.1/"), qPrintable(said));
        }
        // The failed backup left no file behind.
        QVERIFY(!QFile::exists(out.path() + "/x.fbk"));
        // With the real server chosen, the same backup command succeeds.
        m_server.pointProgramHere(m_database);
        QCOMPARE(cli({"backup", out.path() + "/office.fbk"}, &said), 0);
        QVERIFY2(QFileInfo(out.path() + "/office.fbk").size() > 0, qPrintable(said));
    }

    // Tag record codes get unique keys on a server; codes already stored twice are reported at
    // start-up (their key waits), and once they are gone the key refuses a second copy.
    void duplicateCodesReportedThenKeyed()
    {
        const QString fresh = m_server.addDatabase("CODES.GDB");
        QVERIFY(!fresh.isEmpty());
        m_server.pointProgramHere(fresh);
        TempProgramFolder folder;
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        // Account numbers are padded with a trailing space, as the table stores them.
        const QString series = "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR) Values (:C, :D, :A)";
        QVERIFY(ExecSql(series, {{"C", "TS0001"}, {"D", "FIRST"}, {"A", "1234561 "}}));
        QVERIFY(ExecSql(series, {{"C", "TS0001"}, {"D", "SECOND"}, {"A", "1234561 "}}));
        // A NULL account is a series shared by all accounts, distinct from 1234561's rows.
        QVERIFY(ExecSql(series, {{"C", "TS0001"}, {"D", "SHARED"}, {"A", QVariant()}}));
        // Only one copy for 1234562, so that account is not reported.
        QVERIFY(ExecSql(series, {{"C", "TS0001"}, {"D", "OTHER"}, {"A", "1234562 "}}));
        RunSchemaChecks();
        QCOMPARE(DialogSeam::shown().size(), 1);
        // Only the code stored twice for the same account is reported, with its count.
        QVERIFY2(DialogSeam::shown().first().text.contains("TAG_SERIES TS0001 of account 1234561 (2 times)"),
                 qPrintable(DialogSeam::shown().first().text));
        QVERIFY(!DialogSeam::shown().first().text.contains("1234562"));
        // The keys without duplicates were made.
        QVERIFY(AddTagType("TT9001", "FIRST"));
        QVERIFY(!AddTagType("TT9001", "SECOND"));

        QVERIFY(ExecSql("Delete From TAG_SERIES Where FTAGDESC = 'SECOND'"));
        DialogSeam::clear();
        // With the duplicate gone the checks run again and show nothing.
        RunSchemaChecks();
        QVERIFY(DialogSeam::shown().isEmpty());
        // The key now refuses a second TS0001 both for account 1234561 and for the shared NULL
        // account.
        QVERIFY(!ExecSql(series, {{"C", "TS0001"}, {"D", "AGAIN"}, {"A", "1234561 "}}));
        QVERIFY(!ExecSql(series, {{"C", "TS0001"}, {"D", "AGAIN"}, {"A", QVariant()}}));
        // A new code for the same account is still accepted.
        QVERIFY(ExecSql(series, {{"C", "TS0002"}, {"D", "NEXT"}, {"A", "1234561 "}}));
    }

    // The whole program starts on the server (splash, checks, main window) and ends cleanly,
    // leaving the local file untouched.
    void programRunsOnTheServer()
    {
        TempProgramFolder folder;
        // The local database file's bytes before the run, to compare afterwards.
        const QByteArray local = ReadAll(folder.file("Data/TARVODB.GDB"));
        m_server.pointProgramHere(m_database);
        bool mainWindowSeen = false;
        QTimer closer;
        // Polls every 50 ms and closes the main window as soon as it shows, so the program's own
        // run returns.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (FrmTarvoMain && FrmTarvoMain->isVisible()) {
                mainWindowSeen = true;
                FrmTarvoMain->close();
            }
        });
        closer.start(50);
        // The whole program, splash and start-up checks included, must end with code 0.
        QCOMPARE(RunTarvoID(), 0);
        QVERIFY(mainWindowSeen);
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
        const QByteArray log = ReadAll(folder.file("TarvoLog.log"));
        // The log names the server location the program used.
        QVERIFY(log.contains("Database server: " + m_server.location(m_database).toUtf8()));
        // Byte-identical local file: the run never opened it.
        QVERIFY(ReadAll(folder.file("Data/TARVODB.GDB")) == local);
    }

    // Two desktops submit the same account at the same moment: the numbers differ and every
    // application is in exactly one submission file.
    void twoSubmissionsOfOneAccount()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        // Sixty seconds instead of one; only a normal end of both processes is checked below, not
        // their exit codes, so one run may submit everything or the two may share it.
        qputenv("TARVOID_LOCK_TIMEOUT", "60");
        const QString acc = "B123451";
        const int count = 300;
        {
            TDmdTarvoData data;
            QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
            QVERIFY(AddSubmittableAccount("B12345", "TWO CLERKS FARM", count));
        }
        TempProgramFolder deskA, deskB;
        QTemporaryDir outA, outB;
        QProcess a, b;
        // Each desktop has its own program folder as home; only the server is shared.
        for (auto [p, home] : {std::pair{&a, &deskA}, std::pair{&b, &deskB}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TARVOID_HOME", home->path());
            p->setProcessEnvironment(env);
        }
        a.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
                {"submit", "--account", acc, "--folder", outA.path()});
        b.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
                {"submit", "--account", acc, "--folder", outB.path()});
        QVERIFY(a.waitForFinished(240000) && b.waitForFinished(240000));
        QCOMPARE(a.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromUtf8(a.readAllStandardError() + b.readAllStandardError());

        // Submission files are named by account code and a three-digit sequence; other files are
        // skipped.
        static const QRegularExpression submission(R"(^B12345\.(\d{3})$)");
        QStringList numbers;
        QList<int> ids;
        for (const QString &out : {outA.path(), outB.path()})
            for (const QString &name : QDir(out).entryList(QDir::Files, QDir::Name)) {
                const QRegularExpressionMatch m = submission.match(name);
                if (!m.hasMatch())
                    continue;
                numbers << m.captured(1);
                for (const QByteArray &line : ReadAll(out + "/" + name).split('\n'))
                    if (!line.trimmed().isEmpty())
                        ids << line.split(',').value(5).toInt();
            }
        QVERIFY2(!numbers.isEmpty(), qPrintable(said));
        // Equal sizes mean no sequence number was used twice across the two folders.
        QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
        std::sort(ids.begin(), ids.end());
        QList<int> expected;
        for (int id = 1; id <= count; ++id)
            expected << id;
        // Sorted, the IDs must be exactly 1..300: none missing and none in two files.
        QCOMPARE(ids, expected);
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        // All 300 applications are now history with a submission date, and none stays pending.
        QCOMPARE(QueryRows("Select Count(*), Count(Distinct FMNGMTID) From APPLICATIONS Where FACCNMBR = "
                           "'B123451' And FACCHIST = 'Y' And FDATSUBM Is Not Null"),
                 QStringList{QString("%1|%1").arg(count)});
        QCOMPARE(QueryRows("Select Count(*) From APPLICATIONS Where FACCNMBR = 'B123451' And FACCHIST = 'N'"),
                 QStringList{"0"});
    }

    // A second submission of an account that another computer is submitting is refused once the
    // lock time-out has passed: no file, no sequence number, every application still pending;
    // once the first run has ended the account submits with the next number.
    void submissionRefusedWhileAccountHeld()
    {
        TempProgramFolder folder;
        m_server.pointProgramHere(m_database);
        qputenv("TARVOID_LOCK_TIMEOUT", "1");
        const QString acc = "C765431";
        const int count = 5;
        TDmdTarvoData data;
        QCOMPARE(int(data.DataModuleCreate()), int(TDmdTarvoData::StartResult::Connected));
        QVERIFY(AddSubmittableAccount("C76543", "HELD FARM", count));
        // An earlier submission numbered 41: the next one is 42.
        QVERIFY(ExecSql("Insert Into SUBMIT (FACCNMBR, FACCCODE, FSEQUENT, FSUBTYPE, FBASNSIR, FMISSTAG) "
                        "Values (:A, :C, 41, 2, 'N', 'N')",
                        {{"A", PadAccNmbr(acc)}, {"C", "C76543"}}));
        QVERIFY(data.hardCommit());
        // RDB$DATABASE has a single row, so this returns one line: the highest sequence and the
        // count of still-pending applications.
        const QString state = "Select (Select Max(FSEQUENT) From SUBMIT Where FACCNMBR = 'C765431 '), "
                              "(Select Count(*) From APPLICATIONS Where FACCNMBR = 'C765431 ' And "
                              "FACCHIST = 'N' And FDATSUBM Is Null) From RDB$DATABASE";
        // Each call runs the companion from its own program folder, as another desktop would, and
        // returns its exit code or -1 after a crash.
        const auto submit = [&](const QString &Folder, QString *Said) {
            TempProgramFolder desk;
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TARVOID_HOME", desk.path());
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"),
                    {"submit", "--account", acc, "--folder", Folder});
            p.waitForFinished(120000);
            *Said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
            return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        };

        // The first computer's run holds the account (as a submission takes it).
        QSqlError lockError;
        // The same lock a submission takes for the padded account, held by this process's data
        // module.
        QVERIFY2(data.holdLock("SUBMIT " + PadAccNmbr(acc), &lockError), qPrintable(lockError.text()));
        QTemporaryDir refused;
        QString said;
        QVERIFY(submit(refused.path(), &said) != 0);
        QVERIFY2(said.contains("The herd account C765431 is being submitted on another computer. Try again "
                               "when that submission has ended."),
                 qPrintable(said));
        // The refused run wrote no file and created no folder.
        QVERIFY2(QDir(refused.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                 qPrintable(QDir(refused.path()).entryList().join(' ')));
        // Still 41 and five pending: the refusal took no number and submitted nothing.
        QCOMPARE(QueryRows(state), QStringList{QString("41|%1").arg(count)});

        // The first run ends: the account submits, numbered after the last one.
        data.releaseLocks();
        QTemporaryDir accepted;
        QCOMPARE(submit(accepted.path(), &said), 0);
        // Code C76543 with sequence 42 in three digits: the next after 41.
        QVERIFY2(QFile::exists(accepted.path() + "/C76543.042"),
                 qPrintable(said + QDir(accepted.path()).entryList().join(' ')));
        QCOMPARE(QueryRows(state), QStringList{"42|0"});
    }
};

// The same binary serves as the test and as the child processes the tests start.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The child modes are decided before any test runs, so a child never runs the test class
    // itself.
    if (argc == 2 && QByteArray(argv[1]) == "--check-schema")
        return CheckSchema();
    // "--enter" with account, first ID and count, as twoDesktopsEnterIntoOneAccount passes them.
    if (argc == 5 && QByteArray(argv[1]) == "--enter")
        return EnterApplications(QString::fromLatin1(argv[2]), atoi(argv[3]), atoi(argv[4]));
    TestServerMode test;
    return QTest::qExec(&test, argc, argv);
}

#if 0
#endif
#include "tst_servermode.moc"
