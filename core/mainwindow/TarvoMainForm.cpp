/*
 * Builds the main window from its designer form and wires the menu: two language items in an
 * exclusive group, About, Log Tools and Exit, while the items whose screens are not available are
 * disabled. The global FrmTarvoMain points at this window from construction until its destructor
 * runs. Every activation of the window reloads the reference arrays, and closing it releases them.
 * A LanguageChange event retranslates the menu texts.
 */
#include "TarvoMainForm.h"
#include "ui_TarvoMainForm.h"

#include "AboutForm.h"
#include "LogManagementForm.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"

#include <QActionGroup>
#include <QCloseEvent>

TFrmTarvoMain::TFrmTarvoMain(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFrmTarvoMain>())
{
    ui->setupUi(this);
    FrmTarvoMain = this;
    // The group makes the two checkable language items exclusive, so checking one unchecks the
    // other.
    auto *languages = new QActionGroup(this);
    languages->addAction(ui->EngMain);
    languages->addAction(ui->SpaMain);
    // The numbers are FLanguage values: CheckLanguageItems shows Spanish checked for 2 and English
    // for any other value.
    connect(ui->EngMain, &QAction::triggered, this, [this] { LanguageClick(1); });
    connect(ui->SpaMain, &QAction::triggered, this, [this] { LanguageClick(2); });
    connect(ui->About, &QAction::triggered, this, &TFrmTarvoMain::AboutClick);
    connect(ui->LogTools, &QAction::triggered, this, &TFrmTarvoMain::LogToolsClick);
    connect(ui->Exit, &QAction::triggered, this, &QWidget::close);
    // Screens that are not part of the program yet stay disabled; no item opens a placeholder.
    for (QAction *a :
         {ui->HerdOwner, ui->ServiceSire, ui->Manual, ui->Import, ui->Review, ui->Submit, ui->Controls,
          ui->Backup, ui->Restore, ui->Conversion, ui->ArchiveSubmittedApplications, ui->DeleteBadTagTypes,
          ui->CleanCowsTable, ui->FixAppsReviewTable, ui->GenerateListingforProcessesandPorts,
          ui->AddUnlistedCountries, ui->Downloads, ui->Help})
        a->setEnabled(false);
    FormCreate();
}

TFrmTarvoMain::~TFrmTarvoMain()
{
    // The global is cleared only while it still points at this window, so a later main window that
    // registered itself stays reachable.
    if (FrmTarvoMain == this)
        FrmTarvoMain = nullptr;
}

void TFrmTarvoMain::FormCreate()
{
    CheckLanguageItems();
    CorDir = MainProgPath + "CorvantaFiles";
    ui->pnlMessage->hide();
}

void TFrmTarvoMain::CheckLanguageItems()
{
    ui->EngMain->setChecked(FLanguage != 2);
    ui->SpaMain->setChecked(FLanguage == 2);
}

void TFrmTarvoMain::FormActivate()
{
    LoadReferenceArrays();
}

bool TFrmTarvoMain::event(QEvent *event)
{
    // This runs on every activation, not only the first, so the reference arrays are reloaded each
    // time the user returns to the main window.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TFrmTarvoMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMainWindow::changeEvent(event);
}

void TFrmTarvoMain::closeEvent(QCloseEvent *event)
{
    // The reference arrays loaded on activation are released as the window closes, before the base
    // class handles the event.
    ReleaseReferenceArrays();
    QMainWindow::closeEvent(event);
}

void TFrmTarvoMain::LanguageClick(int language)
{
    SetLanguage(language);
    CheckLanguageItems();
    update();
}

void TFrmTarvoMain::AboutClick()
{
    TFrmAbout::Execute(this);
}

void TFrmTarvoMain::LogToolsClick()
{
    // FrmLogManagement is a guarded pointer. After the screen closes and deletes itself, the
    // pointer reads null, and the next click creates a new screen.
    OpenScreen(FrmLogManagement);
}
