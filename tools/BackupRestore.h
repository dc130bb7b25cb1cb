#pragma once
// Backup and restore of the program's database through the engine's services, shared by the
// Backup and Restore screen and tarvoid-cli. Both keep the old copy until the new one is
// proven whole:
//  - a backup is written under a temporary name beside the chosen file and renamed over the
//    previous backup only when the service ended without an error;
//  - a restore goes into a new temporary database beside the live one; only when the service
//    ended without an error, no output line tells of one, and the new file opens and holds the
//    program's tables are the other screens closed, the connection closed, the live file kept
//    under a dated name (DatabaseCopies.h: another name of the same file, the newest three
//    kept), the new one renamed over the live name in one step, the connection opened again,
//    the start-up checks run and the reference arrays reloaded. Any failure removes the
//    temporary file and leaves the live database as it was (put back from the kept copy when
//    the restored file does not open); a restore killed at any moment is told of at the next
//    start. Both first remove what killed runs left.
// On a database server both run through its service manager with the server's paths; a
// restore there is described with RestoreDatabase.

#include <QString>
#include <QStringList>
#include <functional>

class TDmdTarvoData;

struct TToolRun {
    bool Ok = false;
    QString Error;        // what failed, in the user's language, with the engine's text
    QString ErrorLog;     // the same in English, for the log
    QStringList Lines;    // the service's progress lines
    bool Refused = false; // a screen stayed open (nothing was changed)
    bool Lost = false;    // the database could not be put back after a failed restore
    QString Kept;         // a restore: the file that holds the database from before it
};

// The backup file's name, and its folder when none is chosen: the program folder's Data/.
inline constexpr const char *BackupFileName = "TarvoDB.gdk";
QString DefaultBackupFolder();

// The file the live database is kept as by a restore on a database server (which renames
// nothing): a backup of it, beside it on the server. The embedded file is kept as a dated copy
// (KeptCopyName).
QString RestoredBackupOfLive(const QString &database, bool server = false);

// Each progress line of the service as it arrives (it has been logged already).
using TToolLine = std::function<void(const QString &line)>;

// Backs the data module's database up into file (an existing file is replaced only by a
// complete new backup). Open work is committed first.
TToolRun BackupDatabase(TDmdTarvoData &data, const QString &file, const TToolLine &line = {});

// Restores the database from file as described above. The data module may be unconnected
// (the program started without a usable database); it is connected to the restored file on
// success, and to the unchanged live file after a failure when it was connected before.
TToolRun RestoreDatabase(TDmdTarvoData &data, const QString &file, const TToolLine &line = {});

// Installed by the program: asks every other working screen to close through its own close
// handling (so unsaved work is offered for saving); false when one stays open.
inline std::function<bool()> CloseScreensForRestore;
// Installed by the program: the database was replaced and reconnected (menus follow).
inline std::function<void()> DatabaseRestored;
// Tests: called once the restored file took the live name, before it is opened (a test spoils
// it there to see the kept database put back).
inline std::function<void(const QString &database)> RestoredFileFault;
// Tests: called with each service line; returning false makes the run fail at that line (the
// service still ends before the run is cleaned up).
inline std::function<bool(const QString &line)> ServiceLineFault;
