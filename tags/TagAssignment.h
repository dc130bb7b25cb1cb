#pragma once
// Tag assignment rules ("animal groups"): each rule names a tag type and describes a group of
// calves by a management ID range, the registry status, the sex and whether sire and dam are
// known. AssignTagType scores every loaded rule against a calf and gives the calf the tag
// type of the best-scoring one.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// ---------------------------------------------------------------------------------------
// Vocabulary of the rules (index = stored value; the last value of each choice is "any")
// ---------------------------------------------------------------------------------------

// Registration types: 0 Basic, 1 Herdbook, 2 Cattle ID.
inline const QStringList RegistrationTypes{QStringLiteral("Basic"), QStringLiteral("Herdbook"),
                                           QStringLiteral("Cattle ID")};
inline const QStringList TiposRegistros{QStringLiteral("Básico"), QStringLiteral("Herdbook"),
                                        QStringLiteral("ID de Ganado")};
// Sire and dam states: 0 missing, 1 not missing, 2 irrelevant.
inline const QStringList AncestorStatusString{QStringLiteral("missing"), QStringLiteral("not missing"),
                                              QStringLiteral("irrelevant")};
inline const QStringList CadenaEstadoAncestro{QStringLiteral("perdido(a)"), QStringLiteral("no perdido(a)"),
                                              QStringLiteral("irrelevante")};

inline constexpr int AnyRegStatus = 3; // FREGSTAT
inline constexpr int AnyCalfSex = 2;   // FCALFSEX: 0 male, 1 female
inline constexpr int AnyAncestor = 2;  // FANBULST, FANDAMST: 0 missing, 1 not missing

// ---------------------------------------------------------------------------------------
// Process-wide values
// ---------------------------------------------------------------------------------------

// The account's custom tag option (FTAGASSN): 0 no custom tags, 1 one custom tag type,
// 2 the shared animal groups, 3 the account's own animal groups.
inline int TagAssPr = 0;
// The account whose animal groups the animal group screen shows, or empty for the shared
// ones. Whoever opens the screen sets it first (with TagAssPr and PTagType).
inline QString PAssnAcc;

// One loaded rule, the seven values in the order of the table.
struct TAssCode {
    QString TypNmbr; // FTYPNMBR
    int StrMgId = 0; // FSTRMGID
    int EndMgId = 0; // FENDMGID; 0 and 0: any management ID
    int RegStat = AnyRegStatus;
    int CalfSex = AnyCalfSex;
    int AnBulSt = AnyAncestor;
    int AnDamSt = AnyAncestor;
};

// The rules loaded by LoadTagAssignments, in the order of their group names.
inline std::vector<TAssCode> AssCodes;
inline int NrAsss()
{
    return static_cast<int>(AssCodes.size());
}

// Empties AssCodes; for the custom tag option ATgAssPr 2 (the shared rules) or 3 (the rules
// of account AccNmbr) then loads that owner's rules in the order of their group names. A
// database failure is shown and logged ("Errors trying to Open TAG ASSIGNMENTS TABLE for
// Records Counting." / "... for Array Assignment."); the table keeps the rules read until then.
void LoadTagAssignments(const QString &AccNmbr, int ATgAssPr);

// ---------------------------------------------------------------------------------------
// Scoring (pure)
// ---------------------------------------------------------------------------------------

// An ancestor counts as missing when its ID is empty or "UNK".
bool AncestorMissing(const QString &ID);

// The score of one rule for a calf. The criteria are taken in the order management range,
// registry status, sex, sire, dam; the score starts at -1; a criterion that is "any" leaves
// it, one that is met adds 1, and the first one not met fails the rule, after which every
// further criterion subtracts 1. CalfSex "M" is male, anything else female.
double MatchTag(const TAssCode &Rule, qint64 MgmtID, int RegType, bool DamMissing, bool SireMissing,
                const QString &CalfSex);
// The same for the loaded rule at Index.
double MatchTag(int Index, qint64 MgmtID, int RegType, bool DamMissing, bool SireMissing,
                const QString &CalfSex);

// The tag type (trimmed) of the first rule with the highest score above -1, over the rules
// given in their order; "" when there is no such rule or when the last rule ties the best
// score found before it.
QString AssignTagType(const std::vector<TAssCode> &Rules, int ARegType, const QString &AMgmtID,
                      const QString &ACalfSex, const QString &AAcDamID, const QString &ASireReg);
// The same over the loaded rules (AssCodes).
QString AssignTagType(int ARegType, const QString &AMgmtID, const QString &ACalfSex, const QString &AAcDamID,
                      const QString &ASireReg);

// ---------------------------------------------------------------------------------------
// Explanation (pure, in the current language)
// ---------------------------------------------------------------------------------------

// The sentence that explains a rule for the tag type named TagNam: its conditions numbered
// when there are several, or why the rule can never assign anything.
QString ExplainRule(const QString &TagNam, int StaMgt, int EndMgt, int DamSta, int SirSta, int CalSex,
                    int TypReg);

// The default name of the n-th animal group: "Animal Group # " + n.
QString DefaultAnimalGroupName(int n);
