// Calf naming: the name parts and their missing-part flags, the automatic and hand-typed names,
// the random names kept with the calf, the extension, the name lists in CorvantaFiles (read
// once, drawn from by a seeded generator), the sire part through the sire lists, and the
// sample name on the profile screen.

#include "TestSupport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/CalfNaming.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QtTest>

namespace {

// The flags of a state, by name, that are set.
QStringList SetFlags(const TCalfNameState &s)
{
    QStringList out;
    const std::pair<const char *, bool> flags[] = {{"MissMgID", s.MissMgID}, {"MissBarn", s.MissBarn},
                                                   {"MissSire", s.MissSire}, {"MissDmBr", s.MissDmBr},
                                                   {"MissMale", s.MissMale}, {"MissFeml", s.MissFeml}};
    for (const auto &[name, on] : flags)
        if (on)
            out << QString::fromLatin1(name);
    return out;
}

// Returns a state with all six missing-part flags raised, so a flag that comes back cleared shows
// that the call under test wrote it.
TCalfNameState AllFlagsSet()
{
    TCalfNameState s;
    s.MissMgID = s.MissBarn = s.MissSire = s.MissDmBr = s.MissMale = s.MissFeml = true;
    return s;
}

// Values whose random draws are fixed names (or nothing) and counted.
struct Draws {
    QString male = QStringLiteral("SAM");
    QString female = QStringLiteral("BELLA");
    int maleDraws = 0;
    int femaleDraws = 0;
    int sireAsks = 0;
};
// Builds the values a name is made from; the callbacks hold a reference to the Draws, so it must
// outlive every use of the returned values. The sire is copied into its callback.
TCalfNameValues Values(Draws &d, const QString &id, const QString &barn, const QString &dam,
                       const QString &sex, const QString &sire)
{
    TCalfNameValues v;
    v.MngmtId = id;
    v.BarName = barn;
    v.DamBarn = dam;
    v.CalfSex = sex;
    // Counts each sire lookup, so namePart can check that the sire is resolved only for option 3.
    v.SireName = [&d, sire] {
        ++d.sireAsks;
        return sire;
    };
    v.MaleName = [&d] {
        ++d.maleDraws;
        return d.male;
    };
    v.FemaleName = [&d] {
        ++d.femaleDraws;
        return d.female;
    };
    return v;
}

// Reads a name list as an upper-cased set, skipping blank lines, so that drawn names, which come
// back upper case, can be looked up in it. If the file can't be opened the set is empty, and the
// size check in namesAreDrawnFromTheDeliveredLists then fails.
QSet<QString> UpperLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> out;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            out.insert(line.trimmed().toUpper());
    return out;
}

// Writes the bytes raw, with no text-mode translation, so CR LF and a byte-order mark reach the
// file unchanged. It returns false if the open fails, in which case no write is tried, or if fewer
// bytes are written than given.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Qt Test cases for calf naming. Each private slot is one test, and each `_data` slot feeds rows
// to the slot of the same name.
class TestCalfNaming : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void namePart_data();
    void namePart();
    void calfName_data();
    void calfName();
    void randomPartIsDrawnOnceAndKept();
    void extension_data();
    void extension();
    void sampleName_data();
    void sampleName();
    void longestLikelyName_data();
    void longestLikelyName();

    void namesAreDrawnFromTheDeliveredLists();
    void nameListsAreReadOnceAndTolerantly();
    void missingNameListGivesAnEmptyPart();
    void sirePartThroughTheSireLists();
    void profileScreenShowsTheSampleName();
};

// Runs after each test and resets the process-wide naming state: the name lists read so far, the
// sire lookup and the three kept random names. Without it, a list read or a draw kept in one test
// would carry over into the next.
void TestCalfNaming::cleanup()
{
    ForgetRandomNameLists();
    SireNameForCalfName = nullptr;
    VRanNam1.clear();
    VRanNam2.clear();
    VRanNam3.clear();
}

// ---------------------------------------------------------------------------------------
// The rules on their own
// ---------------------------------------------------------------------------------------

void TestCalfNaming::namePart_data()
{
    // The option number picks what a part holds. The rows cover 0 (blank), 1 (calf ID), 2 (calf
    // barn), 3 (sire), 4 (dam barn), 5 and 6 (random male and female) and 7 (by the calf's sex).
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("barn");
    QTest::addColumn<QString>("dam");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("sire");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("flag"); // the flag the option writes ("" for none)

    QTest::newRow("blank") << 0 << "42"
                           << "SALLY"
                           << "CLARA"
                           << "M"
                           << "JOE"
                           << ""
                           << "";
    // An option outside the known range is treated like blank, with no part and no flag.
    QTest::newRow("no option chosen") << -1 << "42"
                                      << "SALLY"
                                      << "CLARA"
                                      << "M"
                                      << "JOE"
                                      << ""
                                      << "";
    // Leading zeros are dropped from the ID, so "00042" gives "42". An ID made only of zeros
    // leaves nothing and counts as missing.
    QTest::newRow("calf ID without zeros") << 1 << "00042"
                                           << ""
                                           << ""
                                           << ""
                                           << ""
                                           << "42"
                                           << "MissMgID";
    QTest::newRow("calf ID blanks around") << 1 << " 0042 "
                                           << ""
                                           << ""
                                           << ""
                                           << ""
                                           << "42"
                                           << "MissMgID";
    QTest::newRow("calf ID all zeros") << 1 << "000"
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "MissMgID";
    QTest::newRow("calf barn") << 2 << ""
                               << "SALLY"
                               << ""
                               << ""
                               << ""
                               << "SALLY"
                               << "MissBarn";
    QTest::newRow("calf barn empty") << 2 << "1"
                                     << ""
                                     << "CLARA"
                                     << ""
                                     << ""
                                     << ""
                                     << "MissBarn";
    QTest::newRow("sire short") << 3 << ""
                                << ""
                                << ""
                                << ""
                                << " JOE "
                                << "JOE"
                                << "MissSire";
    QTest::newRow("sire unknown") << 3 << "1"
                                  << "SALLY"
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "MissSire";
    QTest::newRow("dam barn") << 4 << ""
                              << ""
                              << "CLARA"
                              << ""
                              << ""
                              << "CLARA"
                              << "MissDmBr";
    QTest::newRow("dam barn empty") << 4 << ""
                                    << "SALLY"
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "MissDmBr";
    QTest::newRow("random male") << 5 << ""
                                 << ""
                                 << ""
                                 << "F"
                                 << ""
                                 << "SAM"
                                 << "MissMale";
    QTest::newRow("random female") << 6 << ""
                                   << ""
                                   << ""
                                   << "M"
                                   << ""
                                   << "BELLA"
                                   << "MissFeml";
    QTest::newRow("gender, male calf") << 7 << ""
                                       << ""
                                       << ""
                                       << "M"
                                       << ""
                                       << "SAM"
                                       << "MissMale";
    QTest::newRow("gender, female calf") << 7 << ""
                                         << ""
                                         << ""
                                         << "F"
                                         << ""
                                         << "BELLA"
                                         << "MissFeml";
    // With an unknown sex the gender option falls to the female list.
    QTest::newRow("gender, sex unknown") << 7 << ""
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "BELLA"
                                         << "MissFeml";
}

void TestCalfNaming::namePart()
{
    QFETCH(int, option);
    QFETCH(QString, id);
    QFETCH(QString, barn);
    QFETCH(QString, dam);
    QFETCH(QString, sex);
    QFETCH(QString, sire);
    QFETCH(QString, expected);
    QFETCH(QString, flag);

    // Filled: the option's own flag tells about this part, the others stay as they were.
    Draws d;
    // Starting from all flags raised means only the flag of a part that was actually found comes
    // down.
    TCalfNameState s = AllFlagsSet();
    // The second argument is the 1-based position of the part. Position 2 keeps its draw in
    // RanNams[1], as the check below shows.
    QCOMPARE(BuildCalfNamePart(option, 2, Values(d, id, barn, dam, sex, sire), s), expected);
    QStringList flags{"MissMgID", "MissBarn", "MissSire", "MissDmBr", "MissMale", "MissFeml"};
    // When the part is filled, its option's flag is the one expected to be cleared. Blank and
    // unknown options expect an empty part, so the list stays whole.
    if (!expected.isEmpty())
        flags.removeOne(flag);
    QCOMPARE(SetFlags(s), flags);
    QCOMPARE(d.sireAsks, option == 3 ? 1 : 0); // the sire is resolved only for its part
    // The drawn name is kept in the part's slot.
    const bool random = option >= 5;
    // Only options 5 to 7 store what they drew. Here that is the name itself, because the Draws
    // names are fixed.
    QCOMPARE(s.RanNams[1], random ? expected : QString());
    QVERIFY(s.RanNams[0].isEmpty() && s.RanNams[2].isEmpty());

    // Empty values (and nothing to draw): only the option's flag comes up.
    Draws none;
    none.male.clear();
    none.female.clear();
    TCalfNameState e;
    // From a fresh state, with both lists empty, every option yields nothing and raises at most
    // its own flag. Blank and unknown options raise none.
    QCOMPARE(BuildCalfNamePart(option, 1, Values(none, "", "", "", sex, ""), e), QString());
    QCOMPARE(SetFlags(e), flag.isEmpty() ? QStringList() : QStringList{flag});
}

void TestCalfNaming::calfName_data()
{
    QTest::addColumn<int>("nameOptn");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("barn");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("flags");

    const QList<int> idBlankFemale{1, 0, 6};
    QTest::newRow("auto prefix, ID, blank, female") << 1 << "P" << idBlankFemale << "OLD NAME"
                                                    << "SALLY"
                                                    << "P 42 BELLA" << QStringList();
    QTest::newRow("auto, empty barn first: no double blank") << 1 << "P" << QList<int>{2, 3, 1} << ""
                                                             << ""
                                                             << "P JOE 42" << QStringList{"MissBarn"};
    QTest::newRow("auto, all three") << 1 << "HOLS" << QList<int>{2, 4, 5} << ""
                                     << "SALLY"
                                     << "HOLS SALLY CLARA SAM" << QStringList();
    QTest::newRow("auto, all blank") << 1 << "P" << QList<int>{0, 0, 0} << "X"
                                     << ""
                                     << "P" << QStringList();
    QTest::newRow("auto, no prefix") << 1 << "" << QList<int>{0, 1, 0} << ""
                                     << ""
                                     << "42" << QStringList();
    QTest::newRow("hand, begins with prefix") << 0 << "P" << idBlankFemale << "PRETTY BELL"
                                              << ""
                                              << "PRETTY BELL" << QStringList();
    QTest::newRow("hand, prefix later") << 0 << "HOLS" << idBlankFemale << "MY HOLS"
                                        << ""
                                        << "HOLS" << QStringList();
    QTest::newRow("hand, no prefix in it") << 0 << "HOLS" << idBlankFemale << "DAISY"
                                           << ""
                                           << "HOLS" << QStringList();
    QTest::newRow("hand, no prefix") << 0 << "" << idBlankFemale << "DAISY"
                                     << ""
                                     << "" << QStringList();
    QTest::newRow("no account") << -1 << "P" << idBlankFemale << "DAISY"
                                << ""
                                << "DAISY" << QStringList();
}

void TestCalfNaming::calfName()
{
    QFETCH(int, nameOptn);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, parts);
    QFETCH(QString, current);
    QFETCH(QString, barn);
    QFETCH(QString, expected);
    QFETCH(QStringList, flags);

    Draws d;
    TCalfNameState s;
    // The ID "00042" shows up as "42" in the expected names. With sex "F", part option 6 draws
    // BELLA.
    const TCalfNameValues v = Values(d, "00042", barn, "CLARA", "F", "JOE");
    // The current name is passed so the hand-typed modes can keep it or cut it down to the prefix.
    // The automatic mode ignores it, as the "OLD NAME" row shows.
    QCOMPARE(BuildCalfName(nameOptn, prefix, {parts[0], parts[1], parts[2]}, current, v, s), expected);
    // In the "empty barn first" row, the empty barn part raises MissBarn and adds no blank of its
    // own, so the result is "P JOE 42" and not "P  JOE 42".
    QCOMPARE(SetFlags(s), flags);
    // A hand-typed name (0) or a missing account (-1) must not call the sire lookup or any draw
    // callback.
    if (nameOptn != 1) // only the automatic name reads the parts
        QCOMPARE(d.sireAsks + d.maleDraws + d.femaleDraws, 0);
}

void TestCalfNaming::randomPartIsDrawnOnceAndKept()
{
    // Through the process-wide values, as entry, import and the re-rating call it.
    NameOptn = 1;
    NamePref = "P";
    NameOpt1 = 1;
    NameOpt2 = 0;
    NameOpt3 = 7;
    TMngmtId = "00042";
    TCalfSex = "M";
    TCalfNam.clear();
    VRanNam3 = "SAMSON"; // drawn before: kept
    MissMale = true;
    // Part 3 reuses the SAMSON already stored in VRanNam3 rather than drawing, and the blank part
    // 2 leaves a single blank between 42 and SAMSON.
    QCOMPARE(GetCalfAutoName(), QString("P 42 SAMSON"));
    QVERIFY(!MissMale);
    QVERIFY(VRanNam1.isEmpty() && VRanNam2.isEmpty());

    // A stored name stays whatever list it came from: a sex or option change keeps it.
    TCalfSex = "F";
    NameOpt3 = 6;
    // A female calf with the female option would draw from the female list, but a stored name is
    // kept whatever list it came from.
    QCOMPARE(GetCalfAutoName(), QString("P 42 SAMSON"));
    QCOMPARE(VRanNam3, QString("SAMSON"));

    // With the pure rule: drawn once, then reused.
    Draws d;
    TCalfNameState s;
    const TCalfNameValues v = Values(d, "", "", "", "F", "");
    // Parts 1 and 3 each draw a female name and part 2 a male name. Each draw is stored in its own
    // slot of RanNams.
    QCOMPARE(BuildCalfName(1, "P", {6, 5, 6}, "", v, s), QString("P BELLA SAM BELLA"));
    QCOMPARE(QStringList(s.RanNams.begin(), s.RanNams.end()), (QStringList{"BELLA", "SAM", "BELLA"}));
    d.female = "OTHER";
    d.male = "OTHER";
    // With names already in every slot, the changed names are never reached. The counters stay at
    // two female draws and one male draw from the first call.
    QCOMPARE(BuildCalfName(1, "P", {6, 5, 6}, "", v, s), QString("P BELLA SAM BELLA"));
    QCOMPARE(d.femaleDraws, 2);
    QCOMPARE(d.maleDraws, 1);
    // Cleared (as the import does before each calf): drawn afresh.
    s.RanNams = {};
    QCOMPARE(BuildCalfName(1, "P", {6, 5, 6}, "", v, s), QString("P OTHER OTHER OTHER"));
}

void TestCalfNaming::extension_data()
{
    // Colour 1 gives RED and calf counts 2 to 4 give TW, TRI and QUAD. Only breeding types 2 and 3
    // read the ET type (0 ET, 1 ETS, 2 ETN, 3 IVF). The marks come in the order colour, count,
    // type, each after a hyphen.
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("calves");
    QTest::addColumn<int>("breeding");
    QTest::addColumn<int>("etType");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << 0 << 1 << 0 << -1 << "";
    QTest::newRow("red, twins, ET type ETS") << 1 << 2 << 2 << 1 << "-RED-TW-ETS";
    QTest::newRow("AI ignores the ET type") << 0 << 1 << 0 << 0 << "";
    QTest::newRow("NS ignores the ET type") << 0 << 1 << 1 << 3 << "";
    QTest::newRow("five calves: no mark") << 0 << 5 << 0 << -1 << "";
    QTest::newRow("no calves: no mark") << 0 << 0 << 0 << -1 << "";
    QTest::newRow("triplets") << 0 << 3 << 0 << -1 << "-TRI";
    QTest::newRow("quads, red") << 1 << 4 << 0 << -1 << "-RED-QUAD";
    QTest::newRow("red only") << 1 << 1 << 0 << -1 << "-RED";
    QTest::newRow("ET") << 0 << 1 << 2 << 0 << "-ET";
    QTest::newRow("ETN") << 0 << 1 << 2 << 2 << "-ETN";
    QTest::newRow("IVF breeding, IVF type") << 0 << 1 << 3 << 3 << "-IVF";
    QTest::newRow("IVF breeding, ET type") << 0 << 2 << 3 << 0 << "-TW-ET";
    QTest::newRow("ET breeding, no type") << 0 << 1 << 2 << -1 << "";
    QTest::newRow("ET breeding, unknown type") << 0 << 1 << 2 << 4 << "";
    QTest::newRow("unknown colour") << 2 << 1 << 0 << -1 << "";
}

void TestCalfNaming::extension()
{
    QFETCH(int, colour);
    QFETCH(int, calves);
    QFETCH(int, breeding);
    QFETCH(int, etType);
    QFETCH(QString, expected);
    QCOMPARE(GetCalfAutoNameExt(colour, calves, breeding, etType), expected);
}

void TestCalfNaming::sampleName_data()
{
    // In the sample, fixed values take the place of real ones: ID 1000, barn SALLY, sire JOE, dam
    // CLARA, male SAM, female BELLA and gender DANA. With no prefix a fixed default word leads the
    // name. By hand and no account give an empty sample.
    QTest::addColumn<int>("nameOptn");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every sample") << 1 << "HOLS" << QList<int>{1, 2, 3} << "HOLS 1000 SALLY JOE";
    QTest::newRow("random ones") << 1 << "HOLS" << QList<int>{5, 6, 7} << "HOLS SAM BELLA DANA";
    QTest::newRow("blank between") << 1 << "HOLS" << QList<int>{4, 0, 1} << "HOLS CLARA 1000";
    QTest::newRow("no prefix") << 1 << "" << QList<int>{0, 0, 3} << "CORV-COWS JOE";
    QTest::newRow("nothing chosen") << 1 << "" << QList<int>{-1, -1, -1} << "CORV-COWS";
    QTest::newRow("by hand") << 0 << "HOLS" << QList<int>{1, 2, 3} << "";
    QTest::newRow("no account") << -1 << "HOLS" << QList<int>{1, 2, 3} << "";
}

void TestCalfNaming::sampleName()
{
    QFETCH(int, nameOptn);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, parts);
    QFETCH(QString, expected);
    QCOMPARE(CalfNameSample(nameOptn, prefix, {parts[0], parts[1], parts[2]}), expected);
}

// The longest name a profile is likely to give: the prefix, a 6-digit management ID, a
// 12-character barn name, a 10-character sire short name, dam barn name or random first name,
// with a blank between two parts.
void TestCalfNaming::longestLikelyName_data()
{
    // Each row's length is the sum of the widest values plus a blank between each pair of parts.
    // For example, SUNNYACRES (10) plus sire (10) plus barn (12) plus 2 blanks gives 34.
    QTest::addColumn<int>("nameOptn");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<int>("expected");

    QTest::newRow("prefix, sire and barn") << 1 << "SUNNYACRES" << QList<int>{3, 2, 0} << 34;
    // HOLS (4) plus ID (6) plus sire (10) plus 2 blanks gives 22. The blank part adds neither
    // characters nor a blank.
    QTest::newRow("ID and sire") << 1 << "HOLS" << QList<int>{1, 0, 3} << 22;
    // ABCDEFG (7) plus barn (12) plus ID (6) plus 2 blanks gives 27. The -1 third part adds
    // nothing. One more prefix letter gives 28.
    QTest::newRow("27 exactly") << 1 << "ABCDEFG" << QList<int>{2, 1, -1} << 27;
    QTest::newRow("one more") << 1 << "ABCDEFGH" << QList<int>{2, 1, -1} << 28;
    // HOLS (4) plus three 10-character parts plus 3 blanks gives 37. The random rows give the same
    // total.
    QTest::newRow("dam barn name") << 1 << "HOLS" << QList<int>{4, 4, 4} << 37;
    QTest::newRow("random names") << 1 << "HOLS" << QList<int>{5, 6, 7} << 37;
    QTest::newRow("no prefix") << 1 << "" << QList<int>{1, 3, 0} << 17;
    // An unknown option adds nothing, leaving only the 4 prefix characters. A name typed by hand
    // has no likely length, which is 0.
    QTest::newRow("unknown option") << 1 << "HOLS" << QList<int>{8, 0, 0} << 4;
    QTest::newRow("by hand") << 0 << "SUNNYACRES" << QList<int>{3, 2, 0} << 0;
}

void TestCalfNaming::longestLikelyName()
{
    QFETCH(int, nameOptn);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, parts);
    QFETCH(int, expected);
    QCOMPARE(LongestLikelyCalfName(nameOptn, prefix, {parts[0], parts[1], parts[2]}), expected);
}

// ---------------------------------------------------------------------------------------
// The name lists
// ---------------------------------------------------------------------------------------

void TestCalfNaming::namesAreDrawnFromTheDeliveredLists()
{
    // Copies the delivered list files from the program directory into the temporary folder, where
    // InitProgramPaths points the program, so the draws read the real lists.
    TempProgramFolder folder(false);
    InitProgramPaths();
    for (const QString &name : {MaleNamesFile, FemaleNamesFile})
        QVERIFY(QFile::copy(QStringLiteral(TARVO_PROGRAM_DIR "/CorvantaFiles/") + name,
                            folder.file("CorvantaFiles/" + name)));
    const QSet<QString> male = UpperLines(folder.file("CorvantaFiles/" + MaleNamesFile));
    const QSet<QString> female = UpperLines(folder.file("CorvantaFiles/" + FemaleNamesFile));
    // Requiring more than ten names each guards against an empty or truncated list passing every
    // membership check trivially.
    QVERIFY(male.size() > 10 && female.size() > 10);

    // A fixed seed makes the draw sequence repeatable, which the replay below depends on.
    SeedCalfNameGenerator(2024);
    QStringList drawn;
    for (int i = 0; i < 60; ++i)
        drawn << GetRandomMaleName();
    for (const QString &n : drawn)
        QVERIFY2(male.contains(n), qPrintable(n));
    // More than 20 distinct names in 60 draws shows the generator moves through the list.
    QVERIFY(QSet<QString>(drawn.begin(), drawn.end()).size() > 20); // not one name over and over
    // The same seed replays the same draws.
    SeedCalfNameGenerator(2024);
    for (const QString &n : drawn)
        QCOMPARE(GetRandomMaleName(), n);
    for (int i = 0; i < 30; ++i)
        QVERIFY(female.contains(GetRandomFemaleName()));

    // The gender part through the process-wide values: the calf's sex picks the list, the name
    // is kept in the part's slot.
    NameOptn = 1;
    NamePref = "HOLS";
    // Parts 1 and 3 both use the gender option. With a male calf, both draw from the male list
    // into VRanNam1 and VRanNam3.
    NameOpt1 = 7;
    NameOpt2 = 0;
    NameOpt3 = 7;
    MissMale = MissFeml = true;
    TCalfSex = "M";
    const QString name = GetCalfAutoName();
    QVERIFY(male.contains(VRanNam1) && male.contains(VRanNam3));
    QCOMPARE(name, "HOLS " + VRanNam1 + ' ' + VRanNam3);
    QVERIFY(!MissMale);
    QVERIFY(MissFeml); // untouched: no female part was built
    // Only slot 1 is emptied, so the next call redraws part 1 from the female list while part 3
    // keeps its stored male name.
    VRanNam1.clear();
    TCalfSex = "F";
    GetCalfAutoName();
    QVERIFY(female.contains(VRanNam1));
    QVERIFY(!MissFeml);
}

void TestCalfNaming::nameListsAreReadOnceAndTolerantly()
{
    TempProgramFolder folder(false);
    InitProgramPaths();
    const QString boys = folder.file("CorvantaFiles/" + MaleNamesFile);
    // A byte-order mark, CR LF line ends, blank lines, lower case and accents.
    QVERIFY(WriteFile(boys, "\xEF\xBB\xBFjos\xC3\xA9\r\n\r\n  Tom \r\nsam"));
    QCOMPARE(ReadRandomNames(MaleNamesFile), (QStringList{"JOSÉ", "TOM", "SAM"}));

    SeedCalfNameGenerator(1);
    QSet<QString> seen;
    // Forty draws from a three-name list are expected to reach each name at least once with this
    // seed.
    for (int i = 0; i < 40; ++i)
        seen.insert(GetRandomMaleName());
    QCOMPARE(seen, (QSet<QString>{"JOSÉ", "TOM", "SAM"}));
    // Kept: a changed file is not read again for the next calves.
    QVERIFY(WriteFile(boys, "OTHER\n"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(seen.contains(GetRandomMaleName()));
    // Forgetting the lists makes the next draw reread the file, whose only name is OTHER.
    ForgetRandomNameLists();
    QCOMPARE(GetRandomMaleName(), QString("OTHER"));
}

void TestCalfNaming::missingNameListGivesAnEmptyPart()
{
    TempProgramFolder folder(false); // CorvantaFiles/ without the lists
    InitProgramPaths();
    // The dialog seam records messages instead of showing them, so the test can count how many
    // were raised.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    QVERIFY(ReadRandomNames(FemaleNamesFile).isEmpty());
    QCOMPARE(GetRandomFemaleName(), QString());
    // A file of blank lines counts the same as a missing one: it holds no names.
    QVERIFY(WriteFile(folder.file("CorvantaFiles/" + MaleNamesFile), "\n\n"));
    QCOMPARE(GetRandomMaleName(), QString()); // no names in it

    // Lowering the flags first lets the calls below show that an empty draw raises the part's
    // flag.
    MissFeml = MissMale = false;
    // A random female part at position 2 gives nothing, raises MissFeml and stores nothing in
    // VRanNam2.
    QCOMPARE(GetCalfAutoNamePart(6, 2), QString());
    QVERIFY(MissFeml);
    QVERIFY(VRanNam2.isEmpty());
    QCOMPARE(GetCalfAutoNamePart(5, 1), QString());
    QVERIFY(MissMale);

    // Each empty list is told once, however many calves draw from it.
    const QList<DialogSeam::Shown> shown = DialogSeam::shown();
    // The female list was asked for three times and the male list twice, yet only two messages
    // appear, one per list, in the order the lists were first asked for.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].text.contains(FemaleNamesFile));
    QVERIFY(shown[1].text.contains(MaleNamesFile));
    QVERIFY(shown[1].text.contains("missing or empty"));
    DialogSeam::setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Through the database and the profile screen
// ---------------------------------------------------------------------------------------

void TestCalfNaming::sirePartThroughTheSireLists()
{
    TempProgramFolder folder;
    QVERIFY(folder.connect());
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    // What the sire lists install.
    SireNameForCalfName = [](const QString &code) { return GetSireInfo(code, false, true); };
    // None of these codes yields a sire short name in the fresh database, and each must give an
    // empty part with MissSire raised.
    for (const QString &code : {QString("UNK"), QString("999HO99999"), QString()}) {
        TSireReg = code;
        MissSire = false;
        QCOMPARE(GetCalfAutoNamePart(3, 1), QString());
        QVERIFY2(MissSire, qPrintable(code));
    }
    // An unresolved sire is only flagged. No message is shown for it.
    QVERIFY(DialogSeam::shown().isEmpty());

    // Without anything installed the part is empty, not a failure.
    SireNameForCalfName = nullptr;
    TSireReg = "7HO1";
    MissSire = false;
    QCOMPARE(GetCalfAutoNamePart(3, 1), QString());
    QVERIFY(MissSire);
}

void TestCalfNaming::profileScreenShowsTheSampleName()
{
    TempProgramFolder folder;
    QVERIFY(folder.connect());
    LoadReferenceArrays();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    AskCommt = false;
    QSqlError error;
    // The account row sets automatic naming (FNAMEOPT 1) with parts calf ID, blank and sire, and
    // prefix HOLS. The screen is expected to build its first sample, "HOLS 1000 JOE", from these.
    // The name is bound as a parameter, so its apostrophe needs no quoting.
    QVERIFY(DmdTarvoData->execSql(
        "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FIDOPTON, FREGTYPE, FPEDRQST, "
        "FREQCERT, FTAGLEAR, FTAGREAR, FTATLEAR, FTATREAR, FFRZLSID, FFRZRSID, FNAMEOPT, FNAMEOP1, FNAMEOP2, "
        "FNAMEOP3, FACCPREF, FACCBREE, FTAGSERS, FTAGASSN, FUSDATAG, FOVPRTAG, FALWRUSH, FSUBCOUN) Values "
        "('123456', '1', '1234561', :NAME, 4, 1, 2, 'Y', 'Y', 'Y', -1, -1, -1, -1, 1, 1, 0, 3, 'HOLS', 0, 0, "
        "0, 'N', 'N', 'N', 0)",
        {{"NAME", "O'NEIL FARM"}}, &error));
    QVERIFY2(DmdTarvoData->hardCommit(), qPrintable(error.text()));
    // Selects the inserted account by the FACCNMBR given above, for the profile screen to load.
    PActNmbr = "1234561";

    TFrmAccountProfile screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *sample = screen.findChild<QLabel *>("lblSampleName");
    auto *prefix = screen.findChild<QLineEdit *>("edtPrefix");
    auto *part2 = screen.findChild<QComboBox *>("cbxNamePart2");
    QVERIFY(sample && prefix && part2);
    QCOMPARE(sample->text(), QString("HOLS 1000 JOE"));
    // A barn name too: the names may pass 27 characters, which the message line tells.
    auto *status = screen.findChild<QStatusBar *>("StatusBar");
    QVERIFY(status);
    // With ID, blank and sire the longest name is 4 + 6 + 10 + 2 = 22, within 27, so no message
    // shows.
    QCOMPARE(status->currentMessage(), QString());
    part2->setCurrentIndex(2); // "Calf Barn Name"
    QCOMPARE(sample->text(), QString("HOLS 1000 SALLY JOE"));
    // Adding the barn part gives 4 (HOLS) + 6 + 12 + 10 + 3 blanks = 35, over 27, so the warning
    // appears.
    QCOMPARE(status->currentMessage(), QString("Calf names may reach 35 characters (barn name 12, sire short "
                                               "name 10); over 27 the application is INCOMPLETE."));
    ApplyLanguage(2);
    prefix->setFocus();
    QTest::keyClick(prefix, Qt::Key_End);
    // Dropping one prefix letter lowers the length to 34, and the warning is rebuilt in the
    // language now applied.
    QTest::keyClick(prefix, Qt::Key_Backspace); // "HOL"
    QCOMPARE(
        status->currentMessage(),
        QString::fromUtf8("Los nombres de becerro pueden llegar a 34 caracteres (nombre de establo 12, "
                          "nombre corto del semental 10); con más de 27 la aplicación queda INCOMPLETA."));
    // Shown whole.
    QVERIFY(status->fontMetrics().horizontalAdvance(status->currentMessage()) < status->width());
    ApplyLanguage(1);
    // Restores the prefix to HOLS and the English texts. Setting part 2 back to blank brings the
    // length back to 22, so the warning goes.
    QTest::keyClick(prefix, Qt::Key_S);
    part2->setCurrentIndex(0);
    QCOMPARE(status->currentMessage(), QString());

    part2->setCurrentIndex(7); // "Random Gender Name"
    QCOMPARE(sample->text(), QString("HOLS 1000 DANA JOE"));
    prefix->setFocus();
    prefix->selectAll();
    QTest::keyClick(prefix, Qt::Key_Backspace);
    // An empty prefix is replaced in the sample by the same fixed default word as in sampleName.
    QCOMPARE(sample->text(), QString("CORV-COWS 1000 DANA JOE"));
    QTest::keyClicks(prefix, "jr");
    // Typed lower case shows upper case in the sample.
    QCOMPARE(sample->text(), QString("JR 1000 DANA JOE"));

    screen.findChild<QRadioButton *>("rbtManual")->click();
    QCOMPARE(sample->text(), QString());
    // Choosing automatic again shows the account's stored parts rather than the unsaved gender
    // choice: part 2 is blank again, as FNAMEOP2 0 stored it.
    screen.findChild<QRadioButton *>("rbtAutomatic")->click(); // the stored parts come back
    QCOMPARE(sample->text(), QString("JR 1000 JOE"));
    QVERIFY(DialogSeam::shown().isEmpty());
    screen.hide();
}

// Generates main, which runs every private slot of the class as a test.
QTEST_MAIN(TestCalfNaming)
#include "tst_calfnaming.moc"
