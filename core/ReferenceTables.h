#pragma once
// Emptying and loading tables from the association's delimited text files (the reference
// updates of master sires, breeds and countries, and the archives of submitted applications).
//
// Table names and value lists are the program's own constants, never user input; the values
// read from a file are always bound as parameters.

#include <QString>

class QSqlError;

// Deletes every row of ATable and commits. A failure shows the error box and writes the log
// line "Errors trying to Open <table> TABLE for Cleaning Table." with the engine's text;
// returns false then.
bool CleanTable(const QString &ATable);

// Inserts one row per line of the text file AFile with "Insert into " + ATable + " values " +
// AFields, AFields being the value list of placeholders such as "(:COUN, :CODE, :ISO3)".
// ATable may carry a column list: "APPLICATIONS (FMNGMTID, FACCNMBR)".
//
// The file: one row per line (CR LF or LF), fields separated by commas, no quoting, as many
// fields as AFields has placeholders, in the order of the placeholders. UTF-8 (a byte-order
// mark is skipped) when the bytes are valid UTF-8, else Windows-1252. Empty lines are skipped.
// Each field is bound as text and converted to the column's type by the engine; an empty
// field is stored as null.
//
// All lines run in the data module's transaction, which is committed at the end. The first
// line that fails (wrong number of fields, a value the engine refuses) stops the load: it is
// reported in the error box and the log, the lines before it are committed, and the result is
// false. A file that cannot be read is reported the same way and loads nothing.
bool InputDelimitedFile(const QString &ATable, const QString &AFile, const QString &AFields);

// The rows of AFile inserted into ATable as InputDelimitedFile does, inside the data module's
// transaction, neither committed nor reported: the caller decides (a reference table is
// replaced all at once or not at all). Stops at the first bad line (a NUL byte never loads);
// error names the line. *rows (when given) counts the rows inserted.
bool LoadDelimitedRows(const QString &ATable, const QString &AFile, const QString &AFields, QSqlError *error,
                       int *rows = nullptr);
