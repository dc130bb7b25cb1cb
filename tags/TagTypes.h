#pragma once
// Tag types: the vocabulary of an ear tag (sizes, backs, print formats, colours, label items
// and their export codes), the description sentence, the product code, the loader of one tag
// type into the process-wide values the rules read, and the check of what still names a type.
//
// Every list is indexed from 0 and the index is what TAG_TYPES stores.

#include "rules/ApplicationState.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

// ---------------------------------------------------------------------------------------
// Vocabulary
// ---------------------------------------------------------------------------------------

// Front (female) sizes.
inline const QStringList TagSizes{QStringLiteral("Button"), QStringLiteral("Junior"), QStringLiteral("EID"),
                                  QStringLiteral("Large"), QStringLiteral("Maxi")};
inline const QStringList TamEtiq{QStringLiteral("Botón"), QStringLiteral("Junior"), QStringLiteral("EID"),
                                 QStringLiteral("Grande"), QStringLiteral("Maxi")};
inline const QStringList ExportTagSizes{QStringLiteral("M"), QStringLiteral("J"), QStringLiteral("E"),
                                        QStringLiteral("L"), QStringLiteral("X")};
inline constexpr int TagSizeButton = 0;
inline constexpr int TagSizeJunior = 1;
inline constexpr int TagSizeEID = 2;
inline constexpr int TagSizeLarge = 3;
inline constexpr int TagSizeMaxi = 4;

// Back (male) pieces; fronts of size 0 to 2 offer the first entry only.
inline const QStringList TagTwoBacks{QStringLiteral("Button"), QStringLiteral("Large")};
inline const QStringList TagDosAtras{QStringLiteral("Botón"), QStringLiteral("Grande")};
inline const QStringList TagOneBack{QStringLiteral("Button")};
inline const QStringList TagUnoAtras{QStringLiteral("Botón")};
inline const QStringList ExportTagBacks{QStringLiteral("B"), QStringLiteral("L")};

// Print formats: Maxi fronts offer all five, Large fronts the first four, Button, Junior and
// EID fronts the one entry below (stored as index 0). The description always names the
// format from the five-entry list.
inline const QStringList TagTypesMaxi{QStringLiteral("Small Print (Herd #)"),
                                      QStringLiteral("Standard Print (Herd #)"),
                                      QStringLiteral("X Large Print (Herd #)"),
                                      QStringLiteral("Custom 1 Line"), QStringLiteral("Custom 2 Lines")};
inline const QStringList TiposMaxi{
    QStringLiteral("Imp. Chica (Ganado #)"), QStringLiteral("Imp. Estandar (Ganado #)"),
    QStringLiteral("Imp. X Grande (Ganado #)"), QStringLiteral("1 Línea Personalizada"),
    QStringLiteral("2 Líneas Personalizadas")};
inline const QStringList TagTypesLarge{
    QStringLiteral("Small Print (Herd #)"), QStringLiteral("Standard Print (Herd #)"),
    QStringLiteral("X Large Print (Herd #)"), QStringLiteral("Custom 1 Line")};
inline const QStringList TiposGrandes{
    QStringLiteral("Imp. Chica (Ganado #)"), QStringLiteral("Imp. Estandar (Ganado #)"),
    QStringLiteral("Imp. X Grande (Ganado #)"), QStringLiteral("Línea 1 Personalizada")};
inline const QStringList TagTypesButtonJuniorEID{QStringLiteral("Standard Print (Herd #)")};
inline const QStringList TiposEtiqButtonJuniorEID{QStringLiteral("Imp.Estandar (Ganado #)")};
inline const QStringList ExportTagFormats{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("X"),
                                          QStringLiteral("1"), QStringLiteral("2")}; // picture codes
inline const QStringList ExportTagTypes{QStringLiteral("LP"), QStringLiteral("07"), QStringLiteral("17"),
                                        QStringLiteral("14"), QStringLiteral("12")}; // product codes
inline constexpr int TagFormatXLarge = 2;
inline constexpr int TagFormatCustom1 = 3;
inline constexpr int TagFormatCustom2 = 4;

// Colours; EID tags come in White only.
inline const QStringList TagColors{
    QStringLiteral("White"), QStringLiteral("Yellow"), QStringLiteral("Orange"), QStringLiteral("Blue"),
    QStringLiteral("Red"),   QStringLiteral("Green"),  QStringLiteral("Purple"), QStringLiteral("Pink")};
inline const QStringList ColoresEtiq{QStringLiteral("Blanca"),  QStringLiteral("Amarilla"),
                                     QStringLiteral("Naranja"), QStringLiteral("Azul"),
                                     QStringLiteral("Rojo"),    QStringLiteral("Verde"),
                                     QStringLiteral("Purpura"), QStringLiteral("Rosada")};
inline const QStringList ExportTagColors{QStringLiteral("W"), QStringLiteral("Y"), QStringLiteral("O"),
                                         QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("G"),
                                         QStringLiteral("P"), QStringLiteral("I")};

// Number of tags per animal, stored as index 0 (one) or 1 (two); fronts 0 to 2 offer "1" only.
inline const QStringList TagsNumber{QStringLiteral("1"), QStringLiteral("2")};

// Label items of the custom lines (-1: the line is not used); codes for the submission record.
inline const QStringList TagLabelLineItems{QStringLiteral("(Blank)"),
                                           QStringLiteral("Date of Birth"),
                                           QStringLiteral("Barn Name"),
                                           QStringLiteral("Sire NAAB"),
                                           QStringLiteral("Sire Short Name"),
                                           QStringLiteral("Dam Barn Name"),
                                           QStringLiteral("Dam Barn Name & DOB (mm/yy)"),
                                           QStringLiteral("Dam Barn Name & DOB (mm/dd/yy)"),
                                           QStringLiteral("Prefix"),
                                           QStringLiteral("Calf Name"),
                                           QStringLiteral("Calf Name & Dam Barn Name"),
                                           QStringLiteral("User Defined Label A"),
                                           QStringLiteral("User Defined Label B")};
inline const QStringList ItemsLineasEtiqueta{QStringLiteral("(Vacía)"),
                                             QStringLiteral("Fecha Nacimiento"),
                                             QStringLiteral("Nombre Establo"),
                                             QStringLiteral("NAAB Semental"),
                                             QStringLiteral("Nombre Corto Semental"),
                                             QStringLiteral("Establo Materno"),
                                             QStringLiteral("Establo Materno y F.N. (mm/yy)"),
                                             QStringLiteral("Establo Materno y F.N. (dd/mm/yy)"),
                                             QStringLiteral("Prefijo"),
                                             QStringLiteral("Nombre Becerro"),
                                             QStringLiteral("Nombre Becerro y Establo Materno"),
                                             QStringLiteral("Etiqueta A Def.p/Usuario"),
                                             QStringLiteral("Etiqueta B Def. p/Usuario")};
inline const QStringList ExportTagCodes{
    QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("S"),
    QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("C"),
    QStringLiteral("E"), QStringLiteral("1"), QStringLiteral("2")};
inline constexpr int TagItemPrefix = 8;
inline constexpr int TagItemUserA = 11;
inline constexpr int TagItemUserB = 12;

// The list of the current language (FLanguage 2 gives the Spanish one).
const QStringList &TagSizeNames();
const QStringList &TagBackNames();   // both backs
const QStringList &TagFormatNames(); // the five-entry list
const QStringList &TagColorNames();
const QStringList &TagLabelItemNames(); // the 13 label items

// The entry at Index, or "" when Index is outside the list (a stored -1 or a damaged value).
QString TagListEntry(const QStringList &List, int Index);

// ---------------------------------------------------------------------------------------
// One tag type row
// ---------------------------------------------------------------------------------------

struct TTagTypeRecord {
    QString TypeNum; // FTYPNMBR
    QString Descrip; // FDESCRIP
    QString AccNmbr; // FACCNMBR (always empty)
    int TagSize = -1, TagBack = -1, TagFrnt = -1, TagColr = -1, TagCoun = -1;
    int Lbl1Ln1 = -1, Lbl1Ln2 = -1, Lbl2Ln1 = -1, Lbl2Ln2 = -1;
    QString CusTxt1, CusTxt2;
    bool operator==(const TTagTypeRecord &) const = default;
};

// Reads the row of code TypNmbr (blanks around ignored). False when there is none; on a
// database failure also false, with the error in *error (error->type() != NoError).
bool ReadTagType(const QString &TypNmbr, TTagTypeRecord &Record, QSqlError *error = nullptr);
// Every row, ordered by FTYPNMBR; false with the error when the table cannot be read.
bool ReadAllTagTypes(QList<TTagTypeRecord> &Records, QSqlError *error = nullptr);

// ---------------------------------------------------------------------------------------
// Description and product code (pure)
// ---------------------------------------------------------------------------------------

// The wording of one custom line: "" for -1 (or any index outside the list), 'A-text' for 11,
// 'B-text' for 12, the label item's name in the current language otherwise.
QString GetCustomLineString(int LinTyp, const QString &UsrTx1, const QString &UsrTx2);

// The sentence describing a tag type in the current language, from the stored indexes and the
// two user texts: "One Standard Print (Herd #) yellow Large tag with large back".
QString AutoGenerateTagDescription(int NumTgs, int PrtFmt, int TagClr, int FemTag, int MalTag, int Tg1Ln1,
                                   int Tg2Ln1, int Tg1Ln2, int Tg2Ln2, const QString &UsrTx1,
                                   const QString &UsrTx2);
QString AutoGenerateTagDescription(const TTagTypeRecord &Record);

// The product code of a tag type's settings: "HSBELPCW" for an EID front, otherwise "HS" +
// back code + size code + format product code + "C" + colour code (HSLL07CW). An index
// outside its list contributes nothing.
QString TagProductCode(int TagSize, int TagBack, int TagFrnt, int TagColr);

// ---------------------------------------------------------------------------------------
// Process-wide values
// ---------------------------------------------------------------------------------------

// Filled by LoadTagTypesValues: the tag type the rules and the entry screen work with.
inline QString Descripn;      // FDESCRIP
inline int TagCount = -1;     // FTAGCOUN
inline int TagFront = -1;     // FTAGFRNT (print format)
inline int TagColor = -1;     // FTAGCOLR
inline int TagSizer = -1;     // FTAGSIZE
inline int TagBacks = -1;     // FTAGBACK
// (and the four label line items Lbl1lin1 .. Lbl2lin2, kept with the application's values)
inline QString CustTxt1;      // FCUSTXT1
inline QString CustTxt2;      // FCUSTXT2
inline bool PrefixOK = false; // one of the four lines prints the prefix (item 8)

// Filled by GetTagSerialID: the label settings of the tag type whose product code was asked.
inline int PTagCoun = 0; // 1 or 2 tags
inline QString PTagDesc; // FDESCRIP
inline int Plb1lin1 = 0;
inline int Plb1lin2 = 0;
inline int Plb2lin1 = 0;
inline int Plb2lin2 = 0;
inline QString PCusTxt1;
inline QString PCusTxt2;

// The name of the tag type last shown on the tag type screen. Another screen puts a name here
// before opening that screen to have it shown first.
inline QString PTagType;

// Loads the tag type TypNmbr into the values above. Every value is reset first (-1, "",
// false) and stays so when the code is empty or unknown. A database failure is shown and
// logged ("Errors trying to Open TAG TYPES TABLE for Loading Tag Types Values.").
void LoadTagTypesValues(const QString &TypNmbr);

// The product code of tag type TypNmbr, loading its label settings into the P… values:
// "NO TAG" for an empty code, "MISSING TAG" for an unknown one.
QString GetTagSerialID(const QString &TypNmbr);

// ---------------------------------------------------------------------------------------
// New tag types and deletion
// ---------------------------------------------------------------------------------------

// The default name of the n-th tag type: "Tag Type " ("Tipo Etiqueta ") + a letter for n up
// to 52 (A for 1 and again for 27), the number n - 52 above that.
QString DefaultTagTypeName(int n);

// What still names a tag type: pending applications (FACCHIST 'N'), animal group rules and
// herd account profiles.
struct TTagTypeUses {
    int PendingApps = 0;
    int Rules = 0;
    int Profiles = 0;
    bool any() const { return PendingApps + Rules + Profiles > 0; }
};
// Counts the uses of TypNmbr; false with the error when a count cannot be read.
bool CountTagTypeUses(const QString &TypNmbr, TTagTypeUses &Uses, QSqlError *error = nullptr);
// The question asked before deleting tag types that are still named, in the current language:
// one line per tag type with its name and how many pending applications, animal group rules
// and profiles name it (only the counts above zero).
QString TagTypeUsesText(const QString &Name, const TTagTypeUses &Uses);
QString TagTypeUsesQuestion(const QStringList &UsesTexts);
