/*
 * Keeps one checkable list entry per application, with the application's key stored in item data
 * roles, and counts the checked entries after every change. A window adds entries with Add, fills
 * the date and account choosers from them with FillChoosers, then reads CheckedFromLast to act.
 * SetAll, CheckSubmission, CheckAccount and Remove change many entries under m_filling, so that
 * Changed skips the per-item signals and each of them runs one Recount at the end. Only Recount
 * writes m_count and calls the Counted callback.
 */
#include "AppChoiceList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QSet>
#include <algorithm>

namespace {
// Each role holds one field of TChosenApplication; App reads the same roles back, so both places
// must change together.
enum EntryRole { RoleAccount = Qt::UserRole, RoleMngmtId, RolePending, RoleSubmitted, RoleAmId, RoleRfid };
} // namespace

TAppChoiceList::TAppChoiceList(QListWidget *List, QWidget *Heading, QComboBox *Dates, QComboBox *Accounts,
                               QAbstractButton *SelectAll, QAbstractButton *UnselectAll,
                               std::function<void(int)> Counted, QObject *parent)
    : QObject(parent), m_list(List), m_dates(Dates), m_accounts(Accounts), m_counted(std::move(Counted))
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_list->setFont(fixed);
    Heading->setFont(fixed);
    connect(m_list, &QListWidget::itemChanged, this, &TAppChoiceList::Changed);
    // activated is sent only when the user picks an entry, so FillChoosers selecting entry 0
    // checks nothing.
    connect(m_accounts, &QComboBox::activated, this,
            [this](int Index) { CheckAccount(m_accounts->itemData(Index).toString()); });
    connect(SelectAll, &QAbstractButton::clicked, this, [this] { SetAll(true); });
    connect(UnselectAll, &QAbstractButton::clicked, this, [this] { SetAll(false); });
}

QListWidgetItem *TAppChoiceList::Add(const QString &Text, const TChosenApplication &App, bool Check)
{
    // Each setData and setCheckState on an item in the list sends itemChanged; m_filling stops
    // each one from recounting, so the caller runs Recount once after the last Add.
    m_filling = true;
    auto *item = new QListWidgetItem(Text, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(RoleAccount, App.AccNmbr);
    item->setData(RoleMngmtId, App.MngmtId);
    item->setData(RolePending, App.Pending);
    item->setData(RoleSubmitted, App.Submitted);
    item->setData(RoleAmId, App.AmIdCod);
    item->setData(RoleRfid, App.RfidAin);
    item->setCheckState(Check ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    return item;
}

void TAppChoiceList::FillChoosers(const std::function<QString(const QDateTime &)> &DateText, bool NewestFirst,
                                  const QHash<QString, QString> &AccountTexts)
{
    QList<QDateTime> dates;
    QSet<QString> accounts;
    for (int i = 0; i < m_list->count(); ++i) {
        const TChosenApplication app = App(m_list->item(i));
        // Pending entries and entries without a valid time give no date, and a time already in the
        // list is skipped. For example, times 9:00, 11:00, 9:00 give [9:00, 11:00], or [11:00,
        // 9:00] when NewestFirst.
        if (!app.Pending && app.Submitted.isValid() && !dates.contains(app.Submitted))
            dates << app.Submitted;
        // Accounts come from every entry, pending ones too; the set keeps each account once.
        accounts.insert(app.AccNmbr);
    }
    std::sort(dates.begin(), dates.end());
    if (NewestFirst)
        std::reverse(dates.begin(), dates.end());
    if (m_dates) {
        m_dates->clear();
        for (const QDateTime &d : std::as_const(dates))
            m_dates->addItem(DateText(d), d);
        // Index -1 leaves nothing selected when there are no dates.
        m_dates->setCurrentIndex(m_dates->count() > 0 ? 0 : -1);
    }
    // Sorted by what the chooser shows (account code and name), each account once.
    QList<QPair<QString, QString>> shown;
    for (const QString &acc : std::as_const(accounts))
        shown << qMakePair(AccountTexts.value(acc, acc), acc);
    std::sort(shown.begin(), shown.end());
    m_accounts->clear();
    for (const auto &[text, acc] : std::as_const(shown))
        m_accounts->addItem(text, acc);
    m_accounts->setCurrentIndex(m_accounts->count() > 0 ? 0 : -1);
}

void TAppChoiceList::Clear()
{
    m_filling = true;
    m_list->clear();
    m_filling = false;
    Recount();
}

TChosenApplication TAppChoiceList::App(const QListWidgetItem *Item)
{
    TChosenApplication app;
    app.AccNmbr = Item->data(RoleAccount).toString();
    app.MngmtId = Item->data(RoleMngmtId).toString();
    app.Pending = Item->data(RolePending).toBool();
    app.Submitted = Item->data(RoleSubmitted).toDateTime();
    app.AmIdCod = Item->data(RoleAmId).toString();
    app.RfidAin = Item->data(RoleRfid).toString();
    return app;
}

QList<QListWidgetItem *> TAppChoiceList::CheckedFromLast() const
{
    QList<QListWidgetItem *> out;
    // Walks from the end, so the result lists the last checked entry first.
    for (int i = m_list->count() - 1; i >= 0; --i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            out << m_list->item(i);
    return out;
}

void TAppChoiceList::Uncheck(QListWidgetItem *Item)
{
    // Not wrapped in m_filling: itemChanged reaches Changed, which recounts.
    Item->setCheckState(Qt::Unchecked);
}

void TAppChoiceList::Remove(QListWidgetItem *Item)
{
    m_filling = true;
    delete Item;
    m_filling = false;
    Recount();
}

void TAppChoiceList::SetAll(bool Checked)
{
    m_filling = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    Recount();
}

void TAppChoiceList::CheckSubmission(const QDateTime &When, const QString &AccNmbr)
{
    m_filling = true;
    for (int i = 0; i < m_list->count(); ++i) {
        const TChosenApplication app = App(m_list->item(i));
        // An invalid When unchecks every entry; an empty AccNmbr matches every account. For
        // example, with A and B both submitted at 10:00, (10:00, "A") checks only A's entry.
        const bool on = When.isValid() && !app.Pending && app.Submitted == When &&
                        (AccNmbr.isEmpty() || app.AccNmbr == AccNmbr);
        m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    Recount();
}

void TAppChoiceList::CheckAccount(const QString &AccNmbr)
{
    m_filling = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(App(m_list->item(i)).AccNmbr == AccNmbr ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    Recount();
}

void TAppChoiceList::Changed(QListWidgetItem *)
{
    if (!m_filling)
        Recount();
}

void TAppChoiceList::Recount()
{
    int n = 0;
    for (int i = 0; i < m_list->count(); ++i)
        n += m_list->item(i)->checkState() == Qt::Checked ? 1 : 0;
    m_count = n;
    if (m_counted)
        m_counted(n);
}
