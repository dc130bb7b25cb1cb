/*
 * Reads a herd-management export file and writes its calves into APPLICATIONS as pending
 * applications of one account, all in one transaction. PerformImport reads the whole file first,
 * loads the account's defaults and may delete the account's pending applications and dams. Each
 * line then goes through ParseImportLine, which picks the generic, DHIPlus, DairyPlan or flexible
 * parser and yields zero, one or two TImportRecord values. Each record goes to TImportWriter,
 * which resolves sires (adding unknown ones to USER_SIRES), rates the row with the shared rules,
 * handles duplicate keys and pending dams, and counts the outcome. The account's settings row in
 * IMPORTS is read by LoadImportSettings and written by StoreImportSettings just before the run
 * commits.
 */
#include "ImportSets.h"

#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "applications/ManualApplications.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rating/ApplicationRating.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------------------------------
// Vocabulary
// ---------------------------------------------------------------------------------------

const QList<TImportProgram> &ImportPrograms()
{
    using L = TImportLayout;
    // Settings store a program as its index in this list (ImportPrograms().value(S.Program) in the
    // parser and the writer), so inserting or reordering entries changes what every stored setting
    // refers to. The fourth field is the layout that picks the parser; Generic, Generic305 and
    // Heifer98 all go to ParseGenericLine and differ only in small rules there.
    static const QList<TImportProgram> programs{
        {"PC Dart", "PC Dart -- by Dairy Records Management Systems", "21", L::Generic, "pcdart",
         "PCDART TARVO file|PCDART.hfr|Herd Formats (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"DairyComp 305/Scout", "DairyComp 305/Scout -- by Valley Agricultural Software", "22", L::Generic305,
         "dc305", "DairyComp 305 TARVO file|DC305.hfr|Herd Formats (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"DHIPlus", "DHIPlus -- by DHI Computing Service, Inc.", "24", L::DHIPlus, "FlexImport",
         "DHIPlus TARVO file|PlusTarvo.dat|DATA Formats (*.dat)|*.dat|All Files (*.*)|*.*"},
        {"Dairy Enterprises", "Dairy Enterprises -- Specific Formats", "25", L::Generic, "FlexImport",
         "Dairy Enterprises TARVO file (*.*)|*.*"},
        {"Herd Pro 5.0 (StockKeeper)", "Herd Pro (Stockkeeper) -- by Herd-Pro Software", "26", L::Generic,
         "stockkpr", "Herd Pro TARVO file|RedBook.hfr|Herd Formats (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"Heifer98", "Heifer -- by ProfitSource LLC", "27", L::Heifer98, "FlexImport",
         "Heifer98 TARVO file|*.tq;*.hfr|All Files (*.*)|*.*"},
        {"DairyQuest", "DairyQuest -- by ProfitSource LLC", "28", L::Generic, "dq",
         "DairyQuest Files (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"Westfalia DairyPlan 5.0", "Westfalia DairyPlan -- by WestfaliaSurge Australia", "29", L::DairyPlan,
         "dp5", "DairyPlan TARVO file (*.txt)|*.txt|All Files (*.*)|*.*"},
        {"DairyDat", "DairyDat -- by AgriTrend Canada", "30", L::Generic, "FlexImport",
         "DairyDat TARVO file (*.hfr)|*.hfr"},
        {"CowSearch", "CowSearch -- by Vermont Computer Software", "30", L::Generic, "cwsearch",
         "CowSearch TARVO file (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"Agritech", "AgriTech -- by Agritech Analytics", "31", L::Generic305, "FlexImport",
         "Agritech TARVO file|ATA.hfr|Herd Formats (*.hfr)|*.hfr|All Files (*.*)|*.*"},
        {"HerdMetrix", "Herd Metrix -- by BouMatic LLC", "32", L::Generic305, "FlexImport",
         "HerdMetrix TARVO file|Metrix.hfr|Herd Formats (*.hfr)|*.hfr|All Files (*.*)|*.*"},
    };
    // The list is a function-local static, built on the first call and shared by every caller
    // through the returned reference.
    return programs;
}

// Only the argument is trimmed, not the stored names, and case is ignored; e.g. " heifer98" finds
// "Heifer98". The first match wins and -1 comes back when nothing matches, which callers must
// check before using it as an index.
int ImportProgramIndex(const QString &Name)
{
    const QList<TImportProgram> &programs = ImportPrograms();
    for (int i = 0; i < programs.size(); ++i)
        if (programs[i].Name.compare(Name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QStringList &FlexImportItems()
{
    // The item number stored in a flexible layout is the position in this list, and
    // FlexImportArtics holds the same items in the same order; "Null Item (skip)" is matched by no
    // case of ParseFlexLine, so a column given that item is read and ignored.
    static const QStringList items{
        "Calf Mgmt.ID",     "Date of Birth",     "Calf Barn Name",  "Calf Country",  "USDA Eartag",
        "Reg/National ID",  "Foreign ID",        "Calf Name",       "Sex",           "Color",
        "Number of Calves", "Opposite Twin Sex", "Dam ID",          "Dam Barn Name", "Dam Country",
        "Sire NAAB",        "Sire Regist.",      "Sire Country",    "Service Date",  "Prev.Service Date",
        "Prev.Sire NAAB",   "Prev.Sire Reg.",    "Null Item (skip)"};
    return items;
}

const QStringList &FlexImportArtics()
{
    // Index for index the same 23 items as FlexImportItems, so an item number picks its caption
    // from either list; adding an item means adding it to both at the same position.
    static const QStringList items{"ID Becerro",
                                   "Fecha de Nacim.",
                                   "Galpón Becerro",
                                   "País Becerro",
                                   "Etiqueta USDA",
                                   "ID Reg/Nacional",
                                   "ID Extranjero",
                                   "Nombre Becerro",
                                   "Sexo",
                                   "Color",
                                   "Número de Becerros",
                                   "Gemelo Sexo Opuesto",
                                   "ID Materno",
                                   "Nombre Galpón Materno",
                                   "País Materno",
                                   "NAAB Semental",
                                   "Regist.Semental",
                                   "País Semental",
                                   "Fecha Servicio",
                                   "Fecha Servicio Prev.",
                                   "NAAB Semental Prev.",
                                   "Reg.Semental Prev.",
                                   "Item Nulo (saltar)"};
    return items;
}

const QStringList &ImportDateFormats()
{
    // A layout's DateFormat is an index into this list: ReadSettingsRow resets an index outside it
    // to 0, and ParseFlexLine falls back to the first entry, so a bad index reads dates as
    // "YYYYMMDD".
    static const QStringList formats{"YYYYMMDD", "MMDDYYYY", "YYMMDD",     "MMDDYY",
                                     "MM/DD/YY", "DDMMYY",   "MM-DD-YYYY", "MM/DD/YYYY"};
    return formats;
}

QString WriteFlexibleList(const QList<int> &Layout)
{
    // Items outside 0..FlexItemCount-1 are left out rather than written, and the rest are joined
    // by commas with no blanks; e.g. {0, -1, 15} gives "0,15" when 15 is below FlexItemCount.
    // Order and repeated items are kept as given.
    QStringList parts;
    for (int item : Layout)
        if (item >= 0 && item < FlexItemCount)
            parts << QString::number(item);
    return parts.join(u',');
}

QList<int> ReadFlexibleList(const QString &Text)
{
    QList<int> items;
    // The reader is lenient: empty parts are skipped, blanks are trimmed, and parts that are not
    // numbers or are out of range are dropped; e.g. " 3, x,,5" gives {3, 5}. Repeats and order are
    // kept, so writing and reading again gives back the same valid items.
    for (const QString &part : Text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int item = part.trimmed().toInt(&ok);
        if (ok && item >= 0 && item < FlexItemCount)
            items << item;
    }
    return items;
}

TImportDefaults CurrentImportDefaults()
{
    // Copies globals that LoadSomeAccountValues fills for the current account, so it only
    // describes the right account after that call (PerformImport makes it first). The breed is
    // empty when HBreeCod is negative, and also when it lies past the end of BreedCodes, since
    // value() then returns an empty string.
    TImportDefaults d;
    d.RegType = RegnType;
    d.PedReqt = HPedRqst;
    d.ReqCert = AcReqCer;
    d.IDOption = IDOption;
    d.TagLEar = HTagLEar;
    d.TagREar = HTagREar;
    d.TatLEar = HTatLEar;
    d.TatREar = HTatREar;
    d.FrzLSid = HFrzLSid;
    d.FrzRSid = HFrzRSid;
    d.OvPTags = OvrPrTag;
    d.Breed = HBreeCod >= 0 ? BreedCodes.value(HBreeCod) : QString();
    return d;
}

// ---------------------------------------------------------------------------------------
// Rules
// ---------------------------------------------------------------------------------------

namespace {

TImportRecord NewRecord(const TImportDefaults &D)
{
    // Every parser starts from this record, so a field the line leaves empty or does not carry
    // keeps the account's default.
    TImportRecord r;
    r.RegType = D.RegType;
    r.PedReqt = D.PedReqt;
    r.ReqCert = D.ReqCert;
    r.IDOption = D.IDOption;
    r.LeftEar = D.TagLEar;
    r.RighEar = D.TagREar;
    r.LeftTat = D.TatLEar;
    r.RighTat = D.TatREar;
    r.LeftFrz = D.FrzLSid;
    r.RighFrz = D.FrzRSid;
    r.OvPTags = D.OvPTags;
    return r;
}

bool AllDigits(const QString &S)
{
    return IsNumerical(S);
}

// Leading zeros removed, one character kept ("000" gives "0").
QString StripZerosKeepOne(const QString &S)
{
    const QString stripped = StripLeadingZeroes(S);
    // Only an input made entirely of zeros makes the stripped text empty while the input is not;
    // its last character is then returned, and an empty input still gives an empty result.
    return stripped.isEmpty() && !S.isEmpty() ? S.right(1) : stripped;
}

int CalvesOf(const QString &V)
{
    bool ok = false;
    const int n = V.toInt(&ok);
    // A count that is empty, not a number or outside 1 to 4 counts as a single calf; e.g. "2"
    // gives 2, "6" gives 1 and "x" gives 1.
    return ok && n >= 1 && n <= 4 ? n : 1;
}

bool AllEmpty(const QStringList &Fields)
{
    // Blank-only fields count as empty, and an empty list gives true, so a line of only commas or
    // blanks yields no record in any parser.
    for (const QString &f : Fields)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

// An ID of the DairyPlan and flexible layouts: 15 characters an RFID (as written), otherwise a
// national ID without its leading zeros.
void PutNationalOrRfid(const QString &V, QString &AmID, QString &Rfid, int RfidLength)
{
    // Callers pass 15 as RfidLength. A value of that length or longer goes into Rfid unchanged,
    // leading zeros kept; a shorter one goes into AmID with its leading zeros removed. The other
    // output is not touched, so the twin of a DairyPlan line clears both before calling this.
    if (V.size() >= RfidLength)
        Rfid = V;
    else
        AmID = StripLeadingZeroes(V);
}

// A management ID of 1 to 999999 as a number, "" when the text is not one.
QString MngmtNumber(const QString &V)
{
    // The text is checked by CheckManagementID and then rewritten as a plain number, so "000042"
    // gives "42" and a text it rejects gives "", which the parsers turn into Rejected or Dropped.
    if (CheckManagementID(V) != MngmtIdFault::None)
        return QString();
    return QString::number(NumberOfText(V));
}

// Zeros (and blanks when Blanks) from Index on, up to the first other character, become blanks.
QString BlankZerosFrom(QString S, int Index, bool Blanks)
{
    // Work starts at Index and stops at the first character that is neither a zero nor (with
    // Blanks) a blank; e.g. "HUSA000123" from 4 gives "HUSA   123". With Blanks false an existing
    // blank ends the loop, so zeros after it stay.
    for (int i = Index; i < S.size(); ++i) {
        if (S[i] == u'0' || (Blanks && S[i] == u' '))
            S[i] = u' ';
        else
            break;
    }
    return S;
}

bool IsHeiferBreedLetter(QChar C)
{
    // The letter is compared upper-cased, so "h" counts too; Heifer98 sire and dam fields
    // beginning with one of these letters get the positional clean-up before parsing.
    return QStringLiteral("HJGABWM").contains(C.toUpper());
}

} // namespace

QString BreedOfLetter(QChar Letter)
{
    // Matching is case-insensitive, and a dairy code is used only when BreedCodes holds it.
    const QChar up = Letter.toUpper();
    // The association's dairy breeds come first: "H" is a Holstein, not a Hereford, "A" an
    // Ayrshire, "M" a Milking Shorthorn, whatever order the breed table lists them in.
    static const QStringList dairy{"AY", "BS", "GU", "HO", "JE", "MS", "WW"};
    for (const QString &code : dairy)
        if (code[0] == up && BreedCodes.contains(code))
            return code;
    // With no dairy code for the letter, the first code in the breed table starting with it wins;
    // an empty result means no breed is known for the letter, and callers then leave the breed as
    // it was.
    for (const QString &code : BreedCodes)
        if (!code.isEmpty() && code[0] == up)
            return code;
    return QString();
}

QString FindCountry(const QString &Code)
{
    const QString c = Code.trimmed().toUpper();
    // Blanks and case are forgiven but the code must be three characters long and accepted by
    // IsCountryCode; e.g. " can " gives "CAN" when accepted, while "CA" or an unknown code gives
    // "", leaving the caller's own default in place.
    return c.size() == 3 && IsCountryCode(c) ? c : QString();
}

void DecodeTagID(const QString &Value, TImportRecord &R)
{
    // Leading zeros are removed before the length is judged, so "00123456" is treated as the
    // six-digit "123456". When no rule below matches, the record keeps its earlier ID and country.
    const QString v = StripLeadingZeroes(Value.trimmed().toUpper());
    if (v.isEmpty())
        return;
    // Digits only: six digits are a Canadian ID as is; eight digits starting "40" keep the last
    // six ("40123456" gives "123456"), starting "45" or "46" keep the last seven ("45123456" gives
    // "5123456"), and other eight-digit values count for USA when below 50000000 or valid as an
    // American ID. Any other length of digits sets nothing.
    if (AllDigits(v)) {
        if (v.size() == 6) {
            R.AmIDCod = v;
            R.CounCod = QStringLiteral("CAN");
        } else if (v.size() == 8) {
            if (v.startsWith(u"40")) {
                R.AmIDCod = v.mid(2);
                R.CounCod = QStringLiteral("CAN");
            } else if (v.startsWith(u"45") || v.startsWith(u"46")) {
                R.AmIDCod = v.mid(1);
                R.CounCod = QStringLiteral("CAN");
            } else if (v.toLongLong() < 50000000 || IsValidAmericanID(v)) {
                R.AmIDCod = v;
                R.CounCod = QStringLiteral("USA");
            }
        }
        return;
    }
    // A value with letters is taken only as a USDA tag, and only when IsValidUSDATag accepts it.
    if (IsValidUSDATag(v)) {
        R.USDACod = v;
        R.CounCod = QStringLiteral("USA");
    }
}

namespace {
TImportSire FlexSire(const QString &Value, const QString &Country)
{
    // The value is split into a prefix of non-letters, a run of breed letters and a number; e.g.
    // "007HO012345" skips "00", takes prefix "7", breed "HO", skips the "0" and takes number
    // "12345". Anything after the number's next letter is ignored.
    TImportSire s;
    const QString v = Value.trimmed();
    if (v.isEmpty())
        return s;
    int i = 0;
    const int n = int(v.size());
    while (i < n && v[i] == u'0')
        ++i;
    QString prefix, breed, number;
    while (i < n && !IsAlpha(v[i]))
        prefix += v[i++];
    // A prefix of more than three characters is discarded, which leaves no NAAB code for the value
    // and sends it to the registration check below.
    if (prefix.size() > 3)
        prefix.clear();
    while (i < n && IsAlpha(v[i]))
        breed += v[i++].toUpper();
    while (i < n && v[i] == u'0')
        ++i;
    while (i < n && !IsAlpha(v[i]))
        number += v[i++];
    prefix = prefix.trimmed();
    number = number.trimmed();
    // A single breed letter becomes a full code through BreedOfLetter; "7H12345" gives breed "HO"
    // when the table has it, and an unknown letter makes the breed empty, so no NAAB code is
    // built.
    if (breed.size() == 1)
        breed = BreedOfLetter(breed[0]);
    s.Country = Country;
    s.Breed = breed;
    // A NAAB code is built only when prefix and number are digits and a breed was found, and it is
    // kept only when IsValidNAABID accepts the expanded form.
    if (!prefix.isEmpty() && !breed.isEmpty() && !number.isEmpty() && AllDigits(prefix) &&
        AllDigits(number)) {
        s.Naab = ExpandNAAB(prefix + breed + number);
        if (!IsValidNAABID(s.Naab))
            s.Naab.clear();
    }
    // Without a NAAB code the whole trimmed value is tried as a registration number for the given
    // country, or USA when none was given, and stored without leading zeros. Country and breed are
    // filled in even when neither code is found.
    if (s.Naab.isEmpty() &&
        IsValidRegistrationNumberForCode(v, Country.isEmpty() ? QStringLiteral("USA") : Country))
        s.Reg = StripLeadingZeroes(v);
    return s;
}
} // namespace

TImportSire ParseFlexSire(const QString &Value)
{
    // The flexible and DHIPlus layouts give no country with the sire, so registration numbers are
    // checked as USA ones.
    return FlexSire(Value, QString());
}

TImportSire ParsePCDartSire(const QString &Value)
{
    const QString v = Value.trimmed();
    if (v.isEmpty())
        return {};
    QString number = v, country;
    // A value starting with a letter that names a breed is read by position: characters 1 to 3 are
    // the country and 5 to 14 the number, so "HCAN 123456789" gives country "CAN" (when valid) and
    // number "123456789". Otherwise the whole value is the number and no country is given.
    if (IsAlpha(v[0]) && !BreedOfLetter(v[0]).isEmpty()) {
        number = v.mid(5, 10).trimmed();
        country = FindCountry(v.mid(1, 3));
    }
    return FlexSire(StripLeadingZeroes(number), country);
}

TImportSire ParseHeifer98Sire(const QString &Value)
{
    QString v = Value.trimmed();
    // Only values longer than six characters starting with a Heifer98 breed letter are changed: a
    // lower-case letter at position 4 becomes a blank and zeros from position 5 on become blanks.
    // E.g. "HUSAm000123" becomes "HUSA    123", and ParsePCDartSire then reads the number "123".
    if (v.size() > 6 && IsHeiferBreedLetter(v[0])) {
        if (v[4].isLower())
            v[4] = u' ';
        v = BlankZerosFrom(v, 5, false);
    }
    return ParsePCDartSire(v);
}

TImportDam ParseAbstractDam(const QString &Value)
{
    TImportDam d;
    // The layout is positional: the first letter gives the breed, characters 1 to 3 the country
    // and the rest the ID, with leading zeros removed but one zero kept; "HUSA000123" gives breed
    // "HO" (when the table has it), country "USA" and ID "123". Breed and country stay empty when
    // not recognised.
    const QString v = Value.trimmed().toUpper();
    if (v.isEmpty())
        return d;
    const QString breed = BreedOfLetter(v[0]);
    if (!breed.isEmpty())
        d.Breed = breed;
    const QString country = FindCountry(v.mid(1, 3));
    if (!country.isEmpty())
        d.Country = country;
    d.ID = StripZerosKeepOne(v.mid(4).trimmed());
    return d;
}

TImportDam ParseHeifer98Dam(const QString &Value)
{
    QString v = Value.trimmed();
    // Zeros and blanks from position 4 become blanks first. The effect shows on an all-zero ID:
    // "HUSA0000" becomes "HUSA" after trimming and gives an empty ID, whereas ParseAbstractDam
    // alone would give "0".
    if (v.size() > 6 && IsHeiferBreedLetter(v[0]))
        v = BlankZerosFrom(v, 4, true);
    return ParseAbstractDam(v);
}

TImportDam ParseFlexDam(const QString &Value)
{
    TImportDam d;
    // The whole upper-cased value is the ID, with no country; the breed comes from the first
    // character only when that letter names a breed.
    const QString v = Value.trimmed().toUpper();
    if (v.isEmpty())
        return d;
    const QString breed = BreedOfLetter(v[0]);
    if (!breed.isEmpty())
        d.Breed = breed;
    d.ID = v;
    return d;
}

TImportDam ParseDairyDHIDam(const QString &Value)
{
    TImportDam d;
    // Only the ID is read, upper-cased and without leading zeros; breed and country stay empty.
    d.ID = StripLeadingZeroes(Value.trimmed().toUpper());
    return d;
}

QString AssessCMPrefix(const QString &DamID, int Level)
{
    // The level comes from DamIDLevel in AssessDam. Levels 0, 1 and 4 keep the ID; 3 and 5 drop a
    // leading "CM" ("CM12" gives "12"); 6 adds one ("123" gives "CM123"). For 3, 5 and 6 the ID,
    // "CM" included, must be 1 to 6 characters, and any other level gives "", which Write turns
    // into "UNK".
    const bool shortId = DamID.size() >= 1 && DamID.size() <= 6;
    switch (Level) {
    case 0:
    case 1:
    case 4:
        return DamID;
    case 3:
    case 5:
        if (!shortId)
            return QString();
        return DamID.startsWith(u"CM") ? DamID.mid(2) : DamID;
    case 6:
        if (!shortId)
            return QString();
        return DamID.startsWith(u"CM") ? DamID : QStringLiteral("CM") + DamID;
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------------------
// Parsers
// ---------------------------------------------------------------------------------------

QList<TImportRecord> ParseGenericLine(const QString &Line, TImportLayout Layout, const TImportDefaults &D)
{
    QString line = Line;
    // The text "USA00" is rewritten in either case before the split, wherever it stands on the
    // line, so tag fields holding it become all digits for DecodeTagID.
    line.replace(QStringLiteral("USA00"), QStringLiteral("84000"));
    line.replace(QStringLiteral("usa00"), QStringLiteral("84000"));
    // The line is split at every comma with no handling of quotes, so a comma inside a value
    // shifts every later field.
    const QStringList fields = line.split(u',');
    if (AllEmpty(fields))
        return {};
    const bool heifer = Layout == TImportLayout::Heifer98;
    // Only the Heifer98 layout gets the positional clean-up of sire and dam fields; Generic and
    // Generic305 use the PC Dart and abstract-dam rules directly.
    const auto sireRule = [heifer](const QString &v) {
        return heifer ? ParseHeifer98Sire(v) : ParsePCDartSire(v);
    };
    const auto damRule = [heifer](const QString &v) {
        return heifer ? ParseHeifer98Dam(v) : ParseAbstractDam(v);
    };

    TImportRecord r = NewRecord(D);
    bool mngmtSeen = false;
    for (int i = 0; i < fields.size(); ++i) {
        const QString v = fields[i].trimmed();
        if (v.isEmpty())
            continue;
        const QString up = v.toUpper();
        const QChar first = up[0];
        // Fields are numbered from 1 and read in ascending order, so later positions can rely on
        // earlier ones (28 to 31 on the breeding type of 21 and 23). Positions not listed, and
        // empty fields, leave the defaults.
        switch (i + 1) {
        case 2:
            // Only a single digit 1 to 9 counts, stored one lower: "3" gives IDOption 2; anything
            // else keeps the default.
            if (v.size() == 1 && first >= u'1' && first <= u'9')
                r.IDOption = first.digitValue() - 1;
            break;
        case 6: {
            mngmtSeen = true;
            // Only the last six characters are judged, so "0012345678" becomes "345678"; a key
            // that is not a number from 1 to 999999 makes the record Dropped below, not Rejected.
            const QString last6 = v.size() > 6 ? v.right(6) : v;
            r.MngmtId = MngmtNumber(last6);
            break;
        }
        case 7:
            r.BarName = v;
            break;
        case 8:
            DecodeTagID(v, r);
            // An ear-tag field, whatever it holds, also marks both ears as tagged.
            r.LeftEar = r.RighEar = true;
            break;
        case 10:
            // In the Generic305 layout a value containing "VASK" anywhere loses its first four
            // characters before decoding; "VASK123456" is decoded as "123456".
            DecodeTagID(Layout == TImportLayout::Generic305 && up.contains(u"VASK") ? v.mid(4) : v, r);
            break;
        case 11:
            // Fields 11, 12, 33 and 34 act by presence alone: any non-empty value sets the
            // matching tattoo or freeze mark to 2.
            r.LeftTat = 2;
            break;
        case 12:
            r.RighTat = 2;
            break;
        case 13:
            // A 15-character value is taken as an RFID as written; otherwise it becomes the
            // national ID only when IsValidAmericanID accepts it.
            if (v.size() == 15)
                r.RFIDAIN = v;
            else if (IsValidAmericanID(v))
                r.AmIDCod = StripLeadingZeroes(v);
            break;
        case 14:
            r.CalfNam = v;
            break;
        case 15:
            r.DatBirt = YYYYMMDDToDate(v);
            break;
        case 16:
            if (first == u'R')
                r.CalfCol = 1;
            else if (first == u'B')
                r.CalfCol = 0;
            break;
        case 17:
            if (up == u"F" || up == u"M")
                r.CalfSex = up;
            break;
        case 18:
            r.Sire = sireRule(v);
            break;
        case 19:
            // Field 19 is a second try at the sire: used only when field 18 gave none and the
            // value is a valid NAAB code or a registration number for the country field 18 found,
            // USA when none.
            if (!r.Sire.IsSet() &&
                (IsValidNAABID(v) ||
                 IsValidRegistrationNumberForCode(v, r.Sire.Country.isEmpty() ? QStringLiteral("USA")
                                                                              : r.Sire.Country)))
                r.Sire = sireRule(v);
            break;
        case 20:
            r.Dam = damRule(v);
            break;
        case 21:
            // The first letter of field 21 sets the breeding type (A 0, N 1, T 2, otherwise
            // unchanged), and any value of it clears the embryo type to -1.
            if (first == u'A')
                r.BreeTyp = 0;
            else if (first == u'N')
                r.BreeTyp = 1;
            else if (first == u'T')
                r.BreeTyp = 2;
            r.AETType = -1;
            break;
        case 22:
            r.SerDate = YYYYMMDDToDate(v);
            break;
        case 23:
            // A second service date makes the date of field 22 the previous one and forces
            // breeding type 1, so the embryo fields 28 to 31 are then ignored even after a "T" in
            // field 21.
            r.PrevDat = r.SerDate;
            r.SerDate = YYYYMMDDToDate(v);
            r.BreeTyp = 1;
            break;
        case 24:
            r.PrevSire = sireRule(v);
            break;
        case 25:
            r.PrevDat = YYYYMMDDToDate(v);
            break;
        case 26:
            r.NumCalv = CalvesOf(v);
            break;
        case 27:
            // Field 26 is read just before, so the twin flag is set only for two or more calves
            // and a value starting with "Y"; any other value clears it.
            r.OpptSex = r.NumCalv >= 2 && first == u'Y';
            break;
        case 28:
            if (r.BreeTyp == 2) {
                // The first letter's position in "ESNI" gives the embryo type 0 to 3; other
                // letters keep -1.
                const int type = QStringLiteral("ESNI").indexOf(first);
                if (type >= 0)
                    r.AETType = type;
            }
            break;
        case 29:
            if (r.BreeTyp == 2)
                r.RecDate = YYYYMMDDToDate(v);
            break;
        case 30:
            if (r.BreeTyp == 2)
                r.TranDat = YYYYMMDDToDate(v);
            break;
        case 31:
            if (r.BreeTyp == 2) {
                const TImportDam recip = damRule(v);
                r.RecipID = recip.ID;
                r.RecCtry = recip.Country;
            }
            break;
        case 32:
            // "Y..." gives 0 and any other value 2.
            r.PedReqt = first == u'Y' ? 0 : 2;
            break;
        case 33:
            r.LeftFrz = 2;
            break;
        case 34:
            r.RighFrz = 2;
            break;
        case 35:
            // B or G gives registration type 0, I, Q or R gives 1, any other letter keeps the
            // default.
            if (first == u'B' || first == u'G')
                r.RegType = 0;
            else if (first == u'I' || first == u'Q' || first == u'R')
                r.RegType = 1;
            break;
        case 37:
            r.DamBarn = v;
            break;
        default:
            break;
        }
    }
    // A line with no key field, or with a key MngmtNumber rejects, is Dropped: Write skips it
    // without counting it as not imported.
    r.Dropped = !mngmtSeen || r.MngmtId.isEmpty();
    return {r};
}

QList<TImportRecord> ParseDHIPlusLine(const QString &Line, const TImportDefaults &D)
{
    const QStringList fields = Line.split(u',');
    if (AllEmpty(fields))
        return {};
    TImportRecord r = NewRecord(D);
    for (int i = 0; i < fields.size(); ++i) {
        const QString v = fields[i].trimmed();
        if (v.isEmpty())
            continue;
        const QString up = v.toUpper();
        switch (i + 1) {
        case 2: {
            // The key is made six characters long: "12" becomes "000012" and "1234567" keeps its
            // last six, "234567". It is not checked here, unlike the generic and DairyPlan
            // layouts.
            const QString padded = v.size() < 6 ? PrependZeroes(v, 6) : v.right(6);
            r.MngmtId = padded;
            break;
        }
        case 3:
            r.BarName = v;
            break;
        case 4:
            r.DatBirt = YYYYMMDDToDate(v);
            break;
        case 5:
            if (up == u"F" || up == u"M")
                r.CalfSex = up;
            break;
        case 6:
            // Field 6 goes through the same tag rules as the generic layout, but sets no ear-tag
            // flags.
            DecodeTagID(v, r);
            break;
        case 7:
            r.Sire = ParseFlexSire(StripLeadingZeroes(v));
            break;
        case 8:
            r.Dam = ParseDairyDHIDam(StripLeadingZeroes(v));
            break;
        case 9:
            r.DamBarn = v;
            break;
        case 11:
            r.SerDate = YYYYMMDDToDate(v);
            break;
        case 12:
            r.PrevDat = YYYYMMDDToDate(v);
            break;
        case 13:
            r.PrevSire = ParseFlexSire(StripLeadingZeroes(v));
            break;
        case 14:
            // Field 14 marks the calf as natural service and its date overwrites the
            // previous-service date of field 12.
            r.BreeTyp = 1;
            r.PrevDat = YYYYMMDDToDate(v);
            break;
        default:
            break;
        }
    }
    return {r};
}

QList<TImportRecord> ParseDairyPlanLine(const QString &Line, const TImportDefaults &D)
{
    const QStringList fields = Line.split(u',');
    if (AllEmpty(fields))
        return {};
    // Positions past the end of the line give "" (QStringList::value), so a short line simply
    // leaves the later items unset.
    const auto field = [&fields](int position) { return fields.value(position - 1).trimmed(); };
    const auto sexOf = [](const QString &v, const QString &Default) {
        const QString up = v.toUpper();
        return up == u"M" || up == u"F" ? up : Default;
    };
    TImportRecord r = NewRecord(D);
    r.DatBirt = MonthDashDayDashYearToDate(field(1));
    if (!field(2).isEmpty())
        r.NumCalv = CalvesOf(field(2));
    r.MngmtId = field(3);
    r.CalfSex = sexOf(field(4), r.CalfSex);
    if (!field(5).isEmpty())
        PutNationalOrRfid(field(5), r.AmIDCod, r.RFIDAIN, 15);
    // The dam barn name is field 9, or field 10 when 9 is empty.
    r.DamBarn = !field(9).isEmpty() ? field(9) : field(10);
    if (!field(11).isEmpty())
        r.Dam = ParseFlexDam(StripLeadingZeroes(field(11)));
    if (!field(12).isEmpty())
        r.Sire = ParseFlexSire(StripLeadingZeroes(field(12)));
    r.SerDate = MonthDashDayDashYearToDate(field(13));
    if (!field(14).isEmpty())
        r.PrevSire = ParseFlexSire(StripLeadingZeroes(field(14)));
    r.PrevDat = MonthDashDayDashYearToDate(field(15));

    QList<TImportRecord> records{r};
    // A twin exists only when the calf count exceeds 1 and field 6 holds its key. It copies the
    // first calf (dam, sires, dates) but takes its key from 6, its sex from 7 (female when empty)
    // and its ID from 8; e.g. a male calf with an empty field 7 gives a female twin, and both then
    // get OpptSex true.
    if (r.NumCalv > 1 && !field(6).isEmpty()) {
        TImportRecord twin = r;
        twin.MngmtId = field(6);
        twin.CalfSex = sexOf(field(7), QStringLiteral("F"));
        twin.AmIDCod.clear();
        twin.RFIDAIN.clear();
        if (!field(8).isEmpty())
            PutNationalOrRfid(field(8), twin.AmIDCod, twin.RFIDAIN, 15);
        records[0].OpptSex = twin.OpptSex = twin.CalfSex != r.CalfSex;
        records << twin;
    }
    // A management ID that is not a number from 1 to 999999 cannot be stored.
    for (TImportRecord &calf : records) {
        // Here a bad key marks the calf Rejected, so Write counts and logs it, while the generic
        // and flexible layouts mark a missing key Dropped.
        const QString number = MngmtNumber(calf.MngmtId);
        calf.Rejected = number.isEmpty();
        if (!number.isEmpty())
            calf.MngmtId = number;
    }
    return records;
}

QList<TImportRecord> ParseFlexLine(const QString &Line, const TFlexLayout &Layout, const TImportDefaults &D)
{
    // The whole line is upper-cased before splitting, so names and barn names of the flexible
    // layout are stored in capitals.
    const QString line = Line.toUpper();
    QStringList fields;
    QString current;
    const QString delimiters = Layout.Delimiters.isEmpty() ? QStringLiteral(",") : Layout.Delimiters;
    // Every character of the delimiter set splits the line and two delimiters in a row give an
    // empty field, so column positions line up with Layout.Items even when values are missing.
    for (QChar c : line) {
        if (delimiters.contains(c)) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        fields << current; // a trailing delimiter adds no field
    if (AllEmpty(fields))
        return {};
    // An index outside ImportDateFormats falls back to its first format.
    const QString format = ImportDateFormats().value(Layout.DateFormat, ImportDateFormats().first());

    TImportRecord r = NewRecord(D);
    QString twinSex, sireCountry, damCountry;
    bool mngmtSeen = false;
    // Column i is read as item Layout.Items[i]; columns beyond the layout are ignored, and layout
    // items with no column stay unset.
    for (int i = 0; i < fields.size() && i < Layout.Items.size(); ++i) {
        const QString v = fields[i].trimmed();
        if (v.isEmpty())
            continue;
        const QChar first = v[0];
        switch (Layout.Items[i]) {
        case FlexMngmtId:
            mngmtSeen = true;
            // Here an invalid key makes the record Rejected (counted and logged), while a line
            // with no key column at all is Dropped below.
            r.MngmtId = MngmtNumber(v);
            r.Rejected = r.MngmtId.isEmpty();
            break;
        case FlexBirth:
            r.DatBirt = ParseDate(format, v);
            break;
        case FlexBarn:
            r.BarName = v;
            break;
        case FlexCountry: {
            const QString c = FindCountry(v);
            // A country the code does not recognise is stored as "USA", and the same holds for the
            // dam and sire country columns.
            r.CounCod = c.isEmpty() ? QStringLiteral("USA") : c;
            break;
        }
        case FlexUSDA:
            r.USDACod = v;
            break;
        case FlexNational:
            PutNationalOrRfid(v, r.AmIDCod, r.RFIDAIN, 15);
            break;
        case FlexForeign:
            // Foreign and national IDs share AmIDCod, so when a layout has both columns the later
            // one wins.
            r.AmIDCod = v;
            break;
        case FlexCalfName:
            r.CalfNam = v;
            break;
        case FlexSex:
            // Any value not starting with "M" counts as female, and any colour not starting with
            // "R" as 0.
            r.CalfSex = first == u'M' ? QStringLiteral("M") : QStringLiteral("F");
            break;
        case FlexColour:
            r.CalfCol = first == u'R' ? 1 : 0;
            break;
        case FlexCalves:
            r.NumCalv = CalvesOf(v);
            break;
        case FlexTwinSex:
            twinSex = v;
            break;
        case FlexDam:
            r.Dam = ParseFlexDam(v);
            break;
        case FlexDamBarn:
            r.DamBarn = v;
            break;
        case FlexDamCountry: {
            const QString c = FindCountry(v);
            damCountry = c.isEmpty() ? QStringLiteral("USA") : c;
            break;
        }
        case FlexSireNaab:
            // The NAAB column counts only when it validates as a NAAB code, the registration
            // column takes any value; whichever of them comes first in the layout and sets a sire
            // wins, and the other is then ignored. The previous-sire columns follow the same rule.
            if (!r.Sire.IsSet() && IsValidNAABID(v))
                r.Sire = ParseFlexSire(v);
            break;
        case FlexSireReg:
            if (!r.Sire.IsSet())
                r.Sire = ParseFlexSire(v);
            break;
        case FlexSireCountry: {
            const QString c = FindCountry(v);
            sireCountry = c.isEmpty() ? QStringLiteral("USA") : c;
            break;
        }
        case FlexServiceDate:
            r.SerDate = ParseDate(format, v);
            break;
        case FlexPrevDate:
            r.PrevDat = ParseDate(format, v);
            break;
        case FlexPrevNaab:
            if (!r.PrevSire.IsSet() && IsValidNAABID(v))
                r.PrevSire = ParseFlexSire(v);
            break;
        case FlexPrevReg:
            if (!r.PrevSire.IsSet())
                r.PrevSire = ParseFlexSire(v);
            break;
        default:
            break;
        }
    }
    // What depends on other items is settled once the whole line is read.
    if (!twinSex.isEmpty()) {
        // T or Y means opposite-sex twins outright; F or M means so only when it differs from the
        // calf's sex, e.g. calf "M" with twin "F" gives true. The calf's sex is known only after
        // the whole line, hence this step comes last.
        const QChar t = twinSex[0];
        r.OpptSex =
            t == u'T' || t == u'Y' || (t == u'F' && r.CalfSex == u"M") || (t == u'M' && r.CalfSex == u"F");
    }
    // The sire's country is applied only when a sire was found, while the dam's country is stored
    // even with no dam ID.
    if (!sireCountry.isEmpty() && r.Sire.IsSet())
        r.Sire.Country = sireCountry;
    if (!damCountry.isEmpty())
        r.Dam.Country = damCountry;
    r.Dropped = !mngmtSeen;
    return {r};
}

QList<TImportRecord> ParseImportLine(const QString &Line, bool Flexible, int Program, const TFlexLayout &Flex,
                                     const TImportDefaults &D)
{
    if (Flexible)
        return ParseFlexLine(Line, Flex, D);
    // A program index outside the table falls back to the first entry's layout.
    const TImportLayout layout = ImportPrograms().value(Program, ImportPrograms().first()).Layout;
    switch (layout) {
    case TImportLayout::DHIPlus:
        return ParseDHIPlusLine(Line, D);
    case TImportLayout::DairyPlan:
        return ParseDairyPlanLine(Line, D);
    default:
        return ParseGenericLine(Line, layout, D);
    }
}

// ---------------------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------------------

bool ReadImportLines(const QString &FileName, QStringList &Lines, QString *Error)
{
    Lines.clear();
    QFile file(FileName);
    // A missing path gives a translated message; open and read failures pass on the device's own
    // error text. Lines is emptied first, so it is empty on every failure.
    if (!QFileInfo(FileName).isFile()) {
        if (Error)
            *Error = QCoreApplication::translate("ImportSets", "The file does not exist.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (Error)
            *Error = file.errorString();
        return false;
    }
    QString text = DecodeFileText(bytes);
    // CRLF, lone CR and LF all end a line; e.g. "a\r\nb\rc\n" gives "a", "b", "c". Only one
    // trailing empty line is removed, and empty lines inside the file stay, giving no records.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    Lines = text.split(u'\n');
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return true;
}

// ---------------------------------------------------------------------------------------
// Sires
// ---------------------------------------------------------------------------------------

bool InsertUserSireRecords(const QString &Naab, const QString &Reg, const QString &Country,
                           const QString &Breed, int *Added, QString *Code, QString *Failure,
                           QSqlError *Error)
{
    static const QString sentence =
        QStringLiteral("Errors trying to Open USER SIRES TABLE for Inserting User Sire Records.");
    const auto fail = [&](const QSqlError &e) {
        if (Failure)
            *Failure = sentence;
        if (Error)
            *Error = e;
        return false;
    };
    // The normalised codes are placed in RegNaab and RegNumb before SearchSireInMaster and
    // MasterSireQuery are called.
    const QString naab = SireNaab(ExpandNAAB(Naab));
    const QString reg = NormalizeRegistration(Reg);
    RegNaab = naab;
    RegNumb = reg;
    if (!SearchSireInMaster())
        return fail(QSqlError(QString(), QStringLiteral("The master sire list cannot be read."),
                              QSqlError::StatementError));
    const QString insert =
        QStringLiteral("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, "
                       "FSIRCOUN, FSHONAME, FLONNAME, FUSENAME, FTRANSFR) Values (:STUD, :BREED, "
                       ":SIRE, :NAAB, :REG, :COUN, :SHORT, :LONG, :USER, :TRANSFR)");
    const auto nullIfEmpty = [](const QString &s) {
        // An empty NAAB or registration code is stored as a null text rather than an empty one.
        return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
    };
    const std::vector<TSireRecord> &master = MasterSireQuery();
    // With no row in the master list, one user row is made from the input. A NAAB code is cut by
    // position: "007HO12345" gives stud 7, breed "HO" and bull 12345; without one, stud and bull
    // are 0 and the breed is the given one, or "HO". FTRANSFR is "N" here and "Y" for rows copied
    // from the master list.
    if (master.empty()) {
        QVariantMap v;
        if (!naab.isEmpty()) {
            v.insert("STUD", naab.left(3).toInt());
            v.insert("BREED", naab.mid(3, 2));
            v.insert("SIRE", naab.mid(5, 5).toInt());
        } else {
            v.insert("STUD", 0);
            v.insert("BREED", Breed.isEmpty() ? QStringLiteral("HO") : Breed.left(2));
            v.insert("SIRE", 0);
        }
        v.insert("NAAB", nullIfEmpty(naab));
        v.insert("REG", nullIfEmpty(reg));
        v.insert("COUN", Country.isEmpty() ? QStringLiteral("USA") : Country);
        v.insert("SHORT", QString());
        v.insert("LONG", QString());
        v.insert("USER", QString());
        v.insert("TRANSFR", QStringLiteral("N"));
        QSqlError e;
        if (!DmdTarvoData->execSql(insert, v, &e))
            return fail(e);
        if (Added)
            ++*Added;
        if (Code)
            *Code = naab;
        return true;
    }
    // Every master row found is copied and counted in Added; the first row's NAAB is the code
    // returned, and more than one row is logged, naming the code used.
    for (const TSireRecord &m : master) {
        const QVariantMap v{{"STUD", m.Stud.toInt()},
                            {"BREED", m.Breed},
                            {"SIRE", m.Bull.toInt()},
                            {"NAAB", nullIfEmpty(m.Naab)},
                            {"REG", nullIfEmpty(m.Reg)},
                            {"COUN", m.Country},
                            {"SHORT", m.Short},
                            {"LONG", m.Long},
                            {"USER", m.User},
                            {"TRANSFR", QStringLiteral("Y")}};
        QSqlError e;
        if (!DmdTarvoData->execSql(insert, v, &e))
            return fail(e);
        if (Added)
            ++*Added;
    }
    if (Code)
        *Code = SireNaab(master.front().Naab);
    if (master.size() > 1)
        TarvoLogWriteLn(QStringLiteral("Sire ") + (reg.isEmpty() ? naab : reg) +
                        QStringLiteral(" is held under several NAAB codes in the master list; ") +
                        SireNaab(master.front().Naab) + QStringLiteral(" was used."));
    return true;
}

// ---------------------------------------------------------------------------------------
// IMPORTS
// ---------------------------------------------------------------------------------------

namespace {
void ReadSettingsRow(const QSqlQuery &q, TImportSettings &s)
{
    const QSqlRecord r = q.record();
    s.Number = r.value("FIMPNMBR").toInt();
    s.Program = IntValue(r.value("FPRONAME"), 0);
    s.FileName = r.value("FFILENAM").toString().trimmed();
    // Any stored type other than 1 is read as a program import, and FDELPEND is read as a flag
    // while FKEEPDUP must be exactly 1.
    s.ImportType = IntValue(r.value("FIMPTYPE"), 0) == 1 ? 1 : 0;
    s.DeletePending = ReadFlag(r.value("FDELPEND"));
    s.KeepDuplicates = IntValue(r.value("FKEEPDUP"), 0) == 1;
    s.Layout = ReadFlexibleList(r.value("FFLEXSET").toString());
    s.Delimiter = r.value("FDELIMIT").toString();
    s.DateFormat = IntValue(r.value("FDATEFOR"), 0);
    if (s.DateFormat < 0 || s.DateFormat >= ImportDateFormats().size())
        s.DateFormat = 0;
    // A null import date gives an invalid QDateTime, the sign that this account was never
    // imported.
    s.LastImport = r.value("FDATEIMP").isNull() ? QDateTime() : r.value("FDATEIMP").toDateTime();
}

bool NextImportNumber(int &Number, QSqlError *Error)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(QStringLiteral("Select MAX(FIMPNMBR) as MAXIMP From IMPORTS"))) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    // The next number is the highest stored plus one, or 1 when the table is empty.
    Number = q.next() && !q.value(0).isNull() ? q.value(0).toInt() + 1 : 1;
    return true;
}
} // namespace

bool LoadImportSettings(const QString &AccNmbr, TImportSettings &Settings, QSqlError *Error)
{
    Settings = TImportSettings();
    Settings.AccNmbr = AccNmbr.trimmed();
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        if (Error)
            *Error = QSqlError(QString(), QStringLiteral("No database."), QSqlError::ConnectionError);
        return false;
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    // Should the account have several rows, the one with the highest number is read.
    q.prepare(QStringLiteral("Select * from IMPORTS Where FACCNMBR = :FACCNMBR Order By FIMPNMBR Desc"));
    q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(Settings.AccNmbr));
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    if (q.next()) {
        ReadSettingsRow(q, Settings);
        Settings.AccNmbr = AccNmbr.trimmed();
        return true;
    }
    // An account with no row gets a minimal one, committed at once with hardCommit; on failure the
    // transaction is rolled back and, when execSql set no error, the database's last error is
    // reported.
    int number = 1;
    if (!NextImportNumber(number, Error))
        return false;
    QSqlError e;
    if (!DmdTarvoData->execSql(
            QStringLiteral("Insert Into IMPORTS (FIMPNMBR, FACCNMBR) Values (:N, :FACCNMBR)"),
            {{"N", number}, {"FACCNMBR", PadAccNmbr(Settings.AccNmbr)}}, &e) ||
        !DmdTarvoData->hardCommit()) {
        if (e.type() == QSqlError::NoError)
            e = DmdTarvoData->database().lastError();
        DmdTarvoData->rollback();
        if (Error)
            *Error = e;
        return false;
    }
    Settings.Number = number;
    return true;
}

bool StoreImportSettings(const TImportSettings &S, const QDateTime &When, QSqlError *Error)
{
    const QString acc = PadAccNmbr(S.AccNmbr.trimmed());
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(QStringLiteral("Select Count(*) From IMPORTS Where FACCNMBR = :FACCNMBR"));
    q.bindValue(QStringLiteral(":FACCNMBR"), acc);
    if (!q.exec() || !q.next()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    // A missing row is inserted first. Nothing is committed here: PerformImport commits the
    // settings together with the applications, or rolls both back.
    if (q.value(0).toInt() == 0) {
        int number = 1;
        if (!NextImportNumber(number, Error))
            return false;
        if (!DmdTarvoData->execSql(
                QStringLiteral("Insert Into IMPORTS (FIMPNMBR, FACCNMBR) Values (:N, :FACCNMBR)"),
                {{"N", number}, {"FACCNMBR", acc}}, Error))
            return false;
    }
    const QVariantMap v{{"FPRONAME", S.Program},
                        {"FFILENAM", S.FileName},
                        {"FIMPTYPE", S.ImportType},
                        {"FDELPEND", WriteBoolean(S.DeletePending)},
                        {"FKEEPDUP", S.KeepDuplicates ? 1 : 0},
                        {"FFLEXSET", WriteFlexibleList(S.Layout)},
                        {"FDELIMIT", S.Delimiter},
                        {"FDATEFOR", S.DateFormat},
                        {"ADate", When},
                        {"FACCNMBR", acc}};
    // The update matches the account alone, so every IMPORTS row of the account receives the same
    // settings and import time.
    return DmdTarvoData->execSql(
        QStringLiteral(
            "Update IMPORTS Set FPRONAME = :FPRONAME, FFILENAM = :FFILENAM, FIMPTYPE = :FIMPTYPE, "
            "FDELPEND = :FDELPEND, FKEEPDUP = :FKEEPDUP, FFLEXSET = :FFLEXSET, FDELIMIT = :FDELIMIT, "
            "FDATEFOR = :FDATEFOR, FDATEIMP = :ADate Where FACCNMBR = :FACCNMBR"),
        v, Error);
}

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

namespace {

QString Tr(const char *Text)
{
    // Texts shown to the user are translated in the "ImportSets" context, while log lines stay in
    // English.
    return QCoreApplication::translate("ImportSets", Text);
}

// The columns of APPLICATIONS the import writes, each bound for the line. The columns it never
// writes are left out of the insert (the table has no defaults: they are null).
const char *const ImportBoundColumns[] = {
    "FMNGMTID", "FACCNMBR", "FDATBIRT", "FBARNAME", "FUSDACOD", "FAMIDCOD", "FRFIDAIN", "FCOUNCOD",
    "FCALFSEX", "FREGSETS", "FREGTYPE", "FCALFCOL", "FNUMCALV", "FOPPTSEX", "FPEDREQT", "FSIREREG",
    "FACDAMID", "FDAMCTRY", "FDAMBARN", "FDAMBREE", "FBREETYP", "FSERDATE", "FPREVDAT", "FPREVSIR",
    "FAETTYPE", "FRECDATE", "FTRANDAT", "FRECIPID", "FRECCTRY", "FREQCERT", "FIDOPTIO", "FTYPNMBR",
    "FLEFTEAR", "FRIGHEAR", "FLEFTTAT", "FRIGHTAT", "FLEFTFRZ", "FRIGHFRZ", "FCALFNAM", "FCALFEXT",
    "FRANNAM1", "FRANNAM2", "FRANNAM3", "FOVPTAGS", "FIMPSTRG", "FAPPISOK"};
// The columns every imported application holds the same fixed flag in: constants of the
// statement (no value of the file or the account), so the driver converts nothing for them.
struct TImportFixedColumn {
    const char *Name;
    const char *Flag;
};
// Each flag is written into the statement text as a quoted literal rather than bound, and is also
// put into the row so the rating sees it.
const TImportFixedColumn ImportFixedColumns[] = {
    {"FDATISOK", "N"}, {"FETFROZN", "N"}, {"FACCSETS", "Y"}, {"FNAMSETS", "Y"}, {"FAPOLLED", "N"},
    {"FREQGENT", "N"}, {"FREQBLAD", "N"}, {"FREQTCVM", "N"}, {"FATTTYPE", "N"}, {"FREQCOCO", "N"},
    {"FREQBY", "N"},   {"FREQHP", "N"},   {"FACTRUSH", "N"}, {"FACCHIST", "N"}};
constexpr int ImportBoundCount = int(std::size(ImportBoundColumns));

// The write path's state over one run.
class TImportWriter {
public:
    TImportWriter(const TImportSettings &S, TImportResult &R) : m_settings(S), m_result(R)
    {
        m_acc = PadAccNmbr(S.AccNmbr.trimmed());
        // Flexible imports write FlexibleOrigin into FIMPSTRG; a program index outside the table
        // gives a default entry and so an empty origin.
        m_origin = S.ImportType == 1 ? FlexibleOrigin : ImportPrograms().value(S.Program).Origin;
        // The row layout is the application columns followed by the four label columns, the shape
        // m_appRow and the rating rules read.
        QSqlRecord layout;
        for (const QString &name : ApplicationColumns())
            layout.append(QSqlField(name));
        for (const char *label : {"FLB1LIN1", "FLB1LIN2", "FLB2LIN1", "FLB2LIN2"})
            layout.append(QSqlField(QString::fromLatin1(label)));
        m_rowLayout = layout;
        m_appRow = TAppRow(m_rowLayout);
        // Name to position, resolved once so the bound and fixed columns map to row positions
        // without lookups per line; a column missing from the layout maps to -1.
        for (int i = 0; i < m_rowLayout.count(); ++i)
            m_slot.insert(m_rowLayout.fieldName(i), i);
        for (const char *column : ImportBoundColumns)
            m_boundSlots.push_back(m_slot.value(QLatin1String(column), -1));
        for (const TImportFixedColumn &c : ImportFixedColumns)
            m_fixed.push_back({m_slot.value(QLatin1String(c.Name), -1), QString::fromLatin1(c.Flag)});
    }

    void Write(const TImportRecord &Rec);
    // A line could not be undone: the run's transaction is in doubt and must be rolled back.
    bool Fatal() const { return !m_fatal.isEmpty(); }
    const QString &FatalSentence() const { return m_fatal; }
    const QSqlError &FatalError() const { return m_fatalError; }

private:
    QString ResolveSire(const TImportSire &Sire, QString *Breed);
    QString AssessDam(const TImportRecord &Rec);
    bool Labels(const QString &TypNmbr, std::array<int, 4> &Out);
    void Error(int Line, const QString &Sentence, const QString &Engine);
    // The position of a column in m_rowLayout, -1 when none; kept by the name's address (each
    // place names its column with one literal), so a line looks no name up.
    int SlotOf(const char *Column)
    {
        // The cache is keyed by the pointer, so two literals with the same text may take two
        // entries, both holding the same position.
        auto it = m_slotOf.find(Column);
        if (it == m_slotOf.end())
            it = m_slotOf.emplace(Column, m_slot.value(QLatin1String(Column), -1)).first;
        return it->second;
    }
    // Runs a statement prepared once per run (the engine's prepare costs more than the run);
    // Values by parameter name without ":". The query is left on its result.
    QSqlQuery *Exec(const QString &Sql, const QVariantMap &Values, QSqlError *Error = nullptr);
    bool Savepoint(const char *Sql) { return Exec(QString::fromLatin1(Sql), {}) != nullptr; }
    // The application insert, its values bound by position (by name the driver searches the
    // placeholders for each value); a value the previous line bound already is not bound again
    // (the query keeps its bound values between runs).
    bool ExecInsert(const QVariantList &Row, QSqlError *Error);
    // The account's pending keys and dams, read once (the run is the only writer of its
    // transaction) and kept as the lines change them; read again after a line is undone.
    bool ReadKeys(QSqlError *Error);
    bool IsPendingKey(const QString &MngmtId, bool *Failed);
    bool RecordDam(const QString &MngmtId, QSqlError *Error);

    const TImportSettings &m_settings;
    TImportResult &m_result;
    QString m_acc, m_origin;
    QSqlRecord m_rowLayout;
    TAppRow m_appRow{QSqlRecord()};                  // the positions in m_rowLayout, resolved once
    QHash<QString, QPair<QString, QString>> m_sires; // key -> (code, breed)
    QHash<QString, std::array<int, 4>> m_labels;
    QHash<QString, QSqlQuery> m_prepared;
    QHash<QString, int> m_slot; // column name -> position in m_rowLayout
    std::unordered_map<const char *, int> m_slotOf;
    std::vector<int> m_boundSlots;            // ImportBoundColumns -> position in m_rowLayout
    std::vector<QPair<int, QString>> m_fixed; // ImportFixedColumns: position, flag
    std::unique_ptr<QSqlQuery> m_insert;
    QVariantList m_bound; // what the insert holds bound, by parameter (invalid: none yet)
    QString m_fatal;
    QSqlError m_fatalError;
    bool m_keysRead = false;
    QSet<qint64> m_pendingKeys; // management IDs of the account's pending applications
    QHash<qint64, bool> m_dams; // the account's dams: submitted ('Y') or pending
};

QSqlQuery *TImportWriter::Exec(const QString &Sql, const QVariantMap &Values, QSqlError *Error)
{
    // Statements are cached by their SQL text; calls with the same text share one query object, so
    // a second call replaces the first call's result, and bound values stay from the previous call
    // unless bound again.
    auto it = m_prepared.find(Sql);
    if (it == m_prepared.end()) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.prepare(Sql)) {
            if (Error)
                *Error = q.lastError();
            return nullptr;
        }
        it = m_prepared.insert(Sql, q);
    }
    for (auto v = Values.constBegin(); v != Values.constEnd(); ++v)
        it->bindValue(u':' + v.key(), v.value());
    if (!it->exec()) {
        if (Error)
            *Error = it->lastError();
        return nullptr;
    }
    // The pointer refers into m_prepared and should not be kept across a call that prepares a new
    // statement, as inserting into a QHash may move its items.
    return &*it;
}

bool TImportWriter::ExecInsert(const QVariantList &Row, QSqlError *Error)
{
    // The insert is prepared on the first line: placeholders "?" for the bound columns, quoted
    // flags for the fixed ones.
    if (!m_insert) {
        QStringList columns, values;
        for (const char *column : ImportBoundColumns) {
            columns << QString::fromLatin1(column);
            values << QStringLiteral("?");
        }
        for (const TImportFixedColumn &c : ImportFixedColumns) {
            columns << QString::fromLatin1(c.Name);
            values << u'\'' + QString::fromLatin1(c.Flag) + u'\'';
        }
        m_insert = std::make_unique<QSqlQuery>(DmdTarvoData->newQuery());
        if (!m_insert->prepare(QStringLiteral("Insert Into APPLICATIONS (") + columns.join(u',') +
                               QStringLiteral(") Values (") + values.join(u',') + u')')) {
            if (Error)
                *Error = m_insert->lastError();
            m_insert.reset();
            return false;
        }
        // All held values start invalid, so the first line binds every column.
        m_bound = QVariantList(ImportBoundCount);
    }
    // The key as the table holds it, empty texts and dates null (as the entry's insert leaves
    // them out).
    for (int i = 0; i < ImportBoundCount; ++i) {
        // The key is bound as a number, e.g. "000042" as 42; blank texts become typed null texts
        // and invalid dates typed null dates.
        QVariant v = Row.value(m_boundSlots[size_t(i)]);
        if (i == 0)
            v = NumberOfText(v.toString());
        else if (v.metaType() == QMetaType::fromType<QString>() && v.toString().trimmed().isEmpty())
            v = QVariant(QMetaType::fromType<QString>());
        else if (v.metaType() == QMetaType::fromType<QDate>() && !v.toDate().isValid())
            v = QVariant(QMetaType::fromType<QDate>());
        const QVariant &held = m_bound.at(i);
        // A value equal in type, nullness and content to what the previous line bound is skipped,
        // since the prepared query keeps it.
        if (held.isValid() && held.metaType() == v.metaType() && held.isNull() == v.isNull() && held == v)
            continue;
        m_insert->bindValue(i, v);
        m_bound[i] = v;
    }
    if (!m_insert->exec()) {
        if (Error)
            *Error = m_insert->lastError();
        // After a failure it is not known what the query holds, so the next line binds everything
        // again.
        m_bound = QVariantList(ImportBoundCount); // bound again in full on the next line
        return false;
    }
    return true;
}

// A pending application of the account has this management ID (the key of every pending
// application, as the duplicate rule says).
bool TImportWriter::ReadKeys(QSqlError *Error)
{
    // The keys are read once and then kept up to date by Write; undo clears m_keysRead so the next
    // line reads them again.
    if (m_keysRead)
        return true;
    m_pendingKeys.clear();
    m_dams.clear();
    QSqlQuery *q =
        Exec(QStringLiteral("Select FMNGMTID From APPLICATIONS Where FACCNMBR = :A And FACCHIST = 'N'"),
             {{"A", m_acc}}, Error);
    if (!q)
        return false;
    while (q->next())
        m_pendingKeys.insert(q->value(0).toLongLong());
    // finish() frees the result so the cached query can run again later.
    q->finish();
    q = Exec(QStringLiteral("Select FMNGMTID, FDAMSUBM From PENDING_DAMS Where FACCNMBR = :A"),
             {{"A", m_acc}}, Error);
    if (!q)
        return false;
    while (q->next()) {
        const qint64 m = q->value(0).toLongLong();
        const bool submitted = ReadFlag(q->value(1));
        // With several rows for one key, a pending one wins: a pending row always overwrites, a
        // submitted one only fills a gap; (5,'Y') and (5,'N') give 5 as pending in either order.
        if (!submitted || !m_dams.contains(m))
            m_dams.insert(m, submitted);
    }
    q->finish();
    m_keysRead = true;
    return true;
}

bool TImportWriter::IsPendingKey(const QString &MngmtId, bool *Failed)
{
    // A failed read sets Failed and answers true, so Write stops at its failure branch and never
    // writes a line it could not check.
    if (!ReadKeys(nullptr)) {
        *Failed = true;
        return true;
    }
    return m_pendingKeys.contains(NumberOfText(MngmtId));
}

// The female calf as a pending dam of the account: a new row, a submitted one made pending
// again, a pending one left as it is.
bool TImportWriter::RecordDam(const QString &MngmtId, QSqlError *Error)
{
    if (!ReadKeys(Error))
        return false;
    const qint64 dam = NumberOfText(MngmtId);
    const auto known = m_dams.constFind(dam);
    // Three cases: a pending dam is left alone, an unknown one gets a new pending row, a submitted
    // one is made pending again with its date cleared.
    if (known != m_dams.constEnd() && !*known)
        return true; // pending already
    const QVariantMap key{{"M", dam}, {"A", m_acc}};
    if (known == m_dams.constEnd()
            ? !Exec(QStringLiteral(
                        "Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:M, :A, 'N')"),
                    key, Error)
            : !Exec(QStringLiteral(
                        "Update PENDING_DAMS Set FDAMDATE = Null, FDAMSUBM = 'N' Where FMNGMTID = :M "
                        "And FACCNMBR = :A And FDAMSUBM = 'Y'"),
                    key, Error))
        return false;
    // The cache and the rating cache are told the dam is now pending, so later lines of the run
    // see it without reading the table.
    m_dams.insert(dam, false);
    if (TRatingCache *cache = TRatingCache::Active())
        cache->NotePendingDam(m_acc, dam, true);
    return true;
}

void TImportWriter::Error(int Line, const QString &Sentence, const QString &Engine)
{
    // The user's text uses the translated ", line " and the log the English one; both name the
    // file without its folder and number lines from 1.
    const QString where = QFileInfo(m_settings.FileName).fileName() + Tr(", line ") + QString::number(Line) +
                          QStringLiteral(": ");
    TarvoLogError(QFileInfo(m_settings.FileName).fileName() + QStringLiteral(", line ") +
                      QString::number(Line) + QStringLiteral(": ") + Sentence,
                  Engine);
    m_result.Errors << where + Sentence + (Engine.isEmpty() ? QString() : u'\n' + Engine);
}

QString TImportWriter::ResolveSire(const TImportSire &Sire, QString *Breed)
{
    if (!Sire.IsSet())
        return QString();
    // Sires are cached by NAAB and registration code for the run, so a sire repeated on many lines
    // is looked up once; a failed add is cached too and not retried.
    const QString key = Sire.Naab + u'|' + Sire.Reg;
    const auto known = m_sires.constFind(key);
    if (known != m_sires.constEnd()) {
        if (Breed)
            *Breed = known->second;
        return known->first;
    }
    QString code, breed = Sire.Breed;
    // FindKeyFromSires leaves its result in NaabCode, RegsCode and BreeCode, read right after it
    // succeeds: the NAAB code first, else the line's NAAB, else the registration code.
    if (FindKeyFromSires(Sire.Naab, Sire.Reg)) {
        code = !NaabCode.isEmpty() ? NaabCode : (!Sire.Naab.isEmpty() ? Sire.Naab : RegsCode);
        if (!BreeCode.isEmpty())
            breed = BreeCode;
    } else {
        // Added in its own savepoint: a failure leaves the sire out, the application is written.
        const bool sp = Savepoint("SAVEPOINT IMPORTSIRE");
        int added = 0;
        QString failure;
        QSqlError error;
        if (InsertUserSireRecords(Sire.Naab, Sire.Reg, Sire.Country, Sire.Breed, &added, &code, &failure,
                                  &error)) {
            if (sp)
                Savepoint("RELEASE SAVEPOINT IMPORTSIRE");
            m_result.SiresAdded += added;
            if (added > 0 && TRatingCache::Active())
                TRatingCache::Active()->Invalidate(); // the sire lists changed
        } else {
            if (sp)
                Savepoint("ROLLBACK TO SAVEPOINT IMPORTSIRE");
            const QString engine = error.text().trimmed();
            TarvoLogError(failure, engine);
            m_result.Errors << failure + (engine.isEmpty() ? QString() : u'\n' + engine);
            code.clear();
        }
        // With no code from the lists, the line's own NAAB, or else its registration code, is
        // written as the sire.
        if (code.isEmpty())
            code = !Sire.Naab.isEmpty() ? Sire.Naab : Sire.Reg;
    }
    m_sires.insert(key, {code, breed});
    if (Breed)
        *Breed = breed;
    return code;
}

QString TImportWriter::AssessDam(const TImportRecord &Rec)
{
    // The globals are set before DamIDLevel is called, the values it may read.
    TAccNmbr = m_acc;
    TRegType = Rec.RegType;
    TDamCtry = Rec.Dam.Country;
    return AssessCMPrefix(Rec.Dam.ID, DamIDLevel(Rec.Dam.ID));
}

bool TImportWriter::Labels(const QString &TypNmbr, std::array<int, 4> &Out)
{
    // Every label starts at -1, which is also what an empty tag type gives.
    Out = {-1, -1, -1, -1};
    if (TypNmbr.trimmed().isEmpty())
        return true;
    const auto known = m_labels.constFind(TypNmbr);
    if (known != m_labels.constEnd()) {
        Out = *known;
        return true;
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(
        QStringLiteral("Select FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2 From TAG_TYPES Where FTYPNMBR = :T"));
    q.bindValue(QStringLiteral(":T"), TypNmbr);
    // A failed query is not cached and returns false, so Write keeps the label globals of the
    // previous line; an unknown type is cached as four -1 values.
    if (!q.exec())
        return false;
    if (q.next())
        for (int i = 0; i < 4; ++i)
            Out[size_t(i)] = IntValue(q.value(i), -1);
    m_labels.insert(TypNmbr, Out);
    return true;
}

void TImportWriter::Write(const TImportRecord &Rec)
{
    // Dropped lines are neither written nor counted.
    if (Rec.Dropped)
        return;
    if (Rec.Rejected || Rec.MngmtId.isEmpty()) {
        ++m_result.NotImported;
        TarvoLogWriteLn(QStringLiteral("Line ") + QString::number(Rec.Line) +
                        QStringLiteral(" not imported: the management ID is not a number from 1 to 999999."));
        return;
    }
    // The sires first, outside the line's savepoint: a sire added stays added.
    QString sireBreed;
    // Both sires are resolved before the duplicate check and outside any line savepoint, so a sire
    // is added even when the line is then kept out as a duplicate or its insert fails.
    QString sire = ResolveSire(Rec.Sire, &sireBreed);
    QString prevSire = ResolveSire(Rec.PrevSire, nullptr);

    QString damId = AssessDam(Rec);
    if (sire.isEmpty())
        sire = QStringLiteral("UNK");
    if (damId.isEmpty())
        damId = QStringLiteral("UNK");
    // A sire with no known breed is taken as the account's default breed.
    if (sireBreed.isEmpty())
        sireBreed = CurrentImportDefaults().Breed;
    int regType = Rec.RegType;
    bool regSets = true;
    // When IsNotCorvanta holds, the registration type becomes 2, and FREGSETS stays true only when
    // the account's own default type is 2 as well.
    if (IsNotCorvanta(sire, sireBreed, Rec.Dam.Breed, regType)) {
        regType = 2;
        regSets = regType == RegnType;
    }

    // The national ID of the tag series when the line gave no ID.
    QString amId = Rec.AmIDCod, rfid = Rec.RFIDAIN;
    // Only when the line gave neither ID is one worked out from the tag series for the key: 15
    // digits count as an RFID, anything else, empty included, as the national ID.
    if (amId.isEmpty() && rfid.isEmpty()) {
        TCounCod = Rec.CounCod;
        QString calculated;
        try {
            calculated = CalculateNationalID(QString(), NumberOfText(Rec.MngmtId));
        } catch (const EConvertError &) {
            calculated.clear(); // a series that cannot map this ID gives none
        }
        if (AllDigits(calculated) && calculated.size() == 15)
            rfid = calculated;
        else
            amId = calculated;
    }

    // The row in the layout of APPLICATIONS (then the four label columns), empty values null.
    // Every column set here is one of ImportBoundColumns (the insert writes no other).
    QVariantList row(m_rowLayout.count());
    // The setter skips columns not in the layout, so a name missing from APPLICATIONS is ignored
    // rather than written elsewhere.
    const auto set = [this, &row](const char *Column, const QVariant &Value) {
        const int slot = SlotOf(Column);
        if (slot >= 0)
            row[slot] = Value;
    };
    set("FMNGMTID", Rec.MngmtId);
    set("FACCNMBR", m_acc);
    set("FDATBIRT", Rec.DatBirt);
    set("FBARNAME", Rec.BarName);
    set("FUSDACOD", Rec.USDACod);
    set("FAMIDCOD", amId);
    set("FRFIDAIN", rfid);
    set("FCOUNCOD", Rec.CounCod);
    set("FCALFSEX", Rec.CalfSex);
    set("FREGSETS", WriteBoolean(regSets));
    set("FREGTYPE", regType);
    set("FCALFCOL", Rec.CalfCol);
    set("FNUMCALV", Rec.NumCalv);
    set("FOPPTSEX", WriteBoolean(Rec.OpptSex));
    set("FPEDREQT", Rec.PedReqt);
    set("FSIREREG", sire);
    set("FACDAMID", damId);
    set("FDAMCTRY", Rec.Dam.Country);
    set("FDAMBARN", Rec.DamBarn);
    set("FDAMBREE", Rec.Dam.Breed);
    set("FBREETYP", Rec.BreeTyp);
    set("FSERDATE", Rec.SerDate);
    set("FPREVDAT", Rec.PrevDat);
    set("FPREVSIR", prevSire);
    set("FAETTYPE", Rec.AETType);
    set("FRECDATE", Rec.RecDate);
    set("FTRANDAT", Rec.TranDat);
    set("FRECIPID", Rec.RecipID);
    set("FRECCTRY", Rec.RecCtry);
    set("FREQCERT", WriteBoolean(Rec.ReqCert));
    set("FIDOPTIO", Rec.IDOption);
    set("FLEFTEAR", WriteBoolean(Rec.LeftEar));
    set("FRIGHEAR", WriteBoolean(Rec.RighEar));
    set("FLEFTTAT", Rec.LeftTat);
    set("FRIGHTAT", Rec.RighTat);
    set("FLEFTFRZ", Rec.LeftFrz);
    set("FRIGHFRZ", Rec.RighFrz);
    set("FCALFNAM", Rec.CalfNam);
    set("FCALFEXT", GetCalfAutoNameExt(Rec.CalfCol, Rec.NumCalv, Rec.BreeTyp, Rec.AETType));
    set("FOVPTAGS", WriteBoolean(Rec.OvPTags));
    set("FIMPSTRG", m_origin);
    for (const auto &[slot, flag] : m_fixed)
        if (slot >= 0)
            row[slot] = flag;

    // Named, tagged and rated by the shared rules, as the review rates it.
    m_appRow.Use(row);
    // The rank names are cleared first so a previous line's names cannot carry over into this one
    // through the globals.
    VRanNam1.clear();
    VRanNam2.clear();
    VRanNam3.clear();
    LoadUpdateValidationVars(m_appRow);
    std::array<int, 4> labels{};
    if (Labels(TTypNmbr, labels)) {
        Lbl1lin1 = labels[0];
        Lbl1lin2 = labels[1];
        Lbl2lin1 = labels[2];
        Lbl2lin2 = labels[3];
    }
    // The rating fills TTypNmbr, TCalfNam and the rank names, so these columns must be set after
    // it; the calf name written is the rules' one, not the line's.
    const TRating rating = RateLoadedApplication();
    set("FTYPNMBR", TTypNmbr);
    set("FCALFNAM", TCalfNam);
    set("FRANNAM1", VRanNam1.trimmed());
    set("FRANNAM2", VRanNam2.trimmed());
    set("FRANNAM3", VRanNam3.trimmed());
    set("FAPPISOK", rating.Status);

    // A pending application with the same key: kept, or replaced by the line.
    bool failed = false;
    // The duplicate check comes after the rating, so a kept duplicate has still been rated but
    // writes nothing.
    const bool duplicate = IsPendingKey(Rec.MngmtId, &failed);
    if (failed) {
        ++m_result.NotImported;
        Error(Rec.Line, QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking."),
              QString());
        return;
    }
    // With KeepDuplicates the existing application stays and the line counts as not imported;
    // otherwise it replaces the old one below.
    if (duplicate && m_settings.KeepDuplicates) {
        ++m_result.NotImported;
        TarvoLogWriteLn(QStringLiteral("Line ") + QString::number(Rec.Line) +
                        QStringLiteral(": management ID ") + Rec.MngmtId +
                        QStringLiteral(" is pending already; the existing application was kept."));
        return;
    }

    // Nothing is written before the application: an insert that fails (each statement is undone
    // alone by the engine) leaves the line unwritten. Only a line that replaces a pending
    // application writes before it (the delete), so only that line runs in a savepoint, which
    // keeps the old row when the new one fails.
    const bool savepoint = duplicate;
    if (savepoint && !Savepoint("SAVEPOINT IMPORTLINE")) {
        ++m_result.NotImported;
        Error(
            Rec.Line,
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Writing New Imported Applications."),
            DmdTarvoData->database().lastError().text().trimmed());
        return;
    }
    // Undo rolls back to the line's savepoint when there is one, invalidates the rating cache and
    // forces the keys to be read again; every path through it counts the line as not imported and
    // reports it.
    const auto undo = [&](const QString &Sentence, const QString &Engine) {
        if (savepoint) {
            Savepoint("ROLLBACK TO SAVEPOINT IMPORTLINE");
            if (TRatingCache::Active())
                TRatingCache::Active()->Invalidate(); // the pending dams are as before the line
            m_keysRead = false;
        }
        ++m_result.NotImported;
        Error(Rec.Line, Sentence, Engine);
    };
    // The old application and its pictures go before the insert, inside the savepoint, so a
    // failing insert brings them back.
    if (duplicate) {
        TDbFailure failure;
        if (!DeleteApplicationRows(Rec.MngmtId, m_acc, QDateTime(), true, &failure) ||
            !RemovePicturesOfDeletedApplication(m_acc, Rec.MngmtId, true, &failure)) {
            undo(failure.Sentence, failure.Error.text().trimmed());
            return;
        }
        if (TRatingCache::Active())
            TRatingCache::Active()->NotePendingDam(m_acc, NumberOfText(Rec.MngmtId), false);
        // The value() default of true leaves unknown keys alone; only a key known as a pending dam
        // is removed from the cache.
        if (m_dams.value(NumberOfText(Rec.MngmtId), true) == false)
            m_dams.remove(NumberOfText(Rec.MngmtId)); // its pending-dam row went with it
    }
    QSqlError error;
    if (!ExecInsert(row, &error)) {
        undo(
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Writing New Imported Applications."),
            error.text().trimmed());
        return;
    }
    // A female calf becomes a pending dam of the account under its own key.
    if (Rec.CalfSex == u"F" && !RecordDam(Rec.MngmtId, &error)) {
        const QString sentence =
            QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Inserting Records.");
        // Without a savepoint the application just inserted is taken out again: it is the
        // account's only pending row with this key (a duplicate was kept or deleted above). The
        // failed dam statement itself changed nothing.
        if (!savepoint) {
            QSqlError undoError;
            // Failing to delete leaves the transaction in doubt, so the writer turns fatal and
            // PerformImport rolls back the whole run.
            if (!Exec(QStringLiteral("Delete From APPLICATIONS Where FACCNMBR = :A And FMNGMTID = :M And "
                                     "FACCHIST = 'N'"),
                      {{"A", m_acc}, {"M", NumberOfText(Rec.MngmtId)}}, &undoError)) {
                m_fatal = sentence;
                m_fatalError = undoError;
                return;
            }
        }
        undo(sentence, error.text().trimmed());
        return;
    }
    if (savepoint)
        Savepoint("RELEASE SAVEPOINT IMPORTLINE"); // later statements keep no undo for the line
    // The key now counts as pending, so a later line of the same file with that key is treated as
    // a duplicate.
    m_pendingKeys.insert(NumberOfText(Rec.MngmtId));
    ++m_result.Imported;
}

} // namespace

TImportResult PerformImport(const TImportSettings &S, const TImportProgress &Progress)
{
    TImportResult result;
    // The header of the run is logged before anything is read, so a failed run still shows what
    // was asked.
    TarvoLogWriteLines(
        {QStringLiteral("  Herd Account: ") + S.AccNmbr.trimmed(),
         QStringLiteral("  Program Name: ") +
             (S.ImportType == 1 ? QStringLiteral("Flexible Import") : ImportPrograms().value(S.Program).Name),
         QStringLiteral("  Import File Name: ") + S.FileName,
         QStringLiteral("  Import Type: ") + QString::number(S.ImportType)});
    if (S.ImportType == 1)
        TarvoLogWriteLn(QStringLiteral("Flexible Import Settings: ") + WriteFlexibleList(S.Layout));

    // The file is read whole before anything changes.
    QStringList lines;
    QString readError;
    // A file that cannot be read stops the run before the database is touched, leaving FileRead
    // false.
    if (!ReadImportLines(S.FileName, lines, &readError)) {
        const QString text = Tr("The Import File could not be read; nothing was changed.") + u'\n' +
                             QDir::toNativeSeparators(S.FileName) + u'\n' + readError;
        TarvoLogError(QStringLiteral("The Import File could not be read; nothing was changed: ") + S.FileName,
                      readError);
        result.Errors << text;
        return result;
    }
    result.FileRead = true;
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        result.Errors << Tr("The database is not open.");
        return result;
    }

    // The account's values are loaded into globals that CurrentImportDefaults and the rules read;
    // an empty HAccNmbr afterwards means the account was not found.
    LoadSomeAccountValues(S.AccNmbr.trimmed());
    if (HAccNmbr.trimmed().isEmpty() || S.AccNmbr.trimmed().isEmpty()) {
        const QString text =
            Tr("The herd account %1 does not exist; nothing was imported.").arg(S.AccNmbr.trimmed());
        TarvoLogWriteLn(QStringLiteral("The herd account ") + S.AccNmbr.trimmed() +
                        QStringLiteral(" does not exist; nothing was imported."));
        result.Errors << text;
        return result;
    }
    const TImportDefaults defaults = CurrentImportDefaults();
    TFlexLayout flex;
    flex.Items = S.Layout;
    // An empty delimiter set means a comma, as in ParseFlexLine.
    flex.Delimiters = S.Delimiter.isEmpty() ? QStringLiteral(",") : S.Delimiter;
    flex.DateFormat = S.DateFormat;

    // Earlier work is committed so that a rollback on abort undoes only the import.
    DmdTarvoData->hardCommit(); // earlier work is not part of the import
    const QString acc = PadAccNmbr(S.AccNmbr.trimmed());
    // Abort rolls back everything since the commit above, the deletions and sires included, so all
    // counters are reset to zero.
    const auto abort = [&](const QString &Sentence, const QSqlError &Error) {
        DmdTarvoData->rollback();
        TarvoLogError(Sentence, Error.text().trimmed());
        result.Errors << Sentence + u'\n' + Error.text().trimmed();
        result.Imported = result.NotImported = result.SiresAdded = 0;
        return result;
    };
    // Deleting pending applications and pending dams happens in the same transaction as the lines,
    // so an abort brings them back.
    if (S.DeletePending) {
        QSqlError error;
        if (!DmdTarvoData->execSql(
                QStringLiteral("Delete from APPLICATIONS Where FACCNMBR = :FACCNMBR And FACCHIST = 'N'"),
                {{"FACCNMBR", acc}}, &error))
            return abort(QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting on IMPORT."),
                         error);
        if (!DmdTarvoData->execSql(
                QStringLiteral("Delete from PENDING_DAMS Where FACCNMBR = :FACCNMBR And FDAMSUBM = 'N'"),
                {{"FACCNMBR", acc}}, &error))
            return abort(QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Deleting on IMPORT."),
                         error);
    }

    // What the rules would show line by line (a look-up that fails) is gathered for one box.
    TCollectedErrors collected;
    // Sires, tag types and pending dams are read once; the writer tells it what it changes.
    TRatingCache cache;
    TImportWriter writer(S, result);
    // ItIsSire is cleared while lines are written and restored on both the fatal exit and the
    // normal end of the loop.
    const bool wasItIsSire = ItIsSire;
    ItIsSire = false;
    for (int i = 0; i < lines.size(); ++i) {
        QList<TImportRecord> records =
            ParseImportLine(lines[i], S.ImportType == 1, S.Program, flex, defaults);
        for (TImportRecord &r : records) {
            // Records are numbered by file line from 1, and both calves of a DairyPlan twin line
            // get the same number.
            r.Line = i + 1;
            writer.Write(r);
            if (writer.Fatal()) {
                ItIsSire = wasItIsSire;
                return abort(writer.FatalSentence(), writer.FatalError());
            }
        }
        // Progress is reported once per line with the running count of imported records, whatever
        // the line gave.
        if (Progress)
            Progress(i + 1, int(lines.size()), result.Imported);
    }
    ItIsSire = wasItIsSire;
    // Messages the rules gathered are added once each, after those of the writer.
    for (const QString &text : collected.texts())
        if (!result.Errors.contains(text))
            result.Errors << text;

    QSqlError error;
    // The settings and the import time go into the same transaction, so they are kept only when
    // the applications are.
    if (!StoreImportSettings(S, QDateTime::currentDateTime(), &error))
        return abort(QStringLiteral("Errors trying to Open IMPORTS TABLE for Updating Import Information."),
                     error);
    // A failed commit is treated as an abort: rolled back, reported, counters zeroed.
    if (!DmdTarvoData->hardCommit())
        return abort(QStringLiteral("Errors trying to COMMIT the imported applications."),
                     DmdTarvoData->database().lastError());
    result.Committed = true;
    TarvoLogWriteLines(
        {QStringLiteral("  Calf records succesfully imported:") + QString::number(result.Imported),
         QStringLiteral("  Sires added to User Sire list    :") + QString::number(result.SiresAdded),
         QStringLiteral("  Calf records not imported        :") + QString::number(result.NotImported)});
    return result;
}
