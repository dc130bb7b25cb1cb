/*
 * Each setter updates the labels or the bar, then repaints through Refresh or RefreshNow. Refresh
 * skips the repaint within 200 ms of the last one. RefreshNow repaints, runs pending non-input
 * events and stamps FLastRefresh. When shown, the window fixes its size and centres itself on the
 * primary screen.
 */
#include "ProgressMonitorForm.h"
#include "ui_ProgressMonitorForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

TFrmProgressMonitor::TFrmProgressMonitor(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFrmProgressMonitor>())
{
    ui->setupUi(this);
}

TFrmProgressMonitor::~TFrmProgressMonitor() = default;

QString TFrmProgressMonitor::InfoText() const
{
    return ui->LblInfoText->text();
}

void TFrmProgressMonitor::setInfoText(const QString &text)
{
    ui->LblInfoText->setText(text);
    RefreshNow();
}

int TFrmProgressMonitor::PctComplete() const
{
    return ui->ProgressBar->value();
}

void TFrmProgressMonitor::setPctComplete(int pct)
{
    ui->LblProgressText->hide();
    ui->ProgressBar->show();
    // Values outside 0 to 100 are clamped, so 150 shows as 100 and -5 as 0.
    ui->ProgressBar->setValue(qBound(0, pct, 100));
    Refresh();
}

QString TFrmProgressMonitor::ProgressText() const
{
    return ui->LblProgressText->text();
}

void TFrmProgressMonitor::setProgressText(const QString &text)
{
    ui->ProgressBar->hide();
    ui->LblProgressText->show();
    ui->LblProgressText->setText(text);
    Refresh();
}

void TFrmProgressMonitor::Refresh()
{
    // An invalid time means there has been no repaint yet, so the first call always repaints.
    if (!FLastRefresh.isValid() || FLastRefresh.msecsTo(QDateTime::currentDateTime()) > 200)
        RefreshNow();
}

void TFrmProgressMonitor::RefreshNow()
{
    repaint();
    // Long work runs on this thread: let the window paint and stay responsive.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The time is stamped after events are processed, so time spent there counts toward the next
    // 200 ms.
    FLastRefresh = QDateTime::currentDateTime();
}

void TFrmProgressMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (LargeSize)
        setFixedSize(570, 110);
    else if (!isMaximized())
        setFixedSize(285, 55);
    // The window is centred after its size is fixed, so rect() already has the new size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    RefreshNow();
}

void TFrmProgressMonitor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
