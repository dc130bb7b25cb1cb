// The report layer: pages laid out with header, column captions and footer on every page,
// wrapped rows, the summary band, form pages, PDF files written whole, and the preview seam.
#include "ReportLayoutCheck.h"
#include "TestSupport.h"

#include "TarvoMessages.h"
#include "TarvoReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {
// Builds a portrait table of three columns, with Count right-aligned. Rows are numbered from 1 as
// "Row n", "Text of row n" and n. With no rows, only the header, captions and footer are left.
TReport TableReport(int rows)
{
    TReport r(QStringLiteral("Test Information"), QPageLayout::Portrait);
    r.PageTitle = QStringLiteral("Test Overview");
    r.Columns = {{QStringLiteral("Name"), 1},
                 {QStringLiteral("Description"), 3},
                 {QStringLiteral("Count"), 1, Qt::AlignRight}};
    for (int i = 1; i <= rows; ++i)
        r.AddRow(
            {QStringLiteral("Row %1").arg(i), QStringLiteral("Text of row %1").arg(i), QString::number(i)});
    r.FooterLeft = QStringLiteral("Version X");
    // ReportPageToken is replaced by each page's number, which the checks read as "Page 1", "Page
    // 2" and so on.
    r.FooterCenter = QStringLiteral("Page ") + ReportPageToken;
    r.FooterRight = QStringLiteral("Printed on today");
    return r;
}

// The position of each "Row n" text over all pages, in the order laid out.
QStringList RowTexts(const QList<QStringList> &pages)
{
    // Only texts beginning "Row " are kept, so header, caption, footer and description texts drop
    // out. The result is the first column of every row in layout order.
    QStringList rows;
    for (const QStringList &p : pages)
        for (const QString &t : p)
            if (t.startsWith(QStringLiteral("Row ")))
                rows << t;
    return rows;
}
} // namespace

// All tests share one temporary folder, so each test writes under its own file names.
class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Both seams keep what they record between calls. Clearing them before each test stops one
        // test's previews or dialogs from showing up in the next.
        ReportSeam::clear();
        DialogSeam::clear();
    }

    void everyPageRepeatsHeaderCaptionsAndFooter()
    {
        TReport r = TableReport(300);
        const QString pdf = m_dir.filePath("many.pdf");
        QVERIFY(r.WritePdf(pdf));
        const QList<QStringList> &pages = r.PageTexts();
        // 300 rows must fill at least three pages, so the repeated parts are checked across
        // several page breaks.
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        // The pages written to the PDF match the laid-out pages one for one.
        QCOMPARE(PdfPageCount(pdf), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            // QStringList::contains matches whole entries, so each check looks for a whole drawn
            // text, not a substring of one.
            QVERIFY(pages[i].contains("Test Overview"));
            QVERIFY(pages[i].contains("Name"));
            QVERIFY(pages[i].contains("Description"));
            QVERIFY(pages[i].contains("Version X"));
            QVERIFY(pages[i].contains("Printed on today"));
            QVERIFY(pages[i].contains(QStringLiteral("Page %1").arg(i + 1)));
        }
        QStringList expected;
        for (int i = 1; i <= 300; ++i)
            expected << QStringLiteral("Row %1").arg(i);
        // Every row appears exactly once and in order, so no row is lost or repeated at a page
        // break.
        QCOMPARE(RowTexts(pages), expected);
        // The .part file used while writing is gone once the write succeeds.
        QVERIFY(!QFile::exists(pdf + ".part"));
    }

    void emptyReportPrintsHeaderAndFooter()
    {
        TReport r = TableReport(0);
        r.Summary = {QStringLiteral("0 record(s) listed")};
        const QString pdf = m_dir.filePath("empty.pdf");
        QVERIFY(r.WritePdf(pdf));
        // With no rows there is still exactly one page, carrying header, captions, footer and
        // summary.
        QCOMPARE(r.PageTexts().size(), 1);
        QCOMPARE(PdfPageCount(pdf), 1);
        const QStringList &p = r.PageTexts().first();
        for (const char *t :
             {"Test Overview", "Name", "Description", "Count", "Page 1", "0 record(s) listed"})
            QVERIFY2(p.contains(t), t);
    }

    void wrappedCellsGrowTheRow()
    {
        // The same number of rows takes more pages when one column wraps over several lines.
        TReport shortRows = TableReport(120);
        TReport longRows = TableReport(120);
        for (QStringList &row : longRows.Rows)
            row[1] = QString("A long description that cannot fit in one line of its column ").repeated(4);
        QVERIFY(shortRows.WritePdf(m_dir.filePath("short.pdf")));
        QVERIFY(longRows.WritePdf(m_dir.filePath("long.pdf")));
        QVERIFY(longRows.PageTexts().size() > shortRows.PageTexts().size());
        // The extra pages come from taller rows, not from lost or repeated rows.
        QCOMPARE(RowTexts(longRows.PageTexts()).size(), 120);
    }

    void summaryFollowsTheLastRow()
    {
        TReport r = TableReport(5);
        r.Summary = {QStringLiteral("5 record(s) listed"), QStringLiteral("      5 Custom Tag requests")};
        QVERIFY(r.WritePdf(m_dir.filePath("summary.pdf")));
        // The summary belongs to the last page, after its last row. Its leading blanks are kept as
        // given, since the line is found with them.
        const QStringList &p = r.PageTexts().last();
        QVERIFY(p.indexOf("Row 5") < p.indexOf("5 record(s) listed"));
        QVERIFY(p.indexOf("5 record(s) listed") < p.indexOf("      5 Custom Tag requests"));
    }

    void orientationAndLetterPaper()
    {
        TReport r = TableReport(3);
        r.Orientation = QPageLayout::Landscape;
        const QString pdf = m_dir.filePath("landscape.pdf");
        QVERIFY(r.WritePdf(pdf));
        const QByteArray bytes = ReadAll(pdf);
        // US Letter is 612 x 792 points; landscape puts the long side across.
        const qsizetype at = bytes.indexOf("/MediaBox");
        // On failure, the message shows the 40 bytes from the first MediaBox so the actual page
        // size can be seen.
        QVERIFY2(bytes.contains("/MediaBox [0 0 792.000000 612.000000]"), bytes.mid(at, 40).constData());
        // A new report built as portrait overwrites the same file. The short side then lies
        // across.
        TReport p = TableReport(3);
        QVERIFY(p.WritePdf(pdf));
        QVERIFY(ReadAll(pdf).contains("/MediaBox [0 0 612.000000 792.000000]"));
    }

    void titleBlockOnTheFirstPageOnly()
    {
        // 300 rows make several pages, so the first and last pages differ.
        TReport r = TableReport(300);
        r.TitleLeft = {QStringLiteral("Application submitted by:"), QStringLiteral("Account: ABC123")};
        r.TitleRight = {QStringLiteral("Registry Department")};
        QVERIFY(r.WritePdf(m_dir.filePath("title.pdf")));
        QVERIFY(r.PageTexts().first().contains("Account: ABC123"));
        QVERIFY(r.PageTexts().first().contains("Registry Department"));
        QVERIFY(!r.PageTexts().last().contains("Account: ABC123"));
    }

    void formPagesEachWithTheirTitle()
    {
        TReport r(QStringLiteral("Forms"), QPageLayout::Portrait);
        r.FooterCenter = QStringLiteral("Page ") + ReportPageToken;
        for (const char *id : {"101", "102"}) {
            TReportFormPage f;
            f.Title = QStringLiteral("Registration Form for Animal ") + id;
            f.StatusLine = QStringLiteral("Application Status : OK");
            // Each side is a list of titled sections, and each section holds caption and value
            // pairs.
            f.Left = {{QStringLiteral("Basic Calf Information"), {{QStringLiteral("Calf Number:"), id}}}};
            f.Right = {
                {QStringLiteral("Account"), {{QStringLiteral("Name:"), QStringLiteral("Smith Farm")}}},
                {QStringLiteral("Tags"), {{QString(), QStringLiteral("line one\nline two\nline three")}}}};
            f.Bottom = {QStringLiteral("Last line")};
            r.Forms.append(f);
        }
        const QString pdf = m_dir.filePath("forms.pdf");
        QVERIFY(r.WritePdf(pdf));
        // Each form takes exactly one page, and the page token counts form pages as it does table
        // pages.
        QCOMPARE(r.PageTexts().size(), 2);
        QCOMPARE(PdfPageCount(pdf), 2);
        QVERIFY(r.PageTexts()[0].contains("Registration Form for Animal 101"));
        QVERIFY(r.PageTexts()[0].contains("Calf Number:"));
        QVERIFY(r.PageTexts()[0].contains("101"));
        QVERIFY(r.PageTexts()[0].contains("line one\nline two\nline three"));
        QVERIFY(r.PageTexts()[1].contains("Registration Form for Animal 102"));
        QVERIFY(r.PageTexts()[1].contains("Page 2"));
        // The second form's page holds nothing of the first form's data.
        QVERIFY(!r.PageTexts()[1].contains("101"));
    }

    void pdfIsAllOrNothing()
    {
        // A folder that cannot be written to (it does not exist): no file, no part file, false.
        const QString pdf = m_dir.filePath("missing/out.pdf");
        TReport r = TableReport(3);
        QString error;
        QVERIFY(!r.WritePdf(pdf, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + ".part"));

        // An existing file is replaced only by a whole new one.
        const QString kept = m_dir.filePath("kept.pdf");
        QVERIFY(TableReport(1).WritePdf(kept));
        // Replacing a one-page file with a 200-row report leaves at least two pages, so the old
        // file was replaced and not kept.
        QVERIFY(TableReport(200).WritePdf(kept));
        QVERIFY(PdfPageCount(kept) >= 2);
    }

    void seamRendersInsteadOfThePreview()
    {
        // While the seam is on, PreviewReport writes a PDF into the folder and records what it
        // would show, instead of opening a window.
        ReportSeam::setEnabled(true, m_dir.path());
        QWidget onTop;
        onTop.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        onTop.show();
        TReport r = TableReport(10);
        PreviewReport(nullptr, r);
        // The seam is switched off before checking, so the recorded list is complete.
        ReportSeam::setEnabled(false);
        QCOMPARE(ReportSeam::rendered().size(), 1);
        const ReportSeam::Rendered &shown = ReportSeam::rendered().first();
        QCOMPARE(shown.PrintTitle, QString("Test Information"));
        QCOMPARE(shown.Orientation, QPageLayout::Portrait);
        QCOMPARE(shown.PdfPages, 1);
        QVERIFY(QFile::exists(shown.PdfFile));
        QVERIFY(shown.Pages.first().contains("Row 10"));
        // The window kept on top was an ordinary window during the preview, and is on top again.
        QVERIFY(!shown.AnyWindowOnTop);
        QVERIFY(onTop.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // A value without blanks wider than its cell is drawn smaller on one line, down to the floor;
    // beyond it, broken over lines; a text with blanks wraps at them and makes its row taller.
    // Nothing leaves its cell and nothing overprints.
    void valuesWiderThanTheirCell_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("atFloor");
        QTest::newRow("date, fits") << "12/28/2026" << true << false << false;
        // 15 digits fit on one line at a size between the floor and DetailPoints. 60 W's are still
        // too wide at the floor, so they are broken over lines at the floor size.
        QTest::newRow("15-digit ID") << "840003001000010" << true << true << false;
        QTest::newRow("too wide even at the floor") << QString(60, u'W') << false << true << true;
        // Words wrap at their blanks at full size. The unbroken "HILLSFAMILYDAIRY" is too wide
        // alone, so that value both wraps and shrinks.
        QTest::newRow("words") << "ROLLING HILLS FAMILY DAIRY" << false << false << false;
        QTest::newRow("words, one too wide") << "ROLLING HILLSFAMILYDAIRY" << false << true << false;
    }
    void valuesWiderThanTheirCell()
    {
        QFETCH(QString, value);
        QFETCH(bool, oneLine);
        QFETCH(bool, smaller);
        QFETCH(bool, atFloor);
        // A narrow column (about 0.85 inch) between two wide ones; 8 pt detail.
        TReport r(QStringLiteral("Widths"), QPageLayout::Portrait);
        r.Columns = {{QStringLiteral("Name"), 4}, {QStringLiteral("ID"), 1}, {QStringLiteral("Other"), 4}};
        r.AddRow({QStringLiteral("before"), value, QStringLiteral("beside")});
        r.AddRow({QStringLiteral("next row"), QStringLiteral("1"), QStringLiteral("below")});
        QVERIFY(r.WritePdf(m_dir.filePath("widths.pdf")));
        // An empty list means the layout check found no text outside its cell and no two texts
        // overlapping.
        QCOMPARE(ReportLayoutFaults(r), QStringList());
        const QList<TReportText> &page = r.PageLayout().first();
        const auto drawn =
            std::find_if(page.cbegin(), page.cend(), [&](const TReportText &t) { return t.Text == value; });
        QVERIFY(drawn != page.cend());
        QCOMPARE(drawn->Lines == 1, oneLine);
        const double points = drawn->Font.pointSizeF();
        QCOMPARE(points < r.DetailPoints, smaller);
        // The size is compared with the floor using a fuzzy compare, since it is computed as a
        // double.
        QCOMPARE(qFuzzyCompare(points, ReportFloorPoints), atFloor);
        QVERIFY(points >= ReportFloorPoints);
        // The next row starts below the whole value.
        const auto next = std::find_if(page.cbegin(), page.cend(),
                                       [](const TReportText &t) { return t.Text == "next row"; });
        QVERIFY(next != page.cend());
        // The top of the next row is compared with the bottom of the whole value, so a value on
        // several lines must push that row down.
        QVERIFY(next->Rect.top() >= drawn->Rect.bottom());
    }

    // Captions and titles that wrap take the height they need and push what follows down.
    void wrappedCaptionsAndTitlesPushDown()
    {
        // A form: a title over two lines, a caption over two lines.
        TReport form(QStringLiteral("Forms"), QPageLayout::Portrait);
        TReportFormPage f;
        f.Title =
            QStringLiteral("Registration Form for Account Profile MW8842 - ROLLING HILLS FAMILY DAIRY LLC");
        const QString caption =
            QStringLiteral("A caption long enough to need two lines or more in its half of the column:");
        f.Left = {{QStringLiteral("Custom Tags:"),
                   {{caption, QStringLiteral("value")},
                    {QStringLiteral("Tag Assignments Available:"), QString()},
                    {QString(), QStringLiteral("first line of the box\nsecond line")}}}};
        form.Forms = {f};
        QVERIFY(form.WritePdf(m_dir.filePath("form.pdf")));
        QCOMPARE(ReportLayoutFaults(form), QStringList());
        const QList<TReportText> &page = form.PageLayout().first();
        // The title is the first text laid out on a form page. What follows it must start below
        // its bottom.
        QCOMPARE(page.first().Text, f.Title);
        QVERIFY(page.first().Lines >= 2);
        const auto find = [&page](const QString &text) {
            return *std::find_if(page.cbegin(), page.cend(),
                                 [&](const TReportText &t) { return t.Text == text; });
        };
        QVERIFY(find("Custom Tags:").Rect.top() >= page.first().Rect.bottom());
        QVERIFY(find(caption).Lines >= 2);
        // The caption on two or more lines pushes the next pair down by its full height, not by
        // one line.
        QVERIFY(find("Tag Assignments Available:").Rect.top() >= find(caption).Rect.bottom());

        // A table whose captions cannot all stand on one line: they wrap at their blanks and the
        // rows start below the tallest.
        TReport table(QStringLiteral("Captions"), QPageLayout::Portrait);
        for (int i = 1; i <= 12; ++i)
            table.Columns.append({QStringLiteral("Caption number %1 of the table").arg(i), 1});
        QStringList row;
        for (int i = 1; i <= 12; ++i)
            row << QStringLiteral("v%1").arg(i);
        table.AddRow(row);
        QVERIFY(table.WritePdf(m_dir.filePath("table.pdf")));
        QCOMPARE(ReportLayoutFaults(table), QStringList());
        const QList<TReportText> &texts = table.PageLayout().first();
        double captions = 0;
        for (const TReportText &t : texts)
            if (t.Text.startsWith(QStringLiteral("Caption number"))) {
                QVERIFY(t.Lines >= 2);
                // Captions keeps the lowest caption bottom, and every value must start at or below
                // it.
                captions = std::max(captions, t.Rect.bottom());
            }
        for (const TReportText &t : texts)
            if (t.Text.startsWith(u'v'))
                QVERIFY(t.Rect.top() >= captions);
    }

    void addressPieces_data()
    {
        QTest::addColumn<QString>("zip");
        QTest::addColumn<QString>("zipText");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("phoneText");
        // Nine zip digits get a dash after the fifth. Ten phone digits get dashes after the third
        // and sixth.
        QTest::newRow("nine digits, ten digits") << "537031234"
                                                 << "53703-1234"
                                                 << "7155551234"
                                                 << "715-555-1234";
        // A five-digit zip is unchanged. The phone still gets dashes at the same places, so
        // "71555" becomes "715-55-".
        QTest::newRow("five digits, five digits") << "53703"
                                                  << "53703"
                                                  << "71555"
                                                  << "715-55-";
        // An empty phone still gives both dashes, while an empty zip stays empty.
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "--";
        // Blanks around either value are dropped before formatting.
        QTest::newRow("blanks around") << " 53703 "
                                       << "53703"
                                       << " 7155551234 "
                                       << "715-555-1234";
    }
    void addressPieces()
    {
        QFETCH(QString, zip);
        QFETCH(QString, zipText);
        QFETCH(QString, phone);
        QFETCH(QString, phoneText);
        QCOMPARE(ReportZipText(zip), zipText);
        QCOMPARE(ReportPhoneText(phone), phoneText);
    }

private:
    // The folder lives as long as the test object and is removed with it.
    QTemporaryDir m_dir;
};

// QTEST_MAIN sets up the application object that the on-top QWidget in the preview test needs.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
