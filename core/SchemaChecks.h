#pragma once
// The start-up schema checks that bring an older database file to the current layout, and
// the loading of downloaded reference tables.

class QWidget;
class QLabel;

// Runs the seventeen checks in order, once per start (from the splash screen).
void RunSchemaChecks();

// Loads "Sires.tmp", "Breed.tmp" and "Count.tmp" from CorDir when present; called each time
// the main window becomes active, with its message panel and label.
void PerformPendingUpdates(QWidget *AForm, QWidget *APanel, QLabel *ALabel);

// Drops and re-creates the view APPREVIEW that the review reads; false when it failed
// (the error has been shown and logged).
bool RebuildAppReview();
