/*
 * Edits the tag series of one owner. The owner is the account in TagAccNr when TagSerPr is 2,
 * otherwise the shared series. The rows read from TAG_SERIES are kept in m_rows in selector order.
 * The record shown is copied into the V variables, which hold its stored values. Each edit runs
 * ValidateFields, which checks the screen values with CheckTagSeries and keeps the outcome in
 * m_verdict. SetButtons and Storable read that outcome. Selector change, New, Cancel, closing and
 * ShowSeries all leave a record through LeaveRecord, which may save via InsertOrReplace, ask the
 * user, or drop the changes. m_filling and signal blockers keep changes made by code from
 * re-entering the handlers.
 */
#include "TagSeriesForm.h"

#include "rules/Identifiers.h"
#include "rules/SettingsPropagation.h"
#include "ui_TagSeriesForm.h"

#include "FieldColours.h"
#include "TagKeys.h"
#include "TagReports.h"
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

// The owner is fixed here, so TagSerPr and TagAccNr must be set before the screen is built; an
// empty m_owner means the shared series.
TFrmTagSeries::TFrmTagSeries(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmTagSeries>()),
      m_owner(TagSerPr == 2 ? TagAccNr.trimmed() : QString())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    // Zero digits are allowed so a field can be cleared while typing; empty text reads as 0.
    const QRegularExpression mgmt(QStringLiteral("\\d{0,6}"));
    const QRegularExpression national(QStringLiteral("\\d{0,15}"));
    ui->edtStrMgId->setValidator(new QRegularExpressionValidator(mgmt, this));
    ui->edtEndMgId->setValidator(new QRegularExpressionValidator(mgmt, this));
    ui->edtStrAmId->setValidator(new QRegularExpressionValidator(national, this));

    connect(ui->cbxTagSeries, &QComboBox::currentIndexChanged, this, &TFrmTagSeries::cbxTagSeriesChange);
    connect(ui->edtStrMgId, &QLineEdit::textChanged, this, &TFrmTagSeries::FieldChange);
    connect(ui->edtEndMgId, &QLineEdit::textChanged, this, &TFrmTagSeries::FieldChange);
    connect(ui->edtStrAmId, &QLineEdit::textChanged, this, &TFrmTagSeries::FieldChange);
    connect(ui->cbxStatus, &QComboBox::currentIndexChanged, this, &TFrmTagSeries::FieldChange);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmTagSeries::btnNewClick);
    connect(ui->btnRename, &QPushButton::clicked, this, &TFrmTagSeries::btnRenameClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmTagSeries::btnSaveClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmTagSeries::btnDeleteClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmTagSeries::btnPrintClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmTagSeries::btnCancelClick);

    TarvoLogAccessOpen(QStringLiteral("TAG SERIES ACCESS"), QStringLiteral("Tag Series"));
    // An empty code normally matches no row, so the first series is shown.
    LoadSeriesList(QString());
    if (ResizeSc) // the preference to fill the screen above the taskbar
        SizeForTaskBar(this);
}

TFrmTagSeries::~TFrmTagSeries()
{
    // Logs the close only when closeEvent has not already done so.
    if (!m_closed)
        TarvoLogAccessClose(QStringLiteral("Tag Series"));
}

// ---------------------------------------------------------------------------------------
// Loading and showing
// ---------------------------------------------------------------------------------------

void TFrmTagSeries::LoadSeriesList(const QString &ShowCode)
{
    // Cleared first, so a failed read leads to the no-records view.
    m_rows.clear();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // The selector is filled in this same order, so a selector index is also an m_rows index. The
    // only exception is the extra item a new series appends at the end.
    q.prepare(QStringLiteral("Select FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
                             "FISACTIV From TAG_SERIES Where") +
              TagOwnerCondition(m_owner) + QStringLiteral(" Order By FTAGDESC, FTAGNMBR"));
    if (!m_owner.isEmpty())
        q.bindValue(":ACC", m_owner);
    if (!q.exec()) {
        ReportDbError(this, "Errors trying to Open TAG SERIES TABLE for Loading Records.", q.lastError());
    } else {
        while (q.next()) {
            TSeriesRow row;
            row.Code = q.value(0).toString().trimmed();
            row.Name = q.value(1).toString().trimmed();
            row.AccNmbr = q.value(2).toString().trimmed();
            row.StrMgId = WholeNumber(q.value(3));
            row.EndMgId = WholeNumber(q.value(4));
            row.StrAmId = WholeNumber(q.value(5));
            row.EndAmId = WholeNumber(q.value(6));
            // Any value other than "N", null included, reads as active.
            row.Active = q.value(7).toString().trimmed() != QStringLiteral("N");
            m_rows << row;
        }
    }
    {
        // Without the blocker, clearing and refilling would call cbxTagSeriesChange.
        const QSignalBlocker blocker(ui->cbxTagSeries);
        ui->cbxTagSeries->clear();
        for (const TSeriesRow &row : std::as_const(m_rows))
            ui->cbxTagSeries->addItem(row.Name, row.Code);
    }
    if (m_rows.isEmpty()) {
        ShowNoRecords();
        return;
    }
    // A code no longer present, e.g. a deleted series, gives -1 and the first row is shown.
    int index = ui->cbxTagSeries->findData(ShowCode);
    ShowRecord(index < 0 ? 0 : index);
}

void TFrmTagSeries::ShowNoRecords()
{
    // With m_shownIndex -1 and no new record, SetButtons treats the screen as empty.
    VNewRecd = false;
    VTagNumr.clear();
    VTagDesc.clear();
    m_shownIndex = -1;
    ui->grpSeries->setVisible(false);
    ui->lblNoRecords->setVisible(true);
    SetButtons();
}

void TFrmTagSeries::ShowRecord(int index)
{
    // The V values hold the stored record, which Differs compares the fields against.
    const TSeriesRow &row = m_rows.at(index);
    VTagNumr = row.Code;
    VTagDesc = row.Name;
    VAccNmbr = row.AccNmbr;
    VStrMgId = row.StrMgId;
    VEndMgId = row.EndMgId;
    VStrAmId = row.StrAmId;
    VEndAmId = row.EndAmId;
    VIsActiv = row.Active;
    VNewRecd = false;
    m_shownIndex = index;
    {
        const QSignalBlocker blocker(ui->cbxTagSeries);
        ui->cbxTagSeries->setCurrentIndex(index);
    }
    // Stops each setText from running ValidateFields; one check follows once all fields are set.
    m_filling = true;
    ui->edtStrMgId->setText(NumberOrEmpty(VStrMgId));
    ui->edtEndMgId->setText(NumberOrEmpty(VEndMgId));
    ui->edtStrAmId->setText(NationalIDText(VStrAmId));
    ui->edtEndAmId->setText(NationalIDText(VEndAmId));
    // Index 0 is active and 1 inactive; ScreenActive treats every index except 1 as active.
    ui->cbxStatus->setCurrentIndex(VIsActiv ? 0 : 1);
    ui->cbxStatus->setEnabled(true);
    m_filling = false;
    ui->lblNoRecords->setVisible(false);
    ui->grpSeries->setVisible(true);
    ValidateFields();
}

void TFrmTagSeries::ShowSeries(const QString &Name)
{
    // If the user stays on the current record, nothing else happens.
    if (!LeaveRecord())
        return;
    QString code;
    for (const TSeriesRow &row : std::as_const(m_rows))
        if (row.Name == Name.trimmed()) {
            code = row.Code;
            break;
        }
    // A name that matches no row leaves code empty, so the first series is shown.
    LoadSeriesList(code);
}

// ---------------------------------------------------------------------------------------
// The values on screen and the checks
// ---------------------------------------------------------------------------------------

qint64 TFrmTagSeries::ScreenStrMgId() const
{
    return NumberOfText(ui->edtStrMgId->text());
}

qint64 TFrmTagSeries::ScreenEndMgId() const
{
    return NumberOfText(ui->edtEndMgId->text());
}

qint64 TFrmTagSeries::ScreenStrAmId() const
{
    return NumberOfText(ui->edtStrAmId->text());
}

bool TFrmTagSeries::ScreenActive() const
{
    return ui->cbxStatus->currentIndex() != 1;
}

// The end national ID is computed from the others, so it is not compared.
bool TFrmTagSeries::Differs() const
{
    return ScreenStrMgId() != VStrMgId || ScreenEndMgId() != VEndMgId || ScreenStrAmId() != VStrAmId ||
           ScreenActive() != VIsActiv;
}

bool TFrmTagSeries::Storable() const
{
    // A passed verdict is not enough: e.g. management IDs 100 to 149 with no national ID pass
    // every rule, but the start national ID is 0, so the series cannot be stored.
    return m_verdict.passed() && ScreenStrMgId() > 0 && ScreenEndMgId() > 0 && ScreenStrAmId() > 0 &&
           m_verdict.EndAmId > 0;
}

// Reads the other active series of the same owner on every call, leaving out the one being edited
// by its code. A failed read returns an empty list and fills Failed when it is given.
QList<TSeriesRange> TFrmTagSeries::CheckOverlap(QSqlError *Failed) const
{
    QList<TSeriesRange> others;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FTAGNMBR, FTAGDESC, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID From TAG_SERIES "
                       "Where FISACTIV = 'Y' And") +
        TagOwnerCondition(m_owner));
    if (!m_owner.isEmpty())
        q.bindValue(":ACC", m_owner);
    if (!q.exec()) {
        if (Failed)
            *Failed = q.lastError();
        return others;
    }
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        if (code == VTagNumr) // the series being edited, known by its key
            continue;
        others << TSeriesRange{code,
                               q.value(1).toString().trimmed(),
                               WholeNumber(q.value(2)),
                               WholeNumber(q.value(3)),
                               WholeNumber(q.value(4)),
                               WholeNumber(q.value(5))};
    }
    // A row that cannot be fetched ends the loop like the last one: only the error tells.
    if (Failed && q.lastError().type() != QSqlError::NoError)
        *Failed = q.lastError();
    return others;
}

void TFrmTagSeries::FieldChange()
{
    if (!m_filling)
        ValidateFields();
}

void TFrmTagSeries::ValidateFields()
{
    // Every field first gets back its plain colour and hint, so marks from an earlier verdict are
    // cleared.
    const QString hints[3] = {tr("Enter Start Management ID greater than 0."),
                              tr("Enter End Management ID greater than 0 and Start Mgmt.ID."),
                              tr("Enter first American or RFID ID for this group.")};
    QLineEdit *fields[3] = {ui->edtStrMgId, ui->edtEndMgId, ui->edtStrAmId};
    for (int i = 0; i < 3; ++i) {
        MarkField(fields[i], QPalette::Base);
        fields[i]->setToolTip(hints[i]);
    }

    const bool active = ScreenActive();
    // ValidateFields passes no error holder, so a failed read here checks against no other series;
    // InsertOrReplace checks again before storing.
    const QList<TSeriesRange> others = active ? CheckOverlap() : QList<TSeriesRange>();
    // The national ID goes in as text, so its length decides the ISO check.
    m_verdict = CheckTagSeries(ScreenStrMgId(), ScreenEndMgId(), ui->edtStrAmId->text(), active, others);

    // An end ID that was not computed shows as empty.
    ui->edtEndAmId->setText(NationalIDText(m_verdict.EndAmId));
    ui->lblWarning->setText(m_verdict.Message);
    const int flags[3] = {SerFldStartMgmt, SerFldEndMgmt, SerFldStartNational};
    for (int i = 0; i < 3; ++i)
        if (m_verdict.Fields & flags[i]) {
            MarkField(fields[i], QPalette::Base, QColor::fromRgb(VerifyColour));
            fields[i]->setToolTip(m_verdict.Message);
        }
    SetButtons();
}

void TFrmTagSeries::SetButtons()
{
    // Four states: nothing shown, a failed check, valid edits, or an unchanged record. E.g. an
    // untouched new series fails rule 1, so New and Delete are disabled and Cancel and Print are
    // set for an edit in progress.
    const bool none = m_shownIndex < 0 && !VNewRecd;
    const bool warning = !none && !m_verdict.passed();
    const bool differs = !none && (VNewRecd || Differs());
    bool selector = true, newButton = true, save = false, del = false, cancel = false;
    if (none) {
        newButton = true;
    } else if (warning) {
        newButton = false;
        del = !VNewRecd;
        cancel = differs;
    } else if (differs) {
        // While valid edits are pending the selector is disabled, so they must be saved or
        // cancelled first; Save needs Storable.
        selector = false;
        newButton = false;
        save = Storable();
        cancel = true;
    } else {
        del = !VNewRecd;
    }
    ui->cbxTagSeries->setEnabled(selector);
    ui->btnNew->setEnabled(newButton);
    ui->btnSave->setEnabled(save);
    ui->btnDelete->setEnabled(del);
    ui->btnRename->setEnabled(!none);
    ui->btnPrint->setEnabled(!cancel); // the stored series, while nothing is being edited
    ui->btnCancel->setText(cancel ? tr("&Cancel") : tr("&Close"));
    // btnCancelClick reads this flag to choose between closing and cancelling.
    ui->btnCancel->setProperty("closes", !cancel);
    // A new series is always stored active.
    ui->cbxStatus->setEnabled(!VNewRecd);
}

// ---------------------------------------------------------------------------------------
// New, save, delete, rename
// ---------------------------------------------------------------------------------------

void TFrmTagSeries::AddNewTagSeries()
{
    const int n = GetNextTag(QStringLiteral("FTAGNMBR"), QStringLiteral("TAG_SERIES"), m_owner) + 1;
    if (n <= 0)
        return; // the numbers could not be read: shown, and no record is begun
    // VAcctDes keeps the code of the series shown before, so DropNewRecord can return to it.
    VAcctDes = VTagNumr;
    VTagNumr = TagKey(QStringLiteral("TS"), n);
    VTagDesc = DefaultTagSeriesName(n);
    VAccNmbr = m_owner;
    VStrMgId = VEndMgId = VStrAmId = VEndAmId = 0;
    VIsActiv = true;
    VNewRecd = true;
    m_shownIndex = -1;
    {
        const QSignalBlocker blocker(ui->cbxTagSeries);
        // The new series is only appended to the selector; m_rows gains it when it is saved and
        // the list is reloaded.
        ui->cbxTagSeries->addItem(VTagDesc, VTagNumr);
        ui->cbxTagSeries->setCurrentIndex(ui->cbxTagSeries->count() - 1);
    }
    m_filling = true;
    ui->edtStrMgId->clear();
    ui->edtEndMgId->clear();
    ui->edtStrAmId->clear();
    ui->edtEndAmId->clear();
    // A new series starts active, and SetButtons keeps the status locked while it is new.
    ui->cbxStatus->setCurrentIndex(0);
    m_filling = false;
    ui->lblNoRecords->setVisible(false);
    ui->grpSeries->setVisible(true);
    ValidateFields();
    ui->edtStrMgId->setFocus();
}

void TFrmTagSeries::DropNewRecord()
{
    // The reload drops the appended item and shows the previous series, or the first one.
    VNewRecd = false;
    LoadSeriesList(VAcctDes);
}

bool TFrmTagSeries::InsertOrReplace()
{
    // On the shared screen m_owner is empty and the record's own account is used, which is empty
    // for a new series.
    const QString owner = m_owner.isEmpty() ? VAccNmbr.trimmed() : m_owner;
    const qint64 strMg = ScreenStrMgId(), endMg = ScreenEndMgId(), strAm = ScreenStrAmId();
    // The end ID comes from the last ValidateFields, which ran on the same screen values.
    const qint64 endAm = m_verdict.EndAmId;
    const bool active = ScreenActive();
    if (active) {
        // The overlap check decides on the series as they are stored now; when they cannot be
        // read, nothing is saved.
        QSqlError failed;
        // Read again with errors reported, since another computer may have stored an overlapping
        // series since the last check.
        const QList<TSeriesRange> others = CheckOverlap(&failed);
        if (failed.type() != QSqlError::NoError) {
            ReportDbError(this, "Errors trying to Open TAG SERIES TABLE for Checking Overlaps.", failed);
            return false;
        }
        // On a conflict the marks are refreshed and nothing is stored.
        if (!CheckTagSeries(strMg, endMg, ui->edtStrAmId->text(), active, others).passed()) {
            ValidateFields();
            return false;
        }
    }
    QString sql;
    QVariantMap values;
    if (VNewRecd) {
        BeginBuildSQL(QStringLiteral("Insert Into TAG_SERIES ("), QStringLiteral(") Values ("));
        const QString table = QStringLiteral("TAG_SERIES");
        BuildSQL(0, VTagNumr, table);
        BuildSQL(1, VTagDesc, table);
        BuildSQL(2, owner, table);
        BuildSQL(3, QString::number(strMg), table);
        BuildSQL(4, QString::number(endMg), table);
        BuildSQL(5, QString::number(strAm), table);
        BuildSQL(6, QString::number(endAm), table);
        BuildSQL(7, WriteBoolean(active), table);
        sql = QuryPrt1 + QuryPrt2 + u')';
        values = QuryValues;
    } else {
        QString items;
        // Only changed columns are written, each bound by its column name. E.g. moving the end
        // from 149 to 199 gives Set FENDMGID = :FENDMGID, then the key and owner condition.
        const auto item = [&](const char *column, qint64 value) {
            items += QString::fromLatin1(column) + QStringLiteral(" = :") + QString::fromLatin1(column) +
                     QStringLiteral(", ");
            values.insert(QString::fromLatin1(column), value);
        };
        if (strMg != VStrMgId)
            item("FSTRMGID", strMg);
        if (endMg != VEndMgId)
            item("FENDMGID", endMg);
        if (strAm != VStrAmId)
            item("FSTRAMID", strAm);
        if (endAm != VEndAmId)
            item("FENDAMID", endAm);
        // The status is written as a literal 'Y' or 'N', not bound.
        if (active != VIsActiv)
            items += active ? QStringLiteral("FISACTIV = 'Y', ") : QStringLiteral("FISACTIV = 'N', ");
        // Nothing changed: counts as saved, and no statement runs.
        if (items.isEmpty())
            return true;
        // Drops the trailing ", ".
        items.chop(2);
        sql = QStringLiteral("Update TAG_SERIES Set ") + items +
              QStringLiteral(" Where FTAGNMBR = :CODE And") + TagOwnerCondition(owner);
        values.insert(QStringLiteral("CODE"), VTagNumr);
        if (!owner.isEmpty())
            values.insert(QStringLiteral("ACC"), owner);
    }
    QSqlError error;
    // A failed execute or commit returns false, which keeps the user on the record.
    if (!DmdTarvoData->execSql(sql, values, &error)) {
        ReportDbError(this, "Errors trying to Open TAG SERIES TABLE for Insert Or Replace Records.", error);
        return false;
    }
    if (!CommitTagWork(this, "Errors trying to Open TAG SERIES TABLE for Insert Or Replace Records."))
        return false;
    TarvoLogWriteLines(
        {QStringLiteral("Tag Series Table was modified as follows:"), SqlTextWithValues(sql, values)});
    // The owner's pending applications take their national IDs from the changed series.
    if (SettingsPropagation.TagSeriesSaved)
        SettingsPropagation.TagSeriesSaved(m_owner);
    UpdateIt = true;
    // The code is kept so the reloaded list shows the saved series.
    const QString saved = VTagNumr;
    VNewRecd = false;
    ui->cbxStatus->setEnabled(true);
    LoadSeriesList(saved);
    return true;
}

bool TFrmTagSeries::LeaveRecord()
{
    // Nothing shown, so there is nothing to keep.
    if (m_shownIndex < 0 && !VNewRecd)
        return true;
    if (!Differs()) {
        // The appended selector item stays until the next reload; btnNewClick removes it.
        if (VNewRecd)
            VNewRecd = false; // an untouched new series is simply dropped
        return true;
    }
    if (!Storable()) {
        // Never store a series that fails its checks; the user decides whether to stay.
        const QString why = m_verdict.Message.isEmpty() ? QString() : m_verdict.Message + u'\n';
        if (YesNoMessage(this,
                         why + tr("This Tag Series cannot be saved until all its numbers are correct and "
                                  "greater than 0. Do you wish to LEAVE it and LOSE the changes?")) != mrYes)
            return false;
        VNewRecd = false;
        return true;
    }
    // With AskCommt set the user may decline and drop the changes; without it, valid changes are
    // saved without asking.
    if (AskCommt &&
        YesNoMessage(this, tr("You are about to leave this Screen... Do you wish to SAVE the changes "
                              "on this RECORD?")) != mrYes) {
        VNewRecd = false;
        return true;
    }
    return InsertOrReplace();
}

void TFrmTagSeries::cbxTagSeriesChange(int index)
{
    // -1 comes from clearing the selector.
    if (index < 0)
        return;
    const QString wanted = ui->cbxTagSeries->itemData(index).toString();
    const bool wasNew = VNewRecd;
    // Put the selector back until the series shown has been left.
    {
        const QSignalBlocker blocker(ui->cbxTagSeries);
        // Keeps the selector on the current record in case LeaveRecord keeps the user there; after
        // leaving, LoadSeriesList selects the wanted item.
        ui->cbxTagSeries->setCurrentIndex(wasNew ? ui->cbxTagSeries->count() - 1 : m_shownIndex);
    }
    // Picking the new series itself changes nothing.
    if (wasNew && wanted == VTagNumr)
        return;
    if (!LeaveRecord())
        return;
    LoadSeriesList(wanted);
}

void TFrmTagSeries::btnNewClick()
{
    const bool wasNew = VNewRecd;
    if (!LeaveRecord())
        return;
    // A dropped new series leaves the selector.
    if (wasNew && ui->cbxTagSeries->count() != m_rows.size())
        LoadSeriesList(VAcctDes);
    AddNewTagSeries();
}

void TFrmTagSeries::btnSaveClick()
{
    // Checked again because the button state may lag behind the fields.
    if (Storable())
        InsertOrReplace();
}

TTagRecordTable TFrmTagSeries::Records() const
{
    return {QStringLiteral("TAG_SERIES"), QStringLiteral("FTAGNMBR"), QStringLiteral("FTAGDESC"),
            tr("TAG SERIES"), QStringLiteral("Errors trying to Open TAG SERIES TABLE for Deleting Records.")};
}

void TFrmTagSeries::btnDeleteClick()
{
    // A new or absent series has no stored row to delete.
    if (VNewRecd || m_shownIndex < 0)
        return;
    if (!DeleteTagRecordAsked(this, Records(), VTagNumr, m_owner,
                              tr("Are you sure you want to DELETE this Tag Series?")))
        return;
    // The next series to show is chosen from m_rows as read before the delete.
    LoadSeriesList(CodeShownAfterDelete(m_rows, m_shownIndex));
}

void TFrmTagSeries::btnRenameClick()
{
    const QString name = RenameTagRecord(Records(), VTagNumr, VTagDesc, m_owner, VNewRecd, ui->cbxTagSeries);
    // Empty means nothing was renamed.
    if (name.isEmpty())
        return;
    VTagDesc = name;
    // Keeps m_rows in step so ShowSeries can find the series by its new name; a new series only
    // changes VTagDesc.
    if (!VNewRecd && m_shownIndex >= 0)
        m_rows[m_shownIndex].Name = name;
}

void TFrmTagSeries::btnPrintClick()
{
    // Prints the stored series; Print is disabled while edits are pending.
    PrintTagReport<TFrmTagSeriesReport>(this);
}

void TFrmTagSeries::btnCancelClick()
{
    if (ui->btnCancel->property("closes").toBool()) {
        close();
        return;
    }
    if (VNewRecd) {
        DropNewRecord();
        return;
    }
    // A series that fails its checks is simply put back as stored.
    const QString shown = VTagNumr;
    // A series that fails its checks is reloaded without asking. Otherwise LeaveRecord may save or
    // ask first, and if it refuses the edits stay on screen.
    if (!Storable() || LeaveRecord())
        LoadSeriesList(shown);
}

// ---------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------

void TFrmTagSeries::closeEvent(QCloseEvent *event)
{
    // Closing is refused when the user stays or the save fails.
    if (!LeaveRecord()) {
        event->ignore();
        return;
    }
    VNewRecd = false;
    if (!m_closed) {
        // Marks the access as closed so the destructor does not log it again.
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Tag Series"));
    }
    event->accept();
}

bool TFrmTagSeries::event(QEvent *event)
{
    // Another computer may have changed the series: the list and an unchanged record as stored
    // now; a new or edited record stays as typed.
    if (event->type() == QEvent::WindowActivate && !m_closed && !m_filling && !VNewRecd &&
        (m_shownIndex < 0 || !Differs()))
        LoadSeriesList(VTagNumr);
    return QWidget::event(event);
}

void TFrmTagSeries::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts();
    QWidget::changeEvent(event);
}

void TFrmTagSeries::RetranslateTexts()
{
    // retranslateUi may reset the status items, so the index is restored with signals blocked to
    // avoid triggering FieldChange.
    const QSignalBlocker blocker(ui->cbxStatus);
    const int status = ui->cbxStatus->currentIndex();
    ui->retranslateUi(this);
    ui->cbxStatus->setCurrentIndex(status);
    // Re-validates so the warning and tooltips appear in the new language; with nothing shown only
    // the buttons need their texts.
    if (VNewRecd || m_shownIndex >= 0)
        ValidateFields();
    else
        SetButtons();
}
