/*
 * Carries out the review's delete and resubmit of one chosen application on the shared data
 * module, each as a transaction of its own. Each action first commits any open work, rolls back
 * through Fail when a step fails, and ends in a hard commit only after every step has run. Ready
 * guards both actions against a missing or disconnected module, and each failure sentence names
 * the table whose statement failed, for the caller to show and log.
 */
#include "ReviewActions.h"

#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "rating/ApplicationRating.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString ResubmitAppsFailure =
    QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Resubmitting Records.");
const QString ResubmitDamsFailure =
    QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Resubmitting Records.");
const QString ResubmitPicturesFailure =
    QStringLiteral("Errors trying to Open SKETCH & PHOTOS TABLE for Resubmitting Records.");
const QString ResubmitAccountFailure =
    QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Resubmitting Records.");

// Rolls back the open transaction before filling *Failure, so a failed step never leaves half of a
// delete or resubmit in place; it always returns Failed, so callers can return its result
// directly.
TActionResult Fail(TDbFailure *Failure, const QString &Sentence, const QSqlError &Error)
{
    if (DmdTarvoData)
        DmdTarvoData->rollback();
    if (Failure)
        *Failure = {Sentence, Error};
    return TActionResult::Failed;
}

// Fills *Failure with a connection error when the module is missing or disconnected; the sentence
// comes from the caller, so each action reports under its own table.
bool Ready(TDbFailure *Failure, const QString &Sentence)
{
    if (DmdTarvoData && DmdTarvoData->connected())
        return true;
    if (Failure)
        *Failure = {Sentence, QSqlError(QString(), QStringLiteral("The database is not connected."),
                                        QSqlError::ConnectionError)};
    return false;
}

} // namespace

TActionResult DeleteChosenApplication(const TChosenApplication &App, TDbFailure *Failure)
{
    // Only a submitted copy without a valid time is refused; a pending copy is deleted without
    // one.
    if (!App.Pending && !App.Submitted.isValid())
        return TActionResult::Refused;
    if (!Ready(Failure, QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting Application.")))
        return TActionResult::Failed;
    DmdTarvoData->hardCommit(); // the entry's transaction holds this entry alone
    int deleted = 0;
    TDbFailure failure;
    // The pending flag and the exact time are passed on, so only the chosen copy of the key is
    // removed; deleted receives the count of rows removed.
    if (!DeleteApplicationRows(App.MngmtId, App.AccNmbr, App.Submitted, App.Pending, &failure, &deleted))
        return Fail(Failure, failure.Sentence, failure.Error);
    // Zero rows means the row was already gone: rolling back leaves the pictures untouched and
    // reports NotFound instead of Done.
    if (deleted <= 0) {
        DmdTarvoData->rollback();
        return TActionResult::NotFound;
    }
    if (!RemovePicturesOfDeletedApplication(App.AccNmbr, App.MngmtId, App.Pending, &failure))
        return Fail(Failure, failure.Sentence, failure.Error);
    if (!DmdTarvoData->hardCommit())
        return Fail(Failure, QStringLiteral("Errors trying to Commit the Deleting of Applications."),
                    DmdTarvoData->database().lastError());
    return TActionResult::Done;
}

TActionResult ResubmitChosenApplication(const TChosenApplication &App, TDbFailure *Failure, bool *AccountGone)
{
    if (AccountGone)
        *AccountGone = false;
    // Resubmit only works on a submitted copy with its time, because the statements below match
    // FDATSUBM by equality.
    if (App.Pending || !App.Submitted.isValid())
        return TActionResult::Refused;
    if (!Ready(Failure, ResubmitAppsFailure))
        return TActionResult::Failed;
    // Commits any earlier open work, so this copy's changes form a transaction of their own.
    DmdTarvoData->hardCommit();
    bool failed = false;
    // Making this copy pending would duplicate a key that is already pending. failed separates a
    // check that could not run from a real duplicate. Nothing has been written yet, so a rollback
    // is enough in both cases.
    if (IsDuplicatedApplication(App.MngmtId, App.AccNmbr, App.AmIdCod, App.RfidAin, false, &failed)) {
        DmdTarvoData->rollback();
        if (failed) {
            if (Failure)
                *Failure = {ResubmitAppsFailure,
                            QSqlError(QString(), QStringLiteral("The duplicate check failed."),
                                      QSqlError::StatementError)};
            return TActionResult::Failed;
        }
        return TActionResult::Duplicate;
    }
    const QString acc = PadAccNmbr(App.AccNmbr);
    const qlonglong mgmt = App.MngmtId.toLongLong();

    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // A missing account is not a failure: regType stays null and the caller learns of it through
    // AccountGone.
    q.prepare(QStringLiteral("Select FREGTYPE From HERD_ACCOUNT Where FACCNMBR = :AACCT"));
    q.bindValue(QStringLiteral(":AACCT"), acc);
    if (!q.exec())
        return Fail(Failure, ResubmitAccountFailure, q.lastError());
    QVariant regType; // null: the account is gone, the stored type stays
    if (q.next())
        regType = q.value(0);
    else if (AccountGone)
        *AccountGone = true;
    q.finish();

    q.prepare(QStringLiteral(
        "Update APPLICATIONS Set FDATSUBM = Null, FREGTYPE = Coalesce(:AREGTYPECURR, FREGTYPE), "
        "FACCHIST = 'N' Where FMNGMTID = :AMGMT And FACCNMBR = :AACCT And FACCHIST = 'Y' "
        "And FDATSUBM = :ASUBM"));
    // A null value of integer type makes Coalesce keep the row's stored FREGTYPE.
    q.bindValue(QStringLiteral(":AREGTYPECURR"),
                regType.isNull() ? QVariant(QMetaType(QMetaType::Int)) : regType);
    q.bindValue(QStringLiteral(":AMGMT"), mgmt);
    q.bindValue(QStringLiteral(":AACCT"), acc);
    q.bindValue(QStringLiteral(":ASUBM"), App.Submitted);
    if (!q.exec())
        return Fail(Failure, ResubmitAppsFailure, q.lastError());
    // No row with this key, FACCHIST 'Y' and this exact time means nothing has changed, so the
    // code rolls back and returns before it touches dams or pictures.
    if (q.numRowsAffected() <= 0) {
        DmdTarvoData->rollback();
        return TActionResult::NotFound;
    }

    // Unsends the dam row of this submission; zero rows here is not treated as a failure.
    q.prepare(
        QStringLiteral("Update PENDING_DAMS Set FDAMDATE = Null, FDAMSUBM = 'N' Where FMNGMTID = :AMGMT "
                       "And FACCNMBR = :AACCT And FDAMDATE = :ASUBM"));
    q.bindValue(QStringLiteral(":AMGMT"), mgmt);
    q.bindValue(QStringLiteral(":AACCT"), acc);
    q.bindValue(QStringLiteral(":ASUBM"), App.Submitted);
    if (!q.exec())
        return Fail(Failure, ResubmitDamsFailure, q.lastError());

    // Pictures record the day they were sent.
    q.prepare(QStringLiteral("Update SKETCH_PHOTOS Set FATTDATE = Null Where FMNGMTID = :AMGMT "
                             "And FACCNMBR = :AACCT And FATTDATE = :ASUBM"));
    q.bindValue(QStringLiteral(":AMGMT"), mgmt);
    q.bindValue(QStringLiteral(":AACCT"), acc);
    // Bound as a date, so pictures are matched by the day of the submission, not by its time.
    q.bindValue(QStringLiteral(":ASUBM"), App.Submitted.date());
    if (!q.exec())
        return Fail(Failure, ResubmitPicturesFailure, q.lastError());

    if (!DmdTarvoData->hardCommit())
        return Fail(Failure, ResubmitAppsFailure, DmdTarvoData->database().lastError());
    return TActionResult::Done;
}
