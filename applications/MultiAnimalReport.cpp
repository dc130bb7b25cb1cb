/*
 * Builds the landscape application overview. The constructor sets up the page, the columns and the
 * footers, then reads the chosen applications through ReadChosenApplications and turns each record
 * into one report row and one log line. Preview and WritePdf pass the finished report to the
 * previewer or to a PDF file. They are the only places that close the access section the
 * constructor opens, so one of them should be called for each report object.
 */
#include "MultiAnimalReport.h"

#include "core/TarvoConstants.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/ApplicationRules.h"

#include <QSqlRecord>

namespace {
const QString ReportName = QStringLiteral("Multiple Animal Report");
}

TFrmMultiAnimalReport::TFrmMultiAnimalReport(const QList<TAppKey> &Keys, bool Submitted)
    : m_report(tr("Application overview"), QPageLayout::Landscape)
{
    TarvoLogAccessOpen(QStringLiteral("MULTIPLE ANIMAL REPORT ACCESS"), ReportName);
    m_report.PageTitle = m_report.PrintTitle;
    m_report.DetailPoints = 6.5;
    m_report.CaptionsUnderlined = true;
    // Each column holds its widest value on one line: IDs of 15 digits, registration numbers
    // of 15 characters, dates, USDA tags, the longest status word; names wrap.
    QString widestStatus;
    // The Status column is sized by the longest word among statuses 0 to 3. Only a strictly longer
    // word replaces the one kept, so on a tie the first is used. Its sample text gets the same
    // first-letter-kept, rest-lower-case form as the row values.
    for (int status : {0, 1, 2, 3})
        if (const QString word = CalfAppStatusWord(status); word.size() > widestStatus.size())
            widestStatus = word;
    const auto left = Qt::AlignLeft;
    // The two "Country" columns are, by the order AddRow fills them, the calf's country (FCOUNCOD)
    // and the dam's country (FDAMCTRY).
    m_report.Columns = {{tr("Calf Id."), 0.6, left, QStringLiteral("000000")},
                        {tr("Barn name"), 1.6},
                        {tr("DOB"), 0.9, left, ReportSampleDate},
                        {tr("Sex"), 0.3},
                        {tr("Full name"), 2.4},
                        {tr("Reg/National ID"), 1.5, left, ReportSampleId},
                        {tr("Country"), 0.5, left, QStringLiteral("MMM")},
                        {tr("USDA"), 1.0, left, ReportSampleUsda},
                        {tr("Sire ID"), 1.5, left, ReportSampleRegistration},
                        {tr("Calves"), 0.4},
                        {tr("Country"), 0.5, left, QStringLiteral("MMM")},
                        {tr("Dam ID"), 1.5, left, ReportSampleId},
                        {tr("Breeding"), 0.5, left, QStringLiteral("IVF")},
                        {tr("Service date"), 0.9, left, ReportSampleDate},
                        {tr("Tag Type"), 1.0},
                        {tr("Status"), 0.9, left, widestStatus.left(1) + widestStatus.mid(1).toLower()},
                        {tr("Submitted"), 0.9, left, ReportSampleDate},
                        {tr("Reg"), 0.3}};
    m_report.FooterLeft = TarvoVersionString();
    m_report.FooterCenter = ReportPageText();
    m_report.FooterRight = ReportPrintedOn();

    // Built once, before reading, and shared by every row the lambda adds for tag-type and sire
    // lookups.
    const TReportLookups lookups(
        QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Multiple Animals Report."));
    const QString pending = tr("Pending");
    QStringList logLines;
    QSqlError error;
    // Column indexes are looked up on the first record only (ixMgmt stays -1 until then) and
    // reused for every later record. A column the record lacks gets -1 from indexOf, and value(-1)
    // gives an invalid QVariant, so that cell comes out empty.
    int ixMgmt = -1, ixBarn, ixBirth, ixSex, ixName, ixExt, ixAmid, ixRfid, ixCoun, ixUsda, ixSire, ixCalves,
        ixDamCtry, ixDam, ixBreed, ixServ, ixType, ixStatus, ixSubm, ixReg;
    const auto row = [&](const QSqlRecord &r) {
        if (ixMgmt < 0) {
            ixMgmt = r.indexOf("FMNGMTID"), ixBarn = r.indexOf("FBARNAME"), ixBirth = r.indexOf("FDATBIRT");
            ixSex = r.indexOf("FCALFSEX"), ixName = r.indexOf("FCALFNAM"), ixExt = r.indexOf("FCALFEXT");
            ixAmid = r.indexOf("FAMIDCOD"), ixRfid = r.indexOf("FRFIDAIN"), ixCoun = r.indexOf("FCOUNCOD");
            ixUsda = r.indexOf("FUSDACOD"), ixSire = r.indexOf("FSIREREG"), ixCalves = r.indexOf("FNUMCALV");
            ixDamCtry = r.indexOf("FDAMCTRY"), ixDam = r.indexOf("FACDAMID"), ixBreed = r.indexOf("FBREETYP");
            ixServ = r.indexOf("FSERDATE"), ixType = r.indexOf("FTYPNMBR"), ixStatus = r.indexOf("FAPPISOK");
            ixSubm = r.indexOf("FDATSUBM"), ixReg = r.indexOf("FREGTYPE");
        }
        const auto text = [&r](int i) { return r.value(i).toString().trimmed(); };
        // Reads an int with -1 as the fallback passed to IntValue. The range checks below leave
        // Breeding or Reg empty for -1 or for any number past the end of their option lists.
        const auto index = [&r](int i) { return IntValue(r.value(i), -1); };
        // The Reg/National ID column shows the AMID code, and the RFID number only when the AMID
        // is empty.
        const QString amid = text(ixAmid);
        const TTagTypeRecord *type = lookups.TagType(text(ixType));
        QString status = CalfAppStatusWord(index(ixStatus));
        // Keeps the first letter and lowers the rest, so an all-capital word such as "ABCD"
        // becomes "Abcd".
        status = status.left(1) + status.mid(1).toLower();
        const int breeding = index(ixBreed);
        const int reg = index(ixReg);
        // A null FDATSUBM gives an invalid time, and the Submitted column then shows the
        // translated "Pending" instead of a date. An unknown tag type leaves Tag Type empty; a
        // known one shows its description cut to 10 characters.
        const QDateTime submitted = r.value(ixSubm).toDateTime();
        m_report.AddRow(
            {text(ixMgmt), text(ixBarn), ReportDate(r.value(ixBirth).toDate()), text(ixSex),
             text(ixName) + text(ixExt), amid.isEmpty() ? text(ixRfid) : amid, text(ixCoun), text(ixUsda),
             SireColumnText(lookups, text(ixSire)), text(ixCalves), text(ixDamCtry), text(ixDam),
             breeding >= 0 && breeding < BreedingTypeOptions.size() ? BreedingTypeOptions.at(breeding)
                                                                    : QString(),
             ReportDate(r.value(ixServ).toDate()), type ? type->Descrip.trimmed().left(10) : QString(),
             status, submitted.isValid() ? ReportDate(submitted.date()) : pending,
             reg >= 0 && reg < IDRegistrationTypes.size() ? IDRegistrationTypes.at(reg) : QString()});
        logLines << QStringLiteral("Application included in Report: ") + text(ixMgmt) + QLatin1Char('.');
    };
    // A failure is reported but the constructor still finishes. The report keeps any rows added
    // before the failure, and the log lines gathered so far are still written below.
    if (!ReadChosenApplications(Keys, Submitted, row, &error))
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Multiple Animals Report."),
            error);
    TarvoLogWriteLines(logLines);
}

void TFrmMultiAnimalReport::Preview(QWidget *Parent)
{
    // The access section is closed only once PreviewReport has returned.
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(ReportName);
}

bool TFrmMultiAnimalReport::WritePdf(const QString &File, QString *Error)
{
    // The access section is closed whether or not the file was written; the result is passed on
    // unchanged.
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(ReportName);
    return written;
}
