/*
 * Serves the tag series: it loads the active series of one owner into SerCodes and formats series
 * names and national IDs. It also checks one series as typed. LoadTagSeries first counts the rows
 * so SerCodes can reserve room, then reads them sorted. CheckTagSeries runs its rules in a fixed
 * order and builds each failure through Failed. It computes the end national ID from the start ID
 * and the management run. Only for an active series does it then call SeriesOverlap against the
 * other series it is given.
 */
#include "TagSeries.h"

#include "TarvoDataModule.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "rules/Identifiers.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cmath>

namespace {
// The owner condition of the series statements, with :ACC bound where an account is named.
QString OwnerCondition(int ATgSerPr)
{
    // 2 selects the account bound as :ACC; any other value selects the shared rows, whose account
    // is NULL.
    return ATgSerPr == 2 ? QStringLiteral(" And FACCNMBR = :ACC") : QStringLiteral(" And FACCNMBR is NULL");
}

TSeriesVerdict Failed(int rule, int fields, const QString &message)
{
    TSeriesVerdict v;
    v.Rule = rule;
    v.Fields = fields;
    v.Message = message;
    return v;
}
} // namespace

void LoadTagSeries(const QString &AccNmbr, int ATgSerPr)
{
    SerCodes.clear();
    // Any other choice leaves SerCodes empty.
    if (ATgSerPr != 2 && ATgSerPr != 3)
        return;
    // Without a connection SerCodes also stays empty, and nothing is shown.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return;
    const QString where = QStringLiteral(" Where FISACTIV = 'Y'") + OwnerCondition(ATgSerPr);
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select Count(*) TS From TAG_SERIES") + where);
    if (ATgSerPr == 2)
        q.bindValue(":ACC", AccNmbr);
    if (!q.exec()) {
        ReportDbError(nullptr, "Errors trying to Open TAG SERIES TABLE for Records Counting.", q.lastError());
        return;
    }
    if (q.next())
        SerCodes.reserve(static_cast<size_t>(qMax(0, q.value(0).toInt())));
    // Ends the count result before the same query object is prepared again.
    q.finish();

    q.prepare(QStringLiteral("Select FSTRMGID, FENDMGID, FSTRAMID, FENDAMID From TAG_SERIES") + where +
              QStringLiteral(" Order by FSTRMGID, FTAGNMBR"));
    if (ATgSerPr == 2)
        q.bindValue(":ACC", AccNmbr);
    if (!q.exec()) {
        ReportDbError(nullptr, "Errors trying to Open TAG SERIES TABLE for Array Assignment.", q.lastError());
        return;
    }
    while (q.next())
        SerCodes.push_back({WholeNumber(q.value(0)), WholeNumber(q.value(1)), WholeNumber(q.value(2)),
                            WholeNumber(q.value(3))});
}

QString DefaultTagSeriesName(int n)
{
    // Pads so names line up: 9 gives "Tag Series #  9", 42 gives "Tag Series # 42", and 100 or
    // more gets no blank.
    const QString blanks = n < 10 ? QStringLiteral("  ") : n < 100 ? QStringLiteral(" ") : QString();
    return QStringLiteral("Tag Series #") + blanks + QString::number(n);
}

QString NationalIDText(const QVariant &Stored)
{
    return NationalIDText(WholeNumber(Stored));
}

QString NationalIDText(qint64 N)
{
    if (N == 0)
        return QString();
    // For example 12345678901 becomes "000012345678901"; 999,999,999 and below print as they are.
    if (N > 999999999)
        return QString::number(N).rightJustified(15, u'0');
    return QString::number(N);
}

TSeriesVerdict SeriesOverlap(qint64 StrMgId, qint64 EndMgId, qint64 StrAmId, qint64 EndAmId,
                             std::span<const TSeriesRange> Others)
{
    for (const TSeriesRange &other : Others) {
        const QString quoted = u'"' + other.Name.trimmed() + u'"';
        // Ranges count as overlapping when they share any value, ends included: 100–200 and
        // 200–300 overlap at 200. The management range is checked before the national range, and
        // the first conflicting series ends the search.
        if (other.EndMgId >= StrMgId && other.StrMgId <= EndMgId)
            return Failed(
                7, SerFldStartMgmt | SerFldEndMgmt,
                QCoreApplication::translate("TagSeries", "These Herd Mgmt.IDs. overlap with Series ") +
                    quoted);
        // A series without national IDs (typed later) claims none.
        if (StrAmId > 0 && other.StrAmId > 0 && other.EndAmId >= StrAmId && other.StrAmId <= EndAmId)
            return Failed(7, SerFldStartNational,
                          QCoreApplication::translate("TagSeries", "Reg/National IDs overlap with Series ") +
                              quoted);
    }
    // Rule 0 with EndAmId 0 is a passed verdict.
    return {};
}

TSeriesVerdict CheckTagSeries(qint64 StrMgId, qint64 EndMgId, const QString &StrAmId, bool Active,
                              std::span<const TSeriesRange> Others)
{
    const QString national = StrAmId.trimmed();
    qint64 startNational = 0;
    // Empty text counts as numeric with a start of 0. Text that does not parse skips rule 1 and,
    // with both management IDs 0, falls through to rule 5.
    const bool numeric = national.isEmpty() || TextToInt64(national, startNational);

    if (StrMgId == 0 && EndMgId == 0 && numeric && startNational == 0)
        return Failed(
            1, SerFldStartMgmt | SerFldEndMgmt | SerFldStartNational,
            QCoreApplication::translate(
                "TagSeries", "ALERT: These fields NEED to have values greater than 0. Please Correct."));
    if (StrMgId != 0 && EndMgId == 0)
        return Failed(
            2, SerFldEndMgmt,
            QCoreApplication::translate("TagSeries", "Herd Mgmt. END Tag CANNOT be SMALLER than START Tag."));
    if (StrMgId == 0 && EndMgId != 0)
        return Failed(
            3, SerFldStartMgmt,
            QCoreApplication::translate("TagSeries", "Herd Mgmt. START Tag CANNOT be ZERO. Review."));
    // E.g. start 200 and end 100 fail here.
    if (EndMgId < StrMgId)
        return Failed(
            4, SerFldStartMgmt | SerFldEndMgmt,
            QCoreApplication::translate("TagSeries", "Herd Mgmt. START Tag CANNOT be GREATER than END Tag."));
    if (!national.isEmpty() && (!numeric || !IsValidAmericanID(national)))
        return Failed(5, SerFldStartNational,
                      QCoreApplication::translate(
                          "TagSeries",
                          "Reg/National START Number is NOT a valid National or RFID ID. Please Correct."));

    qint64 endNational = 0;
    // Start 100 and end 149 give an offset of 49. An offset the conversion rejects becomes rule 5
    // with the exception's own text.
    if (startNational > 0) {
        try {
            endNational = AmericanIDOffset(startNational, EndMgId - StrMgId);
        } catch (const EConvertError &e) {
            return Failed(5, SerFldStartNational, e.text());
        }
    }

    bool isoOk = true;
    // Only text of 11 to 15 characters is checked as an ISO number; a check that throws counts as
    // unacceptable.
    if (national.size() >= 11 && national.size() <= 15) {
        try {
            isoOk = IsValidIsoCode(national);
        } catch (const EConvertError &) {
            isoOk = false;
        }
    }
    if (!isoOk) {
        TSeriesVerdict v = Failed(
            6, SerFldStartNational,
            QCoreApplication::translate(
                "TagSeries", "WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is "
                             "OUT OF RANGE. Please Repeat..."));
        // Rule 6 still returns the computed end ID so the screen can show it.
        v.EndAmId = endNational;
        return v;
    }

    TSeriesVerdict v;
    // An inactive series skips the overlap check and keeps a passed verdict.
    if (Active)
        v = SeriesOverlap(StrMgId, EndMgId, startNational, endNational, Others);
    // Set after the overlap check too, so a rule 7 verdict also carries the end ID.
    v.EndAmId = endNational;
    return v;
}
