// Backup and restore through the engine's own services on a copy of the delivered database:
// the routines, the screen and tarvoid-cli. A restore swaps in only a database proven whole
// and keeps the one it replaces under a dated name (the newest three); one that does not open
// after the swap puts the kept one back; one killed at any moment never leaves the program
// without a database and is told of at the next start. A backup replaces the previous one
// only when complete.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "CliProcess.h"

#include "core/DatabaseCopies.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "tools/BackupRestore.h"
#include "tools/BackupRestoreForm.h"
#include "tools/DatabaseService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

namespace {
// An application with its calf name, list and submission time.
void AddApp(int id, const QString &name, const QString &history, const QDateTime &submitted = {})
{
    QVariantMap changes{{"FCALFNAM", name}, {"FACCHIST", history}, {"FDATBIRT", QDate(2024, 3, id % 28 + 1)}};
    if (submitted.isValid())
        changes.insert("FDATSUBM", submitted);
    if (!AddApplication(id, "1234561 ", changes))
        qFatal("cannot add application %d", id);
}

// Every application's values that the test writes, in key order.
QStringList Applications()
{
    QStringList rows;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FMNGMTID, FACCNMBR, FDATBIRT, FCALFNAM, FACCHIST, FDATSUBM From APPLICATIONS "
                "Order By FMNGMTID, FACCHIST"))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toString();
        rows << row.join('|');
    }
    return rows;
}

// The database's tables and indexes: what a partial restore loses.
QStringList Metadata()
{
    QStringList names;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(
            "Select Trim(RDB$RELATION_NAME) || '.' || Coalesce(Trim(RDB$INDEX_NAME), '') From RDB$INDICES "
            "Where Coalesce(RDB$SYSTEM_FLAG, 0) = 0 Order By 1"))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

int Count(const QString &table)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select Count(*) From " + table) || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

QByteArray Prefix(const QString &path, qint64 size)
{
    return ReadAll(path).left(size);
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What a folder holds besides the files named.
QStringList Strays(const QString &folder, const QStringList &expected)
{
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        found.removeAll(name);
    return found;
}

// The name of a kept copy of the database, without its folder.
QString Name(const QString &Path)
{
    return QFileInfo(Path).fileName();
}

// The application rows of another database file (a kept copy), read on the data module's
// connection, which then returns to the live file.
QStringList ApplicationsOf(const QString &Database)
{
    const QString live = DmdTarvoData->databasePath();
    if (!DmdTarvoData->connectTo(Database))
        return {"cannot open " + Database};
    const QStringList rows = Applications();
    DmdTarvoData->connectTo(live);
    return rows;
}
} // namespace

class TestBackupRestore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ServiceLineFault = nullptr;
        CloseScreensForRestore = nullptr;
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        AddApp(7, "PENDING SEVEN", "N");
        AddApp(10, "SENT TEN", "Y", QDateTime(QDate(2024, 3, 14), QTime(14, 5, 7)));
        QVERIFY(DmdTarvoData->hardCommit());
        m_backup = m_folder->file("Data/TarvoDB.gdk");
    }
    void cleanup()
    {
        qunsetenv("TARVOID_FAULT_POINT");
        RestoredFileFault = nullptr;
        ServiceLineFault = nullptr;
        CloseScreensForRestore = nullptr;
        m_folder.reset();
        if (FLanguage == 2)
            ApplyLanguage(1);
    }

    // A backup then a restore brings back the applications as they were at the backup; the
    // live file is kept as the .bak and the connection is open on the restored file; the
    // session keeps its language.
    void backupThenRestoreRoundTrips()
    {
        const QStringList before = Applications();
        const TToolRun backup = BackupDatabase(*DmdTarvoData, m_backup);
        QVERIFY2(backup.Ok, qPrintable(backup.ErrorLog));
        QVERIFY(!backup.Lines.isEmpty());
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());

        QVERIFY(ExecSql("Delete From APPLICATIONS"));
        AddApp(99, "AFTER THE BACKUP", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        ApplyLanguage(2); // the stored choice is English

        QStringList progress;
        const TToolRun restore =
            RestoreDatabase(*DmdTarvoData, m_backup, [&](const QString &l) { progress << l; });
        QVERIFY2(restore.Ok, qPrintable(restore.ErrorLog));
        QCOMPARE(progress, restore.Lines);
        QVERIFY(DmdTarvoData->connected());
        QCOMPARE(Applications(), before);
        QCOMPARE(FLanguage, 2);
        QVERIFY2(
            QRegularExpression(R"(^TARVODB\.GDB\.\d{8}-\d{6}\.bak$)").match(Name(restore.Kept)).hasMatch(),
            qPrintable(restore.Kept));
        QCOMPARE(KeptCopies(TarvoDatabaseFile()), QStringList{restore.Kept});
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", Name(restore.Kept), "TarvoDB.gdk"}),
                 QStringList());
        QVERIFY(!CountryCodes.isEmpty()); // the reference arrays were reloaded
    }

    // Files that are no complete backup leave the database untouched: same rows, same
    // metadata, the same connection, no temporary file and no .bak; the error tells why.
    void badBackupsLeaveTheDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("engineWords");
        QTest::newRow("garbage") << "garbage"
                                 << "expected backup description record";
        QTest::newRow("empty") << "empty"
                               << "";
        QTest::newRow("cut short") << "truncated"
                                   << "ERROR: Backup incomplete";
        QTest::newRow("a database, not a backup") << "database"
                                                  << "";
        QTest::newRow("missing") << "missing"
                                 << "";
    }
    void badBackupsLeaveTheDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, engineWords);
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        const QString bad = m_folder->file("bad.gdk");
        if (kind == "garbage")
            QVERIFY(Write(bad, QByteArray(4000, 'x') + "not a backup"));
        else if (kind == "empty")
            QVERIFY(Write(bad, QByteArray()));
        else if (kind == "truncated")
            QVERIFY(Write(bad, Prefix(m_backup, QFileInfo(m_backup).size() / 2)));
        else if (kind == "database")
            QVERIFY(QFile::copy(DeliveredDatabase(), bad));
        const QStringList rows = Applications();
        const QStringList metadata = Metadata();
        const int pictures = Count("TAG_PICTURES");

        const TToolRun run = RestoreDatabase(*DmdTarvoData, bad);
        QVERIFY(!run.Ok);
        QVERIFY(!run.Error.isEmpty());
        QVERIFY2(run.ErrorLog.contains("Your DataBase was NOT changed"), qPrintable(run.ErrorLog));
        QVERIFY2(run.ErrorLog.contains(engineWords), qPrintable(run.ErrorLog));
        QVERIFY(DmdTarvoData->connected());
        QCOMPARE(Applications(), rows);
        QCOMPARE(Metadata(), metadata);
        QCOMPARE(Count("TAG_PICTURES"), pictures);
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());
    }

    // A complete backup of some other database restores without an error, but it does not
    // hold the program's tables: the live database stays.
    void backupOfAnotherDatabaseIsRefused()
    {
        const QString isql = QStandardPaths::findExecutable("isql-fb");
        QVERIFY(!isql.isEmpty());
        const QString other = m_folder->file("other.fdb");
        QProcess create;
        create.start(isql, {"-q"});
        QVERIFY(create.waitForStarted());
        create.write(QString("CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD 'masterkey';\n"
                             "CREATE TABLE FARM (A INTEGER);\nCOMMIT;\n")
                         .arg(other)
                         .toUtf8());
        create.closeWriteChannel();
        QVERIFY(create.waitForFinished(60000));
        QVERIFY2(QFileInfo::exists(other), create.readAllStandardError().constData());
        const QString backup = m_folder->file("other.gdk");
        QVERIFY(DatabaseService().Backup(other, backup, {}).Ok());

        const QStringList rows = Applications();
        const TToolRun run = RestoreDatabase(*DmdTarvoData, backup);
        QVERIFY(!run.Ok);
        QVERIFY2(run.ErrorLog.contains("does not hold a TARVO DataBase"), qPrintable(run.ErrorLog));
        QVERIFY2(run.ErrorLog.contains("APPLICATIONS"), qPrintable(run.ErrorLog));
        QCOMPARE(Applications(), rows);
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB"}), QStringList());
    }

    // A restore waits for every other screen to close; one that stays open refuses it.
    void restoreRefusedWhileAScreenStaysOpen()
    {
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        QVERIFY(ExecSql("Delete From APPLICATIONS Where FMNGMTID = 7"));
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList rows = Applications();
        int asked = 0;
        CloseScreensForRestore = [&] {
            ++asked;
            return false;
        };
        const TToolRun run = RestoreDatabase(*DmdTarvoData, m_backup);
        QVERIFY(!run.Ok);
        QVERIFY(run.Refused);
        QCOMPARE(asked, 1);
        QCOMPARE(Applications(), rows);
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());
    }

    // Restore is the cure for a database that cannot be opened: it works unconnected.
    void restoreWithoutAConnection()
    {
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        const QStringList rows = Applications();
        DmdTarvoData->disconnect();
        QVERIFY(Write(m_folder->file("Data/TARVODB.GDB"), "a damaged database"));
        const TToolRun run = RestoreDatabase(*DmdTarvoData, m_backup);
        QVERIFY2(run.Ok, qPrintable(run.ErrorLog));
        QVERIFY(DmdTarvoData->connected());
        QCOMPARE(Applications(), rows);
        QCOMPARE(ReadAll(run.Kept), QByteArray("a damaged database"));
    }

    // Every restore keeps the database it replaces under a name of its own: a second restore
    // never overwrites the first one's copy. The newest three copies stay (an undated one of an
    // earlier version counts by its time); the session's end message names the copy.
    void restoresKeepEachEarlierDatabase()
    {
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        const QStringList backedUp = Applications();
        const QString data = m_folder->file("Data/");
        for (const char *old :
             {"TARVODB.GDB.20200101-000000.bak", "TARVODB.GDB.20230505-120000.bak", "TARVODB.GDB.bak"})
            QVERIFY(Write(data + old, "an old copy"));
        QFile legacy(data + "TARVODB.GDB.bak");
        QVERIFY(legacy.open(QIODevice::ReadWrite));
        QVERIFY(
            legacy.setFileTime(QDateTime(QDate(2021, 6, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
        legacy.close();

        AddApp(55, "BEFORE THE FIRST RESTORE", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList beforeFirst = Applications();
        const TToolRun first = RestoreDatabase(*DmdTarvoData, m_backup);
        QVERIFY2(first.Ok, qPrintable(first.ErrorLog));
        AddApp(66, "BEFORE THE SECOND RESTORE", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList beforeSecond = Applications();
        const TToolRun second = RestoreDatabase(*DmdTarvoData, m_backup);
        QVERIFY2(second.Ok, qPrintable(second.ErrorLog));

        QVERIFY(first.Kept != second.Kept);
        QCOMPARE(KeptCopies(TarvoDatabaseFile()),
                 (QStringList{second.Kept, first.Kept, data + "TARVODB.GDB.20230505-120000.bak"}));
        QCOMPARE(Applications(), backedUp);
        QCOMPARE(ApplicationsOf(first.Kept), beforeFirst);
        QCOMPARE(ApplicationsOf(second.Kept), beforeSecond);
        QCOMPARE(Applications(), backedUp);
    }

    // The restored file takes the live name but does not open: the database from before goes
    // back in its place and stays connected, and the message says it was not changed.
    void restoredFileThatDoesNotOpenPutsTheOldOneBack()
    {
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        AddApp(55, "AFTER THE BACKUP", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList rows = Applications();
        const QStringList metadata = Metadata();
        int spoiled = 0;
        RestoredFileFault = [&](const QString &database) {
            ++spoiled;
            QVERIFY(Write(database, QByteArray(8192, 'z')));
        };
        const TToolRun run = RestoreDatabase(*DmdTarvoData, m_backup);
        RestoredFileFault = nullptr;
        QCOMPARE(spoiled, 1);
        QVERIFY(!run.Ok);
        QVERIFY(!run.Lost);
        QVERIFY2(
            run.ErrorLog.startsWith("Errors trying to RESTORE the DataBase. Your DataBase was NOT changed."),
            qPrintable(run.ErrorLog));
        QVERIFY(DmdTarvoData->connected());
        QCOMPARE(DmdTarvoData->databasePath(), TarvoDatabaseFile());
        QCOMPARE(Applications(), rows);
        QCOMPARE(Metadata(), metadata);
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());
        // And the database still takes writes.
        AddApp(56, "AFTER THE FAILED RESTORE", "N");
        QVERIFY(DmdTarvoData->hardCommit());
    }

    // A restore killed before or after its swap: the program always finds a whole database at
    // its next start, which says what happened and removes what the run left.
    void killedRestoreIsToldAtTheNextStart_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("killed before the swap") << "restore-kept" << false;
        QTest::newRow("killed after the swap") << "restore-swapped" << true;
    }
    void killedRestoreIsToldAtTheNextStart()
    {
        QFETCH(QString, point);
        QFETCH(bool, replaced);
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        const QStringList backedUp = Applications();
        AddApp(55, "AFTER THE BACKUP", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList current = Applications();
        DmdTarvoData->disconnect();
        qputenv("TARVOID_FAULT_POINT", point.toUtf8());
        const TCliRun killed = RunToolsCli({"restore", m_backup});
        qunsetenv("TARVOID_FAULT_POINT");
        QCOMPARE(killed.exitCode, -1);

        // The next start.
        QVERIFY(!PutBackMissingDatabase(TarvoDatabaseFile())); // the live name was never empty
        m_folder->connect();
        DialogSeam::clear();
        TidyDatabaseFolder(TarvoDatabaseFile());
        QCOMPARE(DialogSeam::shown().size(), 1);
        const QString told = DialogSeam::shown().first().text;
        QCOMPARE(Applications(), replaced ? backedUp : current);
        const QStringList kept = KeptCopies(TarvoDatabaseFile());
        if (replaced) {
            QCOMPARE(kept.size(), 1);
            QCOMPARE(told, "The last RESTORE was interrupted after it replaced your DataBase with the Backup "
                           "File. Your DataBase from before the RESTORE is kept in " +
                               QDir::toNativeSeparators(kept.first()) + ".");
            QCOMPARE(ApplicationsOf(kept.first()), current);
        } else {
            QCOMPARE(kept, QStringList());
            QCOMPARE(told, QString("The last RESTORE was interrupted before it replaced your DataBase: your "
                                   "DataBase was NOT changed."));
        }
        QStringList expected{"TARVODB.GDB", "TarvoDB.gdk"};
        for (const QString &copy : kept)
            expected << Name(copy);
        QCOMPARE(Strays(m_folder->file("Data"), expected), QStringList());
        // Told once.
        DialogSeam::clear();
        TidyDatabaseFolder(TarvoDatabaseFile());
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // An earlier version's restore killed between its two renames left no live database, only
    // the kept .bak and the hidden restored file, and a killed backup its partial file: the
    // next start (here tarvoid-cli's) puts the kept database back and says so, and the
    // program's start removes the leftovers.
    void missingDatabaseIsPutBack()
    {
        const QStringList rows = Applications();
        DmdTarvoData->disconnect();
        const QString data = m_folder->file("Data/");
        QVERIFY(QFile::rename(data + "TARVODB.GDB", data + "TARVODB.GDB.bak"));
        QVERIFY(Write(data + ".TARVODB.GDB.0123456789ab.restore", QByteArray(4096, 'r')));
        QVERIFY(Write(data + ".TarvoDB.gdk.ba9876543210.part", QByteArray(4096, 'p')));

        const TCliRun rate = RunToolsCli({"rate"});
        QVERIFY2(rate.exitCode == 0, qPrintable(rate.err));
        QVERIFY2(rate.err.contains("The TARVOID Database was missing: it was put back from its copy " +
                                   QDir::toNativeSeparators(data + "TARVODB.GDB.bak")),
                 qPrintable(rate.err));
        m_folder->connect();
        QCOMPARE(Applications(), rows);
        TidyDatabaseFolder(TarvoDatabaseFile());
        QCOMPARE(Strays(data, {"TARVODB.GDB", "TARVODB.GDB.bak"}), QStringList());
        QCOMPARE(ApplicationsOf(data + "TARVODB.GDB.bak"), rows); // a copy of its own, kept as it was
    }

    // A backup that fails part way, or whose folder is missing, keeps the previous backup
    // byte for byte and leaves no partial file.
    void failedBackupKeepsThePreviousOne()
    {
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        const QByteArray previous = ReadAll(m_backup);
        AddApp(11, "NEWER", "N");
        QVERIFY(DmdTarvoData->hardCommit());
        int lines = 0;
        ServiceLineFault = [&](const QString &) { return ++lines < 5; };
        const TToolRun run = BackupDatabase(*DmdTarvoData, m_backup);
        QVERIFY(!run.Ok);
        QVERIFY2(run.ErrorLog.contains("The previous Backup File was kept"), qPrintable(run.ErrorLog));
        QCOMPARE(ReadAll(m_backup), previous);
        QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());

        ServiceLineFault = nullptr;
        const TToolRun missing = BackupDatabase(*DmdTarvoData, m_folder->file("nowhere/TarvoDB.gdk"));
        QVERIFY(!missing.Ok);
        QVERIFY(!QFileInfo::exists(m_folder->file("nowhere")));

        // A complete backup replaces the previous one.
        QVERIFY(BackupDatabase(*DmdTarvoData, m_backup).Ok);
        QVERIFY(ReadAll(m_backup) != previous);
    }

    // The screen: backup with the Part's texts, progress lines and log lines; cancelling the
    // question writes nothing; a failed restore shows the engine's words and keeps the button.
    void screenBackupAndRestore()
    {
        TarvoLogOpenAppend();
        TFrmBackupRestore form;
        form.SetMode(TFrmBackupRestore::Mode::Backup);
        form.show();
        auto *start = form.findChild<QPushButton *>("btnStartBackup");
        auto *restore = form.findChild<QPushButton *>("btnStartRestore");
        auto *message = form.findChild<QLabel *>("lblMessage");
        auto *status = form.findChild<QStatusBar *>("stbBackupRestore");
        QVERIFY(start->isVisible());
        QVERIFY(!restore->isVisible());
        QCOMPARE(message->text(), QString("Press START button to proceed..."));

        DialogSeam::setNextAnswer(mrNo);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(m_backup));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 QString("Are YOU SURE you want to perform a BACKUP of your entire DataBase?"));

        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(m_folder->file("Data"));
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(m_backup));
        QCOMPARE(DialogSeam::shown().size(), 2); // the question and the folder chooser
        QCOMPARE(DialogSeam::shown().last().caption, QString("Select Destination for Backup Files"));
        QCOMPARE(status->currentMessage(), QString("BACKUP PROCESS CONCLUDED SUCCESSFULLY!"));
        QCOMPARE(message->text(), QString("Backup Process Concluded Succesfully!"));
        QCOMPARE(message->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(start->text(), QString("&Close"));
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("BACKUP/RESTORE PROCEDURES ACCESS"));
        QVERIFY(log.contains("BACKUP Process started at "));
        QVERIFY(log.contains("gbak:")); // the service's progress lines
        TarvoLogOpenAppend();

        // Restore of a file that is not a backup.
        form.SetMode(TFrmBackupRestore::Mode::Restore);
        QVERIFY(restore->isVisible());
        QVERIFY(!start->isVisible());
        const QString bad = m_folder->file("bad.gdk");
        QVERIFY(Write(bad, "nothing"));
        const QStringList rows = Applications();
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(bad);
        QTest::mouseClick(restore, Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().last().kind, DialogSeam::Kind::Error);
        QVERIFY(DialogSeam::shown().last().text.contains("Your DataBase was NOT changed"));
        QCOMPARE(status->currentMessage(), QString("RESTORE PROCESS FAILED!"));
        QCOMPARE(restore->text(), QString("Start &Restore"));
        QVERIFY(restore->isEnabled());
        QCOMPARE(Applications(), rows);

        // Then the good backup.
        QVERIFY(ExecSql("Delete From APPLICATIONS"));
        QVERIFY(DmdTarvoData->hardCommit());
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(m_backup);
        QTest::mouseClick(restore, Qt::LeftButton);
        QCOMPARE(status->currentMessage(), QString("RESTORE PROCESS CONCLUDED SUCCESSFULLY!"));
        QCOMPARE(Applications(), rows);
        const QStringList kept = KeptCopies(TarvoDatabaseFile());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(message->text(),
                 "Restore Process Concluded Succesfully!\nYour DataBase from before the RESTORE "
                 "is kept in " +
                     QDir::toNativeSeparators(kept.first()) + ".");
        QVERIFY(form.close());
        TarvoLogClose();
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile))
                    .contains("Access to Backup/Restore Process Terminated on: "));
    }

    // tarvoid-cli: exit 0 only on a proven success; bad files leave the database in place.
    void commandLine()
    {
        const QStringList rows = Applications();
        DmdTarvoData->disconnect(); // the companion needs the file to itself
        const TCliRun backup = RunToolsCli({"backup"});
        QCOMPARE(backup.exitCode, 0);
        QCOMPARE(backup.out, "backed up\t" + QDir::toNativeSeparators(m_backup) + "\n");

        QVERIFY(Write(m_folder->file("garbage.gdk"), QByteArray(2048, 'g')));
        QVERIFY(Write(m_folder->file("short.gdk"), Prefix(m_backup, QFileInfo(m_backup).size() * 2 / 3)));
        for (const QString &bad : QStringList{"garbage.gdk", "short.gdk", "missing.gdk"}) {
            const TCliRun run = RunToolsCli({"restore", m_folder->file(bad)});
            QVERIFY2(run.exitCode == 1, qPrintable(bad + ": " + run.err));
            QVERIFY2(run.err.contains("Your DataBase was NOT changed") || bad == QLatin1String("missing.gdk"),
                     qPrintable(run.err));
            QCOMPARE(run.out, QString());
            QCOMPARE(Strays(m_folder->file("Data"), {"TARVODB.GDB", "TarvoDB.gdk"}), QStringList());
        }

        m_folder->connect();
        QCOMPARE(Applications(), rows);
        const TCliRun held = RunToolsCli({"restore", m_backup});
        QCOMPARE(held.exitCode, 2);
        QVERIFY(held.err.contains("is in use by another process"));
        QCOMPARE(RunToolsCli({"backup"}).exitCode, 2);
        QVERIFY(ExecSql("Delete From APPLICATIONS"));
        QVERIFY(DmdTarvoData->hardCommit());
        DmdTarvoData->disconnect();

        const TCliRun good = RunToolsCli({"restore", m_backup});
        QVERIFY2(good.exitCode == 0, qPrintable(good.err));
        const QStringList kept = KeptCopies(TarvoDatabaseFile());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(good.out, "restored\t" + QDir::toNativeSeparators(m_backup) + "\nkept\t" +
                               QDir::toNativeSeparators(kept.first()) + "\n");
        m_folder->connect();
        QCOMPARE(Applications(), rows);

        QCOMPARE(RunToolsCli({"restore"}).exitCode, 1);
        QCOMPARE(RunToolsCli({"backup", "a", "b"}).exitCode, 1);
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_backup;
};

QTEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
