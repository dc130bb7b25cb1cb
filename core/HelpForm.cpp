/*
 * The help window is a single global instance, FrmHelp, that ShowTarvoHelp creates on first use.
 * It is deleted when closed, so the QPointer then reads null and the next call builds a new one.
 * Each request becomes a file URL of the guide whose fragment names the current language's anchor,
 * optionally joined to a section. The Back button follows the browser's history.
 */
#include "HelpForm.h"
#include "ui_HelpForm.h"

#include "TarvoGlobals.h"
#include "TarvoMessages.h"

#include <QEvent>
#include <QFile>
#include <QUrl>

QString HelpFileName()
{
    return MainProgPath + "TarvoID.html";
}

QString HelpAnchor()
{
    return IsSpanish() ? QStringLiteral("es") : QStringLiteral("en");
}

TFrmHelp::TFrmHelp(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmHelp>())
{
    ui->setupUi(this);
    connect(ui->btnContents, &QPushButton::clicked, this, &TFrmHelp::ShowContents);
    connect(ui->btnBack, &QPushButton::clicked, ui->txbHelp, &QTextBrowser::backward);
    connect(ui->txbHelp, &QTextBrowser::backwardAvailable, ui->btnBack, &QPushButton::setEnabled);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TFrmHelp::~TFrmHelp() = default;

QTextBrowser *TFrmHelp::Browser() const
{
    return ui->txbHelp;
}

void TFrmHelp::ShowContents()
{
    ShowSection(QString());
}

void TFrmHelp::ShowSection(const QString &Section)
{
    QUrl url = QUrl::fromLocalFile(HelpFileName());
    // Example: in Spanish, Section "start" gives the fragment "es-start", and an empty Section
    // gives "es".
    url.setFragment(Section.isEmpty() ? HelpAnchor() : HelpAnchor() + u'-' + Section);
    if (ui->txbHelp->source() == url)
        ui->txbHelp->scrollToAnchor(url.fragment()); // already there: no second history entry
    else
        ui->txbHelp->setSource(url);
}

void TFrmHelp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // A language change moves a window that has shown a page back to the contents in the new
        // language. A window that never loaded a page stays empty.
        if (!ui->txbHelp->source().isEmpty())
            ShowContents();
    }
    QWidget::changeEvent(event);
}

TFrmHelp *ShowTarvoHelp(const QString &Section)
{
    // Checked before any window exists, so a missing guide leaves no empty help window behind.
    if (!QFile::exists(HelpFileName())) {
        ErrorMessage(
            nullptr,
            QCoreApplication::translate("TFrmHelp", "The user guide %1 was not found.").arg(HelpFileName()));
        return nullptr;
    }
    if (!FrmHelp) {
        FrmHelp = new TFrmHelp(nullptr);
        // Deleting on close empties the FrmHelp QPointer, which is the signal to make a fresh
        // window next time.
        FrmHelp->setAttribute(Qt::WA_DeleteOnClose);
    }
    FrmHelp->ShowSection(Section);
    FrmHelp->show();
    FrmHelp->raise();
    FrmHelp->activateWindow();
    return FrmHelp;
}
