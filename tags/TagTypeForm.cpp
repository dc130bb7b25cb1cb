/*
 * Edits the tag types stored in TAG_TYPES: a selector of stored types by name (each entry's data
 * is its code), selectors for size, back, front format, colour, tag count and four label lines,
 * two custom texts, and front and back preview pictures read from TAG_PICTURES. The V-fields hold
 * the working copy of the shown record; CurrentState compares the screen with them to tell
 * NoRecords, Unchanged or Editing, and UpdateState sets the buttons from that. Showing a record
 * runs ReadTagType, then SetScreenValues (which lets InitComboBoxes fit the dependent lists to the
 * size), then LoadPictures, which enables label lines and custom texts, finds the pictures and
 * ends in UpdateState. The m_updating counter is raised around fills done by code, and the change
 * handlers return while it is above zero. Saving goes through InsertOrReplace; New, closing,
 * Cancel on a stored record and a type chosen elsewhere leave a changed record through
 * LeaveRecord.
 */
#include "TagTypeForm.h"

#include "rules/SettingsPropagation.h"
#include "ui_TagTypeForm.h"

#include "TagKeys.h"
#include "TagReports.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "UserOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPixmap>
#include <QShowEvent>
#include <algorithm>

namespace {
// The table name handed to GetNextTag, BuildSQL, PromptRename and the rename error text; the SQL
// statements below name TAG_TYPES in their own text.
const QString TagTypesTable = QStringLiteral("TAG_TYPES");

// Fills a selector and selects Index (an index past the end selects the last entry; -1
// selects nothing).
void FillCombo(QComboBox *combo, const QStringList &items, int index)
{
    combo->clear();
    combo->addItems(items);
    // The index is capped at the last entry: with 3 items, index 5 gives min(5, 2) = 2, index -1
    // stays -1 and selects nothing, and with no items every index becomes -1.
    combo->setCurrentIndex(std::min(index, static_cast<int>(items.size()) - 1));
}

// A selector's index in the list it shows ("-1" for no selection).
int Index(const QComboBox *combo)
{
    // The record fields store these positions, so a stored value means an entry of the list shown
    // at that moment, and -1 means no entry.
    return combo->currentIndex();
}
} // namespace

TFrmTagType::TFrmTagType(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmTagType>())
{
    ui->setupUi(this);
    ui->pnlWait->hide();
    ui->lblNoRecords->hide();

    // Each selector and text handler connected here first returns while m_updating is above zero,
    // so fills done by code do not run them.
    connect(ui->cbxTagType, &QComboBox::currentIndexChanged, this, &TFrmTagType::cbxTagTypeChange);
    connect(ui->cbxTagSize, &QComboBox::currentIndexChanged, this, &TFrmTagType::cbxTagSizeChange);
    // These seven selectors share one handler, which only redraws the previews, the description
    // and the buttons.
    for (QComboBox *c : {ui->cbxTagBack, ui->cbxTagFrnt, ui->cbxTagColr, ui->cbxLbl1Ln1, ui->cbxLbl1Ln2,
                         ui->cbxLbl2Ln1, ui->cbxLbl2Ln2})
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmTagType::cbxSettingChange);
    connect(ui->cbxTagCoun, &QComboBox::currentIndexChanged, this, &TFrmTagType::cbxTagCounChange);
    connect(ui->edtCusTxt1, &QLineEdit::textChanged, this, &TFrmTagType::edtCusTxtChange);
    connect(ui->edtCusTxt2, &QLineEdit::textChanged, this, &TFrmTagType::edtCusTxtChange);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmTagType::btnNewClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TFrmTagType::btnSaveClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrmTagType::btnCancelClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmTagType::btnDeleteClick);
    connect(ui->btnRename, &QPushButton::clicked, this, &TFrmTagType::btnRenameClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmTagType::btnPrintClick);
    connect(ui->btnFrntPrior, &QPushButton::clicked, this, &TFrmTagType::btnFrntPriorClick);
    connect(ui->btnFrntFirst, &QPushButton::clicked, this, &TFrmTagType::btnFrntFirstClick);
    connect(ui->btnFrntLast, &QPushButton::clicked, this, &TFrmTagType::btnFrntLastClick);
    connect(ui->btnFrntNext, &QPushButton::clicked, this, &TFrmTagType::btnFrntNextClick);
    connect(ui->btnBackPrior, &QPushButton::clicked, this, &TFrmTagType::btnBackPriorClick);
    connect(ui->btnBackFirst, &QPushButton::clicked, this, &TFrmTagType::btnBackFirstClick);
    connect(ui->btnBackLast, &QPushButton::clicked, this, &TFrmTagType::btnBackLastClick);
    connect(ui->btnBackNext, &QPushButton::clicked, this, &TFrmTagType::btnBackNextClick);
    // Runs after every signal is connected; showEvent runs it again when a closed instance is
    // shown anew.
    FormCreate();
}

TFrmTagType::~TFrmTagType()
{
    // m_closed makes FormClose run once, whether closeEvent or the destructor reaches it first.
    if (!m_closed)
        FormClose();
}

void TFrmTagType::FormCreate()
{
    TarvoLogAccessOpen("TAG TYPES ACCESS", "Tag Types");
    // The front pictures must be read before any record is shown, because ShowRecord ends in
    // LoadPictures, which searches m_front for the front code.
    OpenFrontPictures();
    LoadTagTypesSelector(PTagType);
    if (ui->cbxTagType->count() == 0)
        ShowNoRecords();
    else
        ShowRecord(ui->cbxTagType->currentData().toString());
}

void TFrmTagType::FormClose()
{
    m_closed = true;
    // Commits pending database work only while a connection is open.
    if (DmdTarvoData && DmdTarvoData->connected())
        DmdTarvoData->hardCommit();
    m_front.clear();
    m_back.clear();
    // PTagType keeps the name of the shown type for the next opening; it is emptied when there are
    // no types.
    PTagType = ui->cbxTagType->count() > 0 ? ui->cbxTagType->currentText() : QString();
    TarvoLogAccessClose("Tag Types");
}

void TFrmTagType::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system (such as a restore), not from show(),
    // and neither reopen nor reselect anything.
    if (event->spontaneous())
        return;
    if (m_closed) {
        // Shown again after it was closed (a kept instance): opened anew.
        m_closed = false;
        m_shown = false;
        FormCreate();
    }
    if (!m_shown && ResizeSc)
        SizeForTaskBar(this);
    // Shown again (another screen chose a tag type in PTagType): go to it unless editing.
    if (m_shown && CurrentState() == State::Unchanged && !PTagType.isEmpty() &&
        PTagType != ui->cbxTagType->currentText()) {
        // The name is looked up by text; when found, setting the index outside m_updating runs
        // cbxTagTypeChange, which shows that record. An unknown name leaves the screen as it is.
        const int i = ui->cbxTagType->findText(PTagType);
        if (i >= 0)
            ui->cbxTagType->setCurrentIndex(i);
    }
    m_shown = true;
}

bool TFrmTagType::event(QEvent *event)
{
    // Each activation rereads the stored types so that changes made elsewhere appear; it is
    // skipped while editing (a new, unsaved record counts as editing) and while code is filling
    // the screen.
    if (event->type() == QEvent::WindowActivate && !m_closed && m_updating == 0 &&
        CurrentState() != State::Editing)
        ReloadStored();
    return QWidget::event(event);
}

void TFrmTagType::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        // With changes pending, LeaveRecord decides; false means the user stays, so the close is
        // ignored and the screen stays open.
        if (CurrentState() == State::Editing && !LeaveRecord()) {
            event->ignore();
            return;
        }
        FormClose();
    }
    QWidget::closeEvent(event);
}

void TFrmTagType::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets only the texts of the form file; the lists filled by code and the
        // Cancel/Close caption are redone here.
        RetranslateCodeTexts();
    }
    QWidget::changeEvent(event);
}

void TFrmTagType::RetranslateCodeTexts()
{
    if (ui->pnlEdit->isVisible() || VNewRecd || ui->cbxTagType->count() > 0) {
        // The positions are taken before the refill, because SetScreenValues clears each list and
        // selects the same positions in the lists of the new language.
        const TTagTypeRecord shown = ScreenValues();
        ++m_updating;
        SetScreenValues(shown); // the vocabulary lists in the new language, same choices
        --m_updating;
        // Redraws the description text, which is built from the screen values and so follows the
        // language too.
        LoadPictures();
    }
    // Runs even with nothing shown, so the Cancel/Close caption is translated in every state.
    UpdateState();
}

// ---------------------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------------------

TFrmTagType::State TFrmTagType::CurrentState() const
{
    // An empty selector means NoRecords whatever the V-fields hold; a new record is Editing before
    // any field is touched.
    if (ui->cbxTagType->count() == 0)
        return State::NoRecords;
    return VNewRecd || !CompareFields() ? State::Editing : State::Unchanged;
}

QString TFrmTagType::ShownCode() const
{
    return ui->cbxTagType->count() > 0 ? VTypeNum : QString();
}

bool TFrmTagType::CompareFields() const
{
    // The name is read from the selector text, so a rename counts as a change until VDescrip
    // follows it; the code and account are not compared.
    const TTagTypeRecord s = ScreenValues();
    return s.Descrip == VDescrip && s.TagSize == VTagSize && s.TagBack == VTagBack && s.TagFrnt == VTagFrnt &&
           s.TagColr == VTagColr && s.TagCoun == VTagCoun && s.Lbl1Ln1 == VLbl1Ln1 && s.Lbl1Ln2 == VLbl1Ln2 &&
           s.Lbl2Ln1 == VLbl2Ln1 && s.Lbl2Ln2 == VLbl2Ln2 && s.CusTxt1 == VCusTxt1 && s.CusTxt2 == VCusTxt2;
}

void TFrmTagType::UpdateState()
{
    const State state = CurrentState();
    const bool editing = state == State::Editing;
    const bool records = state != State::NoRecords;
    // Unchanged: New, Delete, selector, Rename and Print on, Save off, caption Close. Editing:
    // Save and Rename on, selector locked, caption Cancel. NoRecords: only New and Print on.
    ui->btnNew->setEnabled(!editing);
    ui->btnDelete->setEnabled(state == State::Unchanged);
    ui->cbxTagType->setEnabled(state == State::Unchanged);
    ui->btnSave->setEnabled(editing);
    ui->btnRename->setEnabled(records);
    ui->btnPrint->setEnabled(!editing);
    ui->btnCancel->setText(editing ? tr("&Cancel") : tr("&Close"));
}

void TFrmTagType::ShowNoRecords()
{
    // The other V-fields keep old values; they are not read, because CurrentState returns
    // NoRecords while the selector is empty.
    VTypeNum.clear();
    VDescrip.clear();
    VOldDesc.clear();
    VNewRecd = false;
    ui->pnlEdit->hide();
    ui->lblNoRecords->show();
    UpdateState();
}

// ---------------------------------------------------------------------------------------
// The record on screen
// ---------------------------------------------------------------------------------------

void TFrmTagType::LoadTagTypesSelector(const QString &selectName)
{
    ++m_updating;
    // The selector is refilled while m_updating is raised, so its index changes do not show
    // records before the caller does.
    LoadTagTypesBox(QString(), ui->cbxTagType);
    // The caller's name is matched by text; an empty or unknown name falls back to the first
    // entry, and an empty list to -1.
    int i = selectName.isEmpty() ? -1 : ui->cbxTagType->findText(selectName);
    if (i < 0 && ui->cbxTagType->count() > 0)
        i = 0;
    ui->cbxTagType->setCurrentIndex(i);
    --m_updating;
}

void TFrmTagType::ReloadStored()
{
    const QString shown = ShownCode();
    ++m_updating;
    LoadTagTypesBox(QString(), ui->cbxTagType);
    // The shown record is found again by its code, not its name, so a type renamed elsewhere stays
    // on screen.
    int i = ui->cbxTagType->findData(shown);
    if (i < 0 && ui->cbxTagType->count() > 0)
        i = 0; // gone meanwhile: the first one
    ui->cbxTagType->setCurrentIndex(i);
    --m_updating;
    // Called only when not editing, so rereading the record from the table drops no change made on
    // screen.
    if (ui->cbxTagType->count() == 0)
        ShowNoRecords();
    else
        ShowRecord(ui->cbxTagType->currentData().toString());
}

void TFrmTagType::SortSelector()
{
    QList<QPair<QString, QString>> items;
    for (int i = 0; i < ui->cbxTagType->count(); ++i)
        items << qMakePair(ui->cbxTagType->itemText(i), ui->cbxTagType->itemData(i).toString());
    // Names are ordered ignoring case through toUpper; the stable sort keeps equal names in their
    // former order, and the entry of VTypeNum is selected again by code.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return a.first.toUpper() < b.first.toUpper(); });
    ++m_updating;
    ui->cbxTagType->clear();
    for (const auto &item : items)
        ui->cbxTagType->addItem(item.first, item.second);
    ui->cbxTagType->setCurrentIndex(ui->cbxTagType->findData(VTypeNum));
    --m_updating;
}

void TFrmTagType::ShowRecord(const QString &code)
{
    TTagTypeRecord r;
    QSqlError error;
    // A read error is reported; a failed read without an error means the code is no longer in the
    // table.
    if (!ReadTagType(code, r, &error)) {
        if (error.type() != QSqlError::NoError)
            ReportDbError(this, "Errors trying to Open TAG TYPES TABLE for Loading Tag Types Values.", error);
        // Gone from the table meanwhile: shown with its code and defaults, as a stored record.
        r.TypeNum = code;
        // The name is the selector text of that code; every other field keeps the default of
        // TTagTypeRecord.
        r.Descrip = ui->cbxTagType->itemText(ui->cbxTagType->findData(code));
    }
    VTypeNum = r.TypeNum;
    VDescrip = r.Descrip;
    VAccNmbr = r.AccNmbr;
    VTagSize = r.TagSize;
    VTagBack = r.TagBack;
    VTagFrnt = r.TagFrnt;
    VTagColr = r.TagColr;
    VTagCoun = r.TagCoun;
    VLbl1Ln1 = r.Lbl1Ln1;
    VLbl1Ln2 = r.Lbl1Ln2;
    VLbl2Ln1 = r.Lbl2Ln1;
    VLbl2Ln2 = r.Lbl2Ln2;
    VCusTxt1 = r.CusTxt1;
    VCusTxt2 = r.CusTxt2;
    VNewRecd = false;
    // VOldDesc is the name that Cancel and DropNewRecord go back to.
    VOldDesc = r.Descrip;
    ++m_updating;
    // Reselects by code in case the selector was moved to another entry before the call.
    ui->cbxTagType->setCurrentIndex(ui->cbxTagType->findData(VTypeNum));
    SetScreenValues(r);
    --m_updating;
    ui->lblNoRecords->hide();
    ui->pnlEdit->show();
    LoadPictures();
    // A record is shown as stored: the selectors take only what the lists offer, and what
    // they show is the working copy (CompareFields compares against the screen).
    const TTagTypeRecord shown = ScreenValues();
    VTagSize = shown.TagSize;
    VTagBack = shown.TagBack;
    VTagFrnt = shown.TagFrnt;
    VTagColr = shown.TagColr;
    VTagCoun = shown.TagCoun;
    VLbl1Ln1 = shown.Lbl1Ln1;
    VLbl1Ln2 = shown.Lbl1Ln2;
    VLbl2Ln1 = shown.Lbl2Ln1;
    VLbl2Ln2 = shown.Lbl2Ln2;
    VCusTxt1 = shown.CusTxt1;
    VCusTxt2 = shown.CusTxt2;
    UpdateState();
}

TTagTypeRecord TFrmTagType::ScreenValues() const
{
    TTagTypeRecord r;
    r.TypeNum = VTypeNum;
    const int i = ui->cbxTagType->findData(VTypeNum);
    // The selector text is used when the code has an entry, so a rename shows up in the values to
    // save; otherwise VDescrip.
    r.Descrip = i >= 0 ? ui->cbxTagType->itemText(i) : VDescrip;
    r.AccNmbr = VAccNmbr;
    r.TagSize = Index(ui->cbxTagSize);
    r.TagBack = Index(ui->cbxTagBack);
    r.TagFrnt = Index(ui->cbxTagFrnt);
    r.TagColr = Index(ui->cbxTagColr);
    r.TagCoun = Index(ui->cbxTagCoun);
    r.Lbl1Ln1 = Index(ui->cbxLbl1Ln1);
    r.Lbl1Ln2 = Index(ui->cbxLbl1Ln2);
    r.Lbl2Ln1 = Index(ui->cbxLbl2Ln1);
    r.Lbl2Ln2 = Index(ui->cbxLbl2Ln2);
    // The stored texts are trimmed, while the edit boxes keep what was typed.
    r.CusTxt1 = ui->edtCusTxt1->text().trimmed();
    r.CusTxt2 = ui->edtCusTxt2->text().trimmed();
    return r;
}

void TFrmTagType::SetScreenValues(const TTagTypeRecord &r)
{
    ++m_updating;
    // m_updating is a counter, so the nested raises in InitComboBoxes and the callers return it to
    // the caller's value.
    FillCombo(ui->cbxTagSize, TagSizeNames(), r.TagSize);
    // InitComboBoxes takes the choices the dependent selectors show now.
    FillCombo(ui->cbxTagBack, TagBackNames(), r.TagBack);
    FillCombo(ui->cbxTagFrnt, TagFormatNames(), r.TagFrnt);
    FillCombo(ui->cbxTagColr, TagColorNames(), r.TagColr);
    FillCombo(ui->cbxTagCoun, TagsNumber, r.TagCoun);
    // Refills the back, format, count and colour lists for the chosen size, keeping the positions
    // just set where the new lists allow.
    InitComboBoxes();
    FillCombo(ui->cbxLbl1Ln1, TagLabelItemNames(), r.Lbl1Ln1);
    FillCombo(ui->cbxLbl1Ln2, TagLabelItemNames(), r.Lbl1Ln2);
    FillCombo(ui->cbxLbl2Ln1, TagLabelItemNames(), r.Lbl2Ln1);
    FillCombo(ui->cbxLbl2Ln2, TagLabelItemNames(), r.Lbl2Ln2);
    ui->edtCusTxt1->setText(r.CusTxt1);
    ui->edtCusTxt2->setText(r.CusTxt2);
    --m_updating;
}

void TFrmTagType::InitComboBoxes()
{
    ++m_updating;
    // The positions are taken first, because each FillCombo below clears its list before refilling
    // it.
    const int size = Index(ui->cbxTagSize);
    const int back = Index(ui->cbxTagBack);
    const int format = Index(ui->cbxTagFrnt);
    const int colour = Index(ui->cbxTagColr);
    const int count = Index(ui->cbxTagCoun);
    const bool spanish = IsSpanish();
    // Large and Maxi keep the chosen back, format and count (Large with its own format list);
    // every other size gets shorter lists with only their first entry chosen.
    if (size == TagSizeLarge) {
        FillCombo(ui->cbxTagBack, TagBackNames(), back);
        FillCombo(ui->cbxTagFrnt, spanish ? TiposGrandes : TagTypesLarge, format); // above 3 becomes 3
        FillCombo(ui->cbxTagCoun, TagsNumber, count);
    } else if (size == TagSizeMaxi) {
        FillCombo(ui->cbxTagBack, TagBackNames(), back);
        FillCombo(ui->cbxTagFrnt, TagFormatNames(), format);
        FillCombo(ui->cbxTagCoun, TagsNumber, count);
    } else {
        // The previous back, format and count are dropped here: each list starts at its first
        // entry.
        FillCombo(ui->cbxTagBack, spanish ? TagUnoAtras : TagOneBack, 0);
        FillCombo(ui->cbxTagFrnt, spanish ? TiposEtiqButtonJuniorEID : TagTypesButtonJuniorEID, 0);
        FillCombo(ui->cbxTagCoun, TagsNumber.mid(0, 1), 0);
    }
    // EID offers only the first colour; every other size offers all colours and keeps the chosen
    // one.
    if (size == TagSizeEID)
        FillCombo(ui->cbxTagColr, TagColorNames().mid(0, 1), 0);
    else
        FillCombo(ui->cbxTagColr, TagColorNames(), colour);
    --m_updating;
}

void TFrmTagType::ResetFields()
{
    TTagTypeRecord r;
    // Defaults of a new type: Maxi size, back 1, format Custom2, colour 1, one tag count (index
    // 0), both label 1 lines on their first entry, and no label 2 lines (-1 selects nothing).
    r.TagSize = TagSizeMaxi;
    r.TagBack = 1;
    r.TagFrnt = TagFormatCustom2;
    r.TagColr = 1;
    r.TagCoun = 0;
    r.Lbl1Ln1 = 0;
    r.Lbl1Ln2 = 0;
    r.Lbl2Ln1 = -1;
    r.Lbl2Ln2 = -1;
    SetScreenValues(r);
}

void TFrmTagType::LoadPictures()
{
    ++m_updating;
    const int format = Index(ui->cbxTagFrnt);
    const bool two = Index(ui->cbxTagCoun) == 1;
    const bool custom = format == TagFormatCustom1 || format == TagFormatCustom2;
    const struct {
        QComboBox *line;
        bool enabled;
    } lines[] = {{ui->cbxLbl1Ln1, custom},
                 {ui->cbxLbl1Ln2, format == TagFormatCustom2},
                 {ui->cbxLbl2Ln1, custom && two},
                 {ui->cbxLbl2Ln2, format == TagFormatCustom2 && two}};
    bool userA = false, userB = false;
    for (const auto &l : lines) {
        l.line->setEnabled(l.enabled);
        // A disabled line is cleared before it is tested below, so a hidden choice never enables a
        // custom text.
        if (!l.enabled)
            l.line->setCurrentIndex(-1);
        userA = userA || Index(l.line) == TagItemUserA;
        userB = userB || Index(l.line) == TagItemUserB;
    }
    // A custom text box is enabled only while some enabled line chooses TagItemUserA (first box)
    // or TagItemUserB (second box).
    ui->lblCusTxt1->setEnabled(userA);
    ui->edtCusTxt1->setEnabled(userA);
    // Clearing an unused box keeps its text out of ScreenValues and so out of the saved record.
    if (!userA)
        ui->edtCusTxt1->clear();
    ui->lblCusTxt2->setEnabled(userB);
    ui->edtCusTxt2->setEnabled(userB);
    if (!userB)
        ui->edtCusTxt2->clear();
    --m_updating;

    // Front preview: size + print format + colour code ("EID" for the EID front).
    const int size = Index(ui->cbxTagSize);
    const int colour = Index(ui->cbxTagColr);
    // One character each from the size, format and colour lists, the same split MoveFront reads
    // back; the EID front is the size entry followed by "ID".
    const QString frontCode = size == TagSizeEID ? TagListEntry(ExportTagSizes, size) + "ID"
                                                 : TagListEntry(ExportTagSizes, size) +
                                                       TagListEntry(ExportTagFormats, format) +
                                                       TagListEntry(ExportTagColors, colour);
    // The first picture with that code is shown; when none matches, pos stays -1 and the front
    // image is cleared.
    int pos = -1;
    for (int i = 0; i < m_front.size() && pos < 0; ++i)
        if (m_front.at(i).code == frontCode)
            pos = i;
    ShowFrontPicture(pos);

    // Back preview: the backs the front offers in its colour (always white for EID).
    OpenBackPictures();
    const QString backColour =
        size == TagSizeEID ? QStringLiteral("W") : TagListEntry(ExportTagColors, colour);
    // The back code is "B", the back list entry, then the colour; MoveBack reads the second
    // character of these codes.
    const QString backCode = "B" + TagListEntry(ExportTagBacks, Index(ui->cbxTagBack)) + backColour;
    pos = -1;
    for (int i = 0; i < m_back.size() && pos < 0; ++i)
        if (m_back.at(i).code == backCode)
            pos = i;
    ShowBackPicture(pos);

    ui->memDescrip->setPlainText(AutoGenerateTagDescription(ScreenValues()));
    // Every change handler ends here, so the buttons always follow the latest screen values.
    UpdateState();
}

// ---------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------

bool TFrmTagType::OpenFrontPictures()
{
    m_front.clear();
    m_frontPos = -1;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Front pictures are the codes whose second character is neither B nor L, in code order; that
    // order is the sequence the front arrows step through.
    const bool ok = q.prepare("Select FTAGNMBR, FTAGIMAG From TAG_PICTURES "
                              "Where SUBSTRING(FTAGNMBR FROM 2 FOR 1) not in ('B', 'L') Order By FTAGNMBR") &&
                    q.exec();
    // On failure the list stays empty and m_frontPos -1, so no front picture can be shown or moved
    // to.
    if (!ok) {
        ReportDbError(this, "Errors trying to Open TAG PICTURES TABLE for Displaying Pictures.",
                      q.lastError());
        return false;
    }
    while (q.next())
        m_front << Picture{q.value(0).toString().trimmed(), q.value(1).toByteArray()};
    return true;
}

bool TFrmTagType::OpenBackPictures()
{
    m_back.clear();
    m_backPos = -1;
    const int size = Index(ui->cbxTagSize);
    // EID backs are always looked up in white ("W"); other sizes use the chosen colour.
    const QString colour =
        size == TagSizeEID ? QStringLiteral("W") : TagListEntry(ExportTagColors, Index(ui->cbxTagColr));
    QString sql = "Select FTAGNMBR, FTAGIMAG From TAG_PICTURES";
    // Large and Maxi accept a second character of B or L, other sizes only B; the third character
    // must match the colour in every case.
    if (size == TagSizeLarge || size == TagSizeMaxi)
        sql += " Where SUBSTRING(FTAGNMBR FROM 2 FOR 1) in ('B', 'L')";
    else
        sql += " Where SUBSTRING(FTAGNMBR FROM 2 FOR 1) = 'B'";
    sql += " And SUBSTRING(FTAGNMBR FROM 3 FOR 1) = :COLOUR Order By FTAGNMBR";
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        q.bindValue(":COLOUR", colour);
        ok = q.exec();
    }
    if (!ok) {
        ReportDbError(this, "Errors trying to Open TAG PICTURES TABLE for Displaying Pictures.",
                      q.lastError());
        return false;
    }
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        if (code.startsWith(u'B')) // back pictures only: "B" + back code + colour code
            m_back << Picture{code, q.value(1).toByteArray()};
    }
    return true;
}

void TFrmTagType::SetPicture(QLabel *label, const QByteArray &png)
{
    QPixmap pm;
    // An empty or undecodable image clears the label rather than keeping the previous picture.
    if (png.isEmpty() || !pm.loadFromData(png)) {
        label->clear();
        return;
    }
    // Scaled down to the label's minimum size, keeping the aspect ratio.
    label->setPixmap(pm.scaled(label->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmTagType::ShowFrontPicture(int pos)
{
    // A position out of range, such as -1 for no match, clears the picture.
    m_frontPos = pos >= 0 && pos < m_front.size() ? pos : -1;
    SetPicture(ui->imgFrnt, m_frontPos >= 0 ? m_front.at(m_frontPos).image : QByteArray());
}

void TFrmTagType::ShowBackPicture(int pos)
{
    m_backPos = pos >= 0 && pos < m_back.size() ? pos : -1;
    SetPicture(ui->imgBack, m_backPos >= 0 ? m_back.at(m_backPos).image : QByteArray());
}

QString TFrmTagType::FrontPictureCode() const
{
    // Empty when no front picture is shown.
    return m_frontPos >= 0 ? m_front.at(m_frontPos).code : QString();
}

QString TFrmTagType::BackPictureCode() const
{
    return m_backPos >= 0 ? m_back.at(m_backPos).code : QString();
}

void TFrmTagType::MoveFront(int pos)
{
    // Nothing happens without pictures or without a shown record.
    if (m_front.isEmpty() || CurrentState() == State::NoRecords)
        return;
    // Clamping keeps the arrows in range: Prior on the first picture (or with none matched, pos
    // -2) gives 0, and Next on the last stays on the last.
    pos = std::clamp(pos, 0, static_cast<int>(m_front.size()) - 1);
    const QString code = m_front.at(pos).code;
    ++m_updating;
    // The EID picture sets the EID size and the first back, then fits the lists; its code holds no
    // format or colour to read.
    if (code == QLatin1String("EID")) {
        ui->cbxTagSize->setCurrentIndex(TagSizeEID);
        ui->cbxTagBack->setCurrentIndex(0);
        InitComboBoxes();
    } else {
        // The first character is looked up in the size list; an unknown character gives -1, which
        // selects no size.
        ui->cbxTagSize->setCurrentIndex(ExportTagSizes.indexOf(code.left(1)));
        // The lists of the new size first, then the picture's format and colour in them.
        InitComboBoxes();
        ui->cbxTagBack->setCurrentIndex(0);
        ui->cbxTagFrnt->setCurrentIndex(ExportTagFormats.indexOf(code.mid(1, 1)));
        ui->cbxTagColr->setCurrentIndex(ExportTagColors.indexOf(code.mid(2, 1)));
    }
    // The move sets only the selectors; LoadPictures then rebuilds the code and finds the picture
    // again, so the one shown follows the selectors, not pos.
    --m_updating;
    LoadPictures();
}

void TFrmTagType::MoveBack(int pos)
{
    if (m_back.isEmpty() || CurrentState() == State::NoRecords)
        return;
    pos = std::clamp(pos, 0, static_cast<int>(m_back.size()) - 1);
    const QString code = m_back.at(pos).code;
    ++m_updating;
    // A second character of B chooses back 0, anything else back 1, applied only when the back
    // list has that entry.
    const int back = code.mid(1, 1) == QLatin1String("B") ? 0 : 1;
    if (back < ui->cbxTagBack->count())
        ui->cbxTagBack->setCurrentIndex(back);
    --m_updating;
    LoadPictures();
}

void TFrmTagType::btnFrntPriorClick()
{
    MoveFront(m_frontPos - 1);
}
void TFrmTagType::btnFrntFirstClick()
{
    MoveFront(0);
}
void TFrmTagType::btnFrntLastClick()
{
    MoveFront(static_cast<int>(m_front.size()) - 1);
}
void TFrmTagType::btnFrntNextClick()
{
    MoveFront(m_frontPos + 1);
}
void TFrmTagType::btnBackPriorClick()
{
    MoveBack(m_backPos - 1);
}
void TFrmTagType::btnBackFirstClick()
{
    MoveBack(0);
}
void TFrmTagType::btnBackLastClick()
{
    MoveBack(static_cast<int>(m_back.size()) - 1);
}
void TFrmTagType::btnBackNextClick()
{
    MoveBack(m_backPos + 1);
}

// ---------------------------------------------------------------------------------------
// Changes on screen
// ---------------------------------------------------------------------------------------

void TFrmTagType::cbxTagTypeChange()
{
    // Fills done by code change the index without showing anything.
    if (m_updating)
        return;
    const QString chosen = ui->cbxTagType->currentData().toString();
    // Choosing the entry already shown, as when code reselects it, shows nothing again.
    if (chosen == VTypeNum)
        return;
    // Leaving a changed record saves it (the selector is locked while editing, so this
    // happens only when another screen chooses for the user).
    if (CurrentState() == State::Editing || VNewRecd) {
        const QString wanted = chosen;
        ++m_updating;
        // The selector goes back to the shown record first, so that LeaveRecord saves or drops the
        // record still on screen.
        ui->cbxTagType->setCurrentIndex(ui->cbxTagType->findData(VTypeNum));
        --m_updating;
        if (!LeaveRecord())
            return;
        // The wanted entry is found again by code, because dropping a new record removes an entry;
        // if it is gone, the screen stays where LeaveRecord left it.
        const int i = ui->cbxTagType->findData(wanted);
        if (i < 0)
            return;
        ++m_updating;
        ui->cbxTagType->setCurrentIndex(i);
        --m_updating;
    }
    ShowRecord(ui->cbxTagType->currentData().toString());
}

void TFrmTagType::cbxTagSizeChange()
{
    if (m_updating)
        return;
    // The lists that depend on the size are refitted before the previews are searched.
    InitComboBoxes();
    LoadPictures();
}

void TFrmTagType::cbxSettingChange()
{
    if (m_updating)
        return;
    LoadPictures();
}

void TFrmTagType::cbxTagCounChange()
{
    if (m_updating)
        return;
    // Choosing two tags (index 1) puts both label 2 lines on their first entry; LoadPictures then
    // disables and clears them again if the format does not use them.
    if (Index(ui->cbxTagCoun) == 1) {
        ++m_updating;
        ui->cbxLbl2Ln1->setCurrentIndex(0);
        ui->cbxLbl2Ln2->setCurrentIndex(0);
        --m_updating;
    }
    LoadPictures();
}

void TFrmTagType::edtCusTxtChange()
{
    if (m_updating)
        return;
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // Upper-cases while typing and puts the cursor back; m_updating keeps setText from running
    // this handler again.
    if (edit && edit->text() != edit->text().toUpper()) {
        ++m_updating;
        const int cursor = edit->cursorPosition();
        edit->setText(edit->text().toUpper());
        edit->setCursorPosition(cursor);
        --m_updating;
    }
    LoadPictures();
}

// ---------------------------------------------------------------------------------------
// New, save, cancel, delete, rename
// ---------------------------------------------------------------------------------------

void TFrmTagType::btnNewClick()
{
    // A changed record is saved or dropped first; when the user stays or the save fails, no new
    // record is begun.
    if (!LeaveRecord())
        return;
    AddNewTagType();
}

void TFrmTagType::AddNewTagType()
{
    // One above the highest number in use: if GetNextTag returns 7, the code is TagKey("TT", 8).
    const int n = GetNextTag("FTYPNMBR", TagTypesTable, QString(), TagKeyScope::AllRows) + 1;
    if (n <= 0)
        return; // the numbers could not be read: shown, and no record is begun
    const QString code = TagKey("TT", n);
    const QString name = DefaultTagTypeName(n);
    // The name shown before, which Cancel and DropNewRecord return to.
    VOldDesc = ui->cbxTagType->count() > 0 ? ui->cbxTagType->currentText() : QString();
    VTypeNum = code;
    VDescrip = name;
    VAccNmbr.clear();
    // The working copy holds no stored values; VNewRecd alone makes the state Editing, and the
    // insert takes every column from the screen.
    VTagSize = VTagBack = VTagFrnt = VTagColr = VTagCoun = -1;
    VLbl1Ln1 = VLbl1Ln2 = VLbl2Ln1 = VLbl2Ln2 = -1;
    VCusTxt1.clear();
    VCusTxt2.clear();
    VNewRecd = true;
    ++m_updating;
    // The entry is added to the selector only; nothing reaches the table until InsertOrReplace
    // runs.
    ui->cbxTagType->addItem(name, code);
    SortSelector();
    ResetFields();
    --m_updating;
    ui->lblNoRecords->hide();
    ui->pnlEdit->show();
    LoadPictures();
}

void TFrmTagType::btnSaveClick()
{
    // On failure the screen stays in Editing with the values unsaved.
    InsertOrReplace();
}

bool TFrmTagType::LeaveRecord()
{
    if (CurrentState() != State::Editing)
        return true;
    // With AskCommt off, or a yes answer, the changes are saved and the result of the save is
    // returned; any other answer discards them and returns true.
    if (AskCommt &&
        YesNoMessage(this, tr("You are about to leave this Screen... Do you wish to SAVE the changes on this "
                              "RECORD?")) != mrYes) {
        if (VNewRecd)
            DropNewRecord();
        else
            ShowRecord(VTypeNum); // the stored values again
        return true;
    }
    return InsertOrReplace();
}

void TFrmTagType::DropNewRecord()
{
    ++m_updating;
    // The new entry is removed by its code, and VNewRecd is cleared before ShowRecord so the shown
    // record is a stored one.
    ui->cbxTagType->removeItem(ui->cbxTagType->findData(VTypeNum));
    --m_updating;
    VNewRecd = false;
    // Returns to the name shown before the new record, or to the first entry when that name is
    // gone.
    const int i = VOldDesc.isEmpty() ? -1 : ui->cbxTagType->findText(VOldDesc);
    if (ui->cbxTagType->count() == 0) {
        ShowNoRecords();
        return;
    }
    ++m_updating;
    ui->cbxTagType->setCurrentIndex(i >= 0 ? i : 0);
    --m_updating;
    ShowRecord(ui->cbxTagType->currentData().toString());
}

void TFrmTagType::btnCancelClick()
{
    // With nothing changed the button reads Close and closes the window through closeEvent.
    if (CurrentState() != State::Editing) {
        close();
        return;
    }
    // A new record is dropped without any question.
    if (VNewRecd) {
        DropNewRecord();
        return;
    }
    // A changed stored record goes through LeaveRecord, so with AskCommt off, or a yes answer, the
    // changes are saved rather than dropped.
    if (!LeaveRecord())
        return;
    // Shows the record of VOldDesc when that name is still listed, otherwise the current code.
    const int i = ui->cbxTagType->findText(VOldDesc);
    ShowRecord(i >= 0 ? ui->cbxTagType->itemData(i).toString() : VTypeNum);
}

bool TFrmTagType::InsertOrReplace()
{
    // The custom texts go into the submission record, whose fields a comma or a line break
    // would break apart.
    for (QLineEdit *edit : {ui->edtCusTxt1, ui->edtCusTxt2}) {
        const QString text = edit->text().trimmed();
        // The trimmed text is checked for a comma, LF or CR; the box gets the focus and nothing is
        // saved.
        if (text.contains(u',') || text.contains(u'\n') || text.contains(u'\r')) {
            ErrorMessage(this,
                         tr("The custom text \"%1\" holds a comma or a line break, which the submission "
                            "record cannot carry. Please remove it.")
                             .arg(text));
            edit->setFocus();
            return false;
        }
    }
    ui->pnlWait->show();
    // Repainted at once, because the work below runs without returning to the event loop.
    ui->pnlWait->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Called on each return after this point: no changes, a failed statement, and success.
    auto done = [this] {
        ui->pnlWait->hide();
        QApplication::restoreOverrideCursor();
    };

    const TTagTypeRecord s = ScreenValues();
    QString sql, logged;
    QVariantMap values;
    if (VNewRecd) {
        // The insert text comes from BeginBuildSQL and BuildSQL and is read back from QuryPrt1,
        // QuryPrt2 and QuryValues.
        BeginBuildSQL("Insert Into TAG_TYPES (", ") Values (");
        // All fourteen values in column order, numbers as text; BuildSQL gets each with its
        // position.
        const QStringList columns{s.TypeNum,
                                  s.Descrip,
                                  s.AccNmbr,
                                  QString::number(s.TagSize),
                                  QString::number(s.TagBack),
                                  QString::number(s.TagFrnt),
                                  QString::number(s.TagColr),
                                  QString::number(s.TagCoun),
                                  QString::number(s.Lbl1Ln1),
                                  QString::number(s.Lbl1Ln2),
                                  QString::number(s.Lbl2Ln1),
                                  QString::number(s.Lbl2Ln2),
                                  s.CusTxt1,
                                  s.CusTxt2};
        for (int i = 0; i < columns.size(); ++i)
            BuildSQL(i, columns.at(i), TagTypesTable);
        sql = QuryPrt1 + QuryPrt2 + ")";
        values = QuryValues;
        logged = SqlTextWithValues(sql, values);
    } else {
        QStringList items, shown; // the statement, and its text with the values for the log
        // Each changed column adds a named placeholder to the statement, its value to the map, and
        // a text for the log with numbers bare and other values quoted through PutQuote; e.g. a
        // size changed to 2 adds "FTAGSIZE = :FTAGSIZE" and logs "FTAGSIZE = 2".
        auto set = [&](const char *column, const QVariant &value) {
            items << QString(column) + " = :" + column;
            values.insert(column, value);
            shown << QString(column) + " = " +
                         (value.typeId() == QMetaType::Int ? value.toString()
                                                           : "'" + PutQuote(value.toString()) + "'");
        };
        // Only columns that differ from the working copy are written; e.g. only a new colour gives
        // "Update TAG_TYPES Set FTAGCOLR = :FTAGCOLR Where FTYPNMBR = :FTYPNMBR".
        if (s.Descrip != VDescrip)
            set("FDESCRIP", s.Descrip);
        if (s.TagSize != VTagSize)
            set("FTAGSIZE", s.TagSize);
        if (s.TagBack != VTagBack)
            set("FTAGBACK", s.TagBack);
        if (s.TagFrnt != VTagFrnt)
            set("FTAGFRNT", s.TagFrnt);
        if (s.TagColr != VTagColr)
            set("FTAGCOLR", s.TagColr);
        if (s.TagCoun != VTagCoun)
            set("FTAGCOUN", s.TagCoun);
        if (s.Lbl1Ln1 != VLbl1Ln1)
            set("FLB1LIN1", s.Lbl1Ln1);
        if (s.Lbl1Ln2 != VLbl1Ln2)
            set("FLB1LIN2", s.Lbl1Ln2);
        if (s.Lbl2Ln1 != VLbl2Ln1)
            set("FLB2LIN1", s.Lbl2Ln1);
        if (s.Lbl2Ln2 != VLbl2Ln2)
            set("FLB2LIN2", s.Lbl2Ln2);
        if (s.CusTxt1 != VCusTxt1)
            set("FCUSTXT1", s.CusTxt1);
        if (s.CusTxt2 != VCusTxt2)
            set("FCUSTXT2", s.CusTxt2);
        // Nothing differs: no statement is run and the save counts as done.
        if (items.isEmpty()) {
            done();
            UpdateState();
            return true;
        }
        sql = "Update TAG_TYPES Set " + items.join(", ") + " Where FTYPNMBR = :FTYPNMBR";
        values.insert("FTYPNMBR", s.TypeNum);
        // The log shows the statement with its values.
        logged = QString("Update TAG_TYPES Set %1 Where FTYPNMBR = '%2'")
                     .arg(shown.join(", "), PutQuote(s.TypeNum));
    }

    QSqlError error;
    // A failed commit is treated like a failed statement, taking the connection's last error;
    // either way the work is rolled back.
    bool ok = DmdTarvoData->execSql(sql, values, &error);
    if (ok && !DmdTarvoData->hardCommit()) {
        ok = false;
        error = DmdTarvoData->database().lastError();
    }
    if (!ok) {
        DmdTarvoData->rollback();
        done();
        ReportDbError(this, "Errors trying to Open TAG TYPES TABLE for Insert Or Replace Records.", error);
        return false;
    }
    // Written only after the commit has succeeded.
    TarvoLogWriteLines({"Tag Types Table was modified as follows:", logged});

    // The stored record is now what the screen shows.
    VDescrip = s.Descrip;
    VAccNmbr = s.AccNmbr;
    VTagSize = s.TagSize;
    VTagBack = s.TagBack;
    VTagFrnt = s.TagFrnt;
    VTagColr = s.TagColr;
    VTagCoun = s.TagCoun;
    VLbl1Ln1 = s.Lbl1Ln1;
    VLbl1Ln2 = s.Lbl1Ln2;
    VLbl2Ln1 = s.Lbl2Ln1;
    VLbl2Ln2 = s.Lbl2Ln2;
    VCusTxt1 = s.CusTxt1;
    VCusTxt2 = s.CusTxt2;
    // Cleared so that the next save of this record updates instead of inserting.
    VNewRecd = false;
    VOldDesc = s.Descrip;
    // Every pending application of this tag type is rated again.
    NoLoad = false;
    // The callback is optional and receives the saved code.
    if (SettingsPropagation.TagTypeSaved)
        SettingsPropagation.TagTypeSaved(s.TypeNum);
    // The front pictures are reread and the previews found again; UpdateState inside LoadPictures
    // now reports Unchanged.
    OpenFrontPictures();
    LoadPictures();
    done();
    return true;
}

void TFrmTagType::btnDeleteClick()
{
    // Deleting is allowed only with nothing changed and a record shown, as the button already
    // shows.
    if (CurrentState() != State::Unchanged)
        return;
    const QString code = VTypeNum;
    const QString name = ui->cbxTagType->currentText();
    TTagTypeUses uses;
    QSqlError error;
    // The uses must be counted first; when they cannot be, nothing is deleted.
    if (!CountTagTypeUses(code, uses, &error)) {
        ReportDbError(this, "Errors trying to Open TAG TYPES TABLE for Deleting Records.", error);
        return;
    }
    bool asked = false;
    // A type in use needs a yes to its uses question, which then stands for the general
    // confirmation.
    if (uses.any()) {
        if (YesNoMessage(this, TagTypeUsesQuestion({TagTypeUsesText(name, uses)})) != mrYes)
            return;
        asked = true;
    }
    // Removing the last type always asks, whatever ConfDele says and even after the uses question.
    if (ui->cbxTagType->count() == 1) {
        if (YesNoMessage(this,
                         tr("This is the LAST TAG TYPE!. If you DELETE it, several APPLICACIONES could be "
                            "AFFECTED. Are you sure you want to CONTINUE?")) != mrYes)
            return;
    } else if (ConfDele && !asked) {
        if (YesNoMessage(this, tr("Are you sure you want to DELETE this Tag Type?")) != mrYes)
            return;
    }
    bool ok = DmdTarvoData->execSql("Delete From TAG_TYPES Where FTYPNMBR = :FTYPNMBR", {{"FTYPNMBR", code}},
                                    &error);
    // A failed commit rolls back like a failed delete, and the selector is left untouched.
    if (ok && !DmdTarvoData->hardCommit()) {
        ok = false;
        error = DmdTarvoData->database().lastError();
    }
    if (!ok) {
        DmdTarvoData->rollback();
        ReportDbError(this, "Errors trying to Open TAG TYPES TABLE for Deleting Records.", error);
        return;
    }
    const int i = ui->cbxTagType->findData(code);
    ++m_updating;
    ui->cbxTagType->removeItem(i);
    --m_updating;
    if (ui->cbxTagType->count() == 0) {
        ShowNoRecords();
        return;
    }
    // The previous entry is shown, or the new first one: deleting index 3 shows index 2, deleting
    // index 0 shows index 0.
    ShowRecord(ui->cbxTagType->itemData(std::max(i - 1, 0)).toString());
}

void TFrmTagType::btnPrintClick()
{
    PrintTagReport<TFrmTagTypesReport>(this);
}

void TFrmTagType::btnRenameClick()
{
    // Renaming is allowed while editing too, including a new record not yet saved.
    if (CurrentState() == State::NoRecords)
        return;
    const int i = ui->cbxTagType->findData(VTypeNum);
    const QString old = ui->cbxTagType->itemText(i);
    const QString name = PromptRename(old, tr("TAG TYPE"), "FTYPNMBR", VNewRecd, QString(), TagTypesTable,
                                      "FDESCRIP", VTypeNum);
    // An empty result means nothing is renamed.
    if (name.isEmpty())
        return;
    if (!VNewRecd) {
        // For a stored type the new name is committed and read back before the screen takes it.
        if (!CommitTagWork(this, "Errors Trying to UPDATE Names on " + TagTypesTable + "."))
            return;
        TTagTypeRecord stored;
        if (!ReadTagType(VTypeNum, stored) || stored.Descrip != name)
            return; // not stored (the failure is in the log): the screen keeps the old name
        // VDescrip follows the stored name, so CompareFields, which reads the selector text, sees
        // no change from the rename alone.
        VDescrip = name;
        VOldDesc = name;
    }
    // For a new record only the selector text changes; the insert then takes the name from it
    // through ScreenValues.
    ui->cbxTagType->setItemText(i, name);
    // Re-sorts by the new name and reselects the record by its code; LoadPictures then redraws the
    // description and the buttons.
    SortSelector();
    LoadPictures();
}
