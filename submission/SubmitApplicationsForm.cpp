/*
 * The submission screen for one herd account: the user picks the account, which applications to
 * include, how the files go out and how test forms come back, then starts a run and reads its
 * result page. Every handler of a control returns at once while m_filling is above zero, so the
 * code can set controls without setting off recounts or reloads. DisplaySubmitSet starts the
 * screen from the account's stored SUBMIT row, and ReloadStored refreshes the stored values on
 * activation while keeping the user's choices. m_running and m_transmitting block new runs,
 * closing and reloads. UpdateButtons works out every enabled state from these flags, the counts
 * and the e-mail check.
 */
#include "SubmitApplicationsForm.h"
#include "ui_SubmitApplicationsForm.h"

#include "FtpClient.h"
#include "PackingSlipForm.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "core/FieldColours.h"
#include "core/ProgressMonitorForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "core/platform/ChildProcesses.h"
#include "rules/AccountState.h"
#include "rules/Identifiers.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUrl>

namespace {

// The profile screen opened from here when the main window does not hand its own.
QPointer<TFrmAccountProfile> FrmAccountProfile;

// Heights of the message box: pictures and tests, tests only, pictures only (neither: all).
constexpr int SmallMessage = 60;
constexpr int MediumMessage = 100;
constexpr int LargeMessage = 140;

// Shown by both DisplaySubmitSet and ReloadStored when the SUBMIT row cannot be read.
const QString SubmitReadFailure =
    QStringLiteral("Errors trying to Open SUBMIT TABLE for Reading Submision Information.");
} // namespace

TFrmSubmitApps::TFrmSubmitApps(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmSubmitApps>())
{
    ui->setupUi(this);
    SetStatusBarColor(ui->StatusBar);
    ui->memReview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    connect(ui->cbxAccounts, &QComboBox::currentIndexChanged, this, &TFrmSubmitApps::cbxAccountsChange);
    connect(ui->ckbBasNSir, &QCheckBox::toggled, this, &TFrmSubmitApps::ckbIncludeClick);
    connect(ui->ckbMissTag, &QCheckBox::toggled, this, &TFrmSubmitApps::ckbIncludeClick);
    // toggled fires for the button turning off as well as the one turning on, so acting only on
    // "on" runs the handler once per change.
    for (QRadioButton *r : {ui->rbtInternet, ui->rbtCustomLocation})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtMethodClick();
        });
    for (QRadioButton *r : {ui->rbtRegularMail, ui->rbtEMail})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtTestFormsClick();
        });
    connect(ui->edtEMail, &QLineEdit::textChanged, this, &TFrmSubmitApps::edtEMailChange);
    connect(ui->btnEditProfile, &QPushButton::clicked, this, &TFrmSubmitApps::btnEditProfileClick);
    connect(ui->btnTransmit, &QPushButton::clicked, this, &TFrmSubmitApps::btnTransmitClick);
    connect(ui->btnCustomLocation, &QPushButton::clicked, this, &TFrmSubmitApps::btnCustomLocationClick);
    connect(ui->btnDisplayTests, &QPushButton::clicked, this, &TFrmSubmitApps::btnDisplayTestsClick);
    connect(ui->btnPrintSlip, &QPushButton::clicked, this, &TFrmSubmitApps::btnPrintSlipClick);
    connect(ui->btnExit, &QPushButton::clicked, this, &TFrmSubmitApps::btnExitClick);

    // Runs after the connections, but FormCreate raises m_filling while it fills the box, so the
    // account is shown once, by its own DisplaySubmitSet call.
    FormCreate();
}

TFrmSubmitApps::~TFrmSubmitApps() = default;

// ---------------------------------------------------------------------------------------
// Opening and choosing an account
// ---------------------------------------------------------------------------------------

void TFrmSubmitApps::FormCreate()
{
    TarvoLogAccessOpen(QStringLiteral("SUBMIT APPLICATIONS ACCESS"), QStringLiteral("Submit Applications"));
    // The run exports pictures into this folder, so it must exist before any run.
    QDir().mkpath(PicturesFolder());
    ui->pgcSubmit->setCurrentWidget(ui->tbsSubmit);
    // Filling the box changes the current index, possibly more than once; without the guard each
    // change would reload the account.
    ++m_filling;
    LoadAccountsBox(PActNmbr, ui->cbxAccounts);
    --m_filling;
    if (ResizeSc)
        SizeForTaskBar(this);
    DisplaySubmitSet();
}

QString TFrmSubmitApps::AccNmbr() const
{
    // The account number is the item's data. It is empty when nothing is chosen, and every caller
    // tests for that.
    return ui->cbxAccounts->currentData().toString().trimmed();
}

int TFrmSubmitApps::VTotApps() const
{
    return m_counts.TotApps(ui->ckbBasNSir->isChecked(), ui->ckbMissTag->isChecked());
}

bool TFrmSubmitApps::ResultShown() const
{
    // Once a run is shown, UpdateButtons keeps both run buttons disabled, so one screen submits at
    // most once per result page.
    return ui->pgcSubmit->currentWidget() == ui->tbsResult;
}

void TFrmSubmitApps::cbxAccountsChange(int)
{
    if (m_filling == 0)
        DisplaySubmitSet();
}

void TFrmSubmitApps::DisplaySubmitSet()
{
    const QString account = AccNmbr();
    LoadSomeAccountValues(account);
    // PActNmbr is only overwritten by a real choice; an empty box leaves it as it was.
    if (!account.isEmpty())
        PActNmbr = account;

    // The account's latest submission gives the next sequence and the starting choices.
    QSqlError error;
    // A read failure is reported, and the screen goes on with m_set as ReadSubmitSet left it.
    if (!account.isEmpty() && !ReadSubmitSet(account, m_set, &error))
        ReportDbError(this, SubmitReadFailure, error);
    if (account.isEmpty())
        m_set = TSubmitSet();
    // The next run's number: a latest FSEQUENT of 7 gives 8; an account with no submission (0)
    // gives 1.
    m_sequent = m_set.Sequent + 1;
    m_subType = m_set.SubType;
    // A slip of the account's last run printed since (here, or by tarvoid-cli) counts as well.
    m_slipPrt = m_set.SlipPrt || SlipPrintedAccounts.contains(account) ||
                SlipOfLatestRunPrinted(account, m_set.SubFile);

    // The boxes take the stored choices under the guard, so ckbIncludeClick does not recount; the
    // counts are loaded once below. Each account change also resets test forms to regular mail and
    // clears the address.
    ++m_filling;
    ui->ckbBasNSir->setChecked(m_set.BasNSir);
    ui->ckbMissTag->setChecked(m_set.MissTag);
    ui->rbtRegularMail->setChecked(true);
    ui->edtEMail->clear();
    --m_filling;
    CheckEMail();

    // A count that cannot be read keeps its value, so the counts are cleared first; otherwise the
    // previous account's numbers would stay on screen.
    m_counts = TSubmitCounts();
    if (!account.isEmpty())
        LoadAppsToSubmit(account, m_set.BasNSir, m_set.MissTag, m_counts, this);
    // DisplayMessageClick must come first: it names the files, and DrawMessages uses
    // m_names.ZipFile in the picture note.
    DisplayMessageClick();
    DrawMessages();
}

void TFrmSubmitApps::ReloadStored()
{
    const QString chosen = AccNmbr();
    ++m_filling;
    // LoadAccountsBox is asked to select the same account again; if it is no longer listed,
    // another one ends up current.
    LoadAccountsBox(chosen, ui->cbxAccounts);
    --m_filling;
    const QString account = AccNmbr();
    if (account != chosen || account.isEmpty()) {
        DisplaySubmitSet(); // the chosen account is gone: the one shown instead, from its start
        return;
    }
    // The next number and the counts as stored now; the boxes, the method and the address stay
    // as the user set them.
    LoadSomeAccountValues(account);
    TSubmitSet stored;
    QSqlError error;
    // On failure the previous sequence and counts stay on screen.
    if (!ReadSubmitSet(account, stored, &error)) {
        ReportDbError(this, SubmitReadFailure, error);
        return;
    }
    // Only the sequence, the slip flag and the counts follow the stored row; m_subType and the
    // boxes stay as the user set them.
    m_set.Sequent = stored.Sequent;
    m_sequent = stored.Sequent + 1;
    m_slipPrt = stored.SlipPrt || SlipPrintedAccounts.contains(account) ||
                SlipOfLatestRunPrinted(account, stored.SubFile);
    m_counts = TSubmitCounts();
    LoadAppsToSubmit(account, ui->ckbBasNSir->isChecked(), ui->ckbMissTag->isChecked(), m_counts, this);
    DisplayMessageClick();
    DrawMessages();
}

// ---------------------------------------------------------------------------------------
// Review text, method and messages
// ---------------------------------------------------------------------------------------

void TFrmSubmitApps::DisplayMessageClick()
{
    // The radio button is set under the guard, so rbtMethodClick does not call back into this
    // method.
    ++m_filling;
    if (m_subType == SubTypeCustom)
        ui->rbtCustomLocation->setChecked(true);
    else
        ui->rbtInternet->setChecked(true);
    --m_filling;
    // The names follow m_sequent; after a run ProcessApplications sets it to the run's sequence
    // plus one, so the review shows the next run's files.
    m_names = NameSubmissionFiles(VAccCode, m_sequent);
    ui->memReview->setPlainText(AccNmbr().isEmpty() ? QString()
                                                    : SubmitReviewText(m_counts, ui->ckbBasNSir->isChecked(),
                                                                       ui->ckbMissTag->isChecked()));
    ui->lblSlipNote->setText(
        m_subType == SubTypeCustom
            ? tr("Include the packing slip with your disk when you send it to Corvanta. You may also want to "
                 "keep a "
                 "copy for your own records.")
            : tr("You only need to print the packing slip if you want to keep it for your own records."));
    // The test forms choice appears only when the selected applications request tests.
    ui->gbxTestForms->setVisible(TestsRequested());
    UpdateButtons();
}

void TFrmSubmitApps::ckbIncludeClick()
{
    if (m_filling > 0)
        return;
    // The tests of the run depend on which applications it includes.
    CountTestsRequested(AccNmbr(), ui->ckbBasNSir->isChecked(), ui->ckbMissTag->isChecked(), m_counts, this);
    DisplayMessageClick();
    DrawMessages();
}

void TFrmSubmitApps::rbtMethodClick()
{
    if (m_filling > 0)
        return;
    m_subType = ui->rbtCustomLocation->isChecked() ? SubTypeCustom : SubTypeInternet;
    DisplayMessageClick();
}

void TFrmSubmitApps::DrawMessages()
{
    const bool pictures = m_counts.AppsPics() > 0;
    const bool tests = TestsRequested();
    QStringList notes;
    if (pictures)
        notes << PictureNoteLines(m_names.ZipFile);
    if (tests)
        notes << TestsNoteLines(ui->rbtEMail->isChecked(), ui->edtEMail->text().trimmed());
    ui->memNotes->setPlainText(notes.join(u'\n'));
    ui->memNotes->setVisible(!notes.isEmpty());
    // Example: pictures and tests give a message box of at most 60 and at least 60. Pictures only
    // give 60 to 140. No notes remove the upper limit and set the lower one to 100.
    const int height = pictures && tests ? SmallMessage
                       : tests           ? MediumMessage
                       : pictures        ? LargeMessage
                                         : QWIDGETSIZE_MAX;
    ui->memMessage->setMaximumHeight(height);
    ui->memMessage->setMinimumHeight(notes.isEmpty() ? MediumMessage : SmallMessage);
}

void TFrmSubmitApps::rbtTestFormsClick()
{
    if (m_filling > 0)
        return;
    // Only a switch to e-mail loads the account's stored address, replacing whatever was typed. A
    // failed query leaves the field empty.
    if (ui->rbtEMail->isChecked()) {
        QString address;
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare(QStringLiteral("Select FACCEMAL From HERD_ACCOUNT Where FACCNMBR = :AACCT"));
        // HERD_ACCOUNT keys on the padded form of the number, not the trimmed one.
        q.bindValue(QStringLiteral(":AACCT"), PadAccNmbr(AccNmbr()));
        if (!q.exec())
            ReportDbError(
                this, QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Reading E-Mail Address."),
                q.lastError());
        else if (q.next())
            address = q.value(0).toString().trimmed();
        ui->edtEMail->setPlaceholderText(tr("(Please enter e-mail address...)"));
        ui->edtEMail->setText(address);
    }
    CheckEMail();
    DrawMessages();
    UpdateButtons();
}

void TFrmSubmitApps::edtEMailChange()
{
    if (m_filling > 0)
        return;
    CheckEMail();
    DrawMessages();
    UpdateButtons();
}

bool TFrmSubmitApps::EMailReady() const
{
    // Buttons are blocked only in one case: tests are requested, e-mail is chosen, and the trimmed
    // address is not valid.
    return !TestsRequested() || !ui->rbtEMail->isChecked() || IsValidEmail(ui->edtEMail->text().trimmed());
}

void TFrmSubmitApps::CheckEMail()
{
    const bool byEMail = ui->rbtEMail->isChecked();
    ui->edtEMail->setEnabled(byEMail);
    // Regular mail disables the field and drops the warning colour and hint left by an invalid
    // address.
    if (!byEMail) {
        ui->edtEMail->setPalette(QPalette());
        ui->edtEMail->setToolTip(QString());
        return;
    }
    const bool valid = IsValidEmail(ui->edtEMail->text().trimmed());
    QPalette p = ui->edtEMail->palette();
    if (valid) {
        p = QPalette();
        ui->edtEMail->setToolTip(tr("e-mail address associated with this account."));
    } else {
        p.setColor(QPalette::Base, QColor::fromRgb(BlockingColour));
        ui->edtEMail->setToolTip(tr("This e-mail address is not Valid. Please review."));
    }
    ui->edtEMail->setPalette(p);
    ui->edtEMail->setStatusTip(ui->edtEMail->toolTip());
    // The status bar repeats the hint, so the verdict shows without hovering.
    ui->StatusBar->showMessage(ui->edtEMail->toolTip());
}

void TFrmSubmitApps::UpdateButtons()
{
    // Any method other than the folder counts as an internet transfer.
    const bool internet = m_subType != SubTypeCustom;
    // At least one application must be selected, and no run, transmission or result page may be in
    // progress or shown.
    const bool ready = !m_running && !m_transmitting && !ResultShown() && VTotApps() >= 1 && EMailReady();
    ui->btnTransmit->setVisible(internet);
    ui->btnCustomLocation->setVisible(!internet);
    // Without a Transmit handler the internet button is shown but never enabled.
    ui->btnTransmit->setEnabled(ready && internet && bool(Transmit));
    ui->btnCustomLocation->setEnabled(ready && !internet);
    // Exit waits for a run to end; closeEvent refuses to close as well.
    ui->btnExit->setEnabled(!m_running && !m_transmitting);
}

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

TSubmitOptions TFrmSubmitApps::RunOptions(const QString &Folder) const
{
    // ProcDate stays null, so RunSubmission stamps the run with the current time. Progress and
    // CopyFiles are added by ProcessApplications, while Server, BeforeCommit, NameTaken and
    // Cancelled are left empty here.
    TSubmitOptions o;
    o.AccNmbr = AccNmbr();
    o.SubType = m_subType;
    o.BasNSir = ui->ckbBasNSir->isChecked();
    o.MissTag = ui->ckbMissTag->isChecked();
    o.SlipPrt = m_slipPrt;
    o.Message = ui->memMessage->toPlainText();
    o.TestsByEMail = ui->rbtEMail->isChecked();
    // The address goes into the run only when test forms come back by e-mail.
    o.EMail = o.TestsByEMail ? ui->edtEMail->text().trimmed() : QString();
    o.Folder = Folder;
    return o;
}

QStatusBar *TFrmSubmitApps::StatusBar() const
{
    return ui->StatusBar;
}

bool TFrmSubmitApps::ProcessApplications(const TSubmitOptions &Options, bool TellFailure)
{
    m_running = true;
    UpdateButtons();
    // The monitor lives on the stack; the Progress lambda captures it by reference, which holds
    // because RunSubmission returns before it goes out of scope.
    TFrmProgressMonitor progress(this);
    progress.setWindowModality(Qt::WindowModal);
    progress.show();
    progress.setInfoText(tr("Submission Status..."));
    progress.setPctComplete(0);

    // A copy, so the caller's options stay as given while the progress and copy callbacks are
    // added.
    TSubmitOptions options = Options;
    options.Progress = [&progress](int Percent) { progress.setPctComplete(Percent); };
    if (options.SubType == SubTypeCustom)
        options.CopyFiles = [this](const QStringList &Src, const QStringList &Dst) {
            return ShellFileCopy(this, Src, Dst, true, tr("Copying Submit Files..."));
        };
    m_outcome = RunSubmission(options);
    progress.hide();
    m_running = false;

    if (m_outcome.Done) {
        SlipPrintedAccounts.remove(Options.AccNmbr.trimmed()); // recorded by this run
        // The next run takes the number after the one just used, not the one before the run
        // started.
        m_sequent = m_outcome.Names.Sequence + 1;
        DisplayResult();
        // The log receives the English sentences; the screen shows the current language in
        // DisplayResult.
        TarvoLogWriteLn(ArchivedCopiesSentence(m_outcome, true));
        if (const QString identification = IdentificationSentence(m_outcome, true); !identification.isEmpty())
            TarvoLogWriteLn(identification);
        // The applications whose records cannot be written stay pending, each with its reason.
        if (!m_outcome.Held.isEmpty())
            ErrorMessage(this, m_outcome.Held.join(u'\n'));
        return true;
    }
    // Without TellFailure the caller tells it together with what else went wrong.
    if (TellFailure && m_outcome.Nothing)
        InfoMessage(this, m_outcome.Failure);
    else if (TellFailure)
        ErrorMessage(this, m_outcome.Failure);
    // Nothing was marked: the user's choices stay, the counts are read again.
    LoadAppsToSubmit(AccNmbr(), ui->ckbBasNSir->isChecked(), ui->ckbMissTag->isChecked(), m_counts, this);
    DisplayMessageClick();
    DrawMessages();
    return false;
}

void TFrmSubmitApps::btnTransmitClick()
{
    // Also guards against a second click while Transmit is still running, since m_transmitting is
    // set until it returns.
    if (!Transmit || m_running || m_transmitting || !ui->btnTransmit->isEnabled())
        return;
    m_transmitting = true;
    UpdateButtons();
    // The whole form is handed over, so the handler can read its choices and status bar and start
    // the run.
    Transmit(*this);
    m_transmitting = false;
    UpdateButtons();
}

void TFrmSubmitApps::btnCustomLocationClick()
{
    if (m_running || !ui->btnCustomLocation->isEnabled())
        return;
    // Old pictures are removed before the folder is chosen, so the run's export starts from an
    // empty folder, even if the choice is cancelled.
    EmptyPicturesFolder();
    const QString folder = TarvoExistingDirectory(this, tr("Select Destination for Submit Files"), QString());
    if (folder.trimmed().isEmpty())
        return; // cancelled: nothing is submitted
    const QFileInfo info(folder);
    // A folder that is missing or cannot be written to stops here, before any record is built or
    // any file written.
    if (!info.isDir() || !info.isWritable()) {
        ErrorMessage(this, tr("Either there is NO Disk in drive %1").arg(QDir::toNativeSeparators(folder)) +
                               u'\n' + tr("Or the Disk Inserted is NOT FORMATTED!") + u'\n' +
                               tr("Please insert a formatted disk in the drive, or choose another folder."));
        return;
    }
    ProcessApplications(RunOptions(info.absoluteFilePath()));
}

// ---------------------------------------------------------------------------------------
// Result page
// ---------------------------------------------------------------------------------------

void TFrmSubmitApps::DisplayResult()
{
    ui->pgcSubmit->setCurrentWidget(ui->tbsResult);
    // The upload confirmation and link appear only for a completed internet transfer.
    const bool internet = m_outcome.Done && m_subType != SubTypeCustom;
    ui->lblConfirmUpload->setVisible(internet);
    ui->lblUploadLink->setVisible(internet);
    const QString url = QStringLiteral("ftp://%1/%2/")
                            .arg(QLatin1String(CorvantaFtp::Host), QLatin1String(CorvantaFtp::UploadFolder));
    ui->lblUploadLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(url));
    ui->lblArchived->setText(ArchivedCopiesSentence(m_outcome));
    const QString identification = IdentificationSentence(m_outcome);
    ui->lblIdentFile->setText(identification);
    ui->lblIdentFile->setVisible(!identification.isEmpty());
    ui->btnDisplayTests->setVisible(m_outcome.TestsFile);
    ui->btnPrintSlip->setEnabled(m_outcome.Done);
    UpdateButtons();
}

void TFrmSubmitApps::btnPrintSlipClick()
{
    if (!m_outcome.Done)
        return;
    TPackingSlipRun run;
    run.AccNmbr = AccNmbr();
    run.ProcDate = m_outcome.ProcDate;
    // The slip reads the archived copies, which carry their real names once the run has committed.
    run.SubFile = ArchiveFolder() + m_outcome.Names.SubFile;
    if (m_outcome.MessageFile)
        run.MessageFile = ArchiveFolder() + m_outcome.Names.ReaFile;
    run.MissTag = ui->ckbMissTag->isChecked();
    run.RegNoTags = m_counts.RegNoTags;
    {
        // The wait cursor covers building the slip and is released before the preview opens. The
        // slip is destroyed before the access is logged.
        TWaitCursor wait;
        TFrmPackingSlip slip(run);
        wait.release();
        slip.Preview(this);
    }
    TarvoLogAccessClose(QStringLiteral("Packing Slip Print"));
    // The flag is kept in memory for this screen's next run, and NoteSlipPrinted records the print
    // for the account's latest run.
    m_slipPrt = true;
    NoteSlipPrinted(run);
}

void TFrmSubmitApps::btnDisplayTestsClick()
{
    if (!m_outcome.TestsFile)
        return;
    const QString path = ArchiveFolder() + m_outcome.Names.TstFile;
    // A handler set by the host opens the tests request. Without one, the desktop's default
    // application opens it.
    if (OpenTextFile) {
        OpenTextFile(path);
    } else {
        KeepFilesFromChildren(); // the editor must not hold the database open
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

// ---------------------------------------------------------------------------------------
// Profile, language, closing
// ---------------------------------------------------------------------------------------

void TFrmSubmitApps::btnEditProfileClick()
{
    if (!AccNmbr().isEmpty())
        PActNmbr = AccNmbr();
    if (OpenAccountProfile) {
        OpenAccountProfile();
        return;
    }
    // The QPointer becomes null when the profile screen is closed and deleted, so a new one is
    // created on the next click; it has no parent, so it opens as its own window.
    if (!FrmAccountProfile) {
        FrmAccountProfile = new TFrmAccountProfile(nullptr);
        FrmAccountProfile->setAttribute(Qt::WA_DeleteOnClose);
    }
    FrmAccountProfile->show();
    FrmAccountProfile->raise();
    FrmAccountProfile->activateWindow();
}

void TFrmSubmitApps::RetranslateTexts()
{
    // retranslateUi only covers the texts from the form file; the texts built in code are rebuilt
    // here, and the result page only while it is shown.
    DisplayMessageClick();
    DrawMessages();
    if (ui->rbtEMail->isChecked())
        CheckEMail();
    if (ResultShown())
        DisplayResult();
}

void TFrmSubmitApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts first, then the code-built ones, which would otherwise be overwritten.
        ui->retranslateUi(this);
        RetranslateTexts();
    }
    QWidget::changeEvent(event);
}

bool TFrmSubmitApps::event(QEvent *event)
{
    // The hints of the controls show in the screen's status bar.
    if (event->type() == QEvent::StatusTip) {
        ui->StatusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    // Another computer may have changed the accounts or submitted the chosen one meanwhile: the
    // list and the account's last submission as stored now, the choice kept while it exists.
    if (event->type() == QEvent::WindowActivate && !m_closed && !m_running && !m_transmitting &&
        m_filling == 0)
        ReloadStored();
    return QWidget::event(event);
}

void TFrmSubmitApps::btnExitClick()
{
    close();
}

void TFrmSubmitApps::closeEvent(QCloseEvent *event)
{
    // Closing is refused while a run or transmission is active, because the run's callbacks use
    // this screen.
    if (m_running || m_transmitting) {
        event->ignore();
        return;
    }
    // m_closed makes the cleanup run once, even if close is requested again, and stops reloads on
    // later activations.
    if (!m_closed) {
        m_closed = true;
        EmptyPicturesFolder();
        // Pending database work is committed before the screen goes away.
        if (DmdTarvoData)
            DmdTarvoData->hardCommit();
        TarvoLogAccessClose(QStringLiteral("Submit Applications"));
    }
    event->accept();
    QWidget::closeEvent(event);
}
