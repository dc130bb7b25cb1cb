#include "BackupRestore.h"

#include "DatabaseService.h"
#include "ToolFiles.h"

#include "core/DatabaseCopies.h"
#include "core/FaultPoint.h"
#include "core/SchemaChecks.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {
QString Tr(const char *text)
{
    return QCoreApplication::translate("BackupRestore", text);
}

// Runs the service, logging each line and handing it on; a fault of the tests' seam makes
// the run fail at that line.
TServiceRun RunLogged(const std::function<TServiceRun(const TServiceLine &)> &service, const TToolLine &line,
                      bool &faulted)
{
    faulted = false;
    return service([&](const QString &text) {
        TarvoLogWriteLn(text);
        if (line)
            line(text);
        if (ServiceLineFault && !faulted && !ServiceLineFault(text))
            faulted = true;
    });
}

// The engine's own words for a failed run: its error, else the output lines that tell of one.
QString EngineText(const TServiceRun &run)
{
    if (!run.ErrorText.isEmpty())
        return run.ErrorText;
    QStringList errors;
    for (const QString &text : run.Lines)
        if (text.contains(QLatin1String("ERROR")))
            errors << text.trimmed();
    return errors.join('\n');
}

void Fail(TToolRun &result, const char *message, const QString &engineText)
{
    result.Ok = false;
    result.Error = Tr(message) + (engineText.isEmpty() ? QString() : "\n" + engineText);
    result.ErrorLog = QString::fromLatin1(message) + (engineText.isEmpty() ? QString() : "\n" + engineText);
    TarvoLogError(QString::fromLatin1(message), engineText);
}

// The tables every database of the program holds, whatever its age.
const QStringList &ProgramTables()
{
    static const QStringList tables{"HERD_ACCOUNT", "APPLICATIONS",   "PENDING_DAMS", "TAG_TYPES",
                                    "TAG_SERIES",   "TAG_ASSIGNMENT", "USER_SIRES",   "MASTER_SIRES",
                                    "BREEDS",       "COUNTRIES",      "SUBMIT",       "IMPORTS",
                                    "UPDATES_CTL",  "USER_OPTIONS"};
    return tables;
}

// Opens the restored database (a file, or host/port:path on a server with its login) on a
// connection of its own and checks that it holds the program's tables; the connection is closed
// again before returning.
bool HoldsProgramTables(const QString &database, QString &reason,
                        const QString &user = QStringLiteral("SYSDBA"),
                        const QString &password = QStringLiteral("masterkey"))
{
    const QString name = "tarvo-restored-" + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", name);
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        if (!db.open()) {
            reason = db.lastError().text().trimmed();
        } else {
            QSqlQuery q(db);
            QStringList found;
            if (q.exec("Select Trim(RDB$RELATION_NAME) From RDB$RELATIONS Where RDB$SYSTEM_FLAG = 0")) {
                while (q.next())
                    found << q.value(0).toString().trimmed().toUpper();
                QStringList missing;
                for (const QString &table : ProgramTables())
                    if (!found.contains(table))
                        missing << table;
                ok = missing.isEmpty();
                if (!ok)
                    reason = "Missing tables: " + missing.join(", ");
            } else {
                reason = q.lastError().text().trimmed();
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Asks the other screens to close before the database is replaced; false (the run refused)
// when one stays open.
bool OtherScreensClosed(TToolRun &result)
{
    if (!CloseScreensForRestore || CloseScreensForRestore())
        return true;
    result.Refused = true;
    Fail(result,
         QT_TRANSLATE_NOOP(
             "BackupRestore",
             "Please close every other screen before the RESTORE. Your DataBase was NOT changed."),
         QString());
    return false;
}

// After the swap: the start-up checks bring the restored file to the current layout and the
// reference arrays reload. The session keeps its preferences and its language.
void AfterSwap()
{
    const int language = FLanguage;
    RunSchemaChecks();
    if (FLanguage != language)
        ApplyLanguage(language);
    LoadReferenceArrays();
    if (DatabaseRestored)
        DatabaseRestored();
}
} // namespace

QString DefaultBackupFolder()
{
    return MainProgPath + "Data";
}

QString RestoredBackupOfLive(const QString &database, bool server)
{
    return database + (server ? ".bak.gdk" : ".bak");
}

TToolRun BackupDatabase(TDmdTarvoData &data, const QString &file, const TToolLine &line)
{
    TToolRun result;
    // On a database server its own service manager makes the backup, of the database as the
    // server names it, into a file the server writes (a folder that it and this computer share).
    const bool server = data.serverMode();
    const QString database = server                          ? data.location().Path
                             : data.databasePath().isEmpty() ? TarvoDatabaseFile()
                                                             : data.databasePath();
    TServerService serverService(data.location());
    TDatabaseService &service = server ? static_cast<TDatabaseService &>(serverService) : DatabaseService();
    if (data.connected())
        data.hardCommit(); // open work goes into the backup
    const QFileInfo target(file);
    if (!target.absoluteDir().exists()) {
        Fail(result, QT_TRANSLATE_NOOP("BackupRestore", "The folder for the Backup File does not exist."),
             QDir::toNativeSeparators(target.absolutePath()));
        return result;
    }
    // What killed runs left goes first.
    RemoveBackupLeftovers(target.absoluteFilePath());
    if (!server && data.connected())
        TidyDatabaseFolder(database);
    const QString temporary = TemporaryBeside(target.absoluteFilePath(), ".part");
    bool faulted = false;
    const TServiceRun run = RunLogged(
        [&](const TServiceLine &each) { return service.Backup(database, temporary, each); }, line, faulted);
    result.Lines = run.Lines;
    const QFileInfo written(temporary);
    QString reason;
    if (!run.Ok() || faulted || !written.exists() || written.size() == 0) {
        QFile::remove(temporary);
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to BACKUP the DataBase. The previous Backup File was kept."),
             faulted ? QStringLiteral("The backup was interrupted.") : EngineText(run));
        return result;
    }
    if (!ReplaceFile(temporary, target.absoluteFilePath(), reason)) {
        QFile::remove(temporary);
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to BACKUP the DataBase. The previous Backup File was kept."),
             reason);
        return result;
    }
    result.Ok = true;
    return result;
}

namespace {
// A restore on a database server, through its service manager (paths are the server's own).
// The server cannot rename its files, so the old copy is kept as a backup instead:
//  1. the chosen backup is restored beside the live database and proven (the service ended
//     without an error and the copy holds the program's tables), then that copy is dropped;
//  2. the other screens close and the live database is backed up beside itself
//     (RestoredBackupOfLive);
//  3. the chosen backup is restored over the live database. The server refuses while another
//     computer is connected (nothing changed: they are asked to close the program); any other
//     failure restores the kept copy over it again.
TToolRun RestoreOnServer(TDmdTarvoData &data, const QString &file, const TToolLine &line)
{
    TToolRun result;
    const TDatabaseLocation live = data.location();
    if (!live.Path.contains(u'/') && !live.Path.contains(u'\\')) {
        // An alias names no folder on the server to restore beside.
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "The DataBase is named by an alias on its server: it is restored there by "
                               "its administrator. Your DataBase was NOT changed."),
             live.Text());
        return result;
    }
    TServerService service(live);
    const QString user = live.User, password = live.Password;
    TDatabaseLocation proof = live;
    proof.Path = live.Path + QStringLiteral(".restore");
    const auto dropProof = [&] {
        QString why;
        if (!service.Drop(proof.Path, why))
            TarvoLogError(QStringLiteral("The restored copy could not be removed from the server: ") +
                              proof.Text(),
                          why);
    };
    bool faulted = false;
    TServiceRun run = RunLogged(
        [&](const TServiceLine &each) { return service.Replace(file, proof.Path, each); }, line, faulted);
    result.Lines = run.Lines;
    QString reason;
    if (!run.Ok() || faulted) {
        dropProof();
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to RESTORE the DataBase. Your DataBase was NOT changed."),
             faulted ? QStringLiteral("The restore was interrupted.") : EngineText(run));
        return result;
    }
    const bool holds = HoldsProgramTables(proof.Text(), reason, user, password);
    dropProof();
    if (!holds) {
        Fail(result,
             QT_TRANSLATE_NOOP(
                 "BackupRestore",
                 "The Backup File does not hold a TARVO DataBase. Your DataBase was NOT changed."),
             reason);
        return result;
    }
    if (!OtherScreensClosed(result))
        return result;

    const bool wasConnected = data.connected();
    const QString kept = RestoredBackupOfLive(live.Path, true);
    if (wasConnected)
        data.hardCommit(); // open work goes into the kept copy
    run = RunLogged([&](const TServiceLine &each) { return service.Backup(live.Path, kept, each); }, line,
                    faulted);
    result.Lines += run.Lines;
    // A database that cannot be opened cannot be kept either; it is the one to replace.
    const bool keptOk = run.Ok() && !faulted;
    if (!keptOk && wasConnected) {
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to keep a copy of your DataBase before the RESTORE. Your "
                               "DataBase was NOT changed."),
             faulted ? QStringLiteral("The backup was interrupted.") : EngineText(run));
        return result;
    }

    data.disconnect();
    run = RunLogged([&](const TServiceLine &each) { return service.Replace(file, live.Path, each); }, line,
                    faulted);
    result.Lines += run.Lines;
    QSqlError error;
    if (run.Ok() && !faulted && data.connectTo(live, &error)) {
        AfterSwap();
        result.Kept = kept;
        result.Ok = true;
        return result;
    }
    const QString engine = faulted     ? QStringLiteral("The restore was interrupted.")
                           : !run.Ok() ? EngineText(run)
                                       : error.text().trimmed();
    if (!faulted && TServerService::ReplaceRefusedInUse(run)) {
        if (wasConnected)
            data.connectTo(live);
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Other computers are working with the DataBase. Ask them to close TARVO, then "
                               "RESTORE again. Your DataBase was NOT changed."),
             engine);
        return result;
    }
    // The live database may be gone or half restored: the kept copy goes back in its place.
    bool back = false;
    if (keptOk) {
        run = RunLogged([&](const TServiceLine &each) { return service.Replace(kept, live.Path, each); },
                        line, faulted);
        result.Lines += run.Lines;
        back = run.Ok() && !faulted && (!wasConnected || data.connectTo(live));
    }
    if (back) {
        Fail(
            result,
            QT_TRANSLATE_NOOP("BackupRestore",
                              "Errors trying to RESTORE the DataBase. Your DataBase was put back as it was."),
            engine);
    } else if (keptOk) {
        result.Lost = true;
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to RESTORE the DataBase, and your DataBase could not be put "
                               "back. A copy of it was kept on the server:"),
             kept + u'\n' + engine);
    } else {
        // Nothing could be kept: the database did not open before the restore either.
        result.Lost = true;
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to RESTORE the DataBase. Your DataBase could not be opened "
                               "before the RESTORE either."),
             engine);
    }
    return result;
}
} // namespace

TToolRun RestoreDatabase(TDmdTarvoData &data, const QString &file, const TToolLine &line)
{
    if (data.serverMode())
        return RestoreOnServer(data, file, line);
    TToolRun result;
    const QString database = data.databasePath().isEmpty() ? TarvoDatabaseFile() : data.databasePath();
    const QFileInfo source(file);
    if (!source.isFile() || !source.isReadable()) {
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "The Backup File cannot be read. Your DataBase was NOT changed."),
             QDir::toNativeSeparators(source.absoluteFilePath()));
        return result;
    }
    // What killed runs left goes first (and an interrupted restore is told of).
    TidyDatabaseFolder(database);
    const QString temporary = TemporaryBeside(database, ".restore");
    bool faulted = false;
    const TServiceRun run = RunLogged(
        [&](const TServiceLine &each) {
            return DatabaseService().Restore(source.absoluteFilePath(), temporary, each);
        },
        line, faulted);
    result.Lines = run.Lines;
    QString reason;
    if (!run.Ok() || faulted) {
        QFile::remove(temporary);
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to RESTORE the DataBase. Your DataBase was NOT changed."),
             faulted ? QStringLiteral("The restore was interrupted.") : EngineText(run));
        return result;
    }
    if (!HoldsProgramTables(temporary, reason)) {
        QFile::remove(temporary);
        Fail(result,
             QT_TRANSLATE_NOOP(
                 "BackupRestore",
                 "The Backup File does not hold a TARVO DataBase. Your DataBase was NOT changed."),
             reason);
        return result;
    }
    if (!OtherScreensClosed(result)) {
        QFile::remove(temporary);
        return result;
    }

    // The swap. The live file is kept first under a dated name (another name of the same file,
    // or a copy), then the restored one takes the live name in one rename: the live name always
    // holds a whole database. A note beside it lets the next start tell of a killed restore.
    const bool wasConnected = data.connected();
    data.disconnect(); // open work is committed
    const bool liveExists = QFileInfo::exists(database);
    const QString kept = liveExists ? KeptCopyName(database, QDateTime::currentDateTime()) : QString();
    const auto notChanged = [&](const QString &why) {
        QFile::remove(temporary);
        if (!kept.isEmpty())
            QFile::remove(kept);
        RemoveRestoreNote(database);
        if (wasConnected)
            data.connectTo(database);
        Fail(result,
             QT_TRANSLATE_NOOP("BackupRestore",
                               "Errors trying to RESTORE the DataBase. Your DataBase was NOT changed."),
             why);
        return result;
    };
    if (!WriteRestoreNote(database, kept, temporary))
        return notChanged(
            QStringLiteral("The note of the RESTORE could not be written beside the DataBase."));
    if (liveExists && !KeepDatabaseAs(database, kept, reason))
        return notChanged(reason);
    FaultPoint("restore-kept");
    if (!ReplaceFile(temporary, database, reason))
        return notChanged(reason);
    FaultPoint("restore-swapped");
    if (RestoredFileFault)
        RestoredFileFault(database);
    QSqlError error;
    if (!data.connectTo(database, &error)) {
        // The restored file does not open after all: the kept one goes back in its place.
        const QString why = error.text().trimmed();
        data.disconnect();
        QString back;
        if (liveExists && PutKeptCopyBack(kept, database, back) &&
            (!wasConnected || data.connectTo(database))) {
            QFile::remove(kept);
            RemoveRestoreNote(database);
            Fail(result,
                 QT_TRANSLATE_NOOP("BackupRestore",
                                   "Errors trying to RESTORE the DataBase. Your DataBase was NOT changed."),
                 why);
            return result;
        }
        result.Lost = true;
        RemoveRestoreNote(database);
        if (!liveExists) {
            QFile::remove(database);
            Fail(result,
                 QT_TRANSLATE_NOOP(
                     "BackupRestore",
                     "Errors trying to RESTORE the DataBase: the restored DataBase does not open."),
                 why);
            return result;
        }
        Fail(result,
             QT_TRANSLATE_NOOP(
                 "BackupRestore",
                 "Errors trying to RESTORE the DataBase: the restored DataBase does not open, and "
                 "your DataBase could not be put back in its place. It is kept in:"),
             QDir::toNativeSeparators(kept) + u'\n' + why + (back.isEmpty() ? QString() : u'\n' + back));
        return result;
    }
    result.Kept = kept;
    AfterSwap();
    PruneKeptCopies(database);
    RemoveRestoreNote(database);
    result.Ok = true;
    return result;
}
