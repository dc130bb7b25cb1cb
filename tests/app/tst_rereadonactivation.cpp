// Screens that show accounts or tag records read them again when they become active (another
// computer on a shared database, or another screen, may have changed them): the data is changed
// behind the open screen with plain statements, the screen is activated, and it shows the stored
// data while a record being edited keeps what was typed.

#include "DbFixtures.h"
#include "TestSupport.h"

#include "AccountProfileForm.h"
#include "Accounts.h"
#include "SubmitApplicationsForm.h"
#include "TagAssignmentForm.h"
#include "TagSeriesForm.h"
#include "TagTypeForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "UserOptions.h"
#include "import/ImportApplicationsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Rows are added under the first six characters, "123456", while the screens report the
// seven-character "1234561", as the checks on Chosen show.
const QString Account = QStringLiteral("1234561");

// qFatal stops the whole run when a control of that object name and type is missing, so a renamed
// control fails at once instead of dereferencing null.
template <class T> T *Get(QWidget *screen, const char *name)
{
    T *w = screen->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}
QString Text(QWidget *screen, const char *name)
{
    return Get<QLineEdit>(screen, name)->text();
}
QStringList Items(QWidget *screen, const char *name)
{
    const QComboBox *c = Get<QComboBox>(screen, name);
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
// Returns the item data, not the shown text, trimmed. For example, the tag type list shows "ALPHA"
// but gives "TT0001".
QString Chosen(QWidget *screen, const char *name)
{
    return Get<QComboBox>(screen, name)->currentData().toString().trimmed();
}
// Types into a field as a user does.
void Type(QWidget *screen, const char *name, const QString &text)
{
    QLineEdit *edit = Get<QLineEdit>(screen, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
void Activate(QWidget *screen)
{
    // sendEvent delivers the activation synchronously, so the screen has read again by the time
    // the call returns, with no window manager involved.
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(screen, &event);
}
} // namespace

class TestRereadOnActivation : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramFolder> m_folder;

private Q_SLOTS:
    // Each test function gets a fresh program folder holding only account 123456, so data added by
    // one test cannot reach another.
    void init()
    {
        ApplyLanguage(1);
        m_folder = std::make_unique<TempProgramFolder>();
        QVERIFY(m_folder->connect());
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        AskCommt = false;
        ConfDele = false;
        PTagType.clear();
        PActNmbr = Account;
        QVERIFY(AddAccountRow("123456", 1));
    }
    void cleanup()
    {
        // Fails with the text of the first dialog if any test raised one.
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
        DialogSeam::clear();
        TarvoLogClose();
        m_folder.reset();
    }

    void tagTypes()
    {
        QVERIFY(AddTagType("TT0001", "ALPHA"));
        QVERIFY(AddTagType("TT0002", "BRAVO"));
        TFrmTagType screen;
        screen.show();
        // The first type is chosen, and its stored count shows as index 0.
        QCOMPARE(Chosen(&screen, "cbxTagType"), QString("TT0001"));
        QComboBox *count = Get<QComboBox>(&screen, "cbxTagCoun");
        QCOMPARE(count->currentIndex(), 0);

        // Unchanged: the record and the list as stored now.
        QVERIFY(
            ExecSql("Update TAG_TYPES Set FDESCRIP = 'ALPHA NEW', FTAGCOUN = 2 Where FTYPNMBR = 'TT0001'"));
        QVERIFY(ExecSql("Update TAG_TYPES Set FDESCRIP = 'CHARLIE' Where FTYPNMBR = 'TT0002'"));
        Activate(&screen);
        QCOMPARE(Items(&screen, "cbxTagType"), (QStringList{"ALPHA NEW", "CHARLIE"}));
        QCOMPARE(Chosen(&screen, "cbxTagType"), QString("TT0001"));
        // A stored FTAGCOUN of 2 shows as index 1. Save stays disabled because nothing was edited.
        QCOMPARE(count->currentIndex(), 1);
        QVERIFY(!Get<QPushButton>(&screen, "btnSave")->isEnabled());

        // Edited: what was chosen stays, the stored record is not shown over it.
        count->setCurrentIndex(0);
        // Changing the count marks the record as edited and enables Save.
        QVERIFY(Get<QPushButton>(&screen, "btnSave")->isEnabled());
        QVERIFY(ExecSql("Update TAG_TYPES Set FDESCRIP = 'ZULU', FTAGCOUN = 2 Where FTYPNMBR = 'TT0001'"));
        Activate(&screen);
        // While edited, activation keeps the chosen index and the old description "ALPHA NEW",
        // although the stored one is now "ZULU".
        QCOMPARE(count->currentIndex(), 0);
        QCOMPARE(Get<QComboBox>(&screen, "cbxTagType")->currentText(), QString("ALPHA NEW"));
        QVERIFY(Get<QPushButton>(&screen, "btnSave")->isEnabled());
        // Put back as it was: read again.
        count->setCurrentIndex(1);
        Activate(&screen);
        // Index 1 matches the stored value again, so the record is no longer edited and is read
        // again. The list is ordered by description, so "CHARLIE" now comes before "ZULU".
        QCOMPARE(Items(&screen, "cbxTagType"), (QStringList{"CHARLIE", "ZULU"}));
        QCOMPARE(Chosen(&screen, "cbxTagType"), QString("TT0001"));

        // The record shown was deleted elsewhere: the first one left.
        QVERIFY(ExecSql("Delete From TAG_TYPES Where FTYPNMBR = 'TT0001'"));
        Activate(&screen);
        QCOMPARE(Items(&screen, "cbxTagType"), QStringList{"CHARLIE"});
        // With TT0001 gone, the screen falls back to the first type left.
        QCOMPARE(Chosen(&screen, "cbxTagType"), QString("TT0002"));
        screen.close();
    }

    void tagSeries()
    {
        // The tag series globals are set before the screen is built, together with the padded
        // account, so the screen starts on that account's series.
        TagSerPr = 2;
        TagAccNr = PadAccNmbr(Account);
        const QString insert =
            "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
            "FISACTIV) Values (:C, :D, :A, :S, :E, :N, :M, 'Y')";
        QVERIFY(ExecSql(insert, {{"C", "TS0001"},
                                 {"D", "FIRST"},
                                 {"A", PadAccNmbr(Account)},
                                 {"S", 1},
                                 {"E", 100},
                                 {"N", 50000000.0},
                                 {"M", 50000099.0}}));
        TFrmTagSeries screen;
        screen.show();
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("100"));

        QVERIFY(
            ExecSql("Update TAG_SERIES Set FENDMGID = 200, FENDAMID = 50000199 Where FTAGNMBR = 'TS0001'"));
        QVERIFY(ExecSql(insert, {{"C", "TS0002"},
                                 {"D", "SECOND"},
                                 {"A", PadAccNmbr(Account)},
                                 {"S", 500},
                                 {"E", 600},
                                 {"N", 60000000.0},
                                 {"M", 60000100.0}}));
        Activate(&screen);
        // The new end, the added series, and the unchanged choice of TS0001 all appear after one
        // activation.
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("200"));
        QCOMPARE(Items(&screen, "cbxTagSeries"), (QStringList{"FIRST", "SECOND"}));
        QCOMPARE(Chosen(&screen, "cbxTagSeries"), QString("TS0001"));

        Type(&screen, "edtStrMgId", "5");
        QVERIFY(
            ExecSql("Update TAG_SERIES Set FENDMGID = 300, FENDAMID = 50000299 Where FTAGNMBR = 'TS0001'"));
        Activate(&screen);
        // With the typed start of 5 kept, the end stays at the earlier 200 although 300 is now
        // stored.
        QCOMPARE(Text(&screen, "edtStrMgId"), QString("5"));
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("200"));
        QVERIFY(Get<QPushButton>(&screen, "btnSave")->isEnabled());
        // Typing the stored start "1" leaves nothing edited, so the next activation shows the
        // stored end of 300.
        Type(&screen, "edtStrMgId", "1"); // put back as it was: read again
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("300"));
        screen.close();
    }

    void animalGroups()
    {
        // The account and the option global are set before the screen is built.
        PAssnAcc = PadAccNmbr(Account);
        TagAssPr = 3;
        QVERIFY(AddTagType("TT0001", "ALPHA"));
        QVERIFY(AddTagType("TT0002", "BRAVO"));
        const QString insert =
            "Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
            "FREGSTAT, "
            "FCALFSEX, FANBULST, FANDAMST) Values (:C, :D, :A, 'TT0001', 1, :E, 3, 2, 2, 2)";
        QVERIFY(ExecSql(insert, {{"C", "TA0001"}, {"D", "GROUP A"}, {"A", PadAccNmbr(Account)}, {"E", 50}}));
        TFrmTagAssignment screen;
        screen.show();
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("50"));

        QVERIFY(ExecSql(
            "Update TAG_ASSIGNMENT Set FENDMGID = 80, FTYPNMBR = 'TT0002' Where FASSNMBR = 'TA0001'"));
        QVERIFY(ExecSql(insert, {{"C", "TA0002"}, {"D", "GROUP B"}, {"A", PadAccNmbr(Account)}, {"E", 90}}));
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("80"));
        // The type changed elsewhere is shown, together with the end and the second group.
        QCOMPARE(Chosen(&screen, "cbxTagType"), QString("TT0002"));
        QCOMPARE(Items(&screen, "cbxAnimalGroup"), (QStringList{"GROUP A", "GROUP B"}));

        Type(&screen, "edtStrMgId", "7");
        QVERIFY(ExecSql("Update TAG_ASSIGNMENT Set FENDMGID = 95 Where FASSNMBR = 'TA0001'"));
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtStrMgId"), QString("7"));
        // While the start field is edited, the end stays at 80 although 95 is now stored.
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("80"));
        QVERIFY(Get<QPushButton>(&screen, "btnSave")->isEnabled());
        Type(&screen, "edtStrMgId", "1"); // put back as it was: read again
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtEndMgId"), QString("95"));
        screen.close();
    }

    void accountProfile()
    {
        TFrmAccountProfile screen;
        screen.show();
        // "FARM 1" is the name AddAccountRow stores when none is given.
        QCOMPARE(Text(&screen, "edtAccName"), QString("FARM 1"));

        QVERIFY(ExecSql("Update HERD_ACCOUNT Set FACCNAME = 'RENAMED FARM' Where FACCNMBR = :A",
                        {{"A", PadAccNmbr(Account)}}));
        QVERIFY(AddAccountRow("765432", 1));
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtAccName"), QString("RENAMED FARM"));
        // List items pair the six-character number with the name, and the choice stays on the
        // seven-character account.
        QCOMPARE(Items(&screen, "cbxAccounts"), (QStringList{"123456 - RENAMED FARM", "765432 - FARM 1"}));
        QCOMPARE(Chosen(&screen, "cbxAccounts"), Account);

        Type(&screen, "edtAccName", "MY TYPING");
        QVERIFY(ExecSql("Update HERD_ACCOUNT Set FACCNAME = 'AGAIN' Where FACCNMBR = :A",
                        {{"A", PadAccNmbr(Account)}}));
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtAccName"), QString("MY TYPING"));
        QVERIFY(Get<QPushButton>(&screen, "btnSave")->isEnabled());
        Type(&screen, "edtAccName", "RENAMED FARM"); // put back as it was: read again
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtAccName"), QString("AGAIN"));

        // No profile at first: the first one made elsewhere is shown.
        QVERIFY(ExecSql("Delete From HERD_ACCOUNT"));
        Activate(&screen);
        // With every account deleted, the list is empty after activation.
        QCOMPARE(Get<QComboBox>(&screen, "cbxAccounts")->count(), 0);
        QVERIFY(AddAccountRow("765432", 1));
        Activate(&screen);
        QCOMPARE(Text(&screen, "edtAccName"), QString("FARM 1"));
        // The first account made afterwards is chosen and shown, given here in its seven-character
        // form.
        QCOMPARE(Chosen(&screen, "cbxAccounts"), QString("7654321"));
        screen.close();
    }

    void submitScreen()
    {
        QVERIFY(AddApplication(1001, Account));
        TFrmSubmitApps screen;
        screen.show();
        static const QRegularExpression total(R"(\b(\d+) Total Pending Applications)");
        const auto pending = [&screen] {
            return total.match(Get<QPlainTextEdit>(&screen, "memReview")->toPlainText()).captured(1);
        };
        QCOMPARE(pending(), QString("1"));
        QCheckBox *missTag = Get<QCheckBox>(&screen, "ckbMissTag");
        // The expected state is the opposite of whatever the screen starts with, so the test does
        // not depend on the default.
        const bool ticked = !missTag->isChecked();
        missTag->click();
        Get<QRadioButton>(&screen, "rbtCustomLocation")->click();

        QVERIFY(AddApplication(1002, Account));
        QVERIFY(AddApplication(1003, Account));
        QVERIFY(AddAccountRow("765432", 1));
        Activate(&screen);
        // The pending total in the review text follows the two added applications, going from 1 to
        // 3, while the ticked box and the chosen location stay as set.
        QCOMPARE(pending(), QString("3"));
        QCOMPARE(Items(&screen, "cbxAccounts"), (QStringList{"123456 - FARM 1", "765432 - FARM 1"}));
        QCOMPARE(Chosen(&screen, "cbxAccounts"), Account);
        QCOMPARE(missTag->isChecked(), ticked);
        QVERIFY(Get<QRadioButton>(&screen, "rbtCustomLocation")->isChecked());
        screen.close();
    }

    void importScreen()
    {
        // The screen is created on the heap with WA_DeleteOnClose, so close() deletes it.
        auto *screen = new TFrmImportApps;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QCOMPARE(Chosen(screen, "cbxProfile"), Account);
        Type(screen, "edtFileName", "/somewhere/calves.hfr");

        QVERIFY(AddAccountRow("765432", 1));
        QVERIFY(ExecSql("Update HERD_ACCOUNT Set FACCNAME = 'RENAMED FARM' Where FACCNMBR = :A",
                        {{"A", PadAccNmbr(Account)}}));
        Activate(screen);
        QCOMPARE(Items(screen, "cbxProfile"), (QStringList{"123456 - RENAMED FARM", "765432 - FARM 1"}));
        QCOMPARE(Chosen(screen, "cbxProfile"), Account);
        // The typed file name survives the reread of the profile list.
        QCOMPARE(Text(screen, "edtFileName"), QString("/somewhere/calves.hfr"));
        screen->close();
    }
};

QTEST_MAIN(TestRereadOnActivation)
#include "tst_rereadonactivation.moc"
