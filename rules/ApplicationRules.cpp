/*
 * Turns an application's field values into per-field result codes and error levels. The pure rules
 * take every input as an argument and return a code whose meaning is per field. The wrappers read
 * the process-wide application and account values, run a rule, and store the code in FieldResults
 * and a level in the matching ErrAppNN. The label items from the tag settings decide which names
 * and sire details become required, but only when the application has a tag type. ServiceDateLevel
 * reads VSirIsOK, which IsValidPreviousDate writes, and IsValidPreviousDate reads ErrApp10, which
 * ServiceDateLevel writes, so each sees the other's last value.
 */
#include "ApplicationRules.h"

#include "AccountState.h"
#include "ApplicationState.h"
#include "Identifiers.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoUtils.h"

#include <QRegularExpression>
#include <algorithm>

// ---------------------------------------------------------------------------------------
// Status
// ---------------------------------------------------------------------------------------

const QStringList CalfAppStatusString{QStringLiteral("OK"),
                                      QStringLiteral("INCOMPLETE"),
                                      QStringLiteral("WARNING"),
                                      QStringLiteral("NO TAG"),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QString(),
                                      QStringLiteral("RHYTHMS")};
// The Spanish words, at the same indexes as CalfAppStatusString: 4 to 8 are empty and 9 is the
// same in both languages.
const QStringList CalfAppStatusPalabra{QStringLiteral("OK"),
                                       QStringLiteral("INCOMPLETA"),
                                       QStringLiteral("ADVERTENCIA"),
                                       QStringLiteral("NO ETIQ."),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QString(),
                                       QStringLiteral("RHYTHMS")};

QString CalfAppStatusWord(int Status)
{
    // Any status outside the list gives an empty word, as do 4 to 8; for example 9 gives "RHYTHMS"
    // and 10 gives "".
    const QStringList &words = IsSpanish() ? CalfAppStatusPalabra : CalfAppStatusString;
    return Status >= 0 && Status < words.size() ? words.at(Status) : QString();
}

// ---------------------------------------------------------------------------------------
// Label items, naming and the application's settings
// ---------------------------------------------------------------------------------------

namespace {

// True when any label item is one of Wanted; an empty Items gives false.
bool HasAnyItem(const TLabelItems &Items, std::initializer_list<int> Wanted)
{
    return std::any_of(Items.begin(), Items.end(), [&](int item) {
        return std::find(Wanted.begin(), Wanted.end(), item) != Wanted.end();
    });
}

// A date as a day number, 0 for an empty date (every real date lies far above 0).
qint64 Day(const QDate &D)
{
    return D.isValid() ? D.toJulianDay() : 0;
}

// Days from Other up to Birth, positive when Other comes first; a service 280 days before birth
// gives 280. An empty date counts as day 0, so one empty date gives a huge or negative gap, which
// falls outside every window below.
qint64 DaysBefore(const QDate &Birth, const QDate &Other)
{
    return Day(Birth) - Day(Other);
}

QString Flag(bool B)
{
    return B ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString DateText(const QDate &D)
{
    return D.isValid() ? D.toString(QStringLiteral("MM/dd/yyyy")) : QStringLiteral("(empty)");
}

} // namespace

TLabelItems CurrentLabelItems()
{
    // The four label line values in this order; the Required checks below look for item numbers
    // among them.
    return {Lbl1lin1, Lbl1lin2, Lbl2lin1, Lbl2lin2};
}

// Item 3 needs the sire's NAAB code, 4 the sire's short name, 2 the barn name, any of 5, 6, 7 or
// 10 the dam's barn name, and 8 the farm prefix.
bool SireNAABRequired(const TLabelItems &Items)
{
    return HasAnyItem(Items, {3});
}
bool SireShortNameRequired(const TLabelItems &Items)
{
    return HasAnyItem(Items, {4});
}
bool BarnNameRequired(const TLabelItems &Items)
{
    return HasAnyItem(Items, {2});
}
bool DamBarnNameRequired(const TLabelItems &Items)
{
    return HasAnyItem(Items, {5, 6, 7, 10});
}
bool FarmPrefixRequired(const TLabelItems &Items)
{
    return HasAnyItem(Items, {8});
}
// The int overloads only gather the four values into a TLabelItems.
bool SireNAABRequired(int L1, int L2, int L3, int L4)
{
    return SireNAABRequired(TLabelItems{L1, L2, L3, L4});
}
bool SireShortNameRequired(int L1, int L2, int L3, int L4)
{
    return SireShortNameRequired(TLabelItems{L1, L2, L3, L4});
}
bool BarnNameRequired(int L1, int L2, int L3, int L4)
{
    return BarnNameRequired(TLabelItems{L1, L2, L3, L4});
}
bool DamBarnNameRequired(int L1, int L2, int L3, int L4)
{
    return DamBarnNameRequired(TLabelItems{L1, L2, L3, L4});
}
bool FarmPrefixRequired(int L1, int L2, int L3, int L4)
{
    return FarmPrefixRequired(TLabelItems{L1, L2, L3, L4});
}

bool AccountNameUsesPart(int Part)
{
    // True only when names are built automatically and one of the three parts equals Part; 2 is
    // Calf Barn Name and 4 is Dam Barn Name in ExtraNamingOptions.
    return NameOptn == 1 && (NameOpt1 == Part || NameOpt2 == Part || NameOpt3 == Part);
}

// The text argument is not used; the need comes from the account's naming alone.
bool NameRequiresBarn(const QString &, bool UseNamSets)
{
    return UseNamSets && AccountNameUsesPart(2);
}

bool NameRequiresDamBarn(const QString &, bool UseNamSets)
{
    return UseNamSets && AccountNameUsesPart(4);
}

int GetIDOption(bool UseAccSets)
{
    const int option = UseAccSets ? IDOption : VIDOptio;
    // A stored 8 comes back as 12; any other option comes back unchanged.
    return option == 8 ? 12 : option;
}

int GetPedigreeRequestType()
{
    return VRegSets ? HPedRqst : VPedReqt;
}

bool GetRequestCertificate()
{
    // A Basic registration (RegnType 0) never requests certificates.
    if (RegnType == 0)
        return false;
    // && binds tighter than ?:, so the account's AcReqCer is used only for a tag ID option that
    // follows the account settings; otherwise the application's own VAppRqCr is used.
    return IsTagIDOption(VIDOptio) && VAccSets ? AcReqCer : VAppRqCr;
}

bool HasRecordSeparator(const QString &Text)
{
    // A comma or a line break of either kind counts as a separator.
    return Text.contains(u',') || Text.contains(u'\n') || Text.contains(u'\r');
}

bool IsValidIsoText(const QString &S)
{
    return IsValidIsoCodeText(S);
}

// ---------------------------------------------------------------------------------------
// Field rules (pure)
// ---------------------------------------------------------------------------------------

int BirthDateResult(const QDate &Birth, const QDate &Today)
{
    // Returns 1 for an empty date or a date after Today; a calf born today passes.
    return !Birth.isValid() || Birth > Today ? 1 : 0;
}

int BarnNameResult(const QString &Barn, bool HasTagType, bool NeededByName, const TLabelItems &Items)
{
    // Returns 1 for a barn name holding a separator, 2 for a missing one that the name or the tag
    // labels need, and 0 otherwise.
    if (!Barn.isEmpty())
        return HasRecordSeparator(Barn) ? 1 : 0;
    if (NeededByName || (HasTagType && BarnNameRequired(Items)))
        return 2;
    return 0;
}

int NameResult(const QString &FullName, const TNameRuleValues &V)
{
    // The checks run in order and the first match decides: apostrophe 5, separator 6, BULL as a
    // whole word 4, missing name part 2, over 27 characters 1, empty or prefix-only Herdbook name
    // 3. "MY BULL" gives 4, but "BULLY" passes.
    const QString s = FullName.trimmed().toUpper();
    static const QRegularExpression bull(QStringLiteral("(^| )BULL( |$)"));
    if (s.contains(u'\''))
        return 5;
    if (HasRecordSeparator(s))
        return 6;
    if (bull.match(s).hasMatch())
        return 4;
    if (V.NamSets && V.PartMissing)
        return 2;
    if (s.size() > 27)
        return 1;
    // With automatic names and the prefix "ACME ", the name "acme" trims and uppercases to "ACME",
    // which equals the prefix, so a Herdbook application gets 3.
    if (V.RegType == 1 && (s.isEmpty() || (V.NameOptn == 1 && s == V.NamePref.trimmed().toUpper())))
        return 3;
    return 0;
}

int NameLevel(int Result, int RegType)
{
    // A missing name part on a Basic registration is level 2; any other non-zero result is level
    // 1.
    if (Result == 0)
        return 0;
    return Result == 2 && RegType == 0 ? 2 : 1;
}

int DamBarnResult(const QString &DamBarn, bool HasTagType, bool NeededByName, const TLabelItems &Items)
{
    // Length is checked before separators, so an 11-character dam barn name holding a comma gives
    // 1, not 3.
    if (DamBarn.size() > 10)
        return 1;
    if (HasRecordSeparator(DamBarn))
        return 3;
    if (!DamBarn.isEmpty())
        return 0;
    if (NeededByName || (HasTagType && DamBarnNameRequired(Items)))
        return 2;
    return 0;
}

int ServiceDateResult(int NumCalv, int BreeTyp, int RegType, bool DatIsOK, const QDate &PrevDat,
                      const QDate &SerDate, const QDate &DatBirt, bool SirIsOK, bool *DoubtfulWindow)
{
    if (DoubtfulWindow)
        *DoubtfulWindow = false;
    // Without a service date there is nothing to check.
    if (!SerDate.isValid())
        return 0;
    switch (BreeTyp) {
    case 1: // natural service: the service date ends the service the previous date started
        // An empty previous date counts as day 0, so natural service then never gives 2.
        return Day(SerDate) < Day(PrevDat) ? 2 : 0;
    case 2:
    case 3:
        // Types 2 and 3 give 1 when the gestation is under 240 days.
        return DaysBefore(DatBirt, SerDate) < 240 ? 1 : 0;
    case 0: {
        // For a first calf, 250 days falls in the doubtful 244 to 267 window: DoubtfulWindow is
        // set, and the result is 0 if DatIsOK, else 2. From the second calf on the early window
        // ends at 264, so 266 passes. 280 passes, and 320 gives 2, or 1 when the sire is not OK on
        // a Herdbook registration.
        const qint64 d = DaysBefore(DatBirt, SerDate);
        const qint64 earlyEnd = NumCalv >= 2 ? 264 : 267;
        if ((d >= 244 && d <= earlyEnd) || (d >= 298 && d <= 304)) {
            if (DoubtfulWindow)
                *DoubtfulWindow = true;
            return DatIsOK ? 0 : 2;
        }
        if (d < 244 || d > 304)
            return SirIsOK || RegType != 1 ? 2 : 1;
        return 0;
    }
    default:
        return 0;
    }
}

int PreviousDateResult(int BreeTyp, int RegType, const QDate &PrevDat, const QDate &DatBirt, int ServiceLevel,
                       bool *Explains)
{
    if (Explains)
        *Explains = false;
    if (BreeTyp == 1)
        return 0;
    const qint64 d = DaysBefore(DatBirt, PrevDat);
    // Only a Herdbook registration can fault, through an empty previous date or a gap outside 244
    // to 304 days. Explains is set when there is no fault. The result is 1 only if the service
    // date also failed.
    const bool fault = RegType == 1 && (!PrevDat.isValid() || d < 244 || d > 304);
    if (!fault && Explains)
        *Explains = true;
    return fault && ServiceLevel != 0 ? 1 : 0;
}

int RecoveryDateResult(int BreeTyp, bool Frozen, const QDate &RecDate, const QDate &TranDat)
{
    // Only types 2 and 3 with both dates given are checked.
    if (BreeTyp == 0 || BreeTyp == 1 || !RecDate.isValid() || !TranDat.isValid())
        return 0;
    // Frozen embryos must be recovered before the transfer day; fresh ones on the same day.
    if (Frozen)
        return RecDate >= TranDat ? 1 : 0;
    return RecDate != TranDat ? 1 : 0;
}

int TransferDateResult(int BreeTyp, const QDate &RecDate, const QDate &DatBirt, const QDate &TranDat)
{
    if (BreeTyp != 2 && BreeTyp != 3)
        return 0;
    // A transfer date must lie 244 to 304 days before birth; a recovery date without a transfer
    // date gives 1.
    if (TranDat.isValid()) {
        const qint64 d = DaysBefore(DatBirt, TranDat);
        return d < 244 || d > 304 ? 1 : 0;
    }
    return RecDate.isValid() ? 1 : 0;
}

int AspirationDateResult(int BreeTyp, const QDate &AspDate, const QDate &RecDate)
{
    if (BreeTyp != 3 || (!AspDate.isValid() && !RecDate.isValid()))
        return 0;
    // Empty dates count as 0: an aspiration date with no recovery date gives 1, and a recovery
    // date alone gives 0.
    return Day(AspDate) >= Day(RecDate) ? 1 : 0;
}

int RecipIDResult(const QString &RecipID)
{
    // For example, a 15-character ID must pass the ISO check or gives 4; a 13-character ID that
    // passes still gives 3; 16 characters give 0.
    const qsizetype n = RecipID.size();
    if (n == 0)
        return 0;
    if (HasRecordSeparator(RecipID))
        return 2;
    if (n >= 11 && n <= 15 && !IsValidIsoText(RecipID))
        return 4;
    if (n > 16 || n == 13 || n == 14)
        return 3;
    return 0;
}

int SireResult(const QString &Typed, const TSireResolution &Sire, const TSireRuleValues &V,
               const std::function<bool(const QString &Key)> &IsPartial,
               const std::function<void(int Point, const QString &Key, int Result)> &Trace)
{
    const QString &k = Sire.Key;
    // Each decision point is passed to Trace with the key and the result, so the trace shows how
    // the code was reached.
    const auto decided = [&](int point, int result) {
        if (Trace)
            Trace(point, k, result);
        return result;
    };
    if (HasRecordSeparator(Typed))
        return decided(0, 9);
    if (k == u"UNK")
        return decided(1, 1);
    if (k.isEmpty())
        return decided(2, 2);
    int result = 0;
    if (Sire.Found) {
        // A found sire gets 1 when it has no NAAB code and its key is a foreign ID rather than an
        // American one.
        result = Sire.Naab.isEmpty() && !IsValidAmericanID(k) && IsValidForeignID(k) ? 1 : 0;
        decided(3, result);
        // A missing short name gives 3 when the automatic name uses it, or when the tag labels
        // need it (or the NAAB code it lacks).
        if (result == 0 && Sire.ShortName.isEmpty()) {
            if (V.CheckNamingAndTags && V.NameUsesSireShort)
                result = decided(4, 3);
            else if (V.HasTagType &&
                     ((SireNAABRequired(V.Items) && Sire.Naab.isEmpty()) || SireShortNameRequired(V.Items)))
                result = decided(5, 3);
        }
        return decided(6, result);
    }
    // An unfound sire gets 4 for a well-formed NAAB or Corvanta key, 6 for a long non-ISO key, and
    // 2 otherwise; a partial key overrides these with 7. A 4 reaches Trace only at point 7,
    // because the caller gets 8 instead.
    if (IsValidNAABID(k) || IsValidCorvantaID(k))
        result = decided(7, 4);
    else if (k.size() > 10 && !IsValidIsoText(k))
        result = decided(8, 6);
    else
        result = decided(9, 2);
    if (IsPartial && IsPartial(k))
        return decided(10, 7);
    return decided(11, result == 4 ? 8 : result);
}

int SireLevel(int Result)
{
    // Results 1, 3 and 8 are level 2; every other non-zero result is level 1.
    switch (Result) {
    case 0:
        return 0;
    case 1:
    case 3:
    case 8:
        return 2;
    default: // 2, 6, 7 and the separator's 9
        return 1;
    }
}

int PrevSireResult(const QString &PrevSir, int BreeTyp, int ServiceLevel,
                   const std::function<TSireResolution(const QString &Code)> &Resolve)
{
    // Checks run in order: separator 7, "UNK" 1, long non-ISO 6. The empty (2) and unknown (4)
    // checks apply only when the service date failed. Without Resolve the code is treated as an
    // unfound key.
    if (BreeTyp == 1)
        return 0;
    if (HasRecordSeparator(PrevSir))
        return 7;
    if (PrevSir == u"UNK")
        return 1;
    if (PrevSir.size() > 10 && !IsValidIsoText(PrevSir))
        return 6;
    const TSireResolution sire = Resolve ? Resolve(PrevSir) : TSireResolution{PrevSir, false, {}, {}};
    if (ServiceLevel != 0) {
        if (sire.Key.isEmpty())
            return 2;
        if (!sire.Found)
            return 4;
    }
    return 0;
}

int PrevSireLevel(int Result, int RegType)
{
    // Results 7, and 2 or 6 on a Herdbook registration, are level 1; the other non-zero results
    // are level 2.
    if (Result == 0)
        return 0;
    if (Result == 7 || ((Result == 2 || Result == 6) && RegType == 1))
        return 1;
    return 2;
}

int DamIDResult(const QString &DamID, int RegType, const QString &DamCtry,
                const std::function<bool(qint64 MngmtId)> &IsPendingDam)
{
    // Format checks come first: separator 9, bad ISO 8, then 7 for 13, 14 or over 16 characters or
    // a leading country code.
    const qsizetype n = DamID.size();
    if (HasRecordSeparator(DamID))
        return 9;
    if (n >= 11 && n <= 15 && !IsValidIsoText(DamID))
        return 8;
    if (n > 16 || n == 13 || n == 14 || (n >= 3 && IsCountryCode(DamID.left(3))))
        return 7;
    const bool cm = DamID.startsWith(u"CM");
    // Outside Herdbook only a "CM" ID longer than two characters is flagged, with 3.
    if (RegType != 1)
        return n > 2 && cm ? 3 : 0;
    if (n == 0)
        return 2;
    if (DamID == u"UNK")
        return 1;
    if (DamCtry == u"CAN" && n < 6 && !cm)
        return 4;
    // Only a number can be a pending dam's management ID: other text is not looked up.
    const auto pending = [&](QStringView id) {
        qint64 mngmt = 0;
        return TextToInt64(id, mngmt) && mngmt > 0 && IsPendingDam && IsPendingDam(mngmt);
    };
    // "CM123" looks up 123 and gives 0 if it is a pending dam, else 5; a plain "123" that is a
    // pending dam gives 6.
    if (cm)
        return pending(QStringView(DamID).sliced(2)) ? 0 : 5;
    if (n < 6 && pending(DamID))
        return 6;
    // A USA dam needs at least 7 characters and one of the recognised ID formats.
    if (DamCtry == u"USA") {
        if (n < 7)
            return 4;
        if (!(IsValidCorvantaID(DamID) || IsValidAmericanID(DamID) || IsValidUSDATag(DamID) ||
              IsValidAINCode(DamID)))
            return 7;
    }
    return 0;
}

int DamIDErrLevel(int Result, int RegType, const QString &DamID)
{
    // A Basic registration with an empty dam ID is level 1 whatever the result; otherwise only
    // results 0 and 1 are level 0.
    if (RegType == 0 && DamID.isEmpty())
        return 1;
    return Result == 0 || Result == 1 ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Field rules on the process-wide values
// ---------------------------------------------------------------------------------------

int IsValidBirthDate(const QDate &DatBirt)
{
    // Here the result code also serves as the error level.
    return FieldResults[2] = ErrApp02 = BirthDateResult(DatBirt, CurrentDate());
}

int IsValidBarnName(const QString &BarName, const QString &TypNmbr, bool UseNamSets)
{
    return FieldResults[3] = ErrApp03 =
               BarnNameResult(BarName, !TypNmbr.trimmed().isEmpty(), NameRequiresBarn(BarName, UseNamSets),
                              CurrentLabelItems());
}

int NameDiagnostic(const QString &FullName)
{
    TarvoLogWriteLn(QStringLiteral("NameDiagnostic on name: ") + FullName);
    TNameRuleValues v;
    // Any of the Miss flags counts as a missing name part; the code and its level are stored
    // separately.
    v.NamSets = TNamSets;
    v.PartMissing = MissMgID || MissBarn || MissSire || MissMale || MissFeml || MissDmBr;
    v.RegType = TRegType;
    v.NameOptn = NameOptn;
    v.NamePref = NamePref;
    const int result = NameResult(FullName, v);
    FieldResults[6] = result;
    ErrApp06 = NameLevel(result, TRegType);
    return result;
}

int IsValidDamBarn(const QString &DamBarn, const QString &TypNmbr, bool UseNamSets)
{
    return FieldResults[9] = ErrApp09 =
               DamBarnResult(DamBarn, !TypNmbr.trimmed().isEmpty(), NameRequiresDamBarn(DamBarn, UseNamSets),
                             CurrentLabelItems());
}

int ServiceDateLevel(int NumCalv, int BreeTyp, int RegType, bool DatIsOK, const QDate &PrevDat,
                     const QDate &SerDate, const QDate &DatBirt)
{
    // ChckDate is cleared and then set only when the date falls in a doubtful window.
    ChckDate = false;
    return FieldResults[10] = ErrApp10 = ServiceDateResult(NumCalv, BreeTyp, RegType, DatIsOK, PrevDat,
                                                           SerDate, DatBirt, VSirIsOK, &ChckDate);
}

int IsValidPreviousDate(int RegType, const QDate &PrevDat, const QDate &DatBirt)
{
    // The service result it reads is ErrApp10, so ServiceDateLevel must run first to give a
    // current result; it writes its no-fault flag into VSirIsOK.
    return FieldResults[12] = ErrApp12 =
               PreviousDateResult(TBreeTyp, RegType, PrevDat, DatBirt, ErrApp10, &VSirIsOK);
}

int IsValidRecoveryDate(const QDate &RecDate, const QDate &TranDat)
{
    TarvoLogWriteLines({QStringLiteral("  Enter IsValidRecoveryDate:  "),
                        QStringLiteral("  Recovery Date:  ") + DateText(RecDate),
                        QStringLiteral("  Transfer Date:  ") + DateText(TranDat),
                        QStringLiteral("  TBreeTyp :  ") + QString::number(TBreeTyp),
                        QStringLiteral("  TETFrozn :  ") + Flag(TETFrozn)});
    FieldResults[13] = ErrApp13 = RecoveryDateResult(TBreeTyp, TETFrozn, RecDate, TranDat);
    TarvoLogWriteLn(QStringLiteral("  Exit IsValidRecoveryDate:  ") + QStringLiteral(" ErrApp13 : ") +
                    QString::number(ErrApp13));
    return ErrApp13;
}

// The first argument is not used.
int IsValidTransferDate(int, const QDate &RecDate, const QDate &DatBirt, const QDate &TranDat)
{
    return FieldResults[14] = ErrApp14 = TransferDateResult(TBreeTyp, RecDate, DatBirt, TranDat);
}

int IsValidRecipID(const QString &RecipID)
{
    const int result = RecipIDResult(RecipID);
    FieldResults[15] = result;
    ErrApp15 = RecipIDLevel(result);
    return result;
}

int IsValidAspirationDate(const QDate &AspDate, const QDate &RecDate)
{
    TarvoLogWriteLines({QStringLiteral("  Enter IsValidAspirationDate:  "),
                        QStringLiteral("  TBreeTyp :  ") + QString::number(TBreeTyp),
                        QStringLiteral("  Recovery Date:  ") + DateText(RecDate)});
    FieldResults[17] = ErrApp17 = AspirationDateResult(TBreeTyp, AspDate, RecDate);
    TarvoLogWriteLines({QStringLiteral("  ErrApp17:  ") + QString::number(ErrApp17),
                        QStringLiteral("  Exit IsValidAspirationDate:  ")});
    return ErrApp17;
}

void ClearErrorLevels()
{
    // There is no ErrApp16; FieldResults is left as it is.
    ErrApp01 = ErrApp02 = ErrApp03 = ErrApp04 = ErrApp05 = ErrApp06 = ErrApp07 = ErrApp08 = 0;
    ErrApp09 = ErrApp10 = ErrApp11 = ErrApp12 = ErrApp13 = ErrApp14 = ErrApp15 = ErrApp17 = 0;
}

int ErrorLevelOf(int Field)
{
    // Field 16 and any unknown field give 0.
    switch (Field) {
    case 1:
        return ErrApp01;
    case 2:
        return ErrApp02;
    case 3:
        return ErrApp03;
    case 4:
        return ErrApp04;
    case 5:
        return ErrApp05;
    case 6:
        return ErrApp06;
    case 7:
        return ErrApp07;
    case 8:
        return ErrApp08;
    case 9:
        return ErrApp09;
    case 10:
        return ErrApp10;
    case 11:
        return ErrApp11;
    case 12:
        return ErrApp12;
    case 13:
        return ErrApp13;
    case 14:
        return ErrApp14;
    case 15:
        return ErrApp15;
    case 17:
        return ErrApp17;
    default:
        return 0;
    }
}
