/*
 * Makes sure the program's own tables exist in the layout it needs. Each table of the list is
 * looked up in the engine's catalogue and its columns are compared with the list. Columns marked
 * as later are added with Alter Table, a table that cannot be read is dropped and created again,
 * and a missing table is created. Every schema statement runs and commits in its own transaction,
 * and a failure is shown in a box and logged. Fault points between execution and commit let tests
 * kill the process at either moment.
 */
#include "OwnTables.h"

#include "FaultPoint.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

struct TOwnColumn {
    const char *Name;
    // The SQL type and constraints, written after the column name in Create Table and Alter Table.
    const char *Definition;
    bool Later = false; // added by a later version: an older table gets it by Alter Table
};

struct TOwnTable {
    const char *Name;
    QList<TOwnColumn> Columns;
    const char *Purpose; // words of the failure log line
};

// Object names in these statements are the program's own constants.
const QList<TOwnTable> &OwnTables()
{
    // Built once. Only FNOTSENT is marked as later, so only it can be added to an existing table.
    static const QList<TOwnTable> tables{
        {"SUBMIT_RUNS",
         {{"FACCNMBR", "CHAR(8) Not Null"},
          {"FACCCODE", "VARCHAR(10) Not Null"},
          {"FSEQUENT", "Integer Not Null"},
          {"FSUBTYPE", "Integer Not Null"},
          {"FFOLDER", "VARCHAR(1000)"},
          {"FRUNDATE", "Timestamp Not Null"},
          {"FSTATE", "CHAR(1) Not Null"},
          // The run's files the user was told did not reach the server, separated by "/": never
          // given their names later.
          {"FNOTSENT", "VARCHAR(200)", true}},
         "Recording Submissions"},
        {"SCHEMA_CHECKED", {{"FVERSION", "VarChar(40) Not Null"}}, "Recording the Database integrity test"},
        {"TARVO_LOCKS", {{"FLOCKKEY", "VarChar(60) Not Null Primary Key"}}, "Locking Shared Work"},
    };
    return tables;
}

QString Contact()
{
    return QStringLiteral("Please contact CORVANTA ASSOCIATION ") +
           QString::fromLatin1(Corvanta::SupportPhone);
}

// Runs one statement of the schema in its own transaction.
bool Run(const QString &Sql, QSqlError &Error)
{
    // A failure either to execute or to commit rolls back, so no half-done transaction remains.
    // The fault point names count across all statements, so "schema-executed#2" is the second
    // statement of the run.
    if (DmdTarvoData->execSql(Sql, {}, &Error)) {
        FaultPoint("schema-executed");
        if (DmdTarvoData->hardCommit()) {
            FaultPoint("schema-committed");
            return true;
        }
        // A failed commit leaves its error on the connection, not on the statement.
        Error = DmdTarvoData->database().lastError();
    }
    DmdTarvoData->rollback();
    return false;
}

void Report(const QString &Box, const QString &LogLine, const QSqlError &Error)
{
    ErrorMessage(nullptr, Box + u' ' + Contact());
    TarvoLogError(LogLine, Error.text().trimmed());
}

bool Step(const QString &Sql, const QString &Box, const QString &LogLine)
{
    QSqlError error;
    if (Run(Sql, error))
        return true;
    Report(Box, LogLine, error);
    return false;
}

// Missing: no catalogue row. Unreadable: the layout differs or a plain select fails. Readable:
// usable, perhaps lacking later columns.
enum class TState { Missing, Unreadable, Readable };

// What the catalogue and a plain select say of the table, and the later columns it lacks.
TState StateOf(const TOwnTable &Table, QStringList &MissingLater)
{
    const QString name = QString::fromLatin1(Table.Name);
    QStringList present;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("Select RDB$FORMAT From RDB$RELATIONS Where RDB$RELATION_NAME = :N"));
        q.bindValue(QStringLiteral(":N"), name);
        // A failed catalogue query also counts as missing, which leads to a Create attempt.
        if (!q.exec() || !q.next())
            return TState::Missing;
        // A catalogue row whose format is null counts as unreadable.
        if (q.value(0).isNull())
            return TState::Unreadable;
        q.prepare(QStringLiteral(
            "Select Trim(RDB$FIELD_NAME) From RDB$RELATION_FIELDS Where RDB$RELATION_NAME = :N"));
        q.bindValue(QStringLiteral(":N"), name);
        if (!q.exec())
            return TState::Unreadable;
        // The names are trimmed in SQL so they compare equal with the list's names.
        while (q.next())
            present << q.value(0).toString();
    }
    QStringList columns;
    // Example: a SUBMIT_RUNS table without FNOTSENT puts FNOTSENT into MissingLater and selects
    // the other seven columns. A table lacking FSTATE is unreadable and is later dropped and
    // created anew, empty.
    for (const TOwnColumn &c : Table.Columns) {
        const QString column = QString::fromLatin1(c.Name);
        if (present.contains(column))
            columns << column;
        else if (c.Later)
            MissingLater << column;
        else
            return TState::Unreadable; // another layout: the program's statements cannot use it
    }
    // The statements of the program must be able to read it as it stands.
    bool readable = false;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        // "Where 1 = 0" returns no rows but still makes the engine check every listed column.
        readable = q.exec(QStringLiteral("Select ") + columns.join(QStringLiteral(", ")) +
                          QStringLiteral(" From ") + name + QStringLiteral(" Where 1 = 0"));
    }
    // The failed select is rolled back so the attachment is not left in a failed transaction.
    if (!readable)
        DmdTarvoData->rollback();
    return readable ? TState::Readable : TState::Unreadable;
}

QString CreateStatement(const TOwnTable &Table)
{
    QStringList columns;
    for (const TOwnColumn &c : Table.Columns)
        columns << QString::fromLatin1(c.Name) + u' ' + QString::fromLatin1(c.Definition);
    return QStringLiteral("Create Table ") + QString::fromLatin1(Table.Name) + QStringLiteral(" (") +
           columns.join(QStringLiteral(", ")) + u')';
}

bool EnsureTable(const TOwnTable &Table)
{
    const QString name = QString::fromLatin1(Table.Name);
    const QString failure = QStringLiteral("Errors trying to CREATE %1 TABLE for %2.")
                                .arg(name, QString::fromLatin1(Table.Purpose));
    QStringList missingLater;
    const TState state = StateOf(Table, missingLater);
    DmdTarvoData->hardCommit(); // no statement of this attachment keeps the table in use
    if (state == TState::Readable) {
        bool ok = true;
        for (const QString &column : std::as_const(missingLater)) {
            QString definition;
            // Looks up the column's definition in the list by name.
            for (const TOwnColumn &c : Table.Columns)
                if (column == QLatin1StringView(c.Name))
                    definition = QString::fromLatin1(c.Definition);
            TarvoLogWriteLines(
                {QStringLiteral("Field %1 DOES NOT exist in %2. Proceed to create it.").arg(column, name),
                 QString()});
            // The step comes before "&& ok", so every missing column is attempted even after an
            // earlier one has failed.
            ok = Step(QStringLiteral("Alter Table %1 Add %2 %3").arg(name, column, definition),
                      QStringLiteral("Field %1 Could NOT BE created!").arg(column),
                      QStringLiteral("Errors trying to CREATE Field %1 for %2.")
                          .arg(column, QString::fromLatin1(Table.Purpose))) &&
                 ok;
        }
        return ok;
    }
    if (state == TState::Unreadable) {
        TarvoLogWriteLines(
            {QStringLiteral("Table %1 CANNOT be read. Proceed to create it again.").arg(name), QString()});
        // If the drop fails, no create is attempted and the table counts as failed.
        if (!Step(QStringLiteral("Drop Table ") + name,
                  QStringLiteral("Table %1 Could NOT BE dropped!").arg(name),
                  QStringLiteral("Errors trying to DROP %1 TABLE for %2.")
                      .arg(name, QString::fromLatin1(Table.Purpose))))
            return false;
    } else {
        TarvoLogWriteLines(
            {QStringLiteral("Table %1 DOES NOT exist. Proceed to create it.").arg(name), QString()});
    }
    QSqlError error;
    if (Run(CreateStatement(Table), error))
        return true;
    // On a database server another program that started at the same moment may have made it.
    QStringList ignored;
    // After a failed create, a table that now reads as usable counts as success and no box is
    // shown.
    const bool madeElsewhere = StateOf(Table, ignored) == TState::Readable;
    // Ends the transaction of the re-check's select.
    DmdTarvoData->hardCommit();
    if (!madeElsewhere)
        Report(QStringLiteral("Table %1 Could NOT BE created!").arg(name), failure, error);
    return madeElsewhere;
}

} // namespace

bool EnsureOwnTables()
{
    // Without a connection, the function fails without a box or a log line.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return false;
    bool ok = true;
    for (const TOwnTable &table : OwnTables())
        ok = EnsureTable(table) && ok;
    return ok;
}

QStringList OwnTableNames()
{
    QStringList names;
    for (const TOwnTable &table : OwnTables())
        names << QString::fromLatin1(table.Name);
    return names;
}

bool TableCannotBeRead(const QString &Table)
{
    // True only for a table with a catalogue row that has a null format or a failing "Select *". A
    // missing table gives false.
    bool exists = false, readable = false;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("Select RDB$FORMAT From RDB$RELATIONS Where RDB$RELATION_NAME = :N"));
        q.bindValue(QStringLiteral(":N"), Table);
        exists = q.exec() && q.next();
        readable = exists && !q.value(0).isNull();
        // A name of the program's own list, never a value.
        readable =
            readable && q.exec(QStringLiteral("Select * From ") + Table + QStringLiteral(" Where 1 = 0"));
    }
    // A failed select is rolled back so later statements start in a clean transaction.
    if (!readable)
        DmdTarvoData->rollback();
    return exists && !readable;
}
