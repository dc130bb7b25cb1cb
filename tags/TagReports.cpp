/*
 * Builds three printable overviews from the tag tables: tag types, tag series and animal groups.
 * Each constructor logs an access opening and applies the shared bands. It then declares the
 * columns, reads its rows from the database and adds them to its TReport. Preview or WritePdf then
 * puts out the report and logs the matching access close under the same name. Calling both methods
 * on one object logs the close twice. On a database error the constructor reports the error and
 * stops, leaving a report with captions but no rows; it can still be previewed or written.
 */
#include "TagReports.h"

#include "TagAssignment.h"
#include "TagSeries.h"
#include "TagTypes.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// The bands every tag report shares.
void SetUpTagReport(TReport &Report, const QString &PageTitle)
{
    // Shared by all three reports, so a change here alters every tag report at once; the footer
    // texts are fixed when the report is built, not when it is printed.
    Report.PageTitle = PageTitle;
    Report.PageTitlePoints = 16;
    Report.HeaderColor = QColor(204, 255, 204);
    Report.FooterColor = QColor(204, 255, 204);
    Report.ColumnHeaderColor = QColor(240, 251, 255);
    Report.DetailPoints = 7;
    Report.CaptionsBold = false;
    Report.CaptionsItalic = true;
    Report.FooterLeft = TarvoVersionString();
    Report.FooterCenter = ReportPageText();
    Report.FooterRight = ReportPrintedOn();
}

// The account code of a row, or "GENERIC" for a shared one.
QString OwnerText(const QVariant &AccNmbr)
{
    // A null value gives an empty string, so shared rows show the translated GENERIC. A longer
    // code is cut to six characters, e.g. " 1234567 " becomes "123456".
    const QString n = AccNmbr.toString().trimmed();
    return n.isEmpty() ? QCoreApplication::translate("TagReports", "GENERIC") : n.left(6);
}

// Each name is passed to both the access open and the access close, so the two log entries of one
// report carry the same name.
const QString TypesName = QStringLiteral("Tag Types Report");
const QString SeriesName = QStringLiteral("Tag Series Report");
const QString AssignmentsName = QStringLiteral("Tag Assignments Report");
} // namespace

// ---------------------------------------------------------------------------------------
// Tag types
// ---------------------------------------------------------------------------------------

TFrmTagTypesReport::TFrmTagTypesReport() : m_report(tr("Tag Types Information"), QPageLayout::Landscape)
{
    TarvoLogAccessOpen(QStringLiteral("TAG TYPES REPORT ACCESS"), TypesName);
    SetUpTagReport(m_report, tr("Tag Types Overview"));
    m_report.Columns = {{tr("Tag Type Name"), 1}, {tr("Tag Type Description"), 4}};
    QList<TTagTypeRecord> types;
    QSqlError error;
    // On failure the list is left as read and error carries the reason.
    if (!ReadAllTagTypes(types, &error)) {
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open TAG TYPES TABLE for Printing Tag Types Report."),
                      error);
        // Leaves the report without rows; the access close is still logged later by Preview or
        // WritePdf.
        return;
    }
    for (const TTagTypeRecord &t : std::as_const(types))
        m_report.AddRow({t.Descrip, AutoGenerateTagDescription(t)});
}

void TFrmTagTypesReport::Preview(QWidget *Parent)
{
    // The close is logged after the preview returns.
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(TypesName);
}

bool TFrmTagTypesReport::WritePdf(const QString &File, QString *Error)
{
    // The result is kept so the close is logged whether or not the file was written.
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(TypesName);
    return written;
}

// ---------------------------------------------------------------------------------------
// Tag series
// ---------------------------------------------------------------------------------------

TFrmTagSeriesReport::TFrmTagSeriesReport() : m_report(tr("Tag Series Information"), QPageLayout::Portrait)
{
    TarvoLogAccessOpen(QStringLiteral("TAG SERIES REPORT ACCESS"), SeriesName);
    SetUpTagReport(m_report, tr("Tag Series Overview"));
    m_report.Columns = {{tr("Tag Series Name"), 2.2},
                        {tr("Herd Account Nr."), 1.1},
                        {tr("Start Management ID."), 1.1},
                        {tr("End Management ID."), 1.1},
                        {tr("Start National ID."), 1.6},
                        {tr("End National ID."), 1.6},
                        {tr("Status"), 1}};
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Sorted by account, then by start management ID, so each owner's series appear together in
    // ascending order.
    if (!q.exec(QStringLiteral("Select FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, FISACTIV "
                               "From TAG_SERIES Order By FACCNMBR, FSTRMGID"))) {
        ReportDbError(
            nullptr, QStringLiteral("Errors trying to Open TAG SERIES TABLE for Printing Tag Series Report."),
            q.lastError());
        return;
    }
    // Translated once, not once per row.
    const QString active = tr("ACTIVE");
    const QString inactive = tr("INACTIVE");
    // National IDs go through NationalIDText, so 0 or null prints empty and an ID above
    // 999,999,999 prints as 15 digits with its leading zeros.
    while (q.next())
        m_report.AddRow({q.value(0).toString(), OwnerText(q.value(1)), q.value(2).toString(),
                         q.value(3).toString(), NationalIDText(q.value(4)), NationalIDText(q.value(5)),
                         ReadFlag(q.value(6)) ? active : inactive});
}

void TFrmTagSeriesReport::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(SeriesName);
}

bool TFrmTagSeriesReport::WritePdf(const QString &File, QString *Error)
{
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(SeriesName);
    return written;
}

// ---------------------------------------------------------------------------------------
// Animal groups
// ---------------------------------------------------------------------------------------

TFrmTagAssignmentsReport::TFrmTagAssignmentsReport()
    : m_report(tr("Animal Groups Information"), QPageLayout::Landscape)
{
    TarvoLogAccessOpen(QStringLiteral("TAG ASSIGNMENTS REPORT ACCESS"), AssignmentsName);
    SetUpTagReport(m_report, tr("Animal Groups Overview"));
    m_report.Columns = {
        {tr("Animal Group Name"), 1.3}, {tr("Herd Account"), 0.7}, {tr("Animal Group Description"), 5}};
    // Forward-only because the rows are read once, in order.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // A rule whose tag type was deleted is explained with an empty tag type name.
    if (!q.exec(
            QStringLiteral("Select a.FASSDESC, a.FACCNMBR, a.FSTRMGID, a.FENDMGID, a.FANDAMST, a.FANBULST, "
                           "a.FCALFSEX, a.FREGSTAT, t.FDESCRIP From TAG_ASSIGNMENT a "
                           "Left Join TAG_TYPES t On t.FTYPNMBR = a.FTYPNMBR "
                           "Order By a.FACCNMBR, a.FASSDESC"))) {
        ReportDbError(nullptr,
                      QStringLiteral(
                          "Errors trying to Open TAG ASSIGNMENTS TABLE for Printing Tag Assignments Report."),
                      q.lastError());
        return;
    }
    // Null rule columns take the defaults given to IntValue: 0 for the management range and the
    // Any values for the filters. A missing tag type gives a null name, which toString turns into
    // "".
    while (q.next())
        m_report.AddRow(
            {q.value(0).toString(), OwnerText(q.value(1)),
             ExplainRule(q.value(8).toString().trimmed(), IntValue(q.value(2), 0), IntValue(q.value(3), 0),
                         IntValue(q.value(4), AnyAncestor), IntValue(q.value(5), AnyAncestor),
                         IntValue(q.value(6), AnyCalfSex), IntValue(q.value(7), AnyRegStatus))});
}

void TFrmTagAssignmentsReport::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(AssignmentsName);
}

bool TFrmTagAssignmentsReport::WritePdf(const QString &File, QString *Error)
{
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(AssignmentsName);
    return written;
}
