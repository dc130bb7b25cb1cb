#pragma once
// The archive of submitted applications: the archive file (one line of 57 comma-separated
// values per application, Windows-1252, CR LF), storing chosen submitted applications into it
// and deleting them, and retrieving archive files back. The statements of the archive screen.
//
// Storing writes and verifies the file under a temporary name first, then deletes exactly the
// archived submitted copies (by account, management ID and submission time) in one
// transaction, and renames the file into place only after the commit. Retrieving a file is one
// transaction: all its rows or none.
//
// Dates are written in one fixed 24-hour form, "MM/dd/yyyy" and "MM/dd/yyyy HH:mm:ss", which
// reads back to the second; files in the older form (M/D/YYYY with a 12-hour time) are read
// too, by the program's own parser rather than the engine's.

#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

// The 57 archived columns of APPLICATIONS, in the order of the line.
const QStringList &ArchiveColumns();

QString ArchiveDateText(const QDate &date);
QString ArchiveDateTimeText(const QDateTime &when);
// Reads the fixed form and the older ones ("3/14/2024 2:05:07 PM", "3/14/2024"); a null value
// when the text is no date.
QDateTime ParseArchiveDateTime(const QString &text);

// Why a submitted application cannot be archived: its line would not come back as it was.
enum class TArchiveProblem {
    None,
    NoSubmissionTime, // nothing to find its submitted copy by
    CommaOrLineBreak, // a value would split the line
    NotInCodePage,    // a character outside Windows-1252 would turn into "?"
};

// One submitted application of the store page.
struct TStoredApp {
    QString MngmtId;
    QString AccNmbr;   // trimmed
    QDateTime SubDate; // exact, as stored
    QString SubText;   // ArchiveDateTimeText(SubDate)
    QString AccCode;   // of its herd account, trimmed
    QString AccName;
    QString Entry; // the visible entry of the list
    QString Line;  // its archive line ("" when it cannot be archived)
    TArchiveProblem Problem = TArchiveProblem::None;
    QString ProblemColumn; // the column and value that hold the problem
    QString ProblemValue;
};

// Why app cannot be archived, in the program's language (English for the log).
QString ArchiveProblemText(const TStoredApp &app, bool english = false);

// The submitted applications with their accounts, by account and management ID.
bool ListSubmittedApplications(QList<TStoredApp> &apps, QSqlError *error = nullptr);

struct TStoreOutcome {
    bool Ok = false;
    int Stored = 0;
    QList<TStoredApp> NotArchived; // chosen ones that cannot round-trip: not archived, not deleted
    QString Error;                 // English: the sentence and the reason
};
// Percent of the work done, for the progress window.
using TArchiveProgress = std::function<void(int percent)>;

// Stores the chosen applications into path (replacing a file there only when all went well)
// and deletes them.
TStoreOutcome StoreApplications(const QList<TStoredApp> &chosen, const QString &path,
                                const TArchiveProgress &progress = {});

// Whether IMPORTS records the file (any row, whatever its number).
bool ArchiveRecorded(const QString &path, bool &recorded, QSqlError *error = nullptr);

struct TRetrieveOutcome {
    bool Ok = false;
    int Inserted = 0;
    int Skipped = 0; // rows already in the table (a repeated retrieval)
    QString Error;   // English: what failed, the line and the engine's text
};
// Loads one archive file in one transaction. A repeated retrieval skips rows whose account,
// management ID and submission time exist and records nothing; otherwise the file is recorded
// in IMPORTS under MAX + 1.
TRetrieveOutcome RetrieveArchive(const QString &path, bool repeat, const TArchiveProgress &progress = {});

// The name typed for an archive: letters, digits, blanks, "-" and "_" only.
bool IsValidArchiveName(const QString &name);

// Tests: runs before the stored file is renamed into place; false makes the store fail there.
inline std::function<bool(const QString &temporary)> ArchiveWriteFault;
