/*
 * A screen for entering manual calf applications: it lists the keys of the pending or the
 * submitted applications in a selector, loads the chosen row into the fields, and revalidates the
 * whole screen after each field change. LoadApplications reads the row into the stored values
 * (m_stored, m_storedStatus, m_storedSubmitted, m_storedVersion), applies the account's settings,
 * and fills the controls. TakeBaseline then records the controls, so RecordChanged can tell an
 * edit from the loaded state. A save goes SaveRecord → InsertOrReplace → SaveApplication, then
 * reloads the saved key. Every way of leaving a record passes through LeaveRecord, which saves,
 * asks or refuses. Three counters and flags keep handlers apart: m_filling quiets the field
 * signals while code fills controls, m_refreshing stops ValidateFields from re-entering itself,
 * and m_busy keeps FormActivate out of running operations.
 */
#include "ManualApplicationsForm.h"
#include "ui_ManualApplicationsForm.h"

#include "EntryAids.h"
#include "EntryRecord.h"
#include "EntryWidgets.h"
#include "SingleAnimalReport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "accounts/NewServiceSireForm.h"
#include "accounts/ServiceSireForm.h"
#include "accounts/Sires.h"
#include "core/HelpForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rating/ApplicationRating.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"
#include "rules/SettingsPropagation.h"
#include "tags/TagAssignment.h"
#include "tags/TagTypeForm.h"
#include "tags/TagTypes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTimer>

namespace {

// The name under which the access log records the opening and the closing of this screen.
const QString ScreenName = QStringLiteral("Manual Applications");

// The key of a selector entry as its item data.
QVariant EntryData(const TEntryKey &K)
{
    // The order is MngmtId, AccNmbr, Submitted; EntryKey reads the same positions, so the two must
    // change together.
    return QVariantList{K.MngmtId, K.AccNmbr, K.Submitted};
}
TEntryKey EntryKey(const QVariant &Data)
{
    // An index of -1 gives an invalid QVariant and so an empty list; QVariantList::value then
    // yields empty strings and an invalid date, an empty key that callers test by its MngmtId.
    const QVariantList l = Data.toList();
    return {l.value(0).toString(), l.value(1).toString(), l.value(2).toDateTime()};
}

} // namespace

// ---------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------

TFrmManualApps *OpenManualApps()
{
    // The first call creates the screen, and its constructor loads from PAppCode, PActNmbr,
    // Pendings and PSubDate itself through FormCreate; later calls reuse the open window and only
    // re-point it.
    if (!FrmManualApps) {
        FrmManualApps = new TFrmManualApps(nullptr);
        FrmManualApps->setAttribute(Qt::WA_DeleteOnClose);
    } else if (PAppCode.trimmed() == NewAppCode) {
        // An open screen asked for "NEW" starts a new application, after LeaveRecord has let it
        // leave the record shown.
        FrmManualApps->StartNew();
    } else if (!PAppCode.trimmed().isEmpty() || FrmManualApps->ShowsPending() != Pendings) {
        FrmManualApps->ShowApplication(PAppCode, PActNmbr, Pendings, Pendings ? QDateTime() : PSubDate);
    }
    FrmManualApps->show();
    FrmManualApps->raise();
    FrmManualApps->activateWindow();
    return FrmManualApps;
}

// The button groups number their radio buttons, and the breeding group uses the BreedingType
// values as its ids. Every field signal is routed to FieldChanged, and FormCreate loads the first
// record only after all the connections exist.
TFrmManualApps::TFrmManualApps(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmManualApps>())
{
    ui->setupUi(this);
    m_refresh = std::make_unique<TEntryRefresh>(ui.get(), m_filling);
    SetStatusBarColor(ui->StatusBar);

    SetUpEntryFields(*ui, this);

    m_sex = new QButtonGroup(this);
    m_sex->addButton(ui->rbtSexMale, 0);
    m_sex->addButton(ui->rbtSexFemale, 1);
    m_colour = new QButtonGroup(this);
    m_colour->addButton(ui->rbtBlackWhite, 0);
    m_colour->addButton(ui->rbtRedWhite, 1);
    m_regType = new QButtonGroup(this);
    m_regType->addButton(ui->rbtBasic, 0);
    m_regType->addButton(ui->rbtHerdbook, 1);
    m_regType->addButton(ui->rbtCattleID, 2);
    m_breeding = new QButtonGroup(this);
    m_breeding->addButton(ui->rbtAI, BreedAI);
    m_breeding->addButton(ui->rbtNS, BreedNS);
    m_breeding->addButton(ui->rbtET, BreedET);
    m_breeding->addButton(ui->rbtIVF, BreedIVF);
    m_genomic = new QButtonGroup(this);
    m_genomic->addButton(ui->rbtNoGen, 0);
    m_genomic->addButton(ui->rbt6k, 1);
    m_genomic->addButton(ui->rbt50k, 2);

    // The aids reach the screen only through these callbacks: field changes, button updates, the
    // sire list, the refill of the sire box, and the states of shown data, pending list and new
    // record. The last callback reports true while a refresh runs or after the close.
    m_aids = new TEntryAids(this, ui.get(), *m_refresh, m_filling,
                            {[this](QWidget *Source) { FieldChanged(Source); }, [this] { UpdateButtons(); },
                             [this](int Which, const QString &Sire) { OpenSireList(Which, Sire); },
                             [this] { LoadSiresBox(); }, [this] { return m_showData; },
                             [this] { return m_pending; }, [this] { return VNewRecd; },
                             [this] { return m_refreshing || m_closed; }});

    m_pages = new TPageFocus(ui->tabData);
    // After a picture change the attachments revalidate the whole screen. They read the account
    // and the management ID as they stand on screen, not the stored key.
    m_attach =
        new TEntryAttachments(this, ui.get(),
                              {[this] {
                                   ValidateSireDam();
                                   ValidateFields();
                               },
                               [this] { return m_refresh->AccountOfScreen(); },
                               [this] { return ui->edtManagementID->text(); }, [this] { return m_pending; }});

    // Record operations.
    connect(ui->cbxSelectApplication, &QComboBox::activated, this,
            &TFrmManualApps::cbxSelectApplicationChange);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmManualApps::btnNewClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmManualApps::btnSaveClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmManualApps::btnCancelClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmManualApps::btnDeleteClick);
    // The stored key is printed, not the typed one: StoredMngmtId as a number (toInt gives 0 for
    // text that is not a number) and, for a submitted copy, its submission time.
    connect(ui->btnPrint, &QPushButton::clicked, this, [this] {
        PrintApplicationForm(
            this,
            {StoredAccNmbr().trimmed(), StoredMngmtId().toInt(), m_pending ? QDateTime() : m_storedSubmitted},
            !m_pending);
    });
    connect(ui->btnHelp, &QPushButton::clicked, this, &TFrmManualApps::btnHelpClick);
    connect(ui->btnRandomize, &QPushButton::clicked, this, &TFrmManualApps::btnRandomizeClick);
    connect(ui->btnEditAccounts, &QPushButton::clicked, this, &TFrmManualApps::btnEditAccountsClick);
    connect(ui->btnEditSires, &QPushButton::clicked, this, &TFrmManualApps::btnEditSiresClick);
    connect(ui->btnEditPreviousSire, &QPushButton::clicked, this, &TFrmManualApps::btnEditPreviousSireClick);
    connect(ui->btnEditTags, &QPushButton::clicked, this, &TFrmManualApps::btnEditTagsClick);
    connect(ui->btnIdentificationOptions, &QPushButton::clicked, this,
            &TFrmManualApps::btnIdentificationOptionsClick);
    connect(ui->btnApplicationInfo, &QPushButton::clicked, this, &TFrmManualApps::btnApplicationInfoClick);

    // The key fields.
    connect(ui->edtManagementID, &QLineEdit::textChanged, this, &TFrmManualApps::edtManagementIDChange);
    // Index changes made while filling are ignored, so loading the accounts box does not count as
    // the user picking another account.
    connect(ui->cbxBillingAccount, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling == 0)
            cbxBillingAccountChange();
    });

    // Fields whose change runs the refresh (each field's own check runs inside it).
    for (QLineEdit *e : {ui->edtBarnName, ui->edtUSDA, ui->edtAmID, ui->edtCalfName, ui->edtDamID,
                         ui->edtDamBarnName, ui->edtRecipientID})
        connect(e, &QLineEdit::textChanged, this, [this, e] { FieldChanged(e); });
    for (QComboBox *c :
         {ui->cbxCountry, ui->edtNumCalves, ui->cbxPedigreeRequest, ui->cbxDamCountry, ui->cbxDamBreed,
          ui->cbxETType, ui->cbxRecipientCountry, ui->cbxTattooLeftEar, ui->cbxTattooRightEar,
          ui->cbxFreezeLeftSide, ui->cbxFreezeRightSide, ui->cbxTagType})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { FieldChanged(c); });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             ui->ckbTwinCalfOppositeSex, ui->ckbPolled, ui->ckbRequestForm, ui->ckbCVMForm, ui->ckbBLADForm,
             ui->ckbCoatColor, ui->ckbByForm, ui->ckbHPForm, ui->ckbUseAccountIDSettings, ui->ckbDateIsOK,
             ui->ckbIDTagLeftEar, ui->ckbIDTagRightEar, ui->ckbOrderTags, ui->ckbRequestCertificate,
             ui->ckbEtMultipleSires, ui->ckbEtMultipleDonors, ui->ckbETFrozen})
        connect(b, &QAbstractButton::toggled, this, [this, b] { FieldChanged(b); });
    // idToggled also fires for the button being unchecked; reacting only to the checked one
    // revalidates once per switch, not twice.
    for (QButtonGroup *g : {m_sex, m_colour, m_genomic})
        connect(g, &QButtonGroup::idToggled, this, [this, g](int, bool on) {
            if (on)
                FieldChanged(g->checkedButton());
        });
    connect(ui->ckbUseAccountNamingSettings, &QCheckBox::toggled, this, [this](bool on) {
        FieldChanged(ui->ckbUseAccountNamingSettings);
        if (!on && m_filling == 0 && ui->edtCalfName->isEnabled())
            ui->edtCalfName->setFocus(); // a name of one's own is typed next
    });
    // TRegSets follows the box only for user changes; the revalidation is still requested, and
    // FieldChanged itself returns while filling.
    connect(ui->ckbUseAccountRegistrySettings, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling == 0)
            TRegSets = on;
        FieldChanged(ui->ckbUseAccountRegistrySettings);
    });
    // TRegType takes the id numbered above (0 basic, 1 herdbook, 2 cattle ID) only on a user's
    // check, not when the record fills the group.
    connect(m_regType, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || m_filling > 0)
            return;
        TRegType = id;
        FieldChanged(ui->rgpRegistrationType);
    });
    // Breeding changes run their own handler, which also moves the focus, instead of a plain
    // FieldChanged.
    connect(m_breeding, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && m_filling == 0)
            rgpBreedingTypeValidate();
    });
    connect(ui->cbxIDOption, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling == 0)
            cbxIDOptionChange(index);
    });

    EnsureSireNaming();
    FormCreate();
}

// A screen deleted without passing through closeEvent still closes its access-log entry.
// ServiceSireListClosed is cleared in either case, so the sire list no longer calls back into this
// screen.
TFrmManualApps::~TFrmManualApps()
{
    if (!m_closed)
        TarvoLogAccessClose(ScreenName);
    ServiceSireListClosed = nullptr;
}

// Clears the process-wide state left by an earlier session, fills the lists and loads the
// requested record. The baseline is taken after the validation, so the values the validation
// itself sets (name extension, status) do not count as edits.
void TFrmManualApps::FormCreate()
{
    TarvoLogAccessOpen(QStringLiteral("MANUAL APPLICATIONS ACCESS"), ScreenName);
    // PNewApps lists only the keys saved since this screen opened, so it starts empty.
    PNewApps.clear();
    VIdOptns = false;
    m_aids->ThisBtn = 0;
    PSelSire.clear();
    VMngmtId.clear();
    FMngmtID.clear();
    ChckDate = false;
    ResetAppFields();
    FillLists();
    LoadSiresBox();
    ClearSummary();
    PaintSum = true;
    FrstDisp = true;
    const QString code = PAppCode.trimmed();
    // A "NEW" request first loads with an empty key, which gives the first entry of the list; New
    // is pressed below, so the selector is already filled behind the new record.
    LoadApplications(code == NewAppCode ? QString() : code, PActNmbr.trimmed(), Pendings,
                     Pendings ? QDateTime() : PSubDate);
    FrstDisp = false;
    m_created = true;
    // The message shows only while the list is empty; ShowEmptyList shows it and ShowLoadedRecord
    // hides it.
    ui->lblMessage->setText(tr("No Records found. Press NEW to create a New Calf Application..."));
    if (m_showData) {
        ValidateSireDam();
        ValidateFields();
    }
    TakeBaseline();
    if (code == NewAppCode)
        btnNewClick();
}

void TFrmManualApps::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is sized for the task bar only on its first showing and only when ResizeSc is
    // set; later showings keep the user's size.
    if (!m_shown && ResizeSc)
        SizeForTaskBar(this);
    m_shown = true;
}

bool TFrmManualApps::event(QEvent *event)
{
    // Activation drives the reload in FormActivate, and deactivation sets FrstDisp. Status tips go
    // to the screen's own status bar and are consumed here.
    switch (event->type()) {
    case QEvent::WindowActivate:
        FormActivate();
        break;
    case QEvent::WindowDeactivate:
        FormDeactivate();
        break;
    case QEvent::StatusTip:
        ui->StatusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void TFrmManualApps::FormDeactivate()
{
    // Marks the next activation as a return from elsewhere, so FormActivate reloads an unedited
    // record as it is stored.
    FrstDisp = true;
}

void TFrmManualApps::FormActivate()
{
    // Nothing runs before creation, after the close, during filling or a refresh, or while a
    // handler counted in m_busy is running. A message box shown inside such a handler therefore
    // does not reload the record beneath it. NoLoad skips exactly one activation.
    if (!m_created || m_closed || m_filling > 0 || m_refreshing || m_busy > 0)
        return;
    if (NoLoad) {
        NoLoad = false;
        return;
    }
    // Saved settings may have renamed and re-rated the pending applications meanwhile.
    const bool propagated = UpdateIt;
    // UpdateIt is consumed here, so a propagation triggers at most one reload.
    UpdateIt = false;
    // The test is taken before any reload, because a reload would make the record look unchanged.
    const bool unchanged = !RecordChanged();
    // On a shared database another computer may have changed the record meanwhile.
    const bool shared = DmdTarvoData && DmdTarvoData->serverMode();
    // Only a stored, unedited record is reloaded, and only on a return (FrstDisp), after a
    // settings propagation, or on a database server. A new or edited record is kept as typed.
    if (!VNewRecd && (FrstDisp || propagated || shared) && unchanged && m_showData) {
        // Back from elsewhere: the list and the record as they are stored now.
        const int index = ui->cbxSelectApplication->currentIndex();
        // An index of -1 gives an empty key, which is read here but not used because of the test
        // below.
        const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(index));
        if (index >= 0) {
            ResetAppFields();
            LoadApplications(key.MngmtId, key.AccNmbr, m_pending, key.Submitted);
        }
    } else {
        // Keep the record as typed; the accounts may have changed.
        TCountedScope quiet(m_filling);
        const QString acc = m_refresh->AccountOfScreen();
        // An empty account on screen falls back to the process-wide PActNmbr.
        LoadAccountsBox(acc.isEmpty() ? PActNmbr : acc, ui->cbxBillingAccount);
    }
    FrstDisp = false;
    LoadSiresBox();
    // The account's settings as they are now (the profile may have changed them, and a run over
    // all applications leaves the last one's account loaded).
    LoadSomeAccountValues(m_refresh->AccountOfScreen());
    TAccNmbr = m_refresh->AccountOfScreen();
    ui->gbxIdentificationOptions->setVisible(VIdOptns && m_showData);
    ui->pnlData->setVisible(!VIdOptns && m_showData);
    ui->btnApplicationInfo->setVisible(VIdOptns);
    if (!m_showData)
        return;
    // After a visit to the tag type screen this is skipped; the branch below reloads the list with
    // the hidden type instead.
    if (!m_tagVisit) {
        // Tag types may have changed elsewhere: the list as stored now, the choice kept while
        // it exists.
        TCountedScope quiet(m_filling);
        const int chosen = ui->cbxTagType->currentIndex();
        LoadTagTypesBox(chosen >= 0 ? ui->cbxTagType->itemData(chosen).toString() : QString(),
                        ui->cbxTagType);
    }
    ValidateSireDam();
    ValidateFields();
    // The baseline is retaken only when nothing was edited. The revalidation's own changes are
    // absorbed that way, while real edits stay visible to RecordChanged.
    if (unchanged)
        TakeBaseline();
    // What the sire list or the tag type screen hands back is a change of the record.
    if (m_sireVisit)
        SireListClosed();
    if (m_tagVisit) {
        m_tagVisit = false;
        {
            TCountedScope quiet(m_filling);
            LoadTagTypesBox(m_refresh->VHidType, ui->cbxTagType);
            const QString shown = PTagType.trimmed();
            // A checked account-ID setting or a disabled box keeps the type just loaded; otherwise
            // the type shown last on the tag type screen is chosen by its trimmed text.
            if (!ui->ckbUseAccountIDSettings->isChecked() && !shown.isEmpty() &&
                ui->cbxTagType->isEnabled()) {
                // The type shown last on the tag type screen, taken by its key.
                for (int i = 0; i < ui->cbxTagType->count(); ++i)
                    if (ui->cbxTagType->itemText(i).trimmed() == shown) {
                        ui->cbxTagType->setCurrentIndex(i);
                        break;
                    }
            }
        }
        ValidateSireDam();
        // The tag type box is given as the source of the change.
        ValidateFields(ui->cbxTagType);
    }
}

void TFrmManualApps::FillLists()
{
    // The lists fill under the m_filling scope, so their index changes do not reach FieldChanged.
    TCountedScope quiet(m_filling);
    FillEntryLists(*ui);
}

void TFrmManualApps::RetranslateTexts()
{
    // retranslateUi does not redo texts set from code. This redoes the empty-list message, and
    // through ValidateFields the verification text, the error texts and the captions that
    // UpdateButtons sets; with no data it redoes only the buttons.
    ui->lblMessage->setText(tr("No Records found. Press NEW to create a New Calf Application..."));
    if (m_showData || ui->cbxSelectApplication->count() > 0)
        ValidateFields();
    else
        UpdateButtons();
}

void TFrmManualApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_created) {
        {
            TCountedScope quiet(m_filling);
            // The verification memo's text is kept around retranslateUi, which may rewrite it.
            const QString memo = ui->memVerification->toPlainText();
            ui->retranslateUi(this);
            ui->memVerification->setPlainText(memo);
        }
        // The lists are refilled after the translation because their items are translated texts.
        FillLists();
        m_attach->RetranslateTexts();
        RetranslateTexts();
    }
    QWidget::changeEvent(event);
}

void TFrmManualApps::LoadSiresBox()
{
    // Without a connection the sire boxes stay as they are.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return;
    QStringList keys;
    TDbFailure failure;
    if (!UserSireCodes(keys, &failure)) {
        ReportDbError(this, failure.Sentence, failure.Error);
        return;
    }
    TCountedScope quiet(m_filling);
    // Each box is refilled with the user's sire codes and keeps the text typed in it. An index of
    // -1 followed by the old edit text means the refill neither picks the first code nor loses a
    // code typed by hand.
    for (QComboBox *sire : {ui->cbxSire, ui->cbxPreviousSire}) {
        const QString text = sire->currentText();
        const QSignalBlocker blocker(sire);
        sire->clear();
        sire->addItems(keys);
        sire->setCurrentIndex(-1);
        sire->setEditText(text);
    }
}

// ---------------------------------------------------------------------------------------
// Loading and showing records
// ---------------------------------------------------------------------------------------

void TFrmManualApps::LoadApplications(const QString &ADescrip, const QString &AHerdAcc, bool Pend,
                                      const QDateTime &SubDate)
{
    // Fills the selector with the keys of one list and loads one record. It takes the key asked
    // for; when one half of the key is empty, the first entry matching the other half; when both
    // are empty, the first entry. A key no longer listed falls back to the first entry.
    m_pending = Pend;
    QString descrip = ADescrip.trimmed();
    QString herdAcc = AHerdAcc.trimmed();
    {
        TCountedScope quiet(m_filling);
        ui->cbxSelectApplication->clear();
    }
    VAccsLst.clear();
    // A new listing invalidates any earlier duplicate finding.
    m_refresh->ForgetDuplicate();
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        ShowEmptyList();
        return;
    }
    QList<TEntryKey> keys;
    TDbFailure failure;
    if (!ListApplicationKeys(Pend, keys, &failure)) {
        ReportDbError(this, failure.Sentence, failure.Error);
        ShowEmptyList();
        return;
    }
    int target = -1;
    {
        TCountedScope quiet(m_filling);
        for (const TEntryKey &key : std::as_const(keys)) {
            QString text = key.MngmtId + QStringLiteral("   (") + key.AccNmbr + u')';
            if (!Pend && key.Submitted.isValid())
                text += QStringLiteral("   ") + ShortDateText(key.Submitted.date());
            ui->cbxSelectApplication->addItem(text, EntryData(key));
            VAccsLst << key.AccNmbr;
            const int i = ui->cbxSelectApplication->count() - 1;
            // For example, with descrip "" and account "123" asked, the first listed key of
            // account 123 supplies the management ID and becomes the target. Later entries change
            // nothing, since both halves are then set.
            if (descrip.isEmpty() && herdAcc.isEmpty()) {
                descrip = key.MngmtId;
                herdAcc = key.AccNmbr;
            } else if (herdAcc.isEmpty() && key.MngmtId == descrip) {
                herdAcc = key.AccNmbr;
            } else if (descrip.isEmpty() && key.AccNmbr == herdAcc) {
                descrip = key.MngmtId;
            }
            // SubDate narrows the match to one submitted copy. Without it, the first copy of the
            // key in the listing's order (by submission time) is taken.
            if (target < 0 && key.MngmtId == descrip && key.AccNmbr == herdAcc &&
                (!SubDate.isValid() || key.Submitted == SubDate))
                target = i;
        }
        if (target < 0 && ui->cbxSelectApplication->count() > 0)
            target = 0; // the record asked for is gone: the first one
        ui->cbxSelectApplication->setCurrentIndex(target);
    }
    DmdTarvoData->hardCommit();
    if (target < 0) {
        ShowEmptyList();
        return;
    }
    const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(target));
    QSqlRecord row;
    // ReadApplication also refreshes m_storedVersion, which a later save checks for changes made
    // by another program.
    const bool loaded = ReadApplication(key, Pend, row, &failure, &m_storedVersion);
    if (loaded)
        LoadFromFields(row);
    else if (failure.Error.isValid())
        ReportDbError(this, failure.Sentence, failure.Error);
    DmdTarvoData->hardCommit();
    if (!loaded) {
        ShowEmptyList();
        return;
    }
    // The record as stored, before the account's settings are applied to it.
    m_stored = ApplicationValuesFromVars();
    m_storedStatus = VAppIsOK;
    m_storedSubmitted = VDatSubm;
    // VAppDesc and m_lastAcc are the key that a later save or cancel reloads.
    VAppDesc = VMngmtId;
    m_lastAcc = VAccNmbr;
    VNewRecd = false;
    {
        TCountedScope quiet(m_filling);
        LoadAccountsBox(VAccNmbr, ui->cbxBillingAccount);
    }
    // The account's settings load first; AccToAppValues then applies them to the record, and only
    // after that are the controls filled from the variables.
    LoadSomeAccountValues(VAccNmbr);
    AccToAppValues();
    LoadTagTypesValues(VTypNmbr);
    LoadFromVars();
    // The pictures are read for the stored key.
    m_attach->LoadPicsToComponents(VAccNmbr, VMngmtId);
    ShowLoadedRecord();
}

void TFrmManualApps::ShowLoadedRecord()
{
    m_showData = true;
    ui->lblMessage->hide();
    EnableComponents(true);
    m_refresh->ResetChecks();
    ui->cbxSelectApplication->setEnabled(true);
}

void TFrmManualApps::ShowEmptyList()
{
    // Every stored value of the last record is dropped. KeyChanged, RecordChanged, printing and
    // the next save then treat the screen as holding no stored record.
    m_showData = false;
    VNewRecd = false;
    m_stored.clear();
    m_storedVersion = -1;
    m_storedStatus = 0;
    m_storedSubmitted = QDateTime();
    m_refresh->ResetChecks();
    ClearSummary();
    ui->lblMessage->show();
    EnableComponents(false);
    {
        TCountedScope quiet(m_filling);
        // With no record, the accounts box falls back to PActNmbr.
        LoadAccountsBox(PActNmbr, ui->cbxBillingAccount);
    }
    UpdateButtons();
}

void TFrmManualApps::EnableComponents(bool Show)
{
    // The data panel and the identification options take the same place; VIdOptns chooses which of
    // the two is shown.
    ui->pnlData->setVisible(Show && !VIdOptns);
    ui->btnAttachments->setVisible(Show);
    if (!Show)
        m_attach->ShowPanel(false);
    ui->gbxIdentificationOptions->setVisible(Show && VIdOptns);
    ui->btnApplicationInfo->setVisible(VIdOptns);
    ui->btnIdentificationOptions->setVisible(Show);
    ui->btnEditAccounts->setEnabled(true);
}

void TFrmManualApps::LoadFromVars()
{
    TCountedScope quiet(m_filling);
    RecordToControls(*ui, *m_refresh);
    m_refresh->SetNationalIDState();
}

QVariantMap TFrmManualApps::ValuesFromControls() const
{
    return ControlsToRecord(*ui, *m_refresh);
}

QStringList TFrmManualApps::DateTexts() const
{
    return EntryDateTexts(*ui);
}

void TFrmManualApps::LoadToVars()
{
    // The controls go into the application variables. The values the screen does not hold are then
    // set: the status from the last validation's VAppAccp, the import string "20" and no rush.
    ApplicationValuesToVars(ValuesFromControls());
    VAppIsOK = VAppAccp;
    VImpStrg = QStringLiteral("20");
    VActRush = false;
}

bool TFrmManualApps::CompareFields() const
{
    // The raw date texts are compared as well as the values, and a change of pictures also counts
    // as a change.
    return ValuesFromControls() == m_baseline && DateTexts() == m_baselineDates &&
           !m_attach->PicturesChanged();
}

void TFrmManualApps::TakeBaseline()
{
    m_baseline = ValuesFromControls();
    m_baselineDates = DateTexts();
    UpdateButtons();
}

void TFrmManualApps::ClearSummary()
{
    for (QLabel *l : {ui->lblSumMngmtID, ui->lblSumName, ui->lblSumNationalID, ui->lblSumAccount,
                      ui->lblSumDateSubmitted, ui->lblSumTagType})
        l->clear();
    ui->memSumTag->clear();
    ui->memVerification->clear();
}

// PaintSum and m_showData gate the summary. The name shown joins the typed name and the computed
// extension.
void TFrmManualApps::PaintSummary()
{
    if (!PaintSum || !m_showData)
        return;
    ui->lblSumMngmtID->setText(ui->edtManagementID->text().trimmed());
    ui->lblSumName->setText(ui->edtCalfName->text().trimmed() + ui->edtCalfNameExt->text().trimmed());
    ui->lblSumNationalID->setText(ui->edtAmID->text().trimmed());
    ui->lblSumAccount->setText(ui->cbxBillingAccount->currentText());
    // The stored submission time is shown with seconds. "Pending" is shown for a new record or one
    // without a submission time.
    ui->lblSumDateSubmitted->setText(m_storedSubmitted.isValid() && !VNewRecd
                                         ? ShortDateText(m_storedSubmitted.date()) + u' ' +
                                               m_storedSubmitted.time().toString(QStringLiteral("hh:mm:ss"))
                                         : tr("Pending"));
}

// ---------------------------------------------------------------------------------------
// Record operations
// ---------------------------------------------------------------------------------------

QString TFrmManualApps::StoredMngmtId() const
{
    // The stored key halves are empty when nothing is stored (a new record or an empty list).
    return m_stored.value(QStringLiteral("FMNGMTID")).toString();
}

QString TFrmManualApps::StoredAccNmbr() const
{
    return m_stored.value(QStringLiteral("FACCNMBR")).toString();
}

bool TFrmManualApps::KeyChanged() const
{
    // A changed key makes the save move the application (Kind::Move) instead of updating it. This
    // is never true for a new record or when nothing is stored.
    if (VNewRecd || m_stored.isEmpty())
        return false;
    return ui->edtManagementID->text().trimmed() != StoredMngmtId() ||
           m_refresh->AccountOfScreen() != StoredAccNmbr();
}

bool TFrmManualApps::RecordChanged() const
{
    // Only a shown pending record counts as changed; a submitted copy is read-only and never asks
    // to be saved.
    return m_pending && m_showData && !CompareFields();
}

QString TFrmManualApps::SaveBlockedReason() const
{
    // The first reason found is returned, in the order tested; empty text means the save may go
    // on.
    if (!m_showData)
        return tr("No Records found. Press NEW to create a New Calf Application...");
    // A management ID without a number gives its own check message, or the field's hint when that
    // message is empty.
    if (NumberOfText(ui->edtManagementID->text()) < 1) {
        const QString m = ManagementIDMessage(CheckManagementID(ui->edtManagementID->text().trimmed()));
        return m.isEmpty() ? m_refresh->PassHint(AppField::ManagementID) : m;
    }
    // A management ID marked in any colour but the window's blocks the save, with ErrMsgs[1] or
    // else the field's tooltip.
    if (m_refresh->CheckColour(ui->edtManagementID) != m_refresh->Window)
        return m_refresh->ErrMsgs[1].isEmpty() ? ui->edtManagementID->toolTip()
                                               : LongHint(m_refresh->ErrMsgs[1]).toString();
    for (TDateButtonEdit *d : {ui->bedtBirthDate, ui->bedtServiceDate, ui->bedtPreviousServiceDate,
                               ui->bedtRecoveryDate, ui->bedtTransferDate, ui->bedtAspirationDate}) {
        bool ok = true;
        d->Date(&ok);
        // A date text that is not a date blocks the save.
        if (!ok)
            return tr("Invalide date or date format: Please Use 'MM/DD/YYYY' as date format");
    }
    // PictNeed comes from the last ValidateFields, so InsertOrReplace revalidates before it asks
    // for this reason.
    if (PictNeed)
        return m_refresh->ErrMsgs[16];
    return QString();
}

void TFrmManualApps::cbxSelectApplicationChange(int Index)
{
    TCountedScope busy(m_busy);
    // The key is read before LeaveRecord, because a save inside it reloads and refills the
    // selector and shifts its indexes.
    const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(Index));
    if (!LeaveRecord(AskCommt)) {
        // Stay on the record shown.
        TCountedScope quiet(m_filling);
        for (int i = 0; i < ui->cbxSelectApplication->count(); ++i) {
            const TEntryKey k = EntryKey(ui->cbxSelectApplication->itemData(i));
            if (k.MngmtId == StoredMngmtId() && k.AccNmbr == StoredAccNmbr()) {
                ui->cbxSelectApplication->setCurrentIndex(i);
                break;
            }
        }
        return;
    }
    FrstDisp = true;
    ResetAppFields();
    LoadApplications(key.MngmtId, key.AccNmbr, m_pending, key.Submitted);
    ValidateSireDam();
    ValidateFields();
    TakeBaseline();
    ui->cbxSelectApplication->setFocus();
}

void TFrmManualApps::ShowApplication(const QString &MngmtId, const QString &AccNmbr, bool Pending,
                                     const QDateTime &SubDate)
{
    // Pendings is updated as well, so the process-wide choice follows the list now shown.
    TCountedScope busy(m_busy);
    if (!LeaveRecord(AskCommt))
        return;
    Pendings = Pending;
    m_pending = Pending;
    FrstDisp = true;
    ResetAppFields();
    LoadApplications(MngmtId, AccNmbr, m_pending, SubDate);
    if (m_showData) {
        ValidateSireDam();
        ValidateFields();
    }
    TakeBaseline();
}

void TFrmManualApps::StartNew()
{
    btnNewClick();
}

void TFrmManualApps::btnNewClick()
{
    TCountedScope busy(m_busy);
    // The five service, previous-service and embryo dates are cleared even when the leave is
    // refused below.
    VSerDate = VPrevDat = VRecDate = VTranDat = VAspDate = QDate();
    // An empty list has no record to leave.
    if (ui->cbxSelectApplication->count() > 0 && !LeaveRecord(AskCommt))
        return;
    FrstDisp = true;
    const QDate last = ui->bedtBirthDate->Date();
    // For example, a birth date of 03/14/2024 in the field becomes VLstDate and the new record's
    // VDatBirt; with the field empty, today's date is used.
    VLstDate = last.isValid() ? last : QDate::currentDate();
    BreCod.clear();
    VMngmtId.clear();
    FMngmtID.clear();
    VNewRecd = true;
    Pendings = true;
    m_pending = true;
    ResetAppFields();
    // A new calf shares no identifier, name or parent with the record shown before it.
    ClearRecordTexts();
    // With nothing stored, the save becomes an insert and printing stays off.
    m_stored.clear();
    m_storedVersion = -1;
    m_storedStatus = 0;
    m_storedSubmitted = QDateTime();
    m_refresh->ForgetDuplicate();
    // The account of the new record is the last one saved or chosen (TAccNmbr), else the one on
    // screen, else PActNmbr.
    QString acc = TAccNmbr.trimmed();
    if (acc.isEmpty())
        acc = m_refresh->AccountOfScreen().isEmpty() ? PActNmbr.trimmed() : m_refresh->AccountOfScreen();
    {
        TCountedScope quiet(m_filling);
        ui->cbxSelectApplication->setCurrentIndex(-1);
        LoadAccountsBox(acc, ui->cbxBillingAccount);
    }
    VAccNmbr = m_refresh->AccountOfScreen();
    LoadSomeAccountValues(VAccNmbr);
    AccToAppValues();
    VTypNmbr = ATagType.trimmed();
    LoadTagTypesValues(VTypNmbr);
    VDatBirt = VLstDate;
    LoadFromVars();
    m_attach->Clear();
    m_showData = true;
    ui->lblMessage->hide();
    EnableComponents(true);
    m_refresh->ResetChecks();
    ValidateSireDam();
    ValidateFields();
    // The new record's defaults become the baseline, so Save turns on only after an edit.
    TakeBaseline();
    ui->btnDelete->setEnabled(false);
    ui->cbxSelectApplication->setEnabled(false);
    ui->lblSelectApplication->setEnabled(false);
    m_pages->ShowPageOf(ui->edtManagementID);
    ui->edtManagementID->setFocus();
}

void TFrmManualApps::btnSaveClick()
{
    // Save is enabled only for a changed pending record with no blocking reason (UpdateButtons).
    if (!ui->btnSave->isEnabled())
        return;
    SaveRecord();
}

bool TFrmManualApps::SaveRecord()
{
    TCountedScope busy(m_busy);
    {
        TCountedScope quiet(m_filling);
        // A recipient ID the screen does not let the user edit is cleared, so it is not stored.
        if (!ui->edtRecipientID->isEnabled())
            ui->edtRecipientID->clear();
    }
    if (!InsertOrReplace())
        return false; // the form keeps what was typed
    ResetAppFields();
    FrstDisp = true;
    // The saved key is reloaded, so the record comes back as stored and a moved key is found under
    // its new entry. No SubDate is passed, because the saved row is pending.
    LoadApplications(VAppDesc, m_lastAcc, m_pending);
    ValidateSireDam();
    ValidateFields();
    TakeBaseline();
    ui->cbxSelectApplication->setFocus();
    return true;
}

bool TFrmManualApps::InsertOrReplace()
{
    ValidateFields(); // the status of what is on the screen now
    // A blocked save shows its reason and leaves the screen unchanged.
    const QString blocked = SaveBlockedReason();
    if (!blocked.isEmpty()) {
        ErrorMessage(this, blocked);
        return false;
    }
    LoadToVars();
    TSaveRequest r;
    r.Values = ApplicationValuesFromVars();
    r.Status = VAppIsOK;
    r.RanNams = {VRanNam1, VRanNam2, VRanNam3};
    // TagSerPr 2 or 3 means the account's tag series are in use, which the duplicate check needs.
    r.SeriesInUse = TagSerPr == 2 || TagSerPr == 3;
    r.Stored = m_stored;
    r.StoredStatus = m_storedStatus;
    r.StoredVersion = m_storedVersion;
    m_attach->FillSaveRequest(r);
    // For example, stored application 1042 of account 55, now typed as 1043, is a Move; an
    // unchanged key is an Update; a new record, or one with nothing stored, is an Insert.
    if (VNewRecd || m_stored.isEmpty())
        r.Action = TSaveRequest::Kind::Insert;
    else if (KeyChanged())
        r.Action = TSaveRequest::Kind::Move;
    else
        r.Action = TSaveRequest::Kind::Update;
    const TSaveOutcome outcome = SaveApplication(r);
    if (!outcome.Done) {
        if (!outcome.Refusal.isEmpty()) {
            // A taken key marks the management ID; a record changed on another computer does not.
            if (outcome.Refusal == DuplicateApplicationText())
                m_refresh->SetFieldColour(ui->edtManagementID, QColor::fromRgb(IncompleteColour));
            ErrorMessage(this, outcome.Refusal);
        } else if (!outcome.Reported) {
            ReportDbError(this, outcome.Failure.Sentence, outcome.Failure.Error);
        }
        // The duplicate finding is dropped so that the next validation checks the key again.
        m_refresh->ForgetDuplicate();
        UpdateButtons();
        return false;
    }
    const QString mngmt = VMngmtId.trimmed();
    const QString acc = VAccNmbr.trimmed();
    // Each saved key is noted once, as "ID|account", for the review to refresh.
    PNewApps << mngmt + u'|' + acc;
    RemoveDupsFromString(PNewApps);
    VNewRecd = false;
    VAppDesc = mngmt;
    m_lastAcc = acc;
    TAccNmbr = acc;
    // The new version becomes the base of the next save's conflict check.
    m_storedVersion = outcome.Version;
    return true;
}

void TFrmManualApps::btnCancelClick()
{
    TCountedScope busy(m_busy);
    // An unchanged screen closes. A changed stored record is saved when it can be, after a
    // question under AskCommt, and a failed save keeps the screen. A new record, an unsavable one
    // or a declined save is dropped by reloading the last saved key.
    if (!RecordChanged()) {
        close();
        return;
    }
    if (!VNewRecd) {
        // A changed stored record is saved (asked first when AskCommt is set).
        if (SaveBlockedReason().isEmpty()) {
            if (!AskCommt ||
                YesNoMessage(this,
                             tr("You are about to leave this Screen... Do you wish to SAVE the changes on "
                                "this RECORD?")) == mrYes)
                if (!SaveRecord())
                    return;
        }
    }
    VNewRecd = false;
    FrstDisp = true;
    ResetAppFields();
    LoadApplications(VAppDesc, m_lastAcc, m_pending);
    if (m_showData) {
        ValidateSireDam();
        ValidateFields();
    }
    TakeBaseline();
    if (ui->cbxSelectApplication->count() > 0)
        ui->cbxSelectApplication->setFocus();
    else
        ui->btnNew->setFocus();
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
}

void TFrmManualApps::closeEvent(QCloseEvent *event)
{
    TCountedScope busy(m_busy);
    // m_closed runs the cleanup once and tells the destructor that the access log is already
    // closed.
    if (!m_closed) {
        // A refused leave keeps the window open.
        if (!LeaveRecord(AskCommt)) {
            event->ignore();
            return;
        }
        ServiceSireListClosed = nullptr;
        TarvoLogAccessClose(ScreenName);
        VAccsLst.clear();
        m_closed = true;
    }
    QWidget::closeEvent(event);
}

bool TFrmManualApps::LeaveRecord(bool Ask)
{
    TCountedScope busy(m_busy);
    // Returns true when the record may be left: nothing changed, the save succeeded, the user
    // declined to save, or, with the save blocked, the user agreed to drop the edits.
    if (!RecordChanged())
        return true;
    const QString blocked = SaveBlockedReason();
    if (blocked.isEmpty()) {
        if (Ask &&
            YesNoMessage(this, tr("You are about to leave this Screen... Do you wish to SAVE the changes on "
                                  "this RECORD?")) != mrYes)
            return true;
        return SaveRecord();
    }
    // A blocked save cannot be offered, so the question is only whether to drop the edits.
    return YesNoMessage(this, tr("The changes on this RECORD cannot be saved:") + u'\n' + blocked +
                                  QStringLiteral("\n\n") + tr("Do you wish to leave them unsaved?")) == mrYes;
}

void TFrmManualApps::btnDeleteClick()
{
    TCountedScope busy(m_busy);
    if (ui->cbxSelectApplication->currentIndex() < 0)
        return;
    // With ConfDele unset, the delete runs without a question.
    if (ConfDele && YesNoMessage(this, tr("Are you sure you want to DELETE this Calf Application?")) != mrYes)
        return;
    PerformDelete();
}

void TFrmManualApps::PerformDelete()
{
    const int index = ui->cbxSelectApplication->currentIndex();
    const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(index));
    // A pending delete passes no submission time; a submitted copy is deleted by its own time.
    const TSaveOutcome outcome = DeleteApplicationWithAttachments(
        key.MngmtId, key.AccNmbr, m_pending ? QDateTime() : key.Submitted, m_pending);
    if (!outcome.Done) {
        ReportDbError(this, outcome.Failure.Sentence, outcome.Failure.Error);
        return;
    }
    TarvoLogWriteLn(QStringLiteral("Application ") + key.MngmtId + QStringLiteral(" of Account ") +
                    key.AccNmbr + QStringLiteral(" was DELETED."));
    TEntryKey next;
    {
        TCountedScope quiet(m_filling);
        // The entry is removed from the selector without relisting; VAccsLst stays parallel by
        // losing the same index.
        ui->cbxSelectApplication->removeItem(index);
        if (index < VAccsLst.size())
            VAccsLst.removeAt(index);
        // The entry before the deleted one is shown next; for example, deleting index 3 shows
        // index 2, and deleting index 0 shows the new index 0.
        const int shown = qMax(0, index - 1);
        if (ui->cbxSelectApplication->count() > 0)
            next = EntryKey(ui->cbxSelectApplication->itemData(shown));
    }
    ClearSummary();
    FrstDisp = true;
    ResetAppFields();
    // An empty key here means the list became empty.
    if (!next.MngmtId.isEmpty())
        LoadApplications(next.MngmtId, next.AccNmbr, m_pending, next.Submitted);
    else
        ShowEmptyList();
    if (m_showData) {
        ValidateSireDam();
        ValidateFields();
    }
    TakeBaseline();
    if (ui->cbxSelectApplication->count() == 0)
        ui->btnNew->setFocus();
    else
        ui->cbxSelectApplication->setFocus();
}

void TFrmManualApps::btnHelpClick()
{
    ShowTarvoHelp();
}

void TFrmManualApps::btnRandomizeClick()
{
    // The old name parts are cleared so GetCalfName draws new ones, and the new name then counts
    // as a change.
    VRanNam1.clear();
    VRanNam2.clear();
    VRanNam3.clear();
    m_refresh->GetCalfName();
    FieldChanged(ui->edtCalfName);
}

void TFrmManualApps::edtManagementIDChange()
{
    // Only typed changes count; filling the field is ignored.
    if (m_filling > 0)
        return;
    // A national ID computed from a tag series belongs to the old number.
    if (NalIsCal) {
        TCountedScope quiet(m_filling);
        ui->edtAmID->clear();
        NalIsCal = false;
    }
    GoddAccApp(ui->edtManagementID);
}

void TFrmManualApps::cbxBillingAccountChange()
{
    const QString acc = m_refresh->AccountOfScreen();
    // FMngmtID keeps the typed management ID at the moment the account changes.
    FMngmtID = ui->edtManagementID->text().trimmed();
    VAccNmbr = acc;
    TAccNmbr = acc;
    LoadSomeAccountValues(acc);
    LoadTagTypesValues(m_refresh->VHidType);
    GoddAccApp(ui->cbxBillingAccount);
}

void TFrmManualApps::GoddAccApp(QWidget *Source)
{
    // Both key fields end here, and only a shown pending record reacts. The duplicate finding is
    // dropped because the key changed, the attachments are relabelled for the new key, and the
    // screen revalidates with the changed field as the source.
    if (!m_pending || !m_showData)
        return;
    m_refresh->ForgetDuplicate();
    m_attach->Relabel();
    ValidateSireDam();
    ValidateFields(Source);
}

// ---------------------------------------------------------------------------------------
// Other screens
// ---------------------------------------------------------------------------------------

bool TFrmManualApps::LeaveForScreen(bool Ask)
{
    // A refused leave keeps the screen; FrstDisp makes the return reload an unedited record.
    if (!LeaveRecord(Ask))
        return false;
    FrstDisp = true;
    return true;
}

void TFrmManualApps::btnEditAccountsClick()
{
    // With Ask false, a changed record that can be saved is saved without a question.
    if (!LeaveForScreen(false))
        return;
    PActNmbr = m_refresh->AccountOfScreen();
    m_aids->ThisBtn = 0;
    OpenShared<TFrmAccountProfile>();
}

void TFrmManualApps::btnEditSiresClick()
{
    OpenSireList(1, ui->cbxSire->currentText().trimmed());
}

void TFrmManualApps::btnEditPreviousSireClick()
{
    OpenSireList(2, ui->cbxPreviousSire->currentText().trimmed());
}

void TFrmManualApps::OpenSireList(int Button, const QString &Sire)
{
    // Button 1 names the sire field and 2 the previous sire field. PSelSire hands the typed code
    // to the sire list and carries the pick back.
    if (!LeaveForScreen(false))
        return;
    PActNmbr = m_refresh->AccountOfScreen();
    PSelSire = Sire;
    m_aids->ThisBtn = Button;
    ServiceSireOpenForSire = true;
    m_sireVisit = true;
    QPointer<TFrmManualApps> self(this);
    // The callback holds a QPointer, so it does nothing once this screen is deleted.
    ServiceSireListClosed = [self] {
        if (self)
            self->SireListClosed();
    };
    OpenShared<TFrmServiceSire>();
}

void TFrmManualApps::SireListClosed()
{
    // A second call finds m_sireVisit false and does nothing; ThisBtn 0 means no sire field asked
    // for a pick.
    if (!m_sireVisit)
        return;
    m_sireVisit = false;
    QComboBox *field = m_aids->ThisBtn == 2 ? ui->cbxPreviousSire : ui->cbxSire;
    const QString picked = PSelSire.trimmed();
    if (!picked.isEmpty() && m_aids->ThisBtn != 0) {
        TCountedScope quiet(m_filling);
        field->setEditText(picked);
    }
    // Only a shown pending record takes the pick into its validation.
    if (m_aids->ThisBtn != 0 && m_pending && m_showData) {
        ValidateSireDam();
        ValidateFields(field);
        field->setFocus();
    }
}

void TFrmManualApps::btnEditTagsClick()
{
    if (!LeaveForScreen(AskCommt))
        return;
    PTagType = ui->cbxTagType->currentText();
    m_aids->ThisBtn = 0;
    // VIdOptns is set so that the identification options are shown on the return.
    VIdOptns = true;
    m_tagVisit = true;
    OpenShared<TFrmTagType>();
}

void TFrmManualApps::btnIdentificationOptionsClick()
{
    VIdOptns = true;
    EnableComponents(m_showData);
    ui->btnApplicationInfo->setFocus();
}

void TFrmManualApps::btnApplicationInfoClick()
{
    VIdOptns = false;
    EnableComponents(m_showData);
    ui->edtManagementID->setFocus();
}

// ---------------------------------------------------------------------------------------
// The refresh
// ---------------------------------------------------------------------------------------

QColor TFrmManualApps::WindowColour() const
{
    return m_refresh->Window;
}

QColor TFrmManualApps::CheckColour(const QWidget *Field) const
{
    return m_refresh->CheckColour(Field);
}

bool TFrmManualApps::Submitted() const
{
    // A submitted record is one with a stored submission time that is not being replaced by a new
    // record.
    return m_storedSubmitted.isValid() && !VNewRecd;
}

void TFrmManualApps::ValidateSireDam()
{
    if (m_showData)
        m_refresh->ValidateSireDam(m_pending);
}

void TFrmManualApps::FieldChanged(QWidget *Source)
{
    // All field signals pass this gate: nothing runs while filling, during a refresh, on a
    // submitted copy, or with no record.
    if (m_filling > 0 || m_refreshing || !m_pending || !m_showData)
        return;
    ValidateSireDam();
    ValidateFields(Source);
}

void TFrmManualApps::ValidateFields(QWidget *Source)
{
    // m_refreshing stops re-entry: the fields set below fire their signals, and FieldChanged and
    // the aids ignore them while it is set.
    if (m_refreshing)
        return;
    m_refreshing = true;
    {
        TCountedScope quiet(m_filling);
        // A submitted copy gets disabled panels.
        ui->pnlData->setEnabled(m_pending);
        ui->gbxIdentificationOptions->setEnabled(m_pending);
        if (m_pending && m_showData) {
            m_refresh->FieldsValidations(Source);
            PictNeed = m_attach->PictNeed();
            m_refresh->ErrMsgs[16] = PictNeed ? tr("WARNING: You Selected either SKETCH or PHOTOS for this "
                                                   "Application but NONE is being "
                                                   "attached. CORRECT THIS PROBLEM...")
                                              : QString();
            // VAppAccp is the status that LoadToVars stores with a save.
            VAppAccp =
                ApplicationLevel(m_refresh->VHidType, TagAssPr, ui->cbxIDOption->currentIndex(),
                                 ui->ckbOrderTags->isChecked(), ui->ckbUseAccountIDSettings->isChecked());
            // The extension uses colour 0 for black and white and 1 otherwise; the number of
            // calves is index plus one, so index 1 means two calves.
            ui->edtCalfNameExt->setText(GetCalfAutoNameExt(
                ui->rbtBlackWhite->isChecked() ? 0 : 1, ui->edtNumCalves->currentIndex() + 1,
                m_refresh->BreedingTypeOfScreen(), ui->cbxETType->currentIndex()));
            // A duplicate is looked for only with a new key (a new record or a moved one), because
            // an update is never a duplicate of itself.
            const QString duplicate = m_refresh->DuplicateDescriptionString(VNewRecd || KeyChanged());
            ui->memVerification->setPlainText(
                m_refresh->GetVerificationString(duplicate, m_pending, Submitted()));
            ui->ckbDateIsOK->setVisible(ChckDate);
            // A hidden date confirmation is also cleared.
            if (!ChckDate)
                ui->ckbDateIsOK->setChecked(false);
            // The randomize button shows only when a naming option is 5 or above and the account's
            // naming settings are used.
            const bool random = NameOpt1 >= 5 || NameOpt2 >= 5 || NameOpt3 >= 5;
            ui->btnRandomize->setVisible(ui->ckbUseAccountNamingSettings->isChecked() && random);
        } else if (m_showData) {
            // A submitted copy shows its verification with no duplicate text.
            ui->memVerification->setPlainText(
                m_refresh->GetVerificationString(QString(), m_pending, Submitted()));
            ui->btnRandomize->setVisible(false);
            ui->ckbDateIsOK->setVisible(ui->ckbDateIsOK->isChecked());
            m_refresh->ValidateTagType();
        }
    }
    // The buttons and the summary are updated after the guard, so they see the final state.
    m_refreshing = false;
    UpdateButtons();
    PaintSummary();
}

void TFrmManualApps::UpdateButtons()
{
    const bool empty = ui->cbxSelectApplication->count() == 0;
    const bool changed = RecordChanged();
    ui->btnNew->setEnabled(true);
    ui->btnPrint->setEnabled(!VNewRecd && !m_stored.isEmpty()); // the stored application
    // The submitted list is read-only: delete and select only, with Save off.
    if (!m_pending) {
        ui->cbxSelectApplication->setEnabled(!empty);
        ui->lblSelectApplication->setEnabled(!empty);
        ui->btnDelete->setEnabled(!empty);
        ui->btnSave->setEnabled(false);
        ui->btnCancel->setText(tr("&Close"));
        return;
    }
    // A changed stored record may be left for another entry (it is saved first); a new one is
    // saved or cancelled.
    const bool stored = !empty && !VNewRecd;
    ui->cbxSelectApplication->setEnabled(stored);
    ui->lblSelectApplication->setEnabled(stored);
    ui->btnDelete->setEnabled(stored && !changed);
    ui->btnCancel->setText(changed ? tr("&Cancel") : tr("&Close"));
    ui->btnSave->setEnabled(changed && SaveBlockedReason().isEmpty());
}

void TFrmManualApps::cbxIDOptionChange(int Index)
{
    // A discontinued option reverts, under the filling scope, to the option held before.
    if (IsDiscontinuedIDOption(Index)) {
        InfoMessage(this, tr("This option has been discontinued, Please use other ID Option"));
        TCountedScope quiet(m_filling);
        SetIndex(ui->cbxIDOption, m_refresh->PrevIDOption);
        return;
    }
    m_refresh->PrevIDOption = Index;
    if (m_pending && m_showData) {
        TCountedScope quiet(m_filling);
        const bool tagOption = IsTagIDOption(Index);
        // Index 4 checks the left-ear tag, 5 sets both tattoo boxes to their second item, and 7
        // sets both freeze boxes to theirs.
        ui->ckbIDTagLeftEar->setChecked(Index == 4);
        ui->ckbIDTagRightEar->setChecked(tagOption || ui->ckbOrderTags->isChecked());
        for (QComboBox *c : {ui->cbxTattooLeftEar, ui->cbxTattooRightEar, ui->cbxFreezeLeftSide,
                             ui->cbxFreezeRightSide, ui->cbxTagType})
            c->setCurrentIndex(-1);
        if (Index == 5) {
            ui->cbxTattooLeftEar->setCurrentIndex(1);
            ui->cbxTattooRightEar->setCurrentIndex(1);
        } else if (Index == 7) {
            ui->cbxFreezeLeftSide->setCurrentIndex(1);
            ui->cbxFreezeRightSide->setCurrentIndex(1);
        }
    }
    FieldChanged(ui->cbxIDOption);
}

void TFrmManualApps::rgpBreedingTypeValidate()
{
    if (!m_pending || !m_showData)
        return;
    FieldChanged(ui->rgpBreedingType);
    const int type = m_refresh->BreedingTypeOfScreen();
    // For a new record, ET and IVF move the focus to the embryo-transfer type; any other type
    // clears its message slot 17.
    if (VNewRecd) {
        if ((type == BreedET || type == BreedIVF) && ui->cbxETType->isEnabled() &&
            ui->rgpBreedingType->isVisible())
            ui->cbxETType->setFocus();
        else
            m_refresh->ErrMsgs[17].clear();
    }
}

QString TFrmManualApps::ErrMsg(int Slot) const
{
    // Slots 1 to 17 come from the refresh; slot 0 and any other number give empty text.
    return Slot >= 1 && Slot <= 17 ? m_refresh->ErrMsgs[size_t(Slot)] : QString();
}
