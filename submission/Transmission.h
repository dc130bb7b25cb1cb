#pragma once
// Transmit: the internet path of a submission, usable with or without the submission screen.
// One connection to the association's server carries the whole exchange:
//   1. connect and log in; enter the upload folder "tarvo" and read its names (a connection
//      that fails stops here: no file is written and no application is marked);
//   2. run the submission (SubmissionRun.h) with a sequence number that is free both in
//      Archive/ and on the server;
//   3. before the run commits, upload the submission file and compare the size of the copy on
//      the server with the local file: only a whole copy lets the run commit; otherwise the
//      run is rolled back (the applications stay pending, the run's files are removed) and
//      the user is told to submit again;
//   4. upload the message file, the tests request file and the picture package; one that does
//      not arrive whole is reported ("contact the association"), never given its name later,
//      and does not undo the submission; the run commits and names its whole files on the
//      server; those the server could not name (it went away) wait for the next transmission
//      of the account, which names them first, and are reported as waiting (no success);
//   5. the remote update check (RemoteUpdates.h), loading the downloaded tables;
//   6. disconnect; every problem is shown in one error box and written to the activity log.
// Before each upload the connection is checked and, when the server dropped it during a long
// run, opened again.

#include "RemoteUpdates.h"
#include "SubmissionRun.h"

#include <QString>
#include <QStringList>
#include <functional>

class FtpSession;
class QLabel;
class QStatusBar;
class QWidget;

struct TTransmitUi {
    QWidget *Form = nullptr;         // parent of the error box and of the update messages
    QStatusBar *StatusBar = nullptr; // FTP status lines and update progress
    QWidget *Panel = nullptr;        // message panel of the update check
    QLabel *PanelLabel = nullptr;
    bool ShowErrors = true; // show the error box at the end (the texts are returned anyway)
    bool LoadTables = true; // load the downloaded tables at once (PerformPendingUpdates)
    // Runs the submission; RunSubmission when not given (the screen passes its own, with its
    // progress window and result page).
    std::function<TSubmissionOutcome(const TSubmitOptions &Options)> Run;
};

struct TTransmitResult {
    bool Connected = false;      // the server was reached and the upload folder entered
    TSubmissionOutcome Outcome;  // the run; Outcome.Done: the applications are submitted
    bool SubmissionSent = false; // the submission file is on the server whole
    QStringList Uploaded;        // names on the server under their names, whole
    QStringList NotSent;         // names of the run's files that did not arrive whole
    QStringList Waiting;         // whole on the server, named by the account's next transmission
    bool UpdateChecked = false;  // the remote update check ran
    UpdateCheckResult Update;
    QString ErrorText;        // everything that went wrong, in the current language
    QString EnglishErrorText; // the same in English, without the update check's problems
                              // (those are logged by the check itself)
    bool Ok() const { return Outcome.Done && NotSent.isEmpty() && Waiting.isEmpty() && ErrorText.isEmpty(); }
};

// The whole exchange in Session (not yet connected) with the choices of Options (the method
// is taken as internet transfer).
TTransmitResult TransmitSubmission(FtpSession &Session, const TSubmitOptions &Options,
                                   const TTransmitUi &Ui = {});
