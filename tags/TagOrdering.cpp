/*
 * Decides whether custom ear tags are ordered through the system, whether an application's tag
 * data lets the tag be printed, and writes the overview of a run's tag orders. The rules work on
 * plain value structs. The wrappers without arguments take a fresh snapshot of the process-wide
 * account and application values on each call through CurrentTagOrderValues.
 * TagDataComplete(AccNmbr, SireID) fills TTagDataValues from the loaded tag type and the
 * application, asking its sources for the tag type count and the sire only when needed.
 * GetTagOrderOverviewString reads TAG_TYPES and the run's applications, then BuildTagOrderOverview
 * formats the text.
 */
#include "TagOrdering.h"

#include "TagAssignment.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <algorithm>

// ---------------------------------------------------------------------------------------
// Tags ordered for an application
// ---------------------------------------------------------------------------------------

TTagOrderValues CurrentTagOrderValues()
{
    TTagOrderValues v;
    v.IDOption = IDOption;
    v.OvrPrTag = OvrPrTag;
    v.TagAssPr = TagAssPr;
    v.TAccSets = TAccSets;
    v.TNamSets = TNamSets;
    v.TIDOptio = TIDOptio;
    v.TOvPTags = TOvPTags;
    return v;
}

bool OverrideAccPurchaseTags(const TTagOrderValues &V)
{
    // A tag ID option makes this false even when OvrPrTag is set.
    return IsTagIDOption(V.IDOption) ? false : V.OvrPrTag;
}

bool PurchaseAccTagsIntent(const TTagOrderValues &V)
{
    // A tag ID option makes this true even when OvrPrTag is false.
    return OverrideAccPurchaseTags(V) || IsTagIDOption(V.IDOption);
}

bool UseTarvoAccToOrderTags(const TTagOrderValues &V)
{
    // TagAssPr 0 means no custom tags, so the intent alone does not order them.
    return PurchaseAccTagsIntent(V) && V.TagAssPr != 0;
}

bool OverrideAppPurchaseTags(const TTagOrderValues &V)
{
    if (IsTagIDOption(V.TIDOptio))
        return false;
    // The naming branch reads the account's IDOption and OvrPrTag, not the application's.
    return V.TNamSets ? OverrideAccPurchaseTags(V) : V.TOvPTags;
}

bool UseTarvoAppToOrderTags(const TTagOrderValues &V)
{
    // An application that follows the account's ID settings ignores its own TIDOptio, TNamSets and
    // TOvPTags. Otherwise, for example, a non-tag TIDOptio with TNamSets false and TOvPTags true
    // gives true.
    if (V.TAccSets)
        return UseTarvoAccToOrderTags(V);
    return IsTagIDOption(V.TIDOptio) || OverrideAppPurchaseTags(V);
}

bool OverrideAccPurchaseTags()
{
    return OverrideAccPurchaseTags(CurrentTagOrderValues());
}

bool PurchaseAccTagsIntent()
{
    return PurchaseAccTagsIntent(CurrentTagOrderValues());
}

bool UseTarvoAccToOrderTags()
{
    return UseTarvoAccToOrderTags(CurrentTagOrderValues());
}

bool OverrideAppPurchaseTags()
{
    return OverrideAppPurchaseTags(CurrentTagOrderValues());
}

bool UseTarvoAppToOrderTags()
{
    return UseTarvoAppToOrderTags(CurrentTagOrderValues());
}

// ---------------------------------------------------------------------------------------
// Tag data complete
// ---------------------------------------------------------------------------------------

namespace {
// The label item numbers this rule checks; the prefix uses TagItemPrefix.
constexpr int ItemBarName = 2;
constexpr int ItemSireNaab = 3;
constexpr int ItemSireShort = 4;
constexpr int ItemDamBarn = 5;
constexpr int ItemDamBarnDobMonth = 6;
constexpr int ItemDamBarnDobDay = 7;
constexpr int ItemCalfNameDamBarn = 10;

bool Blank(const QString &S)
{
    return S.trimmed().isEmpty();
}

bool SireMissing(const QString &Key)
{
    const QString key = Key.trimmed();
    // "UNK" in any case counts as missing, as does a blank key.
    return key.isEmpty() || key.compare(QLatin1String("UNK"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool TagLinesHaveItem(const std::array<int, 4> &Lines, int Item)
{
    return std::find(Lines.begin(), Lines.end(), Item) != Lines.end();
}

bool TagLinesNeedSire(const std::array<int, 4> &Lines)
{
    return TagLinesHaveItem(Lines, ItemSireNaab) || TagLinesHaveItem(Lines, ItemSireShort);
}

bool TagDataComplete(const TTagDataValues &V)
{
    // With no tags ordered, nothing else is checked.
    if (!V.TagsOrdered)
        return true;
    if (!V.TagTypesExist)
        return false;
    const auto has = [&](int item) { return TagLinesHaveItem(V.Lines, item); };
    if (Blank(V.BarName) && has(ItemBarName))
        return false;
    // Any of these four items prints the dam's barn name.
    if (Blank(V.DamBarn) &&
        (has(ItemDamBarn) || has(ItemDamBarnDobMonth) || has(ItemDamBarnDobDay) || has(ItemCalfNameDamBarn)))
        return false;
    const bool sireGiven = !Blank(V.SireID);
    // A missing sire blocks the item whether or not a SireID was given. A blank short name blocks
    // it only when a SireID was given: a blank SireID with key "X" and no short name passes.
    if (has(ItemSireShort) && (SireMissing(V.Sire.Key) || (sireGiven && Blank(V.Sire.ShortName))))
        return false;
    if (has(ItemSireNaab) && (SireMissing(V.Sire.Key) || (sireGiven && Blank(V.Sire.Naab))))
        return false;
    if (Blank(V.Prefix) && has(TagItemPrefix))
        return false;
    return true;
}

namespace {
// The loaded tag type came from TAG_TYPES, so the table has a row.
bool TagTypeLoaded()
{
    // Descripn, or any of these values at 0 or above, counts as loaded.
    return !Descripn.isEmpty() || TagCount >= 0 || TagFront >= 0 || TagColor >= 0 || TagSizer >= 0 ||
           TagBacks >= 0 || Lbl1lin1 >= 0 || Lbl1lin2 >= 0 || Lbl2lin1 >= 0 || Lbl2lin2 >= 0;
}

bool AnyTagTypes()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select Count(*) NT From TAG_TYPES"))) {
        ReportDbError(nullptr, QStringLiteral("Errors trying to Open TAG TYPES TABLE for Counting Records."),
                      q.lastError());
        // A failed count is reported and treated as "no tag type", which makes the data
        // incomplete.
        return false;
    }
    return q.next() && q.value(0).toInt() > 0;
}
} // namespace

bool TagDataComplete(const QString &AccNmbr, const QString &SireID)
{
    TTagDataSources sources;
    sources.AnyTagTypes = &AnyTagTypes;
    sources.Sire = [](const QString &id) {
        // With nothing installed, the key is the given id. A given sire is therefore not missing
        // but has no short name or NAAB code, so items 3 and 4 fail; a blank id fails as missing.
        return SireForTagData ? SireForTagData(id) : TTagSire{id, {}, {}};
    };
    return TagDataComplete(AccNmbr, SireID, sources);
}

bool TagDataComplete(const QString &AccNmbr, const QString &SireID, const TTagDataSources &Sources)
{
    Q_UNUSED(AccNmbr) // the account's values are the loaded ones
    TTagDataValues v;
    v.TagsOrdered = UseTarvoAppToOrderTags();
    if (!v.TagsOrdered)
        return true;
    // TAG_TYPES is counted only when no loaded tag type answers the question.
    v.TagTypesExist = TagTypeLoaded() || Sources.AnyTagTypes();
    v.Lines = {Lbl1lin1, Lbl1lin2, Lbl2lin1, Lbl2lin2};
    v.BarName = TBarName;
    v.DamBarn = TDamBarn;
    v.Prefix = NamePref;
    v.SireID = SireID;
    // Only items 3 and 4 read the sire; otherwise v.Sire stays empty and is never checked.
    if (v.TagTypesExist && TagLinesNeedSire(v.Lines))
        v.Sire = Sources.Sire(SireID.trimmed());
    return TagDataComplete(v);
}

// ---------------------------------------------------------------------------------------
// Tag order overview
// ---------------------------------------------------------------------------------------

namespace {
QString CountLine(int Count, const QString &Name)
{
    // The count is right-aligned in 7 characters: 12 gives "     12 application(s) - " followed by
    // the name.
    return QCoreApplication::translate("TagOrdering", "%1 application(s) - %2").arg(Count, 7).arg(Name);
}

void AppendSorted(QString &Text, QStringList Lines)
{
    Lines.removeIf([](const QString &line) { return line.isEmpty(); });
    // The last argument is the last index, and fewer than two lines need no sorting.
    if (Lines.size() > 1)
        SortStringArray(Lines, 0, static_cast<int>(Lines.size()) - 1, true);
    for (const QString &line : std::as_const(Lines))
        Text += line + '\n';
}
} // namespace

QString BuildTagOrderOverview(const QList<TTagTypeRecord> &TagTypes, bool TagTypesRead,
                              const QStringList &AppTypeCodes, bool MissTag, int RegNoTags)
{
    QString text = QCoreApplication::translate("TagOrdering", "Customized tags being ordered: ") + '\n';

    // Applications per tag type code, in the order the codes first appear.
    QStringList codes;
    QHash<QString, int> counts;
    // Trimmed codes are counted in first-seen order: "TT0002", "TT0001 ", "TT0002" give TT0002
    // with 2, then TT0001 with 1.
    for (const QString &code : AppTypeCodes) {
        const QString key = code.trimmed();
        if (!counts.contains(key))
            codes << key;
        ++counts[key];
    }

    QStringList countLines;
    QStringList descriptionLines;
    for (const QString &code : std::as_const(codes)) {
        // Applications without a custom tag get their line even when the tag types could not be
        // read.
        if (code.isEmpty()) {
            countLines << CountLine(counts.value(code),
                                    QCoreApplication::translate("TagOrdering", "No custom tags ordered"));
            continue;
        }
        // Without the tag types, typed codes get no line, but they still count in the total below.
        if (!TagTypesRead)
            continue;
        const auto found = std::find_if(TagTypes.begin(), TagTypes.end(),
                                        [&](const TTagTypeRecord &r) { return r.TypeNum.trimmed() == code; });
        // A code with no matching tag type is left out of both lists.
        if (found == TagTypes.end())
            continue;
        const QString name = found->Descrip.trimmed();
        countLines << CountLine(counts.value(code), name);
        descriptionLines << name + QStringLiteral(" -- ") + AutoGenerateTagDescription(*found);
    }

    AppendSorted(text, countLines);
    text += QString(50, QLatin1Char('-')) + '\n';
    // The total counts every application, including those with no custom tag and those whose type
    // was not found.
    text += QCoreApplication::translate("TagOrdering", "%1 Custom Tag requests").arg(AppTypeCodes.size(), 7) +
            '\n';
    text += '\n';
    AppendSorted(text, descriptionLines);
    // The note needs both the flag and at least one such application.
    if (MissTag && RegNoTags > 0)
        text +=
            '\n' + QCoreApplication::translate(
                       "TagOrdering",
                       "[You have tag orders with missing information; ie. Sire Short Name, Barn Name, etc. "
                       "With your current settings, you will submit %1 of these tag orders]")
                       .arg(RegNoTags);
    return text;
}

QString GetTagOrderOverviewString(const QString &AccNmbr, const QDateTime &DateSubm, bool MissTag,
                                  int RegNoTags)
{
    QList<TTagTypeRecord> types;
    QSqlError error;
    const bool typesRead = ReadAllTagTypes(types, &error);
    // The overview is still built, just without the tag type lines.
    if (!typesRead)
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open TAG TYPES TABLE for Counting Records (Tag Overview)."),
            error);

    QStringList appTypes;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Only applications of the account marked 'Y' in FACCHIST and submitted at exactly DateSubm
    // are read.
    q.prepare(QStringLiteral("Select FTYPNMBR From APPLICATIONS"
                             " Where FACCNMBR = :FACCNMBR"
                             " And FACCHIST = 'Y'"
                             " And FDATSUBM = :DateSubm"
                             " Order By FTYPNMBR"));
    q.bindValue(QStringLiteral(":FACCNMBR"), AccNmbr);
    q.bindValue(QStringLiteral(":DateSubm"), DateSubm);
    // On failure no codes are added, so the overview shows 0 requests.
    if (!q.exec()) {
        ReportDbError(
            nullptr,
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Counting Records (Tag Overview)."),
            q.lastError());
    } else {
        while (q.next())
            appTypes << q.value(0).toString();
    }
    return BuildTagOrderOverview(types, typesRead, appTypes, MissTag, RegNoTags);
}
