#pragma once
// The field rules of an application and what they share: the status words, the label and
// naming predicates, the ID option, pedigree and certificate of an application.
//
// Each rule comes twice. The "…Result" / pure form takes every value it reads and returns the
// rule's own result; it touches nothing else. The form with the rule's own name reads the
// account's and the application's process-wide values (rules/AccountState.h,
// rules/ApplicationState.h), stores the folded level in its error variable (ErrApp…) and writes
// its trace lines. The rules that ask the sire lists or the pending dams (SireIDDiagnostic,
// PrevSireIDDiagnostic, DamIDLevel) and the overall status (ApplicationLevel) live with the
// rating (rating/ApplicationRating.h); their pure cores are here.
//
// Dates are whole days; "days before birth" is the birth date minus the other date; a null
// date is an empty one.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// ---------------------------------------------------------------------------------------
// Status
// ---------------------------------------------------------------------------------------

enum AppStatus : int {
    StatusOK = 0,
    StatusIncomplete = 1,
    StatusWarning = 2, // only shown when stored
    StatusNoTag = 3,   // the custom ear tag cannot be made
    StatusRhythms = 9, // only shown when stored
};

// The words of each status (index = FAPPISOK; 4 to 8 are empty).
extern const QStringList CalfAppStatusString;
extern const QStringList CalfAppStatusPalabra;
// The word of a status in the current language; "" outside 0..9.
QString CalfAppStatusWord(int Status);

// ---------------------------------------------------------------------------------------
// Label items, naming and the application's settings
// ---------------------------------------------------------------------------------------

using TLabelItems = std::array<int, 4>; // Lbl1lin1, Lbl1lin2, Lbl2lin1, Lbl2lin2
TLabelItems CurrentLabelItems();

bool SireNAABRequired(const TLabelItems &Items);      // an item is 3
bool SireShortNameRequired(const TLabelItems &Items); // an item is 4
bool BarnNameRequired(const TLabelItems &Items);      // an item is 2
bool DamBarnNameRequired(const TLabelItems &Items);   // an item is 5, 6, 7 or 10
bool FarmPrefixRequired(const TLabelItems &Items);    // an item is 8
bool SireNAABRequired(int L1, int L2, int L3, int L4);
bool SireShortNameRequired(int L1, int L2, int L3, int L4);
bool BarnNameRequired(int L1, int L2, int L3, int L4);
bool DamBarnNameRequired(int L1, int L2, int L3, int L4);
bool FarmPrefixRequired(int L1, int L2, int L3, int L4);

// The account's automatic name (NameOptn 1) uses the naming option Part (2 "Calf Barn Name",
// 3 "Sire Short", 4 "Dam Barn Name") as one of its three parts.
bool AccountNameUsesPart(int Part);
// The application follows the account's naming settings and its automatic name uses the calf's
// (dam's) barn name.
bool NameRequiresBarn(const QString &BarName, bool UseNamSets);
bool NameRequiresDamBarn(const QString &DamBarn, bool UseNamSets);

// The account's ID option when the application follows the account's ID settings, else its own
// VIDOptio; 8 ("Tag and Photo") comes back as 12, the code the submission record writes. The
// stored option stays 8.
int GetIDOption(bool UseAccSets);
// The account's pedigree request when the application follows its registry settings, else
// the application's own.
int GetPedigreeRequestType();
// Whether registration certificates are requested: never for a Basic account.
bool GetRequestCertificate();

// ---------------------------------------------------------------------------------------
// Texts of the submission record: a comma or a line break would break the record apart.
// ---------------------------------------------------------------------------------------

bool HasRecordSeparator(const QString &Text);

// ---------------------------------------------------------------------------------------
// Field rules (pure)
// ---------------------------------------------------------------------------------------

// 1 when the birth date is empty or after Today, else 0.
int BirthDateResult(const QDate &Birth, const QDate &Today);
// 0 given (no separator); 1 with a comma or a line break; 2 empty while the name or the tag
// needs it (NeededByName, else a tag type given and BarnNameRequired); else 0.
int BarnNameResult(const QString &Barn, bool HasTagType, bool NeededByName, const TLabelItems &Items);

// What the calf name rule reads besides the name.
struct TNameRuleValues {
    bool NamSets = false;     // the application follows the account's naming settings
    bool PartMissing = false; // the automatic name lacks a part (a missing-part flag is set)
    int RegType = 1;
    int NameOptn = -1;
    QString NamePref;
};
// The calf name rule on the trimmed, upper-cased name, first match wins: 5 an apostrophe,
// 6 a comma or a line break, 4 the word BULL standing alone, 2 an automatic name that lacks a
// part, 1 longer than 27 characters, 3 a Herdbook name that is empty or only the prefix, else 0.
int NameResult(const QString &FullName, const TNameRuleValues &V);
// ErrApp06 of a NameResult: a missing part is a warning (2) only for a Basic registration.
int NameLevel(int Result, int RegType);

// 1 longer than 10 characters; 3 a comma or a line break; 0 given; 2 empty while the name or
// the tag needs it; else 0.
int DamBarnResult(const QString &DamBarn, bool HasTagType, bool NeededByName, const TLabelItems &Items);

// The service date rule. *DoubtfulWindow tells whether the date lies in a window where the
// user may confirm it (ChckDate). SirIsOK: the previous service explains the birth.
int ServiceDateResult(int NumCalv, int BreeTyp, int RegType, bool DatIsOK, const QDate &PrevDat,
                      const QDate &SerDate, const QDate &DatBirt, bool SirIsOK, bool *DoubtfulWindow);
// The previous service date rule: *Explains (VSirIsOK) is set when the previous service
// explains the birth; the result is 1 for a fault while ServiceLevel (ErrApp10) is not 0.
int PreviousDateResult(int BreeTyp, int RegType, const QDate &PrevDat, const QDate &DatBirt, int ServiceLevel,
                       bool *Explains);
int RecoveryDateResult(int BreeTyp, bool Frozen, const QDate &RecDate, const QDate &TranDat);
int TransferDateResult(int BreeTyp, const QDate &RecDate, const QDate &DatBirt, const QDate &TranDat);
int AspirationDateResult(int BreeTyp, const QDate &AspDate, const QDate &RecDate);
// 0 empty or acceptable; 2 a comma or a line break; 4 11 to 15 characters and not a valid ISO
// number; 3 more than 16 characters, or 13 or 14.
int RecipIDResult(const QString &RecipID);
// ErrApp15 of a RecipIDResult (the comma's 2 becomes 1).
inline int RecipIDLevel(int Result)
{
    return Result == 2 ? 1 : Result;
}

// A service or previous sire as the sire lists resolve it (LoadASire).
struct TSireResolution {
    QString Key; // the canonical key: expanded NAAB code or registration; "UNK"; ""
    bool Found = false;
    QString ShortName; // "" when none
    QString Naab;      // "" when the sire has no NAAB code
};
// What the service sire rule reads besides the resolution.
struct TSireRuleValues {
    bool CheckNamingAndTags = true;
    bool NameUsesSireShort = false; // the account names automatically with a "Sire Short" part
    bool HasTagType = false;        // a tag type is in force
    TLabelItems Items{-1, -1, -1, -1};
};
// The service sire rule: 9 a comma or a line break in the code as typed; else on the resolved
// key 1 "UNK", 2 empty; found: 1 an unregistered foreign sire without NAAB code, 3 a sire whose
// short name the name or the tag needs, else 0; not found: 7 the key lies inside another
// sire's code (IsPartial, asked only then), else 8 a valid NAAB or association number, 6 too
// long for a code and not an ISO number, 2 otherwise. Trace writes the decision lines.
int SireResult(const QString &Typed, const TSireResolution &Sire, const TSireRuleValues &V,
               const std::function<bool(const QString &Key)> &IsPartial,
               const std::function<void(int Point, const QString &Key, int Result)> &Trace = {});
// ErrApp07 of a SireResult.
int SireLevel(int Result);

// The previous sire rule: 0 natural service; 7 a comma or a line break; 1 "UNK"; 6 longer than
// 10 characters and not an ISO number; otherwise, while the service date is doubtful
// (ServiceLevel not 0), 2 no key, 4 not found; else 0. Resolve is asked only when needed.
int PrevSireResult(const QString &PrevSir, int BreeTyp, int ServiceLevel,
                   const std::function<TSireResolution(const QString &Code)> &Resolve);
// ErrApp11 of a PrevSireResult.
int PrevSireLevel(int Result, int RegType);

// The dam ID rule (values 1 to 8 as the entry screen explains them; 9 a comma or a line
// break). IsPendingDam(management ID) asks whether a pending dam of the application's
// account has that management ID; it is asked only for a number.
int DamIDResult(const QString &DamID, int RegType, const QString &DamCtry,
                const std::function<bool(qint64 MngmtId)> &IsPendingDam);
// ErrApp08 of a DamIDResult.
int DamIDErrLevel(int Result, int RegType, const QString &DamID);

// The ISO test that the field rules ask of text that may not be a number: text that cannot be
// a number is not a valid ISO number.
bool IsValidIsoText(const QString &S);

// ---------------------------------------------------------------------------------------
// Field rules on the process-wide values (each stores its level)
// ---------------------------------------------------------------------------------------

int IsValidBirthDate(const QDate &DatBirt);                                           // ErrApp02
int IsValidBarnName(const QString &BarName, const QString &TypNmbr, bool UseNamSets); // ErrApp03
int NameDiagnostic(const QString &FullName);                                          // ErrApp06
int IsValidDamBarn(const QString &DamBarn, const QString &TypNmbr, bool UseNamSets);  // ErrApp09
int ServiceDateLevel(int NumCalv, int BreeTyp, int RegType, bool DatIsOK, const QDate &PrevDat,
                     const QDate &SerDate, const QDate &DatBirt);                 // ErrApp10, ChckDate
int IsValidPreviousDate(int RegType, const QDate &PrevDat, const QDate &DatBirt); // ErrApp12, VSirIsOK
int IsValidRecoveryDate(const QDate &RecDate, const QDate &TranDat);              // ErrApp13
int IsValidTransferDate(int NumCalv, const QDate &RecDate, const QDate &DatBirt,
                        const QDate &TranDat);                         // ErrApp14
int IsValidRecipID(const QString &RecipID);                            // ErrApp15
int IsValidAspirationDate(const QDate &AspDate, const QDate &RecDate); // ErrApp17

// Sets every error level to 0.
void ClearErrorLevels();
// The error level of a field number (1..15, 17); 0 for any other number.
int ErrorLevelOf(int Field);
