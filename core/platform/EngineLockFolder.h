#pragma once

#include <QString>

// The embedded engine keeps the lock files of every database it opens in one folder,
// /tmp/firebird, made by the first process that needs it for the engine's group (mode 0770):
// an ordinary user outside that group can then open no database at all. A user's own program
// folder needs nobody else's locks (and the engine still locks the database file itself, so a
// second process is refused whatever its lock folder), so an ordinary user's engine keeps them in
// a folder of that user's own, /tmp/firebird-<uid> (mode 0700), named to the engine by
// FIREBIRD_LOCK. Root, and an environment that sets FIREBIRD_LOCK, keep the engine's choice.
// Call before the first connection. Returns the folder set, or empty.
QString UseOwnEngineLockFolder();

// The folder for the user ID Uid, made (mode 0700) when missing; empty when it cannot be used
// (it exists but is not a folder of that user's alone: another user may have planted it).
QString OwnEngineLockFolder(const QString &TempDir, unsigned Uid);
