/*
 * Edits the animal groups (tag assignment rules) of one owner: the account in PAssnAcc when
 * TagAssPr is 3, and otherwise the shared groups. LoadGroupList reads the rows into m_rows and the
 * group box. ShowRecord copies one row into the V* values and the widgets, and Differs compares
 * the widgets with those values so SetButtons can tell new, changed and unchanged apart. Moving to
 * another group, New and closing pass LeaveRecord, which drops, asks or saves through
 * InsertOrReplace; a save commits, logs and reloads. Each window activation reloads the tag types
 * and may take a name handed over in PTagType.
 */
#include "TagAssignmentForm.h"

#include "rules/Identifiers.h"
#include "rules/SettingsPropagation.h"
#include "ui_TagAssignmentForm.h"

#include "FieldColours.h"
#include "TagKeys.h"
#include "TagReports.h"
#include "TagTypeForm.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "UserOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {
// Fields that block saving, and fields that only call for attention.
const QColor ErrorColour = QColor::fromRgb(IncompleteColour);
const QColor AttentionColour = QColor::fromRgb(VerifyColour);
} // namespace

// m_owner is fixed for the life of the screen, so PAssnAcc and TagAssPr must be set before it is
// built; an empty owner means the shared groups.
TFrmTagAssignment::TFrmTagAssignment(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmTagAssignment>()),
      m_owner(TagAssPr == 3 ? PAssnAcc.trimmed() : QString())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    // The validator allows at most six digits and nothing else, so the typed IDs stay well inside
    // int.
    const QRegularExpression mgmt(QStringLiteral("\\d{0,6}"));
    ui->edtStrMgId->setValidator(new QRegularExpressionValidator(mgmt, this));
    ui->edtEndMgId->setValidator(new QRegularExpressionValidator(mgmt, this));

    connect(ui->cbxAnimalGroup, &QComboBox::currentIndexChanged, this,
            &TFrmTagAssignment::cbxAnimalGroupChange);
    connect(ui->cbxTagType, &QComboBox::currentIndexChanged, this, &TFrmTagAssignment::cbxTagTypeChange);
    connect(ui->edtStrMgId, &QLineEdit::textChanged, this, &TFrmTagAssignment::FieldChange);
    connect(ui->edtEndMgId, &QLineEdit::textChanged, this, &TFrmTagAssignment::FieldChange);
    for (QComboBox *box : {ui->cbxRegStatus, ui->cbxCalfSex, ui->cbxSireStatus, ui->cbxDamStatus})
        connect(box, &QComboBox::currentIndexChanged, this, &TFrmTagAssignment::FieldChange);
    connect(ui->btnEditTagTypes, &QPushButton::clicked, this, &TFrmTagAssignment::btnEditTagTypesClick);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmTagAssignment::btnNewClick);
    connect(ui->btnRename, &QPushButton::clicked, this, &TFrmTagAssignment::btnRenameClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmTagAssignment::btnSaveClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmTagAssignment::btnDeleteClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmTagAssignment::btnPrintClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmTagAssignment::btnCancelClick);

    // Paired with the access close, which is written once: in closeEvent, or else in the
    // destructor.
    TarvoLogAccessOpen(QStringLiteral("TAG ASSIGNMENT ACCESS"), QStringLiteral("Tag Assignment"));
    // Tag types are loaded first because ShowRecord, reached through LoadGroupList, selects the
    // stored tag type by looking it up in that box.
    LoadTagTypeList();
    // An empty code matches no group, so the first group is shown.
    LoadGroupList(QString());
    if (ResizeSc) // the preference to fill the screen above the taskbar
        SizeForTaskBar(this);
}

TFrmTagAssignment::~TFrmTagAssignment()
{
    // closeEvent sets m_closed after logging the close, so it is not logged twice.
    if (!m_closed)
        TarvoLogAccessClose(QStringLiteral("Tag Assignment"));
}

// ---------------------------------------------------------------------------------------
// Loading and showing
// ---------------------------------------------------------------------------------------

void TFrmTagAssignment::LoadTagTypeList()
{
    // The selection on screen is kept across the reload; before any selection exists, the stored
    // type is kept instead. The blocker keeps the reload from running cbxTagTypeChange.
    const QString keep = ui->cbxTagType->currentIndex() >= 0 ? ScreenTypNmbr() : VTypNmbr;
    const QSignalBlocker blocker(ui->cbxTagType);
    LoadTagTypesBox(keep, ui->cbxTagType);
}

void TFrmTagAssignment::LoadGroupList(const QString &ShowCode)
{
    // Cleared even if the query then fails, so a failed read shows as no groups.
    m_rows.clear();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select FASSNMBR, FASSDESC, FTYPNMBR, FSTRMGID, FENDMGID, FREGSTAT, FCALFSEX, "
                             "FANBULST, FANDAMST From TAG_ASSIGNMENT Where") +
              TagOwnerCondition(m_owner) + QStringLiteral(" Order By FASSDESC, FASSNMBR"));
    // :ACC is bound only for an account owner, in step with the owner condition added to the
    // query.
    if (!m_owner.isEmpty())
        q.bindValue(":ACC", m_owner);
    if (!q.exec()) {
        ReportDbError(this, "Errors trying to Open TAG ASSIGNMENT TABLE for Loading Records.", q.lastError());
    } else {
        while (q.next()) {
            TRuleRow row;
            row.Code = q.value(0).toString().trimmed();
            row.Name = q.value(1).toString().trimmed();
            row.TypNmbr = q.value(2).toString().trimmed();
            row.StrMgId = IntValue(q.value(3), 0);
            row.EndMgId = IntValue(q.value(4), 0);
            row.RegStat = IntValue(q.value(5), AnyRegStatus);
            row.CalfSex = IntValue(q.value(6), AnyCalfSex);
            row.AnBulSt = IntValue(q.value(7), AnyAncestor);
            row.AnDamSt = IntValue(q.value(8), AnyAncestor);
            m_rows << row;
        }
    }
    {
        // Without the blocker, each added item could fire cbxAnimalGroupChange, which leaves the
        // record and reloads this same list.
        const QSignalBlocker blocker(ui->cbxAnimalGroup);
        ui->cbxAnimalGroup->clear();
        for (const TRuleRow &row : std::as_const(m_rows))
            ui->cbxAnimalGroup->addItem(row.Name, row.Code);
    }
    if (m_rows.isEmpty()) {
        ShowNoRecords();
        return;
    }
    // A code not in the list, whether empty or deleted elsewhere, falls back to the first group.
    const int index = ui->cbxAnimalGroup->findData(ShowCode);
    ShowRecord(index < 0 ? 0 : index);
}

void TFrmTagAssignment::ShowNoRecords()
{
    VNewRecd = false;
    VAssNmbr.clear();
    VAssDesc.clear();
    m_shownIndex = -1;
    ui->grpDefinition->setVisible(false);
    ui->lblNoRecords->setVisible(true);
    SetButtons();
}

void TFrmTagAssignment::ShowRecord(int index)
{
    // index must lie within m_rows; the callers in LoadGroupList pass only 0 or a found index.
    const TRuleRow &row = m_rows.at(index);
    VAssNmbr = row.Code;
    VAssDesc = row.Name;
    // The V* values hold the record as stored; Differs and InsertOrReplace compare the screen
    // against them.
    VTypNmbr = row.TypNmbr;
    VStrMgId = row.StrMgId;
    VEndMgId = row.EndMgId;
    VRegStat = row.RegStat;
    VCalfSex = row.CalfSex;
    VAnBulSt = row.AnBulSt;
    VAnDamSt = row.AnDamSt;
    VNewRecd = false;
    m_shownIndex = index;
    {
        const QSignalBlocker blocker(ui->cbxAnimalGroup);
        ui->cbxAnimalGroup->setCurrentIndex(index);
    }
    // m_filling stops FieldChange from validating after each widget set below; ValidateFields runs
    // once at the end instead.
    m_filling = true;
    {
        const QSignalBlocker blocker(ui->cbxTagType);
        // A stored tag type no longer in the box finds nothing and leaves no selection, which
        // Differs does not count as a change.
        ui->cbxTagType->setCurrentIndex(VTypNmbr.isEmpty() ? -1 : ui->cbxTagType->findData(VTypNmbr));
    }
    ui->edtStrMgId->setText(NumberOrEmpty(VStrMgId));
    ui->edtEndMgId->setText(NumberOrEmpty(VEndMgId));
    // qBound clamps a stored value into the range from 0 through the "any" item; otherwise the box
    // index is the stored value itself.
    ui->cbxRegStatus->setCurrentIndex(qBound(0, VRegStat, AnyRegStatus));
    ui->cbxCalfSex->setCurrentIndex(qBound(0, VCalfSex, AnyCalfSex));
    ui->cbxSireStatus->setCurrentIndex(qBound(0, VAnBulSt, AnyAncestor));
    ui->cbxDamStatus->setCurrentIndex(qBound(0, VAnDamSt, AnyAncestor));
    m_filling = false;
    ui->lblNoRecords->setVisible(false);
    ui->grpDefinition->setVisible(true);
    ValidateFields();
}

// ---------------------------------------------------------------------------------------
// The values on screen and the checks
// ---------------------------------------------------------------------------------------

QString TFrmTagAssignment::ScreenTypNmbr() const
{
    // This is the tag type key from the item data, not the name shown.
    return ui->cbxTagType->currentIndex() < 0 ? QString()
                                              : ui->cbxTagType->currentData().toString().trimmed();
}

int TFrmTagAssignment::ScreenStrMgId() const
{
    return int(NumberOfText(ui->edtStrMgId->text()));
}

int TFrmTagAssignment::ScreenEndMgId() const
{
    return int(NumberOfText(ui->edtEndMgId->text()));
}

bool TFrmTagAssignment::Differs() const
{
    // A stored tag type missing from the list (deleted since) reads as none on screen; that
    // alone is not a change.
    const bool typeShown = VTypNmbr.isEmpty() || ui->cbxTagType->findData(VTypNmbr) >= 0;
    return (typeShown && ScreenTypNmbr() != VTypNmbr) || (!typeShown && !ScreenTypNmbr().isEmpty()) ||
           ScreenStrMgId() != VStrMgId || ScreenEndMgId() != VEndMgId ||
           ui->cbxRegStatus->currentIndex() != VRegStat || ui->cbxCalfSex->currentIndex() != VCalfSex ||
           ui->cbxSireStatus->currentIndex() != VAnBulSt || ui->cbxDamStatus->currentIndex() != VAnDamSt;
}

bool TFrmTagAssignment::SaveBlocked() const
{
    const int start = ScreenStrMgId(), end = ScreenEndMgId();
    // Both ends 0 means any ID and may be saved; otherwise the start must be below the end.
    // Example: 0 and 50 pass, while 100 and 100, or 50 and 0, block saving.
    return (start != 0 || end != 0) && start >= end;
}

bool TFrmTagAssignment::StorableOnLeave() const
{
    // Leaving needs a tag type as well, while the Save button only needs an allowed range.
    return !ScreenTypNmbr().isEmpty() && !SaveBlocked();
}

void TFrmTagAssignment::cbxTagTypeChange()
{
    // Ignored while ShowRecord, AddNewTagAssignment or RetranslateTexts fill the widgets.
    if (!m_filling)
        ValidateFields();
}

void TFrmTagAssignment::FieldChange()
{
    if (!m_filling)
        ValidateFields();
}

void TFrmTagAssignment::ValidateFields()
{
    // Each field starts from its plain colour and default hint, so marks from an earlier state are
    // gone before the checks below.
    MarkField(ui->cbxTagType, QPalette::Button);
    MarkField(ui->cbxTagType, QPalette::Base);
    MarkField(ui->edtStrMgId, QPalette::Base);
    MarkField(ui->edtEndMgId, QPalette::Base);
    ui->cbxTagType->setToolTip(tr("Select one of the Available Custom Tag Types on Records"));
    ui->edtStrMgId->setToolTip(tr("Enter a Start Herd Mgmt.ID # greater than 0."));
    ui->edtEndMgId->setToolTip(tr("Enter an End Herd Mgmt.ID # greater than 0."));
    QString warning;

    if (ScreenTypNmbr().isEmpty()) {
        MarkField(ui->cbxTagType, QPalette::Button, AttentionColour);
        MarkField(ui->cbxTagType, QPalette::Base, AttentionColour);
        const QString hint =
            tr("Select one of the custom tag types from the list, or click Edit Tag Types to "
               "add tag types.");
        ui->cbxTagType->setToolTip(hint);
        warning = hint;
    }
    const int start = ScreenStrMgId(), end = ScreenEndMgId();
    // A range error replaces the tag type hint in the warning label, because warning keeps only
    // the last hint set.
    if (SaveBlocked()) {
        MarkField(ui->edtEndMgId, QPalette::Base, ErrorColour);
        const QString hint = tr("End Herd Mgmt.ID # must be higher than Start Herd Mgmt.ID #.");
        ui->edtEndMgId->setToolTip(hint);
        warning = hint;
    } else if (start == 0 && end == 0) {
        MarkField(ui->edtStrMgId, QPalette::Base, AttentionColour);
        MarkField(ui->edtEndMgId, QPalette::Base, AttentionColour);
        const QString hint = tr("ALERT: These fields NEED to have values greater than 0. Please Correct.");
        // "Any management ID": a reminder in the hints only, since such a rule may be saved.
        ui->edtStrMgId->setToolTip(hint);
        ui->edtEndMgId->setToolTip(hint);
    }
    ui->lblWarning->setText(warning);
    // The dam state is passed before the sire state, in the order of ExplainRule's parameters; the
    // box indexes serve as the stored values.
    ui->memExplanation->setPlainText(ExplainRule(
        ui->cbxTagType->currentText(), start, end, ui->cbxDamStatus->currentIndex(),
        ui->cbxSireStatus->currentIndex(), ui->cbxCalfSex->currentIndex(), ui->cbxRegStatus->currentIndex()));
    SetButtons();
}

void TFrmTagAssignment::SetButtons()
{
    // There are four states: none shown, a new record, a stored record edited (changed), or one as
    // stored (unchanged). Another group and New are offered only when nothing would be lost, and
    // Delete is off for a new record and whenever Save is on.
    const bool none = m_shownIndex < 0 && !VNewRecd;
    const bool changed = !none && !VNewRecd && Differs();
    const bool unchanged = !none && !VNewRecd && !changed;
    const bool save = (VNewRecd || changed) && !SaveBlocked();
    ui->cbxAnimalGroup->setEnabled(unchanged || none);
    ui->btnNew->setEnabled(unchanged || none);
    ui->btnSave->setEnabled(save);
    ui->btnDelete->setEnabled(!none && !VNewRecd && !save);
    ui->btnRename->setEnabled(!none);
    const bool cancel = VNewRecd || changed;
    ui->btnPrint->setEnabled(!cancel); // the stored groups, while nothing is being edited
    ui->btnCancel->setText(cancel ? tr("&Cancel") : tr("&Close"));
    // btnCancelClick reads this property to choose between closing and putting the record back.
    ui->btnCancel->setProperty("closes", !cancel);
}

// ---------------------------------------------------------------------------------------
// New, save, delete, rename
// ---------------------------------------------------------------------------------------

void TFrmTagAssignment::AddNewTagAssignment()
{
    const int n = GetNextTag(QStringLiteral("FASSNMBR"), QStringLiteral("TAG_ASSIGNMENT"), m_owner) + 1;
    if (n <= 0)
        return; // the numbers could not be read: shown, and no record is begun
    // VOldCode remembers the group shown before, for Cancel and btnNew to return to.
    VOldCode = VAssNmbr;
    VAssNmbr = TagKey(QStringLiteral("TA"), n);
    VAssDesc = DefaultAnimalGroupName(n);
    VTypNmbr.clear();
    VStrMgId = VEndMgId = 0;
    VRegStat = AnyRegStatus;
    VCalfSex = AnyCalfSex;
    VAnBulSt = VAnDamSt = AnyAncestor;
    VNewRecd = true;
    // m_shownIndex -1 together with VNewRecd marks the new record; its box item has no row in
    // m_rows until it is saved and the list reloaded.
    m_shownIndex = -1;
    {
        const QSignalBlocker blocker(ui->cbxAnimalGroup);
        ui->cbxAnimalGroup->addItem(VAssDesc, VAssNmbr);
        ui->cbxAnimalGroup->setCurrentIndex(ui->cbxAnimalGroup->count() - 1);
    }
    m_filling = true;
    {
        const QSignalBlocker blocker(ui->cbxTagType);
        ui->cbxTagType->setCurrentIndex(-1);
    }
    ui->edtStrMgId->clear();
    ui->edtEndMgId->clear();
    // These defaults equal the V* values just set, so an untouched new record does not differ and
    // LeaveRecord drops it.
    ui->cbxRegStatus->setCurrentIndex(AnyRegStatus);
    ui->cbxCalfSex->setCurrentIndex(AnyCalfSex);
    ui->cbxSireStatus->setCurrentIndex(AnyAncestor);
    ui->cbxDamStatus->setCurrentIndex(AnyAncestor);
    m_filling = false;
    ui->lblNoRecords->setVisible(false);
    ui->grpDefinition->setVisible(true);
    ValidateFields();
    ui->cbxTagType->setFocus();
}

bool TFrmTagAssignment::InsertOrReplace()
{
    const QString type = ScreenTypNmbr();
    // values6, columns6 and the stored array below share one order: range start, end, registry
    // status, sex, sire, dam.
    const int values6[6] = {ScreenStrMgId(),
                            ScreenEndMgId(),
                            ui->cbxRegStatus->currentIndex(),
                            ui->cbxCalfSex->currentIndex(),
                            ui->cbxSireStatus->currentIndex(),
                            ui->cbxDamStatus->currentIndex()};
    const char *columns6[6] = {"FSTRMGID", "FENDMGID", "FREGSTAT", "FCALFSEX", "FANBULST", "FANDAMST"};
    QString sql;
    QVariantMap values;
    if (VNewRecd) {
        const QString table = QStringLiteral("TAG_ASSIGNMENT");
        // The ten BuildSQL calls leave the statement parts and values in QuryPrt1, QuryPrt2 and
        // QuryValues, which are read right after.
        BeginBuildSQL(QStringLiteral("Insert Into TAG_ASSIGNMENT ("), QStringLiteral(") Values ("));
        BuildSQL(0, VAssNmbr, table);
        BuildSQL(1, VAssDesc, table);
        BuildSQL(2, m_owner, table);
        BuildSQL(3, type, table);
        for (int i = 0; i < 6; ++i)
            BuildSQL(4 + i, QString::number(values6[i]), table);
        sql = QuryPrt1 + QuryPrt2 + u')';
        values = QuryValues;
    } else {
        const int stored[6] = {VStrMgId, VEndMgId, VRegStat, VCalfSex, VAnBulSt, VAnDamSt};
        QString items;
        // Only columns that differ from the stored record are set, and an empty tag type is
        // written as NULL.
        if (type != VTypNmbr) {
            items += QStringLiteral("FTYPNMBR = :FTYPNMBR, ");
            values.insert(QStringLiteral("FTYPNMBR"),
                          type.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(type));
        }
        for (int i = 0; i < 6; ++i)
            if (values6[i] != stored[i]) {
                const QString column = QString::fromLatin1(columns6[i]);
                items += column + QStringLiteral(" = :") + column + QStringLiteral(", ");
                values.insert(column, values6[i]);
            }
        // When nothing differs, this returns success with no statement, commit, log or reload.
        if (items.isEmpty())
            return true;
        // Drops the trailing ", " of the last item.
        items.chop(2);
        sql = QStringLiteral("Update TAG_ASSIGNMENT Set ") + items +
              QStringLiteral(" Where FASSNMBR = :CODE And") + TagOwnerCondition(m_owner);
        values.insert(QStringLiteral("CODE"), VAssNmbr);
        if (!m_owner.isEmpty())
            values.insert(QStringLiteral("ACC"), m_owner);
    }
    QSqlError error;
    // On failure the record stays on screen as edited, and callers that would leave it stop.
    if (!DmdTarvoData->execSql(sql, values, &error)) {
        ReportDbError(this, "Errors trying to Open TAG ASSIGNMENT TABLE for Insert Or Replace Records.",
                      error);
        return false;
    }
    if (!CommitTagWork(this, "Errors trying to Open TAG ASSIGNMENT TABLE for Insert Or Replace Records."))
        return false;
    // The statement is logged with its values only after the commit succeeds.
    TarvoLogWriteLines(
        {QStringLiteral("Tag Assignment Table was modified as follows:"), SqlTextWithValues(sql, values)});
    // The owner's pending applications take the tag types of the changed rules (shared rules
    // reach each application when it is next rated).
    if (SettingsPropagation.TagAssignmentsSaved)
        SettingsPropagation.TagAssignmentsSaved(m_owner);
    UpdateIt = true;
    NoLoad = false;
    // The code is kept before the reload so the saved group is shown again. The reload rebuilds
    // the box, replacing a new record's temporary item.
    const QString saved = VAssNmbr;
    VNewRecd = false;
    LoadGroupList(saved);
    return true;
}

bool TFrmTagAssignment::LeaveRecord()
{
    // Returning true lets the caller move on, and false keeps the user on the record. When nothing
    // is shown, or a stored record is unchanged, it leaves at once.
    if (m_shownIndex < 0 && !VNewRecd)
        return true;
    if (!VNewRecd && !Differs())
        return true;
    if (VNewRecd && !Differs()) {
        VNewRecd = false; // an untouched new rule is simply dropped
        return true;
    }
    // A record that cannot be stored may only be abandoned, and only after the user agrees.
    if (!StorableOnLeave()) {
        const QString why = ScreenTypNmbr().isEmpty()
                                ? tr("This Animal Group has no tag type.")
                                : tr("End Herd Mgmt.ID # must be higher than Start Herd Mgmt.ID #.");
        if (YesNoMessage(this,
                         why + u'\n' +
                             tr("This Animal Group cannot be saved. Do you wish to LEAVE it and LOSE the "
                                "changes?")) != mrYes)
            return false;
        VNewRecd = false;
        return true;
    }
    // With AskCommt set, the user may decline and drop the changes; without it, a storable change
    // is saved with no question.
    if (AskCommt &&
        YesNoMessage(this, tr("You are about to leave this Screen... Do you wish to SAVE the changes "
                              "on this RECORD?")) != mrYes) {
        VNewRecd = false;
        return true;
    }
    // A failed save returns false, so the user stays on the record.
    return InsertOrReplace();
}

void TFrmTagAssignment::cbxAnimalGroupChange(int index)
{
    if (index < 0)
        return;
    // The wanted code is read first, and then the box is put back on the shown group, so a refused
    // leave keeps showing that group.
    const QString wanted = ui->cbxAnimalGroup->itemData(index).toString();
    {
        const QSignalBlocker blocker(ui->cbxAnimalGroup);
        ui->cbxAnimalGroup->setCurrentIndex(m_shownIndex);
    }
    if (!LeaveRecord())
        return;
    // A reload is used rather than ShowRecord, because LeaveRecord may have saved and changed the
    // list.
    LoadGroupList(wanted);
}

void TFrmTagAssignment::btnNewClick()
{
    if (!LeaveRecord())
        return;
    // More items than rows means a dropped new record still has its item, so the list is rebuilt
    // around the group shown before it.
    if (ui->cbxAnimalGroup->count() != m_rows.size())
        LoadGroupList(VOldCode);
    AddNewTagAssignment();
}

void TFrmTagAssignment::btnSaveClick()
{
    // Saves only while SetButtons has Save enabled: something to store and an allowed range.
    if (ui->btnSave->isEnabled())
        InsertOrReplace();
}

TTagRecordTable TFrmTagAssignment::Records() const
{
    // The table, key column, name column, label and error text shared by the delete and rename
    // helpers.
    return {QStringLiteral("TAG_ASSIGNMENT"), QStringLiteral("FASSNMBR"), QStringLiteral("FASSDESC"),
            tr("ANIMAL GROUP"),
            QStringLiteral("Errors trying to Open TAG ASSIGNMENT TABLE for Deleting Records.")};
}

void TFrmTagAssignment::btnDeleteClick()
{
    // Only a stored group can be deleted.
    if (VNewRecd || m_shownIndex < 0)
        return;
    if (!DeleteTagRecordAsked(this, Records(), VAssNmbr, m_owner,
                              tr("Are you sure you want to DELETE this Tag Assignment?")))
        return;
    // The group to show next is chosen while m_rows still holds the deleted row and its position.
    LoadGroupList(CodeShownAfterDelete(m_rows, m_shownIndex));
}

void TFrmTagAssignment::btnRenameClick()
{
    const QString name =
        RenameTagRecord(Records(), VAssNmbr, VAssDesc, m_owner, VNewRecd, ui->cbxAnimalGroup);
    // An empty name means nothing was renamed.
    if (name.isEmpty())
        return;
    VAssDesc = name;
    // The stored name is kept in m_rows so the list stays in step without a reload. A new record's
    // name lives only in VAssDesc and the box until the insert writes it.
    if (!VNewRecd && m_shownIndex >= 0)
        m_rows[m_shownIndex].Name = name;
}

void TFrmTagAssignment::btnPrintClick()
{
    PrintTagReport<TFrmTagAssignmentsReport>(this);
}

void TFrmTagAssignment::btnCancelClick()
{
    if (ui->btnCancel->property("closes").toBool()) {
        close();
        return;
    }
    // A new record is dropped, and the group shown before it comes back.
    if (VNewRecd) {
        VNewRecd = false;
        LoadGroupList(VOldCode);
        return;
    }
    // A rule that cannot be stored is simply put back as stored.
    const QString shown = VAssNmbr;
    // A storable change goes through LeaveRecord, which may save it; if leaving is refused, the
    // edit stays on screen.
    if (!StorableOnLeave() || LeaveRecord())
        LoadGroupList(shown);
}

void TFrmTagAssignment::btnEditTagTypesClick()
{
    // The shown tag type's name is handed over in PTagType, and m_fromTagTypes tells FormActivate
    // that a name coming back is to be taken.
    PTagType = ui->cbxTagType->currentText();
    m_fromTagTypes = true;
    // There is one tag type screen: it is built when FrmTagType is null, deleted when it closes,
    // and opened as its own window offset from this one.
    if (!FrmTagType) {
        FrmTagType = new TFrmTagType(nullptr);
        FrmTagType->setAttribute(Qt::WA_DeleteOnClose);
        FrmTagType->move(pos() + QPoint(40, 40));
    }
    FrmTagType->show();
    FrmTagType->raise();
    FrmTagType->activateWindow();
}

// ---------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------

TFrmTagType *TFrmTagAssignment::TagTypeScreen() const
{
    return FrmTagType.data();
}

bool TFrmTagAssignment::event(QEvent *event)
{
    // Every activation, including the return from the tag type screen, refreshes this screen
    // through FormActivate.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TFrmTagAssignment::FormActivate()
{
    // Tag types may have been added or renamed on the tag type screen.
    LoadTagTypeList();
    // Another computer may have changed the groups: the list and an unchanged record as stored
    // now; a new or edited record stays as typed.
    if (!m_closed && !m_filling && !VNewRecd && (m_shownIndex < 0 || !Differs()))
        LoadGroupList(VAssNmbr);
    // With no record shown, there is nothing to take a tag type into.
    if (m_shownIndex < 0 && !VNewRecd) {
        SetButtons();
        return;
    }
    const QString handed = PTagType.trimmed();
    // The tag type screen opened from here hands back the type shown there when it closes;
    // that type is taken for the rule as if the user had chosen it. A name handed over by
    // whoever opened this screen only fills a rule that has no tag type yet, so that opening
    // the screen never changes a stored rule by itself.
    const bool fromTagTypes = m_fromTagTypes;
    // The flag stays set while the tag type screen is open, so an activation before that screen
    // closes does not lose it.
    if (!FrmTagType || !FrmTagType->isVisible())
        m_fromTagTypes = false;
    if (handed.isEmpty() || (!fromTagTypes && !ScreenTypNmbr().isEmpty())) {
        ValidateFields();
        return;
    }
    // Cleared so later activations do not apply the name again.
    PTagType.clear(); // taken once
    // A name not in the box is looked up in TAG_TYPES and added; if it is not found, the selection
    // stays as it is.
    int index = ui->cbxTagType->findText(handed);
    if (index < 0) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare(QStringLiteral("Select FTYPNMBR From TAG_TYPES Where FDESCRIP = :NAME Order by FDESCRIP"));
        q.bindValue(":NAME", handed);
        if (q.exec() && q.next()) {
            const QSignalBlocker blocker(ui->cbxTagType);
            ui->cbxTagType->addItem(handed, q.value(0).toString().trimmed());
            index = ui->cbxTagType->count() - 1;
        }
    }
    // This change is not blocked, so cbxTagTypeChange validates; the call below covers the case of
    // no match.
    if (index >= 0)
        ui->cbxTagType->setCurrentIndex(index);
    ValidateFields();
}

void TFrmTagAssignment::closeEvent(QCloseEvent *event)
{
    // A refusal from LeaveRecord keeps the window open.
    if (!LeaveRecord()) {
        event->ignore();
        return;
    }
    VNewRecd = false;
    if (!m_closed) {
        m_closed = true;
        // The name of the last shown group is handed back in PTagDesc, and PTagType is cleared so
        // no name lingers for the next opening.
        PTagDesc = VAssDesc;
        PTagType.clear();
        TarvoLogAccessClose(QStringLiteral("Tag Assignment"));
    }
    event->accept();
}

void TFrmTagAssignment::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts();
    QWidget::changeEvent(event);
}

void TFrmTagAssignment::RetranslateTexts()
{
    QComboBox *boxes[4] = {ui->cbxRegStatus, ui->cbxCalfSex, ui->cbxSireStatus, ui->cbxDamStatus};
    int indexes[4];
    for (int i = 0; i < 4; ++i)
        indexes[i] = boxes[i]->currentIndex();
    const bool filling = m_filling;
    // m_filling stays set while retranslateUi replaces the texts and the four indexes are put
    // back, so validation runs only once afterwards.
    m_filling = true;
    ui->retranslateUi(this);
    for (int i = 0; i < 4; ++i)
        boxes[i]->setCurrentIndex(indexes[i]);
    m_filling = filling;
    // Validation rebuilds the hints, the warning and the explanation in the new language.
    if (VNewRecd || m_shownIndex >= 0)
        ValidateFields();
    else
        SetButtons();
}
