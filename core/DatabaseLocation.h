#pragma once
// Where the database lives. Without a setting it is the embedded file below the program folder
// (Data/TARVODB.GDB), as always. An office that shares one database names a database server:
// "host[/port]:path" with its user and password, in the settings file of the program folder
// (readable by its owner only) or, for scripts, in the environment. A setting that cannot be used
// is an error, never a reason to fall back to the local file.

#include <QString>

struct TDatabaseLocation {
    bool Server = false; // false: the embedded file
    QString Host;
    int Port = -1; // -1: the server's own port
    QString Path;  // the database's path (or alias) on the server
    QString User;
    QString Password;
    QString Error; // why the setting cannot be used ("" when it can)
    // host[/port]:path, as the log and the messages name it.
    QString Text() const;
};

// The settings file: the program folder's "TarvoDB.conf", lines "database = host[/port]:path",
// "user = name", "password = secret"; '#' starts a comment line.
QString DatabaseSettingsFile();

// TARVOID_DATABASE (with TARVOID_DATABASE_USER and TARVOID_DATABASE_PASSWORD) when set, else the
// settings file when present, else the embedded file. Needs the program paths.
TDatabaseLocation ReadDatabaseLocation();

// Parses "host[/port]:path"; false with Error set when it does not name a server and a path.
bool ParseServerLocation(const QString &Text, TDatabaseLocation &Location);
