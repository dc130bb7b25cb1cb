#pragma once
// Whether a failed connection was refused because another process (tarvoid-cli, another copy
// of the program) holds the database file: the embedded engine lets one process open it.

class QSqlError;

bool DatabaseHeldByAnotherProcess(const QSqlError &Error);
