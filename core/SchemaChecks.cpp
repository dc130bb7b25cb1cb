#include "SchemaChecks.h"

#include "FaultPoint.h"
#include "OwnTables.h"
#include "ReferenceTables.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QWidget>

namespace {
// Object names in these statements are the program's own constants; catalogue look-ups bind
// the names as values.
QString Contact()
{
    return "Please contact CORVANTA ASSOCIATION " + QString(Corvanta::SupportPhone);
}

bool TableExists(const QString &table)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NAME");
    q.bindValue(":NAME", table);
    return q.exec() && q.next();
}

// 1-based position of a column, or 0 when the table has no such column.
int ColumnPosition(const QString &table, const QString &column)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TBL "
              "AND RDB$FIELD_NAME = :FLD");
    q.bindValue(":TBL", table);
    q.bindValue(":FLD", column);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt() + 1; // the catalogue counts from 0
}

// Runs one statement and commits; a failure shows the box and writes the log line.
bool ExecStep(const QString &sql, const QString &box, const QString &logLine)
{
    QSqlError error;
    const bool ok = DmdTarvoData->execSql(sql, {}, &error);
    if (ok) {
        // A start killed at any step leaves it done or undone; the next start goes on from there.
        FaultPoint("schema-executed");
        DmdTarvoData->hardCommit();
        FaultPoint("schema-committed");
    } else {
        DmdTarvoData->rollback();
        ErrorMessage(nullptr, box + " " + Contact());
        TarvoLogError(logLine, error.text().trimmed());
    }
    return ok;
}

void MoveColumn(const QString &table, const QString &column, int position)
{
    // Moving a column spends a metadata change: only when it is not where it belongs.
    if (ColumnPosition(table, column) == position)
        return;
    ExecStep("Alter Table " + table + " Alter " + column + " Position " + QString::number(position),
             "Field " + column + " Could NOT BE Moved!",
             "Errors trying to MOVE Field " + column + " to First Position in Table.");
}

struct ColumnStep {
    const char *table;
    const char *column;
    const char *domain;
    int position;                    // 0: none
    const char *initial;             // nullptr: none
    const char *purpose;             // words of the failure log line
    const char *createLog = nullptr; // a log line of its own
};

// Whether a column holds no value in some row.
bool HasNulls(const QString &table, const QString &column)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    return q.exec("Select First 1 1 From " + table + " Where " + column + " Is Null") && q.next();
}

// Adds a missing column: returns true when it was added. Its rows get their initial value before
// it is moved to its position, so a column still out of its position was added by a start killed
// before the step's end: its step is finished now (the rows it left without a value, the move).
bool ColumnCheck(const ColumnStep &step)
{
    const QString table = step.table, column = step.column;
    const int at = ColumnPosition(table, column);
    const QString fillBox = "Field " + column + " Could NOT BE Updated!";
    const QString fillLog =
        "Errors trying to UPDATE Field " + column + " for Double-checking Submission Files.";
    if (at > 0) {
        if (step.position > 0 && at != step.position) {
            if (step.initial && HasNulls(table, column))
                ExecStep("Update " + table + " set " + column + " = " + step.initial + " Where " + column +
                             " Is Null",
                         fillBox, fillLog);
            MoveColumn(table, column, step.position);
        }
        return false;
    }
    TarvoLogWriteLines(
        {"Field " + column + " DOES NOT exist in " + table + ". Proceed to create it.", QString()});
    const bool added = ExecStep(
        "Alter Table " + table + "\nAdd " + column + " " + step.domain,
        "Field " + column + " Could NOT BE created!",
        step.createLog ? QString(step.createLog)
                       : QString("Errors trying to CREATE Field %1 for %2.").arg(column, step.purpose));
    if (!added)
        return false;
    if (step.initial) {
        QSqlQuery q = DmdTarvoData->newQuery();
        if (q.exec("SELECT COUNT(*) AS APPNR\nFROM " + table) && q.next() && q.value(0).toInt() > 0) {
            q.finish();
            ExecStep("Update " + table + " set " + column + " = " + step.initial, fillBox, fillLog);
        }
    }
    if (step.position > 0)
        MoveColumn(table, column, step.position);
    return true;
}

// Whether the languages table holds no row at all (a start killed after creating it).
bool LanguagesTableEmpty()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    return q.exec("Select First 1 1 From TQ_LANGUAGES") && !q.next();
}

void CreateLanguagesTable()
{
    if (TableExists("TQ_LANGUAGES")) {
        // The table was made but a start killed before its rows were written: they are written
        // now. A table with rows is left as it is.
        if (!LanguagesTableEmpty())
            return;
        TarvoLogWriteLines({"Languages Table holds NO languages. Proceed to fill it.", QString()});
    } else {
        TarvoLogWriteLines({"Languages Table DOES NOT exist. Proceed to create it.", QString()});
        ExecStep(
            "CREATE TABLE TQ_LANGUAGES(FLANGKEY SMLL_DOM NOT NULL, FLANGDES VAR0_DOM, FLANGTRA VAR0_DOM, "
            "FLANGSEL BOOL_DOM)",
            "Table TQ_LANGUAGES Could NOT BE created!",
            "Errors trying to TQ_LANGUAGES TABLE for Inserting Languages.");
    }
    const struct {
        int key;
        const char *english, *spanish, *selected;
    } rows[] = {{1, "English", "Inglés", "Y"}, {2, "Spanish", "Español", "N"}};
    for (const auto &row : rows) {
        QSqlError error;
        if (!DmdTarvoData->execSql("Insert Into TQ_LANGUAGES (FLANGKEY, FLANGDES, FLANGTRA, FLANGSEL) Values "
                                   "(:ALANGAVL, :ALANDESC, :ALANTRAN, :ALANGSEL)",
                                   {{"ALANGAVL", row.key},
                                    {"ALANDESC", QString::fromUtf8(row.english)},
                                    {"ALANTRAN", QString::fromUtf8(row.spanish)},
                                    {"ALANGSEL", row.selected}},
                                   &error)) {
            ErrorMessage(nullptr, "Table TQ_LANGUAGES Could NOT BE Updated! " + Contact());
            TarvoLogError("Errors trying to UPDATE Table TQ_LANGUAGES for Inserting Languages.",
                          error.text().trimmed());
        }
    }
    DmdTarvoData->hardCommit();
}

void ReadSelectedLanguage()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (q.exec("Select FLANGKEY From TQ_LANGUAGES Where FLANGSEL = 'Y'") && q.next()) {
        ApplyLanguage(q.value(0).toInt());
        return;
    }
    ErrorMessage(nullptr, "NO LANGUAGES DEFINED ON TABLE...! " + Contact());
    TarvoLogWriteLn("NO Languages Defined on Table");
}

void WidenEmailColumn()
{
    // The declared width in characters (the byte length is four per character in UTF8).
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
              "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TBL AND "
              "R.RDB$FIELD_NAME = :FLD");
    q.bindValue(":TBL", "HERD_ACCOUNT");
    q.bindValue(":FLD", "FACCEMAL");
    if (!q.exec() || !q.next() || q.value(0).toInt() != 30)
        return;
    q.finish();
    ExecStep("ALTER TABLE HERD_ACCOUNT ALTER FACCEMAL TYPE VAR2_DOM", "Field FACCEMAL Could NOT BE Updated!",
             "Errors trying to Write HERD ACCOUNTS TABLE for correcting E-Mail Field.");
}

void CreateAttachmentsTable()
{
    if (TableExists("SKETCH_PHOTOS"))
        return;
    TarvoLogWriteLines({"Attachments Table DOES NOT exist. Proceed to create it.", QString()});
    ExecStep("CREATE TABLE SKETCH_PHOTOS(FATTNMBR STCY_DOM NOT NULL, FACCNMBR ACCT_DOM NOT NULL, FMNGMTID "
             "APPL_DOM NOT NULL, FATTTYPE CHR0_DOM, FATTDATE DATE_DOM, FATTFILE VAR2_DOM, FATTIMAG TAG_DOM)",
             "Table SKETCH_PHOTOS Could NOT BE created!",
             "Errors trying to CREATE SKETCH & PHOTOS TABLE for Inserting Images.");
}

bool ViewExists()
{
    return TableExists("APPREVIEW");
}

// How the review's view joins an application's sire.
const char *const SireJoin =
    "(A.FSIREREG = S.FREGNAAB Or A.FSIREREG = S.FREGNUMB And S.FREGNUMB <> '' And S.FREGNAAB <> '')";

// Whether the view would give a row with a sire's country: it has the column, and an
// application joins a user sire with a country under the view's own join condition. Asked of
// the tables rather than of the view, whose DISTINCT would sort every application of the file
// before the first row (a second at each start with 50,000 applications). The statements are
// freed on return: a prepared statement on the view would keep the engine from dropping it.
bool ViewHasSireCountries()
{
    if (ColumnPosition("APPREVIEW", "FSIRCOUN") == 0)
        return false;
    QSqlQuery q = DmdTarvoData->newQuery();
    return q.exec(QString("Select First 1 1 From APPLICATIONS A Join USER_SIRES S On ") + SireJoin +
                  " Where S.FSIRCOUN <> ''") &&
           q.next();
}

bool IndexExists(const QString &index)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NAME");
    q.bindValue(":NAME", index);
    return q.exec() && q.next();
}

// The user's indexes on APPLICATIONS whose only column is FACCHIST (whatever their names).
QStringList PendingFlagIndexes()
{
    QStringList names;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON "
              "S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = :TBL AND "
              "I.RDB$SEGMENT_COUNT = 1 AND S.RDB$FIELD_NAME = :FLD AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 "
              "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = "
              "I.RDB$INDEX_NAME)");
    q.bindValue(":TBL", "APPLICATIONS");
    q.bindValue(":FLD", "FACCHIST");
    if (q.exec())
        while (q.next())
            names << q.value(0).toString();
    return names;
}

// The indexes of APPLICATIONS: the key index serves every statement on one application. An
// index on FACCHIST alone is dropped: the optimizer combines it with the key index and walks
// every pending row for each of those statements. Logged only when something changes.
void CheckApplicationIndexes()
{
    const QString key = "APPLICATIONS_KEY";
    if (!IndexExists(key)) {
        TarvoLogWriteLines(
            {"Index " + key + " DOES NOT exist in APPLICATIONS. Proceed to create it.", QString()});
        ExecStep("CREATE INDEX " + key + " ON APPLICATIONS (FACCNMBR, FMNGMTID)",
                 "Index " + key + " Could NOT BE created!",
                 "Errors trying to CREATE Index " + key + " for Rating Applications.");
    }
    for (const QString &name : PendingFlagIndexes()) {
        TarvoLogWriteLines({"Index " + name + " slows down APPLICATIONS. Proceed to drop it.", QString()});
        // A name read from the catalogue, quoted as an identifier.
        QString quoted = name;
        quoted.replace('"', "\"\"");
        ExecStep("DROP INDEX \"" + quoted + "\"", "Index " + name + " Could NOT BE dropped!",
                 "Errors trying to DROP Index " + name + " for Rating Applications.");
    }
}

// A failed load is shown once per session; the file stays for the next start.
QSet<QString> &ReportedUpdateFailures()
{
    static QSet<QString> reported;
    return reported;
}
} // namespace

namespace {
// A database on a server is checked once per program version: the version that checked it is
// recorded in SCHEMA_CHECKED (one of the program's own tables).
QString CheckingVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(TARVO_VERSION_MAJOR)
        .arg(TARVO_VERSION_MINOR)
        .arg(TARVO_VERSION_PATCH)
        .arg(TARVO_VERSION_TWEAK);
}

bool CheckedByThisVersion()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    // A missing table (never checked) fails the prepare.
    const bool checked =
        q.prepare(QStringLiteral("Select Count(*) From SCHEMA_CHECKED Where FVERSION = :V")) &&
        (q.bindValue(QStringLiteral(":V"), CheckingVersion()), q.exec()) && q.next() &&
        q.value(0).toInt() > 0;
    if (!checked)
        DmdTarvoData->rollback(); // a missing table is no error
    return checked;
}

// On a server two computers may draw the same tag record code at once (GetNextTag reads the
// highest and adds one): unique keys make the second insert fail instead of storing the code
// twice. A key that cannot be made because codes are already stored twice is reported (box and
// log) at every start until the duplicates are gone.
void EnsureUniqueCodes()
{
    struct TKey {
        const char *Index, *Table, *Owner, *Code, *Where, *Key;
    };
    // A pending application's (account, management ID) pair is unique as well (submitted
    // copies share it): the key is null for submitted rows, and a unique key allows many nulls.
    static const TKey keys[] = {
        {"TAG_TYPES_UNIQUE_CODE", "TAG_TYPES", nullptr, "FTYPNMBR", nullptr, "(FTYPNMBR)"},
        {"TAG_SERIES_UNIQUE_CODE", "TAG_SERIES", "FACCNMBR", "FTAGNMBR", nullptr,
         "Computed By (Coalesce(FACCNMBR, '') || '|' || FTAGNMBR)"},
        {"TAG_ASSIGNMENT_UNIQUE_CODE", "TAG_ASSIGNMENT", "FACCNMBR", "FASSNMBR", nullptr,
         "Computed By (Coalesce(FACCNMBR, '') || '|' || FASSNMBR)"},
        {"APPLICATIONS_PENDING_KEY", "APPLICATIONS", "FACCNMBR", "FMNGMTID", "FACCHIST = 'N'",
         "Computed By (Case When FACCHIST = 'N' Then FACCNMBR || '|' || FMNGMTID End)"}};
    QStringList duplicates;
    for (const TKey &k : keys) {
        if (IndexExists(k.Index))
            continue;
        const QString owner =
            k.Owner ? QStringLiteral("Coalesce(%1, '')").arg(k.Owner) : QStringLiteral("''");
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.exec(
                QStringLiteral("Select %1, %2, Count(*) From %3%4 Group By 1, 2 Having Count(*) > 1")
                    .arg(owner, QString::fromLatin1(k.Code), QString::fromLatin1(k.Table),
                         k.Where ? QStringLiteral(" Where ") + QString::fromLatin1(k.Where) : QString()))) {
            TarvoLogError(QStringLiteral("Errors trying to Open %1 for Checking its Codes.").arg(k.Table),
                          q.lastError().text());
            DmdTarvoData->rollback();
            continue;
        }
        QStringList found;
        while (q.next())
            found << QStringLiteral("%1 %2%3 (%4 times)")
                         .arg(QString::fromLatin1(k.Table), q.value(1).toString().trimmed(),
                              q.value(0).toString().trimmed().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" of account ") + q.value(0).toString().trimmed(),
                              q.value(2).toString());
        q.finish();
        if (!found.isEmpty()) {
            duplicates << found;
            continue;
        }
        const QString columns = QString::fromLatin1(k.Key);
        QSqlError error;
        if (!DmdTarvoData->execSql(QStringLiteral("Create Unique Index %1 On %2 ").arg(k.Index, k.Table) +
                                       columns,
                                   {}, &error) ||
            !DmdTarvoData->hardCommit()) {
            DmdTarvoData->rollback();
            TarvoLogError(QStringLiteral("Errors trying to Create the unique index %1.").arg(k.Index),
                          error.text());
        }
    }
    DmdTarvoData->hardCommit();
    if (duplicates.isEmpty())
        return;
    TarvoLogError(QStringLiteral("Codes stored more than once:"), duplicates.join(QStringLiteral("\n")));
    ErrorMessage(nullptr, QCoreApplication::translate(
                              "SchemaChecks", "These codes are stored more than once; give each record "
                                              "its own code (until then two computers may draw the "
                                              "same code):") +
                              u'\n' + duplicates.join(u'\n'));
}

void RecordChecked()
{
    QSqlError error;
    DmdTarvoData->hardCommit();
    if (!DmdTarvoData->execSql(QStringLiteral("Insert Into SCHEMA_CHECKED (FVERSION) Values (:V)"),
                               {{QStringLiteral("V"), CheckingVersion()}}, &error) ||
        !DmdTarvoData->hardCommit()) {
        DmdTarvoData->rollback();
        TarvoLogError(QStringLiteral("Errors trying to Record the Database integrity test."), error.text());
    }
}
// The association's tables: one that answers no statement is reported by name and left as it
// is (its rows are the user's); the program's own are made again by EnsureOwnTables.
void ReportUnreadableTables()
{
    static const char *const tables[] = {
        "HERD_ACCOUNT",   "APPLICATIONS", "PENDING_DAMS", "SKETCH_PHOTOS", "TAG_TYPES",   "TAG_SERIES",
        "TAG_ASSIGNMENT", "TAG_PICTURES", "USER_SIRES",   "MASTER_SIRES",  "BREEDS",      "COUNTRIES",
        "SUBMIT",         "IMPORTS",      "UPDATES_CTL",  "USER_OPTIONS",  "TQ_LANGUAGES"};
    QStringList unreadable;
    for (const char *table : tables)
        if (TableCannotBeRead(QString::fromLatin1(table)))
            unreadable << QString::fromLatin1(table);
    DmdTarvoData->hardCommit();
    if (unreadable.isEmpty())
        return;
    for (const QString &table : std::as_const(unreadable))
        TarvoLogWriteLn("Table " + table + " CANNOT be read. It was left as it is.");
    ErrorMessage(nullptr, "Table(s) " + unreadable.join(", ") + " CANNOT be read! " + Contact());
}
} // namespace

void RunSchemaChecks()
{
    TarvoLogWriteLn("Database integrity test initiated.");
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        ErrorMessage(nullptr, "NO CONNECTION WITH DATABASE WAS ESTABLISHED...!");
        TarvoLogWriteLn("Database integrity test finalized.");
        return;
    }
    // On a server other programs share the database: one program at a time checks it (another
    // that starts together waits for it), and a database this version checked is left alone,
    // so that the review view is never rebuilt under another clerk's feet.
    struct TReleaseLocks {
        bool Held = false;
        ~TReleaseLocks()
        {
            if (Held && DmdTarvoData)
                DmdTarvoData->releaseLocks();
        }
    } release;
    if (DmdTarvoData->serverMode()) {
        // The lock and the record of the check are rows of the program's own tables.
        EnsureOwnTables();
        QSqlError error;
        release.Held = true;
        const bool held = DmdTarvoData->holdLock(QStringLiteral("SCHEMA CHECKS"), &error);
        if (held)
            EnsureUniqueCodes();
        if (!held || CheckedByThisVersion()) {
            if (error.type() != QSqlError::NoError)
                TarvoLogError(QStringLiteral("The Database integrity test is left to another program."),
                              error.text());
            ReadSelectedLanguage();
            DmdTarvoData->hardCommit();
            TarvoLogWriteLn("Database integrity test finalized.");
            return;
        }
    }
    const char *dc = "Double-checking Submission Files";
    CreateLanguagesTable();                                               // 1
    ReadSelectedLanguage();                                               // 2
    WidenEmailColumn();                                                   // 3
    ColumnCheck({"APPLICATIONS", "FREQCOCO", "BOOL_DOM", 57, "'N'", dc}); // 4
    ColumnCheck({"APPLICATIONS", "FGENTEST", "SMLL_DOM", 58, "0", dc});   // 5
    CreateAttachmentsTable();                                             // 6
    // 7: filled, then moved; a column still out of its position was left by a killed start.
    const bool codeAdded = ColumnCheck({"SUBMIT", "FACCCODE", "CODE_DOM", 0, nullptr, dc});
    if (codeAdded || ColumnPosition("SUBMIT", "FACCCODE") > 1) {
        if (codeAdded || HasNulls("SUBMIT", "FACCCODE"))
            ExecStep("Update SUBMIT Set FACCCODE = SUBSTRING(FACCNMBR FROM 1 FOR 6)" +
                         QString(codeAdded ? "" : " Where FACCCODE Is Null"),
                     "Field FACCCODE Could NOT BE Updated!",
                     "Errors trying to UPDATE Field FACCCODE for Double-checking Submission Files.");
        MoveColumn("SUBMIT", "FACCCODE", 1);
    }
    if (ColumnCheck({"APPLICATIONS", "FATTTYPE", "CHR0_DOM", 0, nullptr, "Inserting Images"})) // 8
        ExecStep("Update APPLICATIONS Set FATTTYPE = 'N'", "Field FATTTYPE Could NOT BE Updated!",
                 "Errors trying to UPDATE Field FATTTYPE for Inserting Images.");
    MoveColumn("APPLICATIONS", "FATTTYPE", 59);
    ColumnCheck({"APPLICATIONS", "FREQBY", "BOOL_DOM", 0, "'N'", dc});    // 9
    ColumnCheck({"APPLICATIONS", "FREQHP", "BOOL_DOM", 0, "'N'", dc});    // 10
    ColumnCheck({"APPLICATIONS", "FINVIND", "BOOL_DOM", 0, "'N'", dc});   // 11
    ColumnCheck({"APPLICATIONS", "FASPRDAT", "DATE_DOM", 0, "NULL", dc}); // 12
    ColumnCheck({"APPLICATIONS", "FMLTSRFL", "BOOL_DOM", 0, "'N'", dc});  // 13
    ColumnCheck({"APPLICATIONS", "FMLTDNFL", "BOOL_DOM", 0, "'N'", dc,
                 "Errors trying to  Field FMLTDNFL for Double-checking Submission Files."}); // 14
    RebuildAppReview();                                                                      // 15
    ColumnCheck({"IMPORTS", "FDATEIMP", "DATI_DOM", 0, nullptr, "checking Import Dates"});   // 16
    if (ViewExists() && !ViewHasSireCountries())                                             // 17
        RebuildAppReview();
    CheckApplicationIndexes();
    EnsureOwnTables();
    ReportUnreadableTables();
    DmdTarvoData->hardCommit();
    if (DmdTarvoData->serverMode())
        RecordChecked();
    TarvoLogWriteLn("Database integrity test finalized.");
}

bool RebuildAppReview()
{
    TarvoLogWriteLines({QString(100, '-'), "FIX APPLICATIONS TABLE ACCESS",
                        "Attempting to Fix/Repair APPLICATIONS Table on: " + LogTimestamp()});
    QSqlError error;
    bool ok = true;
    if (ViewExists() && !DmdTarvoData->execSql("Drop View APPREVIEW", {}, &error)) {
        DmdTarvoData->rollback();
        ReportDbError(nullptr, "Errors trying to DROP APPLICATIONS VIEW...", error);
        ok = false;
    }
    DmdTarvoData->hardCommit();
    const QString create = QString("CREATE VIEW APPREVIEW AS SELECT DISTINCT "
                                   "A.FAPPISOK, A.FMNGMTID, H.FACCCODE, H.FACCNAME, A.FDATBIRT, "
                                   "A.FBARNAME, A.FCOUNCOD, A.FUSDACOD, A.FAMIDCOD, A.FCALFNAM, "
                                   "A.FCALFSEX, A.FCALFCOL, A.FNUMCALV, A.FOPPTSEX, A.FREGTYPE, "
                                   "A.FACTRUSH, A.FREQCERT, A.FPEDREQT, A.FSIREREG, S.FSIRCOUN, "
                                   "A.FACDAMID, A.FDAMCTRY, A.FDAMBARN, A.FBREETYP, A.FSERDATE, "
                                   "A.FPREVDAT, A.FPREVSIR, A.FAETTYPE, A.FETFROZN, A.FRECDATE, "
                                   "A.FTRANDAT, A.FRECCTRY, A.FRECIPID, A.FIDOPTIO, T.FDESCRIP, "
                                   "A.FLEFTEAR, A.FRIGHEAR, A.FATTTYPE, A.FLEFTTAT, A.FRIGHTAT, "
                                   "A.FLEFTFRZ, A.FRIGHFRZ, A.FACCHIST, A.FDATSUBM, A.FRFIDAIN, "
                                   "A.FCALFEXT, A.FACCNMBR, A.FASPRDAT "
                                   "From APPLICATIONS A "
                                   "LEFT JOIN USER_SIRES S On %1 "
                                   "LEFT JOIN HERD_ACCOUNT H On H.FACCNMBR = A.FACCNMBR "
                                   "LEFT JOIN TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR")
                               .arg(SireJoin);
    if (!DmdTarvoData->execSql(create, {}, &error)) {
        DmdTarvoData->rollback();
        ReportDbError(nullptr, "Errors trying to CREATE a NEW APPLICATIONS VIEW...", error);
        ok = false;
    }
    DmdTarvoData->hardCommit();
    TarvoLogWriteLn("Attempt to Fix/Repair APPLICATIONS Table Terminated on: " + LogTimestamp());
    return ok;
}

void PerformPendingUpdates(QWidget *AForm, QWidget *APanel, QLabel *ALabel)
{
    struct Update {
        const char *file, *table, *fields, *stampColumn, *label, *logLine;
    };
    static const Update updates[] = {
        {"Sires.tmp", "MASTER_SIRES", "(:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, :LONG, :USER)",
         "FSIRESMT",
         QT_TRANSLATE_NOOP("SchemaChecks", "TARVO is Updating your System to the Latest Sires List."),
         "MASTER_SIRES TABLE has been Updated with the Latest Sires List."},
        {"Breed.tmp", "BREEDS", "(:BREE, :CODE, :SISC, :NAMS)", "FBREEDMT",
         QT_TRANSLATE_NOOP("SchemaChecks", "TARVO is Updating your System to the Latest Breeds List."),
         "BREEDS TABLE has been Updated with the Latest Breeds List."},
        {"Count.tmp", "COUNTRIES", "(:COUN, :CODE, :ISO3, :ENAM, :SNAM)", "FCOUNTMT",
         QT_TRANSLATE_NOOP("SchemaChecks", "TARVO is Updating your System to the Latest Countries List."),
         "COUNTRIES TABLE has been Updated with the Latest Countries List."},
    };
    const QString dir = CorDir.endsWith('/') ? CorDir : CorDir + "/";
    bool any = false;
    for (const Update &u : updates)
        any |= QFile::exists(dir + u.file) && !ReportedUpdateFailures().contains(u.file);
    if (!any || !DmdTarvoData || !DmdTarvoData->connected())
        return;
    if (APanel)
        APanel->show();
    if (AForm)
        AForm->repaint();
    for (const Update &u : updates) {
        const QString path = dir + u.file;
        if (!QFile::exists(path) || ReportedUpdateFailures().contains(u.file))
            continue;
        if (ALabel) {
            ALabel->setText(QCoreApplication::translate("SchemaChecks", u.label));
            ALabel->repaint();
        }
        // The version stamp that came with the file, recorded with the new rows.
        QVariant stamp;
        {
            QFile f(UpdateStampFile(path));
            bool ok = false;
            const qint64 value = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong(&ok) : 0;
            if (ok && value > 0)
                stamp = QString::number(value);
        }
        // The table is replaced all at once: on any failure the old rows stay.
        QSqlError error;
        DmdTarvoData->hardCommit();
        const bool cleared = DmdTarvoData->execSql(QString("Delete From ") + u.table, {}, &error);
        int rows = 0;
        bool loaded = cleared && LoadDelimitedRows(u.table, path, u.fields, &error, &rows);
        if (loaded && rows == 0) {
            // An empty file would leave the table empty.
            loaded = false;
            error = QSqlError(QString(), "The file holds no rows.", QSqlError::UnknownError);
        }
        const bool ok =
            loaded &&
            (stamp.isNull() ||
             DmdTarvoData->execSql(
                 QString("Update UPDATES_CTL Set %1 = :PSTAMP Where FUPDTKEY = 1").arg(u.stampColumn),
                 {{"PSTAMP", stamp}}, &error)) &&
            DmdTarvoData->hardCommit();
        if (!ok) {
            DmdTarvoData->rollback();
            ReportedUpdateFailures().insert(u.file);
            ReportDbError(AForm, QString("Errors trying to Load %1 TABLE from %2.").arg(u.table, u.file),
                          error);
            if (cleared && !loaded) {
                // The file itself is bad: it goes aside with its stamp, and the update check
                // fetches the table again.
                QFile::remove(RefusedUpdateFile(path));
                if (QFile::rename(path, RefusedUpdateFile(path)))
                    ReportedUpdateFailures().remove(u.file);
                QFile::remove(UpdateStampFile(path));
                TarvoLogWriteLines({QString("%1 was refused and kept as %2.")
                                        .arg(u.file, QFileInfo(RefusedUpdateFile(path)).fileName()),
                                    QString()});
            }
            continue;
        }
        QFile::remove(path);
        QFile::remove(UpdateStampFile(path));
        TarvoLogWriteLines({u.logLine, QString()});
    }
    if (APanel)
        APanel->hide();
    if (AForm)
        AForm->repaint();
}
