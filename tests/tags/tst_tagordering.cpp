// Tag ordering: when an application orders custom tags, when its tag data is complete, and the
// tag order overview of a submission run in both languages, on a fresh copy of the delivered
// database.
#include "TestSupport.h"

#include "Sires.h"
#include "TagAssignment.h"
#include "TagOrdering.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"

#include <QFile>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {
// Language 2 is passed through; any other value falls back to 1, so Speak(0) and Speak(3) both
// select the same language as Speak(1).
void Speak(int language)
{
    ApplyLanguage(language == 2 ? 2 : 1);
}

// Runs one statement and then commits it at once; the commit is skipped when the statement itself
// fails. Either failure fails the test with the statement and the error text.
void Exec(const QString &sql, const QVariantMap &values)
{
    QSqlError error;
    // The error text can only come from execSql, so a failed commit is reported with whatever
    // execSql left in error.
    if (!DmdTarvoData->execSql(sql, values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(sql + ": " + error.text()));
}

// A tag type: front size, back, format, colour, count and the four label lines.
void AddTagType(const QString &code, const QString &name, const QList<int> &lines = {-1, -1, -1, -1})
{
    // Size 3, back 1, front 1, colour 1 and count 0 are the same fixed values as TypeRecord. The
    // overview tests expect Large as the description for these values. A line value of -1 leaves
    // that label line without an item.
    Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
         "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values (:N, :D, 3, 1, 1, 1, 0, :L11, :L12, :L21, :L22)",
         {{"N", code},
          {"D", name},
          {"L11", lines[0]},
          {"L12", lines[1]},
          {"L21", lines[2]},
          {"L22", lines[3]}});
}

// A submitted (or, with hist "N", pending) application; an empty type is stored as null.
void AddApp(const QString &account, int mgmt, const QString &type, const QDateTime &submitted,
            const QString &hist = "Y")
{
    // An empty type is bound as a string-typed null QVariant, so the row has no tag type rather
    // than an empty code. The overview counts such rows under "No custom tags ordered".
    Exec("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FTYPNMBR, FDATSUBM, FACCHIST) "
         "Values (:A, :M, :T, :S, :H)",
         {{"A", account},
          {"M", mgmt},
          {"T", type.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(type)},
          {"S", submitted},
          {"H", hist}});
}

// Keeps only the dialogs of kind Error, so other kinds recorded by DialogSeam never make these
// checks fail.
QStringList ErrorsShown()
{
    QStringList out;
    for (const auto &s : DialogSeam::shown())
        if (s.kind == DialogSeam::Kind::Error)
            out << s.text;
    return out;
}

// The in-memory twin of AddTagType's fixed columns, so BuildTagOrderOverview can be tested without
// a database.
TTagTypeRecord TypeRecord(const QString &code, const QString &name)
{
    TTagTypeRecord r;
    r.TypeNum = code;
    r.Descrip = name;
    r.TagSize = 3;
    r.TagBack = 1;
    r.TagFrnt = 1;
    r.TagColr = 1;
    r.TagCoun = 0;
    return r;
}

// The English description the overview expects after "name -- " for a type with the fixed values
// used by AddTagType and TypeRecord.
const QString Large = "One Standard Print (Herd #) yellow Large tag with large back";
// A separator of 50 dashes that the overview prints between the per-type counts and the total.
const QString Dashes = QString(50, '-');
} // namespace

// The cases write process-wide state: the account and application ID globals, the name globals,
// SireForTagData and the language. Each case sets the values it reads, and cleanup resets the
// rest.
class TestTagOrdering : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after every test function and data row. It restores language 1, drops the
    // sire lookup hook and forgets recorded dialogs, so no row sees dialogs or a hook left by
    // another.
    void cleanup()
    {
        Speak(1);
        SireForTagData = nullptr;
        DialogSeam::clear();
    }

    void ordersTags_data();
    void ordersTags();
    void tagDataComplete_data();
    void tagDataComplete();
    void tagDataCompleteOnTheLoadedValues();
    void overviewText_data();
    void overviewText();
    void overviewOfARun_data();
    void overviewOfARun();
    void overviewWhenTagTypesCannotBeRead();
};

// Five account values (idOption, ovrPrTag, tagAssPr, accSets, namSets), then the application's own
// option and override, then the expected answer.
void TestTagOrdering::ordersTags_data()
{
    QTest::addColumn<int>("idOption");
    QTest::addColumn<bool>("ovrPrTag");
    QTest::addColumn<int>("tagAssPr");
    QTest::addColumn<bool>("accSets");
    QTest::addColumn<bool>("namSets");
    QTest::addColumn<int>("appOption");
    QTest::addColumn<bool>("appOverride");
    QTest::addColumn<bool>("ordered");
    // The application follows the account's ID settings: the account decides.
    QTest::newRow("account tag method, custom tags")
        << 4 << false << 1 << true << false << 0 << false << true;
    QTest::newRow("account tag and photo, own groups")
        << 8 << false << 3 << true << false << 0 << false << true;
    // Even with the account's override set and the application's own values filled in, tagAssPr 0
    // means no custom tags are ordered.
    QTest::newRow("account tag method, no custom tags")
        << 5 << true << 0 << true << false << 7 << true << false;
    QTest::newRow("account override, shared groups") << 1 << true << 2 << true << false << 0 << false << true;
    // With accSets true the application takes the account's values, and account option 1 without
    // an override orders nothing, whatever the application's 4 and true say.
    QTest::newRow("account photos, no override") << 1 << false << 1 << true << true << 4 << true << false;
    QTest::newRow("account radio frequency, no override")
        << 6 << false << 1 << true << false << 0 << false << false;
    // The application has its own ID settings.
    QTest::newRow("own tag method") << 0 << false << 0 << false << false << 5 << false << true;
    QTest::newRow("own freeze brand method") << 0 << false << 0 << false << false << 7 << false << true;
    QTest::newRow("own photos, naming follows account override")
        << 0 << true << 1 << false << true << 1 << false << true;
    // Compared with the row above, only idOption changes, from 0 to 4, and that alone turns the
    // expected answer to false.
    QTest::newRow("own photos, account tag method hides override")
        << 4 << true << 1 << false << true << 1 << false << false;
    QTest::newRow("own photos, own override") << 4 << false << 1 << false << false << 3 << true << true;
    // The application's own option 3 with no override of its own gives false, even though the
    // account's ovrPrTag is set.
    QTest::newRow("own photos, account override not followed")
        << 0 << true << 1 << false << false << 3 << false << false;
}

// Checks the pure form on a value struct and the wrapper that reads the globals. Both must give
// the same answer for every row.
void TestTagOrdering::ordersTags()
{
    QFETCH(int, idOption);
    QFETCH(bool, ovrPrTag);
    QFETCH(int, tagAssPr);
    QFETCH(bool, accSets);
    QFETCH(bool, namSets);
    QFETCH(int, appOption);
    QFETCH(bool, appOverride);
    QFETCH(bool, ordered);
    // Brace initialisation fills TTagOrderValues in member order, so this list must keep the order
    // of the struct's members.
    const TTagOrderValues v{idOption, ovrPrTag, tagAssPr, accSets, namSets, appOption, appOverride};
    QCOMPARE(UseTarvoAppToOrderTags(v), ordered);

    // The wrapper reads the same values from the account and the application under work.
    IDOption = idOption;
    OvrPrTag = ovrPrTag;
    TagAssPr = tagAssPr;
    TAccSets = accSets;
    TNamSets = namSets;
    // TIDOptio and TOvPTags carry the application's own option and override; the five globals
    // above carry the account's.
    TIDOptio = appOption;
    TOvPTags = appOverride;
    // Same expectation as the pure call, so any difference between the wrapper and the pure form
    // fails here.
    QCOMPARE(UseTarvoAppToOrderTags(), ordered);
}

void TestTagOrdering::tagDataComplete_data()
{
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("typesExist");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("damBarn");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("sireID");
    QTest::addColumn<QString>("sireKey");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("naab");
    QTest::addColumn<bool>("complete");
    // All four label lines empty: a type that prints nothing of the calf.
    const QList<int> none{-1, -1, -1, -1};
    // Puts one item on the fourth label line only. In AddTagType's column order that is the second
    // label's second line.
    const auto on4 = [](int item) { return QList<int>{-1, -1, -1, item}; };
    // The sire key as it is stored in the lists. Later rows use it as both the sire ID and the
    // looked-up key.
    const QString bolt = "007HO08190";

    // When no tags are ordered the data counts as complete, even with items on all four lines and
    // every value blank.
    QTest::newRow("no tags ordered needs nothing") << false << false << QList<int>{2, 4, 8, 5} << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "" << true;
    // Without any tag type the data is incomplete, even though every value is filled in.
    QTest::newRow("no tag type at all") << true << false << none << "SALLY"
                                        << "CLARA"
                                        << "PRE" << bolt << bolt << "BOLT" << bolt << false;
    QTest::newRow("plain tag type") << true << true << none << ""
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "" << true;
    QTest::newRow("barn name missing") << true << true << QList<int>{2, -1, -1, -1} << ""
                                       << "C"
                                       << "P" << bolt << bolt << "BOLT" << bolt << false;
    // A barn name of spaces only counts as missing, just like the empty one in the row above.
    QTest::newRow("barn name blank") << true << true << on4(2) << "   "
                                     << "C"
                                     << "P" << bolt << bolt << "BOLT" << bolt << false;
    QTest::newRow("barn name given") << true << true << on4(2) << "SALLY"
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "" << true;
    // Each of items 5, 6, 7 and 10 on the fourth line makes an empty dam barn incomplete. addRow
    // puts the item number into the row name.
    for (int item : {5, 6, 7, 10})
        QTest::addRow("dam barn missing, item %d", item) << true << true << on4(item) << "SALLY"
                                                         << ""
                                                         << "P" << bolt << bolt << "BOLT" << bolt << false;
    // Items 9, 1 and 0 need none of the values, so all-blank data is complete.
    QTest::newRow("calf name needs no dam barn") << true << true << QList<int>{9, 1, 0, -1} << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "" << true;
    QTest::newRow("short name, no sire") << true << true << on4(4) << "S"
                                         << "C"
                                         << "P"
                                         << ""
                                         << ""
                                         << ""
                                         << "" << false;
    // The sire ID is given and looked up as "UNK", and the row expects the data to be incomplete.
    QTest::newRow("short name, unknown sire") << true << true << on4(4) << "S"
                                              << "C"
                                              << "P"
                                              << "UNK"
                                              << "UNK"
                                              << ""
                                              << "" << false;
    // The sire is found, but an empty short name still leaves item 4 incomplete.
    QTest::newRow("short name, sire without one") << true << true << on4(4) << "S"
                                                  << "C"
                                                  << "P"
                                                  << "123456"
                                                  << "123456"
                                                  << ""
                                                  << "" << false;
    // Only the sire ID, key and short name are filled in; that is enough because item 4 is the
    // only item printed.
    QTest::newRow("short name present") << true << true << on4(4) << ""
                                        << ""
                                        << "" << bolt << bolt << "BOLT"
                                        << "" << true;
    // With the NAAB item printed, a sire with a short name but no NAAB code is incomplete.
    QTest::newRow("NAAB, unknown sire") << true << true << on4(3) << "S"
                                        << "C"
                                        << "P"
                                        << "unk"
                                        << "UNK"
                                        << "X"
                                        << "" << false;
    QTest::newRow("NAAB, sire registered only") << true << true << on4(3) << "S"
                                                << "C"
                                                << "P"
                                                << "123456"
                                                << "123456"
                                                << "BOLT"
                                                << "" << false;
    // The sire ID is written in a short form that differs from the key. The NAAB code is present,
    // so the data is complete.
    QTest::newRow("NAAB present") << true << true << on4(3) << ""
                                  << ""
                                  << ""
                                  << "7HO8190" << bolt << "" << bolt << true;
    // The prefix item on the fourth line with an empty prefix is incomplete, though all the other
    // values are given.
    QTest::newRow("prefix missing on the last line") << true << true << on4(TagItemPrefix) << "S"
                                                     << "C"
                                                     << "" << bolt << bolt << "BOLT" << bolt << false;
    // Item 8 on two lines is satisfied by a single prefix value.
    QTest::newRow("prefix present") << true << true << QList<int>{8, 8, -1, -1} << ""
                                    << ""
                                    << "PRE"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << true;
}

// Builds the value struct directly, so only the rules are tested, with no database or globals.
void TestTagOrdering::tagDataComplete()
{
    QFETCH(bool, ordered);
    QFETCH(bool, typesExist);
    QFETCH(QList<int>, lines);
    QFETCH(QString, barName);
    QFETCH(QString, damBarn);
    QFETCH(QString, prefix);
    QFETCH(QString, sireID);
    QFETCH(QString, sireKey);
    QFETCH(QString, shortName);
    QFETCH(QString, naab);
    QFETCH(bool, complete);
    TTagDataValues v;
    v.TagsOrdered = ordered;
    v.TagTypesExist = typesExist;
    // Copies the four list entries into the struct's four fixed line slots; every row supplies
    // exactly four entries.
    v.Lines = {lines[0], lines[1], lines[2], lines[3]};
    v.BarName = barName;
    v.DamBarn = damBarn;
    v.Prefix = prefix;
    v.SireID = sireID;
    // The sire fields go in the same order as the TTagSire built by the hook below: key, short
    // name, NAAB.
    v.Sire = {sireKey, shortName, naab};
    QCOMPARE(TagDataComplete(v), complete);
}

// The same rules, run on values loaded from a real database and the globals, with sire lookup
// going through SireForTagData.
void TestTagOrdering::tagDataCompleteOnTheLoadedValues()
{
    TempProgramFolder folder;
    folder.connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    LoadReferenceArrays();
    // All tag types are removed, so the first check below runs with no tag type at all.
    Exec("Delete From TAG_TYPES", {});
    // The account orders one custom tag type; the application follows it.
    IDOption = 4;
    OvrPrTag = false;
    TagAssPr = 1;
    TAccSets = true;
    TNamSets = true;
    // These are the values for the barn name, dam barn and prefix items.
    TBarName = "SALLY";
    TDamBarn = "CLARA";
    NamePref = "O'NEIL";

    // No tag type at all: a calf that orders tags cannot have its tag made.
    LoadTagTypesValues("TT0001");
    // TT0001 does not exist yet, so a calf whose account orders custom tags cannot be complete.
    QVERIFY(!TagDataComplete("O'NEIL01", "7HO8190"));
    // With tagAssPr 0 no custom tags are ordered, and the same calf passes without any type. The
    // value is then put back to 1.
    TagAssPr = 0;
    QVERIFY(TagDataComplete("O'NEIL01", "7HO8190"));
    TagAssPr = 1;

    // Lines with the sire's short name and NAAB code and the prefix.
    AddTagType("TT0001", "Custom", {4, 3, 8, -1});
    // TT0002 keeps the default lines, all -1, and so prints nothing of the calf.
    AddTagType("TT0002", "Plain");
    // A sire with a NAAB code and the short name BOLT.
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) Values (7, 'HO', 8190, '007HO08190', '123456', 'USA', :S, 'N')",
         {{"S", "BOLT"}});
    // A sire with a registration number and a short name but no NAAB code.
    Exec("Insert Into USER_SIRES (FBREECOD, FREGNUMB, FSIRCOUN, FSHONAME, FTRANSFR) "
         "Values ('HO', '654321', 'USA', 'REGONLY', 'N')",
         {});
    // LoadASire runs before ShoNam and CodStr are read. The lambda takes these globals right after
    // the call, so the lookup must come first.
    SireForTagData = [](const QString &code) {
        const QString key = LoadASire(code);
        return TTagSire{key, ShoNam, CodStr};
    };
    // The types are loaded again after the inserts, so TT0001's lines are now read.
    LoadTagTypesValues("TT0001");
    // The short code "7HO8190" finds the sire that is stored under the longer code.
    QVERIFY(TagDataComplete("O'NEIL01", "7HO8190"));
    QVERIFY(!TagDataComplete("O'NEIL01", "654321"));     // no NAAB code for line 2
    QVERIFY(!TagDataComplete("O'NEIL01", "999HO99999")); // not in the lists
    QVERIFY(!TagDataComplete("O'NEIL01", "UNK"));
    // With NamePref cleared, the prefix item on TT0001's third line has nothing to print.
    NamePref.clear();
    QVERIFY(!TagDataComplete("O'NEIL01", "7HO8190"));

    // Without the sire lists installed a given sire has no names to print.
    NamePref = "O'NEIL";
    // With no hook set, a named sire yields no names and the data is incomplete.
    SireForTagData = nullptr;
    QVERIFY(!TagDataComplete("O'NEIL01", "7HO8190"));

    // A tag type that prints nothing of the calf, and one that no longer exists while others do.
    LoadTagTypesValues("TT0002");
    QVERIFY(TagDataComplete("O'NEIL01", ""));
    LoadTagTypesValues("TT0099");
    QVERIFY(TagDataComplete("O'NEIL01", ""));
    QVERIFY(ErrorsShown().isEmpty());
}

// Inputs for BuildTagOrderOverview: whether the types could be read, each submitted application's
// type code, the missing-data flag and count, and the expected text.
void TestTagOrdering::overviewText_data()
{
    QTest::addColumn<bool>("typesRead");
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<bool>("missTag");
    QTest::addColumn<int>("regNoTags");
    QTest::addColumn<QString>("expected");
    const QString head = "Customized tags being ordered: \n";
    const QString note =
        "\n[You have tag orders with missing information; ie. Sire Short Name, Barn Name, etc. "
        "With your current settings, you will submit 2 of these tag orders]";
    // The type lines are sorted ignoring case, so "alpha " comes before "Beta", and the trailing
    // space is not printed. The total 16 is 2 + 2 + 12.
    const QString body = head +
                         "      2 application(s) - alpha\n"
                         "      2 application(s) - Beta\n"
                         "     12 application(s) - No custom tags ordered\n" +
                         Dashes +
                         "\n     16 Custom Tag requests\n\n"
                         "alpha -- " +
                         Large + "\nBeta -- " + Large + "\n";
    QStringList apps{"TT0002", "TT0001", "TT0002", "TT0001"};
    // The 12 extra entries alternate between whitespace (even i) and null (odd i); all 12 count as
    // no custom tags.
    for (int i = 0; i < 12; ++i)
        apps << (i % 2 ? QString() : QString("      "));
    QTest::newRow("sorted ignoring case") << true << apps << false << 0 << body;
    // The note appears only when missTag is true and regNoTags is above zero, as the next two rows
    // show. Its count 2 comes from regNoTags.
    QTest::newRow("note for missing tag data") << true << apps << true << 2 << body + note;
    QTest::newRow("no note without such applications") << true << apps << true << 0 << body;
    QTest::newRow("no note when not included") << true << apps << false << 2 << body;
    // When the types cannot be read, the type lines and descriptions are dropped, but the
    // null/blank line and the total of 16 stay.
    QTest::newRow("tag types unreadable") << false << apps << false << 0
                                          << head + "     12 application(s) - No custom tags ordered\n" +
                                                 Dashes + "\n     16 Custom Tag requests\n\n";
    // TT0009 is not among the types, so it gets no line or description, yet the total still counts
    // both applications.
    QTest::newRow("deleted tag type counted only in the total")
        << true << QStringList{"TT0009", "TT0001"} << false << 0
        << head + "      1 application(s) - Beta\n" + Dashes + "\n      2 Custom Tag requests\n\nBeta -- " +
               Large + "\n";
    // With no applications, the text keeps the header, the dashes and a total of 0.
    QTest::newRow("nothing submitted")
        << true << QStringList{} << false << 0 << head + Dashes + "\n      0 Custom Tag requests\n\n";
}

void TestTagOrdering::overviewText()
{
    QFETCH(bool, typesRead);
    QFETCH(QStringList, apps);
    QFETCH(bool, missTag);
    QFETCH(int, regNoTags);
    QFETCH(QString, expected);
    // "alpha " carries a trailing space, which the expected text drops from both its count line
    // and its description.
    const QList<TTagTypeRecord> types{TypeRecord("TT0001", "Beta"), TypeRecord("TT0002", "alpha ")};
    QCOMPARE(BuildTagOrderOverview(types, typesRead, apps, missTag, regNoTags), expected);
}

// Language 1 is English and 2 is Spanish. The type name "Tag Type A" is printed as stored in both
// languages.
void TestTagOrdering::overviewOfARun_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English")
        << 1
        << "Customized tags being ordered: \n"
           "      1 application(s) - No custom tags ordered\n"
           "      3 application(s) - Tag Type A\n" +
               Dashes +
               "\n"
               "      4 Custom Tag requests\n"
               "\n"
               "Tag Type A -- " +
               Large +
               "\n\n[You have tag orders with missing information; ie. Sire Short Name, "
               "Barn Name, etc. With your current settings, you will submit 1 of these tag "
               "orders]";
    QTest::newRow("Spanish")
        << 2
        << "Etiquetas personalizadas que están siendo ordenadas: \n"
           "      1 aplicacion(es) - No se ordenaron etiquétas personalizadas\n"
           "      3 aplicacion(es) - Tag Type A\n" +
               Dashes +
               "\n"
               "      4 Etiquétas Personalizadas pedidas\n"
               "\n"
               "Tag Type A -- Una etiqueta de Imp. Estandar (Ganado #) Grande amarilla con "
               "reverso grande\n"
               "\n[Ud. tiene órdenes de etiquétas con información perdida, ej. Nombre Corto "
               "del Semental, Nombre de Estáblo, etc. Con sus seteos actuáles, Ud. enviará 1 "
               "de dichas órdenes de etiquétas]";
}

// Only applications from this account, with submit time equal to the run time and hist "Y", are
// counted: 101–103 with TT0001 and 104 with no type, giving 3 + 1 = 4.
void TestTagOrdering::overviewOfARun()
{
    QFETCH(int, language);
    QFETCH(QString, expected);
    TempProgramFolder folder;
    folder.connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    const QString account = "O'NEIL01";
    const QDateTime run(QDate(2024, 3, 5), QTime(14, 30, 15));
    AddTagType("TT0001", "Tag Type A");
    AddTagType("TT0002", "Tag Type B");
    for (int m : {101, 102, 103})
        AddApp(account, m, "TT0001", run);
    AddApp(account, 104, "", run);
    // Not of this run: another run, another account, still pending.
    AddApp(account, 105, "TT0002", run.addSecs(1));
    AddApp("OTHER001", 106, "TT0002", run);
    AddApp(account, 107, "TT0002", run, "N");

    Speak(language);
    // With true and 1 as the last two arguments, the note appears with 1 in it, like missTag and
    // regNoTags in overviewText.
    QCOMPARE(GetTagOrderOverviewString(account, run, true, 1), expected);
    QVERIFY(ErrorsShown().isEmpty());
}

void TestTagOrdering::overviewWhenTagTypesCannotBeRead()
{
    TempProgramFolder folder;
    folder.connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    const QDateTime run(QDate(2024, 3, 5), QTime(9, 0));
    AddTagType("TT0001", "Tag Type A");
    AddApp("ACCOUNT1", 1, "TT0001", run);
    AddApp("ACCOUNT1", 2, "", run);
    // The tag types cannot be read once the table is gone.
    QSqlError error;
    // Dropping the table makes reading the tag types fail, while the applications can still be
    // read.
    QVERIFY2(DmdTarvoData->execSql("Drop Table TAG_TYPES", {}, &error) && DmdTarvoData->hardCommit(),
             qPrintable(error.text()));

    // Called without the last two arguments, the expected text has no note.
    const QString text = GetTagOrderOverviewString("ACCOUNT1", run);
    QCOMPARE(text, "Customized tags being ordered: \n"
                   "      1 application(s) - No custom tags ordered\n" +
                       Dashes + "\n      2 Custom Tag requests\n\n");
    const QStringList errors = ErrorsShown();
    // The failure is reported in exactly one error dialog, even though one application still
    // refers to a type.
    QCOMPARE(errors.size(), 1);
    QVERIFY(
        errors[0].startsWith("Errors trying to Open TAG TYPES TABLE for Counting Records (Tag Overview).\n"));
    QVERIFY(ReadAll(VLogFile).contains(
        "Errors trying to Open TAG TYPES TABLE for Counting Records (Tag Overview)."));
}

QTEST_MAIN(TestTagOrdering)
#include "tst_tagordering.moc"
