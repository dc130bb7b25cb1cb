#pragma once
// What the review's delete and resubmit windows do to one chosen application, each in its own
// transaction. The application is named by its key and says itself whether it is the pending or
// a submitted copy (never the review's page flag); a submitted copy is found by its exact
// submission time, and one without a valid time is refused.

#include "ManualApplications.h"

#include <QDateTime>
#include <QString>

struct TChosenApplication {
    QString AccNmbr; // trimmed
    QString MngmtId;
    bool Pending = true;
    QDateTime Submitted; // exact, as stored (submitted copies)
    // For the duplicate check of a resubmission.
    QString AmIdCod, RfidAin;
};

enum class TActionResult {
    Done,      // the application was deleted / made pending again
    NotFound,  // no row of that key (and time) was there: nothing changed
    Duplicate, // resubmit: the key is already pending; nothing changed
    Refused,   // a submitted copy without a valid submission time
    Failed,    // a database failure; nothing changed (Failure says what)
};

// Deletes the application, its pending-dam row of the same list and the pictures it leaves
// behind (RemovePicturesOfDeletedApplication), then commits; on a failure or when nothing was
// found, rolls back.
TActionResult DeleteChosenApplication(const TChosenApplication &App, TDbFailure *Failure = nullptr);

// Makes a submitted copy pending again: no submission time, FACCHIST 'N', the account's current
// registration type (the stored one stays when the account is gone: *AccountGone is set), its
// submitted pending-dam row of that submission and its pictures sent then become unsent. Refuses
// a key that is already pending. One transaction; the application row must have changed.
TActionResult ResubmitChosenApplication(const TChosenApplication &App, TDbFailure *Failure = nullptr,
                                        bool *AccountGone = nullptr);
