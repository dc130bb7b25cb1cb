/*
 * The Log Tools screen drives five labels as if they were buttons, through an event filter.
 * Hovering an enabled label paints it lime and shows its icon, and a left release inside it runs
 * the matching handler. Each handler works on the log file VLogFile through the TarvoLog
 * functions, closing the log before reading, renaming or removing it and opening it again
 * afterwards. After each action, UpdateLabels enables the labels according to whether the log
 * exists. The static hooks MaximizePreference and SendLog are set from outside and may be empty.
 */
#include "LogManagementForm.h"
#include "HelpForm.h"
#include "ui_LogManagementForm.h"

#include "LogReportForm.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QStyle>

namespace {
// Also serves as the hover state itself: eventFilter compares a label's colour with it to know
// whether the label is already hot.
const QColor HotColor(0, 255, 0); // lime
} // namespace

TFrmLogManagement::TFrmLogManagement(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmLogManagement>())
{
    ui->setupUi(this);
    // Taken from one label before any hot tracking has happened, then used as the normal colour of
    // all five labels.
    m_defaultColor = ui->olblPrintLog->palette().color(QPalette::WindowText);

    const QList<QPair<QLabel *, QStyle::StandardPixmap>> pictures = {
        {ui->imgPrintLog, QStyle::SP_FileDialogContentsView},
        {ui->imgSendLog, QStyle::SP_DriveNetIcon},
        {ui->imgArchiveLog, QStyle::SP_DialogSaveButton},
        {ui->imgResetLog, QStyle::SP_TrashIcon},
        {ui->imgSystemCheck, QStyle::SP_ComputerIcon}};
    for (const auto &[picture, icon] : pictures) {
        picture->setPixmap(style()->standardIcon(icon).pixmap(32, 32));
        QSizePolicy policy = picture->sizePolicy();
        policy.setRetainSizeWhenHidden(true); // the labels keep their places
        picture->setSizePolicy(policy);
        // Each icon stays hidden until its label is hot.
        picture->hide();
    }
    for (QLabel *label : Labels()) {
        // Without mouse tracking, MouseMove reaches the filter only while a button is held.
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }

    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnHelp, &QPushButton::clicked, this, [] { ShowTarvoHelp(); });

    ui->stbLogManagement->setSizeGripEnabled(false);
    SetStatusBarColor(ui->stbLogManagement);
}

TFrmLogManagement::~TFrmLogManagement() = default;

QString TFrmLogManagement::ArchiveName(const QDate &day)
{
    return "TL" + day.toString("MMddyy") + ".log";
}

QLabel *TFrmLogManagement::Label(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}
TFrmLogReport *TFrmLogManagement::Viewer() const
{
    return FrmLogReport;
}
QStatusBar *TFrmLogManagement::StatusBar() const
{
    return ui->stbLogManagement;
}

QList<QLabel *> TFrmLogManagement::Labels() const
{
    return {ui->olblPrintLog, ui->olblSendLog, ui->olblArchiveLog, ui->olblResetLog, ui->olblSystemCheck};
}

QLabel *TFrmLogManagement::Picture(QLabel *label) const
{
    if (label == ui->olblPrintLog)
        return ui->imgPrintLog;
    if (label == ui->olblSendLog)
        return ui->imgSendLog;
    if (label == ui->olblArchiveLog)
        return ui->imgArchiveLog;
    if (label == ui->olblResetLog)
        return ui->imgResetLog;
    // Any other label, which in practice is the system check label, maps to the last icon.
    return ui->imgSystemCheck;
}

void TFrmLogManagement::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as restoring a minimised window, are skipped. Only the program's own
    // show() calls refresh the screen.
    if (!event->spontaneous())
        FormShow();
}

void TFrmLogManagement::FormShow()
{
    // NewLog is fixed when the screen is shown; archiving and sending use that name until the next
    // show.
    NewLog = ArchiveName(QDate::currentDate());
    UpdateLabels();
    HotTrack(nullptr);
    // When no preference hook is set, or it answers no, a maximised screen is returned to its
    // normal size.
    if (MaximizePreference && MaximizePreference())
        SizeForTaskBar(this);
    else if (isMaximized())
        showNormal();
}

void TFrmLogManagement::UpdateLabels()
{
    const bool exists = TarvoLogFileExists();
    ui->olblPrintLog->setEnabled(exists);
    // Sending needs both an existing log and a sender hook.
    ui->olblSendLog->setEnabled(exists && SendLog != nullptr);
    ui->olblArchiveLog->setEnabled(exists);
    ui->olblResetLog->setEnabled(exists);
    // Stays enabled even without a log, since its check-up writes a new one.
    ui->olblSystemCheck->setEnabled(true);
}

void TFrmLogManagement::HotTrack(QLabel *active)
{
    for (QLabel *label : Labels()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, label == active ? HotColor : m_defaultColor);
        label->setPalette(p);
        Picture(label)->setVisible(label == active);
    }
}

bool TFrmLogManagement::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && Labels().contains(label)) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Only enabled labels that are not already hot are repainted, so repeated MouseMove
            // events cost nothing.
            if (label->isEnabled() && label->palette().color(QPalette::WindowText) != HotColor)
                HotTrack(label);
            break;
        case QEvent::Leave:
            HotTrack(nullptr);
            break;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release outside the label, after dragging away, runs nothing, as with a button.
            if (!label->isEnabled() || mouse->button() != Qt::LeftButton ||
                !label->rect().contains(mouse->position().toPoint()))
                break;
            if (label == ui->olblPrintLog)
                olblPrintLogClick();
            else if (label == ui->olblSendLog)
                olblSendLogClick();
            else if (label == ui->olblArchiveLog)
                olblArchiveLogClick();
            else if (label == ui->olblResetLog)
                olblResetLogClick();
            else
                olblSystemCheckClick();
            // The release is consumed once a handler has run.
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmLogManagement::olblPrintLogClick()
{
    // The viewer is created once, as a child of this screen, and reused for later openings.
    if (!FrmLogReport)
        FrmLogReport = new TFrmLogReport(this);
    if (TarvoLogFileExists()) {
        // The open log is flushed and closed while it is read, then appended to again.
        TarvoLogClose();
        FrmLogReport->LoadFile(VLogFile);
        TarvoLogOpenAppend();
    } else {
        FrmLogReport->SetText(tr("NO ENTRIES IN LOG..."));
        // Without a log, the viewer shows a placeholder and the check-up starts a new log, so
        // UpdateLabels below enables the log labels.
        TarvoLogCheckSystem();
    }
    UpdateLabels();
    FrmLogReport->exec();
}

void TFrmLogManagement::olblSendLogClick()
{
    if (!SendLog || !TarvoLogFileExists())
        return;
    // The window stays live while the file travels: no label answers until it is done.
    for (QLabel *label : Labels())
        label->setEnabled(false);
    HotTrack(nullptr);
    // SendLog keeps the event loop running, so this screen may be closed and deleted meanwhile.
    // The guard keeps UpdateLabels from running on a deleted object.
    QPointer<TFrmLogManagement> self(this);
    SendLog(this, ui->stbLogManagement, NewLog);
    if (self)
        UpdateLabels();
}

void TFrmLogManagement::olblArchiveLogClick()
{
    // The wait cursor is released before the message box, so the box is not shown with a busy
    // cursor.
    TWaitCursor wait;
    const QString archive = MainProgPath + NewLog;
    bool archived = false;
    if (TarvoLogFileExists()) {
        TarvoLogClose();
        // The same day's archive is replaced.
        if (QFile::exists(archive))
            QFile::remove(archive);
        archived = QFile::rename(VLogFile, archive);
    }
    // A new log with its creation heading, or (rename failed) the check-up appended to the old one.
    TarvoLogCheckSystem();
    UpdateLabels();
    wait.release();
    if (archived)
        InfoMessage(this, tr("The Log File has been Archived as: ") + NewLog + "\n" +
                              tr("A New Log without Tracking Records has been created..."));
    else
        ErrorMessage(this, tr("The Log File could not be Archived as: ") + NewLog);
}

void TFrmLogManagement::olblResetLogClick()
{
    // The log's existence is checked only after the user confirms. A No, or a missing log, leads
    // straight to the UpdateLabels at the end.
    if (YesNoMessage(this, tr("YOU ARE ABOUT TO ERASE THE CONTENT OF PROGRAM LOG! Confirm here...")) ==
            mrYes &&
        TarvoLogFileExists()) {
        TWaitCursor wait;
        TarvoLogClose();
        const bool removed = QFile::remove(VLogFile);
        // After a removal, the check-up starts a fresh log. If the removal failed, the old log is
        // opened for appending again so logging goes on.
        if (removed)
            TarvoLogCheckSystem();
        else
            TarvoLogOpenAppend();
        UpdateLabels();
        wait.release();
        if (removed)
            InfoMessage(this, tr("LOG FILE NO LONGER HAS TRACKING RECORDS, ONLY SYSTEM INFORMATION..."));
        else
            ErrorMessage(this, tr("The Log File could not be Reset..."));
    }
    // Runs on every path, including a No answer.
    UpdateLabels();
}

void TFrmLogManagement::olblSystemCheckClick()
{
    TWaitCursor wait;
    TarvoLogCheckSystem();
    UpdateLabels();
    wait.release();
    // The check-up's own result is not examined; this message is shown after every run.
    InfoMessage(this, tr("System Diagnostics Process has concluded Succesfully...") + "\n\n" +
                          tr("Click OK to Return to Menu."));
}

void TFrmLogManagement::changeEvent(QEvent *event)
{
    // Retranslates the screen's texts when the language changes.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
