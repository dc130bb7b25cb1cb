/*
 * Deletes sets of submitted application copies inside the caller's open transaction and never
 * commits or rolls back itself. DeleteSubmittedCopies checks every copy and groups the management
 * IDs by trimmed account and exact submission time. DeleteChunk then runs one parameterised delete
 * per group and chunk, first on APPLICATIONS, then on PENDING_DAMS. Report fills the failure with
 * the single delete sentence.
 */
#include "SubmittedCopies.h"

#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"

#include <QMap>
#include <QSqlQuery>
#include <utility>

namespace {
constexpr qsizetype ChunkSize = 500; // well inside the engine's limit of an IN list

const QString DeleteSentence =
    QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting Application.");

// Always returns false, so failing paths can return its result directly; every failure carries the
// same sentence.
bool Report(TDbFailure *Failure, const QSqlError &Error)
{
    if (Failure) {
        Failure->Sentence = DeleteSentence;
        Failure->Error = Error;
    }
    return false;
}

// One delete of the ids of one submission; the rows it deleted.
bool DeleteChunk(const QString &Table, const QString &Condition, const QString &AccNmbr,
                 const QDateTime &SubDate, const QList<qint64> &Ids, TDbFailure *Failure, int *Rows)
{
    // One named placeholder per id (":M0", ":M1", ...), because a list cannot be bound to a single
    // parameter.
    QStringList names;
    for (qsizetype i = 0; i < Ids.size(); ++i)
        names << QStringLiteral(":M%1").arg(i);
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.prepare("Delete From " + Table + " Where FACCNMBR = :ACC And " + Condition + " And FMNGMTID In (" +
                   names.join(", ") + ")"))
        return Report(Failure, q.lastError());
    q.bindValue(QStringLiteral(":ACC"), PadAccNmbr(AccNmbr.trimmed()));
    // Condition must use :SUBM; both conditions passed by DeleteSubmittedCopies compare the stored
    // submission time with it.
    q.bindValue(QStringLiteral(":SUBM"), SubDate);
    for (qsizetype i = 0; i < Ids.size(); ++i)
        q.bindValue(names[i], Ids[i]);
    if (!q.exec())
        return Report(Failure, q.lastError());
    if (Rows)
        *Rows = qMax(0, q.numRowsAffected());
    return true;
}
} // namespace

bool DeleteSubmittedCopies(const QList<TSubmittedCopy> &Copies, TDbFailure *Failure, int *Deleted)
{
    if (Deleted)
        *Deleted = 0;
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return Report(Failure, QSqlError(QString(), QStringLiteral("The database is not connected."),
                                         QSqlError::ConnectionError));
    // Grouped by submission: account and exact time.
    QMap<std::pair<QString, QDateTime>, QList<qint64>> groups;
    // Every copy is checked before the first delete, so a copy without a time or a numeric ID
    // leaves the tables unchanged.
    for (const TSubmittedCopy &copy : Copies) {
        bool number = false;
        const qint64 id = copy.MngmtId.trimmed().toLongLong(&number);
        if (!copy.SubDate.isValid() || !number)
            return Report(Failure,
                          QSqlError(QString(),
                                    QStringLiteral("The submitted copy %1 of %2 has no submission time.")
                                        .arg(copy.MngmtId.trimmed(), copy.AccNmbr.trimmed()),
                                    QSqlError::StatementError));
        // Copies with equal account and time share one key; for example, 1,200 IDs of one
        // submission become chunks of 500, 500 and 200.
        groups[{copy.AccNmbr.trimmed(), copy.SubDate}] << id;
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        for (qsizetype from = 0; from < it.value().size(); from += ChunkSize) {
            const QList<qint64> ids = it.value().mid(from, ChunkSize);
            int rows = 0;
            // The applications delete runs before the dam delete of the same IDs, and only the
            // application rows are counted. A failure stops the loop with earlier chunks already
            // deleted inside the caller's transaction.
            if (!DeleteChunk(QStringLiteral("APPLICATIONS"),
                             QStringLiteral("FACCHIST = 'Y' And FDATSUBM = :SUBM"), it.key().first,
                             it.key().second, ids, Failure, &rows) ||
                !DeleteChunk(QStringLiteral("PENDING_DAMS"),
                             QStringLiteral("FDAMSUBM = 'Y' And FDAMDATE = :SUBM"), it.key().first,
                             it.key().second, ids, Failure, nullptr))
                return false;
            if (Deleted)
                *Deleted += rows;
        }
    return true;
}
