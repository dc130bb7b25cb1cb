/*
 * Builds the files of a submission from the process-wide values of the loaded application and
 * account: file names, the 52-field submission record, the identification line and the tests
 * request form. Each record or line is first checked for a PIN or administrator ID beyond four
 * digits and for items holding a comma or line break, and is otherwise returned as an empty string
 * with a TExportFault. Sire and tag look-ups go through TExportLookupsAccess, which answers from
 * the innermost live TExportLookups when one exists. The record must be built before the
 * identification line, because the line reads the sire values the record's look-up leaves behind.
 */
#include "SubmissionFiles.h"

#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoUtils.h"
#include "accounts/Sires.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"
#include "tags/TagOrdering.h"
#include "tags/TagTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <array>

namespace {

// ---------------------------------------------------------------------------------------
// Windows-1252
// ---------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------
// Small formatters
// ---------------------------------------------------------------------------------------

QString Entry(const QStringList &List, int Index)
{
    // An index outside the list gives an empty string instead of failing; e.g. Entry(IDColors, 2)
    // or Entry(IDColors, -1) is "" because IDColors holds two entries.
    return Index >= 0 && Index < List.size() ? List.at(Index) : QString();
}

QString TrueFalse(bool B)
{
    // The English words used in the activity log's tests line.
    return B ? QStringLiteral("True") : QStringLiteral("False");
}

// Tattoos and freeze brands: 1 the farm letters, 2 the management ID, anything else empty.
QString MarkText(int Option)
{
    // Only marks 1 and 2 produce text; 0 or any other value leaves the tattoo or brand field
    // empty.
    if (Option == 1)
        return VFarmLet;
    if (Option == 2)
        return VMngmtId;
    return QString();
}

// Breeding types 2 and 3 gate the ET fields 28 to 30 and 51 to 52 of the record.
bool IsEmbryoTransfer()
{
    return VBreeTyp == 2 || VBreeTyp == 3;
}

// The range four digits can hold: 0 to 9999, so 10000 or -1 is rejected.
bool FitsFourDigits(int N)
{
    return N >= 0 && N <= 9999;
}

// ---------------------------------------------------------------------------------------
// Texts of the faults
// ---------------------------------------------------------------------------------------

const char *const PinTooLong = QT_TRANSLATE_NOOP(
    "SubmissionFiles", "The submission record of application %1 cannot be written: the PIN %2 does not fit "
                       "in four digits (Too many characters in number).");
// isAccountFault compares Source with this pointer and PinTooLong by address, so a fault must
// carry these constants themselves; a copy of the same text would not count as an account fault.
const char *const AdminTooLong = QT_TRANSLATE_NOOP(
    "SubmissionFiles", "The submission record of application %1 cannot be written: the administrator ID %2 "
                       "does not fit in four digits (Too many characters in number).");
const char *const RecordSeparator = QT_TRANSLATE_NOOP(
    "SubmissionFiles", "The submission record of application %1 cannot be written: %2 \"%3\" "
                       "holds a comma or a line break.");
// Used by CreateAmIDLine; RecordSeparator by the record, so the message says which of the two
// cannot be written.
const char *const LineSeparator =
    QT_TRANSLATE_NOOP("SubmissionFiles", "The identification line of application %1 cannot be written: %2 "
                                         "\"%3\" holds a comma or a line break.");

// The names of the 52 fields of the record.
constexpr std::array<const char *, ExportRecordFields> FieldNames{
    QT_TRANSLATE_NOOP("SubmissionFiles", "Breed"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "ID method"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Build number"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Account code"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "PIN"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Management ID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Barn name"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Tag product code"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "RFID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "USDA tag"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Left ear tattoo"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Right ear tattoo"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "National ID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Calf name"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Birth date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Color"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sex"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sire registration"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sire NAAB code"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Dam"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Breeding type"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Service date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Previous service date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Previous service sire"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Previous service date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Number of calves"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Opposite-sex twin"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "ET type"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Embryo recovery date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Embryo transfer date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Recipient"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Pedigree request"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Left side freeze brand"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Right side freeze brand"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Registration block"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Import and label block"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Dam barn name"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sire short name"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Number of tags"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Custom text A"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Custom text B or prefix"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Country code"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Association member number"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "DHIA code"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Farm prefix"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Polled"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Tests requested"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Genomic test"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "ET flag"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Aspiration date"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Multi-sire flush"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Multi-donor flush"),
};

// The names of the eight items of the identification line.
constexpr std::array<const char *, 8> LineItemNames{
    QT_TRANSLATE_NOOP("SubmissionFiles", "Management ID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "National ID or RFID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sire country"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Sire registration"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Dam country"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Dam ID"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Dam barn name"),
    QT_TRANSLATE_NOOP("SubmissionFiles", "Registration type"),
};

// A null Fault makes the call a no-op, so builders can be called without one. Source and Field
// point to the static sentences above, so the fault stays valid after the builder returns.
// VMngmtId is read now, naming the application whose record is being built.
void SetFault(TExportFault *Fault, const char *Source, const char *Field, const QString &Value)
{
    if (!Fault)
        return;
    Fault->Source = Source;
    Fault->Field = Field;
    Fault->MngmtId = VMngmtId;
    Fault->Value = Value;
}

// Joins the items with Separator (after every item when Terminated) once none of them holds a
// comma or a line break; "" and the fault otherwise.
template <size_t N>
QString JoinItems(const std::array<QString, N> &Items, const std::array<const char *, N> &Names,
                  const char *Sentence, bool Terminated, TExportFault *Fault)
{
    // Sums every item's length plus one separator; with Terminated that is exactly the result's
    // length, without it one character more than needed.
    qsizetype length = 0;
    for (size_t i = 0; i < N; ++i) {
        // Stops at the first offending item in field order and returns before anything is joined,
        // so the fault names the earliest bad field.
        if (HasRecordSeparator(Items[i])) {
            SetFault(Fault, Sentence, Names[i], Items[i]);
            return QString();
        }
        length += Items[i].size() + 1;
    }
    QString text;
    text.reserve(length);
    for (size_t i = 0; i < N; ++i) {
        // Terminated gives "a,b,c," (record style); otherwise "a,b,c" (identification line style).
        if (i > 0 && !Terminated)
            text += u',';
        text += Items[i];
        if (Terminated)
            text += u',';
    }
    return text;
}

// Used both in the tests form heading and in each application's line, so the X marks fall in the
// heading's columns.
const QString ColumnGap = QStringLiteral("   "); // myTab

// The innermost live TExportLookups, or null; each one remembers the previous value in m_outer.
TExportLookups *activeLookups = nullptr;

} // namespace

// ---------------------------------------------------------------------------------------
// Look-ups of a run
// ---------------------------------------------------------------------------------------

struct TExportLookups::TSire {
    // The export result plus the four sire globals GetSireInfo leaves, so a cached answer can
    // restore them as a fresh call would.
    QString Result, RegStrg, SireCty, ShoName, UseName;
};

struct TExportLookups::TTag {
    // The tag type's product code and the P… label settings GetTagSerialID leaves.
    QString Code, TagDesc, CusTxt1, CusTxt2;
    int TagCoun = 0, Lb1Ln1 = 0, Lb1Ln2 = 0, Lb2Ln1 = 0, Lb2Ln2 = 0;
};

// Pushes itself onto the chain: the one already active becomes m_outer and this one answers
// look-ups until destroyed.
TExportLookups::TExportLookups() : m_outer(activeLookups)
{
    activeLookups = this;
}

TExportLookups::~TExportLookups()
{
    // m_sires and m_tags own their entries; m_prevSires holds plain strings and needs no deletion.
    qDeleteAll(m_sires);
    qDeleteAll(m_tags);
    // Restores the outer one, so nested instances must be destroyed in reverse order of
    // construction, as scopes do.
    activeLookups = m_outer;
}

TExportLookups *TExportLookups::Active()
{
    return activeLookups;
}

// A friend of TExportLookups, so these helpers can reach its private hashes.
struct TExportLookupsAccess {
    // GetSireInfo of the service sire: the export part and the sire values it leaves (VRegStrg,
    // VSireCty, VShoName, VUseName).
    static QString SireInfo(const QString &Code)
    {
        // Without a live TExportLookups every call reaches the database through GetSireInfo.
        TExportLookups *l = activeLookups;
        if (!l)
            return GetSireInfo(Code, true, false);
        // The first call for a code runs GetSireInfo and snapshots its result and globals; later
        // calls with the same code within the run reuse the snapshot.
        auto it = l->m_sires.constFind(Code);
        if (it == l->m_sires.constEnd()) {
            auto *s = new TExportLookups::TSire;
            s->Result = GetSireInfo(Code, true, false);
            s->RegStrg = VRegStrg;
            s->SireCty = VSireCty;
            s->ShoName = VShoName;
            s->UseName = VUseName;
            it = l->m_sires.insert(Code, s);
        }
        // The globals are set on both paths; after a miss they already hold these values, after a
        // hit they are replaced by the cached sire's.
        VRegStrg = (*it)->RegStrg;
        VSireCty = (*it)->SireCty;
        VShoName = (*it)->ShoName;
        VUseName = (*it)->UseName;
        return (*it)->Result;
    }

    // LoadASire of the previous sire: its key.
    static QString PrevSire(const QString &Code)
    {
        // Only the returned key is kept per code; unlike the sire and tag caches, no globals are
        // snapshotted.
        TExportLookups *l = activeLookups;
        if (!l)
            return LoadASire(Code);
        auto it = l->m_prevSires.constFind(Code);
        if (it == l->m_prevSires.constEnd())
            it = l->m_prevSires.insert(Code, LoadASire(Code));
        return *it;
    }

    // GetTagSerialID: the product code and the tag type's label settings (P…).
    static QString TagSerialID(const QString &TypNmbr)
    {
        // Same pattern keyed by tag type number: the first call runs GetTagSerialID and snapshots
        // the P… settings.
        TExportLookups *l = activeLookups;
        if (!l)
            return GetTagSerialID(TypNmbr);
        auto it = l->m_tags.constFind(TypNmbr);
        if (it == l->m_tags.constEnd()) {
            auto *t = new TExportLookups::TTag;
            t->Code = GetTagSerialID(TypNmbr);
            t->TagDesc = PTagDesc;
            t->CusTxt1 = PCusTxt1;
            t->CusTxt2 = PCusTxt2;
            t->TagCoun = PTagCoun;
            t->Lb1Ln1 = Plb1lin1;
            t->Lb1Ln2 = Plb1lin2;
            t->Lb2Ln1 = Plb2lin1;
            t->Lb2Ln2 = Plb2lin2;
            it = l->m_tags.insert(TypNmbr, t);
        }
        // Restores the P… settings so the later record fields read this tag type's labels, not
        // those of the last type looked up.
        const TExportLookups::TTag &t = **it;
        PTagDesc = t.TagDesc;
        PCusTxt1 = t.CusTxt1;
        PCusTxt2 = t.CusTxt2;
        PTagCoun = t.TagCoun;
        Plb1lin1 = t.Lb1Ln1;
        Plb1lin2 = t.Lb1Ln2;
        Plb2lin1 = t.Lb2Ln1;
        Plb2lin2 = t.Lb2Ln2;
        return t.Code;
    }
};

// ---------------------------------------------------------------------------------------
// Windows-1252 text
// ---------------------------------------------------------------------------------------

bool WriteAnsiLine(QIODevice &Device, const QString &Line)
{
    // A failed write (-1) or a short one both return false; e.g. "AB" becomes four bytes and true
    // needs all four written. The default empty Line writes only CR LF.
    const QByteArray bytes = EncodeWindows1252(Line) + "\r\n";
    return Device.write(bytes) == bytes.size();
}

// ---------------------------------------------------------------------------------------
// File names
// ---------------------------------------------------------------------------------------

QString ArchiveFolder()
{
    // Used by NameSubmissionFiles when no folder is given.
    return MainProgPath + QStringLiteral("Archive/");
}

QString SequenceText(int Sequence)
{
    return PrependZeroes(QString::number(Sequence), 3);
}

TSubmissionFileNames SubmissionFileNames(const QString &AccCode, int Sequence)
{
    // Blanks around the account code are dropped; e.g. " AB1 " with sequence 7 gives "AB1.007",
    // "AB1id.007", "AB1rm.007", "AB1hf.007" and "AB1(007).zip".
    const QString code = AccCode.trimmed();
    const QString nnn = SequenceText(Sequence);
    TSubmissionFileNames names;
    names.Sequence = Sequence;
    names.SubFile = code + u'.' + nnn;
    names.AmdFile = code + QStringLiteral("id.") + nnn;
    names.ReaFile = code + QStringLiteral("rm.") + nnn;
    names.TstFile = code + QStringLiteral("hf.") + nnn;
    names.ZipFile = code + u'(' + nnn + QStringLiteral(").zip");
    return names;
}

TSubmissionFileNames NameSubmissionFiles(const QString &AccCode, int Sequence, const QString &Folder)
{
    const QDir dir(Folder.isEmpty() ? ArchiveFolder() : Folder);
    // Only the submission file is checked; e.g. with AB1.007 and AB1.008 already present, sequence
    // 7 moves to 9 whatever other files of those numbers exist.
    while (QFileInfo::exists(dir.filePath(SubmissionFileNames(AccCode, Sequence).SubFile)))
        ++Sequence;
    return SubmissionFileNames(AccCode, Sequence);
}

// ---------------------------------------------------------------------------------------
// Codes
// ---------------------------------------------------------------------------------------

QString IDMethodCode(int IDOption, bool TagsOrdered)
{
    // Options 0 to 3 get a leading "3" when tags are ordered: option 1 gives "2" or "32". Options
    // 4 to 7 ignore ordering; 8 and 12 give "13"; every other value, including 9 to 11 and
    // negatives, gives "0".
    const QString s = TagsOrdered ? QStringLiteral("3") : QString();
    switch (IDOption) {
    case 0:
        return s + u'1';
    case 1:
        return s + u'2';
    case 2:
        return s + u'3';
    case 3:
        return s + u'4';
    case 4:
        return QStringLiteral("5");
    case 5:
        return QStringLiteral("6");
    case 6:
        return QStringLiteral("7");
    case 7:
        return QStringLiteral("8");
    case 8:
    case 12:
        return QStringLiteral("13");
    default:
        return QStringLiteral("0");
    }
}

// ---------------------------------------------------------------------------------------
// Faults
// ---------------------------------------------------------------------------------------

bool TExportFault::isAccountFault() const
{
    // Compared by address with the two account sentences.
    return Source == PinTooLong || Source == AdminTooLong;
}

QString TExportFault::text() const
{
    // An empty fault has no sentence and gives an empty text.
    if (!Source)
        return QString();
    const QString sentence = QCoreApplication::translate("SubmissionFiles", Source);
    // Account sentences have two placeholders (management ID, value); separator sentences have
    // three, the middle one the translated field name.
    if (!Field)
        return sentence.arg(MngmtId, Value);
    return sentence.arg(MngmtId, QCoreApplication::translate("SubmissionFiles", Field), Value);
}

QString TExportFault::englishText() const
{
    if (!Source)
        return QString();
    // The untranslated source sentence and field name, so the log reads the same in every
    // language.
    const QString sentence = QString::fromUtf8(Source);
    if (!Field)
        return sentence.arg(MngmtId, Value);
    return sentence.arg(MngmtId, QString::fromUtf8(Field), Value);
}

// ---------------------------------------------------------------------------------------
// Submission record and identification line
// ---------------------------------------------------------------------------------------

bool ExportTagsOrdered()
{
    // The application's stored settings: the working copies (T…) belong to whatever was rated
    // last, not to the application loaded for writing.
    TTagOrderValues v;
    v.IDOption = IDOption;
    v.OvrPrTag = OvrPrTag;
    v.TagAssPr = TagAssPr;
    v.TAccSets = VAccSets;
    v.TNamSets = VNamSets;
    v.TIDOptio = VIDOptio;
    v.TOvPTags = VOvPTags;
    return UseTarvoAppToOrderTags(v);
}

QString GetExportRecordString(TExportFault *Fault)
{
    // Cleared first, so an empty fault after the call means the record was built.
    if (Fault)
        *Fault = TExportFault();
    // Account values are checked before any look-up, so a failing account costs no database calls.
    if (!FitsFourDigits(VPinNmbr)) {
        SetFault(Fault, PinTooLong, nullptr, QString::number(VPinNmbr));
        return QString();
    }
    if (!FitsFourDigits(VAdminID)) {
        SetFault(Fault, AdminTooLong, nullptr, QString::number(VAdminID));
        return QString();
    }

    const int option = GetIDOption(VAccSets);
    const bool ordered = ExportTagsOrdered();
    // A tag product code and label settings are used only when tags are ordered and the
    // application names a tag type.
    const bool tagged = ordered && !VTypNmbr.isEmpty();
    const bool embryo = IsEmbryoTransfer();

    std::array<QString, ExportRecordFields> f;
    f[0] = QStringLiteral("HO");
    f[1] = IDMethodCode(option, ordered);
    // Written as an unsigned 16-bit value.
    f[2] = QString::number(quint16(GetBuildNumber()));
    f[3] = VAccCode;
    f[4] = IntToStrWithLeadingZeroes(4, VPinNmbr);
    f[5] = PrependZeroes(VMngmtId, 6);
    f[6] = VBarName;
    // The tag type's label settings (P…) are loaded here and read by fields 36 and 39 to 41.
    f[7] = tagged ? TExportLookupsAccess::TagSerialID(VTypNmbr) : QString();
    f[8] = VRFIDAIN.trimmed();
    f[9] = VUSDACod;
    // Tattoo fields are filled only for ID option 5; freeze brand fields only for option 7.
    if (option == 5) {
        f[10] = MarkText(VLeftTat);
        f[11] = MarkText(VRighTat);
    }
    f[12] = VAmIDCod;
    f[13] = VCalfNam + VCalfExt;
    f[14] = DateString(VDatBirt);
    f[15] = Entry(IDColors, VCalfCol);
    f[16] = VCalfSex;

    // The service sire: GetSireInfo leaves the sire's values for fields 38 and the
    // identification line; it does not touch them for an empty code, so they start empty.
    VRegStrg.clear();
    VSireCty.clear();
    VShoName.clear();
    VUseName.clear();
    const QString sire = TExportLookupsAccess::SireInfo(VSireReg);
    // The sire result is split at its first comma: "A,B" gives "A" to field 18 and "B" to field
    // 19; without a comma both stay empty.
    if (const qsizetype comma = sire.indexOf(u','); comma >= 0) {
        f[17] = sire.left(comma);
        f[18] = sire.mid(comma + 1);
    }

    f[19] = RegString(VDamBree, VDamCtry, VAcDamID);
    f[20] = Entry(IDBreedingTypes, VBreeTyp);
    f[21] = DateString(VSerDate);
    // Breeding type 0 leaves field 23 empty.
    if (VBreeTyp != 0)
        f[22] = DateString(VPrevDat);
    // The previous sire is looked up only when the application names one.
    if (!VPrevSir.isEmpty())
        f[23] = TExportLookupsAccess::PrevSire(VPrevSir);
    f[24] = DateString(VPrevDat);
    // Zero or fewer calves leaves field 26 empty.
    if (VNumCalv >= 1)
        f[25] = QString::number(VNumCalv);
    f[26] = WriteBoolean(VOpptSex);
    if (embryo) {
        f[27] = Entry(IDETTypes, VAETType);
        f[28] = DateString(VRecDate);
        f[29] = DateString(VTranDat);
    }
    // The recipient is always written with breed "HO".
    f[30] = RegString(QStringLiteral("HO"), VRecCtry, VRecipID);
    f[31] =
        Entry(IsSpanish() ? IDOpcionesPedigreePedidos : IDPedigreeRequestOptions, GetPedigreeRequestType());
    if (option == 7) {
        f[32] = MarkText(VLeftFrz);
        f[33] = MarkText(VRighFrz);
    }
    // Field 35 joins the registration type code, 'V' or a blank by VDatIsOK, the letter 'N' and
    // the four-digit administrator ID checked above.
    f[34] = Entry(IDRegistrationTypes, VRegType) + (VDatIsOK ? u'V' : u' ') + u'N' +
            IntToStrWithLeadingZeroes(4, VAdminID);

    const std::array<int, 4> lines{Plb1lin1, Plb1lin2, Plb2lin1, Plb2lin2};
    // Four blanks keep the block's width when no tags are ordered; otherwise one code per label
    // line, "N" for a negative line and the ExportTagCodes entry (empty when out of range)
    // otherwise.
    QString labels = QStringLiteral("    ");
    if (tagged) {
        labels.clear();
        for (const int line : lines)
            labels += line < 0 ? QStringLiteral("N") : Entry(ExportTagCodes, line);
    }
    // Field 36: the import string cut to two characters, the label codes, then the request flag.
    f[35] = LimitLength(VImpStrg, 2) + labels + WriteBoolean(VAppRqCr);
    f[36] = LimitLength(VDamBarn, 10);
    // The short name comes from the sire look-up above and is written only when a service sire
    // code is given.
    if (!VSireReg.isEmpty())
        f[37] = LimitLength(VShoName, 10);
    // A tag type that is not ordered through the system prints nothing: no tags, no texts.
    f[38] = tagged ? QString::number(PTagCoun) : QStringLiteral("0");
    if (tagged) {
        f[39] = PCusTxt1;
        // Field 41 carries the account's prefix instead of the second custom text when any label
        // line prints the prefix item.
        f[40] = TagLinesHaveItem(lines, TagItemPrefix) ? VNPrefix : PCusTxt2;
    }
    f[41] = VCounCod;
    f[42] = PrependZeroes(VCorNmbr, 6);
    f[43] = PrependZeroes(VDHIACod, 8);
    f[44] = VFarmPre;
    f[45] = WriteBoolean(VAPolled);
    f[46] = WriteBoolean(VReqGent) + WriteBoolean(VReqtCVM) + WriteBoolean(VReqBLAD) +
            WriteBoolean(VReqCoCo) + WriteBoolean(VReqBY) + WriteBoolean(VReqHP);
    f[47] = Entry(GenomicsTest, VGenTest);
    // Field 49: breeding type 2 writes "N", 3 writes "Y", any other stays empty.
    if (VBreeTyp == 2)
        f[48] = QStringLiteral("N");
    else if (VBreeTyp == 3)
        f[48] = QStringLiteral("Y");
    f[49] = DateString(VAspDate);
    if (embryo) {
        f[50] = WriteBoolean(VETMultiSireFlush);
        f[51] = WriteBoolean(VETMultiDonorFlush);
    }
    // Terminated, so all 52 fields end with a comma; a field holding a separator turns the whole
    // record into "" with that field named in the fault.
    return JoinItems(f, FieldNames, RecordSeparator, true, Fault);
}

bool HasIdentification()
{
    // An RFID of only blanks does not count.
    return !VAmIDCod.isEmpty() || !VRFIDAIN.trimmed().isEmpty();
}

QString CreateAmIDLine(TExportFault *Fault)
{
    if (Fault)
        *Fault = TExportFault();
    // The national ID is preferred over the RFID; the sire country is written only when the
    // record's look-up left a registration string.
    const std::array<QString, 8> items{VMngmtId,
                                       VAmIDCod.isEmpty() ? VRFIDAIN.trimmed() : VAmIDCod,
                                       VRegStrg.isEmpty() ? QString() : VSireCty,
                                       VRegStrg,
                                       VDamCtry,
                                       VAcDamID,
                                       VDamBarn,
                                       Entry(IDRegistrationTypes, VRegType)};
    // Not terminated: commas only between the eight items.
    return JoinItems(items, LineItemNames, LineSeparator, false, Fault);
}

TExportFault CheckExportRecord()
{
    TExportFault fault;
    // The record comes first because it performs the sire look-up the line reads; the line is
    // checked only when the record passed and the application has identification.
    GetExportRecordString(&fault);
    if (!fault.isFault() && HasIdentification())
        CreateAmIDLine(&fault);
    return fault;
}

// ---------------------------------------------------------------------------------------
// Tests request form
// ---------------------------------------------------------------------------------------

bool HasRequestedTests()
{
    // VGenTest indexes GenomicsTest, where 0 is "No", so any higher value is a genomic test
    // request.
    return VReqGent || VReqtCVM || VReqBLAD || VReqCoCo || VReqBY || VReqHP || VGenTest > 0;
}

QByteArray TestsRequestHeader(bool ByEMail, const QString &EMail, const QDate &Today)
{
    const bool es = IsSpanish();
    const QString dashes = QString(83, u'-');
    const QString date =
        Today.toString(QStringLiteral("MM/dd/yyyy")); // as every date the association receives
    // Each test code follows a ColumnGap, matching the gap before every mark in
    // GetRequestedTestsString.
    QString heading = es ? QStringLiteral("ID ADMT.\t      ID ANIMAL ") + ColumnGap + QStringLiteral("TIPO ")
                         : QStringLiteral("MGMT.ID\t      ANIMAL ID") + ColumnGap + QStringLiteral(" TYPE ");
    for (const char *code : {"GT", "CV", "BL", "CC", "BY", "HP", "9K", "77K"})
        heading += ColumnGap + QLatin1String(code);

    // The association's legal name, a rule of 30 '=' and a blank line open the form in both
    // languages.
    QStringList lines{QString::fromLatin1(Corvanta::LegalName), QString(30, u'='), QString()};
    if (es) {
        lines << QStringLiteral("\t\t\tFORMULARIO DE SOLICITUD DE PRUEBAS")
              << QStringLiteral("\t\t\t----------------------------------") << QString()
              << QStringLiteral("Para           : ") + VAccCode + QStringLiteral(" - ") + VAccName
              << QStringLiteral("Solicitud hecha: ") + date << QString()
              << QStringLiteral("Por Favor enviar Formularios de Pruebas para las siguientes Aplicaciones:")
              << QString()
              << (ByEMail ? QStringLiteral(
                                "Los Formularios de Pruebas se recibirán por E-Mail en ésta dirección: ") +
                                EMail
                          : QStringLiteral("Los Formularios de Pruebas se recibirán por CORREO REGULAR en mi "
                                           "dirección registrada."));
    } else {
        lines << QStringLiteral("\t\t\t\tREQUEST TESTS FORM") << QStringLiteral("\t\t\t\t------------------")
              << QString() << QStringLiteral("From        : ") + VAccCode + QStringLiteral(" - ") + VAccName
              << QStringLiteral("Requested on: ") + date << QString()
              << QStringLiteral("Please send Test Forms for the following Applications:") << QString()
              << (ByEMail ? QStringLiteral("Test Forms will be received via E-Mail to this address: ") + EMail
                          : QStringLiteral(
                                "Test Forms will be received via REGULAR MAIL to my registered address."));
    }
    lines << QString() << dashes << heading << dashes << QString();

    QByteArray out;
    // Each line is encoded separately with its own CR LF, so the header is ready to be written as
    // one block.
    for (const QString &line : std::as_const(lines))
        out += EncodeWindows1252(line) + "\r\n";
    return out;
}

bool TestsRequestNote(QFile &File, bool ByEMail, const QString &EMail, QString *Error, const QDate &Today)
{
    // Closed first so the open below truncates and starts at the beginning even when the caller
    // left the file open.
    if (File.isOpen())
        File.close();
    const QByteArray header = TestsRequestHeader(ByEMail, EMail, Today);
    // A failed open and a short write are handled alike: the error text is reported, the file is
    // closed and nothing is logged.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(header) != header.size()) {
        if (Error)
            *Error = File.errorString();
        File.close();
        return false;
    }
    TarvoLogWriteLn(QStringLiteral("Requested Tests Form has been created."));
    return true;
}

QString GetRequestedTestsString()
{
    // The management ID padded to six zeros, then a tab, then the RFID when present, else the
    // national ID padded to 15 characters.
    QString line = PrependZeroes(VMngmtId, 6) + u'\t';
    const QString rfid = VRFIDAIN.trimmed();
    line += rfid.isEmpty() ? PrependSpaces(VAmIDCod, 15) : rfid;
    line += ColumnGap + u' ' + Entry(IDRegistrationTypes, VRegType) + ColumnGap;
    // Each of the six tests takes a gap and " X" or two blanks, so later columns keep their place
    // even when a test is not asked for.
    for (const bool requested : {VReqGent, VReqtCVM, VReqBLAD, VReqCoCo, VReqBY, VReqHP})
        line += ColumnGap + (requested ? QStringLiteral(" X") : QStringLiteral("  "));
    // Genomic test 1 marks the column right after HP; 2 adds two more gaps to move the mark
    // further right, toward the 77K column; 0 writes nothing.
    if (VGenTest == 1)
        line += ColumnGap + QStringLiteral(" X");
    else if (VGenTest == 2)
        line += ColumnGap + ColumnGap + ColumnGap + QStringLiteral(" X");
    return line;
}

QString RequestedTestsLogLine()
{
    return QStringLiteral("Tests for: ") + PrependZeroes(VMngmtId, 6) + QStringLiteral("RFID:") + VRFIDAIN +
           QStringLiteral("National ID:") + VAmIDCod + QStringLiteral("-Genotype:") + TrueFalse(VReqGent) +
           QStringLiteral(",CVM:") + TrueFalse(VReqtCVM) + QStringLiteral(",Color Coat:") +
           TrueFalse(VReqCoCo) + QStringLiteral(",BY:") + TrueFalse(VReqBY) + QStringLiteral(",HP:") +
           TrueFalse(VReqHP) + QStringLiteral(",Genomics:") + Entry(GenomicsTest, VGenTest);
}

bool WriteRequestedTests(QIODevice &Device)
{
    // The empty line is written only when the first succeeded; the log line is written even when
    // writing failed.
    const bool written = WriteAnsiLine(Device, GetRequestedTestsString()) && WriteAnsiLine(Device);
    TarvoLogWriteLn(RequestedTestsLogLine());
    return written;
}
