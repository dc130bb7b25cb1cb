/*
 * Shows a frameless, fixed-size About dialog that fades in from fully transparent and closes on
 * Alt+C or on a click on the close label. The constructor sets the opacity to zero and starts a 10
 * ms timer. Each tick raises the fade level by 3 until it reaches 255, so the fade takes 85 ticks,
 * about 850 ms. The label texts are filled by retranslate when the dialog is built and again on
 * every language change. Execute builds the dialog on the stack and runs it modally.
 */
#include "AboutForm.h"
#include "ui_AboutForm.h"

#include "TarvoGlobals.h"
#include "TarvoUtils.h"

#include <QEvent>
#include <QGuiApplication>
#include <QShortcut>

TFrmAbout::TFrmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmAbout>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(467, 246);
    ui->lblClose->installEventFilter(this);
    auto *closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), this);
    connect(closeKey, &QShortcut::activated, this, &QDialog::accept);
    retranslate();
    // The offscreen platform has no window opacity, so the starting transparency is skipped there,
    // but the timer still runs.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setWindowOpacity(0.0);
    fFadeType = FadeType::FadeIn;
    FadeTimer.setInterval(10);
    connect(&FadeTimer, &QTimer::timeout, this, &TFrmAbout::FadeTimerTimer);
    FadeTimer.start();
    if (parent)
        move(parent->geometry().center() - rect().center());
}

TFrmAbout::~TFrmAbout() = default;

void TFrmAbout::retranslate()
{
    ui->retranslateUi(this);
    ui->lblBuild->setText(TarvoVersionString());
    ui->lblAssociation->setText(Corvanta::LegalName);
    ui->lblAddress->setText(Corvanta::PostalAddress);
    ui->lblPhone->setText(tr("Support: %1").arg(Corvanta::SupportPhone));
    ui->lblWeb->setText(QString("<a href=\"%1\">%1</a>").arg(Corvanta::WebAddress));
    ui->lblEmail->setText(QString("<a href=\"mailto:%1\">%1</a>").arg(Corvanta::EmailAddress));
}

void TFrmAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TFrmAbout::FadeTimerTimer()
{
    // qMin clamps the level so the last step lands exactly on 255, which the stop test below
    // needs.
    m_alpha = qMin(255, m_alpha + 3);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // no opacity there
        setWindowOpacity(m_alpha / 255.0);
    if (m_alpha >= 255)
        FadeTimer.stop();
}

bool TFrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The release is consumed, so the label sees nothing after the dialog has been accepted.
    if (watched == ui->lblClose && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int TFrmAbout::Execute(QWidget *parent)
{
    TFrmAbout about(parent);
    return about.exec();
}
