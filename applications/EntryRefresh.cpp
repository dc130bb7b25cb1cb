/*
 * Checks the manual entry screen's fields against the application rules and shows the outcome.
 * FieldsValidations is the main pass: it first sets which controls are enabled from the account,
 * registry and breeding choices, then runs each field's Validate method. Each of these copies the
 * widget into the global T working copies, asks a rules function for a level and hands it to
 * ShowCheck or ShowMessage, which paint the field, set its hints and keep its message in ErrMsgs
 * by slot. SetFieldColour records every colour in FSavedColor so that MarkPages can mark each tab
 * holding a flagged field, and GetVerificationString joins the slots later. The counter m_filling
 * is shared with the screen by reference and is raised inside each TCountedScope while the
 * refresher sets controls itself.
 */
#include "EntryRefresh.h"
#include "ui_ManualApplicationsForm.h"

#include "EntryWidgets.h"
#include "ManualApplications.h"
#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rating/ApplicationRating.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"
#include "tags/TagTypes.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QTabWidget>

void EnsureSireNaming()
{
    // The hook is installed only when none is set, so one provided elsewhere stays; GetCalfName
    // calls this before every generated name.
    if (!SireNameForCalfName)
        SireNameForCalfName = [](const QString &code) { return GetSireInfo(code, false, true); };
}

TEntryRefresh::TEntryRefresh(Ui::TFrmManualApps *Ui, int &Filling) : ui(Ui), m_filling(Filling)
{
    // Window, the management ID field's base colour at construction, is the no-problem colour: the
    // default in FSavedColor and the colour every passed check returns to.
    Window = ui->edtManagementID->palette().color(QPalette::Base);
}

void TEntryRefresh::ResetChecks()
{
    // A record starts without the levels, messages and colours of the one shown before it.
    ClearErrorLevels();
    // Levels, flags and message slots are emptied, and the checked fields are painted with Window,
    // so MarkPages drops the tab marks as the colours change back.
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
        SetFieldColour(w, Window);
    ForgetDuplicate();
}

QString TEntryRefresh::GetVerificationString(const QString &Duplicate, bool Pending, bool Submitted) const
{
    // Each item gets "* " and items are joined by a blank line. For example, a submitted pending
    // record with one slot message gives the submitted note, an empty line, then "* " and that
    // message's long hint. When not pending, only the note can appear, and with neither flag the
    // result is empty.
    QStringList items;
    if (Submitted)
        items << tr("NOTE: This application has already been submitted.");
    if (Pending) {
        if (!Duplicate.isEmpty())
            items << tr("INCOMPLETE: ") + Duplicate;
        // Slots 1 to 17 are read in order and slot 0 never is, so ErrMsgs must hold at least 18
        // entries.
        for (int slot = 1; slot <= 17; ++slot)
            if (!ErrMsgs[size_t(slot)].isEmpty())
                items << LongHint(ErrMsgs[size_t(slot)]).toString();
        if (const QString tagTexts = TagTypeTextsMessage(VHidType); !tagTexts.isEmpty())
            items << tagTexts;
        if (PrefixOK && NamePref.trimmed().isEmpty())
            items << tr(
                "INCOMPLETE: Tag requires prefix, but your account settings do not have a farm prefix");
    }
    for (QString &item : items)
        item.prepend(QStringLiteral("* "));
    return items.join(QStringLiteral("\n\n"));
}

QString TEntryRefresh::DuplicateDescriptionString(bool KeyIsNew)
{
    // Only a record whose key is new is looked up; a faulty management ID or a missing account
    // also gives an empty text without a database query.
    if (!KeyIsNew)
        return QString();
    const QString mngmt = ui->edtManagementID->text().trimmed();
    const QString acc = AccountOfScreen();
    if (CheckManagementID(mngmt) != MngmtIdFault::None || acc.isEmpty())
        return QString();
    // The answer is cached under management ID and account joined by "|", for example
    // "123456|1001", so the database is asked again only when either part changes or after
    // ForgetDuplicate.
    const QString key = mngmt + u'|' + acc;
    if (key != m_dupKey) {
        const QString id = ui->edtAmID->text().trimmed();
        m_dupFailed = false;
        // The ID is split as ControlsToRecord stores it: more than 14 characters go as the RFID,
        // otherwise as the AmID.
        m_dupResult = IsDuplicatedApplication(mngmt, acc, id.size() > 14 ? QString() : id,
                                              id.size() > 14 ? id : QString(), TagSerPr == 2 || TagSerPr == 3,
                                              &m_dupFailed);
        m_dupKey = key;
    }
    QString text;
    // A failed query takes precedence over a found duplicate.
    if (m_dupFailed)
        text =
            tr("The database could not be asked whether this calf is already entered: the application cannot "
               "be saved until it can.");
    else if (m_dupResult)
        text = DuplicateApplicationText();
    // The field is coloured and hinted only when there is text; an empty result leaves what
    // ValidateManagementID set.
    if (!text.isEmpty()) {
        SetFieldColour(ui->edtManagementID, QColor::fromRgb(IncompleteColour));
        SetHint(ui->edtManagementID, text);
    }
    return text;
}

void TEntryRefresh::FieldsValidations(QWidget *Source)
{
    // The extension is set first, from colour (0 for black and white, 1 otherwise), calf count,
    // breeding type and embryo type, so ValidateCalfName below reads the current one.
    ui->edtCalfNameExt->setText(GetCalfAutoNameExt(ui->rbtBlackWhite->isChecked() ? 0 : 1,
                                                   ui->edtNumCalves->currentIndex() + 1,
                                                   BreedingTypeOfScreen(), ui->cbxETType->currentIndex()));
    // With the account's naming settings and NameOptn 1, the name is always generated, so the
    // field is disabled.
    const bool autoNamed = ui->ckbUseAccountNamingSettings->isChecked() && NameOptn == 1;
    ui->edtCalfName->setEnabled(!autoNamed);
    ui->lblCalfName->setEnabled(!autoNamed);
    // The enabling steps run before the checks because ValidateTagType fixes VHidType, which
    // ValidateBarnName, ValidateSire and ValidateDamBarn copy into TTypNmbr.
    DisplayRegistrySettings(Source);
    DisplayAccountSettings();
    // ValidateBreedingType below sets the same controls again for ET or IVF, and its setting is
    // the one that stands.
    DisplayTransferType(BreedingTypeOfScreen() > BreedNS);
    ValidateTagType();
    // Only an edit of the management ID or account drops the cached duplicate answer and rechecks
    // the ID; other sources keep that field's colour and slot 1.
    if (Source == ui->edtManagementID || Source == ui->cbxBillingAccount) {
        ForgetDuplicate(); // the key was typed: ask again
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
        // The returned level of IsValidPreviousDate is dropped here; an unreadable or empty
        // previous date clears VSirIsOK instead, and ValidateServiceDate runs with that state.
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

void TEntryRefresh::DisplayRegistrySettings(QWidget *Source)
{
    // SirDamCor comes from ValidateSireDam, which must have run for the current sire and dam.
    const bool ticked = ui->ckbUseAccountRegistrySettings->isChecked();
    if (SirDamCor) {
        ui->rgpRegistrationType->setEnabled(!ticked);
        ui->cbxPedigreeRequest->setEnabled(!ticked);
        ui->lblPedigreeRequest->setEnabled(!ticked);
        // When ticked, the account's registration and pedigree request are copied in; when
        // unticked, the working TRegType is restored, unless the user just clicked a registration
        // button, whose choice would otherwise be undone.
        if (ticked) {
            SetRegType(RegnType);
            SetIndex(ui->cbxPedigreeRequest, HPedRqst);
        } else if (Source != ui->rgpRegistrationType) {
            SetRegType(TRegType);
        }
    } else {
        // Without a sire/dam match the type is fixed at 2; ValidateSireDam has also unticked the
        // box, and RegTypeOfScreen then gives 2, so the Basic step below is skipped.
        ui->rgpRegistrationType->setEnabled(false);
        ui->cbxPedigreeRequest->setEnabled(false);
        ui->lblPedigreeRequest->setEnabled(false);
        SetRegType(2);
    }
    // For example, unticked with Basic checked gives RegTypeOfScreen 0, so pedigree request index
    // 2 is chosen and locked.
    if (!ticked && RegTypeOfScreen() == 0) {
        // A Basic registration chosen here asks for no pedigrees.
        SetIndex(ui->cbxPedigreeRequest, 2);
        ui->cbxPedigreeRequest->setEnabled(false);
    }
}

void TEntryRefresh::DisplayAccountSettings()
{
    const bool ticked = ui->ckbUseAccountIDSettings->isChecked();
    ui->cbxIDOption->setEnabled(!ticked);
    ui->lblIDOption->setEnabled(!ticked);
    ui->btnIdentificationOptions->setEnabled(!ticked);
    // VAccSets follows the box on every pass.
    VAccSets = ticked;
    // When ticked, every ID control takes the account's default, and the option index also goes to
    // PrevIDOption and VIDOptio.
    if (ticked) {
        SetIndex(ui->cbxIDOption, IDOption);
        PrevIDOption = IDOption;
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
        // Tag types are loaded only into an empty list, so a chosen type survives later passes.
        if (ui->cbxTagType->count() == 0)
            LoadTagTypesBox(VHidType, ui->cbxTagType);
    }
    // EnableSomeControls may enable the tag type list, so with account settings it is disabled
    // again afterwards.
    EnableSomeControls();
    if (ticked)
        ui->cbxTagType->setEnabled(false);
}

void TEntryRefresh::EnableSomeControls()
{
    // Tag controls are enabled for a tag ID option or when tags are ordered. A tag option forbids
    // separate ordering and is the only case that allows a certificate, and each box disabled here
    // is also unticked.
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
    // Tattoo lists are enabled only with option 5, and freeze lists only with option 7.
    ui->cbxTattooLeftEar->setEnabled(option == 5);
    ui->cbxTattooRightEar->setEnabled(option == 5);
    ui->lblTattoos->setEnabled(option == 5);
    ui->cbxFreezeLeftSide->setEnabled(option == 7);
    ui->cbxFreezeRightSide->setEnabled(option == 7);
    ui->lblFreezes->setEnabled(option == 7);
}

void TEntryRefresh::ValidateSireDam(bool Pending)
{
    // The counter stays raised for the whole method, so the checkbox changes below count as the
    // refresher's own.
    TCountedScope quiet(m_filling);
    // The breed of the sire as the lists know it now.
    const QString sire = ui->cbxSire->currentText().trimmed();
    LoadASire(sire);
    SireCod = BreCod;
    // LoadASire leaves the sire's breed in BreCod. The sire, that breed, the dam's breed and
    // RegnType then decide SirDamCor.
    SirDamCor = !IsNotCorvanta(sire, SireCod, CodeOf(ui->cbxDamBreed), RegnType);
    // No match unticks and locks the registry box; a match restores TRegSets and leaves the box
    // changeable only while Pending is true.
    if (!SirDamCor) {
        ui->ckbUseAccountRegistrySettings->setChecked(false);
        ui->ckbUseAccountRegistrySettings->setEnabled(false);
    } else {
        ui->ckbUseAccountRegistrySettings->setChecked(TRegSets);
        ui->ckbUseAccountRegistrySettings->setEnabled(Pending);
    }
}

void TEntryRefresh::ValidateTagType()
{
    const QString sex = SexOfScreen();
    if (ui->ckbUseAccountIDSettings->isChecked()) {
        // With account ID settings and TagAssPr 2 or 3, the type is assigned from registration,
        // management ID, sex, dam and sire; other TagAssPr values use the account's ATagType.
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
    // The description reads Descripn and the tag globals after LoadTagTypesValues; an empty type
    // or description gives "(NONE)" and the no-tag text in all three places.
    const bool none = VHidType.trimmed().isEmpty() || Descripn.isEmpty();
    const QString description =
        none ? tr("No tag selected.")
             : AutoGenerateTagDescription(TagCount, TagFront, TagColor, TagSizer, TagBacks, Lbl1lin1,
                                          Lbl2lin1, Lbl1lin2, Lbl2lin2, CustTxt1, CustTxt2);
    ui->lblSumTagType->setText(none ? tr("(NONE)") : Descripn);
    ui->memSumTag->setPlainText(description);
    ui->memTagExplanation->setPlainText(description);
}

void TEntryRefresh::ValidateBreedingType()
{
    const int type = BreedingTypeOfScreen();
    const bool ns = type == BreedNS;
    const bool aiOrNs = type == BreedAI || ns;
    // The previous sire is hidden only for NS and enabled for AI and NS, so for ET and IVF it
    // stays visible but disabled.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->lblPreviousSire, ui->cbxPreviousSire, ui->btnEditPreviousSire,
                                          ui->lblPreviousSireDescription}) {
        w->setVisible(!ns);
        w->setEnabled(aiOrNs);
    }
    ui->lblPreviousServiceDate->setEnabled(aiOrNs);
    ui->bedtPreviousServiceDate->setEnabled(aiOrNs);
    // For NS, the two dates mark the end and the start of service.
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
    // AI and NS show no embryo type. ET or IVF without a choice take VAETType when it is a valid
    // index and the first item otherwise; for example, VAETType 5 in a list of three gives 0.
    if (aiOrNs) {
        ui->cbxETType->setCurrentIndex(-1);
    } else if (ui->cbxETType->currentIndex() < 0) {
        ui->cbxETType->setCurrentIndex(VAETType >= 0 && VAETType < ui->cbxETType->count() ? VAETType : 0);
    }
}

void TEntryRefresh::DisplayTransferType(bool Display)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->lblETType, ui->cbxETType, ui->lblRecoveryDate, ui->bedtRecoveryDate, ui->lblTransferDate,
             ui->bedtTransferDate, ui->lblRecipientID, ui->edtRecipientID, ui->lblRecipientCountry,
             ui->cbxRecipientCountry, ui->ckbETFrozen, ui->lblAspirationDate, ui->bedtAspirationDate,
             ui->ckbEtMultipleSires, ui->ckbEtMultipleDonors})
        w->setEnabled(Display);
    // ET uses the embryo fields except these three, which only IVF keeps enabled.
    if (BreedingTypeOfScreen() == BreedET)
        for (QWidget *w : std::initializer_list<QWidget *>{ui->lblAspirationDate, ui->bedtAspirationDate,
                                                           ui->ckbEtMultipleDonors})
            w->setEnabled(false); // IVF only
}

QString TEntryRefresh::GetCalfName()
{
    const QString typed = ui->edtCalfName->text().trimmed();
    // The Miss flags are reset on every call, even when no name is generated.
    MissMgID = MissBarn = MissSire = MissMale = MissFeml = MissDmBr = false;
    // A name is generated when the naming settings are ticked and either NameOptn is 1, or a farm
    // prefix exists and the field is empty; a typed name with a prefix is kept.
    const bool automatic = ui->ckbUseAccountNamingSettings->isChecked() &&
                           (NameOptn == 1 || (!NamePref.trimmed().isEmpty() && typed.isEmpty()));
    if (!automatic)
        return typed;
    // The working copies are refreshed from the screen before GetCalfAutoName runs.
    TCalfNam = typed;
    TMngmtId = ui->edtManagementID->text().trimmed();
    TBarName = ui->edtBarnName->text().trimmed();
    TSireReg = ui->cbxSire->currentText().trimmed();
    TDamBarn = ui->edtDamBarnName->text().trimmed();
    TCalfSex = SexOfScreen();
    EnsureSireNaming();
    const QString name = GetCalfAutoName();
    // The field is rewritten only when the name differs, and inside a counted scope so that the
    // change does not count as typing.
    if (name != ui->edtCalfName->text()) {
        TCountedScope quiet(m_filling);
        ui->edtCalfName->setText(name);
    }
    return name;
}

QString TEntryRefresh::PassHint(AppField Which) const
{
    return FieldMessage(Which, 0);
}

QColor TEntryRefresh::CheckColour(const QWidget *Field) const
{
    // A field never coloured counts as Window.
    return FSavedColor.value(Field, Window);
}

void TEntryRefresh::PaintField(QWidget *Field, const QColor &Colour)
{
    // A disabled field keeps the look of a disabled field.
    QPalette pal = Field->palette();
    // A non-editable combo box draws its face with the Button role, so that role is coloured too.
    const bool button = qobject_cast<QComboBox *>(Field) && !static_cast<QComboBox *>(Field)->isEditable();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, Colour);
        if (button)
            pal.setColor(group, QPalette::Button, Colour);
    }
    Field->setPalette(pal);
}

void TEntryRefresh::MarkPages()
{
    // A field wrong or incomplete outweighs one to verify.
    const auto rank = [](const QColor &Colour) {
        return Colour.rgb() == QColor::fromRgb(IncompleteColour).rgb() ? 0
               : Colour.rgb() == QColor::fromRgb(VerifyColour).rgb()   ? 2
                                                                       : 1;
    };
    for (int page = 0; page < ui->tabData->count(); ++page) {
        const QWidget *holder = ui->tabData->widget(page);
        QColor strongest;
        // Fields at Window are ignored; a field belongs to a page when the page widget is one of
        // its ancestors.
        for (auto it = FSavedColor.cbegin(); it != FSavedColor.cend(); ++it)
            if (it.value() != Window && holder->isAncestorOf(it.key()) &&
                (!strongest.isValid() || rank(it.value()) < rank(strongest)))
                strongest = it.value();
        // A page with no flagged field loses its icon and tooltip, so marks disappear as fields
        // are corrected.
        if (!strongest.isValid()) {
            ui->tabData->setTabIcon(page, QIcon());
            ui->tabData->setTabToolTip(page, QString());
            continue;
        }
        // The mark is a 12 by 12 antialiased circle in the strongest colour with a dark grey edge.
        QPixmap mark(12, 12);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(Qt::darkGray));
        painter.setBrush(strongest);
        painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        painter.end();
        ui->tabData->setTabIcon(page, QIcon(mark));
        ui->tabData->setTabToolTip(page, tr("Some fields on this page need attention."));
    }
}

void TEntryRefresh::SetFieldColour(QWidget *Field, const QColor &Colour)
{
    // MarkPages is rerun only when the recorded colour changes.
    const bool changed = FSavedColor.value(Field, Window) != Colour;
    FSavedColor.insert(Field, Colour);
    if (changed)
        MarkPages();
    // The focused field keeps the highlight; it gets the colour back when focus leaves.
    if (HighLite && Field->hasFocus())
        return;
    PaintField(Field, Colour);
}

void TEntryRefresh::SetHint(QWidget *Field, const QString &Hint)
{
    // ShortHint feeds the tooltip and LongHint the status tip; a focused field's status message is
    // shown at once because no focus change will bring it up.
    Field->setToolTip(ShortHint(Hint).toString());
    Field->setStatusTip(LongHint(Hint).toString());
    if (Field->hasFocus())
        ui->StatusBar->showMessage(Field->statusTip());
}

void TEntryRefresh::ShowMessage(QWidget *Field, const QString &Hint, bool Failed, int Slot)
{
    // A failure paints the incomplete colour and keeps Hint in the slot; a pass paints Window and
    // empties the slot, while the hint stays on the field.
    SetFieldColour(Field, Failed ? QColor::fromRgb(IncompleteColour) : Window);
    SetHint(Field, Hint);
    ErrMsgs[size_t(Slot)] = Failed ? Hint : QString();
}

void TEntryRefresh::ShowCheck(QWidget *Field, AppField Which, int Result, const FieldCase &Case, int Slot)
{
    // Any non-zero level keeps its message in the slot, and FieldColour picks the colour from the
    // level.
    const QString hint = Result == 0 ? PassHint(Which) : FieldMessage(Which, Result, Case);
    SetFieldColour(Field, FieldColour(Which, Result, Case, Window));
    SetHint(Field, hint);
    ErrMsgs[size_t(Slot)] = Result == 0 ? QString() : hint;
}

bool TEntryRefresh::ReadDate(TDateButtonEdit *Edit, int Slot, QDate &Date)
{
    bool ok = true;
    Date = Edit->Date(&ok);
    if (ok)
        return true;
    // Text that is not a date: the field says so, and the rule's level is a failure.
    ShowMessage(Edit, tr("Invalide date or date format: Please Use 'MM/DD/YYYY' as date format"), true, Slot);
    // Only slots 2, 10, 12, 13, 14 and 17 have an ErrApp level to set. Callers return on false, so
    // the rule and its ShowCheck are skipped.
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

void TEntryRefresh::ValidateManagementID()
{
    const QString text = ui->edtManagementID->text().trimmed();
    // The level comes from ValidateMngmntID, while the fault kind from CheckManagementID picks the
    // message.
    const int level = ValidateMngmntID(text);
    FieldCase fc;
    fc.MngmtFault = CheckManagementID(text);
    ShowCheck(ui->edtManagementID, AppField::ManagementID, level, fc, 1);
    if (level == 0) {
        TCounCod = CodeOf(ui->cbxCountry);
        TAccSets = ui->ckbUseAccountIDSettings->isChecked();
        TIDOptio = ui->cbxIDOption->currentIndex();
        // Only a passing management ID recomputes the national ID. On a conversion error the typed
        // ID stays, the error is logged and NalIsCal becomes false.
        QString national = ui->edtAmID->text().trimmed();
        try {
            national = CalculateNationalID(national, NumberOfText(text));
        } catch (const EConvertError &e) {
            TarvoLogWriteLn(QStringLiteral("CalculateNationalID: ") + e.englishText());
            NalIsCal = false;
        }
        if (national != ui->edtAmID->text().trimmed())
            ui->edtAmID->setText(national);
        // A calculated national ID is locked unless TagSerPr is 0 or 1; an uncalculated one is
        // always editable.
        ui->edtAmID->setEnabled(NalIsCal ? TagSerPr == 0 || TagSerPr == 1 : true);
    }
    // The calf name is refreshed at any level, since GetCalfName reads the management ID.
    GetCalfName();
}

void TEntryRefresh::SetNationalIDState()
{
    TCounCod = CodeOf(ui->cbxCountry);
    TAccSets = ui->ckbUseAccountIDSettings->isChecked();
    TIDOptio = ui->cbxIDOption->currentIndex();
    const QString shown = ui->edtAmID->text().trimmed();
    bool calculated = false;
    QString fromSeries;
    try {
        fromSeries = CalculateNationalID(CurrentTagContext(), shown,
                                         NumberOfText(ui->edtManagementID->text()), &calculated);
    } catch (const EConvertError &e) {
        TarvoLogWriteLn(QStringLiteral("CalculateNationalID: ") + e.englishText());
        calculated = false;
    }
    // The shown ID counts as calculated only when the series gives exactly that text; an empty
    // field or a conversion error leaves it editable.
    NalIsCal = calculated && !shown.isEmpty() && fromSeries == shown;
    ui->edtAmID->setEnabled(!NalIsCal || TagSerPr == 0 || TagSerPr == 1);
}

void TEntryRefresh::ValidateBirthDate()
{
    QDate birth;
    // An unreadable birth date stops here, and TDatBirt keeps its previous value.
    if (!ReadDate(ui->bedtBirthDate, 2, birth))
        return;
    TDatBirt = birth;
    ShowCheck(ui->bedtBirthDate, AppField::BirthDate, IsValidBirthDate(birth), {}, 2);
}

void TEntryRefresh::ValidateBarnName()
{
    TBarName = ui->edtBarnName->text().trimmed();
    TTypNmbr = VHidType;
    TNamSets = ui->ckbUseAccountNamingSettings->isChecked();
    // IsValidBarnName leaves its level in FieldResults[3], which is read right after;
    // ValidateDamBarn uses FieldResults[9] the same way.
    IsValidBarnName(TBarName, TTypNmbr, TNamSets);
    ShowCheck(ui->edtBarnName, AppField::BarnName, FieldResults[3], {}, 3);
    GetCalfName();
}

void TEntryRefresh::ValidateUSDA()
{
    TUSDACod = ui->edtUSDA->text().trimmed();
    ShowCheck(ui->edtUSDA, AppField::USDATag, IsValidUSDA(TUSDACod), {}, 4);
}

void TEntryRefresh::ValidateAMID()
{
    TAccSets = ui->ckbUseAccountIDSettings->isChecked();
    TIDOptio = ui->cbxIDOption->currentIndex();
    TCounCod = CodeOf(ui->cbxCountry);
    TNatCode = ui->edtAmID->text().trimmed();
    NatCod = NumberOfText(TNatCode);
    int result = 0;
    try {
        // A conversion error counts as level 1 and also sets ErrApp05.
        result = IsValidNationalID(TAccSets, TIDOptio, NumberOfText(ui->edtManagementID->text()), TNatCode);
    } catch (const EConvertError &) {
        result = ErrApp05 = 1;
    }
    FieldResults[5] = result;
    ShowCheck(ui->edtAmID, AppField::NationalID, result, {}, 5);
}

void TEntryRefresh::ValidateCalfName()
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

void TEntryRefresh::ValidateSire()
{
    // The sire is compared in upper case; a 15-character registration is normalized before
    // LoadASire returns the key the lists know.
    const QString typed = ui->cbxSire->currentText().trimmed().toUpper();
    TSireReg = typed;
    TTypNmbr = VHidType;
    QString label;
    const int result = SireIDDiagnostic(typed, ui->cbxSire, &label, true);
    SireCod = BreCod;
    if (result == 0 && !typed.isEmpty()) {
        // The sire as the lists know it.
        const QString key = LoadASire(typed.size() == 15 ? NormalizeRegistration(typed) : typed);
        // The text is replaced by that key only while the box has no focus, so typing is not
        // overwritten; TSireReg then takes whatever the box shows.
        if (!key.isEmpty() && key != ui->cbxSire->currentText().trimmed() && !ui->cbxSire->hasFocus())
            ui->cbxSire->setEditText(key);
        SireCod = BreCod;
    }
    ui->lblSireDescription->setText(typed.isEmpty() ? QString() : label);
    ShowCheck(ui->cbxSire, AppField::ServiceSire, result, {}, 7);
    TSireReg = ui->cbxSire->currentText().trimmed();
    GetCalfName();
}

void TEntryRefresh::SelectCountryOfId(const QString &Id, QComboBox *Countries)
{
    // A 15-character ISO ID selects the country named by its first three characters; when nothing
    // is chosen afterwards, the list falls back to USA.
    if (Id.size() == 15 && IsValidIsoText(Id)) {
        const QString name = GetIsoCode(Id.left(3));
        const int index = name.isEmpty() ? -1 : Countries->findText(name);
        if (index >= 0)
            Countries->setCurrentIndex(index);
    }
    if (Countries->currentIndex() < 0)
        SelectCode(Countries, QStringLiteral("USA"));
}

void TEntryRefresh::ValidateDamID()
{
    const QString id = ui->edtDamID->text().trimmed();
    TAcDamID = id;
    TRegType = RegTypeOfScreen();
    TAccNmbr = AccountOfScreen();
    SelectCountryOfId(id, ui->cbxDamCountry);
    // The country list is enabled only for IDs of up to 10 characters.
    ui->cbxDamCountry->setEnabled(id.size() <= 10);
    ui->lblDamCountry->setEnabled(id.size() <= 10);
    TDamCtry = CodeOf(ui->cbxDamCountry);
    TarvoLogWriteLn(QStringLiteral("**** Enter TFrmManualApps.ValidateDamID    TAcDamID : ") + id);
    const int result = DamIDLevel(id);
    if (result == 0 && ErrApp08 != 0) {
        // A Basic application without a dam ID: its rule passes the text, its level does not.
        ShowMessage(ui->edtDamID, tr("INCOMPLETE: A Dam ID is required for Basic registration."), true, 8);
        return;
    }
    const QString hint = FieldMessage(AppField::DamID, result);
    SetFieldColour(ui->edtDamID, FieldColour(AppField::DamID, result, {}, Window));
    SetHint(ui->edtDamID, hint);
    // An unknown dam (level 1) is a warning: it fills the slot too.
    ErrMsgs[8] = hint != FieldMessage(AppField::DamID, 0) ? hint : QString();
}

void TEntryRefresh::ValidateDamBarn()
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

void TEntryRefresh::ValidateServiceDate()
{
    QDate service, previous, birth;
    bool ok = true;
    birth = ui->bedtBirthDate->Date(&ok);
    previous = ui->bedtPreviousServiceDate->Date(&ok);
    // An unreadable service date also clears ChckDate.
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
    // ServiceDateLevel gets the calf count, breeding and registration type, the date-is-OK box and
    // all three dates from the working copies set just above.
    const int level = ServiceDateLevel(TNumCalv, TBreeTyp, TRegType, TDatIsOK, TPrevDat, TSerDate, TDatBirt);
    ShowCheck(ui->bedtServiceDate, AppField::ServiceDate, level, {}, 10);
}

void TEntryRefresh::ValidatePreviousSire()
{
    const QString typed = ui->cbxPreviousSire->currentText().trimmed().toUpper();
    TPrevSir = typed;
    TBreeTyp = BreedingTypeOfScreen();
    TRegType = RegTypeOfScreen();
    QString label;
    // The registration type feeds both the rule and, through FieldCase, the choice of message.
    const int result = PrevSireIDDiagnostic(typed, ui->cbxPreviousSire, &label, TRegType);
    ui->lblPreviousSireDescription->setText(typed.isEmpty() ? QString() : label);
    FieldCase fc;
    fc.RegType = TRegType;
    ShowCheck(ui->cbxPreviousSire, AppField::PreviousSire, result, fc, 11);
}

void TEntryRefresh::ValidatePreviousServiceDate()
{
    QDate previous;
    if (!ReadDate(ui->bedtPreviousServiceDate, 12, previous))
        return;
    bool ok = true;
    TDatBirt = ui->bedtBirthDate->Date(&ok);
    TPrevDat = previous;
    TBreeTyp = BreedingTypeOfScreen();
    // Unlike the call in FieldsValidations, this level is shown in slot 12.
    const int level = IsValidPreviousDate(RegTypeOfScreen(), TPrevDat, TDatBirt);
    ShowCheck(ui->bedtPreviousServiceDate, AppField::PreviousServiceDate, level, {}, 12);
}

void TEntryRefresh::ValidateRecoveryDate()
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
    // The dates and the level are logged on every pass.
    TarvoLogWriteLines({QStringLiteral("TRecDate : ") + ShortDateText(TRecDate),
                        QStringLiteral("TTranDat : ") + ShortDateText(TTranDat),
                        QStringLiteral("theLevel : ") + QString::number(level)});
    FieldCase fc;
    // ETFrozen lets FieldMessage word the message for a frozen embryo.
    fc.ETFrozen = TETFrozn;
    ShowCheck(ui->bedtRecoveryDate, AppField::RecoveryDate, level, fc, 13);
    // A frozen embryo's message names the recovery date it doubts (the English screen's).
    if (level == 1 && TETFrozn && !IsSpanish())
        ErrMsgs[13] = QStringLiteral("Verify: please double-check the recovery date.") +
                      ShortDateText(TRecDate) +
                      QStringLiteral("  Recovery Date must be earlier than Transfer date");
}

void TEntryRefresh::ValidateTransferDate()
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
    // A passing level, or a birth date that cannot give a window, goes through ShowCheck as usual.
    if (level == 0 || !TDatBirt.isValid()) {
        ShowCheck(ui->bedtTransferDate, AppField::TransferDate, level, {}, 14);
        return;
    }
    // The English hint names the accepted window, 304 to 244 days before the birth; the message
    // slot and the Spanish hint give the message alone.
    const QString message = FieldMessage(AppField::TransferDate, level);
    ShowMessage(ui->bedtTransferDate, message, true, 14);
    // Both ends come from TDatBirt: a birth date D gives D-304 and D-244, a 60-day span, and only
    // the English hint carries it.
    if (!IsSpanish())
        SetHint(ui->bedtTransferDate, message + QStringLiteral(" Enter Dates between ") +
                                          ShortDateText(TDatBirt.addDays(-304)) + QStringLiteral(" and ") +
                                          ShortDateText(TDatBirt.addDays(-244)));
}

void TEntryRefresh::ValidateAspirationDate()
{
    QDate aspiration;
    bool ok = true;
    // The aspiration date is judged against the recovery date read here.
    TRecDate = ui->bedtRecoveryDate->Date(&ok);
    if (!ReadDate(ui->bedtAspirationDate, 17, aspiration))
        return;
    TAspDate = aspiration;
    TBreeTyp = BreedingTypeOfScreen();
    ShowCheck(ui->bedtAspirationDate, AppField::AspirationDate, IsValidAspirationDate(TAspDate, TRecDate), {},
              17);
}

void TEntryRefresh::ValidateRecipientID()
{
    const QString id = ui->edtRecipientID->text().trimmed();
    TRecipID = id;
    TRegType = RegTypeOfScreen();
    TBreeTyp = BreedingTypeOfScreen();
    // Whether the embryo fields apply is taken from the recipient field's enabled state, which
    // DisplayTransferType sets.
    const bool embryo = ui->edtRecipientID->isEnabled();
    if (embryo)
        SelectCountryOfId(id, ui->cbxRecipientCountry);
    ui->cbxRecipientCountry->setEnabled(embryo && id.size() <= 10);
    const int result = IsValidRecipID(id);
    // A passing ID shows the pass message; only a failing level marks the field incomplete and
    // fills slot 15.
    const QString message = result == 0 ? QString() : FieldMessage(AppField::RecipientID, result);
    ShowMessage(ui->edtRecipientID, message.isEmpty() ? FieldMessage(AppField::RecipientID, 0) : message,
                !message.isEmpty(), 15);
}

void TEntryRefresh::RecolourTransferDates()
{
    // The colours follow the stored ErrApp levels rather than a new check: level 1 paints the
    // incomplete colour, and any other level paints Window.
    const QColor orange = QColor::fromRgb(IncompleteColour);
    SetFieldColour(ui->bedtRecoveryDate, ErrApp13 == 1 ? orange : Window);
    SetFieldColour(ui->bedtTransferDate, ErrApp14 == 1 ? orange : Window);
    SetFieldColour(ui->bedtAspirationDate, ErrApp17 == 1 ? orange : Window);
}

QString TEntryRefresh::AccountOfScreen() const
{
    // The account is the billing list's current code.
    return CodeOf(ui->cbxBillingAccount);
}

int TEntryRefresh::RegTypeOfScreen() const
{
    // Basic gives 0 and Cattle ID 2; Herdbook, or no checked button, gives 1.
    if (ui->rbtBasic->isChecked())
        return 0;
    return ui->rbtCattleID->isChecked() ? 2 : 1;
}

int TEntryRefresh::BreedingTypeOfScreen() const
{
    // With no button checked, the type is AI.
    if (ui->rbtNS->isChecked())
        return BreedNS;
    if (ui->rbtET->isChecked())
        return BreedET;
    return ui->rbtIVF->isChecked() ? BreedIVF : BreedAI;
}

void TEntryRefresh::SetRegType(int Type)
{
    QRadioButton *buttons[] = {ui->rbtBasic, ui->rbtHerdbook, ui->rbtCattleID};
    // An out-of-range type is ignored, and an already checked button is left alone, so the counter
    // is raised only for a real change.
    if (QRadioButton *b = Type >= 0 && Type <= 2 ? buttons[Type] : nullptr; b && !b->isChecked()) {
        TCountedScope quiet(m_filling);
        b->setChecked(true);
    }
}

QString TEntryRefresh::SexOfScreen() const
{
    // Anything but a checked male button counts as "F".
    return ui->rbtSexMale->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
}
