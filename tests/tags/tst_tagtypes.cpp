// Tag type routines: the description sentence in both languages, the product code, the
// default names, and the loaders over a copy of the delivered database.
#include "TestSupport.h"

#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"

#include <QtTest>

namespace {
// Stores one tag type row with its values bound.
void InsertTagType(const TTagTypeRecord &r)
{
    QSqlError error;
    // The error object receives the driver's message, so a failed insert prints that message
    // through QVERIFY2 below.
    const bool ok = DmdTarvoData->execSql("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, "
                                          "FTAGFRNT, FTAGCOLR, FTAGCOUN, FLB1LIN1, "
                                          "FLB1LIN2, FLB2LIN1, FLB2LIN2, FCUSTXT1, FCUSTXT2) Values (:N, :D, "
                                          ":S, :B, :F, :C, :T, :L11, :L12, :L21, "
                                          ":L22, :X1, :X2)",
                                          {{"N", r.TypeNum},
                                           {"D", r.Descrip},
                                           {"S", r.TagSize},
                                           {"B", r.TagBack},
                                           {"F", r.TagFrnt},
                                           {"C", r.TagColr},
                                           {"T", r.TagCoun},
                                           {"L11", r.Lbl1Ln1},
                                           {"L12", r.Lbl1Ln2},
                                           {"L21", r.Lbl2Ln1},
                                           {"L22", r.Lbl2Ln2},
                                           {"X1", r.CusTxt1},
                                           {"X2", r.CusTxt2}},
                                          &error);
    // QVERIFY and QVERIFY2 return only from this helper: the calling test runs on, but it is
    // already marked failed.
    QVERIFY2(ok, qPrintable(error.text()));
    // The row is committed before the routines under test read it back, and a failed commit also
    // fails the test.
    QVERIFY(DmdTarvoData->hardCommit());
}

// Arguments follow the column order of InsertTagType: code, name, size, back, front format,
// colour, count. The four label lines default to -1 (no line) and both custom texts to empty,
// which is how a type without custom lines is stored.
TTagTypeRecord Record(const QString &code, const QString &name, int size, int back, int format, int colour,
                      int count, int l11 = -1, int l12 = -1, int l21 = -1, int l22 = -1,
                      const QString &a = {}, const QString &b = {})
{
    TTagTypeRecord r;
    r.TypeNum = code;
    r.Descrip = name;
    r.TagSize = size;
    r.TagBack = back;
    r.TagFrnt = format;
    r.TagColr = colour;
    r.TagCoun = count;
    r.Lbl1Ln1 = l11;
    r.Lbl1Ln2 = l12;
    r.Lbl2Ln1 = l21;
    r.Lbl2Ln2 = l22;
    r.CusTxt1 = a;
    r.CusTxt2 = b;
    return r;
}
} // namespace

class TestTagTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // description and customLineWording switch FLanguage to 2 (Spanish). Resetting it after every
    // test keeps later tests on English (1).
    void cleanup() { FLanguage = 1; }

    void description_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("back");
        QTest::addColumn<QList<int>>("lines"); // tag 1 line 1, tag 2 line 1, tag 1 line 2, tag 2 line 2
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        // -1 in every slot means no custom line, so the sentence gets no custom-line part.
        const QList<int> none{-1, -1, -1, -1};
        // Count is zero-based: 0 reads "One" and 1 reads "Two". Here format 1 is Standard Print,
        // colour 1 yellow, size 3 Large and back 1 a large back.
        QTest::newRow("standard large")
            << 0 << 1 << 1 << 3 << 1 << none << "One Standard Print (Herd #) yellow Large tag with large back"
            << "Una etiqueta de Imp. Estandar (Ganado #) Grande amarilla con reverso "
               "grande";
        // Size 0 is Button, and front format 0 reads "Small Print" here. Colour 3 is blue and back
        // 0 a button back.
        QTest::newRow("button reads the five-entry list")
            << 0 << 0 << 3 << 0 << 0 << none << "One Small Print (Herd #) blue Button tag with button back"
            << "Una etiqueta de Imp. Chica (Ganado #) Botón azul con reverso botón";
        // Format 2 (X Large Print) on size 3 (Large) appends the sentence about the three-digit
        // management ID. Colour 7 is pink.
        QTest::newRow("x large print")
            << 0 << 2 << 7 << 3 << 0 << none
            << "One X Large Print (Herd #) pink Large tag with button back. Maximum "
               "length of management ID is three digits for Large tags."
            << "Una etiqueta de Imp. X Grande (Ganado #) Grande rosada con reverso "
               "botón. Largo máximo del ID administrativo es de tres dígitos "
               "etiquetas Grandes.";
        // Format 3 is Custom 1 Line and colour 4 red. Line value 12 prints the second custom text
        // in quotes, here 'BOB'.
        QTest::newRow("custom 1 line, one tag")
            << 0 << 3 << 4 << 3 << 1 << QList<int>{12, -1, -1, -1}
            << "One Custom 1 Line red Large tag with large back. Custom line: 'BOB'"
            << "Una etiqueta de 1 Línea Personalizada Grande rojo con reverso grande. Línea Personalizada: "
               "'BOB'";
        QTest::newRow("custom 1 line, two tags")
            << 1 << 3 << 5 << 4 << 1 << QList<int>{8, 9, -1, -1}
            << "Two Custom 1 Line green Maxi tags with large back. Tag 1 Custom Line: Prefix, Tag 2 Custom "
               "Line: "
               "Calf Name"
            << "Dos etiquetas de 1 Línea Personalizada Maxi verde con reverso grande. Línea Personalizada "
               "Etiqueta 1: Prefijo, Línea Personalizada Etiqueta 2: Nombre Becerro";
        // Value 0 reads (Blank). With one tag, format 4 (Custom 2 Lines) uses lines[0] and
        // lines[2], tag 1's two lines.
        QTest::newRow("custom 2 lines, one tag") << 0 << 4 << 1 << 4 << 1 << QList<int>{0, -1, 0, -1}
                                                 << "One Custom 2 Lines yellow Maxi tag with large back. "
                                                    "Custom Line 1: (Blank), Custom Line 2: (Blank)"
                                                 << "Una etiqueta de 2 Líneas Personalizadas Maxi amarilla "
                                                    "con reverso grande. Línea Personalizada 1: "
                                                    "(Vacía), Línea Personalizada 2: (Vacía)";
        QTest::newRow("custom 2 lines, two tags, in order, unused line empty")
            << 1 << 4 << 0 << 4 << 0 << QList<int>{11, 5, 1, -1}
            << "Two Custom 2 Lines white Maxi tags with button back. Tag 1 Custom Line 1: 'BESSIE', Tag 1 "
               "Custom "
               "Line 2: Date of Birth, Tag 2 Custom Line 1: Dam Barn Name, Tag 2 Custom Line 2: "
            << "Dos etiquetas de 2 Líneas Personalizadas Maxi blanca con reverso botón. Línea Personalizada "
               "1 "
               "Etiqueta 1: 'BESSIE', Línea Personalizada 2 Etiqueta 1: Fecha Nacimiento, Línea "
               "Personalizada 1 "
               "Etiqueta 2: Establo Materno, Línea Personalizada 2 Etiqueta 2: ";
    }
    void description()
    {
        QFETCH(int, count);
        QFETCH(int, format);
        QFETCH(int, colour);
        QFETCH(int, size);
        QFETCH(int, back);
        QFETCH(QList<int>, lines);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        // Wrapping the call in a lambda runs the same arguments under both languages. "BESSIE" and
        // "BOB" are the two custom texts used by line values 11 and 12.
        auto sentence = [&] {
            return AutoGenerateTagDescription(count, format, colour, size, back, lines[0], lines[1], lines[2],
                                              lines[3], "BESSIE", "BOB");
        };
        FLanguage = 1;
        QCOMPARE(sentence(), english);
        FLanguage = 2;
        QCOMPARE(sentence(), spanish);
    }

    void customLineWording()
    {
        // -1 (no line) yields an empty string whatever the texts are.
        QCOMPARE(GetCustomLineString(-1, "A", "B"), QString());
        // Value 11 quotes the first text as it stands; a quote inside it is not doubled.
        QCOMPARE(GetCustomLineString(11, "O'NEIL", "B"), QString("'O'NEIL'"));
        // Value 12 quotes the second text, so an empty text still gives the two quote marks.
        QCOMPARE(GetCustomLineString(12, "A", ""), QString("''"));
        // Fixed wordings such as value 6 ignore both texts.
        QCOMPARE(GetCustomLineString(6, "A", "B"), QString("Dam Barn Name & DOB (mm/yy)"));
        QCOMPARE(GetCustomLineString(13, "A", "B"), QString()); // a damaged index is no text, no crash
        FLanguage = 2;
        // Under FLanguage 2 the date pattern in the wording changes too, here to dd/mm/yy.
        QCOMPARE(GetCustomLineString(7, "A", "B"), QString("Establo Materno y F.N. (dd/mm/yy)"));
    }

    void productCode_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("code");
        // Worked example: HS, then L for back 1 (large), L for size 3 (Large), 07 for format 1, C,
        // and W for colour 0. The next rows show size 4 giving X, format 4 giving 12 and colour 7
        // giving I.
        QTest::newRow("large, large back, standard, white") << 3 << 1 << 1 << 0 << "HSLL07CW";
        QTest::newRow("maxi custom 2 pink") << 4 << 0 << 4 << 7 << "HSBX12CI";
        QTest::newRow("large custom 1 orange") << 3 << 0 << 3 << 2 << "HSBL14CO";
        QTest::newRow("maxi x large purple") << 4 << 1 << 2 << 6 << "HSLX17CP";
        // Button (size 0) and Junior (size 1) rows put LP where the format digits go, whatever
        // format is passed.
        QTest::newRow("button small yellow") << 0 << 0 << 0 << 1 << "HSBMLPCY";
        QTest::newRow("junior green") << 1 << 0 << 0 << 5 << "HSBJLPCG";
        // For size 2 (EID), back 1, format 4 and colour 6 still come out as B, LP and W.
        QTest::newRow("eid whatever else") << 2 << 1 << 4 << 6 << "HSBELPCW";
    }
    void productCode()
    {
        QFETCH(int, size);
        QFETCH(int, back);
        QFETCH(int, format);
        QFETCH(int, colour);
        QFETCH(QString, code);
        QCOMPARE(TagProductCode(size, back, format, colour), code);
    }

    void defaultNames_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        // Names cycle A to Z over 1–26 and again over 27–52. From 53 they turn to digits: 53 gives
        // 1 and 60 gives 8.
        QTest::newRow("1") << 1 << "Tag Type A";
        QTest::newRow("26") << 26 << "Tag Type Z";
        QTest::newRow("27 repeats A") << 27 << "Tag Type A";
        QTest::newRow("52") << 52 << "Tag Type Z";
        QTest::newRow("53") << 53 << "Tag Type 1";
        QTest::newRow("60") << 60 << "Tag Type 8";
    }
    void defaultNames()
    {
        QFETCH(int, n);
        QFETCH(QString, name);
        QCOMPARE(DefaultTagTypeName(n), name);
    }

    void serialIdAndLoaderOnTheDatabase()
    {
        // Each test gets its own folder holding a copy of the database, and connect() points
        // DmdTarvoData at it.
        TempProgramFolder folder;
        folder.connect();
        // The log is opened so that the enter and exit lines written by LoadTagTypesValues can be
        // counted at the end.
        TarvoLogOpenAppend();
        // A Maxi (4) type with a large back, format 4, colour 2 and two tags (count 1), with line
        // values 8, 0, 11 and 12 and both custom texts filled.
        InsertTagType(Record("TT0003", "O'NEIL two", 4, 1, 4, 2, 1, 8, 0, 11, 12, "BESSIE", "RED"));
        InsertTagType(Record("TT0004", "Large std", 3, 1, 1, 0, 0));

        // GetTagSerialID returns the product code and also fills the P-prefixed globals. PTagCoun
        // is one-based: stored count 0 becomes 1.
        QCOMPARE(GetTagSerialID("TT0004"), QString("HSLL07CW"));
        QCOMPARE(PTagCoun, 1);
        // HSLX12CO follows the code pattern: L for the large back, X for Maxi, 12 for format 4 and
        // O for colour 2. Stored count 1 gives PTagCoun 2.
        QCOMPARE(GetTagSerialID("TT0003"), QString("HSLX12CO"));
        QCOMPARE(PTagCoun, 2);
        QCOMPARE(PTagDesc, QString("O'NEIL two"));
        QCOMPARE(QList<int>({Plb1lin1, Plb1lin2, Plb2lin1, Plb2lin2}), QList<int>({8, 0, 11, 12}));
        QCOMPARE(PCusTxt1, QString("BESSIE"));
        QCOMPARE(PCusTxt2, QString("RED"));
        // An unknown or empty code leaves nothing of the type asked before.
        QCOMPARE(GetTagSerialID("TT0099"), QString("MISSING TAG"));
        // The globals are reset rather than kept from TT0003: the count becomes 0, the texts empty
        // and the line values 0.
        QCOMPARE(PTagCoun, 0);
        QVERIFY(PTagDesc.isEmpty() && PCusTxt1.isEmpty() && Plb2lin2 == 0);
        // A blank code gets its own result, "NO TAG", which differs from "MISSING TAG" for an
        // unknown code.
        QCOMPARE(GetTagSerialID("  "), QString("NO TAG"));

        // LoadTagTypesValues fills a second set of globals with the stored values as they are.
        // TagCount here is 1, not the one-based 2 that PTagCoun held.
        LoadTagTypesValues("TT0003");
        QCOMPARE(Descripn, QString("O'NEIL two"));
        QCOMPARE(QList<int>({TagSizer, TagBacks, TagFront, TagColor, TagCount}), QList<int>({4, 1, 4, 2, 1}));
        QCOMPARE(QList<int>({Lbl1lin1, Lbl1lin2, Lbl2lin1, Lbl2lin2}), QList<int>({8, 0, 11, 12}));
        QCOMPARE(CustTxt1, QString("BESSIE"));
        // TT0003 carries line value 8 (read as Prefix in the description test) and TT0004 has no
        // custom lines; PrefixOK differs between the two.
        QVERIFY(PrefixOK);
        LoadTagTypesValues("TT0004");
        QVERIFY(!PrefixOK);
        QCOMPARE(Lbl1lin1, -1);
        // For an unknown code this loader empties the strings and sets every number to -1, unlike
        // GetTagSerialID, which zeroes its numbers.
        LoadTagTypesValues("TT0099");
        QVERIFY(Descripn.isEmpty() && CustTxt2.isEmpty() && !PrefixOK);
        QCOMPARE(QList<int>({TagSizer, TagBacks, TagFront, TagColor, TagCount, Lbl1lin1}),
                 QList<int>({-1, -1, -1, -1, -1, -1}));

        // The log is closed before it is read so that its text is on disk. The split accepts both
        // CRLF and LF line ends.
        TarvoLogClose();
        const QStringList log = QString::fromUtf8(ReadAll(VLogFile)).split(QRegularExpression("\r?\n"));
        // Three loader calls, the miss on TT0099 included, each write one enter line and one exit
        // line.
        QCOMPARE(log.filter("    **** Enter LoadTagTypesValues at: ").size(), 3);
        const QStringList exits = log.filter("         Exit LoadTagTypesValues at: ");
        QCOMPARE(exits.size(), 3);
        QVERIFY(exits.first().trimmed().endsWith("  ****"));
    }

    void usesOfATagType()
    {
        TempProgramFolder folder;
        folder.connect();
        InsertTagType(Record("TT0001", "Used", 3, 1, 1, 0, 0));
        TTagTypeUses uses;
        // CountTagTypeUses returns true when the counting ran and fills uses. any() is false while
        // every count is zero.
        QVERIFY(CountTagTypeUses("TT0001", uses));
        QVERIFY(!uses.any());
        // Two pending applications and one submitted, one rule, one profile.
        for (auto [id, hist] : {std::pair{1, "N"}, std::pair{2, "N"}, std::pair{3, "Y"}})
            QVERIFY(DmdTarvoData->execSql("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FTYPNMBR, FACCHIST) "
                                          "Values (:A, :M, :T, :H)",
                                          {{"A", "12345601"}, {"M", id}, {"T", "TT0001"}, {"H", hist}}));
        // The assignment row is what TagTypeUsesText reports as an "animal group".
        QVERIFY(DmdTarvoData->execSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FTYPNMBR) Values "
                                      "('TA0001', 'Heifers', :T)",
                                      {{"T", "TT0001"}}));
        for (const char *account : {"12345601", "12345602"})
            QVERIFY(DmdTarvoData->execSql("Insert Into HERD_ACCOUNT (FACCNMBR, FTYPNMBR) Values (:A, :T)",
                                          {{"A", account}, {"T", "TT0001"}}));
        // Only applications with FACCHIST 'N' count as pending: three rows inserted, two counted.
        // Each herd account row naming the type counts as one profile.
        QVERIFY(CountTagTypeUses("TT0001", uses));
        QCOMPARE(uses.PendingApps, 2);
        QCOMPARE(uses.Rules, 1);
        QCOMPARE(uses.Profiles, 2);
        // The text is the quoted name followed by the non-zero counts in a fixed order.
        QCOMPARE(TagTypeUsesText("Used", uses),
                 QString("\"Used\" - pending applications: 2, animal groups: 1, herd account profiles: 2"));
        // A count of zero drops its label from the text altogether, as the next comparison shows.
        uses.PendingApps = 0;
        uses.Profiles = 0;
        QCOMPARE(TagTypeUsesText("Used", uses), QString("\"Used\" - animal groups: 1"));
    }
};

QTEST_GUILESS_MAIN(TestTagTypes)
#include "tst_tagtypes.moc"
