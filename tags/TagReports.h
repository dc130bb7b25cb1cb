#pragma once
// The three overviews of the ear-tag settings, each opened by "&Print" on its setup screen:
// tag types (TFrmTagTypesReport, landscape), tag series (TFrmTagSeriesReport, portrait) and
// animal groups (TFrmTagAssignmentsReport, landscape). Same bands: the page title on light
// green, the column captions on light blue, one line per row, the footer with the version,
// the page number and the date and time of printing.

#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"

#include <QCoreApplication>

class QWidget;

class TFrmTagTypesReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmTagTypesReport)
public:
    // Writes the access section and reads every tag type (shared and of every account).
    TFrmTagTypesReport();
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};

class TFrmTagSeriesReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmTagSeriesReport)
public:
    // Writes the access section and reads every tag series by account and start management ID.
    TFrmTagSeriesReport();
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};

class TFrmTagAssignmentsReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmTagAssignmentsReport)
public:
    // Writes the access section and reads every animal group by account and name, each with
    // the name of its tag type (one statement).
    TFrmTagAssignmentsReport();
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};

// The Print button of each tag screen: hourglass while the report is read, the preview
// (during which no window stays on top), then the stacking the screen had.
template <class Report> void PrintTagReport(QWidget *Screen)
{
    TWaitCursor wait;
    Report report;
    wait.release();
    report.Preview(Screen);
}
