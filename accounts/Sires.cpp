/*
 * Resolves sire codes (NAAB codes, registrations and 15-character ISO identifiers) against
 * USER_SIRES first and MASTER_SIRES second, and writes what it finds into shared global variables
 * that callers read after each call. The counting and finding helpers, and the add-a-sire sequence
 * (AddNewSire, then CheckMultiNaabSires, SearchSireInMaster and GrabMasterSireInfo), read and
 * write those same globals, so their call order matters. Every statement goes through Run with
 * bound values, and table names are only concatenated after IsSireTable accepts them. For the
 * grids, TSireIndex loads a whole table into memory with an uppercase search buffer per column and
 * lazily sorted row orders. The master index is cached and shared, and TSireListModel exposes the
 * matches page by page through fetchMore.
 */
#include "Sires.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/Identifiers.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>
#include <numeric>

namespace {
// FREGNAAB and FREGNUMB are VARCHAR(15): a longer value can neither equal nor be contained in
// one, and is never handed to the engine (which would refuse or cut it).
constexpr int KeyWidth = 15;

// An empty or over-long code is bound as a null string, so a comparison against it never holds and
// that side of the condition matches no row.
QVariant KeyValue(const QString &Value)
{
    return Value.isEmpty() || Value.size() > KeyWidth ? QVariant(QMetaType::fromType<QString>())
                                                      : QVariant(Value);
}

// Only these two names may be pasted into SQL text, because a table name cannot be bound as a
// parameter.
bool IsSireTable(const QString &Table)
{
    return Table == UserSiresTable || Table == MasterSiresTable;
}

// Builds an error of the same type the driver returns, so callers can report their own failures
// through ReportDbError in the same way.
QSqlError OwnError(const QString &text)
{
    return QSqlError(QString(), text, QSqlError::StatementError);
}

// The rows of a sire table that have no NAAB code.
const QString NoNaab = QStringLiteral("(FREGNAAB Is Null Or FREGNAAB = '' Or FREGNAAB = '000')");

// ReadRecord reads these columns by position 0 to 8. For the user table, FTRANSFR is appended as
// position 9.
const QString SireColumns = QStringLiteral(
    "FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, FLONNAME, FUSENAME");

// The positions used here must follow SireColumns. Column 9 is read only when the statement
// selected FTRANSFR.
TSireRecord ReadRecord(const QSqlQuery &q, bool WithTransfer)
{
    TSireRecord r;
    r.Stud = q.value(0).toString().trimmed();
    r.Breed = q.value(1).toString().trimmed();
    r.Bull = q.value(2).toString().trimmed();
    r.Naab = q.value(3).toString().trimmed();
    r.Reg = q.value(4).toString().trimmed();
    r.Country = q.value(5).toString().trimmed();
    r.Short = q.value(6).toString().trimmed();
    r.Long = q.value(7).toString().trimmed();
    r.User = q.value(8).toString().trimmed();
    if (WithTransfer)
        r.Transfr = q.value(9).toString().trimmed();
    return r;
}

// Runs a prepared statement with its values; false with the error.
bool Run(QSqlQuery &q, const QString &sql, const QVariantMap &values, QSqlError *error)
{
    // Precondition: error must be non-null, since every failure writes through it. Each call
    // replaces q with a fresh forward-only query from the data module.
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        *error = OwnError(QStringLiteral("No database connection."));
        return false;
    }
    q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        *error = q.lastError();
        return false;
    }
    // The map keys carry no colon. It is added here to match the ":NAME" placeholders in the SQL.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    if (!q.exec()) {
        *error = q.lastError();
        return false;
    }
    return true;
}

// The rows of Table whose registration or NAAB code is Code.
bool ReadSires(const QString &Table, const QString &Code, std::vector<TSireRecord> &Rows, QSqlError *error)
{
    Rows.clear();
    const bool user = Table == UserSiresTable;
    QSqlQuery q;
    const QString sql = "Select " + SireColumns + (user ? QStringLiteral(", FTRANSFR") : QString()) +
                        " From " + Table + " Where FREGNUMB = :REG Or FREGNAAB = :NAAB";
    // "000" is the stored value for "no NAAB code", so a code of "000" binds a null NAAB and does
    // not match those placeholder rows. It is still tried as a registration.
    if (!Run(q, sql, {{"REG", KeyValue(Code)}, {"NAAB", KeyValue(Code == u"000" ? QString() : Code)}}, error))
        return false;
    while (q.next())
        Rows.push_back(ReadRecord(q, user));
    return true;
}

// Orders candidate rows: those whose NAAB code is Key first (with an empty Key: the rows
// without NAAB code), then by NAAB code and registration, the rows without NAAB code last.
void PreferNaab(std::vector<TSireRecord> &Rows, const QString &Key)
{
    // Example with Key "7HO123": rows whose NAAB is 7HO123 come first, then other rows with a NAAB
    // code in code order, then rows without one. Ties fall back to registration, and stable_sort
    // keeps query order for full ties.
    std::stable_sort(Rows.begin(), Rows.end(), [&Key](const TSireRecord &a, const TSireRecord &b) {
        const QString na = SireNaab(a.Naab), nb = SireNaab(b.Naab);
        const bool ka = na == Key, kb = nb == Key;
        if (ka != kb)
            return ka;
        if (na.isEmpty() != nb.isEmpty())
            return !na.isEmpty();
        if (na != nb)
            return na < nb;
        return a.Reg < b.Reg;
    });
}

// Resets every global that LoadASire fills, so a failed look-up never leaves the previous sire's
// values behind.
void ClearResolvedSire()
{
    StuCod.clear();
    BreCod.clear();
    SirCod.clear();
    RegStr.clear();
    SirCty.clear();
    LonNam.clear();
    ShoNam.clear();
    UseNam.clear();
    CodStr.clear();
    SirFound = false;
}

// The user name is taken only when WithUserName is set. A stored "000" becomes an empty CodStr.
// The returned key is the expanded NAAB code when there is one, otherwise the registration.
QString TakeResolvedSire(const TSireRecord &r, bool WithUserName, QString *Label)
{
    StuCod = r.Stud;
    BreCod = r.Breed;
    SirCod = r.Bull;
    RegStr = r.Reg;
    SirCty = r.Country;
    LonNam = r.Long;
    ShoNam = r.Short;
    UseNam = WithUserName ? r.User : QString();
    CodStr = SireNaab(r.Naab);
    SirFound = true;
    if (Label)
        *Label = GetSireDescription(CodStr, RegStr, ShoNam, BreCod, LonNam, UseNam);
    return SireKey(CodStr.isEmpty() ? QString() : ExpandNAAB(CodStr), RegStr);
}

// Turns the conversion exception into false, so LoadASire falls back to treating the code as a
// NAAB code.
bool IsIsoIdentifier(const QString &Code)
{
    try {
        return IsValidIsoCode(Code);
    } catch (const EConvertError &) {
        return false;
    }
}

// Holds the rows of the last SearchSireInMaster call. MasterSireQuery and GrabMasterSireInfo read
// them from here.
std::vector<TSireRecord> &MasterQueryRows()
{
    static std::vector<TSireRecord> rows;
    return rows;
}

// Table is checked first because it goes into the SQL text. Unlike KeyValue, an empty Naab or Reg
// is bound as it is, and only an over-long one becomes null. On any failure the error is reported
// and 0 is returned, so 0 also means "could not count".
int CountSires(const QString &Naab, const QString &Reg, const QString &Table)
{
    if (!IsSireTable(Table))
        return 0;
    QSqlQuery q;
    QSqlError error;
    if (!Run(q,
             "Select Count(*) From " + Table + " Where FREGNAAB Containing :NAAB Or FREGNUMB Containing :REG",
             {{"NAAB", Naab.size() > KeyWidth ? QVariant(QMetaType::fromType<QString>()) : QVariant(Naab)},
              {"REG", Reg.size() > KeyWidth ? QVariant(QMetaType::fromType<QString>()) : QVariant(Reg)}},
             &error) ||
        !q.next()) {
        // When Run succeeded but no row came back, Run set no error, so the query's own last error
        // is reported instead.
        if (!error.isValid())
            error = q.lastError();
        ReportDbError(nullptr, "Errors trying to Open " + Table + " TABLE for Counting Sires.", error);
        return 0;
    }
    return q.value(0).toInt();
}
} // namespace

// ---------------------------------------------------------------------------------------
// Small rules
// ---------------------------------------------------------------------------------------

QString SireNaab(const QString &Stored)
{
    // A stored "000" is the placeholder for a sire without a NAAB code and is returned as empty.
    const QString naab = Stored.trimmed();
    return naab == u"000" ? QString() : naab;
}

QString NormalizeRegistration(const QString &Reg)
{
    // A 15-character registration has its first three characters (the country, as AddNewSire reads
    // it) dropped and leading zeroes stripped. For example, "USA000001234567" becomes "1234567".
    // Any other length is only trimmed.
    const QString reg = Reg.trimmed();
    return reg.size() == 15 ? StripLeadingZeroes(reg.mid(3)) : reg;
}

QString SireKey(const QString &Naab, const QString &Reg)
{
    // The NAAB code wins whenever it is present.
    return Naab.isEmpty() ? Reg : Naab;
}

// ---------------------------------------------------------------------------------------
// Resolution and look-ups
// ---------------------------------------------------------------------------------------

QString LoadASire(const QString &Code, QString *Label)
{
    // Order of look-up: an empty code or "UNK" returns at once. Otherwise the user list is
    // searched and its best row is taken. The master list is searched only when the user list had
    // no row, and there only a single exact match is accepted. Every failure returns the
    // normalized code with an "(Sire Unidentified)" label and SirFound left false.
    ClearResolvedSire();
    const auto setLabel = [Label](const QString &text) {
        if (Label)
            *Label = text;
    };
    if (Code.isEmpty()) {
        setLabel(QCoreApplication::translate("Sires", "(None Selected)"));
        return QString();
    }
    if (Code == u"UNK") {
        setLabel(QCoreApplication::translate("Sires", "(Sire Unknown)"));
        return QStringLiteral("UNK");
    }
    // An ISO identifier becomes its registration part. Anything else is expanded as a NAAB code,
    // and the result is matched against both FREGNUMB and FREGNAAB.
    const QString code =
        Code.size() == 15 && IsIsoIdentifier(Code) ? StripLeadingZeroes(Code.mid(3)) : ExpandNAAB(Code);
    const QString unidentified = QCoreApplication::translate("Sires", "(Sire Unidentified)");

    std::vector<TSireRecord> rows;
    QSqlError error;
    if (!ReadSires(UserSiresTable, code, rows, &error)) {
        ReportDbError(nullptr, "Errors trying to Open USER SIRES TABLE for Loading Sires Values.", error);
        setLabel(unidentified);
        return code;
    }
    if (!rows.empty()) {
        PreferNaab(rows, code);
        return TakeResolvedSire(rows.front(), true, Label);
    }
    if (!ReadSires(MasterSiresTable, code, rows, &error)) {
        ReportDbError(nullptr, "Errors trying to Open MASTER SIRES TABLE for Loading Sires Values.", error);
        setLabel(unidentified);
        return code;
    }
    // Several master rows with the same code cannot be told apart here, so none is chosen.
    if (rows.size() != 1) { // unknown, or ambiguous
        setLabel(unidentified);
        return code;
    }
    return TakeResolvedSire(rows.front(), false, Label);
}

// Returns "registration,NAAB" for the loaded sire, or only its name when NameOnly is set. An empty
// code gives "" or ",". A sire found with neither code gives "" unless the code was "UNK". With
// IsTheSire set, the loaded values are also copied into the V globals.
QString GetSireInfo(const QString &Code, bool IsTheSire, bool NameOnly)
{
    RegStr.clear();
    CodStr.clear();
    SirCty.clear();
    ShoNam.clear();
    UseNam.clear();
    if (Code.isEmpty())
        return NameOnly ? QString() : QStringLiteral(",");
    LoadASire(Code);
    if (IsTheSire) {
        VRegStrg = RegStr;
        VSireCty = SirCty;
        VShoName = ShoNam;
        VUseName = UseNam;
    }
    if (NameOnly)
        return UseNam.isEmpty() ? ShoNam : UseNam;
    if (!RegStr.isEmpty())
        return RegString(BreCod, SirCty, RegStr) + u',' + CodStr;
    if (!CodStr.isEmpty())
        return u',' + CodStr;
    if (Code == u"UNK")
        return QStringLiteral("UNK,");
    return QString();
}

// Only the NAAB side is expanded. The registration side is matched as given.
int GetSireCount(const QString &Code, const QString &Table)
{
    return CountSires(ExpandNAAB(Code), Code, Table);
}

int GetSireCountContaining(const QString &Code, const QString &Table)
{
    return CountSires(Code, Code, Table);
}

// "First 1 1" returns at most one row, so existence is just whether a row comes back. Both codes
// are bound through KeyValue, so an empty or "000" NAAB matches nothing.
bool FoundSire(const QString &Code, const QString &Table)
{
    if (!IsSireTable(Table) || Code.isEmpty())
        return false;
    const QString naab = SireNaab(ExpandNAAB(Code));
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, "Select First 1 1 From " + Table + " Where FREGNAAB = :NAAB Or FREGNUMB = :REG",
             {{"NAAB", KeyValue(naab)}, {"REG", KeyValue(Code)}}, &error)) {
        ReportDbError(nullptr, "Errors trying to Open " + Table + " TABLE for Finding Sires.", error);
        return false;
    }
    return q.next();
}

// True only when a user-list row matching Code has a master row with the same NAAB code and the
// same registration, after trimming and "000" normalization. User rows without a NAAB code are
// compared only with master rows that also lack one. All user rows are read before any master
// query is run.
bool IsSameSireInUserAndMasterList(const QString &Code)
{
    if (Code.isEmpty())
        return false;
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, "Select FREGNAAB, FREGNUMB From USER_SIRES Where FREGNAAB = :NAAB Or FREGNUMB = :REG",
             {{"NAAB", KeyValue(SireNaab(ExpandNAAB(Code)))}, {"REG", KeyValue(Code)}}, &error)) {
        ReportDbError(nullptr, "Errors trying to Open USER SIRES TABLE for Finding Sires.", error);
        return false;
    }
    std::vector<std::pair<QString, QString>> users;
    while (q.next())
        users.emplace_back(SireNaab(q.value(0).toString()), q.value(1).toString().trimmed());
    for (const auto &[naab, reg] : users) {
        QSqlQuery m;
        const QString sql =
            naab.isEmpty()
                ? "Select FREGNAAB, FREGNUMB From MASTER_SIRES Where FREGNUMB = :REG And " + NoNaab
                : QStringLiteral("Select FREGNAAB, FREGNUMB From MASTER_SIRES Where FREGNAAB = :NAAB");
        QVariantMap values;
        if (naab.isEmpty())
            values.insert("REG", KeyValue(reg));
        else
            values.insert("NAAB", KeyValue(naab));
        if (!Run(m, sql, values, &error)) {
            ReportDbError(nullptr, "Errors trying to Open MASTER SIRES TABLE for Finding Sires.", error);
            return false;
        }
        while (m.next())
            if (SireNaab(m.value(0).toString()) == naab && m.value(1).toString().trimmed() == reg)
                return true;
    }
    return false;
}

// Uses substring counts, so a partial code that appears inside any stored code also counts as a
// hit.
bool HasMultipleSireOrSireWithPartialId(const QString &Code)
{
    return GetSireCountContaining(Code, UserSiresTable) > 0 ||
           GetSireCountContaining(Code, MasterSiresTable) > 0;
}

// Sets RegNumb and RegNaab from the inputs and fills NaabCode, RegsCode and BreeCode from the best
// user-list row, preferring a row whose NAAB code equals the given one. Only USER_SIRES is
// searched. SireBred is also set when ItIsSire is true.
bool FindKeyFromSires(const QString &Naab, const QString &Reg)
{
    RegNumb = NormalizeRegistration(Reg);
    RegNaab = ExpandNAAB(Naab);
    NaabCode.clear();
    RegsCode.clear();
    BreeCode.clear();
    const QString naab = SireNaab(RegNaab);

    QString where;
    QVariantMap values;
    // In NAAB mode, or with no registration, only the NAAB code is searched, and an empty one
    // returns false without a query.
    if (IsNaab || RegNumb.isEmpty()) {
        if (naab.isEmpty())
            return false;
        where = QStringLiteral("FREGNAAB = :NAAB");
        values.insert("NAAB", KeyValue(naab));
    } else {
        where = QStringLiteral("FREGNUMB = :REG");
        values.insert("REG", KeyValue(RegNumb));
        if (!naab.isEmpty()) {
            where += QStringLiteral(" Or FREGNAAB = :NAAB");
            values.insert("NAAB", KeyValue(naab));
        }
    }
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, "Select FREGNAAB, FREGNUMB, FBREECOD From USER_SIRES Where " + where, values, &error)) {
        ReportDbError(nullptr, "Errors trying to Open USER SIRES TABLE for Finding Sires.", error);
        return false;
    }
    std::vector<TSireRecord> rows;
    while (q.next()) {
        TSireRecord r;
        r.Naab = q.value(0).toString().trimmed();
        r.Reg = q.value(1).toString().trimmed();
        r.Breed = q.value(2).toString().trimmed();
        rows.push_back(r);
    }
    if (rows.empty())
        return false;
    PreferNaab(rows, naab);
    RegsCode = rows.front().Reg;
    NaabCode = SireNaab(rows.front().Naab);
    BreeCode = rows.front().Breed;
    if (ItIsSire)
        SireBred = BreeCode;
    return true;
}

// Returns the count itself, not a flag. It is 0 for an empty registration, an unknown table or a
// failed query.
int MoreThanOne(const QString &Reg, const QString &Table)
{
    if (Reg.isEmpty() || !IsSireTable(Table))
        return 0;
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, "Select Count(*) From " + Table + " Where FREGNUMB = :REG", {{"REG", KeyValue(Reg)}},
             &error) ||
        !q.next()) {
        if (!error.isValid())
            error = q.lastError();
        ReportDbError(nullptr,
                      "Errors trying to Read Records from " + Table +
                          " Table for Finding More Than One Registration Number.",
                      error);
        return 0;
    }
    return q.value(0).toInt();
}

namespace {
// Empty until SetNaabChooser installs one. While it is empty, CheckMultiNaabSires never asks the
// user.
TNaabChooser &NaabChooser()
{
    static TNaabChooser chooser;
    return chooser;
}
} // namespace

void SetNaabChooser(TNaabChooser Chooser)
{
    NaabChooser() = std::move(Chooser);
}

// Works on the globals RegNumb, RegNaab and SireFile. It acts only when more than one row of
// SireFile has the registration. It gathers the distinct non-empty NAAB codes in code order, and
// IsInIt tells whether the current NAAB code is already one of them. Otherwise the chooser may
// replace RegNaab, and an empty choice keeps it.
void CheckMultiNaabSires(QWidget *Parent)
{
    IsInIt = false;
    if (RegNumb.isEmpty() || MoreThanOne(RegNumb, SireFile) <= 1)
        return;
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, "Select FREGNAAB From " + SireFile + " Where FREGNUMB = :REG Order by FREGNAAB",
             {{"REG", KeyValue(RegNumb)}}, &error)) {
        ReportDbError(Parent,
                      "Errors trying to Read Records from " + SireFile +
                          " Table for Finding More Than One Registration Number.",
                      error);
        return;
    }
    DupList.clear();
    while (q.next()) {
        const QString naab = SireNaab(q.value(0).toString());
        if (!naab.isEmpty() && !DupList.contains(naab))
            DupList << naab;
    }
    IsInIt = DupList.contains(SireNaab(RegNaab));
    if (IsInIt || DupList.isEmpty())
        return;
    if (!NaabChooser())
        return;
    const QString chosen = NaabChooser()(Parent, RegNumb, DupList, SireNaab(RegNaab));
    if (!chosen.isEmpty())
        RegNaab = chosen;
}

// Fills Values only for the placeholders the condition uses. Example: Naab "000" with Reg "123"
// gives "FREGNUMB = :REG And" plus the no-NAAB test, so a registration alone only matches rows
// without a NAAB code. With neither code, "1 = 0" matches no row.
QString SireCondition(const QString &Naab, const QString &Reg, QVariantMap &Values)
{
    const QString naab = SireNaab(Naab);
    if (!naab.isEmpty())
        Values.insert("NAAB", KeyValue(naab));
    if (!Reg.isEmpty())
        Values.insert("REG", KeyValue(Reg));
    if (!naab.isEmpty() && !Reg.isEmpty())
        return QStringLiteral("FREGNUMB = :REG And FREGNAAB = :NAAB");
    if (!naab.isEmpty())
        return QStringLiteral("FREGNAAB = :NAAB");
    if (!Reg.isEmpty())
        return "FREGNUMB = :REG And " + NoNaab;
    return QStringLiteral("1 = 0");
}

// error is optional and is reset first. A false return with no error set means no row matched, and
// a set error means the read failed. When several rows match, the first in NAAB and registration
// order is returned.
bool ReadSireRecord(const QString &Table, const QString &Naab, const QString &Reg, TSireRecord &Out,
                    QSqlError *error)
{
    QSqlError own;
    QSqlError &err = error ? *error : own;
    err = QSqlError();
    if (!IsSireTable(Table)) {
        err = OwnError(QStringLiteral("Invalid table name."));
        return false;
    }
    const bool user = Table == UserSiresTable;
    QVariantMap values;
    const QString where = SireCondition(Naab, Reg, values);
    QSqlQuery q;
    if (!Run(q,
             "Select " + SireColumns + (user ? QStringLiteral(", FTRANSFR") : QString()) + " From " + Table +
                 " Where " + where + " Order by FREGNAAB, FREGNUMB",
             values, &err))
        return false;
    if (!q.next())
        return false;
    Out = ReadRecord(q, user);
    return true;
}

// The rows are cleared first, so a failed or empty search leaves no stale rows. Unlike
// SireCondition, a registration alone matches master rows with any NAAB code. With neither code,
// the result is true with no rows, and GrabMasterSireInfo then sets TranSire false.
bool SearchSireInMaster()
{
    MasterQueryRows().clear();
    const QString naab = SireNaab(RegNaab);
    QString sql = "Select " + SireColumns + " From MASTER_SIRES ";
    QVariantMap values;
    if (!naab.isEmpty()) {
        sql += QStringLiteral("Where FREGNAAB = :NAAB");
        values.insert("NAAB", KeyValue(naab));
        if (!RegNumb.isEmpty()) {
            sql += QStringLiteral(" And FREGNUMB = :REG");
            values.insert("REG", KeyValue(RegNumb));
        }
        sql += QStringLiteral(" Order by FREGNAAB");
    } else if (!RegNumb.isEmpty()) {
        sql += QStringLiteral("Where FREGNUMB = :REG Order by FREGNUMB, FREGNAAB");
        values.insert("REG", KeyValue(RegNumb));
    } else {
        return true; // nothing to look for
    }
    QSqlQuery q;
    QSqlError error;
    if (!Run(q, sql, values, &error)) {
        ReportDbError(nullptr, "Errors trying to Open MASTER SIRES TABLE for Adding Sires to User List.",
                      error);
        return false;
    }
    while (q.next())
        MasterQueryRows().push_back(ReadRecord(q, false));
    return true;
}

const std::vector<TSireRecord> &MasterSireQuery()
{
    return MasterQueryRows();
}

// Copies the first master row into the add-sire globals. RegNaab takes the NAAB code as stored,
// without SireNaab, so a "000" stays "000".
void GrabMasterSireInfo()
{
    if (MasterQueryRows().empty()) {
        TranSire = false;
        return;
    }
    const TSireRecord &r = MasterQueryRows().front();
    RegNaab = r.Naab;
    RegNumb = r.Reg;
    Prefix = r.Stud;
    Breed = r.Breed;
    PostFix = r.Bull;
    Country = r.Country;
    ShorName = r.Short;
    LongName = r.Long;
    UserName = r.User;
    TranSire = true;
}

// Example: "CAN000012345678" gives CounCode "CAN" and RegNumb "12345678". Any other length keeps
// the registration and assumes "USA". Breed defaults to "HO". SireFile must be set before
// CheckMultiNaabSires, which reads it and may change RegNaab before SearchSireInMaster uses it.
void AddNewSire(const QString &Naab, const QString &Reg, QWidget *Parent)
{
    if (Reg.size() == 15) {
        RegNumb = StripLeadingZeroes(Reg.mid(3));
        CounCode = Reg.left(3);
    } else {
        RegNumb = Reg;
        CounCode = QStringLiteral("USA");
    }
    Country = CounCode;
    RegNaab = ExpandNAAB(Naab);
    RegsCode.clear();
    NaabCode.clear();
    Prefix.clear();
    PostFix.clear();
    ShorName.clear();
    LongName.clear();
    UserName.clear();
    Breed = QStringLiteral("HO");
    BreeCode = QStringLiteral("HO");
    NewSireRecord = true;
    SireFile = MasterSiresTable;
    CheckMultiNaabSires(Parent);
    if (SearchSireInMaster())
        GrabMasterSireInfo();
    else
        TranSire = false;
    IsDone = true;
}

// ---------------------------------------------------------------------------------------
// The in-memory index of a sire table
// ---------------------------------------------------------------------------------------

std::shared_ptr<TSireIndex> TSireIndex::Load(const QString &Table, QSqlError *error)
{
    // error is optional. Position c of the select fills Shown[c] and search column c, so the
    // select list must follow the numbering of Column.
    QSqlError own;
    QSqlError &err = error ? *error : own;
    if (!IsSireTable(Table)) {
        err = OwnError(QStringLiteral("Invalid table name."));
        return nullptr;
    }
    QSqlQuery q;
    if (!Run(q, "Select FREGNUMB, FREGNAAB, FSHONAME, FLONNAME, FUSENAME From " + Table, {}, &err))
        return nullptr;
    auto index = std::make_shared<TSireIndex>();
    while (q.next()) {
        Row row;
        // Each column's uppercase text is appended to one flat buffer, and the end offset is
        // pushed after each row. Mark reads row r as the range from Start[r] to Start[r + 1].
        for (int c = 0; c < ColumnCount; ++c) {
            row.Shown[c] = q.value(c).toString().trimmed();
            const QString upper = row.Shown[c].toUpper();
            TSearchColumn &column = index->m_search[size_t(c)];
            const char16_t *text = QStringView(upper).utf16();
            column.Chars.insert(column.Chars.end(), text, text + upper.size());
            column.Start.push_back(int(column.Chars.size()));
        }
        index->m_rows.push_back(std::move(row));
    }
    // A read error part-way through discards the whole index, so a partial table is never shown.
    if (q.lastError().isValid()) {
        err = q.lastError();
        return nullptr;
    }
    return index;
}

// Built on first use and cached per column in m_order. It is rebuilt when its length no longer
// equals the row count. Comparison is on the shown text, with ties broken by NAAB code and then
// registration. The returned reference points into the cache.
const std::vector<int> &TSireIndex::Order(Column C) const
{
    std::vector<int> &order = m_order[C];
    if (order.size() == m_rows.size())
        return order;
    order.resize(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this, C](int a, int b) {
        const Row &ra = m_rows[size_t(a)], &rb = m_rows[size_t(b)];
        for (Column k : {C, Naab, Reg}) {
            const int c = QString::compare(ra.Shown[k], rb.Shown[k]);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return order;
}

// Text must be uppercase and non-empty, because needle[0] is read. Rows already marked are
// skipped, so a second Mark call only tests the rest. Example: row "7HO123" at offsets 0 to 6 with
// text "HO1" (m = 3) tries positions 0 to 3 and hits at 1. A text longer than the row makes last
// smaller than begin, so nothing is tried.
void TSireIndex::Mark(Column C, const QString &Text, std::vector<char> &Hit) const
{
    const TSearchColumn &column = m_search[size_t(C)];
    const char16_t *chars = column.Chars.data();
    const char16_t *needle = QStringView(Text).utf16();
    const int m = int(Text.size());
    const char16_t first = needle[0];
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (Hit[r])
            continue;
        const int begin = column.Start[r], last = column.Start[r + 1] - m;
        for (int i = begin; i <= last; ++i) {
            if (chars[i] == first && std::equal(needle + 1, needle + m, chars + i + 1)) {
                Hit[r] = 1;
                break;
            }
        }
    }
}

// An empty text returns the whole sorted order. Otherwise the hits are taken in that order.
// Descending reverses after filtering, so ties are reversed too.
std::vector<int> TSireIndex::Search(const TSireListQuery &Query) const
{
    const Column names = Query.Names == TSireNames::LongNames   ? Long
                         : Query.Names == TSireNames::UserNames ? User
                                                                : Short;
    const Column sortBy = Query.SortBy == TSireSortBy::Registration ? Reg
                          : Query.SortBy == TSireSortBy::Naab       ? Naab
                                                                    : names;
    const std::vector<int> &order = Order(sortBy);
    const QString text = Query.Text.toUpper();
    std::vector<int> out;
    if (text.isEmpty()) {
        out = order;
    } else {
        // Which rows contain the text (in either column for NAAB/registration)...
        std::vector<char> hit(m_rows.size(), 0);
        switch (Query.SearchIn) {
        case TSireSearchIn::NaabOrRegistration:
            Mark(Naab, text, hit);
            Mark(Reg, text, hit);
            break;
        case TSireSearchIn::ShortName:
            Mark(Short, text, hit);
            break;
        case TSireSearchIn::LongName:
            Mark(Long, text, hit);
            break;
        case TSireSearchIn::UserName:
            Mark(User, text, hit);
            break;
        }
        // ... in the order asked for.
        for (int i : order)
            if (hit[size_t(i)])
                out.push_back(i);
    }
    if (Query.Descending)
        std::reverse(out.begin(), out.end());
    return out;
}

namespace {
// The cached master index is tied to the data module object and the database path it was loaded
// from.
struct MasterCache {
    std::shared_ptr<const TSireIndex> index;
    const TDmdTarvoData *module = nullptr;
    QString path;
};
MasterCache &masterCache()
{
    static MasterCache cache;
    return cache;
}
// A reload of the reference arrays follows the loading of newer reference tables.
const bool RegisteredWithReferenceArrays = [] {
    ReferenceArraysReloaded().push_back(&InvalidateMasterSireIndex);
    return true;
}();
} // namespace

// Reuses the cache while the module and the path are unchanged. A failed load stores null, so the
// next call tries again.
std::shared_ptr<const TSireIndex> MasterSireIndex(QSqlError *error)
{
    MasterCache &cache = masterCache();
    const QString path = DmdTarvoData ? DmdTarvoData->databasePath() : QString();
    if (cache.index && cache.module == DmdTarvoData && cache.path == path)
        return cache.index;
    cache.index = TSireIndex::Load(MasterSiresTable, error);
    cache.module = DmdTarvoData;
    cache.path = path;
    return cache.index;
}

void InvalidateMasterSireIndex()
{
    masterCache().index.reset();
}

// ---------------------------------------------------------------------------------------
// The grid model
// ---------------------------------------------------------------------------------------

TSireListModel::TSireListModel(const QString &Table, QObject *parent)
    : QAbstractTableModel(parent), m_table(Table)
{
}

// The master list uses the shared cached index, while the user table is reloaded on every call, so
// edits to it show at once. The model is reset even when loading fails, which leaves the grid
// empty. The header is refreshed because the name column's title follows Query.Names, and the
// error is reported only after the reset.
bool TSireListModel::ExecuteQuery(const TSireListQuery &Query, QWidget *ErrorParent)
{
    QSqlError error;
    std::shared_ptr<const TSireIndex> index =
        m_table == MasterSiresTable ? MasterSireIndex(&error) : TSireIndex::Load(m_table, &error);
    beginResetModel();
    m_names = Query.Names;
    m_index = index;
    m_matches = index ? index->Search(Query) : std::vector<int>();
    m_fetched = std::min<int>(PageSize, int(m_matches.size()));
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (!index) {
        const QString name =
            m_table == MasterSiresTable ? QStringLiteral("MASTER SIRES") : QStringLiteral("USER SIRES");
        ReportDbError(ErrorParent, "Errors trying to Open " + name + " TABLE for Listing Sires.", error);
        return false;
    }
    return true;
}

void TSireListModel::Clear()
{
    beginResetModel();
    m_index.reset();
    m_matches.clear();
    m_fetched = 0;
    endResetModel();
}

// Row indexes all matches, not just the fetched ones. Column 2 shows the long, user or short name
// according to the last query.
QString TSireListModel::Cell(int Row, int Column) const
{
    if (!m_index || Row < 0 || Row >= int(m_matches.size()))
        return QString();
    const TSireIndex::Row &r = m_index->row(m_matches[size_t(Row)]);
    switch (Column) {
    case 0:
        return r.Shown[TSireIndex::Reg];
    case 1:
        return r.Shown[TSireIndex::Naab];
    default:
        return r.Shown[m_names == TSireNames::LongNames   ? TSireIndex::Long
                       : m_names == TSireNames::UserNames ? TSireIndex::User
                                                          : TSireIndex::Short];
    }
}

QString TSireListModel::Registration(int Row) const
{
    return Cell(Row, 0);
}
QString TSireListModel::Naab(int Row) const
{
    return Cell(Row, 1);
}
QString TSireListModel::Name(int Row) const
{
    return Cell(Row, 2);
}

// Scans all matches, not only the fetched rows. Both codes must be equal when both are given,
// otherwise whichever one is given. A hit beyond the fetched rows fetches up to the end of its
// page, so the view can select it. For example, with a page size of 100, row 250 fetches rows up
// to 300, capped at the number of matches.
int TSireListModel::Locate(const QString &Reg, const QString &Naab)
{
    if (!m_index || (Reg.isEmpty() && Naab.isEmpty()))
        return -1;
    for (int i = 0; i < int(m_matches.size()); ++i) {
        const TSireIndex::Row &r = m_index->row(m_matches[size_t(i)]);
        const bool hit = !Reg.isEmpty() && !Naab.isEmpty()
                             ? r.Shown[TSireIndex::Reg] == Reg && r.Shown[TSireIndex::Naab] == Naab
                         : !Naab.isEmpty() ? r.Shown[TSireIndex::Naab] == Naab
                                           : r.Shown[TSireIndex::Reg] == Reg;
        if (!hit)
            continue;
        if (i >= m_fetched) {
            const int upTo = std::min<int>(int(m_matches.size()), (i / PageSize + 1) * PageSize);
            beginInsertRows({}, m_fetched, upTo - 1);
            m_fetched = upTo;
            endInsertRows();
        }
        return i;
    }
    return -1;
}

// Only the header titles depend on the language, so re-emitting headerDataChanged is enough.
void TSireListModel::Retranslate()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// A flat table whose visible length is the fetched rows only. fetchMore grows it.
int TSireListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_fetched;
}

int TSireListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

// Rows past m_fetched are refused even though Cell could read them. The tooltip repeats the cell
// text.
QVariant TSireListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fetched)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return Cell(index.row(), index.column());
    return {};
}

QVariant TSireListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The row header shows 1-based positions in the current match list.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return tr("REGISTRATION");
    case 1:
        return tr("NAAB CODE");
    case 2:
        return m_names == TSireNames::LongNames   ? tr("LONG NAME")
               : m_names == TSireNames::UserNames ? tr("USER NAME")
                                                  : tr("SHORT NAME");
    default:
        return {};
    }
}

bool TSireListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_fetched < int(m_matches.size());
}

// Adds at most one page per call, capped at the number of matches.
void TSireListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    const int upTo = std::min<int>(int(m_matches.size()), m_fetched + PageSize);
    if (upTo <= m_fetched)
        return;
    beginInsertRows({}, m_fetched, upTo - 1);
    m_fetched = upTo;
    endInsertRows();
}
