// The field rules of an application at their boundaries: calf names, service-date windows for
// one calf, twins, ET and IVF, embryo dates, recipient, dam and sire IDs, and the small
// helpers the submission record reads (ID option, pedigree, certificate, status words).
#include "TestSupport.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"

#include <QtTest>

namespace {
// Every date in the file is counted from this fixed birth date. The day counts at the window edges
// (243, 244, 304, 305) therefore stay exact whatever day the test runs.
const QDate Birth(2026, 6, 1);

// For example, DaysBefore(280) is the date 280 days before Birth. A rule that gets it together
// with Birth sees a gap of exactly 280 days.
QDate DaysBefore(int Days)
{
    return Birth.addDays(-Days);
}
} // namespace

// Calls the rule functions directly with values built by hand, without a database. Globals such as
// CountryCodes, Iso3166Codes, IDOption and FLanguage are written in place. A value one slot sets
// is still there in later slots unless a slot puts it back, as statusWords does with FLanguage.
class TestApplicationRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before every slot. The damID rows rely on these lists: "USA" and "CAN" are in
    // them, and "GBR" is not.
    void initTestCase()
    {
        CountryCodes = {QStringLiteral("USA"), QStringLiteral("CAN"), QStringLiteral("MEX")};
        BreedCodes = {QStringLiteral("HO"), QStringLiteral("JE")};
    }

    // -----------------------------------------------------------------------------------
    // Calf name
    // -----------------------------------------------------------------------------------
    void calfName_data()
    {
        // The calf-name table: the name, regType (1 in the Herdbook rows, 0 in the Basic rows),
        // whether a name part is absent, NameResult's code and NameLevel's level.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("regType");
        QTest::addColumn<bool>("partMissing");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        QTest::newRow("fine") << "ACME 42 BELLA" << 1 << false << 0 << 0;
        // BULL counts only as a whole word set off by blanks or the name's ends. Inside a word, or
        // joined by a hyphen, it passes with 0.
        QTest::newRow("only BULL") << "bull" << 1 << false << 4 << 1;
        QTest::newRow("begins with BULL") << "BULL RUN" << 1 << false << 4 << 1;
        QTest::newRow("ends with BULL") << "ACME BULL" << 1 << false << 4 << 1;
        QTest::newRow("BULL between blanks") << "ACME BULL 42" << 1 << false << 4 << 1;
        QTest::newRow("BULL inside a word") << "ACME BULLSEYE" << 1 << false << 0 << 0;
        QTest::newRow("BULL joined by a hyphen") << "ACME BULL-RED" << 1 << false << 0 << 0;
        QTest::newRow("apostrophe") << "O'NEIL BELLA" << 1 << false << 5 << 1;
        // "O'BULL" has both faults and yields 5, the apostrophe code, not 4. So the apostrophe is
        // reported ahead of BULL.
        QTest::newRow("apostrophe before BULL") << "O'BULL" << 1 << false << 5 << 1;
        QTest::newRow("comma") << "ACME, BELLA" << 1 << false << 6 << 1;
        QTest::newRow("line break") << "ACME\nBELLA" << 1 << false << 6 << 1;
        // The limit is 27 characters. The padded row is 31 characters long but passes, so blanks
        // are trimmed before the length is counted.
        QTest::newRow("27 characters") << QString(27, u'A') << 1 << false << 0 << 0;
        QTest::newRow("28 characters") << QString(28, u'A') << 1 << false << 1 << 1;
        QTest::newRow("28 after trimming blanks") << "  " + QString(27, u'A') + "  " << 1 << false << 0 << 0;
        // An empty name is result 3 under Herdbook and 0 under Basic. "ACME" equals v.NamePref, so
        // with NameOptn 1 it is treated like an empty name.
        QTest::newRow("empty, Herdbook") << "" << 1 << false << 3 << 1;
        QTest::newRow("empty, Basic") << "" << 0 << false << 0 << 0;
        QTest::newRow("only the prefix, Herdbook") << "ACME" << 1 << false << 3 << 1;
        // The same result 2 gives level 2 under Basic but level 1 under Herdbook, so the level
        // depends on regType as well as on the result.
        QTest::newRow("missing part, Basic") << "ACME 42" << 0 << true << 2 << 2;
        QTest::newRow("missing part, Herdbook") << "ACME 42" << 1 << true << 2 << 1;
    }
    void calfName()
    {
        QFETCH(QString, name);
        QFETCH(int, regType);
        QFETCH(bool, partMissing);
        QFETCH(int, result);
        QFETCH(int, level);
        TNameRuleValues v;
        // NamSets true and NameOptn 1 make the application follow the account's automatic naming
        // with prefix ACME. The prefix-only and missing-part rows depend on this.
        v.NamSets = true;
        v.PartMissing = partMissing;
        v.RegType = regType;
        v.NameOptn = 1;
        v.NamePref = QStringLiteral("ACME");
        QCOMPARE(NameResult(name, v), result);
        // NameLevel gets the code NameResult returns, together with regType.
        QCOMPARE(NameLevel(NameResult(name, v), regType), level);
    }

    // A missing part counts only for an application that follows the account's naming; the
    // prefix-only name only when the account names automatically.
    void calfNameFollowsSettings()
    {
        // NamSets stays at TNameRuleValues' default here. With NameOptn 0, neither "ACME 42" with
        // a part absent nor the bare prefix is flagged.
        TNameRuleValues v;
        v.PartMissing = true;
        v.NameOptn = 0;
        v.NamePref = QStringLiteral("ACME");
        QCOMPARE(NameResult(QStringLiteral("ACME 42"), v), 0);
        QCOMPARE(NameResult(QStringLiteral("ACME"), v), 0);
    }

    // -----------------------------------------------------------------------------------
    // Service, previous service and embryo dates
    // -----------------------------------------------------------------------------------
    void serviceDate_data()
    {
        // breeding follows the row names: 0 AI, 2 ET, 3 IVF; serviceDateSpecialCases uses 1 for
        // natural service. doubtful is the flag that ServiceDateResult is expected to leave in its
        // last argument.
        QTest::addColumn<int>("breeding");
        QTest::addColumn<int>("calves");
        QTest::addColumn<int>("regType");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("sirIsOK");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("doubtful");
        // For one AI calf, 268..297 days gives 0. Both 244..267 and 298..304 give 2 and raise the
        // flag. 243 and 305 fall to 1 under Herdbook.
        QTest::newRow("AI 280") << 0 << 1 << 1 << false << false << 280 << 0 << false;
        QTest::newRow("AI 250") << 0 << 1 << 1 << false << false << 250 << 2 << true;
        // A confirmed date turns 250 days into result 0, but the window flag is still raised.
        QTest::newRow("AI 250 confirmed") << 0 << 1 << 1 << true << false << 250 << 0 << true;
        QTest::newRow("AI 244 window start") << 0 << 1 << 1 << false << false << 244 << 2 << true;
        QTest::newRow("AI 267 window end") << 0 << 1 << 1 << false << false << 267 << 2 << true;
        QTest::newRow("AI 268") << 0 << 1 << 1 << false << false << 268 << 0 << false;
        QTest::newRow("AI 297") << 0 << 1 << 1 << false << false << 297 << 0 << false;
        QTest::newRow("AI 298") << 0 << 1 << 1 << false << false << 298 << 2 << true;
        QTest::newRow("AI 304") << 0 << 1 << 1 << false << false << 304 << 2 << true;
        QTest::newRow("AI 305 Herdbook") << 0 << 1 << 1 << false << false << 305 << 1 << false;
        QTest::newRow("AI 243 Herdbook") << 0 << 1 << 1 << false << false << 243 << 1 << false;
        // At 243 days, sirIsOK or a Basic registration gives 2 instead of 1, and the flag stays
        // down.
        QTest::newRow("AI 243 explained") << 0 << 1 << 1 << false << true << 243 << 2 << false;
        QTest::newRow("AI 243 Basic") << 0 << 1 << 0 << false << false << 243 << 2 << false;
        // Twins move the lower edge: 266 days is clean for twins but doubtful for one calf, and
        // 264 is doubtful for twins.
        QTest::newRow("AI single 266") << 0 << 1 << 1 << false << false << 266 << 2 << true;
        QTest::newRow("AI twins 266") << 0 << 2 << 1 << false << false << 266 << 0 << false;
        QTest::newRow("AI twins 264") << 0 << 2 << 1 << false << false << 264 << 2 << true;
        // ET and IVF use another lower edge: 239 days gives 1 and 240 gives 0.
        QTest::newRow("ET 239") << 2 << 1 << 1 << false << false << 239 << 1 << false;
        QTest::newRow("ET 240") << 2 << 1 << 1 << false << false << 240 << 0 << false;
        QTest::newRow("IVF 239") << 3 << 1 << 1 << false << false << 239 << 1 << false;
    }
    void serviceDate()
    {
        QFETCH(int, breeding);
        QFETCH(int, calves);
        QFETCH(int, regType);
        QFETCH(bool, confirmed);
        QFETCH(bool, sirIsOK);
        QFETCH(int, days);
        QFETCH(int, result);
        QFETCH(bool, doubtful);
        // The flag starts opposite to the expected value. The check below therefore proves that
        // ServiceDateResult writes the flag both ways and does not leave it untouched.
        bool window = !doubtful;
        // With an empty fifth argument, the sixth is the AI service date.
        QCOMPARE(ServiceDateResult(calves, breeding, regType, confirmed, QDate(), DaysBefore(days), Birth,
                                   sirIsOK, &window),
                 result);
        QCOMPARE(window, doubtful);
    }

    void serviceDateSpecialCases()
    {
        bool window = true;
        // An empty service date returns 0 and also lowers the flag.
        QCOMPARE(ServiceDateResult(1, 0, 1, false, QDate(), QDate(), Birth, false, &window), 0); // empty
        QVERIFY(!window);
        // Natural service: the end of service before its start.
        QCOMPARE(ServiceDateResult(1, 1, 1, false, DaysBefore(280), DaysBefore(290), Birth, false, nullptr),
                 2);
        // The same two dates in this order pass. The first call puts the later date (280 days)
        // fifth and the earlier one sixth, and gets 2.
        QCOMPARE(ServiceDateResult(1, 1, 1, false, DaysBefore(290), DaysBefore(280), Birth, false, nullptr),
                 0);
    }

    // The previous service explains the birth (and so softens an early AI date) only inside
    // 244..304 days; its own level needs a doubtful service date.
    void previousDate()
    {
        // The fifth argument is the service-date result. 270 days lies inside 244..304, so
        // explains is set and the result is 0.
        bool explains = false;
        QCOMPARE(PreviousDateResult(0, 1, DaysBefore(270), Birth, 1, &explains), 0);
        QVERIFY(explains);
        // 200 days is outside the window: the result is 1 when the service-date result is 1 and 0
        // when it is 0. An empty previous date with 2 gives 1.
        QCOMPARE(PreviousDateResult(0, 1, DaysBefore(200), Birth, 1, &explains), 1);
        QVERIFY(!explains);
        QCOMPARE(PreviousDateResult(0, 1, DaysBefore(200), Birth, 0, &explains), 0);
        QCOMPARE(PreviousDateResult(0, 1, QDate(), Birth, 2, &explains), 1);
        // Under Basic (regType 0), even 200 days gives 0 and sets explains. Natural service gives
        // 0 and clears it.
        QCOMPARE(PreviousDateResult(0, 0, DaysBefore(200), Birth, 1, &explains), 0); // Basic
        QVERIFY(explains);
        QCOMPARE(PreviousDateResult(1, 1, DaysBefore(200), Birth, 1, &explains), 0); // natural service
        QVERIFY(!explains);
    }

    void embryoDates()
    {
        // 250 days lies inside 244..304, so the transfer date alone passes.
        const QDate transfer = DaysBefore(250);
        // ET, transfer 250 days before birth, no recovery date.
        QCOMPARE(RecoveryDateResult(2, false, QDate(), transfer), 0);
        QCOMPARE(TransferDateResult(2, QDate(), Birth, transfer), 0);
        // Frozen embryo recovered on the transfer day; fresh embryo a day before transfer.
        QCOMPARE(RecoveryDateResult(2, true, transfer, transfer), 1);
        QCOMPARE(RecoveryDateResult(2, true, transfer.addDays(-30), transfer), 0);
        QCOMPARE(RecoveryDateResult(2, false, transfer.addDays(-1), transfer), 1);
        QCOMPARE(RecoveryDateResult(2, false, transfer, transfer), 0);
        // Under AI (breeding 0), the same dates raise nothing.
        QCOMPARE(RecoveryDateResult(0, false, transfer.addDays(-1), transfer), 0); // AI
        // Recovery date but no transfer date; transfer outside 244..304.
        QCOMPARE(TransferDateResult(2, transfer, Birth, QDate()), 1);
        // 243 and 305 days fail. The loop below shows that 244 and 304 pass.
        QCOMPARE(TransferDateResult(3, QDate(), Birth, DaysBefore(243)), 1);
        QCOMPARE(TransferDateResult(3, QDate(), Birth, DaysBefore(305)), 1);
        // The window's own ends pass, for ET and IVF alike.
        for (const int breeding : {2, 3})
            for (const int days : {244, 304})
                QCOMPARE(TransferDateResult(breeding, QDate(), Birth, DaysBefore(days)), 0);
        // Natural service (1) is not checked against the window, so even 100 days passes.
        QCOMPARE(TransferDateResult(1, QDate(), Birth, DaysBefore(100)), 0);
        // IVF: aspiration on the recovery date, or without a recovery date.
        const QDate recovery = DaysBefore(260);
        // The arguments run breeding, aspiration, recovery. Aspiration on the recovery day, or
        // with no recovery date, gives 1. Two days earlier, or no aspiration date at all, gives 0,
        // and ET is never checked.
        QCOMPARE(AspirationDateResult(3, recovery, recovery), 1);
        QCOMPARE(AspirationDateResult(3, recovery.addDays(-2), recovery), 0);
        QCOMPARE(AspirationDateResult(3, recovery, QDate()), 1);
        QCOMPARE(AspirationDateResult(3, QDate(), recovery), 0);
        QCOMPARE(AspirationDateResult(2, recovery, recovery), 0); // ET
    }

    void birthDate()
    {
        // Today is passed in, so the future-date case is fixed. Today itself passes, while
        // tomorrow and an empty date both give 1.
        const QDate today(2026, 12, 12);
        QCOMPARE(BirthDateResult(today, today), 0);
        QCOMPARE(BirthDateResult(today.addDays(1), today), 1);
        QCOMPARE(BirthDateResult(QDate(), today), 1);
    }

    // -----------------------------------------------------------------------------------
    // Recipient, dam and sire IDs
    // -----------------------------------------------------------------------------------
    void recipientID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        // Results 3 and 4 become levels 3 and 4, and a comma's 2 becomes level 1. Only 10 or 16
        // digits, or the 15-digit ISO form, pass.
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("comma") << "12,34" << 2 << 1;
        QTest::newRow("10 digits") << "1234567890" << 0 << 0;
        QTest::newRow("16 digits") << "1234567890123456" << 0 << 0;
        QTest::newRow("17 digits") << "12345678901234567" << 3 << 3;
        QTest::newRow("13 digits") << "1234567890123" << 4 << 4;
        // This ID passes only because its first three digits are in Iso3166Codes as set in
        // recipientID.
        QTest::newRow("valid ISO") << "840003123456789" << 0 << 0;
        QTest::newRow("12 letters") << "ABCDEFGHIJKL" << 4 << 4;
    }
    void recipientID()
    {
        QFETCH(QString, id);
        QFETCH(int, result);
        QFETCH(int, level);
        // Written for every row, because recipientID is the only slot that reads this list.
        Iso3166Codes = {QStringLiteral("840")};
        QCOMPARE(RecipIDResult(id), result);
        QCOMPARE(RecipIDLevel(RecipIDResult(id)), level);
    }

    void damID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("regType");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        // True when DamIDResult calls the pending-dam lambda.
        QTest::addColumn<bool>("asked"); // the pending dams were asked
        QTest::newRow("UNK, Herdbook") << "UNK" << 1 << "USA" << 1 << 0 << false;
        QTest::newRow("empty, Herdbook") << "" << 1 << "USA" << 2 << 1 << false;
        QTest::newRow("empty, Basic") << "" << 0 << "USA" << 0 << 1 << false;
        // Only the Herdbook rows with "CM" plus digits, or with plain digits, ask the pending
        // dams. "CM42" under Basic gives 3 without asking, and "CMABC" gives 5 without asking
        // because it holds no number.
        QTest::newRow("CM pending dam") << "CM42" << 1 << "USA" << 0 << 0 << true;
        QTest::newRow("pending dam without CM") << "42" << 1 << "USA" << 6 << 1 << true;
        QTest::newRow("CM unknown dam") << "CM43" << 1 << "USA" << 5 << 1 << true;
        QTest::newRow("CM under Basic") << "CM42" << 0 << "USA" << 3 << 1 << false;
        // Five digits for CAN and six for USA give 4, while seven digits pass as an association
        // number.
        QTest::newRow("short, Canada") << "12345" << 1 << "CAN" << 4 << 1 << false;
        QTest::newRow("short, USA") << "123456" << 1 << "USA" << 4 << 1 << false;
        QTest::newRow("association number") << "1234567" << 1 << "USA" << 0 << 0 << false;
        QTest::newRow("unrecognisable, USA") << "AB12345" << 1 << "USA" << 7 << 1 << false;
        QTest::newRow("country prefix") << "USA1234" << 1 << "USA" << 7 << 1 << false;
        QTest::newRow("letters of ISO length") << "USA12345678" << 1 << "USA" << 8 << 1 << false;
        QTest::newRow("CM and letters") << "CMABC" << 1 << "USA" << 5 << 1 << false;
        QTest::newRow("14 characters") << "12345678901234" << 1 << "USA" << 8 << 1 << false;
        QTest::newRow("17 characters") << "12345678901234567" << 1 << "USA" << 7 << 1 << false;
        QTest::newRow("comma") << "CM4,2" << 1 << "USA" << 9 << 1 << false;
        // GBR is not in CountryCodes, and its row passes with result 0 and level 0.
        QTest::newRow("other country") << "ABC999" << 1 << "GBR" << 0 << 0 << false;
    }
    void damID()
    {
        QFETCH(QString, id);
        QFETCH(int, regType);
        QFETCH(QString, country);
        QFETCH(int, result);
        QFETCH(int, level);
        QFETCH(bool, asked);
        bool wasAsked = false;
        // Gets the number read from the ID. Only 42 counts as pending, and the call is recorded in
        // wasAsked.
        const auto pending = [&wasAsked](qint64 mngmt) {
            wasAsked = true;
            return mngmt == 42;
        };
        QCOMPARE(DamIDResult(id, regType, country, pending), result);
        QCOMPARE(wasAsked, asked);
        // The level also takes regType and the ID. An empty ID gives level 1 under Basic even
        // though its result is 0, and "UNK" gives result 1 with level 0.
        QCOMPARE(DamIDErrLevel(result, regType, id), level);
    }

    void serviceSire_data()
    {
        // Each row forms a TSireResolution {key, found, short name, NAAB}. partial is the answer
        // that the part-of-another-registration callback gives.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("naab");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("level");
        QTest::newRow("UNK") << "UNK" << false << ""
                             << "" << false << 1 << 2;
        QTest::newRow("empty") << "" << false << ""
                               << "" << false << 2 << 1;
        QTest::newRow("found") << "007HO08190" << true << "007HO08190"
                               << "JOE" << false << 0 << 0;
        QTest::newRow("found, no short name") << "007HO08190" << true << "007HO08190"
                                              << "" << false << 0 << 0;
        // An unknown NAAB code gives 8, level 2. If the callback says it is part of another
        // registration, it gives 7, level 1.
        QTest::newRow("unknown NAAB") << "007HO09999" << false << ""
                                      << "" << false << 8 << 2;
        QTest::newRow("unknown, part of another") << "007HO09999" << false << ""
                                                  << "" << true << 7 << 1;
        // Unknown codes that are not NAAB-shaped fall to 2 (short) or 6 (long), and both are level
        // 1.
        QTest::newRow("unknown short code") << "ABC12" << false << ""
                                            << "" << false << 2 << 1;
        QTest::newRow("unknown long code") << "ABCDEFGHIJK" << false << ""
                                           << "" << false << 6 << 1;
    }
    void serviceSire()
    {
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, naab);
        QFETCH(QString, shortName);
        QFETCH(bool, partial);
        QFETCH(int, result);
        QFETCH(int, level);
        bool partialAsked = false;
        // Records that SireResult asked and hands back the row's answer.
        const auto isPartial = [&](const QString &) {
            partialAsked = true;
            return partial;
        };
        const int r = SireResult(key, {key, found, shortName, naab}, TSireRuleValues{}, isPartial);
        QCOMPARE(r, result);
        QCOMPARE(SireLevel(r), level);
        // The callback is reached only for a key that is unresolved, not empty and not "UNK".
        QCOMPARE(partialAsked, !found && !key.isEmpty() && key != u"UNK"); // only for an unknown code
    }

    // A found sire without short name is a warning when the account's name or the tag type in
    // force prints it; a comma in the typed code never reaches the lists.
    void serviceSireNeeds()
    {
        // A resolved sire with a NAAB code but no short name.
        const TSireResolution noShort{QStringLiteral("007HO08190"), true, QString(),
                                      QStringLiteral("007HO08190")};
        TSireRuleValues v;
        // NameUsesSireShort alone gives 3. Clearing CheckNamingAndTags drops the result to 0. It
        // stays cleared below, so the next 3 comes only from the tag type's label item 4.
        v.NameUsesSireShort = true;
        QCOMPARE(SireResult(noShort.Key, noShort, v, {}), 3);
        v.CheckNamingAndTags = false;
        QCOMPARE(SireResult(noShort.Key, noShort, v, {}), 0);
        v.HasTagType = true;
        v.Items = {4, -1, -1, -1};
        QCOMPARE(SireResult(noShort.Key, noShort, v, {}), 3);
        // A registered (American) sire without NAAB code.
        const TSireResolution noNaab{QStringLiteral("123456788"), true, QStringLiteral("JOE"), QString()};
        // Label item 3 with a short name but no NAAB gives 0. With neither a short name nor a NAAB
        // code, it gives 3.
        v.Items = {3, -1, -1, -1};
        QCOMPARE(SireResult(noNaab.Key, noNaab, v, {}),
                 0); // the short name is there; the NAAB test needs no short
        const TSireResolution neither{QStringLiteral("123456788"), true, QString(), QString()};
        QCOMPARE(SireResult(neither.Key, neither, v, {}), 3);
        // An unregistered foreign sire without NAAB code is a warning of its own.
        const TSireResolution foreign{QStringLiteral("123456789"), true, QStringLiteral("JOE"), QString()};
        // With default rule values, this resolved key without a NAAB code gives 1 even though its
        // short name is present.
        QCOMPARE(SireResult(foreign.Key, foreign, TSireRuleValues{}, {}), 1);
        bool resolvedAsked = false;
        // A comma gives 9 before the resolver is reached. The lambda sets resolvedAsked and
        // returns true, so any call to it would show.
        QCOMPARE(SireResult(QStringLiteral("7HO,8190"), TSireResolution{}, TSireRuleValues{},
                            [&](const QString &) { return resolvedAsked = true; }),
                 9);
        QVERIFY(!resolvedAsked);
        QCOMPARE(SireLevel(9), 1);
    }

    void previousSire()
    {
        // Counts the calls and resolves only "7HO8190", to the found key "007HO08190".
        int resolved = 0;
        const auto resolve = [&resolved](const QString &code) {
            ++resolved;
            return TSireResolution{code == u"7HO8190" ? QStringLiteral("007HO08190") : code,
                                   code == u"7HO8190", QString(), QString()};
        };
        // The arguments run code, breeding, service-date result. "UNK" gives 1 and an 11-character
        // code gives 6, and neither one calls the resolver.
        QCOMPARE(PrevSireResult(QStringLiteral("UNK"), 0, 2, resolve), 1);
        QCOMPARE(PrevSireResult(QStringLiteral("ABCDEFGHIJK"), 0, 2, resolve), 6);
        // The second argument changes the level: result 6 is level 1 with 1 and level 2 with 0.
        QCOMPARE(PrevSireLevel(6, 1), 1);
        QCOMPARE(PrevSireLevel(6, 0), 2);
        QCOMPARE(resolved, 0);
        // With a doubtful service date (2), no sire gives 2 and the unresolved "99X1" gives 4.
        // With a service date of 0, "99X1" gives 0.
        QCOMPARE(PrevSireResult(QString(), 0, 2, resolve), 2); // doubtful service date, no sire
        QCOMPARE(PrevSireResult(QStringLiteral("99X1"), 0, 2, resolve), 4);
        QCOMPARE(PrevSireResult(QStringLiteral("99X1"), 0, 0, resolve), 0); // service date fine
        QCOMPARE(PrevSireResult(QStringLiteral("7HO8190"), 0, 2, resolve), 0);
        // Four calls: the empty code, "99X1" twice and "7HO8190". So the call with service date 0
        // still resolves.
        QCOMPARE(resolved, 4); // resolved whenever reached: it leaves the sire's values behind
        // Natural service (1) turns "UNK" into 0. A comma gives 7 even with a service date of 0,
        // and that is level 1.
        QCOMPARE(PrevSireResult(QStringLiteral("UNK"), 1, 2, resolve), 0); // natural service
        QCOMPARE(PrevSireResult(QStringLiteral("7HO,8190"), 0, 0, resolve), 7);
        QCOMPARE(PrevSireLevel(7, 0), 1);
    }

    // -----------------------------------------------------------------------------------
    // Barn names
    // -----------------------------------------------------------------------------------
    void barnNames()
    {
        // A TLabelItems has four slots, and -1 marks an empty one. barn holds item 2 in the first
        // slot, and dam holds item 6 in the third.
        const TLabelItems none{-1, -1, -1, -1};
        const TLabelItems barn{2, -1, -1, -1};
        const TLabelItems dam{-1, -1, 6, -1};
        // The arguments run name, tag type in force, name needs it, label items. An empty name
        // gives 2 when either one needs it, and 0 when neither does. A comma gives 1.
        QCOMPARE(BarnNameResult(QStringLiteral("SALLY"), true, true, barn), 0);
        QCOMPARE(BarnNameResult(QString(), false, true, none), 2);  // the name needs it
        QCOMPARE(BarnNameResult(QString(), true, false, barn), 2);  // the tag needs it
        QCOMPARE(BarnNameResult(QString(), false, false, barn), 0); // no tag type in force
        QCOMPARE(BarnNameResult(QStringLiteral("SAL,LY"), false, false, none), 1);
        // A dam barn name may be 10 characters. A comma here gives 3, not the 1 that
        // BarnNameResult uses.
        QCOMPARE(DamBarnResult(QStringLiteral("CLARABELLEX"), false, false, none), 1); // 11 characters
        QCOMPARE(DamBarnResult(QStringLiteral("CLARABELLE"), false, false, none), 0);
        QCOMPARE(DamBarnResult(QString(), true, false, dam), 2);
        QCOMPARE(DamBarnResult(QString(), false, true, none), 2);
        QCOMPARE(DamBarnResult(QStringLiteral("CLA,RA"), false, false, none), 3);
    }

    // -----------------------------------------------------------------------------------
    // The application's settings and the status words
    // -----------------------------------------------------------------------------------
    void settings()
    {
        // true reads IDOption and false reads VIDOptio. Option 8 comes back as 12 either way, and
        // neither global is changed.
        IDOption = 8;
        VIDOptio = 4;
        QCOMPARE(GetIDOption(true), 12); // the export code of "Tag and Photo"
        QCOMPARE(IDOption, 8);           // the stored option stays
        QCOMPARE(GetIDOption(false), 4);
        VIDOptio = 8;
        QCOMPARE(GetIDOption(false), 12);
        QCOMPARE(VIDOptio, 8);

        // With VRegSets true the answer is HPedRqst's 0. Without it, the answer is VPedReqt's 2.
        HPedRqst = 0;
        VPedReqt = 2;
        VRegSets = true;
        QCOMPARE(GetPedigreeRequestType(), 0);
        VRegSets = false;
        QCOMPARE(GetPedigreeRequestType(), 2);

        RegnType = 0;
        AcReqCer = true;
        VAppRqCr = true;
        QVERIFY(!GetRequestCertificate()); // never for a Basic account
        // For Herdbook with a tag option (VIDOptio 5 and VAccSets), AcReqCer decides, so the
        // answer is false. With option 1, VAppRqCr decides, so it is true.
        RegnType = 1;
        VIDOptio = 5;
        VAccSets = true;
        AcReqCer = false;
        QVERIFY(!GetRequestCertificate()); // the account's answer for a tag option
        VIDOptio = 1;
        QVERIFY(GetRequestCertificate()); // the application's own otherwise
    }

    void namingPredicates()
    {
        // With NameOptn 1 and parts 1, 2, 6, a barn name is required only when the second argument
        // is true. A dam barn name is required only after the third part becomes 4. With NameOptn
        // 0, the barn requirement goes away.
        NameOptn = 1;
        NameOpt1 = 1;
        NameOpt2 = 2;
        NameOpt3 = 6;
        QVERIFY(NameRequiresBarn(QString(), true));
        QVERIFY(!NameRequiresBarn(QString(), false));
        QVERIFY(!NameRequiresDamBarn(QString(), true));
        NameOpt3 = 4;
        QVERIFY(NameRequiresDamBarn(QString(), true));
        NameOptn = 0;
        QVERIFY(!NameRequiresBarn(QString(), true));
        // The same item values per label slot: item 10 requires a dam barn name, while (-1, 9, 1,
        // 0) does not.
        QVERIFY(DamBarnNameRequired(-1, 10, -1, -1));
        QVERIFY(!DamBarnNameRequired(-1, 9, 1, 0));
        QVERIFY(FarmPrefixRequired(0, 0, 0, 8));
        QVERIFY(SireNAABRequired(0, 3, 0, 0));
        QVERIFY(SireShortNameRequired(4, 0, 0, 0));
        QVERIFY(BarnNameRequired(0, 0, 2, 0));
    }

    void statusWords()
    {
        // Language 1 gives the English words and language 2 the Spanish ones. Codes 5 and 10 have
        // no word.
        FLanguage = 1;
        QCOMPARE(CalfAppStatusWord(0), QStringLiteral("OK"));
        QCOMPARE(CalfAppStatusWord(3), QStringLiteral("NO TAG"));
        QCOMPARE(CalfAppStatusWord(9), QStringLiteral("RHYTHMS"));
        QCOMPARE(CalfAppStatusWord(5), QString());
        QCOMPARE(CalfAppStatusWord(10), QString());
        FLanguage = 2;
        QCOMPARE(CalfAppStatusWord(1), QStringLiteral("INCOMPLETA"));
        QCOMPARE(CalfAppStatusWord(2), QStringLiteral("ADVERTENCIA"));
        QCOMPARE(CalfAppStatusWord(3), QStringLiteral("NO ETIQ."));
        // Puts the language back so that slots run later see language 1.
        FLanguage = 1;
    }
};

// Runs without a GUI application object, because the rules need no widgets.
QTEST_GUILESS_MAIN(TestApplicationRules)
#include "tst_applicationrules.moc"
