/*
 * Drives the import of external applications for one account. The window loads the chosen
 * account's stored import settings into its controls and lets the user pick a predefined program
 * or build a flexible layout from two item lists. On Start it gathers the controls into a
 * TImportSettings and runs PerformImport under a progress monitor. m_filling keeps the type
 * button's handler from running while settings load, m_running keeps the activation refresh off
 * during an import, and m_closed makes the access log close only once.
 */
#include "ImportApplicationsForm.h"
#include "ui_ImportApplicationsForm.h"

#include "accounts/Accounts.h"
#include "core/HelpForm.h"
#include "core/ProgressMonitorForm.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTabBar>
#include <algorithm>

namespace {
bool Spanish()
{
    // A language value of 2 selects the Spanish texts and tips files.
    return FLanguage == 2;
}
} // namespace

TFrmImportApps::TFrmImportApps(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmImportApps>())
{
    ui->setupUi(this);
    QFont heading = ui->lblHeading->font();
    heading.setPointSize(14);
    heading.setBold(true);
    ui->lblHeading->setFont(heading);
    // The pages are switched in code, by import type and after a run, so the tab bar is hidden.
    ui->pgcImport->tabBar()->hide();
    ui->lblDescription->setWordWrap(true);

    // activated fires only on a user's choice, so the code's own reloads of the box do not reload
    // the settings by themselves.
    connect(ui->cbxProfile, &QComboBox::activated, this, &TFrmImportApps::cbxProfileChange);
    // The type follows the checked button, by mouse or keyboard (not while the settings load).
    connect(ui->rbtFlexible, &QRadioButton::toggled, this, [this] {
        if (!m_filling)
            rgpImportTypeClick();
    });
    connect(ui->cbxProgram, &QComboBox::activated, this, &TFrmImportApps::cbxProgramChange);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TFrmImportApps::btnBrowseClick);
    connect(ui->btnAdd, &QPushButton::clicked, this, &TFrmImportApps::btnAddClick);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TFrmImportApps::btnRemoveClick);
    // A double click moves the item the same way the buttons do.
    connect(ui->lstAvailable, &QListWidget::itemDoubleClicked, this, &TFrmImportApps::btnAddClick);
    connect(ui->lstSelected, &QListWidget::itemDoubleClicked, this, &TFrmImportApps::btnRemoveClick);
    connect(ui->btnUp, &QPushButton::clicked, this, &TFrmImportApps::btnUpClick);
    connect(ui->btnDown, &QPushButton::clicked, this, &TFrmImportApps::btnDownClick);
    connect(ui->btnReset, &QPushButton::clicked, this, &TFrmImportApps::btnResetClick);
    connect(ui->btnStart, &QPushButton::clicked, this, &TFrmImportApps::btnStartClick);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TFrmImportApps::BitBtn1Click);
    connect(ui->btnEditProfiles, &QPushButton::clicked, this, &TFrmImportApps::btnEditProfilesClick);
    connect(ui->btnEndProcess, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnHelp, &QPushButton::clicked, this, [] { ShowTarvoHelp(); });

    TarvoLogAccessOpen(QStringLiteral("IMPORT EXTERNAL APPLICATIONS ACCESS"),
                       QStringLiteral("Import External Applications"));

    // The box starts at PActNmbr; the settings are then loaded for whatever account the box ends
    // on.
    LoadProfiles(PActNmbr);
    // Buttons that open other windows are enabled only when their hooks are set.
    ui->BitBtn1->setEnabled(bool(OpenReview));
    ui->btnEditProfiles->setEnabled(bool(OpenAccountProfile));
    LoadImportSet(CurrentAccount());
}

TFrmImportApps::~TFrmImportApps() = default;

QString TFrmImportApps::ImportTips(int ImportType, int Program)
{
    // value() returns a default entry for a program index out of range. The tips file is looked up
    // in the application's subfolder, with an extension chosen by language.
    const QString name = ImportType == 1 ? FlexibleTips : ImportPrograms().value(Program).Tips;
    const QString path =
        ConstructAppSubDirFileName(QStringLiteral("CorvantaFiles"), name + (Spanish() ? ".esp" : ".eng"));
    const QString text = QFileInfo(path).isFile() ? ReadStringFromFile(path) : QString();
    // A missing or blank tips file yields the fallback notice, with the support phone appended.
    if (!text.trimmed().isEmpty())
        return text;
    return (Spanish() ? QStringLiteral(
                            "¡NO HAY PAUTAS PARA ESTE PROGRAMA!. Por favor contactar CORVANTA ASSOCIATION ")
                      : QStringLiteral("NO TIPS FOR THIS PROGRAM!. Please contact CORVANTA ASSOCIATION ")) +
           QString::fromLatin1(Corvanta::SupportPhone);
}

QString TFrmImportApps::CurrentAccount() const
{
    return ui->cbxProfile->currentData().toString().trimmed();
}

void TFrmImportApps::LoadProfiles(const QString &Chosen)
{
    LoadAccountsBox(Chosen, ui->cbxProfile);
    const bool accounts = ui->cbxProfile->count() > 0;
    // Import type and Start are disabled when there is no account to import into.
    ui->rgpImportType->setEnabled(accounts);
    ui->btnStart->setEnabled(accounts);
}

bool TFrmImportApps::event(QEvent *event)
{
    // Accounts may have been added, renamed or deleted meanwhile (the profile screen, another
    // computer); the chosen account keeps its settings as shown while it exists.
    if (event->type() == QEvent::WindowActivate && !m_closed && !m_filling && !m_running) {
        const QString chosen = CurrentAccount();
        LoadProfiles(chosen);
        // The controls are reloaded only when the chosen account vanished and the box moved to
        // another one, so unsaved edits for an existing account survive.
        if (CurrentAccount() != chosen)
            LoadImportSet(CurrentAccount());
    }
    return QWidget::event(event);
}

void TFrmImportApps::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi only resets the designer's texts, so the list items, the description and
        // the last-import label, which are set in code, are filled again after it.
        ui->retranslateUi(this);
        RetranslateItems();
        ShowLastImport();
    }
    QWidget::changeEvent(event);
}

void TFrmImportApps::closeEvent(QCloseEvent *event)
{
    // The guard keeps the access log from being closed twice when a close is requested more than
    // once.
    if (!m_closed) {
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Import External Applications"));
    }
    event->accept();
    QWidget::closeEvent(event);
}

void TFrmImportApps::ShowLastImport()
{
    // An invalid date, as in the defaults, shows N/A.
    ui->lblLastImportDate->setText(m_settings.LastImport.isValid()
                                       ? QLocale().toString(m_settings.LastImport, QLocale::ShortFormat)
                                       : QStringLiteral("N/A"));
}

void TFrmImportApps::LoadImportSet(const QString &AccNmbr)
{
    // Starting from defaults means an empty account, or fields not found in storage, don't keep
    // the previous account's values.
    m_settings = TImportSettings();
    m_settings.AccNmbr = AccNmbr;
    if (!AccNmbr.isEmpty()) {
        QSqlError error;
        // A read failure is shown, and the window goes on with the settings as they stand.
        if (!LoadImportSettings(AccNmbr, m_settings, &error))
            ReportDbError(
                this, QStringLiteral("Errors trying to Open IMPORTS TABLE for Loading Import Information."),
                error);
    }
    // m_filling keeps the rbtFlexible toggle from rebuilding the lists midway; rgpImportTypeClick
    // runs once below, after every control holds the new values.
    m_filling = true;
    ui->edtFileName->setText(QDir::toNativeSeparators(m_settings.FileName));
    ui->chkDeletePending->setChecked(m_settings.DeletePending);
    ui->rbtKeep->setChecked(m_settings.KeepDuplicates);
    ui->rbtOverwrite->setChecked(!m_settings.KeepDuplicates);
    // Any type other than 1 counts as a program import.
    ui->rbtFlexible->setChecked(m_settings.ImportType == 1);
    ui->rbtProgram->setChecked(m_settings.ImportType != 1);
    m_filling = false;
    ShowLastImport();
    rgpImportTypeClick();
}

void TFrmImportApps::cbxProfileChange()
{
    LoadImportSet(CurrentAccount());
}

void TFrmImportApps::FillDateFormats(int Index)
{
    ui->cbxDateFormat->clear();
    ui->cbxDateFormat->addItems(ImportDateFormats());
    // An out-of-range stored index falls back to the first format.
    ui->cbxDateFormat->setCurrentIndex(Index >= 0 && Index < ImportDateFormats().size() ? Index : 0);
}

void TFrmImportApps::rgpImportTypeClick()
{
    const bool flexible = ui->rbtFlexible->isChecked();
    // The type-specific controls are rebuilt from m_settings, not from the screen, so switching
    // the type back discards unsaved list edits.
    ui->lstAvailable->clear();
    ui->lstSelected->clear();
    ui->cbxProgram->clear();
    ui->cbxProgram->setEnabled(!flexible);
    ui->lblProgram->setEnabled(!flexible);
    if (!flexible) {
        for (const TImportProgram &p : ImportPrograms())
            ui->cbxProgram->addItem(p.Name);
        // The stored program index is clamped into the list; for example, a stored 9 with four
        // programs selects index 3.
        ui->cbxProgram->setCurrentIndex(qBound(0, m_settings.Program, int(ImportPrograms().size()) - 1));
        ui->pgcImport->setCurrentWidget(ui->tbsNotes);
    } else {
        ui->edtDelimiter->setText(m_settings.Delimiter.isEmpty() ? QStringLiteral(",")
                                                                 : m_settings.Delimiter);
        FillDateFormats(m_settings.DateFormat);
        LoadFlexibleList(m_settings.Layout);
        ui->pgcImport->setCurrentWidget(ui->tbsSetup);
    }
    // End Process is hidden after a finished run and shown again here.
    ui->btnEndProcess->show();
    ChangeImpProg();
}

void TFrmImportApps::cbxProgramChange()
{
    ChangeImpProg();
}

void TFrmImportApps::ChangeImpProg()
{
    const bool flexible = ui->rbtFlexible->isChecked();
    const int program = ui->cbxProgram->currentIndex();
    ui->lblDescription->setText(flexible ? tr("Flexible import: the layout described below.")
                                         : ImportPrograms().value(program).Description);
    ui->memNotes->setPlainText(ImportTips(flexible ? 1 : 0, program));
}

// Builds the available list in item-number order, each item carrying its number in Qt::UserRole,
// then moves the layout's items across in the stored order. A repeated or unknown number is
// skipped, because the search finds no item for it.
void TFrmImportApps::LoadFlexibleList(const QList<int> &Layout)
{
    const QStringList &names = Spanish() ? FlexImportArtics() : FlexImportItems();
    ui->lstAvailable->clear();
    ui->lstSelected->clear();
    // names must hold at least FlexItemCount entries, since it is indexed directly.
    for (int i = 0; i < FlexItemCount; ++i) {
        auto *item = new QListWidgetItem(names[i]);
        item->setData(Qt::UserRole, i);
        ui->lstAvailable->addItem(item);
    }
    // The stored layout, item by item in its order, from the available list to the selected one.
    for (int wanted : Layout)
        for (int row = 0; row < ui->lstAvailable->count(); ++row)
            if (ui->lstAvailable->item(row)->data(Qt::UserRole).toInt() == wanted) {
                ui->lstSelected->addItem(ui->lstAvailable->takeItem(row));
                break;
            }
}

void TFrmImportApps::RetranslateItems()
{
    const QStringList &names = Spanish() ? FlexImportArtics() : FlexImportItems();
    for (QListWidget *list : {ui->lstAvailable, ui->lstSelected})
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(names.value(list->item(row)->data(Qt::UserRole).toInt()));
    ChangeImpProg();
}

QList<int> TFrmImportApps::WriteFlexibleLayout() const
{
    QList<int> layout;
    // The selected list's order, as item numbers, is the layout that is stored.
    for (int row = 0; row < ui->lstSelected->count(); ++row)
        layout << ui->lstSelected->item(row)->data(Qt::UserRole).toInt();
    return layout;
}

void TFrmImportApps::MoveFlexibleItems(QListWidget *From, QListWidget *To)
{
    // Every selected item moves, not just the current one.
    const QList<QListWidgetItem *> chosen = From->selectedItems();
    if (chosen.isEmpty()) {
        InfoMessage(this, tr("ATTENTION: You must SELECT AN ITEM before proceed...!"));
        return;
    }
    // In the order of the list, whatever order they were picked in.
    QList<int> rows;
    for (QListWidgetItem *item : chosen)
        rows << From->row(item);
    std::sort(rows.begin(), rows.end());
    QList<QListWidgetItem *> moved;
    // Items are taken from the highest row down, so lower rows keep their indexes, and prepend
    // restores list order: rows 1 and 4 are taken as 4, then 1, and added as 1, 4.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        moved.prepend(From->takeItem(*it));
    for (QListWidgetItem *item : moved)
        To->addItem(item);
    if (To == ui->lstAvailable) { // the available items keep their numbered order
        QList<QListWidgetItem *> all;
        while (To->count() > 0)
            all << To->takeItem(0);
        // Sorting by item number puts a removed item back in its original place instead of at the
        // end.
        std::sort(all.begin(), all.end(), [](QListWidgetItem *a, QListWidgetItem *b) {
            return a->data(Qt::UserRole).toInt() < b->data(Qt::UserRole).toInt();
        });
        for (QListWidgetItem *item : all)
            To->addItem(item);
    }
}

void TFrmImportApps::btnAddClick()
{
    MoveFlexibleItems(ui->lstAvailable, ui->lstSelected);
}

void TFrmImportApps::btnRemoveClick()
{
    MoveFlexibleItems(ui->lstSelected, ui->lstAvailable);
}

void TFrmImportApps::ItemUpOrDown(int Delta)
{
    const int row = ui->lstSelected->currentRow();
    // A current row alone is not enough: a current item that has been deselected also counts as no
    // choice.
    if (row < 0 || !ui->lstSelected->currentItem()->isSelected()) {
        InfoMessage(this, tr("ATTENTION: You must SELECT AN ITEM before proceed...!"));
        return;
    }
    const int to = row + Delta;
    // A move past either end is ignored without a message.
    if (to < 0 || to >= ui->lstSelected->count())
        return;
    QListWidgetItem *item = ui->lstSelected->takeItem(row);
    ui->lstSelected->insertItem(to, item);
    // The moved item stays current, so repeated clicks keep moving it.
    ui->lstSelected->setCurrentItem(item);
}

void TFrmImportApps::btnUpClick()
{
    ItemUpOrDown(-1);
}

void TFrmImportApps::btnDownClick()
{
    ItemUpOrDown(1);
}

void TFrmImportApps::btnResetClick()
{
    // Reset empties the selected list and chooses the first date format, while the delimiter
    // returns to the stored one, or to a comma.
    LoadFlexibleList({});
    ui->edtDelimiter->setText(m_settings.Delimiter.isEmpty() ? QStringLiteral(",") : m_settings.Delimiter);
    FillDateFormats(0);
}

void TFrmImportApps::btnBrowseClick()
{
    const bool flexible = ui->rbtFlexible->isChecked();
    QString filter = flexible ? (Spanish() ? FlexibleFiltro : FlexibleFilter)
                              : ImportPrograms().value(ui->cbxProgram->currentIndex()).Filter;
    // The dialog's filter is pairs of description and pattern; the first pattern without a
    // wildcard is the default file name.
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    QString defaultName;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
        // For example, "Data file|export.txt|All files|*.*" gives the filters "Data file
        // (export.txt)" and "All files (*.*)" and proposes export.txt. Semicolons between patterns
        // become spaces.
        if (i == 0 && !parts[1].contains(u'*'))
            defaultName = parts[1];
    }
    const QString current = ui->edtFileName->text().trimmed();
    // The dialog opens in the current file's folder, or in the program's folder when the field is
    // empty.
    const QString folder = current.isEmpty() ? MainProgPath : QFileInfo(current).absolutePath();
    const QString chosen = TarvoOpenFileName(this, tr("Import File"), QDir(folder).filePath(defaultName),
                                             filters.join(QStringLiteral(";;")));
    if (!chosen.isEmpty())
        ui->edtFileName->setText(QDir::toNativeSeparators(chosen));
}

void TFrmImportApps::btnEditProfilesClick()
{
    if (OpenAccountProfile)
        OpenAccountProfile();
}

void TFrmImportApps::BitBtn1Click()
{
    if (OpenReview)
        OpenReview();
}

void TFrmImportApps::btnStartClick()
{
    const QString account = CurrentAccount();
    // With no account chosen, Start does nothing.
    if (account.isEmpty())
        return;
    // Starts from the loaded settings, so fields the screen doesn't show, such as LastImport,
    // carry over.
    TImportSettings s = m_settings;
    s.AccNmbr = account;
    s.FileName = QDir::fromNativeSeparators(ui->edtFileName->text().trimmed());
    s.ImportType = ui->rbtFlexible->isChecked() ? 1 : 0;
    // A flexible import keeps the stored program index, and a program import clears the flexible
    // layout, delimiter and date format.
    s.Program = s.ImportType == 1 ? m_settings.Program : ui->cbxProgram->currentIndex();
    s.DeletePending = ui->chkDeletePending->isChecked();
    s.KeepDuplicates = ui->rbtKeep->isChecked();
    if (s.ImportType == 1) {
        s.Layout = WriteFlexibleLayout();
        s.Delimiter = ui->edtDelimiter->text().isEmpty() ? QStringLiteral(",") : ui->edtDelimiter->text();
        s.DateFormat = qMax(0, ui->cbxDateFormat->currentIndex());
    } else {
        s.Layout.clear();
        s.Delimiter.clear();
        s.DateFormat = 0;
    }
    // The chosen options are logged before the file check, so a refused run is logged too.
    TarvoLogWriteLines(
        {QStringLiteral("Delete all existing unsubmitted calf application records before inserting imported "
                        "records.: ") +
             (s.DeletePending ? QStringLiteral("Yes") : QStringLiteral("No")),
         QStringLiteral("Duplicates: ") +
             (s.KeepDuplicates ? QStringLiteral("Keep existing records, ignore duplicates.")
                               : QStringLiteral("Overwrite existing records with new entries."))});
    // Nothing is imported unless the file exists and, for a flexible import, the layout holds at
    // least one item.
    if (s.FileName.isEmpty() || !QFileInfo(s.FileName).isFile()) {
        TarvoLogWriteLn(QStringLiteral("The Import File indicated DOES NOT exist. Please review... ") +
                        s.FileName);
        InfoMessage(this, tr("The Import File indicated DOES NOT exist. Please review..."));
        return;
    }
    if (s.ImportType == 1 && s.Layout.isEmpty()) {
        InfoMessage(this, tr("ATTENTION: You must SELECT AN ITEM before proceed...!"));
        return;
    }

    TImportResult result;
    {
        // m_running is true only while the import runs and is restored when the scope ends, so
        // activations during the import don't reload the profiles.
        const QScopedValueRollback running(m_running, true);
        TWaitCursor wait;
        TFrmProgressMonitor monitor;
        monitor.setInfoText(tr("Import Status..."));
        monitor.show();
        monitor.RefreshNow();
        // Only the imported count is shown; the callback ignores its first two arguments.
        result = PerformImport(s, [&monitor](int, int, int imported) {
            monitor.setProgressText(tr("Applications imported: ") + QString::number(imported));
            monitor.Refresh();
        });
    }
    // Errors are shown even after a commit; without a commit the screen keeps its old settings and
    // counts.
    if (!result.Errors.isEmpty())
        TCollectedErrors::Show(this, result.Errors);
    if (!result.Committed)
        return;
    // The settings just used become the window's own, so a later type switch rebuilds the lists
    // from them.
    m_settings = s;
    LoadImportSettings(account, m_settings); // the stored date of this import
    ShowLastImport();
    ui->lblImported->setText(QString::number(result.Imported));
    ui->lblSiresAdded->setText(QString::number(result.SiresAdded));
    ui->lblNotImported->setText(QString::number(result.NotImported));
    // The results text repeats the three captions with their counts, then adds the errors after a
    // blank line.
    ui->memResults->setPlainText(
        ui->lblImportedCaption->text() + u' ' + QString::number(result.Imported) + u'\n' +
        ui->lblSiresCaption->text() + u' ' + QString::number(result.SiresAdded) + u'\n' +
        ui->lblNotImportedCaption->text() + u' ' + QString::number(result.NotImported) +
        (result.Errors.isEmpty() ? QString() : QStringLiteral("\n\n") + result.Errors.join(u'\n')));
    // End Process stays hidden on the results page until the import type is set up again.
    ui->btnEndProcess->hide();
    ui->pgcImport->setCurrentWidget(ui->tbsResults);
}
