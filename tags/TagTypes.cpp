/*
 * Reads TAG_TYPES rows through DmdTarvoData into TTagTypeRecord values, then turns their stored
 * indexes into names in the current language, a description sentence and a product code.
 * TagListEntry guards every lookup, so a -1 or damaged index only drops a word. LoadTagTypesValues
 * and GetTagSerialID both go through ReadTagType and reset their process-wide values before the
 * read, so an empty or unknown code leaves defaults. Deletion warnings are built in three steps:
 * CountTagTypeUses fills the counts, TagTypeUsesText makes one line per type, and
 * TagTypeUsesQuestion wraps those lines.
 */
#include "TagTypes.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {
// A null column becomes -1, the same "unused" index the record defaults to; mapping it to 0 would
// instead select the first entry of a list.
int IntOrUnused(const QVariant &v)
{
    return v.isNull() ? -1 : v.toInt();
}
} // namespace

const QStringList &TagSizeNames()
{
    return IsSpanish() ? TamEtiq : TagSizes;
}
const QStringList &TagBackNames()
{
    return IsSpanish() ? TagDosAtras : TagTwoBacks;
}
const QStringList &TagFormatNames()
{
    return IsSpanish() ? TiposMaxi : TagTypesMaxi;
}
const QStringList &TagColorNames()
{
    return IsSpanish() ? ColoresEtiq : TagColors;
}
const QStringList &TagLabelItemNames()
{
    return IsSpanish() ? ItemsLineasEtiqueta : TagLabelLineItems;
}

// The bounds check keeps at() from being called out of range, so a stored -1 gives "" rather than
// a failed assertion.
QString TagListEntry(const QStringList &List, int Index)
{
    return Index >= 0 && Index < List.size() ? List.at(Index) : QString();
}

namespace {
// Text columns are trimmed and index columns go through IntOrUnused, so a null column reads as -1
// and stored text loses surrounding blanks.
TTagTypeRecord RecordOf(const QSqlRecord &r)
{
    auto text = [&](const char *name) { return r.value(name).toString().trimmed(); };
    auto index = [&](const char *name) { return IntOrUnused(r.value(name)); };
    TTagTypeRecord Record;
    Record.TypeNum = text("FTYPNMBR");
    Record.Descrip = text("FDESCRIP");
    Record.AccNmbr = text("FACCNMBR");
    Record.TagSize = index("FTAGSIZE");
    Record.TagBack = index("FTAGBACK");
    Record.TagFrnt = index("FTAGFRNT");
    Record.TagColr = index("FTAGCOLR");
    Record.TagCoun = index("FTAGCOUN");
    Record.Lbl1Ln1 = index("FLB1LIN1");
    Record.Lbl1Ln2 = index("FLB1LIN2");
    Record.Lbl2Ln1 = index("FLB2LIN1");
    Record.Lbl2Ln2 = index("FLB2LIN2");
    Record.CusTxt1 = text("FCUSTXT1");
    Record.CusTxt2 = text("FCUSTXT2");
    return Record;
}
} // namespace

bool ReadTagType(const QString &TypNmbr, TTagTypeRecord &Record, QSqlError *error)
{
    // Record and *error are reset first, so "no such row" (false, NoError) can be told apart from
    // a query failure (false, error set).
    Record = TTagTypeRecord();
    if (error)
        *error = QSqlError();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare("Select * From TAG_TYPES Where FTYPNMBR = :FTYPNMBR");
    q.bindValue(":FTYPNMBR", TypNmbr.trimmed());
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        return false;
    }
    // No row: false with *error still NoError, which callers use to stay silent about unknown
    // codes.
    if (!q.next())
        return false;
    Record = RecordOf(q.record());
    return true;
}

bool ReadAllTagTypes(QList<TTagTypeRecord> &Records, QSqlError *error)
{
    Records.clear();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Ordered by the code FTYPNMBR, not by description.
    if (!q.exec("Select * From TAG_TYPES Order by FTYPNMBR")) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next())
        Records << RecordOf(q.record());
    return true;
}

// For example, LinTyp 11 with UsrTx1 "Farm" gives 'Farm' in quotes, 8 gives the Prefix item's
// name, and -1 gives "".
QString GetCustomLineString(int LinTyp, const QString &UsrTx1, const QString &UsrTx2)
{
    if (LinTyp == TagItemUserA)
        return "'" + UsrTx1 + "'";
    if (LinTyp == TagItemUserB)
        return "'" + UsrTx2 + "'";
    return TagListEntry(TagLabelItemNames(), LinTyp);
}

QString AutoGenerateTagDescription(int NumTgs, int PrtFmt, int TagClr, int FemTag, int MalTag, int Tg1Ln1,
                                   int Tg2Ln1, int Tg1Ln2, int Tg2Ln2, const QString &UsrTx1,
                                   const QString &UsrTx2)
{
    // NumTgs is the stored index, where 1 means two tags; 0 and also -1 both read as one tag.
    const bool two = NumTgs == 1;
    // Colour and back are lower-cased to sit mid-sentence; format and size keep their list
    // spelling.
    const QString colour = TagListEntry(TagColorNames(), TagClr).toLower();
    // The back name always comes from the two-entry list, so index 1 still names the large back
    // whatever the front offers.
    const QString back = TagListEntry(TagBackNames(), MalTag).toLower();
    const QString format = TagListEntry(TagFormatNames(), PrtFmt);
    const QString size = TagListEntry(TagSizeNames(), FemTag);
    auto line = [&](int item) { return GetCustomLineString(item, UsrTx1, UsrTx2); };

    QString s;
    // Spanish order is format, size, colour, then the back; English puts colour before size and
    // adds "tag" or "tags".
    if (IsSpanish()) {
        s = two ? QStringLiteral("Dos etiquetas de") : QStringLiteral("Una etiqueta de");
        s += " " + format + " " + size + " " + colour + " ";
        s += QStringLiteral("con reverso ") + back;
        // Only the custom formats list their lines: Custom1 the first line of each tag, Custom2
        // both lines of each tag.
        if (PrtFmt == TagFormatCustom1) {
            if (!two)
                s += QStringLiteral(". Línea Personalizada: ") + line(Tg1Ln1);
            else
                s += QStringLiteral(". Línea Personalizada Etiqueta 1: ") + line(Tg1Ln1) +
                     QStringLiteral(", Línea Personalizada Etiqueta 2: ") + line(Tg2Ln1);
        } else if (PrtFmt == TagFormatCustom2) {
            if (!two)
                s += QStringLiteral(". Línea Personalizada 1: ") + line(Tg1Ln1) +
                     QStringLiteral(", Línea Personalizada 2: ") + line(Tg1Ln2);
            else
                s += QStringLiteral(". Línea Personalizada 1 Etiqueta 1: ") + line(Tg1Ln1) +
                     QStringLiteral(", Línea Personalizada 2 Etiqueta 1: ") + line(Tg1Ln2) +
                     QStringLiteral(", Línea Personalizada 1 Etiqueta 2: ") + line(Tg2Ln1) +
                     QStringLiteral(", Línea Personalizada 2 Etiqueta 2: ") + line(Tg2Ln2);
        } else if (PrtFmt == TagFormatXLarge) {
            s += QStringLiteral(". Largo máximo del ID administrativo es de tres dígitos etiquetas Grandes.");
        }
        return s;
    }

    // Example: NumTgs 0, PrtFmt 1, TagClr 1, FemTag 3, MalTag 1 gives "One Standard Print (Herd #)
    // yellow Large tag with large back".
    s = two ? QStringLiteral("Two") : QStringLiteral("One");
    s += " " + format + " " + colour + " " + size + " ";
    s += two ? QStringLiteral("tags ") : QStringLiteral("tag ");
    s += QStringLiteral("with ") + back + QStringLiteral(" back");
    if (PrtFmt == TagFormatCustom1) {
        if (!two)
            s += QStringLiteral(". Custom line: ") + line(Tg1Ln1);
        else
            s += QStringLiteral(". Tag 1 Custom Line: ") + line(Tg1Ln1) +
                 QStringLiteral(", Tag 2 Custom Line: ") + line(Tg2Ln1);
    } else if (PrtFmt == TagFormatCustom2) {
        if (!two)
            s += QStringLiteral(". Custom Line 1: ") + line(Tg1Ln1) + QStringLiteral(", Custom Line 2: ") +
                 line(Tg1Ln2);
        else
            s += QStringLiteral(". Tag 1 Custom Line 1: ") + line(Tg1Ln1) +
                 QStringLiteral(", Tag 1 Custom Line 2: ") + line(Tg1Ln2) +
                 QStringLiteral(", Tag 2 Custom Line 1: ") + line(Tg2Ln1) +
                 QStringLiteral(", Tag 2 Custom Line 2: ") + line(Tg2Ln2);
    } else if (PrtFmt == TagFormatXLarge) {
        s += QStringLiteral(". Maximum length of management ID is three digits for Large tags.");
    }
    return s;
}

QString AutoGenerateTagDescription(const TTagTypeRecord &R)
{
    return AutoGenerateTagDescription(R.TagCoun, R.TagFrnt, R.TagColr, R.TagSize, R.TagBack, R.Lbl1Ln1,
                                      R.Lbl2Ln1, R.Lbl1Ln2, R.Lbl2Ln2, R.CusTxt1, R.CusTxt2);
}

QString TagProductCode(int TagSize, int TagBack, int TagFrnt, int TagColr)
{
    // An EID front has one fixed code, whatever the back, format and colour are.
    if (TagSize == TagSizeEID)
        return QStringLiteral("HSBELPCW");
    // Example: back 1, size 3, format 1, colour 0 gives "HS" + "L" + "L" + "07" + "C" + "W" =
    // HSLL07CW.
    return "HS" + TagListEntry(ExportTagBacks, TagBack) + TagListEntry(ExportTagSizes, TagSize) +
           TagListEntry(ExportTagTypes, TagFrnt) + "C" + TagListEntry(ExportTagColors, TagColr);
}

void LoadTagTypesValues(const QString &TypNmbr)
{
    TarvoLogWriteLn("    **** Enter LoadTagTypesValues at: " + LogTimestamp());
    Descripn.clear();
    // The reset comes before any read, so a failed or empty lookup cannot leave the previous tag
    // type's values in place.
    TagCount = TagFront = TagColor = TagSizer = TagBacks = -1;
    Lbl1lin1 = Lbl1lin2 = Lbl2lin1 = Lbl2lin2 = -1;
    CustTxt1.clear();
    CustTxt2.clear();
    PrefixOK = false;
    if (!TypNmbr.trimmed().isEmpty()) {
        TTagTypeRecord r;
        QSqlError error;
        if (ReadTagType(TypNmbr, r, &error)) {
            Descripn = r.Descrip;
            TagCount = r.TagCoun;
            TagFront = r.TagFrnt;
            TagColor = r.TagColr;
            TagSizer = r.TagSize;
            TagBacks = r.TagBack;
            Lbl1lin1 = r.Lbl1Ln1;
            Lbl1lin2 = r.Lbl1Ln2;
            Lbl2lin1 = r.Lbl2Ln1;
            Lbl2lin2 = r.Lbl2Ln2;
            CustTxt1 = r.CusTxt1;
            CustTxt2 = r.CusTxt2;
            // True when any one of the four line items is 8 (Prefix).
            PrefixOK = Lbl1lin1 == TagItemPrefix || Lbl1lin2 == TagItemPrefix || Lbl2lin1 == TagItemPrefix ||
                       Lbl2lin2 == TagItemPrefix;
        } else if (error.type() != QSqlError::NoError) {
            // A database failure is reported; a code that simply has no row stays silent.
            ReportDbError(nullptr, "Errors trying to Open TAG TYPES TABLE for Loading Tag Types Values.",
                          error);
        }
    }
    TarvoLogWriteLn("         Exit LoadTagTypesValues at: " + LogTimestamp() + "  ****");
}

QString GetTagSerialID(const QString &TypNmbr)
{
    // These values reset to 0, not -1, and stay so for "NO TAG" and "MISSING TAG".
    PTagCoun = 0;
    PTagDesc.clear();
    PCusTxt1.clear();
    PCusTxt2.clear();
    Plb1lin1 = Plb1lin2 = Plb2lin1 = Plb2lin2 = 0;
    // An empty code is answered before any database access.
    if (TypNmbr.trimmed().isEmpty())
        return QStringLiteral("NO TAG");
    TTagTypeRecord r;
    QSqlError error;
    if (!ReadTagType(TypNmbr, r, &error)) {
        // A read failure is no product code either: logged, and the order names no tag.
        if (error.type() != QSqlError::NoError)
            TarvoLogError("Errors trying to Open TAG TYPES TABLE for Loading Tag Types Values.",
                          error.text().trimmed());
        return QStringLiteral("MISSING TAG");
    }
    // Only a stored 0 gives 1 tag; 1, a null read as -1, or any other value gives 2.
    PTagCoun = r.TagCoun != 0 ? 2 : 1;
    PTagDesc = r.Descrip;
    Plb1lin1 = r.Lbl1Ln1;
    Plb1lin2 = r.Lbl1Ln2;
    Plb2lin1 = r.Lbl2Ln1;
    Plb2lin2 = r.Lbl2Ln2;
    PCusTxt1 = r.CusTxt1;
    PCusTxt2 = r.CusTxt2;
    return TagProductCode(r.TagSize, r.TagBack, r.TagFrnt, r.TagColr);
}

// Example: n 1 gives "A", n 26 "Z", n 27 "A" again, n 53 "1"; n 0 or below falls to the number
// branch and gives n - 52 (0 gives "-52").
QString DefaultTagTypeName(int n)
{
    QString suffix;
    if (n >= 1 && n <= 26)
        suffix = QChar(u'A' + n - 1);
    else if (n >= 27 && n <= 52)
        suffix = QChar(u'A' + n - 27);
    else
        suffix = QString::number(n - 52);
    // The prefix goes through the "TagTypes" translation context; the suffix is not translated.
    return QCoreApplication::translate("TagTypes", "Tag Type ") + suffix;
}

bool CountTagTypeUses(const QString &TypNmbr, TTagTypeUses &Uses, QSqlError *error)
{
    // The counts are reset first; a failure partway leaves the counts already read in Uses.
    Uses = TTagTypeUses();
    struct Count {
        const char *sql;
        int *into;
    };
    // Each entry pairs a count query with the TTagTypeUses field it fills, so the loop stays the
    // same for all three.
    const Count counts[] = {
        {"Select Count(*) From APPLICATIONS Where FTYPNMBR = :FTYPNMBR And FACCHIST = :FACCHIST",
         &Uses.PendingApps},
        {"Select Count(*) From TAG_ASSIGNMENT Where FTYPNMBR = :FTYPNMBR", &Uses.Rules},
        {"Select Count(*) From HERD_ACCOUNT Where FTYPNMBR = :FTYPNMBR", &Uses.Profiles},
    };
    for (const Count &c : counts) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        q.prepare(c.sql);
        q.bindValue(":FTYPNMBR", TypNmbr.trimmed());
        // Only the applications query has :FACCHIST; binding "N" counts the pending applications
        // only.
        if (QString(c.sql).contains(":FACCHIST"))
            q.bindValue(":FACCHIST", "N");
        // A count returns exactly one row, so a missing row is treated like a failed exec.
        if (!q.exec() || !q.next()) {
            if (error)
                *error = q.lastError();
            return false;
        }
        *c.into = q.value(0).toInt();
    }
    return true;
}

// Example: "Tag Type A" with 2 pending applications and 1 profile gives "Tag Type A" in quotes,
// then " - pending applications: 2, herd account profiles: 1". With no uses the text ends in " -
// ".
QString TagTypeUsesText(const QString &Name, const TTagTypeUses &Uses)
{
    QStringList parts;
    if (Uses.PendingApps > 0)
        parts << QCoreApplication::translate("TagTypes", "pending applications: %1").arg(Uses.PendingApps);
    if (Uses.Rules > 0)
        parts << QCoreApplication::translate("TagTypes", "animal groups: %1").arg(Uses.Rules);
    if (Uses.Profiles > 0)
        parts << QCoreApplication::translate("TagTypes", "herd account profiles: %1").arg(Uses.Profiles);
    return "\"" + Name + "\" - " + parts.join(", ");
}

QString TagTypeUsesQuestion(const QStringList &UsesTexts)
{
    // Singular wording for exactly one entry; any other count, an empty list included, gets the
    // plural wording with the lines joined by newlines.
    if (UsesTexts.size() == 1)
        return QCoreApplication::translate(
                   "TagTypes",
                   "This Tag Type is still named by pending applications, animal groups or profiles:") +
               "\n" + UsesTexts.first() + "\n" +
               QCoreApplication::translate(
                   "TagTypes",
                   "If you DELETE it, those records will name a missing tag type. Do you want to DELETE it?");
    return QCoreApplication::translate(
               "TagTypes",
               "These Tag Types are still named by pending applications, animal groups or profiles:") +
           "\n" + UsesTexts.join("\n") + "\n" +
           QCoreApplication::translate(
               "TagTypes",
               "If you DELETE them, those records will name a missing tag type. Do you want to DELETE them?");
}
