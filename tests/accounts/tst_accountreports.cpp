// The herd account profile report and the user sire list, opened from their screens' Print
// buttons and rendered through the report seam.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "accounts/HerdAccountReport.h"
#include "accounts/ServiceSireForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"
#include "core/UserOptions.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// A profile: ID option, tag series option, custom tag option and order-tags flag as given.
bool AddProfile(const QString &nmbr, int idOption, int tagSers, int tagAssn, bool orderTags,
                const QString &typNmbr = QString())
{
    // Inserts one HERD_ACCOUNT row with fixed farm details and returns ExecSql's result for
    // QVERIFY. FACCCODE is the first six characters of nmbr, so "12345601" becomes "123456", which
    // is the code the report heading prints. The email is stored with surrounding spaces and the
    // phone without dashes, which lets the report's trimming and formatting be checked. Tattoo
    // sides (1, 2) and freeze sides (2, 1) are also fixed here.
    return ExecSql(
        "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FADDRESS, FACCCITY, FACCSTAT, "
        "FACCZIPC, FACCPHON, FACCEMAL, FIDOPTON, FREGTYPE, FPEDRQST, FREQCERT, FTAGLEAR, FTAGREAR, "
        "FTATLEAR, FTATREAR, FFRZLSID, FFRZRSID, FNAMEOPT, FNAMEOP1, FNAMEOP2, FNAMEOP3, FACCPREF, "
        "FACCBREE, FTAGSERS, FTAGASSN, FUSDATAG, FOVPRTAG, FALWRUSH, FSUBCOUN, FTYPNMBR) Values ("
        ":CODE, '1', :NMBR, 'Smith Farm', '12 Elm St', 'Madison', 'WI', '53703', '7155551234', "
        "' smith@example.com ', :IDOPT, 1, 0, 'Y', 'Y', 'N', 1, 2, 2, 1, 1, 1, 2, 0, 'ACME', 0, :SERS, "
        ":ASSN, 'N', :OVR, 'N', 0, :TYP)",
        {{"CODE", nmbr.left(6)},
         {"NMBR", nmbr},
         {"IDOPT", idOption},
         {"SERS", tagSers},
         {"ASSN", tagAssn},
         {"OVR", orderTags ? "Y" : "N"},
         {"TYP", typNmbr}});
}

// Returns the first text that starts with start, or an empty string when none does. Callers use
// isEmpty() to mean "not printed". Prefix matching is needed because some report texts join
// several lines or end in a printed date, so an exact contains() cannot find them.
QString Find(const QStringList &texts, const QString &start)
{
    for (const QString &t : texts)
        if (t.startsWith(start))
            return t;
    return QString();
}
} // namespace

class TestAccountReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Builds a fresh program folder and connects to its database before the reference arrays load
    // and the log opens. It then turns on and empties the dialog and report seams, so each test
    // sees only its own captured dialogs and rendered reports. Rendered PDFs go into m_pdfs. The
    // globals are reset so an account number or Spanish language left by an earlier test does not
    // carry over.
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
        AskCommt = false;
        PActNmbr.clear();
        FLanguage = 1;
    }
    // Closes the screens while the database still exists, then restores language 1 because one
    // test switches to Spanish. The log is closed before the folder holding it is removed.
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

    void profileReportFromThePrintButton();
    void profileReportTagBoxes_data();
    void profileReportTagBoxes();
    void profileReportInSpanish();
    void userSireListInOrder();
    void emptyUserSireList();

private:
    // Opens the profile screen on nmbr, presses Print and gives the one page printed.
    QStringList PrintProfile(const QString &nmbr)
    {
        // The profile screen reads PActNmbr to pick its account, so it must be set before the
        // screen is built.
        PActNmbr = nmbr;
        TFrmAccountProfile screen;
        screen.show();
        // An unexposed window yields an empty page, so every later contains() check fails.
        if (!QTest::qWaitForWindowExposed(&screen))
            return {};
        auto *print = screen.findChild<QPushButton *>("btnPrint");
        // Failures come back as a one-text page, so the caller's QVERIFY2 prints the reason
        // through page.join.
        if (!print || !print->isEnabled())
            return {QStringLiteral("Print disabled")};
        QTest::mouseClick(print, Qt::LeftButton);
        screen.close();
        // Pressing Print must render exactly one report; otherwise the count is returned as the
        // page.
        if (ReportSeam::rendered().size() != 1)
            return {QStringLiteral("rendered %1 reports").arg(ReportSeam::rendered().size())};
        const ReportSeam::Rendered &r = ReportSeam::rendered().first();
        // PdfPages counts the pages in the PDF and Pages holds each page's texts; the profile must
        // fit on one page of both.
        if (r.PdfPages != 1 || r.Pages.size() != 1)
            return {QStringLiteral("%1 pages").arg(r.PdfPages)};
        return r.Pages.first();
    }
    // Recreated in init and dropped in cleanup, so every test gets an empty database.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Lives as long as the test object, so every test's PDFs share one directory.
    QTemporaryDir m_pdfs;
};

// Of the three series, TS0002 is inactive and must not print. TS0003 stores a 14-digit national
// ID, which must print padded to 15 digits: 40003001234567 becomes 040003001234567.
void TestAccountReports::profileReportFromThePrintButton()
{
    // ID option 5 (tags and tattoos), the account's own series and animal groups.
    QVERIFY(AddProfile("12345601", 5, 2, 3, false));
    // The one tag type used by both animal groups below, so its description is listed twice.
    QVERIFY(ExecSql(
        "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
        "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Yellow Maxi', 0, 0, 0, 0, 0, -1, -1, "
        "-1, -1)"));
    // The padded description " Heifers " is expected to print trimmed as "Heifers".
    QVERIFY(ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values ('TS0001', ' Heifers ', '12345601', 1, 99, 840003001234567, 840003001234665, "
        "'Y')"));
    QVERIFY(ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values ('TS0002', 'Old', '12345601', 100, 199, 12345, 12444, 'N')"));
    QVERIFY(ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values ('TS0003', 'Iso', '12345601', 200, 209, 40003001234567, 40003001234576, "
        "'Y')"));
    for (const char *g : {"Bulls", "Cows"})
        QVERIFY(ExecSql(
            "Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
            "FREGSTAT, FCALFSEX, FANBULST, FANDAMST) Values ('TA0001', :D, '12345601', 'TT0001', 1, 50, 3, "
            "0, 1, 2)",
            {{"D", g}}));

    const QStringList page = PrintProfile("12345601");
    QCOMPARE(ReportSeam::rendered().first().PrintTitle, QString("Herd Account Profile"));
    QCOMPARE(ReportSeam::rendered().first().Orientation, QPageLayout::Portrait);
    // The heading uses the six-character account code, not the full eight-character number.
    QVERIFY2(page.contains("Registration Form for Account Profile 123456 - Smith Farm"),
             qPrintable(page.join('|')));
    // These follow from AddProfile's values. 'WI' prints as "Wisconsin" and '7155551234' as
    // "715-555-1234". The email prints trimmed. Tag ears 'Y' and 'N' print as "Left: Yes   Right:
    // No". Tattoo sides 1 and 2 print as "Left: Farm+ID   Right: ID No.".
    for (const char *t : {"Herd Owner Profile", "Wisconsin", "715-555-1234", "smith@example.com", "Herdbook",
                          "Automatically generate names", "ACME", "Tag 'n Tattoos", "Left: Yes   Right: No",
                          "Left: Farm+ID   Right: ID No.", "Left: (N/A)   Right: (N/A)",
                          "More than one profile, each with specific Tag Series.",
                          "More than One Profile with specific animal groups in each profile.",
                          "You have never submitted applications for this Profile."})
        QVERIFY2(page.contains(t), t);
    // Active series only, in code order, national IDs as text with their leading zeros.
    QCOMPARE(Find(page, "Heifers"), QString("Heifers : 1 - 99 > 840003001234567 - 840003001234665\n"
                                            "Iso : 200 - 209 > 040003001234567 - 040003001234576"));
    // Both groups print in one text, separated by a newline, so one Find returns the whole block.
    QCOMPARE(Find(page, "Bulls"), QString("Bulls : 1 - 50 ; Don't Care ; Male ; not missing ; irrelevant\n"
                                          "Cows : 1 - 50 ; Don't Care ; Male ; not missing ; irrelevant"));
    // Two groups of one tag type list it twice.
    const QString types = Find(page, "* Yellow Maxi - ");
    // Counts the occurrences inside the single text that lists the tag types.
    QCOMPARE(types.count("* Yellow Maxi - "), 2);
    // The footer: the fixed program name, the date and time of printing as the dates print.
    QVERIFY(page.contains("Tarvo ID"));
    // The footer carries the fixed program name and no version line.
    QVERIFY(Find(page, "TarvoID (Version").isEmpty());
    // Matches two digits, two digits and four digits, then hours and minutes, with a space after
    // "Printed on".
    QVERIFY2(QRegularExpression("^Printed on \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")
                 .match(Find(page, "Printed on"))
                 .hasMatch(),
             qPrintable(Find(page, "Printed on")));

    // The report writes its start and end lines to the log file opened in init.
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    QVERIFY(log.contains("HERD ACCOUNT REPORT ACCESS"));
    QVERIFY(log.contains("Access to Herd Account Report Initiated on: "));
    QVERIFY(log.contains("Registration Form for Animal: 123456 - Smith Farm."));
    QVERIFY(log.contains("Access to Herd Account Report Terminated on: "));
    // Printing leaves the selected account number unchanged.
    QCOMPARE(PActNmbr, QString("12345601"));
}

void TestAccountReports::profileReportTagBoxes_data()
{
    QTest::addColumn<int>("idOption");
    QTest::addColumn<bool>("orderTags");
    QTest::addColumn<int>("tagAssn");
    QTest::addColumn<QString>("customText");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("freezes");
    // ID options without tags print the "none" texts whatever the options.
    QTest::newRow("photos") << 1 << false << 3 << "-- No Custom Tags Options Selected --"
                            << "(No Animal Groups Assigned)"
                            << "(No Tag Type Assigned)"
                            << "Left: (N/A)   Right: (N/A)";
    QTest::newRow("RFID") << 6 << false << 1 << "-- No Custom Tags Options Selected --"
                          << "(No Animal Groups Assigned)"
                          << "(No Tag Type Assigned)"
                          << "Left: (N/A)   Right: (N/A)";
    // The order-tags flag opens them.
    QTest::newRow("photos, order tags") << 1 << true << 1 << "One Custom Tag in this Profile."
                                        << "(No Animal Groups Assigned)"
                                        << "Red Button - "
                                        << "Left: (N/A)   Right: (N/A)";
    // Shared animal groups when none exist keep the "none" texts.
    QTest::newRow("no shared groups")
        << 4 << false << 2 << "More than One Custom Tag Type. Animal Groups Defined."
        << "(No Animal Groups Assigned)"
        << "(No Tag Type Assigned)"
        << "Left: (N/A)   Right: (N/A)";
    // Freeze sides 2 and 1 print as "Left: ID No.   Right: Farm+ID", so 1 means Farm+ID and 2
    // means ID No., the same as for tattoos.
    QTest::newRow("freeze brands") << 7 << false << 0 << "No Custom Tags ordered."
                                   << "(No Animal Groups Assigned)"
                                   << "(No Tag Type Assigned)"
                                   << "Left: ID No.   Right: Farm+ID";
}

void TestAccountReports::profileReportTagBoxes()
{
    QFETCH(int, idOption);
    QFETCH(bool, orderTags);
    QFETCH(int, tagAssn);
    QFETCH(QString, customText);
    QFETCH(QString, groups);
    QFETCH(QString, types);
    QFETCH(QString, freezes);
    QVERIFY(ExecSql(
        "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
        "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0002', 'Red Button', 0, 0, 0, 1, 0, -1, -1, "
        "-1, -1)"));
    // Tag series option 3 is used, but no TAG_SERIES rows exist for this account.
    QVERIFY(AddProfile("65432101", idOption, 3, tagAssn, orderTags, "TT0002"));
    const QStringList page = PrintProfile("65432101");
    QVERIFY2(page.contains(customText), qPrintable(page.join('|')));
    QVERIFY(page.contains(groups));
    // Texts starting with "(" are whole "none" lines, matched exactly. The others are line
    // prefixes, matched through Find.
    if (!types.startsWith("("))
        QVERIFY(!Find(page, types).isEmpty());
    else
        QVERIFY(page.contains(types));
    QVERIFY(page.contains(freezes));
    // Only ID option 5 (tags and tattoos) prints tattoo sides.
    if (idOption != 5)
        QVERIFY(page.contains("Left: (N/A)   Right: (N/A)")); // tattoos
    // The tag series box opens only for ordered tags or ID options 4 and 7. For example, the "no
    // shared groups" row (option 4) must not show "-- No Tag Series Options Selected --", while
    // "photos" (option 1, no flag) must show it.
    const bool tagBoxes = orderTags || idOption == 4 || idOption == 7;
    QCOMPARE(page.contains("-- No Tag Series Options Selected --"), !tagBoxes);
    QVERIFY(page.contains("(No Tag Series Available)")); // no shared series exist
}

void TestAccountReports::profileReportInSpanish()
{
    QVERIFY(AddProfile("12345601", 4, 1, 0, false));
    // The five-digit phone '71555' prints as "715-55-". Only the year of the last-application
    // timestamp is checked below.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FDATLAAP = '2026-03-04 10:00:00', FACCPHON = '71555'"));
    FLanguage = 2;
    // Both the global and the applied translations are switched before the screen is built, so its
    // captions and the report come out in Spanish.
    ApplyLanguage(2);
    const QStringList page = PrintProfile("12345601");
    QCOMPARE(ReportSeam::rendered().first().PrintTitle, QString::fromUtf8("Perfil de Cuenta del Hato"));
    QVERIFY2(page.contains("Formulario de Registro para Perfil de Cuenta 123456 - Smith Farm"),
             qPrintable(page.join('|')));
    for (const char *t :
         {"ID Etiqueta (2 etiq.)", "Herdbook", "Recibir Pedigrís",
          "Nros. de ID Nacional son DHIA u otra fuente. O etiquetas no están secuencialmente, c/ "
          "Aplicación DEBE tener # ID Nacional o RFID.",
          "No se ordenaron Etiquetas Personales.", "715-55-"})
        QVERIFY2(page.contains(QString::fromUtf8(t)), t);
    QVERIFY(
        !Find(page, QString::fromUtf8("Ultima fecha de aplicaciones enviadas para éste Perfíl: ")).isEmpty());
    QVERIFY(Find(page, QString::fromUtf8("Ultima fecha")).contains("2026"));
    QVERIFY(!Find(page, "Impreso en ").isEmpty());
}

void TestAccountReports::userSireListInOrder()
{
    // The rows are stored out of NAAB order, and one has an empty NAAB code, so the printed order
    // shows the report's sorting.
    for (const auto &s : QList<QStringList>{{"7HO0300", "840003000000300", "USA", "Cx", "SHORT C", "LONG C"},
                                            {"1HO0100", "840003000000100", "USA", "Ax", "SHORT A", "LONG A"},
                                            {"", "CAN000000000200", "CAN", "Bx", "SHORT B", "LONG B"}})
        QVERIFY(ExecSql(
            "Insert Into USER_SIRES (FREGNAAB, FREGNUMB, FSIRCOUN, FUSENAME, FSHONAME, FLONNAME) Values "
            "(:A, :B, :C, :D, :E, :F)",
            {{"A", s[0]}, {"B", s[1]}, {"C", s[2]}, {"D", s[3]}, {"E", s[4]}, {"F", s[5]}}));
    TFrmServiceSire screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *print = screen.findChild<QPushButton *>("btnPrint");
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    // One click renders exactly one report, captured by the report seam.
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.PrintTitle, QString("User Sire List"));
    QCOMPARE(r.Orientation, QPageLayout::Portrait);
    const QStringList &page = r.Pages.first();
    QVERIFY(page.contains("TARVO User Sire List"));
    for (const char *c :
         {"NAAB", "Registration", "Country", "User Name", "Short Name", "Long Name", "Page 1"})
        QVERIFY2(page.contains(c), c);
    // By NAAB code (the sire without one first), each line's values in column order.
    QStringList longNames;
    // Long names are the easiest values to spot, so their order gives the row order: the empty
    // NAAB first, then 1HO0100, then 7HO0300.
    for (const QString &t : page)
        if (t.startsWith("LONG "))
            longNames << t;
    QCOMPARE(longNames, QStringList({"LONG B", "LONG A", "LONG C"}));
    // Within a row, the NAAB code appears before the registration and the registration before the
    // short name, following the column order.
    QVERIFY(page.indexOf("1HO0100") < page.indexOf("840003000000100"));
    QVERIFY(page.indexOf("840003000000100") < page.indexOf("SHORT A"));
    QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("Access to User Sires List Initiated on: "));
}

// With no USER_SIRES rows, the list still renders one page with the heading, the column captions
// and the page number. Its footer puts a colon after "Printed on", unlike the profile report.
void TestAccountReports::emptyUserSireList()
{
    TFrmServiceSire screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::mouseClick(screen.findChild<QPushButton *>("btnPrint"), Qt::LeftButton);
    QCOMPARE(ReportSeam::rendered().size(), 1);
    const ReportSeam::Rendered &r = ReportSeam::rendered().first();
    QCOMPARE(r.PdfPages, 1);
    QVERIFY(r.Pages.first().contains("TARVO User Sire List"));
    QVERIFY(r.Pages.first().contains("Long Name"));
    QVERIFY(r.Pages.first().contains("Page 1"));
    QVERIFY2(QRegularExpression("^Printed on: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")
                 .match(Find(r.Pages.first(), "Printed on"))
                 .hasMatch(),
             qPrintable(Find(r.Pages.first(), "Printed on")));
}

// QTEST_MAIN builds the QApplication that the screens and modal checks need.
QTEST_MAIN(TestAccountReports)
#include "tst_accountreports.moc"
