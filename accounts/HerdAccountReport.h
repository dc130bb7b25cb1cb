#pragma once
// The herd account profile report ("Herd Account Profile"): a one-page registration form of
// one profile, opened by "&Print" on the profile screen. Letter, portrait.

#include "core/TarvoReport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

class TFrmHerdAccountReport {
    Q_DECLARE_TR_FUNCTIONS(TFrmHerdAccountReport)
public:
    // Writes the access section and reads profile AccNmbr with its tag series, animal groups
    // and tag types. A failure to read the profile is shown and logged; the report then
    // holds no profile.
    explicit TFrmHerdAccountReport(const QString &AccNmbr);
    TReport &Report() { return m_report; }
    bool Found() const { return m_found; }
    // Previews the report, then logs the end of the access.
    void Preview(QWidget *Parent);
    // Writes the report to a PDF file (whole or not at all) and logs as the preview does.
    bool WritePdf(const QString &File, QString *Error);

    // The lines of the active tag series of an account, or the shared ones for "".
    static QString TagSeriesLines(const QString &AccNmbr);
    // The lines of the animal groups of an account (or the shared ones) and, per group, the
    // line of its tag type. False when there is none.
    static bool AnimalGroupLines(const QString &AccNmbr, QString &Groups, QString &TagTypes);
    // The name and generated description of a tag type ("" when it does not exist).
    static QString TagTypeDescription(const QString &TypNmbr);

private:
    TReport m_report;
    bool m_found = false;
};

// Opens the report of profile AccNmbr in preview (PActNmbr is set to it).
void PrintHerdAccountReport(QWidget *Parent, const QString &AccNmbr);
