#pragma once
// The packing slip ("Tarvo ID. Calf Application Packing Slip"): the applications of one
// submission run with the account's address block, the association's registry department,
// the run's message, and at the end the number of applications listed and the tag order
// overview of the run. Opened from "&Print Packing Slip" on the Submit screen's result page.

#include "core/TarvoReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSqlError>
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

// The submission times of an account's runs whose applications are on record, latest first.
// False with *Error when they cannot be read.
bool ReadSubmissionTimes(const QString &AccNmbr, QList<QDateTime> &Times, QSqlError *Error = nullptr);
// The slip of one run of an account as the Submit screen prints it after that run: the run's
// time and its Herdbook applications with incomplete tag data; for the account's latest run (the
// one SUBMIT records) also its choice for incomplete tag data and its submission and message
// files in the archive. False with *Error when it cannot be read.
bool ReadPackingSlipRun(const QString &AccNmbr, const QDateTime &Time, bool Latest, TPackingSlipRun &Run,
                        QSqlError *Error = nullptr);
// Printing the slip of an account's latest run counts for the account's next run (FSLIPPRT),
// whichever program or session makes it: a mark beside the run's submission file in the archive
// ("A12345.001.slip") holds the run's time.
void NoteSlipPrinted(const TPackingSlipRun &Run);
// True when the slip of the account's latest run, whose submission file is SubFile (a name in
// the archive), was printed.
bool SlipOfLatestRunPrinted(const QString &AccNmbr, const QString &SubFile);

class TFrmPackingSlip {
    Q_DECLARE_TR_FUNCTIONS(TFrmPackingSlip)
public:
    // Writes the access section and reads the run's applications (one statement), the account,
    // the tag types (one statement) and the message file. A failure is shown and logged.
    explicit TFrmPackingSlip(const TPackingSlipRun &Run);
    TReport &Report() { return m_report; }
    int Listed() const { return m_listed; }
    void Preview(QWidget *Parent);
    // Writes the slip to a PDF file (whole or not at all) and logs the end of the printing.
    bool WritePdf(const QString &File, QString *Error);

private:
    TReport m_report;
    int m_listed = 0;
};
