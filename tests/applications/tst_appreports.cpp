// The application reports: the selection window (entries keyed by item data, status buttons,
// count line, the shown application pre-checked), the overview of 1,600 applications, the
// registration forms, one application of two accounts sharing a management ID, and the entry
// screen's Print.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "accounts/Accounts.h"
#include "applications/ApplicationReports.h"
#include "applications/ManualApplications.h"
#include "applications/ManualApplicationsForm.h"
#include "applications/PrintAppsForm.h"
#include "applications/SingleAnimalReport.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"
#include "core/UserOptions.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Adds an account row and returns whether the insert succeeded. The account number is the code
// with "1" appended, so "123456" becomes the "1234561" that the applications below reference. The
// ZIP is stored as given, whether five or nine digits.
bool AddAccount(const QString &code, const QString &name, const QString &zip)
{
    return ExecSql(
        "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FADDRESS, FACCCITY, FACCSTAT, "
        "FACCZIPC, FACCPHON, FIDOPTON, FREGTYPE, FPEDRQST, FREQCERT, FTAGLEAR, FTAGREAR, FACCBREE, FTAGSERS, "
        "FTAGASSN, FUSDATAG, FOVPRTAG, FALWRUSH, FSUBCOUN) Values (:CODE, '1', :NMBR, :NAME, '12 Elm St', "
        "'Madison', 'WI', :ZIP, '7155551234', 4, 1, 0, 'Y', 'Y', 'Y', 0, 0, 0, 'N', 'N', 'N', 0)",
        {{"CODE", code}, {"NMBR", code + "1"}, {"NAME", name}, {"ZIP", zip}});
}

// An application with the given columns (pending unless FACCHIST 'Y' is given), no commit.
bool AddApplication(QSqlQuery *prepared, int mngmt, const QString &acc, const QVariantMap &changes = {})
{
    // The base columns come from PlainApplication, then the calf name ACME, FPEDREQT 0 and a barn
    // name "B<id>" (for example "B7"). Because QMap::insert overwrites existing keys, the caller's
    // changes replace any of these.
    QVariantMap v = PlainApplication(mngmt, acc);
    v.insert(QVariantMap{{"FCALFNAM", "ACME"}, {"FPEDREQT", 0}, {"FBARNAME", "B" + QString::number(mngmt)}});
    v.insert(changes);
    // QMap keys come out sorted, so the same set of columns always yields the same SQL text; this
    // is what lets one prepared query be reused across calls.
    const QStringList names = v.keys();
    const QString sql =
        "Insert Into APPLICATIONS (" + names.join(", ") + ") Values (:" + names.join(", :") + ")";
    QSqlQuery q = DmdTarvoData->newQuery();
    // Without a caller's query, a local one is used and committed at the end. With a caller's
    // query, the caller must commit, as overviewOf1600Applications does once after the loop.
    if (prepared == nullptr)
        prepared = &q;
    // Re-preparing only when the SQL text changes avoids preparing the statement 1,600 times in
    // the bulk insert.
    if (prepared->lastQuery() != sql && !prepared->prepare(sql))
        return false;
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        prepared->bindValue(":" + i.key(), i.value());
    if (!prepared->exec()) {
        qWarning("%s", qPrintable(prepared->lastError().text()));
        return false;
    }
    // Only the local query is committed here; a shared prepared query leaves the rows uncommitted.
    return prepared == &q ? DmdTarvoData->hardCommit() : true;
}

// Flattens the texts of all rendered pages into one list, page after page, so a test can search
// the whole report.
QStringList AllTexts(const ReportSeam::Rendered &r)
{
    QStringList all;
    for (const QStringList &p : r.Pages)
        all << p;
    return all;
}

// The value printed after a caption on a form page ("" when the caption is not followed by
// a value of its own).
QString After(const QStringList &page, const QString &caption)
{
    // If the caption is missing or is the page's last text, this returns "<no Caption>", so a
    // QCOMPARE against a real value fails and shows which caption was absent.
    const qsizetype i = page.indexOf(caption);
    return i >= 0 && i + 1 < page.size() ? page.at(i + 1) : QStringLiteral("<no %1>").arg(caption);
}
} // namespace

// Every slot declared between init and cleanup is a test function; QtTest runs init before each
// one and cleanup after it, so every test starts from a fresh folder and the same two accounts.
class TestAppReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Enabling and clearing both seams means ReportSeam::rendered() holds only this test's
    // reports. Resetting AppStat to false and Pendings to true selects pending applications.
    // Clearing PAppCode and PActNmbr leaves no application pre-checked when the window opens.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        LoadReferenceArrays();
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ReportSeam::setEnabled(true, m_pdfs.path());
        ReportSeam::clear();
        SetUserOptions(TUserOptions{});
        FLanguage = 1;
        AppStat = false;
        Pendings = true;
        PAppCode.clear();
        PActNmbr.clear();
        QVERIFY(AddAccount("123456", "FIRST FARM", "53703"));
        // The nine-digit ZIP is what registrationForms expects to see printed as 53703-1234.
        QVERIFY(AddAccount("765432", "SECOND FARM", "537031234"));
    }
    // Windows are closed and the language restored before the folder is dropped, so nothing still
    // open refers to the deleted data.
    void cleanup()
    {
        CloseTopLevelWindows();
        ApplyLanguage(1);
        FLanguage = 1;
        TarvoLogClose();
        m_folder.reset();
        ReportSeam::setEnabled(false);
        DialogSeam::setEnabled(false);
    }

    void overviewOf1600Applications();
    void oneApplicationOfTwoAccounts();
    void statusButtonsReadTheStatus();
    void submittedPage();
    void registrationForms();
    void entryScreenPrintsTheShownApplication();
    void overviewInSpanish();

private:
    // Returns nullptr when the window never becomes exposed, so callers wrap this in QVERIFY. The
    // window is kept in m_selection, which Child, Click and CountLine read, so those helpers may
    // only be used after this call.
    TFrmPrintApps *OpenSelection()
    {
        m_selection = std::make_unique<TFrmPrintApps>();
        m_selection->show();
        if (!QTest::qWaitForWindowExposed(m_selection.get()))
            return nullptr;
        return m_selection.get();
    }
    // Returns null if no child has that object name, so a renamed widget makes the following call
    // fail.
    template <class T> T *Child(const char *name) const { return m_selection->findChild<T *>(name); }
    void Click(const char *name) const { QTest::mouseClick(Child<QPushButton>(name), Qt::LeftButton); }
    QString CountLine() const { return Child<QLabel>("lblSelected")->text(); }

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmPrintApps> m_selection;
    // Directory handed to ReportSeam in init as the folder where rendered PDFs are written.
    QTemporaryDir m_pdfs;
};

void TestAppReports::overviewOf1600Applications()
{
    QSqlQuery insert = DmdTarvoData->newQuery();
    // The rows are inserted from 1600 down to 1 through one prepared query. The ascending list
    // expected below therefore proves the report orders lines by management ID, not by insertion
    // order.
    for (int i = 1600; i >= 1; --i)
        QVERIFY(AddApplication(&insert, i, "1234561"));
    QVERIFY(DmdTarvoData->hardCommit());
    QVERIFY(OpenSelection());
    QCOMPARE(CountLine(), QString("Applications selected for printing: 0"));
    QVERIFY(!Child<QPushButton>("btnPrintPreview")->isEnabled());
    Click("btnSelectAll");
    QCOMPARE(CountLine(), QString("Applications selected for printing: 1600"));
    QVERIFY(Child<QPushButton>("btnPrintPreview")->isEnabled());
    Click("btnPrintPreview");
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.PrintTitle, QString("Application overview"));
    QCOMPARE(r.Orientation, QPageLayout::Landscape);
    // More than two pages shows the report really paginates, and PdfPages matching Pages.size()
    // shows the PDF has the same number of pages as the captured texts.
    QVERIFY(r.Pages.size() > 2);
    QCOMPARE(r.PdfPages, r.Pages.size());
    // Every page repeats the column captions and the footer.
    for (const QStringList &p : r.Pages)
        for (const char *t : {"Calf Id.", "Barn name", "Reg/National ID", "Service date", "Submitted", "Reg"})
            QVERIFY2(p.contains(t), t);
    // 1,600 lines by management ID.
    QStringList barns, expected;
    // Barn names are the texts starting with 'B' and a digit, such as "B12", which separates them
    // from captions like "Barn name".
    for (const QString &t : AllTexts(r))
        if (t.startsWith('B') && t.size() > 1 && t.at(1).isDigit())
            barns << t;
    for (int i = 1; i <= 1600; ++i)
        expected << "B" + QString::number(i);
    QCOMPARE(barns, expected);
    // The log gets one "included" line per application; the last one, for 1600, ends with a period
    // and CRLF.
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    QCOMPARE(log.count("Application included in Report: "), 1600);
    QVERIFY(log.contains("Application included in Report: 1600.\r\n"));
    QVERIFY(log.contains("Applications selected for printing: 1600"));
    QVERIFY(log.contains("Access to Multiple Animal Report Terminated on: "));
}

void TestAppReports::oneApplicationOfTwoAccounts()
{
    QVERIFY(AddApplication(nullptr, 7, "1234561", {{"FBARNAME", "> FIRST"}}));
    QVERIFY(AddApplication(nullptr, 7, "7654321", {{"FBARNAME", "> SECOND"}}));
    QVERIFY(AddApplication(nullptr, 8, "7654321"));
    // The two accounts share management ID 7. PActNmbr and PAppCode point at the second account's
    // copy, so only that row, at index 1 of the three entries, starts checked.
    PActNmbr = "7654321";
    PAppCode = "7";
    QVERIFY(OpenSelection());
    auto *list = Child<QListWidget>("chlApplications");
    QCOMPARE(list->count(), 3);
    QCOMPARE(CountLine(), QString("Applications selected for printing: 1"));
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    QVERIFY(list->item(1)->text().contains("> SECOND"));
    // An entry shows the management ID right-aligned, the padded barn name, the padded calf name
    // and the status mark "-> OK". The barn name "> FIRST" is chosen to resemble such a mark.
    QCOMPARE(list->item(0)->text(), QString("    7 - > FIRST    - ACME                      -> OK"));
    // Details: the one form of the second account.
    Child<QRadioButton>("rbtDetails")->setChecked(true);
    Click("btnPrintPreview");
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered &details = ReportSeam::rendered().first();
    QCOMPARE(details.Pages.size(), 1);
    QCOMPARE(details.PdfPages, 1);
    // The billing account is printed as the six-digit code "765432", not the account number
    // "7654321".
    QCOMPARE(After(details.Pages.first(), "Billing account:"), QString("765432"));
    QCOMPARE(After(details.Pages.first(), "Barn name:"), QString("> SECOND"));
    // Overview: one line.
    Child<QRadioButton>("rbtOverview")->setChecked(true);
    Click("btnPrintPreview");
    const QStringList overview = AllTexts(ReportSeam::rendered().last());
    QVERIFY(overview.contains("> SECOND"));
    QVERIFY(!overview.contains("> FIRST"));
}

void TestAppReports::statusButtonsReadTheStatus()
{
    // OK, incomplete, warning, no tag; barn names that look like the entry's own marks.
    QVERIFY(AddApplication(nullptr, 1, "1234561", {{"FBARNAME", "-> I"}, {"FAPPISOK", 0}}));
    // FAPPISOK 0 to 3 give OK, incomplete, warning and no tag. The barn and calf names imitate
    // status marks, so the buttons must read the status column and not the entry text.
    QVERIFY(AddApplication(nullptr, 2, "1234561", {{"FBARNAME", "> OK"}, {"FAPPISOK", 1}}));
    QVERIFY(AddApplication(nullptr, 3, "1234561", {{"FAPPISOK", 2}}));
    QVERIFY(AddApplication(nullptr, 4, "1234561", {{"FCALFNAM", "-> OK"}, {"FAPPISOK", 3}}));
    QVERIFY(OpenSelection());
    auto *list = Child<QListWidget>("chlApplications");
    const auto checked = [list] {
        QString s;
        for (int i = 0; i < list->count(); ++i)
            s += list->item(i)->checkState() == Qt::Checked ? '1' : '0';
        return s;
    };
    Click("btnSelectAll");
    Click("btnCompleteApps");
    // Complete checks statuses 0 and 2, Incomplete checks 1 and 2, and Missing tags checks 2 and
    // 3. Each button replaces the previous selection, and the warning (2) is in all three.
    QCOMPARE(checked(), QString("1010")); // the warning stays checked
    QCOMPARE(CountLine(), QString("Applications selected for printing: 2"));
    Click("btnIncompleteApps");
    QCOMPARE(checked(), QString("0110"));
    Click("btnMissingTags");
    QCOMPARE(checked(), QString("0011"));
    Click("btnUnselectAll");
    QCOMPARE(checked(), QString("0000"));
    // With nothing checked, Print preview is disabled.
    QVERIFY(!Child<QPushButton>("btnPrintPreview")->isEnabled());
    // Checking by hand keeps the count.
    list->item(3)->setCheckState(Qt::Checked);
    // Checking an entry by hand updates the count line just as the buttons do.
    QCOMPARE(CountLine(), QString("Applications selected for printing: 1"));
    Click("btnPrintPreview");
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const QStringList t = AllTexts(ReportSeam::rendered().first());
    // "-> OK" is the calf name of application 4. "> OK", the barn name of the unchecked
    // application 2, must not appear.
    QVERIFY(t.contains("-> OK"));
    QVERIFY(t.contains("No tag"));
    QVERIFY(!t.contains("> OK"));
}

void TestAppReports::submittedPage()
{
    const QDateTime first(QDate(2026, 1, 5), QTime(9, 0, 0));
    const QDateTime second(QDate(2026, 2, 5), QTime(9, 0, 0));
    QVERIFY(
        AddApplication(nullptr, 5, "1234561", {{"FACCHIST", "Y"}, {"FDATSUBM", first}, {"FBARNAME", "OLD"}}));
    QVERIFY(AddApplication(nullptr, 5, "1234561",
                           {{"FACCHIST", "Y"}, {"FDATSUBM", second}, {"FBARNAME", "NEW"}}));
    QVERIFY(AddApplication(nullptr, 6, "1234561", {{"FBARNAME", "PENDING"}}));
    // With AppStat true, the window lists submitted applications (FACCHIST 'Y') and leaves out
    // pending ones. Both submissions of ID 5 are listed and application 6 is not, and the status
    // buttons are disabled.
    AppStat = true;
    QVERIFY(OpenSelection());
    QVERIFY(!Child<QPushButton>("btnCompleteApps")->isEnabled());
    QVERIFY(!Child<QPushButton>("btnIncompleteApps")->isEnabled());
    QVERIFY(!Child<QPushButton>("btnMissingTags")->isEnabled());
    auto *list = Child<QListWidget>("chlApplications");
    QCOMPARE(list->count(), 2);
    // The copy submitted second alone.
    list->item(1)->setCheckState(Qt::Checked);
    Click("btnPrintPreview");
    const QStringList t = AllTexts(ReportSeam::rendered().first());
    QVERIFY(t.contains("NEW"));
    QVERIFY(!t.contains("OLD"));
    QVERIFY(t.contains("02/05/2026"));
}

void TestAppReports::registrationForms()
{
    QVERIFY(AddApplication(nullptr, 21, "1234561",
                           {{"FBREETYP", 2},
                            {"FAETTYPE", 1},
                            {"FETFROZN", "Y"},
                            {"FRECDATE", QDate(2025, 5, 1)},
                            {"FTRANDAT", QDate(2025, 5, 8)},
                            {"FRECIPID", "840003009999999"},
                            {"FRECCTRY", "USA"},
                            {"FAMIDCOD", "040003001234567"},
                            {"FCALFEXT", "-ET"},
                            {"FCALFSEX", ""},
                            {"FIDOPTIO", 7},
                            {"FLEFTFRZ", 1},
                            {"FRIGHFRZ", 2},
                            {"FLEFTTAT", 1}}));
    QVERIFY(AddApplication(nullptr, 22, "7654321",
                           {{"FBREETYP", 3},
                            {"FAETTYPE", 1},
                            {"FRECIPID", "840003009999999"},
                            {"FCALFSEX", "M"},
                            {"FIDOPTIO", 5},
                            {"FLEFTTAT", 1},
                            {"FRIGHTAT", 2},
                            {"FAPPISOK", 1}}));
    // Both applications give one portrait page each, in management ID order: 21 (breeding type 2,
    // ET) first, then 22 (type 3, IVF).
    QVERIFY(OpenSelection());
    Click("btnSelectAll");
    Child<QRadioButton>("rbtDetails")->setChecked(true);
    Click("btnPrintPreview");
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.Orientation, QPageLayout::Portrait);
    QCOMPARE(r.Pages.size(), 2);
    QCOMPARE(r.PdfPages, 2);
    const QStringList &et = r.Pages[0];
    const QStringList &ivf = r.Pages[1];
    QVERIFY(et.contains("Registration Form for Animal 21"));
    QVERIFY(et.contains("Application Status : OK, Not Yet Submitted"));
    QCOMPARE(After(et, "Reg/National ID"), QString("040003001234567"));
    // The full name joins the calf name and FCALFEXT: "ACME" plus "-ET" gives "ACME-ET".
    QCOMPARE(After(et, "Full name:"), QString("ACME-ET")); // as the submission record joins it
    // The empty sex prints no value, so the next caption, "Color:", follows directly.
    QCOMPARE(After(et, "Sex:"), QString("Color:"));        // an empty sex prints nothing
    QCOMPARE(After(et, "Breeding type:"), QString("ET"));
    QCOMPARE(After(et, "Embryo transfer type:"), QString("ETS"));
    QCOMPARE(After(et, "ET Frozen:"), QString("Yes"));
    QCOMPARE(After(et, "Transfer date:"), QString("05/08/2025"));
    QCOMPARE(After(et, "Recipient animal:"), QString("840003009999999"));
    // Freeze codes map as left 1 to "Farm+ID" and right 2 to "ID No."; the IVF page shows the same
    // mapping under Tattoos.
    QCOMPARE(After(et, "Freezes"), QString("Left: Farm+ID   Right: ID No."));
    // The ET form prints no tattoo value, so "Freezes" follows the caption.
    QCOMPARE(After(et, "Tattoos"), QString("Freezes"));
    QCOMPARE(After(et, "City, State, Zip:"), QString("Madison, WI 53703"));
    // The ten stored digits 7155551234 print as (715)555-1234.
    QCOMPARE(After(et, "Phone:"), QString("(715)555-1234"));

    QVERIFY(ivf.contains("Application Status : INCOMPLETE, Not Yet Submitted"));
    QCOMPARE(After(ivf, "Sex:"), QString("Male"));
    QCOMPARE(After(ivf, "Breeding type:"), QString("IVF"));
    // For IVF the embryo transfer type prints nothing. The recipient ID stored on application 22
    // does not appear on its page either.
    QCOMPARE(After(ivf, "Embryo transfer type:"), QString("ET Frozen:"));
    QVERIFY(!ivf.contains("840003009999999"));
    QCOMPARE(After(ivf, "Tattoos"), QString("Left: Farm+ID   Right: ID No."));
    // The second account's nine-digit ZIP 537031234 prints as 53703-1234, while the first
    // account's five-digit ZIP prints unchanged.
    QCOMPARE(After(ivf, "City, State, Zip:"), QString("Madison, WI 53703-1234"));
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    QVERIFY(log.contains("SINGLE ANIMAL REPORT ACCESS"));
    // The log gets the single-animal access header and one line per form, in the order the forms
    // were printed.
    QVERIFY(log.contains("Registration Form for Animal: 21.\r\nRegistration Form for Animal: 22.\r\n"));
}

void TestAppReports::entryScreenPrintsTheShownApplication()
{
    QVERIFY(AddApplication(nullptr, 31, "1234561", {{"FBARNAME", "MINE"}}));
    QVERIFY(AddApplication(nullptr, 31, "7654321", {{"FBARNAME", "OTHER"}}));
    Pendings = true;
    // Both accounts have an application 31. The entry screen opens on the one chosen by PActNmbr,
    // and Print must print that one alone: one page with barn name OTHER, not MINE.
    PActNmbr = "7654321";
    PAppCode = "31";
    TFrmManualApps screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.StoredAccNmbr().trimmed(), QString("7654321"));
    auto *print = screen.findChild<QPushButton *>("btnPrint");
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.Pages.size(), 1);
    QVERIFY(r.Pages.first().contains("Registration Form for Animal 31"));
    QCOMPARE(After(r.Pages.first(), "Barn name:"), QString("OTHER"));
    screen.close();
}

void TestAppReports::overviewInSpanish()
{
    QVERIFY(AddApplication(nullptr, 41, "1234561", {{"FAPPISOK", 1}, {"FCALFEXT", "-TW"}}));
    // Both the flag and the applied translation are switched. Pre-checking application 41 through
    // PActNmbr and PAppCode gives a count of 1 without using Select all.
    FLanguage = 2;
    ApplyLanguage(2);
    PActNmbr = "1234561";
    PAppCode = "41";
    QVERIFY(OpenSelection());
    QCOMPARE(CountLine(), QString("Aplicaciones elegidas para imprimir: 1"));
    Click("btnPrintPreview");
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.PrintTitle, QString::fromUtf8("Resumen de aplicaciones"));
    const QStringList &p = r.Pages.first();
    for (const char *t : {"ID Reg/Nacional", "Pendiente", "Incompleta", "Pag. 1", "ACME-TW"})
        QVERIFY2(p.contains(QString::fromUtf8(t)), t);
    // One date form on the page: the footer's date is month first as the applications' dates.
    const QStringList printed = p.filter(QStringLiteral("Impreso en "));
    QCOMPARE(printed.size(), 1);
    QVERIFY2(QRegularExpression("^Impreso en \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")
                 .match(printed.first())
                 .hasMatch(),
             qPrintable(printed.first()));
    // Yesterday's date is also accepted, in case the report was printed just before midnight and
    // checked just after it.
    QVERIFY(
        printed.first().startsWith("Impreso en " + QDate::currentDate().toString("MM/dd/yyyy")) ||
        printed.first().startsWith("Impreso en " + QDate::currentDate().addDays(-1).toString("MM/dd/yyyy")));
}

// QTEST_MAIN creates the QApplication the widgets need and runs every test slot with init and
// cleanup around it.
QTEST_MAIN(TestAppReports)
#include "tst_appreports.moc"
