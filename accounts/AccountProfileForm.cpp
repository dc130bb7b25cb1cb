/*
 * Implements the screen for editing herd account profiles. It loads a profile from the database
 * into the widgets, rebuilds a THerdAccount from those widgets on every edit, and checks it in
 * CheckAll. CheckAll marks failing fields and counts tag series and animal group rows. The buttons
 * are then enabled according to whether the screen differs from the stored copy in m_stored. The
 * m_filling counter silences every handler while the code sets widgets itself. Switching profiles,
 * New, Cancel and closing all pass through LeaveProfile, which may save, discard or keep the user
 * on the profile. A save goes through InsertOrReplace, which commits, reports changed settings
 * through SettingsPropagation and sets UpdateIt, so that closing the screen triggers the renaming
 * of pending applications.
 */
#include "AccountProfileForm.h"

#include "rules/SettingsPropagation.h"
#include "ui_AccountProfileForm.h"

#include "DeleteAccountForm.h"
#include "HerdAccountReport.h"
#include "core/HelpForm.h"
#include "core/SchemaChecks.h"
#include "core/ScreenHelpers.h"
#include "core/TarvoConstants.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rules/AccountState.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"
#include "tags/TagAssignmentForm.h"
#include "tags/TagSeries.h"
#include "tags/TagSeriesForm.h"
#include "tags/TagTypeForm.h"
#include "tags/TagTypes.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStatusBar>

namespace {

// The tag screens this screen opens, one instance each.
QPointer<TFrmTagType> FrmTagType;
// The assignment and series screens each show one owner's rows, so OpenOwnerScreen may close them
// and open them again for another owner.
QPointer<TFrmTagAssignment> FrmTagAssignment;
QPointer<TFrmTagSeries> FrmTagSeries;

// A warning when the profile's names may be too long: its longest likely name (long barn and
// sire names) passes the length a calf name may have. Empty otherwise.
QString SampleNameWarning(const THerdAccount &a)
{
    // The result is measured against CalfNameMaxLength. The empty result is what CheckAll puts in
    // the status bar to clear it when no field fails.
    const int longest = LongestLikelyCalfName(a.NameOpt, a.Prefix, a.NameParts);
    if (longest <= CalfNameMaxLength)
        return {};
    // Uses the same translation context as this class's tr() calls, so the message comes from the
    // screen's own catalogue.
    return QCoreApplication::translate(
               "TFrmAccountProfile",
               "Calf names may reach %1 characters (barn name 12, sire short name 10); over %2 the "
               "application is INCOMPLETE.")
        .arg(longest)
        .arg(CalfNameMaxLength);
}

// A screen that shows one owner's records is opened again for another owner.
template <class Screen> void OpenOwnerScreen(QPointer<Screen> &instance, const QString &owner)
{
    // Both owners are trimmed, so a difference in padding alone does not count as another owner.
    // For the same owner, the open instance goes to OpenScreen unchanged.
    if (instance && instance->Owner().trimmed() != owner.trimmed()) {
        // close() returns false when the other screen ignores its close event.
        if (!instance->close()) {
            // The user stays on a changed record of the other owner there.
            instance->raise();
            instance->activateWindow();
            return;
        }
        // Clearing the pointer keeps the closing instance from being handed to OpenScreen.
        instance = nullptr; // deleted once its close is done
    }
    OpenScreen(instance);
}

// The masks of the profile. In these, 9 requires a digit and 0 permits one (a blank leaves
// an optional digit out).
const QString ZipMask = QStringLiteral("99999-0000");      // 5 digits, optionally 4 more
const QString PhoneMask = QStringLiteral("(000)999-9999"); // 7 digits after an optional area code
const QString DHIAMask = QStringLiteral("00-00-0000");     // up to 8 digits
// This is the number of digit positions in PhoneMask. SetScreenValues right-justifies a stored
// phone to this width, so "5551234" becomes "   5551234" and fills the positions after the
// optional area code.
constexpr int PhoneDigits = 10;

// Drops leading zeros from a number, so " 0042 " gives "42". Text that is not an integer, such as
// "" or "12a", comes back only trimmed.
QString NumberText(const QString &S)
{
    const QString t = S.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? QString::number(n) : t;
}

// Keeps the selected position across a refill, for example after a language change, if it still
// exists; otherwise the combo ends with no selection. Callers raise m_filling because clear() and
// setCurrentIndex emit currentIndexChanged.
void FillCombo(QComboBox *Combo, const QStringList &Items)
{
    const int index = Combo->currentIndex();
    Combo->clear();
    Combo->addItems(Items);
    Combo->setCurrentIndex(index < Combo->count() ? index : -1);
}

// Returns the first column of the first row. It returns 0 when there is no connection, when the
// query fails (after reporting it) or when there is no row, so callers treat all of these as no
// rows. The padded key is bound only when the SQL contains the :FACCNMBR placeholder.
int CountRows(const QString &Sql, const QString &Key, const QString &Failure, QWidget *Parent)
{
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return 0;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(Sql);
    if (Sql.contains(QLatin1String(":FACCNMBR")))
        q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(Key));
    if (!q.exec()) {
        ReportDbError(Parent, Failure, q.lastError());
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// Sets the masks and validators, connects each widget and then loads the data through FormCreate.
TFrmAccountProfile::TFrmAccountProfile(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmAccountProfile>())
{
    ui->setupUi(this);
    ui->edtZip->setInputMask(ZipMask);
    ui->edtPhone->setInputMask(PhoneMask);
    ui->edtDHIA->setInputMask(DHIAMask);
    // The validator accepts from 0 to n digits, so digits(4) allows "", "7" and "1234" but refuses
    // "12345". Parenting to this frees it with the form.
    const auto digits = [this](int n) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(n)), this);
    };
    ui->edtPinNumber->setValidator(digits(4));
    ui->edtAdmID->setValidator(digits(4));
    ui->edtHerdNumber->setValidator(digits(6));
    SetStatusBarColor(ui->StatusBar);

    // Every handler below returns early while m_filling is nonzero, so these connections only
    // react to the user.
    connect(ui->cbxAccounts, &QComboBox::currentIndexChanged, this, &TFrmAccountProfile::cbxAccountsChange);
    connect(ui->edtAccNumber, &QLineEdit::textChanged, this, &TFrmAccountProfile::edtAccNumberChange);
    // Prefix, farm letters and farm are forced to upper case. The account number gets the same
    // through edtAccNumberChange.
    for (QLineEdit *upper : {ui->edtPrefix, ui->edtFarmLetters, ui->edtFarm})
        connect(upper, &QLineEdit::textChanged, this, &TFrmAccountProfile::edtUpperCaseChange);
    for (QLineEdit *edit : {ui->edtAccName, ui->edtAddress, ui->edtCity, ui->edtZip, ui->edtPhone,
                            ui->edtEMail, ui->edtPinNumber, ui->edtAdmID, ui->edtHerdNumber, ui->edtDHIA})
        connect(edit, &QLineEdit::textChanged, this, &TFrmAccountProfile::FieldChange);
    for (QComboBox *combo : {ui->cbxState, ui->cbxBreed, ui->cbxPedigree, ui->cbxNamePart1, ui->cbxNamePart2,
                             ui->cbxNamePart3, ui->cbxTattooLeftEar, ui->cbxTattooRightEar,
                             ui->cbxFreezeLeftSide, ui->cbxFreezeRightSide, ui->cbxTagType})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFrmAccountProfile::FieldChange);
    connect(ui->cbxIDOption, &QComboBox::currentIndexChanged, this, &TFrmAccountProfile::cbxIDOptionChange);
    connect(ui->cbxIDProgram, &QComboBox::currentIndexChanged, this, &TFrmAccountProfile::cbxIDProgramChange);
    for (QCheckBox *box :
         {ui->ckbRequestCertificate, ui->ckbIDTagLeftEar, ui->ckbIDTagRightEar, ui->ckbUSDASeriesTag})
        connect(box, &QCheckBox::toggled, this, &TFrmAccountProfile::FieldChange);
    connect(ui->ckbOrderTags, &QCheckBox::toggled, this, &TFrmAccountProfile::ckbOrderTagsClick);
    connect(ui->ckbIDTagLeftEar, &QCheckBox::clicked, this, &TFrmAccountProfile::ckbIDTagLeftEarClick);
    connect(ui->ckbIDTagRightEar, &QCheckBox::clicked, this, &TFrmAccountProfile::ckbIDTagRightEarClick);
    // toggled fires for the button being unchecked as well as for the one being checked; filtering
    // on "on" runs the handler once per switch.
    for (QRadioButton *r : {ui->rbtManual, ui->rbtAutomatic})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtNamingClick();
        });
    for (QRadioButton *r : {ui->rbtNoTagSeriesPhotosSketches, ui->rbtNoTagSeriesOtherSource,
                            ui->rbtAccountTagSeries, ui->rbtSharedTagSeries})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtTagSeriesClick();
        });
    for (QRadioButton *r : {ui->rbtNoTagAssignments, ui->rbtSingleTagAssignment, ui->rbtSharedTagAssignments,
                            ui->rbtAccountTagAssignments})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbtTagAssignmentClick();
        });
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmAccountProfile::btnSaveClick);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmAccountProfile::btnNewClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmAccountProfile::btnDeleteClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmAccountProfile::btnCancelClick);
    connect(ui->btnReassign, &QPushButton::clicked, this, &TFrmAccountProfile::btnReassignClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmAccountProfile::btnPrintClick);
    connect(ui->btnHelp, &QPushButton::clicked, this, &TFrmAccountProfile::btnHelpClick);
    connect(ui->btnEditTagTypes, &QPushButton::clicked, this, &TFrmAccountProfile::btnEditTagTypesClick);
    connect(ui->btnEditTagAssignments, &QPushButton::clicked, this,
            &TFrmAccountProfile::btnEditTagAssignmentsClick);
    connect(ui->btnEditTagSeries, &QPushButton::clicked, this, &TFrmAccountProfile::btnEditTagSeriesClick);

    // Runs after all the wiring is in place.
    FormCreate();
}

TFrmAccountProfile::~TFrmAccountProfile() = default;

// ---------------------------------------------------------------------------------------
// Opening, lists and language
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::FormCreate()
{
    // ShowProfile opens the account in PActNmbr, which closeEvent records for the next opening.
    TarvoLogAccessOpen(QStringLiteral("ACCOUNT PROFILE ACCESS"), QStringLiteral("Account Profile"));
    UpdateIt = false;
    m_stored = THerdAccount::NewProfile();
    FillLists();
    RetranslateTexts();
    ShowProfile(PActNmbr);
}

void TFrmAccountProfile::FillLists()
{
    // A counter rather than a flag, so nested fills such as the one inside SetScreenValues still
    // leave it raised until the outermost one ends.
    ++m_filling;
    // State and breed lists are the same in both languages. The other lists are chosen by the
    // current language, in the same item order, so stored indexes stay valid.
    const bool es = IsSpanish();
    FillCombo(ui->cbxState, USStatesLong);
    FillCombo(ui->cbxBreed, BreedNames);
    FillCombo(ui->cbxIDProgram, es ? TiposRegistros : RegistrationTypes);
    FillCombo(ui->cbxPedigree, es ? OpcionesPedigreePedidos : PedigreeRequestOptions);
    for (QComboBox *part : {ui->cbxNamePart1, ui->cbxNamePart2, ui->cbxNamePart3})
        FillCombo(part, es ? OpctionesExtra : ExtraNamingOptions);
    for (QComboBox *mark :
         {ui->cbxTattooLeftEar, ui->cbxTattooRightEar, ui->cbxFreezeLeftSide, ui->cbxFreezeRightSide})
        FillCombo(mark, es ? OpcionesTatuajes : TattooFreezeOptions);
    FillCombo(ui->cbxIDOption, es ? OpcionesID : IDOptions);
    // The discontinued ID options stay so that old values still show.
    HideComboItems(ui->cbxIDOption, IsDiscontinuedIDOption);
    --m_filling;
}

// CheckAll rebuilds the hints, tooltips and status message in the current language.
void TFrmAccountProfile::RetranslateTexts()
{
    ShowLastAppDate();
    ui->btnCancel->setText(m_cancelMode ? tr("&Cancel") : tr("&Close"));
    if (!m_noRecords)
        CheckAll();
}

void TFrmAccountProfile::changeEvent(QEvent *event)
{
    // retranslateUi resets the designer texts. FillLists then reloads the translated items while
    // keeping their positions.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FillLists();
        RetranslateTexts();
    }
    QWidget::changeEvent(event);
}

void TFrmAccountProfile::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The screen is sized for the task bar only on its first showing, and only when ResizeSc is
    // set.
    if (!m_shown && ResizeSc)
        SizeForTaskBar(this);
    m_shown = true;
    // ShowNoRecords defers the hint while the screen is still hidden during construction, so the
    // message box appears only once the screen is on view.
    if (m_upgradeHintDue) {
        m_upgradeHintDue = false;
        if (m_noRecords)
            ShowNoRecords(); // shows the upgrade hint now that the screen can be seen
    }
}

bool TFrmAccountProfile::event(QEvent *event)
{
    // Returning to this window reloads data that other screens may have changed. This is skipped
    // after the screen has closed and while the code is filling widgets itself.
    if (event->type() == QEvent::WindowActivate && !m_closed && m_filling == 0) {
        // A new or edited profile stays as typed.
        if (!m_newRecord && (m_noRecords || !Changed()))
            ReloadStored();
        // Back from the tag screens: their series, groups and types may have changed.
        if (!m_noRecords) {
            // Keeps the chosen tag type while reloading a list that the tag type screen may have
            // edited.
            ReloadTagTypes();
            CheckAll();
        }
    }
    return QWidget::event(event);
}

void TFrmAccountProfile::ReloadStored()
{
    // Reselects the stored profile, or passes an empty key when no profile is shown, and reloads
    // it from the database. It runs only when nothing typed would be lost.
    ++m_filling;
    LoadAccountsBox(m_noRecords ? QString() : m_stored.AccNmbr, ui->cbxAccounts);
    --m_filling;
    // An emptied list means the profiles were deleted elsewhere, and the no-records view replaces
    // the stale one.
    if (ui->cbxAccounts->count() > 0)
        LoadProfile(ui->cbxAccounts->currentData().toString());
    else if (!m_noRecords)
        ShowNoRecords();
}

// ---------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::ShowProfile(const QString &Nmbr)
{
    // LoadAccountsBox selects Nmbr where it can. The profile loaded is the combo's current entry,
    // not Nmbr itself.
    ++m_filling;
    LoadAccountsBox(Nmbr, ui->cbxAccounts);
    --m_filling;
    if (ui->cbxAccounts->count() == 0) {
        ShowNoRecords();
        return;
    }
    LoadProfile(ui->cbxAccounts->currentData().toString());
}

void TFrmAccountProfile::LoadProfile(const QString &Nmbr)
{
    THerdAccount account;
    QSqlError error;
    // A read that fails without a database error, for example a key that is not found, is not
    // reported. Either way the screen shows the account it got back.
    if (!ReadHerdAccount(Nmbr, account, &error) && error.type() != QSqlError::NoError)
        ReportDbError(this, QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Loading Records."),
                      error);
    // m_stored is the baseline that Changed() compares against and that ScreenValues starts from.
    m_stored = account;
    m_newRecord = false;
    m_noRecords = false;
    ui->lblNoRecords->hide();
    ui->pnlInput->show();
    ui->cbxAccounts->setEnabled(true);
    SetScreenValues(m_stored);
    ShowLastAppDate();
}

void TFrmAccountProfile::ShowNoRecords()
{
    // Savable() and Changed() both return false while m_noRecords is set, so ValidateFields then
    // disables Save, Delete and Reassign.
    m_noRecords = true;
    m_newRecord = false;
    m_stored = THerdAccount::NewProfile();
    ui->pnlInput->hide();
    ui->lblNoRecords->setText(tr("No Records found. Press NEW to create a New Account Profile..."));
    ui->lblNoRecords->show();
    ui->cbxAccounts->setEnabled(false);
    ui->StatusBar->clearMessage();
    ValidateFields();
    ui->btnNew->setFocus();
    // The upgrade hint appears only when the older program's executable exists under OldTarvoPath.
    if (!QFileInfo::exists(OldTarvoPath + QStringLiteral("Tarvo2000.exe")))
        return;
    // showEvent shows the deferred hint once the screen becomes visible.
    if (!isVisible()) {
        m_upgradeHintDue = true;
        return;
    }
    const QStringList lines{
        tr("TARVO2000 USERS:"),
        QStringLiteral("----------------"),
        QString(),
        tr("Before start using TARVOID for the first time, follow the instructions below"),
        tr("to automatically set-up the Herd Owner profile(s) from TARVO2000."),
        QString(),
        tr("   1) Close this screen and go back to Main Menu."),
        tr("   2) From the Main Menu find the TOOLS option at the top of the screen."),
        tr("   3) Click on TOOLS and select UPGRADES from the drop down menu."),
        tr("   4) When UPGRADE screen appears; click on the START button."),
        tr("   5) Once process is completed, you may begin with new Applications and Tag Orders."),
        QString(),
        tr("FOR QUESTIONS REGARDING THIS PROCESS, PLEASE CALL THE TARVO SUPPORT LINE AT:"),
        QString(),
        QString::fromLatin1(Corvanta::SupportPhone)};
    InfoMessage(this, lines.join(u'\n'));
}

void TFrmAccountProfile::SetScreenValues(const THerdAccount &a)
{
    ++m_filling;
    // The whole fill runs under m_filling, so handlers that would reset dependent fields, such as
    // the tattoo marks, do not touch the stored values. One CheckAll follows at the end.
    ui->edtAccNumber->setText(a.AccCode);
    ui->edtAccName->setText(a.AccName);
    ui->edtAddress->setText(a.Address);
    ui->edtCity->setText(a.City);
    // The state is stored as a short code, and the combo shows long names in the same order. An
    // unknown code gives -1, which means no state.
    ui->cbxState->setCurrentIndex(USStatesShort.indexOf(a.State));
    ui->edtZip->setText(a.Zip);
    // A number without its area code fills the positions after it.
    ui->edtPhone->setText(a.Phone.rightJustified(PhoneDigits, u' '));
    ui->edtEMail->setText(a.EMail);
    ui->edtPinNumber->setText(a.PinNmbr);
    ui->edtAdmID->setText(a.AdminID);
    ui->edtHerdNumber->setText(a.CorNmbr);
    ui->edtDHIA->setText(a.DHIACod);
    ui->edtFarm->setText(a.FarmPre);
    // Only the breed index is checked against the list size; a larger value leaves no breed
    // selected.
    ui->cbxBreed->setCurrentIndex(a.AccBree < ui->cbxBreed->count() ? a.AccBree : -1);
    ui->cbxIDProgram->setCurrentIndex(a.RegType);
    ui->cbxPedigree->setCurrentIndex(a.PedRqst);
    ui->ckbRequestCertificate->setChecked(a.ReqCert);
    (a.NameOpt == 1 ? ui->rbtAutomatic : ui->rbtManual)->setChecked(true);
    ui->edtPrefix->setText(a.Prefix);
    ui->cbxNamePart1->setCurrentIndex(a.NameParts[0]);
    ui->cbxNamePart2->setCurrentIndex(a.NameParts[1]);
    ui->cbxNamePart3->setCurrentIndex(a.NameParts[2]);
    ui->cbxIDOption->setCurrentIndex(a.IDOption);
    // This is the position cbxIDOptionChange restores when the user picks a discontinued option.
    m_prevIDOption = a.IDOption;
    ui->ckbIDTagLeftEar->setChecked(a.TagLEar);
    ui->ckbIDTagRightEar->setChecked(a.TagREar);
    ui->cbxTattooLeftEar->setCurrentIndex(a.TatLEar);
    ui->cbxTattooRightEar->setCurrentIndex(a.TatREar);
    ui->cbxFreezeLeftSide->setCurrentIndex(a.FrzLSid);
    ui->cbxFreezeRightSide->setCurrentIndex(a.FrzRSid);
    ui->edtFarmLetters->setText(a.FarmLet);
    ui->ckbUSDASeriesTag->setChecked(a.USDATag);
    ui->ckbOrderTags->setChecked(a.OvPrTag);
    SetTagSeriesOption(a.TagSers);
    SetTagAssignmentOption(a.TagAssn);
    LoadTagTypesBox(a.TypNmbr, ui->cbxTagType);
    // The sample is cleared here so that CheckAll sets it again from the loaded values.
    ui->lblSampleName->clear(); // CheckAll shows the sample of a profile
    --m_filling;
    UpdateEnabledStates();
    CheckAll();
}

void TFrmAccountProfile::ReloadTagTypes()
{
    ++m_filling;
    // The key of the selected type is read before the reload so that it can be selected again
    // afterwards.
    const QString shown =
        ui->cbxTagType->currentIndex() >= 0 ? ui->cbxTagType->currentData().toString() : QString();
    LoadTagTypesBox(shown, ui->cbxTagType);
    --m_filling;
}

void TFrmAccountProfile::ShowLastAppDate()
{
    // A date is shown only for a loaded profile whose date is valid and later than 1899-12-30. It
    // uses the long format of the screen's language with United States conventions.
    const QDateTime last = m_stored.DatLaAp;
    if (!m_noRecords && last.isValid() && last.date() > QDate(1899, 12, 30)) {
        const QLocale locale(IsSpanish() ? QLocale::Spanish : QLocale::English, QLocale::UnitedStates);
        ui->lblDateLastApp->setText(tr("Last date applications were submitted for this Profile: ") + u'\n' +
                                    locale.toString(last.date(), QLocale::LongFormat));
    } else {
        ui->lblDateLastApp->setText(tr("You have never submitted applications for this Profile."));
    }
}

// ---------------------------------------------------------------------------------------
// The screen's values
// ---------------------------------------------------------------------------------------

THerdAccount TFrmAccountProfile::ScreenValues() const
{
    THerdAccount a = m_stored; // key, tag keys and last submission are not on screen
    // Codes are trimmed and upper-cased here as well, so values pasted while signals were blocked
    // still compare correctly.
    a.AccCode = ui->edtAccNumber->text().trimmed().toUpper();
    a.AccName = ui->edtAccName->text().trimmed();
    a.Address = ui->edtAddress->text().trimmed();
    a.City = ui->edtCity->text().trimmed();
    const int state = ui->cbxState->currentIndex();
    // A state position outside USStatesShort stores an empty state.
    a.State = state >= 0 && state < USStatesShort.size() ? USStatesShort.at(state) : QString();
    a.Zip = StripNonNumerics(ui->edtZip->text());
    a.Phone = StripNonNumerics(ui->edtPhone->text());
    a.EMail = ui->edtEMail->text().trimmed();
    a.PinNmbr = NumberText(ui->edtPinNumber->text());
    a.AdminID = NumberText(ui->edtAdmID->text());
    a.CorNmbr = ui->edtHerdNumber->text().trimmed();
    a.DHIACod = StripNonNumerics(ui->edtDHIA->text());
    a.FarmPre = ui->edtFarm->text().trimmed().toUpper();
    // While the breed list is empty, the stored breed is kept rather than overwritten with -1.
    if (ui->cbxBreed->count() > 0)
        a.AccBree = ui->cbxBreed->currentIndex();
    a.RegType = ui->cbxIDProgram->currentIndex();
    a.PedRqst = ui->cbxPedigree->currentIndex();
    a.ReqCert = ui->ckbRequestCertificate->isChecked();
    // Mirrors SetScreenValues: automatic gives 1 and manual gives 0.
    a.NameOpt = ui->rbtAutomatic->isChecked() ? 1 : 0;
    a.NameParts = {ui->cbxNamePart1->currentIndex(), ui->cbxNamePart2->currentIndex(),
                   ui->cbxNamePart3->currentIndex()};
    a.Prefix = ui->edtPrefix->text().trimmed().toUpper();
    a.IDOption = ui->cbxIDOption->currentIndex();
    a.TagLEar = ui->ckbIDTagLeftEar->isChecked();
    a.TagREar = ui->ckbIDTagRightEar->isChecked();
    a.TatLEar = ui->cbxTattooLeftEar->currentIndex();
    a.TatREar = ui->cbxTattooRightEar->currentIndex();
    a.FrzLSid = ui->cbxFreezeLeftSide->currentIndex();
    a.FrzRSid = ui->cbxFreezeRightSide->currentIndex();
    a.FarmLet = ui->edtFarmLetters->text().trimmed().toUpper();
    a.USDATag = ui->ckbUSDASeriesTag->isChecked();
    a.OvPrTag = ui->ckbOrderTags->isChecked();
    // When no button in a group is checked, the stored option is kept.
    a.TagSers = TagSeriesOption();
    a.TagAssn = TagAssignmentOption();
    a.TypNmbr =
        ui->cbxTagType->currentIndex() >= 0 ? ui->cbxTagType->currentData().toString().trimmed() : QString();
    return a;
}

// Combines the flags set by the last CheckAll, so it is only current after CheckAll has run.
bool TFrmAccountProfile::Savable() const
{
    return !m_noRecords && m_okAccNumber && m_okAccName && m_okPrefix && m_okEMail && m_okTagSeries &&
           m_okTagAssignment && m_okZip && m_okPhone;
}

bool TFrmAccountProfile::Changed() const
{
    // Compares only the fields that SameScreenFields covers. ScreenValues is rebuilt from the
    // widgets on every call.
    return !m_noRecords && !SameScreenFields(ScreenValues(), m_stored);
}

int TFrmAccountProfile::TagSeriesOption() const
{
    const QRadioButton *buttons[] = {ui->rbtNoTagSeriesPhotosSketches, ui->rbtNoTagSeriesOtherSource,
                                     ui->rbtAccountTagSeries, ui->rbtSharedTagSeries};
    // A button's position is the stored option code. SetTagSeriesOption and the series[] array in
    // CheckAll use the same order.
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked())
            return i;
    return m_stored.TagSers;
}

int TFrmAccountProfile::TagAssignmentOption() const
{
    const QRadioButton *buttons[] = {ui->rbtNoTagAssignments, ui->rbtSingleTagAssignment,
                                     ui->rbtSharedTagAssignments, ui->rbtAccountTagAssignments};
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked())
            return i;
    return m_stored.TagAssn;
}

void TFrmAccountProfile::SetTagSeriesOption(int Option)
{
    QRadioButton *buttons[] = {ui->rbtNoTagSeriesPhotosSketches, ui->rbtNoTagSeriesOtherSource,
                               ui->rbtAccountTagSeries, ui->rbtSharedTagSeries};
    // Codes outside 0..3 show as the first option. Checking one exclusive radio button unchecks
    // the others.
    buttons[Option >= 0 && Option < 4 ? Option : 0]->setChecked(true);
}

void TFrmAccountProfile::SetTagAssignmentOption(int Option)
{
    QRadioButton *buttons[] = {ui->rbtNoTagAssignments, ui->rbtSingleTagAssignment,
                               ui->rbtSharedTagAssignments, ui->rbtAccountTagAssignments};
    buttons[Option >= 0 && Option < 4 ? Option : 0]->setChecked(true);
}

// For a stored profile this returns its key. For a new one it returns the key that InsertOrReplace
// would give it: the next sequence number for the typed code. It returns an empty string when the
// code is invalid or the sequence does not fit. This lets a new profile's series and groups be
// counted and edited before it is saved.
QString TFrmAccountProfile::ProfileKey() const
{
    if (!m_newRecord)
        return m_stored.AccNmbr;
    const QString code = ui->edtAccNumber->text().trimmed().toUpper();
    if (!IsValidAccountCode(code))
        return QString();
    int sequence = 0;
    if (!GetAccNmr(true, code, sequence) || !SequenceFits(code, sequence))
        return QString();
    return AccountNumber(code, sequence);
}

// ---------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::MarkField(QWidget *Control, bool Failed, const QString &Hint)
{
    // Base, Button and Window are all painted so that line edits, combos and radio buttons each
    // show the error colour. The hint is kept in m_failures in check order.
    if (Failed) {
        QPalette p = Control->palette();
        p.setColor(QPalette::Base, ErrorColor());
        p.setColor(QPalette::Button, ErrorColor());
        p.setColor(QPalette::Window, ErrorColor());
        Control->setPalette(p);
        Control->setAutoFillBackground(true);
        Control->setToolTip(Hint);
        m_failures << Hint;
    } else {
        // A passed check restores the default palette and removes the tooltip.
        Control->setPalette(QPalette());
        Control->setAutoFillBackground(false);
        Control->setToolTip(QString());
    }
}

// Recomputes every check flag from the current widgets. It runs database counts for the
// account-specific tag options, and it runs on each field change.
void TFrmAccountProfile::CheckAll()
{
    if (m_noRecords)
        return;
    m_failures.clear();
    const THerdAccount a = ScreenValues();
    // The sample calf name is shown even when some fields fail.
    ui->lblSampleName->setText(CalfNameSample(a.NameOpt, a.Prefix, a.NameParts));

    m_okAccNumber = IsValidAccountCode(a.AccCode);
    MarkField(ui->edtAccNumber, !m_okAccNumber, tr("This Account Number is either Empty or Invalid."));

    m_okAccName = !a.AccName.isEmpty();
    MarkField(ui->edtAccName, !m_okAccName, tr("Enter any Name to help you recall this account."));

    QString prefixHint;
    // The apostrophe rule is checked first, so a prefix with an apostrophe shows only that hint.
    if (a.Prefix.contains(u'\''))
        prefixHint = tr("Prefix CANNOT have apostrophes.");
    else if (a.NameOpt == 1 && a.Prefix.isEmpty())
        prefixHint = tr("Prefix required with this naming option.");
    m_okPrefix = prefixHint.isEmpty();
    MarkField(ui->edtPrefix, !m_okPrefix, prefixHint);

    m_okEMail = a.EMail.isEmpty() || IsValidEmail(a.EMail);
    MarkField(ui->edtEMail, !m_okEMail, tr("This e-mail address is not Valid. Please review."));

    // What the masks refuse: part of a zip code or of a phone number.
    m_okZip = a.Zip.isEmpty() || ui->edtZip->hasAcceptableInput();
    MarkField(ui->edtZip, !m_okZip, tr("Enter a Zip Code of 5 digits, optionally followed by 4 more."));
    m_okPhone = a.Phone.isEmpty() || ui->edtPhone->hasAcceptableInput();
    MarkField(ui->edtPhone, !m_okPhone,
              tr("Enter a Phone Number of 7 digits, optionally after its area code."));

    QRadioButton *series[] = {ui->rbtNoTagSeriesPhotosSketches, ui->rbtNoTagSeriesOtherSource,
                              ui->rbtAccountTagSeries, ui->rbtSharedTagSeries};
    QRadioButton *groups[] = {ui->rbtNoTagAssignments, ui->rbtSingleTagAssignment,
                              ui->rbtSharedTagAssignments, ui->rbtAccountTagAssignments};
    // Only the chosen options get marked below, so the marks from a previously chosen option are
    // cleared first.
    for (QRadioButton *r : series)
        MarkField(r, false, QString());
    for (QRadioButton *r : groups)
        MarkField(r, false, QString());
    MarkField(ui->cbxTagType, false, QString());

    // The key is computed only when an option needs the profile's own rows, because for a new
    // profile it queries the next sequence.
    const bool needsKey = a.TagSers == 2 || a.TagAssn == 3;
    const QString key = needsKey ? ProfileKey() : QString();

    m_okTagSeries = true;
    // Series option 2 needs an active series for this profile, and option 3 needs an active shared
    // series with a NULL account. Options 0 and 1 need no series.
    if (a.TagSers == 2 || a.TagSers == 3) {
        const QString failure =
            QStringLiteral("Errors trying to Open TAG SERIES TABLE for Records Counting.");
        // With an empty key, option 2 fails without running a query.
        if (a.TagSers == 2)
            m_okTagSeries = !key.isEmpty() &&
                            CountRows(QStringLiteral("Select Count(*) From TAG_SERIES Where FISACTIV = 'Y' "
                                                     "And FACCNMBR = :FACCNMBR"),
                                      key, failure, this) > 0;
        else
            m_okTagSeries = CountRows(QStringLiteral("Select Count(*) From TAG_SERIES Where FISACTIV = 'Y' "
                                                     "And FACCNMBR is NULL"),
                                      key, failure, this) > 0;
        MarkField(series[a.TagSers], !m_okTagSeries,
                  a.TagSers == 2
                      ? tr("This Profile has no active Tag Series: define one with Edit Tag Series.")
                      : tr("There is no active shared Tag Series: define one with Edit Tag Series."));
    }

    m_okTagAssignment = true;
    // Group option 1 needs a chosen tag type, option 2 needs shared groups and option 3 needs this
    // profile's groups. Option 0 needs nothing.
    if (a.TagAssn == 1) {
        m_okTagAssignment = !a.TypNmbr.isEmpty();
        MarkField(groups[1], !m_okTagAssignment, tr("Choose the Tag Type for all Calves of this Profile."));
    } else if (a.TagAssn == 2 || a.TagAssn == 3) {
        const QString failure =
            QStringLiteral("Errors trying to Open TAG ASSIGNMENT TABLE for Records Counting.");
        if (a.TagAssn == 3)
            m_okTagAssignment =
                !key.isEmpty() &&
                CountRows(QStringLiteral("Select Count(*) From TAG_ASSIGNMENT Where FACCNMBR = :FACCNMBR"),
                          key, failure, this) > 0;
        else
            m_okTagAssignment =
                CountRows(QStringLiteral("Select Count(*) From TAG_ASSIGNMENT Where FACCNMBR is NULL"), key,
                          failure, this) > 0;
        MarkField(groups[a.TagAssn], !m_okTagAssignment,
                  a.TagAssn == 3
                      ? tr("This Profile has no Animal Groups: define them with Define Animal Groups.")
                      : tr("There are no shared Animal Groups: define them with Define Animal Groups."));
    }

    // With no failures, the status bar shows the name-length warning, or is cleared when that
    // warning is empty.
    if (m_failures.isEmpty())
        ui->StatusBar->showMessage(SampleNameWarning(a));
    else
        ui->StatusBar->showMessage(m_failures.first());
    // Runs after the flags are set, because UpdateEnabledStates reads m_okAccNumber.
    UpdateEnabledStates();
    ValidateFields();
}

QString TFrmAccountProfile::FailureText() const
{
    return m_failures.join(u'\n');
}

// Save needs a profile that can be saved and has changed. When profiles exist, the button reads
// Cancel whenever the shown profile has edits that are invalid or unsaved. With an empty list it
// reads Cancel only for a new profile that can be saved and has changed. For example, a new first
// profile with no name yet shows Close, and closing still passes through LeaveProfile.
void TFrmAccountProfile::ValidateFields()
{
    const bool savable = Savable();
    const bool changed = Changed();
    ui->btnSave->setEnabled(savable && !m_noRecords && changed);
    if (ui->cbxAccounts->count() > 0)
        m_cancelMode = !m_noRecords && (!savable || changed);
    else
        m_cancelMode = m_newRecord && savable && changed;
    ui->btnCancel->setText(m_cancelMode ? tr("&Cancel") : tr("&Close"));
    // New waits for pending changes to be saved or undone. Delete and Reassign need a stored,
    // unchanged profile, and their handlers check this again.
    ui->btnNew->setEnabled(!changed);
    const bool stored = !changed && !m_newRecord && !m_noRecords;
    ui->btnDelete->setEnabled(stored);
    ui->btnReassign->setEnabled(stored);
}

// ---------------------------------------------------------------------------------------
// Dependent controls
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::UpdateEnabledStates()
{
    // Derived only from the widgets and the check flags, with no database access.
    const int option = ui->cbxIDOption->currentIndex();
    const bool tag = IsTagIDOption(option);
    const int program = ui->cbxIDProgram->currentIndex();
    const bool order = ui->ckbOrderTags->isChecked();

    ui->edtAccNumber->setEnabled(m_newRecord);
    // Ordering tags is offered only for ID options that are not tag options. IDOptionEffects
    // unchecks it when the user switches to a tag option.
    ui->ckbOrderTags->setEnabled(!tag);
    // This is the same rule by which RequestCertificateEffect sets the box.
    ui->ckbRequestCertificate->setEnabled(tag && program != 0);
    // The tag boxes and the series and group options apply either with a tag ID option or when
    // tags are ordered.
    const bool tagControls = tag || order;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->ckbUSDASeriesTag, ui->gbxIDTags, ui->rbtNoTagSeriesPhotosSketches,
             ui->rbtNoTagSeriesOtherSource, ui->rbtAccountTagSeries, ui->rbtSharedTagSeries,
             ui->rbtNoTagAssignments, ui->rbtSingleTagAssignment, ui->rbtSharedTagAssignments,
             ui->rbtAccountTagAssignments})
        w->setEnabled(tagControls);
    // ID option 5 enables the tattoo marks and option 7 the freeze marks; the farm letters serve
    // both.
    ui->gbxTattoo->setEnabled(option == 5);
    ui->gbxFreeze->setEnabled(option == 7);
    ui->edtFarmLetters->setEnabled(option == 5 || option == 7);
    ui->lblFarmLetters->setEnabled(option == 5 || option == 7);
    ui->cbxPedigree->setEnabled(program != 0);
    const bool automatic = ui->rbtAutomatic->isChecked();
    for (QComboBox *part : {ui->cbxNamePart1, ui->cbxNamePart2, ui->cbxNamePart3})
        part->setEnabled(automatic);
    // An empty or non-numeric pin counts as 0, which leaves the admin ID disabled unless 0 is
    // above AdminPinThreshold.
    const bool admin = ui->edtPinNumber->text().trimmed().toInt() > AdminPinThreshold;
    ui->edtAdmID->setEnabled(admin);
    ui->lblAdmID->setEnabled(admin);

    const int seriesOption = TagSeriesOption();
    const int groupOption = TagAssignmentOption();
    // The edit buttons also need a valid account code, because PrepareTagContext builds the owner
    // key from it.
    const bool customTags = tag || program != 0 || order;
    ui->btnEditTagSeries->setEnabled((seriesOption == 2 || seriesOption == 3) && m_okAccNumber);
    ui->cbxTagType->setEnabled(groupOption == 1 && m_okAccNumber && customTags);
    ui->btnEditTagTypes->setEnabled(groupOption == 1 && m_okAccNumber && customTags);
    ui->btnEditTagAssignments->setEnabled((groupOption == 2 || groupOption == 3) && m_okAccNumber &&
                                          customTags);
}

// Overwrites any manual choice whenever the ID option, the program or the order-tags box changes.
void TFrmAccountProfile::RequestCertificateEffect()
{
    const bool tag = IsTagIDOption(ui->cbxIDOption->currentIndex());
    ui->ckbRequestCertificate->setChecked(tag && ui->cbxIDProgram->currentIndex() != 0);
}

// Resets all four marks to no selection, then gives the active group's two combos their first
// choice after the blank. The left ear tag is checked only for option 4 and the right one for any
// tag option. An option that is not a tag option returns the series to option 0. Everything runs
// under m_filling, and the caller runs CheckAll once.
void TFrmAccountProfile::IDOptionEffects()
{
    ++m_filling;
    const int option = ui->cbxIDOption->currentIndex();
    const bool tag = IsTagIDOption(option);
    if (tag)
        ui->ckbOrderTags->setChecked(false);
    for (QComboBox *mark :
         {ui->cbxTattooLeftEar, ui->cbxTattooRightEar, ui->cbxFreezeLeftSide, ui->cbxFreezeRightSide})
        mark->setCurrentIndex(-1);
    if (option == 5) {
        ui->cbxTattooLeftEar->setCurrentIndex(1); // Farm+ID
        ui->cbxTattooRightEar->setCurrentIndex(1);
    } else if (option == 7) {
        ui->cbxFreezeLeftSide->setCurrentIndex(1);
        ui->cbxFreezeRightSide->setCurrentIndex(1);
    }
    ui->ckbIDTagLeftEar->setChecked(option == 4);
    ui->ckbIDTagRightEar->setChecked(tag);
    if (!tag)
        SetTagSeriesOption(0);
    RequestCertificateEffect();
    --m_filling;
}

// ---------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::FieldChange()
{
    // The shared handler for plain fields; it does nothing while the code fills widgets.
    if (m_filling)
        return;
    CheckAll();
}

void TFrmAccountProfile::edtAccNumberChange()
{
    edtUpperCaseChange();
}

void TFrmAccountProfile::edtUpperCaseChange()
{
    // sender() still names the edit that emitted the signal, even when this is reached through
    // edtAccNumberChange. The blocker stops setText from calling this handler again, and the
    // cursor is restored because setText moves it to the end.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit) {
        const QString upper = edit->text().toUpper();
        if (upper != edit->text()) {
            const int cursor = edit->cursorPosition();
            const QSignalBlocker blocker(edit);
            edit->setText(upper);
            edit->setCursorPosition(cursor);
        }
    }
    FieldChange();
}

void TFrmAccountProfile::cbxIDOptionChange(int index)
{
    if (m_filling)
        return;
    // The previous option is restored silently under m_filling. IDOptionEffects is not run, so the
    // dependent fields keep their values.
    if (IsDiscontinuedIDOption(index)) {
        ++m_filling;
        ui->cbxIDOption->setCurrentIndex(m_prevIDOption);
        --m_filling;
        InfoMessage(this, tr("This option has been discontinued, Please use other ID Option"));
        return;
    }
    m_prevIDOption = index;
    IDOptionEffects();
    CheckAll();
}

void TFrmAccountProfile::cbxIDProgramChange(int index)
{
    if (m_filling)
        return;
    ++m_filling;
    // The pedigree combo is also disabled for program 0 by UpdateEnabledStates.
    if (index == 0)
        ui->cbxPedigree->setCurrentIndex(2); // No Pedigrees
    RequestCertificateEffect();
    --m_filling;
    CheckAll();
}

void TFrmAccountProfile::ckbOrderTagsClick(bool checked)
{
    if (m_filling)
        return;
    ++m_filling;
    // Both ears follow the order-tags box.
    ui->ckbIDTagLeftEar->setChecked(checked);
    ui->ckbIDTagRightEar->setChecked(checked);
    RequestCertificateEffect();
    --m_filling;
    CheckAll();
}

void TFrmAccountProfile::ckbIDTagLeftEarClick(bool checked)
{
    // clicked comes only from the user, not from setChecked, so the ear rules below never answer
    // the code's own changes.
    EarBoxClicked(ui->ckbIDTagRightEar, checked);
}

void TFrmAccountProfile::ckbIDTagRightEarClick(bool checked)
{
    EarBoxClicked(ui->ckbIDTagLeftEar, checked);
}

void TFrmAccountProfile::EarBoxClicked(QCheckBox *OtherEar, bool Checked)
{
    // The ID option decides the ears: options 1, 2, 3 and 6 force none and option 4 forces both.
    // Options 5 and 7 keep exactly one, so unchecking the left ear checks the right. Other options
    // keep the click. Nothing happens while the ear group is disabled.
    if (m_filling || !ui->gbxIDTags->isEnabled())
        return;
    ++m_filling;
    switch (ui->cbxIDOption->currentIndex()) {
    case 1:
    case 2:
    case 3:
    case 6:
        ui->ckbIDTagLeftEar->setChecked(false);
        ui->ckbIDTagRightEar->setChecked(false);
        break;
    case 4:
        ui->ckbIDTagLeftEar->setChecked(true);
        ui->ckbIDTagRightEar->setChecked(true);
        break;
    case 5:
    case 7:
        OtherEar->setChecked(!Checked); // exactly one ear
        break;
    default:
        break;
    }
    --m_filling;
    CheckAll();
}

void TFrmAccountProfile::rbtNamingClick()
{
    if (m_filling)
        return;
    ++m_filling;
    const bool automatic = ui->rbtAutomatic->isChecked();
    QComboBox *parts[] = {ui->cbxNamePart1, ui->cbxNamePart2, ui->cbxNamePart3};
    // Automatic naming brings back the stored parts, which are the NewProfile defaults for a new
    // profile. Manual naming sets each part to its first item.
    for (int i = 0; i < 3; ++i)
        parts[i]->setCurrentIndex(automatic ? m_stored.NameParts[size_t(i)] : 0);
    --m_filling;
    CheckAll();
}

void TFrmAccountProfile::rbtTagSeriesClick()
{
    FieldChange();
}

void TFrmAccountProfile::rbtTagAssignmentClick()
{
    if (m_filling)
        return;
    // Leaving the single-type option clears the tag type so that a stale type is not saved.
    if (TagAssignmentOption() != 1) {
        ++m_filling;
        ui->cbxTagType->setCurrentIndex(-1);
        --m_filling;
    }
    CheckAll();
}

void TFrmAccountProfile::cbxAccountsChange(int index)
{
    if (m_filling)
        return;
    // The target is read first, because a save inside LeaveProfile reloads this combo and can
    // shift its positions.
    const QString target = ui->cbxAccounts->itemData(index).toString();
    if (!LeaveProfile()) {
        // Back to the profile being left.
        ++m_filling;
        // A new profile has no entry in the list, so the combo shows none.
        const int shown = m_newRecord ? -1 : ui->cbxAccounts->findData(m_stored.AccNmbr);
        ui->cbxAccounts->setCurrentIndex(shown);
        --m_filling;
        return;
    }
    ShowProfile(target);
}

// ---------------------------------------------------------------------------------------
// Leaving and saving
// ---------------------------------------------------------------------------------------

bool TFrmAccountProfile::LeaveProfile()
{
    // Returning true lets the caller go on. Returning false keeps the user on this profile.
    if (m_noRecords || !Changed())
        return true;
    // If changes cannot be saved, answering Yes (go back) returns false, and No discards them.
    if (!Savable()) {
        // Never written: the user learns why and may go back to correct it.
        return YesNoMessage(this, tr("This Profile cannot be saved:") + u'\n' + FailureText() +
                                      QStringLiteral("\n\n") +
                                      tr("Do you wish to go back to it? (No discards the changes.)")) !=
               mrYes;
    }
    // When AskCommt is set, answering No discards the changes. Otherwise they are saved without
    // asking. A failed save keeps the user on the profile.
    if (AskCommt &&
        YesNoMessage(
            this,
            tr("You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?")) !=
            mrYes)
        return true;
    return InsertOrReplace();
}

// Groups the changed fields, and calls each group's callback, if one is set, with the saved key.
// Naming changes have no callback; they only set UpdateIt.
void TFrmAccountProfile::PropagateChanges(const THerdAccount &Was, const THerdAccount &Now)
{
    const bool series = Was.TagSers != Now.TagSers;
    const bool tags = Was.TypNmbr != Now.TypNmbr || Was.TagAssn != Now.TagAssn;
    const bool registry = Was.RegType != Now.RegType || Was.PedRqst != Now.PedRqst;
    const bool identification =
        Was.IDOption != Now.IDOption || Was.TatLEar != Now.TatLEar || Was.TatREar != Now.TatREar ||
        Was.FrzLSid != Now.FrzLSid || Was.FrzRSid != Now.FrzRSid || Was.TagLEar != Now.TagLEar ||
        Was.TagREar != Now.TagREar || Was.ReqCert != Now.ReqCert || Was.OvPrTag != Now.OvPrTag;
    const bool naming =
        Was.Prefix != Now.Prefix || Was.NameOpt != Now.NameOpt || Was.NameParts != Now.NameParts;
    const QString acc = Now.AccNmbr;
    if (series && SettingsPropagation.TagSeriesSaved)
        SettingsPropagation.TagSeriesSaved(acc);
    if (tags && SettingsPropagation.TagAssignmentsSaved)
        SettingsPropagation.TagAssignmentsSaved(acc);
    if (registry && SettingsPropagation.RegistrySettingsSaved)
        SettingsPropagation.RegistrySettingsSaved(acc);
    if (identification && SettingsPropagation.AccSettingsSaved)
        SettingsPropagation.AccSettingsSaved(acc);
    // Names follow when the screen closes (every pending application is renamed then).
    if (series || tags || registry || identification || naming)
        UpdateIt = true;
    // UpdateIt stays set from earlier saves until closeEvent clears it, so NoLoad is false after
    // any save that changed a setting.
    NoLoad = !UpdateIt;
}

bool TFrmAccountProfile::InsertOrReplace()
{
    if (!Savable() || !DmdTarvoData)
        return false;
    const QString failure =
        QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Insert Or Replace Records.");
    THerdAccount now = ScreenValues();
    const bool wasNew = m_newRecord;
    TAccountStatement statement;
    DmdTarvoData->hardCommit(); // a failure below then undoes this save only
    if (wasNew) {
        int sequence = 0;
        QSqlError error;
        // The sequence is fetched again here. A new row starts with no submissions, no submission
        // date and no tag keys.
        if (!GetAccNmr(true, now.AccCode, sequence, &error)) {
            ReportDbError(this, failure, error);
            return false;
        }
        if (!SequenceFits(now.AccCode, sequence)) {
            ErrorMessage(this, NoRoomForProfileMessage(now.AccCode));
            return false;
        }
        now.AccSeqt = sequence;
        now.AccNmbr = AccountNumber(now.AccCode, sequence);
        now.SubCoun = 0;
        now.DatLaAp = QDateTime();
        now.PrTagSe.clear();
        now.PrTagAs.clear();
        statement = InsertAccountStatement(now);
    } else {
        // The settings the re-rating of the profile's applications reads.
        IDOption = now.IDOption;
        RegnType = now.RegType;
        statement = UpdateAccountStatement(m_stored, now);
    }
    QSqlError error;
    // A failed statement is rolled back. A failed commit is only reported.
    if (!DmdTarvoData->execSql(statement.Sql, statement.Values, &error)) {
        DmdTarvoData->rollback();
        ReportDbError(this, failure, error);
        return false;
    }
    if (!DmdTarvoData->hardCommit()) {
        ReportDbError(this, failure, DmdTarvoData->database().lastError());
        return false;
    }
    // The change is logged only after it has been committed.
    TarvoLogWriteLines({QStringLiteral("Herd Account Table was modified as follows:"), statement.LogText()});
    // A new profile has nothing to compare, so nothing is propagated.
    if (!wasNew)
        PropagateChanges(m_stored, now);
    m_stored = now;
    m_newRecord = false;
    ++m_filling;
    // Reloads the list with the saved key selected. Only a new profile changes the set of accounts
    // that other screens list.
    LoadAccountsBox(now.AccNmbr, ui->cbxAccounts);
    --m_filling;
    if (wasNew)
        NotifyAccountsChanged();
    return true;
}

void TFrmAccountProfile::btnSaveClick()
{
    // Reloads from the database so the screen shows what was written.
    if (InsertOrReplace())
        ShowProfile(m_stored.AccNmbr);
}

void TFrmAccountProfile::btnNewClick()
{
    if (!LeaveProfile())
        return;
    // m_lastKey is where Cancel, or closing a new profile, returns to. It is the left profile's
    // key, is kept when New is pressed again on a new profile, and is empty when no profiles
    // exist.
    m_lastKey = m_noRecords ? QString() : (m_newRecord ? m_lastKey : m_stored.AccNmbr);
    m_newRecord = true;
    m_noRecords = false;
    m_stored = THerdAccount::NewProfile();
    ++m_filling;
    // The new profile has no list entry. The list stays usable when profiles exist, so the user
    // can switch away.
    ui->cbxAccounts->setCurrentIndex(-1);
    --m_filling;
    ui->cbxAccounts->setEnabled(ui->cbxAccounts->count() > 0);
    ui->lblNoRecords->hide();
    ui->pnlInput->show();
    SetScreenValues(m_stored);
    ShowLastAppDate();
    ui->btnDelete->setEnabled(false);
    ui->edtAccNumber->setFocus();
}

void TFrmAccountProfile::btnCancelClick()
{
    // In Close mode the screen closes and closeEvent runs LeaveProfile. In Cancel mode the profile
    // is reloaded after LeaveProfile, which drops changes the user chose not to save.
    if (!m_cancelMode) {
        close();
        return;
    }
    if (!LeaveProfile())
        return;
    ShowProfile(m_newRecord ? m_lastKey : m_stored.AccNmbr);
}

void TFrmAccountProfile::closeEvent(QCloseEvent *event)
{
    // m_closed makes the closing steps run once even if close is called again. PActNmbr is stored
    // for FormCreate on the next opening. HerdOrSiresChanged runs once here if any save set
    // UpdateIt.
    if (!m_closed) {
        if (!LeaveProfile()) {
            event->ignore();
            return;
        }
        m_closed = true;
        PTagType = ui->cbxTagType->currentIndex() >= 0 ? ui->cbxTagType->currentText() : QString();
        PActNmbr = m_newRecord ? m_lastKey : ShownAccNmbr();
        // Every pending application of every profile is renamed, re-tagged and re-rated.
        if (UpdateIt && SettingsPropagation.HerdOrSiresChanged)
            SettingsPropagation.HerdOrSiresChanged(PActNmbr);
        UpdateIt = false;
        TarvoLogAccessClose(QStringLiteral("Account Profile"));
    }
    event->accept();
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// Delete and reassign
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::btnDeleteClick()
{
    // Only a stored, unchanged profile can be deleted.
    if (m_newRecord || m_noRecords || Changed())
        return;
    const QString text = ui->cbxAccounts->currentText();
    if (!TFrmDeleteAccount::Confirm(this, text))
        return;
    const int index = ui->cbxAccounts->currentIndex();
    // The next selection is taken before deleting: the item before, or item 1 when deleting the
    // first. Deleting position 0 of three shows item 1. With a single item, itemData(1) is empty,
    // and ShowProfile then finds the list empty and shows no records.
    const QString next = ui->cbxAccounts->itemData(index > 0 ? index - 1 : (index == 0 ? 1 : 0)).toString();
    const TAccountOutcome outcome = DeleteAccountProfile(m_stored.AccNmbr);
    if (!outcome.Done) {
        ReportDbError(this, outcome.Failure, outcome.Error);
        return;
    }
    NotifyAccountsChanged();
    ShowProfile(next);
}

void TFrmAccountProfile::btnReassignClick()
{
    if (m_newRecord || m_noRecords || Changed())
        return;
    if (YesNoMessage(this,
                     tr("WARNING: This process WILL affect ALL Applications related. Are you sure you want "
                        "to continue?")) != mrYes)
        return;
    QString value;
    if (!TQInputQuery(tr("Reassign ACCOUNT Number:"),
                      tr("Please enter a NEW number for ") + ui->cbxAccounts->currentText(), value))
        return;
    const QString code = value.trimmed().toUpper();
    // The new code must differ from the current one, have exactly AccCodeLength characters and
    // pass IsValidAccountCode.
    if (code.isEmpty() || code == m_stored.AccCode || code.size() != AccCodeLength ||
        !IsValidAccountCode(code)) {
        ErrorMessage(this, tr("This Account Number is either Empty or Invalid. Please Repeat..."));
        return;
    }
    THerdAccount account = ScreenValues();
    account.AccCode = code;
    QString newKey;
    const TAccountOutcome outcome = ReassignAccountProfile(m_stored.AccNmbr, account, &newKey);
    // A non-empty Refusal is a reason shown to the user, separate from a database failure.
    if (!outcome.Refusal.isEmpty()) {
        ErrorMessage(this, outcome.Refusal);
        return;
    }
    if (!outcome.Done) {
        ReportDbError(this, outcome.Failure, outcome.Error);
        return;
    }
    // The review is rebuilt and VAccNmbr follows the new key before the profile is shown under it.
    RebuildAppReview();
    VAccNmbr = newKey;
    ShowProfile(newKey);
}

// ---------------------------------------------------------------------------------------
// The other screens
// ---------------------------------------------------------------------------------------

void TFrmAccountProfile::PrepareTagContext()
{
    // Passes the current screen values, saved or not, to the tag screens through shared globals.
    // The owner keys are set only for account-specific options; an empty key stands for shared
    // rows.
    const THerdAccount now = ScreenValues();
    TagAssPr = now.TagAssn;
    TagSerPr = now.TagSers;
    IDOption = now.IDOption;
    RegnType = now.RegType;
    PTagType = ui->cbxTagType->currentIndex() >= 0 ? ui->cbxTagType->currentText() : QString();
    const QString key = ProfileKey();
    PAssnAcc = now.TagAssn == 3 ? key : QString();
    TagAccNr = now.TagSers == 2 ? key : QString();
}

void TFrmAccountProfile::btnEditTagTypesClick()
{
    PrepareTagContext();
    OpenScreen(FrmTagType);
}

void TFrmAccountProfile::btnEditTagAssignmentsClick()
{
    PrepareTagContext();
    // PAssnAcc is empty for shared groups, so that screen shows the shared rows.
    OpenOwnerScreen(FrmTagAssignment, PAssnAcc);
}

void TFrmAccountProfile::btnEditTagSeriesClick()
{
    PrepareTagContext();
    OpenOwnerScreen(FrmTagSeries, TagAccNr);
}

void TFrmAccountProfile::btnPrintClick()
{
    // Prints the report for the account that ShownAccNmbr returns.
    PrintHerdAccountReport(this, ShownAccNmbr());
}

void TFrmAccountProfile::btnHelpClick()
{
    ShowTarvoHelp();
}
