/*
 * The program's main window: a frameless window with a painted frame, its own minimise, maximise
 * and restore buttons, and a graphical menu in which three group labels reveal their item labels,
 * joined by painted connectors, while the mouse is over the group. Menu actions open screens
 * through functions registered with WireScreen; an item is enabled only once it has such a
 * function, and the application items also need at least one herd account, counted by
 * AccountsChanged. The constructor installs the event filters and the hooks other modules call
 * back through, then FormCreate stamps the build, loads options and places the window. Each
 * activation runs the pending updates and reapplies the saved size, guarded against re-activations
 * caused by its own message boxes. Closing the window first closes every other open window and
 * keeps the session when one refuses.
 */
#include "TarvoMainForm.h"

#include "applications/AppReviewForm.h"
#include "applications/ManualApplicationsForm.h"
#include "applications/import/ImportApplicationsForm.h"
#include "rating/Propagation.h"
#include "submission/SubmitApplicationsForm.h"
#include "tools/AddCountriesForm.h"
#include "tools/ArchiveSubmittedForm.h"
#include "tools/BackupRestore.h"
#include "tools/BackupRestoreForm.h"
#include "tools/ProcsServsAndPortsForm.h"
#include "tools/UpgradesForm.h"
#include "ui_TarvoMainForm.h"

#include "AboutForm.h"
#include "AccountProfileForm.h"
#include "Accounts.h"
#include "CalfNaming.h"
#include "DeleteTagTypesForm.h"
#include "HelpForm.h"
#include "LogManagementForm.h"
#include "LogSending.h"
#include "ManyNaabsForm.h"
#include "SchemaChecks.h"
#include "ServiceSireForm.h"
#include "Sires.h"
#include "TagOrdering.h"
#include "TagSeries.h"
#include "TarvoConstants.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "UserControlsForm.h"
#include "UserOptions.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {
// Hot marks the group or item under the mouse and is the connector's pen; cold is every other menu
// label and the footer.
const QColor HotColor(0, 0, 136);
const QColor ColdColor(112, 112, 112);
const QColor DisabledColor(176, 176, 176);
const QColor FrameColor(0, 0, 136);
// Also the inset of the window buttons from the top and right edges, so they sit just inside the
// painted frame.
constexpr int FramePenWidth = 4; // Shape1's pen
// The buttons are fixed at this square size, and it is also the step between the minimise button
// and the maximise/restore spot.
constexpr int ButtonSize = 22;

// Active and inactive text take the given colour, disabled text is always the grey; when both
// already match, nothing is set, so the call made for every label on each mouse move does not
// replace the palette each time.
void SetTextColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    if (p.color(QPalette::Active, QPalette::WindowText) == colour &&
        p.color(QPalette::Disabled, QPalette::WindowText) == DisabledColor)
        return;
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    p.setColor(QPalette::Disabled, QPalette::WindowText, DisabledColor);
    label->setPalette(p);
}

// The window buttons' images, drawn rather than loaded.
enum class ButtonImage { Minimize, Maximize, Restore };
// Each image is a 16 by 16 transparent pixmap drawn with a 2-pixel pen in the frame colour;
// Restore is a smaller box with two lines above and to its right, suggesting a window behind it.
QIcon WindowButtonIcon(ButtonImage kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(FrameColor, 2));
    switch (kind) {
    case ButtonImage::Minimize:
        p.drawLine(3, 12, 12, 12);
        break;
    case ButtonImage::Maximize:
        p.drawRect(3, 3, 10, 10);
        break;
    case ButtonImage::Restore:
        p.drawRect(3, 6, 7, 7);
        p.drawLine(6, 3, 13, 3);
        p.drawLine(13, 3, 13, 10);
        break;
    }
    return QIcon(pixmap);
}

QString Lines(const QStringList &lines)
{
    return lines.join('\n');
}
} // namespace

TFrmTarvoMain::TFrmTarvoMain(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFrmTarvoMain>())
{
    ui->setupUi(this);
    // Stays set until this window is destroyed; the destructor clears it only when it still points
    // here.
    FrmTarvoMain = this;
    // Without the system title bar the window is moved by dragging the painted frame (DragByFrame)
    // and sized through the drawn buttons.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    // Language: the menu's items and the same two in the popup of the language label.
    pmnLanguage = new QMenu(this);
    pmnLanguage->setObjectName("pmnLanguage");
    EngPopup = pmnLanguage->addAction(QString());
    EngPopup->setObjectName("EngPopup");
    SpaPopup = pmnLanguage->addAction(QString());
    SpaPopup->setObjectName("SpaPopup");
    // Two separate exclusive groups, one for the menu bar pair and one for the popup pair; because
    // they are separate, CheckLanguageItems keeps their checks in step.
    for (auto pair : {std::pair{ui->EngMain, ui->SpaMain}, std::pair{EngPopup, SpaPopup}}) {
        auto *group = new QActionGroup(this);
        pair.first->setCheckable(true);
        pair.second->setCheckable(true);
        group->addAction(pair.first);
        group->addAction(pair.second);
    }
    // Both English actions choose language 1 and both Spanish actions language 2, whichever of the
    // two places was used.
    for (QAction *english : {ui->EngMain, EngPopup})
        connect(english, &QAction::triggered, this, [this] { LanguageClick(1); });
    for (QAction *spanish : {ui->SpaMain, SpaPopup})
        connect(spanish, &QAction::triggered, this, [this] { LanguageClick(2); });

    connect(ui->About, &QAction::triggered, this, &TFrmTarvoMain::AboutClick);
    connect(ui->Help, &QAction::triggered, this, &TFrmTarvoMain::HelpClick);
    connect(ui->CleanCowsTable, &QAction::triggered, this, &TFrmTarvoMain::CleanCowsTableClick);
    connect(ui->FixAppsReviewTable, &QAction::triggered, this, &TFrmTarvoMain::FixAppsReviewTableClick);
    // Exit goes through closeEvent, so the other screens get their chance to refuse first.
    connect(ui->Exit, &QAction::triggered, this, &QWidget::close);
    // Screens open through their items; items whose screens are not part of the program
    // yet stay disabled (no item opens a placeholder).
    WireScreen(ui->Controls, [this] { ControlsClick(); });
    WireScreen(ui->LogTools, [this] { OpenScreen(FrmLogManagement); });
    WireScreen(ui->DeleteBadTagTypes, [this] { OpenScreen(FrmDeleteTagTypes); });
    WireScreen(ui->HerdOwner, [this] {
        TagAccNr.clear();
        OpenScreen(FrmAccountProfile);
    });
    WireScreen(ui->Manual, [] {
        Pendings = true;
        PActNmbr.clear();
        PAppCode.clear();
        OpenManualApps();
    });
    // Shared by the Review item and the import screen's OpenReview hook, so both paths show the
    // wait cursor while the screen opens.
    const auto openReview = [] {
        QApplication::setOverrideCursor(Qt::WaitCursor); // showing it re-rates the pending applications
        OpenAppReview();
        QApplication::restoreOverrideCursor();
    };
    WireScreen(ui->Review, openReview);
    // The declaration is asked each time; any answer other than Yes leaves the submit screen
    // unopened.
    WireScreen(ui->Submit, [this] {
        if (ConfirmSubmit())
            OpenScreen(FrmSubmitApps);
    });
    // Static hooks on the submit and import screen classes route their requests for the profile
    // screen, the review and the transmission back through this window.
    TFrmSubmitApps::OpenAccountProfile = [this] { OpenScreen(FrmAccountProfile); };
    WireScreen(ui->Import, [this] { OpenScreen(FrmImportApps); });
    TFrmImportApps::OpenAccountProfile = [this] { OpenScreen(FrmAccountProfile); };
    TFrmImportApps::OpenReview = openReview;
    TFrmSubmitApps::Transmit = TransmitFromScreen;
    WireScreen(ui->ServiceSire, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor); // the master list loads on creation
        OpenScreen(FrmServiceSire);
        QApplication::restoreOverrideCursor();
    });
    // Lets other code ask for a fresh account count; the destructor clears it.
    AccountsChangedHook = [this] { AccountsChanged(); };
    InstallTools();
    // The rules name calves after the sire without depending on the sire screens' library.
    SireNameForCalfName = [](const QString &code) { return GetSireInfo(code, false, true); };
    // The result is built from LoadASire's key and the globals ShoNam and CodStr, which are read
    // right after the call, so the call must come first.
    SireForTagData = [](const QString &code) {
        const QString key = LoadASire(code);
        return TTagSire{key, ShoNam, CodStr};
    };
    SetNaabChooser(TFrmManyNaabs::Ask);
    // Saved settings reach the pending applications through the rating.
    InstallPropagation();
    TFrmLogManagement::SendLog = [](QWidget *parent, QStatusBar *bar, const QString &name) {
        SendLogFile(parent, bar, name);
    };

    // Each entry is group label, item label, connector shape and action; Language has no action,
    // so UpdateItems always leaves it enabled and LabelClick opens the language popup for it. The
    // list is filled only after the WireScreen calls above, so their UpdateItems calls touched
    // only the actions; the labels follow when AccountsChanged runs in FormCreate.
    m_entries = {{ui->lblManagement, ui->lblHerdOwner, ui->shpHerdOwner, ui->HerdOwner},
                 {ui->lblManagement, ui->lblServiceSire, ui->shpServiceSire, ui->ServiceSire},
                 {ui->lblApplications, ui->lblManual, ui->shpManual, ui->Manual},
                 {ui->lblApplications, ui->lblImport, ui->shpImport, ui->Import},
                 {ui->lblApplications, ui->lblReview, ui->shpReview, ui->Review},
                 {ui->lblApplications, ui->lblSubmit, ui->shpSubmit, ui->Submit},
                 {ui->lblPreferences, ui->lblControls, ui->shpControls, ui->Controls},
                 {ui->lblPreferences, ui->lblLanguage, ui->shpLanguage, nullptr}};

    // Window buttons.
    ui->imgMinimize->setIcon(WindowButtonIcon(ButtonImage::Minimize));
    ui->imgMaximize->setIcon(WindowButtonIcon(ButtonImage::Maximize));
    ui->imgRestore->setIcon(WindowButtonIcon(ButtonImage::Restore));
    // Fixed size so the placement arithmetic in PlaceWindowButtons matches the buttons' real size.
    for (QToolButton *b : {ui->imgMinimize, ui->imgMaximize, ui->imgRestore})
        b->setFixedSize(ButtonSize, ButtonSize);
    connect(ui->imgMinimize, &QToolButton::clicked, this, &TFrmTarvoMain::MinimizeClick);
    connect(ui->imgMaximize, &QToolButton::clicked, this, &TFrmTarvoMain::MaximizeClick);
    connect(ui->imgRestore, &QToolButton::clicked, this, &TFrmTarvoMain::RestoreClick);

    // Graphical menu: fonts, hot-tracking and clicks.
    QFont groupFont = font();
    groupFont.setPointSize(14);
    groupFont.setBold(true);
    QFont itemFont = font();
    itemFont.setPointSize(11);
    itemFont.setBold(true);
    for (QLabel *group : {ui->lblManagement, ui->lblApplications, ui->lblPreferences})
        group->setFont(groupFont);
    QFont titleFont = groupFont;
    titleFont.setPointSize(18);
    ui->lblTitle->setFont(titleFont);
    SetTextColour(ui->lblTitle, FrameColor);
    ui->lblFooter->setAlignment(Qt::AlignCenter);
    SetTextColour(ui->lblFooter, ColdColor);
    // A program folder without a herd owner profile says where to begin.
    ui->lblStartHere->setAlignment(Qt::AlignCenter);
    ui->lblStartHere->setTextFormat(Qt::RichText);
    ui->lblStartHere->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(ui->lblStartHere, &QLabel::linkActivated, this, [] { ShowTarvoHelp(QStringLiteral("start")); });
    // Shape1 is filtered for painting the frame and for dragging, the central widget for the
    // background and for relayout on resize.
    ui->Shape1->installEventFilter(this);
    ui->centralwidget->installEventFilter(this);
    for (QLabel *group : {ui->lblManagement, ui->lblApplications, ui->lblPreferences}) {
        // Mouse tracking makes MouseMove arrive without a pressed button, which the hot tracking
        // in eventFilter needs.
        group->setMouseTracking(true);
        group->installEventFilter(this);
    }
    for (const TMenuEntry &e : m_entries) {
        e.item->setFont(itemFont);
        e.item->setCursor(Qt::PointingHandCursor);
        for (QWidget *w : {static_cast<QWidget *>(e.item), e.shape}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }

    // The focused control's changes go to the screen that asks for them.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { ActiveControlChange(now); });
    // A box shown by the activation work activates this window again when it closes: that
    // is no return of the user, so the work is not started again for it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        // While FormActivate runs, another window taking focus means one of its boxes is showing,
        // so the next WindowActivate, when that box closes, is skipped once. Focus leaving this
        // window at any other time clears the flag, so a later real return is not skipped.
        if (m_activating) {
            if (w && w != windowHandle())
                m_skipNextActivation = true;
        } else if (w != windowHandle()) {
            m_skipNextActivation = false;
        }
    });

    // Runs last because AccountsChanged and Retranslate use m_entries, the filters and the window
    // buttons set up above.
    FormCreate();
}

TFrmTarvoMain::~TFrmTarvoMain()
{
    if (FrmTarvoMain == this)
        FrmTarvoMain = nullptr;
    // The hooks cleared here capture this window and would otherwise be called after it is gone.
    AccountsChangedHook = nullptr; // the profile screen may outlive this window in tests
    ::CloseScreensForRestore = nullptr;
    DatabaseRestored = nullptr;
}

void TFrmTarvoMain::FormCreate()
{
    CheckLanguageItems();
    CorDir = MainProgPath + "CorvantaFiles";
    // Hidden at start; it is handed with lblUpdating to PerformPendingUpdates on activation.
    ui->pnlMessage->hide();
    StampBuild();
    LoadUserOptions();
    AccountsChanged();
    Retranslate();
    RestoreClick(); // 640 by 480, centred
}

void TFrmTarvoMain::StampBuild()
{
    // Also runs after a restore through DatabaseRestored, so a restored database is stamped with
    // this build as well.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return; // the failed connection has been reported already
    QSqlError error;
    // Only the control row with key 1 is updated; a success is committed at once, a failure is
    // reported with the database error and nothing is committed.
    if (DmdTarvoData->execSql("Update UPDATES_CTL Set FLASTBLD = :PLASTBLD, FLUPDATE = :PLUPDATE "
                              "Where FUPDTKEY = 1",
                              {{"PLASTBLD", GetBuildNumber()}, {"PLUPDATE", TarvoBuildDate}}, &error))
        DmdTarvoData->hardCommit();
    else
        ReportDbError(this, "Errors trying to Update CONTROL TABLE for Versions and Dates Checking.", error);
}

void TFrmTarvoMain::CheckLanguageItems()
{
    // Only 2 means Spanish; any other value, including an unset one, shows English as checked.
    ui->EngMain->setChecked(FLanguage != 2);
    ui->SpaMain->setChecked(FLanguage == 2);
    EngPopup->setChecked(FLanguage != 2);
    SpaPopup->setChecked(FLanguage == 2);
}

void TFrmTarvoMain::FormActivate()
{
    // A guard against re-entry: work done here (boxes, resizing) can raise another activation
    // while it runs.
    if (m_activating)
        return;
    m_activating = true;
    // Without a connection the pending updates are skipped, but the reference arrays and the
    // window size are still applied.
    if (DmdTarvoData && DmdTarvoData->connected())
        PerformPendingUpdates(this, ui->pnlMessage, ui->lblUpdating);
    LoadReferenceArrays();
    // The saved option decides the size on every activation; when it is off, RestoreClick sets 640
    // by 480 centred again each time the user comes back.
    if (ResizeSc)
        MaximizeClick();
    else
        RestoreClick();
    m_activating = false;
}

bool TFrmTarvoMain::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The one activation after a box from FormActivate itself is consumed here without running
        // it again.
        if (m_skipNextActivation)
            m_skipNextActivation = false;
        else
            FormActivate();
        break;
    case QEvent::Leave:
        // The mouse leaving the window clears the hot object, so any open group collapses.
        ProcessMouseMove(nullptr);
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TFrmTarvoMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The generated texts are translated again and Retranslate then sets the texts made in
        // code.
        ui->retranslateUi(this);
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

void TFrmTarvoMain::Retranslate()
{
    EngPopup->setText(tr("English"));
    SpaPopup->setText(tr("Español"));
    ui->lblFooter->setText(tr("Version %1  -  %2").arg(GetVersionInfo(), QString(Corvanta::LegalName)));
    ui->lblStartHere->setText(QStringLiteral("<a href=\"start\">%1</a>")
                                  .arg(tr("Start with Management > Herd Owner").toHtmlEscaped()));
    // Changed texts change the labels' widths, so the layout is worked out again.
    PlaceControls();
}

void TFrmTarvoMain::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the session: the open screens close first (each writes
    // its closing line); one that refuses keeps the session open.
    QList<QPointer<QWidget>> windows;
    // The windows are collected first, as QPointers, because closing one may delete it or others
    // and change the top-level list.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        if (w && w->isVisible() && !w->close()) {
            event->ignore();
            return;
        }
    // Released only after every other screen has closed.
    ReleaseReferenceArrays();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------
// Menu items
// ---------------------------------------------------------------------------------------

QList<QAction *> TFrmTarvoMain::ScreenItems() const
{
    // An item in this list is enabled only once WireScreen has given it an opener.
    return {ui->HerdOwner,
            ui->ServiceSire,
            ui->Manual,
            ui->Import,
            ui->Review,
            ui->Submit,
            ui->Controls,
            ui->Backup,
            ui->Restore,
            ui->Conversion,
            ui->ArchiveSubmittedApplications,
            ui->DeleteBadTagTypes,
            ui->LogTools,
            ui->GenerateListingforProcessesandPorts,
            ui->AddUnlistedCountries,
            ui->Downloads};
}

bool TFrmTarvoMain::NeedsAccount(const QAction *item) const
{
    // These four need at least one herd account to be enabled.
    return item == ui->Manual || item == ui->Import || item == ui->Review || item == ui->Submit;
}

void TFrmTarvoMain::WireScreen(QAction *item, std::function<void()> open)
{
    // One connection per action: a later call only replaces the stored function, which is looked
    // up at trigger time, so rewiring never runs two openers. An empty function leaves the item
    // enabled but doing nothing.
    if (!m_wired.contains(item))
        connect(item, &QAction::triggered, this, [this, item] {
            if (auto it = m_wired.constFind(item); it != m_wired.constEnd() && it.value())
                it.value()();
        });
    m_wired[item] = std::move(open);
    UpdateItems();
}

void TFrmTarvoMain::AccountsChanged()
{
    // No connection, a failed query or an empty table all give 0, which disables the application
    // items and shows the start-here link.
    int count = 0;
    if (DmdTarvoData && DmdTarvoData->connected()) {
        QSqlQuery q = DmdTarvoData->newQuery();
        if (q.exec("Select count(*) From HERD_ACCOUNT") && q.next())
            count = q.value(0).toInt(); // an error counts as no account
    }
    m_accountCount = count;
    ui->lblStartHere->setVisible(count == 0);
    UpdateItems();
    UpdateState();
}

void TFrmTarvoMain::UpdateItems()
{
    for (QAction *item : ScreenItems())
        item->setEnabled(m_wired.contains(item) && (!NeedsAccount(item) || m_accountCount > 0));
    for (const TMenuEntry &e : m_entries)
        e.item->setEnabled(!e.action || e.action->isEnabled());
}

QString TFrmTarvoMain::SubmitDeclaration()
{
    // The same text in both languages. One line per paragraph: the box wraps each at its own
    // width (fixed line breaks of their own would be broken again in between).
    const QString association = Corvanta::LegalName;
    return "In using this program, I subject myself to all of the provisions of the Constitution and "
           "Bylaws of the " +
           association +
           ", now existing or as amended.\n\n"
           "It is guaranteed that all matters stated herein are true and correct, including any "
           "registration or identification of the animal for which this application is made using "
           "approved eartags or other approved form of identification.\n\n"
           "In addition, I agree that all records or information of any kind on animals submitted "
           "under this program may be obtained and used by " +
           association + " in its several programs.\n\nSubmit Now?";
}

bool TFrmTarvoMain::ConfirmSubmit()
{
    // Only a Yes answer confirms; any other result declines.
    return YesNoMessage(this, SubmitDeclaration()) == mrYes;
}

void TFrmTarvoMain::CleanCowsTableClick()
{
    // A count that fails reports the error and makes the caller stop before the commit.
    auto count = [this](const QString &sql, qint64 &out) {
        QSqlQuery q = DmdTarvoData->newQuery();
        if (q.exec(sql) && q.next()) {
            out = q.value(0).toLongLong();
            return true;
        }
        ReportDbError(this, "Errors trying to Open PENDING_DAMS TABLE for Counting Cows.", q.lastError());
        return false;
    };
    if (!DmdTarvoData)
        return;
    qint64 total = 0;
    if (!count("Select count(*) TC From PENDING_DAMS", total))
        return;
    // Now, when set, supplies the current time in place of the clock.
    const QDateTime now = Now ? Now() : QDateTime::currentDateTime();
    QSqlQuery purge = DmdTarvoData->newQuery();
    purge.prepare("Delete From PENDING_DAMS Where FDAMSUBM = 'Y' And FDAMDATE <= :DateSubm");
    // The cutoff is exactly 180 days before now: a run at noon removes submitted dams dated up to
    // noon 180 days earlier.
    purge.bindValue(":DateSubm", now.addDays(-180));
    qint64 discarded = 0;
    if (purge.exec())
        discarded = qMax(0, purge.numRowsAffected());
    else
        ReportDbError(this, "Errors Trying to UPDATE Obsolete Cows on PENDING_DAMS.", purge.lastError());
    // A failed delete is reported but the recount and commit still run; e.g. 500 at first, 120
    // discarded and 380 remaining are the three shown figures.
    qint64 remaining = 0;
    if (!count("Select count(*) LC From PENDING_DAMS", remaining))
        return;
    DmdTarvoData->hardCommit();
    InfoMessage(this, Lines({tr("Total Cows Originally on File : ") + QString::number(total),
                             tr("Total Obsolete Cows Discarded : ") + QString::number(discarded),
                             tr("Total Cows Remaining on File  : ") + QString::number(remaining), QString(),
                             tr("Click OK To Finish the Process...")}));
}

void TFrmTarvoMain::FixAppsReviewTableClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is restored before any message, so a box is not shown under the busy cursor.
    const bool rebuilt = RebuildAppReview();
    QApplication::restoreOverrideCursor();
    // A failed rebuild has shown its own error.
    if (rebuilt)
        InfoMessage(this, tr("Rebuild Process Concluded Succesfully!"));
}

void TFrmTarvoMain::LanguageClick(int language)
{
    // Both language groups are rechecked since the two sets of actions are exclusive only among
    // themselves.
    SetLanguage(language);
    CheckLanguageItems();
    update();
}

void TFrmTarvoMain::AboutClick()
{
    TFrmAbout::Execute(this);
}

void TFrmTarvoMain::HelpClick()
{
    ShowTarvoHelp();
}

void TFrmTarvoMain::ControlsClick()
{
    // Made when FrmUsrControls is null, without a parent and deleted on close, and centred on this
    // window.
    if (!FrmUsrControls) {
        FrmUsrControls = new TFrmUsrControls(nullptr);
        FrmUsrControls->setAttribute(Qt::WA_DeleteOnClose);
        FrmUsrControls->CentreOn = this;
    }
    OpenScreen(FrmUsrControls);
}

namespace {
// The screens whose focused input field the routing highlights. A screen with a handler of its
// own declares Q_INVOKABLE void ActiveControlChange(QWidget *); the entry screen highlights
// through its own entry aids.
constexpr const char *HighlightedScreens[] = {"TFrmAccountProfile", "TFrmServiceSire", "TFrmImportApps",
                                              "TFrmTagAssignment",  "TFrmTagSeries",   "TFrmTagType",
                                              "TFrmNewSire"};

// The field the highlight is on, and the colour it gives back when the focus leaves (unless a
// check painted the field in the meantime).
struct TFocusHighlight {
    // The highlighted field, held as a QPointer so a closed screen's field reads as null.
    QPointer<QWidget> Field;
    QColor Own;
    static QColor Colour() { return QColor(235, 208, 169); }
    void Move(QWidget *Now)
    {
        // The own colour comes back only when the field still shows the highlight colour; one
        // repainted by a check in the meantime keeps that colour.
        if (Field && Field->palette().color(QPalette::Base) == Colour()) {
            QPalette p = Field->palette();
            p.setColor(QPalette::Base, Own);
            Field->setPalette(p);
        }
        Field = nullptr;
        // Only line edits, plain text edits, spin boxes and editable combo boxes are highlighted;
        // any other widget, or the HighLite option off, leaves no field highlighted.
        const bool input = qobject_cast<QLineEdit *>(Now) || qobject_cast<QPlainTextEdit *>(Now) ||
                           qobject_cast<QAbstractSpinBox *>(Now) ||
                           (qobject_cast<QComboBox *>(Now) && static_cast<QComboBox *>(Now)->isEditable());
        if (!input || !HighLite)
            return;
        Field = Now;
        Own = Now->palette().color(QPalette::Base);
        QPalette p = Now->palette();
        p.setColor(QPalette::Base, Colour());
        Now->setPalette(p);
    }
};
} // namespace

void TFrmTarvoMain::ActiveControlChange(QWidget *now)
{
    // One highlight shared by all listed screens, so moving the focus to another screen first
    // gives the previous field its colour back.
    static TFocusHighlight highlight;
    QWidget *active = QApplication::activeWindow();
    // Focus changes within the main window, or with no active window, are ignored.
    if (!active || active == this)
        return;
    // A screen declaring its own handler gets the call through the meta-object and the shared
    // highlight is not touched.
    if (active->metaObject()->indexOfMethod("ActiveControlChange(QWidget*)") >= 0) {
        QMetaObject::invokeMethod(active, "ActiveControlChange", Q_ARG(QWidget *, now));
        return;
    }
    for (const char *screen : HighlightedScreens)
        if (active->inherits(screen)) {
            // inherits matches by class name, so subclasses of the listed screens count too; focus
            // in a different window than the active screen only clears the highlight.
            highlight.Move(now && now->window() == active ? now : nullptr);
            return;
        }
}

// ---------------------------------------------------------------------------------------
// Window buttons, placement and dragging
// ---------------------------------------------------------------------------------------

void TFrmTarvoMain::MinimizeClick()
{
    // Every visible top-level window is minimised, the other screens as well as this one; popups
    // and tooltips are left alone.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            w->showMinimized();
}

void TFrmTarvoMain::MaximizeClick()
{
    // The window is sized to the screen above the taskbar rather than put in the system maximised
    // state; m_maximized tracks the difference for the buttons.
    SizeForTaskBar(this);
    m_maximized = true;
    PlaceWindowButtons();
}

void TFrmTarvoMain::RestoreClick()
{
    // Only a window the system maximised is shown normal; otherwise it is placed at 640 by 480 in
    // the middle of the available area.
    if (windowState() & Qt::WindowMaximized) {
        showNormal();
    } else {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect area = s ? s->availableGeometry() : QRect(0, 0, 640, 480);
        // With an available area of 1920 by 1040 at the origin the window goes to 640, 280;
        // without any screen the area is 0, 0, 640, 480 and the window lands at 0, 0.
        setGeometry(area.x() + area.width() / 2 - 320, area.y() + area.height() / 2 - 240, 640, 480);
    }
    m_maximized = false;
    PlaceWindowButtons();
}

void TFrmTarvoMain::PlaceWindowButtons()
{
    // With a central widget 640 wide: 640 - 4 - 22 = 614 for maximise and restore, 592 for
    // minimise, all 4 from the top.
    const int right = ui->centralwidget->width() - FramePenWidth - ButtonSize;
    ui->imgMaximize->move(right, FramePenWidth);
    ui->imgRestore->move(right, FramePenWidth);
    ui->imgMinimize->move(right - ButtonSize, FramePenWidth);
    // Maximise and restore share one spot and only one of them is visible.
    ui->imgMaximize->setVisible(!m_maximized);
    ui->imgRestore->setVisible(m_maximized);
    for (QToolButton *b : {ui->imgMinimize, ui->imgMaximize, ui->imgRestore})
        b->raise();
}

void TFrmTarvoMain::PlaceControls()
{
    const QSize size = ui->centralwidget->size();
    // The frame covers the whole central widget and is lowered so every label and button stays
    // above it.
    ui->Shape1->setGeometry(QRect(QPoint(0, 0), size));
    ui->Shape1->lower();
    const int margin = FramePenWidth + 16;
    ui->lblTitle->adjustSize();
    ui->lblTitle->move(margin, FramePenWidth + 10);
    // The footer sits just inside the bottom of the frame, and the start-here link above it.
    ui->lblFooter->setGeometry(margin, size.height() - FramePenWidth - 28, size.width() - 2 * margin, 22);
    ui->lblStartHere->setGeometry(margin, size.height() - FramePenWidth - 60, size.width() - 2 * margin, 26);
    ui->pnlMessage->adjustSize();
    // The message panel is at least 440 wide and centred in the window.
    ui->pnlMessage->resize(qMax(ui->pnlMessage->width(), 440), ui->pnlMessage->height());
    ui->pnlMessage->move((size.width() - ui->pnlMessage->width()) / 2,
                         (size.height() - ui->pnlMessage->height()) / 2);

    // Three groups down the left side; each group's items to its right, centred on it.
    const QList<QLabel *> groups = {ui->lblManagement, ui->lblApplications, ui->lblPreferences};
    int groupWidth = 0;
    for (QLabel *g : groups) {
        g->adjustSize();
        groupWidth = qMax(groupWidth, g->width());
    }
    const int top = ui->lblTitle->geometry().bottom() + 16;
    // The height below the title, less 44, is split into three slots of at least 100; with a
    // height of 480 and a title ending at 40, top is 56 and each slot 126, putting the groups'
    // middles at 119, 245 and 371.
    const int slot = qMax(100, (size.height() - top - 44) / 3);
    const int itemX = margin + 28 + groupWidth + 56;
    constexpr int itemStep = 28;
    for (int g = 0; g < groups.size(); ++g) {
        QLabel *group = groups[g];
        const int middle = top + slot * g + slot / 2;
        group->move(margin + 28, middle - group->height() / 2);
        QList<const TMenuEntry *> items;
        for (const TMenuEntry &e : m_entries)
            if (e.group == group)
                items << &e;
        // The items are centred on their group's middle: four items 28 apart sit at middle - 42, -
        // 14, + 14 and + 42.
        const int first = middle - (int(items.size()) * itemStep) / 2 + itemStep / 2;
        for (int i = 0; i < items.size(); ++i) {
            QLabel *item = items[i]->item;
            item->adjustSize();
            const int itemMiddle = first + i * itemStep;
            item->move(itemX, itemMiddle - item->height() / 2);
            const int x1 = group->geometry().right() + 1; // touching both labels
            const int x2 = itemX;
            // The connector spans from the group's right edge to the items' left edge and from the
            // higher middle less 4 down to the lower one, with 9 extra so the 2-pixel line is not
            // clipped.
            items[i]->shape->setGeometry(x1, qMin(middle, itemMiddle) - 4, x2 - x1,
                                         qAbs(itemMiddle - middle) + 9);
        }
    }
    PlaceWindowButtons();
}

bool TFrmTarvoMain::DragByFrame(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The system move is tried first; the manual drag below only runs when it is refused.
        if (windowHandle() && windowHandle()->startSystemMove())
            return true;
        m_dragging = true; // platforms without a system move: follow the mouse ourselves
        // The offset from the mouse to the window's top left corner keeps that point under the
        // mouse while dragging.
        m_dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton))
            return false;
        move(mouse->globalPosition().toPoint() - m_dragOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            return false;
        // A release ends the drag and is consumed only when a manual drag was running.
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Graphical menu
// ---------------------------------------------------------------------------------------

const TFrmTarvoMain::TMenuEntry *TFrmTarvoMain::Entry(const QObject *itemOrShape) const
{
    for (const TMenuEntry &e : m_entries)
        if (e.item == itemOrShape || e.shape == itemOrShape)
            return &e;
    return nullptr;
}

bool TFrmTarvoMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The central widget's events are only watched, never consumed, so its own handling still
    // runs.
    if (watched == ui->centralwidget) {
        if (type == QEvent::Paint)
            PaintBackground(ui->centralwidget);
        else if (type == QEvent::Resize)
            PlaceControls();
        return false;
    }
    // Paint is handled for the frame and the connectors and then passed on.
    if (type == QEvent::Paint) {
        if (watched == ui->Shape1)
            PaintFrame(ui->Shape1);
        else if (const TMenuEntry *e = Entry(watched); e && e->shape == watched)
            PaintConnector(e->shape);
        return false;
    }
    // Only the labels and their connectors change what is hot: crossing the background
    // between a group and its items keeps the group open.
    if ((type == QEvent::MouseMove || type == QEvent::Enter) && watched != ui->Shape1)
        ProcessMouseMove(watched);
    // Every event on the frame goes to the drag handling and nowhere else.
    if (watched == ui->Shape1)
        return DragByFrame(event);
    if (type == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const TMenuEntry *e = Entry(watched);
        // The click fires on release and only when the release is still inside the item, so
        // pressing and dragging off the label cancels it.
        if (e && e->item == watched && mouse->button() == Qt::LeftButton &&
            e->item->rect().contains(mouse->position().toPoint()))
            LabelClick(e->item);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmTarvoMain::ProcessMouseMove(QObject *object)
{
    FHighlightObject = object;
    UpdateState();
}

void TFrmTarvoMain::UpdateState()
{
    if (m_entries.isEmpty())
        return;
    // The group under the mouse: its own label, one of its items or a connector.
    QLabel *hotGroup = nullptr;
    // The hot group comes from the group label itself, or from any item or connector under the
    // mouse; anything else leaves no group open.
    for (QLabel *g : {ui->lblManagement, ui->lblApplications, ui->lblPreferences})
        if (FHighlightObject == g)
            hotGroup = g;
    if (const TMenuEntry *e = Entry(FHighlightObject))
        hotGroup = e->group;

    for (const TMenuEntry &e : m_entries) {
        bool show = e.group == hotGroup;
        // Application items stay hidden without a herd account even while their group is hot.
        if (e.group == ui->lblApplications)
            show = show && m_accountCount > 0; // nothing to apply for without a herd account
        e.item->setVisible(show);
        e.shape->setVisible(show);
        // Only the item directly under the mouse is hot; a hovered connector lights its group but
        // not the item.
        SetTextColour(e.item, FHighlightObject == e.item ? HotColor : ColdColor);
    }
    for (QLabel *g : {ui->lblManagement, ui->lblApplications, ui->lblPreferences})
        SetTextColour(g, g == hotGroup ? HotColor : ColdColor);
}

void TFrmTarvoMain::LabelClick(QLabel *label)
{
    if (label == ui->lblLanguage) {
        // The language popup opens just below the label.
        pmnLanguage->popup(label->mapToGlobal(QPoint(0, label->height())));
        return;
    }
    const TMenuEntry *e = Entry(label);
    // A disabled item or one without an action only beeps.
    if (e && e->action && e->action->isEnabled())
        e->action->trigger();
    else
        QApplication::beep();
}

// ---------------------------------------------------------------------------------------
// Painting: the background picture, the frame and the connectors
// ---------------------------------------------------------------------------------------

void TFrmTarvoMain::PaintBackground(QWidget *on)
{
    // The picture is drawn once per size and kept, so a repaint of the same size only copies the
    // pixmap.
    if (m_background.size() != on->size()) {
        m_background = QPixmap(on->size());
        const QRectF r = m_background.rect();
        QPainter p(&m_background);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(240, 245, 252));
        sky.setColorAt(0.65, QColor(205, 222, 240));
        sky.setColorAt(1, QColor(190, 212, 232));
        p.fillRect(r, sky);
        // Rolling pasture along the bottom.
        const qreal w = r.width(), h = r.height();
        QPainterPath far;
        far.moveTo(0, h * 0.78);
        far.cubicTo(w * 0.25, h * 0.68, w * 0.55, h * 0.86, w, h * 0.72);
        far.lineTo(w, h);
        far.lineTo(0, h);
        far.closeSubpath();
        p.fillPath(far, QColor(170, 205, 160, 150));
        QPainterPath near;
        near.moveTo(0, h * 0.88);
        near.cubicTo(w * 0.35, h * 0.80, w * 0.70, h * 0.95, w, h * 0.84);
        near.lineTo(w, h);
        near.lineTo(0, h);
        near.closeSubpath();
        p.fillPath(near, QColor(120, 170, 110, 170));
        // An ear tag on the right: the program's subject.
        p.save();
        p.translate(w * 0.76, h * 0.42);
        p.rotate(-12);
        // The tag is 30 per cent of the smaller side, so it scales with the window.
        const qreal tag = qMin(w, h) * 0.30;
        QPainterPath body;
        body.addRoundedRect(QRectF(-tag / 2, -tag * 0.55, tag, tag * 1.1), tag * 0.22, tag * 0.22);
        QPainterPath hole;
        hole.addEllipse(QPointF(0, -tag * 0.38), tag * 0.07, tag * 0.07);
        p.fillPath(body.subtracted(hole), QColor(250, 210, 60, 110));
        p.setPen(QPen(QColor(0, 0, 136, 70), 3));
        p.drawPath(body);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(int(tag * 0.22));
        p.setFont(f);
        p.setPen(QColor(0, 0, 136, 90));
        p.drawText(QRectF(-tag / 2, -tag * 0.15, tag, tag * 0.5), Qt::AlignCenter, "TID");
        p.restore();
    }
    QPainter p(on);
    p.drawPixmap(0, 0, m_background);
}

void TFrmTarvoMain::PaintFrame(QWidget *shape)
{
    QPainter p(shape);
    p.setPen(QPen(FrameColor, FramePenWidth));
    // The rectangle is inset by half the pen width so the whole 4-pixel stroke lies inside the
    // shape.
    p.drawRect(
        QRectF(shape->rect())
            .adjusted(FramePenWidth / 2.0, FramePenWidth / 2.0, -FramePenWidth / 2.0, -FramePenWidth / 2.0));
}

void TFrmTarvoMain::PaintConnector(QWidget *shape)
{
    const TMenuEntry *e = Entry(shape);
    if (!e)
        return;
    // The two label middles are moved into the connector's own coordinates, from the group across
    // to half the width, up or down to the item, then across to the item.
    const int groupY = e->group->geometry().center().y() - shape->y();
    const int itemY = e->item->geometry().center().y() - shape->y();
    const int middle = shape->width() / 2;
    QPainter p(shape);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(HotColor, 2));
    const QPoint line[] = {{0, groupY}, {middle, groupY}, {middle, itemY}, {shape->width(), itemY}};
    p.drawPolyline(line, 4);
}

// ---------------------------------------------------------------------------------------
// Tools
// ---------------------------------------------------------------------------------------

void TFrmTarvoMain::InstallTools()
{
    // Backup and Restore are one screen in two modes. Restore stays reachable when the
    // database could not be opened at start.
    const auto openBackupRestore = [this](TFrmBackupRestore::Mode mode) {
        // The mode is set only for a new screen or an idle one, so a backup or restore already
        // running is not switched over by the other menu item.
        const bool fresh = !FrmBackupRestore;
        OpenScreen(FrmBackupRestore);
        if (fresh || !FrmBackupRestore->Running())
            FrmBackupRestore->SetMode(mode);
    };
    WireScreen(ui->Backup, [openBackupRestore] { openBackupRestore(TFrmBackupRestore::Mode::Backup); });
    WireScreen(ui->Restore, [openBackupRestore] { openBackupRestore(TFrmBackupRestore::Mode::Restore); });
    WireScreen(ui->AddUnlistedCountries, [this] { OpenScreen(FrmAddCountries); });
    WireScreen(ui->Conversion, [this] { OpenScreen(FrmUpgrades); });
    WireScreen(ui->ArchiveSubmittedApplications, [this] { OpenScreen(FrmArchiving); });
    WireScreen(ui->GenerateListingforProcessesandPorts, [this] { OpenScreen(FrmListingAll); });
    ::CloseScreensForRestore = [this] { return CloseScreensForRestore(); };
    // After a restore the new database is stamped with this build and the account count and menu
    // are refreshed.
    DatabaseRestored = [this] {
        StampBuild();
        AccountsChanged();
    };
}

bool TFrmTarvoMain::CloseScreensForRestore()
{
    // Every other working screen closes through its own close handling (unsaved work is
    // offered for saving); the restore is refused when one stays open.
    QList<QPointer<QWidget>> windows;
    // Message boxes and other dialogs are left open, as are the backup/restore screen and this
    // window; only the working screens are closed.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w != FrmBackupRestore && w->isVisible() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip && !w->inherits("QMessageBox") && !w->inherits("QDialog"))
            windows << w;
    for (const QPointer<QWidget> &w : windows)
        if (w && w->isVisible() && !w->close())
            return false;
    // A screen that accepted the close but is still visible also stops the restore.
    for (const QPointer<QWidget> &w : windows)
        if (w && w->isVisible())
            return false;
    // The closed screens go now, with the statements they hold on the connection.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}
