#pragma once
// The application overview ("Application overview"): one line per chosen application, many
// per page, US Letter landscape.

#include "ApplicationReports.h"
#include "core/TarvoReport.h"

#include <QCoreApplication>

class QWidget;

class TFrmMultiAnimalReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmMultiAnimalReport)
public:
    // Writes the access section and reads the applications of Keys (submitted ones when
    // Submitted) with their sires and tag types. A failure is shown and logged; the report then
    // lists no application.
    TFrmMultiAnimalReport(const QList<TAppKey> &Keys, bool Submitted);
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};
