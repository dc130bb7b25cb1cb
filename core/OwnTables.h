#pragma once
// The program's own tables, beside those of the association's layout: the submissions in
// progress (SUBMIT_RUNS), the program versions that checked a shared database (SCHEMA_CHECKED)
// and the lock rows of work that spans several commits (TARVO_LOCKS). The delivered database
// holds them and the start-up checks make them in an older file; no run ever creates them.

#include <QStringList>

// Makes each own table usable: creates a missing one, adds a column a later version gave it, and
// drops and creates again one that cannot be read (left without its format by a process killed
// while creating it, or made with another layout); their rows only describe work in progress,
// which such a table cannot tell anyway. Each change is logged; a table that cannot be made is
// reported (box and log). False when one could not be made.
bool EnsureOwnTables();

// The names of the own tables.
QStringList OwnTableNames();

// Whether Table exists but answers no statement: the catalogue holds it without a format (its
// creation was cut short) or a plain select of it fails. False for a table that does not exist.
// Table is one of the program's own names, never a value.
bool TableCannotBeRead(const QString &Table);
