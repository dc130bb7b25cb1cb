#pragma once
// Deleting submitted copies of applications in sets: the archive's store and the review's
// delete window remove chosen submitted copies, each known by its account, management ID and
// exact submission time (never by key alone), with the submitted pending-dam row of the same
// submission. Runs inside the caller's transaction; the caller commits or rolls back.

#include "ManualApplications.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct TSubmittedCopy {
    QString AccNmbr;
    QString MngmtId;
    QDateTime SubDate; // exact, as stored
};

// Deletes the copies with one statement per submission (account and time) and per 500
// applications, for APPLICATIONS and PENDING_DAMS; *Deleted counts the applications deleted.
// A copy without a submission time is refused before anything is deleted.
bool DeleteSubmittedCopies(const QList<TSubmittedCopy> &Copies, TDbFailure *Failure = nullptr,
                           int *Deleted = nullptr);
