/*
 * Drives the archive screen: a Store page lists the submitted applications with check boxes, and a
 * Retrieve page lists the .tvr files of the program's Archive folder. On the Store page, choosing
 * a submission date or a herd account sets DateStrg and AcctDesc, and FillAllLists then checks the
 * matching entries. Each list item carries either an index into m_apps or a file path as user
 * data, which the buttons use to pass TStoredApp values to StoreApplications or paths to
 * RetrieveArchive. While the form sets check states itself, m_filling is raised so the itemChanged
 * handler does not recount per item, and UpdateComponents runs once afterwards. Each page is
 * rebuilt from scratch whenever it is shown.
 */
#include "ArchiveSubmittedForm.h"
#include "ToolFiles.h"
#include "ui_ArchiveSubmittedForm.h"

#include "core/HelpForm.h"
#include "core/ProgressMonitorForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMap>
#include <QSignalBlocker>

TFrmArchiving::TFrmArchiving(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmArchiving>())
{
    ui->setupUi(this);
    QFont heading = ui->lblHeading->font();
    heading.setPointSize(14);
    heading.setBold(true);
    ui->lblHeading->setFont(heading);
    // The fixed-width font lines up the padded columns of the store entries.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ui->clbStored->setFont(fixed);
    ui->stbArchiving->setSizeGripEnabled(false);
    SetStatusBarColor(ui->stbArchiving);

    // Switching pages rebuilds that page's list, so its checks are lost.
    connect(ui->pgcArchiving, &QTabWidget::currentChanged, this, [this](int) {
        if (ui->pgcArchiving->currentWidget() == ui->tbsStore)
            tbsStoreShow();
        else
            tbsRetrieveShow();
    });
    // activated fires only on a user's choice, not when the form fills or clears the box.
    connect(ui->cbxSubmittedDatesSto, &QComboBox::activated, this,
            &TFrmArchiving::cbxSubmittedDatesStoChange);
    connect(ui->cbxStoreAccounts, &QComboBox::activated, this, &TFrmArchiving::cbxStoreAccountsChange);
    // textEdited does not fire for setText, so the upper-casing in edtFileNameChange does not
    // re-enter itself.
    connect(ui->edtFileName, &QLineEdit::textEdited, this, &TFrmArchiving::edtFileNameChange);
    connect(ui->btnStore, &QPushButton::clicked, this, &TFrmArchiving::btnStoreClick);
    connect(ui->btnRetrieve, &QPushButton::clicked, this, &TFrmArchiving::btnRetrieveClick);
    connect(ui->btnSelectAllSto, &QPushButton::clicked, this, [this] { CheckAll(ui->clbStored, true); });
    connect(ui->btnUnselectAllSto, &QPushButton::clicked, this, [this] { CheckAll(ui->clbStored, false); });
    connect(ui->btnSelectAllRet, &QPushButton::clicked, this, [this] { CheckAll(ui->clbRetrieve, true); });
    connect(ui->btnUnselectAllRet, &QPushButton::clicked, this, [this] { CheckAll(ui->clbRetrieve, false); });
    // Each check change updates the count, except while the form is setting checks itself.
    for (QListWidget *list : {ui->clbStored, ui->clbRetrieve})
        connect(list, &QListWidget::itemChanged, this, [this] {
            if (!m_filling)
                UpdateComponents();
        });
    connect(ui->btnHelp, &QPushButton::clicked, this, [] { ShowTarvoHelp(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);

    // The access is logged here and its close once in closeEvent.
    TarvoLogAccessOpen(QStringLiteral("ARCHIVE SUBMITTED APPLICATIONS ACCESS"),
                       QStringLiteral("Archive Submitted Applications"));
    ui->pgcArchiving->setCurrentWidget(ui->tbsRetrieve);
    // Called directly because currentChanged fires only when the page actually changes.
    tbsRetrieveShow();
}

TFrmArchiving::~TFrmArchiving() = default;

QString TFrmArchiving::ArchivePath(const QString &name)
{
    // A name such as "HERD1" gives the file "HERD1.tvr" in the Archive folder under MainProgPath.
    return MainProgPath + "Archive/" + name + ".tvr";
}

void TFrmArchiving::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows that come from the program refit the window; spontaneous ones, from the window
    // system, keep its size.
    if (event->spontaneous())
        return;
    FitToolScreen(this);
}

void TFrmArchiving::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating resets texts, so the status message is rebuilt in the new language.
        ui->retranslateUi(this);
        UpdateComponents();
    }
    QWidget::changeEvent(event);
}

int TFrmArchiving::SelectCount() const
{
    // Counts on the list of the page currently shown.
    const QListWidget *list =
        ui->pgcArchiving->currentWidget() == ui->tbsStore ? ui->clbStored : ui->clbRetrieve;
    int count = 0;
    for (int i = 0; i < list->count(); ++i)
        count += list->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

void TFrmArchiving::CheckAll(QListWidget *list, bool on)
{
    // Raised so that each item's change does not trigger its own update; one update follows.
    m_filling = true;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    UpdateComponents();
}

void TFrmArchiving::UpdateComponents()
{
    const int count = SelectCount();
    if (ui->pgcArchiving->currentWidget() == ui->tbsStore)
        ui->stbArchiving->showMessage(count <= 0 ? tr("No Applications Selected")
                                                 : tr("Applications Selected for Archiving: ") +
                                                       QString::number(count));
    else
        ui->stbArchiving->showMessage(count <= 0 ? tr("No Archives Selected")
                                                 : tr("Archives Selected for Retrieving: ") +
                                                       QString::number(count));
    // Store needs at least one check and a valid name; Retrieve stays enabled even with none
    // checked, and then reports 0 archives.
    ui->btnStore->setEnabled(count > 0 && IsValidArchiveName(ui->edtFileName->text()));
    ui->btnRetrieve->setEnabled(true);
}

void TFrmArchiving::tbsStoreShow()
{
    // The whole page is rebuilt: selection state, lists and both combo boxes.
    m_filling = true;
    DateStrg.clear();
    AcctDesc.clear();
    ui->clbStored->clear();
    m_accountNumbers.clear();
    {
        // Blockers keep the clears from firing the combo handlers.
        const QSignalBlocker dates(ui->cbxSubmittedDatesSto);
        const QSignalBlocker accounts(ui->cbxStoreAccounts);
        ui->cbxSubmittedDatesSto->clear();
        ui->cbxStoreAccounts->clear();
    }
    QSqlError error;
    // The error is reported only when it is valid; without a connection the list is simply empty.
    if (!ListSubmittedApplications(m_apps, &error) && error.isValid())
        ReportDbError(this, "Errors trying to Open APPLICATIONS TABLE for Archiving.", error);
    QStringList dates;
    QMap<QString, QString> accounts; // entry text -> account number, sorted
    for (int i = 0; i < m_apps.size(); ++i) {
        const TStoredApp &app = m_apps[i];
        auto *item = new QListWidgetItem(app.Entry, ui->clbStored);
        item->setData(Qt::UserRole, i); // the application's key travels with its entry
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Dates are unique texts sorted as strings, so month comes first, e.g. "01/05/2025" sorts
        // before "03/14/2024".
        if (!app.SubText.isEmpty() && !dates.contains(app.SubText))
            dates << app.SubText;
        // The account number is appended to the key so that accounts with the same code and name
        // stay separate; the map sorts entries by their text, and m_accountNumbers follows the
        // combo's indices.
        accounts.insert(app.AccCode + " - " + app.AccName + "|" + app.AccNmbr, app.AccNmbr);
    }
    dates.sort();
    {
        const QSignalBlocker blockDates(ui->cbxSubmittedDatesSto);
        const QSignalBlocker blockAccounts(ui->cbxStoreAccounts);
        ui->cbxSubmittedDatesSto->addItems(dates);
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
            ui->cbxStoreAccounts->addItem(it.key().section(u'|', 0, 0));
            m_accountNumbers << it.value();
        }
    }
    m_filling = false;
    // Called directly because the signals were blocked while the boxes were filled.
    cbxSubmittedDatesStoChange(); // the submission of the first date is selected
}

void TFrmArchiving::cbxSubmittedDatesStoChange()
{
    AcctDesc.clear();
    DateStrg = ui->cbxSubmittedDatesSto->currentText();
    // With no dates the checks are left as they are.
    if (DateStrg.isEmpty()) {
        UpdateComponents();
        return;
    }
    // The first application with that time names the account, so only that account's applications
    // of that time get checked.
    for (const TStoredApp &app : std::as_const(m_apps))
        if (app.SubText == DateStrg) {
            AcctDesc = app.AccNmbr;
            break;
        }
    FillAllLists();
}

void TFrmArchiving::cbxStoreAccountsChange()
{
    DateStrg.clear();
    const int index = ui->cbxStoreAccounts->currentIndex();
    // A guarded index; with DateStrg cleared, every application of the account is checked.
    AcctDesc = index >= 0 && index < m_accountNumbers.size() ? m_accountNumbers[index] : QString();
    FillAllLists();
}

void TFrmArchiving::FillAllLists()
{
    m_filling = true;
    for (int i = 0; i < ui->clbStored->count(); ++i) {
        QListWidgetItem *item = ui->clbStored->item(i);
        const TStoredApp &app = m_apps[item->data(Qt::UserRole).toInt()];
        // Nothing is checked without an account; with a date, both the account and the time must
        // match.
        const bool on =
            !AcctDesc.isEmpty() && app.AccNmbr == AcctDesc && (DateStrg.isEmpty() || app.SubText == DateStrg);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    UpdateComponents();
}

void TFrmArchiving::edtFileNameChange(const QString &text)
{
    // The name is typed in upper case.
    const QString upper = text.toUpper();
    if (upper != text) {
        // setText moves the cursor to the end, so its position is restored.
        const int cursor = ui->edtFileName->cursorPosition();
        ui->edtFileName->setText(upper);
        ui->edtFileName->setCursorPosition(cursor);
    }
    // The warning appears on every edit while the name is invalid.
    if (!upper.isEmpty() && !IsValidArchiveName(upper))
        InfoMessage(this, tr("Do NOT use File Extensions nor Special Characters"));
    UpdateComponents();
}

void TFrmArchiving::tbsRetrieveShow()
{
    m_filling = true;
    ui->clbRetrieve->clear();
    // Files are listed by name, ignoring case, including hidden and system ones. Each entry shows
    // the path built from its base name, while the user data holds the real file path that is
    // passed on.
    const QDir folder(MainProgPath + "Archive");
    for (const QString &name :
         folder.entryList({QStringLiteral("*.tvr")}, QDir::Files | QDir::Hidden | QDir::System,
                          QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(ArchivePath(QFileInfo(name).completeBaseName()), ui->clbRetrieve);
        item->setData(Qt::UserRole, folder.filePath(name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_filling = false;
    UpdateComponents();
}

void TFrmArchiving::btnStoreClick()
{
    const QString name = ui->edtFileName->text().trimmed();
    // Checks the trimmed name again, and that trimmed name is used for the path.
    if (!IsValidArchiveName(name))
        return;
    const QString path = ArchivePath(name);
    // An existing archive is replaced only if the user confirms.
    if (QFileInfo::exists(path) &&
        YesNoMessage(this, tr("Archive Already Exists... Do you want to Replace it?")) != mrYes)
        return;
    QList<TStoredApp> chosen;
    for (int i = 0; i < ui->clbStored->count(); ++i)
        if (ui->clbStored->item(i)->checkState() == Qt::Checked)
            chosen << m_apps[ui->clbStored->item(i)->data(Qt::UserRole).toInt()];
    TStoreOutcome outcome;
    {
        // The wait cursor and progress window end with this block, before any message is shown.
        TWaitCursor wait;
        TFrmProgressMonitor monitor;
        monitor.setInfoText(tr("Archiving Status..."));
        monitor.show();
        monitor.RefreshNow();
        outcome = StoreApplications(chosen, path, [&monitor](int percent) {
            monitor.setPctComplete(percent);
            monitor.Refresh();
        });
    }
    // Nothing was deleted on failure; success is announced only when some application was stored.
    if (!outcome.Ok) {
        TarvoLogWriteLn(outcome.Error);
        ErrorMessage(this, tr("The Applications were NOT archived and NOT deleted.") + "\n" + outcome.Error);
    } else if (outcome.Stored > 0) {
        const QString english = QString::number(outcome.Stored) +
                                " Selected Applications have been placed in the Archive File " + path + ".";
        TarvoLogWriteLn(english);
        InfoMessage(this, tr("%1 Selected Applications have been placed in the Archive File %2.")
                              .arg(outcome.Stored)
                              .arg(path));
    }
    // Applications that could not be archived are listed even after a successful store.
    if (!outcome.NotArchived.isEmpty()) {
        // Each with its own reason: in the user's language on the screen, in English in the log.
        QStringList english{QStringLiteral("These Applications were NOT archived:")};
        QStringList shown{tr("These Applications were NOT archived:")};
        for (const TStoredApp &app : outcome.NotArchived) {
            english << app.Entry.trimmed() + " (" + ArchiveProblemText(app, true) + ")";
            shown << app.Entry.trimmed() + " (" + ArchiveProblemText(app) + ")";
        }
        TarvoLogWriteLines(english);
        ErrorMessage(this, shown.join(u'\n'));
    }
    // Rebuilt from the table so deleted applications disappear; the name is cleared only on
    // success.
    tbsStoreShow();
    if (outcome.Ok)
        ui->edtFileName->clear();
    UpdateComponents();
}

void TFrmArchiving::btnRetrieveClick()
{
    // Files retrieved before are retrieved again only when the user says so; the rows already
    // in the table are skipped then and nothing new is recorded.
    QList<QPair<QListWidgetItem *, bool>> chosen; // entry, repeated
    // Walks from the last entry up, so files are retrieved in reverse list order.
    for (int i = ui->clbRetrieve->count() - 1; i >= 0; --i) {
        QListWidgetItem *item = ui->clbRetrieve->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const QString path = item->data(Qt::UserRole).toString();
        bool recorded = false;
        QSqlError error;
        // A database error stops the button before any file is retrieved.
        if (!ArchiveRecorded(path, recorded, &error)) {
            ReportDbError(this, "Errors trying to Open IMPORTS TABLE for Selecting Records.", error);
            return;
        }
        // A file the user declines to retrieve again is unchecked and skipped.
        if (recorded &&
            YesNoMessage(
                this,
                tr("This File (%1) WAS ALREADY RETRIEVED!... Do You Want to RETRIEVE it again?").arg(path)) !=
                mrYes) {
            item->setCheckState(Qt::Unchecked);
            continue;
        }
        // The recorded flag becomes the repeat argument: present rows are skipped and nothing new
        // is recorded.
        chosen << qMakePair(item, recorded);
    }
    int retrieved = 0;
    QStringList files;
    QString failure;
    {
        TWaitCursor wait;
        TFrmProgressMonitor monitor;
        monitor.setInfoText(tr("Retrieving Status..."));
        monitor.show();
        monitor.RefreshNow();
        for (const auto &[item, repeat] : std::as_const(chosen)) {
            const QString path = item->data(Qt::UserRole).toString();
            monitor.setProgressText(path);
            monitor.RefreshNow();
            // No progress callback is passed; the window shows only the current path.
            const TRetrieveOutcome outcome = RetrieveArchive(path, repeat);
            // Stops at the first failed file; files retrieved before it stay committed, since each
            // file is its own transaction.
            if (!outcome.Ok) {
                failure = outcome.Error;
                break;
            }
            ++retrieved;
            files << path;
            // A retrieved file's entry is removed from the list.
            delete item;
        }
    }
    if (!failure.isEmpty()) {
        TarvoLogWriteLn(failure);
        ErrorMessage(this, tr("This Archive File was NOT retrieved:") + "\n" + failure);
    }
    const QString list = files.isEmpty() ? QString() : "(" + files.join(',') + ")";
    // The summary is shown even when the count is 0.
    InfoMessage(
        this, tr("%1 Archives :").arg(retrieved) + "\r\n" + list + "\r\n" +
                  tr("With Previously Submitted Applications were Retrieved and Inserted into the SUBMITTED "
                     "Table."));
    TarvoLogWriteLn(
        QString::number(retrieved) + " Archives " + list +
        "With Previously Submitted Applications were Retrieved and Inserted into the SUBMITTED Table.");
    UpdateComponents();
}

void TFrmArchiving::closeEvent(QCloseEvent *event)
{
    // m_closed makes the close log entry appear only once, even if closeEvent runs again.
    if (!m_closed) {
        m_closed = true;
        TarvoLogAccessClose(QStringLiteral("Archive Submitted Applications"));
    }
    event->accept();
    QWidget::closeEvent(event);
}
