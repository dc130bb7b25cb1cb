/*
 * Loads one owner's tag assignment rules into the global AssCodes and chooses a calf's tag type
 * from them. LoadTagAssignments fills AssCodes, and the AssCodes overloads of MatchTag and
 * AssignTagType read it. AssignTagType scores each rule through MatchTag and keeps the best.
 * ExplainRule turns one rule's values into a sentence, taking its words from the header's English
 * or Spanish vocabulary lists.
 */
#include "TagAssignment.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "core/TarvoConstants.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {
// The entry at Index of the list of the current language, "" outside the list.
QString Word(const QStringList &English, const QStringList &Spanish, int Index)
{
    // FLanguage 2 picks the Spanish list; every other value picks the English one.
    const QStringList &list = FLanguage == 2 ? Spanish : English;
    return Index >= 0 && Index < list.size() ? list.at(Index) : QString();
}

} // namespace

void LoadTagAssignments(const QString &AccNmbr, int ATgAssPr)
{
    // Cleared first, so options 0 and 1, a missing connection or a failed count all leave no
    // rules.
    AssCodes.clear();
    if (ATgAssPr != 2 && ATgAssPr != 3)
        return;
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return;
    // Option 3 selects the account's rules by :ACC; option 2 selects the shared rules, which are
    // stored without an account.
    const QString where =
        ATgAssPr == 3 ? QStringLiteral(" Where FACCNMBR = :ACC") : QStringLiteral(" Where FACCNMBR is NULL");
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select Count(*) TA From TAG_ASSIGNMENT") + where);
    if (ATgAssPr == 3)
        q.bindValue(":ACC", AccNmbr);
    if (!q.exec()) {
        ReportDbError(nullptr, "Errors trying to Open TAG ASSIGNMENTS TABLE for Records Counting.",
                      q.lastError());
        return;
    }
    // The count only sizes the reservation, and qMax keeps a negative value at 0.
    if (q.next())
        AssCodes.reserve(static_cast<size_t>(qMax(0, q.value(0).toInt())));
    // finish releases the count result before the same query is prepared again.
    q.finish();

    // FASSNMBR breaks ties between equal group names, so the rules keep a stable order. That
    // matters because AssignTagType prefers the first of equal scores and looks at the last rule.
    q.prepare(QStringLiteral("Select FTYPNMBR, FSTRMGID, FENDMGID, FREGSTAT, FCALFSEX, FANBULST, FANDAMST "
                             "From TAG_ASSIGNMENT") +
              where + QStringLiteral(" Order By FASSDESC, FASSNMBR"));
    if (ATgAssPr == 3)
        q.bindValue(":ACC", AccNmbr);
    if (!q.exec()) {
        ReportDbError(nullptr, "Errors trying to Open TAG ASSIGNMENTS TABLE for Array Assignment.",
                      q.lastError());
        return;
    }
    while (q.next()) {
        TAssCode rule;
        rule.TypNmbr = q.value(0).toString().trimmed();
        // Each criterion passes its "any" value as the IntValue default; for the range that value
        // is 0.
        rule.StrMgId = IntValue(q.value(1), 0);
        rule.EndMgId = IntValue(q.value(2), 0);
        rule.RegStat = IntValue(q.value(3), AnyRegStatus);
        rule.CalfSex = IntValue(q.value(4), AnyCalfSex);
        rule.AnBulSt = IntValue(q.value(5), AnyAncestor);
        rule.AnDamSt = IntValue(q.value(6), AnyAncestor);
        AssCodes.push_back(rule);
    }
}

bool AncestorMissing(const QString &ID)
{
    const QString id = ID.trimmed();
    return id.isEmpty() || id.compare(QStringLiteral("UNK"), Qt::CaseInsensitive) == 0;
}

double MatchTag(const TAssCode &Rule, qint64 MgmtID, int RegType, bool DamMissing, bool SireMissing,
                const QString &CalfSex)
{
    // Any sex other than "M" after trimming, including an empty one, counts as female (1).
    const int sex = CalfSex.trimmed() == QStringLiteral("M") ? 0 : 1;
    // State 0 is met by a missing ancestor and 1 by a known one. AnyAncestor is marked as "any" in
    // the table, so this result is not used for it.
    const auto ancestorMet = [](int state, bool missing) {
        return (state == 0 && missing) || (state == 1 && !missing);
    };
    // Each criterion: whether it is "any", and whether the calf meets it.
    const bool anyRange = Rule.StrMgId == 0 && Rule.EndMgId == 0;
    const struct {
        bool any;
        bool met;
    } criteria[5] = {
        {anyRange, MgmtID >= Rule.StrMgId && MgmtID <= Rule.EndMgId},
        {Rule.RegStat == AnyRegStatus, RegType == Rule.RegStat},
        {Rule.CalfSex == AnyCalfSex, sex == Rule.CalfSex},
        {Rule.AnBulSt == AnyAncestor, ancestorMet(Rule.AnBulSt, SireMissing)},
        {Rule.AnDamSt == AnyAncestor, ancestorMet(Rule.AnDamSt, DamMissing)},
    };
    // Example: take a rule for IDs 100 thru 200 and male calves, with the rest "any". A male calf
    // 150 scores -1+1+1 = 1. A calf 250 fails on the range, and the four later criteria subtract
    // 4, giving -5. A rule of all "any" scores -1.
    double score = -1;
    bool failed = false;
    for (const auto &c : criteria) {
        if (failed)
            score -= 1;
        else if (c.any)
            continue;
        else if (c.met)
            score += 1;
        else
            failed = true;
    }
    return score;
}

double MatchTag(int Index, qint64 MgmtID, int RegType, bool DamMissing, bool SireMissing,
                const QString &CalfSex)
{
    // An index outside AssCodes scores -1, the same as a rule of all "any", which AssignTagType
    // never picks.
    if (Index < 0 || Index >= NrAsss())
        return -1;
    return MatchTag(AssCodes[static_cast<size_t>(Index)], MgmtID, RegType, DamMissing, SireMissing, CalfSex);
}

QString AssignTagType(const std::vector<TAssCode> &Rules, int ARegType, const QString &AMgmtID,
                      const QString &ACalfSex, const QString &AAcDamID, const QString &ASireReg)
{
    QString result;
    // Starting at -1 with a strict comparison, a rule must score above -1 to be chosen; no rules
    // at all give "".
    double best = -1;
    bool ok = false;
    // A management ID that is not a whole number is taken as 0.
    qint64 mgmt = AMgmtID.trimmed().toLongLong(&ok);
    if (!ok)
        mgmt = 0;
    const bool damMissing = AncestorMissing(AAcDamID);
    const bool sireMissing = AncestorMissing(ASireReg);
    bool lastTies = false;
    for (const TAssCode &rule : Rules) {
        const double score = MatchTag(rule, mgmt, ARegType, damMissing, sireMissing, ACalfSex);
        // lastTies is rewritten for each rule, so only the last rule's comparison survives the
        // loop. Example: scores 1, 0, 1 give the first rule's type, and then the last rule ties
        // and the result is cleared.
        lastTies = score == best;
        if (score > best) {
            result = rule.TypNmbr.trimmed();
            best = score;
        }
    }
    // The last rule in name order tying the best score leaves the calf without a tag type.
    if (lastTies)
        result.clear();
    return result;
}

QString AssignTagType(int ARegType, const QString &AMgmtID, const QString &ACalfSex, const QString &AAcDamID,
                      const QString &ASireReg)
{
    return AssignTagType(AssCodes, ARegType, AMgmtID, ACalfSex, AAcDamID, ASireReg);
}

QString ExplainRule(const QString &TagNam, int StaMgt, int EndMgt, int DamSta, int SirSta, int CalSex,
                    int TypReg)
{
    // When no tag type is named, the prompt to choose one replaces any explanation.
    if (TagNam.trimmed().isEmpty())
        return QCoreApplication::translate(
            "TagAssignment",
            "You need to select a custom tag type to assign. Press the Edit Tag Types button to define "
            "custom tags.");
    QStringList conditions;
    // A range is described only when its start is not 0 and its end is not below it; otherwise the
    // management ID adds no condition.
    if (StaMgt != 0 && EndMgt >= StaMgt)
        conditions << QCoreApplication::translate("TagAssignment",
                                                  "the Management ID of the animal is between ") +
                          QString::number(StaMgt) + QCoreApplication::translate("TagAssignment", " thru ") +
                          QString::number(EndMgt) +
                          QCoreApplication::translate("TagAssignment", " inclusive");
    // Values from 0 up to just below the "any" value name a condition through Word; the "any"
    // value or anything outside gives none.
    if (TypReg >= 0 && TypReg < AnyRegStatus)
        conditions << QCoreApplication::translate("TagAssignment", "the registry status of the animal is ") +
                          Word(RegistrationTypes, TiposRegistros, TypReg);
    if (CalSex >= 0 && CalSex < AnyCalfSex)
        conditions << QCoreApplication::translate("TagAssignment", "the sex of the animal is ") +
                          Word(SexNames, SexosNames, CalSex);
    if (SirSta >= 0 && SirSta < AnyAncestor)
        conditions << QCoreApplication::translate("TagAssignment", "the ancestor bull is ") +
                          Word(AncestorStatusString, CadenaEstadoAncestro, SirSta);
    if (DamSta >= 0 && DamSta < AnyAncestor)
        conditions << QCoreApplication::translate("TagAssignment", "the ancestor dam is ") +
                          Word(AncestorStatusString, CadenaEstadoAncestro, DamSta);
    if (conditions.isEmpty())
        return QCoreApplication::translate(
            "TagAssignment",
            "With the options you have currently selected, this animal group will never have any animals.");

    // Example: one condition gives 'A tag of type "X" will be assigned when <condition>.' Two
    // conditions give the lead-in, a line break, then "(1) <first>, (2) <second>."
    QString text = QCoreApplication::translate("TagAssignment", "A tag of type ") + u'"' + TagNam.trimmed() +
                   u'"' + QCoreApplication::translate("TagAssignment", " will be assigned when ");
    const bool several = conditions.size() > 1;
    if (several)
        text += QCoreApplication::translate("TagAssignment", "all of these conditions are met: ") + u'\n';
    for (int i = 0; i < conditions.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        if (several)
            text += u'(' + QString::number(i + 1) + QStringLiteral(") ");
        text += conditions.at(i);
    }
    return text + u'.';
}

QString DefaultAnimalGroupName(int n)
{
    return QStringLiteral("Animal Group # ") + QString::number(n);
}
