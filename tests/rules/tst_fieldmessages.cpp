// The messages and colours of every field level in English, a sample of them in Spanish, and
// the short and long parts of a hint.
#include "TestSupport.h"

#include "core/TarvoLanguage.h"
#include "rules/FieldMessages.h"
#include "rules/Identifiers.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {
// Any value other than 2 falls back to 1, so the tests only ever switch between language 1
// (English) and language 2 (Spanish), which is what the expected texts assume.
void Speak(int language)
{
    ApplyLanguage(language == 2 ? 2 : 1);
}

// Shared by the "national 4", "sire 6" and "prev sire 6" rows. Those rows call QTest::newRow
// directly because the row lambda takes a UTF-8 C string, not a QString.
const QString WarningOutOfRange = QStringLiteral(
    "WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. Please "
    "Repeat...");

// Registration-type values for FieldCase::RegType. They decide the tone of calf-name level 2 and
// previous-sire level 2: Basic gives yellow, Herdbook (and 2) gives orange. Unknown marks rows
// whose result must not depend on the type.
constexpr int Basic = 0;
constexpr int Herdbook = 1;
constexpr int Unknown = -1;
} // namespace

// Without these declarations QTest::addColumn and QFETCH cannot carry the two enum types through
// the data tables.
Q_DECLARE_METATYPE(AppField)
Q_DECLARE_METATYPE(FieldTone)

class TestFieldMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Starts in English so the English expectations hold from the first row, and ends in English
    // whatever language a test switched to.
    void initTestCase() { Speak(1); }
    void cleanupTestCase() { Speak(1); }

    // Every level the rules give, with its English text and the colour the entry screen paints.
    void englishAndColour_data()
    {
        // The field and level select the message, regType and frozen fill the FieldCase, and
        // english and tone are the expected results.
        QTest::addColumn<AppField>("field");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("regType");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("english");
        QTest::addColumn<FieldTone>("tone");
        using F = AppField;
        // Window means the field keeps the colour the caller passes in. Verify and Incomplete map
        // to the fixed yellow and orange checked in englishAndColour.
        const auto W = FieldTone::Window, Y = FieldTone::Verify, O = FieldTone::Incomplete;
        // Converts each UTF-8 literal to QString so every row stays one call. The tone is part of
        // the row, so a changed colour rule fails the same row as a changed text.
        auto row = [](const char *tag, F f, int level, int reg, bool frozen, const char *text,
                      FieldTone tone) {
            QTest::newRow(tag) << f << level << reg << frozen << QString::fromUtf8(text) << tone;
        };
        // Level 0 of every field is its instruction and is always painted in the window colour;
        // everyStoredLevelHasAMessage asserts the same for each field.
        row("mngmt 0", F::ManagementID, 0, Unknown, false,
            "Insert a Number greater than 0 and less or equal than 999999.", W);
        // A default FieldCase yields the range complaint for level 1. managementIdComplaint shows
        // that the FieldCase's fault value switches between this text and the numbers-only one.
        row("mngmt 1", F::ManagementID, 1, Unknown, false,
            "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up to 6 digits.",
            O);
        row("birth 0", F::BirthDate, 0, Unknown, false, "Insert the Calf's Date of Birth.", W);
        row("birth 1", F::BirthDate, 1, Unknown, false, "INCORRECT: This date is not VALID. Please review...",
            O);
        row("barn 0", F::BarnName, 0, Unknown, false, "Enter Barn Name up to 10 characters.", W);
        row("barn 2", F::BarnName, 2, Unknown, false,
            "Verify: Calf Name and/or Tag Settings require a Barn Name.", Y);
        row("usda 0", F::USDATag, 0, Unknown, false, "Enter a Valid USDA Eartag.", W);
        row("usda 1", F::USDATag, 1, Unknown, false,
            "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.", O);
        row("usda 2", F::USDATag, 2, Unknown, false, "USDA Tag length should be 9 characters only.", O);
        row("national 0", F::NationalID, 0, Unknown, false,
            "Enter a either a Valid American ID or a Valid RFID.", W);
        row("national 1", F::NationalID, 1, Unknown, false,
            "INCOMPLETE: Out of Range or Invalid ID -- please double-check.", O);
        row("national 2", F::NationalID, 2, Unknown, false,
            "INCOMPLETE: This ID not associated with this Herd Mgmt # in Tag Series.", O);
        QTest::newRow("national 4") << F::NationalID << 4 << Unknown << false << WarningOutOfRange << O;
        row("name 0", F::CalfName, 0, Unknown, false, "Assign a Calf name up to 27 Characters.", W);
        // A '|' splits a message into a short and a long part, as hintParts checks. FieldMessage
        // returns the whole string, bar included.
        row("name 1", F::CalfName, 1, Unknown, false,
            "INCOMPLETE: Calf name must be 27 characters or less|INCOMPLETE: please make sure the calf name "
            "is 27 "
            "characters or less",
            O);
        // These three rows share one text and differ only in RegType, so they isolate the tone
        // rule: 1 and 2 give Incomplete, while 0 (the next row) gives Verify.
        row("name 2 herdbook", F::CalfName, 2, Herdbook, false,
            "INCOMPLETE: Not enough data to generate full name.", O);
        row("name 2 basic", F::CalfName, 2, Basic, false,
            "INCOMPLETE: Not enough data to generate full name.", Y);
        row("name 2 cattle id", F::CalfName, 2, 2, false,
            "INCOMPLETE: Not enough data to generate full name.", O);
        row("name 3", F::CalfName, 3, Herdbook, false, "INCOMPLETE: Please enter a full name.", O);
        row("name 4", F::CalfName, 4, Basic, false, "INCOMPLETE: CANNOT use the word BULL in the Name.", O);
        row("name 5", F::CalfName, 5, Basic, false, "INCOMPLETE: CANNOT use APOSTROPHES in the Name.", O);
        row("sire 0", F::ServiceSire, 0, Unknown, false, "Select or type the NAAB or registration code.", W);
        row("sire 1", F::ServiceSire, 1, Unknown, false, "Verify: Unknown or Invalid Sire. (Service Sire).",
            Y);
        row("sire 2", F::ServiceSire, 2, Basic, false,
            "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.", O);
        // Service-sire levels mix Verify and Incomplete tones. Levels 1, 3, 4 and 5 are yellow,
        // while 2, 6, 7 and 8 are orange, so the tone cannot be inferred from the "Verify:" prefix
        // of the text.
        row("sire 3", F::ServiceSire, 3, Unknown, false,
            "Verify: Missing NAAB or short name|Verify: Sire NAAB or short name is required for the calf "
            "name or the "
            "current tag type, but not available for this sire.",
            Y);
        row("sire 4", F::ServiceSire, 4, Unknown, false,
            "Verify: Invalid Sire ID|Verify: This Sire is Unregistered and does NOT have NAAB or Short Name.",
            Y);
        row("sire 5", F::ServiceSire, 5, Unknown, false,
            "Verify: Invalid Sire ID|Verify: This Unregistered Sire does NOT have NAAB or Short Name", Y);
        QTest::newRow("sire 6") << F::ServiceSire << 6 << Unknown << false << WarningOutOfRange << O;
        row("sire 7", F::ServiceSire, 7, Unknown, false,
            "INCOMPLETE: Multiple Sires were found: Please check the Sire list", O);
        row("sire 8", F::ServiceSire, 8, Unknown, false,
            "Verify: Invalid Sire ID|Verify: Sire NAAB/Registartion Number not Found in Master or Sire lists",
            O);
        row("dam 0", F::DamID, 0, Unknown, false, "Application Dam's ID Number.", W);
        row("dam 1", F::DamID, 1, Unknown, false,
            "Verify: DAM ID is Unknown|Verify: current Dam ID is not a Reg/National ID or USDA number.", Y);
        row("dam 2", F::DamID, 2, Unknown, false,
            "Verify: enter a Dam ID number|Verify: Enter the Dam ID, or \"UNK\" if the dam is unknown, or "
            "\"CM\" "
            "followed by the management ID.",
            O);
        row("dam 3", F::DamID, 3, Unknown, false,
            "Verify: CANNOT use CM|Verify: This is a Basic Application, CANNOT use CM.", O);
        row("dam 4", F::DamID, 4, Unknown, false,
            "Verify: Dam Id is Not Valid|Verify: This is NOT a Valid American or Canadian Dam ID.", O);
        row("dam 5", F::DamID, 5, Unknown, false,
            "Verify: CANNOT use CM|To Use DAM HERD MANAGEMENT Number, the Dam MUST also be submitted for ID "
            "in the "
            "SAME Batch.",
            O);
        row("dam 6", F::DamID, 6, Unknown, false, "Confirm CM|Verify: This Application NEEDS the CM Prefix.",
            O);
        row("dam 7", F::DamID, 7, Unknown, false,
            "Verify: enter a VALID Dam ID number|Verify: The Number Provided is NOT VALID, Enter a VALID Dam "
            "ID.",
            O);
        // The dam's out-of-range text is its own string with a "DAM ID: " prefix, not the shared
        // WarningOutOfRange constant.
        row("dam 8", F::DamID, 8, Unknown, false,
            "DAM ID: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF "
            "RANGE. "
            "Please Repeat...",
            O);
        row("dam barn 0", F::DamBarnName, 0, Unknown, false, "Enter Dam Barn Name up to 10 characters.", W);
        row("dam barn 1", F::DamBarnName, 1, Unknown, false,
            "INCOMPLETE: Dam Barn Name should be 10 characters or less.", O);
        row("dam barn 2", F::DamBarnName, 2, Unknown, false,
            "Verify: Calf Name and/or Tag Settings requiere a Dam Barn Name.", Y);
        row("service 0", F::ServiceDate, 0, Unknown, false, "Provide a Service Date within accepted ranges.",
            W);
        row("service 1", F::ServiceDate, 1, Unknown, false, "INCOMPLETE: provide a valid service date.", O);
        row("service 2", F::ServiceDate, 2, Unknown, false, "Verify: double-check the service date.", Y);
        row("prev sire 0", F::PreviousSire, 0, Unknown, false,
            "Select or type the NAAB or registration code.", W);
        row("prev sire 1", F::PreviousSire, 1, Unknown, false,
            "Verify: Unknown or Invalid Sire. (Previous Sire).", Y);
        // Same text for both previous-sire level 2 rows; Herdbook paints it orange and Basic
        // yellow, mirroring calf-name level 2.
        row("prev sire 2 herdbook", F::PreviousSire, 2, Herdbook, false,
            "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.", O);
        row("prev sire 2 basic", F::PreviousSire, 2, Basic, false,
            "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.", Y);
        row("prev sire 4", F::PreviousSire, 4, Unknown, false,
            "Verify: Invalid Sire ID|Verify: This Sire is Unregistered and does NOT have NAAB or Short Name.",
            Y);
        QTest::newRow("prev sire 6") << F::PreviousSire << 6 << Unknown << false << WarningOutOfRange << O;
        row("prev service 0", F::PreviousServiceDate, 0, Unknown, false,
            "Provide a Previous Service Date within accepted ranges.", W);
        row("prev service 1", F::PreviousServiceDate, 1, Unknown, false,
            "Verify: double-check the Previous Service Date Provided.", O);
        row("recovery 0", F::RecoveryDate, 0, Unknown, false,
            "Please Provide a Valid Recovery (freeze) Date.", W);
        // Recovery level 1 picks its second sentence from ETFrozen. False asks for the same date
        // as the transfer, and true (next row) for an earlier one.
        row("recovery 1 fresh", F::RecoveryDate, 1, Unknown, false,
            "Verify: please double-check the recovery date.  Recovery Date must be same as Transfer date", O);
        row("recovery 1 frozen", F::RecoveryDate, 1, Unknown, true,
            "Verify: please double-check the recovery date.  Recovery Date must be earlier than Transfer "
            "date",
            O);
        row("transfer 0", F::TransferDate, 0, Unknown, false, "Please Provide a Valid Transfer Date.", W);
        row("transfer 1", F::TransferDate, 1, Unknown, false,
            "WARNING: please verify, Transfer Date is Invalid.", O);
        row("recipient 0", F::RecipientID, 0, Unknown, false, "Enter ID of Recipient Animal.", W);
        row("recipient 1 stored comma", F::RecipientID, 1, Unknown, false,
            "WARNING: The Name CANNOT contains commas. Please Repeat.", O);
        row("recipient 2 comma", F::RecipientID, 2, Unknown, false,
            "WARNING: The Name CANNOT contains commas. Please Repeat.", O);
        row("recipient 3", F::RecipientID, 3, Unknown, false,
            "Verify: enter a VALID Recipient ID number|Verify: The Number Provided is NOT VALID, Enter a "
            "VALID "
            "Recipient ID.",
            O);
        row("recipient 4", F::RecipientID, 4, Unknown, false,
            "RECIPIENT ANIMAL: WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is "
            "OUT OF "
            "RANGE. Please Repeat...",
            O);
        row("aspiration 0", F::AspirationDate, 0, Unknown, false, "Please Provide a Valid Aspiration Date.",
            W);
        row("aspiration 1", F::AspirationDate, 1, Unknown, false,
            "Verify: please double-check the Asiration date.  Aspiration Date must be earlier than Recovery "
            "date ",
            O);
        // Levels no rule gives: no message; a non-zero one still paints the field orange.
        row("barn 1: a comma", F::BarnName, 1, Unknown, false,
            "INCOMPLETE: The Barn Name CANNOT contain commas or line breaks.", O);
        // An empty text paired with the orange tone shows that the colour follows the non-zero
        // level even when no message exists for it.
        row("barn 3 never given", F::BarnName, 3, Unknown, false, "", O);
        row("name 9 never given", F::CalfName, 9, Unknown, false, "", O);
        row("prev sire 3 never given", F::PreviousSire, 3, Unknown, false, "", O);
    }
    // Only RegType and ETFrozen are set on the FieldCase. Every other member keeps its default,
    // which the management-ID rows rely on.
    void englishAndColour()
    {
        QFETCH(AppField, field);
        QFETCH(int, level);
        QFETCH(int, regType);
        QFETCH(bool, frozen);
        QFETCH(QString, english);
        QFETCH(FieldTone, tone);
        FieldCase c;
        c.RegType = regType;
        c.ETFrozen = frozen;
        QCOMPARE(FieldMessage(field, level, c), english);
        QCOMPARE(FieldToneOf(field, level, c), tone);
        // The window colour matches neither fixed colour, so a Window row passes only if
        // FieldColour hands back the colour it was given.
        const QColor window(10, 20, 30);
        // Expected colours: Verify is (255, 255, 121) and Incomplete is (255, 162, 117). Any
        // non-window tone other than Verify is taken as orange.
        const QColor expected = tone == FieldTone::Window   ? window
                                : tone == FieldTone::Verify ? QColor(255, 255, 121)
                                                            : QColor(255, 162, 117);
        QCOMPARE(FieldColour(field, level, c, window), expected);
    }

    // Every field has its instruction, and every level its stored error variable can hold
    // (a blocking one included) has a message.
    void everyStoredLevelHasAMessage()
    {
        // For each field, in AllAppFields order, the levels its stored error variable can hold.
        // Levels outside these lists, such as barn 3, may legitimately be empty.
        const QList<QPair<AppField, QList<int>>> stored = {
            {AppField::ManagementID, {0, 1}},      {AppField::BirthDate, {0, 1}},
            {AppField::BarnName, {0, 2}},          {AppField::USDATag, {0, 1, 2}},
            {AppField::NationalID, {0, 1, 2, 4}},  {AppField::CalfName, {0, 1, 2}},
            {AppField::ServiceSire, {0, 1, 2}},    {AppField::DamID, {0, 1}},
            {AppField::DamBarnName, {0, 1, 2}},    {AppField::ServiceDate, {0, 1, 2}},
            {AppField::PreviousSire, {0, 1, 2}},   {AppField::PreviousServiceDate, {0, 1}},
            {AppField::RecoveryDate, {0, 1}},      {AppField::TransferDate, {0, 1}},
            {AppField::RecipientID, {0, 1, 3, 4}}, {AppField::AspirationDate, {0, 1}},
        };
        // The size check ensures the table covers every field. The per-index compare below ensures
        // each level list is paired with the right field.
        QCOMPARE(stored.size(), qsizetype(std::size(AllAppFields)));
        for (qsizetype i = 0; i < stored.size(); ++i) {
            QCOMPARE(stored[i].first, AllAppFields[i]);
            // Calls FieldMessage without a FieldCase, so every stored level must have text under
            // the default case.
            for (int level : stored[i].second)
                QVERIFY2(
                    !FieldMessage(stored[i].first, level).isEmpty(),
                    qPrintable(QStringLiteral("field %1 level %2").arg(int(stored[i].first)).arg(level)));
            QCOMPARE(FieldToneOf(stored[i].first, 0), FieldTone::Window);
        }
    }

    // The management ID's complaint is the one the identifier rule gives for its fault.
    void managementIdComplaint()
    {
        // The same field and level give two different texts depending on MngmtFault. OutOfRange
        // reproduces the text the table expects for a default case.
        FieldCase c;
        c.MngmtFault = MngmtIdFault::NotNumeric;
        QCOMPARE(FieldMessage(AppField::ManagementID, 1, c),
                 QStringLiteral("INCOMPLETE: This Management ID is not correct. Only NUMBERS are allowed."));
        c.MngmtFault = MngmtIdFault::OutOfRange;
        QCOMPARE(
            FieldMessage(AppField::ManagementID, 1, c),
            QStringLiteral("INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only "
                           "up to 6 digits."));
    }

    void spanish_data()
    {
        QTest::addColumn<AppField>("field");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QString>("spanish");
        using F = AppField;
        // Unlike the English table, these rows carry no tone or RegType; only the text changes
        // with the language, and RegType stays at its default.
        auto row = [](const char *tag, F f, int level, bool frozen, const char *text) {
            QTest::newRow(tag) << f << level << frozen << QString::fromUtf8(text);
        };
        // The birth date and the service date share their English instruction, not their Spanish.
        row("birth 0", F::BirthDate, 0, false, "Insertar la fecha de Nacimiento del Becerro.");
        row("service 0", F::ServiceDate, 0, false,
            "Suministrar una Fecha de Servicio dentro de los rangos aceptados.");
        row("birth 1", F::BirthDate, 1, false, "INCORRECTO: Esta fecha no es VÁLIDA. Favor revisar...");
        row("name 4", F::CalfName, 4, false, "INCOMPLETO: NO PUEDE usarse la palabra BULL en el Nombre.");
        row("service 1", F::ServiceDate, 1, false,
            "INCOMPLETO: proveer una fecha de servicio válida|INCOMPLETO: favor proveer una fecha de "
            "servicio válida.");
        row("service 2", F::ServiceDate, 2, false, "Verificar: revisar fecha de servicio.");
        row("dam 2", F::DamID, 2, false,
            "Verificar: ingresar un número ID a la Madre|Verificar: Ingresar el ID de Madre, o \"UNK\" si la "
            "madre es "
            "desconocida, o \"CM\" seguido por ID gerencial.");
        // The Spanish sire-6 text is the same string the identifier rules give for an out-of-range
        // national ID.
        row("sire 6 reuses the identifier text", F::ServiceSire, 6, false,
            "¡ADVERTENCIA! Éste Número NO PUEDE asignarse a ningún País Certificado O está FUERA DE RANGO. "
            "Favor "
            "Repetir...");
        row("usda 2 reuses the identifier text", F::USDATag, 2, false,
            "El largo de la etiqueta USDA debe ser solamente de 9 caracteres.");
        // Some texts are expected to stay English under the Spanish translator;
        // everyTextHasItsSpanish lists them as alike.
        row("sire 7 same in both", F::ServiceSire, 7, false,
            "INCOMPLETE: Multiple Sires were found: Please check the Sire list");
        // Only the first sentence is translated; the frozen-specific second sentence is still
        // expected in English.
        row("recovery 1 frozen", F::RecoveryDate, 1, true,
            "Verificar: favor revisar la fecha de recuperación.  Recovery Date must be earlier than Transfer "
            "date");
        // The expected Spanish result equals the English aspiration level 1 text except for the
        // trailing blank the English text ends with.
        row("aspiration 1 without the last blank", F::AspirationDate, 1, false,
            "Verify: please double-check the Asiration date.  Aspiration Date must be earlier than Recovery "
            "date");
        row("recipient 2", F::RecipientID, 2, false,
            "ADVERTENCIA: El Nombre NO PUEDE contener comas. Favor Repetir.");
    }
    // Spanish is active only for the single FieldMessage call, and English is restored before
    // QCOMPARE. A failing compare returns from the slot, so the order keeps later rows and tests
    // in English.
    void spanish()
    {
        QFETCH(AppField, field);
        QFETCH(int, level);
        QFETCH(bool, frozen);
        QFETCH(QString, spanish);
        FieldCase c;
        c.ETFrozen = frozen;
        Speak(2);
        const QString text = FieldMessage(field, level, c);
        Speak(1);
        QCOMPARE(text, spanish);
    }

    // Every English text of the table has its Spanish: only the texts the screen shows alike in
    // both languages stay English.
    void everyTextHasItsSpanish()
    {
        // Pairs of field and level whose Spanish text is expected to equal the English one. The
        // frozen flag is not part of the key.
        const QList<QPair<AppField, int>> alike = {
            {AppField::ServiceSire, 7}, {AppField::ServiceSire, 8}, {AppField::AspirationDate, 0}};
        // Levels 0 to 8 cover the highest level any field uses in the table (dam 8 and sire 8),
        // for both frozen values. About 288 combinations are checked.
        for (AppField field : AllAppFields)
            for (int level = 0; level <= 8; ++level)
                for (bool frozen : {false, true}) {
                    FieldCase c;
                    c.ETFrozen = frozen;
                    const QString english = FieldMessage(field, level, c);
                    Speak(2);
                    const QString spanish = FieldMessage(field, level, c);
                    Speak(1);
                    // A message may exist in both languages or in neither, never in one only.
                    QCOMPARE(spanish.isEmpty(), english.isEmpty());
                    if (!english.isEmpty() && !alike.contains({field, level}))
                        QVERIFY2(spanish != english, qPrintable(english));
                }
    }

    void hintParts_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortHint");
        QTest::addColumn<QString>("longHint");
        // "Confirm CM|Verify: ..." splits at the bar into "Confirm CM" and the sentence after it.
        // Without a bar, as in the next row, both parts are the whole text.
        QTest::newRow("both") << "Confirm CM|Verify: This Application NEEDS the CM Prefix."
                              << "Confirm CM"
                              << "Verify: This Application NEEDS the CM Prefix.";
        QTest::newRow("one text") << "Verify: double-check the service date."
                                  << "Verify: double-check the service date."
                                  << "Verify: double-check the service date.";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // A bar at the end leaves an empty long part rather than falling back to the short one.
        QTest::newRow("bar last") << "Short|"
                                  << "Short"
                                  << "";
    }
    // ShortHint and LongHint results are converted with toString() before comparing them with the
    // expected QStrings.
    void hintParts()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shortHint);
        QFETCH(QString, longHint);
        QCOMPARE(ShortHint(hint).toString(), shortHint);
        QCOMPARE(LongHint(hint).toString(), longHint);
    }
};

QTEST_GUILESS_MAIN(TestFieldMessages)
#include "tst_fieldmessages.moc"
