/*
 * A dialog of five user preference check boxes, each shown from the stored options and compared
 * with them. Each programmatic show reloads the stored options into the V fields and the boxes.
 * Each click updates the OK button, enabled only while the boxes differ from that snapshot. OK
 * stores a changed set and logs each changed option. Every way of closing passes through done and
 * FormClose, which apply the boxes to the session and log the close.
 */
#include "UserControlsForm.h"
#include "ui_UserControlsForm.h"

#include "HelpForm.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QEvent>
#include <QShowEvent>

namespace {
// The word written after each changed option in the activity log.
QString TrueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

TFrmUsrControls::TFrmUsrControls(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TFrmUsrControls>())
{
    ui->setupUi(this);
    // Index 0 to 4 reaches each box once, because Box maps every index above 3 to the Enter-to-Tab
    // box.
    for (int i = 0; i < 5; ++i)
        connect(Box(i), &QCheckBox::clicked, this, &TFrmUsrControls::UpdateOK);
    connect(ui->btnReset, &QPushButton::clicked, this, &TFrmUsrControls::btnResetClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &TFrmUsrControls::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnHelp, &QPushButton::clicked, this, &TFrmUsrControls::btnHelpClick);
    TarvoLogAccessOpen("USER CONTROLS ACCESS", "User Controls");
}

TFrmUsrControls::~TFrmUsrControls() = default;

QCheckBox *TFrmUsrControls::Box(int index) const
{
    switch (index) {
    case 0:
        return ui->ckbHighlight;
    case 1:
        return ui->ckbConfirmDelete;
    case 2:
        return ui->ckbConfirmCommit;
    case 3:
        return ui->ckbMaximizeScreens;
    default:
        return ui->ckbTranslateEnterToTab;
    }
}

TUserOptions TFrmUsrControls::Checked() const
{
    return {ui->ckbHighlight->isChecked(), ui->ckbConfirmDelete->isChecked(),
            ui->ckbConfirmCommit->isChecked(), ui->ckbMaximizeScreens->isChecked(),
            ui->ckbTranslateEnterToTab->isChecked()};
}

void TFrmUsrControls::SetBoxes(const TUserOptions &v)
{
    ui->ckbHighlight->setChecked(v.HighLite);
    ui->ckbConfirmDelete->setChecked(v.ConfDele);
    ui->ckbConfirmCommit->setChecked(v.AskCommt);
    ui->ckbMaximizeScreens->setChecked(v.ResizeSc);
    ui->ckbTranslateEnterToTab->setChecked(v.UseEnter);
    // setChecked emits no clicked signal, so the OK state is recomputed here instead.
    UpdateOK();
}

void TFrmUsrControls::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as restoring a minimized window, keep the user's unsaved
    // clicks. Only a show by the program reloads the stored values and rearms FormClose.
    if (event->spontaneous())
        return;
    m_closed = false;
    FormValues();
}

void TFrmUsrControls::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TFrmUsrControls::FormValues()
{
    QSqlError error;
    // A failed read is reported and leaves the default-constructed options in the boxes and in the
    // snapshot.
    const TUserOptions stored = ReadUserOptions(&error).value_or(TUserOptions{});
    if (error.isValid())
        ReportDbError(this, "Errors trying to Open USER OPTIONS TABLE for Loading Preferences.", error);
    // The snapshot that UpdateOK and btnOKClick compare the boxes with.
    VHiLight = stored.HighLite;
    VConfDel = stored.ConfDele;
    VConfCom = stored.AskCommt;
    VMaxScrn = stored.ResizeSc;
    VEntrTab = stored.UseEnter;
    SetBoxes(stored);
    // A maximized dialog is not centred; otherwise it is centred on CentreOn when that is set.
    if (ui->ckbMaximizeScreens->isChecked()) {
        SizeForTaskBar(this);
    } else if (CentreOn) {
        const QRect around = CentreOn->frameGeometry();
        move(around.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    if (CompositingEnabled())
        SetVistaFonts(this);
}

void TFrmUsrControls::UpdateOK()
{
    const TUserOptions stored{VHiLight, VConfDel, VConfCom, VMaxScrn, VEntrTab};
    ui->btnOK->setEnabled(Checked() != stored);
}

void TFrmUsrControls::btnResetClick()
{
    // Through SetBoxes this also enables OK when the original values differ from the stored ones.
    SetBoxes(TUserOptions::Original());
}

void TFrmUsrControls::btnOKClick()
{
    const TUserOptions now = Checked();
    const TUserOptions stored{VHiLight, VConfDel, VConfCom, VMaxScrn, VEntrTab};
    // Unchanged boxes store and log nothing, and the dialog stays open.
    if (now == stored)
        return;
    QSqlError error;
    if (!StoreUserOptions(now, &error)) {
        // Nothing was stored: the boxes still apply to this session when the screen closes.
        ReportDbError(this, "Errors trying to Open USER OPTIONS TABLE for Insert Or Replace Records.", error);
    } else {
        TarvoLogWriteLn("Modifications to User Controls as follows: ");
        if (now.ResizeSc != stored.ResizeSc)
            TarvoLogWriteLn("  New Value for 'Maximize ALL Screens size': " + TrueFalse(now.ResizeSc));
        if (now.HighLite != stored.HighLite)
            TarvoLogWriteLn("  New Value for 'Highlight active input field': " + TrueFalse(now.HighLite));
        if (now.ConfDele != stored.ConfDele)
            TarvoLogWriteLn("  New Value for 'Confirm &before delete': " + TrueFalse(now.ConfDele));
        if (now.AskCommt != stored.AskCommt)
            TarvoLogWriteLn("  New Value for 'Ask before &committing changes': " + TrueFalse(now.AskCommt));
        if (now.UseEnter != stored.UseEnter)
            TarvoLogWriteLn("  New Value for 'Use ENTER to move to next field, SPACE to click buttons': " +
                            TrueFalse(now.UseEnter));
        // Rereads the stored options, so the snapshot matches what was just written.
        FormValues();
    }
    accept();
}

void TFrmUsrControls::btnHelpClick()
{
    ShowTarvoHelp();
}

void TFrmUsrControls::done(int result)
{
    // OK, Cancel, Escape and the close box all end here.
    FormClose();
    QDialog::done(result);
}

void TFrmUsrControls::FormClose()
{
    // The guard lets one showing apply the options and log the close only once, even when done
    // runs again.
    if (m_closed)
        return;
    m_closed = true;
    // Cancel, Escape and the close box apply the checked boxes to the session as well, not only
    // OK.
    SetUserOptions(Checked());
    TarvoLogAccessClose("User Controls");
}
