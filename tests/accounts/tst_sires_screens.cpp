// The service sire list and the sire editor, driven as a user drives them: typing, clicking and
// answering the message boxes, then reading the grids, the marks, the status bar, the log and
// the rows of USER_SIRES.

#include "Identifiers.h"
#include "ManyNaabsForm.h"
#include "NewServiceSireForm.h"
#include "ServiceSireForm.h"
#include "Sires.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"
#include "UserOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {
// "naab|reg|short" into USER_SIRES; an empty part is null.
void AddUserSire(const QString &row)
{
    // Splits on '|' keeping empty parts, so "|123586443|WITHOUT CODE" gives an empty NAAB at index
    // 0 and "011HO00001||NAAB ONLY" an empty registration at index 1.
    const QStringList p = row.split('|');
    const auto val = [&p](int i) {
        // A missing or empty part becomes a null QString variant, so that column is stored as null
        // rather than as an empty string.
        return i < p.size() && !p[i].isEmpty() ? QVariant(p[i]) : QVariant(QMetaType::fromType<QString>());
    };
    // p.value(0) gives an empty string when the row has no parts, instead of reading past the
    // list.
    const QString naab = p.value(0);
    QSqlError error;
    // Only a ten-character NAAB is split: "021HO00400" gives stud 21, breed "HO" and code 400. Any
    // other length leaves stud and code null and the breed "HO". Country is always 'USA' and
    // FTRANSFR 'N', unlike the rows copied from the master list, which the tests expect as 'Y'. A
    // failed insert or commit fails the current test with the row and the database error.
    if (!DmdTarvoData->execSql(
            "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
            "FTRANSFR) Values (:STUD, :BREE, :CODE, :NAAB, :REGN, 'USA', :SHOR, 'N')",
            {{"STUD",
              naab.size() == 10 ? QVariant(naab.left(3).toInt()) : QVariant(QMetaType::fromType<int>())},
             {"BREE", naab.size() == 10 ? naab.mid(3, 2) : QString("HO")},
             {"CODE",
              naab.size() == 10 ? QVariant(naab.mid(5).toInt()) : QVariant(QMetaType::fromType<int>())},
             {"NAAB", val(0)},
             {"REGN", val(1)},
             {"SHOR", val(2)}},
            &error) ||
        !DmdTarvoData->hardCommit())
        QFAIL(qPrintable("cannot add " + row + ": " + error.text()));
}

// Every user sire as "naab|reg|short", sorted.
QStringList UserSires()
{
    // Reads straight from the database, not from the screen's model, so the checks see what was
    // really stored.
    QSqlQuery q = DmdTarvoData->newQuery();
    QStringList rows;
    // A failed query returns one "error: …" entry, so any comparison against expected rows fails
    // and shows the database message.
    if (!q.exec("Select FREGNAAB, FREGNUMB, FSHONAME From USER_SIRES"))
        return {"error: " + q.lastError().text()};
    // Each column is trimmed and a null becomes an empty string, giving for example
    // "011HO00001||NAAB ONLY" for a sire without registration, in the same shape AddUserSire
    // takes.
    while (q.next())
        rows << q.value(0).toString().trimmed() + '|' + q.value(1).toString().trimmed() + '|' +
                    q.value(2).toString().trimmed();
    // Sorted so that comparisons don't depend on the table's row order; expected lists must be
    // written in the same sorted order or sorted first.
    rows.sort();
    return rows;
}

// Returns the whole log file so far; the tests look for fixed lines in it with contains, count and
// indexOf.
QString Log()
{
    // The log is closed while the file is read and reopened in append mode afterwards, so a test
    // can read it more than once and later entries still go to the same file.
    TarvoLogClose();
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return log;
}

// Collects the message boxes recorded by DialogSeam of one kind, in the order shown() returns
// them; first() is the one whose text the tests compare.
QList<DialogSeam::Shown> Boxes(DialogSeam::Kind kind)
{
    QList<DialogSeam::Shown> out;
    for (const auto &s : DialogSeam::shown())
        if (s.kind == kind)
            out << s;
    return out;
}

// Finds a child widget by type and object name. A missing one stops the whole run through qFatal
// rather than failing one test, since every caller goes on to use the pointer.
template <typename T> T *Child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Clicks a push button with the mouse as a user would. A disabled button records a failure naming
// it and returns without clicking.
void Click(QWidget *w, const char *button)
{
    auto *b = Child<QPushButton>(w, button);
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces the field's text by keystrokes: focus, select all and Delete clear what was there, then
// each character is typed, so the screen's per-key handling runs; typing "" just clears the field.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Clicks a grid row (as the user picks a sire).
void ClickRow(QTableView *grid, int row)
{
    // Uses column 0 of the row. Scrolling first puts its rectangle inside the viewport; otherwise
    // the click could land outside the visible rows.
    const QModelIndex index = grid->model()->index(row, 0);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

// Finds the row of a sire by NAAB code alone, with an empty registration; the tests treat a
// negative row as not found.
int RowOf(TSireListModel *model, const QString &naab)
{
    return model->Locate("", naab);
}

// The chooser answered while Act runs (row -1: closed unanswered); its entries come back.
QStringList WithChooser(const std::function<void()> &Act, int answer)
{
    // Returns the chooser's entries in list order, or an empty list if no chooser appeared while
    // Act ran.
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    // Act blocks in the chooser's modal loop, and this timer, firing every 10 ms inside that loop,
    // is what finds and answers the chooser.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<TFrmManyNaabs *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        // Stops at the first sight, so the chooser is read and answered only once.
        poll.stop();
        QListWidget *list = chooser->List();
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        // A negative answer closes the chooser unanswered; any other answer clicks the entry at
        // that row.
        if (answer < 0) {
            chooser->reject();
            return;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(answer)).center());
    });
    poll.start();
    Act();
    // Stopped here too, for the case where Act returned without any chooser being shown.
    poll.stop();
    return entries;
}
} // namespace

// Each private slot is a test. QtTest calls init before and cleanup after each one, and a slot
// ending in _data supplies the rows for the test of the same name.
class TestSireScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The list screen
    void opensSearchesAndLogs();
    void maximisePreferenceFillsTheScreen();
    void displayAndSortOptions();
    void addFromMasterToUserList();
    void addingAnExistingSireWarns();
    void removeTouchesThatSireOnly();
    void eraseAllAsksOnce();
    void handsTheSireBack();
    // The editor
    void fieldChecks_data();
    void fieldChecks();
    void saveDecisionTable_data();
    void saveDecisionTable();
    void addUnlistedBullThroughTheEditor();
    void newSireWithSeveralNaabCodesShowsTheChooser();
    void editorFromTheList();

private:
    // Both return null when the window isn't exposed in time, so callers wrap them in QVERIFY.
    TFrmServiceSire *OpenList();
    TFrmNewSire *OpenEditor();

    // A temporary program folder with its database, made fresh for each test.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Assigning a new list, as OpenList does, destroys the previous one.
    std::unique_ptr<TFrmServiceSire> m_list;
    // A guarded pointer because the editor deletes itself on close. It turns null then, which the
    // tests read as "saved and closed", and deleting it in cleanup becomes a no-op.
    QPointer<TFrmNewSire> m_editor;
};

// Everything the screens share is reset for each test: the NAAB chooser, a new database folder,
// the log, the recorded boxes and the globals the screens read and write. No test sees another's
// sires, boxes or handed-back sire.
void TestSireScreens::init()
{
    SetNaabChooser(TFrmManyNaabs::Ask); // as the main window installs it
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    TarvoLogOpenAppend();
    // Boxes are recorded from here on and the record is emptied, so the counts in a test cover
    // only its own boxes.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    LoadReferenceArrays();
    // The list hands the chosen sire back in PSelSire and uses ServiceSireOpenForSire and
    // ServiceSireListClosed when opened for a sire (see handsTheSireBack), so all start cleared.
    PSelSire.clear();
    ServiceSireOpenForSire = false;
    ServiceSireListClosed = nullptr;
    IsDone = false;
    TranSire = false;
}

void TestSireScreens::cleanup()
{
    // The editor goes before the list, the log is closed before the temporary folder is removed,
    // and boxes stop being recorded last.
    delete m_editor;
    m_list.reset();
    TarvoLogClose();
    m_folder.reset();
    DialogSeam::setEnabled(false);
}

// With the preference to maximise screens the sire list and the sire editor fill the screen
// above the taskbar; without it they keep their own size.
void TestSireScreens::maximisePreferenceFillsTheScreen()
{
    // The available geometry excludes the taskbar. With ResizeSc set, both windows' frame size
    // must equal it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ResizeSc = true;
    QVERIFY(OpenList());
    QCOMPARE(m_list->frameGeometry().size(), available.size());
    // An editor opened on its own, with no list behind it, and destroyed at the end of the
    // function.
    TFrmNewSire editor(nullptr);
    editor.show();
    QCOMPARE(editor.frameGeometry().size(), available.size());
    editor.close();
    m_list->close();
    // With ResizeSc cleared, a fresh list keeps its own size.
    ResizeSc = false;
    QVERIFY(OpenList());
    QVERIFY(m_list->frameGeometry().size() != available.size());
}

TFrmServiceSire *TestSireScreens::OpenList()
{
    // Makes a new list on each call; the assignment destroys any earlier one.
    m_list = std::make_unique<TFrmServiceSire>(nullptr);
    m_list->show();
    if (!QTest::qWaitForWindowExposed(m_list.get()))
        return nullptr;
    // The one search after opening.
    auto *timer = m_list->findChild<QTimer *>("tmrSearch");
    // Waits for tmrSearch to stop, so the counts read next come from that first search. qWaitFor
    // gives up after its default five seconds, and OpenList then returns null.
    if (!QTest::qWaitFor([timer] { return !timer->isActive(); }))
        return nullptr;
    return m_list.get();
}

// An editor on the working values as they stand.
TFrmNewSire *TestSireScreens::OpenEditor()
{
    m_editor = new TFrmNewSire(nullptr);
    // Deleted on close, so m_editor becomes null once a save closes the window.
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    m_editor->show();
    if (!QTest::qWaitForWindowExposed(m_editor))
        return nullptr;
    return m_editor;
}

// ---------------------------------------------------------------------------------------
// The list screen
// ---------------------------------------------------------------------------------------

void TestSireScreens::opensSearchesAndLogs()
{
    QVERIFY(OpenList());
    TSireListModel *master = m_list->MasterModel();
    // The first search finds 3000 master sires and no user sires.
    QCOMPARE(master->MatchCount(), 3000);
    QCOMPARE(m_list->UserModel()->MatchCount(), 0);
    QCOMPARE(m_list->windowTitle(), QString("Service Sire List"));

    // Search the master list for part of a NAAB code.
    Type(Child<QLineEdit>(m_list.get(), "edtSearch"), "ho01");
    Click(m_list.get(), "btnSearch");
    QSqlQuery q = DmdTarvoData->newQuery();
    // The master match count must equal the database count of sires whose NAAB or registration
    // contains HO01, and every row shown must contain it in one of the two.
    QVERIFY(
        q.exec("Select Count(*) From MASTER_SIRES Where FREGNAAB Containing 'HO01' Or FREGNUMB Containing "
               "'HO01'"));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toInt() > 0);
    QCOMPARE(master->MatchCount(), q.value(0).toInt());
    auto *grid = Child<QTableView>(m_list.get(), "MasterSiresGrid");
    QVERIFY(grid->model()->rowCount() > 0);
    for (int row = 0; row < master->rowCount(); ++row)
        QVERIFY(master->Naab(row).contains("HO01") || master->Registration(row).contains("HO01"));

    // By short name.
    Child<QRadioButton>(m_list.get(), "rbtSearchShortName")->click();
    // A short-name search leaves the single sire GRARRIM, NAAB 001AY01373.
    Type(Child<QLineEdit>(m_list.get(), "edtSearch"), "GRARRIM");
    Click(m_list.get(), "btnSearch");
    QCOMPARE(master->MatchCount(), 1);
    QCOMPARE(master->Naab(0), QString("001AY01373"));

    // Closing writes the end-of-access line. Each search is logged with its text and the field
    // searched in, as CR LF lines.
    m_list->close();
    const QString log = Log();
    QVERIFY(log.contains(
        "\r\nSERVICE SIRES ACCESS\r\n--------------------\r\nAccess to Service Sires Initiated on: "));
    QVERIFY(log.contains(
        "SEARCH initiated with following criteria: Search For: HO01   Search In: NAAB/Registration\r\n"));
    QVERIFY(log.contains(
        "SEARCH initiated with following criteria: Search For: GRARRIM   Search In: Short Name\r\n"));
    QVERIFY(log.contains("Access to Service Sires Terminated on: "));
}

void TestSireScreens::displayAndSortOptions()
{
    QVERIFY(OpenList());
    TSireListModel *master = m_list->MasterModel();
    auto *grid = Child<QTableView>(m_list.get(), "MasterSiresGrid");
    // Column 2 shows short names by default and switches to long names with rbtDisplayLongNames.
    // The first master row is 001AY01368 in ascending NAAB order.
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("SHORT NAME"));
    QCOMPARE(master->Naab(0), QString("001AY01368"));

    Child<QRadioButton>(m_list.get(), "rbtDisplayLongNames")->click();
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("LONG NAME"));
    QCOMPARE(master->Name(0), QString("BEAUSOL REKREL"));

    // The sort button flips the order; another sort is ascending again.
    auto *order = Child<QPushButton>(m_list.get(), "btnSortOrder");
    QCOMPARE(order->text(), QString("Ascending"));
    QTest::mouseClick(order, Qt::LeftButton);
    QCOMPARE(order->text(), QString("Descending"));
    // In descending order the first NAAB sorts after the second.
    QVERIFY(master->Naab(0) > master->Naab(1));
    // A language switch re-translates the captions and keeps what the screen shows.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the change at once, so the checks right after it see its effect.
    QApplication::sendEvent(m_list.get(), &change);
    QCOMPARE(order->text(), QString("Descending"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QString("LONG NAME"));
    Child<QRadioButton>(m_list.get(), "rbtSortShortNames")->click(); // orders the long names shown
    QCOMPARE(order->text(), QString("Ascending"));
    // With long names shown, the short-name sort orders the rows by the name displayed, ascending,
    // each neighbouring pair checked in turn.
    for (int row = 1; row < master->rowCount(); ++row)
        QVERIFY(master->Name(row - 1) <= master->Name(row));
}

void TestSireScreens::addFromMasterToUserList()
{
    QVERIFY(OpenList());
    TSireListModel *master = m_list->MasterModel();
    auto *masterGrid = Child<QTableView>(m_list.get(), "MasterSiresGrid");
    // Picking a master row fills the detail labels and PSelSire. A master sire cannot be edited,
    // so btnEditSire stays disabled.
    const int row = RowOf(master, "001AY01373");
    QVERIFY(row >= 0);
    ClickRow(masterGrid, row);
    QCOMPARE(Child<QLabel>(m_list.get(), "lblSireShortName")->text(), QString("GRARRIM"));
    QCOMPARE(Child<QLabel>(m_list.get(), "lblSireCountry")->text(), QString("United States"));
    QCOMPARE(Child<QLabel>(m_list.get(), "lblSireTransferred")->text(), QString("(None)"));
    QVERIFY(!Child<QPushButton>(m_list.get(), "btnEditSire")->isEnabled()); // a master sire
    QCOMPARE(PSelSire, QString("001AY01373"));
    // After a language change the labels still show the picked sire.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_list.get(), &change);
    QCOMPARE(Child<QLabel>(m_list.get(), "lblSireShortName")->text(), QString("GRARRIM"));

    // The copy lands in USER_SIRES with its registration and short name, the user count goes to 1,
    // and the status bar shows both counts.
    Click(m_list.get(), "btnAddToUserList");
    QCOMPARE(UserSires(), QStringList({"001AY01373|169416586|GRARRIM"}));
    QCOMPARE(m_list->UserModel()->MatchCount(), 1);
    QCOMPARE(Child<QStatusBar>(m_list.get(), "stbServiceSire")->currentMessage(),
             QString("Master Sires: %1 - User Sires: 1").arg(master->MatchCount()));

    // A double click copies too.
    const int other = RowOf(master, "001AY01376");
    ClickRow(masterGrid, other);
    // The double click follows a single click on the same row, so that row is picked before it is
    // copied.
    QTest::mouseDClick(masterGrid->viewport(), Qt::LeftButton, {},
                       masterGrid->visualRect(master->index(other, 0)).center());
    QCOMPARE(UserSires().size(), 2);

    // The user sire shows where it came from, and can be edited.
    auto *userGrid = Child<QTableView>(m_list.get(), "UserSiresGrid");
    // After the copy, user row 0 is marked transferred ("Y") and can be edited, unlike the master
    // sire.
    ClickRow(userGrid, 0);
    QCOMPARE(Child<QLabel>(m_list.get(), "lblSireTransferred")->text(), QString("Y"));
    QVERIFY(Child<QPushButton>(m_list.get(), "btnEditSire")->isEnabled());
    QSqlQuery q = DmdTarvoData->newQuery();
    // The copied row keeps the split codes: NAAB 001AY01373 gives stud 1 and sire code 1373, with
    // FTRANSFR 'Y'.
    QVERIFY(
        q.exec("Select Count(*) From USER_SIRES Where FTRANSFR = 'Y' And FSTUDCOD = 1 And FSIRECOD = 1373"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QVERIFY(Log().contains("Sire From MASTER table inserted into USER Table: 001AY01373 - 169416586.\r\n"));
    // Neither copy showed an error box.
    QVERIFY(Boxes(DialogSeam::Kind::Error).isEmpty());
}

void TestSireScreens::addingAnExistingSireWarns()
{
    // The user list already holds 014HO10859 with registration 13461651.
    AddUserSire("014HO10859|13461651|JEBEN");
    QVERIFY(OpenList());
    TSireListModel *master = m_list->MasterModel();
    auto *masterGrid = Child<QTableView>(m_list.get(), "MasterSiresGrid");

    // The same NAAB code: refused.
    ClickRow(masterGrid, RowOf(master, "014HO10859"));
    Click(m_list.get(), "btnAddToUserList");
    // Copying the same NAAB is refused with one error box, and nothing is added.
    QCOMPARE(Boxes(DialogSeam::Kind::Error).size(), 1);
    QCOMPARE(Boxes(DialogSeam::Kind::Error).first().text,
             QString("WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat..."));
    QCOMPARE(UserSires(), QStringList({"014HO10859|13461651|JEBEN"}));

    // The same registration under another NAAB code: asked; No keeps the list, Yes copies.
    ClickRow(masterGrid, RowOf(master, "094HO00547"));
    // 094HO00547 has the same registration, 13461651. The question is answered No: one question is
    // asked and no row is added.
    DialogSeam::setNextAnswer(mrNo);
    Click(m_list.get(), "btnAddToUserList");
    QCOMPARE(Boxes(DialogSeam::Kind::YesNo).size(), 1);
    QCOMPARE(
        Boxes(DialogSeam::Kind::YesNo).first().text,
        QString("WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to Continue?"));
    QCOMPARE(UserSires().size(), 1);
    // Answered Yes, the second copy is added beside the first, both with the same registration.
    DialogSeam::setNextAnswer(mrYes);
    Click(m_list.get(), "btnAddToUserList");
    QCOMPARE(UserSires(), QStringList({"014HO10859|13461651|JEBEN", "094HO00547|13461651|JEBEN"}));
}

void TestSireScreens::removeTouchesThatSireOnly()
{
    // Two sires share registration 123586443, one with a NAAB code and one without; a third has a
    // NAAB code and no registration.
    AddUserSire("021HO00400|123586443|WITH CODE");
    AddUserSire("|123586443|WITHOUT CODE");
    AddUserSire("011HO00001||NAAB ONLY");
    QVERIFY(OpenList());
    TSireListModel *user = m_list->UserModel();
    auto *grid = Child<QTableView>(m_list.get(), "UserSiresGrid");
    QCOMPARE(user->MatchCount(), 3);

    // The sire without NAAB code goes; the one sharing its registration stays. Nothing is asked.
    int row = user->Locate("123586443", "");
    for (; row < user->rowCount() && !user->Naab(row).isEmpty(); ++row) {
    }
    QVERIFY(row < user->rowCount());
    ClickRow(grid, row);
    Click(m_list.get(), "btnRemoveFromUserList");
    QCOMPARE(UserSires(), QStringList({"011HO00001||NAAB ONLY", "021HO00400|123586443|WITH CODE"}));
    // Removing asks nothing, so no box of any kind is recorded.
    QVERIFY(DialogSeam::shown().isEmpty());
    // The log line names the NAAB, which is empty here, so two spaces stand before the dash.
    QVERIFY(Log().contains("Sire Removed from USER_SIRES Table:  - 123586443.\r\n"));

    // A double click removes by NAAB code.
    row = user->Locate("", "011HO00001");
    ClickRow(grid, row);
    // A double click removes the row under it, here 011HO00001, leaving one sire.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(user->index(row, 0)).center());
    QCOMPARE(UserSires(), QStringList({"021HO00400|123586443|WITH CODE"}));
    QCOMPARE(user->MatchCount(), 1);
}

void TestSireScreens::eraseAllAsksOnce()
{
    AddUserSire("021HO00400|123586443|A");
    AddUserSire("011HO00001||B");
    QVERIFY(OpenList());

    // Each press of btnEraseAll asks once. No leaves both sires; Yes empties the table and the
    // user model, while the master list keeps its 3000.
    DialogSeam::setNextAnswer(mrNo);
    Click(m_list.get(), "btnEraseAll");
    QCOMPARE(UserSires().size(), 2);
    DialogSeam::setNextAnswer(mrYes);
    Click(m_list.get(), "btnEraseAll");
    QCOMPARE(UserSires(), QStringList());
    QCOMPARE(m_list->UserModel()->rowCount(), 0);
    QCOMPARE(m_list->MasterModel()->MatchCount(), 3000);

    const auto asked = Boxes(DialogSeam::Kind::YesNo);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.first().text,
             QString("ALL Sires WILL BE Removed from USER SIRES Table!, Do You Wish to Continue?"));
    const QString log = Log();
    // The erase notice is logged on each press and the outcome once per answer, with No's line
    // before Yes's.
    QCOMPARE(log.count("TARVOID is about to ERASE the USER SIRES Table on: "), 2);
    QCOMPARE(log.count("Nothing happenend... USER SIRES Table remains intact! Ref:"), 1);
    QCOMPARE(log.count("USER SIRES Table has been completely ERASED! Ref:"), 1);
    QVERIFY(log.indexOf("remains intact") < log.indexOf("completely ERASED"));
}

void TestSireScreens::handsTheSireBack()
{
    // Opened from manual entry with its sire: it is searched for and located.
    AddUserSire("007HO08190|123456|BOLT");
    int closedCalls = 0;
    // Called by the list when it closes, and counted to check that it runs once per close.
    ServiceSireListClosed = [&closedCalls] { ++closedCalls; };
    ServiceSireOpenForSire = true;
    // The caller's sire has spaces around it. The search box shows it trimmed, PSelSireTemp keeps
    // it as given, PSelSire is cleared, and RegNaab holds the trimmed code.
    PSelSire = " 007HO08190 ";
    QVERIFY(OpenList());
    QCOMPARE(Child<QLineEdit>(m_list.get(), "edtSearch")->text(), QString("007HO08190"));
    QCOMPARE(PSelSireTemp, QString(" 007HO08190 "));
    QVERIFY(PSelSire.isEmpty());
    QCOMPARE(RegNaab, QString("007HO08190"));
    // The sire is found in the user list and made current row 0.
    QCOMPARE(Child<QTableView>(m_list.get(), "UserSiresGrid")->currentIndex().row(), 0);

    // Nothing picked: the caller's sire comes back, trimmed.
    m_list->close();
    // Closing with nothing picked hands the caller's sire back trimmed, clears
    // ServiceSireOpenForSire and runs the callback once.
    QCOMPARE(PSelSire, QString("007HO08190"));
    QVERIFY(!ServiceSireOpenForSire);
    QCOMPARE(closedCalls, 1);

    // A sire picked is handed back.
    ServiceSireOpenForSire = true;
    // ServiceSireOpenForSire is set again because closing cleared it; PSelSire starts empty this
    // time.
    PSelSire.clear();
    QVERIFY(OpenList());
    TSireListModel *master = m_list->MasterModel();
    ClickRow(Child<QTableView>(m_list.get(), "MasterSiresGrid"), RowOf(master, "001AY01368"));
    m_list->close();
    // The picked master sire is handed back in PSelSire, and the callback runs a second time.
    QCOMPARE(PSelSire, QString("001AY01368"));
    QCOMPARE(closedCalls, 2);
}

// ---------------------------------------------------------------------------------------
// The editor
// ---------------------------------------------------------------------------------------

void TestSireScreens::fieldChecks_data()
{
    QTest::addColumn<QString>("naab");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("country"); // code, "" keeps USA
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("marks"); // NAAB, registration, short name: P passed, W warning, E error
    // Whether btnSave is enabled.
    QTest::addColumn<bool>("savable");
    // The expected status bar text; an empty value only checks that no "NOT" message is shown.
    QTest::addColumn<QString>("status");

    const QString badNaab = "This is NOT a VALID NAAB Number";
    const QString badReg = "This is NOT a VALID Registration Number";
    // With both codes empty, both are marked as errors and the status joins the two messages with
    // " - ".
    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << ""
                             << "EEP" << false << badNaab + " - " + badReg;
    // A valid NAAB without registration can be saved; the empty registration only gets a warning.
    QTest::newRow("NAAB without registration") << "7H8190"
                                               << ""
                                               << ""
                                               << ""
                                               << "PWP" << true << badReg;
    QTest::newRow("NAAB and registration") << "7H8190"
                                           << "123456"
                                           << ""
                                           << "BOLT"
                                           << "PPP" << true << "";
    QTest::newRow("invalid NAAB") << "7Q8190"
                                  << "123456"
                                  << ""
                                  << ""
                                  << "EPP" << false << badNaab;
    QTest::newRow("registration alone") << ""
                                        << "123456"
                                        << ""
                                        << ""
                                        << "WPP" << true << badNaab;
    // A five-digit registration is an error with USA but passes with DEU.
    QTest::newRow("too short for USA") << "7H8190"
                                       << "12345"
                                       << ""
                                       << ""
                                       << "PEP" << false << badReg;
    QTest::newRow("short is fine elsewhere") << "7H8190"
                                             << "12345"
                                             << "DEU"
                                             << ""
                                             << "PPP" << true << "";
    // A registration with no NAAB gives a warning on the NAAB and can be saved. Ten digits and the
    // fifteen-digit "840003123456789" pass; the eleven-digit "02345678901" fails both fields.
    QTest::newRow("ten digits") << ""
                                << "1234567890"
                                << ""
                                << ""
                                << "WPP" << true << badNaab;
    QTest::newRow("ISO number") << ""
                                << "840003123456789"
                                << ""
                                << ""
                                << "WPP" << true << badNaab;
    QTest::newRow("eleven digits, not ISO") << ""
                                            << "02345678901"
                                            << ""
                                            << ""
                                            << "EEP" << false << badNaab + " - " + badReg;
    // A # in the short name marks it as an error and blocks saving, with its own status message.
    QTest::newRow("# in the short name")
        << "7H8190"
        << "123456"
        << ""
        << "BOLT #1"
        << "PPE" << false << "WARNING: # symbol CANNOT be used!. Please Correct...";
}

void TestSireScreens::fieldChecks()
{
    QFETCH(QString, naab);
    QFETCH(QString, reg);
    QFETCH(QString, country);
    QFETCH(QString, shortName);
    QFETCH(QString, marks);
    QFETCH(bool, savable);
    QFETCH(QString, status);

    // A new sire on empty codes, breed HO and country USA: the working values the editor opens on.
    TFrmNewSire::VNewRecd = true;
    RegNaab.clear();
    RegNumb.clear();
    Breed = "HO";
    Country = "USA";
    ShorName.clear();
    LongName.clear();
    UserName.clear();
    QVERIFY(OpenEditor());
    auto *edtNAAB = Child<QLineEdit>(m_editor, "edtNAAB");
    auto *edtReg = Child<QLineEdit>(m_editor, "edtRegistrationNumber");
    auto *edtShort = Child<QLineEdit>(m_editor, "edtShortName");
    auto *cbxCountry = Child<QComboBox>(m_editor, "cbxCountry");
    if (!country.isEmpty())
        cbxCountry->setCurrentIndex(cbxCountry->findData(country));
    Type(edtNAAB, naab.toLower()); // typed in lower case, kept in upper case
    Type(edtReg, reg);
    Type(edtShort, shortName);
    // The NAAB field shows upper case whatever case was typed.
    QCOMPARE(edtNAAB->text(), naab.toUpper());

    // Each mark's integer value indexes "PWE", so the test relies on the Mark order Passed,
    // Warning, Error. "EEP" means NAAB error, registration error, short name passed.
    const QString letters = "PWE";
    QString shown;
    for (QLineEdit *e : {edtNAAB, edtReg, edtShort})
        shown += letters.at(int(m_editor->FieldMark(e)));
    QCOMPARE(shown, marks);
    // The marks are colours.
    QCOMPARE(edtNAAB->palette().color(QPalette::Base), TFrmNewSire::MarkColor(m_editor->FieldMark(edtNAAB)));
    QCOMPARE(edtReg->palette().color(QPalette::Base), TFrmNewSire::MarkColor(m_editor->FieldMark(edtReg)));
    QCOMPARE(Child<QPushButton>(m_editor, "btnSave")->isEnabled(), savable);
    // When a message is expected, the status bar must show exactly that text.
    if (!status.isEmpty())
        QCOMPARE(m_editor->StatusBar()->currentMessage(), status);
    else
        QVERIFY(!m_editor->StatusBar()->currentMessage().contains("NOT"));

    // A valid NAAB code names the breed and locks the list; 11 digits or more lock the country.
    auto *cbxBreed = Child<QComboBox>(m_editor, "cbxBreed");
    // Only a valid, non-empty NAAB sets and locks the breed, which must equal characters 3 and 4
    // of the expanded code.
    if (marks.at(0) == 'P' && !naab.isEmpty()) {
        QCOMPARE(cbxBreed->currentData().toString(), ExpandNAAB(naab.toUpper()).mid(3, 2));
        QVERIFY(!cbxBreed->isEnabled());
    } else {
        QVERIFY(cbxBreed->isEnabled());
    }
    // The country list is locked from 11 registration characters on: "1234567890" leaves it open,
    // while "02345678901" and "840003123456789" lock it.
    QCOMPARE(cbxCountry->isEnabled(), reg.size() < 11);
}

void TestSireScreens::saveDecisionTable_data()
{
    QTest::addColumn<QStringList>("before"); // user sires "naab|reg|short"
    QTest::addColumn<QString>("edit"); // "" for a new sire, else the user sire edited ("naab|reg|short")
    QTest::addColumn<QString>("naab"); // typed
    QTest::addColumn<QString>("reg");  // typed
    // An answer of 0 queues nothing, since no question is expected.
    QTest::addColumn<int>("answer");   // to the question, 0 when none is expected
    QTest::addColumn<QString>("box");  // "" none, "E" refused, "Q" asked
    // The user sires expected after the save; the test sorts them before comparing.
    QTest::addColumn<QStringList>("after");

    // Three NAAB codes and two registrations are combined in the rows. Each sire is named "X" or
    // "Y" before the save, and the saved one gets "NEW".
    const QString A = "021HO00400", B = "011HO00300", C = "033HO00333";
    const QString R = "123586443", S = "987654321";
    // New sires.
    QTest::newRow("new: nothing like it") << QStringList{A + "|" + R + "|X"} << "" << C << S << 0 << ""
                                          << QStringList{A + "|" + R + "|X", C + "|" + S + "|NEW"};
    QTest::newRow("new: same NAAB and registration")
        << QStringList{A + "|" + R + "|X"} << "" << A << R << 0 << "E" << QStringList{A + "|" + R + "|X"};
    QTest::newRow("new: same NAAB, no registration")
        << QStringList{A + "|" + R + "|X"} << "" << A << "" << 0 << "E" << QStringList{A + "|" + R + "|X"};
    QTest::newRow("new: same NAAB, other registration")
        << QStringList{A + "|" + R + "|X"} << "" << A << S << 0 << "E" << QStringList{A + "|" + R + "|X"};
    QTest::newRow("new: same registration, no NAAB")
        << QStringList{A + "|" + R + "|X"} << ""
        << "" << R << 0 << "E" << QStringList{A + "|" + R + "|X"};
    QTest::newRow("new: same registration, other NAAB, No")
        << QStringList{A + "|" + R + "|X"} << "" << C << R << int(mrNo) << "Q"
        << QStringList{A + "|" + R + "|X"};
    QTest::newRow("new: same registration, other NAAB, Yes")
        << QStringList{A + "|" + R + "|X"} << "" << C << R << int(mrYes) << "Q"
        << QStringList{A + "|" + R + "|X", C + "|" + R + "|NEW"};
    // Edited sires.
    QTest::newRow("edit: names only") << QStringList{A + "|" + R + "|X"} << A + "|" + R + "|X" << A << R << 0
                                      << "" << QStringList{A + "|" + R + "|NEW"};
    QTest::newRow("edit: registration added")
        << QStringList{A + "||X"} << A + "||X" << A << R << 0 << "" << QStringList{A + "|" + R + "|NEW"};
    QTest::newRow("edit: NAAB added to a registration") << QStringList{"|" + R + "|X"} << "|" + R + "|X" << A
                                                        << R << 0 << "" << QStringList{A + "|" + R + "|NEW"};
    QTest::newRow("edit: NAAB changed, no registration (changed, not copied)")
        << QStringList{A + "||X"} << A + "||X" << C << "" << 0 << "" << QStringList{C + "||NEW"};
    QTest::newRow("edit: NAAB taken by another sire")
        << QStringList{A + "||X", C + "|" + S + "|Y"} << A + "||X" << C << "" << 0 << "E"
        << QStringList{A + "||X", C + "|" + S + "|Y"};
    QTest::newRow("edit: without NAAB, beside the same registration with one")
        << QStringList{A + "|" + R + "|X", "|" + R + "|Y"} << "|" + R + "|Y"
        << "" << R << 0 << "" << QStringList{"|" + R + "|NEW", A + "|" + R + "|X"};
    QTest::newRow("edit: registration of another sire without NAAB")
        << QStringList{"|" + S + "|X", B + "|" + R + "|Y"} << "|" + S + "|X"
        << "" << R << 0 << "E" << QStringList{"|" + S + "|X", B + "|" + R + "|Y"};
}

void TestSireScreens::saveDecisionTable()
{
    QFETCH(QStringList, before);
    QFETCH(QString, edit);
    QFETCH(QString, naab);
    QFETCH(QString, reg);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(QStringList, after);

    for (const QString &row : before)
        AddUserSire(row);
    const QStringList e = edit.split('|');
    // An empty edit means a new sire; otherwise the edited sire's codes and short name become the
    // working values the editor opens on.
    TFrmNewSire::VNewRecd = edit.isEmpty();
    RegNaab = e.value(0);
    RegNumb = e.value(1);
    ShorName = e.value(2);
    Breed = "HO";
    Country = "USA";
    LongName.clear();
    UserName.clear();
    QVERIFY(OpenEditor());
    // Codes are typed only for a new sire or one missing a code. A sire known by both keeps its
    // locked codes, which in those rows equal the typed ones.
    if (edit.isEmpty() || e.value(0).isEmpty() || e.value(1).isEmpty()) {
        Type(Child<QLineEdit>(m_editor, "edtNAAB"), naab);
        Type(Child<QLineEdit>(m_editor, "edtRegistrationNumber"), reg);
    } else {
        // Known by both codes: they are locked.
        QVERIFY(Child<QLineEdit>(m_editor, "edtNAAB")->isReadOnly());
        QVERIFY(!Child<QLineEdit>(m_editor, "edtRegistrationNumber")->isEnabled());
    }
    // Every save sets the short name "NEW", so a saved row can be told from the one before it by
    // its name.
    Type(Child<QLineEdit>(m_editor, "edtShortName"), "NEW");
    // mrYes or mrNo is queued for the next question.
    if (answer)
        DialogSeam::setNextAnswer(answer);
    Click(m_editor, "btnSave");

    const auto errors = Boxes(DialogSeam::Kind::Error);
    const auto questions = Boxes(DialogSeam::Kind::YesNo);
    // Exactly one box of the expected kind and none of the other, with the fixed refusal or
    // question text.
    QCOMPARE(errors.size(), box == "E" ? 1 : 0);
    QCOMPARE(questions.size(), box == "Q" ? 1 : 0);
    if (box == "E")
        QCOMPARE(errors.first().text,
                 QString("WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat..."));
    if (box == "Q")
        QCOMPARE(
            questions.first().text,
            QString(
                "WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to Continue?"));
    after.sort();
    QCOMPARE(UserSires(), after);
    // Saved: closed and logged; refused or declined: still open.
    const bool saved = box.isEmpty() || (box == "Q" && answer == mrYes);
    QCOMPARE(m_editor.isNull() || !m_editor->isVisible(), saved);
    if (saved)
        QVERIFY(Log().contains("Modifications were made as follows:\r\n  PREVIOUS VALUES : "));
}

void TestSireScreens::addUnlistedBullThroughTheEditor()
{
    QVERIFY(OpenList());
    // The searched text becomes the NAAB code of the new sire.
    Type(Child<QLineEdit>(m_list.get(), "edtSearch"), "555h1234");
    Click(m_list.get(), "btnSearch");
    Click(m_list.get(), "btnAddUnlisted");
    QVERIFY(m_list->Editor());
    // Kept in m_editor so that cleanup deletes it if the test stops early, and so that its
    // deletion on save can be awaited.
    m_editor = m_list->Editor();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    QCOMPARE(m_editor->windowTitle(), QString("New Service Sire"));
    QCOMPARE(Child<QLineEdit>(m_editor, "edtNAAB")->text(), QString("555HO01234"));
    QVERIFY(Child<QLineEdit>(m_editor, "edtRegistrationNumber")->text().isEmpty());
    // Country starts as USA, and the empty registration only warns, so the sire can be saved.
    QCOMPARE(Child<QComboBox>(m_editor, "cbxCountry")->currentData().toString(), QString("USA"));
    // A valid NAAB code without registration is savable, the registration marked as doubtful.
    QCOMPARE(m_editor->FieldMark(Child<QLineEdit>(m_editor, "edtRegistrationNumber")),
             TFrmNewSire::Mark::Warning);
    QVERIFY(Child<QPushButton>(m_editor, "btnSave")->isEnabled());

    // A # in the short name disables save; the name without it lets the later click find save
    // enabled.
    Type(Child<QLineEdit>(m_editor, "edtShortName"), "O'NEIL #1");
    QVERIFY(!Child<QPushButton>(m_editor, "btnSave")->isEnabled());
    Type(Child<QLineEdit>(m_editor, "edtShortName"), "o'neil");
    Type(Child<QLineEdit>(m_editor, "edtLongName"), "o'neil's farm bull");
    // The fifteen-digit registration passes, and it is stored as "3123456789".
    Type(Child<QLineEdit>(m_editor, "edtRegistrationNumber"), "840003123456789");
    QCOMPARE(m_editor->FieldMark(Child<QLineEdit>(m_editor, "edtRegistrationNumber")),
             TFrmNewSire::Mark::Passed);
    Click(m_editor, "btnSave");
    QVERIFY(Boxes(DialogSeam::Kind::Error).isEmpty());
    // QTRY_VERIFY keeps processing events until the editor is deleted, for at most its default
    // five seconds.
    QTRY_VERIFY(m_editor.isNull());

    QSqlQuery q = DmdTarvoData->newQuery();
    // Exactly one row: stud 555, breed HO and code 1234 split from the NAAB, names upper-cased
    // with the apostrophe kept, and FTRANSFR 'N' for a sire entered by hand.
    QVERIFY(q.exec("Select FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, FLONNAME, "
                   "FTRANSFR From USER_SIRES"));
    QVERIFY(q.next());
    QStringList row;
    for (int i = 0; i < 9; ++i)
        row << q.value(i).toString().trimmed();
    QCOMPARE(row, QStringList({"555", "HO", "1234", "555HO01234", "3123456789", "USA", "O'NEIL",
                               "O'NEIL'S FARM BULL", "N"}));
    QVERIFY(!q.next());
    // Handed back, and shown in the user list once the list is active again.
    QCOMPARE(PSelSire, QString("555HO01234"));
    // An empty search then shows the new sire in the user list as the current row.
    Type(Child<QLineEdit>(m_list.get(), "edtSearch"), "");
    Click(m_list.get(), "btnSearch");
    QCOMPARE(m_list->UserModel()->MatchCount(), 1);
    QCOMPARE(Child<QTableView>(m_list.get(), "UserSiresGrid")->currentIndex().row(), 0);

    const QString log = Log();
    // The editor logs its own access header with a 28-dash rule, the updated values joined by " -
    // " (an empty value leaves two spaces), and its closing line.
    QVERIFY(log.contains("\r\nINDIVIDUAL MAINTENANCE USER SIRES ACCESS\r\n" + QString(28, '-') +
                         "\r\nAccess to Individual Maintenance User Sires Table Initiated on: "));
    QVERIFY(log.contains(
        "  UPDATED VALUES : 3123456789 - 555HO01234 - O'NEIL - O'NEIL'S FARM BULL -  - HO - USA\r\n"));
    QVERIFY(log.contains("Access to Individual Maintenance User Sires Table Terminated on: "));
}

void TestSireScreens::newSireWithSeveralNaabCodesShowsTheChooser()
{
    // Two user sires share registration 123586443, under 021HO00400 and 011HO00300.
    AddUserSire("021HO00400|123586443|A");
    AddUserSire("011HO00300|123586443|B");
    TFrmNewSire::VNewRecd = true;
    RegNaab.clear();
    RegNumb.clear();
    Breed = "HO";
    Country = "USA";
    QVERIFY(OpenEditor());
    // "33HO333" comes out as 033HO00333, as the chooser's last entry shows.
    Type(Child<QLineEdit>(m_editor, "edtNAAB"), "33HO333");
    Type(Child<QLineEdit>(m_editor, "edtRegistrationNumber"), "123586443");
    // Yes is queued for the question that follows the chooser.
    DialogSeam::setNextAnswer(mrYes);
    // The chooser is answered with row 2, the new code. Its entries are the existing codes in
    // order, followed by the new one.
    const QStringList shown = WithChooser(
        [this] { QTest::mouseClick(Child<QPushButton>(m_editor, "btnSave"), Qt::LeftButton); }, 2);
    QCOMPARE(shown, QStringList({"011HO00300", "021HO00400", "NEW NAAB CODE: 033HO00333"}));
    // Keeping the new code: the registration exists under other codes, so the question follows.
    QCOMPARE(Boxes(DialogSeam::Kind::YesNo).size(), 1);
    QCOMPARE(UserSires(),
             QStringList({"011HO00300|123586443|B", "021HO00400|123586443|A", "033HO00333|123586443|"}));
}

void TestSireScreens::editorFromTheList()
{
    // The sire has a registration and no NAAB, so its NAAB can still be typed in.
    AddUserSire("|123456789|NO CODE");
    QVERIFY(OpenList());
    auto *grid = Child<QTableView>(m_list.get(), "UserSiresGrid");
    ClickRow(grid, 0);
    // Editing the picked user sire opens the editor filled from it; save stays disabled until
    // something changes.
    Click(m_list.get(), "btnEditSire");
    m_editor = m_list->Editor();
    QVERIFY(m_editor);
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    QCOMPARE(Child<QLineEdit>(m_editor, "edtRegistrationNumber")->text(), QString("123456789"));
    QCOMPARE(Child<QLineEdit>(m_editor, "edtShortName")->text(), QString("NO CODE"));
    QVERIFY(!Child<QPushButton>(m_editor, "btnSave")->isEnabled()); // nothing changed yet
    // Typing 7H8190 gives the codeless sire the NAAB 007HO08190. The row is updated in place and
    // handed back in PSelSire.
    Type(Child<QLineEdit>(m_editor, "edtNAAB"), "7H8190");
    Click(m_editor, "btnSave");
    QTRY_VERIFY(m_editor.isNull());
    QCOMPARE(UserSires(), QStringList({"007HO08190|123456789|NO CODE"}));
    QCOMPARE(PSelSire, QString("007HO08190"));
}

// Builds the application object and runs every test slot, with init and cleanup around each one.
QTEST_MAIN(TestSireScreens)
#include "tst_sires_screens.moc"
