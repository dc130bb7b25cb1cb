/*
 * Runs one backup or restore of the database from a screen that SetMode puts in backup or restore
 * mode. A start click asks for confirmation and a folder or file. StartRun then locks the buttons
 * and shows the progress list, BackupDatabase or RestoreDatabase runs synchronously and feeds each
 * line to AddLine, and EndRun records the outcome. The outcome is kept as untranslated source
 * texts in m_status and m_message plus the path in m_kept, so Retranslate can rebuild the labels
 * after a language change. After a success m_done turns both start buttons into Close buttons, and
 * closing is refused while m_running is set.
 */
#include "BackupRestoreForm.h"
#include "ui_BackupRestoreForm.h"

#include "BackupRestore.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QTime>

namespace {
// Changes only the text colour, through a copy of the widget's palette, so its other palette roles
// stay as they were.
void SetColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}
} // namespace

TFrmBackupRestore::TFrmBackupRestore(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmBackupRestore>())
{
    ui->setupUi(this);
    QFont title = ui->lblTitle->font();
    title.setPointSize(14);
    title.setBold(true);
    ui->lblTitle->setFont(title);
    ui->stbBackupRestore->setSizeGripEnabled(false);
    SetStatusBarColor(ui->stbBackupRestore);
    connect(ui->btnStartBackup, &QPushButton::clicked, this, &TFrmBackupRestore::btnStartBackupClick);
    connect(ui->btnStartRestore, &QPushButton::clicked, this, &TFrmBackupRestore::btnStartRestoreClick);
    // Logs the opening of the screen; closeEvent writes the matching close once, under the same
    // process text.
    TarvoLogAccessOpen(QStringLiteral("BACKUP/RESTORE PROCEDURES ACCESS"),
                       QStringLiteral("Backup/Restore Process"));
    // Backup mode until the opener calls SetMode again; the call also sets the prompt, the colour
    // and the hidden progress widgets.
    SetMode(Mode::Backup);
}

TFrmBackupRestore::~TFrmBackupRestore() = default;

void TFrmBackupRestore::SetMode(Mode mode)
{
    // A mode change during a run is ignored, so the disabled buttons and the outcome still to come
    // are left alone.
    if (m_running)
        return;
    m_mode = mode;
    m_done = false;
    // Clearing both texts makes Retranslate show the START prompt again; m_kept is left as it is,
    // so a restore's note about the kept database stays on view.
    m_status = nullptr;
    m_message = nullptr;
    ui->btnStartBackup->setVisible(mode == Mode::Backup);
    ui->btnStartRestore->setVisible(mode == Mode::Restore);
    ui->btnStartBackup->setEnabled(true);
    ui->btnStartRestore->setEnabled(true);
    // Needed after a finished run, whose Retranslate had set both captions to Close.
    ui->retranslateUi(this); // the start buttons' own captions again
    FormShow();
}

void TFrmBackupRestore::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred only for a show the program asked for and only before any run started or ended, so
    // showing the screen again after a run leaves it where it was.
    if (!event->spontaneous() && !m_running && !m_done) {
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center()); // centred on the desktop
    }
}

void TFrmBackupRestore::FormShow()
{
    // Blue for the prompt; EndRun turns the message red for both outcomes.
    SetColour(ui->lblMessage, Qt::blue);
    ui->memBackRestProc->hide();
    ui->aniFileCopy->hide();
    Retranslate();
}

void TFrmBackupRestore::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        Retranslate();
    }
    QWidget::changeEvent(event);
}

void TFrmBackupRestore::Retranslate()
{
    // m_message holds a QT_TR_NOOP source text, so tr translates it here in the current language
    // each time this runs.
    QString message = m_message ? tr(m_message) : tr("Press START button to proceed...");
    // The server's own service reads and writes the file, by the server's paths.
    if (!m_message && DmdTarvoData && DmdTarvoData->serverMode())
        message +=
            u'\n' + tr("The DataBase is on a server: the server itself writes and reads the Backup File, "
                       "so choose a folder that the server can reach.");
    // Appended whenever the last successful restore left the old database in a file, under either
    // prompt or outcome text.
    if (!m_kept.isEmpty())
        message +=
            u'\n' +
            tr("Your DataBase from before the RESTORE is kept in %1.").arg(QDir::toNativeSeparators(m_kept));
    ui->lblMessage->setText(message);
    ui->stbBackupRestore->showMessage(m_status ? tr(m_status) : QString());
    // m_done is set only after a successful run, so after a failure both buttons keep their start
    // captions for another try.
    if (m_done) {
        ui->btnStartBackup->setText(tr("&Close"));
        ui->btnStartRestore->setText(tr("&Close"));
    }
}

void TFrmBackupRestore::AddLine(const QString &line)
{
    ui->memBackRestProc->appendPlainText(line);
    // The run blocks the event loop, so repaint draws each line at once instead of after the run
    // ends.
    ui->memBackRestProc->repaint();
    ui->aniFileCopy->setValue(ui->aniFileCopy->value() + 1); // keeps the animation moving
    ui->aniFileCopy->repaint();
}

void TFrmBackupRestore::StartRun(const QString &status, const char *logLine)
{
    // Set first, so closeEvent and SetMode refuse for as long as the synchronous run lasts.
    m_running = true;
    ui->btnStartBackup->setEnabled(false);
    ui->btnStartRestore->setEnabled(false);
    ui->aniFileCopy->show();
    ui->memBackRestProc->clear();
    ui->memBackRestProc->show();
    ui->stbBackupRestore->showMessage(status);
    // repaint and not update: the run that follows keeps the event loop busy, so a queued paint
    // would come only after it.
    repaint();
    // The current time in the system locale's long format is appended, so the log reads "BACKUP
    // Process started at " followed by that time.
    TarvoLogWriteLn(QString::fromLatin1(logLine) +
                    QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
}

void TFrmBackupRestore::EndRun(const TToolRun &run, bool backup)
{
    m_running = false;
    ui->aniFileCopy->hide();
    // Red for success as well as failure, so the outcome text stands out from the blue prompt.
    SetColour(ui->lblMessage, Qt::red);
    if (run.Ok) {
        ui->memBackRestProc->hide();
        m_status = backup ? QT_TR_NOOP("BACKUP PROCESS CONCLUDED SUCCESSFULLY!")
                          : QT_TR_NOOP("RESTORE PROCESS CONCLUDED SUCCESSFULLY!");
        m_message = backup ? QT_TR_NOOP("Backup Process Concluded Succesfully!")
                           : QT_TR_NOOP("Restore Process Concluded Succesfully!");
        m_done = true;
        // Taken only from a successful run; a failed run leaves the previous value.
        m_kept = run.Kept;
        TarvoLogWriteLn(backup ? "BACKUP Process concluded successfully."
                               : "RESTORE Process concluded successfully.");
        if (!m_kept.isEmpty())
            TarvoLogWriteLn("The DataBase from before the RESTORE is kept in " +
                            QDir::toNativeSeparators(m_kept));
    } else {
        // The lines stay on view; the button stays a start button for another try.
        m_status = backup ? QT_TR_NOOP("BACKUP PROCESS FAILED!") : QT_TR_NOOP("RESTORE PROCESS FAILED!");
        // A failed backup always gets the kept-file text; a failed restore tells whether run.Lost
        // is set.
        m_message = backup     ? QT_TR_NOOP("The Backup Process Failed. The previous Backup File was kept.")
                    : run.Lost ? QT_TR_NOOP("The Restore Process Failed. Please read the message about your "
                                            "DataBase.")
                               : QT_TR_NOOP("The Restore Process Failed. Your DataBase was NOT changed.");
    }
    // Enabled in both outcomes; after a success they act as Close buttons.
    ui->btnStartBackup->setEnabled(true);
    ui->btnStartRestore->setEnabled(true);
    Retranslate();
    // Shown after Retranslate, so the screen behind the dialog already shows the failed state.
    if (!run.Ok)
        ErrorMessage(this, run.Error);
}

void TFrmBackupRestore::btnStartBackupClick()
{
    // After a success the start button is the Close button.
    if (m_done) {
        close();
        return;
    }
    if (!DmdTarvoData)
        return;
    if (YesNoMessage(this, tr("Are YOU SURE you want to perform a BACKUP of your entire DataBase?")) != mrYes)
        return;
    const QString folder =
        TarvoExistingDirectory(this, tr("Select Destination for Backup Files"), DefaultBackupFolder());
    // An empty path means the folder dialog was cancelled.
    if (folder.isEmpty())
        return;
    StartRun(tr("BACKUP IN PROGRESS..."), "BACKUP Process started at ");
    TToolRun run;
    {
        // The wait cursor lasts only for the braces, so it is gone before EndRun may open an error
        // dialog.
        TWaitCursor wait;
        // The backup file always gets the same name, BackupFileName, inside the chosen folder.
        run = BackupDatabase(*DmdTarvoData, QDir(folder).filePath(BackupFileName),
                             [this](const QString &line) { AddLine(line); });
    }
    EndRun(run, true);
}

void TFrmBackupRestore::btnStartRestoreClick()
{
    if (m_done) {
        close();
        return;
    }
    if (!DmdTarvoData)
        return;
    if (YesNoMessage(this, tr("Are YOU SURE you want to RESTORE your entire DataBase?")) != mrYes)
        return;
    const QString file = TarvoOpenFileName(this, tr("Select the Backup File"),
                                           QDir(DefaultBackupFolder()).filePath(BackupFileName),
                                           tr("Interbase Backup file (*.gdk);;All Files (*)"));
    if (file.isEmpty())
        return;
    StartRun(tr("RESTORE IN PROGRESS..."), "RESTORE Process started at ");
    TToolRun run;
    {
        TWaitCursor wait;
        // Each line the restore reports goes to AddLine while the call is still running.
        run = RestoreDatabase(*DmdTarvoData, file, [this](const QString &line) { AddLine(line); });
    }
    EndRun(run, false);
}

void TFrmBackupRestore::closeEvent(QCloseEvent *event)
{
    // Refused during a run, since the run still writes into this screen's widgets.
    if (m_running) {
        event->ignore();
        return;
    }
    // m_closed keeps the access-close log line to one, even if the screen gets closed more than
    // once.
    if (!m_closed) {
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Backup/Restore Process"));
    }
    event->accept();
    QWidget::closeEvent(event);
}
