#include "TarvoReport.h"

#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <memory>
#include <vector>

namespace {

QFont ReportFont(double points, bool bold = false, bool italic = false, bool underline = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// The painter's state while one report is laid out.
class TLayout {
public:
    TLayout(TReport &report, QPainter &painter, QPrinter *printer, QList<QList<TReportText>> &pages)
        : r(report), p(painter), printer(printer), pages(pages)
    {
        W = printer->width();
        H = printer->height();
        dpi = printer->resolution();
        pad = mm(1.0);
    }

    double mm(double v) const { return v * dpi / 25.4; }

    // Text in a rectangle, wrapped at words; returns the height it took. Recorded.
    double text(const QRectF &rect, const QString &s, const QFont &font, int flags = Qt::AlignLeft)
    {
        if (s.isEmpty())
            return lineHeight(font);
        const QFontMetricsF fm(font, printer);
        p.setFont(font);
        if (!s.contains(QLatin1Char('\n')) && fm.horizontalAdvance(s) <= rect.width()) {
            double x = rect.left();
            if (flags & Qt::AlignRight)
                x = rect.right() - fm.horizontalAdvance(s);
            else if (flags & Qt::AlignHCenter)
                x = rect.left() + (rect.width() - fm.horizontalAdvance(s)) / 2;
            p.drawText(QPointF(x, rect.top() + fm.ascent()), s);
            pages.last().append(
                {s, QRectF(x, rect.top(), fm.horizontalAdvance(s), fm.height()),
                 QRectF(rect.topLeft(), QSizeF(rect.width(), std::min(rect.height(), fm.height())))});
            return fm.height();
        }
        const QRectF need =
            fm.boundingRect(QRectF(rect.left(), rect.top(), rect.width(), 1e9), flags | Qt::TextWordWrap, s);
        p.drawText(QRectF(rect.left(), rect.top(), rect.width(), need.height()), flags | Qt::TextWordWrap, s);
        // A rectangle open at the bottom is the text's own height.
        pages.last().append(
            {s, need, QRectF(rect.topLeft(), QSizeF(rect.width(), std::min(rect.height(), need.height())))});
        return need.height();
    }
    double measure(double width, const QString &s, const QFont &font) const
    {
        const QFontMetricsF fm(font, printer);
        if (s.isEmpty() || (!s.contains(QLatin1Char('\n')) && fm.horizontalAdvance(s) <= width))
            return fm.height();
        return fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, s).height();
    }
    double lineHeight(const QFont &font) const { return QFontMetricsF(font, printer).height(); }

    // Starts a page: footer first (the page number is known), then the header with Title.
    void startPage(const QString &title)
    {
        if (!pages.isEmpty())
            printer->newPage();
        pages.append(QList<TReportText>());
        const int number = static_cast<int>(pages.size());
        y = 0;
        // Header.
        const QFont tf = ReportFont(r.PageTitlePoints, true, false, r.PageTitleUnderlined);
        const double th = lineHeight(tf) + 2 * pad;
        if (r.HeaderColor.isValid())
            p.fillRect(QRectF(0, 0, W, th), r.HeaderColor);
        text(QRectF(0, pad, W, th), title, tf, Qt::AlignHCenter);
        y = th + mm(2);
        // Footer.
        const QFont ff = ReportFont(8);
        const QString page = QString::number(number);
        const QStringList slots{QString(r.FooterLeft).replace(ReportPageToken, page),
                                QString(r.FooterCenter).replace(ReportPageToken, page),
                                QString(r.FooterRight).replace(ReportPageToken, page)};
        // The centre and right texts take what they need; the left one the rest of its half.
        const QFontMetricsF fm(ff, printer);
        double centerW = 0, rightW = 0;
        for (const QString &line : slots[1].split(QLatin1Char('\n')))
            centerW = std::max(centerW, fm.horizontalAdvance(line) + pad);
        for (const QString &line : slots[2].split(QLatin1Char('\n')))
            rightW = std::max(rightW, fm.horizontalAdvance(line) + pad);
        rightW = std::min(rightW, W / 3);
        centerW = std::min(centerW, W / 3);
        const double leftW = std::max(W / 4, std::min(W / 2 - centerW / 2, W - rightW) - 2 * pad);
        const double fh = std::max(
            {measure(leftW, slots[0], ff), measure(centerW, slots[1], ff), measure(rightW, slots[2], ff)});
        footerTop = H - fh - 2 * pad;
        if (r.FooterColor.isValid())
            p.fillRect(QRectF(0, footerTop, W, H - footerTop), r.FooterColor);
        p.setPen(Qt::black);
        p.drawLine(QPointF(0, footerTop), QPointF(W, footerTop));
        text(QRectF(0, footerTop + pad, leftW, fh), slots[0], ff);
        text(QRectF((W - centerW) / 2, footerTop + pad, centerW, fh), slots[1], ff, Qt::AlignHCenter);
        text(QRectF(W - rightW, footerTop + pad, rightW, fh), slots[2], ff, Qt::AlignRight);
        bottom = footerTop - mm(1);
    }

    void titleBlock()
    {
        if (r.TitleLeft.isEmpty() && r.TitleRight.isEmpty())
            return;
        const QFont f = ReportFont(9);
        const QFont b = ReportFont(9, true);
        double yl = y, yr = y;
        for (int i = 0; i < r.TitleLeft.size(); ++i)
            yl += text(QRectF(0, yl, W / 2 - pad, 1e9), r.TitleLeft[i], i == 0 ? b : f);
        for (int i = 0; i < r.TitleRight.size(); ++i)
            yr += text(QRectF(W / 2 + pad, yr, W / 2 - pad, 1e9), r.TitleRight[i], i == 0 ? b : f);
        y = std::max(yl, yr) + mm(3);
    }

    std::vector<double> columnEdges() const
    {
        double total = 0;
        for (const TReportColumn &c : r.Columns)
            total += c.Width;
        std::vector<double> x{0};
        for (const TReportColumn &c : r.Columns)
            x.push_back(x.back() + W * c.Width / (total > 0 ? total : 1));
        return x;
    }

    void columnHeaders(const std::vector<double> &x)
    {
        if (r.Columns.isEmpty())
            return;
        const QFont f = ReportFont(r.DetailPoints, true, r.CaptionsItalic, r.CaptionsUnderlined);
        double h = 0;
        for (int i = 0; i < r.Columns.size(); ++i)
            h = std::max(h, measure(x[i + 1] - x[i] - 2 * pad, r.Columns[i].Caption, f));
        if (r.ColumnHeaderColor.isValid())
            p.fillRect(QRectF(0, y, W, h + 2 * pad), r.ColumnHeaderColor);
        for (int i = 0; i < r.Columns.size(); ++i)
            text(QRectF(x[i] + pad, y + pad, x[i + 1] - x[i] - 2 * pad, h), r.Columns[i].Caption, f,
                 static_cast<int>(r.Columns[i].Align));
        y += h + 2 * pad;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        y += pad;
    }

    void rows()
    {
        const std::vector<double> x = columnEdges();
        const QFont f = ReportFont(r.DetailPoints);
        const QFontMetricsF fm(f, printer);
        startPage(r.PageTitle);
        titleBlock();
        columnHeaders(x);
        const int n = static_cast<int>(r.Columns.size());
        for (const QStringList &row : std::as_const(r.Rows)) {
            double h = fm.height();
            for (int i = 0; i < n && i < row.size(); ++i) {
                const QString &s = row[i];
                if (!s.isEmpty() &&
                    (s.contains(QLatin1Char('\n')) || fm.horizontalAdvance(s) > x[i + 1] - x[i] - 2 * pad))
                    h = std::max(h, measure(x[i + 1] - x[i] - 2 * pad, s, f));
            }
            if (y + h > bottom) {
                startPage(r.PageTitle);
                columnHeaders(x);
            }
            for (int i = 0; i < n && i < row.size(); ++i)
                if (!row[i].isEmpty())
                    text(QRectF(x[i] + pad, y, x[i + 1] - x[i] - 2 * pad, h), row[i], f,
                         static_cast<int>(r.Columns[i].Align));
            y += h + pad / 2;
        }
        if (!r.Summary.isEmpty()) {
            y += mm(2);
            const QFont sf = ReportFont(r.DetailPoints + 1);
            const QFont mono = QFont(QStringLiteral("Monospace"), static_cast<int>(r.DetailPoints + 1));
            p.drawLine(QPointF(0, y), QPointF(W, y));
            y += pad;
            for (const QString &line : std::as_const(r.Summary)) {
                // Lines laid out in columns of blanks (counts right-aligned) keep them.
                const QFont &use = line.startsWith(QLatin1Char(' ')) ? mono : sf;
                const double h = measure(W, line, use);
                if (y + h > bottom)
                    startPage(r.PageTitle);
                y += text(QRectF(0, y, W, h), line, use);
            }
        }
    }

    double sectionsHeight(const QList<TReportSection> &sections, double width) const
    {
        const QFont hf = ReportFont(10, true, false, true);
        const QFont vf = ReportFont(9, true);
        double h = 0;
        for (const TReportSection &s : sections) {
            h += lineHeight(hf) + pad;
            for (const TReportField &f : s.Fields)
                h += measure(f.Caption.isEmpty() ? width : width * 0.62, f.Value, vf) + pad / 2;
            h += mm(2);
        }
        return h;
    }

    void sections(const QList<TReportSection> &list, double left, double width, const QString &title)
    {
        const QFont hf = ReportFont(10, true, false, true);
        const QFont cf = ReportFont(9, false, true);
        const QFont vf = ReportFont(9, true);
        for (const TReportSection &s : list) {
            if (y + lineHeight(hf) * 2 > bottom)
                startPage(title);
            if (!s.Heading.isEmpty())
                y += text(QRectF(left, y, width, 1e9), s.Heading, hf) + pad;
            for (const TReportField &f : s.Fields) {
                const double vx = f.Caption.isEmpty() ? left : left + width * 0.38;
                const double vw = width - (vx - left);
                const double h = std::max(measure(vw, f.Value, vf), lineHeight(cf));
                if (y + h > bottom)
                    startPage(title);
                if (!f.Caption.isEmpty())
                    text(QRectF(left, y, width * 0.38 - pad, h), f.Caption, cf);
                if (!f.Value.isEmpty())
                    text(QRectF(vx, y, vw, h), f.Value, vf);
                y += h + pad / 2;
            }
            y += mm(2);
        }
    }

    void forms()
    {
        for (const TReportFormPage &form : std::as_const(r.Forms)) {
            startPage(form.Title);
            if (!form.StatusLine.isEmpty())
                y += text(QRectF(0, y, W, 1e9), form.StatusLine, ReportFont(10, true)) + mm(2);
            const double half = W / 2 - mm(3);
            const double hl = sectionsHeight(form.Left, half);
            const double hr = sectionsHeight(form.Right, half);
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
                    const double h = measure(W, line, f);
                    if (y + h > bottom)
                        startPage(form.Title);
                    y += text(QRectF(0, y, W, h), line, f);
                }
            }
        }
    }

private:
    TReport &r;
    QPainter &p;
    QPrinter *printer;
    QList<QList<TReportText>> &pages;
    double W = 0, H = 0, dpi = 72, pad = 1;
    double y = 0, bottom = 0, footerTop = 0;
};

} // namespace

TReport::TReport(const QString &PrintTitle, QPageLayout::Orientation Orientation)
    : PrintTitle(PrintTitle), Orientation(Orientation)
{
}

void TReport::SetUpPrinter(QPrinter *Printer) const
{
    Printer->setPageSize(QPageSize(QPageSize::Letter));
    Printer->setPageOrientation(Orientation);
    Printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    Printer->setDocName(PrintTitle);
    Printer->setFullPage(false);
}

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
    if (!Forms.isEmpty())
        layout.forms();
    else
        layout.rows();
    painter.end();
    return static_cast<int>(m_layout.size());
}

bool TReport::WritePdf(const QString &FileName, QString *Error)
{
    const QString part = FileName + QStringLiteral(".part");
    QFile::remove(part);
    {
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
    if (QFileInfo(part).size() <= 0 || (QFile::exists(FileName) && !QFile::remove(FileName)) ||
        !QFile::rename(part, FileName)) {
        QFile::remove(part);
        if (Error)
            *Error =
                QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(FileName));
        return false;
    }
    return true;
}

QString ReportWord(const QStringList &English, const QStringList &Spanish, int Index)
{
    const QStringList &list = IsSpanish() ? Spanish : English;
    return Index >= 0 && Index < list.size() ? list.at(Index) : QString();
}

QString ReportPrintedOn()
{
    const QLocale locale(IsSpanish() ? QLocale::Spanish : QLocale::English, QLocale::UnitedStates);
    return QCoreApplication::translate("TarvoReport", "Printed on ") +
           locale.toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

QString ReportLeftRight(const QString &Left, const QString &Right)
{
    return QCoreApplication::translate("TarvoReport", "Left:") + QLatin1Char(' ') + Left +
           QStringLiteral("   ") + QCoreApplication::translate("TarvoReport", "Right:") + QLatin1Char(' ') +
           Right;
}

QString ReportDate(const QDate &Date)
{
    return Date.isValid() ? Date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString ReportPhoneText(const QString &Phone)
{
    const QString p = Phone.trimmed();
    return p.mid(0, 3) + QLatin1Char('-') + p.mid(3, 3) + QLatin1Char('-') + p.mid(6, 4);
}

QString ReportZipText(const QString &Zip)
{
    const QString z = Zip.trimmed();
    return z.size() > 5 ? z.left(5) + QLatin1Char('-') + z.mid(5, 4) : z;
}

QString ReportPageText()
{
    return QCoreApplication::translate("TarvoReport", "Page ") + ReportPageToken;
}

// ---------------------------------------------------------------------------------------
// Stacking
// ---------------------------------------------------------------------------------------

TNotOnTop::TNotOnTop(QWidget *Window)
    : m_window(Window), m_wasOnTop(Window && (Window->windowFlags() & Qt::WindowStaysOnTopHint))
{
    if (m_wasOnTop) {
        const bool visible = m_window->isVisible();
        m_window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (visible)
            m_window->show();
    }
}

TNotOnTop::~TNotOnTop()
{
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
void clear()
{
    reportSeam().rendered.clear();
}
} // namespace ReportSeam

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
        r.AnyWindowOnTop = AnyVisibleWindowOnTop();
        r.PdfFile = QDir(reportSeam().folder)
                        .filePath(QStringLiteral("report-%1.pdf").arg(reportSeam().rendered.size() + 1));
        QString error;
        if (Report.WritePdf(r.PdfFile, &error))
            r.PdfPages = PdfPageCount(r.PdfFile);
        else
            ErrorMessage(Parent, error);
        r.Pages = Report.PageTexts();
        reportSeam().rendered.append(r);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    Report.SetUpPrinter(&printer);
    QPrintPreviewDialog dialog(&printer, Parent);
    dialog.setWindowTitle(Report.PrintTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&Report](QPrinter *p) { Report.Render(p); });
    if (QToolBar *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *save = bar->addAction(QCoreApplication::translate("TarvoReport", "Save as PDF..."));
        QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &Report]() {
            QString name =
                TarvoSaveFileName(&dialog, QCoreApplication::translate("TarvoReport", "Save as PDF"),
                                  QString(), QCoreApplication::translate("TarvoReport", "PDF files (*.pdf)"));
            if (name.isEmpty())
                return;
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
    dialog.exec();
}
