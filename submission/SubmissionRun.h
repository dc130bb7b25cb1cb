#pragma once
// The submission run of one herd account, usable with or without the submission screen: the
// counts the screen shows, the account's latest submission settings, the notes of the message
// file, and the run itself.
//
// The run (RunSubmission) works in this order, so that a failure at any step, or a process
// killed at any moment, leaves every application pending and no file of the run under its
// real name, or every application submitted and every file whole under its real name:
//   1. make the account current, read its latest SUBMIT row and name the files (the sequence
//      moves past a submission file already archived);
//   2. select the applications to send (ascending management ID) and build every submission
//      record, identification line and tests line in memory; an application whose record cannot
//      be written stays pending and is named with its reason (Held) while the others go on; a
//      fault of the account itself (a PIN that does not fit four digits) stops the run here;
//   3. record the run in progress (a row of SUBMIT_RUNS, committed before any file is written);
//   4. write the submission, identification and tests request files into Archive/ under their
//      pending names (PendingName), export the unsent pictures into PhtsNSktchs/ and pack them
//      into the picture package (the zip is checked when it is closed), write the message file;
//   5. for save-to-folder, copy the files the association receives into the chosen folder,
//      under their pending names;
//   6. for an internet transfer, hand the run to BeforeCommit (the upload of the files under
//      their pending names);
//   7. in one transaction: mark the applications and their pending dams submitted with one time
//      stamp, mark the pictures sent, update HERD_ACCOUNT and SUBMIT and the run's row
//      (committed); commit;
//   8. give every file its real name (in Archive/, the chosen folder and on the server, where
//      an existing file is never replaced, and a file only when the server holds as many bytes
//      as the archived copy), then delete the run's row. A file the user was told did not
//      arrive, or whose copy on the server is not whole, is taken away from the server instead
//      and never named; a whole file the server could not name yet waits for the next
//      transmission of the account (Waiting).
// A failure in steps 4 to 7 rolls the transaction back and removes the run's files. A run
// that a killed process left is finished (its row says committed) or undone by
// RecoverSubmissionRuns, at the next start and before the next run.

#include "SubmissionFiles.h"

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// ---------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------

// MainProgPath + "PhtsNSktchs/": where the pictures of a run are exported before packing.
QString PicturesFolder();
// Deletes every file of the pictures folder.
void EmptyPicturesFolder();

// ---------------------------------------------------------------------------------------
// The account's latest submission (SUBMIT)
// ---------------------------------------------------------------------------------------

inline constexpr int SubTypeInternet = 1;
inline constexpr int SubTypeCustom = 2;

struct TSubmitSet {
    bool NewRecd = true; // the account has no SUBMIT row yet
    int Sequent = 0;     // FSEQUENT of the latest submission (0 for none)
    int SubType = SubTypeInternet;
    bool ChkUpds = false;
    bool BasNSir = false;
    bool MissTag = false;
    bool SlipPrt = false;
    QString SubFile;
    QString ReaFile;
    QString AmdFile;
};
// Reads the account's latest SUBMIT row; false with *Error when the table cannot be read
// (Set keeps the values of a new submission then).
bool ReadSubmitSet(const QString &AccNmbr, TSubmitSet &Set, QSqlError *Error = nullptr);

// ---------------------------------------------------------------------------------------
// Counts (LoadAppsToSubmit)
// ---------------------------------------------------------------------------------------

// The condition that selects the applications of a run (after "Where "); the account is bound
// as :AACCT. Complete applications; with BasNSir also Basic and Cattle ID ones incomplete only
// for want of a sire; with MissTag also those with incomplete custom tag data.
QString SubmitSelection(bool BasNSir, bool MissTag);

struct TSubmitCounts {
    int WantTsts = 0; // applications of the run that request a test
    int RegTotal = 0; // every pending application
    int RegComplete = 0;
    int RegNoTags = 0;
    int BasicComplete = 0;
    int BasicNoSires = 0;
    int BasicNoTags = 0;
    int CIDComplete = 0;
    int CIDNoSires = 0;
    int CIDNoTags = 0;
    int Pictures = 0;       // unsent pictures of the account
    int SharedPictures = 0; // unsent pictures of management IDs that have more than one

    int RegistryTotal() const { return RegComplete + RegNoTags; }
    int BasicTotal() const { return BasicComplete + BasicNoSires + BasicNoTags; }
    int CIDTotal() const { return CIDComplete + CIDNoSires + CIDNoTags; }
    // Applications with unsent pictures: one with two pictures counts once.
    int AppsPics() const { return Pictures - SharedPictures / 2; }
    // VTotApps: the applications a run with these choices sends.
    int TotApps(bool BasNSir, bool MissTag) const;
};

// Counts the pending applications of the account. A count that cannot be read is reported
// (shown and logged) and keeps its value.
void LoadAppsToSubmit(const QString &AccNmbr, bool BasNSir, bool MissTag, TSubmitCounts &Counts,
                      QWidget *Parent = nullptr);
// WantTsts alone, for other choices of the two boxes.
void CountTestsRequested(const QString &AccNmbr, bool BasNSir, bool MissTag, TSubmitCounts &Counts,
                         QWidget *Parent = nullptr);

// The review text of the screen: billing account (the current account's code and name), the
// counts in columns, the applications to submit, with pictures and with tests.
QString SubmitReviewText(const TSubmitCounts &Counts, bool BasNSir, bool MissTag);

// ---------------------------------------------------------------------------------------
// Notes of the message file (current language)
// ---------------------------------------------------------------------------------------

QStringList PictureNoteLines(const QString &ZipFile);
QStringList TestsNoteLines(bool ByEMail, const QString &EMail);
// The message file's text: the user's lines; then, when there are notes, a line of 35 "="
// (only after a message) and the notes. Empty when both are empty.
QStringList MessageFileLines(const QString &Message, const QStringList &Notes);
// How much of the message SUBMIT keeps (FREADTXT).
inline constexpr int ReadTxtLength = 250;

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

struct TSubmissionOutcome;

// The name a file of a run bears until the run commits, in Archive/, in the chosen folder and
// on the server: "~" + name + ".part", outside the names the association's intake reads.
QString PendingName(const QString &Name);

// The sentence the user reads when a file of a run did not reach the association whole: "File: ",
// its archived path and what that means (resubmit the applications, or contact the association
// for the message and the enclosed files); in the current language, or in English for the log.
QString FileNotSentText(const TSubmissionFileNames &Names, const QString &Name, bool English = false);

// What a run needs of the association's server to give its files their names or take them
// back; each answers false (nullopt) when the server cannot be asked.
struct TServerFiles {
    std::function<std::optional<QStringList>()> Names; // the upload folder's names
    std::function<qint64(const QString &Name)> Size;   // a file's size; negative when not known
    std::function<bool(const QString &From, const QString &To)> Rename;
    std::function<bool(const QString &Name)> Delete;
};

struct TRecovery {
    QStringList Finished; // runs that had committed, their files named now (submission names)
    QStringList Undone;   // runs that had not, their files removed
    bool Waiting = false; // a run's files on the server wait for a connection (the next transmit)
    QStringList Problems; // in the current language (files not sent, names not given)
    QStringList EnglishProblems;
};
// Finishes the runs that a killed process (or a server gone away) left in SUBMIT_RUNS: a run
// that had committed gets its files' real names, one that had not has its files removed. The
// server's files are handled only with Server (the local ones always). Logged.
// OnlyAccount: the rows of that account alone (a run on a database server, which holds the
// account's lock); on a server nothing is recovered without it.
TRecovery RecoverSubmissionRuns(const TServerFiles *Server = nullptr, const QString &OnlyAccount = QString());

struct TSubmitOptions {
    QString AccNmbr;             // the herd account (eight characters, blanks ignored)
    int SubType = SubTypeCustom; // 1 internet transfer (the files stay in Archive/), 2 folder
    bool BasNSir = false;        // include Basic and Cattle ID animals without a sire
    bool MissTag = false;        // include animals with incomplete custom tag information
    bool SlipPrt = false;        // the packing-slip-printed flag recorded in SUBMIT
    QString Message;             // the user's message
    bool TestsByEMail = false;   // test forms come back by e-mail (else regular mail)
    QString EMail;               // the address for them
    QString Folder;              // SubType 2: the folder the files are copied to
    QDateTime ProcDate;          // the run's time stamp; now when null (whole seconds)
    // Copies Src[i] to Dst[i]; false on failure. Without one, a plain copy replacing files.
    std::function<bool(const QStringList &Src, const QStringList &Dst)> CopyFiles;
    std::function<void(int Percent)> Progress; // advanced as the applications are built
    // Internet transfer: whether a file name is already taken on the association's server. The
    // sequence then moves past a number whose submission, message, tests request or picture
    // package name is taken there, as it moves past a submission file already archived.
    std::function<bool(const QString &FileName)> NameTaken;
    // Called once the files are written (under their pending names), before the marking and the
    // commit (the upload of the files). False rolls the run back: nothing is marked, the run's
    // files are removed, and *Error (current language) and *EnglishError say why. It names in
    // Run.NotSent the files the user is told did not arrive: the run records them with its
    // commit, and they are never given their names on the server.
    std::function<bool(TSubmissionOutcome &Run, QString *Error, QString *EnglishError)> BeforeCommit;
    // Internet transfer: the server's files of the run, renamed after the commit or removed.
    const TServerFiles *Server = nullptr;
    // Asked between the steps up to the commit: true stops the run, which is undone (Ctrl+C).
    std::function<bool()> Cancelled;
};

struct TSubmissionOutcome {
    bool Done = false;    // written, copied, marked and committed
    bool Nothing = false; // no application to submit: nothing was written
    QString Failure;      // why the run stopped (current language), with what it means
    QString EnglishFailure;
    TSubmissionFileNames Names;
    QDateTime ProcDate;
    QStringList Written;  // files written into Archive/ (full paths), in the order written
    QStringList Copied;   // files copied into the chosen folder (full paths)
    QStringList Pictures; // picture file names in the package
    bool TestsFile = false;
    bool MessageFile = false;
    bool PictureFile = false;
    int Submitted = 0; // applications written and marked
    QStringList Held;  // why each application whose record cannot be written stays pending
    QStringList EnglishHeld;
    int Identified = 0; // identification lines
    int Tests = 0;      // applications in the tests request form
    int Dams = 0;       // pending dams marked
    QString ReadTxt;    // what SUBMIT keeps of the message
    // Committed, but a file could not take its real name yet (current language, English).
    QStringList Unfinished;
    QStringList EnglishUnfinished;
    // Internet transfer: the files that did not reach the server whole (set by BeforeCommit),
    // and those that did but wait there under their pending names for the next transmission of
    // the account (the server went away before it named them; said in Unfinished).
    QStringList NotSent;
    QStringList Waiting;
    // What finishing an earlier interrupted run of the account found first: files taken away
    // from the server and never delivered, names that could not be given (already logged).
    QStringList Earlier;
    QStringList EnglishEarlier;
};

TSubmissionOutcome RunSubmission(const TSubmitOptions &Options);

// The sentences of the result page, in the current language or in English for the log: where
// the archived copies are, and (when any animal carries one; else "") the file with the national
// IDs.
QString ArchivedCopiesSentence(const TSubmissionOutcome &Outcome, bool English = false);
QString IdentificationSentence(const TSubmissionOutcome &Outcome, bool English = false);
