#pragma once
// The database file's kept copies and what killed backups and restores leave beside it.
//
// A restore keeps the database it replaces as a dated copy beside it ("TARVODB.GDB." +
// yyyyMMdd-HHmmss + ".bak"; the newest three are kept), made by a hard link (a copy where the
// disk has none) before the restored file takes the live name in one rename, so the live name
// always holds a whole database. A note beside the database names the kept copy and the
// restored file while the restore runs; a restore killed at any moment is told at the next
// start: whether it had replaced the database, and which file holds the one from before.

#include <QDateTime>
#include <QString>
#include <QStringList>

// A hidden name beside Target that nothing holds yet: "." + its name + "." + 12 random hex
// digits + Suffix. Files of this form left in the database's folder are a killed run's.
QString TemporaryNameBeside(const QString &Target, const QString &Suffix);

// The name of the kept copy of Database made at When (a later number when one of that name
// exists already).
QString KeptCopyName(const QString &Database, const QDateTime &When);
// The kept copies beside Database, newest first: the dated ones and the undated ".bak" of
// earlier versions (by its time).
QStringList KeptCopies(const QString &Database);
// Removes the kept copies beyond the newest Keep.
void PruneKeptCopies(const QString &Database, int Keep = 3);

// Keeps Database as Kept: a hard link to the same file, or a copy where the disk cannot link.
// The database must be closed. False with the reason.
bool KeepDatabaseAs(const QString &Database, const QString &Kept, QString &Reason);
// Makes Database hold Kept again (a link, or a copy when Copy or where the disk cannot link, then
// one rename), leaving Kept in place.
bool PutKeptCopyBack(const QString &Kept, const QString &Database, QString &Reason, bool Copy = false);

// The note of a restore in progress beside Database: the kept copy and the restored file.
bool WriteRestoreNote(const QString &Database, const QString &Kept, const QString &Restored);
void RemoveRestoreNote(const QString &Database);

// Start-up, before the database is opened: a missing Database with a kept copy beside it gets
// a copy of the newest one; said in a box and logged. True when it was put back.
bool PutBackMissingDatabase(const QString &Database);

// Once this program alone holds Database (its start-up, and before a backup or a restore):
// tells of an interrupted restore (box and log) and removes the files of killed runs in the
// database's folder: restored files and backups under their hidden temporary names, and a kept
// copy that is only another name of the live file (a restore killed before its swap).
void TidyDatabaseFolder(const QString &Database);
// Removes the hidden temporary files that killed backups left beside Target (".name.<id>.part").
void RemoveBackupLeftovers(const QString &Target);
