/*
 * Reads applications and their keys for the reports, and holds the look-ups a report needs while
 * it prints: user sires by NAAB code or registration number, tag types and herd accounts.
 * ReadApplicationKeys lists the keys of a page. ReadChosenApplications hands the stored records of
 * the chosen keys to a callback, in the order FMNGMTID, FACCNMBR, FDATSUBM rather than the order
 * of Keys. TReportLookups reads sires and tag types once when it is built, and reads herd accounts
 * on first use.
 */
#include "ApplicationReports.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoMessages.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

// Hashes all three key parts, so keys that differ only in submission time land in separate QSet
// entries.
size_t qHash(const TAppKey &Key, size_t Seed)
{
    return qHashMulti(Seed, Key.AccNmbr, Key.MngmtId, Key.Submitted.toMSecsSinceEpoch());
}

bool ReadChosenApplications(const QList<TAppKey> &Keys, bool Submitted,
                            const std::function<void(const QSqlRecord &)> &Row, QSqlError *Error)
{
    // With no keys, nothing is read and the call succeeds.
    if (Keys.isEmpty())
        return true;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    const QString order = QStringLiteral(" Order By FMNGMTID, FACCNMBR, FDATSUBM");
    if (Keys.size() == 1) {
        // One application: by its key.
        const TAppKey &k = Keys.first();
        q.prepare(QStringLiteral("Select * From APPLICATIONS Where FACCNMBR = :ACC And FMNGMTID = :MGMT And "
                                 "FACCHIST = :HIST") +
                  (Submitted ? QStringLiteral(" And FDATSUBM = :SUBM") : QString()) + order);
        q.bindValue(QStringLiteral(":ACC"), k.AccNmbr);
        q.bindValue(QStringLiteral(":MGMT"), k.MngmtId);
        if (Submitted)
            q.bindValue(QStringLiteral(":SUBM"), k.Submitted);
    } else {
        // Several: the page they were chosen from, kept when chosen.
        q.prepare(QStringLiteral("Select * From APPLICATIONS Where FACCHIST = :HIST") + order);
    }
    q.bindValue(QStringLiteral(":HIST"), Submitted ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    // Each read row is rebuilt into a key the same way ReadApplicationKeys builds its keys:
    // trimmed account, and a null time on the pending page. The row is passed on only when its key
    // was chosen, and a key listed twice still passes its row once.
    const QSet<TAppKey> chosen(Keys.cbegin(), Keys.cend());
    const QSqlRecord shape = q.record();
    const int acc = shape.indexOf(QStringLiteral("FACCNMBR"));
    const int mgmt = shape.indexOf(QStringLiteral("FMNGMTID"));
    const int subm = shape.indexOf(QStringLiteral("FDATSUBM"));
    while (q.next()) {
        TAppKey key{q.value(acc).toString().trimmed(), q.value(mgmt).toInt(),
                    Submitted ? q.value(subm).toDateTime() : QDateTime()};
        if (chosen.contains(key))
            Row(q.record());
    }
    return true;
}

bool ReadApplicationKeys(const QString &AccNmbr, bool Submitted, QList<TAppKey> &Keys, QSqlError *Error)
{
    // Keys is emptied first. A blank AccNmbr lists the keys of every account.
    Keys.clear();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select FACCNMBR, FMNGMTID, FDATSUBM From APPLICATIONS Where FACCHIST = :HIST") +
              (AccNmbr.trimmed().isEmpty() ? QString() : QStringLiteral(" And FACCNMBR = :ACC")) +
              QStringLiteral(" Order By FMNGMTID, FACCNMBR, FDATSUBM"));
    q.bindValue(QStringLiteral(":HIST"), Submitted ? QStringLiteral("Y") : QStringLiteral("N"));
    if (!AccNmbr.trimmed().isEmpty())
        q.bindValue(QStringLiteral(":ACC"), AccNmbr.trimmed());
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    while (q.next())
        Keys.append({q.value(0).toString().trimmed(), q.value(1).toInt(),
                     Submitted ? q.value(2).toDateTime() : QDateTime()});
    return true;
}

TReportLookups::TReportLookups(const QString &Failure)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select FREGNAAB, FREGNUMB, FSHONAME, FLONNAME From USER_SIRES")))
        ReportDbError(nullptr, Failure, q.lastError());
    // After a failed exec the query is not active, so the loop is skipped and the sire look-ups
    // stay empty. The first sire read for a code keeps that code.
    while (q.isActive() && q.next()) {
        const TReportSire s{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                            q.value(2).toString().trimmed(), q.value(3).toString().trimmed()};
        if (!s.Naab.isEmpty() && !m_byNaab.contains(s.Naab))
            m_byNaab.insert(s.Naab, s);
        if (!s.Registration.isEmpty() && !m_byRegistration.contains(s.Registration))
            m_byRegistration.insert(s.Registration, s);
    }
    QList<TTagTypeRecord> types;
    QSqlError error;
    // A failure is reported with Failure, and the tag types are still built from whatever was
    // read.
    if (!ReadAllTagTypes(types, &error))
        ReportDbError(nullptr, Failure, error);
    for (const TTagTypeRecord &t : std::as_const(types))
        m_tagTypes.insert(t.TypeNum.trimmed(), t);
}

const TReportSire *TReportLookups::Sire(const QString &Sire) const
{
    const QString s = Sire.trimmed();
    if (s.isEmpty())
        return nullptr;
    // A NAAB code is tried before a registration number.
    if (const auto i = m_byNaab.constFind(s); i != m_byNaab.constEnd())
        return &*i;
    if (const auto i = m_byRegistration.constFind(s); i != m_byRegistration.constEnd())
        return &*i;
    return nullptr;
}

const TTagTypeRecord *TReportLookups::TagType(const QString &Code) const
{
    const auto i = m_tagTypes.constFind(Code.trimmed());
    return i == m_tagTypes.constEnd() ? nullptr : &*i;
}

const THerdAccount &TReportLookups::Account(const QString &AccNmbr)
{
    const QString key = AccNmbr.trimmed();
    auto i = m_accounts.find(key);
    if (i == m_accounts.end()) {
        THerdAccount a;
        QSqlError error;
        // A failed read is stored as a blank account holding only the number, so it is not read
        // again. It is reported only when the read set a database error.
        if (!ReadHerdAccount(key, a, &error)) {
            if (error.type() != QSqlError::NoError)
                ReportDbError(nullptr,
                              QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Printing Single "
                                             "Animal Report."),
                              error);
            a = THerdAccount();
            a.AccNmbr = key;
        }
        i = m_accounts.insert(key, a);
    }
    return *i;
}

QString SireColumnText(const TReportLookups &Lookups, const QString &Sire)
{
    const QString s = Sire.trimmed();
    // UNK, in any case, is shown as given. Other sires show their NAAB code, or their registration
    // when they have none, and unknown sires show empty.
    if (s.compare(QLatin1String("UNK"), Qt::CaseInsensitive) == 0)
        return s;
    const TReportSire *found = Lookups.Sire(s);
    if (!found)
        return QString();
    return found->Naab.isEmpty() ? found->Registration : found->Naab;
}
