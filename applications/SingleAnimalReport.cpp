/*
 * Builds one registration-form page per chosen application and previews it or writes it as a PDF
 * through the report module. The constructor opens the access log entry and reads the applications
 * through ReadChosenApplications. For each record it fills a TReportFormPage with left sections
 * (calf, registration, sires, dam) and right sections (breeding, options, identification,
 * account), using TReportLookups for sires, tag types and accounts. Preview or WritePdf must
 * follow, because only they close the access entry. PrintApplicationForm runs all of this for one
 * key through the globals AppStat and PrintKeys.
 */
#include "SingleAnimalReport.h"

#include "ManualApplications.h"
#include "core/TarvoConstants.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "tags/TagAssignment.h"

#include <QSqlRecord>

namespace {
const QString ReportName = QStringLiteral("Single Animal Report");

// A blank code yields an empty name instead of a lookup.
QString CountryName(const QString &Code)
{
    return Code.trimmed().isEmpty() ? QString() : GetShortOrLong(Code.trimmed(), CountryCodes, CountryNames);
}
} // namespace

QString FormPhoneText(const QString &Phone)
{
    // Padding to 10 with '*' means the mid() slices always have text. "7155551234" gives
    // "(715)555-1234". "555" becomes "555*******" and shows "(555)***-****". Characters beyond the
    // tenth are dropped.
    const QString p = Phone.trimmed().leftJustified(10, u'*');
    return QLatin1Char('(') + p.mid(0, 3) + QLatin1Char(')') + p.mid(3, 3) + QLatin1Char('-') + p.mid(6, 4);
}

TFrmSingleAnimalReport::TFrmSingleAnimalReport(const QList<TAppKey> &Keys, bool Submitted)
    : m_report(tr("Registration Forms"), QPageLayout::Portrait)
{
    TarvoLogAccessOpen(QStringLiteral("SINGLE ANIMAL REPORT ACCESS"), ReportName);
    m_report.FooterLeft = TarvoVersionString();
    m_report.FooterRight = ReportPrintedOn();
    TReportLookups lookups(
        QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Single Animal Report."));
    // Yes and no are resolved once, in the report's language, and reused by yesNo for every flag
    // on every form.
    const QString yes = ReportWord(YesNoStrings, CadenaSiNo, 1);
    const QString no = ReportWord(YesNoStrings, CadenaSiNo, 0);
    QStringList logLines;

    // Called once per record read; it appends one form and one log line, so the report has as many
    // pages as records.
    const auto row = [&](const QSqlRecord &r) {
        const auto text = [&r](const char *c) { return r.value(QLatin1String(c)).toString().trimmed(); };
        // IntValue is given -1 as its fallback, so the range checks below treat a missing number
        // as out of range.
        const auto index = [&r](const char *c) { return IntValue(r.value(QLatin1String(c)), -1); };
        const auto yesNo = [&](const char *c) { return ReadFlag(r.value(QLatin1String(c))) ? yes : no; };
        const auto date = [&r](const char *c) { return ReportDate(r.value(QLatin1String(c)).toDate()); };
        const QString mgmt = text("FMNGMTID");
        const QDateTime submitted = r.value(QStringLiteral("FDATSUBM")).toDateTime();
        const int breeding = index("FBREETYP");
        const int idOption = index("FIDOPTIO");
        const QString sex = text("FCALFSEX");

        TReportFormPage f;
        f.Title = tr("Registration Form for Animal ") + mgmt;
        // The submission day is added only when FDATSUBM holds a valid time; otherwise the line
        // reads Not Yet Submitted.
        f.StatusLine = tr("Application Status : ") + CalfAppStatusWord(index("FAPPISOK")) +
                       (submitted.isValid() ? tr(". Submitted on ") + ReportDate(submitted.date())
                                            : tr(", Not Yet Submitted"));
        // The national ID falls back to FRFIDAIN when FAMIDCOD is empty.
        const QString amid = text("FAMIDCOD");
        f.Left.append({tr("Basic Calf Information"),
                       {{tr("Calf Number:"), mgmt},
                        {tr("Barn name:"), text("FBARNAME")},
                        {tr("Date of birth:"), date("FDATBIRT")},
                        {tr("Sex:"), sex == QLatin1String("M")   ? ReportWord(SexNames, SexosNames, 0)
                                     : sex == QLatin1String("F") ? ReportWord(SexNames, SexosNames, 1)
                                                                 : QString()},
                        {tr("Color:"), ReportWord(ReportColorsEng, ReportColorsSpa, index("FCALFCOL"))},
                        {tr("USDA:"), text("FUSDACOD")},
                        {tr("Country:"), CountryName(text("FCOUNCOD"))},
                        {tr("Reg/National ID"), amid.isEmpty() ? text("FRFIDAIN") : amid},
                        {tr("Full name:"), text("FCALFNAM") + text("FCALFEXT")}}});
        f.Left.append(
            {tr("Registration"),
             {{tr("Registry status:"), ReportWord(RegistrationTypes, TiposRegistros, index("FREGTYPE"))}}});
        // Both sire sections share one layout; a sire the lookups don't find still gets its
        // section, with empty values.
        for (const auto &[heading, column] : {std::pair{tr("Service Sire"), "FSIREREG"},
                                              std::pair{tr("Previous Service Sire"), "FPREVSIR"}}) {
            const TReportSire *s = lookups.Sire(text(column));
            f.Left.append({heading,
                           {{tr("NAAB:"), s ? s->Naab : QString()},
                            {tr("ID Number:"), s ? s->Registration : QString()},
                            {tr("Short Name:"), s ? s->ShortName : QString()},
                            {tr("Full Name:"), s ? s->LongName : QString()}}});
        }
        // The opposite-sex twin flag is shown only when FNUMCALV is 2 or more.
        const int calves = index("FNUMCALV");
        f.Left.append({tr("Dam"),
                       {{tr("ID:"), text("FACDAMID")},
                        {tr("Country:"), CountryName(text("FDAMCTRY"))},
                        {tr("Barn Name/ID:"), text("FDAMBARN")},
                        {tr("Number of calves:"), text("FNUMCALV")},
                        {tr("Twin Sex Opposite:"), calves >= 2 ? yesNo("FOPPTSEX") : QString()}}});
        // The embryo-transfer lines are filled only for the BreedET type; for other types they
        // print empty, so every form has the same rows.
        const bool et = breeding == BreedET;
        f.Right.append(
            {tr("Breeding"),
             {{tr("Breeding type:"), breeding >= 0 && breeding < BreedingTypeOptions.size()
                                         ? BreedingTypeOptions.at(breeding)
                                         : QString()},
              {tr("Service date:"), date("FSERDATE")},
              {breeding == BreedNS ? tr("Start Service Date:") : tr("Previous Service Date:"),
               date("FPREVDAT")},
              {tr("Embryo transfer type:"), et ? TagListEntry(ETTypeOptions, index("FAETTYPE")) : QString()},
              {tr("ET Frozen:"), et ? yesNo("FETFROZN") : QString()},
              {tr("Recovery (Freeze) date:"), et ? date("FRECDATE") : QString()},
              {tr("Transfer date:"), et ? date("FTRANDAT") : QString()},
              {tr("Recipient animal:"), et ? text("FRECIPID") : QString()},
              {tr("Recipient country:"), et ? CountryName(text("FRECCTRY")) : QString()}}});
        f.Right.append({tr("Options"),
                        {{tr("Certificate:"), yesNo("FREQCERT")},
                         {tr("Rush order:"), yesNo("FACTRUSH")},
                         {tr("Pedigree request:"),
                          ReportWord(PedigreeRequestOptions, OpcionesPedigreePedidos, index("FPEDREQT"))},
                         {tr("Genotyping:"), yesNo("FREQGENT")},
                         {tr("BLAD:"), yesNo("FREQBLAD")},
                         {tr("CVM:"), yesNo("FREQTCVM")}}});
        const TTagTypeRecord *type = lookups.TagType(text("FTYPNMBR"));
        // Tattoo and freeze words appear only when the ID option is the one whose row they fill (5
        // for the tattoo row, 7 for the freeze row), each as a left/right pair.
        const auto marks = [&](bool shown, const char *left, const char *right) {
            return shown ? ReportLeftRight(ReportWord(TattooFreezeOptions, OpcionesTatuajes, index(left)),
                                           ReportWord(TattooFreezeOptions, OpcionesTatuajes, index(right)))
                         : QString();
        };
        f.Right.append({tr("Identification"),
                        {{tr("ID Option:"), ReportWord(IDOptions, OpcionesID, idOption)},
                         {tr("Tag Type to order:"), type ? type->Descrip.trimmed() + QStringLiteral("  ") +
                                                               AutoGenerateTagDescription(*type)
                                                         : QString()},
                         {tr("Tags"), ReportLeftRight(yesNo("FLEFTEAR"), yesNo("FRIGHEAR"))},
                         {tr("Tattoos"), marks(idOption == 5, "FLEFTTAT", "FRIGHTAT")},
                         {tr("Freezes"), marks(idOption == 7, "FLEFTFRZ", "FRIGHFRZ")}}});
        // The phone line stays empty when the account has no phone, and the breed line stays empty
        // when it has no AccCode.
        const THerdAccount &a = lookups.Account(text("FACCNMBR"));
        f.Right.append(
            {tr("Account"),
             {{tr("Billing account:"), a.AccCode},
              {tr("Name:"), a.AccName},
              {tr("Address:"), a.Address},
              {tr("City, State, Zip:"),
               a.City + QStringLiteral(", ") + a.State + QLatin1Char(' ') + ReportZipText(a.Zip)},
              {tr("Phone:"), a.Phone.isEmpty() ? QString() : FormPhoneText(a.Phone)},
              {tr("Breed:"), a.AccCode.isEmpty() ? QString() : TagListEntry(BreedNames, a.AccBree)}}});
        m_report.Forms.append(f);
        // Log lines are gathered here and written in one call once reading ends.
        logLines << QStringLiteral("Registration Form for Animal: ") + mgmt + QLatin1Char('.');
    };
    QSqlError error;
    // On a read failure the error is shown without a parent window; the log lines gathered so far
    // are still written below.
    if (!ReadChosenApplications(Keys, Submitted, row, &error))
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Printing Single Animal Report."),
            error);
    TarvoLogWriteLines(logLines);
}

// Closing the access entry here pairs with the open in the constructor; a report that is built but
// neither previewed nor written leaves the entry open.
void TFrmSingleAnimalReport::Preview(QWidget *Parent)
{
    PreviewReport(Parent, m_report);
    TarvoLogAccessClose(ReportName);
}

bool TFrmSingleAnimalReport::WritePdf(const QString &File, QString *Error)
{
    // The access entry is closed whether or not the file was written.
    const bool written = m_report.WritePdf(File, Error);
    TarvoLogAccessClose(ReportName);
    return written;
}

void PrintApplicationForm(QWidget *Parent, const TAppKey &Key, bool Submitted)
{
    // The globals are set for the length of the print. PrintKeys is cleared afterwards, while
    // AppStat keeps the last value.
    AppStat = Submitted;
    PrintKeys = {Key};
    {
        // The wait cursor covers only the reading and is released before the preview, so the
        // preview is not shown under it. The inner scope destroys the report before PrintKeys is
        // cleared.
        TWaitCursor wait;
        TFrmSingleAnimalReport report(PrintKeys, AppStat);
        wait.release();
        report.Preview(Parent);
    }
    PrintKeys.clear();
}
