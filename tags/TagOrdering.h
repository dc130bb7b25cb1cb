#pragma once
// Tag ordering: whether an application orders custom ear tags through the system, whether its
// tag data is complete enough for the tag to be made, and the overview of the tags ordered in
// a submission run that the packing slip prints.
//
// The rules are pure (values in, answer out); the overloads without arguments, and
// TagDataComplete(AccNmbr, SireID), are thin wrappers over the process-wide values of the
// account (rules/AccountState.h, TagAssPr in TagAssignment.h), the application
// (rules/ApplicationState.h) and the loaded tag type (TagTypes.h).

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct TTagTypeRecord;

// ---------------------------------------------------------------------------------------
// Tags ordered for an application
// ---------------------------------------------------------------------------------------

// What the ordering rules read of the account and the application.
struct TTagOrderValues {
    int IDOption = 0;      // account: FIDOPTON
    bool OvrPrTag = false; // account: FOVPRTAG
    int TagAssPr = 0;      // account: FTAGASSN (0 no custom tags)
    bool TAccSets = false; // application: follows the account's identification settings
    bool TNamSets = false; // application: follows the account's naming settings
    int TIDOptio = 0;      // application: its own ID option
    bool TOvPTags = false; // application: its own "order custom tags" flag
};
// The values of the current account and application.
TTagOrderValues CurrentTagOrderValues();

// False when the account's ID option is a tag method; otherwise the account's OvrPrTag.
bool OverrideAccPurchaseTags(const TTagOrderValues &V);
// The account means to buy tags: OverrideAccPurchaseTags, or its ID option is a tag method.
bool PurchaseAccTagsIntent(const TTagOrderValues &V);
// The account orders tags through the system: PurchaseAccTagsIntent and a custom tag option.
bool UseTarvoAccToOrderTags(const TTagOrderValues &V);
// False when the application's ID option is a tag method; otherwise the account's override
// when the application follows the account's naming settings, else its own TOvPTags.
bool OverrideAppPurchaseTags(const TTagOrderValues &V);
// Tags are ordered for the application: by the account's rule when it follows the account's
// ID settings, else when its own ID option is a tag method or OverrideAppPurchaseTags.
bool UseTarvoAppToOrderTags(const TTagOrderValues &V);

bool OverrideAccPurchaseTags();
bool PurchaseAccTagsIntent();
bool UseTarvoAccToOrderTags();
bool OverrideAppPurchaseTags();
bool UseTarvoAppToOrderTags();

// ---------------------------------------------------------------------------------------
// Tag data complete
// ---------------------------------------------------------------------------------------

// A service sire as the sire lists resolve it.
struct TTagSire {
    QString Key;       // the resolved code: "" none, "UNK" unknown, else NAAB code or registration
    QString ShortName; // "" when the sire has none (or was not found)
    QString Naab;      // "" when the sire has no NAAB code (or was not found)
};

// What the tag data rule reads.
struct TTagDataValues {
    bool TagsOrdered = false;                 // UseTarvoAppToOrderTags
    bool TagTypesExist = false;               // TAG_TYPES holds at least one row
    std::array<int, 4> Lines{-1, -1, -1, -1}; // label items of the tag type's four custom lines
    QString BarName;                          // the calf's barn name
    QString DamBarn;                          // the dam's barn name
    QString Prefix;                           // the account's prefix
    QString SireID;                           // the service sire as given
    TTagSire Sire;                            // the service sire resolved
};

// One of the four lines prints the label item.
bool TagLinesHaveItem(const std::array<int, 4> &Lines, int Item);
// One of the four lines prints the barn name, the dam barn name, the sire's short name or NAAB
// code, or the prefix: the lines for which the rule needs the sire resolved.
bool TagLinesNeedSire(const std::array<int, 4> &Lines);

// Complete when no tags are ordered; incomplete when there is no tag type at all; otherwise
// incomplete when a line prints a value that is missing: the barn name (item 2), the dam barn
// name (items 5, 6, 7, 10), the sire's short name (item 4) or NAAB code (item 3) when the
// sire is none, "UNK" or lacks it, the prefix (item 8). Blank texts count as missing.
bool TagDataComplete(const TTagDataValues &V);

// How the wrapper resolves the service sire. The sire lists live above the tag rules, so they
// install it (LoadASire, then its key, short name and NAAB code). While nothing is installed,
// a given sire counts as having neither short name nor NAAB code.
inline std::function<TTagSire(const QString &SireID)> SireForTagData;

// The rule on the process-wide values: the application's TBarName and TDamBarn, the account's
// NamePref, the loaded tag type's label lines (LoadTagTypesValues runs before this). The sire
// is resolved only when a line needs it, and TAG_TYPES is counted only when no tag type is
// loaded. AccNmbr names the account whose values are loaded; a failure to count the tag types
// is shown and logged and counts as "no tag type".
bool TagDataComplete(const QString &AccNmbr, const QString &SireID);
// The same with the two questions answered elsewhere (a batch answers them from memory):
// whether TAG_TYPES holds a row, and the sire resolved.
struct TTagDataSources {
    std::function<bool()> AnyTagTypes;
    std::function<TTagSire(const QString &SireID)> Sire;
};
bool TagDataComplete(const QString &AccNmbr, const QString &SireID, const TTagDataSources &Sources);

// ---------------------------------------------------------------------------------------
// Tag order overview
// ---------------------------------------------------------------------------------------

// The overview text in the current language from the tag types (when they could be read) and
// the tag type codes of the run's applications ("" for none). The count lines and the
// description lines are each sorted ignoring case. With MissTag (the run included animals
// with incomplete custom tag information) and RegNoTags (Herdbook applications with
// incomplete tag data counted for the run) above 0, the closing note tells that number.
QString BuildTagOrderOverview(const QList<TTagTypeRecord> &TagTypes, bool TagTypesRead,
                              const QStringList &AppTypeCodes, bool MissTag = false, int RegNoTags = 0);

// The overview of the applications of account AccNmbr submitted in the run of DateSubm (one
// read of the tag types, one of the applications). The submission run passes its MissTag and
// RegNoTags. A failure to read the tag types is shown and logged and the overview is built
// without their lines; a failure to read the applications is shown and logged as well.
QString GetTagOrderOverviewString(const QString &AccNmbr, const QDateTime &DateSubm, bool MissTag = false,
                                  int RegNoTags = 0);
