/*
 * Builds the whole user sire list report in the constructor. It logs the access line, sets up the
 * page, six columns and footers, then reads every USER_SIRES row in NAAB code order into the
 * report. Preview and WritePdf only render what was loaded then, and a failed read leaves the
 * report with no rows.
 */
#include "UserSiresList.h"

#include "TarvoDataModule.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QSqlError>
#include <QSqlQuery>

TFrmUserSiresList::TFrmUserSiresList() : m_report(tr("User Sire List"), QPageLayout::Portrait)
{
    TarvoLogAccessOpen(QStringLiteral("USER SIRES LIST ACCESS"), QStringLiteral("User Sires List"));
    m_report.PageTitle = tr("TARVO User Sire List");
    m_report.PageTitleUnderlined = true;
    m_report.CaptionsUnderlined = true;
    // The NAAB code and the registration number (15 characters) on one line; names wrap.
    const auto left = Qt::AlignLeft;
    m_report.Columns = {{tr("NAAB"), 1.2, left, QStringLiteral("000MM00000")},
                        {tr("Registration"), 1.4, left, ReportSampleRegistration},
                        {tr("Country"), 0.8, left, QStringLiteral("MMM")},
                        {tr("User Name"), 2.0},
                        {tr("Short Name"), 2.0},
                        {tr("Long Name"), 2.6}};
    m_report.FooterLeft = ReportPrintedOn(true);
    m_report.FooterRight = ReportPageText();

    QSqlQuery q = DmdTarvoData->newQuery();
    // The rows are walked once, front to back, so a forward-only query is enough.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "Select FREGNAAB, FREGNUMB, FSIRCOUN, FUSENAME, FSHONAME, FLONNAME From USER_SIRES "
            "Order By FREGNAAB"))) {
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open USER SIRES TABLE for Printing User Sires List."),
                      q.lastError());
        // The columns and footers are already set, so the report can still be previewed, just
        // empty.
        return;
    }
    while (q.next()) {
        QStringList row;
        // The six selected fields match the six report columns in order, each trimmed before it is
        // added.
        for (int i = 0; i < 6; ++i)
            row << q.value(i).toString().trimmed();
        m_report.AddRow(row);
    }
}

void TFrmUserSiresList::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
}

bool TFrmUserSiresList::WritePdf(const QString &File, QString *Error)
{
    return m_report.WritePdf(File, Error); // the sire screen logs its own closing line
}
