#pragma once
// The start-up schema checks that bring an older database file to the current layout, and
// the loading of downloaded reference tables.

#include <QString>

class QWidget;
class QLabel;

// Runs the seventeen checks in order, once per start (from the splash screen).
void RunSchemaChecks();

// Loads "Sires.tmp", "Breed.tmp" and "Count.tmp" from CorDir when present; called each time
// the main window becomes active, with its message panel and label. Each file replaces its
// table in one transaction, together with its version stamp when one waits beside it (see
// UpdateStampFile). A file that is empty or holds a line that does not load is refused: the
// table stays as it was, the refusal is shown and logged once, and the file is moved aside
// (RefusedUpdateFile) with its stamp dropped, so that the next update check fetches it again.
void PerformPendingUpdates(QWidget *AForm, QWidget *APanel, QLabel *ALabel);

// The remote version stamp of a downloaded reference file waits in this file beside it (the
// stamp as decimal digits) until the file's table has been replaced.
inline QString UpdateStampFile(const QString &UpdateFile)
{
    return UpdateFile + QStringLiteral(".stamp");
}
// Where a refused reference file is moved (replacing an older refused one).
inline QString RefusedUpdateFile(const QString &UpdateFile)
{
    return UpdateFile + QStringLiteral(".refused");
}

// Drops and re-creates the view APPREVIEW that the review reads; false when it failed
// (the error has been shown and logged).
bool RebuildAppReview();
