// Animal group rules: the scoring that gives a calf its tag type, the explanation sentence in
// both languages, the loader, and the "Animal Group Definitions" screen driven as a user
// would, on a fresh copy of the delivered database.
#include "DbFixtures.h"
#include "TestSupport.h"
#include "rules/SettingsPropagation.h"

#include "TagAssignment.h"
#include "TagAssignmentForm.h"
#include "TagTypeForm.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "UserOptions.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {
// Any value other than 2 selects language 1.
void Speak(int language)
{
    ApplyLanguage(language == 2 ? 2 : 1);
}

// "TYPE start end reg sex sire dam" for each rule, rules separated by "|".
std::vector<TAssCode> Rules(const QString &text)
{
    // For example, "BULLS 0 0 3 0 2 2 | HEIFERS 0 0 3 1 2 2" gives two rules with their fields in
    // that order. simplified() absorbs the spaces around '|', and an empty text gives no rules.
    // Each rule needs all seven fields.
    std::vector<TAssCode> rules;
    for (const QString &one : text.split('|', Qt::SkipEmptyParts)) {
        const QStringList v = one.simplified().split(' ');
        rules.push_back(
            {v[0], v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt(), v[5].toInt(), v[6].toInt()});
    }
    return rules;
}

// The owner the screen works for, set as PAssnAcc in init, and the owner of the rows the tests
// insert for it.
const char *Account = "12345601";

void AddRule(const QString &code, const QString &name, const QVariant &owner, const QString &type, int sta,
             int end, int reg, int sex, int sire, int dam)
{
    // An invalid QVariant as owner stores a NULL account, the row the tests call shared. A failing
    // QVERIFY here ends only this helper, not the calling test.
    QVERIFY(ExecSql(
        "Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, FREGSTAT, "
        "FCALFSEX, FANBULST, FANDAMST) Values (:C, :D, :A, :T, :S, :E, :R, :X, :B, :M)",
        {{"C", code},
         {"D", name},
         {"A", owner},
         {"T", type},
         {"S", sta},
         {"E", end},
         {"R", reg},
         {"X", sex},
         {"B", sire},
         {"M", dam}}));
}

// One stored rule of the test account as "TYPE start end reg sex sire dam", or "".
QString StoredRule(const QString &code)
{
    // Only this test account's row with that code is read. Ownerless rows and other accounts' rows
    // with the same code are not seen.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(
        "Select FTYPNMBR, FSTRMGID, FENDMGID, FREGSTAT, FCALFSEX, FANBULST, FANDAMST From TAG_ASSIGNMENT "
        "Where FASSNMBR = :C And FACCNMBR = :A");
    q.bindValue(":C", code);
    q.bindValue(":A", Account);
    // Empty when the row is absent or the query fails; otherwise, for example, "TT0001 0 0 1 1 2
    // 2".
    if (!q.exec() || !q.next())
        return QString();
    QStringList parts{q.value(0).toString().trimmed()};
    for (int i = 1; i < 7; ++i)
        parts << q.value(i).toString();
    return parts.join(' ');
}

QString StoredName(const QString &code, const QVariant &owner)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    // In SQL "= NULL" never matches, so the ownerless row needs "is NULL". "(none)" marks an
    // absent row.
    q.prepare(owner.isNull() ? "Select FASSDESC From TAG_ASSIGNMENT Where FASSNMBR = :C And FACCNMBR is NULL"
                             : "Select FASSDESC From TAG_ASSIGNMENT Where FASSNMBR = :C And FACCNMBR = :A");
    q.bindValue(":C", code);
    if (!owner.isNull())
        q.bindValue(":A", owner);
    return q.exec() && q.next() ? q.value(0).toString().trimmed() : QString("(none)");
}

// The screen, its controls found by name.
struct Screen {
    // Created without a parent and shown at once. The destructor deletes it, so each block's
    // screen is gone at its closing brace.
    TFrmTagAssignment *form = new TFrmTagAssignment(nullptr);
    Screen() { form->show(); }
    ~Screen() { delete form; }
    template <typename T> T *get(const char *name) const
    {
        T *w = form->findChild<T *>(name);
        // qFatal ends the whole run, so a test never goes on with a null control.
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // These object names must match the form's own; renaming a control there ends the run through
    // get().
    QComboBox *group() const { return get<QComboBox>("cbxAnimalGroup"); }
    QComboBox *tagType() const { return get<QComboBox>("cbxTagType"); }
    QLineEdit *start() const { return get<QLineEdit>("edtStrMgId"); }
    QLineEdit *end() const { return get<QLineEdit>("edtEndMgId"); }
    QComboBox *reg() const { return get<QComboBox>("cbxRegStatus"); }
    QComboBox *sex() const { return get<QComboBox>("cbxCalfSex"); }
    QComboBox *sire() const { return get<QComboBox>("cbxSireStatus"); }
    QComboBox *dam() const { return get<QComboBox>("cbxDamStatus"); }
    QString explanation() const { return get<QPlainTextEdit>("memExplanation")->toPlainText(); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // New, Save, Delete, Print, selector enabled, and the Cancel button's text.
    QString buttons() const
    {
        // One digit per control, 1 for enabled. For example, "10011 &Close" means New on, Save and
        // Delete off, Print and the selector on.
        QString s;
        for (QWidget *w :
             {static_cast<QWidget *>(button("btnNew")), static_cast<QWidget *>(button("btnSave")),
              static_cast<QWidget *>(button("btnDelete")), static_cast<QWidget *>(button("btnPrint")),
              static_cast<QWidget *>(group())})
            s += w->isEnabled() ? '1' : '0';
        return s + ' ' + button("btnCancel")->text();
    }
    void type(QLineEdit *edit, const QString &text) const
    {
        // Select all, Delete, then keystrokes, as a user retyping the field, so the edit reacts as
        // it does to real typing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Sets the index directly; the box's change signals still fire.
    void choose(QComboBox *box, int index) const { box->setCurrentIndex(index); }
    // An unknown name gives index -1, which leaves no tag type selected.
    void chooseType(const QString &name) const { tagType()->setCurrentIndex(tagType()->findText(name)); }
    void activate() const
    {
        // Sent synchronously, as when the window becomes active again. The tests use it to make
        // the screen take up PTagType.
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form, &event);
    }
};
} // namespace

// Each test gets its own folder: init builds it with a fresh database copy and cleanup drops it,
// so rows never carry over between tests.
class TestTagAssignment : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramFolder> folder;

private Q_SLOTS:
    // Leaves the program in language 1 after the last test.
    void cleanupTestCase() { Speak(1); }
    void init()
    {
        // Language 1 first, since the expected texts are English unless a test switches.
        Speak(1);
        folder = std::make_unique<TempProgramFolder>();
        folder->connect();
        TarvoLogOpenAppend();
        // The dialog seam records each dialog in shown() and answers it from setNextAnswer or
        // setNextInput, so no dialog waits for a user. clear() drops earlier records.
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        // AskCommt false makes leaving an edited screen save without asking, as
        // rangeChecksAndSavingOnLeave expects. ConfDele true makes Delete ask first.
        AskCommt = false;
        ConfDele = true;
        PAssnAcc = Account;
        TagAssPr = 3;
        PTagType.clear();
        QVERIFY(AddTagType("TT0001", "Tag Type A"));
        QVERIFY(AddTagType("TT0002", "Tag Type B"));
    }
    void cleanup()
    {
        DialogSeam::clear();
        // Resetting the folder frees the data module and closes the log before the temporary
        // directory goes.
        folder.reset();
    }

    // ---- Scoring ---------------------------------------------------------------------

    void assignTagType_data()
    {
        // Each row gives the rules, the calf's registry type, management ID, sex, dam and sire,
        // the score each rule gets in order, and the tag type code expected ("" for none).
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("regType");
        QTest::addColumn<QString>("mgmt");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("dam");
        QTest::addColumn<QString>("sire");
        QTest::addColumn<QString>("scores");
        QTest::addColumn<QString>("expected");

        // In these rows the higher score wins. In the explanations below, sex, sire or dam value
        // 2, registry 3, and a range from 0 add no condition.
        const QString bullsHeifers = "BULLS 0 0 3 0 2 2 | HEIFERS 0 0 3 1 2 2";
        // For "F", BULLS with sex 0 fails and scores -3, while HEIFERS scores 0 and is chosen.
        QTest::newRow("female calf: heifers 0 beat bulls -3") << bullsHeifers << 1 << "12"
                                                              << "F"
                                                              << ""
                                                              << ""
                                                              << "-3 0"
                                                              << "HEIFERS";
        QTest::newRow("male calf: bulls 0 beat heifers -3") << bullsHeifers << 1 << "12"
                                                            << "M"
                                                            << ""
                                                            << ""
                                                            << "0 -3"
                                                            << "BULLS";
        // Only an exact "M" is male: lowercase "m" scores as "F" does.
        QTest::newRow("anything but M is female") << bullsHeifers << 1 << "12"
                                                  << "m"
                                                  << ""
                                                  << ""
                                                  << "-3 0"
                                                  << "HEIFERS";
        // Here every condition is met, and that scores 4.
        QTest::newRow("all five criteria met score 4") << "FULL 1 10 2 0 1 1" << 2 << "5"
                                                       << "M"
                                                       << "9876"
                                                       << "7HO8190"
                                                       << "4"
                                                       << "FULL";
        // NEAR meets the range 1 to 100 with 50, registry 1, sex 1 with "F", and sire 1 with a
        // known sire. It then fails dam 0 because the dam 4711 is known, so it scores 3 and beats
        // PLAIN's 0.
        QTest::newRow("failing only on the dam keeps the points met before it")
            << "NEAR 1 100 1 1 1 0 | PLAIN 0 0 3 1 2 2" << 1 << "50"
            << "F"
            << "4711"
            << "7HO8190"
            << "3 0"
            << "NEAR";
        // EARLY fails at once on the range (500 is above 100) and scores -5, so PLAIN's 0 wins.
        QTest::newRow("failing early loses a point for every criterion after it")
            << "EARLY 1 100 1 1 1 0 | PLAIN 0 0 3 1 2 2" << 1 << "500"
            << "F"
            << ""
            << "7HO8190"
            << "-5 0"
            << "PLAIN";
        // Registry criterion 1 against registry type 0 fails, and the -4 leaves no tag type.
        QTest::newRow("registry status not met") << "HB 0 0 1 2 2 2" << 0 << "1"
                                                 << "F"
                                                 << ""
                                                 << ""
                                                 << "-4"
                                                 << "";
        // A rule with no condition at all scores -1 and is never chosen, even when it is the only
        // rule.
        QTest::newRow("no specific criterion never assigns") << "ANY 0 0 3 2 2 2" << 1 << "7"
                                                             << "F"
                                                             << ""
                                                             << ""
                                                             << "-1"
                                                             << "";
        // Read with the next row: a tie leaves no choice only when the last rule is among the tied
        // best.
        QTest::newRow("last rule tying the best leaves no tag type")
            << "A 0 0 3 1 2 2 | B 0 0 3 1 2 2" << 1 << "7"
            << "F"
            << ""
            << ""
            << "0 0"
            << "";
        QTest::newRow("earlier pair ties, last lower: the first wins")
            << "A 0 0 3 1 2 2 | B 0 0 3 1 2 2 | C 0 0 3 0 2 2" << 1 << "7"
            << "F"
            << ""
            << ""
            << "0 0 -3"
            << "A";
        // The sire text UNK makes AncestorMissing report missing, which meets NOSIRE's sire value
        // 0.
        QTest::newRow("sire UNK counts as missing") << "NOSIRE 0 0 3 2 0 2" << 1 << "7"
                                                    << "F"
                                                    << ""
                                                    << "UNK"
                                                    << "0"
                                                    << "NOSIRE";
        QTest::newRow("a known sire fails the missing-sire rule") << "NOSIRE 0 0 3 2 0 2" << 1 << "7"
                                                                  << "F"
                                                                  << ""
                                                                  << "7HO8190"
                                                                  << "-2"
                                                                  << "";
        QTest::newRow("dam UNK counts as missing, so not-missing fails") << "DAM 0 0 3 2 2 1" << 1 << "7"
                                                                         << "F"
                                                                         << "UNK"
                                                                         << ""
                                                                         << "-1"
                                                                         << "";
        // An empty management ID reads as 0 through toLongLong, which lies inside 0 to 500.
        QTest::newRow("range 0 to 500 covers a calf without management ID") << "LOW 0 500 3 2 2 2" << 1 << ""
                                                                            << "F"
                                                                            << ""
                                                                            << ""
                                                                            << "0"
                                                                            << "LOW";
        // 20 lies inside R's 10 to 20 and scores 0; S fails its 21 to 30 range first and scores
        // -5.
        QTest::newRow("range bounds are inclusive") << "R 10 20 3 2 2 2 | S 21 30 3 2 2 2" << 1 << "20"
                                                    << "F"
                                                    << ""
                                                    << ""
                                                    << "0 -5"
                                                    << "R";
        // No rules give no scores and no tag type.
        QTest::newRow("no rules") << "" << 1 << "7"
                                  << "F"
                                  << ""
                                  << ""
                                  << ""
                                  << "";
    }
    void assignTagType()
    {
        QFETCH(QString, rules);
        QFETCH(int, regType);
        QFETCH(QString, mgmt);
        QFETCH(QString, sex);
        QFETCH(QString, dam);
        QFETCH(QString, sire);
        QFETCH(QString, scores);
        QFETCH(QString, expected);
        // Each rule is first scored on its own with MatchTag, with AncestorMissing turning the dam
        // and sire texts into flags. The choice is then checked over the same table.
        const std::vector<TAssCode> table = Rules(rules);
        QStringList got;
        for (const TAssCode &rule : table)
            got << QString::number(
                MatchTag(rule, mgmt.toLongLong(), regType, AncestorMissing(dam), AncestorMissing(sire), sex));
        QCOMPARE(got.join(' '), scores);
        QCOMPARE(AssignTagType(table, regType, mgmt, sex, dam, sire), expected);
        // The same through the loaded rule table, as the rating of an application calls it.
        AssCodes = table;
        // AssCodes is the global rule table that the overloads without a table read.
        QCOMPARE(AssignTagType(regType, mgmt, sex, dam, sire), expected);
        // NrAsss sets the loop's length, so for the no-rules row it runs zero times.
        for (int i = 0; i < NrAsss(); ++i)
            QCOMPARE(QString::number(MatchTag(i, mgmt.toLongLong(), regType, AncestorMissing(dam),
                                              AncestorMissing(sire), sex)),
                     scores.split(' ').at(i));
        // Empties the global table at the end of the row.
        AssCodes.clear();
    }

    // ---- Explanation -----------------------------------------------------------------

    void explainRule_data()
    {
        // Per these rows, one condition gives one sentence and several give a numbered list after
        // ": \n". No condition gives the never-any-animals sentence, and an empty name gives the
        // select-a-tag-type sentence whatever the values.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("values"); // StaMgt, EndMgt, DamSta, SirSta, CalSex, TypReg
        QTest::addColumn<QString>("expected");
        QTest::newRow("two conditions, numbered on a second line")
            << 1 << "Tag Type A" << QList<int>{0, 0, 2, 2, 1, 1}
            << "A tag of type \"Tag Type A\" will be assigned when all of these conditions are met: \n"
               "(1) the registry status of the animal is Herdbook, (2) the sex of the animal is Female.";
        QTest::newRow("the same in Spanish")
            << 2 << "Tag Type A" << QList<int>{0, 0, 2, 2, 1, 1}
            << "Una etiqueta de tipo \"Tag Type A\" será asignada cuando se cumplan todas éstas condiciones: "
               "\n"
               "(1) el estádo de registro del animal es Herdbook, (2) el sexo del animal es Femenino.";
        QTest::newRow("one condition is not numbered")
            << 1 << "Bulls" << QList<int>{0, 0, 2, 2, 0, 3}
            << "A tag of type \"Bulls\" will be assigned when the sex of the animal is Male.";
        QTest::newRow("all five in order")
            << 1 << "T" << QList<int>{100, 200, 1, 0, 1, 2}
            << "A tag of type \"T\" will be assigned when all of these conditions are met: \n"
               "(1) the Management ID of the animal is between 100 thru 200 inclusive, (2) the registry "
               "status of "
               "the animal is Cattle ID, (3) the sex of the animal is Female, (4) the ancestor bull is "
               "missing, (5) "
               "the ancestor dam is not missing.";
        QTest::newRow("all five in Spanish")
            << 2 << "T" << QList<int>{100, 200, 1, 0, 0, 0}
            << "Una etiqueta de tipo \"T\" será asignada cuando se cumplan todas éstas condiciones: \n"
               "(1) los ID administrativos del animal son desde 100 hasta 200 inclusive, (2) el estádo de "
               "registro "
               "del animal es Básico, (3) el sexo del animal es Masculino, (4) el toro ancestral perdido(a), "
               "(5) "
               "la madre ancestral no perdido(a).";
        QTest::newRow("a range starting at 0 is not mentioned")
            << 1 << "Low" << QList<int>{0, 500, 2, 2, 2, 3}
            << "With the options you have currently selected, this animal group will never have any animals.";
        QTest::newRow("no condition, Spanish")
            << 2 << "Low" << QList<int>{0, 0, 2, 2, 2, 3}
            << "Con las opciones que Ud.ha elegido al momento, éste grupo de animales nunca tendrá alguno.";
        QTest::newRow("no tag type")
            << 1 << "" << QList<int>{1, 5, 0, 0, 0, 0}
            << "You need to select a custom tag type to assign. Press the Edit Tag Types "
               "button to define custom tags.";
        QTest::newRow("no tag type, Spanish") << 2 << "" << QList<int>{1, 5, 0, 0, 0, 0}
                                              << "Ud. necesita elegir un tipo de etiqueta personalizada para "
                                                 "asignar. Presionar el botón Editar Tipo "
                                                 "Etiq. para definir etiquetas personalizadas.";
    }
    void explainRule()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QList<int>, values);
        QFETCH(QString, expected);
        Speak(language);
        const QString text =
            ExplainRule(name, values[0], values[1], values[2], values[3], values[4], values[5]);
        // Language 1 is restored before the comparison, since a failing QCOMPARE returns at once
        // and would leave Spanish for later tests.
        Speak(1);
        QCOMPARE(text, expected);
    }

    // ---- Loader ----------------------------------------------------------------------

    void loadTagAssignmentsByOwnerAndName()
    {
        AddRule("TA0001", "Zeta", Account, "TT0002", 0, 0, 3, 0, 2, 2);
        AddRule("TA0002", "Alpha", Account, "TT0001", 0, 0, 3, 1, 2, 2);
        AddRule("TA0001", "Shared", QVariant(), "TT0002", 0, 0, 3, 2, 2, 2);
        AddRule("TA0001", "Other", "99999901", "TT0002", 0, 0, 3, 1, 2, 2);

        // Choice 3 takes only this account's two rows, Alpha (TT0001) first. The other account's
        // row is never taken.
        LoadTagAssignments(Account, 3);
        QCOMPARE(NrAsss(), 2);
        QCOMPARE(AssCodes[0].TypNmbr, QString("TT0001")); // Alpha before Zeta
        QCOMPARE(AssCodes[0].CalfSex, 1);
        // Zeta has sex 0 and Alpha sex 1, so a male calf gets TT0002 and a female calf TT0001.
        QCOMPARE(AssignTagType(1, "5", "M", "", ""), QString("TT0002"));
        QCOMPARE(AssignTagType(1, "5", "F", "", ""), QString("TT0001"));

        // Choice 2 gives a single row with sex 2, which only the ownerless "Shared" row has.
        // Choices 0 and 1 give none here.
        LoadTagAssignments(Account, 2);
        QCOMPARE(NrAsss(), 1);
        QCOMPARE(AssCodes[0].CalfSex, 2);
        for (int choice : {0, 1}) {
            LoadTagAssignments(Account, choice);
            QCOMPARE(NrAsss(), 0);
        }
    }

    // ---- The screen --------------------------------------------------------------------

    void noRecordsThenNewRuleNumberedPerOwner()
    {
        // A rule of another account and an ownerless rule do not count as records for Account, so
        // the screen opens empty.
        AddRule("TA0007", "Elsewhere", "99999901", "TT0001", 0, 0, 3, 1, 2, 2);
        AddRule("TA0004", "Shared", QVariant(), "TT0001", 0, 0, 3, 1, 2, 2);
        Screen s;
        QVERIFY(!s.get<QLabel>("lblNoRecords")->isHidden());
        QVERIFY(s.get<QWidget>("grpDefinition")->isHidden());
        QCOMPARE(s.buttons(), QString("10011 &Close"));

        s.click("btnNew");
        // The new rule is coded TA0001 although TA0004 and TA0007 exist for other owners.
        QCOMPARE(s.group()->currentText(), QString("Animal Group # 1"));
        QCOMPARE(s.group()->currentData().toString(), QString("TA0001"));
        QCOMPARE(s.tagType()->currentIndex(), -1);
        QCOMPARE(s.tagType()->toolTip(), QString("Select one of the custom tag types from the list, or click "
                                                 "Edit Tag Types to add tag types."));
        // Range 0 to 0 is "any": an alert, but saving stays allowed.
        QCOMPARE(s.start()->toolTip(),
                 QString("ALERT: These fields NEED to have values greater than 0. Please Correct."));
        // While editing, only Save is enabled and the Cancel button reads Cancel instead of Close.
        QCOMPARE(s.buttons(), QString("01000 &Cancel"));
        QCOMPARE(s.explanation(),
                 QString("You need to select a custom tag type to assign. Press the Edit Tag Types "
                         "button to define custom tags."));

        // A tag type without conditions gives the never-any-animals sentence. Registry index 1 and
        // sex index 1 then make two numbered conditions.
        s.chooseType("Tag Type A");
        QCOMPARE(s.explanation(),
                 QString("With the options you have currently selected, this animal group will "
                         "never have any animals."));
        s.choose(s.reg(), 1);
        s.choose(s.sex(), 1);
        QCOMPARE(
            s.explanation(),
            QString(
                "A tag of type \"Tag Type A\" will be assigned when all of these conditions are met: \n"
                "(1) the registry status of the animal is Herdbook, (2) the sex of the animal is Female."));
        QStringList told; // the owner's pending applications are brought up to date
        // The hook is set only around the click and reset right after, since the lambda refers to
        // the local told.
        SettingsPropagation.TagAssignmentsSaved = [&told](const QString &acc) { told << acc; };
        s.click("btnSave");
        SettingsPropagation.TagAssignmentsSaved = nullptr;
        QCOMPARE(told, QStringList{Account});
        // Combo indexes 1 and 1 are stored as registry 1 and sex 1; sire and dam keep 2, and the
        // range stays 0 0.
        QCOMPARE(StoredRule("TA0001"), QString("TT0001 0 0 1 1 2 2"));
        QCOMPARE(StoredName("TA0001", Account), QString("Animal Group # 1"));
        // After saving, Delete and Print are enabled, Save is off and the button reads Close
        // again.
        QCOMPARE(s.buttons(), QString("10111 &Close"));
        QVERIFY(ReadAll(VLogFile).contains("Tag Assignment Table was modified as follows:"));

        // The explanation follows the language.
        Speak(2);
        // Switching the language rewrites the explanation and the button caption of the open
        // screen without reopening it.
        QCOMPARE(
            s.explanation(),
            QString(
                "Una etiqueta de tipo \"Tag Type A\" será asignada cuando se cumplan todas éstas "
                "condiciones: \n(1) el estádo de registro del animal es Herdbook, (2) el sexo del animal es "
                "Femenino."));
        QCOMPARE(s.button("btnCancel")->text(), QString("&Cerrar"));
        // Back to language 1 before the second New, whose caption is compared in English.
        Speak(1);

        s.click("btnNew");
        QCOMPARE(s.group()->currentText(), QString("Animal Group # 2"));
        // Cancel on an unsaved new rule removes its entry and returns to TA0001.
        s.click("btnCancel"); // a new rule is dropped
        QCOMPARE(s.group()->count(), 1);
        QCOMPARE(s.group()->currentData().toString(), QString("TA0001"));
    }

    // A rule whose commit the database refuses is told once; nothing is stored, logged as
    // modified or handed to the applications.
    void refusedCommitChangesNothing()
    {
        // The exception and a database-wide commit trigger refuse any commit while TAG_ASSIGNMENT
        // holds a row, so the screen's insert fails at commit rather than at the insert itself.
        QVERIFY(ExecSql("Create Exception E_NO_COMMIT 'The commit is refused'"));
        QVERIFY(ExecSql("Create Trigger T_NO_COMMIT On Transaction Commit As Begin If (Exists(Select 1 From "
                        "TAG_ASSIGNMENT)) Then Exception E_NO_COMMIT; End"));
        Screen s;
        s.click("btnNew");
        s.chooseType("Tag Type A");
        s.choose(s.reg(), 1);
        QStringList told;
        SettingsPropagation.TagAssignmentsSaved = [&told](const QString &acc) { told << acc; };
        s.click("btnSave");
        SettingsPropagation.TagAssignmentsSaved = nullptr;
        // A single error dialog is shown, and the screen stays in edit mode ("01000") with the new
        // rule still open.
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown()[0].text.startsWith(
            "Errors trying to Open TAG ASSIGNMENT TABLE for Insert Or Replace Records.\n"));
        QCOMPARE(told, QStringList());
        QCOMPARE(StoredRule("TA0001"), QString());
        QVERIFY(!ReadAll(VLogFile).contains("Tag Assignment Table was modified as follows:"));
        QCOMPARE(s.buttons(), QString("01000 &Cancel"));
    }

    void rangeChecksAndSavingOnLeave()
    {
        AddRule("TA0001", "Heifers", Account, "TT0001", 0, 0, 3, 1, 2, 2);
        {
            Screen s;
            QCOMPARE(s.buttons(), QString("10111 &Close"));
            // A single-ID range is refused with its message.
            s.type(s.start(), "5");
            // With start and end both 5, the end field turns orange and shows the message in its
            // tooltip. Save goes off, but Delete stays on.
            s.type(s.end(), "5");
            QCOMPARE(s.end()->toolTip(),
                     QString("End Herd Mgmt.ID # must be higher than Start Herd Mgmt.ID #."));
            QCOMPARE(s.end()->palette().color(QPalette::Base), QColor(255, 162, 117));
            QVERIFY(!s.button("btnSave")->isEnabled());
            QVERIFY(s.button("btnDelete")->isEnabled());
            // Leaving it cannot store it: staying keeps the edits, leaving drops them.
            DialogSeam::setNextAnswer(mrNo);
            // With mrNo queued the close is refused and the edits stay. With mrYes the screen
            // closes and the stored rule is left as it was.
            QVERIFY(!s.form->close());
            QCOMPARE(s.end()->text(), QString("5"));
            DialogSeam::setNextAnswer(mrYes);
            QVERIFY(s.form->close());
            QCOMPARE(StoredRule("TA0001"), QString("TT0001 0 0 3 1 2 2"));
        }
        {
            // A valid rule with the "any" range 0 to 0 is saved on leaving like any other.
            Screen s;
            // Dam index 0 alone is a valid change. With AskCommt false, closing saves it without
            // any dialog, the 0 0 range included.
            s.choose(s.dam(), 0);
            QCOMPARE(s.buttons(), QString("01000 &Cancel"));
            DialogSeam::clear();
            QVERIFY(s.form->close());
            QVERIFY(DialogSeam::shown().isEmpty());
            QCOMPARE(StoredRule("TA0001"), QString("TT0001 0 0 3 1 2 0"));
        }
        {
            // With AskCommt the user is asked; No keeps the stored rule.
            AskCommt = true;
            Screen s;
            s.type(s.start(), "100");
            s.type(s.end(), "200");
            // Cancel answered No discards the edits and reloads the stored rule, whose start 0
            // shows as an empty field. Closing answered Yes then stores 100 to 200.
            DialogSeam::setNextAnswer(mrNo);
            s.click("btnCancel");
            QCOMPARE(
                DialogSeam::shown().last().text,
                QString(
                    "You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?"));
            QCOMPARE(StoredRule("TA0001"), QString("TT0001 0 0 3 1 2 0"));
            QCOMPARE(s.start()->text(), QString()); // shown again as stored
            s.type(s.start(), "100");
            s.type(s.end(), "200");
            DialogSeam::setNextAnswer(mrYes);
            QVERIFY(s.form->close());
            QCOMPARE(StoredRule("TA0001"), QString("TT0001 100 200 3 1 2 0"));
        }
    }

    void handedOverTagTypeRenameDeleteAndClose()
    {
        // Two rules of Account and an ownerless rule sharing the code TA0001, which later checks
        // show is left alone.
        AddRule("TA0001", "Bulls", Account, "TT0001", 0, 0, 3, 0, 2, 2);
        AddRule("TA0002", "Heifers", Account, "TT0001", 0, 0, 3, 1, 2, 2);
        AddRule("TA0001", "Shared", QVariant(), "TT0001", 0, 0, 3, 1, 2, 2);
        Screen s;
        QCOMPARE(s.group()->currentText(), QString("Bulls"));

        // A name handed over by the opener only fills a rule without tag type: opening the
        // screen never changes a stored rule by itself.
        QVERIFY(AddTagType("TT0003", "Tag Type C"));
        PTagType = "Tag Type C";
        // Activating on Bulls, whose rule already has Tag Type A, leaves its type and buttons
        // untouched.
        s.activate();
        QCOMPARE(s.tagType()->currentText(), QString("Tag Type A"));
        QCOMPARE(s.buttons(), QString("10111 &Close"));
        s.click("btnNew");
        s.activate();
        QCOMPARE(s.tagType()->currentText(), QString("Tag Type C")); // listed although added since
        QVERIFY(PTagType.isEmpty());
        // Cancel drops the new rule and the list returns to Bulls.
        s.click("btnCancel");
        QCOMPARE(s.group()->currentText(), QString("Bulls"));

        // Edit Tag Types opens the tag type screen on the rule's tag type; the type shown there
        // when it closes is taken for the rule.
        s.click("btnEditTagTypes");
        // The form keeps the tag type screen it opened. After that screen closes, activating the
        // form takes the code shown there, TT0003, into the rule and enables Save.
        TFrmTagType *types = s.form->TagTypeScreen();
        QVERIFY(types);
        QVERIFY(types->isVisible());
        QCOMPARE(types->ShownCode(), QString("TT0001"));
        QComboBox *typeSelector = types->findChild<QComboBox *>("cbxTagType");
        QVERIFY(typeSelector);
        typeSelector->setCurrentIndex(typeSelector->findText("Tag Type C"));
        QCOMPARE(types->ShownCode(), QString("TT0003"));
        QVERIFY(types->close());
        s.activate();
        QCOMPARE(s.tagType()->currentText(), QString("Tag Type C"));
        QVERIFY(s.button("btnSave")->isEnabled());
        s.click("btnSave");
        QCOMPARE(StoredRule("TA0001"), QString("TT0003 0 0 3 0 2 2"));

        // Rename: O'Neil's is a name like any other; only this owner's row changes.
        DialogSeam::setNextInput(QString("O'Neil's Bulls"));
        // The queued input answers the rename prompt. The apostrophes reach the stored row
        // unchanged, while the ownerless row with the same code keeps "Shared".
        s.click("btnRename");
        QCOMPARE(s.group()->currentText(), QString("O'Neil's Bulls"));
        QCOMPARE(StoredName("TA0001", Account), QString("O'Neil's Bulls"));
        QCOMPARE(StoredName("TA0001", QVariant()), QString("Shared"));

        // Delete asks first; No keeps it, Yes removes only this owner's row.
        DialogSeam::setNextAnswer(mrNo);
        // Delete asks because ConfDele was set in init; the queued No keeps the row.
        s.click("btnDelete");
        QCOMPARE(DialogSeam::shown().last().text,
                 QString("Are you sure you want to DELETE this Tag Assignment?"));
        QCOMPARE(StoredName("TA0001", Account), QString("O'Neil's Bulls"));
        DialogSeam::setNextAnswer(mrYes);
        s.click("btnDelete");
        QCOMPARE(StoredName("TA0001", Account), QString("(none)"));
        QCOMPARE(StoredName("TA0001", QVariant()), QString("Shared"));
        // The deleted rule leaves the list, which moves to the remaining Heifers.
        QCOMPARE(s.group()->count(), 1);
        QCOMPARE(s.group()->currentText(), QString("Heifers"));

        // On close the screen hands back the current rule's name in PTagDesc and empties PTagType,
        // even though it was just set.
        PTagType = "Tag Type A";
        QVERIFY(s.form->close());
        QCOMPARE(PTagDesc, QString("Heifers"));
        QVERIFY(PTagType.isEmpty());
        // The log holds the access-start block, with its underline and CRLF line ends, and the
        // access-end line.
        const QByteArray log = ReadAll(VLogFile);
        QVERIFY(log.contains(
            "TAG ASSIGNMENT ACCESS\r\n---------------------\r\nAccess to Tag Assignment Initiated on: "));
        QVERIFY(log.contains("Access to Tag Assignment Terminated on: "));
    }
};

// QTEST_MAIN supplies main(). It creates the application object and runs each private slot as a
// test, with init before and cleanup after each one. The moc include adds the Q_OBJECT code for
// this class.
QTEST_MAIN(TestTagAssignment)
#include "tst_tagassignment.moc"
