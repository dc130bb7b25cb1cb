#pragma once
// The registration forms of the chosen applications, one form per application and page, US
// Letter portrait. The entry screen prints the application it shows this way.

#include "ApplicationReports.h"
#include "core/TarvoReport.h"

#include <QCoreApplication>

class QWidget;

class TFrmSingleAnimalReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmSingleAnimalReport)
public:
    // Writes the access section and reads the applications of Keys (submitted ones when
    // Submitted) with their sires, tag types and accounts. A failure is shown and logged; the
    // report then holds no form.
    TFrmSingleAnimalReport(const QList<TAppKey> &Keys, bool Submitted);
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};

// The entry screen's Print: the application it shows, alone, as a registration form.
void PrintApplicationForm(QWidget *Parent, const TAppKey &Key, bool Submitted);

// The telephone as the form shows it: "(715)555-1234".
QString FormPhoneText(const QString &Phone);
