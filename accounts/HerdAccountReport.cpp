/*
 * Builds the one-page registration form of a herd account profile as a TReport page, for preview
 * or a PDF file. The constructor opens the access log entry and reads the profile; Preview and
 * WritePdf each close that entry. The left column comes straight from the profile's fields. The
 * right column depends on the tag series and custom tag options, which choose whether the
 * account's own or the shared (no-account) tag series, animal groups and tag types are listed
 * through the three static helpers. A database failure is reported and leaves the affected section
 * with its "none" text.
 */
#include "HerdAccountReport.h"

#include "Accounts.h"
#include "TarvoConstants.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "rules/AccountState.h"
#include "tags/TagAssignment.h"
#include "tags/TagSeries.h"
#include "tags/TagTypes.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The same name opens and closes the access log entry, so the two log lines pair up.
const QString ReportName = QStringLiteral("Herd Account Report");

// The ID option values for which, like an ordered custom ID, the constructor fills the tag series
// and custom tag sections.
bool IsTagOption(int Option)
{
    return Option == 4 || Option == 5 || Option == 7 || Option == 8;
}

// " Where FACCNMBR = :ACC" for an account, " Where FACCNMBR is NULL" for the shared rows.
QString OwnerCondition(const QString &AccNmbr)
{
    // A key of blanks counts as no account, so "" and a padded blank key both select the shared
    // rows; callers bind :ACC only in the other case, using the same trimmed test.
    return AccNmbr.trimmed().isEmpty() ? QStringLiteral(" Where FACCNMBR is NULL")
                                       : QStringLiteral(" Where FACCNMBR = :ACC");
}
} // namespace

QString TFrmHerdAccountReport::TagSeriesLines(const QString &AccNmbr)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Only active series are listed, ordered by account and then tag number; each line reads
    // "description : first - last > first national ID - last national ID".
    q.prepare(QStringLiteral("Select FTAGDESC, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID From TAG_SERIES") +
              OwnerCondition(AccNmbr) + QStringLiteral(" And FISACTIV = 'Y' Order by FACCNMBR, FTAGNMBR"));
    if (!AccNmbr.trimmed().isEmpty())
        q.bindValue(QStringLiteral(":ACC"), AccNmbr.trimmed());
    // The error is reported with the report's English sentence and "" is returned, which the
    // constructor prints as "(No Tag Series Available)".
    if (!q.exec()) {
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open TAG SERIES TABLE for Printing Herd Accounts Report."),
            q.lastError());
        return QString();
    }
    QString lines;
    while (q.next())
        lines += q.value(0).toString().trimmed() + QStringLiteral(" : ") + q.value(1).toString() +
                 QStringLiteral(" - ") + q.value(2).toString() + QStringLiteral(" > ") +
                 NationalIDText(q.value(3)) + QStringLiteral(" - ") + NationalIDText(q.value(4)) +
                 QLatin1Char('\n');
    return lines;
}

QString TFrmHerdAccountReport::TagTypeDescription(const QString &TypNmbr)
{
    TTagTypeRecord record;
    QSqlError error;
    // False with NoError means the type does not exist, which is not reported; both cases give "".
    if (!ReadTagType(TypNmbr, record, &error)) {
        if (error.type() != QSqlError::NoError)
            ReportDbError(
                nullptr,
                QStringLiteral("Errors trying to Open TAG TYPES TABLE for Printing Herd Accounts Report."),
                error);
        return QString();
    }
    return record.Descrip.trimmed() + QStringLiteral(" - ") + AutoGenerateTagDescription(record);
}

bool TFrmHerdAccountReport::AnimalGroupLines(const QString &AccNmbr, QString &Groups, QString &TagTypes)
{
    Groups.clear();
    TagTypes.clear();
    // The tag types are read once, not once per group.
    QList<TTagTypeRecord> types;
    QSqlError error;
    // A failure here is reported but the groups are still listed; each group's tag type line then
    // reads "* " with nothing after it.
    if (!ReadAllTagTypes(types, &error))
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open TAG TYPES TABLE for Printing Herd Accounts Report."),
            error);
    // Keyed by the trimmed type number, matching the trimmed FTYPNMBR of each group row; a group
    // whose type is missing gets an empty description from value().
    QHash<QString, QString> descriptions;
    for (const TTagTypeRecord &t : std::as_const(types))
        descriptions.insert(t.TypeNum.trimmed(),
                            t.Descrip.trimmed() + QStringLiteral(" - ") + AutoGenerateTagDescription(t));

    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select FASSDESC, FSTRMGID, FENDMGID, FREGSTAT, FCALFSEX, FANBULST, FANDAMST, "
                             "FTYPNMBR From TAG_ASSIGNMENT") +
              OwnerCondition(AccNmbr) + QStringLiteral(" Order By FASSDESC"));
    if (!AccNmbr.trimmed().isEmpty())
        q.bindValue(QStringLiteral(":ACC"), AccNmbr.trimmed());
    if (!q.exec()) {
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open TAG ASSIGNMENTS TABLE for Printing Herd Accounts Report."),
            q.lastError());
        return false;
    }
    const QString dontCare = tr("Don't Care");
    // Maps a stored index to its list entry; a value IntValue reads as -1, or any index outside
    // the list, gives "", so a bad stored value leaves a blank field.
    const auto word = [](const QStringList &list, const QVariant &v) {
        const int i = IntValue(v, -1);
        return i >= 0 && i < list.size() ? list.at(i) : QString();
    };
    bool any = false;
    while (q.next()) {
        any = true;
        // Registration status and calf sex are tested against AnyRegStatus and AnyCalfSex first,
        // which print as "Don't Care" instead of a list entry.
        const int reg = IntValue(q.value(3), -1);
        const int sex = IntValue(q.value(4), -1);
        // Each line reads "description : first - last ; registration ; sex ; ancestor status ;
        // ancestor status".
        Groups += q.value(0).toString().trimmed() + QStringLiteral(" : ") + q.value(1).toString() +
                  QStringLiteral(" - ") + q.value(2).toString() + QStringLiteral(" ; ") +
                  (reg == AnyRegStatus ? dontCare : word(RegistrationTypes, q.value(3))) +
                  QStringLiteral(" ; ") + (sex == AnyCalfSex ? dontCare : word(SexNames, q.value(4))) +
                  QStringLiteral(" ; ") + word(AncestorStatusString, q.value(5)) + QStringLiteral(" ; ") +
                  word(AncestorStatusString, q.value(6)) + QLatin1Char('\n');
        // One type line is added per group in group order, so a type used by two groups appears
        // twice.
        TagTypes +=
            QStringLiteral("* ") + descriptions.value(q.value(7).toString().trimmed()) + QLatin1Char('\n');
    }
    // True when at least one group row was read; the constructor ignores it and relies on the
    // texts being empty.
    return any;
}

TFrmHerdAccountReport::TFrmHerdAccountReport(const QString &AccNmbr)
    : m_report(tr("Herd Account Profile"), QPageLayout::Portrait)
{
    // Opened here and closed by Preview or WritePdf.
    TarvoLogAccessOpen(QStringLiteral("HERD ACCOUNT REPORT ACCESS"), ReportName);
    m_report.FooterLeft = QStringLiteral("Tarvo ID");
    m_report.FooterRight = ReportPrintedOn();

    THerdAccount a;
    QSqlError error;
    // False without an error means the number has no profile; only a database error is reported.
    m_found = ReadHerdAccount(AccNmbr, a, &error);
    if (!m_found) {
        if (error.type() != QSqlError::NoError)
            ReportDbError(
                nullptr,
                QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Printing Herd Accounts Report."),
                error);
        // With no profile the report still gets one page with the bare title and no sections;
        // Found() tells callers which case they have.
        TReportFormPage empty;
        empty.Title = tr("Registration Form for Account Profile ");
        m_report.Forms.append(empty);
        return;
    }

    // Yes is entry 1 and No entry 0, both read through ReportWord.
    const QString yes = ReportWord(YesNoStrings, CadenaSiNo, 1);
    const QString no = ReportWord(YesNoStrings, CadenaSiNo, 0);
    const auto yesNo = [&](bool b) { return b ? yes : no; };
    const QString na = tr("(N/A)");

    TReportFormPage f;
    f.Title = tr("Registration Form for Account Profile ") + a.AccCode + QStringLiteral(" - ") + a.AccName;
    f.Left.append({tr("Herd Owner Profile"),
                   {{tr("Address:"), a.Address},
                    {tr("City:"), a.City},
                    {tr("State:"), GetShortOrLong(a.State, USStatesShort, USStatesLong)},
                    {tr("ZIP:"), a.Zip},
                    {tr("Phone:"), ReportPhoneText(a.Phone)},
                    {tr("E-mail:"), a.EMail.trimmed()}}});
    f.Left.append(
        {tr("Herd Information and ID Program/Services"),
         {{tr("Corvanta Herd #:"), a.CorNmbr},
          {tr("DHIA HerdCode:"), a.DHIACod},
          {tr("Farm Premise:"), a.FarmPre},
          {tr("Breed:"),
           a.AccBree >= 0 && a.AccBree < BreedNames.size() ? BreedNames.at(a.AccBree) : QString()},
          {tr("ID Program:"), ReportWord(RegistrationTypes, TiposRegistros, a.RegType)},
          {tr("Pedigree Type:"), ReportWord(PedigreeRequestOptions, OpcionesPedigreePedidos, a.PedRqst)},
          {tr("Rush Service:"), no}}});
    f.Left.append(
        {tr("Calf Naming Preferences"),
         {{QString(), a.NameOpt != 0 ? tr("Automatically generate names") : tr("Manually enter names")},
          {tr("Prefix:"), a.Prefix.trimmed()},
          {tr("Part 1:"), ReportWord(ExtraNamingOptions, OpctionesExtra, a.NameParts[0])},
          {tr("Part 2:"), ReportWord(ExtraNamingOptions, OpctionesExtra, a.NameParts[1])},
          {tr("Part 3:"), ReportWord(ExtraNamingOptions, OpctionesExtra, a.NameParts[2])}}});
    // Tattoo marks are shown only for ID option 5 and freeze marks only for 7; otherwise both
    // sides print "(N/A)" whatever is stored.
    const bool tattoos = a.IDOption == 5;
    const bool freezes = a.IDOption == 7;
    const auto mark = [&](bool shown, int v) {
        return shown ? ReportWord(TattooFreezeOptions, OpcionesTatuajes, v) : na;
    };
    const auto pair = ReportLeftRight;
    f.Left.append({tr("Identification Method"),
                   {{tr("ID Option:"), ReportWord(IDOptions, OpcionesID, a.IDOption)},
                    {tr("Request Certificate:"), yesNo(a.ReqCert)},
                    {tr("Order Custom IDs:"), yesNo(a.OvPrTag)},
                    {tr("USDA Series Tag:"), yesNo(a.USDATag)},
                    {tr("Farm Letters:"), a.FarmLet.trimmed()},
                    {tr("Tags"), pair(yesNo(a.TagLEar), yesNo(a.TagREar))},
                    {tr("Tattoos"), pair(mark(tattoos, a.TatLEar), mark(tattoos, a.TatREar))},
                    {tr("Freezes"), pair(mark(freezes, a.FrzLSid), mark(freezes, a.FrzRSid))}}});

    QString seriesOption = tr("-- No Tag Series Options Selected --");
    QString seriesAvailable;
    QString customOption = tr("-- No Custom Tags Options Selected --");
    QString groups, types;
    // Both sections keep their "none selected" text unless this condition holds; an unlisted
    // TagSers or TagAssn value keeps it too.
    if (IsTagOption(a.IDOption) || a.OvPrTag) {
        switch (a.TagSers) {
        case 0:
            seriesOption = tr("Official Method is with photos or sketches.");
            break;
        case 1:
            seriesOption =
                tr("National ID #'s from DHIA or another source. Or tags may not be sequentially, each "
                   "application MUST have either National or RFID ID#.");
            break;
        case 2:
            seriesOption = tr("More than one profile, each with specific Tag Series.");
            // Option 2 lists this account's series, option 3 the shared ones.
            seriesAvailable = TagSeriesLines(a.AccNmbr);
            break;
        case 3:
            seriesOption = tr("ID Tags attached to all calves identified with Corvanta Association.");
            seriesAvailable = TagSeriesLines(QString());
            break;
        default:
            break;
        }
        switch (a.TagAssn) {
        case 0:
            customOption = tr("No Custom Tags ordered.");
            break;
        case 1:
            customOption = tr("One Custom Tag in this Profile.");
            // Option 1 describes the single tag type stored on the profile; option 2 lists the
            // shared animal groups and option 3 this account's, each with its tag type lines.
            types = TagTypeDescription(a.TypNmbr);
            break;
        case 2:
            customOption = tr("More than One Custom Tag Type. Animal Groups Defined.");
            AnimalGroupLines(QString(), groups, types);
            break;
        case 3:
            customOption = tr("More than One Profile with specific animal groups in each profile.");
            AnimalGroupLines(a.AccNmbr, groups, types);
            break;
        default:
            break;
        }
    }
    // Blank or whitespace-only text becomes the "none" message; otherwise the trailing newline of
    // the last line is trimmed off.
    const auto orNone = [](const QString &lines, const QString &none) {
        const QString t = lines.trimmed();
        return t.isEmpty() ? none : t;
    };
    f.Right.append({tr("Tag Series"),
                    {{tr("Tag Series Option:"), seriesOption},
                     {tr("Tag Series Available:"), QString()},
                     {QString(), orNone(seriesAvailable, tr("(No Tag Series Available)"))}}});
    f.Right.append({tr("Custom Tags:"),
                    {{tr("Custom Tags Option:"), customOption},
                     {tr("Tag Assignments Available:"), QString()},
                     {QString(), orNone(groups, tr("(No Animal Groups Assigned)"))},
                     {tr("Tag Types Available:"), QString()},
                     {QString(), orNone(types, tr("(No Tag Type Assigned)"))}}});
    // A profile never submitted has a null date, which is invalid; a stored date prints in the
    // long format of US English or US Spanish, following the current language.
    if (a.DatLaAp.isValid()) {
        const QLocale locale(IsSpanish() ? QLocale::Spanish : QLocale::English, QLocale::UnitedStates);
        f.Bottom << tr("Last date applications were submitted for this Profile: ") +
                        locale.toString(a.DatLaAp.date(), QLocale::LongFormat);
    } else {
        f.Bottom << tr("You have never submitted applications for this Profile.");
    }
    m_report.Forms.append(f);
    // Logged only when the profile was found, since the missing case returned above.
    TarvoLogWriteLn(QStringLiteral("Registration Form for Animal: ") + a.AccCode + QStringLiteral(" - ") +
                    a.AccName + QLatin1Char('.'));
}

void TFrmHerdAccountReport::Preview(QWidget *Parent)
{
    // The access entry is closed once PreviewReport returns.
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(ReportName);
}

bool TFrmHerdAccountReport::WritePdf(const QString &File, QString *Error)
{
    // The access entry is closed whether or not the file was written.
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(ReportName);
    return written;
}

void PrintHerdAccountReport(QWidget *Parent, const QString &AccNmbr)
{
    // Set first so the screens opened next start on the printed profile.
    PActNmbr = AccNmbr;
    TWaitCursor wait;
    TFrmHerdAccountReport report(AccNmbr);
    // The wait cursor covers only the database reading and is released before the preview opens.
    wait.release();
    report.Preview(Parent);
}
