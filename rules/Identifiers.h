#pragma once
// The identifiers of animals, sires and herds: NAAB sire codes, association registration
// numbers, American (national) IDs with their check digit, foreign IDs, USDA ear tags, AIN
// codes, ISO (RFID) numbers, management IDs, the registration string of the submission
// files, the link between management IDs and national IDs through the tag series, and the
// small text rules that go with them (e-mail addresses, herdbook breeds, sire descriptions,
// tag type suffixes).
//
// Entry, import, review, submission and propagation run these for every field of every
// application: no database access, no regular expressions, no allocation beyond short texts.
// Texts are taken as given (callers trim them). Messages come in the current language.
//
// Two layers: the rules that read the account, record or tag series take a TagContext and
// are pure; the overloads without it read the process-wide values (AccountState.h,
// ApplicationState.h, TagState.h) and store the levels where the application's rating
// expects them.

#include "TagState.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <span>
#include <stdexcept>

// A number that cannot be turned into the identifier asked for ("Invalid American ID",
// "Invalid American ID Range"). The text is kept in English (for the activity log) and
// translated when shown.
class EConvertError : public std::runtime_error {
public:
    // source: a literal marked with QT_TRANSLATE_NOOP("Identifiers", ...); argument fills %1.
    explicit EConvertError(const char *source, const QString &argument = QString());
    QString englishText() const;
    QString text() const; // in the current language

private:
    static QString Fill(const QString &text, const QString &argument);
    const char *m_source;
    QString m_argument;
};

// ---------------------------------------------------------------------------------------
// NAAB codes of artificial-insemination sires: 3-digit stud code, 2-letter breed code,
// 5-digit bull number (007HO08190). Both functions keep their last input and result.
// ---------------------------------------------------------------------------------------

inline QString CachedExpandNaabOriginal;
inline QString CachedExpandNaabResult;
inline QString CachedIsValidNaabOriginal;
inline bool CachedIsValidNaabResult = false;

// The 10-character form of a NAAB code as typed (7HO8190 and 7H8190 give 007HO08190), or the
// input rearranged as far as it goes.
QString ExpandNAAB(const QString &Code);
bool IsValidNAABID(const QString &Code);
// Forgets both cached answers; they depend on BreedCodes, so every reload of the reference
// arrays calls this (it registers itself with ReferenceArraysReloaded()).
void ClearNAABCaches();

// ---------------------------------------------------------------------------------------
// Numbers. Text converts when it is an optional sign followed by decimal digits that fit a
// signed 64-bit integer.
// ---------------------------------------------------------------------------------------

bool TextToInt64(QStringView S, qint64 &Value);
// A whole number typed as text (blanks around ignored); 0 when the text is not one.
qint64 NumberOfText(const QString &S);

// Association registration number: 1 to 49,999,999.
bool IsValidCorvantaNr(qint64 N);
bool IsValidCorvantaID(QStringView S);

// American ID: 50,000,000 to 999,999,999 with a check digit from 100,000,000 to 359,999,999
// and from 380,000,000 to 999,999,999; any 15-digit number passes too.
bool NeedsCheckDigit(qint64 N);
inline qint64 StripCheckDigit(qint64 N)
{
    return N / 10;
}
// The check digit of a number written without it (12345678 gives 8); throws EConvertError
// "Invalid American ID" for a negative number.
int CalculateCheckDigit(qint64 Raw);
bool IsValidAmericanNr(qint64 N);
// The text converts to a valid American number, or is exactly 15 digits (leading zeros count).
bool IsValidAmericanID(QStringView S);
// The national ID Offset places after StartID in one range of consecutive IDs, with its check
// digit recomputed where the range has one (123456788 + 1 gives 123456797); throws
// EConvertError "Invalid American ID Range" when the result leaves the start's kind of range.
qint64 AmericanIDOffset(qint64 StartID, qint64 Offset);

// Foreign ID: 50,000,001 to 999,999,999.
bool IsValidForeignID(QStringView S);
// AIN code: 1 to 999,999,999,999.
bool IsValidAINCode(QStringView S);

// ---------------------------------------------------------------------------------------
// USDA ear tags: two digits, three letters, four digits (12ABC3456).
// ---------------------------------------------------------------------------------------

bool IsValidUSDATag(QStringView S);
// 0 empty or a tag; 2 not 9 characters long; 1 nine characters that are not a tag.
int USDALevel(QStringView S);
QString USDAMessage(int Level); // "" for 0
// USDALevel, also stored in ErrApp04.
int IsValidUSDA(QStringView S);

// ---------------------------------------------------------------------------------------
// ISO (RFID) numbers: a 3-digit country or manufacturer code from Iso3166Codes and 12 digits;
// 10, 11 and 12 digits pass too.
// ---------------------------------------------------------------------------------------

bool IsIsoCode(QStringView S);
// Throws EConvertError for text of 11 to 14 characters, or of 15 beginning with "840", that is
// not a number; callers pass digits.
bool IsValidIsoCode(QStringView S);

// ---------------------------------------------------------------------------------------
// Sire registrations and the registration string of the submission files.
// ---------------------------------------------------------------------------------------

// A non-negative number; for the countries "USA" and "CAN" at least 6 characters long.
bool IsValidRegistrationNumberForCode(QStringView Number, QStringView CountryCode);
// The same with the country's name as shown on screen (CountryNames to CountryCodes).
bool IsValidRegistrationNumber(QStringView Number, const QString &CountryName);
// Breed (2) + country (3) + number right-aligned in 12, or breed + a 15-digit number; "" for
// an empty number.
QString RegString(const QString &Breed, const QString &Country, const QString &Number);

// ---------------------------------------------------------------------------------------
// Management IDs: 1 to 999999, digits only.
// ---------------------------------------------------------------------------------------

enum class MngmtIdFault { None, NotNumeric, OutOfRange };
MngmtIdFault CheckManagementID(QStringView S);
QString ManagementIDMessage(MngmtIdFault Fault); // "" for None
// Sets ErrMessg to the complaint ("" when valid).
bool IsValidManagementID(QStringView S);
// 0 valid, 1 not; also stored in ErrApp01 (and the complaint in ErrMessg).
int ValidateMngmntID(QStringView S);

// ---------------------------------------------------------------------------------------
// Tags and national IDs through the account's settings and tag series.
// ---------------------------------------------------------------------------------------

// The ID options that carry ear tags with national IDs: 4 "Tag ID (2 tags)", 5 "Tag 'n
// Tattoos", 7 "Tags 'n Freeze Brand", 8 "Tag and Photo".
inline bool IsTagIDOption(int Option)
{
    return Option == 4 || Option == 5 || Option == 7 || Option == 8;
}

// What the tag rules read of the account, the record under test and the tag series. Borrows
// TCounCod and SerCodes: use it while they stay unchanged.
struct TagContext {
    int IDOption = 0;      // account
    bool OvrPrTag = false; // account
    int TagSerPr = 0;      // account
    bool TAccSets = false; // record
    int TIDOptio = 0;      // record
    QStringView TCounCod;  // record
    std::span<const TSerCode> SerCodes;
};
// The context of the process-wide values.
TagContext CurrentTagContext();

bool PurchaseTags(const TagContext &Ctx, bool UseProfile, int Option);
bool OverridePurchase(const TagContext &Ctx, bool UseProfile, int Option);
bool PurchaseTags(bool UseProfile, int Option);
bool OverridePurchase(bool UseProfile, int Option);

// The national ID of the management ID in the first series whose management range holds it,
// or Current unchanged; *Calculated tells which. Throws EConvertError from AmericanIDOffset.
QString CalculateNationalID(const TagContext &Ctx, const QString &Current, qint64 Management,
                            bool *Calculated);
// The same on the process-wide values; sets NalIsCal.
QString CalculateNationalID(const QString &Current, qint64 Management);

// 0 when no series is involved; the management ID when the first deciding series maps the
// national ID to exactly this management ID; -1 when the two do not belong together.
qint64 EvalManagementID(const TagContext &Ctx, qint64 Management, qint64 National);
qint64 EvalManagementID(qint64 Management, qint64 National);
// The verdict as decimal text, "" for "not together" (0 for either ID counts as none).
QString EvaluateManagementID(const TagContext &Ctx, qint64 Management, qint64 National);
QString EvaluateManagementID(qint64 Management, qint64 National);

// The national ID (text; "" for none) is acceptable for the calf's country.
bool IsValidAmID(const TagContext &Ctx, QStringView National);
bool IsValidAmID(QStringView National);

// 0 acceptable (or no tags taken); 4 more than 10 digits and not an acceptable ISO number;
// 1 out of range or invalid; 2 not the national ID of this management ID in the tag series.
int IsValidNationalID(const TagContext &Ctx, bool UseProfile, int Option, qint64 Management,
                      QStringView National);
// The same on the process-wide values; also stored in ErrApp05.
int IsValidNationalID(bool UseProfile, int Option, qint64 Management, QStringView National);
QString NationalIDMessage(int Level); // "" for 0

// ---------------------------------------------------------------------------------------
// Small text rules.
// ---------------------------------------------------------------------------------------

// The calf cannot go into the association's herdbook ("WW" counts as "HO").
bool IsNotCorvanta(QStringView SireReg, QStringView SireBreed, QStringView DamBreed, int RegType);
bool IsValidEmail(QStringView S);
// The text shown for a sire, one part for each value that is not empty.
QString GetSireDescription(const QString &Naab, const QString &Reg, const QString &Short,
                           const QString &Breed, const QString &Long, const QString &User);
// With letters preferred: "A" to "Z" for 1 to 26, then 1, 2, ... for 27, 28, ...
QString GetSuffix(bool PreferLetters, int Count);
