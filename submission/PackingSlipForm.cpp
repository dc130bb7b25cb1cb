/*
 * Builds the landscape packing-slip report for one submission run and keeps track of which runs
 * had their slip printed. The TFrmPackingSlip constructor fills a TReport from the account record,
 * the run's message file, the tag-type table and the run's APPLICATIONS rows, then adds footers
 * and a summary holding the listed count and the tag order overview. Preview and WritePdf only
 * hand that report on, and WritePdf closes the log access section that the constructor opened.
 * ReadSubmissionTimes and ReadPackingSlipRun gather a TPackingSlipRun from the database and the
 * archive folder, NoteSlipPrinted writes a mark file holding the run's time beside the run's
 * submission file, and SlipOfLatestRunPrinted compares that mark with the account's latest
 * submission time.
 */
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
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The message file's lines: Windows-1252 text with CR LF line ends (LF alone read as well).
QStringList MessageLines(const QString &Path)
{
    QFile f(Path);
    // An empty path or a file that cannot be opened gives no lines, so the slip then has no Memo
    // block.
    if (Path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    QString text = DecodeWindows1252(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // CR LF is folded to LF before splitting, and only trailing blank lines are dropped:
    // "A\r\nB\r\n\r\n" gives ["A", "B"], while blank lines at the start or in the middle stay.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The two cells a tag type fills in a row: Serial goes under "Tag Serial" and Name under "Tag
// Order Code".
struct TSlipTagType {
    QString Serial;
    QString Name;
};
} // namespace

TFrmPackingSlip::TFrmPackingSlip(const TPackingSlipRun &Run)
    : m_report(tr("Tarvo ID. Calf Application Packing Slip"), QPageLayout::Landscape)
{
    // This access section stays open until WritePdf closes it; Preview does not close it.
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
    // An account that is simply not found (false with no SQL error) is not reported, and the title
    // block then shows the fields of the default-constructed THerdAccount.
    if (!ReadHerdAccount(Run.AccNmbr, a, &error) && error.type() != QSqlError::NoError)
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Printing Packing Slip."),
                      error);
    // Only the first 6 characters of the account number are printed.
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
    // After a failure the report is still built; with no types loaded, every row that has a tag
    // type code shows "MISSING TAG".
    if (!ReadAllTagTypes(records, &error))
        ReportDbError(nullptr,
                      QStringLiteral("Errors trying to Open TAG TYPES TABLE for Printing Packing Slip."),
                      error);
    // Keys are trimmed type codes; QHash::insert replaces an earlier entry, so when a code appears
    // twice the last record read wins.
    for (const TTagTypeRecord &t : std::as_const(records))
        types.insert(t.TypeNum.trimmed(),
                     {TagProductCode(t.TagSize, t.TagBack, t.TagFrnt, t.TagColr), t.Descrip.trimmed()});

    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Only history rows (FACCHIST 'Y') whose FDATSUBM equals the run's exact time stamp are
    // listed, ordered by FMNGMTID.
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
            // When FAMIDCOD is blank, the Natl ID cell shows FRFIDAIN instead.
            const QString amid = q.value(1).toString().trimmed();
            const QString type = q.value(7).toString().trimmed();
            QString serial, name;
            // Three cases: no type code gives "NO TAG", a known code gives its product code and
            // name, and an unknown code gives "MISSING TAG" with an empty name.
            if (type.isEmpty()) {
                serial = QStringLiteral("NO TAG");
            } else if (const auto t = types.constFind(type); t != types.constEnd()) {
                serial = t->Serial;
                name = t->Name;
            } else {
                serial = QStringLiteral("MISSING TAG");
            }
            // Any value outside BreedingTypeOptions, including the -1 fallback, leaves the
            // Breeding cell empty.
            const int breeding = IntValue(q.value(8), -1);
            const QString att = q.value(14).toString().trimmed(); // FATTTYPE: N, P or S
            // N, P and S select "(None)", "Photo(s)" and "Sketch"; any other value leaves the cell
            // empty.
            const int attachment = att == QLatin1String("N")   ? 0
                                   : att == QLatin1String("P") ? 1
                                   : att == QLatin1String("S") ? 2
                                                               : -1;
            // The Calf Name cell joins FCALFNAM and FCALFEXT with no space between them: "DAISY"
            // and "2" give "DAISY2".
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
    // Counted even when the query failed, in which case the summary reads "0 record(s) listed".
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
    // The overview is split on LF or CR LF, so each of its lines becomes its own summary line.
    m_report.Summary << overview.split(QRegularExpression(QStringLiteral("\r?\n")));
    TarvoLogWriteLines({m_report.FooterLeft, listed});
}

void TFrmPackingSlip::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
}

bool TFrmPackingSlip::WritePdf(const QString &File, QString *Error)
{
    // The access section is closed whether or not the PDF was written.
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(QStringLiteral("Packing Slip Print"));
    return written;
}

// ---------------------------------------------------------------------------------------
// The runs of an account
// ---------------------------------------------------------------------------------------

bool ReadSubmissionTimes(const QString &AccNmbr, QList<QDateTime> &Times, QSqlError *Error)
{
    // Times is cleared first, so after a failure it is empty; null times are skipped, and Distinct
    // with Desc puts the latest run first with no repeats.
    Times.clear();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select Distinct FDATSUBM From APPLICATIONS Where FACCNMBR = :ACC And "
                             "FACCHIST = 'Y' And FDATSUBM Is Not Null Order By FDATSUBM Desc"));
    q.bindValue(QStringLiteral(":ACC"), AccNmbr.trimmed());
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    while (q.next())
        Times.append(q.value(0).toDateTime());
    return true;
}

bool ReadPackingSlipRun(const QString &AccNmbr, const QDateTime &Time, bool Latest, TPackingSlipRun &Run,
                        QSqlError *Error)
{
    // The run is reset first, so any field this function does not reach keeps its default.
    Run = TPackingSlipRun();
    Run.AccNmbr = AccNmbr.trimmed();
    Run.ProcDate = Time;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // The Submit screen counts them before the run: pending then, submitted with the run now.
    q.prepare(QStringLiteral("Select Count(*) From APPLICATIONS Where FACCNMBR = :ACC And FACCHIST = 'Y' "
                             "And FDATSUBM = :DATESUBM And FREGTYPE = 1 And FAPPISOK = 3"));
    q.bindValue(QStringLiteral(":ACC"), Run.AccNmbr);
    q.bindValue(QStringLiteral(":DATESUBM"), Time);
    if (!q.exec() || !q.next()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    Run.RegNoTags = q.value(0).toInt();
    // For a run that is not the latest, SubFile, MessageFile and MissTag stay empty or false.
    if (!Latest)
        return true;
    // SUBMIT keeps the latest run of the account: its files are this run's when it is of the
    // same day (a run whose applications were all made pending again leaves an older latest).
    q.prepare(QStringLiteral("Select FACCCODE, FSEQUENT, FSUBMDAT, FSUBFILE, FMISSTAG From SUBMIT Where "
                             "FACCNMBR = :ACC Order By FSEQUENT Desc"));
    // SUBMIT is matched on the padded account number, while APPLICATIONS is matched on the trimmed
    // one.
    q.bindValue(QStringLiteral(":ACC"), PadAccNmbr(Run.AccNmbr));
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    // Only the row with the highest FSEQUENT is checked, and only its date part is compared: if it
    // was submitted on another day than Time, the run gets no files and MissTag stays false.
    if (!q.next() || q.value(2).toDate() != Time.date())
        return true;
    const QString code = q.value(0).toString().trimmed();
    const TSubmissionFileNames names =
        SubmissionFileNames(code.isEmpty() ? Run.AccNmbr.left(6) : code, q.value(1).toInt());
    const QString subFile = q.value(3).toString().trimmed();
    // Archive paths are kept only for files that actually exist there.
    if (!subFile.isEmpty() && QFileInfo::exists(ArchiveFolder() + subFile))
        Run.SubFile = ArchiveFolder() + subFile;
    if (QFileInfo::exists(ArchiveFolder() + names.ReaFile))
        Run.MessageFile = ArchiveFolder() + names.ReaFile;
    Run.MissTag = ReadFlag(q.value(4));
    return true;
}

namespace {
// The mark of a printed slip beside the run's submission file.
QString SlipMark(const QString &SubFile)
{
    // Only the file name of SubFile is used, so a full path and a bare name lead to the same mark
    // in the archive folder.
    return ArchiveFolder() + QFileInfo(SubFile).fileName() + QStringLiteral(".slip");
}
} // namespace

void NoteSlipPrinted(const TPackingSlipRun &Run)
{
    // The account is remembered for this session even when the run has no submission file and so
    // gets no mark.
    SlipPrintedAccounts.insert(Run.AccNmbr.trimmed());
    if (Run.SubFile.isEmpty())
        return;
    // A few bytes: written whole or not at all like any file of ours.
    const QString mark = SlipMark(Run.SubFile);
    QSaveFile f(mark);
    if (f.open(QIODevice::WriteOnly))
        f.write(Run.ProcDate.toString(Qt::ISODate).toLatin1());
    // If open failed, commit fails too, so both failures end in the log line; on success the mark
    // file is replaced as a whole.
    if (!f.commit())
        TarvoLogWriteLn(QStringLiteral("The mark of the printed packing slip %1 could not be written.")
                            .arg(QDir::toNativeSeparators(mark)));
}

bool SlipOfLatestRunPrinted(const QString &AccNmbr, const QString &SubFile)
{
    if (SubFile.trimmed().isEmpty())
        return false;
    QFile f(SlipMark(SubFile.trimmed()));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Text that does not parse as an ISO date-time gives an invalid value and therefore false.
    const QDateTime printed = QDateTime::fromString(QString::fromLatin1(f.readAll()).trimmed(), Qt::ISODate);
    QList<QDateTime> times;
    // A mark counts only while it equals the account's latest submission time, so a newer run
    // makes an older mark stale.
    return printed.isValid() && ReadSubmissionTimes(AccNmbr, times) && !times.isEmpty() &&
           times.first() == printed;
}
