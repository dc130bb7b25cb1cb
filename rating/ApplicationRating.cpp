/*
 * Rates pending applications: a row's columns are loaded into the application and validation
 * globals, each field rule writes its result and error level, and ApplicationLevel turns those
 * into one status of 0, 1 or 3. TRatingCache, while it is alive, is the active cache, and the free
 * functions below ask it for sire lookups, partial-sire checks, pending dams, tag-type values and
 * whether TAG_TYPES has rows, so repeated rows cost no repeated queries. TAppRow maps the column
 * table plus a few joined columns to positions in a query's layout and reads them by slot.
 * RunRatingPass selects rows in account and management-ID order, loads account values only when
 * the account changes, rates each row, and hands the values a pass stores to TPassWriter, which
 * batches keyed updates into one EXECUTE BLOCK and retries a failed block row by row.
 */
#include "ApplicationRating.h"

#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"
#include "tags/TagOrdering.h"
#include "tags/TagTypes.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

// ---------------------------------------------------------------------------------------
// The cache of a batch
// ---------------------------------------------------------------------------------------

struct TRatingCache::TSire {
    // Key and Label are what LoadASire returns and fills; the other members mirror the same-named
    // resolved-sire globals.
    QString Key, Label;
    QString StuCod, BreCod, SirCod, RegStr, SirCty, LonNam, ShoNam, UseNam, CodStr;
    bool SirFound = false;
};

// A snapshot of the tag-type globals that LoadTagTypesValues leaves. TagType fills every member
// from those globals, so the -1 and false defaults are only seen in a default-built value.
struct TRatingCache::TTagType {
    QString Descripn, CustTxt1, CustTxt2;
    int TagCount = -1, TagFront = -1, TagColor = -1, TagSizer = -1, TagBacks = -1;
    int Lbl1lin1 = -1, Lbl1lin2 = -1, Lbl2lin1 = -1, Lbl2lin2 = -1;
    bool PrefixOK = false;
};

namespace {
// The innermost live TRatingCache, or null. Each constructor pushes itself here and each
// destructor restores the one it shadowed.
TRatingCache *activeCache = nullptr;

// Reads the resolved-sire globals as they stand after the LoadASire call in ResolveSire. The
// braces initialise TSire in declaration order, so this list must follow the member order above.
TRatingCache::TSire TakeResolvedSire(const QString &Key, const QString &Label)
{
    return {Key, Label, StuCod, BreCod, SirCod, RegStr, SirCty, LonNam, ShoNam, UseNam, CodStr, SirFound};
}

// The reverse of TakeResolvedSire: writes a cached sire back into the globals, so code that reads
// them afterwards sees what a fresh LoadASire would have left.
void PutResolvedSire(const TRatingCache::TSire &S)
{
    StuCod = S.StuCod;
    BreCod = S.BreCod;
    SirCod = S.SirCod;
    RegStr = S.RegStr;
    SirCty = S.SirCty;
    LonNam = S.LonNam;
    ShoNam = S.ShoNam;
    UseNam = S.UseNam;
    CodStr = S.CodStr;
    SirFound = S.SirFound;
}

// True only when the count runs and finds at least one row. On a failed query it writes *Error,
// which must not be null, and returns false. On success *Error is left as it was, so callers pass
// a fresh QSqlError and test its type afterwards.
bool CountAnyTagTypes(QSqlError *Error)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select Count(*) From TAG_TYPES"))) {
        *Error = q.lastError();
        return false;
    }
    return q.next() && q.value(0).toInt() > 0;
}

// Both the rows read from PENDING_DAMS and the account asked about pass through PadAccNmbr, so
// both sides of the set lookup use the same padding.
QString PendingDamKey(const QString &AccNmbr, qint64 MngmtId)
{
    return PadAccNmbr(AccNmbr) + u'/' + QString::number(MngmtId);
}
} // namespace

// Caches nest: a cache made while another is active shadows it until it is destroyed. Because
// destruction restores m_outer, caches must be destroyed in reverse order of creation, as stack
// objects are.
TRatingCache::TRatingCache() : m_outer(activeCache)
{
    activeCache = this;
}

TRatingCache::~TRatingCache()
{
    // Frees the TSire and TTagType objects the maps own before the outer cache becomes active
    // again.
    Invalidate();
    activeCache = m_outer;
}

TRatingCache *TRatingCache::Active()
{
    return activeCache;
}

// Forgets every answer, so the next question of each kind goes to the database again; -1 in
// m_anyTagTypes means the count is unknown.
void TRatingCache::Invalidate()
{
    qDeleteAll(m_sires);
    m_sires.clear();
    m_partial.clear();
    qDeleteAll(m_tagTypes);
    m_tagTypes.clear();
    m_pendingDams.clear();
    m_pendingRead = false;
    m_anyTagTypes = -1;
}

// Memoised by the raw code, not by the resolved key. Values are heap objects owned by the map, so
// the returned reference stays valid while the hash grows, until Invalidate or destruction.
const TRatingCache::TSire &TRatingCache::ResolveSire(const QString &Code)
{
    auto it = m_sires.constFind(Code);
    if (it == m_sires.constEnd()) {
        QString label;
        const QString key = LoadASire(Code, &label);
        it = m_sires.insert(Code, new TSire(TakeResolvedSire(key, label)));
    }
    return **it;
}

// Memoised by the resolved key; HasMultipleSireOrSireWithPartialId runs at most once per key while
// the cache lives.
bool TRatingCache::SireIsPartial(const QString &Key)
{
    auto it = m_partial.constFind(Key);
    if (it == m_partial.constEnd())
        it = m_partial.insert(Key, HasMultipleSireOrSireWithPartialId(Key));
    return *it;
}

// The first call reads every undecided dam (FDAMSUBM 'N') into a set, and later calls only look
// the key up in it. When the read fails, the call returns false, sets *Error if given, and leaves
// m_pendingRead false, so the next call tries the read again.
bool TRatingCache::IsPendingDam(const QString &AccNmbr, qint64 MngmtId, QSqlError *Error)
{
    if (!m_pendingRead) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("Select FACCNMBR, FMNGMTID From PENDING_DAMS Where FDAMSUBM = 'N'"))) {
            if (Error)
                *Error = q.lastError();
            return false;
        }
        while (q.next())
            m_pendingDams.insert(PendingDamKey(q.value(0).toString(), q.value(1).toLongLong()));
        m_pendingRead = true;
    }
    return m_pendingDams.contains(PendingDamKey(AccNmbr, MngmtId));
}

// Keeps the set in step with dams changed during the batch. Before the first read there is nothing
// to keep, because the read will see the table as it is then.
void TRatingCache::NotePendingDam(const QString &AccNmbr, qint64 MngmtId, bool Pending)
{
    if (!m_pendingRead)
        return; // read from the table when first asked
    if (Pending)
        m_pendingDams.insert(PendingDamKey(AccNmbr, MngmtId));
    else
        m_pendingDams.remove(PendingDamKey(AccNmbr, MngmtId));
}

// m_anyTagTypes is -1 for unknown, then 0 or 1. A failed count is not remembered: it returns false
// with the error, and the next call counts again.
bool TRatingCache::AnyTagTypes(QSqlError *Error)
{
    if (m_anyTagTypes < 0) {
        QSqlError error;
        const bool any = CountAnyTagTypes(&error);
        if (error.type() != QSqlError::NoError) {
            if (Error)
                *Error = error;
            return false;
        }
        m_anyTagTypes = any ? 1 : 0;
    }
    return m_anyTagTypes == 1;
}

// On a miss, LoadTagTypesValues sets the tag-type globals and they are snapshotted. On a hit the
// globals are not touched here; LoadTagType copies the snapshot back into them.
const TRatingCache::TTagType &TRatingCache::TagType(const QString &TypNmbr)
{
    auto it = m_tagTypes.constFind(TypNmbr);
    if (it == m_tagTypes.constEnd()) {
        LoadTagTypesValues(TypNmbr);
        it = m_tagTypes.insert(TypNmbr, new TTagType{Descripn, CustTxt1, CustTxt2, TagCount, TagFront,
                                                     TagColor, TagSizer, TagBacks, Lbl1lin1, Lbl1lin2,
                                                     Lbl2lin1, Lbl2lin2, PrefixOK});
    }
    return **it;
}

// ---------------------------------------------------------------------------------------
// Questions asked through the cache when a batch runs
// ---------------------------------------------------------------------------------------

namespace {

// LoadASire, from memory in a batch: the key, the label and the resolved-sire values.
QString ResolveSire(const QString &Code, QString *Label)
{
    // With an active cache, the cached sire is written back into the globals before returning, so
    // callers see the same global state as after LoadASire. Without a cache, LoadASire answers
    // directly.
    if (TRatingCache *cache = TRatingCache::Active()) {
        const TRatingCache::TSire &s = cache->ResolveSire(Code);
        PutResolvedSire(s);
        if (Label)
            *Label = s.Label;
        return s.Key;
    }
    return LoadASire(Code, Label);
}

bool SireIsPartial(const QString &Key)
{
    if (TRatingCache *cache = TRatingCache::Active())
        return cache->SireIsPartial(Key);
    // Without a cache, every call queries afresh.
    return HasMultipleSireOrSireWithPartialId(Key);
}

// Packs what the sire rules need: the key, whether the sire was found, and the trimmed short name
// and CodStr from the globals that ResolveSire has just set.
TSireResolution ResolvedSire(const QString &Code, QString *Label)
{
    const QString key = ResolveSire(Code, Label);
    return {key, SirFound, ShoNam.trimmed(), CodStr.trimmed()};
}

// The sire's user name, else its short name (the "Sire Short" part of a calf name).
QString SireNameOf(const QString &Code)
{
    // Called for the globals it sets. The user name wins when it is not blank: UseNam "  " with
    // ShoNam " ABC " gives "ABC".
    ResolveSire(Code, nullptr);
    return (UseNam.trimmed().isEmpty() ? ShoNam : UseNam).trimmed();
}

// Leaves the tag-type globals as LoadTagTypesValues would, taken from the cache when one is
// active.
void LoadTagType(const QString &TypNmbr)
{
    TRatingCache *cache = TRatingCache::Active();
    if (!cache) {
        LoadTagTypesValues(TypNmbr);
        return;
    }
    const TRatingCache::TTagType &t = cache->TagType(TypNmbr);
    Descripn = t.Descripn;
    CustTxt1 = t.CustTxt1;
    CustTxt2 = t.CustTxt2;
    TagCount = t.TagCount;
    TagFront = t.TagFront;
    TagColor = t.TagColor;
    TagSizer = t.TagSizer;
    TagBacks = t.TagBacks;
    Lbl1lin1 = t.Lbl1lin1;
    Lbl1lin2 = t.Lbl1lin2;
    Lbl2lin1 = t.Lbl2lin1;
    Lbl2lin2 = t.Lbl2lin2;
    PrefixOK = t.PrefixOK;
}

// TagDataComplete with the sire resolved as the rules resolve it, and TAG_TYPES counted once
// per batch.
bool TagDataCompleteNow()
{
    // Supplies TagDataComplete with a tag-type count and a sire lookup that both go through the
    // active cache, so they match what the field rules saw for the same row.
    TTagDataSources sources;
    sources.AnyTagTypes = [] {
        QSqlError error;
        TRatingCache *cache = TRatingCache::Active();
        // A failed count is reported but still yields false, so a TAG_TYPES that cannot be read is
        // treated as having no tag types.
        const bool any = cache ? cache->AnyTagTypes(&error) : CountAnyTagTypes(&error);
        if (error.type() != QSqlError::NoError)
            ReportDbError(nullptr,
                          QStringLiteral("Errors trying to Open TAG TYPES TABLE for Counting Records."),
                          error);
        return any;
    };
    sources.Sire = [](const QString &id) {
        const TSireResolution r = ResolvedSire(id, nullptr);
        return TTagSire{r.Key, r.ShortName, r.Naab};
    };
    return TagDataComplete(TAccNmbr, TSireReg, sources);
}

QString Stamp()
{
    return LogTimestampNow();
}

QString YesNo(bool B)
{
    return B ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace

// ---------------------------------------------------------------------------------------
// One application
// ---------------------------------------------------------------------------------------

void ResetAppFields()
{
    // Resets the entry fields to the values of a new application; VAppAccp is only logged, not
    // reset.
    const bool trace = TarvoLogWanted();
    if (trace)
        TarvoLogWriteLn(QStringLiteral("    ****  Enter ResetAppFields at: ") + Stamp());
    VAttType = QStringLiteral("N");
    VCounCod = VDamCtry = VRecCtry = QStringLiteral("USA");
    VCalfSex = QStringLiteral("F");
    VDamBree = QStringLiteral("HO");
    VImpStrg = QStringLiteral("20");
    VRegSets = VAccSets = VNamSets = true;
    VOpptSex = VETFrozn = VETMultiSireFlush = VETMultiDonorFlush = VActRush = VAppRqCr = false;
    VLeftEar = VRighEar = VOvPTags = VAPolled = VAccHist = false;
    VReqGent = VReqtCVM = VReqBLAD = VReqCoCo = VReqBY = VReqHP = VDatIsOK = false;
    VRegType = 1;
    VNumCalv = 1;
    VPedReqt = 2;
    VDatBirt = QDate::currentDate();
    VBreeTyp = 0;
    // These -1 values match the Empty values that the column table gives FAETTYPE and the tattoo
    // and freeze columns, so a fresh application and a null column agree.
    VAETType = -1;
    VIDOptio = 4;
    VLeftTat = VRighTat = VLeftFrz = VRighFrz = -1;
    VGenTest = 0;
    VAppIsOK = 0;
    VCalfCol = 0;
    VSerDate = VPrevDat = VRecDate = VTranDat = VAspDate = QDate();
    VDatSubm = QDateTime();
    if (trace)
        TarvoLogWriteLines(
            {QStringLiteral("   VAppAccp = ") + QString::number(VAppAccp) + QStringLiteral("   VAppIsOK = ") +
                 QString::number(VAppIsOK),
             QStringLiteral("        Exit ResetAppFields at: ") + Stamp() + QStringLiteral("  ****")});
}

// Slot i of TAppRow is index i of this table, and LoadFromFields reads table[i] from slot i, so
// inserting or reordering entries shifts every slot. Each entry points at the global its column
// loads into. FINVIND has kind None and no target, so loading skips it.
const std::vector<TAppColumn> &ApplicationColumnTable()
{
    using K = TAppColumnKind;
    static const std::vector<TAppColumn> columns{
        {"FMNGMTID", K::Text, &VMngmtId},
        {"FACCNMBR", K::Text, &VAccNmbr},
        {"FDATBIRT", K::Date, &VDatBirt},
        {"FBARNAME", K::Text, &VBarName},
        {"FUSDACOD", K::Text, &VUSDACod},
        {"FAMIDCOD", K::Text, &VAmIDCod},
        {"FRFIDAIN", K::Text, &VRFIDAIN},
        {"FCOUNCOD", K::Text, &VCounCod},
        {"FCALFSEX", K::Text, &VCalfSex},
        {"FREGSETS", K::Flag, &VRegSets},
        {"FREGTYPE", K::Int, &VRegType},
        {"FCALFCOL", K::Int, &VCalfCol},
        {"FNUMCALV", K::Int, &VNumCalv},
        {"FOPPTSEX", K::Flag, &VOpptSex},
        {"FPEDREQT", K::Int, &VPedReqt},
        {"FSIREREG", K::Text, &VSireReg},
        {"FACDAMID", K::Text, &VAcDamID},
        {"FDAMCTRY", K::Text, &VDamCtry},
        {"FDAMBARN", K::Text, &VDamBarn},
        {"FDAMBREE", K::Text, &VDamBree},
        {"FBREETYP", K::Int, &VBreeTyp},
        {"FSERDATE", K::Date, &VSerDate},
        {"FDATISOK", K::Flag, &VDatIsOK},
        {"FPREVDAT", K::Date, &VPrevDat},
        {"FPREVSIR", K::Text, &VPrevSir},
        {"FAETTYPE", K::Int, &VAETType, -1},
        {"FETFROZN", K::Flag, &VETFrozn},
        {"FRECDATE", K::Date, &VRecDate},
        {"FTRANDAT", K::Date, &VTranDat},
        {"FRECIPID", K::Text, &VRecipID},
        {"FRECCTRY", K::Text, &VRecCtry},
        {"FACTRUSH", K::Flag, &VActRush, 0, false},
        {"FREQCERT", K::Flag, &VAppRqCr},
        {"FACCSETS", K::Flag, &VAccSets},
        {"FIDOPTIO", K::Int, &VIDOptio},
        {"FTYPNMBR", K::Text, &VTypNmbr},
        {"FLEFTEAR", K::Flag, &VLeftEar},
        {"FRIGHEAR", K::Flag, &VRighEar},
        {"FLEFTTAT", K::Int, &VLeftTat, -1},
        {"FRIGHTAT", K::Int, &VRighTat, -1},
        {"FLEFTFRZ", K::Int, &VLeftFrz, -1},
        {"FRIGHFRZ", K::Int, &VRighFrz, -1},
        {"FNAMSETS", K::Flag, &VNamSets},
        {"FCALFNAM", K::Text, &VCalfNam},
        {"FCALFEXT", K::Text, &VCalfExt},
        {"FRANNAM1", K::Text, &VRanNam1, 0, false},
        {"FRANNAM2", K::Text, &VRanNam2, 0, false},
        {"FRANNAM3", K::Text, &VRanNam3, 0, false},
        {"FDATSUBM", K::Stamp, &VDatSubm, 0, false},
        {"FIMPSTRG", K::Text, &VImpStrg, 0, false},
        {"FOVPTAGS", K::Flag, &VOvPTags},
        {"FAPOLLED", K::Flag, &VAPolled},
        {"FACCHIST", K::Flag, &VAccHist, 0, false},
        {"FREQGENT", K::Flag, &VReqGent},
        {"FREQBLAD", K::Flag, &VReqBLAD},
        {"FREQTCVM", K::Flag, &VReqtCVM},
        {"FREQCOCO", K::Flag, &VReqCoCo},
        {"FGENTEST", K::Int, &VGenTest},
        {"FATTTYPE", K::Text, &VAttType},
        {"FAPPISOK", K::Int, &VAppIsOK, 0, false},
        {"FREQBY", K::Flag, &VReqBY},
        {"FREQHP", K::Flag, &VReqHP},
        {"FINVIND", K::None, nullptr, 0, false},
        {"FASPRDAT", K::Date, &VAspDate},
        {"FMLTSRFL", K::Flag, &VETMultiSireFlush},
        {"FMLTDNFL", K::Flag, &VETMultiDonorFlush},
    };
    // Built once on first use; its pointers refer to globals and stay valid for the program's
    // life.
    return columns;
}

// Text is trimmed. A null Int takes the column's Empty value, so a null FLEFTTAT gives -1. A null
// Date or Stamp becomes invalid. Flags go through ReadFlag, and None columns are skipped.
void SetColumnValue(const TAppColumn &Column, const QVariant &Value)
{
    switch (Column.Kind) {
    case TAppColumnKind::Text:
        *static_cast<QString *>(Column.Var) = Value.toString().trimmed();
        break;
    case TAppColumnKind::Int:
        *static_cast<int *>(Column.Var) = Value.isNull() ? Column.Empty : Value.toInt();
        break;
    case TAppColumnKind::Flag:
        *static_cast<bool *>(Column.Var) = ReadFlag(Value);
        break;
    case TAppColumnKind::Date:
        *static_cast<QDate *>(Column.Var) = Value.isNull() ? QDate() : Value.toDate();
        break;
    case TAppColumnKind::Stamp:
        *static_cast<QDateTime *>(Column.Var) = Value.isNull() ? QDateTime() : Value.toDateTime();
        break;
    case TAppColumnKind::None:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Reading rows by position
// ---------------------------------------------------------------------------------------

namespace {
// Columns the rating select reads besides APPLICATIONS' own: the four label-line numbers joined
// from TAG_TYPES and the text row key. Their slots follow the column table's.
constexpr const char *ExtraColumns[] = {"FLB1LIN1", "FLB1LIN2", "FLB2LIN1", "FLB2LIN2", "FROWKEY"};
constexpr size_t ExtraCount = sizeof(ExtraColumns) / sizeof(ExtraColumns[0]);
} // namespace

// A linear search, which is why callers keep the slots they need in statics. It returns -1 for an
// unknown name, and Value treats -1 as a missing column.
int TAppRow::Slot(const char *Column)
{
    const std::vector<TAppColumn> &table = ApplicationColumnTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (qstrcmp(table[i].Name, Column) == 0)
            return int(i);
    for (size_t i = 0; i < ExtraCount; ++i)
        if (qstrcmp(ExtraColumns[i], Column) == 0)
            return int(table.size() + i);
    return -1;
}

int TAppRow::RowKeySlot()
{
    // Looked up once, on first use.
    static const int slot = Slot("FROWKEY");
    return slot;
}

// m_pos[slot] holds that column's position in Layout, or -1 when the layout lacks it. A row read
// from APPLICATIONS alone has no extra columns, so their slots read as null.
TAppRow::TAppRow(const QSqlRecord &Layout)
{
    const std::vector<TAppColumn> &table = ApplicationColumnTable();
    m_pos.reserve(table.size() + ExtraCount);
    for (const TAppColumn &c : table)
        m_pos.push_back(Layout.indexOf(QLatin1StringView(c.Name)));
    for (const char *name : ExtraColumns)
        m_pos.push_back(Layout.indexOf(QLatin1StringView(name)));
}

QVariant TAppRow::Value(int Slot) const
{
    // A slot that is unknown, out of range or missing from the layout reads as a null QVariant,
    // which Text turns into an empty string and Int into its Empty argument.
    if (Slot < 0 || size_t(Slot) >= m_pos.size() || m_pos[size_t(Slot)] < 0)
        return {};
    const int pos = m_pos[size_t(Slot)];
    // Reads from whichever source Use attached: a live query first, then a record, then a value
    // list, the last checked against its size.
    if (m_query)
        return m_query->value(pos);
    if (m_record)
        return m_record->value(pos);
    if (m_values && pos < m_values->size())
        return m_values->at(pos);
    return {};
}

QString TAppRow::Text(int Slot) const
{
    return Value(Slot).toString().trimmed();
}

bool TAppRow::Flag(int Slot) const
{
    return ReadFlag(Value(Slot));
}

int TAppRow::Int(int Slot, int Empty) const
{
    const QVariant v = Value(Slot);
    return v.isNull() ? Empty : v.toInt();
}

QDate TAppRow::Date(int Slot) const
{
    const QVariant v = Value(Slot);
    return v.isNull() ? QDate() : v.toDate();
}

void LoadFromFields(const TAppRow &Row)
{
    const bool trace = TarvoLogWanted();
    if (trace)
        TarvoLogWriteLines({QStringLiteral("    ****  Enter LoadFromFields at: ") + Stamp(),
                            QStringLiteral("                before   VMngmtId : ") + VMngmtId});
    // Every column of the table is loaded, so the row's values replace all entry fields that
    // ResetAppFields sets.
    const std::vector<TAppColumn> &table = ApplicationColumnTable();
    for (size_t i = 0; i < table.size(); ++i)
        SetColumnValue(table[i], Row.Value(int(i)));
    // Overrides the stored flag on every load.
    VActRush = false; // rush service is never offered
    if (trace)
        TarvoLogWriteLines(
            {QStringLiteral("            after   VMngmtId : ") + VMngmtId,
             QStringLiteral("            Exit LoadFromFields at: ") + Stamp() + QStringLiteral("  ****")});
}

void LoadFromFields(const QSqlRecord &Row)
{
    // The layout is the record itself, so every column the record holds gets its slot.
    TAppRow row(Row);
    row.Use(Row);
    LoadFromFields(row);
}

// Without account settings, the application's own type is kept only when its ID option is a tag
// option. With them, assignment priorities 2 and 3 assign a type from the registration, animal,
// dam and sire, and any other priority takes the account's type. It reads the T* globals, so they
// must be loaded first.
QString TagTypeInForce(const QString &OwnType)
{
    if (!TAccSets)
        return IsTagIDOption(TIDOptio) ? OwnType.trimmed() : QString();
    if (TagAssPr != 2 && TagAssPr != 3)
        return ATagType.trimmed();
    return AssignTagType(TRegType, TMngmtId, TCalfSex, TAcDamID, TSireReg);
}

namespace {
// The slots LoadUpdateValidationVars reads, resolved once.
struct TValidationSlots {
    // Each slot is found by name once, when ValidationSlots first builds the static.
    int Lbl1lin1 = TAppRow::Slot("FLB1LIN1"), Lbl1lin2 = TAppRow::Slot("FLB1LIN2");
    int Lbl2lin1 = TAppRow::Slot("FLB2LIN1"), Lbl2lin2 = TAppRow::Slot("FLB2LIN2");
    int CalfNam = TAppRow::Slot("FCALFNAM"), CalfExt = TAppRow::Slot("FCALFEXT");
    int RanNam1 = TAppRow::Slot("FRANNAM1"), RanNam2 = TAppRow::Slot("FRANNAM2");
    int RanNam3 = TAppRow::Slot("FRANNAM3"), MngmtId = TAppRow::Slot("FMNGMTID");
    int AccNmbr = TAppRow::Slot("FACCNMBR"), CalfSex = TAppRow::Slot("FCALFSEX");
    int AcDamID = TAppRow::Slot("FACDAMID"), SireReg = TAppRow::Slot("FSIREREG");
    int DamBarn = TAppRow::Slot("FDAMBARN"), DamCtry = TAppRow::Slot("FDAMCTRY");
    int CounCod = TAppRow::Slot("FCOUNCOD"), USDACod = TAppRow::Slot("FUSDACOD");
    int PrevSir = TAppRow::Slot("FPREVSIR"), RecipID = TAppRow::Slot("FRECIPID");
    int BarName = TAppRow::Slot("FBARNAME"), NamSets = TAppRow::Slot("FNAMSETS");
    int AccSets = TAppRow::Slot("FACCSETS"), RegSets = TAppRow::Slot("FREGSETS");
    int DatIsOK = TAppRow::Slot("FDATISOK"), ETFrozn = TAppRow::Slot("FETFROZN");
    int OvPTags = TAppRow::Slot("FOVPTAGS"), MultiSire = TAppRow::Slot("FMLTSRFL");
    int MultiDonor = TAppRow::Slot("FMLTDNFL"), IDOptio = TAppRow::Slot("FIDOPTIO");
    int RegType = TAppRow::Slot("FREGTYPE"), NumCalv = TAppRow::Slot("FNUMCALV");
    int BreeTyp = TAppRow::Slot("FBREETYP"), DatBirt = TAppRow::Slot("FDATBIRT");
    int SerDate = TAppRow::Slot("FSERDATE"), PrevDat = TAppRow::Slot("FPREVDAT");
    int RecDate = TAppRow::Slot("FRECDATE"), TranDat = TAppRow::Slot("FTRANDAT");
    int AspDate = TAppRow::Slot("FASPRDAT"), AmIDCod = TAppRow::Slot("FAMIDCOD");
    int RFIDAIN = TAppRow::Slot("FRFIDAIN"), TypNmbr = TAppRow::Slot("FTYPNMBR");
};
const TValidationSlots &ValidationSlots()
{
    // Built once, so slot lookups are not repeated for each row.
    static const TValidationSlots slots;
    return slots;
}
} // namespace

void LoadUpdateValidationVars(const TAppRow &Row)
{
    const TValidationSlots &c = ValidationSlots();
    // Cleared first so that nothing from the previous row carries over into this one.
    MissMgID = MissBarn = MissSire = MissMale = MissFeml = MissDmBr = false;
    NatCod = 0;
    TNatCode.clear();

    Lbl1lin1 = Row.Int(c.Lbl1lin1);
    Lbl1lin2 = Row.Int(c.Lbl1lin2);
    Lbl2lin1 = Row.Int(c.Lbl2lin1);
    Lbl2lin2 = Row.Int(c.Lbl2lin2);

    TCalfNam = Row.Text(c.CalfNam);
    TCalfExt = Row.Text(c.CalfExt);
    VRanNam1 = Row.Text(c.RanNam1);
    VRanNam2 = Row.Text(c.RanNam2);
    VRanNam3 = Row.Text(c.RanNam3);
    TMngmtId = Row.Text(c.MngmtId);
    TAccNmbr = Row.Text(c.AccNmbr);
    TCalfSex = Row.Text(c.CalfSex);
    TAcDamID = Row.Text(c.AcDamID);
    TSireReg = Row.Text(c.SireReg);
    TDamBarn = Row.Text(c.DamBarn);
    TDamCtry = Row.Text(c.DamCtry);
    TCounCod = Row.Text(c.CounCod);
    TUSDACod = Row.Text(c.USDACod);
    TPrevSir = Row.Text(c.PrevSir);
    TRecipID = Row.Text(c.RecipID);
    // Kept as read, untrimmed, unlike the other texts.
    TBarName = Row.Value(c.BarName).toString();
    TNamSets = Row.Flag(c.NamSets);
    TAccSets = Row.Flag(c.AccSets);
    TRegSets = Row.Flag(c.RegSets);
    TDatIsOK = Row.Flag(c.DatIsOK);
    TETFrozn = Row.Flag(c.ETFrozn);
    TOvPTags = Row.Flag(c.OvPTags);
    TETMultiSireFlush = Row.Flag(c.MultiSire);
    TETMultiDonorFlush = Row.Flag(c.MultiDonor);
    TIDOptio = Row.Int(c.IDOptio);
    TRegType = Row.Int(c.RegType);
    TNumCalv = Row.Int(c.NumCalv);
    TBreeTyp = Row.Int(c.BreeTyp);
    TDatBirt = Row.Date(c.DatBirt);
    TSerDate = Row.Date(c.SerDate);
    TPrevDat = Row.Date(c.PrevDat);
    TRecDate = Row.Date(c.RecDate);
    TTranDat = Row.Date(c.TranDat);
    TAspDate = Row.Date(c.AspDate);

    // IDs stay text (a 15-digit RFID may begin with a zero); the number is what NatCod holds.
    const QString national = Row.Text(c.AmIDCod);
    // The national ID is taken first and the RFID is used only when it is empty. NatCod becomes 0
    // when the text is not a whole number.
    TNatCode = !national.isEmpty() ? national : Row.Text(c.RFIDAIN);
    if (!TextToInt64(TNatCode, NatCod))
        NatCod = 0;

    // Must come after the account-settings flag, ID option, registration type, animal, sex, dam
    // and sire are set, because TagTypeInForce reads them.
    TTypNmbr = TagTypeInForce(Row.Text(c.TypNmbr));

    // Named by the account. A hand-typed name is never replaced by the prefix alone: by hand,
    // only an empty name takes the prefix (a name that begins with it stays as it is).
    if (TNamSets && (NameOptn == 1 || !NamePref.isEmpty()) && (NameOptn != 0 || TCalfNam.isEmpty())) {
        // While the auto name is built, sire name parts come from SireNameOf, which goes through
        // the cache. The previous hook is put back afterwards.
        const auto saved = SireNameForCalfName;
        SireNameForCalfName = &SireNameOf;
        TCalfNam = GetCalfAutoName();
        SireNameForCalfName = saved;
    }
    // The full name is what NameDiagnostic checks.
    TFullNam = TCalfNam + TCalfExt;
}

void LoadUpdateValidationVars(const QSqlRecord &Row)
{
    TAppRow row(Row);
    row.Use(Row);
    LoadUpdateValidationVars(row);
}

// Writes FieldResults[7] and ErrApp07. The QObject argument is not used. Each check point inside
// SireResult is logged with its key and value.
int SireIDDiagnostic(const QString &Code, QObject *, QString *Label, bool CheckNamingAndTags)
{
    const TSireResolution sire = ResolvedSire(Code, Label);
    TSireRuleValues v;
    v.CheckNamingAndTags = CheckNamingAndTags;
    v.NameUsesSireShort = AccountNameUsesPart(3);
    v.HasTagType = !TTypNmbr.trimmed().isEmpty();
    v.Items = CurrentLabelItems();
    // SireIsPartial is passed so that partial-ID checks also go through the active cache.
    const int result =
        SireResult(Code, sire, v, &SireIsPartial, [](int point, const QString &key, int value) {
            TarvoLogWriteLn(QStringLiteral("SireNAABOrReg ") + QString::number(point) +
                            QStringLiteral(" : ") + key + QStringLiteral(" , Result:  ") +
                            QString::number(value));
        });
    FieldResults[7] = result;
    ErrApp07 = SireLevel(result);
    return result;
}

// Writes FieldResults[11] and ErrApp11. It reads ErrApp10 as earlier steps left it, so in
// ValidateVars its place after the date checks matters.
int PrevSireIDDiagnostic(const QString &Code, QObject *, QString *Label, int RegType)
{
    const int result = PrevSireResult(Code, TBreeTyp, ErrApp10,
                                      [Label](const QString &code) { return ResolvedSire(code, Label); });
    FieldResults[11] = result;
    ErrApp11 = PrevSireLevel(result, RegType);
    return result;
}

// Pads TAccNmbr in the global itself, as a side effect. Writes FieldResults[8] and ErrApp08 even
// when the pending-dam read failed.
int DamIDLevel(const QString &DamID)
{
    TAccNmbr = PadAccNmbr(TAccNmbr);
    QSqlError error;
    // On a read error the lambda records it and answers false, so the dam counts as not pending.
    // The error is reported once, after DamIDResult.
    const auto pendingDam = [&error](qint64 mngmt) {
        if (TRatingCache *cache = TRatingCache::Active())
            return cache->IsPendingDam(TAccNmbr, mngmt, &error);
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("Select 1 From PENDING_DAMS Where FMNGMTID = :FMNGMTID And FACCNMBR = "
                                      ":FACCNMBR And FDAMSUBM = 'N'"))) {
            error = q.lastError();
            return false;
        }
        q.bindValue(QStringLiteral(":FMNGMTID"), mngmt);
        q.bindValue(QStringLiteral(":FACCNMBR"), TAccNmbr);
        if (!q.exec()) {
            error = q.lastError();
            return false;
        }
        return q.next();
    };
    const int result = DamIDResult(DamID, TRegType, TDamCtry, pendingDam);
    if (error.type() != QSqlError::NoError) {
        const QString engine = error.text().trimmed();
        ErrorMessage(nullptr,
                     QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Testing ID Level.\n") +
                         engine);
        TarvoLogError(QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Testing ID Level."),
                      engine);
    }
    FieldResults[8] = result;
    ErrApp08 = DamIDErrLevel(result, TRegType, DamID);
    return result;
}

// Reads the CustTxt1, CustTxt2 and Descripn globals, so it must follow LoadTagType for the same
// type, as it does in RateLoadedApplication. It is empty when there is no type or neither text
// holds a record separator.
QString TagTypeTextsMessage(const QString &TypNmbr)
{
    if (TypNmbr.trimmed().isEmpty() || (!HasRecordSeparator(CustTxt1) && !HasRecordSeparator(CustTxt2)))
        return QString();
    return QCoreApplication::translate("ApplicationRating",
                                       "INCOMPLETE: The custom texts of the tag type \"%1\" hold a comma or "
                                       "a line break. Please correct them on the Tag Types screen.")
        .arg(Descripn.trimmed());
}

// The status is 0 when nothing blocks the application, 1 when a picture is needed, a rule fails or
// a custom text is bad, and 3 when tag data is incomplete. Each step runs only while the status is
// still 0, so 1 takes precedence over 3.
int ApplicationLevel(const QString &TypNmbr, int TgAssPr, int Index, bool OrderTgs, bool UseAccSets)
{
    int result = 0;
    int check = 0;
    const bool trace = TarvoLogWanted();
    // Each call logs the next step number with the status so far.
    const auto logged = [&result, &check, trace] {
        if (trace)
            TarvoLogWriteLn(QStringLiteral("ApplicationLevel ") + QString::number(check++) +
                            QStringLiteral(" : ") + QString::number(result));
    };
    if (trace)
        TarvoLogWriteLines({QStringLiteral("Entering ApplicationLevel "),
                            QStringLiteral("ApplicationLevel  ATypNmbr : ") + TypNmbr,
                            QStringLiteral("ApplicationLevel  ATgAssPr : ") + QString::number(TgAssPr),
                            QStringLiteral("ApplicationLevel  AIndex : ") + QString::number(Index),
                            QStringLiteral("ApplicationLevel UseAccSets :  ") + YesNo(UseAccSets),
                            QStringLiteral("ApplicationLevel OrderTgs :  ") + YesNo(OrderTgs),
                            QStringLiteral("ApplicationLevel  : ") + QString::number(result)});
    // A needed picture settles the status at 1 before any rule is looked at.
    if (PictNeed)
        result = 1;
    logged();
    if (result == 0) {
        // Level 2 of every rule is a warning, a national ID outside its tag series (ErrApp05 2)
        // included: a tag used out of order is still submitted.
        for (int field = 1; field <= 17; ++field) // ErrorLevelOf(16) is 0: there is no level 16
            if (const int level = ErrorLevelOf(field); level != 0 && level != 2)
                result = 1;
        // A custom text holding a comma or line break is treated like a failed rule.
        if (!TagTypeTextsMessage(TypNmbr).isEmpty())
            result = 1;
        logged();
    }
    const bool noType = TypNmbr.trimmed().isEmpty();
    // With account settings, priority 1 needs only complete tag data, and priorities 2 and 3 also
    // need a type: priority 2 with an empty type gives 3. Any other priority keeps 0.
    if (result == 0 && UseAccSets) {
        if (TgAssPr == 1)
            result = TagDataCompleteNow() ? 0 : 3;
        else if (TgAssPr == 2 || TgAssPr == 3)
            result = noType || !TagDataCompleteNow() ? 3 : 0;
        logged();
    } else if (result == 0) {
        // Without account settings, an empty type is incomplete only when the ID option is a tag
        // option or tags are ordered.
        if (noType && (IsTagIDOption(Index) || OrderTgs))
            result = 3;
        logged();
    }
    return result;
}

// The third to fifth arguments are not used. A management ID that is not a whole number is
// reported as no duplicate, without a query. A failed query is reported, sets *Failed, and answers
// true, so the caller treats the application as a duplicate.
bool IsDuplicatedApplication(const QString &MngmtId, const QString &AccNmbr, const QString &, const QString &,
                             bool, bool *Failed)
{
    if (Failed)
        *Failed = false;
    qint64 mngmt = 0;
    if (!TextToInt64(MngmtId.trimmed(), mngmt)) // FMNGMTID holds numbers only
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral(
        "Select Count(*) From APPLICATIONS Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR "
        "And FACCHIST = 'N'"));
    if (prepared) {
        q.bindValue(QStringLiteral(":FMNGMTID"), mngmt);
        q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(AccNmbr));
    }
    if (!prepared || !q.exec() || !q.next()) {
        const QString engine = q.lastError().text().trimmed();
        ErrorMessage(nullptr,
                     QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.\n") +
                         engine);
        TarvoLogError(QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking. "),
                      engine);
        if (Failed)
            *Failed = true;
        return true;
    }
    // True when at least one non-history row has this management ID and padded account.
    return q.value(0).toInt() > 0;
}

// Clears all levels and results, then runs each field rule, and each rule writes its own
// FieldResults entry or ErrApp level. LoadTagType comes last so the tag-type globals match
// TTypNmbr when ApplicationLevel reads them.
void ValidateVars()
{
    ClearErrorLevels();
    FieldResults.fill(0);
    PictNeed = false;
    VSirIsOK = false;
    IsValidBirthDate(TDatBirt);
    IsValidBarnName(TBarName, TTypNmbr, TNamSets);
    FieldResults[4] = IsValidUSDA(TUSDACod);
    SireIDDiagnostic(TSireReg, nullptr, nullptr, true);
    DamIDLevel(TAcDamID);
    IsValidDamBarn(TDamBarn, TTypNmbr, TNamSets);
    if (TPrevDat.isValid())
        IsValidPreviousDate(TRegType, TPrevDat, TDatBirt);
    ServiceDateLevel(TNumCalv, TBreeTyp, TRegType, TDatIsOK, TPrevDat, TSerDate, TDatBirt);
    PrevSireIDDiagnostic(TPrevSir, nullptr, nullptr, TRegType);
    IsValidRecoveryDate(TRecDate, TTranDat);
    IsValidTransferDate(TNumCalv, TRecDate, TDatBirt, TTranDat);
    IsValidAspirationDate(TAspDate, TRecDate);
    IsValidRecipID(TRecipID);
    qint64 mngmt = 0;
    // A management ID that is not a number is checked as 0.
    if (!TextToInt64(TMngmtId, mngmt))
        mngmt = 0;
    FieldResults[5] = IsValidNationalID(TAccSets, TIDOptio, mngmt, TNatCode);
    NameDiagnostic(TFullNam);
    LoadTagType(TTypNmbr);
}

// ---------------------------------------------------------------------------------------
// Batch rating
// ---------------------------------------------------------------------------------------

QString RatingSelect(const QString &Where)
{
    // The joined label lines are null when the application has no matching tag type. FROWKEY is
    // the eight-byte record key padded with eight zero bytes and shown as UUID text. Where is
    // appended as it is given.
    return QStringLiteral("Select A.*, T.FLB1LIN1, T.FLB1LIN2, T.FLB2LIN1, T.FLB2LIN2, "
                          "Uuid_To_Char(A.RDB$DB_KEY || X'0000000000000000') As FROWKEY From APPLICATIONS A "
                          "Left Join TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR Where ") +
           Where;
}

// Key is spliced into the SQL as text, so callers pass a placeholder such as "?" or ":K0". The
// history test keeps an update from touching a row that has moved to history since it was read.
QString RatingRowCondition(const QString &Key)
{
    // The record key travels as text (the driver carries no raw bytes): the eight bytes of the
    // key, padded to sixteen, in the engine's own UUID notation, and back.
    return QStringLiteral("RDB$DB_KEY = Cast(Substring(Char_To_Uuid(") + Key +
           QStringLiteral(") From 1 For 8) As Char(8) Character Set Octets) And FACCHIST = 'N'");
}

// Expects the account values and the T* globals to be loaded already. The ID option and tag
// ordering come from the account when the application uses account settings, and from the
// application otherwise. Levels are filled for fields 1 to 17; index 0 is left as it is.
TRating RateLoadedApplication()
{
    ValidateVars();
    TRating rating;
    rating.Status = ApplicationLevel(TTypNmbr, TagAssPr, TAccSets ? IDOption : TIDOptio,
                                     TAccSets ? OvrPrTag : TOvPTags, TAccSets);
    for (int field = 1; field <= 17; ++field)
        rating.Levels[size_t(field)] = ErrorLevelOf(field);
    rating.Results = FieldResults;
    return rating;
}

// Loads the row's account first because LoadUpdateValidationVars and the rules read account
// settings. That account stays loaded afterwards; nothing restores the previous one.
TRating RateStoredApplication(const TAppRow &Row)
{
    static const int account = TAppRow::Slot("FACCNMBR");
    LoadSomeAccountValues(Row.Text(account));
    LoadUpdateValidationVars(Row);
    return RateLoadedApplication();
}

TRating RateStoredApplication(const QSqlRecord &Row)
{
    // The layout comes from the record itself, so the joined columns are present only if the
    // record holds them.
    TAppRow row(Row);
    row.Use(Row);
    return RateStoredApplication(row);
}

namespace {
// Writes what a pass stores, many rows per round trip: the rows wait in a batch that one
// EXECUTE BLOCK of keyed updates stores (over a database server every statement is a round
// trip; a batch makes them one per batch). A block is atomic: when it fails, its rows are
// stored again one by one, so each failing row is reported on its own, as it would be alone.
class TPassWriter {
public:
    // m_single updates one row with positional values followed by the key; m_block does the same
    // for m_rows rows. One column gives 256 / 2 = 128 rows per block, and 40 columns give 256 / 41
    // = 6, raised to 8.
    explicit TPassWriter(const TRatingPass &Pass) : m_pass(Pass)
    {
        QStringList set;
        for (const QString &column : Pass.Columns)
            set << column + QStringLiteral(" = ?");
        for (const QString &column : Pass.Columns)
            m_slots.push_back(TAppRow::Slot(column.toLatin1().constData()));
        m_single = DmdTarvoData->newQuery();
        m_single.prepare(UpdateText(set.join(QStringLiteral(", ")), QStringLiteral("?")));
        // Few parameters per block keep the message well inside the engine's limits.
        m_rows = std::max(8, 256 / int(Pass.Columns.size() + 1));
        QStringList params, body;
        for (int row = 0; row < m_rows; ++row) {
            QStringList rowSet;
            for (int c = 0; c < Pass.Columns.size(); ++c) {
                const QString name = QStringLiteral("V%1_%2").arg(row).arg(c);
                // Each value is typed as its column and each key as 36-character ASCII, the length
                // of the UUID text key.
                params << name + QStringLiteral(" Type Of Column APPLICATIONS.") + Pass.Columns[c] +
                              QStringLiteral(" = ?");
                rowSet << Pass.Columns[c] + QStringLiteral(" = :") + name;
            }
            const QString key = QStringLiteral("K%1").arg(row);
            params << key + QStringLiteral(" Char(36) Character Set ASCII = ?");
            body << UpdateText(rowSet.join(QStringLiteral(", ")), u':' + key) + u';';
        }
        m_block = DmdTarvoData->newQuery();
        m_block.prepare(QStringLiteral("Execute Block (") + params.join(QStringLiteral(", ")) +
                        QStringLiteral(") As Begin ") + body.join(u' ') + QStringLiteral(" End"));
    }

    // Stores Values (in the order of Columns) for Row, with the batch it completes; rows that
    // could not be stored are counted in Failed. A row that already holds the values is left
    // alone: an update would make a new version of it for nothing, and on a shared server it
    // would hold the row against another computer's save for the rest of the pass and make that
    // save's loaded version look changed. Only whole numbers are compared (texts may differ in
    // padding or null against empty, so they are always written).
    void Add(const TAppRow &Row, QVariantList Values)
    {
        // A pass without columns always queues its row. Otherwise the row is skipped only when
        // every column compares equal as a whole number.
        bool same = !m_slots.empty();
        for (size_t c = 0; same && c < m_slots.size(); ++c)
            same = SameNumber(Row.Value(m_slots[c]), Values[qsizetype(c)]);
        if (same)
            return;
        // The key goes last, matching the placeholder order in both the single update and each row
        // of the block.
        Values << Row.Key();
        m_batch.push_back(std::move(Values));
        // A full batch is written at once, so at most m_rows rows wait.
        if (int(m_batch.size()) == m_rows)
            Flush();
    }

    void Flush()
    {
        if (m_batch.empty())
            return;
        // Binds the queued rows in order, each with its values and then its key.
        int position = 0;
        for (const QVariantList &values : m_batch)
            for (const QVariant &value : values)
                m_block.bindValue(position++, value);
        // Unused places of the last batch name no row (a null key matches none).
        const QVariant none(QMetaType::fromType<QString>());
        // Without this padding, the unused placeholders of a short last batch would keep values
        // from the previous block.
        for (size_t row = m_batch.size(); row < size_t(m_rows); ++row) {
            for (int c = 0; c < m_pass.Columns.size(); ++c)
                m_block.bindValue(position++, none);
            m_block.bindValue(position++, none);
        }
        // On block failure each row is stored alone; each row that still fails is reported with
        // the pass's UpdateError and counted in Failed.
        if (!m_block.exec()) {
            for (const QVariantList &values : m_batch) {
                for (int i = 0; i < values.size(); ++i)
                    m_single.bindValue(i, values[i]);
                if (!m_single.exec()) {
                    ReportDbError(nullptr, m_pass.UpdateError, m_single.lastError());
                    ++Failed;
                }
            }
        }
        m_batch.clear();
    }

    int Failed = 0;

private:
    // Only integer types count; a double or a text holding a number is never whole here, so it is
    // always written.
    static bool IsWhole(const QVariant &V)
    {
        switch (V.metaType().id()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
        }
    }
    // A stored Int 1 against a new 1 is skipped, while a stored null against a new 0 is written.
    static bool SameNumber(const QVariant &Stored, const QVariant &Value)
    {
        return !Stored.isNull() && !Value.isNull() && IsWhole(Stored) && IsWhole(Value) &&
               Stored.toLongLong() == Value.toLongLong();
    }

    QString UpdateText(const QString &Set, const QString &Key) const
    {
        // The pass's own condition, if any, is ANDed onto the key condition.
        QString where = RatingRowCondition(Key);
        if (!m_pass.RowCondition.isEmpty())
            where += QStringLiteral(" And ") + m_pass.RowCondition;
        return QStringLiteral("Update APPLICATIONS Set ") + Set + QStringLiteral(" Where ") + where;
    }

    // A reference: the pass must outlive the writer.
    const TRatingPass &m_pass;
    QSqlQuery m_single, m_block;
    int m_rows = 0;
    std::vector<int> m_slots; // each column's place in the row read (-1: not read)
    // Each entry holds a row's values with its key last.
    std::vector<QVariantList> m_batch;
};
} // namespace

TRatingRun RunRatingPass(const TRatingPass &Pass)
{
    // Slots are looked up once for the program's life.
    static const int accountSlot = TAppRow::Slot("FACCNMBR");
    static const int mngmtSlot = TAppRow::Slot("FMNGMTID");
    TRatingRun run;
    TLogBatch log;
    TCollectedErrors errors;
    // Active for the whole pass, so every rule and lookup below shares it; it is dropped on each
    // return.
    TRatingCache cache;
    // The account the user has loaded is saved, so it can be made current again at the end.
    const QString current = HAccNmbr;

    QSqlQuery rows = DmdTarvoData->newQuery();
    rows.setForwardOnly(true);
    QString where = QStringLiteral("A.FACCHIST = 'N'");
    if (!Pass.Where.isEmpty())
        where += QStringLiteral(" And ") + Pass.Where;
    // Ordering by account and management ID puts rows that share a key next to each other and lets
    // account values load once per account.
    rows.prepare(RatingSelect(where) + QStringLiteral(" Order By A.FACCNMBR, A.FMNGMTID"));
    // Each bind name gets a leading colon, so Binds holds names without one.
    for (auto it = Pass.Binds.begin(); it != Pass.Binds.end(); ++it)
        rows.bindValue(u':' + it.key(), it.value());
    // A failed select returns with SelectFailed set and nothing rated or stored.
    if (!rows.exec()) {
        ReportDbError(nullptr, Pass.SelectError, rows.lastError());
        run.SelectFailed = true;
        run.Errors = errors.texts();
        return run;
    }
    TPassWriter writer(Pass);
    // The row reads the live query, so each next() changes what it sees.
    TAppRow row(rows.record());
    row.Use(rows);
    QVariantList values;
    QString loaded, lastAccount, lastMngmt;
    bool first = true;
    while (rows.next()) {
        const QString account = row.Text(accountSlot);
        const QString mngmt = row.Text(mngmtSlot);
        // The select is in key order: rows that share a key follow each other.
        if (!first && account == lastAccount && mngmt == lastMngmt &&
            (run.SharedKeys.isEmpty() || run.SharedKeys.constLast() != qMakePair(account, mngmt))) {
            run.SharedKeys.append({account, mngmt});
            TarvoLogWriteLn(QStringLiteral("Pending applications share account ") + account +
                            QStringLiteral(" and management ID ") + mngmt +
                            QStringLiteral(": each is rated and stored on its own."));
        }
        lastAccount = account;
        lastMngmt = mngmt;
        // Account values are reloaded only when the account changes; the first row always loads.
        if (first || account != loaded) {
            LoadSomeAccountValues(account);
            loaded = account;
            first = false;
        }
        LoadUpdateValidationVars(row);
        // Prepare runs after the row's globals are loaded and before rating, so it can adjust
        // them.
        if (Pass.Prepare)
            Pass.Prepare(row);
        const TRating rating = RateLoadedApplication();
        values.clear();
        // Store must fill values in the order of Pass.Columns.
        Pass.Store(row, rating, values);
        writer.Add(row, values);
        ++run.Rated;
        if (RatingProgress)
            RatingProgress(run.Rated);
        // Statuses outside the size of Counts are rated but not counted.
        if (rating.Status >= 0 && rating.Status < int(run.Counts.size()))
            ++run.Counts[size_t(rating.Status)];
        if (Pass.OnRated)
            Pass.OnRated(row, rating);
    }
    // Writes the last, partly filled batch before the commit.
    writer.Flush();
    run.Failed = writer.Failed;
    // After committing, the saved account is reloaded, or the account fields are reset when none
    // was loaded.
    DmdTarvoData->hardCommit();
    // The account the user works with is current again.
    if (current.isEmpty())
        ResetAccFields();
    else
        LoadSomeAccountValues(current);
    run.Errors = errors.texts();
    return run;
}

// Rates every pending non-history application, or only one account's when AccNmbr is not blank,
// and stores each status in FAPPISOK.
TRatingRun
RatePendingApplications(const QString &AccNmbr,
                        const std::function<void(const TAppRow &Row, const TRating &Rating)> &OnRated)
{
    TRatingPass pass;
    // A blank account rates every account.
    if (!AccNmbr.trimmed().isEmpty()) {
        pass.Where = QStringLiteral("A.FACCNMBR = :FACCNMBR");
        pass.Binds.insert(QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed()));
    }
    pass.Columns = {QStringLiteral("FAPPISOK")};
    // One value per row, the status, matching the single column.
    pass.Store = [](const TAppRow &, const TRating &rating, QVariantList &values) {
        values << rating.Status;
    };
    pass.SelectError =
        QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Rating Applications (S.Q.).");
    pass.UpdateError =
        QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Rating Applications (U.Q.).");
    pass.OnRated = OnRated;
    return RunRatingPass(pass);
}
