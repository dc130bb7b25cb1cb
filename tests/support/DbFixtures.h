#pragma once
// The rows tests start from, on the test's connection to its copy of the delivered database:
// statements and their results as text, and plain herd accounts, applications, sires and tag
// types, each with the values of an ordinary case and the columns a test changes.

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Runs one statement with its values bound and commits; a failure is a warning (with the
// engine's text) and false, after a rollback.
bool ExecSql(const QString &Sql, const QVariantMap &Values = {});
// The rows of a query, each as its trimmed values joined by Separator ("<null>" for null);
// one "ERROR ..." row when it fails.
QStringList QueryRows(const QString &Sql, const QVariantMap &Values = {}, QChar Separator = u'|');
// Inserts one row of Columns into Table and commits.
bool InsertRow(const QString &Table, const QVariantMap &Columns);

// A herd account profile Code + Sequence: Herdbook, ID option 0, pedigrees not requested, names
// typed by hand, no USDA tags, custom tags, tag series or rush; Changes override columns.
bool AddAccountRow(const QString &Code, int Sequence, const QVariantMap &Changes = {});
// A pending application of a female calf: Herdbook, AI, one calf, the account's settings, ID
// option 4, nothing requested; Changes override columns (FACCHIST 'Y' with FDATSUBM for a
// submitted copy).
QVariantMap PlainApplication(int MngmtId, const QString &AccNmbr);
bool AddApplication(int MngmtId, const QString &AccNmbr, const QVariantMap &Changes = {});
// A user sire with its NAAB code (stud, breed and bull number taken from it).
bool AddUserSire(const QString &Naab, const QString &Reg, const QString &ShortName,
                 const QString &Country = QStringLiteral("USA"));
// A tag type: size 3, one tag, white, front and back printed; Changes override columns.
bool AddTagType(const QString &Code, const QString &Name, const QVariantMap &Changes = {});
