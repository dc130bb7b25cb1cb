// The identifier rules as functions: NAAB codes, registration, American, foreign, AIN, USDA,
// ISO and management IDs, the tag series link, and the small text rules, with their levels
// and their messages in English and in Spanish (through the program's own translator).
#include "TestSupport.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "rules/TagState.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {
// Switches the program's language: 2 installs the Spanish translator, 1 removes it.
void Speak(int language)
{
    // Any argument other than 2 is treated as 1.
    ApplyLanguage(language == 2 ? 2 : 1);
}

// Runs check in English and in Spanish and compares its text with the expected one.
template <typename F> void CompareInBothLanguages(F check, const QString &english, const QString &spanish)
{
    // check is called again after each switch, so the lambdas passed in must produce their text at
    // call time; a string built before the switch would not change language.
    Speak(1);
    QCOMPARE(check(), english);
    Speak(2);
    QCOMPARE(check(), spanish);
    Speak(1);
}

// A series of management IDs 1-100 whose national IDs start at 123456788 (check digits),
// and one of 200-299 starting at 50000000 (no check digits).
std::vector<TSerCode> TwoSeries()
{
    // The first series ends at AmericanIDOffset(123456788, 99), the national ID of management 100
    // (offset 99). The second ends at 50000000 + 99 = 50000099, since in that range the offset
    // adds directly.
    return {{1, 100, 123456788, AmericanIDOffset(123456788, 99)}, {200, 299, 50000000, 50000099}};
}

// Replaces the reference arrays with small fixed lists so the expectations do not depend on a
// database.
void UseTestArrays()
{
    // H stands for HO (the last code starting with H), J for JE.
    BreedCodes = {"HA", "AY", "HO", "JE", "BS"};
    // CountryNames and CountryCodes pair by index. The registration and regString tests match
    // names and three-letter codes against these.
    CountryNames = {"Argentina", "Canada", "United States"};
    CountryCodes = {"ARG", "CAN", "USA"};
    // Iso3166Codes holds one entry more than the country lists; IsIsoCode and IsValidIsoCode look
    // prefixes up here.
    Iso3166Codes = {"032", "124", "840", "985"};
    // ExpandNAAB and IsValidNAABID cache their answers, and those answers depend on BreedCodes, so
    // the caches are dropped after the arrays change.
    ClearNAABCaches();
}

// Runs before every test function (via init), so each starts with account and record option 4,
// country USA, series option 0 and no series. Tests set only what they vary on top of this.
void ResetAccountAndRecord()
{
    IDOption = 4;
    OvrPrTag = false;
    TagSerPr = 0;
    TAccSets = true;
    TIDOptio = 4;
    TCounCod = QStringLiteral("USA");
    SerCodes.clear();
}
} // namespace

class TestIdentifiers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The arrays are installed once. Tests that replace them restore them before returning.
    void initTestCase() { UseTestArrays(); }
    void init() { ResetAccountAndRecord(); }
    void cleanupTestCase() { Speak(1); }

    // ---- NAAB codes --------------------------------------------------------------------

    void expandNAAB_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<bool>("valid");
        // Expansion pads the stud to three digits and the bull with leading zeros, so each
        // expected result is ten characters. For example, "7HO8190" becomes "007" + "HO" +
        // "08190".
        QTest::newRow("short stud and bull") << "7HO8190"
                                             << "007HO08190" << true;
        // A single breed letter expands to the last code starting with it: with HA before HO, "H"
        // becomes HO.
        QTest::newRow("one breed letter") << "7H8190"
                                          << "007HO08190" << true;
        QTest::newRow("already full") << "007HO08190"
                                      << "007HO08190" << true;
        QTest::newRow("three-digit stud") << "200HO3456"
                                          << "200HO03456" << true;
        QTest::newRow("lower-case breed") << "7ho8190"
                                          << "007HO08190" << true;
        QTest::newRow("full with lower-case breed") << "007ho08190"
                                                    << "007HO08190" << true;
        QTest::newRow("bull keeps its characters") << "7HO81a"
                                                   << "007HO0081a" << false;
        // Invalid codes still expand. For example, "1234HO567" keeps its four-digit stud, so the
        // bull gets only one zero ("0567") to reach ten characters.
        QTest::newRow("stud 000") << "000HO12345"
                                  << "000HO12345" << false;
        QTest::newRow("four-digit stud") << "1234HO567"
                                         << "1234HO0567" << false;
        QTest::newRow("unknown breed letter") << "7X8190"
                                              << "007X008190" << false;
        QTest::newRow("unknown breed") << "007XY08190"
                                       << "007XY08190" << false;
        QTest::newRow("other single letter") << "29J123"
                                             << "029JE00123" << true;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("no stud") << "HO8190"
                                 << "HO00008190" << false;
    }
    // Each call is made twice to exercise the cache path. Clearing before the last validity check
    // makes IsValidNAABID work without a cached expansion.
    void expandNAAB()
    {
        QFETCH(QString, code);
        QFETCH(QString, expanded);
        QFETCH(bool, valid);
        ClearNAABCaches();
        QCOMPARE(ExpandNAAB(code), expanded);
        QCOMPARE(ExpandNAAB(code), expanded); // from the cache
        QCOMPARE(IsValidNAABID(code), valid);
        QCOMPARE(IsValidNAABID(code), valid);
        ClearNAABCaches();
        QCOMPARE(IsValidNAABID(code), valid); // without a cached expansion
    }

    // Shows that the NAAB caches are tied to the breed list.
    void naabCachesFollowTheBreedCodes()
    {
        const QStringList saved = BreedCodes;
        QCOMPARE(ExpandNAAB("7H8190"), QString("007HO08190"));
        QVERIFY(IsValidNAABID("007HO08190"));
        // The breed codes reload: the cached answers must not survive it.
        BreedCodes = {"AY", "HX"};
        for (const auto &hook : ReferenceArraysReloaded())
            hook();
        QCOMPARE(ExpandNAAB("7H8190"), QString("007HX08190"));
        QVERIFY(!IsValidNAABID("007HO08190"));
        // Restores the test arrays and clears again, so the HX answers just cached do not leak
        // into later tests.
        BreedCodes = saved;
        ClearNAABCaches();
        QVERIFY(IsValidNAABID("007HO08190"));
    }

    // Uses a real database in a temporary program folder, so the reload path goes through
    // LoadReferenceArrays rather than the hooks directly.
    void naabCachesClearWhenTheDatabaseReloads()
    {
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        LoadReferenceArrays();
        QVERIFY(BreedCodes.contains("HO"));
        QVERIFY(IsValidNAABID("007HO08190"));
        QVERIFY(data->execSql("Delete From BREEDS Where FBREECOD = :CODE", {{"CODE", "HO"}}));
        // The deletion is committed before LoadReferenceArrays reads the table again.
        data->hardCommit();
        LoadReferenceArrays();
        QVERIFY(!BreedCodes.contains("HO"));
        QVERIFY(!IsValidNAABID("007HO08190"));
        data->disconnect();
        // LoadReferenceArrays replaced the arrays with database contents, so the fixed test arrays
        // are reinstalled for the following tests.
        UseTestArrays();
    }

    // ---- Numbers -----------------------------------------------------------------------

    void numbers_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<bool>("corvanta");
        QTest::addColumn<bool>("american");
        QTest::addColumn<bool>("needsCheckDigit");
        // The ranges shown by these rows are as follows. Corvanta numbers run from 1 to
        // 49,999,999. American numbers run from 50,000,000 to 99,999,999 with no check digit, from
        // 100,000,000 to 359,999,999 with one, from 360,000,000 to 379,999,999 without, and from
        // 380,000,000 to 999,999,999 with one again. Fifteen digits are also accepted as American.
        QTest::newRow("0") << qint64(0) << false << false << false;
        QTest::newRow("1") << qint64(1) << true << false << false;
        QTest::newRow("49,999,999") << qint64(49999999) << true << false << false;
        QTest::newRow("50,000,000") << qint64(50000000) << false << true << false;
        QTest::newRow("99,999,999") << qint64(99999999) << false << true << false;
        // From 100,000,000 the ninth digit must be the check digit of the first eight. 100000007
        // passes and 100000000 fails.
        QTest::newRow("100,000,000 (check digit 0)") << qint64(100000000) << false << false << true;
        QTest::newRow("100,000,007") << qint64(100000007) << false << true << true;
        QTest::newRow("123456788") << qint64(123456788) << false << true << true;
        QTest::newRow("123456789") << qint64(123456789) << false << false << true;
        QTest::newRow("359999994") << qint64(359999994) << false << true << true;
        QTest::newRow("359999999") << qint64(359999999) << false << false << true;
        QTest::newRow("360,000,005") << qint64(360000005) << false << true << false;
        QTest::newRow("379,999,999") << qint64(379999999) << false << true << false;
        QTest::newRow("380,000,000") << qint64(380000000) << false << false << true;
        QTest::newRow("999999990") << qint64(999999990) << false << true << true;
        QTest::newRow("1,000,000,000") << qint64(1000000000) << false << false << false;
        QTest::newRow("14 digits") << qint64(12345678901234) << false << false << false;
        QTest::newRow("15 digits") << qint64(840005508784384) << false << true << false;
        QTest::newRow("16 digits") << qint64(1234567890123456) << false << false << false;
        // Its low 32 bits are 123456788: only the whole number counts.
        QTest::newRow("2^32 + 123456788") << qint64(4418424084) << false << false << false;
        QTest::newRow("negative") << qint64(-123456788) << false << false << false;
    }
    // Each number is checked both as a qint64 and as its decimal text; the two forms must agree.
    void numbers()
    {
        QFETCH(qint64, n);
        QFETCH(bool, corvanta);
        QFETCH(bool, american);
        QFETCH(bool, needsCheckDigit);
        QCOMPARE(IsValidCorvantaNr(n), corvanta);
        QCOMPARE(IsValidCorvantaID(QString::number(n)), corvanta);
        QCOMPARE(IsValidAmericanNr(n), american);
        QCOMPARE(IsValidAmericanID(QString::number(n)), american);
        QCOMPARE(NeedsCheckDigit(n), needsCheckDigit);
    }

    // Text parsing accepts a leading plus ("+1234" counts as Corvanta and AIN) and leading zeros
    // ("000123456788" reads as 123456788). Text beyond 64 bits is rejected rather than wrapped.
    void textNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("corvanta");
        QTest::addColumn<bool>("american");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("ain");
        QTest::newRow("empty") << "" << false << false << false << false;
        QTest::newRow("letters") << "12345A78" << false << false << false << false;
        QTest::newRow("inner blank") << "123 4567" << false << false << false << false;
        QTest::newRow("sign only") << "-" << false << false << false << false;
        QTest::newRow("plus sign") << "+1234" << true << false << false << true;
        QTest::newRow("too large for 64 bits") << "99999999999999999999" << false << false << false << false;
        QTest::newRow("50,000,000") << "50000000" << false << true << false << true;
        // The foreign rule starts just above 50,000,000. AIN codes accept up to twelve digits:
        // 999999999999 passes and 1000000000000 fails.
        QTest::newRow("50,000,001") << "50000001" << false << true << true << true;
        QTest::newRow("999,999,999") << "999999999" << false << false << true << true;
        QTest::newRow("leading zeros") << "000123456788" << false << true << true << true;
        QTest::newRow("999,999,999,999") << "999999999999" << false << false << false << true;
        QTest::newRow("1,000,000,000,000") << "1000000000000" << false << false << false << false;
        // A fifteen-digit text with a leading zero still counts as American, so the length
        // includes that zero.
        QTest::newRow("15 digits, leading zero") << "032000000000001" << false << true << false << false;
    }
    void textNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, corvanta);
        QFETCH(bool, american);
        QFETCH(bool, foreign);
        QFETCH(bool, ain);
        QCOMPARE(IsValidCorvantaID(text), corvanta);
        QCOMPARE(IsValidAmericanID(text), american);
        QCOMPARE(IsValidForeignID(text), foreign);
        QCOMPARE(IsValidAINCode(text), ain);
    }

    void checkDigit_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<int>("digit");
        // For example, raw 12345678 gets digit 8, giving the valid ID 123456788. Raw 35999999 gets
        // 4, giving 359999994, the last check-digit ID before the 360,000,000 block.
        QTest::newRow("12345678") << qint64(12345678) << 8;
        QTest::newRow("12345679") << qint64(12345679) << 7;
        QTest::newRow("12345684") << qint64(12345684) << 5;
        QTest::newRow("0") << qint64(0) << 0;
        QTest::newRow("35999999") << qint64(35999999) << 4;
    }
    void checkDigit()
    {
        QFETCH(qint64, raw);
        QFETCH(int, digit);
        QCOMPARE(CalculateCheckDigit(raw), digit);
        // StripCheckDigit undoes the append: (raw × 10 + digit) → raw.
        QCOMPARE(StripCheckDigit(raw * 10 + digit), raw);
    }

    void americanIDOffset_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("result"); // -1: "Invalid American ID Range"
        // With check digits, the offset counts IDs, not integers. 123456788 + 1 strips to
        // 12345678, adds 1 to get 12345679, and appends its digit 7, giving 123456797. Management
        // 7 is offset 6: 12345684 with digit 5 gives 123456845.
        QTest::newRow("next with check digit") << qint64(123456788) << qint64(1) << qint64(123456797);
        QTest::newRow("offset 0") << qint64(123456788) << qint64(0) << qint64(123456788);
        QTest::newRow("management 7 of 1-100") << qint64(123456788) << qint64(6) << qint64(123456845);
        QTest::newRow("no check digit") << qint64(50000000) << qint64(5) << qint64(50000005);
        QTest::newRow("15 digits") << qint64(840005508784384) << qint64(1) << qint64(840005508784385);
        // Stepping outside the block the start lies in raises EConvertError. Those rows use -1 as
        // a marker for "expect the exception".
        QTest::newRow("out of 50M-99M") << qint64(99999999) << qint64(1) << qint64(-1);
        QTest::newRow("into 360M-379M") << qint64(359999994) << qint64(1) << qint64(-1);
        QTest::newRow("into 380M") << qint64(379999999) << qint64(1) << qint64(-1);
        QTest::newRow("past 999,999,999") << qint64(999999990) << qint64(1) << qint64(-1);
        QTest::newRow("overflow") << std::numeric_limits<qint64>::max() << qint64(1) << qint64(-1);
    }
    void americanIDOffset()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, offset);
        QFETCH(qint64, result);
        // A non-negative result is a plain value check. Otherwise the call must throw, and QFAIL
        // catches a missing exception.
        if (result >= 0) {
            QCOMPARE(AmericanIDOffset(start, offset), result);
            return;
        }
        try {
            AmericanIDOffset(start, offset);
            QFAIL("no conversion error");
        } catch (const EConvertError &e) {
            // englishText() stays English whatever the language, while text() follows the current
            // translator, as the bilingual compare shows.
            QCOMPARE(e.englishText(), QString("Invalid American ID Range"));
            CompareInBothLanguages([&] { return e.text(); }, "Invalid American ID Range",
                                   "Rango de ID Americana Inválido");
        }
    }

    // A negative raw value raises EConvertError. what() carries the English text.
    void negativeCheckDigitIsAConversionError()
    {
        try {
            CalculateCheckDigit(-5);
            QFAIL("no conversion error");
        } catch (const EConvertError &e) {
            QCOMPARE(QString::fromStdString(e.what()), QString("Invalid American ID"));
            CompareInBothLanguages([&] { return e.text(); }, "Invalid American ID", "ID Americana Inválida");
        }
    }

    // ---- USDA tags ---------------------------------------------------------------------

    void usda_data()
    {
        // Level 0 means accepted, 1 means nine characters in the wrong pattern, and 2 means a
        // length other than nine.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        const QString format =
            "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.";
        const QString formato =
            "Error de Format en Etiqueta USDA: Debe ser 2 dígitos, 3 alfabéticos y 4 dígitos.";
        const QString length = "USDA Tag length should be 9 characters only.";
        const QString largo = "El largo de la etiqueta USDA debe ser solamente de 9 caracteres.";
        QTest::newRow("tag") << "12ABC3456" << 0 << ""
                             << "";
        QTest::newRow("lower-case letters") << "12abc3456" << 0 << ""
                                            << "";
        // An empty tag gets level 0, yet IsValidUSDATag still rejects it, as the check in usda()
        // requires.
        QTest::newRow("empty") << "" << 0 << ""
                               << "";
        QTest::newRow("two letters") << "12AB34567" << 1 << format << formato;
        // A letter outside the plain alphabet counts as a format error, not as one of the three
        // alphabetical characters.
        QTest::newRow("accented letter") << "12ABÉ3456" << 1 << format << formato;
        QTest::newRow("digits only") << "123456789" << 1 << format << formato;
        QTest::newRow("eight characters") << "12ABC345" << 2 << length << largo;
        QTest::newRow("ten characters") << "12ABC34567" << 2 << length << largo;
    }
    void usda()
    {
        QFETCH(QString, tag);
        QFETCH(int, level);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        // Setting ErrApp04 to -1 first proves that IsValidUSDA writes its level to the global and
        // does not merely return it.
        ErrApp04 = -1;
        QCOMPARE(IsValidUSDA(tag), level);
        QCOMPARE(ErrApp04, level);
        QCOMPARE(IsValidUSDATag(tag), level == 0 && !tag.isEmpty());
        CompareInBothLanguages([&] { return USDAMessage(level); }, english, spanish);
    }

    // ---- ISO numbers -------------------------------------------------------------------

    void iso_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("acceptable");
        // For fifteen digits, the 840 prefix is accepted only from 840003000000000. Other prefixes
        // pass only when listed in Iso3166Codes: 124 passes and 125 fails.
        QTest::newRow("840, 3,000,000,000") << "840003000000000" << true;
        QTest::newRow("840, below 3,000,000,000") << "840002999999999" << false;
        QTest::newRow("known country 124") << "124000000000001" << true;
        QTest::newRow("unknown code 125") << "125000000000001" << false;
        QTest::newRow("manufacturer 985") << "985000000000001" << true;
        QTest::newRow("leading zero of the country") << "032000000000001" << true;
        // Ten characters pass even when they are letters. Eleven digits are compared with
        // 3,000,000,000, and twelve digits pass. Nine, thirteen, fourteen and sixteen characters
        // fail.
        QTest::newRow("10 characters") << "0000000001" << true;
        QTest::newRow("10 characters, letters") << "ABCDEFGHIJ" << true;
        QTest::newRow("11 digits, 3,000,000,000") << "03000000000" << true;
        QTest::newRow("11 digits, below") << "02999999999" << false;
        QTest::newRow("12 digits") << "123456789012" << true;
        QTest::newRow("13 digits") << "1234567890123" << false;
        QTest::newRow("14 digits") << "12345678901234" << false;
        QTest::newRow("16 digits") << "1240000000000001" << false;
        QTest::newRow("9 digits") << "123456789" << false;
    }
    void iso()
    {
        QFETCH(QString, id);
        QFETCH(bool, acceptable);
        QCOMPARE(IsValidIsoCode(id), acceptable);
    }

    void isoCodes()
    {
        // Matching is exact against the three-character entries: "32" without its leading zero and
        // "0840" both fail, as does a code missing from the list.
        QVERIFY(IsIsoCode(u"840"));
        QVERIFY(IsIsoCode(u"032"));
        QVERIFY(!IsIsoCode(u"32"));
        QVERIFY(!IsIsoCode(u"0840"));
        QVERIFY(!IsIsoCode(u"999"));
        QVERIFY(!IsIsoCode(u""));
    }

    void nonNumericIsoIsAConversionError_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("11 characters") << "1234567890A";
        QTest::newRow("840 prefix") << "840ABCDEFGHIJKL";
    }
    // Where a number is needed, non-numeric text throws EConvertError rather than returning false.
    // This applies to the eleven-character form and the 840-prefixed form.
    void nonNumericIsoIsAConversionError()
    {
        QFETCH(QString, id);
        QVERIFY_THROWS_EXCEPTION(EConvertError, IsValidIsoCode(id));
    }

    // ---- Registrations -----------------------------------------------------------------

    void registrationNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("acceptable");
        // The United States and Canada require at least six characters, and a leading zero counts
        // toward them. Other countries accept any positive number.
        QTest::newRow("USA 5 digits") << "12345"
                                      << "United States" << false;
        QTest::newRow("USA 6 digits") << "123456"
                                      << "United States" << true;
        QTest::newRow("USA 6 characters, leading zero") << "012345"
                                                        << "United States" << true;
        QTest::newRow("CAN 5 digits") << "12345"
                                      << "Canada" << false;
        QTest::newRow("CAN 6 digits") << "123456"
                                      << "Canada" << true;
        QTest::newRow("ARG 1") << "1"
                               << "Argentina" << true;
        QTest::newRow("unknown country") << "1"
                                         << "Atlantis" << true;
        // The country is matched by exact name, so "canada" falls under the lenient rule for other
        // countries.
        QTest::newRow("name not matched exactly") << "1"
                                                  << "canada" << true;
        QTest::newRow("negative") << "-123456"
                                  << "Argentina" << false;
        QTest::newRow("negative USA") << "-1234567"
                                      << "United States" << false;
        QTest::newRow("letters") << "12345A"
                                 << "Argentina" << false;
        QTest::newRow("empty") << ""
                               << "Argentina" << false;
    }
    void registrationNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, country);
        QFETCH(bool, acceptable);
        QCOMPARE(IsValidRegistrationNumber(number, country), acceptable);
    }

    void regString_data()
    {
        QTest::addColumn<QString>("breed");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        // The breed becomes a two-letter code: a single letter expands through BreedCodes, and an
        // unknown or empty breed becomes HO. The country is cut to three characters (USA when
        // empty). The number is right-aligned in twelve characters, for example six blanks before
        // "123456".
        QTest::newRow("breed letter H") << "H"
                                        << "USA"
                                        << "123456"
                                        << "HOUSA      123456";
        QTest::newRow("lower-case letter") << "j"
                                           << "CAN"
                                           << "7"
                                           << "JECAN           7";
        QTest::newRow("unknown letter") << "Z"
                                        << "USA"
                                        << "7"
                                        << "HOUSA           7";
        QTest::newRow("empty breed and country") << ""
                                                 << ""
                                                 << "77"
                                                 << "HOUSA          77";
        // A long breed or country keeps only its first two or three characters: "JERSEY" gives JE
        // and "CANADA" gives CAN.
        QTest::newRow("long breed") << "JERSEY"
                                    << "CANADA"
                                    << "5"
                                    << "JECAN           5";
        QTest::newRow("short country") << "HO"
                                       << "US"
                                       << "5"
                                       << "HOUS           5";
        // A fifteen-digit number replaces the country entirely. A number longer than twelve gets
        // no padding, and an empty number gives an empty result.
        QTest::newRow("15-digit number") << "H"
                                         << "USA"
                                         << "840003000000000"
                                         << "HO840003000000000";
        QTest::newRow("number longer than 12") << "HO"
                                               << "USA"
                                               << "1234567890123"
                                               << "HOUSA1234567890123";
        QTest::newRow("empty number") << "HO"
                                      << "USA"
                                      << ""
                                      << "";
    }
    void regString()
    {
        QFETCH(QString, breed);
        QFETCH(QString, country);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(RegString(breed, country, number), expected);
    }

    // ---- Management IDs ----------------------------------------------------------------

    void managementID_data()
    {
        // Values from 1 to 999999 pass, with leading zeros allowed. Zero, seven digits and empty
        // input give the range complaint, and other characters within the length give the
        // numbers-only complaint.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        const QString range =
            "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up to 6 digits.";
        const QString rango = "INCOMPLETO: Ingrese un Número VÁLIDO de ID de Adm.de Ganado. Debe ser mayor "
                              "que 0 y de hasta 6 dígitos.";
        const QString numbers = "INCOMPLETE: This Management ID is not correct. Only NUMBERS are allowed.";
        const QString numeros = "INCOMPLETO: Este código está incorrecto. Solo NUMEROS son permitidos.";
        QTest::newRow("1") << "1" << 0 << ""
                           << "";
        QTest::newRow("999999") << "999999" << 0 << ""
                                << "";
        QTest::newRow("leading zeros") << "000042" << 0 << ""
                                       << "";
        QTest::newRow("0") << "0" << 1 << range << rango;
        QTest::newRow("000000") << "000000" << 1 << range << rango;
        QTest::newRow("seven digits") << "1234567" << 1 << range << rango;
        QTest::newRow("empty") << "" << 1 << range << rango;
        // Seven characters with a letter get the range complaint, so the length decides before the
        // characters do.
        QTest::newRow("seven with a letter") << "12A4567" << 1 << range << rango;
        QTest::newRow("letter") << "12A" << 1 << numbers << numeros;
        QTest::newRow("negative") << "-1" << 1 << numbers << numeros;
        QTest::newRow("blank") << "12 3" << 1 << numbers << numeros;
    }
    void managementID()
    {
        QFETCH(QString, id);
        QFETCH(int, level);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        // Presetting ErrApp01 to -1 shows that ValidateMngmntID stores the level it returns.
        ErrApp01 = -1;
        QCOMPARE(ValidateMngmntID(id), level);
        QCOMPARE(ErrApp01, level);
        QCOMPARE(IsValidManagementID(id), level == 0);
        // ErrMessg is set to a non-empty value first, so the empty expectation for valid IDs
        // proves that ValidateMngmntID clears the message.
        const auto message = [&] {
            ErrMessg = "left over";
            ValidateMngmntID(id);
            return ErrMessg;
        };
        CompareInBothLanguages(message, english, spanish);
    }

    // ---- Tags and national IDs ---------------------------------------------------------

    void purchaseTags_data()
    {
        // With the profile in use, the account's IDOption and OvrPrTag decide and the record
        // option is ignored. Options 4, 5, 7 and 8 purchase; 6 purchases only when the account
        // override is set, which also turns override on.
        QTest::addColumn<bool>("useProfile");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("accountOption");
        QTest::addColumn<bool>("accountOverride");
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("override");
        QTest::newRow("profile, tag option") << true << 0 << 4 << false << true << false;
        QTest::newRow("profile, Tag 'n Tattoos") << true << 0 << 5 << false << true << false;
        QTest::newRow("profile, freeze brand") << true << 0 << 7 << false << true << false;
        QTest::newRow("profile, tag and photo") << true << 0 << 8 << false << true << false;
        QTest::newRow("profile, option 6") << true << 6 << 6 << false << false << false;
        QTest::newRow("profile, override") << true << 6 << 6 << true << true << true;
        QTest::newRow("profile, record option ignored") << true << 4 << 0 << false << false << false;
        // With the record's own option, 4 purchases without override, and 0 purchases with
        // override.
        QTest::newRow("own, tag option") << false << 4 << 0 << false << true << false;
        QTest::newRow("own, no tag option") << false << 0 << 0 << false << true << true;
    }
    void purchaseTags()
    {
        QFETCH(bool, useProfile);
        QFETCH(int, option);
        QFETCH(int, accountOption);
        QFETCH(bool, accountOverride);
        QFETCH(bool, purchase);
        QFETCH(bool, override);
        IDOption = accountOption;
        OvrPrTag = accountOverride;
        QCOMPARE(PurchaseTags(useProfile, option), purchase);
        QCOMPARE(OverridePurchase(useProfile, option), override);
    }

    void calculateNationalID_data()
    {
        QTest::addColumn<int>("tagSerPr");
        QTest::addColumn<int>("accountOption");
        QTest::addColumn<qint64>("management");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("calculated");
        // Series options 2 and 3 compute from TwoSeries; options 0 and 1, or account option 0,
        // leave the current text unchanged. For example, management 7 (offset 6) gives 123456845
        // and 205 gives 50000005.
        QTest::newRow("series of the profile") << 2 << 4 << qint64(7) << ""
                                               << "123456845" << true;
        QTest::newRow("shared series") << 3 << 4 << qint64(7) << "5"
                                       << "123456845" << true;
        QTest::newRow("first of the series") << 2 << 4 << qint64(1) << ""
                                             << "123456788" << true;
        QTest::newRow("second series") << 2 << 4 << qint64(205) << ""
                                       << "50000005" << true;
        // Management 150 lies between the two series, so the current text comes back untouched and
        // NalIsCal is cleared.
        QTest::newRow("between the series") << 2 << 4 << qint64(150) << "0123"
                                            << "0123" << false;
        QTest::newRow("management 0") << 2 << 4 << qint64(0) << "77"
                                      << "77" << false;
        QTest::newRow("option 0: no series") << 0 << 4 << qint64(7) << "77"
                                             << "77" << false;
        QTest::newRow("option 1: no series") << 1 << 4 << qint64(7) << "77"
                                             << "77" << false;
        QTest::newRow("no tags taken") << 2 << 0 << qint64(7) << "77"
                                       << "77" << false;
    }
    void calculateNationalID()
    {
        QFETCH(int, tagSerPr);
        QFETCH(int, accountOption);
        QFETCH(qint64, management);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        QFETCH(bool, calculated);
        SerCodes = TwoSeries();
        TagSerPr = tagSerPr;
        IDOption = accountOption;
        // NalIsCal starts at the opposite of the expected value, so the compare after the call
        // proves that CalculateNationalID set it.
        NalIsCal = !calculated;
        QCOMPARE(CalculateNationalID(current, management), expected);
        QCOMPARE(NalIsCal, calculated);
    }

    void calculateNationalIDOutOfRange()
    {
        // Management 10 is offset 9, giving 99999999, still in range. Management 11 would step to
        // 100,000,000, so the call throws and leaves NalIsCal false.
        SerCodes = {{1, 100, 99999990, 99999999}}; // a series that would run past 99,999,999
        TagSerPr = 2;
        QCOMPARE(CalculateNationalID("", 10), QString("99999999"));
        QVERIFY(NalIsCal);
        try {
            CalculateNationalID("", 11);
            QFAIL("no conversion error");
        } catch (const EConvertError &e) {
            QCOMPARE(e.englishText(), QString("Invalid American ID Range"));
        }
        QVERIFY(!NalIsCal);
    }

    void evalManagementID_data()
    {
        QTest::addColumn<int>("tagSerPr");
        QTest::addColumn<qint64>("management");
        QTest::addColumn<qint64>("national");
        QTest::addColumn<qint64>("verdict");
        QTest::addColumn<QString>("text");
        // The verdict is the management ID when the pair matches a series, -1 when it contradicts
        // one, and 0 when there is nothing to check (option 1, or neither number inside a series).
        // The text form is empty for -1.
        QTest::newRow("no series option") << 1 << qint64(8) << qint64(123456845) << qint64(0) << "0";
        QTest::newRow("check-digit range maps") << 2 << qint64(7) << qint64(123456845) << qint64(7) << "7";
        // Management 100 is offset 99: raw 12345678 + 99 = 12345777 with check digit 0 gives
        // 123457770.
        QTest::newRow("last of the range") << 2 << qint64(100) << qint64(123457770) << qint64(100) << "100";
        QTest::newRow("another management ID's national ID")
            << 2 << qint64(8) << qint64(123456845) << qint64(-1) << "";
        QTest::newRow("bad check digit inside the range")
            << 2 << qint64(7) << qint64(123456846) << qint64(-1) << "";
        QTest::newRow("national outside") << 2 << qint64(7) << qint64(999999990) << qint64(-1) << "";
        QTest::newRow("management outside") << 2 << qint64(500) << qint64(123456845) << qint64(-1) << "";
        QTest::newRow("neither inside") << 3 << qint64(500) << qint64(60000000) << qint64(0) << "0";
        QTest::newRow("plain range") << 3 << qint64(205) << qint64(50000005) << qint64(205) << "205";
        QTest::newRow("plain range, other ID") << 3 << qint64(205) << qint64(50000006) << qint64(-1) << "";
        QTest::newRow("no IDs") << 2 << qint64(0) << qint64(0) << qint64(0) << "0";
    }
    void evalManagementID()
    {
        QFETCH(int, tagSerPr);
        QFETCH(qint64, management);
        QFETCH(qint64, national);
        QFETCH(qint64, verdict);
        QFETCH(QString, text);
        SerCodes = TwoSeries();
        TagSerPr = tagSerPr;
        // The numeric form is checked only when both IDs are non-zero; the "no IDs" row checks the
        // text form alone.
        if (management != 0 && national != 0)
            QCOMPARE(EvalManagementID(management, national), verdict);
        QCOMPARE(EvaluateManagementID(management, national), text);
    }

    void nationalID_data()
    {
        QTest::addColumn<int>("tagSerPr");
        QTest::addColumn<int>("accountOption");
        QTest::addColumn<QString>("country");
        QTest::addColumn<qint64>("management");
        QTest::addColumn<QString>("national");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        const QString invalid = "INCOMPLETE: Out of Range or Invalid ID -- please double-check.";
        const QString invalido = "INCOMPLETO: Fuera de Rango o ID Inválido -- favor revisar.";
        const QString series = "INCOMPLETE: This ID not associated with this Herd Mgmt # in Tag Series.";
        const QString serie =
            "INCOMPLETO: Esta ID no está asociada c/éste # de Ganado en Series de Etiqurtas.";
        const QString iso =
            "WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF "
            "RANGE. Please Repeat...";
        const QString isoEs = "¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está "
                              "FUERA DE RANGO. Favor Repetir...";
        // Account option 6 accepts even a bad check digit. For a US calf, an association number
        // passes, while an empty ID, a bad check digit or letters give level 1. A Canadian calf
        // accepts any number but not letters.
        QTest::newRow("no tags taken") << 0 << 6 << "USA" << qint64(7) << "123456789" << 0 << ""
                                       << "";
        QTest::newRow("US calf, valid") << 0 << 4 << "USA" << qint64(7) << "123456788" << 0 << ""
                                        << "";
        QTest::newRow("US calf, association number") << 0 << 4 << "USA" << qint64(7) << "1234567" << 0 << ""
                                                     << "";
        QTest::newRow("US calf without national ID")
            << 0 << 4 << "USA" << qint64(7) << "" << 1 << invalid << invalido;
        QTest::newRow("US calf, bad check digit")
            << 0 << 4 << "USA" << qint64(7) << "123456789" << 1 << invalid << invalido;
        QTest::newRow("US calf, letters")
            << 0 << 4 << "USA" << qint64(7) << "12345678A" << 1 << invalid << invalido;
        QTest::newRow("Canadian calf, any number") << 0 << 4 << "CAN" << qint64(7) << "123456789" << 0 << ""
                                                   << "";
        QTest::newRow("Canadian calf, letters")
            << 0 << 4 << "CAN" << qint64(7) << "ABC" << 1 << invalid << invalido;
        // Thirteen or fourteen digits, or an 840 number below 840003000000000, give level 4 and
        // the out-of-range warning.
        QTest::newRow("13 digits") << 0 << 4 << "USA" << qint64(7) << "1234567890123" << 4 << iso << isoEs;
        QTest::newRow("14 digits") << 0 << 4 << "CAN" << qint64(7) << "12345678901234" << 4 << iso << isoEs;
        QTest::newRow("840 below the range")
            << 0 << 4 << "USA" << qint64(7) << "840002999999999" << 4 << iso << isoEs;
        QTest::newRow("ISO 840") << 0 << 4 << "USA" << qint64(7) << "840003000000000" << 0 << ""
                                 << "";
        QTest::newRow("ISO with leading zero, US calf")
            << 0 << 4 << "USA" << qint64(7) << "032000000000001" << 0 << ""
            << "";
        QTest::newRow("ISO with leading zero") << 0 << 4 << "ARG" << qint64(7) << "032000000000001" << 0 << ""
                                               << "";
        // With series options 2 or 3, a pair contradicting a series gives level 2. Neither number
        // inside a series, or series option 1, leaves the pair at level 0.
        QTest::newRow("series: this management ID's ID")
            << 2 << 4 << "USA" << qint64(7) << "123456845" << 0 << ""
            << "";
        QTest::newRow("series: another management ID's ID")
            << 2 << 4 << "USA" << qint64(8) << "123456845" << 2 << series << serie;
        QTest::newRow("series: management ID outside")
            << 3 << 4 << "USA" << qint64(500) << "123456845" << 2 << series << serie;
        QTest::newRow("series: national ID outside")
            << 2 << 4 << "USA" << qint64(7) << "50000005" << 2 << series << serie;
        QTest::newRow("series: neither inside") << 2 << 4 << "USA" << qint64(150) << "60000000" << 0 << ""
                                                << "";
        QTest::newRow("no series option: any pair") << 1 << 4 << "USA" << qint64(8) << "123456845" << 0 << ""
                                                    << "";
    }
    void nationalID()
    {
        QFETCH(int, tagSerPr);
        QFETCH(int, accountOption);
        QFETCH(QString, country);
        QFETCH(qint64, management);
        QFETCH(QString, national);
        QFETCH(int, level);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        SerCodes = TwoSeries();
        TagSerPr = tagSerPr;
        IDOption = accountOption;
        TCounCod = country;
        ErrApp05 = -1;
        // ErrApp05 starts at -1, so the next compare proves the level is stored as well as
        // returned.
        QCOMPARE(IsValidNationalID(true, 0, management, national), level);
        QCOMPARE(ErrApp05, level);
        CompareInBothLanguages([&] { return NationalIDMessage(level); }, english, spanish);
    }

    void isValidAmID_data()
    {
        QTest::addColumn<int>("recordOption");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("national");
        QTest::addColumn<bool>("acceptable");
        // These rows read the record's TIDOptio and TCounCod, not the account values. An empty ID
        // passes with record option 0 or for Canada. With option 4 in the US, empty and "0" fail.
        QTest::newRow("no ID, no tag option") << 0 << "USA"
                                              << "" << true;
        QTest::newRow("no ID, tag option, US") << 4 << "USA"
                                               << "" << false;
        QTest::newRow("zero, tag option, US") << 4 << "USA"
                                              << "0" << false;
        QTest::newRow("no ID, tag option, Canada") << 4 << "CAN"
                                                   << "" << true;
        // A bad check digit fails for the US even with record option 0, and passes for Canada.
        QTest::newRow("bad check digit, US") << 0 << "USA"
                                             << "123456789" << false;
        QTest::newRow("association number, US") << 4 << "USA"
                                                << "49999999" << true;
        QTest::newRow("American ID, US") << 4 << "USA"
                                         << "123456788" << true;
        QTest::newRow("bad check digit, Canada") << 4 << "CAN"
                                                 << "123456789" << true;
    }
    void isValidAmID()
    {
        QFETCH(int, recordOption);
        QFETCH(QString, country);
        QFETCH(QString, national);
        QFETCH(bool, acceptable);
        TIDOptio = recordOption;
        TCounCod = country;
        QCOMPARE(IsValidAmID(national), acceptable);
    }

    // ---- Small text rules --------------------------------------------------------------

    void isNotCorvanta_data()
    {
        QTest::addColumn<QString>("sireReg");
        QTest::addColumn<QString>("sireBreed");
        QTest::addColumn<QString>("damBreed");
        QTest::addColumn<int>("regType");
        QTest::addColumn<bool>("notCorvanta");
        // WW is treated like HO. A Jersey sire or dam makes the pair non-Corvanta, but the sire
        // breed is ignored when the sire registration is "unk". Reg type 2 gives true even for an
        // all-HO pair, while reg type 0 gives false.
        QTest::newRow("both HO") << "007HO08190"
                                 << "HO"
                                 << "HO" << 1 << false;
        QTest::newRow("WW counts as HO") << "007HO08190"
                                         << "WW"
                                         << "WW" << 1 << false;
        QTest::newRow("Jersey sire") << "029JE00123"
                                     << "JE"
                                     << "HO" << 1 << true;
        QTest::newRow("unknown sire's breed ignored") << "unk"
                                                      << "JE"
                                                      << "HO" << 1 << false;
        QTest::newRow("no sire") << ""
                                 << "JE"
                                 << "" << 1 << false;
        QTest::newRow("sire without breed") << "007HO08190"
                                            << ""
                                            << "HO" << 1 << false;
        QTest::newRow("Jersey dam") << "UNK"
                                    << ""
                                    << "JE" << 1 << true;
        QTest::newRow("Cattle ID") << "007HO08190"
                                   << "HO"
                                   << "HO" << 2 << true;
        QTest::newRow("Basic") << "007HO08190"
                               << "HO"
                               << "HO" << 0 << false;
    }
    void isNotCorvanta()
    {
        QFETCH(QString, sireReg);
        QFETCH(QString, sireBreed);
        QFETCH(QString, damBreed);
        QFETCH(int, regType);
        QFETCH(bool, notCorvanta);
        QCOMPARE(IsNotCorvanta(sireReg, sireBreed, damBreed, regType), notCorvanta);
    }

    void email_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // The accepted local parts include dotted words, the listed special characters, a quoted
        // form with backslash escapes (an escaped CR passes, a raw one fails) and Latin-1 letters.
        // The domain needs at least two labels, each starting with a letter and not ending in a
        // hyphen.
        QTest::newRow("name.surname") << "name.surname@mail.example" << true;
        QTest::newRow("special characters") << "o'neil+herd_1!#$%&*=?^`{|}~-x@a.b" << true;
        QTest::newRow("three labels with hyphen and digits") << "a@my-farm2.mail.example" << true;
        QTest::newRow("quoted local part") << "\"john smith\"@mail.example" << true;
        QTest::newRow("quoted with escapes") << "\"a\\\"b\\\\c\\\r\".x@mail.example" << true;
        QTest::newRow("Latin-1 in local part") << QString::fromUtf8("josé@mail.example") << true;
        QTest::newRow("one label") << "name@localhost" << false;
        QTest::newRow("label starts with digit") << "name@1mail.example" << false;
        QTest::newRow("label ends with hyphen") << "name@mail-.example" << false;
        QTest::newRow("last label ends with hyphen") << "name@mail.example-" << false;
        QTest::newRow("two dots in local part") << "name..surname@mail.example" << false;
        QTest::newRow("local part starts with dot") << ".name@mail.example" << false;
        QTest::newRow("local part ends with dot") << "name.@mail.example" << false;
        QTest::newRow("ends with dot") << "name@mail.example." << false;
        QTest::newRow("two dots in domain") << "name@mail..example" << false;
        QTest::newRow("no at sign") << "name.mail.example" << false;
        QTest::newRow("empty local part") << "@mail.example" << false;
        QTest::newRow("two at signs") << "a@b@mail.example" << false;
        QTest::newRow("blank") << "na me@mail.example" << false;
        QTest::newRow("quote after word") << "ab\"cd\"@mail.example" << false;
        QTest::newRow("unterminated quote") << "\"abc@mail.example" << false;
        QTest::newRow("CR inside quotes") << "\"a\rb\"@mail.example" << false;
        // Characters above 255 fail anywhere, and the domain also rejects a Latin-1 letter that
        // the local part would accept.
        QTest::newRow("character above 255") << QString::fromUtf8("na€e@mail.example") << false;
        QTest::newRow("domain character above 255") << QString::fromUtf8("name@mäil.example") << false;
        QTest::newRow("empty") << "" << false;
    }
    void email()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(IsValidEmail(address), valid);
    }

    void sireDescription_data()
    {
        // The first line joins NAAB and Reg with " -- " and ends the Reg item with a blank before
        // the newline. Labels other than NAAB and Reg are translated. Missing parts are dropped
        // along with their separators, and all-empty input gives an empty string.
        QTest::addColumn<QStringList>("parts"); // naab, reg, short, breed, long, user
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("all parts")
            << QStringList{"007HO08190", "HOUSA000123456789", "BOLT", "HO", "MAPLE BOLT-ET", "Bolt"}
            << "NAAB: 007HO08190 -- Reg: HOUSA000123456789 \nShort: BOLT -- Breed Code: HO\nLong: MAPLE "
               "BOLT-ET\n"
               "User: Bolt\n"
            << "NAAB: 007HO08190 -- Reg: HOUSA000123456789 \nCorto: BOLT -- Cod.Casta: HO\nLargo: MAPLE "
               "BOLT-ET\nUsuario: Bolt\n";
        QTest::newRow("registration only") << QStringList{"", "123456", "", "", "", ""} << "Reg: 123456 \n"
                                           << "Reg: 123456 \n";
        QTest::newRow("no first line")
            << QStringList{"", "", "BOLT", "", "", "Bolt"} << "Short: BOLT -- User: Bolt\n"
            << "Corto: BOLT -- Usuario: Bolt\n";
        QTest::newRow("nothing") << QStringList{"", "", "", "", "", ""} << ""
                                 << "";
    }
    void sireDescription()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        CompareInBothLanguages(
            [&] { return GetSireDescription(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]); },
            english, spanish);
    }

    void suffix_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("letters");
        // The letter form runs from A to Z for counts 1 to 26, then switches to digits: 27 gives
        // "1" and 40 gives "14" (40 − 26). With false, the count is returned as a plain number.
        QTest::newRow("1") << 1 << "A";
        QTest::newRow("3") << 3 << "C";
        QTest::newRow("26") << 26 << "Z";
        QTest::newRow("27") << 27 << "1";
        QTest::newRow("40") << 40 << "14";
    }
    void suffix()
    {
        QFETCH(int, count);
        QFETCH(QString, letters);
        QCOMPARE(GetSuffix(true, count), letters);
        QCOMPARE(GetSuffix(false, count), QString::number(count));
    }
};

QTEST_GUILESS_MAIN(TestIdentifiers)
#include "tst_identifiers.moc"
