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

private:
    TReport m_report;
};
