/*
 * Lays reports out on a QPrinter page by page, either as tabular rows with an optional summary or
 * as form pages of captioned fields in one or two columns, and writes them as PDF files or shows
 * them in a print preview. TReport::Render builds a TLayout over a QPainter. startPage draws the
 * header and footer and resets the current y and the bottom limit. fit measures a text and shrinks
 * or wraps it to a width, and draw paints it and records it on the last page of the report's
 * layout list. PageTexts derives each page's texts from that list on demand. PreviewReport lowers
 * windows kept on top, then either opens a preview dialog or, while ReportSeam is enabled, writes
 * a numbered PDF into the seam's folder and records what was rendered.
 */
#include "TarvoReport.h"

#include "FaultPoint.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

// The family is chosen once per process by the function-local static: Arial when installed,
// otherwise Liberation Sans. A font installed later is not seen.
QString ReportFontFamily()
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

namespace {

// The SansSerif hint lets Qt's font matching fall back to some sans-serif face when the chosen
// family cannot be used.
QFont ReportFont(double points, bool bold = false, bool italic = false, bool underline = false)
{
    QFont f(ReportFontFamily());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// The summary's lines laid out in columns of blanks keep them in a font of fixed widths.
QFont ReportMonospaceFont(double points)
{
    // As with ReportFontFamily, the family is picked on the first call only, while the size is
    // applied on every call.
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                                      ? QStringLiteral("Courier New")
                                      : QStringLiteral("Liberation Mono");
    QFont f(family);
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(points);
    return f;
}

// Only the space and the line break count as blanks, so a text whose only whitespace is tabs is
// treated by fit as one unbreakable value.
bool HasBlanks(const QString &s)
{
    return s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char('\n'));
}

// A text fitted to a width: the font it is drawn in and its lines.
struct TFitted {
    // This may be smaller than the font that was asked for when the text had to shrink to fit.
    QFont Font;
    QStringList Lines;
    double Width = 0;      // the widest line
    double LineHeight = 0; // of the font drawn
    double Top = 0;        // a smaller font's first line keeps the baseline of the font asked for
    double Height = 0;     // Top and all lines
};

// The painter's state while one report is laid out.
class TLayout {
public:
    // W and H are the printer's paint area in device pixels, and pad is 1 mm in those pixels.
    // pages is the report's layout list: startPage appends pages to it and draw appends texts to
    // its last page.
    TLayout(TReport &report, QPainter &painter, QPrinter *printer, QList<QList<TReportText>> &pages)
        : r(report), p(painter), printer(printer), pages(pages)
    {
        W = printer->width();
        H = printer->height();
        dpi = printer->resolution();
        pad = mm(1.0);
    }

    // Converts millimetres to device pixels. For example, at 600 dpi 1 mm is 600 / 25.4, about
    // 23.6 pixels.
    double mm(double v) const { return v * dpi / 25.4; }
    // Measured against the printer, so heights match its resolution rather than the screen's.
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, printer).height(); }

    // The widest run of the text between blanks and line breaks.
    double widestWord(const QString &s, const QFontMetricsF &fm) const
    {
        // Runs of blanks give empty words, which the i > start test skips. For "ID  12345" the
        // result is the larger of the widths of "ID" and "12345".
        double widest = 0;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char('\n')) {
                if (i > start)
                    widest = std::max(widest, fm.horizontalAdvance(s.mid(start, i - start)));
                start = i + 1;
            }
        }
        return widest;
    }

    // The lines of a text broken at its blanks (and its line breaks) for a width; a word wider
    // than the width is broken where it must. Runs of blanks inside a line are kept.
    static QStringList wrap(const QString &s, const QFontMetricsF &fm, double width)
    {
        // Words are added to the line while the line still fits. A word that does not fit flushes
        // the line and starts a new one. For example, with room for "aa bb" but not "aa bb cc",
        // the result is "aa bb" and "cc". An empty word made by a second blank is appended to a
        // started line, which is how runs of blanks survive.
        QStringList lines;
        for (const QString &paragraph : s.split(QLatin1Char('\n'))) {
            QString line;
            bool started = false;
            for (QString word : paragraph.split(QLatin1Char(' '))) {
                const QString longer = started ? line + QLatin1Char(' ') + word : word;
                if (!started && word.isEmpty())
                    continue; // no blank opens a line
                if (fm.horizontalAdvance(longer) <= width) {
                    line = longer;
                    started = true;
                    continue;
                }
                // The flushed line may end in kept blanks, which are trimmed so they do not count
                // as visible text.
                if (started) {
                    while (line.endsWith(QLatin1Char(' ')))
                        line.chop(1);
                    lines.append(line);
                }
                line.clear();
                started = !word.isEmpty();
                // A word wider than the whole width: as many characters as fit on each line.
                while (word.size() > 1 && fm.horizontalAdvance(word) > width) {
                    qsizetype n = 1;
                    // n starts at 1, so each piece holds at least one character even when that
                    // character alone is wider than the width. This keeps the loop moving forward.
                    while (n + 1 < word.size() && fm.horizontalAdvance(word.left(n + 1)) <= width)
                        ++n;
                    lines.append(word.left(n));
                    word = word.mid(n);
                }
                line = word;
            }
            // Each paragraph ends with one line, even an empty one, so "a\n\nb" gives three lines
            // with an empty one in the middle.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines.append(line);
        }
        return lines;
    }

    // Lays a text out for a width. Only a text with blanks wraps, at its blanks. A value wider
    // than the width that cannot wrap (an ID, a date, a code, or one word of a text) makes the
    // whole text smaller, down to ReportFloorPoints; only beyond that is it broken inside words.
    TFitted fit(const QString &s, const QFont &font, double width) const
    {
        // Width has a tolerance of 0.01 pixel, so a text measured at 150.004 still fits a cell of
        // 150.
        constexpr double Rounding = 0.01;
        TFitted f;
        f.Font = font;
        QFontMetricsF fm(font, printer);
        const bool blanks = HasBlanks(s);
        // Column edges are sums of widths: a text as wide as its cell may exceed it by a rounding.
        width += Rounding;
        // A text with a line break is given -1, so it never takes the single-line path below.
        const double whole = s.contains(QLatin1Char('\n')) ? -1 : fm.horizontalAdvance(s);
        if (whole >= 0 && whole <= width) {
            f.Lines = QStringList{s};
            f.Width = whole;
            f.LineHeight = f.Height = fm.height();
            return f;
        }
        // A text with blanks must fit only its widest word, because it can wrap at the blanks. A
        // text without blanks must fit whole.
        double widest = blanks ? widestWord(s, fm) : whole;
        bool anywhere = false;
        if (widest > width) {
            // Widths grow with the size: start at the proportional size, then step down.
            double points = std::max(ReportFloorPoints,
                                     std::floor(font.pointSizeF() * width / std::max(widest, 1.0) * 10) / 10);
            for (;;) {
                f.Font.setPointSizeF(points);
                fm = QFontMetricsF(f.Font, printer);
                widest = blanks ? widestWord(s, fm) : fm.horizontalAdvance(s);
                if (widest <= width || points <= ReportFloorPoints)
                    break;
                points = std::max(ReportFloorPoints, points - 0.1);
            }
            // Set only when even the floor size is too wide. Wrapping then breaks inside words.
            anywhere = widest > width;
        }
        f.LineHeight = fm.height();
        // Zero when the size was not reduced. Otherwise it is the ascent difference that puts the
        // smaller font's baseline where the requested font's baseline would be.
        f.Top = QFontMetricsF(font, printer).ascent() - fm.ascent();
        // A value without blanks that fits at the reduced size stays one line.
        if (!blanks && !anywhere) {
            f.Lines = QStringList{s};
            f.Width = widest;
            f.Height = f.Top + f.LineHeight;
            return f;
        }
        // A text with blanks wraps at its own size when only its whole length was too wide, or at
        // the reduced size when one of its words was too wide.
        f.Lines = wrap(s, fm, width);
        for (const QString &line : std::as_const(f.Lines))
            f.Width = std::max(f.Width, fm.horizontalAdvance(line));
        f.Height = f.Top + f.LineHeight * std::max<qsizetype>(1, f.Lines.size());
        return f;
    }

    // Draws a fitted text at the top of its cell and records it.
    void draw(const QRectF &cell, const TFitted &f, const QString &s, int align = Qt::AlignLeft)
    {
        // Each line is placed by the alignment within the cell. left tracks the leftmost line
        // start, so the recorded rectangle begins where ink begins. Empty lines move y down but
        // are not drawn.
        const QFontMetricsF fm(f.Font, printer);
        p.setFont(f.Font);
        double left = cell.right();
        double y = cell.top() + f.Top;
        for (const QString &line : f.Lines) {
            const double w = fm.horizontalAdvance(line);
            double x = cell.left();
            if (align & Qt::AlignRight)
                x = cell.right() - w;
            else if (align & Qt::AlignHCenter)
                x = cell.left() + (cell.width() - w) / 2;
            left = std::min(left, x);
            if (!line.isEmpty())
                p.drawText(QPointF(x, y + fm.ascent()), line);
            y += f.LineHeight;
        }
        // The text is always recorded on the last page, so startPage must have run before any
        // draw. The record holds the text, its ink rectangle below Top, the cell, the line count
        // and the font.
        pages.last().append({s, QRectF(left, cell.top() + f.Top, f.Width, f.Height - f.Top), cell,
                             static_cast<int>(f.Lines.size()), f.Font});
    }

    // A text in a cell of the given width at (left, top) as tall as the text: its height (a line
    // for an empty text, which is not drawn).
    double flow(double left, double top, double width, const QString &s, const QFont &font,
                int align = Qt::AlignLeft)
    {
        // An empty text takes one line of space but is neither drawn nor recorded.
        if (s.isEmpty())
            return lineHeight(font);
        const TFitted f = fit(s, font, width);
        draw(QRectF(left, top, width, f.Height), f, s, align);
        return f.Height;
    }

    // Starts a page: the header with Title (as tall as the title needs), then the footer.
    void startPage(const QString &title)
    {
        // The first page needs no newPage, because QPainter::begin already opened one.
        if (!pages.isEmpty())
            printer->newPage();
        FaultPoint("report-page");
        // The page is appended before anything is drawn, so header and footer texts are recorded
        // on it. number is therefore the 1-based page number.
        pages.append(QList<TReportText>());
        const int number = static_cast<int>(pages.size());
        // Header.
        const QFont tf = ReportFont(r.PageTitlePoints, true, false, r.PageTitleUnderlined);
        const TFitted t = fit(title, tf, W);
        // An empty title still gets a band one line tall, plus pad above and below.
        const double th = (title.isEmpty() ? t.LineHeight : t.Height) + 2 * pad;
        if (r.HeaderColor.isValid())
            p.fillRect(QRectF(0, 0, W, th), r.HeaderColor);
        if (!title.isEmpty())
            draw(QRectF(0, pad, W, t.Height), t, title, Qt::AlignHCenter);
        y = th + mm(2);
        // Footer: the centre and right texts take what they need (a third of the page at
        // most), the left one the rest of its side; the three cells never meet.
        const QFont ff = ReportFont(8);
        const QString page = QString::number(number);
        // Each slot has ReportPageToken replaced by this page's number, so a slot holding
        // ReportPageText() reads "Page 3" on the third page.
        const QStringList slots{QString(r.FooterLeft).replace(ReportPageToken, page),
                                QString(r.FooterCenter).replace(ReportPageToken, page),
                                QString(r.FooterRight).replace(ReportPageToken, page)};
        const QFontMetricsF fm(ff, printer);
        const auto need = [&fm](const QString &s) {
            double w = 0;
            for (const QString &line : s.split(QLatin1Char('\n')))
                w = std::max(w, fm.horizontalAdvance(line));
            return w;
        };
        const double centerW = slots[1].isEmpty() ? 0 : std::min(need(slots[1]), W / 3);
        const double rightW = slots[2].isEmpty() ? 0 : std::min(need(slots[2]), W / 3);
        // Example with W = 2000: a centre text needing 300 and a right text needing 900 give a
        // right cell of 666.7 (W / 3) and a left cell of (2000 - 300) / 2 - 2 pad. With no centre
        // text, the left cell takes all but the right cell and 2 pad.
        const double leftW = (slots[1].isEmpty() ? W - rightW : (W - centerW) / 2) - 2 * pad;
        const TFitted left = fit(slots[0], ff, leftW);
        const TFitted center = fit(slots[1], ff, centerW);
        const TFitted right = fit(slots[2], ff, rightW);
        // An empty slot fits as one line, so the footer is always at least one 8-pt line tall.
        const double fh = std::max({left.Height, center.Height, right.Height});
        footerTop = H - fh - 2 * pad;
        if (r.FooterColor.isValid())
            p.fillRect(QRectF(0, footerTop, W, H - footerTop), r.FooterColor);
        p.setPen(Qt::black);
        p.drawLine(QPointF(0, footerTop), QPointF(W, footerTop));
        if (!slots[0].isEmpty())
            draw(QRectF(0, footerTop + pad, leftW, fh), left, slots[0]);
        if (!slots[1].isEmpty())
            draw(QRectF((W - centerW) / 2, footerTop + pad, centerW, fh), center, slots[1], Qt::AlignHCenter);
        if (!slots[2].isEmpty())
            draw(QRectF(W - rightW, footerTop + pad, rightW, fh), right, slots[2], Qt::AlignRight);
        // Every later placement compares its bottom edge with this limit, 1 mm above the footer
        // rule.
        bottom = footerTop - mm(1);
    }

    // The title block of the first page: the right column (a few lines) first, then the left
    // one, which goes on over the next page when a long memo needs it.
    void titleBlock()
    {
        // The right column is drawn without page checks. Each left-column entry is first measured
        // and, if it would pass the bottom, moved to a new page.
        if (r.TitleLeft.isEmpty() && r.TitleRight.isEmpty())
            return;
        const QFont f = ReportFont(9);
        const QFont b = ReportFont(9, true);
        const double half = W / 2 - pad;
        double yr = y;
        for (int i = 0; i < r.TitleRight.size(); ++i)
            yr += flow(W / 2 + pad, yr, half, r.TitleRight[i], i == 0 ? b : f);
        double yl = y;
        // Records the page count so that y can tell whether the left column spilled onto another
        // page.
        const qsizetype first = pages.size();
        for (int i = 0; i < r.TitleLeft.size(); ++i) {
            const QFont &use = i == 0 ? b : f;
            const double h =
                r.TitleLeft[i].isEmpty() ? lineHeight(use) : fit(r.TitleLeft[i], use, half).Height;
            if (yl + h > bottom) {
                startPage(r.PageTitle);
                yl = y;
            }
            yl += flow(0, yl, half, r.TitleLeft[i], use);
        }
        // If the left column stayed on this page, y goes below the taller column. If it moved on,
        // the right column's height belongs to the first page and only yl counts.
        y = (pages.size() == first ? std::max(yl, yr) : yl) + mm(3);
    }

    // Column edges: every column at least as wide as its caption on one line and its sample
    // value; the rest of the page by the columns' shares.
    std::vector<double> columnEdges(const QFont &captionFont, const QFont &detailFont) const
    {
        // Each column needs its caption (whole or widest word) or its sample, whichever is wider,
        // plus 2 pad. Captions with a line break are always measured by their widest word. If the
        // needs still exceed W, they are all scaled down in proportion.
        const qsizetype n = r.Columns.size();
        const QFontMetricsF cm(captionFont, printer);
        const QFontMetricsF dm(detailFont, printer);
        std::vector<double> need(static_cast<size_t>(n)), width(static_cast<size_t>(n));
        const auto needs = [&](bool wholeCaptions) {
            double sum = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const TReportColumn &c = r.Columns[i];
                const double caption = wholeCaptions && !c.Caption.contains(QLatin1Char('\n'))
                                           ? cm.horizontalAdvance(c.Caption)
                                           : widestWord(c.Caption, cm);
                need[size_t(i)] = std::max(caption, dm.horizontalAdvance(c.Sample)) + 2 * pad;
                sum += need[size_t(i)];
            }
            return sum;
        };
        double sum = needs(true);
        if (sum > W)
            sum = needs(false); // captions wrap at their blanks
        if (sum > W)
            for (double &v : need)
                v *= W / sum; // the values are drawn smaller
        std::vector<bool> fixed(static_cast<size_t>(n), false);
        // Width is shared out by Width shares. A column whose share falls below its need is fixed
        // at its need, its need is taken from the free space, and the rest are shared again.
        // Example: W 1000, shares 1, 1, 2, needs 100, 400, 100. The first pass gives 250, 250, 500
        // and fixes column 2 at 400. The second shares 600 as 200 and 400, giving edges 0, 200,
        // 600, 1000.
        for (bool again = true; again;) {
            again = false;
            double free = W, shares = 0;
            for (qsizetype i = 0; i < n; ++i) {
                if (fixed[size_t(i)])
                    free -= need[size_t(i)];
                else
                    shares += std::max(r.Columns[i].Width, 0.0);
            }
            for (qsizetype i = 0; i < n; ++i) {
                if (fixed[size_t(i)]) {
                    width[size_t(i)] = need[size_t(i)];
                    continue;
                }
                // A negative share counts as 0. A column with no share gets 0 and is then fixed at
                // its need. Each repeat fixes one more column, so the loop ends.
                width[size_t(i)] = shares > 0 ? free * std::max(r.Columns[i].Width, 0.0) / shares : 0;
                if (width[size_t(i)] < need[size_t(i)]) {
                    fixed[size_t(i)] = true;
                    again = true;
                }
            }
        }
        // The result has one more entry than there are columns, starting at 0. Column i spans x[i]
        // to x[i + 1].
        std::vector<double> x{0};
        for (const double w : width)
            x.push_back(x.back() + w);
        return x;
    }

    // Captions use the detail size with the report's caption styles, which is how columnEdges
    // measures them.
    QFont captionFont() const
    {
        return ReportFont(r.DetailPoints, r.CaptionsBold, r.CaptionsItalic, r.CaptionsUnderlined);
    }

    // The band is as tall as the tallest fitted caption, at least one line, plus 2 pad. Each
    // caption gets its column minus pad on each side. rows calls this again after every page
    // break, so the headers repeat.
    void columnHeaders(const std::vector<double> &x)
    {
        if (r.Columns.isEmpty())
            return;
        const QFont f = captionFont();
        std::vector<TFitted> fitted;
        double h = lineHeight(f);
        for (int i = 0; i < r.Columns.size(); ++i) {
            fitted.push_back(fit(r.Columns[i].Caption, f, x[size_t(i) + 1] - x[size_t(i)] - 2 * pad));
            h = std::max(h, fitted.back().Height);
        }
        if (r.ColumnHeaderColor.isValid())
            p.fillRect(QRectF(0, y, W, h + 2 * pad), r.ColumnHeaderColor);
        for (int i = 0; i < r.Columns.size(); ++i)
            if (!r.Columns[i].Caption.isEmpty())
                draw(QRectF(x[size_t(i)] + pad, y + pad, x[size_t(i) + 1] - x[size_t(i)] - 2 * pad, h),
                     fitted[size_t(i)], r.Columns[i].Caption, static_cast<int>(r.Columns[i].Align));
        y += h + 2 * pad;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        y += pad;
    }

    // The column edges are computed once and used on every page.
    void rows()
    {
        const QFont f = ReportFont(r.DetailPoints);
        const std::vector<double> x = columnEdges(captionFont(), f);
        const double one = lineHeight(f);
        startPage(r.PageTitle);
        titleBlock();
        columnHeaders(x);
        const int n = static_cast<int>(r.Columns.size());
        // Reused across rows. Each entry is refitted whenever its value is non-empty, and is drawn
        // only then.
        std::vector<TFitted> cells(static_cast<size_t>(n));
        for (const QStringList &row : std::as_const(r.Rows)) {
            double h = one;
            // Values beyond the column count are ignored. A short row leaves its last columns
            // blank.
            for (int i = 0; i < n && i < row.size(); ++i) {
                if (row[i].isEmpty())
                    continue;
                cells[size_t(i)] = fit(row[i], f, x[size_t(i) + 1] - x[size_t(i)] - 2 * pad);
                h = std::max(h, cells[size_t(i)].Height);
            }
            // A row is never split. When it would pass the bottom it moves whole to a new page
            // under repeated column headers.
            if (y + h > bottom) {
                startPage(r.PageTitle);
                columnHeaders(x);
            }
            for (int i = 0; i < n && i < row.size(); ++i)
                if (!row[i].isEmpty())
                    draw(QRectF(x[size_t(i)] + pad, y, x[size_t(i) + 1] - x[size_t(i)] - 2 * pad, h),
                         cells[size_t(i)], row[i], static_cast<int>(r.Columns[i].Align));
            y += h + pad / 2;
        }
        if (!r.Summary.isEmpty()) {
            y += mm(2);
            const QFont sf = ReportFont(r.DetailPoints + 1);
            const QFont mono = ReportMonospaceFont(r.DetailPoints + 1);
            p.drawLine(QPointF(0, y), QPointF(W, y));
            y += pad;
            for (const QString &line : std::as_const(r.Summary)) {
                // A summary line that starts with a blank is set in the monospace font, so its
                // columns of blanks line up. Other lines use the sans font, one point larger than
                // the detail.
                const QFont &use = line.startsWith(QLatin1Char(' ')) ? mono : sf;
                const double h = line.isEmpty() ? lineHeight(use) : fit(line, use, W).Height;
                // A summary that goes over a page continues without column headers.
                if (y + h > bottom)
                    startPage(r.PageTitle);
                y += flow(0, y, W, line, use);
            }
        }
    }

    // A form page's fonts: section headings, captions (italic), values (bold).
    QFont headingFont() const { return ReportFont(10, true, false, true); }
    QFont fieldCaptionFont() const { return ReportFont(9, false, true); }
    QFont fieldValueFont() const { return ReportFont(9, true); }

    // The width of the captions of a column of sections: the widest caption on one line, at
    // most half the column (a longer caption wraps and makes its line taller).
    double captionWidth(const QList<TReportSection> &sections, double width) const
    {
        // Example: in a 800-pixel column, a widest caption of 300 gives 300 + 2 pad, while one of
        // 500 is limited to 400.
        const QFontMetricsF fm(fieldCaptionFont(), printer);
        double w = 0;
        for (const TReportSection &s : sections)
            for (const TReportField &f : s.Fields)
                if (!f.Caption.isEmpty())
                    w = std::max(w, fm.horizontalAdvance(f.Caption) + 2 * pad);
        return std::min(w, width / 2);
    }

    // One field: its caption at the left (the whole width when it has no value of its own), its
    // value beside it (the whole width when it has no caption).
    struct TFieldCells {
        QRectF Caption, Value;
        TFitted CaptionText, ValueText;
        double Height = 0;
    };
    // The caption cell ends pad before the value, and both cells take the height of the taller
    // fitted text, at least one caption-font line.
    TFieldCells field(const TReportField &f, double left, double top, double width, double captionW) const
    {
        TFieldCells c;
        const double valueLeft = f.Caption.isEmpty() ? left : left + captionW;
        const double captionRight = f.Value.isEmpty() ? left + width : left + captionW - pad;
        c.Height = lineHeight(fieldCaptionFont());
        if (!f.Caption.isEmpty()) {
            c.CaptionText = fit(f.Caption, fieldCaptionFont(), captionRight - left);
            c.Height = std::max(c.Height, c.CaptionText.Height);
        }
        if (!f.Value.isEmpty()) {
            c.ValueText = fit(f.Value, fieldValueFont(), left + width - valueLeft);
            c.Height = std::max(c.Height, c.ValueText.Height);
        }
        c.Caption = QRectF(left, top, captionRight - left, c.Height);
        c.Value = QRectF(valueLeft, top, left + width - valueLeft, c.Height);
        return c;
    }

    // Adds up exactly what sections advances y by: a heading and pad, each field and pad / 2, and
    // 2 mm per section. forms uses it to decide whether two columns fit side by side.
    double sectionsHeight(const QList<TReportSection> &sections, double width) const
    {
        const double captionW = captionWidth(sections, width);
        double h = 0;
        for (const TReportSection &s : sections) {
            if (!s.Heading.isEmpty())
                h += fit(s.Heading, headingFont(), width).Height + pad;
            for (const TReportField &f : s.Fields)
                h += field(f, 0, 0, width, captionW).Height + pad / 2;
            h += mm(2);
        }
        return h;
    }

    void sections(const QList<TReportSection> &list, double left, double width, const QString &title)
    {
        const QFont hf = headingFont();
        const double captionW = captionWidth(list, width);
        for (const TReportSection &s : list) {
            const TFitted heading = fit(s.Heading, hf, width);
            // A heading is kept with room for at least one value line below it. An empty heading
            // fits as one line, so it counts in this check too.
            if (y + heading.Height + lineHeight(fieldValueFont()) > bottom)
                startPage(title);
            if (!s.Heading.isEmpty()) {
                draw(QRectF(left, y, width, heading.Height), heading, s.Heading);
                y += heading.Height + pad;
            }
            for (const TReportField &f : s.Fields) {
                TFieldCells c = field(f, left, y, width, captionW);
                // A field moves whole to the new page. It is laid out again there because its
                // cells carry their top.
                if (y + c.Height > bottom) {
                    startPage(title);
                    c = field(f, left, y, width, captionW);
                }
                if (!f.Caption.isEmpty())
                    draw(c.Caption, c.CaptionText, f.Caption);
                if (!f.Value.isEmpty())
                    draw(c.Value, c.ValueText, f.Value);
                y += c.Height + pad / 2;
            }
            y += mm(2);
        }
    }

    // Each form starts a page titled with its own Title.
    void forms()
    {
        for (const TReportFormPage &form : std::as_const(r.Forms)) {
            startPage(form.Title);
            if (!form.StatusLine.isEmpty())
                y += flow(0, y, W, form.StatusLine, ReportFont(10, true)) + mm(2);
            // Two columns, each half the page less 3 mm, with a 6 mm gap between them.
            const double half = W / 2 - mm(3);
            const double hl = sectionsHeight(form.Left, half);
            const double hr = sectionsHeight(form.Right, half);
            // Side by side only when both columns fit below y. The right column is then drawn from
            // the same top, and y ends below the taller one. Otherwise both run the full width one
            // after the other, breaking across pages.
            if (y + std::max(hl, hr) <= bottom) {
                const double top = y;
                sections(form.Left, 0, half, form.Title);
                const double yl = y;
                y = top;
                sections(form.Right, W / 2 + mm(3), half, form.Title);
                y = std::max(yl, y);
            } else {
                sections(form.Left, 0, W, form.Title);
                sections(form.Right, 0, W, form.Title);
            }
            if (!form.Bottom.isEmpty()) {
                p.drawLine(QPointF(0, y), QPointF(W, y));
                y += pad;
                const QFont f = ReportFont(9, true);
                for (const QString &line : form.Bottom) {
                    const double h = line.isEmpty() ? lineHeight(f) : fit(line, f, W).Height;
                    if (y + h > bottom)
                        startPage(form.Title);
                    y += flow(0, y, W, line, f);
                }
            }
        }
    }

private:
    // The report being laid out. Its layout list is what pages refers to.
    TReport &r;
    QPainter &p;
    QPrinter *printer;
    QList<QList<TReportText>> &pages;
    double W = 0, H = 0, dpi = 72, pad = 1;
    // y is the top of the next thing to place, bottom is the lowest point content may reach, and
    // footerTop is the footer rule. startPage resets all three.
    double y = 0, bottom = 0, footerTop = 0;
};

} // namespace

TReport::TReport(const QString &PrintTitle, QPageLayout::Orientation Orientation)
    : PrintTitle(PrintTitle), Orientation(Orientation)
{
}

// Letter paper with 10 mm margins and setFullPage(false), so the painter's origin and the width
// and height the layout reads cover the area inside the margins.
void TReport::SetUpPrinter(QPrinter *Printer) const
{
    Printer->setPageSize(QPageSize(QPageSize::Letter));
    Printer->setPageOrientation(Orientation);
    Printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    Printer->setDocName(PrintTitle);
    Printer->setFullPage(false);
}

// Built from the recorded layout on first use after a Render, then returned from the cache until
// Render clears it.
const QList<QStringList> &TReport::PageTexts() const
{
    if (!m_pagesMade) {
        m_pages.clear();
        for (const QList<TReportText> &page : m_layout) {
            QStringList texts;
            texts.reserve(page.size());
            for (const TReportText &t : page)
                texts.append(t.Text);
            m_pages.append(texts);
        }
        m_pagesMade = true;
    }
    return m_pages;
}

// Earlier results are cleared first, because the preview dialog may render the same report many
// times. Returns 0 when painting cannot begin, otherwise the page count.
int TReport::Render(QPrinter *Printer)
{
    m_layout.clear();
    m_pages.clear();
    m_pagesMade = false;
    QPainter painter;
    if (!painter.begin(Printer))
        return 0;
    painter.setPen(Qt::black);
    m_pageSize = QSizeF(Printer->width(), Printer->height());
    TLayout layout(*this, painter, Printer, m_layout);
    // When there are form pages, the rows, columns and summary are not drawn.
    if (!Forms.isEmpty())
        layout.forms();
    else
        layout.rows();
    painter.end();
    return static_cast<int>(m_layout.size());
}

bool TReport::WritePdf(const QString &FileName, QString *Error)
{
    // The report is written beside the target as FileName.part, after any leftover part file is
    // removed.
    const QString part = FileName + QStringLiteral(".part");
    QFile::remove(part);
    {
        // The inner scope ends the printer before the part file is checked and renamed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        printer.setCreator(QStringLiteral("TarvoID"));
        SetUpPrinter(&printer);
        if (Render(&printer) == 0 || printer.printerState() == QPrinter::Error) {
            QFile::remove(part);
            if (Error)
                *Error = QStringLiteral("The file %1 could not be written.")
                             .arg(QDir::toNativeSeparators(FileName));
            return false;
        }
    }
    FaultPoint("report-written");
    // rename() puts the new file in the old one's place in one step: a reader, or a process
    // killed here, finds the old file or the new one, never neither.
    if (QFileInfo(part).size() <= 0 ||
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(FileName).constData()) != 0) {
        QFile::remove(part);
        if (Error)
            *Error =
                QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(FileName));
        return false;
    }
    FaultPoint("report-renamed");
    return true;
}

QString ReportWord(const QStringList &English, const QStringList &Spanish, int Index)
{
    // The list follows IsSpanish(). An index outside it gives an empty string, for example Index 2
    // of a two-entry list.
    const QStringList &list = IsSpanish() ? Spanish : English;
    return Index >= 0 && Index < list.size() ? list.at(Index) : QString();
}

QString ReportPrintedOn(bool WithColon)
{
    // The current local time as month/day/year and 24-hour time.
    return (WithColon ? QCoreApplication::translate("TarvoReport", "Printed on: ")
                      : QCoreApplication::translate("TarvoReport", "Printed on ")) +
           QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm"));
}

QString ReportLeftRight(const QString &Left, const QString &Right)
{
    // For example, "Left: 20/20   Right: 20/40", with three blanks between the halves.
    return QCoreApplication::translate("TarvoReport", "Left:") + QLatin1Char(' ') + Left +
           QStringLiteral("   ") + QCoreApplication::translate("TarvoReport", "Right:") + QLatin1Char(' ') +
           Right;
}

QString ReportDate(const QDate &Date)
{
    // An invalid date, including a null one, prints as empty.
    return Date.isValid() ? Date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString ReportPhoneText(const QString &Phone)
{
    const QString p = Phone.trimmed();
    // Groups by position only, 3-3-4, with no check on the characters. "5551234567" gives
    // "555-123-4567", and an empty phone gives "--".
    return p.mid(0, 3) + QLatin1Char('-') + p.mid(3, 3) + QLatin1Char('-') + p.mid(6, 4);
}

QString ReportZipText(const QString &Zip)
{
    const QString z = Zip.trimmed();
    // Nine characters become "12345-6789". Characters after the ninth are dropped, and five or
    // fewer stay as they are.
    return z.size() > 5 ? z.left(5) + QLatin1Char('-') + z.mid(5, 4) : z;
}

QString ReportPageText()
{
    // The token stays in the text until startPage replaces it with each page's number.
    return QCoreApplication::translate("TarvoReport", "Page ") + ReportPageToken;
}

// ---------------------------------------------------------------------------------------
// Stacking
// ---------------------------------------------------------------------------------------

TNotOnTop::TNotOnTop(QWidget *Window)
    : m_window(Window), m_wasOnTop(Window && (Window->windowFlags() & Qt::WindowStaysOnTopHint))
{
    // Only a window that had the flag is touched. Setting window flags hides a visible widget, so
    // it is shown again.
    if (m_wasOnTop) {
        const bool visible = m_window->isVisible();
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (visible)
            m_window->show();
    }
}

TNotOnTop::~TNotOnTop()
{
    // Puts the flag back, again showing the window if it was visible.
    if (m_wasOnTop && m_window) {
        const bool visible = m_window->isVisible();
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (visible)
            m_window->show();
    }
}

// ---------------------------------------------------------------------------------------
// PDF page count
// ---------------------------------------------------------------------------------------

int PdfPageCount(const QString &FileName)
{
    // Returns -1 when the file cannot be opened, otherwise the number of times the exact bytes
    // "/Type /Page" appear not followed by a letter or digit.
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    int count = 0;
    const QByteArray key("/Type /Page");
    for (qsizetype i = data.indexOf(key); i >= 0; i = data.indexOf(key, i + key.size())) {
        const qsizetype after = i + key.size();
        if (after < data.size() && QChar::fromLatin1(data[after]).isLetterOrNumber())
            continue; // "/Type /Pages"
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------
// Preview and seam
// ---------------------------------------------------------------------------------------

namespace {
// One process-wide state, created on first use by reportSeam.
struct ReportSeamState {
    bool enabled = false;
    QString folder;
    QList<ReportSeam::Rendered> rendered;
};
ReportSeamState &reportSeam()
{
    static ReportSeamState s;
    return s;
}

bool AnyVisibleWindowOnTop()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return true;
    return false;
}
} // namespace

namespace ReportSeam {
// The folder is replaced on every call, even when the seam is being disabled.
void setEnabled(bool on, const QString &Folder)
{
    reportSeam().enabled = on;
    reportSeam().folder = Folder;
}
bool enabled()
{
    return reportSeam().enabled;
}
QList<Rendered> &rendered()
{
    return reportSeam().rendered;
}
// Only the records are cleared. Whether the seam is enabled, and its folder, stay as they are.
void clear()
{
    reportSeam().rendered.clear();
}
} // namespace ReportSeam

// The TNotOnTop objects live until this function returns, so the windows get their flag back when
// the dialog closes or the seam record is made.
void PreviewReport(QWidget *Parent, TReport &Report)
{
    // Windows kept on top would hide the preview: they are ordinary windows while it shows.
    std::vector<std::unique_ptr<TNotOnTop>> lowered;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            lowered.push_back(std::make_unique<TNotOnTop>(w));

    if (reportSeam().enabled) {
        ReportSeam::Rendered r;
        r.PrintTitle = Report.PrintTitle;
        r.Orientation = Report.Orientation;
        // Taken after the lowering, so it records whether any window was still on top while the
        // report showed.
        r.AnyWindowOnTop = AnyVisibleWindowOnTop();
        // Files are numbered from one more than the records so far, for example report-3.pdf when
        // two are recorded.
        r.PdfFile = QDir(reportSeam().folder)
                        .filePath(QStringLiteral("report-%1.pdf").arg(reportSeam().rendered.size() + 1));
        QString error;
        if (Report.WritePdf(r.PdfFile, &error))
            r.PdfPages = PdfPageCount(r.PdfFile);
        else
            ErrorMessage(Parent, error);
        // These come from the render WritePdf just made. PdfPages keeps its default when writing
        // failed.
        r.Pages = Report.PageTexts();
        r.Layout = Report.PageLayout();
        reportSeam().rendered.append(r);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    Report.SetUpPrinter(&printer);
    QPrintPreviewDialog dialog(&printer, Parent);
    dialog.setWindowTitle(Report.PrintTitle);
    // Render rebuilds the layout on each request, so the preview can repaint when its pages are
    // changed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&Report](QPrinter *p) { Report.Render(p); });
    // The save action goes on the first toolbar the dialog holds, if it has one.
    if (QToolBar *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *save = bar->addAction(QCoreApplication::translate("TarvoReport", "Save as PDF..."));
        // The lambda holds references to the dialog and the report, which stay alive because exec
        // below blocks within this scope.
        QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &Report]() {
            QString name =
                TarvoSaveFileName(&dialog, QCoreApplication::translate("TarvoReport", "Save as PDF"),
                                  QString(), QCoreApplication::translate("TarvoReport", "PDF files (*.pdf)"));
            if (name.isEmpty())
                return;
            // ".pdf" is added unless the name already ends in it, in any case.
            if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
                name += QStringLiteral(".pdf");
            QString error;
            if (!Report.WritePdf(name, &error)) {
                TarvoLogWriteLn(error);
                ErrorMessage(&dialog, QCoreApplication::translate("TarvoReport",
                                                                  "The report could not be saved as PDF.") +
                                          QLatin1Char('\n') + error);
            }
        });
    }
    // Blocks until the preview closes, after which the lowered windows are restored.
    dialog.exec();
}
