#pragma once
// The user sire list report ("User Sire List"), opened by "&Print User Sire List" on the
// service sire screen: one line per user sire by NAAB code. Letter, portrait.

#include "core/TarvoReport.h"

#include <QCoreApplication>

class QWidget;

class TFrmUserSiresList {
    Q_DECLARE_TR_FUNCTIONS(TFrmUserSiresList)
public:
    // Writes the access section and reads the user sires (a failure is shown and logged).
    TFrmUserSiresList();
    TReport &Report() { return m_report; }
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
};
