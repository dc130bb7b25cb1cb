#pragma once
// Tag series: runs of herd management IDs matched one to one with runs of national IDs on
// official tags the herd already holds. The loader fills the process-wide series table that
// the identifier rules read (SerCodes, rules/TagState.h); the check of one series as typed
// on the series screen is a pure function of the values and of the other active series.

#include "rules/AccountState.h"
#include "rules/TagState.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <span>
#include <vector>

// The account whose series the series screen shows, or empty for the series shared by all
// accounts. Whoever opens the screen sets it first (with TagSerPr).
inline QString TagAccNr;

// Empties SerCodes; for the series choice ATgSerPr 2 (the account's own series) or 3 (the
// shared series) then loads the active series of that owner in ascending order of their
// start management ID (the code breaks ties). A database failure is shown and logged
// ("Errors trying to Open TAG SERIES TABLE for Records Counting." / "... for Array
// Assignment."); the table keeps the rows read until then.
void LoadTagSeries(const QString &AccNmbr, int ATgSerPr);

// The default name of the n-th series: "Tag Series #  9", "Tag Series # 10", "Tag Series #100".
QString DefaultTagSeriesName(int n);

// A national ID as shown: "" for 0; a number above 999,999,999 is a 15-digit ID (an ISO
// number whose country code may start with 0) and keeps its leading zeros.
QString NationalIDText(qint64 N);
// The same for a stored national ID column (a null value gives "").
QString NationalIDText(const QVariant &Stored);

// One stored series, as the overlap check reads it.
struct TSeriesRange {
    QString Code; // FTAGNMBR
    QString Name; // FTAGDESC
    qint64 StrMgId = 0, EndMgId = 0, StrAmId = 0, EndAmId = 0;
};

// The fields a failed check marks.
enum TSeriesField { SerFldStartMgmt = 1, SerFldEndMgmt = 2, SerFldStartNational = 4 };

// The outcome of checking one series as typed.
struct TSeriesVerdict {
    int Rule = 0;       // 0 passed, otherwise the number of the first rule that failed (1 to 7)
    int Fields = 0;     // TSeriesField flags of the fields to mark
    QString Message;    // in the current language; "" when passed
    qint64 EndAmId = 0; // the computed national ID of the last tag; 0 when not computed
    bool passed() const { return Rule == 0; }
};

// Checks a series as typed: start and end management ID, the start national ID as text
// ("" when not typed) and the status, against Others, the other active series of the same
// owner (the one being edited left out). The rules run in order and the first that fails
// decides:
//   1 all three values 0; 2 an end of 0 after a start; 3 a start of 0 before an end;
//   4 a start above the end; 5 a typed start national ID that is not a national ID;
//   then the end national ID is computed from the start (its own message when the run
//   leaves the start ID's range, rule 5 as well); 6 a national ID of 11 to 15 digits that
//   is not an acceptable ISO number; 7 (active series only) the management or the national
//   range overlaps another series, the first in the order given.
TSeriesVerdict CheckTagSeries(qint64 StrMgId, qint64 EndMgId, const QString &StrAmId, bool Active,
                              std::span<const TSeriesRange> Others);

// The conflict of a series with the other active series (rule 7 above), or a passed verdict.
TSeriesVerdict SeriesOverlap(qint64 StrMgId, qint64 EndMgId, qint64 StrAmId, qint64 EndAmId,
                             std::span<const TSeriesRange> Others);
