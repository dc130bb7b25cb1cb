/*
 * Reads, writes and renumbers herd account profiles in HERD_ACCOUNT, and copies one profile into
 * the program-wide current-account values. Columns() gives the single column list that both the
 * insert and the update builders walk, so their column order always matches. GetAccNmr finds the
 * next profile sequence under an account code by reading the stored sequences as numbers.
 * DeleteAccountProfile and ReassignAccountProfile first commit any earlier work, then run their
 * statements in a fixed order; any failure rolls back through Failed, and only a final commit
 * makes the change stand. LoadSomeAccountValues clears the current values before filling them, so
 * a failed load never leaves the previous account's values behind.
 */
#include "Accounts.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/AccountState.h"
#include "tags/TagAssignment.h"
#include "tags/TagSeries.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// These untranslated texts go with the database error when loading, deleting, saving or numbering
// fails.
const QString LoadFailure =
    QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Loading Some Account Values.");
const QString DeleteFailure =
    QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Deleting Records.");
const QString SaveFailure =
    QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Insert Or Replace Records.");
const QString NumberingFailure =
    QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Account Numbering.");

// True only when the data module exists and is connected. Otherwise it fills error, when one is
// given, with a connection error, so callers can report it the same way as a failed statement.
bool DatabaseReady(QSqlError *error)
{
    if (DmdTarvoData && DmdTarvoData->connected())
        return true;
    if (error)
        *error = QSqlError(QStringLiteral("No connection"), QStringLiteral("The database is not connected."),
                           QSqlError::ConnectionError);
    return false;
}

// A null QVariant that still carries the text type, so a bound parameter stays a typed null rather
// than an invalid variant.
QVariant NullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The integer counterpart of NullText, used by NumberValue when no number can be read.
QVariant NullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

// Text as stored: null for an empty value.
QVariant TextValue(const QString &S)
{
    // A value that is only blanks, such as "   ", becomes null. InsertAccountStatement therefore
    // leaves that column out, and the update compares it as null.
    const QString t = S.trimmed();
    return t.isEmpty() ? NullText() : QVariant(t);
}

// A number typed as text: null for none.
QVariant NumberValue(const QString &S)
{
    // For example, " 42 " gives 42, while "" or "4x" gives a null int.
    bool ok = false;
    const int n = S.trimmed().toInt(&ok);
    return ok ? QVariant(n) : NullInt();
}

// A flag is stored in whatever text form WriteBoolean gives it, never as a QVariant bool.
QVariant Flag(bool B)
{
    return QVariant(WriteBoolean(B));
}

// A null or missing column reads as "", and every value read is trimmed.
QString Text(const QSqlRecord &r, const char *name)
{
    return r.value(QLatin1String(name)).toString().trimmed();
}

// Null or non-numeric values give the fallback. For example, " 7" gives 7, while null or "x" gives
// the fallback.
int Int(const QSqlRecord &r, const char *name, int fallback)
{
    const QVariant v = r.value(QLatin1String(name));
    if (v.isNull())
        return fallback;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// Null gives "". Any other value is read as a 64-bit integer and written back as decimal digits.
QString NumberText(const QSqlRecord &r, const char *name)
{
    const QVariant v = r.value(QLatin1String(name));
    return v.isNull() ? QString() : QString::number(v.toLongLong());
}

// A blank value gives the fallback, "Y" in either case gives true, and any other text gives false.
bool Bool(const QSqlRecord &r, const char *name, bool fallback)
{
    const QString s = Text(r, name).toUpper();
    if (s.isEmpty())
        return fallback;
    return s == QLatin1String("Y");
}

// The columns of a profile with their values, in the order the insert lists them.
QList<QPair<QString, QVariant>> Columns(const THerdAccount &a)
{
    // UpdateAccountStatement pairs the entries of two of these lists by index, so the order must
    // not depend on the profile. FALWRUSH is always written as false. The integer fields are never
    // null, so they are always inserted.
    return {
        {"FACCCODE", TextValue(a.AccCode)},
        {"FACCSEQT", QVariant(QString::number(a.AccSeqt))},
        {"FACCNMBR", TextValue(a.AccNmbr)},
        {"FPINNMBR", NumberValue(a.PinNmbr)},
        {"FADMINID", NumberValue(a.AdminID)},
        {"FACCNAME", TextValue(a.AccName)},
        {"FADDRESS", TextValue(a.Address)},
        {"FACCCITY", TextValue(a.City)},
        {"FACCSTAT", TextValue(a.State)},
        {"FACCZIPC", TextValue(a.Zip)},
        {"FACCPHON", TextValue(a.Phone)},
        {"FACCEMAL", TextValue(a.EMail)},
        {"FACCBREE", a.AccBree},
        {"FREGTYPE", a.RegType},
        {"FREQCERT", Flag(a.ReqCert)},
        {"FNAMEOPT", a.NameOpt},
        {"FNAMEOP1", a.NameParts[0]},
        {"FNAMEOP2", a.NameParts[1]},
        {"FNAMEOP3", a.NameParts[2]},
        {"FACCPREF", TextValue(a.Prefix)},
        {"FFARMLET", TextValue(a.FarmLet)},
        {"FIDOPTON", a.IDOption},
        {"FTAGLEAR", Flag(a.TagLEar)},
        {"FTAGREAR", Flag(a.TagREar)},
        {"FTATLEAR", a.TatLEar},
        {"FTATREAR", a.TatREar},
        {"FFRZLSID", a.FrzLSid},
        {"FFRZRSID", a.FrzRSid},
        {"FUSDATAG", Flag(a.USDATag)},
        {"FPEDRQST", a.PedRqst},
        {"FTAGSERS", a.TagSers},
        {"FTAGASSN", a.TagAssn},
        {"FPRTAGSE", TextValue(a.PrTagSe)},
        {"FPRTAGAS", TextValue(a.PrTagAs)},
        {"FTYPNMBR", TextValue(a.TypNmbr)},
        {"FALWRUSH", Flag(false)},
        {"FCORNMBR", TextValue(a.CorNmbr)},
        {"FDHIACOD", TextValue(a.DHIACod)},
        {"FFARMPRE", TextValue(a.FarmPre)},
        {"FOVPRTAG", Flag(a.OvPrTag)},
        {"FDATLAAP", a.DatLaAp.isValid() ? QVariant(a.DatLaAp) : QVariant(QMetaType::fromType<QDateTime>())},
        {"FSUBCOUN", a.SubCoun},
    };
}

// The columns the profile screen edits (all but the key, the two never-edited keys, the
// last-submission values and the rush flag).
bool ScreenColumn(const QString &name)
{
    // SameScreenFields still compares AccCode, yet FACCCODE is never put in an update's SET list.
    static const QStringList notEdited{"FACCCODE", "FACCSEQT", "FACCNMBR", "FPRTAGSE",
                                       "FPRTAGAS", "FALWRUSH", "FDATLAAP", "FSUBCOUN"};
    return !notEdited.contains(name);
}

bool Exec(const QString &sql, const QVariantMap &values, QSqlError *error)
{
    // Fails with a connection error, without touching DmdTarvoData, when no database is ready.
    if (!DatabaseReady(error))
        return false;
    return DmdTarvoData->execSql(sql, values, error);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Account numbers
// ---------------------------------------------------------------------------------------

void NotifyAccountsChanged()
{
    // The hook is optional, so this does nothing when none is set.
    if (AccountsChangedHook)
        AccountsChangedHook();
}

// The code must be exactly AccCodeLength characters long. Its first character is A–Z or a digit,
// every other character is a digit, and the digits must not all be zero. For a four-character
// code, "A012" passes, while "A000", "a012" and "A01B" fail.
bool IsValidAccountCode(QStringView Code)
{
    if (Code.size() != AccCodeLength)
        return false;
    const QChar first = Code.at(0);
    const bool letter = first.unicode() >= u'A' && first.unicode() <= u'Z';
    if (!letter && !IsNum(first))
        return false;
    int number = 0;
    // A leading letter is skipped, so only the digits build the number tested at the end.
    for (qsizetype i = letter ? 1 : 0; i < Code.size(); ++i) {
        if (!IsNum(Code.at(i)))
            return false;
        number = number * 10 + (Code.at(i).unicode() - u'0');
    }
    return number > 0;
}

QString AccountNumber(const QString &Code, int Sequence)
{
    // No padding is added. For example, code "A012" with sequence 3 gives "A0123", and with
    // sequence 12 it gives "A01212".
    return Code.trimmed() + QString::number(Sequence);
}

QString PadAccNmbr(const QString &Nmbr)
{
    // The stored key form: trimmed, then padded with spaces on the right to AccNmbrLength. The
    // FACCNMBR lookups in this file bind this form.
    return Nmbr.trimmed().leftJustified(AccNmbrLength, u' ');
}

bool SequenceFits(const QString &Code, int Sequence)
{
    // Both the sequence range and the length of the resulting number must hold. Because
    // AccountNumber does not pad, a longer code leaves room for fewer sequence digits.
    return Sequence >= 1 && Sequence <= MaxAccSequence &&
           AccountNumber(Code, Sequence).size() <= AccNmbrLength;
}

int NextAccountSequence(const QStringList &StoredSequences)
{
    // Texts that are not numbers are ignored, and an empty list gives 1. For example, {"9", "10",
    // "x"} gives 11.
    int highest = 0;
    for (const QString &s : StoredSequences) {
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        if (ok && n > highest)
            highest = n;
    }
    return highest + 1;
}

QString NoRoomForProfileMessage(const QString &Code)
{
    return QCoreApplication::translate(
               "Accounts", "No more Profiles fit under Account %1: the next Profile number would not "
                           "fit the 8-character Account Number. Please use another Account Number.")
        .arg(Code.trimmed());
}

bool GetAccNmr(bool NewRecord, const QString &Code, int &Sequence, QSqlError *error)
{
    // The preset value is what the caller is left with when no database is ready: 1 for a new
    // profile, 0 otherwise.
    Sequence = NewRecord ? 1 : 0;
    if (!DatabaseReady(error))
        return false;
    // The sequences are read as numbers: the highest of the stored two-character texts would
    // put "9" above "10".
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select FACCSEQT From HERD_ACCOUNT Where FACCCODE = :FACCCODE"));
    // The code is trimmed and upper-cased before the match, so "a012 " finds the rows stored under
    // "A012".
    q.bindValue(QStringLiteral(":FACCCODE"), Code.trimmed().toUpper());
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        return false;
    }
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString();
    // A new profile gets the highest stored sequence plus one; otherwise the highest itself is
    // returned. With stored "1", "2" and "10", a new profile gets 11 and an existing one 10. With
    // no rows, they get 1 and 0.
    Sequence = NextAccountSequence(stored) - (NewRecord ? 0 : 1);
    return true;
}

// Reports any error itself and then returns "", so callers must treat an empty result as a
// failure.
QString GetAccNmr(bool NewRecord, const QString &Code)
{
    int sequence = 0;
    QSqlError error;
    if (!GetAccNmr(NewRecord, Code, sequence, &error)) {
        ReportDbError(nullptr, NumberingFailure, error);
        return QString();
    }
    return QString::number(sequence);
}

// ---------------------------------------------------------------------------------------
// One profile
// ---------------------------------------------------------------------------------------

bool SameScreenFields(const THerdAccount &A, const THerdAccount &B)
{
    // Compares only the fields the screen edits. The sequence, the number, the two last-submission
    // keys (PrTagSe and PrTagAs), the last-application date and SubCoun are left out, so changes
    // to those alone never count as a change.
    return A.AccCode == B.AccCode && A.PinNmbr == B.PinNmbr && A.AdminID == B.AdminID &&
           A.AccName == B.AccName && A.Address == B.Address && A.City == B.City && A.State == B.State &&
           A.Zip == B.Zip && A.Phone == B.Phone && A.EMail == B.EMail && A.CorNmbr == B.CorNmbr &&
           A.DHIACod == B.DHIACod && A.FarmPre == B.FarmPre && A.AccBree == B.AccBree &&
           A.RegType == B.RegType && A.PedRqst == B.PedRqst && A.ReqCert == B.ReqCert &&
           A.NameOpt == B.NameOpt && A.NameParts == B.NameParts && A.Prefix == B.Prefix &&
           A.IDOption == B.IDOption && A.TagLEar == B.TagLEar && A.TagREar == B.TagREar &&
           A.TatLEar == B.TatLEar && A.TatREar == B.TatREar && A.FrzLSid == B.FrzLSid &&
           A.FrzRSid == B.FrzRSid && A.FarmLet == B.FarmLet && A.USDATag == B.USDATag &&
           A.OvPrTag == B.OvPrTag && A.TagSers == B.TagSers && A.TagAssn == B.TagAssn &&
           A.TypNmbr == B.TypNmbr;
}

bool ReadHerdAccount(const QString &Nmbr, THerdAccount &Account, QSqlError *error)
{
    // The profile is reset to the new-profile values and the error is cleared first. A missing row
    // then returns false with no error set, which callers tell apart from a failed query by the
    // error's type.
    Account = THerdAccount::NewProfile();
    if (error)
        *error = QSqlError();
    if (!DatabaseReady(error))
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select * From HERD_ACCOUNT Where FACCNMBR = :FACCNMBR"));
    q.bindValue(QStringLiteral(":FACCNMBR"), PadAccNmbr(Nmbr));
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        return false;
    }
    if (!q.next())
        return false;
    const QSqlRecord r = q.record();
    THerdAccount &a = Account;
    a.AccCode = Text(r, "FACCCODE");
    a.AccSeqt = Int(r, "FACCSEQT", 0);
    a.AccNmbr = Text(r, "FACCNMBR");
    a.PinNmbr = NumberText(r, "FPINNMBR");
    a.AdminID = NumberText(r, "FADMINID");
    a.AccName = Text(r, "FACCNAME");
    a.Address = Text(r, "FADDRESS");
    a.City = Text(r, "FACCCITY");
    a.State = Text(r, "FACCSTAT");
    a.Zip = Text(r, "FACCZIPC");
    a.Phone = Text(r, "FACCPHON");
    a.EMail = Text(r, "FACCEMAL");
    a.CorNmbr = Text(r, "FCORNMBR");
    a.DHIACod = Text(r, "FDHIACOD");
    a.FarmPre = Text(r, "FFARMPRE");
    a.AccBree = Int(r, "FACCBREE", 0);
    // These fallbacks apply to null or unreadable columns. Note that RegType, PedRqst and IDOption
    // do not fall back to 0, and the tattoo and freeze sides fall back to -1.
    a.RegType = Int(r, "FREGTYPE", 1);
    a.PedRqst = Int(r, "FPEDRQST", 2);
    a.ReqCert = Bool(r, "FREQCERT", false);
    a.NameOpt = Int(r, "FNAMEOPT", 0);
    a.NameParts = {Int(r, "FNAMEOP1", 0), Int(r, "FNAMEOP2", 0), Int(r, "FNAMEOP3", 0)};
    a.Prefix = Text(r, "FACCPREF");
    a.IDOption = Int(r, "FIDOPTON", 4);
    a.TagLEar = Bool(r, "FTAGLEAR", false);
    a.TagREar = Bool(r, "FTAGREAR", false);
    a.TatLEar = Int(r, "FTATLEAR", -1);
    a.TatREar = Int(r, "FTATREAR", -1);
    a.FrzLSid = Int(r, "FFRZLSID", -1);
    a.FrzRSid = Int(r, "FFRZRSID", -1);
    a.FarmLet = Text(r, "FFARMLET");
    a.USDATag = Bool(r, "FUSDATAG", false);
    a.OvPrTag = Bool(r, "FOVPRTAG", false);
    a.TagSers = Int(r, "FTAGSERS", 0);
    a.TagAssn = Int(r, "FTAGASSN", 0);
    a.TypNmbr = Text(r, "FTYPNMBR");
    a.PrTagSe = Text(r, "FPRTAGSE");
    a.PrTagAs = Text(r, "FPRTAGAS");
    const QVariant last = r.value(QStringLiteral("FDATLAAP"));
    // A null date stays an invalid QDateTime, which Columns turns back into a null value on the
    // next save.
    a.DatLaAp = last.isNull() ? QDateTime() : last.toDateTime();
    a.SubCoun = Int(r, "FSUBCOUN", 0);
    return true;
}

QString TAccountStatement::LogText() const
{
    // The statement with its bound values written in, for the log only.
    return SqlTextWithValues(Sql, Values);
}

TAccountStatement InsertAccountStatement(const THerdAccount &Account)
{
    // Null values are skipped, so those columns are left out of the insert entirely. For example,
    // a profile with no e-mail produces an insert that has no FACCEMAL column.
    TAccountStatement s;
    QStringList names;
    QStringList params;
    for (const auto &[name, value] : Columns(Account)) {
        if (value.isNull())
            continue; // empty values are left out
        names << name;
        params << u':' + name;
        s.Values.insert(name, value);
    }
    s.Sql = QStringLiteral("Insert Into HERD_ACCOUNT (") + names.join(QStringLiteral(", ")) +
            QStringLiteral(") Values (") + params.join(QStringLiteral(", ")) + u')';
    return s;
}

// Only the columns the screen edits, and only those whose value differs from the stored profile,
// are set. FALWRUSH is always set to 'N', so the SET list is never empty even when nothing has
// changed.
TAccountStatement UpdateAccountStatement(const THerdAccount &Stored, const THerdAccount &Now)
{
    TAccountStatement s;
    const auto before = Columns(Stored);
    const auto after = Columns(Now);
    QStringList sets;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const QString &name = after[i].first;
        if (!ScreenColumn(name))
            continue;
        const QVariant &value = after[i].second;
        const QVariant &old = before[i].second;
        // A change from null to a value, or from a value to null, counts as a change. Two nulls
        // count as equal, and two non-null values are compared directly.
        if (value.isNull() == old.isNull() && (value.isNull() || value == old))
            continue;
        sets << name + QStringLiteral(" = :") + name;
        s.Values.insert(name, value);
    }
    sets << QStringLiteral("FALWRUSH = 'N'");
    s.Sql = QStringLiteral("Update HERD_ACCOUNT Set ") + sets.join(QStringLiteral(", ")) +
            QStringLiteral(" Where FACCNMBR = :FACCNMBR");
    // The row is found by the stored profile's number, padded to the key form.
    s.Values.insert(QStringLiteral("FACCNMBR"), PadAccNmbr(Stored.AccNmbr));
    return s;
}

// ---------------------------------------------------------------------------------------
// The current account
// ---------------------------------------------------------------------------------------

void ResetAccFields()
{
    // The names and the breed start at -1, while most other numbers start at 0. HAccNmbr is
    // cleared so that no account counts as loaded.
    HAccNmbr.clear();
    NameOptn = NameOpt1 = NameOpt2 = NameOpt3 = -1;
    HBreeCod = -1;
    IDOption = 0;
    TagSerPr = 0;
    RegnType = 0;
    TagAssPr = 0;
    VPinNmbr = 0;
    VAdminID = 0;
    HPedRqst = 0;
    VSubCoun = 0;
    HTatLEar = HTatREar = HFrzLSid = HFrzRSid = -1;
    HTagLEar = HTagREar = false;
    OvrPrTag = false;
    AcReqCer = false;
    HAlwRush = false;
    NamePref.clear();
    VNPrefix.clear();
    VDHIACod.clear();
    VAccCode.clear();
    VAccName.clear();
    ATagType.clear();
    PriTagSe.clear();
    PriTagAs.clear();
    VFarmLet.clear();
    VCorNmbr.clear();
    VFarmPre.clear();
}

// An empty or non-numeric PIN or admin ID becomes 0 through toInt. The prefix fills both NamePref
// and VNPrefix, and HAlwRush is always cleared.
void AccountToCurrentValues(const THerdAccount &a)
{
    HBreeCod = a.AccBree;
    NameOptn = a.NameOpt;
    NameOpt1 = a.NameParts[0];
    NameOpt2 = a.NameParts[1];
    NameOpt3 = a.NameParts[2];
    IDOption = a.IDOption;
    TagSerPr = a.TagSers;
    RegnType = a.RegType;
    VPinNmbr = a.PinNmbr.toInt();
    VAdminID = a.AdminID.toInt();
    TagAssPr = a.TagAssn;
    HPedRqst = a.PedRqst;
    VSubCoun = a.SubCoun;
    HTatLEar = a.TatLEar;
    HTatREar = a.TatREar;
    HFrzLSid = a.FrzLSid;
    HFrzRSid = a.FrzRSid;
    OvrPrTag = a.OvPrTag;
    AcReqCer = a.ReqCert;
    HAlwRush = false;
    HTagLEar = a.TagLEar;
    HTagREar = a.TagREar;
    VDHIACod = a.DHIACod;
    VAccCode = a.AccCode;
    NamePref = a.Prefix;
    VNPrefix = a.Prefix;
    ATagType = a.TypNmbr;
    PriTagSe = a.PrTagSe;
    PriTagAs = a.PrTagAs;
    VAccName = a.AccName;
    VFarmLet = a.FarmLet;
    VCorNmbr = a.CorNmbr;
    VFarmPre = a.FarmPre;
}

void LoadSomeAccountValues(const QString &Nmbr)
{
    // Resetting first means a blank number, a missing profile or a failed read all leave cleared
    // values. An error is reported only when the query itself failed.
    ResetAccFields();
    if (Nmbr.trimmed().isEmpty())
        return;
    THerdAccount account;
    QSqlError error;
    if (!ReadHerdAccount(Nmbr, account, &error)) {
        if (error.type() != QSqlError::NoError)
            ReportDbError(nullptr, LoadFailure, error);
        return;
    }
    AccountToCurrentValues(account);
    // HAccNmbr is set only after the read succeeds, so it never names an account whose values were
    // not loaded.
    HAccNmbr = Nmbr.trimmed();
    // Both loaders empty their table first, so an account without rules or series never
    // keeps those of the account loaded before it.
    LoadTagAssignments(PadAccNmbr(Nmbr), TagAssPr);
    LoadTagSeries(PadAccNmbr(Nmbr), TagSerPr);
}

void AccToAppValues()
{
    // Each group is copied only when its flag is set; a group whose flag is off keeps its current
    // values.
    if (VAccSets) {
        VIDOptio = IDOption;
        VOvPTags = OvrPrTag;
        VLeftEar = HTagLEar;
        VRighEar = HTagREar;
        VLeftTat = HTatLEar;
        VRighTat = HTatREar;
        VLeftFrz = HFrzLSid;
        VRighFrz = HFrzRSid;
    }
    if (VRegSets) {
        VRegType = RegnType;
        VPedReqt = HPedRqst;
        VActRush = false;
    }
}

// ---------------------------------------------------------------------------------------
// Statements of the profile screen
// ---------------------------------------------------------------------------------------

bool DeleteAccount(const QString &Nmbr, QSqlError *error)
{
    // Removes only the profile row. It neither commits nor touches related tables.
    return Exec(QStringLiteral("Delete From HERD_ACCOUNT Where FACCNMBR = :FACCNMBR"),
                {{QStringLiteral("FACCNMBR"), PadAccNmbr(Nmbr)}}, error);
}

// Rows are matched by the padded old key and given the new number trimmed.
bool ReassignRecords(const QString &Table, const QString &OldNmbr, const QString &NewNmbr, QSqlError *error)
{
    // Table is one of the program's own table names, never user input.
    return Exec(
        QStringLiteral("Update ") + Table +
            QStringLiteral(" Set FACCNMBR = :NEWNMBR Where FACCNMBR = :OLDNMBR"),
        {{QStringLiteral("NEWNMBR"), NewNmbr.trimmed()}, {QStringLiteral("OLDNMBR"), PadAccNmbr(OldNmbr)}},
        error);
}

namespace {
// Rolls back everything since the last hardCommit and returns a failed outcome carrying the
// message and the error.
TAccountOutcome Failed(const QString &message, const QSqlError &error)
{
    DmdTarvoData->rollback();
    return {false, message, error, {}};
}
} // namespace

// The steps run in this order: tag series deleted, tag types and tag assignments detached by
// setting their key to null, pictures, applications and pending dams deleted, and finally the
// profile row. A failure at any step rolls back all of them.
TAccountOutcome DeleteAccountProfile(const QString &Nmbr)
{
    QSqlError error;
    if (!DatabaseReady(&error))
        return {false, DeleteFailure, error, {}};
    // Earlier work is ended first, so that a failure here undoes this delete only.
    DmdTarvoData->hardCommit();
    const QVariantMap key{{QStringLiteral("FACCNMBR"), PadAccNmbr(Nmbr)}};
    struct Step {
        const char *sql;
        const char *failure;
    };
    static const Step steps[] = {
        {"Delete From TAG_SERIES Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open TAG SERIES TABLE for Deleting Records."},
        {"Update TAG_TYPES Set FACCNMBR = Null Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open TAG TYPES TABLE for Deleting Records."},
        {"Update TAG_ASSIGNMENT Set FACCNMBR = Null Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open TAG ASSIGNMENT TABLE for Deleting Records."},
        // The pictures of the applications that go with the profile go too.
        {"Delete From SKETCH_PHOTOS Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open SKETCH_PHOTOS TABLE for Deleting Records."},
        {"Delete From APPLICATIONS Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open APPLICATIONS TABLE for Deleting Records."},
        {"Delete From PENDING_DAMS Where FACCNMBR = :FACCNMBR",
         "Errors trying to Open PENDING_DAMS TABLE for Deleting Records."},
    };
    for (const Step &step : steps)
        if (!Exec(QString::fromLatin1(step.sql), key, &error))
            return Failed(QString::fromLatin1(step.failure), error);
    if (!DeleteAccount(Nmbr, &error))
        return Failed(DeleteFailure, error);
    // A failed commit is reported with the connection's last error, since no statement error
    // exists at that point.
    if (!DmdTarvoData->hardCommit())
        return Failed(DeleteFailure, DmdTarvoData->database().lastError());
    // The log line is written only after the commit succeeds.
    TarvoLogWriteLn(
        QStringLiteral("Herd Account ") + Nmbr.trimmed() +
        QStringLiteral(" was DELETED with its Tag Series, Applications, Pictures and Pending Dams."));
    return {true, {}, {}, {}};
}

// The profile is taken by value and renumbered under its own AccCode. The steps are: commit
// earlier work, find the next sequence, insert the new row, move the rows of each ReassignedTables
// table to the new number, delete the old row, then commit.
TAccountOutcome ReassignAccountProfile(const QString &OldNmbr, THerdAccount Account, QString *NewNmbr)
{
    QSqlError error;
    if (!DatabaseReady(&error))
        return {false, SaveFailure, error, {}};
    DmdTarvoData->hardCommit();
    int sequence = 0;
    if (!GetAccNmr(true, Account.AccCode, sequence, &error))
        return Failed(NumberingFailure, error);
    // When the next number would be too long, nothing is written. The transaction is rolled back,
    // and the outcome carries only the Refusal text. With the 8-character limit the message names,
    // a seven-character code takes sequences 1 to 9 only.
    if (!SequenceFits(Account.AccCode, sequence)) {
        DmdTarvoData->rollback();
        TAccountOutcome refused;
        refused.Refusal = NoRoomForProfileMessage(Account.AccCode);
        return refused;
    }
    Account.AccSeqt = sequence;
    Account.AccNmbr = AccountNumber(Account.AccCode, sequence);
    // The new profile starts with SubCoun at 0, whatever the old profile held.
    Account.SubCoun = 0;
    const TAccountStatement insert = InsertAccountStatement(Account);
    if (!Exec(insert.Sql, insert.Values, &error))
        return Failed(SaveFailure, error);
    for (const QString &table : ReassignedTables)
        if (!ReassignRecords(table, OldNmbr, Account.AccNmbr, &error))
            return Failed(QStringLiteral("Errors trying to REASSIGN Records from ") + table +
                              QStringLiteral(" to ANOTHER ACCOUNT..."),
                          error);
    if (!DeleteAccount(OldNmbr, &error))
        return Failed(DeleteFailure, error);
    if (!DmdTarvoData->hardCommit())
        return Failed(SaveFailure, DmdTarvoData->database().lastError());
    // Written only after the commit: the insert with its values, then one line per moved table.
    QStringList lines{QStringLiteral("Herd Account Table was modified as follows:"), insert.LogText()};
    for (const QString &table : ReassignedTables)
        lines << QStringLiteral("Records from ") + table + QStringLiteral(" were REASSIGNED from ") +
                     OldNmbr.trimmed() + QStringLiteral(" to ") + Account.AccNmbr + QStringLiteral("...");
    TarvoLogWriteLines(lines);
    // NewNmbr is optional and is set only on success, with the unpadded new number.
    if (NewNmbr)
        *NewNmbr = Account.AccNmbr;
    return {true, {}, {}, {}};
}
