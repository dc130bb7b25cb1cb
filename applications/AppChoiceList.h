#pragma once
// The check list the delete and resubmit windows share: one entry per application, its key as
// item data (account, management ID, pending or the exact submission time), the count of
// checked entries, and the choosers that check every application of one account or of one
// submission.

#include "ReviewActions.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QListWidgetItem;
struct TReviewKey;

class TAppChoiceList : public QObject {
    Q_OBJECT
public:
    // Dates may be null (no submission chooser). Counted is told the count after each change.
    // The list and its Heading take the fixed font the columns need; choosing an account checks
    // its entries; SelectAll and UnselectAll check or clear every entry. What choosing a date
    // does is the window's own.
    TAppChoiceList(QListWidget *List, QWidget *Heading, QComboBox *Dates, QComboBox *Accounts,
                   QAbstractButton *SelectAll, QAbstractButton *UnselectAll, std::function<void(int)> Counted,
                   QObject *parent);

    // Adds an entry, checked when Check (Recount after the last one).
    QListWidgetItem *Add(const QString &Text, const TChosenApplication &App, bool Check);
    // Submission times (each once, in the order DatesOrder gives) and accounts ("code - name",
    // sorted) of the entries; the first of each is selected.
    void FillChoosers(const std::function<QString(const QDateTime &)> &DateText, bool NewestFirst,
                      const QHash<QString, QString> &AccountTexts);
    void Clear();

    int Count() const { return m_count; }
    static TChosenApplication App(const QListWidgetItem *Item);
    // The checked entries, last to first.
    QList<QListWidgetItem *> CheckedFromLast() const;
    void Uncheck(QListWidgetItem *Item);
    void Remove(QListWidgetItem *Item);

    void SetAll(bool Checked);
    // Checks exactly the entries of one submission (and account, when given) / of one account.
    void CheckSubmission(const QDateTime &When, const QString &AccNmbr = QString());
    void CheckAccount(const QString &AccNmbr);
    void Recount();

private:
    void Changed(QListWidgetItem *Item);

    QListWidget *m_list;
    QComboBox *m_dates;
    QComboBox *m_accounts;
    std::function<void(int)> m_counted;
    int m_count = 0;
    bool m_filling = false;
};
