/*
 * The service-sire screen shows two grids, one over the master sire table and one over the user
 * sire table. Both TSireListModels read with the query built from the search text, the search
 * field, the names shown and the sort order. Picking a row reads the whole sire record, shows it
 * in the labels and writes it into the shared working values and PSelSire. The buttons copy a
 * master sire into the user table, delete one or all user sires, and open TFrmNewSire on the
 * working values to add or edit a sire. Opening takes the caller's sire from PSelSire and starts
 * one delayed search; closing restores that sire when none was picked.
 */
#include "ServiceSireForm.h"
#include "ui_ServiceSireForm.h"

#include "NewServiceSireForm.h"
#include "UserSiresList.h"

#include "core/ReferenceTables.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rules/Identifiers.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

namespace {
// The one search after the screen first becomes active.
constexpr int SearchDelay = 100; // ms

// An empty code gives an empty name. A three-digit code is named through GetIsoCode, and any other
// code through its index in CountryCodes. When no name is found, the code itself is shown.
QString CountryName(const QString &Code)
{
    if (Code.isEmpty())
        return QString();
    if (Code.size() == 3 && IsNumerical(Code)) {
        const QString name = GetIsoCode(Code);
        return name.isEmpty() ? Code : name;
    }
    const int i = StringArrayIndex(Code, CountryCodes, false);
    return i >= 0 && i < CountryNames.size() ? CountryNames.at(i) : Code;
}
} // namespace

TFrmServiceSire::TFrmServiceSire(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmServiceSire>())
{
    ui->setupUi(this);
    ui->stbServiceSire->setSizeGripEnabled(false);
    SetStatusBarColor(ui->stbServiceSire);

    // Each model reads only its own table. Both grids are read-only with single-row selection, and
    // the event filter turns Enter into a pick.
    m_master = new TSireListModel(MasterSiresTable, this);
    m_user = new TSireListModel(UserSiresTable, this);
    const QList<std::pair<QTableView *, TSireListModel *>> grids = {{ui->MasterSiresGrid, m_master},
                                                                    {ui->UserSiresGrid, m_user}};
    for (const auto &[grid, model] : grids) {
        grid->setModel(model);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->installEventFilter(this);
    }
    ui->MasterSiresGrid->setColumnWidth(0, 110);
    ui->MasterSiresGrid->setColumnWidth(1, 100);
    ui->UserSiresGrid->setColumnWidth(0, 110);
    ui->UserSiresGrid->setColumnWidth(1, 100);

    // A single-shot timer. FormActivate starts it once per opening, so the first search runs after
    // the screen has become active.
    tmrSearch = new QTimer(this);
    tmrSearch->setObjectName("tmrSearch");
    tmrSearch->setSingleShot(true);
    tmrSearch->setInterval(SearchDelay);
    connect(tmrSearch, &QTimer::timeout, this, &TFrmServiceSire::tmrSearchTimer);

    connect(ui->MasterSiresGrid, &QTableView::clicked, this, &TFrmServiceSire::MasterSiresGridClick);
    connect(ui->UserSiresGrid, &QTableView::clicked, this, &TFrmServiceSire::UserSiresGridClick);
    // A double-click on a master sire adds it to the user list; a double-click on a user sire
    // removes it.
    connect(ui->MasterSiresGrid, &QTableView::doubleClicked, this, &TFrmServiceSire::btnAddToUserListClick);
    connect(ui->UserSiresGrid, &QTableView::doubleClicked, this,
            &TFrmServiceSire::btnRemoveFromUserListClick);
    connect(ui->btnSearch, &QPushButton::clicked, this, &TFrmServiceSire::btnSearchClick);
    connect(ui->edtSearch, &QLineEdit::returnPressed, this, &TFrmServiceSire::btnSearchClick);
    connect(ui->btnAddToUserList, &QPushButton::clicked, this, &TFrmServiceSire::btnAddToUserListClick);
    connect(ui->btnRemoveFromUserList, &QPushButton::clicked, this,
            &TFrmServiceSire::btnRemoveFromUserListClick);
    connect(ui->btnEraseAll, &QPushButton::clicked, this, &TFrmServiceSire::btnEraseAllClick);
    connect(ui->btnAddUnlisted, &QPushButton::clicked, this, &TFrmServiceSire::btnAddUnlistedClick);
    connect(ui->btnEditSire, &QPushButton::clicked, this, &TFrmServiceSire::btnEditSireClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmServiceSire::btnPrintClick);
    connect(ui->btnSortOrder, &QPushButton::clicked, this, &TFrmServiceSire::btnSortOrderClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // toggled also fires for the button being switched off. Acting only on the one switched on
    // gives one query per choice.
    for (QRadioButton *b : {ui->rbtDisplayLongNames, ui->rbtDisplayShortNames, ui->rbtDisplayUserNames})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rgpDisplayPreferenceClick();
        });
    for (QRadioButton *b : {ui->rbtSortRegistration, ui->rbtSortNaab, ui->rbtSortLongNames,
                            ui->rbtSortShortNames, ui->rbtSortUserNames})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rgpSortByClick();
        });

    // Edit stays off until a user sire is picked, and ShowSire starts with every label at
    // "(None)".
    ui->btnEditSire->setEnabled(false);
    ShowSortOrder();
    ShowSire();
}

TFrmServiceSire::~TFrmServiceSire()
{
    // Does nothing if closeEvent has already run FormClose, because m_open is then false.
    FormClose();
}

QStatusBar *TFrmServiceSire::StatusBar() const
{
    return ui->stbServiceSire;
}

TSireListQuery TFrmServiceSire::CurrentQuery() const
{
    TSireListQuery q;
    // The search text is trimmed and upper-cased. With none of their other buttons checked, the
    // query searches NAAB/registration, shows short names and sorts by NAAB.
    q.Text = ui->edtSearch->text().trimmed().toUpper();
    q.SearchIn = ui->rbtSearchShortName->isChecked()  ? TSireSearchIn::ShortName
                 : ui->rbtSearchLongName->isChecked() ? TSireSearchIn::LongName
                 : ui->rbtSearchUserName->isChecked() ? TSireSearchIn::UserName
                                                      : TSireSearchIn::NaabOrRegistration;
    q.Names = ui->rbtDisplayLongNames->isChecked()   ? TSireNames::LongNames
              : ui->rbtDisplayUserNames->isChecked() ? TSireNames::UserNames
                                                     : TSireNames::ShortNames;
    q.SortBy = ui->rbtSortRegistration->isChecked() ? TSireSortBy::Registration
               : ui->rbtSortLongNames->isChecked()  ? TSireSortBy::LongNames
               : ui->rbtSortShortNames->isChecked() ? TSireSortBy::ShortNames
               : ui->rbtSortUserNames->isChecked()  ? TSireSortBy::UserNames
                                                    : TSireSortBy::Naab;
    q.Descending = m_descending;
    return q;
}

// ---------------------------------------------------------------------------------------
// Opening, activation and closing
// ---------------------------------------------------------------------------------------

void TFrmServiceSire::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_open makes FormShow run once per opening; FormClose clears it.
    if (!m_open) {
        m_open = true;
        if (ResizeSc) // the preference to fill the screen above the taskbar
            SizeForTaskBar(this);
        FormShow();
    }
}

void TFrmServiceSire::FormShow()
{
    TarvoLogAccessOpen("SERVICE SIRES ACCESS", "Service Sires", 20);
    // The master list is read afresh each time the screen opens.
    InvalidateMasterSireIndex();
    const QString caller = PSelSire.trimmed();
    // A valid NAAB code from the caller becomes the expanded RegNaab, and anything else is taken
    // as a registration. ExecuteQuery uses these two values to find the row to show.
    if (IsValidNAABID(caller)) {
        RegNaab = ExpandNAAB(caller);
        RegNumb.clear();
    } else {
        RegNumb = caller;
        RegNaab.clear();
    }
    if (ui->edtSearch->text().isEmpty())
        ui->edtSearch->setText(caller);
    // The caller's sire is kept so FormClose can restore it if nothing is picked.
    PSelSireTemp = PSelSire;
    // While this is set, activation changes don't call FormActivate. FormActivate clears it and
    // starts the one delayed search, so later activations only re-read the lists.
    m_searchArmed = true;
    FormActivate();
}

void TFrmServiceSire::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_master->Retranslate();
        m_user->Retranslate();
        ShowSortOrder();
        ShowSire();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_open && !m_searchArmed) {
        FormActivate();
    }
    QWidget::changeEvent(event);
}

void TFrmServiceSire::FormActivate()
{
    ExecuteQueries();
    const QModelIndex current = ui->UserSiresGrid->currentIndex();
    // The current user row is picked again so the labels and working values follow the re-read
    // list. PSelSire is cleared afterwards, so it holds a sire only once the user picks one.
    if (current.isValid())
        SelectSire(m_user, current.row());
    PSelSire.clear();
    if (m_searchArmed) {
        m_searchArmed = false;
        tmrSearch->start();
    }
}

void TFrmServiceSire::tmrSearchTimer()
{
    btnSearchClick();
}

void TFrmServiceSire::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFrmServiceSire::FormClose()
{
    if (!m_open)
        return;
    m_open = false;
    // Stopping the timer keeps a pending search from running on the closed screen.
    tmrSearch->stop();
    m_master->Clear();
    m_user->Clear();
    TarvoLogAccessClose("Service Sires");
    // Only an opening made for a caller's sire hands one back. An empty PSelSire means nothing was
    // picked, and the caller's sire is used again.
    if (ServiceSireOpenForSire) {
        if (PSelSire.trimmed().isEmpty())
            PSelSire = PSelSireTemp.trimmed(); // nothing picked: the caller's sire again
        ServiceSireOpenForSire = false;
        if (ServiceSireListClosed)
            ServiceSireListClosed();
    }
}

// ---------------------------------------------------------------------------------------
// Lists, search and order
// ---------------------------------------------------------------------------------------

void TFrmServiceSire::ExecuteQuery(TSireListModel *Model, QTableView *Grid)
{
    Model->ExecuteQuery(CurrentQuery(), this);
    // The row matching the current working values becomes current and is centred. Without a match,
    // the grid's current row is left as it is.
    const int row = Model->Locate(RegNumb, RegNaab);
    if (row >= 0) {
        const QModelIndex index = Model->index(row, 0);
        Grid->setCurrentIndex(index);
        Grid->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // The counts follow every list read again (after an added or deleted sire too).
    ui->stbServiceSire->showMessage(
        tr("Master Sires: %1 - User Sires: %2").arg(m_master->MatchCount()).arg(m_user->MatchCount()));
}

void TFrmServiceSire::ExecuteQueries()
{
    // The user list is read first. The status line written by the second read then carries both
    // fresh counts.
    ExecuteQuery(m_user, ui->UserSiresGrid);
    ExecuteQuery(m_master, ui->MasterSiresGrid);
}

void TFrmServiceSire::btnSearchClick()
{
    // Both lists are re-read, then the criteria are logged in English whatever the interface
    // language.
    ExecuteQueries();
    const TSireListQuery q = CurrentQuery();
    const QString field = q.SearchIn == TSireSearchIn::ShortName  ? QStringLiteral("Short Name")
                          : q.SearchIn == TSireSearchIn::LongName ? QStringLiteral("Long Name")
                          : q.SearchIn == TSireSearchIn::UserName ? QStringLiteral("User Name")
                                                                  : QStringLiteral("NAAB/Registration");
    TarvoLogWriteLn("SEARCH initiated with following criteria: Search For: " + q.Text +
                    "   Search In: " + field);
}

void TFrmServiceSire::rgpDisplayPreferenceClick()
{
    btnSearchClick();
}

void TFrmServiceSire::rgpSortByClick()
{
    // A new sort field always starts ascending; the order button only flips the direction.
    m_descending = false;
    ShowSortOrder();
    ExecuteQueries();
}

void TFrmServiceSire::btnSortOrderClick()
{
    m_descending = !m_descending;
    ShowSortOrder();
    ExecuteQueries();
}

void TFrmServiceSire::ShowSortOrder()
{
    ui->btnSortOrder->setText(m_descending ? tr("Descending") : tr("Ascending"));
    ui->btnSortOrder->setIcon(
        style()->standardIcon(m_descending ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp));
}

// ---------------------------------------------------------------------------------------
// Selecting a sire
// ---------------------------------------------------------------------------------------

bool TFrmServiceSire::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == ui->MasterSiresGrid || watched == ui->UserSiresGrid)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter picks the current row and is consumed even when no row is current. Other
        // keys go on to the grid.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *grid = static_cast<QTableView *>(watched);
            if (grid->currentIndex().isValid())
                SelectSire(grid == ui->MasterSiresGrid ? m_master : m_user, grid->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmServiceSire::MasterSiresGridClick(const QModelIndex &index)
{
    if (index.isValid())
        SelectSire(m_master, index.row());
}

void TFrmServiceSire::UserSiresGridClick(const QModelIndex &index)
{
    if (index.isValid())
        SelectSire(m_user, index.row());
}

void TFrmServiceSire::SelectSire(TSireListModel *Model, int Row)
{
    const QString reg = Model->Registration(Row);
    const QString naab = Model->Naab(Row);
    TSireRecord sire;
    QSqlError error;
    // A failed read is reported only when it carries an error. Either way the shown sire and the
    // working values stay as they were.
    if (!ReadSireRecord(Model->Table(), naab, reg, sire, &error)) {
        if (error.isValid())
            ReportDbError(this, "Errors trying to Open " + Model->Table() + " TABLE for Selecting Sires.",
                          error);
        return;
    }
    m_shown.Valid = true;
    // Whether the sire came from the user list decides whether Edit is enabled and whether the
    // transferred flag is shown.
    m_shown.User = Model == m_user;
    m_shown.Sire = sire;
    RegNaab = SireNaab(sire.Naab);
    RegNumb = sire.Reg;
    Prefix = sire.Stud;
    Breed = sire.Breed;
    PostFix = sire.Bull;
    Country = sire.Country;
    PSelSire = SireKey(RegNaab, RegNumb);
    ui->btnEditSire->setEnabled(m_shown.User);
    ShowSire();
}

void TFrmServiceSire::ShowSire()
{
    const QString none = tr("(None)");
    // Empty values show as "(None)", as does every label while no sire is picked.
    const auto shown = [&none](const QString &value) { return value.isEmpty() ? none : value; };
    const TSireRecord &s = m_shown.Sire;
    const bool valid = m_shown.Valid;
    ui->lblSireNAAB->setText(shown(valid ? SireNaab(s.Naab) : QString()));
    ui->lblSireRegistration->setText(shown(valid ? s.Reg : QString()));
    ui->lblSireCountry->setText(shown(valid ? CountryName(s.Country) : QString()));
    ui->lblSireUserName->setText(shown(valid ? s.User : QString()));
    ui->lblSireShortName->setText(shown(valid ? s.Short : QString()));
    ui->lblSireLongName->setText(shown(valid ? s.Long : QString()));
    ui->lblSireBreed->setText(shown(valid ? s.Breed : QString()));
    ui->lblSireTransferred->setText(shown(valid && m_shown.User ? s.Transfr : QString()));
}

// ---------------------------------------------------------------------------------------
// Changing the user list
// ---------------------------------------------------------------------------------------

void TFrmServiceSire::btnAddToUserListClick()
{
    const QModelIndex current = ui->MasterSiresGrid->currentIndex();
    if (!current.isValid())
        return;
    // The master row is picked first, so the labels and working values follow it even when the add
    // is refused.
    SelectSire(m_master, current.row());
    const QString naab = SireNaab(m_master->Naab(current.row()));
    const QString reg = m_master->Registration(current.row());
    IsNaab = false;
    // A clash on the NAAB code refuses the add. A clash on the registration under another NAAB
    // code asks. A match sharing neither code lets the add go ahead.
    if (FindKeyFromSires(naab, reg)) {
        if (NaabCode == naab) {
            ErrorMessage(
                this, tr("WARNING! A Sire with this Registration Number ALREADY EXISTS. Please Repeat..."));
            return;
        }
        if (RegsCode == reg &&
            YesNoMessage(this,
                         tr("WARNING! A Sire with this Registration Number ALREADY EXISTS. Do You Wish to "
                            "Continue?")) != mrYes)
            return;
    }
    QVariantMap values;
    // SireCondition returns the WHERE text and puts its bound values into values.
    const QString where = SireCondition(naab, reg, values);
    // The row is copied inside the database from MASTER_SIRES. The short name is upper-cased on
    // the way and FTRANSFR is set to 'Y'.
    const QString sql =
        "Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, "
        "FSHONAME, FLONNAME, FUSENAME, FTRANSFR) Select FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, "
        "FREGNUMB, FSIRCOUN, UPPER(FSHONAME), FLONNAME, FUSENAME, 'Y' From MASTER_SIRES Where " +
        where;
    QSqlError error;
    const bool ok = DmdTarvoData && DmdTarvoData->execSql(sql, values, &error);
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
    if (!ok) {
        ReportDbError(this, "Errors trying to Open USER_SIRES TABLE for Inserting Sires.", error);
        return;
    }
    TarvoLogWriteLn("Sire From MASTER table inserted into USER Table: " + naab + " - " + reg + ".");
    // The working values are set to the added sire, so re-reading the user list centres on it.
    // Only the user list is read again.
    RegNaab = naab;
    RegNumb = reg;
    ExecuteQuery(m_user, ui->UserSiresGrid);
}

void TFrmServiceSire::btnRemoveFromUserListClick()
{
    const QModelIndex current = ui->UserSiresGrid->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const QString naab = SireNaab(m_user->Naab(row));
    const QString reg = m_user->Registration(row);
    QVariantMap values;
    // A sire with a NAAB code is deleted by that code alone, and one without by its registration.
    const QString where =
        naab.isEmpty() ? SireCondition(QString(), reg, values) : SireCondition(naab, QString(), values);
    QSqlError error;
    const bool ok =
        DmdTarvoData && DmdTarvoData->execSql("Delete from USER_SIRES Where " + where, values, &error);
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
    if (!ok) {
        ReportDbError(this, "Errors trying to Open USER_SIRES TABLE for Removing Sires.", error);
        return;
    }
    TarvoLogWriteLn("Sire Removed from USER_SIRES Table: " + naab + " - " + reg + ".");
    ExecuteQuery(m_user, ui->UserSiresGrid);
    // The row that took the removed one's place is picked, or the new last row. Removing row 4 of
    // five rows gives min(4, 3) = 3; an emptied list gives -1, and the labels go back to "(None)".
    const int next = std::min(row, m_user->rowCount() - 1);
    m_shown = TShownSire();
    ui->btnEditSire->setEnabled(false);
    if (next >= 0) {
        ui->UserSiresGrid->setCurrentIndex(m_user->index(next, 0));
        SelectSire(m_user, next);
    } else {
        ShowSire();
    }
}

void TFrmServiceSire::btnEraseAllClick()
{
    // The request is logged before the question, and the answer is logged either way.
    TarvoLogWriteLn("TARVOID is about to ERASE the USER SIRES Table on: " + LogTimestamp());
    if (YesNoMessage(this,
                     tr("ALL Sires WILL BE Removed from USER SIRES Table!, Do You Wish to Continue?")) !=
        mrYes) {
        TarvoLogWriteLn("Nothing happenend... USER SIRES Table remains intact! Ref:" + LogTimestamp());
        return;
    }
    if (!CleanTable(UserSiresTable))
        return;
    // Both lists again: the user list is empty now.
    if (m_shown.User) {
        m_shown = TShownSire();
        ui->btnEditSire->setEnabled(false);
        ShowSire();
    }
    ExecuteQueries();
    TarvoLogWriteLn("USER SIRES Table has been completely ERASED! Ref:" + LogTimestamp());
}

void TFrmServiceSire::btnAddUnlistedClick()
{
    // The editor opens as new with the defaults HO and USA, and all other working values cleared.
    TFrmNewSire::VNewRecd = true;
    Breed = QStringLiteral("HO");
    Country = QStringLiteral("USA");
    ShorName.clear();
    LongName.clear();
    UserName.clear();
    Prefix.clear();
    PostFix.clear();
    RegNaab.clear();
    RegNumb.clear();
    const QString text = ui->edtSearch->text().trimmed().toUpper();
    // A valid NAAB code in the search box becomes the NAAB code and digits become the
    // registration. Any other text is ignored.
    if (!text.isEmpty()) {
        if (IsValidNAABID(text))
            RegNaab = ExpandNAAB(text);
        else if (IsNumerical(text))
            RegNumb = text; // a searched name is no registration
    }
    OpenEditor();
}

void TFrmServiceSire::btnEditSireClick()
{
    // Only a picked user sire can be edited.
    if (!m_shown.Valid || !m_shown.User)
        return;
    const TSireRecord &s = m_shown.Sire;
    TFrmNewSire::VNewRecd = false;
    RegNaab = SireNaab(s.Naab);
    // The stud is the first three characters of the NAAB code and the bull everything from the
    // sixth. An empty NAAB code leaves both empty.
    Prefix = RegNaab.left(3);
    PostFix = RegNaab.mid(5);
    RegNumb = s.Reg;
    Breed = s.Breed;
    Country = s.Country;
    ShorName = s.Short;
    LongName = s.Long;
    UserName = s.User;
    OpenEditor();
}

void TFrmServiceSire::OpenEditor()
{
    // A new editor is made only when m_editor holds none; otherwise the open one is shown and
    // raised again. Deleting on close and application modality keep a single editor at a time,
    // with this list blocked while it is open.
    if (!m_editor) {
        m_editor = new TFrmNewSire(nullptr);
        m_editor->setAttribute(Qt::WA_DeleteOnClose);
        // Over the list: the two share the working values.
        m_editor->setWindowModality(Qt::ApplicationModal);
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}

void TFrmServiceSire::btnPrintClick()
{
    // The wait cursor covers building the report and is released before the preview, which waits
    // for the user.
    TWaitCursor wait;
    TFrmUserSiresList report;
    wait.release();
    report.Preview(this);
}

TFrmNewSire *TFrmServiceSire::Editor() const
{
    return m_editor;
}
