/*
 * Moves one application between the global record values and the entry screen's controls.
 * RecordToControls writes the stored V values onto the widgets and seeds the T working copies from
 * them. ControlsToRecord reads the widgets back into a map keyed by column name, taking the
 * account, sex, registration and breeding type from TEntryRefresh rather than from the widgets
 * themselves. FillEntryLists and SetUpEntryFields prepare the lists and input rules, so they
 * belong before the first record is shown. The radio button helpers translate between stored
 * indexes and buttons in both directions.
 */
#include "EntryRecord.h"
#include "ui_ManualApplicationsForm.h"

#include "EntryRefresh.h"
#include "EntryWidgets.h"
#include "ManualApplications.h"
#include "core/ScreenHelpers.h"
#include "core/TarvoConstants.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoUtils.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "tags/TagTypes.h"

#include <QRegularExpressionValidator>

namespace {
using TButtons = std::array<QRadioButton *, 4>;

// The breeding type buttons by their type, and the genomic test buttons by their test.
TButtons BreedingButtons(const Ui::TFrmManualApps &Ui)
{
    // Each button sits at the index its Breed constant gives, so Button and CheckedIndex map a
    // stored VBreeTyp to a button and back; the constants must lie in 0..3 for an array of four.
    TButtons b{};
    b[BreedAI] = Ui.rbtAI;
    b[BreedNS] = Ui.rbtNS;
    b[BreedET] = Ui.rbtET;
    b[BreedIVF] = Ui.rbtIVF;
    return b;
}

TButtons GenomicButtons(const Ui::TFrmManualApps &Ui)
{
    // There are three genomic buttons, so the fourth slot stays null: Button returns null for it
    // and CheckedIndex passes over it.
    return {Ui.rbtNoGen, Ui.rbt6k, Ui.rbt50k, nullptr};
}

// An index outside 0..3, such as -1, yields null, and the callers then leave every button as it
// was.
QRadioButton *Button(const TButtons &Buttons, int Index)
{
    return Index >= 0 && Index < int(Buttons.size()) ? Buttons[size_t(Index)] : nullptr;
}

// Returns the position of the first checked button, or -1 when none is checked.
int CheckedIndex(const TButtons &Buttons)
{
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i] && Buttons[i]->isChecked())
            return int(i);
    return -1;
}
} // namespace

void FillEntryLists(Ui::TFrmManualApps &Ui)
{
    // When IsSpanish is true, the pedigree, ID and mark lists get their Spanish texts; countries
    // and breeds are filled as names paired with codes, so SelectCode and CodeOf can work by code.
    const bool es = IsSpanish();
    FillCodes(Ui.cbxCountry, CountryNames, CountryCodes);
    FillCodes(Ui.cbxDamCountry, CountryNames, CountryCodes);
    FillCodes(Ui.cbxRecipientCountry, CountryNames, CountryCodes);
    FillCodes(Ui.cbxDamBreed, BreedNames, BreedCodes);
    FillItems(Ui.edtNumCalves, TwinNmbrs);
    FillItems(Ui.cbxPedigreeRequest, es ? OpcionesPedigreePedidos : PedigreeRequestOptions);
    FillItems(Ui.cbxIDOption, es ? OpcionesID : IDOptions);
    for (QComboBox *mark :
         {Ui.cbxTattooLeftEar, Ui.cbxTattooRightEar, Ui.cbxFreezeLeftSide, Ui.cbxFreezeRightSide})
        FillItems(mark, es ? OpcionesTatuajes : TattooFreezeOptions);
    // The embryo type list is filled only while it is empty, so a later call keeps its current
    // index.
    if (Ui.cbxETType->count() == 0)
        InitComboBox(Ui.cbxETType, ETTypeOptions, -1);
    // The discontinued ID options stay so that old values still show.
    HideComboItems(Ui.cbxIDOption, IsDiscontinuedIDOption);
}

void RecordToControls(Ui::TFrmManualApps &Ui, TEntryRefresh &Refresh)
{
    Ui.edtManagementID->setText(VMngmtId);
    {
        // The account is looked up by its trimmed code in the item data; an account missing from
        // the list leaves the current choice unchanged.
        const int i = Ui.cbxBillingAccount->findData(VAccNmbr.trimmed());
        if (i >= 0)
            Ui.cbxBillingAccount->setCurrentIndex(i);
    }
    Ui.bedtBirthDate->SetDate(VDatBirt);
    Ui.edtBarnName->setText(VBarName);
    Ui.edtUSDA->setText(VUSDACod);
    // A value in VRFIDAIN is shown in place of VAmIDCod; ControlsToRecord splits the same text
    // back by its length.
    Ui.edtAmID->setText(VRFIDAIN.isEmpty() ? VAmIDCod : VRFIDAIN);
    SelectCode(Ui.cbxCountry, VCounCod);
    (VCalfSex == u"M" ? Ui.rbtSexMale : Ui.rbtSexFemale)->setChecked(true);
    (VCalfCol == 0 ? Ui.rbtBlackWhite : Ui.rbtRedWhite)->setChecked(true);
    // VNumCalv counts from one while the list counts from zero, so one calf is index 0.
    SetIndex(Ui.edtNumCalves, VNumCalv - 1);
    Ui.ckbTwinCalfOppositeSex->setChecked(VOpptSex);
    Ui.ckbPolled->setChecked(VAPolled);
    Ui.ckbUseAccountNamingSettings->setChecked(VNamSets);
    Ui.edtCalfName->setText(VCalfNam);
    Ui.edtCalfNameExt->setText(VCalfExt);
    Ui.ckbUseAccountIDSettings->setChecked(VAccSets);
    Ui.ckbUseAccountRegistrySettings->setChecked(VRegSets);
    Refresh.SetRegType(VRegType);
    SetIndex(Ui.cbxPedigreeRequest, VPedReqt);
    Ui.cbxSire->setEditText(VSireReg);
    // An out-of-range VBreeTyp checks no button and leaves the previous record's choice standing.
    if (QRadioButton *b = Button(BreedingButtons(Ui), VBreeTyp))
        b->setChecked(true);
    Ui.bedtServiceDate->SetDate(VSerDate);
    Ui.ckbDateIsOK->setChecked(VDatIsOK);
    Ui.bedtPreviousServiceDate->SetDate(VPrevDat);
    Ui.cbxPreviousSire->setEditText(VPrevSir);
    SetIndex(Ui.cbxIDOption, VIDOptio);
    // The refresher's PrevIDOption and VHidType must match the record before its first pass, since
    // DisplayAccountSettings and ValidateTagType start from them.
    Refresh.PrevIDOption = VIDOptio;
    Refresh.VHidType = VTypNmbr;
    TTypNmbr = VTypNmbr;
    // With the account's ID settings the tag type list shows no choice; otherwise it is filled
    // with VHidType's type.
    if (VAccSets)
        Ui.cbxTagType->setCurrentIndex(-1);
    else
        LoadTagTypesBox(Refresh.VHidType, Ui.cbxTagType);
    Ui.ckbIDTagLeftEar->setChecked(VLeftEar);
    Ui.ckbIDTagRightEar->setChecked(VRighEar);
    SetIndex(Ui.cbxTattooLeftEar, VLeftTat);
    SetIndex(Ui.cbxTattooRightEar, VRighTat);
    SetIndex(Ui.cbxFreezeLeftSide, VLeftFrz);
    SetIndex(Ui.cbxFreezeRightSide, VRighFrz);
    Ui.ckbOrderTags->setChecked(VOvPTags);
    Ui.ckbRequestCertificate->setChecked(VAppRqCr);
    // Dam, embryo and tests.
    Ui.edtDamID->setText(VAcDamID);
    Ui.edtDamBarnName->setText(VDamBarn);
    SelectCode(Ui.cbxDamCountry, VDamCtry);
    SelectCode(Ui.cbxDamBreed, VDamBree);
    // Recovery and transfer dates are shown only for ET and IVF, and the aspiration date only for
    // IVF; other breeding types get empty dates even when values are stored.
    const bool embryo = VBreeTyp == BreedET || VBreeTyp == BreedIVF;
    Ui.bedtRecoveryDate->SetDate(embryo ? VRecDate : QDate());
    Ui.bedtTransferDate->SetDate(embryo ? VTranDat : QDate());
    Ui.bedtAspirationDate->SetDate(VBreeTyp == BreedIVF ? VAspDate : QDate());
    SetIndex(Ui.cbxETType, VAETType);
    Ui.ckbETFrozen->setChecked(VETFrozn);
    Ui.ckbEtMultipleSires->setChecked(VETMultiSireFlush);
    Ui.ckbEtMultipleDonors->setChecked(VETMultiDonorFlush);
    Ui.edtRecipientID->setText(VRecipID);
    SelectCode(Ui.cbxRecipientCountry, VRecCtry);
    if (QRadioButton *b = Button(GenomicButtons(Ui), VGenTest))
        b->setChecked(true);
    Ui.ckbRequestForm->setChecked(VReqGent);
    Ui.ckbCVMForm->setChecked(VReqtCVM);
    Ui.ckbBLADForm->setChecked(VReqBLAD);
    Ui.ckbCoatColor->setChecked(VReqCoCo);
    Ui.ckbByForm->setChecked(VReqBY);
    Ui.ckbHPForm->setChecked(VReqHP);
    Ui.lblSireDescription->clear();
    Ui.lblPreviousSireDescription->clear();

    // The working copies start from the record.
    TMngmtId = VMngmtId;
    TAccNmbr = VAccNmbr;
    TRegType = VRegType;
    TRegSets = VRegSets;
    TNamSets = VNamSets;
    TAccSets = VAccSets;
    // VAppAccp starts from the stored acceptance flag.
    VAppAccp = VAppIsOK;
}

QVariantMap ControlsToRecord(const Ui::TFrmManualApps &Ui, const TEntryRefresh &Refresh)
{
    // Each value is read from the controls at call time; texts are trimmed and checkboxes go
    // through WriteBoolean.
    QVariantMap v;
    const QString id = Ui.edtAmID->text().trimmed();
    v.insert(QStringLiteral("FMNGMTID"), Ui.edtManagementID->text().trimmed());
    v.insert(QStringLiteral("FACCNMBR"), Refresh.AccountOfScreen());
    v.insert(QStringLiteral("FDATBIRT"), Ui.bedtBirthDate->Date());
    v.insert(QStringLiteral("FBARNAME"), Ui.edtBarnName->text().trimmed());
    v.insert(QStringLiteral("FUSDACOD"), Ui.edtUSDA->text().trimmed());
    // The single ID field is split by length: up to 14 characters it goes to FAMIDCOD, and a
    // 15-character text goes to FRFIDAIN; the other column is stored empty.
    v.insert(QStringLiteral("FAMIDCOD"), id.size() > 14 ? QString() : id);
    v.insert(QStringLiteral("FRFIDAIN"), id.size() > 14 ? id : QString());
    v.insert(QStringLiteral("FCOUNCOD"), CodeOf(Ui.cbxCountry));
    v.insert(QStringLiteral("FCALFSEX"), Refresh.SexOfScreen());
    v.insert(QStringLiteral("FREGSETS"), WriteBoolean(Ui.ckbUseAccountRegistrySettings->isChecked()));
    v.insert(QStringLiteral("FREGTYPE"), Refresh.RegTypeOfScreen());
    v.insert(QStringLiteral("FCALFCOL"), Ui.rbtBlackWhite->isChecked() ? 0 : 1);
    v.insert(QStringLiteral("FNUMCALV"), Ui.edtNumCalves->currentIndex() + 1);
    v.insert(QStringLiteral("FOPPTSEX"), WriteBoolean(Ui.ckbTwinCalfOppositeSex->isChecked()));
    v.insert(QStringLiteral("FPEDREQT"), Ui.cbxPedigreeRequest->currentIndex());
    v.insert(QStringLiteral("FSIREREG"), Ui.cbxSire->currentText().trimmed());
    v.insert(QStringLiteral("FACDAMID"), Ui.edtDamID->text().trimmed());
    v.insert(QStringLiteral("FDAMCTRY"), CodeOf(Ui.cbxDamCountry));
    v.insert(QStringLiteral("FDAMBARN"), Ui.edtDamBarnName->text().trimmed());
    v.insert(QStringLiteral("FDAMBREE"), CodeOf(Ui.cbxDamBreed));
    v.insert(QStringLiteral("FBREETYP"), Refresh.BreedingTypeOfScreen());
    v.insert(QStringLiteral("FSERDATE"), Ui.bedtServiceDate->Date());
    v.insert(QStringLiteral("FDATISOK"), WriteBoolean(Ui.ckbDateIsOK->isChecked()));
    v.insert(QStringLiteral("FPREVDAT"), Ui.bedtPreviousServiceDate->Date());
    v.insert(QStringLiteral("FPREVSIR"), Ui.cbxPreviousSire->currentText().trimmed());
    v.insert(QStringLiteral("FAETTYPE"), Ui.cbxETType->currentIndex());
    v.insert(QStringLiteral("FETFROZN"), WriteBoolean(Ui.ckbETFrozen->isChecked()));
    v.insert(QStringLiteral("FRECDATE"), Ui.bedtRecoveryDate->Date());
    v.insert(QStringLiteral("FTRANDAT"), Ui.bedtTransferDate->Date());
    v.insert(QStringLiteral("FRECIPID"), Ui.edtRecipientID->text().trimmed());
    v.insert(QStringLiteral("FRECCTRY"), CodeOf(Ui.cbxRecipientCountry));
    v.insert(QStringLiteral("FREQCERT"), WriteBoolean(Ui.ckbRequestCertificate->isChecked()));
    v.insert(QStringLiteral("FACCSETS"), WriteBoolean(Ui.ckbUseAccountIDSettings->isChecked()));
    v.insert(QStringLiteral("FIDOPTIO"), Ui.cbxIDOption->currentIndex());
    // With its own ID settings the application keeps the type chosen in the list, also while no
    // tag is ordered (the type in force is then none); the account's settings give theirs.
    const QString chosen = CodeOf(Ui.cbxTagType);
    v.insert(QStringLiteral("FTYPNMBR"), Ui.ckbUseAccountIDSettings->isChecked() || chosen.isEmpty()
                                             ? Refresh.VHidType.trimmed()
                                             : chosen);
    v.insert(QStringLiteral("FLEFTEAR"), WriteBoolean(Ui.ckbIDTagLeftEar->isChecked()));
    v.insert(QStringLiteral("FRIGHEAR"), WriteBoolean(Ui.ckbIDTagRightEar->isChecked()));
    v.insert(QStringLiteral("FLEFTTAT"), Ui.cbxTattooLeftEar->currentIndex());
    v.insert(QStringLiteral("FRIGHTAT"), Ui.cbxTattooRightEar->currentIndex());
    v.insert(QStringLiteral("FLEFTFRZ"), Ui.cbxFreezeLeftSide->currentIndex());
    v.insert(QStringLiteral("FRIGHFRZ"), Ui.cbxFreezeRightSide->currentIndex());
    v.insert(QStringLiteral("FNAMSETS"), WriteBoolean(Ui.ckbUseAccountNamingSettings->isChecked()));
    v.insert(QStringLiteral("FCALFNAM"), Ui.edtCalfName->text().trimmed());
    v.insert(QStringLiteral("FCALFEXT"), Ui.edtCalfNameExt->text().trimmed());
    v.insert(QStringLiteral("FOVPTAGS"), WriteBoolean(Ui.ckbOrderTags->isChecked()));
    v.insert(QStringLiteral("FAPOLLED"), WriteBoolean(Ui.ckbPolled->isChecked()));
    v.insert(QStringLiteral("FREQGENT"), WriteBoolean(Ui.ckbRequestForm->isChecked()));
    v.insert(QStringLiteral("FREQBLAD"), WriteBoolean(Ui.ckbBLADForm->isChecked()));
    v.insert(QStringLiteral("FREQTCVM"), WriteBoolean(Ui.ckbCVMForm->isChecked()));
    v.insert(QStringLiteral("FREQCOCO"), WriteBoolean(Ui.ckbCoatColor->isChecked()));
    // With no genomic button checked, CheckedIndex gives -1, which is clamped to 0, the same value
    // as the first button.
    v.insert(QStringLiteral("FGENTEST"), qMax(0, CheckedIndex(GenomicButtons(Ui))));
    // An empty attachment type is stored as "N", the value ClearRecordTexts gives a new record.
    v.insert(QStringLiteral("FATTTYPE"),
             VAttType.trimmed().isEmpty() ? QStringLiteral("N") : VAttType.trimmed());
    v.insert(QStringLiteral("FREQBY"), WriteBoolean(Ui.ckbByForm->isChecked()));
    v.insert(QStringLiteral("FREQHP"), WriteBoolean(Ui.ckbHPForm->isChecked()));
    v.insert(QStringLiteral("FASPRDAT"), Ui.bedtAspirationDate->Date());
    v.insert(QStringLiteral("FMLTSRFL"), WriteBoolean(Ui.ckbEtMultipleSires->isChecked()));
    v.insert(QStringLiteral("FMLTDNFL"), WriteBoolean(Ui.ckbEtMultipleDonors->isChecked()));
    return v;
}

QStringList EntryDateTexts(const Ui::TFrmManualApps &Ui)
{
    // The order is fixed: birth, service, previous service, recovery, transfer, aspiration.
    return {Ui.bedtBirthDate->text(),    Ui.bedtServiceDate->text(),  Ui.bedtPreviousServiceDate->text(),
            Ui.bedtRecoveryDate->text(), Ui.bedtTransferDate->text(), Ui.bedtAspirationDate->text()};
}

void ClearRecordTexts()
{
    // Only text values are emptied; dates, flags and indexes of the record keep their values.
    for (QString *s : {&VBarName, &VUSDACod, &VAmIDCod, &VRFIDAIN, &VSireReg, &VAcDamID, &VDamBarn, &VPrevSir,
                       &VRecipID, &VTypNmbr, &VCalfNam, &VCalfExt, &VRanNam1, &VRanNam2, &VRanNam3})
        s->clear();
    VAttType = QStringLiteral("N");
}

void SetUpEntryFields(Ui::TFrmManualApps &Ui, QObject *Owner)
{
    // The pattern accepts zero up to n digits. With n of 6, an empty field and "123456" pass,
    // while "1234567" or any letter is refused.
    const auto digits = [Owner](int n) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(n)), Owner);
    };
    Ui.edtManagementID->setValidator(digits(6));
    Ui.edtAmID->setValidator(digits(15));
    // One upper-case validator, owned by Owner, is shared by the six name and ID fields and by
    // both sire edits.
    auto *upper = new TUpperCaseValidator(Owner);
    for (QLineEdit *e :
         {Ui.edtBarnName, Ui.edtUSDA, Ui.edtCalfName, Ui.edtDamID, Ui.edtDamBarnName, Ui.edtRecipientID})
        e->setValidator(upper);
    for (QComboBox *sire : {Ui.cbxSire, Ui.cbxPreviousSire}) {
        // Typed registrations are not added to the sire lists and get no completions; the edit
        // stops at 15 characters.
        sire->setInsertPolicy(QComboBox::NoInsert);
        sire->setCompleter(nullptr);
        sire->lineEdit()->setMaxLength(15);
        sire->lineEdit()->setValidator(upper);
    }
    // FieldsValidations writes the extension from colour, calf count, breeding and embryo type, so
    // it is not typed.
    Ui.edtCalfNameExt->setReadOnly(true);
    // The aids beside the fields are clicked; Enter and Tab go from field to field.
    for (QPushButton *aid : {Ui.btnEditSires, Ui.btnEditPreviousSire, Ui.btnEditTags, Ui.btnRandomize})
        aid->setFocusPolicy(Qt::ClickFocus);
}
