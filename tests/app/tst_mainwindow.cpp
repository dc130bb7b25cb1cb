// The main window driven offscreen: its creation work (build stamp, preferences), the
// screens it opens, the graphical menu and the account count, the window buttons, the
// activation guard, the two maintenance commands, the Submit declaration and the help window.

#include "DbFixtures.h"
#include "HelpForm.h"
#include "LogManagementForm.h"
#include "ProgressMonitorForm.h"
#include "TarvoConstants.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "TestSupport.h"
#include "UserControlsForm.h"
#include "UserOptions.h"
#include "applications/AppReviewForm.h"
#include "applications/import/ImportApplicationsForm.h"
#include "core/FieldColours.h"
#include "rating/ApplicationRating.h"
#include "rules/ApplicationState.h"
#include "rules/FieldMessages.h"
#include "rules/Identifiers.h"
#include "tags/TagSeriesForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

namespace {
// Expected text colour of a graphical menu label while the mouse is on it or on the group it
// belongs to; Cold is the colour of every other label. Both are compared exactly, so any change to
// the menu's palette has to change them too.
const QColor Hot(0, 0, 136);
const QColor Cold(112, 112, 112);

// Reads the Active colour group explicitly, so the result does not depend on which group the
// palette happens to have as current when the test asks.
QColor TextColour(const QLabel *label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

// Moves the mouse onto a widget the way the window system reports it.
void Hover(QWidget *w)
{
    // The move carries no buttons and gives the widget's centre twice, in local and in global
    // coordinates. sendEvent delivers it at once, so the menu has folded or unfolded by the time
    // Hover returns and the next check can run straight away.
    QMouseEvent move(QEvent::MouseMove, QPointF(w->rect().center()),
                     QPointF(w->mapToGlobal(w->rect().center())), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Returns the first column of the first row. It returns an invalid QVariant when the statement
// fails or finds no row, so callers can test with isValid whether a table or view exists.
QVariant Value(const QString &sql)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

// Counts only visible top-level widgets whose meta-object inherits the named class. A screen that
// has been closed but not yet deleted drops out as soon as it is hidden.
QList<QWidget *> VisibleScreens(const char *className)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits(className))
            out << w;
    return out;
}

// Walks the recorded boxes from the newest back and returns the text of the latest box of that
// kind. The placeholder text makes a failed comparison show that no such box was recorded, instead
// of matching an empty string.
QString LastShown(DialogSeam::Kind kind)
{
    const auto &shown = DialogSeam::shown();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if (it->kind == kind)
            return it->text;
    return "<no such box>";
}
} // namespace

// A screen that highlights its focused field, as the entry screens do.
class FocusScreen : public QWidget {
    Q_OBJECT
public:
    // The two fields are placed 40 pixels apart so they do not overlap and each can take the focus
    // on its own.
    FocusScreen()
    {
        first->move(0, 0);
        second->move(0, 40);
    }
    // Invokable through the meta-object, so it can be reached by name on whichever screen is
    // active. It only records the newly focused widget for the test to read back.
    Q_INVOKABLE void ActiveControlChange(QWidget *now) { reported = now; }
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    // Stays null until the first change is reported.
    QWidget *reported = nullptr;
};

// Each test gets a new program folder and database connection from init. It builds the main window
// through Main when it needs one, and cleanup undoes both so that nothing one test changes carries
// over to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void creationStampsBuildAndLoadsPreferences_data();
    void creationStampsBuildAndLoadsPreferences();
    void screenOpensOnceAndComesForward_data();
    void screenOpensOnceAndComesForward();
    void applicationItemsFollowTheAccountCount();
    void languageLabelPopsUpTheLanguages();
    void maximiseAndRestore();
    void activationFollowsThePreferenceAndDoesNotRunTwiceAtOnce();
    void cleanCowsTable_data();
    void cleanCowsTable();
    void cleanCowsTableShowsAFailedDelete();
    void fixAppsReviewTableRebuildsTheView();
    void focusChangesReachTheActiveScreen();
    void focusHighlightOnTheOtherScreens();
    void submitDeclaration_data();
    void submitDeclaration();
    void helpOpensOnTheGuideInTheCurrentLanguage_data();
    void helpOpensOnTheGuideInTheCurrentLanguage();
    void guideSaysWhatTheColoursMean_data();
    void guideSaysWhatTheColoursMean();
    void firstStartSaysWhereToBegin_data();
    void firstStartSaysWhereToBegin();
    void helpWithoutTheGuideSaysSo();
    void exitClosesTheOpenScreens();

private:
    // Builds, shows and waits for a new main window. It returns nullptr when the window never
    // becomes active, so QVERIFY(Main()) fails the test instead of letting it go on with a window
    // that is not ready.
    TFrmTarvoMain *Main();
    QLabel *Label(const char *name) { return m_main->findChild<QLabel *>(name); }
    QAction *Item(const char *name) { return m_main->findChild<QAction *>(name); }

    // Declared before m_main and reset explicitly in cleanup, after the window has gone, so the
    // window never outlives the folder and database it uses.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmTarvoMain> m_main;
};

// Boxes are recorded through DialogSeam starting from an empty list, and language 1 (English) is
// applied. The guide is copied into the folder because the help tests expect the window's source
// to be that copy, and one test removes it to check the missing-guide case.
void TestMainWindow::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    ApplyLanguage(1);
    QVERIFY(QFile::copy(TARVO_SOURCE_DIR "/data/help/TarvoID.html", m_folder->file("TarvoID.html")));
}

// Other screens are closed first, then the main window is destroyed. Any deferred deletions are
// run so that closed screens are really gone before the next test starts. The clock hook, the
// language and the options are reset because they are shared globals; the folder goes last.
void TestMainWindow::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_main.get() && w->isVisible())
            w->close();
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TFrmTarvoMain::Now = {};
    ApplyLanguage(1);
    SetUserOptions({});
    m_folder.reset();
}

TFrmTarvoMain *TestMainWindow::Main()
{
    m_main = std::make_unique<TFrmTarvoMain>();
    m_main->show();
    // On timeout the caller gets nullptr; the window stays in m_main and cleanup still destroys
    // it.
    if (!QTest::qWaitForWindowActive(m_main.get()))
        return nullptr;
    return m_main.get();
}

void TestMainWindow::creationStampsBuildAndLoadsPreferences_data()
{
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("useEnter");
    QTest::addColumn<bool>("confDele");
    // The stored row turns use-Enter and confirm-delete on; with the row deleted, the window must
    // fall back to every preference off.
    QTest::newRow("stored row") << true << true << true;
    QTest::newRow("no row: all off") << false << false << false;
}

void TestMainWindow::creationStampsBuildAndLoadsPreferences()
{
    QFETCH(bool, withRow);
    QFETCH(bool, useEnter);
    QFETCH(bool, confDele);
    // Sets the stamp to build 1 and an old date, so the checks that follow can only pass if the
    // window writes the current build number and build date itself.
    QVERIFY(ExecSql("Update UPDATES_CTL Set FLASTBLD = 1, FLUPDATE = :D Where FUPDTKEY = 1",
                    {{"D", QDate(2000, 1, 1)}}));
    if (withRow)
        QVERIFY(
            ExecSql("Update USER_OPTIONS Set FHILIGHT = 'N', FCONFDEL = 'Y', FCONFCOM = 'N', FMAXSCRN = 'N', "
                    "FENTRTAB = 'Y'"));
    else
        QVERIFY(ExecSql("Delete From USER_OPTIONS"));
    // Every preference is switched on before the window is created. The values read afterwards
    // must therefore come from USER_OPTIONS, or from its absence, and not from an earlier session.
    SetUserOptions({true, true, true, true, true}); // whatever the session had before

    QVERIFY(Main());
    QCOMPARE(Value("Select FLASTBLD From UPDATES_CTL Where FUPDTKEY = 1").toInt(), GetBuildNumber());
    QCOMPARE(Value("Select FLUPDATE From UPDATES_CTL Where FUPDTKEY = 1").toDate(), TarvoBuildDate);
    // The stored row has FHILIGHT, FCONFCOM and FMAXSCRN set to 'N', so these three are false in
    // both rows. FCONFDEL and FENTRTAB follow the row's presence.
    QCOMPARE(HighLite, false);
    QCOMPARE(ConfDele, confDele);
    QCOMPARE(AskCommt, false);
    QCOMPARE(ResizeSc, false);
    QCOMPARE(UseEnter, useEnter);
    // The shared screens follow the maximise preference.
    QCOMPARE(TFrmProgressMonitor::LargeSize, false);
    // The preference hook must be set at all before calling it; called, it reflects FMAXSCRN 'N'.
    QVERIFY(TFrmLogManagement::MaximizePreference);
    QCOMPARE(TFrmLogManagement::MaximizePreference(), false);
    // Creating the window must show no box in either case.
    QVERIFY(DialogSeam::shown().isEmpty());
}

void TestMainWindow::screenOpensOnceAndComesForward_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("screenClass");
    // A choice starting with "lbl" is a graphical menu label and is clicked; any other choice is
    // the object name of a menu action, which is triggered.
    QTest::newRow("Preferences > Controls") << "Controls"
                                            << "TFrmUsrControls";
    QTest::newRow("Controls label") << "lblControls"
                                    << "TFrmUsrControls";
    QTest::newRow("Tools > Log Tools") << "LogTools"
                                       << "TFrmLogManagement";
    QTest::newRow("Help > TARVO Help") << "Help"
                                       << "TFrmHelp";
    QTest::newRow("Tools > Delete Bad Tag Types") << "DeleteBadTagTypes"
                                                  << "TFrmDeleteTagTypes";
    QTest::newRow("Management > Herd Owner") << "HerdOwner"
                                             << "TFrmAccountProfile";
    QTest::newRow("Management > Service Sires") << "ServiceSire"
                                                << "TFrmServiceSire";
}

void TestMainWindow::screenOpensOnceAndComesForward()
{
    QFETCH(QString, choice);
    QFETCH(QString, screenClass);
    const QByteArray cls = screenClass.toLatin1();
    QVERIFY(Main());
    auto choose = [&] {
        if (choice.startsWith("lbl")) {
            // lblControls lies in the Preferences group, which has to be unfolded by hovering
            // before the label is visible and can be clicked.
            Hover(Label("lblPreferences"));
            QLabel *label = m_main->findChild<QLabel *>(choice);
            QVERIFY(label->isVisible());
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        } else {
            QAction *item = m_main->findChild<QAction *>(choice);
            QVERIFY(item->isEnabled());
            item->trigger();
        }
    };
    choose();
    // The first choice must create exactly one screen of that class and make it the active window.
    QCOMPARE(VisibleScreens(cls).size(), 1);
    QWidget *screen = VisibleScreens(cls).first();
    QVERIFY(QTest::qWaitForWindowActive(screen));

    // The main window is made active again, so the second choice has to bring the existing screen
    // forward instead of finding it already in front.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    choose();
    QCOMPARE(VisibleScreens(cls).size(), 1);
    QCOMPARE(VisibleScreens(cls).first(), screen);
    QVERIFY(QTest::qWaitForWindowActive(screen)); // brought forward

    // Closed, it is created afresh the next time.
    screen->close();
    // Runs the deletion the close may have posted, so the third choice cannot find the old screen
    // and must create a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(VisibleScreens(cls).isEmpty());
    choose();
    QCOMPARE(VisibleScreens(cls).size(), 1);
}

void TestMainWindow::applicationItemsFollowTheAccountCount()
{
    // Starting with no accounts lets the test watch the applications group go from unavailable, to
    // available, and back again.
    QVERIFY(ExecSql("Delete From HERD_ACCOUNT"));
    QVERIFY(Main());
    int opened = 0;
    // The label click and the menu action both go through this one wiring, as opened reaching 1
    // and then 2 shows.
    m_main->WireScreen(Item("Manual"), [&] { ++opened; }); // counted instead of the entry screen
    const QList<QLabel *> appItems = {Label("lblManual"), Label("lblImport"), Label("lblReview"),
                                      Label("lblSubmit")};

    // No account: the applications group shows nothing; the other groups still unfold.
    Hover(Label("lblApplications"));
    for (QLabel *l : appItems)
        QVERIFY(!l->isVisible());
    QVERIFY(!Item("Manual")->isEnabled());
    // Hovering another group folds the applications group. Only the hovered group's items show, so
    // lblControls from Preferences stays hidden, and only the hovered group's label turns Hot.
    Hover(Label("lblManagement"));
    QVERIFY(Label("lblHerdOwner")->isVisible());
    QVERIFY(Label("lblServiceSire")->isVisible());
    QVERIFY(!Label("lblControls")->isVisible());
    QCOMPARE(TextColour(Label("lblManagement")), Hot);
    QCOMPARE(TextColour(Label("lblApplications")), Cold);

    // The first account makes them available at once.
    QVERIFY(ExecSql(
        "Insert Into HERD_ACCOUNT (FACCNMBR, FACCCODE, FACCSEQT, FACCNAME) Values (:N, :C, :S, :NAME)",
        {{"N", "A123451"}, {"C", "A12345"}, {"S", "1"}, {"NAME", "O'NEIL DAIRY"}}));
    // The window is told of the new account explicitly; the test does not rely on it noticing the
    // insert on its own.
    m_main->AccountsChanged();
    QCOMPARE(m_main->AccountCount(), 1);
    Hover(Label("lblApplications"));
    for (QLabel *l : appItems)
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    QVERIFY(!Label("lblHerdOwner")->isVisible());
    QCOMPARE(TextColour(Label("lblApplications")), Hot);
    QCOMPARE(TextColour(Label("lblManual")), Cold);
    // A hovered item turns Hot while its group label stays Hot, and the group's other items stay
    // Cold.
    Hover(Label("lblManual"));
    QCOMPARE(TextColour(Label("lblManual")), Hot);
    QCOMPARE(TextColour(Label("lblApplications")), Hot);
    QCOMPARE(TextColour(Label("lblImport")), Cold);
    QVERIFY(Item("Manual")->isEnabled());
    QVERIFY(Item("Import")->isEnabled());
    QVERIFY(Label("lblImport")->isEnabled());
    // Submit asks for the declaration first; No opens nothing.
    QVERIFY(Item("Submit")->isEnabled());
    // Clearing the record here means the single box counted next can only be the Submit
    // declaration; answering No must open no submission screen.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    DialogSeam::setNextAnswer(mrNo);
    Item("Submit")->trigger();
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY(DialogSeam::shown()[0].text.endsWith("Submit Now?"));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!(w->isVisible() && w->inherits("TFrmSubmitApps")), "the submission screen opened");
    QTest::mouseClick(Label("lblManual"), Qt::LeftButton, {}, Label("lblManual")->rect().center());
    QCOMPARE(opened, 1);
    Item("Manual")->trigger();
    QCOMPARE(opened, 2);
    // Review opens the application review.
    QVERIFY(Item("Review")->isEnabled());
    Item("Review")->trigger();
    // Review opens the application review screen held in the global FrmAppReview.
    QVERIFY(FrmAppReview && FrmAppReview->isVisible());
    FrmAppReview->close();
    // So does the import screen's "&Review Applications".
    Item("Import")->trigger();
    QVERIFY(m_main->FrmImportApps && m_main->FrmImportApps->isVisible());
    auto *review = m_main->FrmImportApps->findChild<QAbstractButton *>("BitBtn1");
    QVERIFY(review->isEnabled());
    review->click();
    QVERIFY(FrmAppReview && FrmAppReview->isVisible());
    FrmAppReview->close();
    m_main->FrmImportApps->close();

    // Crossing the background keeps the group open; leaving the window folds it.
    Hover(m_main->findChild<QWidget *>("Shape1"));
    QVERIFY(Label("lblManual")->isVisible());
    // A Leave event sent to the main window itself folds the group and returns its label to Cold.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_main.get(), &leave);
    QVERIFY(!Label("lblManual")->isVisible());
    QCOMPARE(TextColour(Label("lblApplications")), Cold);

    // The last account gone: unavailable again.
    QVERIFY(ExecSql("Delete From HERD_ACCOUNT"));
    // With the last account deleted and the window told, both the action and the group's items
    // become unavailable again.
    m_main->AccountsChanged();
    QVERIFY(!Item("Manual")->isEnabled());
    Hover(Label("lblApplications"));
    QVERIFY(!Label("lblManual")->isVisible());
}

void TestMainWindow::languageLabelPopsUpTheLanguages()
{
    QVERIFY(Main());
    Hover(Label("lblPreferences"));
    QLabel *language = Label("lblLanguage");
    QTest::mouseClick(language, Qt::LeftButton, {}, language->rect().center());
    // The popup is checked with QTRY because it may not be visible yet when the click returns.
    auto *popup = m_main->findChild<QMenu *>("pmnLanguage");
    QTRY_VERIFY(popup->isVisible());
    // The popup opens with its top-left corner at the label's bottom-left corner, in global
    // coordinates.
    QCOMPARE(popup->pos(), language->mapToGlobal(QPoint(0, language->height())));
    QCOMPARE(popup->actions().size(), 2);
    popup->actions().at(1)->trigger(); // Español
    popup->close();
    // Choosing language 2 updates the global language and both sets of check marks, translates the
    // window title, and stores the choice in TQ_LANGUAGES.
    QCOMPARE(FLanguage, 2);
    QVERIFY(Item("SpaMain")->isChecked());
    QVERIFY(!Item("EngMain")->isChecked());
    QVERIFY(popup->actions().at(1)->isChecked());
    QCOMPARE(m_main->windowTitle(), QString("Menu Principal TarvoId"));
    QCOMPARE(Value("Select FLANGKEY From TQ_LANGUAGES Where FLANGSEL = 'Y'").toInt(), 2);
}

void TestMainWindow::maximiseAndRestore()
{
    // FMAXSCRN 'N' makes the window start restored, so only the Maximize button shows.
    QVERIFY(ExecSql("Update USER_OPTIONS Set FMAXSCRN = 'N'"));
    QVERIFY(Main());
    const QRect area = m_main->screen()->availableGeometry();
    auto *maximize = m_main->findChild<QToolButton *>("imgMaximize");
    auto *restore = m_main->findChild<QToolButton *>("imgRestore");
    auto *minimize = m_main->findChild<QToolButton *>("imgMinimize");
    QVERIFY(maximize->isVisible());
    QVERIFY(!restore->isVisible());

    QTest::mouseClick(maximize, Qt::LeftButton);
    // QTRY waits for the window system to apply the new geometry; maximised, the frame fills the
    // screen's available area.
    QTRY_COMPARE(m_main->frameGeometry(), area);
    QVERIFY(restore->isVisible());
    QVERIFY(!maximize->isVisible());
    // The buttons sit in the top right corner inside the frame.
    const int width = m_main->centralWidget()->width();
    // QRect::right() is x + width - 1, hence the +1. With a central widget 1024 wide, the restore
    // button's right edge lands at 1019 and right() + 1 = 1020 = 1024 - 4. The button is 4 pixels
    // from the top, and minimize sits directly to its left.
    QCOMPARE(restore->geometry().right() + 1, width - 4);
    QCOMPARE(restore->y(), 4);
    QCOMPARE(minimize->geometry().right() + 1, restore->x());

    QTest::mouseClick(restore, Qt::LeftButton);
    // Restored means 640 by 480, centred in the available area. For an area at 0,0 of size 1024 by
    // 768, that gives 512 - 320 = 192 and 384 - 240 = 144, so the expected frame is (192, 144,
    // 640, 480).
    const QRect centred(area.x() + area.width() / 2 - 320, area.y() + area.height() / 2 - 240, 640, 480);
    QTRY_COMPARE(m_main->frameGeometry(), centred);
    QVERIFY(maximize->isVisible());
    QVERIFY(!restore->isVisible());
    QCOMPARE(maximize->geometry().right() + 1, m_main->centralWidget()->width() - 4);
}

void TestMainWindow::activationFollowsThePreferenceAndDoesNotRunTwiceAtOnce()
{
    QVERIFY(Main());
    const QRect area = m_main->screen()->availableGeometry();
    // With only the fourth option on, activation maximises the window; with all options off, the
    // next activation restores it to 640 by 480.
    SetUserOptions({false, false, false, true, false});
    m_main->FormActivate();
    QTRY_COMPARE(m_main->frameGeometry(), area);
    SetUserOptions({});
    m_main->FormActivate();
    QTRY_COMPARE(m_main->frameGeometry().size(), QSize(640, 480));

    // Work inside the activation that activates the window again (as a box does) does not
    // start the activation again; the next activation runs normally.
    int runs = 0;
    // The callback is run by the activation's reload work and sends WindowActivate back to the
    // window while that work is still running. The runs < 5 cap ends the loop if the guard fails,
    // so the test fails instead of recursing without end.
    ReferenceArraysReloaded().push_back([&] {
        ++runs;
        if (runs < 5) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(m_main.get(), &activate);
        }
    });
    m_main->FormActivate();
    QCOMPARE(runs, 1);
    m_main->FormActivate();
    QCOMPARE(runs, 2);
    // The reload callbacks outlive the window, so the one added here is removed before the test
    // ends.
    ReferenceArraysReloaded().pop_back();
    QVERIFY(!BreedCodes.isEmpty()); // the arrays were loaded
}

void TestMainWindow::cleanCowsTable_data()
{
    // Each dam: "management ID, submitted flag, seconds before now".
    QTest::addColumn<QStringList>("dams");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("discarded");
    QTest::addColumn<QList<int>>("kept");
    // Worked rows: a submitted dam exactly 180 days old is discarded and one 179 days old is kept.
    // A dam not yet submitted is kept even at 400 days. One second under 180 days is kept, while
    // 181 days is discarded.
    const int day = 24 * 3600;
    QTest::newRow("empty table") << QStringList() << 0 << 0 << QList<int>();
    QTest::newRow("180 days to the second, 179 days, pending")
        << QStringList{QString("1,Y,%1").arg(180 * day), QString("2,Y,%1").arg(179 * day),
                       QString("3,N,%1").arg(400 * day)}
        << 3 << 1 << QList<int>{2, 3};
    QTest::newRow("one second short of 180 days is kept")
        << QStringList{QString("7,Y,%1").arg(180 * day - 1), QString("8,Y,%1").arg(181 * day)} << 2 << 1
        << QList<int>{7};
}

void TestMainWindow::cleanCowsTable()
{
    QFETCH(QStringList, dams);
    QFETCH(int, total);
    QFETCH(int, discarded);
    QFETCH(QList<int>, kept);
    // A fixed clock through TFrmTarvoMain::Now makes each dam's age exact to the second; cleanup
    // clears the hook.
    const QDateTime now(QDate(2024, 6, 1), QTime(10, 30, 15));
    TFrmTarvoMain::Now = [now] { return now; };
    QVERIFY(ExecSql("Delete From PENDING_DAMS"));
    for (const QString &dam : dams) {
        const QStringList f = dam.split(',');
        // FDAMDATE is now minus the row's seconds, so "1,Y,15552000" is a submitted dam dated
        // exactly 180 days before now.
        QVERIFY(ExecSql(
            "Insert Into PENDING_DAMS (FACCNMBR, FMNGMTID, FDAMSUBM, FDAMDATE) Values (:A, :M, :S, :D)",
            {{"A", "A123451"}, {"M", f[0].toInt()}, {"S", f[1]}, {"D", now.addSecs(-f[2].toInt())}}));
    }
    QVERIFY(Main());
    Item("CleanCowsTable")->trigger();
    // The summary box gives the total, the discarded count, and their difference as the remainder,
    // for example 3, 1 and 2 for the second row.
    QCOMPARE(LastShown(DialogSeam::Kind::Info), QString("Total Cows Originally on File : %1\n"
                                                        "Total Obsolete Cows Discarded : %2\n"
                                                        "Total Cows Remaining on File  : %3\n"
                                                        "\n"
                                                        "Click OK To Finish the Process...")
                                                    .arg(total)
                                                    .arg(discarded)
                                                    .arg(total - discarded));
    // The summary must be the only box shown, and no transaction may be left open afterwards.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY(!DmdTarvoData->inTransaction());
    QList<int> left;
    QSqlQuery q = DmdTarvoData->newQuery();
    QVERIFY(q.exec("Select FMNGMTID From PENDING_DAMS Order By FMNGMTID"));
    while (q.next())
        left << q.value(0).toInt();
    QCOMPARE(left, kept);
}

void TestMainWindow::cleanCowsTableShowsAFailedDelete()
{
    // Firebird DDL: the exception and the before-delete trigger make every delete on PENDING_DAMS
    // fail.
    QVERIFY(ExecSql("Create Exception E_KEEP_DAMS 'dams are kept'"));
    QVERIFY(ExecSql(
        "Create Trigger T_KEEP_DAMS For PENDING_DAMS Before Delete As Begin Exception E_KEEP_DAMS; End"));
    QVERIFY(ExecSql("Delete From PENDING_DAMS Where 1 = 0"));
    // A submitted dam a year old would be discarded if the delete could succeed.
    const QDateTime now(QDate(2024, 6, 1), QTime(10, 0));
    TFrmTarvoMain::Now = [now] { return now; };
    QVERIFY(ExecSql(
        "Insert Into PENDING_DAMS (FACCNMBR, FMNGMTID, FDAMSUBM, FDAMDATE) Values ('A123451', 1, 'Y', :D)",
        {{"D", now.addDays(-365)}}));
    QVERIFY(Main());
    Item("CleanCowsTable")->trigger();
    // The failure shows an error box first. The summary still follows, counting nothing discarded
    // and the one dam still on file.
    QVERIFY(LastShown(DialogSeam::Kind::Error)
                .startsWith("Errors Trying to UPDATE Obsolete Cows on PENDING_DAMS.\n"));
    QVERIFY(LastShown(DialogSeam::Kind::Info).contains("Total Obsolete Cows Discarded : 0\n"));
    QVERIFY(LastShown(DialogSeam::Kind::Info).contains("Total Cows Remaining on File  : 1\n"));
    TarvoLogClose();
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile))
                .contains("Errors Trying to UPDATE Obsolete Cows on PENDING_DAMS."));
}

void TestMainWindow::fixAppsReviewTableRebuildsTheView()
{
    QVERIFY(Main());
    // The select fails because the view is missing, so Value returns an invalid QVariant.
    QVERIFY(!Value("Select count(*) From APPREVIEW").isValid()); // the copy has no review view yet
    // Rolls back before the rebuild runs, so no transaction opened by the failed select is left
    // open.
    DmdTarvoData->rollback();
    Item("FixAppsReviewTable")->trigger();
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(LastShown(DialogSeam::Kind::Info), QString("Rebuild Process Concluded Succesfully!"));
    // After the rebuild the same count succeeds, which shows that the view now exists.
    QVERIFY(Value("Select count(*) From APPREVIEW").isValid());
}

void TestMainWindow::focusChangesReachTheActiveScreen()
{
    QVERIFY(Main());
    FocusScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // Moving the focus into the screen's second field must reach the screen's ActiveControlChange
    // with that very field.
    screen.second->setFocus();
    QCOMPARE(screen.reported, static_cast<QWidget *>(screen.second));
}

// The screens the routing names without a handler of their own get the highlight from it, when
// the preference is on; the field gets its own colour back when the focus leaves.
void TestMainWindow::focusHighlightOnTheOtherScreens()
{
    QVERIFY(Main());
    // Expected Base colour of the focused field while HighLite is on; each field's own colour is
    // captured before it is first focused.
    const QColor highlight(235, 208, 169);
    HighLite = true;
    TFrmTagSeries series(nullptr);
    series.show();
    QVERIFY(QTest::qWaitForWindowActive(&series));
    QTest::mouseClick(series.findChild<QPushButton *>("btnNew"), Qt::LeftButton); // fields to type in
    auto *start = series.findChild<QLineEdit *>("edtStrMgId");
    auto *end = series.findChild<QLineEdit *>("edtEndMgId");
    QVERIFY(start && end);
    const QColor own = end->palette().color(QPalette::Base);
    end->setFocus();
    QTRY_COMPARE(end->palette().color(QPalette::Base), highlight);
    start->setFocus();
    QTRY_COMPARE(start->palette().color(QPalette::Base), highlight);
    // Taking the focus away hands the highlight to the new field and gives the old one its own
    // colour back.
    QCOMPARE(end->palette().color(QPalette::Base), own);
    // With HighLite off, the field losing the focus still gets its colour back, and the newly
    // focused one is not highlighted.
    HighLite = false;
    end->setFocus();
    QTRY_COMPARE(start->palette().color(QPalette::Base), own);
    QCOMPARE(end->palette().color(QPalette::Base), own);
}

void TestMainWindow::submitDeclaration_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Yes submits") << mrYes << true;
    QTest::newRow("No does not") << mrNo << false;
}

void TestMainWindow::submitDeclaration()
{
    QFETCH(int, answer);
    QFETCH(bool, confirmed);
    QVERIFY(Main());
    DialogSeam::setNextAnswer(answer);
    // ConfirmSubmit returns true only when the single Yes/No box is answered Yes.
    QCOMPARE(m_main->ConfirmSubmit(), confirmed);
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(DialogSeam::shown().first().kind, DialogSeam::Kind::YesNo);
    // The legal name appears twice in the declaration, and the text must match the expected one
    // character for character.
    const QString name = Corvanta::LegalName;
    QCOMPARE(
        DialogSeam::shown().first().text,
        "In using this program, I subject myself to all of the provisions of the Constitution and Bylaws of "
        "the " +
            name +
            ", now existing or as amended.\n\n"
            "It is guaranteed that all matters stated herein are true and correct, including any "
            "registration or "
            "identification of the animal for which this application is made using approved eartags or other "
            "approved form of identification.\n\n"
            "In addition, I agree that all records or information of any kind on animals submitted under "
            "this "
            "program may be obtained and used by " +
            name +
            " in its several programs.\n\n"
            "Submit Now?");
}

void TestMainWindow::helpOpensOnTheGuideInTheCurrentLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << 1 << "en"
                             << "TarvoID User Guide";
    QTest::newRow("Spanish") << 2 << "es"
                             << "Guía del Usuario de TarvoID";
}

void TestMainWindow::helpOpensOnTheGuideInTheCurrentLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, anchor);
    QFETCH(QString, title);
    QVERIFY(Main());
    ApplyLanguage(language);
    // F1 on the main window opens the help window, held in the global FrmHelp.
    QTest::keyClick(m_main.get(), Qt::Key_F1);
    QVERIFY(FrmHelp);
    QVERIFY(QTest::qWaitForWindowExposed(FrmHelp));
    QTextBrowser *browser = FrmHelp->Browser();
    // The guide is the copy made in init, opened at the anchor of the current language.
    QCOMPARE(browser->source().toLocalFile(), m_folder->file("TarvoID.html"));
    QCOMPARE(browser->source().fragment(), anchor);
    // The guide of that language is what the window shows first.
    QTRY_COMPARE(browser->cursorForPosition(QPoint(4, 4)).block().text(), title);

    // Switching the language moves the open guide along.
    ApplyLanguage(language == 2 ? 1 : 2);
    // Changing the language while the guide is open re-anchors the same browser on the other
    // language's section.
    QCOMPARE(browser->source().fragment(), language == 2 ? QString("en") : QString("es"));
}

// The guide's colour table says what the status rule does: yellow is a warning; orange is
// mostly what makes an application incomplete, but some orange fields are warnings that do not
// stop the submission, as the guide's own example (a USDA tag of the wrong length) shows.
void TestMainWindow::guideSaysWhatTheColoursMean_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("warning");
    QTest::newRow("English") << 1
                             << "Some are warnings that do not stop the submission, such as a USDA tag of "
                                "the wrong length: the application stays OK and is sent as it is.";
    QTest::newRow("Spanish") << 2
                             << QString::fromUtf8(
                                    "Algunos son advertencias que no detienen el envío, como "
                                    "una etiqueta USDA de largo equivocado: la aplicación queda "
                                    "OK y se envía así.");
}

void TestMainWindow::guideSaysWhatTheColoursMean()
{
    QFETCH(int, language);
    QFETCH(QString, warning);
    QVERIFY(Main());
    ApplyLanguage(language);
    QTest::keyClick(m_main.get(), Qt::Key_F1);
    QVERIFY(FrmHelp);
    const QString anchor = FrmHelp->Browser()->source().fragment();
    const QString guide = QString::fromUtf8(ReadAll(FrmHelp->Browser()->source().toLocalFile()));
    // This language's part of the guide: from its heading to the other language's.
    const qsizetype from = guide.indexOf("<a name=\"" + anchor + "\">");
    const qsizetype to = guide.indexOf(language == 1 ? "<a name=\"es\">" : "</body>", from);
    QVERIFY(from >= 0 && to > from);
    const QString part = guide.mid(from, to - from);
    QStringList colours, meanings;
    // Each table row yields its six-digit background colour and the meaning text in the cell after
    // it.
    static const QRegularExpression row(
        QStringLiteral(R"re(<td style="background-color: #([0-9a-f]{6})">[^<]*</td><td>([^<]*)</td>)re"));
    for (const QRegularExpressionMatch &m : row.globalMatch(part)) {
        colours << m.captured(1);
        meanings << m.captured(2).simplified();
    }
    // The section must list exactly two colours, the verify colour and then the incomplete colour,
    // masked to 24 bits and written in lower-case hex to match the captured digits. meanings[1] is
    // therefore the orange row.
    QCOMPARE(colours, (QStringList{QString::number(VerifyColour & 0xFFFFFF, 16),
                                   QString::number(IncompleteColour & 0xFFFFFF, 16)}));
    QVERIFY2(meanings[1].contains(warning), qPrintable(meanings[1]));

    // The program agrees: the example is orange, and the status rule lets it through where a
    // tag in the wrong format (orange too) makes the application incomplete.
    const auto status = [](int usda) {
        for (int *level :
             {&ErrApp01, &ErrApp02, &ErrApp03, &ErrApp04, &ErrApp05, &ErrApp06, &ErrApp07, &ErrApp08,
              &ErrApp09, &ErrApp10, &ErrApp11, &ErrApp12, &ErrApp13, &ErrApp14, &ErrApp15, &ErrApp17})
            *level = 0;
        ErrApp04 = usda;
        PictNeed = false;
        return ApplicationLevel(QString(), 0, 0, false, false);
    };
    // Both tags are shown in the incomplete tone, yet only the format error raises the level to 1;
    // the length error leaves it at 0.
    const int wrongLength = IsValidUSDA(u"35AB1234");
    QCOMPARE(FieldToneOf(AppField::USDATag, wrongLength), FieldTone::Incomplete);
    QCOMPARE(status(wrongLength), 0);
    const int wrongFormat = IsValidUSDA(u"35AB12345");
    QCOMPARE(FieldToneOf(AppField::USDATag, wrongFormat), FieldTone::Incomplete);
    QCOMPARE(status(wrongFormat), 1);
    FrmHelp->close();
}

void TestMainWindow::firstStartSaysWhereToBegin_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("English") << 1 << "Start with Management > Herd Owner"
                             << "en-start";
    QTest::newRow("Spanish") << 2 << "Empiece con Administración > Dueño de Ganado"
                             << "es-start";
}

void TestMainWindow::firstStartSaysWhereToBegin()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, anchor);
    // With no accounts, the window shows the line that says where to start.
    QVERIFY(ExecSql("Delete From HERD_ACCOUNT"));
    QVERIFY(Main());
    ApplyLanguage(language);
    QLabel *start = Label("lblStartHere");
    QVERIFY(start->isVisible());
    // The label holds HTML; only its plain text is compared.
    QCOMPARE(QTextDocumentFragment::fromHtml(start->text()).toPlainText(), text);
    // Its link opens the guide at Getting Started, in the same language.
    Q_EMIT start->linkActivated(QStringLiteral("start"));
    QVERIFY(FrmHelp);
    QCOMPARE(FrmHelp->Browser()->source().fragment(), anchor);
    FrmHelp->close();

    // Once a profile exists the line is gone.
    QVERIFY(AddAccountRow(QStringLiteral("A12345"), 1));
    m_main->AccountsChanged();
    QVERIFY(!start->isVisible());
}

void TestMainWindow::helpWithoutTheGuideSaysSo()
{
    // With the guide removed, Help opens no window and shows an error box naming the missing path.
    QVERIFY(QFile::remove(m_folder->file("TarvoID.html")));
    QVERIFY(Main());
    Item("Help")->trigger();
    QVERIFY(!FrmHelp);
    QCOMPARE(LastShown(DialogSeam::Kind::Error),
             "The user guide " + m_folder->file("TarvoID.html") + " was not found.");
}

void TestMainWindow::exitClosesTheOpenScreens()
{
    QVERIFY(Main());
    Item("Controls")->trigger();
    Item("LogTools")->trigger();
    QCOMPARE(VisibleScreens("TFrmUsrControls").size(), 1);
    // Exit hides the main window and closes each open screen. The User Controls screen logs its
    // closing line, which is read back after the log is closed.
    Item("Exit")->trigger();
    QVERIFY(!m_main->isVisible());
    QVERIFY(VisibleScreens("TFrmUsrControls").isEmpty());
    QVERIFY(VisibleScreens("TFrmLogManagement").isEmpty());
    TarvoLogClose();
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("Access to User Controls Terminated on: "));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
