/*
 * Checks and builds the identifiers an application carries: NAAB sire codes, American, foreign,
 * ISO and management IDs, USDA ear tags, registration strings and e-mail addresses. Most checks
 * are pure functions over text or numbers, and text becomes a number only through TextToInt64,
 * which refuses a lone sign, stray characters and 64-bit overflow. Each tag-series rule has two
 * forms: one takes a TagContext, and a wrapper fills that context from the process-wide account
 * and application values with CurrentTagContext. The wrappers also store their result in the
 * shared ErrApp01, ErrApp04, ErrApp05, ErrMessg or NalIsCal. ExpandNAAB and IsValidNAABID keep
 * one-entry caches that are emptied whenever the reference arrays are reloaded.
 */
#include "Identifiers.h"

#include "AccountState.h"
#include "ApplicationState.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoUtils.h"

#include <QCoreApplication>
#include <limits>

namespace {
// True for an empty view, so callers that need digits also check emptiness or length first.
bool AllDigits(QStringView S)
{
    for (QChar c : S)
        if (!IsNum(c))
            return false;
    return true;
}

// Only TagSerPr 2 or 3 lets the series rules below consult SerCodes; any other value makes them
// return their neutral result.
bool SeriesInUse(int TagSerPr)
{
    return TagSerPr == 2 || TagSerPr == 3;
}

// Digits only (no sign), as a number; false when empty, not digits or too large.
bool DigitsToInt64(QStringView S, qint64 &Value)
{
    // Unlike TextToInt64 on its own, this refuses a leading sign, e.g. "+12".
    return !S.isEmpty() && AllDigits(S) && TextToInt64(S, Value);
}

// The breed code that a single letter stands for: the last entry of BreedCodes starting with it.
const QString *BreedCodeForLetter(QChar Letter)
{
    // Empty entries are skipped because front() must not be called on an empty QString. When
    // several codes start with the letter, the later one wins; when none does, the result is
    // nullptr and callers keep their own default.
    const QString *found = nullptr;
    for (const QString &code : BreedCodes)
        if (!code.isEmpty() && code.front() == Letter)
            found = &code;
    return found;
}

// Runs during static initialisation and registers ClearNAABCaches with the reload list, so a
// reloaded BreedCodes array cannot leave a stale cached NAAB verdict.
[[maybe_unused]] const bool ClearsWithReferenceArrays = [] {
    ReferenceArraysReloaded().push_back(&ClearNAABCaches);
    return true;
}();
} // namespace

// ---------------------------------------------------------------------------------------

EConvertError::EConvertError(const char *source, const QString &argument)
    : std::runtime_error(Fill(QString::fromLatin1(source), argument).toStdString()), m_source(source),
      m_argument(argument)
{
}

// A null argument leaves the text as given, so messages without a placeholder need no argument; an
// empty but non-null argument is still substituted.
QString EConvertError::Fill(const QString &text, const QString &argument)
{
    return argument.isNull() ? text : text.arg(argument);
}

// The English text, filled in at construction and kept by std::runtime_error.
QString EConvertError::englishText() const
{
    return QString::fromStdString(what());
}

QString EConvertError::text() const
{
    // Translated at the time of the call in the "Identifiers" context from the untranslated key
    // kept in m_source, so the message follows the language in force when it is shown, not when it
    // was thrown.
    return Fill(QCoreApplication::translate("Identifiers", m_source), m_argument);
}

// ---------------------------------------------------------------------------------------
// NAAB codes
// ---------------------------------------------------------------------------------------

QString ExpandNAAB(const QString &Code)
{
    // One-entry cache: typing the same code again returns the previous expansion without
    // rebuilding it.
    if (Code == CachedExpandNaabOriginal)
        return CachedExpandNaabResult;

    // Splits the code into a leading run of digits (stud), the run of letters after it (breed) and
    // whatever follows (bull).
    const qsizetype n = Code.size();
    qsizetype i = 0;
    while (i < n && IsNum(Code.at(i)))
        ++i;
    QString stud = Code.first(i);
    // An empty stud stays empty; a stud of one or two digits is zero-padded to three.
    if (!stud.isEmpty() && stud.size() < 3)
        stud = PrependZeroes(stud, 3);

    qsizetype j = i;
    while (j < n && IsAlpha(Code.at(j)))
        ++j;
    QString breed = Code.mid(i, j - i).toUpper();
    // A single breed letter is widened to the breed code found for it; when no code starts with
    // that letter, the letter stays.
    if (breed.size() == 1)
        if (const QString *code = BreedCodeForLetter(breed.front()))
            breed = *code;

    QString bull = Code.mid(j);
    const qsizetype whole = stud.size() + breed.size() + bull.size();
    // Example: "7HO1234" gives stud "007", breed "HO" and bull "1234"; 3 + 2 + 4 = 9 < 10, so bull
    // is widened with PrependZeroes to 10 - 3 - 2 = 5 characters. A code with no bull part, or one
    // already 10 or more long, stays as assembled.
    if (!bull.isEmpty() && whole < 10)
        bull = PrependZeroes(bull, 10 - stud.size() - breed.size());

    CachedExpandNaabOriginal = Code;
    CachedExpandNaabResult = stud + breed + bull;
    return CachedExpandNaabResult;
}

bool IsValidNAABID(const QString &Code)
{
    // The cache holds the expanded code, so a full 10-character code hits here, and a short code
    // that expands to a cached one hits on the second check below.
    if (Code == CachedIsValidNaabOriginal)
        return CachedIsValidNaabResult;

    // A 10-character code is checked as typed, without expansion.
    const QString code = Code.size() == 10 ? Code : ExpandNAAB(Code);
    if (code == CachedIsValidNaabOriginal) // the same sire typed short again
        return CachedIsValidNaabResult;
    bool valid = code.size() == 10;
    // Positions 0-2 (stud) and 5-9 (bull) must be digits; positions 3-4 must be a listed breed
    // code, and the stud must not be "000".
    for (int k : {0, 1, 2, 5, 6, 7, 8, 9})
        valid = valid && IsNum(code.at(k));
    valid = valid && QStringView(code).first(3) != u"000";
    valid = valid && StringArrayIndex(code.mid(3, 2), BreedCodes, false) >= 0;

    // Keyed by the expanded code; invalid verdicts are cached as well as valid ones.
    CachedIsValidNaabOriginal = code;
    CachedIsValidNaabResult = valid;
    return valid;
}

// Also called by the reload hook registered at start-up, because both cached verdicts depend on
// BreedCodes.
void ClearNAABCaches()
{
    CachedExpandNaabOriginal.clear();
    CachedExpandNaabResult.clear();
    CachedIsValidNaabOriginal.clear();
    CachedIsValidNaabResult = false;
}

// ---------------------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------------------

qint64 NumberOfText(const QString &S)
{
    // Surrounding blanks are dropped; text that is not a whole number, or that overflows, gives 0,
    // which cannot be told apart from "0".
    qint64 n = 0;
    return TextToInt64(S.trimmed(), n) ? n : 0;
}

bool TextToInt64(QStringView S, qint64 &Value)
{
    qsizetype i = 0;
    bool negative = false;
    // At most one leading sign; "+" or "-" on its own fails at the next check because no digit
    // follows.
    if (!S.isEmpty() && (S.front() == u'+' || S.front() == u'-')) {
        negative = S.front() == u'-';
        i = 1;
    }
    if (i >= S.size())
        return false;
    // Accumulate as a negative number so that the smallest 64-bit value converts too.
    qint64 acc = 0;
    for (; i < S.size(); ++i) {
        const QChar c = S.at(i);
        if (!IsNum(c))
            return false;
        const int digit = c.unicode() - u'0';
        // Each step computes acc * 10 - digit with overflow checks. "-9223372036854775808"
        // therefore reaches the minimum exactly and is kept, while the same digits without the
        // sign fail at the negation below, because +9223372036854775808 does not fit.
        if (__builtin_mul_overflow(acc, 10, &acc) || __builtin_sub_overflow(acc, digit, &acc))
            return false;
    }
    if (!negative) {
        if (acc == std::numeric_limits<qint64>::min())
            return false;
        acc = -acc;
    }
    // Value is written only on success.
    Value = acc;
    return true;
}

// Corvanta numbers run from 1 to 49999999, just below the smallest number IsValidAmericanNr
// accepts.
bool IsValidCorvantaNr(qint64 N)
{
    return N >= 1 && N <= 49999999;
}

bool IsValidCorvantaID(QStringView S)
{
    qint64 n = 0;
    return TextToInt64(S, n) && IsValidCorvantaNr(n);
}

// Only nine-digit numbers can need a check digit; 360000000..379999999 and everything below
// 100000000 carry none.
bool NeedsCheckDigit(qint64 N)
{
    // The whole number counts: a 15-digit ID whose low bits fall into a range has no check digit.
    return (N >= 100000000 && N <= 359999999) || (N >= 380000000 && N <= 999999999);
}

// Weights 9, 3, 1, 7 repeat from the lowest digit upward, and the check digit is the sum mod 10.
// Example: 12345678 gives 8*9 + 7*3 + 6*1 + 5*7 + 4*9 + 3*3 + 2*1 + 1*7 = 188, so 8, and 123456788
// is a valid American number. The loop body runs at least once, so 0 gives 0.
int CalculateCheckDigit(qint64 Raw)
{
    // Negative input throws EConvertError instead of taking remainders of a negative number.
    if (Raw < 0)
        throw EConvertError(QT_TRANSLATE_NOOP("Identifiers", "Invalid American ID"));
    static constexpr int Weights[4] = {9, 3, 1, 7};
    int sum = 0;
    for (int place = 0; place == 0 || Raw > 0; ++place, Raw /= 10)
        sum += Weights[place % 4] * static_cast<int>(Raw % 10);
    return sum % 10;
}

// Accepts 50000000..999999999, with the last digit matching CalculateCheckDigit of the rest
// wherever NeedsCheckDigit applies (eight-digit numbers and the 360000000..379999999 block need
// none), or any 15-digit number.
bool IsValidAmericanNr(qint64 N)
{
    if (N >= 50000000 && N <= 999999999 && (!NeedsCheckDigit(N) || N % 10 == CalculateCheckDigit(N / 10)))
        return true;
    return N >= 100000000000000 && N <= 999999999999999; // 15 digits
}

// The text route keeps 15-character IDs with leading zeros, which the numeric check reads as a
// shorter number and refuses; e.g. "000123456789012" passes only through the second test.
bool IsValidAmericanID(QStringView S)
{
    qint64 n = 0;
    if (TextToInt64(S, n) && IsValidAmericanNr(n))
        return true;
    return S.size() == 15 && AllDigits(S); // leading zeros of the country code count
}

// Adds Offset to a series start and keeps the result the same kind of number as the start. With a
// check digit, the offset applies to the number without it and a fresh check digit is appended.
// Overflow, or a result of the other kind, throws. Example: 50000000 + 5 gives 50000005, but
// 99999999 + 1 = 100000000 needs a check digit while the start had none, so it throws.
qint64 AmericanIDOffset(qint64 StartID, qint64 Offset)
{
    const auto rangeError = [] {
        return EConvertError(QT_TRANSLATE_NOOP("Identifiers", "Invalid American ID Range"));
    };
    qint64 result = 0;
    if (NeedsCheckDigit(StartID)) {
        qint64 base = 0;
        if (__builtin_add_overflow(StripCheckDigit(StartID), Offset, &base))
            throw rangeError();
        const int digit = CalculateCheckDigit(base);
        if (__builtin_mul_overflow(base, 10, &result) || __builtin_add_overflow(result, digit, &result) ||
            !NeedsCheckDigit(result))
            throw rangeError();
    } else {
        if (__builtin_add_overflow(StartID, Offset, &result) || NeedsCheckDigit(result))
            throw rangeError();
    }
    return result;
}

// Range 50000001..999999999; check digits are not examined.
bool IsValidForeignID(QStringView S)
{
    qint64 n = 0;
    return TextToInt64(S, n) && n >= 50000001 && n <= 999999999;
}

// 1..999999999999, that is, up to twelve digits.
bool IsValidAINCode(QStringView S)
{
    qint64 n = 0;
    return TextToInt64(S, n) && n >= 1 && n <= 999999999999;
}

// ---------------------------------------------------------------------------------------
// USDA ear tags
// ---------------------------------------------------------------------------------------

bool IsValidUSDATag(QStringView S)
{
    // Nine characters, with digits at 0-1 and 5-8 and letters at 2-4, e.g. "12ABC3456".
    if (S.size() != 9)
        return false;
    for (int k = 0; k < 9; ++k) {
        const bool letter = k >= 2 && k <= 4;
        if (letter ? !IsAlpha(S.at(k)) : !IsNum(S.at(k)))
            return false;
    }
    return true;
}

// 0 for empty or well-formed text, 2 for the wrong length, 1 for nine characters in the wrong
// pattern; these levels match USDAMessage and the USDATag field messages.
int USDALevel(QStringView S)
{
    if (S.isEmpty() || IsValidUSDATag(S))
        return 0;
    return S.size() != 9 ? 2 : 1;
}

QString USDAMessage(int Level)
{
    switch (Level) {
    case 1:
        return QCoreApplication::translate(
            "Identifiers", "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.");
    case 2:
        return QCoreApplication::translate("Identifiers", "USDA Tag length should be 9 characters only.");
    default:
        return QString();
    }
}

// Stores the level in ErrApp04 as well as returning it.
int IsValidUSDA(QStringView S)
{
    ErrApp04 = USDALevel(S);
    return ErrApp04;
}

// ---------------------------------------------------------------------------------------
// ISO (RFID) numbers
// ---------------------------------------------------------------------------------------

bool IsIsoCode(QStringView S)
{
    // Three digits that appear in Iso3166Codes.
    return S.size() == 3 && AllDigits(S) && Iso3166Codes.contains(S);
}

// The length decides the test. At 15, the first three digits must be an ISO code, and for 840 the
// remaining twelve must be at least 3000000000. At 11 to 14, the whole number must be at least
// 3000000000. Any other length gets no number test. Only lengths 10, 11, 12 and 15 can pass, so 13
// and 14 always fail.
bool IsValidIsoCode(QStringView S)
{
    // Throws EConvertError for text that is not a number. IsValidNationalID passes only all-digit
    // text, and only lengths 11 to 15 are converted, so the throw cannot come from that caller.
    const auto number = [](QStringView digits) {
        qint64 n = 0;
        if (!TextToInt64(digits, n))
            throw EConvertError(QT_TRANSLATE_NOOP("Identifiers", "'%1' is not a valid integer value"),
                                digits.toString());
        return n;
    };
    const qsizetype len = S.size();
    bool first = true;
    if (len == 15) {
        first = IsIsoCode(S.first(3));
        if (first && S.first(3) == u"840")
            first = number(S.sliced(3)) >= 3000000000;
    } else if (len >= 11 && len <= 14) {
        first = number(S) >= 3000000000;
    }
    const bool second = len == 10 || len == 11 || len == 12 || len == 15;
    return first && second;
}

// ---------------------------------------------------------------------------------------
// Sire registrations and the registration string
// ---------------------------------------------------------------------------------------

bool IsValidRegistrationNumberForCode(QStringView Number, QStringView CountryCode)
{
    // Any non-negative whole number passes, a leading "+" included; USA and CAN numbers also need
    // at least six characters, a sign counted.
    qint64 n = 0;
    if (!TextToInt64(Number, n) || n < 0)
        return false;
    if (CountryCode == u"USA" || CountryCode == u"CAN")
        return Number.size() >= 6;
    return true;
}

bool IsValidRegistrationNumber(QStringView Number, const QString &CountryName)
{
    // Country names and codes are parallel lists; an unknown name gives an empty code, which
    // leaves only the number test.
    const qsizetype i = CountryNames.indexOf(CountryName);
    const QStringView code =
        i >= 0 && i < CountryCodes.size() ? QStringView(CountryCodes.at(i)) : QStringView();
    return IsValidRegistrationNumberForCode(Number, code);
}

// Breed: the first two characters, a single letter widened to its breed code, or HO when the breed
// is empty or no code starts with the letter. A 15-character number follows the breed directly;
// otherwise the country (USA when empty, cut to three characters) and the number widened by
// PrependSpaces to 12 follow. Example: "JE", "CANADA", "1234567" gives "JE" + "CAN" + the widened
// number.
QString RegString(const QString &Breed, const QString &Country, const QString &Number)
{
    // Without a number there is no registration string, even when breed and country are set.
    if (Number.isEmpty())
        return QString();
    QString breed = QStringLiteral("HO");
    if (Breed.size() >= 2) {
        breed = Breed.first(2);
    } else if (!Breed.isEmpty()) {
        if (const QString *code = BreedCodeForLetter(Breed.front().toUpper()))
            breed = *code;
    }
    if (Number.size() == 15)
        return breed + Number;
    QString country = QStringLiteral("USA");
    if (!Country.isEmpty())
        country = Country.size() < 4 ? Country : Country.first(3);
    return breed + country + PrependSpaces(Number, 12);
}

// ---------------------------------------------------------------------------------------
// Management IDs
// ---------------------------------------------------------------------------------------

MngmtIdFault CheckManagementID(QStringView S)
{
    // Examples: "1234567" is OutOfRange though all digits, "12a" is NotNumeric, "000" is
    // OutOfRange, and "007" is None because leading zeros are allowed.
    if (S.isEmpty() || S.size() > 6)
        return MngmtIdFault::OutOfRange;
    if (!AllDigits(S))
        return MngmtIdFault::NotNumeric;
    for (QChar c : S)
        if (c != u'0')
            return MngmtIdFault::None;
    return MngmtIdFault::OutOfRange; // "0", "000000": management IDs start at 1
}

QString ManagementIDMessage(MngmtIdFault Fault)
{
    switch (Fault) {
    case MngmtIdFault::NotNumeric:
        return QCoreApplication::translate(
            "Identifiers", "INCOMPLETE: This Management ID is not correct. Only NUMBERS are allowed.");
    case MngmtIdFault::OutOfRange:
        return QCoreApplication::translate(
            "Identifiers",
            "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up to 6 "
            "digits.");
    case MngmtIdFault::None:
        break;
    }
    return QString();
}

bool IsValidManagementID(QStringView S)
{
    const MngmtIdFault fault = CheckManagementID(S);
    // ErrMessg is overwritten on every call and becomes empty when the ID is valid.
    ErrMessg = ManagementIDMessage(fault);
    return fault == MngmtIdFault::None;
}

int ValidateMngmntID(QStringView S)
{
    ErrApp01 = IsValidManagementID(S) ? 0 : 1;
    return ErrApp01;
}

// ---------------------------------------------------------------------------------------
// Tags and national IDs
// ---------------------------------------------------------------------------------------

TagContext CurrentTagContext()
{
    // A snapshot of the process-wide tag settings; the Ctx overloads read only this, so a caller
    // can pass its own.
    TagContext ctx;
    ctx.IDOption = IDOption;
    ctx.OvrPrTag = OvrPrTag;
    ctx.TagSerPr = TagSerPr;
    ctx.TAccSets = TAccSets;
    ctx.TIDOptio = TIDOptio;
    ctx.TCounCod = TCounCod;
    ctx.SerCodes = SerCodes;
    return ctx;
}

// A tag-ID option never overrides. Otherwise, the profile's OvrPrTag decides when the profile is
// used, and an explicit option always overrides.
bool OverridePurchase(const TagContext &Ctx, bool UseProfile, int Option)
{
    if (IsTagIDOption(Option))
        return false;
    return UseProfile ? Ctx.OvrPrTag : true;
}

// With the profile, tags are bought when the profile overrides or its own IDOption is a tag
// option. Without the profile the result is true for every Option: a tag-ID option gives true
// directly, and any other reaches OverridePurchase, which returns true for it.
bool PurchaseTags(const TagContext &Ctx, bool UseProfile, int Option)
{
    if (UseProfile)
        return Ctx.OvrPrTag || IsTagIDOption(Ctx.IDOption);
    return IsTagIDOption(Option) || OverridePurchase(Ctx, false, Option);
}

bool PurchaseTags(bool UseProfile, int Option)
{
    return PurchaseTags(CurrentTagContext(), UseProfile, Option);
}

bool OverridePurchase(bool UseProfile, int Option)
{
    return OverridePurchase(CurrentTagContext(), UseProfile, Option);
}

QString CalculateNationalID(const TagContext &Ctx, const QString &Current, qint64 Management,
                            bool *Calculated)
{
    // Calculated is reset first and set only when a series produced the number.
    if (Calculated)
        *Calculated = false;
    // 0 becomes -1, so it falls outside any series whose management range starts at 0 or above.
    const qint64 management = Management == 0 ? -1 : Management;
    // The application's own settings (TAccSets as the profile flag, TIDOptio as the option) decide
    // whether tags are bought; without a purchase or an active series, the typed ID stays.
    if (!PurchaseTags(Ctx, Ctx.TAccSets, Ctx.TIDOptio) || !SeriesInUse(Ctx.TagSerPr))
        return Current;
    // The first series whose management range holds the ID wins. Example: a series starting at
    // management 100 and national 50000000 gives management 105 the national ID
    // AmericanIDOffset(50000000, 5) = 50000005. AmericanIDOffset may throw EConvertError here.
    for (const TSerCode &series : Ctx.SerCodes) {
        if (management < series.StrMgId || management > series.EndMgId)
            continue;
        const qint64 national = AmericanIDOffset(series.StrAmId, management - series.StrMgId);
        if (Calculated)
            *Calculated = true;
        return QString::number(national);
    }
    return Current;
}

QString CalculateNationalID(const QString &Current, qint64 Management)
{
    // NalIsCal ends up true only when the number came from a series.
    NalIsCal = false;
    return CalculateNationalID(CurrentTagContext(), Current, Management, &NalIsCal);
}

// Returns 0 when the series are off or no series touches either ID. Returns -1 when the first
// series touching either ID holds only one of them, or holds both but maps the management ID to
// another national ID. Otherwise returns the management ID itself. Only that first touching series
// counts.
qint64 EvalManagementID(const TagContext &Ctx, qint64 Management, qint64 National)
{
    if (!SeriesInUse(Ctx.TagSerPr))
        return 0;
    for (const TSerCode &series : Ctx.SerCodes) {
        const bool managementInside = Management >= series.StrMgId && Management <= series.EndMgId;
        const bool nationalInside = National >= series.StrAmId && National <= series.EndAmId;
        if (!managementInside && !nationalInside)
            continue;
        if (!managementInside || !nationalInside)
            return -1;
        // Both inside: the national ID must be the one the series gives this management ID
        // (check digits included).
        try {
            return AmericanIDOffset(series.StrAmId, Management - series.StrMgId) == National ? Management
                                                                                             : -1;
        } catch (const EConvertError &) {
            return -1;
        }
    }
    return 0;
}

qint64 EvalManagementID(qint64 Management, qint64 National)
{
    return EvalManagementID(CurrentTagContext(), Management, National);
}

QString EvaluateManagementID(const TagContext &Ctx, qint64 Management, qint64 National)
{
    // Zeros become -1 so that an absent ID matches no series starting at 0 or above. The text is
    // empty only for a -1 verdict and is "0" when no series applies.
    const qint64 verdict =
        EvalManagementID(Ctx, Management == 0 ? -1 : Management, National == 0 ? -1 : National);
    return verdict >= 0 ? QString::number(verdict) : QString();
}

QString EvaluateManagementID(qint64 Management, qint64 National)
{
    return EvaluateManagementID(CurrentTagContext(), Management, National);
}

bool IsValidAmID(const TagContext &Ctx, QStringView National)
{
    qint64 n = 0;
    // Empty text counts as 0; text with anything but digits, a sign included, fails at once.
    if (!National.isEmpty() && !DigitsToInt64(National, n))
        return false; // text that is no number is no national ID, whatever the country
    // An empty or zero ID is accepted unless the application's ID option is a tag option; with a
    // tag option and country USA, such an ID fails both tests below.
    if (n == 0 && !IsTagIDOption(Ctx.TIDOptio))
        return true;
    // For USA, the ID must be a Corvanta number or an American ID; other countries accept any
    // digit string.
    if (Ctx.TCounCod == u"USA")
        return IsValidCorvantaID(National) || IsValidAmericanID(National);
    return true;
}

bool IsValidAmID(QStringView National)
{
    return IsValidAmID(CurrentTagContext(), National);
}

// The order decides the level: 0 when no tags are bought, then 4 for an all-digit number longer
// than ten characters that fails IsValidIsoCode, then 1 for a failed IsValidAmID, then 2 for a
// negative series verdict. Example: "840000000000001" gives 4, because the American 15-digit rule
// is never reached.
int IsValidNationalID(const TagContext &Ctx, bool UseProfile, int Option, qint64 Management,
                      QStringView National)
{
    if (!PurchaseTags(Ctx, UseProfile, Option))
        return 0;
    if (National.size() > 10 && AllDigits(National) && !IsValidIsoCode(National))
        return 4;
    if (!IsValidAmID(Ctx, National))
        return 1;
    qint64 national = 0;
    // Non-digit text already returned 1 above, so here national holds the number, or 0 for empty
    // text.
    if (!National.isEmpty())
        DigitsToInt64(National, national);
    // EvaluateManagementID without its text: an empty verdict is a negative one.
    if (EvalManagementID(Ctx, Management == 0 ? -1 : Management, national == 0 ? -1 : national) < 0)
        return 2;
    return 0;
}

int IsValidNationalID(bool UseProfile, int Option, qint64 Management, QStringView National)
{
    ErrApp05 = IsValidNationalID(CurrentTagContext(), UseProfile, Option, Management, National);
    return ErrApp05;
}

// Texts exist for levels 1, 2 and 4; level 0 and any other level give an empty string.
QString NationalIDMessage(int Level)
{
    switch (Level) {
    case 1:
        return QCoreApplication::translate("Identifiers",
                                           "INCOMPLETE: Out of Range or Invalid ID -- please double-check.");
    case 2:
        return QCoreApplication::translate(
            "Identifiers", "INCOMPLETE: This ID not associated with this Herd Mgmt # in Tag Series.");
    case 4:
        return QCoreApplication::translate(
            "Identifiers",
            "WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. "
            "Please Repeat...");
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------------------
// Small text rules
// ---------------------------------------------------------------------------------------

bool IsNotCorvanta(QStringView SireReg, QStringView SireBreed, QStringView DamBreed, int RegType)
{
    // WW is read as HO. The result is true when a known sire (not empty, not "UNK" in any case)
    // has a breed other than HO, when the dam's breed is set and is not HO, or when RegType is 2;
    // an empty breed never makes it true.
    const auto breed = [](QStringView b) { return b == u"WW" ? QStringView(u"HO") : b; };
    const QStringView sireBreed = breed(SireBreed);
    const QStringView damBreed = breed(DamBreed);
    const bool sireKnown = !SireReg.isEmpty() && SireReg.compare(u"UNK", Qt::CaseInsensitive) != 0;
    if (sireKnown && !sireBreed.isEmpty() && sireBreed != u"HO")
        return true;
    if (!damBreed.isEmpty() && damBreed != u"HO")
        return true;
    return RegType == 2; // "Cattle ID"
}

bool IsValidEmail(QStringView S)
{
    enum class State { WordStart, Word, Quoted, Escaped, AfterQuoted, LabelStart, Label };
    const auto wordChar = [](char16_t c) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            return true;
        // Every Latin-1 character above 127 counts as a word character.
        if (c >= 128 && c <= 255)
            return true;
        switch (c) {
        case u'!':
        case u'#':
        case u'$':
        case u'%':
        case u'&':
        case u'\'':
        case u'*':
        case u'+':
        case u'-':
        case u'=':
        case u'?':
        case u'^':
        case u'_':
        case u'`':
        case u'{':
        case u'|':
        case u'}':
        case u'~':
            return true;
        default:
            return false;
        }
    };
    const auto letter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    State state = State::WordStart;
    int labels = 0;
    bool endsWithHyphen = false;
    for (QChar qc : S) {
        const char16_t c = qc.unicode();
        // Checked before the 255 limit, so any escaped character is taken, however large its code.
        if (state == State::Escaped) { // any character at all
            state = State::Quoted;
            continue;
        }
        // Outside an escape, any character beyond Latin-1 fails the address.
        if (c > 255)
            return false;
        switch (state) {
        case State::WordStart:
            if (c == u'"')
                state = State::Quoted;
            else if (wordChar(c))
                state = State::Word;
            else
                return false;
            break;
        case State::Word:
            if (c == u'.')
                state = State::WordStart;
            else if (c == u'@')
                state = State::LabelStart;
            else if (!wordChar(c))
                return false;
            break;
        case State::Quoted:
            if (c == u'\\')
                state = State::Escaped;
            else if (c == u'"')
                state = State::AfterQuoted;
            else if (c == 13)
                return false;
            break;
        case State::AfterQuoted:
            if (c == u'.')
                state = State::WordStart;
            else if (c == u'@')
                state = State::LabelStart;
            else
                return false;
            break;
        case State::LabelStart:
            if (!letter(c))
                return false;
            ++labels;
            endsWithHyphen = false;
            state = State::Label;
            break;
        case State::Label:
            if (c == u'.') {
                if (endsWithHyphen)
                    return false;
                state = State::LabelStart;
            } else if (letter(c) || digit(c) || c == u'-') {
                endsWithHyphen = c == u'-';
            } else {
                return false;
            }
            break;
        case State::Escaped:
            break;
        }
    }
    // An empty text ends in WordStart and fails, as does any text that stops after an "@" or a
    // dot.
    return state == State::Label && !endsWithHyphen && labels >= 2;
}

// NAAB and registration come first, followed by a line break only when either is present. Then
// come the short name and breed code, with translated labels, and then the long and user names on
// their own lines. An empty value leaves out its label.
QString GetSireDescription(const QString &Naab, const QString &Reg, const QString &Short,
                           const QString &Breed, const QString &Long, const QString &User)
{
    QString s;
    if (!Naab.isEmpty())
        s += QStringLiteral("NAAB: ") + Naab + QStringLiteral(" -- ");
    if (!Reg.isEmpty())
        s += QStringLiteral("Reg: ") + Reg + u' ';
    if (!s.isEmpty())
        s += u'\n';
    if (!Short.isEmpty())
        s += QCoreApplication::translate("Identifiers", "Short: ") + Short + QStringLiteral(" -- ");
    if (!Breed.isEmpty())
        s += QCoreApplication::translate("Identifiers", "Breed Code: ") + Breed + u'\n';
    if (!Long.isEmpty())
        s += QCoreApplication::translate("Identifiers", "Long: ") + Long + u'\n';
    if (!User.isEmpty())
        s += QCoreApplication::translate("Identifiers", "User: ") + User + u'\n';
    return s;
}

// With letters preferred, 1 to 26 give "A" to "Z" and counting restarts in digits, so 27 gives "1"
// and 30 gives "4". Otherwise, or for a count below 1, the count itself is returned as a number.
QString GetSuffix(bool PreferLetters, int Count)
{
    if (!PreferLetters || Count < 1)
        return QString::number(Count);
    if (Count <= 26)
        return QString(QChar(u'A' + Count - 1));
    return QString::number(Count - 26);
}
