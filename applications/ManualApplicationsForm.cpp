#include "ManualApplicationsForm.h"
#include "ui_ManualApplicationsForm.h"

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
#include <QFocusEvent>
#include <QListView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

// While the code itself sets controls, their change handlers stay quiet.
struct TFrmManualApps::TFill {
    explicit TFill(TFrmManualApps *F) : f(F) { ++f->m_filling; }
    ~TFill() { --f->m_filling; }
    TFrmManualApps *f;
};

namespace {

// While a record operation runs (and its message boxes are up), an activation of the window
// does not reload it.
struct TBusy {
    explicit TBusy(int &N) : n(N) { ++n; }
    ~TBusy() { --n; }
    int &n;
};

const QString ScreenName = QStringLiteral("Manual Applications");

// A screen of another library, one instance: the open one is brought forward.
template <class Screen> Screen *OpenShared()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Screen *>(w)) {
            screen->show();
            screen->raise();
            screen->activateWindow();
            return screen;
        }
    auto *screen = new Screen(nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

// The key of a selector entry.
struct TEntryKey {
    QString MngmtId, AccNmbr;
    QDateTime Submitted;
};
QVariant EntryData(const TEntryKey &K)
{
    return QVariantList{K.MngmtId, K.AccNmbr, K.Submitted};
}
TEntryKey EntryKey(const QVariant &Data)
{
    const QVariantList l = Data.toList();
    return {l.value(0).toString(), l.value(1).toString(), l.value(2).toDateTime()};
}

void FillCodes(QComboBox *Combo, const QStringList &Names, const QStringList &Codes)
{
    const QString code = Combo->currentIndex() >= 0 ? Combo->currentData().toString() : QString();
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    for (int i = 0; i < Names.size(); ++i)
        Combo->addItem(Names.at(i), Codes.value(i));
    Combo->setCurrentIndex(code.isEmpty() ? -1 : Combo->findData(code));
}

void FillItems(QComboBox *Combo, const QStringList &Items)
{
    const int index = Combo->currentIndex();
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    Combo->addItems(Items);
    Combo->setCurrentIndex(index < Combo->count() ? index : -1);
}

void SelectCode(QComboBox *Combo, const QString &Code)
{
    Combo->setCurrentIndex(Code.trimmed().isEmpty() ? -1 : Combo->findData(Code.trimmed()));
}

QString CodeOf(const QComboBox *Combo)
{
    return Combo->currentIndex() >= 0 ? Combo->currentData().toString().trimmed() : QString();
}

void SetIndex(QComboBox *Combo, int Index)
{
    Combo->setCurrentIndex(Index >= 0 && Index < Combo->count() ? Index : -1);
}

QString Flag(bool B)
{
    return B ? QStringLiteral("Y") : QStringLiteral("N");
}

qint64 Number(const QString &S)
{
    qint64 n = 0;
    return TextToInt64(S.trimmed(), n) ? n : 0;
}

// The sire part of a calf name, when the main window has not installed its own.
void EnsureSireNaming()
{
    if (!SireNameForCalfName)
        SireNameForCalfName = [](const QString &code) { return GetSireInfo(code, false, true); };
}

} // namespace

// ---------------------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------------------

TFrmManualApps *OpenManualApps()
{
    if (!FrmManualApps) {
        FrmManualApps = new TFrmManualApps(nullptr);
        FrmManualApps->setAttribute(Qt::WA_DeleteOnClose);
    } else if (PAppCode.trimmed() == NewAppCode) {
        FrmManualApps->StartNew();
    } else if (!PAppCode.trimmed().isEmpty() || FrmManualApps->ShowsPending() != Pendings) {
        FrmManualApps->ShowApplication(PAppCode, PActNmbr, Pendings);
    }
    FrmManualApps->show();
    FrmManualApps->raise();
    FrmManualApps->activateWindow();
    return FrmManualApps;
}

TFrmManualApps::TFrmManualApps(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmManualApps>())
{
    ui->setupUi(this);
    m_window = ui->edtManagementID->palette().color(QPalette::Base);
    SetStatusBarColor(ui->StatusBar);
    ui->btnAttachments->setEnabled(false); // the attachment panel comes with the attachments

    // Input rules of the fields.
    const auto digits = [this](int n) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(n)), this);
    };
    ui->edtManagementID->setValidator(digits(6));
    ui->edtAmID->setValidator(digits(15));
    auto *upper = new TUpperCaseValidator(this);
    for (QLineEdit *e : {ui->edtBarnName, ui->edtUSDA, ui->edtCalfName, ui->edtDamID, ui->edtDamBarnName,
                         ui->edtRecipientID})
        e->setValidator(upper);
    for (QComboBox *sire : {ui->cbxSire, ui->cbxPreviousSire}) {
        sire->setInsertPolicy(QComboBox::NoInsert);
        sire->setCompleter(nullptr);
        sire->lineEdit()->setMaxLength(15);
        sire->lineEdit()->setValidator(upper);
    }
    ui->edtCalfNameExt->setReadOnly(true);
    // The aids beside the fields are clicked; Enter and Tab go from field to field.
    for (QPushButton *aid : {ui->btnEditSires, ui->btnEditPreviousSire, ui->btnEditTags, ui->btnRandomize})
        aid->setFocusPolicy(Qt::ClickFocus);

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

    timerForTransferTypeDates = new QTimer(this);
    timerForTransferTypeDates->setObjectName(QStringLiteral("timerForTransferTypeDates"));
    timerForTransferTypeDates->setSingleShot(true);
    timerForTransferTypeDates->setInterval(200);
    connect(timerForTransferTypeDates, &QTimer::timeout, this, &TFrmManualApps::RecolourTransferDates);

    // Record operations.
    connect(ui->cbxSelectApplication, &QComboBox::activated, this,
            &TFrmManualApps::cbxSelectApplicationChange);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmManualApps::btnNewClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmManualApps::btnSaveClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmManualApps::btnCancelClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmManualApps::btnDeleteClick);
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
    connect(ui->ckbUseAccountRegistrySettings, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling == 0)
            TRegSets = on;
        FieldChanged(ui->ckbUseAccountRegistrySettings);
    });
    connect(m_regType, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || m_filling > 0)
            return;
        TRegType = id;
        FieldChanged(ui->rgpRegistrationType);
    });
    connect(m_breeding, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && m_filling == 0)
            rgpBreedingTypeValidate();
    });
    connect(ui->cbxIDOption, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling == 0)
            cbxIDOptionChange(index);
    });

    // Sires.
    connect(ui->cbxSire, &QComboBox::editTextChanged, this, [this] { SireTyping(1); });
    connect(ui->cbxPreviousSire, &QComboBox::editTextChanged, this, [this] { SireTyping(2); });
    connect(ui->cbxSire, &QComboBox::activated, this, [this] { SireIsSelected(1); });
    connect(ui->cbxPreviousSire, &QComboBox::activated, this, [this] { SireIsSelected(2); });
    connect(ui->cbxSire->lineEdit(), &QLineEdit::returnPressed, this, [this] { SireIsSelected(1); });
    connect(ui->cbxPreviousSire->lineEdit(), &QLineEdit::returnPressed, this, [this] { SireIsSelected(2); });

    // Dates.
    for (TDateButtonEdit *d : {ui->bedtBirthDate, ui->bedtServiceDate, ui->bedtPreviousServiceDate,
                               ui->bedtRecoveryDate, ui->bedtTransferDate, ui->bedtAspirationDate}) {
        connect(d, &QLineEdit::textChanged, this, [this, d] { DateChange(d); });
        connect(d, &TDateButtonEdit::CalendarButtonClicked, this, [this, d] { ShowCalendar(d); });
    }

    // Hints in the status bar, the focus highlight, the exits and the labels of the dates.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QAbstractButton *>(w))
            w->installEventFilter(this);
    }
    for (QWidget *label : std::initializer_list<QWidget *>{ui->lblRecoveryDate, ui->lblTransferDate,
                                                           ui->lblAspirationDate, ui->gbxTransferType})
        label->installEventFilter(this);
    ui->gbxTransferType->setMouseTracking(true);

    EnsureSireNaming();
    FormCreate();
}

TFrmManualApps::~TFrmManualApps()
{
    if (!m_closed)
        TarvoLogAccessClose(ScreenName);
    ServiceSireListClosed = nullptr;
}

void TFrmManualApps::FormCreate()
{
    TarvoLogAccessOpen(QStringLiteral("MANUAL APPLICATIONS ACCESS"), ScreenName);
    PNewApps.clear();
    VIdOptns = false;
    ThisBtn = 0;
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
    LoadApplications(code == NewAppCode ? QString() : code, PActNmbr.trimmed(), Pendings);
    FrstDisp = false;
    m_created = true;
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
    if (!m_shown && ResizeSc)
        SizeForTaskBar(this);
    m_shown = true;
}

bool TFrmManualApps::event(QEvent *event)
{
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
    FrstDisp = true;
}

void TFrmManualApps::FormActivate()
{
    if (!m_created || m_closed || m_filling > 0 || m_refreshing || m_busy > 0)
        return;
    if (NoLoad) {
        NoLoad = false;
        return;
    }
    // Saved settings may have renamed and re-rated the pending applications meanwhile.
    const bool propagated = UpdateIt;
    UpdateIt = false;
    const bool unchanged = !RecordChanged();
    if (!VNewRecd && (FrstDisp || propagated) && unchanged && m_showData) {
        // Back from elsewhere: the list and the record as they are stored now.
        const int index = ui->cbxSelectApplication->currentIndex();
        const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(index));
        if (index >= 0) {
            ResetAppFields();
            LoadApplications(key.MngmtId, key.AccNmbr, m_pending, key.Submitted);
        }
    } else {
        // Keep the record as typed; the accounts may have changed.
        TFill fill(this);
        const QString acc = AccountOfScreen();
        LoadAccountsBox(acc.isEmpty() ? PActNmbr : acc, ui->cbxBillingAccount);
    }
    FrstDisp = false;
    LoadSiresBox();
    // The account's settings as they are now (the profile may have changed them, and a run over
    // all applications leaves the last one's account loaded).
    LoadSomeAccountValues(AccountOfScreen());
    TAccNmbr = AccountOfScreen();
    ui->gbxIdentificationOptions->setVisible(VIdOptns && m_showData);
    ui->pnlData->setVisible(!VIdOptns && m_showData);
    ui->btnApplicationInfo->setVisible(VIdOptns);
    if (!m_showData)
        return;
    ValidateSireDam();
    ValidateFields();
    if (unchanged)
        TakeBaseline();
    // What the sire list or the tag type screen hands back is a change of the record.
    if (m_sireVisit)
        SireListClosed();
    if (m_tagVisit) {
        m_tagVisit = false;
        {
            TFill fill(this);
            LoadTagTypesBox(VHidType, ui->cbxTagType);
            const QString shown = PTagType.trimmed();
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
        ValidateFields(ui->cbxTagType);
    }
}

void TFrmManualApps::FillLists()
{
    TFill fill(this);
    const bool es = IsSpanish();
    FillCodes(ui->cbxCountry, CountryNames, CountryCodes);
    FillCodes(ui->cbxDamCountry, CountryNames, CountryCodes);
    FillCodes(ui->cbxRecipientCountry, CountryNames, CountryCodes);
    FillCodes(ui->cbxDamBreed, BreedNames, BreedCodes);
    FillItems(ui->edtNumCalves, TwinNmbrs);
    FillItems(ui->cbxPedigreeRequest, es ? OpcionesPedigreePedidos : PedigreeRequestOptions);
    FillItems(ui->cbxIDOption, es ? OpcionesID : IDOptions);
    for (QComboBox *mark :
         {ui->cbxTattooLeftEar, ui->cbxTattooRightEar, ui->cbxFreezeLeftSide, ui->cbxFreezeRightSide})
        FillItems(mark, es ? OpcionesTatuajes : TattooFreezeOptions);
    if (ui->cbxETType->count() == 0)
        InitComboBox(ui->cbxETType, ETTypeOptions, -1);
    // The discontinued ID options stay so that old values still show, but the list never
    // offers them.
    auto *model = qobject_cast<QStandardItemModel *>(ui->cbxIDOption->model());
    auto *view = qobject_cast<QListView *>(ui->cbxIDOption->view());
    for (int i = 0; i < ui->cbxIDOption->count(); ++i) {
        if (!IsDiscontinuedIDOption(i))
            continue;
        if (model)
            if (QStandardItem *item = model->item(i))
                item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        if (view)
            view->setRowHidden(i, true);
    }
}

void TFrmManualApps::RetranslateTexts()
{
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
            TFill fill(this);
            const QString memo = ui->memVerification->toPlainText();
            ui->retranslateUi(this);
            ui->memVerification->setPlainText(memo);
        }
        FillLists();
        RetranslateTexts();
    }
    QWidget::changeEvent(event);
}

void TFrmManualApps::LoadSiresBox()
{
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("Select FREGNAAB, FREGNUMB, FSTUDCOD, FBREECOD, FSIRECOD From USER_SIRES Order by "
                           "FREGNAAB, FREGNUMB"))) {
        ReportDbError(this, QStringLiteral("Errors trying to Open USER SIRES TABLE for Loading Sires."),
                      q.lastError());
        return;
    }
    QStringList keys, composed;
    while (q.next()) {
        const QString naab = SireNaab(q.value(0).toString());
        keys << (naab.isEmpty() ? q.value(1).toString().trimmed() : naab);
        if (!naab.isEmpty())
            composed << q.value(2).toString().trimmed() + q.value(3).toString().trimmed() +
                            q.value(4).toString().trimmed();
    }
    keys << composed;
    TFill fill(this);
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
    m_pending = Pend;
    QString descrip = ADescrip.trimmed();
    QString herdAcc = AHerdAcc.trimmed();
    {
        TFill fill(this);
        ui->cbxSelectApplication->clear();
    }
    VAccsLst.clear();
    m_dupKey.clear();
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        ShowEmptyList();
        return;
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FMNGMTID, FACCNMBR, FDATSUBM From APPLICATIONS Where FACCHIST = :FACCHIST "
                       "Order By FACCNMBR, FMNGMTID, FDATSUBM"));
    q.bindValue(QStringLiteral(":FACCHIST"), Pend ? QStringLiteral("N") : QStringLiteral("Y"));
    if (!q.exec()) {
        ReportDbError(this,
                      QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Loading Applications."),
                      q.lastError());
        ShowEmptyList();
        return;
    }
    int target = -1;
    {
        TFill fill(this);
        while (q.next()) {
            TEntryKey key{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                          q.value(2).isNull() ? QDateTime() : q.value(2).toDateTime()};
            QString text = key.MngmtId + QStringLiteral("   (") + key.AccNmbr + u')';
            if (!Pend && key.Submitted.isValid())
                text += QStringLiteral("   ") + ShortDateText(key.Submitted.date());
            ui->cbxSelectApplication->addItem(text, EntryData(key));
            VAccsLst << key.AccNmbr;
            const int i = ui->cbxSelectApplication->count() - 1;
            if (descrip.isEmpty() && herdAcc.isEmpty()) {
                descrip = key.MngmtId;
                herdAcc = key.AccNmbr;
            } else if (herdAcc.isEmpty() && key.MngmtId == descrip) {
                herdAcc = key.AccNmbr;
            } else if (descrip.isEmpty() && key.AccNmbr == herdAcc) {
                descrip = key.MngmtId;
            }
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
    QSqlQuery row = DmdTarvoData->newQuery();
    row.prepare(
        QStringLiteral("Select * From APPLICATIONS Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR And "
                       "FACCHIST = :FACCHIST"));
    row.bindValue(QStringLiteral(":FMNGMTID"), Number(key.MngmtId));
    row.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(key.AccNmbr));
    row.bindValue(QStringLiteral(":FACCHIST"), Pend ? QStringLiteral("N") : QStringLiteral("Y"));
    bool loaded = false;
    if (!row.exec()) {
        ReportDbError(this,
                      QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Loading Applications."),
                      row.lastError());
    } else {
        while (row.next()) {
            const QSqlRecord r = row.record();
            const QVariant submitted = r.value(QStringLiteral("FDATSUBM"));
            if (!key.Submitted.isValid() ||
                (!submitted.isNull() && submitted.toDateTime() == key.Submitted)) {
                LoadFromFields(r);
                loaded = true;
                break;
            }
        }
    }
    DmdTarvoData->hardCommit();
    if (!loaded) {
        ShowEmptyList();
        return;
    }
    // The record as stored, before the account's settings are applied to it.
    m_stored = ApplicationValuesFromVars();
    m_storedStatus = VAppIsOK;
    m_storedSubmitted = VDatSubm;
    VAppDesc = VMngmtId;
    m_lastAcc = VAccNmbr;
    VNewRecd = false;
    {
        TFill fill(this);
        LoadAccountsBox(VAccNmbr, ui->cbxBillingAccount);
    }
    LoadSomeAccountValues(VAccNmbr);
    AccToAppValues();
    LoadTagTypesValues(VTypNmbr);
    LoadFromVars();
    ShowLoadedRecord();
}

void TFrmManualApps::ShowLoadedRecord()
{
    m_showData = true;
    ui->lblMessage->hide();
    EnableComponents(true);
    ResetChecks();
    ui->cbxSelectApplication->setEnabled(true);
}

void TFrmManualApps::ShowEmptyList()
{
    m_showData = false;
    VNewRecd = false;
    m_stored.clear();
    m_storedStatus = 0;
    m_storedSubmitted = QDateTime();
    ResetChecks();
    ClearSummary();
    ui->lblMessage->show();
    EnableComponents(false);
    {
        TFill fill(this);
        LoadAccountsBox(PActNmbr, ui->cbxBillingAccount);
    }
    UpdateButtons();
}

void TFrmManualApps::EnableComponents(bool Show)
{
    ui->pnlData->setVisible(Show && !VIdOptns);
    ui->gbxIdentificationOptions->setVisible(Show && VIdOptns);
    ui->btnApplicationInfo->setVisible(VIdOptns);
    ui->btnIdentificationOptions->setVisible(Show);
    ui->btnEditAccounts->setEnabled(true);
}

void TFrmManualApps::LoadFromVars()
{
    TFill fill(this);
    ui->edtManagementID->setText(VMngmtId);
    {
        const int i = ui->cbxBillingAccount->findData(VAccNmbr.trimmed());
        if (i >= 0)
            ui->cbxBillingAccount->setCurrentIndex(i);
    }
    ui->bedtBirthDate->SetDate(VDatBirt);
    ui->edtBarnName->setText(VBarName);
    ui->edtUSDA->setText(VUSDACod);
    ui->edtAmID->setText(VRFIDAIN.isEmpty() ? VAmIDCod : VRFIDAIN);
    SelectCode(ui->cbxCountry, VCounCod);
    (VCalfSex == u"M" ? ui->rbtSexMale : ui->rbtSexFemale)->setChecked(true);
    (VCalfCol == 0 ? ui->rbtBlackWhite : ui->rbtRedWhite)->setChecked(true);
    SetIndex(ui->edtNumCalves, VNumCalv - 1);
    ui->ckbTwinCalfOppositeSex->setChecked(VOpptSex);
    ui->ckbPolled->setChecked(VAPolled);
    ui->ckbUseAccountNamingSettings->setChecked(VNamSets);
    ui->edtCalfName->setText(VCalfNam);
    ui->edtCalfNameExt->setText(VCalfExt);
    ui->ckbUseAccountIDSettings->setChecked(VAccSets);
    ui->ckbUseAccountRegistrySettings->setChecked(VRegSets);
    SetRegType(VRegType);
    SetIndex(ui->cbxPedigreeRequest, VPedReqt);
    ui->cbxSire->setEditText(VSireReg);
    if (QAbstractButton *b = m_breeding->button(VBreeTyp))
        b->setChecked(true);
    ui->bedtServiceDate->SetDate(VSerDate);
    ui->ckbDateIsOK->setChecked(VDatIsOK);
    ui->bedtPreviousServiceDate->SetDate(VPrevDat);
    ui->cbxPreviousSire->setEditText(VPrevSir);
    SetIndex(ui->cbxIDOption, VIDOptio);
    m_prevIDOption = VIDOptio;
    VHidType = VTypNmbr;
    TTypNmbr = VTypNmbr;
    if (VAccSets)
        ui->cbxTagType->setCurrentIndex(-1);
    else
        LoadTagTypesBox(VHidType, ui->cbxTagType);
    ui->ckbIDTagLeftEar->setChecked(VLeftEar);
    ui->ckbIDTagRightEar->setChecked(VRighEar);
    SetIndex(ui->cbxTattooLeftEar, VLeftTat);
    SetIndex(ui->cbxTattooRightEar, VRighTat);
    SetIndex(ui->cbxFreezeLeftSide, VLeftFrz);
    SetIndex(ui->cbxFreezeRightSide, VRighFrz);
    ui->ckbOrderTags->setChecked(VOvPTags);
    ui->ckbRequestCertificate->setChecked(VAppRqCr);
    // Dam, embryo and tests.
    ui->edtDamID->setText(VAcDamID);
    ui->edtDamBarnName->setText(VDamBarn);
    SelectCode(ui->cbxDamCountry, VDamCtry);
    SelectCode(ui->cbxDamBreed, VDamBree);
    const bool embryo = VBreeTyp == BreedET || VBreeTyp == BreedIVF;
    ui->bedtRecoveryDate->SetDate(embryo ? VRecDate : QDate());
    ui->bedtTransferDate->SetDate(embryo ? VTranDat : QDate());
    ui->bedtAspirationDate->SetDate(VBreeTyp == BreedIVF ? VAspDate : QDate());
    SetIndex(ui->cbxETType, VAETType);
    ui->ckbETFrozen->setChecked(VETFrozn);
    ui->ckbEtMultipleSires->setChecked(VETMultiSireFlush);
    ui->ckbEtMultipleDonors->setChecked(VETMultiDonorFlush);
    ui->edtRecipientID->setText(VRecipID);
    SelectCode(ui->cbxRecipientCountry, VRecCtry);
    if (QAbstractButton *b = m_genomic->button(VGenTest))
        b->setChecked(true);
    ui->ckbRequestForm->setChecked(VReqGent);
    ui->ckbCVMForm->setChecked(VReqtCVM);
    ui->ckbBLADForm->setChecked(VReqBLAD);
    ui->ckbCoatColor->setChecked(VReqCoCo);
    ui->ckbByForm->setChecked(VReqBY);
    ui->ckbHPForm->setChecked(VReqHP);
    ui->lblSireDescription->clear();
    ui->lblPreviousSireDescription->clear();

    // The working copies start from the record.
    TMngmtId = VMngmtId;
    TAccNmbr = VAccNmbr;
    TRegType = VRegType;
    TRegSets = VRegSets;
    TNamSets = VNamSets;
    TAccSets = VAccSets;
    VAppAccp = VAppIsOK;
}

QVariantMap TFrmManualApps::ValuesFromControls() const
{
    QVariantMap v;
    const QString id = ui->edtAmID->text().trimmed();
    v.insert(QStringLiteral("FMNGMTID"), ui->edtManagementID->text().trimmed());
    v.insert(QStringLiteral("FACCNMBR"), AccountOfScreen());
    v.insert(QStringLiteral("FDATBIRT"), ui->bedtBirthDate->Date());
    v.insert(QStringLiteral("FBARNAME"), ui->edtBarnName->text().trimmed());
    v.insert(QStringLiteral("FUSDACOD"), ui->edtUSDA->text().trimmed());
    v.insert(QStringLiteral("FAMIDCOD"), id.size() > 14 ? QString() : id);
    v.insert(QStringLiteral("FRFIDAIN"), id.size() > 14 ? id : QString());
    v.insert(QStringLiteral("FCOUNCOD"), CodeOf(ui->cbxCountry));
    v.insert(QStringLiteral("FCALFSEX"), SexOfScreen());
    v.insert(QStringLiteral("FREGSETS"), Flag(ui->ckbUseAccountRegistrySettings->isChecked()));
    v.insert(QStringLiteral("FREGTYPE"), RegTypeOfScreen());
    v.insert(QStringLiteral("FCALFCOL"), ui->rbtBlackWhite->isChecked() ? 0 : 1);
    v.insert(QStringLiteral("FNUMCALV"), ui->edtNumCalves->currentIndex() + 1);
    v.insert(QStringLiteral("FOPPTSEX"), Flag(ui->ckbTwinCalfOppositeSex->isChecked()));
    v.insert(QStringLiteral("FPEDREQT"), ui->cbxPedigreeRequest->currentIndex());
    v.insert(QStringLiteral("FSIREREG"), ui->cbxSire->currentText().trimmed());
    v.insert(QStringLiteral("FACDAMID"), ui->edtDamID->text().trimmed());
    v.insert(QStringLiteral("FDAMCTRY"), CodeOf(ui->cbxDamCountry));
    v.insert(QStringLiteral("FDAMBARN"), ui->edtDamBarnName->text().trimmed());
    v.insert(QStringLiteral("FDAMBREE"), CodeOf(ui->cbxDamBreed));
    v.insert(QStringLiteral("FBREETYP"), BreedingTypeOfScreen());
    v.insert(QStringLiteral("FSERDATE"), ui->bedtServiceDate->Date());
    v.insert(QStringLiteral("FDATISOK"), Flag(ui->ckbDateIsOK->isChecked()));
    v.insert(QStringLiteral("FPREVDAT"), ui->bedtPreviousServiceDate->Date());
    v.insert(QStringLiteral("FPREVSIR"), ui->cbxPreviousSire->currentText().trimmed());
    v.insert(QStringLiteral("FAETTYPE"), ui->cbxETType->currentIndex());
    v.insert(QStringLiteral("FETFROZN"), Flag(ui->ckbETFrozen->isChecked()));
    v.insert(QStringLiteral("FRECDATE"), ui->bedtRecoveryDate->Date());
    v.insert(QStringLiteral("FTRANDAT"), ui->bedtTransferDate->Date());
    v.insert(QStringLiteral("FRECIPID"), ui->edtRecipientID->text().trimmed());
    v.insert(QStringLiteral("FRECCTRY"), CodeOf(ui->cbxRecipientCountry));
    v.insert(QStringLiteral("FREQCERT"), Flag(ui->ckbRequestCertificate->isChecked()));
    v.insert(QStringLiteral("FACCSETS"), Flag(ui->ckbUseAccountIDSettings->isChecked()));
    v.insert(QStringLiteral("FIDOPTIO"), ui->cbxIDOption->currentIndex());
    v.insert(QStringLiteral("FTYPNMBR"), VHidType.trimmed());
    v.insert(QStringLiteral("FLEFTEAR"), Flag(ui->ckbIDTagLeftEar->isChecked()));
    v.insert(QStringLiteral("FRIGHEAR"), Flag(ui->ckbIDTagRightEar->isChecked()));
    v.insert(QStringLiteral("FLEFTTAT"), ui->cbxTattooLeftEar->currentIndex());
    v.insert(QStringLiteral("FRIGHTAT"), ui->cbxTattooRightEar->currentIndex());
    v.insert(QStringLiteral("FLEFTFRZ"), ui->cbxFreezeLeftSide->currentIndex());
    v.insert(QStringLiteral("FRIGHFRZ"), ui->cbxFreezeRightSide->currentIndex());
    v.insert(QStringLiteral("FNAMSETS"), Flag(ui->ckbUseAccountNamingSettings->isChecked()));
    v.insert(QStringLiteral("FCALFNAM"), ui->edtCalfName->text().trimmed());
    v.insert(QStringLiteral("FCALFEXT"), ui->edtCalfNameExt->text().trimmed());
    v.insert(QStringLiteral("FOVPTAGS"), Flag(ui->ckbOrderTags->isChecked()));
    v.insert(QStringLiteral("FAPOLLED"), Flag(ui->ckbPolled->isChecked()));
    v.insert(QStringLiteral("FREQGENT"), Flag(ui->ckbRequestForm->isChecked()));
    v.insert(QStringLiteral("FREQBLAD"), Flag(ui->ckbBLADForm->isChecked()));
    v.insert(QStringLiteral("FREQTCVM"), Flag(ui->ckbCVMForm->isChecked()));
    v.insert(QStringLiteral("FREQCOCO"), Flag(ui->ckbCoatColor->isChecked()));
    v.insert(QStringLiteral("FGENTEST"), qMax(0, m_genomic->checkedId()));
    v.insert(QStringLiteral("FATTTYPE"),
             VAttType.trimmed().isEmpty() ? QStringLiteral("N") : VAttType.trimmed());
    v.insert(QStringLiteral("FREQBY"), Flag(ui->ckbByForm->isChecked()));
    v.insert(QStringLiteral("FREQHP"), Flag(ui->ckbHPForm->isChecked()));
    v.insert(QStringLiteral("FASPRDAT"), ui->bedtAspirationDate->Date());
    v.insert(QStringLiteral("FMLTSRFL"), Flag(ui->ckbEtMultipleSires->isChecked()));
    v.insert(QStringLiteral("FMLTDNFL"), Flag(ui->ckbEtMultipleDonors->isChecked()));
    return v;
}

QStringList TFrmManualApps::DateTexts() const
{
    return {ui->bedtBirthDate->text(),    ui->bedtServiceDate->text(),  ui->bedtPreviousServiceDate->text(),
            ui->bedtRecoveryDate->text(), ui->bedtTransferDate->text(), ui->bedtAspirationDate->text()};
}

void TFrmManualApps::LoadToVars()
{
    ApplicationValuesToVars(ValuesFromControls());
    VAppIsOK = VAppAccp;
    VTypNmbr = VHidType;
    VImpStrg = QStringLiteral("20");
    VActRush = false;
}

bool TFrmManualApps::CompareFields() const
{
    return ValuesFromControls() == m_baseline && DateTexts() == m_baselineDates;
}

void TFrmManualApps::TakeBaseline()
{
    m_baseline = ValuesFromControls();
    m_baselineDates = DateTexts();
    UpdateButtons();
}

void TFrmManualApps::ResetChecks()
{
    // A record starts without the levels, messages and colours of the one shown before it.
    ClearErrorLevels();
    FieldResults.fill(0);
    PictNeed = false;
    ChckDate = false;
    VSirIsOK = false;
    for (QString &m : ErrMsgs)
        m.clear();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->edtManagementID, ui->bedtBirthDate, ui->edtBarnName, ui->edtUSDA, ui->edtAmID,
             ui->edtCalfName, ui->cbxSire, ui->edtDamID, ui->edtDamBarnName, ui->bedtServiceDate,
             ui->cbxPreviousSire, ui->bedtPreviousServiceDate, ui->bedtRecoveryDate, ui->bedtTransferDate,
             ui->edtRecipientID, ui->bedtAspirationDate})
        SetFieldColour(w, m_window);
    m_dupKey.clear();
}

void TFrmManualApps::ClearTextVars()
{
    for (QString *s : {&VBarName, &VUSDACod, &VAmIDCod, &VRFIDAIN, &VSireReg, &VAcDamID, &VDamBarn, &VPrevSir,
                       &VRecipID, &VTypNmbr, &VCalfNam, &VCalfExt, &VRanNam1, &VRanNam2, &VRanNam3})
        s->clear();
    VAttType = QStringLiteral("N");
}

void TFrmManualApps::ClearSummary()
{
    for (QLabel *l : {ui->lblSumMngmtID, ui->lblSumName, ui->lblSumNationalID, ui->lblSumAccount,
                      ui->lblSumDateSubmitted, ui->lblSumTagType})
        l->clear();
    ui->memSumTag->clear();
    ui->memVerification->clear();
}

void TFrmManualApps::PaintSummary()
{
    if (!PaintSum || !m_showData)
        return;
    ui->lblSumMngmtID->setText(ui->edtManagementID->text().trimmed());
    ui->lblSumName->setText(ui->edtCalfName->text().trimmed() + ui->edtCalfNameExt->text().trimmed());
    ui->lblSumNationalID->setText(ui->edtAmID->text().trimmed());
    ui->lblSumAccount->setText(ui->cbxBillingAccount->currentText());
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
    return m_stored.value(QStringLiteral("FMNGMTID")).toString();
}

QString TFrmManualApps::StoredAccNmbr() const
{
    return m_stored.value(QStringLiteral("FACCNMBR")).toString();
}

bool TFrmManualApps::KeyChanged() const
{
    if (VNewRecd || m_stored.isEmpty())
        return false;
    return ui->edtManagementID->text().trimmed() != StoredMngmtId() || AccountOfScreen() != StoredAccNmbr();
}

bool TFrmManualApps::RecordChanged() const
{
    return m_pending && m_showData && !CompareFields();
}

QString TFrmManualApps::SaveBlockedReason() const
{
    if (!m_showData)
        return tr("No Records found. Press NEW to create a New Calf Application...");
    if (Number(ui->edtManagementID->text()) < 1) {
        const QString m = ManagementIDMessage(CheckManagementID(ui->edtManagementID->text().trimmed()));
        return m.isEmpty() ? PassHint(AppField::ManagementID) : m;
    }
    if (CheckColour(ui->edtManagementID) != m_window)
        return ErrMsgs[1].isEmpty() ? ui->edtManagementID->toolTip() : LongHint(ErrMsgs[1]).toString();
    for (TDateButtonEdit *d : {ui->bedtBirthDate, ui->bedtServiceDate, ui->bedtPreviousServiceDate,
                               ui->bedtRecoveryDate, ui->bedtTransferDate, ui->bedtAspirationDate}) {
        bool ok = true;
        d->Date(&ok);
        if (!ok)
            return tr("Invalide date or date format: Please Use 'MM/DD/YYYY' as date format");
    }
    if (PictNeed)
        return ErrMsgs[16];
    return QString();
}

void TFrmManualApps::cbxSelectApplicationChange(int Index)
{
    TBusy busy(m_busy);
    const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(Index));
    if (!LeaveRecord(AskCommt)) {
        // Stay on the record shown.
        TFill fill(this);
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

void TFrmManualApps::ShowApplication(const QString &MngmtId, const QString &AccNmbr, bool Pending)
{
    TBusy busy(m_busy);
    if (!LeaveRecord(AskCommt))
        return;
    Pendings = Pending;
    m_pending = Pending;
    FrstDisp = true;
    ResetAppFields();
    LoadApplications(MngmtId, AccNmbr, m_pending);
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
    TBusy busy(m_busy);
    VSerDate = VPrevDat = VRecDate = VTranDat = VAspDate = QDate();
    if (ui->cbxSelectApplication->count() > 0 && !LeaveRecord(AskCommt))
        return;
    IsPicDif = false;
    FrstDisp = true;
    const QDate last = ui->bedtBirthDate->Date();
    VLstDate = last.isValid() ? last : QDate::currentDate();
    BreCod.clear();
    VMngmtId.clear();
    FMngmtID.clear();
    VNewRecd = true;
    Pendings = true;
    m_pending = true;
    ResetAppFields();
    // A new calf shares no identifier, name or parent with the record shown before it.
    ClearTextVars();
    m_stored.clear();
    m_storedStatus = 0;
    m_storedSubmitted = QDateTime();
    m_dupKey.clear();
    QString acc = TAccNmbr.trimmed();
    if (acc.isEmpty())
        acc = AccountOfScreen().isEmpty() ? PActNmbr.trimmed() : AccountOfScreen();
    {
        TFill fill(this);
        ui->cbxSelectApplication->setCurrentIndex(-1);
        LoadAccountsBox(acc, ui->cbxBillingAccount);
    }
    VAccNmbr = AccountOfScreen();
    LoadSomeAccountValues(VAccNmbr);
    AccToAppValues();
    VTypNmbr = ATagType.trimmed();
    LoadTagTypesValues(VTypNmbr);
    VDatBirt = VLstDate;
    LoadFromVars();
    m_showData = true;
    ui->lblMessage->hide();
    EnableComponents(true);
    ResetChecks();
    ValidateSireDam();
    ValidateFields();
    TakeBaseline();
    ui->btnDelete->setEnabled(false);
    ui->cbxSelectApplication->setEnabled(false);
    ui->lblSelectApplication->setEnabled(false);
    ui->edtManagementID->setFocus();
}

void TFrmManualApps::btnSaveClick()
{
    if (!ui->btnSave->isEnabled())
        return;
    SaveRecord();
}

bool TFrmManualApps::SaveRecord()
{
    TBusy busy(m_busy);
    {
        TFill fill(this);
        if (!ui->edtRecipientID->isEnabled())
            ui->edtRecipientID->clear();
    }
    if (!InsertOrReplace())
        return false; // the form keeps what was typed
    ResetAppFields();
    FrstDisp = true;
    IsPicDif = false;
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
    r.SeriesInUse = TagSerPr == 2 || TagSerPr == 3;
    r.Stored = m_stored;
    r.StoredStatus = m_storedStatus;
    if (VNewRecd || m_stored.isEmpty())
        r.Action = TSaveRequest::Kind::Insert;
    else if (KeyChanged())
        r.Action = TSaveRequest::Kind::Move;
    else
        r.Action = TSaveRequest::Kind::Update;
    const TSaveOutcome outcome = SaveApplication(r);
    if (!outcome.Done) {
        if (!outcome.Refusal.isEmpty()) {
            SetFieldColour(ui->edtManagementID, QColor::fromRgb(IncompleteColour));
            ErrorMessage(this, outcome.Refusal);
        } else if (!outcome.Reported) {
            ReportDbError(this, outcome.Failure.Sentence, outcome.Failure.Error);
        }
        m_dupKey.clear();
        UpdateButtons();
        return false;
    }
    const QString mngmt = VMngmtId.trimmed();
    const QString acc = VAccNmbr.trimmed();
    PNewApps << mngmt + u'|' + acc;
    RemoveDupsFromString(PNewApps);
    VNewRecd = false;
    VAppDesc = mngmt;
    m_lastAcc = acc;
    TAccNmbr = acc;
    return true;
}

void TFrmManualApps::btnCancelClick()
{
    TBusy busy(m_busy);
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
    IsPicDif = false;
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
    TBusy busy(m_busy);
    if (!m_closed) {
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
    TBusy busy(m_busy);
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
    return YesNoMessage(this, tr("The changes on this RECORD cannot be saved:") + u'\n' + blocked +
                                  QStringLiteral("\n\n") + tr("Do you wish to leave them unsaved?")) == mrYes;
}

void TFrmManualApps::btnDeleteClick()
{
    TBusy busy(m_busy);
    if (ui->cbxSelectApplication->currentIndex() < 0)
        return;
    if (ConfDele && YesNoMessage(this, tr("Are you sure you want to DELETE this Calf Application?")) != mrYes)
        return;
    PerformDelete();
}

void TFrmManualApps::PerformDelete()
{
    const int index = ui->cbxSelectApplication->currentIndex();
    const TEntryKey key = EntryKey(ui->cbxSelectApplication->itemData(index));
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
        TFill fill(this);
        ui->cbxSelectApplication->removeItem(index);
        if (index < VAccsLst.size())
            VAccsLst.removeAt(index);
        const int shown = qMax(0, index - 1);
        if (ui->cbxSelectApplication->count() > 0)
            next = EntryKey(ui->cbxSelectApplication->itemData(shown));
    }
    ClearSummary();
    FrstDisp = true;
    ResetAppFields();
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
    VRanNam1.clear();
    VRanNam2.clear();
    VRanNam3.clear();
    GetCalfName();
    FieldChanged(ui->edtCalfName);
}

void TFrmManualApps::edtManagementIDChange()
{
    if (m_filling > 0)
        return;
    // A national ID computed from a tag series belongs to the old number.
    if (NalIsCal) {
        TFill fill(this);
        ui->edtAmID->clear();
        NalIsCal = false;
    }
    GoddAccApp(ui->edtManagementID);
}

void TFrmManualApps::cbxBillingAccountChange()
{
    const QString acc = AccountOfScreen();
    FMngmtID = ui->edtManagementID->text().trimmed();
    VAccNmbr = acc;
    TAccNmbr = acc;
    LoadSomeAccountValues(acc);
    LoadTagTypesValues(VHidType);
    GoddAccApp(ui->cbxBillingAccount);
}

void TFrmManualApps::GoddAccApp(QWidget *Source)
{
    if (!m_pending || !m_showData)
        return;
    m_dupKey.clear();
    ValidateSireDam();
    ValidateFields(Source);
}

// ---------------------------------------------------------------------------------------
// Other screens
// ---------------------------------------------------------------------------------------

bool TFrmManualApps::LeaveForScreen(bool Ask)
{
    if (!LeaveRecord(Ask))
        return false;
    FrstDisp = true;
    IsPicDif = false;
    return true;
}

void TFrmManualApps::btnEditAccountsClick()
{
    if (!LeaveForScreen(false))
        return;
    PActNmbr = AccountOfScreen();
    ThisBtn = 0;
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
    if (!LeaveForScreen(false))
        return;
    PActNmbr = AccountOfScreen();
    PSelSire = Sire;
    ThisBtn = Button;
    ServiceSireOpenForSire = true;
    m_sireVisit = true;
    QPointer<TFrmManualApps> self(this);
    ServiceSireListClosed = [self] {
        if (self)
            self->SireListClosed();
    };
    OpenShared<TFrmServiceSire>();
}

void TFrmManualApps::SireListClosed()
{
    if (!m_sireVisit)
        return;
    m_sireVisit = false;
    QComboBox *field = ThisBtn == 2 ? ui->cbxPreviousSire : ui->cbxSire;
    const QString picked = PSelSire.trimmed();
    if (!picked.isEmpty() && ThisBtn != 0) {
        TFill fill(this);
        field->setEditText(picked);
    }
    if (ThisBtn != 0 && m_pending && m_showData) {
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
    ThisBtn = 0;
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

void TFrmManualApps::FieldChanged(QWidget *Source)
{
    if (m_filling > 0 || m_refreshing || !m_pending || !m_showData)
        return;
    ValidateSireDam();
    ValidateFields(Source);
}

void TFrmManualApps::ValidateFields(QWidget *Source)
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    {
        TFill fill(this);
        ui->pnlData->setEnabled(m_pending);
        ui->gbxIdentificationOptions->setEnabled(m_pending);
        if (m_pending && m_showData) {
            FieldsValidations(Source);
            PictNeed = false; // the pictures come with the attachment panel
            ErrMsgs[16].clear();
            VAppAccp =
                ApplicationLevel(VHidType, TagAssPr, ui->cbxIDOption->currentIndex(),
                                 ui->ckbOrderTags->isChecked(), ui->ckbUseAccountIDSettings->isChecked());
            ui->edtCalfNameExt->setText(GetCalfAutoNameExt(
                ui->rbtBlackWhite->isChecked() ? 0 : 1, ui->edtNumCalves->currentIndex() + 1,
                BreedingTypeOfScreen(), ui->cbxETType->currentIndex()));
            const QString duplicate = DuplicateDescriptionString();
            ui->memVerification->setPlainText(GetVerificationString(duplicate));
            ui->ckbDateIsOK->setVisible(ChckDate);
            if (!ChckDate)
                ui->ckbDateIsOK->setChecked(false);
            const bool random = NameOpt1 >= 5 || NameOpt2 >= 5 || NameOpt3 >= 5;
            ui->btnRandomize->setVisible(ui->ckbUseAccountNamingSettings->isChecked() && random);
        } else if (m_showData) {
            ui->memVerification->setPlainText(GetVerificationString(QString()));
            ui->btnRandomize->setVisible(false);
            ui->ckbDateIsOK->setVisible(ui->ckbDateIsOK->isChecked());
            ValidateTagType();
        }
    }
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

QString TFrmManualApps::GetVerificationString(const QString &Duplicate) const
{
    QStringList items;
    if (m_storedSubmitted.isValid() && !VNewRecd)
        items << tr("NOTE: This application has already been submitted.");
    if (m_pending) {
        if (!Duplicate.isEmpty())
            items << tr("INCOMPLETE: ") + Duplicate;
        for (int slot = 1; slot <= 17; ++slot)
            if (!ErrMsgs[size_t(slot)].isEmpty())
                items << LongHint(ErrMsgs[size_t(slot)]).toString();
        if (PrefixOK && NamePref.trimmed().isEmpty())
            items << tr(
                "INCOMPLETE: Tag requires prefix, but your account settings do not have a farm prefix");
    }
    for (QString &item : items)
        item.prepend(QStringLiteral("* "));
    return items.join(QStringLiteral("\n\n"));
}

QString TFrmManualApps::DuplicateDescriptionString()
{
    if (!VNewRecd && !KeyChanged())
        return QString();
    const QString mngmt = ui->edtManagementID->text().trimmed();
    const QString acc = AccountOfScreen();
    if (CheckManagementID(mngmt) != MngmtIdFault::None || acc.isEmpty())
        return QString();
    const QString key = mngmt + u'|' + acc;
    if (key != m_dupKey) {
        const QString id = ui->edtAmID->text().trimmed();
        m_dupFailed = false;
        m_dupResult = IsDuplicatedApplication(mngmt, acc, id.size() > 14 ? QString() : id,
                                              id.size() > 14 ? id : QString(), TagSerPr == 2 || TagSerPr == 3,
                                              &m_dupFailed);
        m_dupKey = key;
    }
    QString text;
    if (m_dupFailed)
        text =
            tr("The database could not be asked whether this calf is already entered: the application cannot "
               "be saved until it can.");
    else if (m_dupResult)
        text = DuplicateApplicationText();
    if (!text.isEmpty()) {
        SetFieldColour(ui->edtManagementID, QColor::fromRgb(IncompleteColour));
        SetHint(ui->edtManagementID, text);
    }
    return text;
}

void TFrmManualApps::FieldsValidations(QWidget *Source)
{
    ui->edtCalfNameExt->setText(GetCalfAutoNameExt(ui->rbtBlackWhite->isChecked() ? 0 : 1,
                                                   ui->edtNumCalves->currentIndex() + 1,
                                                   BreedingTypeOfScreen(), ui->cbxETType->currentIndex()));
    const bool autoNamed = ui->ckbUseAccountNamingSettings->isChecked() && NameOptn == 1;
    ui->edtCalfName->setEnabled(!autoNamed);
    ui->lblCalfName->setEnabled(!autoNamed);
    DisplayRegistrySettings(Source);
    DisplayAccountSettings();
    DisplayTransferType(BreedingTypeOfScreen() > BreedNS);
    ValidateTagType();
    if (Source == ui->edtManagementID || Source == ui->cbxBillingAccount) {
        m_dupKey.clear(); // the key was typed: ask again
        ValidateManagementID();
    }
    ValidateBirthDate();
    ValidateBarnName();
    ValidateUSDA();
    ValidateAMID();
    ValidateCalfName();
    ValidateSire();
    ValidateDamID();
    ValidateDamBarn();
    ValidateBreedingType();
    // The previous service first tells whether it explains the birth (as the batch rating does).
    {
        QDate prev, birth;
        bool okPrev = true, okBirth = true;
        prev = ui->bedtPreviousServiceDate->Date(&okPrev);
        birth = ui->bedtBirthDate->Date(&okBirth);
        TBreeTyp = BreedingTypeOfScreen();
        if (okPrev && prev.isValid())
            IsValidPreviousDate(RegTypeOfScreen(), prev, birth);
        else
            VSirIsOK = false;
    }
    ValidateServiceDate();
    ValidatePreviousSire();
    ValidatePreviousServiceDate();
    // The embryo dates of a new record are checked too, so that its levels are its own.
    ValidateTransferDate();
    ValidateRecoveryDate();
    ValidateAspirationDate();
    ValidateRecipientID();
}

void TFrmManualApps::DisplayRegistrySettings(QWidget *Source)
{
    const bool ticked = ui->ckbUseAccountRegistrySettings->isChecked();
    if (SirDamCor) {
        ui->rgpRegistrationType->setEnabled(!ticked);
        ui->cbxPedigreeRequest->setEnabled(!ticked);
        ui->lblPedigreeRequest->setEnabled(!ticked);
        if (ticked) {
            SetRegType(RegnType);
            SetIndex(ui->cbxPedigreeRequest, HPedRqst);
        } else if (Source != ui->rgpRegistrationType) {
            SetRegType(TRegType);
        }
    } else {
        ui->rgpRegistrationType->setEnabled(false);
        ui->cbxPedigreeRequest->setEnabled(false);
        ui->lblPedigreeRequest->setEnabled(false);
        SetRegType(2);
    }
    if (!ticked && RegTypeOfScreen() == 0) {
        // A Basic registration chosen here asks for no pedigrees.
        SetIndex(ui->cbxPedigreeRequest, 2);
        ui->cbxPedigreeRequest->setEnabled(false);
    }
}

void TFrmManualApps::DisplayAccountSettings()
{
    const bool ticked = ui->ckbUseAccountIDSettings->isChecked();
    ui->cbxIDOption->setEnabled(!ticked);
    ui->lblIDOption->setEnabled(!ticked);
    ui->btnIdentificationOptions->setEnabled(!ticked);
    VAccSets = ticked;
    if (ticked) {
        SetIndex(ui->cbxIDOption, IDOption);
        m_prevIDOption = IDOption;
        VIDOptio = IDOption;
        ui->ckbOrderTags->setChecked(OvrPrTag);
        ui->ckbRequestCertificate->setChecked(GetRequestCertificate());
        ui->ckbIDTagLeftEar->setChecked(HTagLEar);
        ui->ckbIDTagRightEar->setChecked(HTagREar);
        SetIndex(ui->cbxTattooLeftEar, HTatLEar);
        SetIndex(ui->cbxTattooRightEar, HTatREar);
        SetIndex(ui->cbxFreezeLeftSide, HFrzLSid);
        SetIndex(ui->cbxFreezeRightSide, HFrzRSid);
        ui->cbxTagType->setCurrentIndex(-1);
    } else {
        VIDOptio = ui->cbxIDOption->currentIndex();
        if (ui->cbxTagType->count() == 0)
            LoadTagTypesBox(VHidType, ui->cbxTagType);
    }
    EnableSomeControls();
    if (ticked)
        ui->cbxTagType->setEnabled(false);
}

void TFrmManualApps::EnableSomeControls()
{
    const int option = ui->cbxIDOption->currentIndex();
    const bool tagOption = IsTagIDOption(option);
    const bool tags = tagOption || ui->ckbOrderTags->isChecked();
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->cbxTagType, ui->lblTagType, ui->btnEditTags,
                                          ui->memTagExplanation, ui->ckbIDTagLeftEar, ui->ckbIDTagRightEar})
        w->setEnabled(tags);
    ui->ckbOrderTags->setEnabled(!tagOption);
    if (tagOption)
        ui->ckbOrderTags->setChecked(false);
    ui->ckbRequestCertificate->setEnabled(tagOption);
    if (!tagOption)
        ui->ckbRequestCertificate->setChecked(false);
    ui->cbxTattooLeftEar->setEnabled(option == 5);
    ui->cbxTattooRightEar->setEnabled(option == 5);
    ui->lblTattoos->setEnabled(option == 5);
    ui->cbxFreezeLeftSide->setEnabled(option == 7);
    ui->cbxFreezeRightSide->setEnabled(option == 7);
    ui->lblFreezes->setEnabled(option == 7);
}

void TFrmManualApps::cbxIDOptionChange(int Index)
{
    if (IsDiscontinuedIDOption(Index)) {
        InfoMessage(this, tr("This option has been discontinued, Please use other ID Option"));
        TFill fill(this);
        SetIndex(ui->cbxIDOption, m_prevIDOption);
        return;
    }
    m_prevIDOption = Index;
    if (m_pending && m_showData) {
        TFill fill(this);
        const bool tagOption = IsTagIDOption(Index);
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

void TFrmManualApps::ValidateSireDam()
{
    if (!m_showData)
        return;
    TFill fill(this);
    // The breed of the sire as the lists know it now.
    const QString sire = ui->cbxSire->currentText().trimmed();
    LoadASire(sire);
    SireCod = BreCod;
    SirDamCor = !IsNotCorvanta(sire, SireCod, CodeOf(ui->cbxDamBreed), RegnType);
    if (!SirDamCor) {
        ui->ckbUseAccountRegistrySettings->setChecked(false);
        ui->ckbUseAccountRegistrySettings->setEnabled(false);
    } else {
        ui->ckbUseAccountRegistrySettings->setChecked(TRegSets);
        ui->ckbUseAccountRegistrySettings->setEnabled(m_pending);
    }
}

void TFrmManualApps::ValidateTagType()
{
    const QString sex = SexOfScreen();
    if (ui->ckbUseAccountIDSettings->isChecked()) {
        if (TagAssPr == 2 || TagAssPr == 3) {
            const int regType = ui->ckbUseAccountRegistrySettings->isChecked() ? RegnType : RegTypeOfScreen();
            VHidType = AssignTagType(regType, ui->edtManagementID->text().trimmed(), sex,
                                     ui->edtDamID->text().trimmed(), ui->cbxSire->currentText().trimmed());
        } else {
            VHidType = ATagType.trimmed();
        }
    } else {
        // The type chosen in the list, by its key.
        VHidType = IsTagIDOption(ui->cbxIDOption->currentIndex()) || ui->ckbOrderTags->isChecked()
                       ? CodeOf(ui->cbxTagType)
                       : QString();
    }
    TTypNmbr = VHidType;
    LoadTagTypesValues(VHidType);
    const bool none = VHidType.trimmed().isEmpty() || Descripn.isEmpty();
    const QString description =
        none ? tr("No tag selected.")
             : AutoGenerateTagDescription(TagCount, TagFront, TagColor, TagSizer, TagBacks, Lbl1lin1,
                                          Lbl2lin1, Lbl1lin2, Lbl2lin2, CustTxt1, CustTxt2);
    ui->lblSumTagType->setText(none ? tr("(NONE)") : Descripn);
    ui->memSumTag->setPlainText(description);
    ui->memTagExplanation->setPlainText(description);
}

void TFrmManualApps::ValidateBreedingType()
{
    const int type = BreedingTypeOfScreen();
    const bool ns = type == BreedNS;
    const bool aiOrNs = type == BreedAI || ns;
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lblPreviousSire, ui->cbxPreviousSire, ui->btnEditPreviousSire,
                                          ui->lblPreviousSireDescription}) {
        w->setVisible(!ns);
        w->setEnabled(aiOrNs);
    }
    ui->lblPreviousServiceDate->setEnabled(aiOrNs);
    ui->bedtPreviousServiceDate->setEnabled(aiOrNs);
    ui->lblServiceDate->setText(ns ? tr("End Service Date:") : tr("Service Date:"));
    ui->lblPreviousServiceDate->setText(ns ? tr("Start Service Date:") : tr("Previous Service Date:"));
    DisplayTransferType(type == BreedET || type == BreedIVF);
    // What the breeding type does not use is emptied.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{ui->bedtRecoveryDate, ui->bedtTransferDate,
                                                           ui->bedtAspirationDate, ui->edtRecipientID})
        if (!e->isEnabled() && !e->text().isEmpty())
            e->clear();
    for (QCheckBox *c : {ui->ckbETFrozen, ui->ckbEtMultipleSires, ui->ckbEtMultipleDonors})
        if (!c->isEnabled())
            c->setChecked(false);
    if (aiOrNs) {
        ui->cbxETType->setCurrentIndex(-1);
    } else if (ui->cbxETType->currentIndex() < 0) {
        ui->cbxETType->setCurrentIndex(VAETType >= 0 && VAETType < ui->cbxETType->count() ? VAETType : 0);
    }
}

void TFrmManualApps::rgpBreedingTypeValidate()
{
    if (!m_pending || !m_showData)
        return;
    FieldChanged(ui->rgpBreedingType);
    const int type = BreedingTypeOfScreen();
    if (VNewRecd) {
        if ((type == BreedET || type == BreedIVF) && ui->cbxETType->isEnabled() &&
            ui->rgpBreedingType->isVisible())
            ui->cbxETType->setFocus();
        else
            ErrMsgs[17].clear();
    }
}

void TFrmManualApps::DisplayTransferType(bool Display)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->lblETType, ui->cbxETType, ui->lblRecoveryDate, ui->bedtRecoveryDate, ui->lblTransferDate,
             ui->bedtTransferDate, ui->lblRecipientID, ui->edtRecipientID, ui->lblRecipientCountry,
             ui->cbxRecipientCountry, ui->ckbETFrozen, ui->lblAspirationDate, ui->bedtAspirationDate,
             ui->ckbEtMultipleSires, ui->ckbEtMultipleDonors})
        w->setEnabled(Display);
    if (BreedingTypeOfScreen() == BreedET)
        for (QWidget *w : std::initializer_list<QWidget *>{ui->lblAspirationDate, ui->bedtAspirationDate,
                                                           ui->ckbEtMultipleDonors})
            w->setEnabled(false); // IVF only
}

QString TFrmManualApps::GetCalfName()
{
    const QString typed = ui->edtCalfName->text().trimmed();
    MissMgID = MissBarn = MissSire = MissMale = MissFeml = MissDmBr = false;
    const bool automatic = ui->ckbUseAccountNamingSettings->isChecked() &&
                           (NameOptn == 1 || (!NamePref.trimmed().isEmpty() && typed.isEmpty()));
    if (!automatic)
        return typed;
    TCalfNam = typed;
    TMngmtId = ui->edtManagementID->text().trimmed();
    TBarName = ui->edtBarnName->text().trimmed();
    TSireReg = ui->cbxSire->currentText().trimmed();
    TDamBarn = ui->edtDamBarnName->text().trimmed();
    TCalfSex = SexOfScreen();
    EnsureSireNaming();
    const QString name = GetCalfAutoName();
    if (name != ui->edtCalfName->text()) {
        TFill fill(this);
        ui->edtCalfName->setText(name);
    }
    return name;
}

// ---------------------------------------------------------------------------------------
// The checks
// ---------------------------------------------------------------------------------------

QString TFrmManualApps::PassHint(AppField Which) const
{
    return FieldMessage(Which, 0);
}

QColor TFrmManualApps::CheckColour(const QWidget *Field) const
{
    return FSavedColor.value(Field, m_window);
}

void TFrmManualApps::PaintField(QWidget *Field, const QColor &Colour)
{
    // A disabled field keeps the look of a disabled field.
    QPalette pal = Field->palette();
    const bool button = qobject_cast<QComboBox *>(Field) && !static_cast<QComboBox *>(Field)->isEditable();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, Colour);
        if (button)
            pal.setColor(group, QPalette::Button, Colour);
    }
    Field->setPalette(pal);
}

void TFrmManualApps::SetFieldColour(QWidget *Field, const QColor &Colour)
{
    FSavedColor.insert(Field, Colour);
    // The focused field keeps the highlight; it gets the colour back when focus leaves.
    if (HighLite && Field->hasFocus())
        return;
    PaintField(Field, Colour);
}

void TFrmManualApps::SetHint(QWidget *Field, const QString &Hint)
{
    Field->setToolTip(ShortHint(Hint).toString());
    Field->setStatusTip(LongHint(Hint).toString());
    if (Field->hasFocus())
        ui->StatusBar->showMessage(Field->statusTip());
}

void TFrmManualApps::ShowMessage(QWidget *Field, const QString &Hint, bool Failed, int Slot)
{
    SetFieldColour(Field, Failed ? QColor::fromRgb(IncompleteColour) : m_window);
    SetHint(Field, Hint);
    ErrMsgs[size_t(Slot)] = Failed ? Hint : QString();
}

void TFrmManualApps::ShowCheck(QWidget *Field, AppField Which, int Result, const FieldCase &Case, int Slot)
{
    const QString hint = Result == 0 ? PassHint(Which) : FieldMessage(Which, Result, Case);
    SetFieldColour(Field, FieldColour(Which, Result, Case, m_window));
    SetHint(Field, hint);
    ErrMsgs[size_t(Slot)] = Result == 0 ? QString() : hint;
}

bool TFrmManualApps::ReadDate(TDateButtonEdit *Edit, int Slot, QDate &Date)
{
    bool ok = true;
    Date = Edit->Date(&ok);
    if (ok)
        return true;
    // Text that is not a date: the field says so, and the rule's level is a failure.
    ShowMessage(Edit, tr("Invalide date or date format: Please Use 'MM/DD/YYYY' as date format"), true, Slot);
    switch (Slot) {
    case 2:
        ErrApp02 = 1;
        break;
    case 10:
        ErrApp10 = 1;
        break;
    case 12:
        ErrApp12 = 1;
        break;
    case 13:
        ErrApp13 = 1;
        break;
    case 14:
        ErrApp14 = 1;
        break;
    case 17:
        ErrApp17 = 1;
        break;
    default:
        break;
    }
    return false;
}

void TFrmManualApps::ValidateManagementID()
{
    const QString text = ui->edtManagementID->text().trimmed();
    const int level = ValidateMngmntID(text);
    FieldCase fc;
    fc.MngmtFault = CheckManagementID(text);
    ShowCheck(ui->edtManagementID, AppField::ManagementID, level, fc, 1);
    if (level == 0) {
        TCounCod = CodeOf(ui->cbxCountry);
        TAccSets = ui->ckbUseAccountIDSettings->isChecked();
        TIDOptio = ui->cbxIDOption->currentIndex();
        QString national = ui->edtAmID->text().trimmed();
        try {
            national = CalculateNationalID(national, Number(text));
        } catch (const EConvertError &e) {
            TarvoLogWriteLn(QStringLiteral("CalculateNationalID: ") + e.englishText());
            NalIsCal = false;
        }
        if (national != ui->edtAmID->text().trimmed())
            ui->edtAmID->setText(national);
        ui->edtAmID->setEnabled(NalIsCal ? TagSerPr == 0 || TagSerPr == 1 : true);
    }
    GetCalfName();
}

void TFrmManualApps::ValidateBirthDate()
{
    QDate birth;
    if (!ReadDate(ui->bedtBirthDate, 2, birth))
        return;
    TDatBirt = birth;
    ShowCheck(ui->bedtBirthDate, AppField::BirthDate, IsValidBirthDate(birth), {}, 2);
}

void TFrmManualApps::ValidateBarnName()
{
    TBarName = ui->edtBarnName->text().trimmed();
    TTypNmbr = VHidType;
    TNamSets = ui->ckbUseAccountNamingSettings->isChecked();
    IsValidBarnName(TBarName, TTypNmbr, TNamSets);
    ShowCheck(ui->edtBarnName, AppField::BarnName, FieldResults[3], {}, 3);
    GetCalfName();
}

void TFrmManualApps::ValidateUSDA()
{
    TUSDACod = ui->edtUSDA->text().trimmed();
    ShowCheck(ui->edtUSDA, AppField::USDATag, IsValidUSDA(TUSDACod), {}, 4);
}

void TFrmManualApps::ValidateAMID()
{
    TAccSets = ui->ckbUseAccountIDSettings->isChecked();
    TIDOptio = ui->cbxIDOption->currentIndex();
    TCounCod = CodeOf(ui->cbxCountry);
    TNatCode = ui->edtAmID->text().trimmed();
    NatCod = Number(TNatCode);
    int result = 0;
    try {
        result = IsValidNationalID(TAccSets, TIDOptio, Number(ui->edtManagementID->text()), TNatCode);
    } catch (const EConvertError &) {
        result = ErrApp05 = 1;
    }
    FieldResults[5] = result;
    ShowCheck(ui->edtAmID, AppField::NationalID, result, {}, 5);
}

void TFrmManualApps::ValidateCalfName()
{
    const QString name = GetCalfName();
    TCalfNam = name;
    TCalfExt = ui->edtCalfNameExt->text().trimmed();
    TFullNam = TCalfNam + TCalfExt;
    TNamSets = ui->ckbUseAccountNamingSettings->isChecked();
    TRegType = RegTypeOfScreen();
    FieldCase fc;
    fc.RegType = TRegType;
    ShowCheck(ui->edtCalfName, AppField::CalfName, NameDiagnostic(TFullNam), fc, 6);
}

void TFrmManualApps::ValidateSire()
{
    const QString typed = ui->cbxSire->currentText().trimmed().toUpper();
    TSireReg = typed;
    TTypNmbr = VHidType;
    QString label;
    const int result = SireIDDiagnostic(typed, ui->cbxSire, &label, true);
    SireCod = BreCod;
    if (result == 0 && !typed.isEmpty()) {
        // The sire as the lists know it.
        const QString key = LoadASire(typed.size() == 15 ? NormalizeRegistration(typed) : typed);
        if (!key.isEmpty() && key != ui->cbxSire->currentText().trimmed() && !ui->cbxSire->hasFocus())
            ui->cbxSire->setEditText(key);
        SireCod = BreCod;
    }
    ui->lblSireDescription->setText(typed.isEmpty() ? QString() : label);
    ShowCheck(ui->cbxSire, AppField::ServiceSire, result, {}, 7);
    TSireReg = ui->cbxSire->currentText().trimmed();
    GetCalfName();
}

void TFrmManualApps::SelectCountryOfId(const QString &Id, QComboBox *Countries)
{
    if (Id.size() == 15 && IsValidIsoText(Id)) {
        const QString name = GetIsoCode(Id.left(3));
        const int index = name.isEmpty() ? -1 : Countries->findText(name);
        if (index >= 0)
            Countries->setCurrentIndex(index);
    }
    if (Countries->currentIndex() < 0)
        SelectCode(Countries, QStringLiteral("USA"));
}

void TFrmManualApps::ValidateDamID()
{
    const QString id = ui->edtDamID->text().trimmed();
    TAcDamID = id;
    TRegType = RegTypeOfScreen();
    TAccNmbr = AccountOfScreen();
    SelectCountryOfId(id, ui->cbxDamCountry);
    ui->cbxDamCountry->setEnabled(id.size() <= 10);
    ui->lblDamCountry->setEnabled(id.size() <= 10);
    TDamCtry = CodeOf(ui->cbxDamCountry);
    TarvoLogWriteLn(QStringLiteral("**** Enter TFrmManualApps.ValidateDamID    TAcDamID : ") + id);
    const int result = DamIDLevel(id);
    const QString hint = FieldMessage(AppField::DamID, result);
    SetFieldColour(ui->edtDamID, FieldColour(AppField::DamID, result, {}, m_window));
    SetHint(ui->edtDamID, hint);
    // An unknown dam (level 1) is a warning: it fills the slot too.
    ErrMsgs[8] = hint != FieldMessage(AppField::DamID, 0) ? hint : QString();
}

void TFrmManualApps::ValidateDamBarn()
{
    TTypNmbr = VHidType;
    TDamBarn = ui->edtDamBarnName->text().trimmed();
    TNamSets = ui->ckbUseAccountNamingSettings->isChecked();
    TCalfSex = SexOfScreen();
    TMngmtId = ui->edtManagementID->text().trimmed();
    TSireReg = ui->cbxSire->currentText().trimmed();
    TBarName = ui->edtBarnName->text().trimmed();
    IsValidDamBarn(TDamBarn, TTypNmbr, TNamSets);
    ShowCheck(ui->edtDamBarnName, AppField::DamBarnName, FieldResults[9], {}, 9);
    GetCalfName();
}

void TFrmManualApps::ValidateServiceDate()
{
    QDate service, previous, birth;
    bool ok = true;
    birth = ui->bedtBirthDate->Date(&ok);
    previous = ui->bedtPreviousServiceDate->Date(&ok);
    if (!ReadDate(ui->bedtServiceDate, 10, service)) {
        ChckDate = false;
        return;
    }
    TNumCalv = ui->edtNumCalves->currentIndex() + 1;
    TBreeTyp = BreedingTypeOfScreen();
    TRegType = RegTypeOfScreen();
    TDatIsOK = ui->ckbDateIsOK->isChecked();
    TPrevDat = previous;
    TSerDate = service;
    TDatBirt = birth;
    const int level = ServiceDateLevel(TNumCalv, TBreeTyp, TRegType, TDatIsOK, TPrevDat, TSerDate, TDatBirt);
    ShowCheck(ui->bedtServiceDate, AppField::ServiceDate, level, {}, 10);
}

void TFrmManualApps::ValidatePreviousSire()
{
    const QString typed = ui->cbxPreviousSire->currentText().trimmed().toUpper();
    TPrevSir = typed;
    TBreeTyp = BreedingTypeOfScreen();
    TRegType = RegTypeOfScreen();
    QString label;
    const int result = PrevSireIDDiagnostic(typed, ui->cbxPreviousSire, &label, TRegType);
    ui->lblPreviousSireDescription->setText(typed.isEmpty() ? QString() : label);
    FieldCase fc;
    fc.RegType = TRegType;
    ShowCheck(ui->cbxPreviousSire, AppField::PreviousSire, result, fc, 11);
}

void TFrmManualApps::ValidatePreviousServiceDate()
{
    QDate previous;
    if (!ReadDate(ui->bedtPreviousServiceDate, 12, previous))
        return;
    bool ok = true;
    TDatBirt = ui->bedtBirthDate->Date(&ok);
    TPrevDat = previous;
    TBreeTyp = BreedingTypeOfScreen();
    const int level = IsValidPreviousDate(RegTypeOfScreen(), TPrevDat, TDatBirt);
    ShowCheck(ui->bedtPreviousServiceDate, AppField::PreviousServiceDate, level, {}, 12);
}

void TFrmManualApps::ValidateRecoveryDate()
{
    QDate recovery, transfer;
    bool ok = true;
    transfer = ui->bedtTransferDate->Date(&ok);
    TDatBirt = ui->bedtBirthDate->Date(&ok);
    TSerDate = ui->bedtServiceDate->Date(&ok);
    if (!ReadDate(ui->bedtRecoveryDate, 13, recovery))
        return;
    TRecDate = recovery;
    TTranDat = transfer;
    TBreeTyp = BreedingTypeOfScreen();
    TETFrozn = ui->ckbETFrozen->isChecked();
    // The rule of the batch rating: an empty transfer or recovery date is not judged.
    const int level = IsValidRecoveryDate(TRecDate, TTranDat);
    TarvoLogWriteLines({QStringLiteral("TRecDate : ") + ShortDateText(TRecDate),
                        QStringLiteral("TTranDat : ") + ShortDateText(TTranDat),
                        QStringLiteral("theLevel : ") + QString::number(level)});
    FieldCase fc;
    fc.ETFrozen = TETFrozn;
    ShowCheck(ui->bedtRecoveryDate, AppField::RecoveryDate, level, fc, 13);
}

void TFrmManualApps::ValidateTransferDate()
{
    QDate transfer, recovery;
    bool ok = true;
    recovery = ui->bedtRecoveryDate->Date(&ok);
    TDatBirt = ui->bedtBirthDate->Date(&ok);
    TSerDate = ui->bedtServiceDate->Date(&ok);
    if (!ReadDate(ui->bedtTransferDate, 14, transfer))
        return;
    TTranDat = transfer;
    TRecDate = recovery;
    TNumCalv = ui->edtNumCalves->currentIndex() + 1;
    TBreeTyp = BreedingTypeOfScreen();
    TETFrozn = ui->ckbETFrozen->isChecked();
    const int level = IsValidTransferDate(TNumCalv, TRecDate, TDatBirt, TTranDat);
    if (level == 0 || !TDatBirt.isValid()) {
        ShowCheck(ui->bedtTransferDate, AppField::TransferDate, level, {}, 14);
        return;
    }
    // The hint names the accepted window: 304 to 244 days before the birth.
    const QString hint =
        FieldMessage(AppField::TransferDate, level) + u' ' +
        tr("Enter Dates between %1 and %2.")
            .arg(ShortDateText(TDatBirt.addDays(-304)), ShortDateText(TDatBirt.addDays(-244)));
    ShowMessage(ui->bedtTransferDate, hint, true, 14);
}

void TFrmManualApps::ValidateAspirationDate()
{
    QDate aspiration;
    bool ok = true;
    TRecDate = ui->bedtRecoveryDate->Date(&ok);
    if (!ReadDate(ui->bedtAspirationDate, 17, aspiration))
        return;
    TAspDate = aspiration;
    TBreeTyp = BreedingTypeOfScreen();
    ShowCheck(ui->bedtAspirationDate, AppField::AspirationDate, IsValidAspirationDate(TAspDate, TRecDate), {},
              17);
}

void TFrmManualApps::ValidateRecipientID()
{
    const QString id = ui->edtRecipientID->text().trimmed();
    TRecipID = id;
    TRegType = RegTypeOfScreen();
    TBreeTyp = BreedingTypeOfScreen();
    const bool embryo = ui->edtRecipientID->isEnabled();
    if (embryo)
        SelectCountryOfId(id, ui->cbxRecipientCountry);
    ui->cbxRecipientCountry->setEnabled(embryo && id.size() <= 10);
    const int result = IsValidRecipID(id);
    const QString message = result == 0 ? QString() : FieldMessage(AppField::RecipientID, result);
    ShowMessage(ui->edtRecipientID, message.isEmpty() ? FieldMessage(AppField::RecipientID, 0) : message,
                !message.isEmpty(), 15);
}

void TFrmManualApps::RecolourTransferDates()
{
    const QColor orange = QColor::fromRgb(IncompleteColour);
    SetFieldColour(ui->bedtRecoveryDate, ErrApp13 == 1 ? orange : m_window);
    SetFieldColour(ui->bedtTransferDate, ErrApp14 == 1 ? orange : m_window);
    SetFieldColour(ui->bedtAspirationDate, ErrApp17 == 1 ? orange : m_window);
}

// ---------------------------------------------------------------------------------------
// Sire entry
// ---------------------------------------------------------------------------------------

void TFrmManualApps::SireTyping(int Which)
{
    if (m_filling > 0)
        return;
    (Which == 1 ? ui->lblSireDescription : ui->lblPreviousSireDescription)->clear();
    ThisBtn = Which;
    UpdateButtons();
}

void TFrmManualApps::SireIsSelected(int Which)
{
    if (m_filling > 0 || !m_pending || !m_showData)
        return;
    ThisBtn = Which;
    FieldChanged(Which == 1 ? ui->cbxSire : ui->cbxPreviousSire);
}

void TFrmManualApps::SireExit(int Which, bool UserAction)
{
    QComboBox *field = Which == 1 ? ui->cbxSire : ui->cbxPreviousSire;
    const QString text = field->currentText().trimmed().toUpper();
    if (text.isEmpty() || !m_pending || !m_showData) {
        FieldChanged(field);
        return;
    }
    ThisBtn = Which;
    MultipleSiresFound = false;
    const bool inUser = FoundSire(text, UserSiresTable);
    const bool inMaster =
        !inUser && FoundSire(text, MasterSiresTable) && GetSireCount(text, MasterSiresTable) == 1;
    if (!inUser && !inMaster &&
        GetSireCountContaining(text, UserSiresTable) + GetSireCountContaining(text, MasterSiresTable) > 0) {
        // Part of several codes: the user picks the sire from the lists.
        MultipleSiresFound = true;
        FieldChanged(field);
        if (UserAction)
            QTimer::singleShot(0, this, [this, Which, text] { OpenSireList(Which, text); });
        return;
    }
    if (VNewRecd && !inUser && (IsValidNAABID(text) || IsNumerical(text))) {
        // A sire the user's list does not have is offered for adding.
        const bool naab = IsValidNAABID(text);
        AddNewSire(naab ? ExpandNAAB(text) : QString(), naab ? QString() : text, this);
        TFrmNewSire::VNewRecd = true;
        if (TranSire) {
            TFrmNewSire adder;
            adder.UpdateSiresTable();
            LoadSiresBox();
        } else if (UserAction) {
            QTimer::singleShot(0, this, [] {
                TFrmNewSire::VNewRecd = true;
                OpenShared<TFrmNewSire>();
            });
        }
    }
    FieldChanged(field);
}

// ---------------------------------------------------------------------------------------
// Date entry
// ---------------------------------------------------------------------------------------

void TFrmManualApps::DateChange(TDateButtonEdit *Edit)
{
    if (m_filling > 0 || m_refreshing)
        return;
    bool ok = true;
    Edit->Date(&ok);
    if (!ok) {
        UpdateButtons(); // half a date: judged when the field is left
        return;
    }
    FieldChanged(Edit);
}

void TFrmManualApps::DateExit(TDateButtonEdit *Edit)
{
    if (!m_showData)
        return;
    bool ok = true;
    const QDate date = Edit->Date(&ok);
    const bool embryo =
        Edit == ui->bedtRecoveryDate || Edit == ui->bedtTransferDate || Edit == ui->bedtAspirationDate;
    if (!ok) {
        const QString message = tr("Invalide date or date format: Please Use 'MM/DD/YYYY' as date format");
        if (m_pending)
            FieldChanged(Edit); // marks the field and its slot
        if (Edit == ui->bedtBirthDate)
            ErrorMessage(this, message);
        else
            InfoMessage(this, message);
        QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (!embryo && date.isValid() && Edit->text() != ShortDateText(date)) {
        TFill fill(this);
        Edit->SetDate(date);
    }
    if (!m_pending)
        return;
    FieldChanged(Edit);
    if (Edit == ui->bedtBirthDate) {
        if (!ErrMsgs[2].isEmpty()) {
            ErrorMessage(this, LongHint(ErrMsgs[2]).toString());
            QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(Qt::OtherFocusReason); });
        }
    } else if (Edit == ui->bedtServiceDate) {
        if (ErrMsgs[10] == FieldMessage(AppField::ServiceDate, 1))
            InfoMessage(this, LongHint(ErrMsgs[10]).toString());
        Edit->HideCalendar();
    } else if (Edit == ui->bedtPreviousServiceDate) {
        if (!ErrMsgs[12].isEmpty())
            InfoMessage(this, LongHint(ErrMsgs[12]).toString());
        Edit->HideCalendar();
    } else {
        RecolourTransferDates();
        timerForTransferTypeDates->start();
    }
}

QDate TFrmManualApps::GetDefaultDateForCalendar(TDateButtonEdit *Edit) const
{
    bool ok = true;
    const QDate birth = ui->bedtBirthDate->Date(&ok);
    if (Edit == ui->bedtBirthDate || !birth.isValid())
        return QDate::currentDate();
    if (Edit == ui->bedtServiceDate)
        return birth.addDays(-270);
    if (Edit == ui->bedtPreviousServiceDate) {
        const QDate service = ui->bedtServiceDate->Date(&ok);
        return service.isValid() ? birth.addDays(-290) : QDate::currentDate();
    }
    return birth.addDays(-244); // recovery, transfer and aspiration dates
}

void TFrmManualApps::ShowCalendar(TDateButtonEdit *Edit)
{
    bool ok = true;
    QDate at = Edit->Date(&ok);
    if (!ok) {
        InfoMessage(this, tr("Please enter a valid date"));
        {
            TFill fill(this);
            Edit->clear();
        }
        SetFieldColour(Edit, QColor::fromRgb(IncompleteColour));
        Edit->setFocus();
        return;
    }
    if (Edit == ui->bedtBirthDate && !ErrMsgs[2].isEmpty()) {
        Edit->SetDate(QDate::currentDate());
        at = QDate::currentDate();
    }
    if (!at.isValid())
        at = GetDefaultDateForCalendar(Edit);
    Edit->ShowCalendar(at);
}

void TFrmManualApps::FieldExit(QWidget *Field, Qt::FocusReason Reason)
{
    if (m_filling > 0 || m_refreshing || m_closed)
        return;
    // Leaving for another window or a pop-up is not leaving the field.
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason)
        return;
    if (auto *date = qobject_cast<TDateButtonEdit *>(Field)) {
        DateExit(date);
    } else if (Field == ui->edtManagementID) {
        FieldChanged(ui->edtManagementID);
    } else if (Field == ui->cbxSire || Field == ui->cbxPreviousSire) {
        SireExit(Field == ui->cbxSire ? 1 : 2, true);
    }
}

bool TFrmManualApps::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (w && !w->statusTip().isEmpty())
            ui->StatusBar->showMessage(w->statusTip());
        else if (w && !w->toolTip().isEmpty())
            ui->StatusBar->showMessage(w->toolTip());
        if (w && HighLite && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) &&
            !qobject_cast<QComboBox *>(w->parentWidget()))
            PaintField(w, HighlightColour());
        break;
    case QEvent::FocusOut:
        if (w && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) &&
            !qobject_cast<QComboBox *>(w->parentWidget())) {
            if (HighLite)
                PaintField(w, CheckColour(w));
            FieldExit(w, static_cast<QFocusEvent *>(event)->reason());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == ui->lblRecoveryDate || watched == ui->lblTransferDate ||
            watched == ui->lblAspirationDate)
            RecolourTransferDates();
        break;
    case QEvent::MouseMove:
        if (watched == ui->gbxTransferType)
            SetFieldColour(ui->bedtRecoveryDate,
                           ErrApp13 == 1 ? QColor::fromRgb(IncompleteColour) : m_window);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Values of the controls
// ---------------------------------------------------------------------------------------

QString TFrmManualApps::AccountOfScreen() const
{
    return CodeOf(ui->cbxBillingAccount);
}

int TFrmManualApps::RegTypeOfScreen() const
{
    const int id = m_regType->checkedId();
    return id < 0 ? 1 : id;
}

int TFrmManualApps::BreedingTypeOfScreen() const
{
    const int id = m_breeding->checkedId();
    return id < 0 ? BreedAI : id;
}

void TFrmManualApps::SetRegType(int Type)
{
    if (QAbstractButton *b = m_regType->button(Type); b && !b->isChecked()) {
        TFill fill(this);
        b->setChecked(true);
    }
}

QString TFrmManualApps::SexOfScreen() const
{
    return ui->rbtSexMale->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
}

QString TFrmManualApps::ErrMsg(int Slot) const
{
    return Slot >= 1 && Slot <= 17 ? ErrMsgs[size_t(Slot)] : QString();
}
