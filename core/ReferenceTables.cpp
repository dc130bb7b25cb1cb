/*
 * Clears and fills reference tables through the shared DmdTarvoData connection. CleanTable deletes
 * every row of a table. InputDelimitedFile loads a comma-separated file through LoadDelimitedRows,
 * which prepares one insert and runs it once per line. TextParameters first turns that insert's
 * placeholders into text parameters. Both entry points report failures through ReportDbError and
 * call hardCommit whatever the outcome. LoadDelimitedRows stops at the first bad line and leaves
 * the commit to its caller.
 */
#include "ReferenceTables.h"

#include "TarvoDataModule.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Wide enough for any column the loaded tables hold; the engine refuses longer values.
constexpr int MaxFieldLength = 1000;

// A table name, optionally followed by a column list: "COUNTRIES" or "APPLICATIONS (A, B)".
bool IsTableReference(const QString &table)
{
    // The name is pasted into the statement text, so only an identifier, optionally followed by a
    // parenthesised list of identifiers, passes. "APPLICATIONS (A, B)" matches; two words such as
    // "A B" do not.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*[A-Za-z_][A-Za-z0-9_$]*\s*(\(\s*[A-Za-z_][A-Za-z0-9_$]*(\s*,\s*[A-Za-z_][A-Za-z0-9_$]*)*\s*\))?\s*$)"));
    return re.match(table).hasMatch();
}

// The table's own name, without a column list, for messages.
QString TableName(const QString &table)
{
    return table.section('(', 0, 0).trimmed();
}

QSqlError OwnError(const QString &text)
{
    return QSqlError(QString(), text, QSqlError::StatementError);
}

// The value list with every placeholder (":NAME" or "?") turned into a positional text
// parameter, so that the engine, not the client, converts each value to its column's type
// (and refuses what does not convert). Quoted literals are left as they are.
QString TextParameters(const QString &fields, int &count)
{
    const QString param = QStringLiteral("CAST(? AS VARCHAR(%1))").arg(MaxFieldLength);
    QString out;
    count = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QChar c = fields.at(i);
        // Each quote toggles literal mode. A doubled quote inside a literal toggles twice, so the
        // mode stays correct.
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
        } else if (!quoted && c == u'?') {
            out += param;
            ++count;
        } else if (!quoted && c == u':' && i + 1 < fields.size() &&
                   (fields.at(i + 1).isLetter() || fields.at(i + 1) == u'_')) {
            ++i;
            while (i + 1 < fields.size() && (fields.at(i + 1).isLetterOrNumber() || fields.at(i + 1) == u'_'))
                ++i;
            out += param;
            ++count;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

bool CleanTable(const QString &ATable)
{
    const QString message = "Errors trying to Open " + ATable + " TABLE for Cleaning Table.";
    // Column lists are refused too, since a delete takes only a table name.
    if (!IsTableReference(ATable) || ATable.contains('(')) {
        ReportDbError(nullptr, message, OwnError("Invalid table name."));
        return false;
    }
    QSqlError error;
    const bool ok = DmdTarvoData && DmdTarvoData->execSql("Delete From " + ATable.trimmed(), {}, &error);
    if (!ok)
        ReportDbError(nullptr, message, DmdTarvoData ? error : OwnError("No database connection."));
    // The commit runs even after a failed delete.
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
    return ok;
}

bool LoadDelimitedRows(const QString &ATable, const QString &AFile, const QString &AFields, QSqlError *error,
                       int *rows)
{
    if (rows)
        *rows = 0;
    auto fail = [error](const QSqlError &e) {
        if (error)
            *error = e;
        return false;
    };
    if (!IsTableReference(ATable))
        return fail(OwnError("Invalid table name."));
    if (!DmdTarvoData)
        return fail(OwnError("No database connection."));

    QFile file(AFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(OwnError(file.errorString()));
    const QString text = DecodeFileText(file.readAll());
    file.close();

    int expected = 0;
    const QString sql = "Insert into " + ATable.trimmed() + " values " + TextParameters(AFields, expected);
    QSqlQuery query = DmdTarvoData->newQuery(); // starts the transaction
    if (!query.prepare(sql))
        return fail(query.lastError());

    // Fields are split at every comma with no quoting, so a value cannot hold a comma. Line
    // numbers in messages count blank lines too.
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("Line %1: ").arg(n + 1);
        if (line.contains(QChar(0)))
            return fail(OwnError(where + QStringLiteral("a NUL byte.")));
        const QStringList values = line.split(u',');
        // Each line must give exactly as many fields as the value list has placeholders.
        if (values.size() != expected)
            return fail(OwnError(
                where + QStringLiteral("%1 fields found, %2 expected.").arg(values.size()).arg(expected)));
        for (int i = 0; i < expected; ++i)
            query.bindValue(i, values.at(i).isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                      : QVariant(values.at(i)));
        if (!query.exec()) {
            const QSqlError e = query.lastError();
            // Keeps the driver text and error type, and puts the line number in front of the
            // database text.
            return fail(QSqlError(e.driverText(), where + e.databaseText(), e.type()));
        }
        if (rows)
            ++*rows;
    }
    return true;
}

bool InputDelimitedFile(const QString &ATable, const QString &AFile, const QString &AFields)
{
    const QString message =
        "Errors trying to Load " + TableName(ATable) + " TABLE from " + QFileInfo(AFile).fileName() + ".";
    QSqlError error;
    const bool ok = LoadDelimitedRows(ATable, AFile, AFields, &error);
    if (!ok)
        ReportDbError(nullptr, message, error);
    // hardCommit runs whether or not the load succeeded. If it fails, the result is false even
    // after a good load.
    if (DmdTarvoData && !DmdTarvoData->hardCommit()) {
        ReportDbError(nullptr, message, DmdTarvoData->database().lastError());
        return false;
    }
    return ok;
}
