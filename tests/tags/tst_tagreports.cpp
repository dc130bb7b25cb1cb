// The tag type, tag series and animal group overviews, opened from the Print buttons of their
// screens and rendered through the report seam.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoReport.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "tags/TagAssignment.h"
#include "tags/TagAssignmentForm.h"
#include "tags/TagSeries.h"
#include "tags/TagSeriesForm.h"
#include "tags/TagTypeForm.h"
#include "tags/TagTypes.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A tag type of the given tag count, print format, colour, size, back and first label lines.
bool AddTagType(const QString &code, const QString &name, int count, int format, int colour, int size,
                int back, int l1, int l2 = -1)
{
    // Only the first line of each label is passed in; both second lines are always stored as -1,
    // and l2 defaults to -1 as well.
    return ::AddTagType(code, name,
                        {{"FTAGCOUN", count},
                         {"FTAGFRNT", format},
                         {"FTAGCOLR", colour},
                         {"FTAGSIZE", size},
                         {"FTAGBACK", back},
                         {"FLB1LIN1", l1},
                         {"FLB1LIN2", -1},
                         {"FLB2LIN1", l2},
                         {"FLB2LIN2", -1}});
}

// Only the start national ID is given. The end is derived as national + (end - start): for
// 500..510 and 840003001234567 it is 840003001234577, the value the report must print.
bool AddSeries(const QString &code, const QString &name, const QVariant &owner, int start, int end,
               qint64 national, bool active = true)
{
    // The national IDs go in as double, as the FSTRAMID and FENDAMID columns take them. A double
    // holds every integer below 2^53, so 15-digit IDs pass through exactly.
    return ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values (:C, :N, :A, :S, :E, :SA, :EA, :F)",
        {{"C", code},
         {"N", name},
         {"A", owner},
         {"S", start},
         {"E", end},
         {"SA", double(national)},
         {"EA", double(national + end - start)},
         {"F", active ? "Y" : "N"}});
}

// Clicks Print on a screen and gives the one report rendered.
template <class Screen> ReportSeam::Rendered PrintFrom(Screen &screen, bool onTop = false)
{
    // The window must be shown and exposed before its Print button can take a mouse click.
    screen.show();
    // Changing the window flags hides a shown widget in Qt, so the screen is shown a second time
    // after the stay-on-top hint is set.
    if (onTop) {
        screen.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        screen.show();
    }
    // An empty Rendered makes the caller's title and band checks fail instead of reading a window
    // that never appeared.
    if (!QTest::qWaitForWindowExposed(&screen))
        return {};
    auto *print = screen.template findChild<QPushButton *>("btnPrint");
    // A missing or disabled Print button gives a report titled "Print disabled". The caller's
    // title check then names the cause.
    if (!print || !print->isEnabled()) {
        ReportSeam::Rendered none;
        none.PrintTitle = QStringLiteral("Print disabled");
        return none;
    }
    // The seam is cleared right before the click, so only this click's reports are counted.
    // Anything but exactly one report gives an empty Rendered.
    ReportSeam::clear();
    QTest::mouseClick(print, Qt::LeftButton);
    return ReportSeam::rendered().size() == 1 ? ReportSeam::rendered().first() : ReportSeam::Rendered{};
}

// Every text of the report, page after page.
QStringList Texts(const ReportSeam::Rendered &r)
{
    QStringList all;
    for (const QStringList &p : r.Pages)
        all << p;
    return all;
}

void CheckBands(const ReportSeam::Rendered &r, const QString &pageTitle, const QStringList &captions,
                const QString &page)
{
    // Every check below is repeated on each page, so an empty report would otherwise pass. The
    // captured pages must also match the PDF's page count.
    QVERIFY(!r.Pages.isEmpty());
    QCOMPARE(r.PdfPages, r.Pages.size());
    // Layout is indexed like Pages. The index of the current page comes from its address minus the
    // start of Pages.
    for (const QStringList &p : r.Pages) {
        QVERIFY2(p.contains(pageTitle), qPrintable(p.join('|')));
        for (const QString &c : captions)
            QVERIFY2(p.contains(c), qPrintable(c));
        // The column captions are italic, not bold.
        for (const TReportText &t : r.Layout.at(&p - r.Pages.constData()))
            if (captions.contains(t.Text))
                QVERIFY2(t.Font.italic() && !t.Font.bold(), qPrintable(t.Text));
        // Each page carries the program version and a "Printed on " or "Impreso en " footer,
        // whichever the active language gives.
        QVERIFY(p.contains(TarvoVersionString()));
        bool printed = false;
        for (const QString &t : p)
            printed |= t.startsWith(IsSpanish() ? "Impreso en " : "Printed on ");
        QVERIFY(printed);
    }
    // Only the first page's number is checked, as the caller's page word followed by 1 (for
    // example "Page 1" or "Pag. 1").
    QVERIFY(r.Pages.first().contains(page + "1"));
}
} // namespace

// Each test prints one overview from a fresh database and checks its title, orientation, bands,
// row order and row texts. Some tests also check the access lines written to the activity log.
class TestTagReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh program folder and database and a log opened for appending. Both
    // seams are enabled and cleared, with PDFs written into m_pdfs. The option globals are reset
    // so that no test inherits another's.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ReportSeam::setEnabled(true, m_pdfs.path());
        ReportSeam::clear();
        AskCommt = false;
        ConfDele = false;
        PTagType.clear();
        // Tag series choice 3 and tag assignment choice 2 are set with no account number, the
        // state every report test starts from.
        TagSerPr = 3;
        TagAccNr.clear();
        TagAssPr = 2;
        PAssnAcc.clear();
    }
    void cleanup()
    {
        // The Spanish test switches both the applied language and FLanguage, so both are put back
        // to English. The log is closed before the folder holding it is removed.
        ApplyLanguage(1);
        FLanguage = 1;
        TarvoLogClose();
        m_folder.reset();
        ReportSeam::setEnabled(false);
        DialogSeam::setEnabled(false);
    }

    void tagTypesOverview()
    {
        // Custom 1 Line on two tags, tag 2 line 1 the prefix, and a plain type; listed by code.
        QVERIFY(AddTagType("TT0002", "Green Two", 1, 3, 5, 4, 1, 9, 8));
        // The types are inserted in reverse code order, so the check below shows the report sorts
        // by code (TT0001 first) and not by insertion.
        QVERIFY(AddTagType("TT0001", "Yellow One", 0, 0, 0, 4, 0, -1));
        TFrmTagType screen;
        const ReportSeam::Rendered r = PrintFrom(screen);
        QCOMPARE(r.PrintTitle, QString("Tag Types Information"));
        QCOMPARE(r.Orientation, QPageLayout::Landscape);
        CheckBands(r, "Tag Types Overview", {"Tag Type Name", "Tag Type Description"}, "Page ");
        const QStringList t = Texts(r);
        QVERIFY(t.indexOf("Yellow One") < t.indexOf("Green Two"));
        TTagTypeRecord green;
        QVERIFY(ReadTagType("TT0002", green));
        // The description column is exactly the generated description of the stored record, read
        // back through ReadTagType. It is found as the text right after the type name.
        const QString description = AutoGenerateTagDescription(green);
        QVERIFY(description.endsWith(", Tag 2 Custom Line: Prefix"));
        QCOMPARE(t.at(t.indexOf("Green Two") + 1), description);
        // The report's log section gives a header plus one start line and one end line around the
        // preview.
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("TAG TYPES REPORT ACCESS"));
        QVERIFY(log.contains("Access to Tag Types Report Initiated on: "));
        QVERIFY(log.contains("Access to Tag Types Report Terminated on: "));
    }

    void emptyTagTypesOverview()
    {
        // With no tag types the report still gives one page carrying the title, captions, version,
        // footer and "Page 1".
        TFrmTagType screen;
        const ReportSeam::Rendered r = PrintFrom(screen);
        QCOMPARE(r.PdfPages, 1);
        CheckBands(r, "Tag Types Overview", {"Tag Type Name", "Tag Type Description"}, "Page ");
    }

    void tagSeriesOverview()
    {
        // The shared series reuses code TS0001 with no owner. A series code only has to be unique
        // per owner.
        QVERIFY(AddSeries("TS0001", "Account late", "12345601", 500, 510, 840003001234567));
        QVERIFY(AddSeries("TS0002", "Account early", "12345601", 10, 20, 40003001234567, false));
        QVERIFY(AddSeries("TS0001", "Shared", QVariant(), 1, 9, 12345678));
        TFrmTagSeries screen(nullptr);
        // The screen is put on top first, to show the preview lowers every stay-on-top window and
        // the screen gets its hint back afterwards.
        const ReportSeam::Rendered r = PrintFrom(screen, true);
        QCOMPARE(r.PrintTitle, QString("Tag Series Information"));
        QCOMPARE(r.Orientation, QPageLayout::Portrait);
        CheckBands(r, "Tag Series Overview",
                   {"Tag Series Name", "Herd Account Nr.", "Start Management ID.", "End Management ID.",
                    "Start National ID.", "End National ID.", "Status"},
                   "Page ");
        const QStringList t = Texts(r);
        // By account number, then start management ID.
        const qsizetype early = t.indexOf("Account early"), late = t.indexOf("Account late"),
                        shared = t.indexOf("Shared");
        QVERIFY(early >= 0 && early < late);
        QVERIFY(shared >= 0);
        // The herd account prints as the first six digits of "12345601". The 14-digit national IDs
        // gain a leading zero to 15 digits, and the inactive series reads INACTIVE.
        QCOMPARE(t.mid(early, 7), QStringList({"Account early", "123456", "10", "20", "040003001234567",
                                               "040003001234577", "INACTIVE"}));
        QCOMPARE(t.mid(late, 7), QStringList({"Account late", "123456", "500", "510", "840003001234567",
                                              "840003001234577", "ACTIVE"}));
        // A series with no owner prints GENERIC. Its 8-digit national IDs stay unpadded, the end
        // being 12345678 + 8.
        QCOMPARE(t.mid(shared, 7),
                 QStringList({"Shared", "GENERIC", "1", "9", "12345678", "12345686", "ACTIVE"}));
        // No window stayed on top during the preview; the screen is on top again afterwards.
        QVERIFY(!r.AnyWindowOnTop);
        QVERIFY(screen.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("Access to Tag Series Report Terminated on: "));
    }

    void tagSeriesOverviewInSpanish()
    {
        QVERIFY(AddSeries("TS0001", "Compartida", QVariant(), 1, 9, 12345678));
        // FLanguage and the applied language are both switched, and cleanup restores both.
        FLanguage = 2;
        ApplyLanguage(2);
        TFrmTagSeries screen(nullptr);
        const ReportSeam::Rendered r = PrintFrom(screen);
        QCOMPARE(r.PrintTitle, QString::fromUtf8("Información de Series de Etiquetas"));
        CheckBands(r, "Listado de las Series de Etiquetas",
                   {"Nombre de la Serie", QString::fromUtf8("Número de Cuenta"), "ID. Administrativo Inicial",
                    "ID. Administrativo Final", "ID. Nacional Inicial", "ID. Nacional Final", "Estado"},
                   "Pag. ");
        const QStringList t = Texts(r);
        QCOMPARE(t.mid(t.indexOf("Compartida"), 7),
                 QStringList({"Compartida", "GENERICO", "1", "9", "12345678", "12345686", "ACTIVA"}));
    }

    void animalGroupsOverview()
    {
        QVERIFY(AddTagType("TT0001", "Yellow One", 0, 0, 0, 4, 0, -1));
        // Heifers has no account and points at the existing type TT0001.
        QVERIFY(ExecSql(
            "Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
            "FREGSTAT, FCALFSEX, FANBULST, FANDAMST) Values ('TA0001', 'Heifers', NULL, 'TT0001', 1, 100, 1, "
            "1, 2, 2)"));
        // Bulls belongs to account 12345601 and names type TT0009, which was never added.
        QVERIFY(ExecSql(
            "Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
            "FREGSTAT, FCALFSEX, FANBULST, FANDAMST) Values ('TA0001', 'Bulls', '12345601', 'TT0009', 0, 0, "
            "3, 0, 2, 2)"));
        TFrmTagAssignment screen(nullptr);
        const ReportSeam::Rendered r = PrintFrom(screen);
        QCOMPARE(r.PrintTitle, QString("Animal Groups Information"));
        QCOMPARE(r.Orientation, QPageLayout::Landscape);
        CheckBands(r, "Animal Groups Overview",
                   {"Animal Group Name", "Herd Account", "Animal Group Description"}, "Page ");
        const QStringList t = Texts(r);
        // The rule text is built by ExplainRule from the type name and the stored columns. For
        // Bulls the last two arguments, 0 and 3, are its FCALFSEX and FREGSTAT.
        QCOMPARE(t.mid(t.indexOf("Heifers"), 3),
                 QStringList({"Heifers", "GENERIC", ExplainRule("Yellow One", 1, 100, 2, 2, 1, 1)}));
        // The tag type of this rule was deleted: explained with an empty tag type name.
        QCOMPARE(t.mid(t.indexOf("Bulls"), 3),
                 QStringList({"Bulls", "123456", ExplainRule("", 0, 0, 2, 2, 0, 3)}));
        // By account number: the engine puts the shared rule (no account) first.
        QVERIFY(t.indexOf("Heifers") < t.indexOf("Bulls"));
        // The animal group report logs under the tag assignments heading.
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("TAG ASSIGNMENTS REPORT ACCESS"));
    }

private:
    // Replaced in each init, so every test function starts on its own database copy.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Made once per test object. The report seam writes its PDFs here, and they are removed with
    // the object.
    QTemporaryDir m_pdfs;
};

QTEST_MAIN(TestTagReports)
#include "tst_tagreports.moc"
