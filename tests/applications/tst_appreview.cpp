// The application review and its delete and resubmit windows on a real copy of the delivered
// database, as a user works with them: the two pages and their words in both languages, the
// buttons of each page, Edit/View opening exactly the row chosen, Refresh re-rating the pending
// applications, and deleting and resubmitting through the windows, reading back the rows, dams
// and pictures left.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/Accounts.h"
#include "applications/AppReviewForm.h"
#include "applications/DeleteAppsForm.h"
#include "applications/ManualApplications.h"
#include "applications/ManualApplicationsForm.h"
#include "applications/PrintAppsForm.h"
#include "applications/ResubmitAppsForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "submission/SubmissionRun.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// Each test slot starts from init, which opens a fresh temporary program folder with two accounts
// and one user sire, loads the reference arrays and the log, and resets the language, the user
// options and the globals the windows read. The anonymous-namespace helpers then insert
// applications, dams and pictures straight into the tables. The private helpers reach the review's
// two models by a flag: false is the pending page and true the submitted page. Tests open the
// review, pick rows, click buttons by object name and answer message boxes through DialogSeam,
// then compare grid cells, list checks and SQL rows. Cleanup closes every window and runs deferred
// deletes before dropping the folder, so no window outlives its database.
const QString Account = QStringLiteral("1234561");
// Both numbers are seven characters, while init stores the accounts as "123456" and "765432". The
// expected cells pair Account with "123456 - FIRST FARM" and Other with "765432 - SECOND FARM".
const QString Other = QStringLiteral("7654321");
const QDateTime Sent(QDate(2026, 3, 2), QTime(10, 15, 0));
// Seven seconds apart on the same day. The tests rely on the review, delete and resubmit windows
// keeping two submitted copies of one key apart by their full time.
const QDateTime SentLater(QDate(2026, 3, 2), QTime(10, 15, 7)); // seconds apart

// A complete female calf (birth date, sire, dam, name) of ID option 4; submitted when When is
// valid.
bool AddCalf(int mngmt, const QString &acc, const QDateTime &when = QDateTime(),
             const QVariantMap &changes = {})
{
    // The birth date is set relative to the run date, so it is always 30 days in the past.
    // pagesListEveryApplicationWithItsWords_data computes the same value for its expected cell.
    QVariantMap v{{"FDATBIRT", QDate::currentDate().addDays(-30)},
                  {"FDAMCTRY", "USA"},
                  {"FDAMBREE", "HO"},
                  {"FRECCTRY", "USA"},
                  {"FCALFNAM", "DAISY"},
                  {"FSIREREG", "007HO08190"},
                  {"FACDAMID", "1234567"},
                  {"FBARNAME", "B" + QString::number(mngmt)}};
    // With an invalid When both fields are left out. The count queries then treat such rows as
    // pending (FACCHIST 'N').
    if (when.isValid()) {
        v.insert("FACCHIST", "Y");
        v.insert("FDATSUBM", when);
    }
    // Changes go in last and replace the defaults by key. For example, {"FSIREREG", "014HO00002"}
    // swaps the sire, and a typed null QVariant blanks a field such as FDATBIRT.
    v.insert(changes);
    return AddApplication(mngmt, acc, v);
}

// The dam row follows the application's state: "Y" with the time when sent, "N" with a null date
// otherwise. Resubmission is expected to return a sent dam to "N|-".
bool AddDam(int mngmt, const QString &acc, const QDateTime &when = QDateTime())
{
    return InsertRow("PENDING_DAMS", {{"FMNGMTID", mngmt},
                                      {"FACCNMBR", acc},
                                      {"FDAMSUBM", when.isValid() ? "Y" : "N"},
                                      {"FDAMDATE", when.isValid() ? QVariant(when) : QVariant()}});
}

// The slot becomes the string FATTNMBR. FATTDATE keeps only the date part of sent and is null for
// an unsent picture; the delete tests tell sent pictures from unsent ones by this date.
bool AddPicture(int mngmt, const QString &acc, int slot, const QDateTime &sent = QDateTime())
{
    return InsertRow("SKETCH_PHOTOS", {{"FATTNMBR", QString::number(slot)},
                                       {"FACCNMBR", acc},
                                       {"FMNGMTID", mngmt},
                                       {"FATTTYPE", "P"},
                                       {"FATTFILE", "x.jpg"},
                                       {"FATTDATE", sent.isValid() ? QVariant(sent.date()) : QVariant()},
                                       {"FATTIMAG", QByteArray("\x01picture", 8)}});
}

// Going by the expected values, each result row comes back as one string with its columns joined
// by '|', as in "N|1".
QStringList Rows(const QString &sql)
{
    return QueryRows(sql);
}

} // namespace

// Each slot works on its own database copy and its own review window, held in the two members
// below. Every window the slot opens is closed in cleanup.
class TestAppReview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pagesListEveryApplicationWithItsWords_data();
    void pagesListEveryApplicationWithItsWords();
    void sireCountriesGiveOneRowEach();
    void buttonsFollowThePage();
    void editOpensTheChosenRowInItsMode();
    void refreshRatesPendingOnly();
    void gridReadsAPageAtATime_data();
    void gridReadsAPageAtATime();
    void savedApplicationIsSelectedAfterTheEntryScreen();
    void printOpensOnTheChosenApplication();

    void deleteWindowPreselectsAndAsks();
    void deleteRemovesExactlyTheChosenCopy();
    void deletingThePendingCopyKeepsSentPictures();
    void resubmitMakesTheCopyPendingAgain();
    void resubmitRefusesAPendingKey();
    void resubmittedApplicationIsSentAgain();
    void resubmitChoosersCheckTheirApplications();

private:
    // Returns nullptr when the window never becomes active, so QVERIFY(Open()) fails the test
    // instead of driving an inactive window.
    TFrmAppReview *Open();
    // A missing button name aborts the whole run through qFatal, not just the current test.
    QPushButton *Button(QWidget *w, const char *name) const
    {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
        if (!b)
            qFatal("no button %s", name);
        return b;
    }
    // Tab 0 is the pending page and tab 1 the submitted page. Switching tabs is what changes the
    // button states checked in buttonsFollowThePage.
    void ShowPage(bool submitted)
    {
        m_review->findChild<QTabWidget *>("pgcCalfsApps")->setCurrentIndex(submitted ? 1 : 0);
    }
    // Reads the model directly, so the text is the display-role value whether or not the view is
    // showing that column.
    QString Cell(bool submitted, int row, int column) const
    {
        return m_review->Model(submitted)->index(row, column).data().toString();
    }
    // The row of a management ID on a page (its first), -1 when none.
    int RowOf(bool submitted, int mngmt) const
    {
        TAppReviewModel *m = m_review->Model(submitted);
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->Key(r).MngmtId == QString::number(mngmt))
                return r;
        return -1;
    }

    // Owns the temporary database copy. Cleanup resets it only after the windows are closed and
    // deleted.
    std::unique_ptr<TempProgramFolder> m_folder;
    // QPointer becomes null once the review is deleted, as after the close and deferred delete in
    // buttonsFollowThePage.
    QPointer<TFrmAppReview> m_review;
};

void TestAppReview::init()
{
    // A new folder for every slot, so rows inserted by one test never reach the next.
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    LoadReferenceArrays();
    TarvoLogOpenAppend();
    // Message boxes are answered from setNextAnswer and recorded in shown(). Clearing first drops
    // any answers and messages left by the previous test.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    SetUserOptions(TUserOptions{});
    ApplyLanguage(1);
    // These globals carry state between windows. PNewApps, for instance, is what the review reads
    // to select a newly saved application, so each test starts with them empty.
    Pendings = true;
    PAppCode.clear();
    PActNmbr.clear();
    PSubDate = QDateTime();
    PNewApps.clear();
    // Both accounts use ID option 4 but different registration types (1 and 2). The user sire is
    // the one AddCalf names as FSIREREG by default.
    QVERIFY(AddAccountRow("123456", 1, {{"FACCNAME", "FIRST FARM"}, {"FIDOPTON", 4}, {"FREGTYPE", 1}}));
    QVERIFY(AddAccountRow("765432", 1, {{"FACCNAME", "SECOND FARM"}, {"FIDOPTON", 4}, {"FREGTYPE", 2}}));
    QVERIFY(AddUserSire("007HO08190", "123456789", "BOLT"));
}

void TestAppReview::cleanup()
{
    // The order matters: close the windows, run their deferred deletes, restore the language and
    // options, close the log, and only then remove the folder they used.
    CloseTopLevelWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplyLanguage(1);
    SetUserOptions(TUserOptions{});
    TarvoLogClose();
    m_folder.reset();
}

TFrmAppReview *TestAppReview::Open()
{
    m_review = OpenAppReview();
    // Waits for activation because the review acts on becoming active, for example when it reads
    // PNewApps.
    if (!QTest::qWaitForWindowActive(m_review.data()))
        return nullptr;
    return m_review.data();
}

void TestAppReview::pagesListEveryApplicationWithItsWords_data()
{
    // Each row runs the same data in one language. Only coded words and titles differ between the
    // two rows.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("pending");   // the cells of columns 0 to 41 of application 11
    QTest::addColumn<QStringList>("odd");       // columns 10, 13, 16, 26, 33, 38 of application 12
    QTest::addColumn<QStringList>("submitted"); // columns 0, 1, 2 of the submitted row
    QTest::addColumn<QStringList>("titles");    // columns 0, 1, 7, 28
    // Same expression as in AddCalf, formatted as the grid shows dates (MM/dd/yyyy).
    const QString birth = QDate::currentDate().addDays(-30).toString("MM/dd/yyyy");
    QTest::newRow("English") << 1
                             << QStringList{"OK",
                                            "11",
                                            "123456 - FIRST FARM",
                                            birth,
                                            "B11",
                                            "USA",
                                            "",
                                            "840003012345678",
                                            "DAISYX",
                                            "F",
                                            "R&W",
                                            "1",
                                            "N",
                                            "Cattle ID",
                                            "N",
                                            "Y",
                                            "Coupons",
                                            "007HO08190",
                                            "CAN",
                                            "1234567",
                                            "USA",
                                            "",
                                            "ET",
                                            "",
                                            "",
                                            "",
                                            "ETS",
                                            "N",
                                            "",
                                            "",
                                            "",
                                            "USA",
                                            "",
                                            "Tag ID (2 tags)",
                                            "",
                                            "",
                                            "",
                                            "Photo(s)",
                                            "7",
                                            "",
                                            "",
                                            ""}
                             << QStringList{"", "", "", "", "", ""}
                             << QStringList{"03/02/2026", "21", "765432 - SECOND FARM"}
                             << QStringList{"Status", "Mgt.ID", "Nal.ID", "Aspiration Date"};
    // Against the English row, only the colour, ID-type, coupon and tag/photo words and the first
    // three titles change; "Aspiration Date" stays the same in both.
    QTest::newRow("Spanish") << 2
                             << QStringList{"OK",
                                            "11",
                                            "123456 - FIRST FARM",
                                            birth,
                                            "B11",
                                            "USA",
                                            "",
                                            "840003012345678",
                                            "DAISYX",
                                            "F",
                                            "R/B",
                                            "1",
                                            "N",
                                            "ID de Ganado",
                                            "N",
                                            "Y",
                                            "Cupones",
                                            "007HO08190",
                                            "CAN",
                                            "1234567",
                                            "USA",
                                            "",
                                            "ET",
                                            "",
                                            "",
                                            "",
                                            "ETS",
                                            "N",
                                            "",
                                            "",
                                            "",
                                            "USA",
                                            "",
                                            "ID Etiqueta (2 etiq.)",
                                            "",
                                            "",
                                            "",
                                            "Foto(s)",
                                            "7",
                                            "",
                                            "",
                                            ""}
                             << QStringList{"", "", "", "", "", ""}
                             << QStringList{"03/02/2026", "21", "765432 - SECOND FARM"}
                             << QStringList{"Estado", "Adm.ID", "ID Nal.", "Aspiration Date"};
}

void TestAppReview::pagesListEveryApplicationWithItsWords()
{
    QFETCH(int, language);
    QFETCH(QStringList, pending);
    QFETCH(QStringList, odd);
    QFETCH(QStringList, submitted);
    QFETCH(QStringList, titles);
    // The sire's country stored as a numeric code shows as three letters.
    QVERIFY(ExecSql("Update USER_SIRES Set FSIRCOUN = '124'"));
    // Application 11 overrides many coded fields so that each of its 42 cells can be checked. For
    // example, FCALFEXT "X" is appended to the name to show "DAISYX" in column 8, and FLEFTTAT 7
    // shows as "7" in column 38.
    QVERIFY(AddCalf(11, Account, {},
                    {{"FRFIDAIN", "840003012345678"},
                     {"FCALFEXT", "X"},
                     {"FCALFCOL", 1},
                     {"FREGTYPE", 2},
                     {"FREQCERT", "Y"},
                     {"FPEDREQT", 1},
                     {"FBREETYP", 2},
                     {"FAETTYPE", 1},
                     {"FETFROZN", "N"},
                     {"FLEFTTAT", 7},
                     {"FATTTYPE", "P"},
                     {"FACTRUSH", "N"},
                     {"FDAMCTRY", "840"},
                     {"FBARNAME", "B11"}}));
    // Coded values out of range show empty cells.
    QVERIFY(AddCalf(12, Account, {},
                    {{"FCALFCOL", 5},
                     {"FREGTYPE", QVariant(QMetaType(QMetaType::Int))},
                     {"FPEDREQT", -1},
                     {"FAETTYPE", 9},
                     {"FIDOPTIO", 12},
                     {"FLEFTTAT", -3}}));
    // The only submitted row, so on the submitted page it is row 0, showing its sent date and the
    // second account.
    QVERIFY(AddCalf(21, Other, Sent));
    ApplyLanguage(language);
    QVERIFY(Open());

    // RDB$DATABASE is Firebird's one-row system table, so this returns one string such as "2|1":
    // pending count, then submitted count, compared with the two models' row counts.
    const QStringList counts =
        Rows("Select (Select Count(*) From APPLICATIONS Where FACCHIST = 'N'), "
             "(Select Count(*) From APPLICATIONS Where FACCHIST = 'Y') From RDB$DATABASE");
    QCOMPARE(QString("%1|%2").arg(m_review->Model(false)->rowCount()).arg(m_review->Model(true)->rowCount()),
             counts.value(0));
    QCOMPARE(m_review->Model(false)->columnCount(), 42);
    const int row = RowOf(false, 11);
    QVERIFY(row >= 0);
    // QVERIFY2 names the failing column and both values, so a mismatch among the 42 cells can be
    // found at once.
    for (int c = 0; c < 42; ++c)
        QVERIFY2(Cell(false, row, c) == pending.at(c),
                 qPrintable(QString("column %1: %2 != %3").arg(c).arg(Cell(false, row, c), pending.at(c))));
    const int odd12 = RowOf(false, 12);
    QStringList oddShown;
    // These are the cells whose codes application 12 set out of range; each is expected to be
    // empty.
    for (int c : {10, 13, 16, 26, 33, 38})
        oddShown << Cell(false, odd12, c);
    QCOMPARE(oddShown, odd);

    ShowPage(true);
    QCOMPARE(QStringList({Cell(true, 0, 0), Cell(true, 0, 1), Cell(true, 0, 2)}), submitted);
    QStringList shownTitles;
    // Titles are read from the pending model while the submitted page is shown.
    for (int c : {0, 1, 7, 28})
        shownTitles << m_review->Model(false)->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shownTitles, titles);
    // The first two columns stay in the frozen part.
    QTableView *frozen = m_review->FrozenGrid(true);
    QVERIFY(!frozen->isColumnHidden(0) && !frozen->isColumnHidden(1) && frozen->isColumnHidden(2));
    QVERIFY(m_review->Grid(true)->isColumnHidden(1) && !m_review->Grid(true)->isColumnHidden(2));
    // Checks that no two '&' shortcuts in the window share a letter in the current language.
    QVERIFY(MnemonicClashes(m_review).isEmpty());
}

void TestAppReview::sireCountriesGiveOneRowEach()
{
    // 31's sire matches two user sires of different countries (by NAAB code and by registration
    // number), 32's two of the same country.
    QVERIFY(AddUserSire("011HO00001", "007HO08190", "TWIN", "CAN"));
    QVERIFY(AddUserSire("014HO00002", "555", "SAME", "USA"));
    QVERIFY(AddUserSire("015HO00003", "014HO00002", "SAME2", "USA"));
    // With the user sires above, 31 yields one row for each of its two sire countries, while 32's
    // two same-country matches collapse into one row, giving 3 rows in all.
    QVERIFY(AddCalf(31, Account));
    QVERIFY(AddCalf(32, Account, {}, {{"FSIREREG", "014HO00002"}}));
    QVERIFY(Open());
    TAppReviewModel *m = m_review->Model(false);
    QCOMPARE(m->rowCount(), 3);
    QStringList shown;
    for (int r = 0; r < m->rowCount(); ++r)
        shown << Cell(false, r, 1) + ":" + Cell(false, r, 18);
    shown.sort();
    QCOMPARE(shown, QStringList({"31:CAN", "31:USA", "32:USA"}));
}

void TestAppReview::buttonsFollowThePage()
{
    QVERIFY(Open());
    // No applications: only New (and Refresh) on the pending page.
    QCOMPARE(m_review->Model(false)->rowCount(), 0);
    for (const char *b : {"btnEdit", "btnRemove", "btnPrint", "btnResubmit"})
        QVERIFY2(!Button(m_review, b)->isEnabled(), b);
    QVERIFY(Button(m_review, "btnNew")->isEnabled());
    QVERIFY(Button(m_review, "btnRefresh")->isEnabled());
    // Closes and deletes the empty review so the next Open builds a new one that reads the two
    // rows added below.
    m_review->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(AddCalf(11, Account));
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(Open());
    for (const char *b : {"btnEdit", "btnRemove", "btnPrint", "btnNew", "btnRefresh"})
        QVERIFY2(Button(m_review, b)->isEnabled(), b);
    // Resubmit stays disabled on the pending page even with rows present.
    QVERIFY(!Button(m_review, "btnResubmit")->isEnabled());
    QCOMPARE(Button(m_review, "btnEdit")->text(), QString("&Edit/View"));
    ShowPage(true);
    for (const char *b : {"btnEdit", "btnRemove", "btnPrint", "btnResubmit"})
        QVERIFY2(Button(m_review, b)->isEnabled(), b);
    QVERIFY(!Button(m_review, "btnNew")->isEnabled());
    QVERIFY(!Button(m_review, "btnRefresh")->isEnabled());
    // On the submitted page the Edit button's text changes to View. After the language switch it
    // is retranslated in the open window.
    QCOMPARE(Button(m_review, "btnEdit")->text(), QString("&View"));
    ApplyLanguage(2);
    QCOMPARE(Button(m_review, "btnEdit")->text(), QString("&Ver"));
    QVERIFY(MnemonicClashes(m_review).isEmpty());
}

void TestAppReview::editOpensTheChosenRowInItsMode()
{
    QVERIFY(AddCalf(11, Account));
    QVERIFY(AddCalf(12, Account));
    QVERIFY(AddCalf(21, Account, Sent, {{"FCALFNAM", "EARLY"}}));
    QVERIFY(AddCalf(21, Account, SentLater, {{"FCALFNAM", "LATER"}}));
    QVERIFY(Open());
    // Pending: the second row opens editable.
    const int row12 = RowOf(false, 12);
    // Selects 12 by its found row, not by a fixed index, so the row order of the pending page does
    // not matter here.
    m_review->SelectRow(row12);
    QTest::mouseClick(Button(m_review, "btnEdit"), Qt::LeftButton);
    QVERIFY(FrmManualApps);
    QVERIFY(FrmManualApps->ShowsPending());
    QCOMPARE(FrmManualApps->StoredMngmtId(), QString("12"));
    QCOMPARE(FrmManualApps->StoredAccNmbr(), Account);

    // Submitted: of two copies seconds apart, the later one chosen is the one shown, read-only.
    ShowPage(true);
    TAppReviewModel *m = m_review->Model(true);
    int later = -1;
    // Picks the copy by its exact submission time. The earlier copy differs only by seven seconds
    // and its name EARLY.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->Key(r).Submitted == SentLater)
            later = r;
    QVERIFY(later >= 0);
    m_review->SelectRow(later);
    QCOMPARE(m_review->SelectedKey().Submitted, SentLater);
    QTest::mouseClick(Button(m_review, "btnEdit"), Qt::LeftButton);
    QVERIFY(!FrmManualApps->ShowsPending());
    // "LATER" shows that the window loaded the chosen copy, not the other copy with the same key.
    QCOMPARE(FrmManualApps->findChild<QLineEdit *>("edtCalfName")->text(), QString("LATER"));
    // A disabled Save is the sign that a submitted copy opens read-only.
    QVERIFY(!Button(FrmManualApps, "btnSave")->isEnabled());
}

void TestAppReview::refreshRatesPendingOnly()
{
    // Both have no birth date: incomplete, though stored as OK.
    QVERIFY(AddCalf(11, Account, {}, {{"FDATBIRT", QVariant(QMetaType(QMetaType::QDate))}, {"FAPPISOK", 0}}));
    QVERIFY(
        AddCalf(21, Account, Sent, {{"FDATBIRT", QVariant(QMetaType(QMetaType::QDate))}, {"FAPPISOK", 0}}));
    QVERIFY(Open());
    // Opening the review already rates the pending row, so it shows INCOMPLETE before any Refresh.
    QCOMPARE(Cell(false, 0, 0), QString("INCOMPLETE"));
    // Made stale again: Refresh turns it back, and leaves the submitted copy as it was sent.
    QVERIFY(ExecSql("Update APPLICATIONS Set FAPPISOK = 0 Where FACCHIST = 'N'"));
    m_review->activateWindow();
    QTest::mouseClick(Button(m_review, "btnRefresh"), Qt::LeftButton);
    QCOMPARE(Cell(false, 0, 0), QString("INCOMPLETE"));
    // Ordering by FACCHIST lists the pending row (N) first. After Refresh it holds FAPPISOK 1
    // while the submitted row keeps 0, so Refresh writes only pending rows.
    QCOMPARE(Rows("Select FACCHIST, FAPPISOK From APPLICATIONS Order By FACCHIST"),
             QStringList({"N|1", "Y|0"}));
}

void TestAppReview::gridReadsAPageAtATime_data()
{
    QTest::addColumn<int>("perApplication");
    QTest::newRow("one sire country") << 1;
    // A second user sire answers the same code in another country: two rows per application.
    QTest::newRow("sire code in two countries") << 2;
}

void TestAppReview::gridReadsAPageAtATime()
{
    QFETCH(int, perApplication);
    if (perApplication == 2)
        QVERIFY(AddUserSire("011HO00001", "007HO08190", "TWIN", "CAN"));
    // 450 pending applications: three pages or more.
    for (int i = 1; i <= 450; ++i)
        QVERIFY(AddCalf(i, i % 2 ? Account : Other));
    QVERIFY(Open());
    TAppReviewModel *m = m_review->Model(false);
    const int rows = 450 * perApplication;
    QCOMPARE(m->rowCount(), rows);
    // Right after opening, at most one page has been read, although the row count already covers
    // every row.
    QVERIFY2(m->PagesRead() <= 1, qPrintable(QString::number(m->PagesRead())));
    m_review->SelectRow(rows - 1);
    QCoreApplication::processEvents();
    // Moving to the last row may read more pages, but no more than the rows need. For example, 900
    // rows allow 1 + 900 / PageSize with integer division.
    QVERIFY(m->PagesRead() <= 1 + rows / TAppReviewModel::PageSize);
    // The last row: the second account's highest even management ID, keyed by its own data.
    QCOMPARE(m_review->SelectedKey().AccNmbr, Other);
    QCOMPARE(m_review->SelectedKey().MngmtId, QString("450"));
    QCOMPARE(Cell(false, rows - 1, 1), QString("450"));
    QCOMPARE(Cell(false, 0, 1), QString("1"));
    // The other account's first row is found by counting the rows before it.
    const int first = m->RowOf({Other, "2", {}});
    QCOMPARE(first, 225 * perApplication);
    QCOMPARE(m->Key(first).AccNmbr, Other);
    QCOMPARE(m->Key(first - 1).AccNmbr, Account);
    QCOMPARE(m->Key(first - 1).MngmtId, QString("449"));
    QStringList countries;
    for (int r = first; r < first + perApplication; ++r)
        countries << Cell(false, r, 18);
    countries.sort();
    QCOMPARE(countries, perApplication == 1 ? QStringList({"USA"}) : QStringList({"CAN", "USA"}));
}

void TestAppReview::savedApplicationIsSelectedAfterTheEntryScreen()
{
    for (int i = 1; i <= 5; ++i)
        QVERIFY(AddCalf(i, Account));
    QVERIFY(Open());
    m_review->SelectRow(0);
    // The entry screen saved 4 meanwhile: the review shows it selected, and Edit opens it.
    PNewApps = QStringList{"4|" + Account};
    // Switching to another window and back makes the review become active again. That activation
    // is when it picks up PNewApps and moves the selection from row 0 to application 4.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_review->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_review.data()));
    QCOMPARE(m_review->SelectedKey().MngmtId, QString("4"));
    QTest::mouseClick(Button(m_review, "btnEdit"), Qt::LeftButton);
    QCOMPARE(FrmManualApps->StoredMngmtId(), QString("4"));
}

void TestAppReview::printOpensOnTheChosenApplication()
{
    QVERIFY(AddCalf(11, Account));
    QVERIFY(AddCalf(12, Account));
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(Open());
    m_review->SelectRow(RowOf(false, 12));
    QTest::mouseClick(Button(m_review, "btnPrint"), Qt::LeftButton);
    TFrmPrintApps *print = nullptr;
    // Takes the last visible print window among the top-level widgets; the print window is not
    // kept in a member of the review.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TFrmPrintApps *>(w); p && p->isVisible())
            print = p;
    QVERIFY(print);
    const QList<TAppKey> keys = print->CheckedKeys();
    QCOMPARE(keys.size(), 1);
    // The print window's key holds the management ID as a number, while the review's key holds it
    // as text. An invalid Submitted marks the pending copy.
    QCOMPARE(keys.first().MngmtId, 12);
    QVERIFY(!keys.first().Submitted.isValid());
    // The review's access section is in the log.
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("Access to Applications Review Initiated on: "));
}

void TestAppReview::deleteWindowPreselectsAndAsks()
{
    QVERIFY(AddCalf(11, Account));
    QVERIFY(AddCalf(12, Account));
    QVERIFY(AddCalf(13, Other));
    QVERIFY(Open());
    m_review->SelectRow(RowOf(false, 12));
    QTest::mouseClick(Button(m_review, "btnRemove"), Qt::LeftButton);
    QVERIFY(FrmDeleteApps);
    TFrmDeleteApps *w = FrmDeleteApps;
    // The submission-date chooser is hidden when the window is opened from the pending page.
    QVERIFY(!w->findChild<QComboBox *>("cbxDates")->isVisible());
    QCOMPARE(w->SelectCount(), 1);
    // The list follows the order 11, 12, 13, so index 1 is application 12, found by its default
    // barn name B12.
    QVERIFY(w->List()->item(1)->text().contains("B12"));
    QCOMPARE(w->List()->item(1)->checkState(), Qt::Checked);
    QCOMPARE(w->findChild<QLabel *>("lblCount")->text(), QString("Applications selected for Deleting: 1"));
    // No: nothing changes.
    DialogSeam::setNextAnswer(mrNo);
    QTest::mouseClick(Button(w, "btnDelete"), Qt::LeftButton);
    QCOMPARE(w->SelectCount(), 1);
    QCOMPARE(Rows("Select Count(*) From APPLICATIONS"), QStringList({"3"}));
    // An account checks its applications alone; Select All, Unselect All.
    QComboBox *accounts = w->findChild<QComboBox *>("cbxAccounts");
    QCOMPARE(accounts->itemText(1), QString("765432 - SECOND FARM"));
    accounts->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to run the account choice.
    Q_EMIT accounts->activated(1);
    // Choosing an account replaces the selection: the chosen 12 is unchecked and only 13, the
    // second account's one application, is checked.
    QCOMPARE(w->SelectCount(), 1);
    QCOMPARE(w->List()->item(2)->checkState(), Qt::Checked);
    QTest::mouseClick(Button(w, "btnSelectAll"), Qt::LeftButton);
    QCOMPARE(w->SelectCount(), 3);
    QTest::mouseClick(Button(w, "btnUnselectAll"), Qt::LeftButton);
    QCOMPARE(w->SelectCount(), 0);
    // With nothing checked, Delete is disabled.
    QVERIFY(!Button(w, "btnDelete")->isEnabled());
    ApplyLanguage(2);
    QCOMPARE(w->findChild<QLabel *>("lblCount")->text(), QString("Aplicaciones elegidas para Borrar: 0"));
    QVERIFY(MnemonicClashes(w).isEmpty());
}

void TestAppReview::deleteRemovesExactlyTheChosenCopy()
{
    // Two submitted copies of 21 seconds apart, with the dam and pictures of the later one.
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(AddCalf(21, Account, SentLater));
    QVERIFY(AddCalf(22, Account, Sent));
    QVERIFY(AddDam(21, Account, SentLater));
    QVERIFY(AddPicture(21, Account, 1, SentLater));
    QVERIFY(AddPicture(22, Account, 1, Sent));
    QVERIFY(AddPicture(22, Account, 2));
    QVERIFY(Open());
    ShowPage(true);
    // No row is selected on the submitted page before Remove; the date chooser then decides which
    // copies get checked.
    QTest::mouseClick(Button(m_review, "btnRemove"), Qt::LeftButton);
    TFrmDeleteApps *w = FrmDeleteApps;
    QVERIFY(w);
    QComboBox *dates = w->findChild<QComboBox *>("cbxDates");
    QVERIFY(dates->isVisible());
    // One entry for each distinct submission time, the two seconds-apart times of these rows.
    QCOMPARE(dates->count(), 2);
    // Choosing the later submission checks exactly its copy.
    const int later = dates->findData(SentLater);
    dates->setCurrentIndex(later);
    Q_EMIT dates->activated(later);
    QCOMPARE(w->SelectCount(), 1);
    DialogSeam::setNextAnswer(mrYes);
    QTest::mouseClick(Button(w, "btnDelete"), Qt::LeftButton);
    // The message box text is read from the last message DialogSeam recorded.
    QCOMPARE(DialogSeam::shown().constLast().text,
             QString("1 Selected Applications have been deleted from the Collection."));
    // The earlier copy stays, so do the pictures of the key; the later copy's dam goes.
    QCOMPARE(
        Rows("Select Count(*) From APPLICATIONS Where FMNGMTID = 21 And FDATSUBM = '2026-03-02 10:15:00'"),
        QStringList({"1"}));
    QCOMPARE(Rows("Select Count(*) From APPLICATIONS"), QStringList({"2"}));
    // The only dam row belonged to the later copy (FDAMDATE SentLater), and it is deleted with
    // that copy.
    QCOMPARE(Rows("Select Count(*) From PENDING_DAMS"), QStringList({"0"}));
    // 21's picture stays even though it is dated with the later copy, because an earlier copy of
    // key 21 remains.
    QCOMPARE(Rows("Select FMNGMTID, FATTNMBR From SKETCH_PHOTOS Order By FMNGMTID, FATTNMBR"),
             QStringList({"21|1", "22|1", "22|2"}));
    // Deleting 22, the last row of its key, takes both its pictures, sent or not.
    QCOMPARE(w->List()->count(), 2);
    for (int i = 0; i < w->List()->count(); ++i)
        w->List()->item(i)->setCheckState(w->List()->item(i)->text().contains("B22") ? Qt::Checked
                                                                                     : Qt::Unchecked);
    QCOMPARE(w->SelectCount(), 1);
    DialogSeam::setNextAnswer(mrYes);
    QTest::mouseClick(Button(w, "btnDelete"), Qt::LeftButton);
    QCOMPARE(Rows("Select FMNGMTID, FATTNMBR From SKETCH_PHOTOS"), QStringList({"21|1"}));
    // The delete is also written to the log, naming the account.
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile))
                .contains("1 Selected Applications have been deleted from Account " + Account + "."));
}

void TestAppReview::deletingThePendingCopyKeepsSentPictures()
{
    // 21 was sent with picture 1; its pending copy added picture 2 (unsent).
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(AddCalf(21, Account));
    QVERIFY(AddDam(21, Account));
    QVERIFY(AddPicture(21, Account, 1, Sent));
    QVERIFY(AddPicture(21, Account, 2));
    QVERIFY(Open());
    // The pending page holds only 21's pending copy, so row 0 is that copy.
    m_review->SelectRow(0);
    QTest::mouseClick(Button(m_review, "btnRemove"), Qt::LeftButton);
    TFrmDeleteApps *w = FrmDeleteApps;
    QCOMPARE(w->SelectCount(), 1);
    DialogSeam::setNextAnswer(mrYes);
    QTest::mouseClick(Button(w, "btnDelete"), Qt::LeftButton);
    // Only the submitted copy remains. Both the pending dam and the unsent picture 2 are gone,
    // while picture 1, sent, stays.
    QCOMPARE(Rows("Select FACCHIST From APPLICATIONS"), QStringList({"Y"}));
    QCOMPARE(Rows("Select Count(*) From PENDING_DAMS"), QStringList({"0"}));
    QCOMPARE(Rows("Select FATTNMBR From SKETCH_PHOTOS"), QStringList({"1"}));
    // A submitted entry without a valid time is refused, never deleted by key alone.
    TChosenApplication app{Account, "21", false, QDateTime(), {}, {}};
    // The enum class result is cast to int for QCOMPARE. The row count shows nothing was deleted.
    QCOMPARE(int(DeleteChosenApplication(app)), int(TActionResult::Refused));
    QCOMPARE(Rows("Select Count(*) From APPLICATIONS"), QStringList({"1"}));
}

void TestAppReview::resubmitMakesTheCopyPendingAgain()
{
    // The account's registration type is now Cattle ID (2); 21 was sent as Herdbook with its dam
    // and picture. 22 belongs to an account that is gone.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FREGTYPE = 2 Where FACCNMBR = :A", {{"A", Account}}));
    // The later copy is inserted first, so the choice below cannot depend on insertion order.
    QVERIFY(AddCalf(21, Account, SentLater, {{"FREGTYPE", 1}}));
    QVERIFY(AddCalf(21, Account, Sent, {{"FREGTYPE", 1}, {"FCALFNAM", "OLDER"}}));
    QVERIFY(AddDam(21, Account, SentLater));
    QVERIFY(AddPicture(21, Account, 1, SentLater));
    // No HERD_ACCOUNT row has this number.
    QVERIFY(AddCalf(22, "9999991", Sent, {{"FREGTYPE", 0}}));
    QVERIFY(Open());
    ShowPage(true);
    TAppReviewModel *m = m_review->Model(true);
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->Key(r).Submitted == SentLater)
            m_review->SelectRow(r);
    QTest::mouseClick(Button(m_review, "btnResubmit"), Qt::LeftButton);
    TFrmResubmitApps *w = FrmResubmitApps;
    QVERIFY(w);
    QCOMPARE(w->SelectCount(), 1);
    // List items start with the management ID padded to six characters, so "    22" matches
    // application 22 only.
    for (int i = 0; i < w->List()->count(); ++i)
        if (w->List()->item(i)->text().startsWith("    22"))
            w->List()->item(i)->setCheckState(Qt::Checked);
    QCOMPARE(w->SelectCount(), 2);
    QTest::mouseClick(Button(w, "btnResubmit"), Qt::LeftButton);
    QCOMPARE(DialogSeam::shown().constLast().text,
             QString("Copies of 2 selected applications have been placed in the Pending Application list for "
                     "re-submission. \n0 duplicate applications were not processed."));
    // After resubmitting, the selection is cleared and the button disabled until something is
    // checked again.
    QCOMPARE(w->findChild<QLabel *>("lblCount")->text(), QString("No Applications Selected"));
    QVERIFY(!Button(w, "btnResubmit")->isEnabled());
    // The later copy of 21 is no longer a submitted row. Its pending copy takes the account's
    // current FREGTYPE 2, and the OLDER copy keeps its values and time. 22 becomes pending with
    // FREGTYPE 0 since its account is gone, which is logged.
    QCOMPARE(
        Rows("Select FMNGMTID, FACCHIST, FREGTYPE, FCALFNAM, Coalesce(Cast(FDATSUBM As VarChar(30)), '-') "
             "From APPLICATIONS Order By FMNGMTID, FACCHIST"),
        QStringList({"21|N|2|DAISY|-", "21|Y|1|OLDER|2026-03-02 10:15:00.0000", "22|N|0|DAISY|-"}));
    // The dam returns to unsent with no date, and the picture loses its sent date.
    QCOMPARE(Rows("Select FDAMSUBM, Coalesce(Cast(FDAMDATE As VarChar(30)), '-') From PENDING_DAMS"),
             QStringList({"N|-"}));
    QCOMPARE(Rows("Select Coalesce(Cast(FATTDATE As VarChar(30)), '-') From SKETCH_PHOTOS"),
             QStringList({"-"}));
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("Account 9999991 no longer exists"));
}

void TestAppReview::resubmitRefusesAPendingKey()
{
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(AddCalf(21, Account));
    QVERIFY(Open());
    ShowPage(true);
    m_review->SelectRow(0);
    QTest::mouseClick(Button(m_review, "btnResubmit"), Qt::LeftButton);
    TFrmResubmitApps *w = FrmResubmitApps;
    QCOMPARE(w->SelectCount(), 1);
    QTest::mouseClick(Button(w, "btnResubmit"), Qt::LeftButton);
    // A key that already has a pending copy counts as a duplicate and is skipped, with no row
    // changed.
    QCOMPARE(DialogSeam::shown().constLast().text,
             QString("Copies of 0 selected applications have been placed in the Pending Application list for "
                     "re-submission. \n1 duplicate applications were not processed."));
    QCOMPARE(w->List()->count(), 1);
    // The refused item stays listed but is unchecked.
    QCOMPARE(w->List()->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(Rows("Select FACCHIST From APPLICATIONS Order By FACCHIST"), QStringList({"N", "Y"}));
}

void TestAppReview::resubmittedApplicationIsSentAgain()
{
    // 21 was sent with its dam and a photo; resubmitted, the next submission sends all three.
    QVERIFY(AddCalf(21, Account, Sent, {{"FATTTYPE", "P"}, {"FIDOPTIO", 3}}));
    QVERIFY(AddDam(21, Account, Sent));
    QVERIFY(InsertRow("SKETCH_PHOTOS", {{"FATTNMBR", "1"},
                                        {"FACCNMBR", Account},
                                        {"FMNGMTID", 21},
                                        {"FATTTYPE", "P"},
                                        {"FATTFILE", "123456-21(1).jpg"},
                                        {"FATTDATE", Sent.date()},
                                        {"FATTIMAG", QByteArray("\x03\xFF\xD8JPEG", 7)}}));
    // Opens the resubmit window for the given key without the review; that key is checked at once.
    OpenResubmitApps({Account, "21", Sent});
    QCOMPARE(FrmResubmitApps->SelectCount(), 1);
    QTest::mouseClick(Button(FrmResubmitApps, "btnResubmit"), Qt::LeftButton);
    // The only application row is now pending; no submitted copy of it remains.
    QCOMPARE(Rows("Select FACCHIST From APPLICATIONS"), QStringList({"N"}));

    // QTemporaryDir removes the output folder when the test ends.
    QTemporaryDir out;
    TSubmitOptions o;
    o.AccNmbr = Account;
    o.SubType = SubTypeCustom;
    o.Folder = out.path();
    // The processing time becomes the new FDATSUBM, as the last comparison checks.
    o.ProcDate = QDateTime(QDate(2026, 4, 1), QTime(9, 0, 0));
    const TSubmissionOutcome r = RunSubmission(o);
    // On failure, the message shows the failure text and the held items.
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure + r.EnglishHeld.join(", ")));
    QCOMPARE(r.Submitted, 1);
    QCOMPARE(r.Dams, 1);
    // The dam and the photo inserted above are sent with the application.
    QCOMPARE(r.Pictures.size(), 1);
    QCOMPARE(Rows("Select FACCHIST, Cast(FDATSUBM As VarChar(30)) From APPLICATIONS"),
             QStringList({"Y|2026-04-01 09:00:00.0000"}));
}

void TestAppReview::resubmitChoosersCheckTheirApplications()
{
    QVERIFY(AddCalf(21, Account, Sent));
    QVERIFY(AddCalf(22, Account, SentLater));
    QVERIFY(AddCalf(23, Other, SentLater));
    QVERIFY(AddCalf(123456, Other, Sent));
    // Opened with no key, nothing is checked at first.
    OpenResubmitApps({});
    TFrmResubmitApps *w = FrmResubmitApps;
    QCOMPARE(w->SelectCount(), 0);
    QComboBox *dates = w->findChild<QComboBox *>("cbxDates");
    // Newest first, in the fixed pattern.
    QCOMPARE(dates->itemText(0), QString("03/02/2026 10:15:07 AM"));
    // The later submission: the applications of the account of its first application.
    Q_EMIT dates->activated(0);
    QCOMPARE(w->SelectCount(), 1);
    QStringList checked;
    for (int i = 0; i < w->List()->count(); ++i)
        if (w->List()->item(i)->checkState() == Qt::Checked)
            checked << w->List()->item(i)->text().left(6);
    QCOMPARE(checked, QStringList({"    22"}));
    QComboBox *accounts = w->findChild<QComboBox *>("cbxAccounts");
    // The account chooser carries account numbers as item data.
    const int other = accounts->findData(Other);
    Q_EMIT accounts->activated(other);
    // As in the delete window, choosing an account replaces the checks: 22 is unchecked, and the
    // second account's two applications, 23 and 123456, are checked.
    QCOMPARE(w->SelectCount(), 2);
    // A six-digit management ID is whole.
    QVERIFY(w->List()->item(w->List()->count() - 1)->text().startsWith("123456 - "));
    ApplyLanguage(2);
    // The label is retranslated in the open window, with the count kept.
    QCOMPARE(w->findChild<QLabel *>("lblCount")->text(), QString("Aplicaciones elegidas para Re-enviar: 2"));
    QVERIFY(MnemonicClashes(w).isEmpty());
}

// QTEST_MAIN builds the application object and runs every private slot in order, with init and
// cleanup around each one.
QTEST_MAIN(TestAppReview)
#include "tst_appreview.moc"
