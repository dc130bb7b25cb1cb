/*
 * Shows a window listing the countries that may be added, which lets the user check some and add
 * them to the countries table. Checking an entry looks the country up at once; if it is already
 * present, a message is shown and the mark is removed. Add passes the checked entries' indices to
 * AddUnlistedCountries and closes the window, and closing reloads the reference arrays and writes
 * the log's closing line. m_filling stops the handlers from reacting to check changes made by the
 * code itself.
 */
#include "AddCountriesForm.h"
#include "ToolFiles.h"
#include "ui_AddCountriesForm.h"

#include "UnlistedCountries.h"
#include "UnlistedCountryList.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QListWidgetItem>

TFrmAddCountries::TFrmAddCountries(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmAddCountries>())
{
    ui->setupUi(this);
    // A fixed-width font is used for the list entries.
    ui->clbUnlistedCountries->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TarvoLogAccessOpen(QStringLiteral("ADD UNLISTED COUNTRY"), QStringLiteral("Add Unlisted Country"), 20);
    FillList();
    // A click anywhere on an entry toggles its check mark; checking is tested at once.
    connect(ui->clbUnlistedCountries, &QListWidget::itemClicked, this,
            &TFrmAddCountries::clbUnlistedCountriesClick);
    connect(ui->clbUnlistedCountries, &QListWidget::itemChanged, this, &TFrmAddCountries::ItemChanged);
    connect(ui->btnAdd, &QPushButton::clicked, this, &TFrmAddCountries::btnAddClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TFrmAddCountries::~TFrmAddCountries() = default;

void TFrmAddCountries::FillList()
{
    m_filling = true;
    // Marks are saved by position so that a rebuild after a language change keeps what the user
    // had checked.
    QList<bool> checked;
    for (int i = 0; i < ui->clbUnlistedCountries->count(); ++i)
        checked << (ui->clbUnlistedCountries->item(i)->checkState() == Qt::Checked);
    ui->clbUnlistedCountries->clear();
    for (int i = 0; i < UnlistedCountryCount; ++i) {
        auto *item = new QListWidgetItem(UnlistedCountryItem(i), ui->clbUnlistedCountries);
        item->setData(Qt::UserRole, i);                           // the entry's index travels with the item
        // The items are not user-checkable, so Qt does not toggle the mark itself; the itemClicked
        // handler toggles it instead, once per click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // the click toggles the mark
        item->setCheckState(i < checked.size() && checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
}

void TFrmAddCountries::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as a restore from minimized, keeps the user's size and position.
    if (event->spontaneous())
        return;
    FitToolScreen(this);
}

void TFrmAddCountries::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FillList();
    }
    QWidget::changeEvent(event);
}

void TFrmAddCountries::clbUnlistedCountriesClick(QListWidgetItem *item)
{
    if (!item || m_filling)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TFrmAddCountries::ItemChanged(QListWidgetItem *item)
{
    // Only a newly checked entry is looked up; unchecking needs no query.
    if (m_filling || item->checkState() != Qt::Checked)
        return;
    const TCountryRow row = UnlistedCountry(item->data(Qt::UserRole).toInt());
    bool exists = false;
    QSqlError error;
    // When the query fails, the error is reported and the mark stays set.
    if (!CountryInTable(row.Code, exists, &error)) {
        ReportDbError(this, "Errors trying to Open COUNTRIES TABLE for Selecting Records.", error);
        return;
    }
    if (exists) {
        ErrorMessage(this, tr("This Country IS ALREADY in the Table! Select another one..."));
        // The mark is removed under m_filling so that this change does not call ItemChanged again.
        m_filling = true;
        item->setCheckState(Qt::Unchecked);
        m_filling = false;
    }
}

void TFrmAddCountries::btnAddClick()
{
    QList<int> chosen;
    // The indices stored in Qt::UserRole are collected in list order; an empty selection is still
    // passed on.
    for (int i = 0; i < ui->clbUnlistedCountries->count(); ++i) {
        const QListWidgetItem *item = ui->clbUnlistedCountries->item(i);
        if (item->checkState() == Qt::Checked)
            chosen << item->data(Qt::UserRole).toInt();
    }
    AddUnlistedCountries(chosen, this);
    close();
}

void TFrmAddCountries::closeEvent(QCloseEvent *event)
{
    // m_closed makes the reload and the log line happen only once, even if more than one close
    // event arrives.
    if (!m_closed) {
        m_closed = true;
        // New countries appear at once in every country box and identifier check.
        if (DmdTarvoData && DmdTarvoData->connected())
            LoadReferenceArrays();
        // The list is cleared under m_filling, so removing the items does not start any lookups.
        m_filling = true;
        ui->clbUnlistedCountries->clear();
        TarvoLogWriteLn("Access to Add Unlisted Countries Terminated on: " + LogTimestamp());
    }
    event->accept();
    QWidget::closeEvent(event);
}
