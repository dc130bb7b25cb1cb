#pragma once
// The report layer: banded page reports painted with QPainter on a QPrinter, shown in a print
// preview (from which the user prints or saves a PDF) or written straight to a PDF file.
//
// A report is a page header (its title, centred), an optional title block on the first page,
// a column header band repeated on every page, detail rows whose wrapped cells make the row
// taller, a summary band after the last row, and a page footer on every page. Form reports
// (one record per page, captions and values in sections) use form pages instead of rows.
// Letter paper in the orientation the report names; the print title names the print job and
// the preview window.
//
// Every text the layer draws is recorded per page with where it was drawn and the cell it was
// given (PageLayout; PageTexts are the texts alone), so that tests read what a report printed,
// and where, without a PDF text extractor. ReportSeam lets tests render the preview's report to
// PDF instead of opening the modal preview.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

// The family reports are drawn in: Arial where it is installed, else Liberation Sans, which has
// Arial's widths (Debian's fonts-liberation2), so that a page lays out alike on every machine.
QString ReportFontFamily();

// A value that cannot wrap (no blank: an ID, a date, a code) and is wider than its cell is drawn
// smaller, down to this size; only a value still too wide at it is broken over lines. A text with
// blanks wraps at them and makes its row taller; a word of it wider than the cell makes the whole
// text smaller in the same way.
inline constexpr double ReportFloorPoints = 5.0;

// Sample values by which columns are sized: each column is at least as wide as its caption on
// one line and its sample in the detail font.
inline const QString ReportSampleId = QStringLiteral("000000000000000"); // a 15-digit ID
inline const QString ReportSampleDate = QStringLiteral("00/00/0000");    // MM/DD/YYYY
// A registration number of 15 characters, letters first ("CAN000000000200").
inline const QString ReportSampleRegistration = QStringLiteral("MMM000000000000");
// A USDA ear tag: state, three letters, four digits ("55ABC1234").
inline const QString ReportSampleUsda = QStringLiteral("00MMM0000");

// One column of the detail rows.
struct TReportColumn {
    QString Caption;
    double Width = 1; // share of the page width, relative to the other columns
    Qt::Alignment Align = Qt::AlignLeft;
    QString Sample = QString(); // the widest value the column shows on one line ("" for none)
};

// A caption and its value on a form page; a value may hold several lines ("\n").
struct TReportField {
    QString Caption;
    QString Value;
};
// A heading with its fields and free lines (a multi-line box) below it.
struct TReportSection {
    QString Heading;
    QList<TReportField> Fields;
};
// One form page: its own title, a status line, two columns of sections, lines across the
// bottom after a rule.
struct TReportFormPage {
    QString Title;
    QString StatusLine;
    QList<TReportSection> Left;
    QList<TReportSection> Right;
    QStringList Bottom;
};

// One text as the layer drew it: the rectangle its lines take on the page (printer units, as
// laid out, never cut) and the cell the layout gave it. A text outside its cell, or two texts
// whose rectangles meet, is what a reader sees as a cut or overprinted value.
struct TReportText {
    QString Text;
    QRectF Rect;
    QRectF Cell;
    int Lines = 1; // the lines it was broken into
    QFont Font;    // as drawn: smaller than the band's when a value was made to fit
};

// The page number in footer texts.
inline const QString ReportPageToken = QStringLiteral("#PAGE#");

class TReport {
public:
    TReport(const QString &PrintTitle, QPageLayout::Orientation Orientation);

    QString PrintTitle;
    QPageLayout::Orientation Orientation;
    QString PageTitle; // centred at the top of every page (forms use their own titles)
    bool PageTitleUnderlined = false;
    double PageTitlePoints = 16;
    QColor HeaderColor; // band colours; invalid: none
    QColor ColumnHeaderColor;
    QColor FooterColor;
    double DetailPoints = 8; // detail rows and column captions
    bool CaptionsBold = true;
    bool CaptionsItalic = false;
    bool CaptionsUnderlined = false;
    QStringList TitleLeft; // the title block of the first page (first line bold)
    QStringList TitleRight;
    QList<TReportColumn> Columns;
    QList<QStringList> Rows;
    QStringList Summary; // after the last row
    QList<TReportFormPage> Forms;
    // Footer slots; ReportPageToken stands for the page number; "\n" separates lines.
    QString FooterLeft, FooterCenter, FooterRight;

    void AddRow(QStringList Cells) { Rows.append(std::move(Cells)); }

    // Lays the report out on the printer's pages and paints it; the texts of each page are
    // recorded anew. Returns the number of pages.
    int Render(QPrinter *Printer);
    // The texts laid out on each page by the last Render, in the order they were laid out.
    const QList<QStringList> &PageTexts() const;
    // The same texts with where each was drawn and the cell it was given.
    const QList<QList<TReportText>> &PageLayout() const { return m_layout; }
    // The printable area of the pages of the last Render (printer units).
    QSizeF PageSize() const { return m_pageSize; }
    // Writes the report to a PDF file: under a temporary name first, renamed when whole.
    // False with the reason in *Error when the file cannot be written.
    bool WritePdf(const QString &FileName, QString *Error = nullptr);
    // Letter paper in the report's orientation, the print title as document name.
    void SetUpPrinter(QPrinter *Printer) const;

private:
    QList<QList<TReportText>> m_layout;
    QSizeF m_pageSize;
    mutable QList<QStringList> m_pages; // PageTexts, made from m_layout when first asked
    mutable bool m_pagesMade = false;
};

// The entry at Index of the list of the current language; "" outside the list (a stored -1
// or a damaged value).
QString ReportWord(const QStringList &English, const QStringList &Spanish, int Index);
// "Printed on " ("Impreso en "), or "Printed on: " ("Impreso en: ") WithColon, with the date and
// time of now as MM/DD/YYYY HH:MM in both languages, the form of the dates the reports print.
QString ReportPrintedOn(bool WithColon = false);
// "Page " ("Pag. ") followed by the page number.
QString ReportPageText();

// The left and right values of an ear: "Left: Yes   Right: No".
QString ReportLeftRight(const QString &Left, const QString &Right);
// A date as reports print it, month/day/year ("" for a null date).
QString ReportDate(const QDate &Date);
// A telephone number of digits in three groups: "715-555-1234"; the pieces that exist, with
// both dashes.
QString ReportPhoneText(const QString &Phone);
// A ZIP code: nine digits as "12345-6789", five (or any other length up to five) unchanged.
QString ReportZipText(const QString &Zip);

// Shows the report's preview and waits until it is closed. The preview prints and, through
// its "Save as PDF" button, writes the report to a PDF file. No window stays on top while it
// is shown. With the seam on, the report is written to a PDF file in the seam's folder and
// recorded instead.
void PreviewReport(QWidget *Parent, TReport &Report);

// Keeps a window from staying on top while it lives; gives the stacking back afterwards.
class TNotOnTop {
public:
    explicit TNotOnTop(QWidget *Window);
    ~TNotOnTop();
    TNotOnTop(const TNotOnTop &) = delete;
    TNotOnTop &operator=(const TNotOnTop &) = delete;

private:
    QWidget *m_window;
    bool m_wasOnTop;
};

// The number of pages of a PDF file (its "/Type /Page" objects); -1 when it cannot be read.
int PdfPageCount(const QString &FileName);

namespace ReportSeam {
struct Rendered {
    QString PrintTitle;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QList<QStringList> Pages;         // the recorded texts of each page
    QList<QList<TReportText>> Layout; // where each was drawn
    QString PdfFile;
    int PdfPages = 0;
    bool AnyWindowOnTop = false; // a visible window stayed on top during the preview
};
// While enabled, PreviewReport writes Folder/<n>.pdf and records it instead of showing the
// preview.
void setEnabled(bool on, const QString &Folder = QString());
bool enabled();
QList<Rendered> &rendered();
void clear();
} // namespace ReportSeam
