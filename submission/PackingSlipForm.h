#pragma once
// The packing slip ("Tarvo ID. Calf Application Packing Slip"): the applications of one
// submission run with the account's address block, the association's registry department,
// the run's message, and at the end the number of applications listed and the tag order
// overview of the run. Opened from "&Print Packing Slip" on the Submit screen's result page.

#include "core/TarvoReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QString>

class QWidget;

// What the slip reads from the Submit screen about its run.
struct TPackingSlipRun {
    QString AccNmbr;
    QDateTime ProcDate;   // the run's time stamp (FDATSUBM of its applications)
    QString SubFile;      // the submission file's path ("" when the run wrote none)
    QString MessageFile;  // the message file's path ("" when the run wrote none)
    bool MissTag = false; // the run included animals with incomplete custom tag data
    int RegNoTags = 0;    // Herdbook applications with incomplete tag data counted for the run
};

// The accounts whose last run's packing slip was printed in this session: their next run
// records FSLIPPRT 'Y' (the Submit screen reads it when it shows the account).
inline QSet<QString> SlipPrintedAccounts;

class TFrmPackingSlip {
    Q_DECLARE_TR_FUNCTIONS(TFrmPackingSlip)
public:
    // Writes the access section and reads the run's applications (one statement), the account,
    // the tag types (one statement) and the message file. A failure is shown and logged.
    explicit TFrmPackingSlip(const TPackingSlipRun &Run);
    TReport &Report() { return m_report; }
    int Listed() const { return m_listed; }
    void Preview(QWidget *Parent);

private:
    TReport m_report;
    int m_listed = 0;
};
