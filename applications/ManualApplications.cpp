/*
 * Builds and runs the SQL that stores manual applications: statements for the APPLICATIONS table
 * assembled from the column table, the PENDING_DAMS row kept for a female calf, and the
 * SKETCH_PHOTOS rows that hold an application's pictures. Small helpers run one statement each and
 * put a sentence and a QSqlError into a TDbFailure. The functions named with Rows work inside the
 * caller's transaction, while the committing functions end with hardCommit or roll back
 * themselves. SaveApplication chains the pieces: on a server it first holds the stored row against
 * the version the screen loaded, then either updates the row or checks for duplicates and inserts,
 * deleting the old key and moving its pictures for a move, writes the pictures, records the dam
 * and commits. Management IDs and account numbers are bound through Bound, KeyMngmt and
 * PadAccNmbr, so every lookup sees the key in the form the table holds.
 */
#include "ManualApplications.h"

#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "core/PictureCodec.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rating/ApplicationRating.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// The sentence of each kind of failure; the failing operation pairs one with the database error in
// a TDbFailure.
const QString InsertFailure =
    QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Inserting New Manual Applications.");
const QString DeleteFailure =
    QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Deleting Application.");
const QString DamInsertFailure =
    QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Inserting Records.");
const QString DamModifyFailure =
    QStringLiteral("Errors trying to Open PENDING DAMS TABLE for Modifying Records.");
const QString MoveFailure =
    QStringLiteral("Errors trying to REASSIGN Records from SKETCH_PHOTOS to ANOTHER ACCOUNT...");
const QString PictureStoreFailure =
    QStringLiteral("Errors trying to Open SKETCH & PHOTOS TABLE for Updating Records and Images.");
const QString PictureReadFailure =
    QStringLiteral("Errors trying to Open SKETCH & PHOTOS TABLE for Reading Images.");
const QString CommitFailure =
    QStringLiteral("Errors trying to COMMIT the changes to the APPLICATIONS TABLE.");

// A null QVariant typed as QDate, so a date parameter is bound as a typed null.
QVariant NullDate()
{
    return QVariant(QMetaType::fromType<QDate>());
}

// A value as the statement binds it: the key columns as the table holds them, dates as dates
// (null when empty).
QVariant Bound(const QString &Name, const QVariant &Value)
{
    // FMNGMTID is bound as a 64-bit number when TextToInt64 accepts the trimmed text, so " 1234 "
    // binds 1234; text it rejects is bound unchanged.
    if (Name == u"FMNGMTID") {
        qint64 n = 0;
        return TextToInt64(Value.toString().trimmed(), n) ? QVariant(n) : Value;
    }
    // Account numbers go through PadAccNmbr, the same padding that every key lookup in this file
    // uses.
    if (Name == u"FACCNMBR")
        return PadAccNmbr(Value.toString().trimmed());
    // An invalid date becomes a typed null, so an empty date field writes Null.
    if (Value.metaType() == QMetaType::fromType<QDate>())
        return Value.toDate().isValid() ? Value : NullDate();
    return Value;
}

// Decides which values an insert leaves out: invalid dates, blank or whitespace-only strings and
// invalid variants. Numbers count as present, 0 included.
bool IsEmptyValue(const QVariant &Value)
{
    if (Value.metaType() == QMetaType::fromType<QDate>())
        return !Value.toDate().isValid();
    if (Value.metaType() == QMetaType::fromType<QString>())
        return Value.toString().trimmed().isEmpty();
    return !Value.isValid();
}

QVariant KeyMngmt(const QString &MngmtId)
{
    // Binds a management ID the same way the FMNGMTID column is bound in the insert and update
    // statements.
    return Bound(QStringLiteral("FMNGMTID"), MngmtId);
}

QSqlError TextError(const QString &Text)
{
    // Wraps a message in a QSqlError, so a failure that is not a driver error (no connection, a
    // bad ID) travels in the same TDbFailure.
    return QSqlError(QString(), Text, QSqlError::StatementError);
}

bool Exec(const QString &Sql, const QVariantMap &Values, QSqlError *Error, int *Rows = nullptr)
{
    // Prepares Sql on a new query, binds each map entry to the placeholder of its key with a colon
    // in front, and executes it. Error receives the query's last error when prepare or exec fails;
    // Rows receives the affected row count only on success.
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.prepare(Sql)) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    for (auto it = Values.cbegin(); it != Values.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    if (Rows)
        *Rows = q.numRowsAffected();
    return true;
}

bool Fail(TDbFailure *Failure, const QString &Sentence, const QSqlError &Error)
{
    // Fills Failure when one is given and returns false, so a caller can return Fail(...)
    // directly.
    if (Failure)
        *Failure = {Sentence, Error};
    return false;
}

bool DatabaseReady(TDbFailure *Failure, const QString &Sentence)
{
    // A missing data module and a lost connection both fail with Sentence and a text error; most
    // functions here call this before any query.
    if (DmdTarvoData && DmdTarvoData->connected())
        return true;
    return Fail(Failure, Sentence, TextError(QStringLiteral("The database is not connected.")));
}

QString Stamp()
{
    return LogTimestamp();
}

// The dam key of a management ID: without a leading "CM".
QString DamKey(const QString &MngmtId)
{
    // Example: " CM 1234" trims to "CM 1234", loses "CM" and trims again to "1234"; "1234" stays
    // as it is. The prefix check is case-sensitive, so "cm1234" keeps its prefix.
    const QString key = MngmtId.trimmed();
    return key.startsWith(u"CM") ? key.mid(2).trimmed() : key;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------------------

QString ShortDateText(const QDate &Date)
{
    // An invalid or null date gives empty text rather than a formatted string.
    return Date.isValid() ? Date.toString(ShortDateFormat) : QString();
}

QDate CustomStrToDate(const QString &Text, bool *Ok)
{
    // Parses month/day/year with '/' or '.' between the parts. Empty or blank text is a null date
    // with *Ok true; any other text that does not make a valid date gives an invalid date with *Ok
    // false.
    const QString t = Text.trimmed();
    if (Ok)
        *Ok = true;
    if (t.isEmpty())
        return QDate();
    QString s = t;
    // Dots become slashes, so both separators split alike and may even be mixed within one text.
    s.replace(u'.', u'/');
    const QStringList parts = s.split(u'/');
    // A part counts only when it is non-empty, no longer than maxLen and accepted by IsNumerical.
    const auto number = [](const QString &p, int maxLen, int &value) {
        if (p.isEmpty() || p.size() > maxLen || !IsNumerical(p))
            return false;
        value = p.toInt();
        return true;
    };
    int month = 0, day = 0, year = 0;
    QDate date;
    // The year must have exactly two or four characters, so a three-digit year is rejected; month
    // and day take one or two.
    if (parts.size() == 3 && number(parts[0], 2, month) && number(parts[1], 2, day) &&
        (parts[2].size() == 2 || parts[2].size() == 4) && number(parts[2], 4, year)) {
        // A two-digit year below 51 is in the 2000s and any other in the 1900s: "07" gives 2007
        // and "85" gives 1985.
        if (parts[2].size() == 2)
            year += year < 51 ? 2000 : 1900;
        // QDate itself rejects a month of 13 or a day past the month's end, which leaves date
        // invalid and *Ok false.
        date = QDate(year, month, day);
    }
    if (!date.isValid() && Ok)
        *Ok = false;
    return date;
}

// ---------------------------------------------------------------------------------------
// Values
// ---------------------------------------------------------------------------------------

const QStringList &ApplicationColumns()
{
    // Built once from ApplicationColumnTable on the first call and kept for the program's life;
    // its order is the column order of the insert and the update.
    static const QStringList columns = [] {
        QStringList names;
        for (const TAppColumn &c : ApplicationColumnTable())
            names << QString::fromLatin1(c.Name);
        return names;
    }();
    return columns;
}

QVariantMap ApplicationValuesFromVars()
{
    // Reads the variable of each entered column into a map keyed by column name. Text is trimmed,
    // flags go through WriteBoolean, dates stay QDate, and Stamp and None columns are never read.
    QVariantMap values;
    for (const TAppColumn &c : ApplicationColumnTable()) {
        if (!c.Entered)
            continue;
        const QString name = QString::fromLatin1(c.Name);
        switch (c.Kind) {
        case TAppColumnKind::Text:
            // The cast relies on Var pointing to the type that Kind names for that column.
            values.insert(name, static_cast<QString *>(c.Var)->trimmed());
            break;
        case TAppColumnKind::Int:
            values.insert(name, *static_cast<int *>(c.Var));
            break;
        case TAppColumnKind::Flag:
            values.insert(name, WriteBoolean(*static_cast<bool *>(c.Var)));
            break;
        case TAppColumnKind::Date:
            values.insert(name, QVariant::fromValue(*static_cast<QDate *>(c.Var)));
            break;
        case TAppColumnKind::Stamp:
        case TAppColumnKind::None:
            break;
        }
    }
    return values;
}

void ApplicationValuesToVars(const QVariantMap &Values)
{
    // The reverse of ApplicationValuesFromVars: only entered columns that appear in Values are
    // written back through SetColumnValue; any other variable keeps its value.
    for (const TAppColumn &c : ApplicationColumnTable()) {
        const auto it = c.Entered ? Values.constFind(QString::fromLatin1(c.Name)) : Values.constEnd();
        if (it != Values.constEnd())
            SetColumnValue(c, *it);
    }
}

QString TAppStatement::LogText() const
{
    // The SQL with its bound values written in, used for the log and for TSaveOutcome::Statement.
    return SqlTextWithValues(Sql, Values);
}

TAppStatement InsertApplicationStatement(const QVariantMap &Values, int Status, const QString &ImpStrg,
                                         const QStringList &RanNams)
{
    // Adds to the entered values the fields the screen does not edit: the rush and history flags
    // as N, ImpStrg, the status and the three RanNams; FINVIND is added only as Y, for an IVF
    // breed.
    QVariantMap all = Values;
    all.insert(QStringLiteral("FACTRUSH"), QStringLiteral("N"));
    all.insert(QStringLiteral("FIMPSTRG"), ImpStrg);
    all.insert(QStringLiteral("FACCHIST"), QStringLiteral("N"));
    all.insert(QStringLiteral("FAPPISOK"), Status);
    if (Values.value(QStringLiteral("FBREETYP")).toInt() == BreedIVF)
        all.insert(QStringLiteral("FINVIND"), QStringLiteral("Y"));
    // RanNams.value(i) gives an empty string past the end of the list, so fewer than three names
    // still fill FRANNAM1 to FRANNAM3; the empty ones are then left out by IsEmptyValue.
    for (int i = 0; i < 3; ++i)
        all.insert(QStringLiteral("FRANNAM%1").arg(i + 1), RanNams.value(i).trimmed());

    TAppStatement s;
    QStringList columns, placeholders;
    // Columns follow ApplicationColumns; a map entry whose name is not a column is never written,
    // and an empty value is left out of the column list altogether.
    for (const QString &name : ApplicationColumns()) {
        const auto it = all.constFind(name);
        if (it == all.constEnd() || IsEmptyValue(*it))
            continue;
        columns << name;
        placeholders << u':' + name;
        s.Values.insert(name, Bound(name, *it));
    }
    // Columns and Placeholders are kept apart for the log; joined they form, for two values,
    // "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR) Values (:FMNGMTID, :FACCNMBR)".
    s.Columns = QStringLiteral("Insert Into APPLICATIONS (") + columns.join(QStringLiteral(", "));
    s.Placeholders = QStringLiteral(") Values (") + placeholders.join(QStringLiteral(", ")) + u')';
    s.Sql = s.Columns + s.Placeholders;
    return s;
}

TAppStatement UpdateApplicationStatement(const QVariantMap &Stored, const QVariantMap &Now, int StoredStatus,
                                         int Status, const QStringList &RanNams)
{
    // These columns are assigned on every update, changed or not; any other column only when its
    // value in Now differs from Stored.
    static const QStringList always{"FSERDATE", "FPREVDAT", "FRECDATE", "FTRANDAT", "FASPRDAT", "FATTTYPE"};
    TAppStatement s;
    QStringList assignments;
    const auto assign = [&](const QString &name, const QVariant &value) {
        assignments << name + QStringLiteral(" = :") + name;
        s.Values.insert(name, Bound(name, value));
    };
    bool nameWritten = false;
    // The key columns are never assigned: the Where clause finds the row by the stored key among
    // pending rows, and a changed key goes through the move path of SaveApplication instead.
    for (const QString &name : ApplicationColumns()) {
        if (name == u"FMNGMTID" || name == u"FACCNMBR")
            continue; // the key: a new key is a move, not an update
        const auto now = Now.constFind(name);
        if (now == Now.constEnd())
            continue;
        if (always.contains(name) || Stored.value(name) != *now) {
            assign(name, *now);
            nameWritten = nameWritten || name == u"FCALFNAM";
        }
    }
    // The three RanNams are rewritten only when FCALFNAM was assigned in this update.
    if (nameWritten)
        for (int i = 0; i < 3; ++i)
            assign(QStringLiteral("FRANNAM%1").arg(i + 1), RanNams.value(i).trimmed());
    // The status is assigned only when it differs from the stored one.
    if (Status != StoredStatus)
        assign(QStringLiteral("FAPPISOK"), Status);
    // FINVIND is assigned on every update, Y for an IVF breed and N otherwise, so moving the breed
    // away from IVF clears it; the insert only ever sets Y.
    assign(QStringLiteral("FINVIND"), Now.value(QStringLiteral("FBREETYP")).toInt() == BreedIVF
                                          ? QStringLiteral("Y")
                                          : QStringLiteral("N"));
    assign(QStringLiteral("FACTRUSH"), QStringLiteral("N"));

    s.Columns = QStringLiteral("Update APPLICATIONS Set ") + assignments.join(QStringLiteral(", "));
    // OLDMNGMT and OLDACCNT carry the stored key under their own names, so they never collide with
    // the placeholders of the assigned columns.
    s.Placeholders =
        QStringLiteral(" Where FMNGMTID = :OLDMNGMT And FACCNMBR = :OLDACCNT And FACCHIST = 'N'");
    s.Values.insert(QStringLiteral("OLDMNGMT"),
                    KeyMngmt(Stored.value(QStringLiteral("FMNGMTID")).toString()));
    s.Values.insert(QStringLiteral("OLDACCNT"),
                    PadAccNmbr(Stored.value(QStringLiteral("FACCNMBR")).toString()));
    s.Sql = s.Columns + s.Placeholders;
    return s;
}

// ---------------------------------------------------------------------------------------
// What the entry screen lists
// ---------------------------------------------------------------------------------------

namespace {
const QString LoadFailure =
    QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Loading Applications.");

QString HistFlag(bool Pending)
{
    // Pending rows carry FACCHIST 'N' and submitted rows 'Y'.
    return Pending ? QStringLiteral("N") : QStringLiteral("Y");
}
} // namespace

bool ListApplicationKeys(bool Pending, QList<TEntryKey> &Keys, TDbFailure *Failure)
{
    // Keys is cleared first, so it is empty whenever the function fails. A Null submission date
    // gives an invalid QDateTime in the key.
    Keys.clear();
    if (!DatabaseReady(Failure, LoadFailure))
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FMNGMTID, FACCNMBR, FDATSUBM From APPLICATIONS Where FACCHIST = :FACCHIST "
                       "Order By FACCNMBR, FMNGMTID, FDATSUBM"));
    q.bindValue(QStringLiteral(":FACCHIST"), HistFlag(Pending));
    if (!q.exec())
        return Fail(Failure, LoadFailure, q.lastError());
    while (q.next())
        Keys.push_back({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                        q.value(2).isNull() ? QDateTime() : q.value(2).toDateTime()});
    return true;
}

// Reads one application into Row. With a valid Key.Submitted only the row with that exact
// submission date matches; with an invalid one the first row of the key matches. When nothing
// matches it returns false without setting Failure, so a caller tells not-found from an error by
// whether Failure was filled.
bool ReadApplication(const TEntryKey &Key, bool Pending, QSqlRecord &Row, TDbFailure *Failure,
                     qint64 *Version)
{
    if (!DatabaseReady(Failure, LoadFailure))
        return false;
    if (Version)
        *Version = -1;
    // On a server the row's version comes along, so that a save sees whether another program
    // changed the row since.
    const bool versioned = Version && DmdTarvoData->serverMode();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(
        (versioned
             ? QStringLiteral("Select A.*, A.RDB$RECORD_VERSION As TARVO_ROWVERSION From APPLICATIONS A")
             : QStringLiteral("Select * From APPLICATIONS")) +
        QStringLiteral(" Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR And FACCHIST = :FACCHIST"));
    q.bindValue(QStringLiteral(":FMNGMTID"), NumberOfText(Key.MngmtId));
    q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(Key.AccNmbr));
    q.bindValue(QStringLiteral(":FACCHIST"), HistFlag(Pending));
    if (!q.exec())
        return Fail(Failure, LoadFailure, q.lastError());
    while (q.next()) {
        const QVariant submitted = q.record().value(QStringLiteral("FDATSUBM"));
        if (!Key.Submitted.isValid() || (!submitted.isNull() && submitted.toDateTime() == Key.Submitted)) {
            Row = q.record();
            if (versioned) {
                // The version column is taken out of Row, so Row holds the same columns as in
                // local mode.
                const int at = Row.indexOf(QStringLiteral("TARVO_ROWVERSION"));
                *Version = Row.value(at).toLongLong();
                Row.remove(at);
            }
            return true;
        }
    }
    return false;
}

bool UserSireCodes(QStringList &Codes, TDbFailure *Failure)
{
    const QString failure = QStringLiteral("Errors trying to Open USER SIRES TABLE for Loading Sires.");
    Codes.clear();
    if (!DatabaseReady(Failure, failure))
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("Select FREGNAAB, FREGNUMB, FSTUDCOD, FBREECOD, FSIRECOD From USER_SIRES Order by "
                           "FREGNAAB, FREGNUMB")))
        return Fail(Failure, failure, q.lastError());
    QStringList composed;
    while (q.next()) {
        const QString naab = SireNaab(q.value(0).toString());
        Codes << (naab.isEmpty() ? q.value(1).toString().trimmed() : naab);
        if (!naab.isEmpty())
            composed << q.value(2).toString().trimmed() + q.value(3).toString().trimmed() +
                            q.value(4).toString().trimmed();
    }
    Codes << composed;
    return true;
}

// ---------------------------------------------------------------------------------------
// Statements inside the caller's transaction
// ---------------------------------------------------------------------------------------

bool DeleteApplicationRows(const QString &MngmtId, const QString &AccNmbr, const QDateTime &SubDate,
                           bool Pending, TDbFailure *Failure, int *Deleted)
{
    // Deletes an application and its pending-dam row within the caller's transaction. Deleted
    // receives the number of application rows removed, and stays 0 on any failure.
    if (Deleted)
        *Deleted = 0;
    if (!DatabaseReady(Failure, DeleteFailure))
        return false;
    QVariantMap key{{QStringLiteral("FMNGMTID"), KeyMngmt(MngmtId)},
                    {QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed())}};
    QString apps =
        QStringLiteral("Delete From APPLICATIONS Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR");
    QString dams =
        QStringLiteral("Delete From PENDING_DAMS Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR");
    // A pending delete matches unsubmitted rows in both tables; a submitted one matches submitted
    // rows, and only those of SubDate when SubDate is valid, otherwise every submitted row of the
    // key.
    if (Pending) {
        apps += QStringLiteral(" And FACCHIST = 'N'");
        dams += QStringLiteral(" And FDAMSUBM = 'N'");
    } else {
        apps += QStringLiteral(" And FACCHIST = 'Y'");
        dams += QStringLiteral(" And FDAMSUBM = 'Y'");
        if (SubDate.isValid()) {
            apps += QStringLiteral(" And FDATSUBM = :DATESUBM");
            dams += QStringLiteral(" And FDAMDATE = :DATESUBM");
            key.insert(QStringLiteral("DATESUBM"), SubDate);
        }
    }
    QSqlError error;
    if (!Exec(apps, key, &error, Deleted))
        return Fail(Failure, DeleteFailure, error);
    // The dam row may be missing or already gone: a failure here does not undo the delete.
    Exec(dams, key, nullptr);
    return true;
}

// Makes sure the key has a pending-dam row: inserts one with FDAMSUBM 'N' when none exists, turns
// a submitted one back to pending, and leaves a pending one as it is. The management ID must give
// a positive number after DamKey, so "CM1234" gives 1234 while "0" fails.
bool InsertDamRecordRows(const QString &MngmtId, const QString &AccNmbr, TDbFailure *Failure)
{
    if (!DatabaseReady(Failure, DamInsertFailure))
        return false;
    qint64 dam = 0;
    if (!TextToInt64(DamKey(MngmtId), dam) || dam <= 0)
        return Fail(Failure, DamInsertFailure,
                    TextError(QStringLiteral("'%1' is not a management ID.").arg(MngmtId.trimmed())));
    // The dam key is bound as the number itself rather than through KeyMngmt, so a "CM" prefix
    // never reaches PENDING_DAMS.
    const QVariantMap key{{QStringLiteral("FMNGMTID"), dam},
                          {QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed())}};
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "Select FDAMSUBM From PENDING_DAMS Where FACCNMBR = :FACCNMBR And FMNGMTID = :FMNGMTID"));
    q.bindValue(QStringLiteral(":FACCNMBR"), key.value(QStringLiteral("FACCNMBR")));
    q.bindValue(QStringLiteral(":FMNGMTID"), dam);
    if (!q.exec())
        return Fail(Failure, DamInsertFailure, q.lastError());
    QSqlError error;
    if (!q.next()) {
        if (!Exec(QStringLiteral("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:FMNGMTID, "
                                 ":FACCNMBR, 'N')"),
                  key, &error))
            return Fail(Failure, DamInsertFailure, error);
        return true;
    }
    // ReadFlag decides whether the stored FDAMSUBM marks the dam as submitted.
    if (ReadFlag(q.value(0))) {
        // The calf had been submitted before: she is pending again, with no submission date.
        if (!Exec(QStringLiteral("Update PENDING_DAMS Set FDAMDATE = Null, FDAMSUBM = 'N' Where FMNGMTID = "
                                 ":FMNGMTID And FACCNMBR = :FACCNMBR And FDAMSUBM = 'Y'"),
                  key, &error))
            return Fail(Failure, DamModifyFailure, error);
    }
    return true;
}

bool RemoveAttachRow(const QString &AccNmbr, const QString &MngmtId, int Slot, TDbFailure *Failure,
                     bool UnsentOnly)
{
    // The sentence names the record, so account "123", ID "45" and slot 2 give "Errors trying to
    // REMOVE Record 123-45(2) from SKETCH_PHOTOS table."
    const QString sentence = QStringLiteral("Errors trying to REMOVE Record ") + AccNmbr.trimmed() + u'-' +
                             MngmtId.trimmed() + u'(' + QString::number(Slot) +
                             QStringLiteral(") from SKETCH_PHOTOS table.");
    if (!DatabaseReady(Failure, sentence))
        return false;
    QSqlError error;
    // With UnsentOnly the row goes only while FATTDATE is Null. A slot with no row deletes nothing
    // and still succeeds. The slot is bound as text, as in every SKETCH_PHOTOS statement here.
    if (!Exec(QStringLiteral("Delete From SKETCH_PHOTOS Where FACCNMBR = :FACCNMBR And FMNGMTID = :FMNGMTID "
                             "And FATTNMBR = :FATTNMBR") +
                  (UnsentOnly ? QStringLiteral(" And FATTDATE Is Null") : QString()),
              {{QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed())},
               {QStringLiteral("FMNGMTID"), KeyMngmt(MngmtId)},
               {QStringLiteral("FATTNMBR"), QString::number(Slot)}},
              &error))
        return Fail(Failure, sentence, error);
    return true;
}

bool RemovePicturesOfDeletedApplication(const QString &AccNmbr, const QString &MngmtId, bool DeletedPending,
                                        TDbFailure *Failure)
{
    // Runs after the application rows are deleted and decides what happens to the key's pictures
    // from whether any application row of the key remains.
    if (!DatabaseReady(Failure, DeleteFailure))
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "Select Count(*) From APPLICATIONS Where FMNGMTID = :FMNGMTID And FACCNMBR = :FACCNMBR"));
    q.bindValue(QStringLiteral(":FMNGMTID"), KeyMngmt(MngmtId));
    q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(AccNmbr.trimmed()));
    if (!q.exec() || !q.next())
        return Fail(Failure, DeleteFailure, q.lastError());
    const bool remaining = q.value(0).toInt() > 0;
    // Rows remain and a submitted application was deleted: the pictures stay for the rows left.
    if (remaining && !DeletedPending)
        return true;
    // No rows remain: both slots are deleted outright. Rows remain but a pending one was deleted:
    // only pictures with a Null FATTDATE go.
    for (int slot = 1; slot <= 2; ++slot)
        if (!RemoveAttachRow(AccNmbr, MngmtId, slot, Failure, remaining))
            return false;
    return true;
}

bool PutImageToTable(const QString &AccNmbr, const QString &MngmtId, int Slot, const QString &AttType,
                     const QString &FileName, const QByteArray &Stored, TDbFailure *Failure)
{
    // Writes the picture of one slot with Update Or Insert matching slot, account and management
    // ID, so a slot holds at most one row. FATTDATE goes back to Null, the state that
    // LoadImageFromField and UnsentOnly removal look for; the type keeps one character and the
    // file name at most 100.
    if (!DatabaseReady(Failure, PictureStoreFailure))
        return false;
    QSqlError error;
    if (!Exec(QStringLiteral(
                  "Update Or Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, "
                  "FATTFILE, FATTDATE, FATTIMAG) Values (:FATTNMBR, :FACCNMBR, :FMNGMTID, :FATTTYPE, "
                  ":FATTFILE, :FATTDATE, :FATTIMAG) Matching (FATTNMBR, FACCNMBR, FMNGMTID)"),
              {{QStringLiteral("FATTNMBR"), QString::number(Slot)},
               {QStringLiteral("FACCNMBR"), PadAccNmbr(AccNmbr.trimmed())},
               {QStringLiteral("FMNGMTID"), KeyMngmt(MngmtId)},
               {QStringLiteral("FATTTYPE"), AttType.trimmed().left(1)},
               {QStringLiteral("FATTFILE"), FileName.trimmed().left(100)},
               {QStringLiteral("FATTDATE"), NullDate()},
               {QStringLiteral("FATTIMAG"), Stored}},
              &error))
        return Fail(Failure, PictureStoreFailure, error);
    return true;
}

bool LoadImageFromField(const QString &AccNmbr, const QString &MngmtId, int Slot, QImage &Image,
                        QString &PictName, TDbFailure *Failure)
{
    // Image and PictName are cleared first, so an early return leaves them empty.
    Image = QImage();
    PictName.clear();
    if (!DatabaseReady(Failure, PictureReadFailure))
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("Select FATTFILE, FATTIMAG, FATTDATE From SKETCH_PHOTOS Where FACCNMBR = :FACCNMBR "
                       "And FMNGMTID = :FMNGMTID And FATTNMBR = :FATTNMBR"));
    q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(AccNmbr.trimmed()));
    q.bindValue(QStringLiteral(":FMNGMTID"), KeyMngmt(MngmtId));
    q.bindValue(QStringLiteral(":FATTNMBR"), QString::number(Slot));
    if (!q.exec())
        return Fail(Failure, PictureReadFailure, q.lastError());
    // A missing row, a Null image or a set FATTDATE all return true with nothing loaded; only a
    // failed query returns false.
    if (!q.next() || q.value(1).isNull() || !q.value(2).isNull())
        return true;
    PictName = q.value(0).toString().trimmed();
    Image = DecodeStoredPicture(q.value(1).toByteArray());
    return true;
}

bool MoveAttachmentRows(const QString &OldAccNmbr, const QString &OldMngmtId, const QString &NewAccNmbr,
                        const QString &NewMngmtId, TDbFailure *Failure, int *Moved)
{
    // Moved is 0 until the update succeeds and then holds the number of rows reassigned.
    if (Moved)
        *Moved = 0;
    if (!DatabaseReady(Failure, MoveFailure))
        return false;
    const QString newAcc = PadAccNmbr(NewAccNmbr.trimmed());
    const QVariant newMngmt = KeyMngmt(NewMngmtId);
    QSqlError error;
    int rows = 0;
    if (!Exec(QStringLiteral(
                  "Update SKETCH_PHOTOS Set FACCNMBR = :NEWACCNT, FMNGMTID = :NEWMNGMT Where FACCNMBR "
                  "= :OLDACCNT And FMNGMTID = :OLDMNGMT"),
              {{QStringLiteral("NEWACCNT"), newAcc},
               {QStringLiteral("NEWMNGMT"), newMngmt},
               {QStringLiteral("OLDACCNT"), PadAccNmbr(OldAccNmbr.trimmed())},
               {QStringLiteral("OLDMNGMT"), KeyMngmt(OldMngmtId)}},
              &error, &rows))
        return Fail(Failure, MoveFailure, error);
    if (Moved)
        *Moved = rows;
    // With no rows moved there are no file names to rename.
    if (rows <= 0)
        return true;
    // The stored file names follow the key: account code, "-", management ID, "(slot)", extension.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "Select FATTNMBR, FATTFILE From SKETCH_PHOTOS Where FACCNMBR = :FACCNMBR And FMNGMTID = :FMNGMTID"));
    q.bindValue(QStringLiteral(":FACCNMBR"), newAcc);
    q.bindValue(QStringLiteral(":FMNGMTID"), newMngmt);
    if (!q.exec())
        return Fail(Failure, MoveFailure, q.lastError());
    // The new names are collected while the select is read to its end, and the updates run only
    // after that.
    QList<QPair<QString, QString>> renames;
    // Example: with the code "ABC", ID "77" and slot "2", a stored file "old.jpg" becomes
    // "ABC-77(2).jpg"; the last four characters of the old name are kept as the extension. A row
    // with an empty file name keeps it.
    const QString code = NewAccNmbr.trimmed().left(AccCodeLength);
    while (q.next()) {
        const QString slot = q.value(0).toString().trimmed();
        const QString file = q.value(1).toString().trimmed();
        if (file.isEmpty())
            continue;
        renames.append({slot, code + u'-' + NewMngmtId.trimmed() + u'(' + slot + u')' + file.right(4)});
    }
    for (const auto &rename : renames)
        if (!Exec(
                QStringLiteral("Update SKETCH_PHOTOS Set FATTFILE = :FATTFILE Where FACCNMBR = :FACCNMBR And "
                               "FMNGMTID = :FMNGMTID And FATTNMBR = :FATTNMBR"),
                {{QStringLiteral("FATTFILE"), rename.second},
                 {QStringLiteral("FACCNMBR"), newAcc},
                 {QStringLiteral("FMNGMTID"), newMngmt},
                 {QStringLiteral("FATTNMBR"), rename.first}},
                &error))
            return Fail(Failure, MoveFailure, error);
    return true;
}

// ---------------------------------------------------------------------------------------
// Committing forms
// ---------------------------------------------------------------------------------------

bool DeleteApplication(const QString &MngmtId, const QString &AccNmbr, const QDateTime &SubDate)
{
    // Commits earlier work, deletes with the global Pendings mode and commits again; on failure it
    // rolls back and reports through ReportDbError. The pictures are not touched.
    TDbFailure failure;
    if (DmdTarvoData)
        DmdTarvoData->hardCommit();
    if (!DeleteApplicationRows(MngmtId, AccNmbr, SubDate, Pendings, &failure)) {
        if (DmdTarvoData)
            DmdTarvoData->rollback();
        ReportDbError(nullptr, failure.Sentence, failure.Error);
        return false;
    }
    // The result is that of the final commit.
    return DmdTarvoData->hardCommit();
}

bool InsertDamRecord(const QString &MngmtId, const QString &AccNmbr)
{
    // The dam record with its own commit or rollback; a failure goes to the log only, with no
    // message to the user.
    TarvoLogWriteLn(QStringLiteral("****  Enter InsertDamRecord at: ") + Stamp());
    TDbFailure failure;
    const bool ok = InsertDamRecordRows(MngmtId, AccNmbr, &failure);
    if (ok) {
        DmdTarvoData->hardCommit();
    } else {
        if (DmdTarvoData)
            DmdTarvoData->rollback();
        TarvoLogError(failure.Sentence, failure.Error.text().trimmed());
    }
    TarvoLogWriteLn(QStringLiteral("Exit InsertDamRecord at: ") + Stamp() + QStringLiteral(" ****"));
    return ok;
}

bool RemoveAttach(const QString &AccNmbr, const QString &MngmtId, int Slot)
{
    // Removes one slot and commits at once.
    TDbFailure failure;
    if (RemoveAttachRow(AccNmbr, MngmtId, Slot, &failure))
        return DmdTarvoData->hardCommit();
    if (DmdTarvoData)
        DmdTarvoData->rollback();
    // The message and the log entry appear only when a log file exists; otherwise the failure
    // returns false without a word.
    if (TarvoLogFileExists()) {
        const QString name =
            AccNmbr.trimmed() + u'-' + MngmtId.trimmed() + u'(' + QString::number(Slot) + u')';
        ErrorMessage(
            nullptr,
            QCoreApplication::translate("ManualApplications", "Record %1 Could NOT BE Removed! ").arg(name) +
                ContactCorvanta());
        TarvoLogError(failure.Sentence, failure.Error.text().trimmed());
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// The save and the delete
// ---------------------------------------------------------------------------------------

QString DuplicateApplicationText()
{
    // The refusal shown both when the duplicate check finds the key and when the insert hits the
    // pending key on a server.
    return QCoreApplication::translate(
        "ManualApplications",
        "A calf with the same management ID and Herd Account Profile already exists in the Database");
}

namespace {

// Undoes the work of the failed save and says what failed.
TSaveOutcome Failed(const QString &Sentence, const QSqlError &Error)
{
    // Every failure of a save or a delete passes through here, so its transaction is rolled back
    // before the outcome goes back.
    if (DmdTarvoData)
        DmdTarvoData->rollback();
    TSaveOutcome outcome;
    outcome.Failure = {Sentence, Error};
    return outcome;
}

bool SavepointStatement(const QString &Sql)
{
    // Reports only whether the statement ran; its error is dropped.
    QSqlQuery q = DmdTarvoData->newQuery();
    return q.exec(Sql);
}

// Records the dam inside the save: a failure is logged and undone alone.
void RecordDam(const QString &MngmtId, const QString &AccNmbr)
{
    // A failed dam record never fails the save: the savepoint undoes only the dam statements, and
    // the error is logged.
    TarvoLogWriteLn(QStringLiteral("****  Enter InsertDamRecord at: ") + Stamp());
    const bool savepoint = SavepointStatement(QStringLiteral("SAVEPOINT DAMRECORD"));
    TDbFailure failure;
    if (InsertDamRecordRows(MngmtId, AccNmbr, &failure)) {
        // Without a savepoint neither release nor rollback to it is tried.
        if (savepoint)
            SavepointStatement(QStringLiteral("RELEASE SAVEPOINT DAMRECORD"));
    } else {
        if (savepoint)
            SavepointStatement(QStringLiteral("ROLLBACK TO SAVEPOINT DAMRECORD"));
        TarvoLogError(failure.Sentence, failure.Error.text().trimmed());
    }
    TarvoLogWriteLn(QStringLiteral("Exit InsertDamRecord at: ") + Stamp() + QStringLiteral(" ****"));
}

// The pictures of a save, under the application's new key, inside the save's transaction.
bool WritePictures(const TSaveRequest &R, const QString &Acc, const QString &Mngmt, TDbFailure *Failure)
{
    // Nothing is written unless the screen changed a picture.
    if (!R.PicturesChanged)
        return true;
    const QString type = R.Values.value(QStringLiteral("FATTTYPE")).toString().trimmed();
    // Any type but P or S leaves both slots as they are stored.
    if (type != u"P" && type != u"S")
        return true; // None keeps the stored rows; they are neither shown nor sent
    for (int slot = 1; slot <= 2; ++slot) {
        const TSaveRequest::TSlot &p = R.Pictures[slot - 1];
        // A slot is kept when it has picture bytes and the type allows it: slot 1 under either
        // type, slot 2 only under P.
        const bool keep = !p.Stored.isEmpty() && (slot == 1 || type == u"P");
        // An unchanged slot is skipped except slot 2 under S, so switching to S removes an unsent
        // slot-2 picture even when the screen did not change it.
        if (!p.Changed && (keep || slot == 1 || type == u"P"))
            continue; // left as it is (also a stored picture the screen cannot show)
        // A kept slot is written with PutImageToTable; any other slot is removed only while it is
        // unsent.
        if (keep ? !PutImageToTable(Acc, Mngmt, slot, type, p.FileName, p.Stored, Failure)
                 : !RemoveAttachRow(Acc, Mngmt, slot, Failure, true))
            return false;
    }
    return true;
}

void LogStatement(const TAppStatement &s)
{
    // Logs the statement with its values, and then its two halves on their own lines.
    TarvoLogWriteLines({QStringLiteral("Manual Applications Table was modified as follows:"), s.LogText(),
                        QStringLiteral("QuryPrt1:"), s.Columns, QStringLiteral("QuryPrt2:"), s.Placeholders});
}

} // namespace

QString ChangedElsewhereText()
{
    // The refusal given when the stored row changed since it was loaded or is held by another
    // transaction.
    return QCoreApplication::translate(
        "ManualApplications",
        "This application is being changed on another computer. Nothing was saved; load it again to see "
        "the other changes.");
}

namespace {
// On a database server, in the save's snapshot: the stored row of Mngmt, Acc is still the
// version the screen loaded, and it is held for this transaction; false with Outcome set when
// another program changed it since Version or holds it (past the lock time-out).
bool HoldStoredRow(const QString &Mngmt, const QString &Acc, qint64 Version, TSaveOutcome &Outcome)
{
    // Reads the row twice: plainly to compare its version with Version, then With Lock to hold it
    // for this transaction. A missing row, another version or a lock conflict gives the refusal;
    // any other error gives InsertFailure. Both paths roll back. A negative Version skips the
    // comparison.
    bool read = false;
    for (const QString &lock : {QString(), QStringLiteral(" With Lock")}) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare(QStringLiteral("Select RDB$RECORD_VERSION From APPLICATIONS Where FMNGMTID = :M And "
                                 "FACCNMBR = :A And FACCHIST = 'N'") +
                  lock);
        q.bindValue(QStringLiteral(":M"), KeyMngmt(Mngmt));
        q.bindValue(QStringLiteral(":A"), PadAccNmbr(Acc));
        read = q.exec() && q.next();
        // A lock conflict is not treated as an error here: it leaves read false and ends in the
        // refusal.
        if (!read && q.lastError().type() != QSqlError::NoError && !IsLockConflict(q.lastError())) {
            Outcome.Failure = {InsertFailure, q.lastError()};
            DmdTarvoData->rollback();
            return false;
        }
        // The version as loaded is compared before the lock (a lock makes a version of its own).
        if (read && lock.isEmpty() && Version >= 0 && q.value(0).toLongLong() != Version)
            read = false;
        // A refusal on the first read ends the loop before any lock is taken.
        if (!read)
            break;
    }
    if (!read) {
        Outcome.Refusal = ChangedElsewhereText();
        DmdTarvoData->rollback();
        return false;
    }
    return true;
}

// The saved row's version, read in the saving transaction.
qint64 SavedVersion(const QString &Mngmt, const QString &Acc)
{
    // Read inside the saving transaction, so the outcome carries the row's version as this save
    // left it; -1 when the row cannot be read.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(
        QStringLiteral("Select RDB$RECORD_VERSION From APPLICATIONS Where FMNGMTID = :M And FACCNMBR = :A "
                       "And FACCHIST = 'N'"));
    q.bindValue(QStringLiteral(":M"), KeyMngmt(Mngmt));
    q.bindValue(QStringLiteral(":A"), PadAccNmbr(Acc));
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}
} // namespace

// Saves one application in a transaction of its own and returns Done, a Refusal for the user, or a
// Failure. Every return goes through done, so the exit line is always logged.
TSaveOutcome SaveApplication(const TSaveRequest &R)
{
    TarvoLogWriteLn(QStringLiteral("Enter InsertOrReplace at: ") + Stamp());
    const auto done = [](TSaveOutcome outcome) {
        TarvoLogWriteLn(QStringLiteral("Exit InsertOrReplace at: ") + Stamp());
        return outcome;
    };
    TDbFailure ready;
    if (!DatabaseReady(&ready, InsertFailure))
        return done(Failed(ready.Sentence, ready.Error));
    // Earlier work is ended first, so that a failure here undoes this save only.
    DmdTarvoData->hardCommit();

    // The key from the screen and the stored key the screen loaded; they differ for a move.
    const QString mngmt = R.Values.value(QStringLiteral("FMNGMTID")).toString().trimmed();
    const QString acc = R.Values.value(QStringLiteral("FACCNMBR")).toString().trimmed();
    const QString oldMngmt = R.Stored.value(QStringLiteral("FMNGMTID")).toString().trimmed();
    const QString oldAcc = R.Stored.value(QStringLiteral("FACCNMBR")).toString().trimmed();

    // On a server another clerk may have the same application open: a row changed or held by
    // another program is refused with a message, never overwritten and never waited for without end.
    const bool server = DmdTarvoData->serverMode();
    // An insert has no stored row to hold, so only updates and moves take the snapshot and the row
    // lock.
    if (server && R.Action != TSaveRequest::Kind::Insert) {
        DmdTarvoData->startSnapshot();
        TSaveOutcome refused;
        if (!HoldStoredRow(oldMngmt, oldAcc, R.StoredVersion, refused))
            return done(refused);
    }

    // The update path: one statement, the pictures, then the commit.
    if (R.Action == TSaveRequest::Kind::Update) {
        const TAppStatement s =
            UpdateApplicationStatement(R.Stored, R.Values, R.StoredStatus, R.Status, R.RanNams);
        QSqlError error;
        int rows = 0;
        if (!Exec(s.Sql, s.Values, &error, &rows)) {
            // A lock conflict raised by the update itself is a refusal, not a failure.
            if (server && IsLockConflict(error)) {
                DmdTarvoData->rollback();
                TSaveOutcome refused;
                refused.Refusal = ChangedElsewhereText();
                return done(refused);
            }
            return done(Failed(InsertFailure, error));
        }
        // Exactly one row must change; 0 means the stored key is no longer among the pending rows.
        if (rows != 1)
            return done(Failed(
                InsertFailure,
                TextError(QCoreApplication::translate(
                    "ManualApplications", "The application is no longer among the pending applications."))));
        TDbFailure pictures;
        if (!WritePictures(R, acc, mngmt, &pictures))
            return done(Failed(pictures.Sentence, pictures.Error));
        const qint64 version = server ? SavedVersion(mngmt, acc) : -1;
        if (!DmdTarvoData->hardCommit())
            return done(Failed(CommitFailure, DmdTarvoData->database().lastError()));
        // The statement is logged only after the commit succeeded.
        LogStatement(s);
        TSaveOutcome outcome;
        outcome.Version = version;
        outcome.Done = true;
        outcome.Statement = s.LogText();
        return done(outcome);
    }

    // Insert or move: the key must be free among the pending applications.
    bool failed = false;
    // The duplicate check also takes FAMIDCOD, FRFIDAIN and SeriesInUse; failed tells a check that
    // could not run from a duplicate found.
    const bool duplicate = IsDuplicatedApplication(
        mngmt, acc, R.Values.value(QStringLiteral("FAMIDCOD")).toString(),
        R.Values.value(QStringLiteral("FRFIDAIN")).toString(), R.SeriesInUse, &failed);
    // The outcome carries the sentence with an empty QSqlError and is marked Reported.
    if (failed) {
        TSaveOutcome outcome = Failed(
            QStringLiteral("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking."), QSqlError());
        outcome.Reported = true;
        return done(outcome);
    }
    if (duplicate) {
        DmdTarvoData->rollback();
        TSaveOutcome outcome;
        outcome.Refusal = DuplicateApplicationText();
        return done(outcome);
    }

    QStringList moveLog;
    TDbFailure failure;
    // A move deletes the old pending rows, its pending-dam row with them, before the insert; its
    // pictures are moved to the new key after the insert.
    if (R.Action == TSaveRequest::Kind::Move) {
        if (!DeleteApplicationRows(oldMngmt, oldAcc, QDateTime(), true, &failure))
            return done(Failed(failure.Sentence, failure.Error));
    }
    const TAppStatement s = InsertApplicationStatement(R.Values, R.Status, R.ImpStrg, R.RanNams);
    QSqlError error;
    if (!Exec(s.Sql, s.Values, &error)) {
        // On a server another computer may have saved the same key a moment ago.
        if (server && error.databaseText().contains(QLatin1StringView("APPLICATIONS_PENDING_KEY"))) {
            DmdTarvoData->rollback();
            TSaveOutcome outcome;
            outcome.Refusal = DuplicateApplicationText();
            return done(outcome);
        }
        return done(Failed(InsertFailure, error));
    }
    if (R.Action == TSaveRequest::Kind::Move) {
        int moved = 0;
        // Moved counts the reassigned rows, but the log line is written for every move.
        if (!MoveAttachmentRows(oldAcc, oldMngmt, acc, mngmt, &failure, &moved))
            return done(Failed(failure.Sentence, failure.Error));
        moveLog << QStringLiteral("Records from SKETCH_PHOTOS were REASSIGNED from ") + oldAcc +
                       QStringLiteral(" and ") + oldMngmt + QStringLiteral(" to ") + acc +
                       QStringLiteral(" and ") + mngmt + QStringLiteral("...");
    }
    if (!WritePictures(R, acc, mngmt, &failure))
        return done(Failed(failure.Sentence, failure.Error));
    // A female calf gets a pending-dam row; its failure does not stop the save.
    if (R.Values.value(QStringLiteral("FCALFSEX")).toString() == u"F")
        RecordDam(mngmt, acc);
    const qint64 version = server ? SavedVersion(mngmt, acc) : -1;
    if (!DmdTarvoData->hardCommit())
        return done(Failed(CommitFailure, DmdTarvoData->database().lastError()));
    // The move log is written only once the commit has succeeded.
    if (!moveLog.isEmpty())
        TarvoLogWriteLines(moveLog);
    LogStatement(s);
    TSaveOutcome outcome;
    outcome.Version = version;
    outcome.Done = true;
    outcome.Statement = s.LogText();
    return done(outcome);
}

// Deletes the application rows and then the pictures they leave behind, in one transaction
// committed at the end. Any failure rolls back through Failed and shows nothing.
TSaveOutcome DeleteApplicationWithAttachments(const QString &MngmtId, const QString &AccNmbr,
                                              const QDateTime &SubDate, bool Pending)
{
    TDbFailure failure;
    if (!DatabaseReady(&failure, DeleteFailure))
        return Failed(failure.Sentence, failure.Error);
    // Earlier work is committed first, so a rollback undoes only this delete.
    DmdTarvoData->hardCommit();
    if (!DeleteApplicationRows(MngmtId, AccNmbr, SubDate, Pending, &failure))
        return Failed(failure.Sentence, failure.Error);
    if (!RemovePicturesOfDeletedApplication(AccNmbr, MngmtId, Pending, &failure))
        return Failed(failure.Sentence, failure.Error);
    if (!DmdTarvoData->hardCommit())
        return Failed(CommitFailure, DmdTarvoData->database().lastError());
    TSaveOutcome outcome;
    outcome.Done = true;
    return outcome;
}
