#include "PackingSlipForm.h"

#include "SubmissionFiles.h"
#include "accounts/Accounts.h"
#include "core/TarvoConstants.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "tags/TagOrdering.h"
#include "tags/TagTypes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The message file's lines: Windows-1252 text with CR LF line ends (LF alone read as well).
QStringList MessageLines(const QString &Path)
{
    QFile f(Path);
    if (Path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QString text = DecodeWindows1252(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

struct TSlipTagType {
    QString Serial;
    QString Name;
};
} // namespace

TFrmPackingSlip::TFrmPackingSlip(const TPackingSlipRun &Run)
    : m_report(tr("Tarvo ID. Calf Application Packing Slip"), QPageLayout::Landscape)
{
    TarvoLogAccessOpen(QStringLiteral("PACKING SLIP PRINT ACCESS"), QStringLiteral("Packing Slip Print"));
    m_report.PageTitle = m_report.PrintTitle;
    m_report.DetailPoints = 7;
    m_report.CaptionsUnderlined = true;
    // Each column holds its widest value on one line: IDs of 15 digits, registration numbers
    // of 15 characters, dates, tag product codes, USDA tags; names wrap.
    const auto left = Qt::AlignLeft;
    m_report.Columns = {{tr("Calf ID"), 0.6, left, QStringLiteral("000000")},
                        {tr("Natl ID"), 1.5, left, ReportSampleId},
                        {tr("DOB"), 0.9, left, ReportSampleDate},
                        {tr("Sex"), 0.3},
                        {tr("Sire ID"), 1.5, left, ReportSampleRegistration},
                        {tr("Dam ID"), 1.5, left, ReportSampleId},
                        {tr("Tag Serial"), 1.0, left, QStringLiteral("HSBELPCW")},
                        {tr("Tag Order Code"), 1.4},
                        {tr("Breeding"), 0.5, left, QStringLiteral("IVF")},
                        {tr("Serv Date"), 0.9, left, ReportSampleDate},
                        {tr("Calf Name"), 2.2},
                        {tr("USDA"), 1.0, left, ReportSampleUsda},
                        {tr("Barn Name"), 1.4},
                        {tr("Sketch/ Photos"), 0.8}};

    // Title block: the account and the run's message; the registry department beside it.
    THerdAccount a;
    QSqlError error;
    if (!ReadHerdAccount(Run.AccNmbr, a, &error) && error.type() != QSqlError::NoError)
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Printing Packing Slip."),
                      error);
    m_report.TitleLeft = {tr("Application submitted by:"),
                          tr("Account:") + QLatin1Char(' ') + Run.AccNmbr.left(6),
                          tr("Name:") + QLatin1Char(' ') + a.AccName,
                          tr("Address:") + QLatin1Char(' ') + a.Address,
                          a.City + QStringLiteral(", ") + a.State + QLatin1Char(' ') + ReportZipText(a.Zip),
                          tr("Phone:") + QLatin1Char(' ') + ReportPhoneText(a.Phone)};
    const QStringList memo = MessageLines(Run.MessageFile);
    if (!memo.isEmpty())
        m_report.TitleLeft << tr("Memo:") << memo;
    m_report.TitleRight = {tr("Send to:"), QString::fromLatin1(Corvanta::LegalName),
                           tr("Registry Department"), QString::fromLatin1(Corvanta::PostalAddress)};

    // The tag types, read once: product code and name by code.
    QHash<QString, TSlipTagType> types;
    QList<TTagTypeRecord> records;
    if (!ReadAllTagTypes(records, &error))
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open TAG TYPES TABLE for Printing Packing Slip."),
                      error);
    for (const TTagTypeRecord &t : std::as_const(records))
        types.insert(t.TypeNum.trimmed(),
                     {TagProductCode(t.TagSize, t.TagBack, t.TagFrnt, t.TagColr), t.Descrip.trimmed()});

    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FMNGMTID, FAMIDCOD, FRFIDAIN, FDATBIRT, FCALFSEX, FSIREREG, FACDAMID, "
                       "FTYPNMBR, FBREETYP, FSERDATE, FCALFNAM, FCALFEXT, FUSDACOD, FBARNAME, FATTTYPE "
                       "From APPLICATIONS Where FACCNMBR = :ACC And FACCHIST = 'Y' And FDATSUBM = :DATESUBM "
                       "Order By FMNGMTID"));
    q.bindValue(QStringLiteral(":ACC"), Run.AccNmbr.trimmed());
    q.bindValue(QStringLiteral(":DATESUBM"), Run.ProcDate);
    if (!q.exec()) {
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Packing Slip."),
                      q.lastError());
    } else {
        const QStringList attachments{tr("(None)"), tr("Photo(s)"), tr("Sketch")};
        while (q.next()) {
            const QString amid = q.value(1).toString().trimmed();
            const QString type = q.value(7).toString().trimmed();
            QString serial, name;
            if (type.isEmpty()) {
                serial = QStringLiteral("NO TAG");
            } else if (const auto t = types.constFind(type); t != types.constEnd()) {
                serial = t->Serial;
                name = t->Name;
            } else {
                serial = QStringLiteral("MISSING TAG");
            }
            const int breeding = IntValue(q.value(8), -1);
            const QString att = q.value(14).toString().trimmed(); // FATTTYPE: N, P or S
            const int attachment = att == QLatin1String("N")   ? 0
                                   : att == QLatin1String("P") ? 1
                                   : att == QLatin1String("S") ? 2
                                                               : -1;
            m_report.AddRow({q.value(0).toString(), amid.isEmpty() ? q.value(2).toString().trimmed() : amid,
                             ReportDate(q.value(3).toDate()), q.value(4).toString().trimmed(),
                             q.value(5).toString().trimmed(), q.value(6).toString().trimmed(), serial, name,
                             breeding >= 0 && breeding < BreedingTypeOptions.size()
                                 ? BreedingTypeOptions.at(breeding)
                                 : QString(),
                             ReportDate(q.value(9).toDate()),
                             q.value(10).toString().trimmed() + q.value(11).toString().trimmed(),
                             q.value(12).toString().trimmed(), q.value(13).toString().trimmed(),
                             attachment >= 0 ? attachments.at(attachment) : QString()});
        }
    }
    m_listed = static_cast<int>(m_report.Rows.size());

    const QString version = TarvoVersionString();
    m_report.FooterLeft = Run.SubFile.isEmpty() ? version
                                                : tr("File '") + QDir::toNativeSeparators(Run.SubFile) +
                                                      tr("' created using: ") + version;
    m_report.FooterCenter = ReportPageText();
    m_report.FooterRight = ReportPrintedOn();
    const QString listed = QString::number(m_listed) + tr(" record(s) listed");
    m_report.Summary << listed;
    const QString overview = GetTagOrderOverviewString(Run.AccNmbr, Run.ProcDate, Run.MissTag, Run.RegNoTags);
    m_report.Summary << overview.split(QRegularExpression(QStringLiteral("\r?\n")));
    TarvoLogWriteLines({m_report.FooterLeft, listed});
}

void TFrmPackingSlip::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
}
