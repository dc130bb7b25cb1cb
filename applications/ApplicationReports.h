#pragma once
// What the application reports share: the key of a chosen application, the process-wide
// choice (AppStat, PrintKeys), the reading of the chosen applications in one statement, and
// the look-ups of their sires, tag types and accounts (each table read once per report).

#include "accounts/Accounts.h"
#include "tags/TagTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>
#include <functional>

class QSqlRecord;

// One application: its account, its management ID and, for a submitted copy, the time of its
// submission.
struct TAppKey {
    QString AccNmbr; // trimmed
    int MngmtId = 0;
    QDateTime Submitted; // null for a pending application
    bool operator==(const TAppKey &Other) const
    {
        return AccNmbr == Other.AccNmbr && MngmtId == Other.MngmtId && Submitted == Other.Submitted;
    }
};
size_t qHash(const TAppKey &Key, size_t Seed = 0);

// True when the chosen applications are submitted ones (the review's submitted page).
inline bool AppStat = false;
// The applications chosen for printing, in the order chosen.
inline QList<TAppKey> PrintKeys;

// Calls Row for each application of Keys (submitted ones when Submitted, else pending ones),
// ordered by management ID, account and submission time. One statement whatever the number of
// keys (no list of values in the statement). False with *Error when it failed.
bool ReadChosenApplications(const QList<TAppKey> &Keys, bool Submitted,
                            const std::function<void(const QSqlRecord &)> &Row, QSqlError *Error);
// The keys of every pending (or submitted) application of an account, or of all accounts for
// "", by management ID. False with *Error when they cannot be read.
bool ReadApplicationKeys(const QString &AccNmbr, bool Submitted, QList<TAppKey> &Keys, QSqlError *Error);

// A user sire as the reports show it.
struct TReportSire {
    QString Naab, Registration, ShortName, LongName;
};

// The tables the reports look up, read once.
class TReportLookups {
public:
    // Reads USER_SIRES and TAG_TYPES; a failure is shown and logged and leaves that table empty.
    explicit TReportLookups(const QString &Failure);
    // The user sire whose NAAB code or registration number is Sire; nullptr when none.
    const TReportSire *Sire(const QString &Sire) const;
    // The tag type of a code; nullptr when none.
    const TTagTypeRecord *TagType(const QString &Code) const;
    // The herd account (read on first use); an empty one when it cannot be read.
    const THerdAccount &Account(const QString &AccNmbr);

private:
    QHash<QString, TReportSire> m_byNaab, m_byRegistration;
    QHash<QString, TTagTypeRecord> m_tagTypes;
    QHash<QString, THerdAccount> m_accounts;
};

// The overview's sire column: "UNK" as it is, else the user sire's NAAB code (its registration
// number when it has none), "" when not found.
QString SireColumnText(const TReportLookups &Lookups, const QString &Sire);
