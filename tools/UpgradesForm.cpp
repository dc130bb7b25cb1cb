/*
 * The Upgrades screen's behaviour: the check boxes choose the groups, the folder field or the
 * browse dialog sets OldTarvoPath, and Start runs a confirmation, a check for Options.tv4 in the
 * Data folder, an offered backup, then PerformUpgrade under a modal progress monitor whose
 * callback also sets the status label. m_running stops a second start and any close while the run
 * is on. m_concluded keeps the closing texts across a language change, and m_closed makes the
 * access log close only once. After a committed run the report opens in a log viewer.
 */
#include "UpgradesForm.h"
#include "ToolFiles.h"
#include "ui_UpgradesForm.h"

#include "BackupRestore.h"
#include "Upgrade.h"

#include "core/HelpForm.h"
#include "core/LogReportForm.h"
#include "core/ProgressMonitorForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
// The usual backup file, or, when an earlier backup is there, a new one named by the time
// ("TarvoDB-20240314-140507.gdk"), so that the earlier one is kept.
QString UpgradeBackupFile()
{
    const QDir folder(DefaultBackupFolder());
    const QString usual = folder.filePath(QString::fromLatin1(BackupFileName));
    if (!QFileInfo::exists(usual))
        return usual;
    QDateTime when = QDateTime::currentDateTime();
    QString file;
    // Each name already taken moves the time on by one second, so a taken 14:05:07 leads to
    // 14:05:08.
    do {
        file = folder.filePath(when.toString(QStringLiteral("'TarvoDB-'yyyyMMdd-HHmmss'.gdk'")));
        when = when.addSecs(1);
    } while (QFileInfo::exists(file));
    return file;
}
} // namespace

TFrmUpgrades::TFrmUpgrades(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmUpgrades>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    // Closed in closeEvent, once, under the same title.
    TarvoLogAccessOpen(QStringLiteral("UPGRADE FROM TARVO2000 ACCESS"),
                       QStringLiteral("Upgrade Process from TARVO2000"));
    ShowFolder();
    connect(ui->btnStart, &QPushButton::clicked, this, &TFrmUpgrades::BtnStartClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnHelp, &QPushButton::clicked, this, [] { ShowTarvoHelp(); });
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TFrmUpgrades::btnBrowseClick);
    connect(ui->ckbSelectAll, &QCheckBox::clicked, this, &TFrmUpgrades::ckbSelectAllClick);
    connect(ui->ckbUnselectAll, &QCheckBox::clicked, this, &TFrmUpgrades::ckbUnselectAllClick);
    connect(ui->ckbUserSires, &QCheckBox::clicked, this, &TFrmUpgrades::GroupClick);
    connect(ui->ckbHerdProfiles, &QCheckBox::clicked, this, &TFrmUpgrades::GroupClick);
    // The folder typed is the one used, for the rest of the session.
    connect(ui->edtOldFolder, &QLineEdit::editingFinished, this, [this] {
        // Separators become '/' and a trailing '/' is added, since the Data folder is OldTarvoPath
        // + "Data": "C:\Old" gives "C:/Old/" and so "C:/Old/Data". An empty field leaves the path
        // as it was.
        const QString typed = QDir::fromNativeSeparators(ui->edtOldFolder->text().trimmed());
        if (!typed.isEmpty())
            OldTarvoPath = typed.endsWith(u'/') ? typed : typed + u'/';
    });
}

TFrmUpgrades::~TFrmUpgrades() = default;

void TFrmUpgrades::ShowFolder()
{
    ui->edtOldFolder->setText(QDir::toNativeSeparators(OldTarvoPath));
}

void TFrmUpgrades::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for fits the screen, not one the window system sends on a
    // restore.
    if (!event->spontaneous())
        FitToolScreen(this);
}

void TFrmUpgrades::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the designer's text back in the label, so the status is saved first
        // and restored. A concluded run instead gets its closing texts again in the new language.
        const QString status = ui->lblStatus->text();
        ui->retranslateUi(this);
        if (m_concluded) {
            ui->btnCancel->setText(tr("&Close"));
            ui->lblStatus->setText(tr("Process Concluded...You can Start working with the NEW TARVO."));
        } else {
            ui->lblStatus->setText(status);
        }
    }
    QWidget::changeEvent(event);
}

// The two "all" boxes work as buttons: each checks itself and clears the other.
void TFrmUpgrades::ckbSelectAllClick()
{
    ui->ckbUserSires->setChecked(true);
    ui->ckbHerdProfiles->setChecked(true);
    ui->ckbSelectAll->setChecked(true);
    ui->ckbUnselectAll->setChecked(false);
}

void TFrmUpgrades::ckbUnselectAllClick()
{
    ui->ckbUserSires->setChecked(false);
    ui->ckbHerdProfiles->setChecked(false);
    ui->ckbUnselectAll->setChecked(true);
    ui->ckbSelectAll->setChecked(false);
}

// Once a single group is clicked, neither "all" box describes the choice any more.
void TFrmUpgrades::GroupClick()
{
    ui->ckbSelectAll->setChecked(false);
    ui->ckbUnselectAll->setChecked(false);
}

void TFrmUpgrades::btnBrowseClick()
{
    const QString dir = TarvoExistingDirectory(this, tr("TARVO2000 folder"), OldTarvoPath);
    if (dir.isEmpty())
        return;
    OldTarvoPath = QDir::fromNativeSeparators(dir);
    if (!OldTarvoPath.endsWith(u'/'))
        OldTarvoPath += u'/';
    ShowFolder();
}

// A backup of the database before its tables are replaced; false when the user would rather
// not go on after a backup failed.
bool TFrmUpgrades::OfferBackup()
{
    // Declining the backup still lets the upgrade go on; only a failed backup stops it.
    if (YesNoMessage(this, tr("The upgrade replaces tables of the database. Do you want to make a backup of "
                              "the database first?")) != mrYes)
        return true;
    const QString file = UpgradeBackupFile();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TToolRun run = BackupDatabase(*DmdTarvoData, file);
    QApplication::restoreOverrideCursor();
    if (run.Ok) {
        InfoMessage(this, tr("The database was backed up to %1.").arg(QDir::toNativeSeparators(file)));
        return true;
    }
    ErrorMessage(this, tr("The backup failed; the upgrade was not started.") + u'\n' + run.Error);
    return false;
}

void TFrmUpgrades::BtnStartClick()
{
    if (m_running)
        return;
    // With no group checked, Start does nothing and shows no message.
    if (!ui->ckbUserSires->isChecked() && !ui->ckbHerdProfiles->isChecked())
        return; // nothing chosen, nothing to warn of
    if (YesNoMessage(
            this, tr("WARNING!: TARVO Tables will be replaced with New Information. ARE YOU SURE?")) != mrYes)
        return;
    const QString folder = OldDataPath();
    // Without Options.tv4 the run stops here, before any backup is offered.
    if (FindTv4File(folder, Tv4::Options).isEmpty()) {
        InfoMessage(this, tr("Attention: There are No TARVO2000 Files to Process. Please Review."));
        return;
    }
    if (!OfferBackup())
        return;

    // Set before the monitor shows, so closeEvent refuses to close and a repeated click returns at
    // once.
    m_running = true;
    ui->btnStart->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TUpgradeResult result;
    {
        TFrmProgressMonitor monitor;
        monitor.setWindowModality(Qt::ApplicationModal);
        monitor.show();
        monitor.RefreshNow();
        result = PerformUpgrade(folder, {ui->ckbUserSires->isChecked(), ui->ckbHerdProfiles->isChecked()},
                                [&](int Group, int Percent) {
                                    ui->lblStatus->setText(UpgradeStatusText(Group));
                                    monitor.setInfoText(UpgradeProgressText(Group));
                                    // Percentages outside 0..100 are clamped, so 120 shows as 100.
                                    monitor.setPctComplete(std::clamp(Percent, 0, 100));
                                    monitor.Refresh();
                                });
    }
    QApplication::restoreOverrideCursor();
    m_running = false;
    // Missing-file messages are shown whether or not the run committed.
    for (const QString &missing : result.Missing)
        InfoMessage(this, missing);
    // Nothing was changed, so Start is enabled again for another try.
    if (!result.Read || !result.Committed) {
        ui->btnStart->setEnabled(true);
        ui->lblStatus->clear();
        ErrorMessage(this, result.Error);
        return;
    }
    // Failed inserts are shown together in one box; the run still counts as concluded.
    if (!result.Errors.isEmpty())
        ErrorMessage(this, result.Errors.join(QStringLiteral("\n\n")));
    m_concluded = true;
    ui->btnStart->setEnabled(false);
    ui->btnCancel->setText(tr("&Close"));
    ui->lblStatus->setText(tr("Process Concluded...You can Start working with the NEW TARVO."));
    if (QFileInfo::exists(result.Report)) {
        // Deleted when it closes; if the report cannot be loaded, it is deleted at once.
        auto *viewer = new TFrmLogReport(this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowFlag(Qt::Window);
        if (viewer->LoadFile(result.Report)) {
            viewer->setWindowTitle(QDir::toNativeSeparators(result.Report));
            viewer->show();
        } else {
            delete viewer;
        }
    }
}

void TFrmUpgrades::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    // closeEvent can come more than once, and the access log must be closed only once.
    if (!m_closed) {
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Upgrade Process from TARVO2000"));
    }
    event->accept();
    QWidget::closeEvent(event);
}
