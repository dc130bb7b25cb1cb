#pragma once
// The remote update check: in a connection to the association's server, reads the update
// information file "patches/TQUpdate.inf", compares its version stamps with UPDATES_CTL,
// downloads the newer reference tables into CorDir (loaded into the database by
// PerformPendingUpdates) and the newer user guide into the program folder, and records the
// stamps of what arrived.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class FtpSession;
class QLabel;
class QStatusBar;
class QWidget;

// The information file, one value a line: 1 free text, 2 latest build, 3 its date
// ("mm/dd/yyyy"), 4 to 7 the stamps of master sires, breeds, countries and the user guide.
struct RemoteInfo {
    int VLastBld = 0;    // 0 when the line is not a number
    QDate VLUpdate;      // invalid when the line is not a date
    qint64 VSiresMt = 0; // an empty line counts as 0
    qint64 VBreedMt = 0;
    qint64 VCountMt = 0;
    qint64 VHlpDcMt = 0;
    bool SiresEmpty = false, BreedEmpty = false, CountEmpty = false, HlpDcEmpty = false;
};

// Reads the information file (Windows-1252 or UTF-8, CR LF or LF). nullopt, with the reason
// in reason, when it has fewer than seven lines or a stamp line that is not a whole number.
std::optional<RemoteInfo> ParseRemoteInfoFile(const QString &path, QString *reason = nullptr);

// Where the check shows its progress; every member may be null.
struct UpdateCheckUi {
    QWidget *form = nullptr;      // parent of message boxes, repainted with the panel
    QWidget *panel = nullptr;     // the screen's message panel, shown during the check
    QLabel *panelLabel = nullptr; // its text
    QStatusBar *statusBar = nullptr;
    bool loadTables = true; // load the downloaded tables at once (PerformPendingUpdates)
};

struct UpdateCheckResult {
    bool infoRead = false;  // the information file arrived and could be read
    QStringList downloaded; // remote files that arrived whole
    QStringList failed;     // remote files that were due and did not arrive
    bool recorded = false;  // UPDATES_CTL took the new stamps
    bool recordFailed = false;
    QString errorText; // what went wrong, in the current language; empty when nothing did
    bool Ok() const { return infoRead && failed.isEmpty() && !recordFailed; }
};

// The whole check in the connected session, whose current folder is the upload folder
// "tarvo". Problems are written to the activity log and returned in errorText for the
// caller's error box; a stamp is recorded only when its file arrived whole, so what failed
// is fetched again by the next check.
UpdateCheckResult PerformUpdate(FtpSession &session, const UpdateCheckUi &ui = {});

// Compares the stamps with UPDATES_CTL, downloads what is newer and records the stamps.
UpdateCheckResult CompareContentsAndUpdate(FtpSession &session, const RemoteInfo &info,
                                           const UpdateCheckUi &ui);
