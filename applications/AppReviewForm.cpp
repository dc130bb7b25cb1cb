/*
 * Shows the applications in two tab pages, pending (index 0) and submitted (index 1), each a
 * TReviewGrid over its own TAppReviewModel. m_selected keeps one key per page, and LoadApps
 * restores it after every reload. Activation, the first show and tab changes reload the pages. The
 * buttons copy the selected key into the shared globals (PAppCode, PActNmbr, PSubDate, Pendings,
 * AppStat) and then open the entry, delete, resubmit or print screen. m_busy is raised during
 * loads and rating, so that programmatic selection is not recorded and activation does not reload
 * again.
 */
#include "AppReviewForm.h"
#include "ui_AppReviewForm.h"

#include "DeleteAppsForm.h"
#include "ManualApplications.h"
#include "ManualApplicationsForm.h"
#include "PrintAppsForm.h"
#include "ResubmitAppsForm.h"
#include "accounts/Accounts.h"
#include "core/HelpForm.h"
#include "core/ScreenHelpers.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"
#include "rating/ApplicationRating.h"
#include "rules/SettingsPropagation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>

namespace {
// The same name goes to the access-log open and close entries, so the two pair up.
const QString ScreenName = QStringLiteral("Applications Review");
// A QPointer becomes null once the print window is destroyed, so btnPrintClick can test it.
QPointer<TFrmPrintApps> FrmPrintApps;
} // namespace

// One page's grid: the first two columns in a view of their own that does not scroll sideways,
// the others beside it; both views share the model, the selection and the vertical position.
class TReviewGrid : public QWidget {
public:
    TReviewGrid(TAppReviewModel *Model, QWidget *parent) : QWidget(parent), m_model(Model)
    {
        auto *lay = new QHBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        Frozen = new QTableView(this);
        Main = new QTableView(this);
        const QString page = Model->Submitted() ? QStringLiteral("Submitted") : QStringLiteral("Pending");
        Frozen->setObjectName(QStringLiteral("grdFrozen") + page);
        Main->setObjectName(QStringLiteral("grd") + page);
        for (QTableView *v : {Frozen, Main}) {
            v->setModel(Model);
            v->setSelectionBehavior(QAbstractItemView::SelectRows);
            v->setSelectionMode(QAbstractItemView::SingleSelection);
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->setWordWrap(false);
            v->verticalHeader()->hide();
            // Both views get the same row height, so their rows line up.
            v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
            v->horizontalHeader()->setResizeContentsPrecision(0);
            // With per-pixel scrolling in both views, one bar's value means the same offset in the
            // other.
            v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        // Sharing the selection model highlights a row in both views; the constructor follows only
        // Main's model, which covers clicks in Frozen too.
        Frozen->setSelectionModel(Main->selectionModel());
        // Main's horizontal bar takes height from its viewport; giving Frozen one as well keeps
        // both viewports the same height.
        Frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // rows stay level with Main's
        Frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Main->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Frozen's width is set by SizeColumns.
        Frozen->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        lay->addWidget(Frozen);
        lay->addWidget(Main, 1);
        // The two connections sync in both directions; setValue with the value the bar already has
        // sends no valueChanged, so the pair does not loop.
        connect(Main->verticalScrollBar(), &QScrollBar::valueChanged, Frozen->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(Frozen->verticalScrollBar(), &QScrollBar::valueChanged, Main->verticalScrollBar(),
                &QScrollBar::setValue);
        ShowColumns();
    }

    void ShowColumns()
    {
        // Columns 0 and 1 appear only in Frozen and the rest only in Main; LoadApps calls this
        // again after each reload.
        for (int c = 0; c < ReviewColumnCount; ++c) {
            Frozen->setColumnHidden(c, c > 1);
            Main->setColumnHidden(c, c <= 1);
        }
    }

    // Each column as wide as its title plus 10 pixels, wider for a longer text of the rows read
    // (plus 4).
    void SizeColumns()
    {
        const QFontMetrics header = Main->horizontalHeader()->fontMetrics();
        const QFontMetrics cells = Main->fontMetrics();
        // Only rows up to one page are measured. For example, a title 50 pixels wide gives 60, and
        // a 70-pixel cell raises the width to 80.
        const int rows = qMin(m_model->rowCount(), TAppReviewModel::PageSize);
        for (int c = 0; c < ReviewColumnCount; ++c) {
            int width = header.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) + 10;
            for (int r = 0; r < rows; ++r)
                width = qMax(width, cells.horizontalAdvance(m_model->index(r, c).data().toString()) + 4 + 6);
            Frozen->setColumnWidth(c, width);
            Main->setColumnWidth(c, width);
        }
        // Frozen is exactly as wide as its two columns plus its frame on both sides, so it never
        // needs to scroll sideways.
        Frozen->setFixedWidth(Frozen->columnWidth(0) + Frozen->columnWidth(1) + 2 * Frozen->frameWidth());
    }

    TAppReviewModel *m_model;
    QTableView *Frozen = nullptr;
    QTableView *Main = nullptr;
};

TFrmAppReview *OpenAppReview()
{
    return OpenScreen(FrmAppReview);
}

TFrmAppReview::TFrmAppReview(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmAppReview>())
{
    ui->setupUi(this);
    // Index 0 is the pending page and index 1 the submitted page, in m_models, m_grids and
    // m_selected alike.
    for (int s = 0; s < 2; ++s) {
        m_models[s] = new TAppReviewModel(s == 1, this);
        m_grids[s] = new TReviewGrid(m_models[s], s == 1 ? ui->tsSubmitted : ui->tsPending);
        (s == 1 ? ui->laySubmitted : ui->layPending)->addWidget(m_grids[s]);
        // The filter turns Enter into Edit; a double click on either view also opens Edit.
        for (QTableView *v : {m_grids[s]->Main, m_grids[s]->Frozen}) {
            v->installEventFilter(this);
            connect(v, &QAbstractItemView::doubleClicked, this, [this] { GridEdit(); });
        }
        connect(m_grids[s]->Main->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, s](const QModelIndex &now) {
                    // While m_busy is raised, LoadApps moves the selection itself and then stores
                    // the key.
                    if (m_busy == 0 && now.isValid())
                        m_selected[s] = m_models[s]->Key(now.row());
                });
        // A page fails while the grid paints: the box comes after the paint.
        connect(
            m_models[s], &TAppReviewModel::PageFailed, this,
            [this, s](const QSqlError &error) {
                ReportDbError(
                    this,
                    s == 1
                        ? QStringLiteral("Errors trying to Open APPLICATIONS VIEW for Populating Submitted "
                                         "Grid.")
                        : QStringLiteral("Errors trying to Open APPLICATIONS VIEW for Populating Pending "
                                         "Grid."),
                    error);
            },
            Qt::QueuedConnection);
    }
    // Each tab change reloads the newly shown page.
    connect(ui->pgcCalfsApps, &QTabWidget::currentChanged, this, [this] { pgcCalfsAppsChange(); });
    connect(ui->btnEdit, &QPushButton::clicked, this, &TFrmAppReview::GridEdit);
    connect(ui->btnNew, &QPushButton::clicked, this, &TFrmAppReview::btnNewClick);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TFrmAppReview::btnRemoveClick);
    connect(ui->btnResubmit, &QPushButton::clicked, this, &TFrmAppReview::btnResubmitClick);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TFrmAppReview::btnPrintClick);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &TFrmAppReview::btnRefreshClick);
    connect(ui->btnHelp, &QPushButton::clicked, this, &TFrmAppReview::btnHelpClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Runs last, because Retranslate and UpdateButtons use the models and grids made above.
    FormCreate();
}

TFrmAppReview::~TFrmAppReview()
{
    // Logs the close only when closeEvent has not already done so, so there is exactly one close
    // entry.
    if (!m_closed)
        TarvoLogAccessClose(ScreenName);
}

void TFrmAppReview::FormCreate()
{
    TarvoLogAccessOpen(QStringLiteral("APPLICATIONS REVIEW ACCESS"), ScreenName);
    HideProgress();
    // The application the other screens last showed.
    m_selected[0] = {
        PActNmbr.trimmed(), PAppCode.trimmed() == NewAppCode ? QString() : PAppCode.trimmed(), {}};
    // The key set above has an empty management ID when PAppCode is NewAppCode, so the new-entry
    // code is never looked up as a row.
    ui->pgcCalfsApps->setCurrentIndex(0);
    Retranslate();
    UpdateButtons();
}

TAppReviewModel *TFrmAppReview::Model(bool Submitted) const
{
    return m_models[Submitted ? 1 : 0];
}

QTableView *TFrmAppReview::Grid(bool Submitted) const
{
    // Main is the view whose selection model both views share, so callers read the selection from
    // it.
    return m_grids[Submitted ? 1 : 0]->Main;
}

QTableView *TFrmAppReview::FrozenGrid(bool Submitted) const
{
    return m_grids[Submitted ? 1 : 0]->Frozen;
}

bool TFrmAppReview::SubmittedPage() const
{
    return ui->pgcCalfsApps->currentIndex() == 1;
}

int TFrmAppReview::SelRow() const
{
    const QModelIndex i = Grid(SubmittedPage())->selectionModel()->currentIndex();
    // -1 means no current row; SelectedKey then gives an empty key.
    return i.isValid() ? i.row() : -1;
}

TReviewKey TFrmAppReview::SelectedKey() const
{
    const int row = SelRow();
    return row < 0 ? TReviewKey() : Model(SubmittedPage())->Key(row);
}

void TFrmAppReview::SelectRow(int Row)
{
    const bool s = SubmittedPage();
    QTableView *grid = Grid(s);
    // A row outside the model is ignored.
    if (Row < 0 || Row >= Model(s)->rowCount())
        return;
    // Column 2 is the first column Main shows (0 and 1 are hidden there), so scrollTo does not
    // move to a hidden cell.
    grid->selectionModel()->setCurrentIndex(Model(s)->index(Row, 2),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->scrollTo(Model(s)->index(Row, 2));
}

void TFrmAppReview::ShowKey(const TReviewKey &Key, bool Submitted)
{
    // Only records the key; it takes effect at that page's next LoadApps.
    m_selected[Submitted ? 1 : 0] = Key;
}

// ---------------------------------------------------------------------------------------
// Activation and loading
// ---------------------------------------------------------------------------------------

bool TFrmAppReview::event(QEvent *event)
{
    // Every activation reloads before the base class handles the event.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TFrmAppReview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only on the first show: btnRefreshClick rates the pending applications and then calls
    // FormActivate, which loads both pages.
    if (!m_shown) {
        m_shown = true;
        if (ResizeSc)
            SizeForTaskBar(this);
        // Showing the window checks every pending application first.
        btnRefreshClick();
    }
}

void TFrmAppReview::FormActivate()
{
    // Skipped while closed or while a load or rating runs (m_busy), because the progress and the
    // message boxes shown then can activate the window again.
    if (m_closed || m_busy > 0)
        return;
    // Settings saved elsewhere re-rated the pending applications: the rows are read again below.
    UpdateIt = false;
    // An entry screen that saved applications names the last one saved.
    if (!PNewApps.isEmpty()) {
        // The last entry is "management ID|account". For example, "X|Y" selects account Y,
        // application X. An entry without exactly two parts selects nothing, and the list is
        // cleared either way.
        const QStringList key = PNewApps.constLast().split(u'|');
        if (key.size() == 2)
            m_selected[0] = {key.at(1).trimmed(), key.at(0).trimmed(), {}};
        PNewApps.clear();
    }
    // Both pages are counted again; the active one is shown.
    LoadApps(!SubmittedPage());
    // The inactive page is loaded first, so the active page loads last and the buttons follow its
    // rows.
    pgcCalfsAppsChange();
}

void TFrmAppReview::pgcCalfsAppsChange()
{
    // A tab change while closing does not reload.
    if (m_closed)
        return;
    LoadApps(SubmittedPage());
    UpdateButtons();
}

// Counts the page's applications and reads the rows in view (a page at a time), keeping the
// selected application selected; every load is a full one, so each saved application has its
// own row and the row selected is the one Edit opens.
void TFrmAppReview::LoadApps(bool Submitted)
{
    // Raises m_busy for the whole load.
    TCountedScope busy(m_busy);
    const int s = Submitted ? 1 : 0;
    ShowProgress(Submitted ? tr("Loading Submitted Applications...") : tr("Loading Pending Applications..."));
    QSqlError error;
    // A failed read is reported, but the steps below still run on whatever rows the model holds.
    if (!m_models[s]->Reload(&error))
        ReportDbError(this,
                      Submitted ? QStringLiteral("Errors trying to Read Records from APPLICATIONS View for "
                                                 "Populating Submitted Grid.")
                                : QStringLiteral("Errors trying to Read Records from APPLICATIONS View for "
                                                 "Populating Pending Grid."),
                      error);
    m_grids[s]->ShowColumns();
    m_grids[s]->SizeColumns();
    // Falls back to the first row when the remembered key is not found; an empty page selects
    // nothing.
    int row = m_models[s]->RowOf(m_selected[s]);
    if (row < 0 && m_models[s]->rowCount() > 0)
        row = 0;
    if (row >= 0) {
        QTableView *grid = m_grids[s]->Main;
        grid->selectionModel()->setCurrentIndex(
            m_models[s]->index(row, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid->scrollTo(m_models[s]->index(row, 2));
        // The key is stored here because the selection handler skipped it while m_busy was raised.
        m_selected[s] = m_models[s]->Key(row);
    }
    HideProgress();
}

void TFrmAppReview::UpdateButtons()
{
    const bool submitted = SubmittedPage();
    const bool rows = Model(submitted)->rowCount() > 0;
    ui->btnEdit->setText(submitted ? tr("&View") : tr("&Edit/View"));
    ui->btnEdit->setEnabled(rows);
    ui->btnRemove->setEnabled(rows);
    ui->btnPrint->setEnabled(rows);
    // Resubmit works only on submitted rows; New and Refresh work only on the pending page.
    ui->btnResubmit->setEnabled(submitted && rows);
    ui->btnNew->setEnabled(!submitted);
    ui->btnRefresh->setEnabled(!submitted);
}

void TFrmAppReview::AssignGridAndArray()
{
    // With no row selected, an empty key is copied into the globals.
    const TReviewKey key = SelectedKey();
    Pendings = !SubmittedPage();
    PAppCode = key.MngmtId;
    PActNmbr = key.AccNmbr;
    PSubDate = key.Submitted;
}

bool TFrmAppReview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter on either grid opens Edit, and the key is consumed so the view does not handle it
        // too.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            qobject_cast<QTableView *>(watched)) {
            GridEdit();
            return true;
        }
    }
    // When the entry screen closes, its last application becomes the one to select on the page it
    // belongs to, at the next load.
    if (event->type() == QEvent::Close && watched == FrmManualApps.data()) {
        // The entry screen closes: the application it showed last is the one to select.
        const QString mngmt = FrmManualApps->StoredMngmtId().trimmed();
        if (!mngmt.isEmpty())
            m_selected[FrmManualApps->ShowsPending() ? 0 : 1] = {
                FrmManualApps->StoredAccNmbr().trimmed(), mngmt, {}};
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmAppReview::WatchEntryScreen()
{
    if (FrmManualApps)
        FrmManualApps->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------

void TFrmAppReview::GridEdit()
{
    // Nothing to open on an empty page or without a current row.
    if (Model(SubmittedPage())->rowCount() == 0 || SelRow() < 0)
        return;
    AssignGridAndArray();
    TFrmManualApps *entry = OpenManualApps();
    // A screen opened from the grid starts with Save disabled.
    if (auto *save = entry->findChild<QPushButton *>(QStringLiteral("btnSave")))
        save->setEnabled(false);
    WatchEntryScreen();
}

void TFrmAppReview::btnNewClick()
{
    if (SubmittedPage())
        return;
    AssignGridAndArray();
    // Set after AssignGridAndArray, so PActNmbr keeps the selected row's account while the code
    // marks a new application.
    PAppCode = NewAppCode;
    Pendings = true;
    OpenManualApps();
    WatchEntryScreen();
}

void TFrmAppReview::btnRemoveClick()
{
    const bool submitted = SubmittedPage();
    // AppStat must hold the page before the delete screen opens.
    AppStat = submitted;
    AssignGridAndArray();
    const TReviewKey key = SelectedKey();
    OpenDeleteApps(submitted, key);
}

void TFrmAppReview::btnResubmitClick()
{
    if (!SubmittedPage())
        return;
    AssignGridAndArray();
    const TReviewKey key = SelectedKey();
    OpenResubmitApps(key);
}

void TFrmAppReview::btnPrintClick()
{
    AppStat = SubmittedPage();
    AssignGridAndArray();
    // The print window lists the page it was opened for: a new choice of page opens it anew.
    if (FrmPrintApps)
        FrmPrintApps->close();
    // Opens the print window with the globals set just above.
    OpenScreen(FrmPrintApps);
}

void TFrmAppReview::btnRefreshClick()
{
    // Rating runs only on the pending page and only with an open connection.
    if (SubmittedPage() || !DmdTarvoData || !DmdTarvoData->connected())
        return;
    int total = 0;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        // If the count fails, total stays 0 and the progress bar never moves.
        if (q.exec(QStringLiteral("Select Count(*) From APPLICATIONS Where FACCHIST = 'N'")) && q.next())
            total = q.value(0).toInt();
    }
    TRatingRun run;
    {
        TCountedScope busy(m_busy);
        TWaitCursor wait;
        ShowProgress(tr("Checking Pending Applications..."));
        RatingProgress = [this, total](int done) {
            // Updates every 50 applications and at the last one. For example, with a total of 120
            // the bar shows 41, 83 and 100.
            if (total > 0 && (done % 50 == 0 || done == total)) {
                ui->pbrProgress->setValue(done * 100 / total);
                // User input is excluded, so the bar repaints without clicks reaching the window
                // in mid-run.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        };
        run = RatePendingApplications(QString());
        // Cleared before the scope ends, so no later rating calls back into this window.
        RatingProgress = nullptr;
        HideProgress();
    }
    // Errors are shown only after the progress panel is hidden and m_busy has dropped.
    TCollectedErrors::Show(this, run.Errors);
    UpdateIt = true;
    // Reloads both pages with the new ratings.
    FormActivate();
}

void TFrmAppReview::btnHelpClick()
{
    ShowTarvoHelp();
}

// ---------------------------------------------------------------------------------------
// Progress, language, closing
// ---------------------------------------------------------------------------------------

void TFrmAppReview::ShowProgress(const QString &Text)
{
    ui->lblProgress->setText(tr("Please Wait...") + u' ' + Text);
    ui->pbrProgress->setValue(0);
    ui->pnlProgress->show();
    // Repaints at once, because the load that follows runs without returning to the event loop.
    ui->pnlProgress->repaint();
}

void TFrmAppReview::HideProgress()
{
    ui->pnlProgress->hide();
}

void TFrmAppReview::Retranslate()
{
    // Column widths are measured again only for pages that have loaded rows.
    for (TAppReviewModel *m : m_models)
        m->Retranslate();
    for (TReviewGrid *g : m_grids)
        if (g->m_model->Loaded())
            g->SizeColumns();
    UpdateButtons();
}

void TFrmAppReview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The generated texts are translated first; Retranslate then updates the model titles and
        // the Edit button's text.
        ui->retranslateUi(this);
        Retranslate();
    }
    QWidget::changeEvent(event);
}

void TFrmAppReview::closeEvent(QCloseEvent *event)
{
    // m_closed stops later reloads, and the destructor then skips its own close entry.
    if (!m_closed) {
        TarvoLogAccessClose(ScreenName);
        m_closed = true;
    }
    QWidget::closeEvent(event);
}
