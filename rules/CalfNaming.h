#pragma once
// Calf naming: the automatic name a herd account gives its calves, the name parts, the name
// extension (colour, multiple births, embryo transfer), the random first names and the sample
// name of the profile screen.
//
// The rules are pure: BuildCalfName and BuildCalfNamePart take the account's settings and the
// calf's values and return the name, leaving the random names they drew and the parts that
// came out empty in a TCalfNameState. GetCalfAutoName and GetCalfAutoNamePart are the thin
// wrappers that work on the process-wide values (rules/AccountState.h, rules/ApplicationState.h).
//
// Random names come from "boynames.txt" and "girlnames.txt" in the program's "CorvantaFiles"
// folder. Each list is read once per program folder and kept; the draws come from a seedable
// generator, so a test can replay them.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QRandomGenerator;

// ---------------------------------------------------------------------------------------
// The name
// ---------------------------------------------------------------------------------------

// The calf's values a name part may read.
struct TCalfNameValues {
    QString MngmtId; // management ID
    QString BarName; // the calf's barn name
    QString DamBarn; // the dam's barn name
    QString CalfSex; // "M" male, anything else female
    // Asked only when a part needs it: the service sire's user name, else its short name.
    std::function<QString()> SireName;
    // Asked only when a random part has no stored name yet.
    std::function<QString()> MaleName;
    std::function<QString()> FemaleName;
};

// What building a name leaves besides the name.
struct TCalfNameState {
    // The random names of parts 1, 2 and 3: a stored one is reused, an empty one is drawn.
    std::array<QString, 3> RanNams;
    // A part came out empty (each tells only about the last part built with its option).
    bool MissMgID = false;
    bool MissBarn = false;
    bool MissSire = false;
    bool MissDmBr = false;
    bool MissMale = false;
    bool MissFeml = false;
};

// One part (PartNo 1..3) of the automatic name for a naming option (ExtraNamingOptions):
// 0 empty, 1 the management ID without leading zeros, 2 the calf's barn name, 3 the sire's
// name, 4 the dam's barn name, 5 / 6 the part's random male / female name, 7 as 5 for a male
// calf and as 6 otherwise. Sets the option's missing-part flag.
QString BuildCalfNamePart(int Option, int PartNo, const TCalfNameValues &Values, TCalfNameState &State);

// The calf name by the account's naming option: 0 (by hand) the current name when it begins
// with the prefix, else the prefix alone (empty without a prefix); 1 (automatic) the prefix and
// the three parts joined by single blanks; anything else the current name unchanged.
QString BuildCalfName(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options,
                      const QString &CalfNam, const TCalfNameValues &Values, TCalfNameState &State);

// The wrappers over the process-wide values: the account's NameOptn, NamePref, NameOpt1..3, the
// application's TCalfNam, TMngmtId, TBarName, TSireReg, TDamBarn, TCalfSex; they keep the random
// names in VRanNam1..VRanNam3 and set the missing-part flags MissMgID .. MissFeml (the caller
// clears those before a name is built).
QString GetCalfAutoName();
QString GetCalfAutoNamePart(int Option, int PartNo);

// How the wrappers resolve the service sire's name: the sire code as typed in, the sire's user
// name (else its short name) out, refreshing the resolved-sire values on the way. The sire
// lists live above the rules, so they install it (GetSireInfo with the is-the-sire flag false
// and the name-only flag true); while nothing is installed, a "Sire Short" part stays empty.
inline std::function<QString(const QString &SireCode)> SireNameForCalfName;

// ---------------------------------------------------------------------------------------
// The extension
// ---------------------------------------------------------------------------------------

// "-RED" for colour 1 (red and white), then "-TW", "-TRI" or "-QUAD" for 2, 3 or 4 calves,
// then for breeding type 2 or 3 (ET, IVF) "-ET", "-ETS", "-ETN" or "-IVF" for embryo-transfer
// type 0, 1, 2 or 3; empty when nothing applies.
QString GetCalfAutoNameExt(int Colour, int NumCalves, int BreedType, int ETType);

// ---------------------------------------------------------------------------------------
// The profile screen's sample name
// ---------------------------------------------------------------------------------------

// The prefix (or "CORV-COWS" without one) and the samples (ExtraNamingSamples) of the three
// parts, joined by single blanks; empty unless the account names automatically.
QString CalfNameSample(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options);

// The length of the longest name the account's automatic naming is likely to give: the prefix
// and each chosen part at its likely longest (a 6-digit management ID, a 12-character barn
// name, a 10-character sire short name, dam barn name or random first name), joined by single
// blanks; 0 unless the account names automatically. A name longer than CalfNameMaxLength
// makes its application incomplete.
int LongestLikelyCalfName(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options);
inline constexpr int CalfNameMaxLength = 27;

// ---------------------------------------------------------------------------------------
// Random names
// ---------------------------------------------------------------------------------------

inline const QString MaleNamesFile = QStringLiteral("boynames.txt");
inline const QString FemaleNamesFile = QStringLiteral("girlnames.txt");

// The lines of FileName in the "CorvantaFiles" folder of the program, upper-cased, in file
// order; blank lines are skipped. A file that cannot be read gives an empty list and a line in
// the activity log.
QStringList ReadRandomNames(const QString &FileName);
// One entry chosen uniformly at random; empty for an empty list.
QString RandomName(const QStringList &List);
QString RandomName(const QStringList &List, QRandomGenerator &Generator);
// A name from the male / female list (each list read once per program folder and then kept);
// empty when the list has no name.
QString GetRandomMaleName();
QString GetRandomFemaleName();

// The generator of the random names, and its seeding (tests replay a draw with a fixed seed).
QRandomGenerator &CalfNameGenerator();
void SeedCalfNameGenerator(quint32 Seed);
// Drops the kept lists, so the next draw reads the files again.
void ForgetRandomNameLists();
