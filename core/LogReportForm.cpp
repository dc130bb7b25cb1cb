/*
 * The log viewer dialog shows the log as plain text in a fixed-pitch font without wrapping. It is
 * placed at the top centre of the primary screen each time it is shown. Text comes in through
 * LoadFile or SetText. Printing renders the view's current text into a separate QTextDocument at
 * nine points with wrapping, either for the print dialog's choice or for a printer the caller has
 * already prepared.
 */
#include "LogReportForm.h"
#include "ui_LogReportForm.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

namespace {
bool EvenWidths(const QFont &font)
{
    const QFontMetrics m(font);
    // Font matching may substitute another family for the one asked for, so the font that was
    // actually resolved is measured: equal advances for 'i' and 'W' mean fixed pitch.
    return m.horizontalAdvance('i') == m.horizontalAdvance('W');
}

QFont LogFont()
{
    // Courier New where the machine has it, else the first fixed-pitch family it offers,
    // so the columns of the log stay aligned.
    QStringList families{"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "monospace"};
    // The system's own fixed font is tried last, after the named families.
    families << QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    for (const QString &family : families) {
        QFont font(family);
        font.setPixelSize(12);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        if (EvenWidths(font))
            return font;
    }
    // Used only when no candidate measured even; columns may then not line up.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    return font;
}
} // namespace

TFrmLogReport::TFrmLogReport(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmLogReport>())
{
    ui->setupUi(this);
    ui->memLog->setFont(LogFont());
    ui->memLog->setWordWrapMode(QTextOption::NoWrap);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmLogReport::btnPrintClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    PlaceOnScreen();
}

TFrmLogReport::~TFrmLogReport() = default;

void TFrmLogReport::PlaceOnScreen()
{
    // 900 pixels wide, at the top of the screen, centred, as tall as the screen minus 25.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    // Example: a screen 1920 by 1080 gives a dialog 900 by 1055. The minimum of 200 is there for
    // very short screens.
    resize(900, qMax(200, s.height() - 25));
    // Example: x 0 and width 1920 give a left edge of 510, which centres the 900 pixel dialog.
    move(s.left() + s.width() / 2 - 450, s.top());
}

void TFrmLogReport::showEvent(QShowEvent *event)
{
    // Placed again on every show, so a move or resize made while it was open does not carry over
    // to the next opening.
    PlaceOnScreen();
    QDialog::showEvent(event);
}

bool TFrmLogReport::LoadFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    // Windows line ends are normalised so that each line ends with a single line feed.
    text.replace("\r\n", "\n");
    SetText(text);
    return true;
}

void TFrmLogReport::SetText(const QString &text)
{
    ui->memLog->setPlainText(text);
    // The view always opens at the top of the log, not at the end of the text.
    ui->memLog->moveCursor(QTextCursor::Start);
}

QString TFrmLogReport::Text() const
{
    return ui->memLog->toPlainText();
}
QPlainTextEdit *TFrmLogReport::View() const
{
    return ui->memLog;
}

QString TFrmLogReport::DocumentTitle() const
{
    return tr("TarvoId Log File");
}

void TFrmLogReport::PrintTo(QPrinter *printer) const
{
    printer->setDocName(DocumentTitle());
    QTextDocument doc;
    // The view's 12 pixels are 9 points on paper; pixel sizes would shrink to printer dots.
    QFont font = ui->memLog->font();
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // long lines go on, never cut
    doc.setDefaultTextOption(option);
    doc.setPlainText(ui->memLog->toPlainText());
    // The title is also stored as document metadata, beside the printer's document name.
    doc.setMetaInformation(QTextDocument::DocumentTitle, DocumentTitle());
    doc.print(printer);
}

void TFrmLogReport::btnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // Named before the dialog opens so it can show the name. PrintTo sets the name again for
    // printers handed to it directly.
    printer.setDocName(DocumentTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(&printer);
}

void TFrmLogReport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
