// The delivered database through the real embedded engine, on a fresh copy: every table's
// columns in order with their types, the keys, the reference rows and the one-row tables;
// and the loader of the association's delimited files and the table-emptying helper.
#include "TestSupport.h"

#include "ReferenceTables.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Named parameters handed to InputDelimitedFile for COUNTRIES, one per comma-separated field of a
// line. With five placeholders, a line with four or six fields is reported as "4 fields found, 5
// expected" or "6 fields found, 5 expected".
const QString CountryFields = QStringLiteral("(:COUN, :CODE, :ISO3, :ENAM, :SNAM)");
// Nine placeholders, one for each field of a MASTER_SIRES line in the stop-at-a-bad-line cases.
const QString SireFields = QStringLiteral("(:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, :LONG, :USER)");

// Turns the engine's numeric field-type code, sub-type and character length into the SQL spelling
// used in the expected lists, so 37 with length 100 gives "VARCHAR(100)" and 261 with sub-type 0
// gives "BLOB SUB_TYPE 0". Length is used only for CHAR and VARCHAR, and sub-type only for BLOB.
// Any code not listed falls through to "TYPE n", so an unexpected type makes a comparison fail
// visibly instead of being hidden.
QString TypeText(int type, int subType, int length)
{
    switch (type) {
    case 7:
        return "SMALLINT";
    case 8:
        return "INTEGER";
    case 12:
        return "DATE";
    case 14:
        return QString("CHAR(%1)").arg(length);
    case 16:
        return "BIGINT";
    case 27:
        return "DOUBLE PRECISION";
    case 35:
        return "TIMESTAMP";
    case 37:
        return QString("VARCHAR(%1)").arg(length);
    case 261:
        return QString("BLOB SUB_TYPE %1").arg(subType);
    // Reached for codes the expected lists never use.
    default:
        return QString("TYPE %1").arg(type);
    }
}

// "position name [domain ]type[ NOT NULL]" for each column of a table, in column order.
QStringList CatalogColumns(const QString &table)
{
    // Reads the catalog through the program's own connection, so the listing reflects what that
    // connection sees after the start-up statements it has run and committed.
    QSqlQuery q = DmdTarvoData->newQuery();
    // Each column is joined to its field source, which is either a user domain or a field the
    // engine generated. The NOT NULL flag is taken from the column first, then from the source,
    // then 0, so a constraint declared on either one shows. Sub-type and length are COALESCEd to 0
    // because they are null for types that have none, and TypeText then ignores them.
    q.prepare("SELECT RF.RDB$FIELD_POSITION, RF.RDB$FIELD_NAME, RF.RDB$FIELD_SOURCE, "
              "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), F.RDB$FIELD_TYPE, "
              "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
              "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
              "WHERE RF.RDB$RELATION_NAME = :TABLENAME ORDER BY RF.RDB$FIELD_POSITION");
    q.bindValue(":TABLENAME", table);
    // A failed query only warns and yields an empty list, which then fails the caller's comparison
    // with the expected columns.
    if (!q.exec())
        qWarning() << q.lastError().text();
    QStringList out;
    while (q.next()) {
        // Catalog names are trimmed because fixed-length catalog columns pad them with spaces.
        const QString source = q.value(2).toString().trimmed();
        QString text = QString("%1 %2 ").arg(q.value(0).toInt()).arg(q.value(1).toString().trimmed());
        // Sources beginning with RDB$ are the ones the engine generates for a column declared with
        // a plain type, so only real domains are written. For example, HERD_ACCOUNT's twelfth
        // column becomes "11 FACCEMAL VAR2_DOM VARCHAR(100)".
        if (!source.startsWith("RDB$"))
            text += source + ' ';
        text += TypeText(q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt());
        // A merged flag of 1 means the column or its domain refuses null.
        if (q.value(3).toInt() == 1)
            text += " NOT NULL";
        out << text;
    }
    return out;
}

// The rows of a table as "a|b|c" (values trimmed, null shown as <null>), in the given order
// (none: the order in which the table returns its rows).
QStringList Rows(const QString &table, const QString &columns, const QString &orderBy = {})
{
    QSqlQuery q = DmdTarvoData->newQuery();
    // The statement is built by plain concatenation, so callers can pass an expression such as
    // Count(*) as the columns, or a whole join as the table, as the layout test does.
    if (!q.exec("Select " + columns + " From " + table + (orderBy.isEmpty() ? "" : " Order By " + orderBy)))
        qWarning() << q.lastError().text();
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QString("<null>") : q.value(i).toString().trimmed());
        out << values.join('|');
    }
    return out;
}

// Row count as another connection sees it: only committed rows count.
int CommittedRows(const QString &table)
{
    // A second, separately named connection. It cannot see work the program's connection has not
    // committed, and that is what makes this count a check of commits.
    const QString name = QStringLiteral("committed-check");
    // Stays -1 when the open or the query fails, so any comparison with a real count fails.
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", name);
        db.setDatabaseName(TarvoDatabaseFile());
        db.setUserName("SYSDBA");
        db.setPassword("masterkey");
        // The character set matches what the program's data needs, so the count runs against the
        // same file under the same settings apart from the transaction.
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("Select Count(*) From " + table) && q.next())
                rows = q.value(0).toInt();
        }
        db.close();
    }
    // Runs only after the block above has destroyed db and q. Removing a connection while handles
    // to it are still alive makes Qt warn that it is still in use.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Passes straight through to DmdTarvoData->execSql. The tests read false as a refused statement
// and take the reason from error when a pointer is given.
bool Exec(const QString &sql, const QVariantMap &values = {}, QSqlError *error = nullptr)
{
    return DmdTarvoData->execSql(sql, values, error);
}

// Truncate lets a data row replace any file left by an earlier row. A failing QVERIFY or QCOMPARE
// here returns from this helper only; the test is still marked failed, but its caller carries on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Keeps only the dialogs DialogSeam recorded as errors, so tests can count error messages without
// counting any other kind of dialog.
QList<DialogSeam::Shown> Errors()
{
    QList<DialogSeam::Shown> out;
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        if (s.kind == DialogSeam::Kind::Error)
            out << s;
    return out;
}

// The lines of one of our reference files.
QStringList SourceLines(const QString &name)
{
    // Reads from the source tree's data folder, not the program folder, so the delivered database
    // is compared with the reference files it was loaded from.
    QStringList lines = QString::fromUtf8(ReadAll(TARVO_SOURCE_DIR "/data/" + name)).split('\n');
    // Drops empty strings, so a trailing newline or a blank line does not become an expected row.
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function: the seam is switched on and its record emptied, so Errors()
    // and shown() see only the current test's dialogs.
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
    }

    void everyTableIsThereAndNothingElse()
    {
        // Each test works on its own fresh copy of the delivered database, so inserts, DDL and
        // emptied tables never leak between tests.
        TempProgramFolder folder;
        folder.connect();
        QStringList user;
        QSqlQuery q = DmdTarvoData->newQuery();
        // A null or zero system flag selects user relations, and a null view BLR leaves out views.
        // ORDER BY 1 sorts the names so they can be compared with the alphabetical list below.
        QVERIFY(q.exec("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                       "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
        while (q.next())
            user << q.value(0).toString().trimmed();
        // The association's tables, and the program's own (submissions in progress, the versions
        // that checked a shared database, the locks of work that spans several commits).
        QCOMPARE(user, (QStringList{"APPLICATIONS",  "BREEDS",       "COUNTRIES",    "HERD_ACCOUNT",
                                    "IMPORTS",       "MASTER_SIRES", "PENDING_DAMS", "SCHEMA_CHECKED",
                                    "SKETCH_PHOTOS", "SUBMIT",       "SUBMIT_RUNS",  "TAG_ASSIGNMENT",
                                    "TAG_PICTURES",  "TAG_SERIES",   "TAG_TYPES",    "TARVO_LOCKS",
                                    "TQ_LANGUAGES",  "UPDATES_CTL",  "USER_OPTIONS", "USER_SIRES"}));
    }

    void columnsInOrder_data()
    {
        // Each row gives a table and its columns in order, without positions; columnsInOrder adds
        // the positions.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("HERD_ACCOUNT")
            << "HERD_ACCOUNT"
            << QStringList{"FACCCODE CHAR(6)",     "FACCSEQT CHAR(2)",     "FACCNMBR CHAR(8) NOT NULL",
                           "FPINNMBR INTEGER",     "FADMINID INTEGER",     "FACCNAME VARCHAR(30)",
                           "FADDRESS VARCHAR(30)", "FACCCITY VARCHAR(30)", "FACCSTAT CHAR(2)",
                           "FACCZIPC VARCHAR(30)", "FACCPHON VARCHAR(30)", "FACCEMAL VAR2_DOM VARCHAR(100)",
                           "FACCBREE INTEGER",     "FREGTYPE INTEGER",     "FREQCERT CHAR(1)",
                           "FNAMEOPT INTEGER",     "FNAMEOP1 INTEGER",     "FNAMEOP2 INTEGER",
                           "FNAMEOP3 INTEGER",     "FACCPREF VARCHAR(30)", "FFARMLET VARCHAR(30)",
                           "FIDOPTON INTEGER",     "FTAGLEAR CHAR(1)",     "FTAGREAR CHAR(1)",
                           "FTATLEAR INTEGER",     "FTATREAR INTEGER",     "FFRZLSID INTEGER",
                           "FFRZRSID INTEGER",     "FUSDATAG CHAR(1)",     "FPEDRQST INTEGER",
                           "FTAGSERS INTEGER",     "FTAGASSN INTEGER",     "FPRTAGSE CHAR(8)",
                           "FPRTAGAS CHAR(8)",     "FTYPNMBR CHAR(8)",     "FALWRUSH CHAR(1)",
                           "FCORNMBR VARCHAR(30)", "FDHIACOD VARCHAR(15)", "FFARMPRE VARCHAR(30)",
                           "FOVPRTAG CHAR(1)",     "FDATLAAP TIMESTAMP",   "FSUBCOUN INTEGER"};
        QTest::newRow("APPLICATIONS") << "APPLICATIONS"
                                      << QStringList{"FMNGMTID INTEGER",
                                                     "FACCNMBR CHAR(8)",
                                                     "FDATBIRT DATE",
                                                     "FBARNAME VARCHAR(30)",
                                                     "FUSDACOD VARCHAR(30)",
                                                     "FAMIDCOD VARCHAR(30)",
                                                     "FRFIDAIN VARCHAR(30)",
                                                     "FCOUNCOD CHAR(3)",
                                                     "FCALFSEX CHAR(1)",
                                                     "FREGSETS CHAR(1)",
                                                     "FREGTYPE INTEGER",
                                                     "FCALFCOL INTEGER",
                                                     "FNUMCALV INTEGER",
                                                     "FOPPTSEX CHAR(1)",
                                                     "FPEDREQT INTEGER",
                                                     "FSIREREG VARCHAR(30)",
                                                     "FACDAMID VARCHAR(30)",
                                                     "FDAMCTRY CHAR(3)",
                                                     "FDAMBARN VARCHAR(30)",
                                                     "FDAMBREE CHAR(2)",
                                                     "FBREETYP INTEGER",
                                                     "FSERDATE DATE",
                                                     "FDATISOK CHAR(1)",
                                                     "FPREVDAT DATE",
                                                     "FPREVSIR VARCHAR(30)",
                                                     "FAETTYPE INTEGER",
                                                     "FETFROZN CHAR(1)",
                                                     "FRECDATE DATE",
                                                     "FTRANDAT DATE",
                                                     "FRECIPID VARCHAR(30)",
                                                     "FRECCTRY CHAR(3)",
                                                     "FACTRUSH CHAR(1)",
                                                     "FREQCERT CHAR(1)",
                                                     "FACCSETS CHAR(1)",
                                                     "FIDOPTIO INTEGER",
                                                     "FTYPNMBR CHAR(6)",
                                                     "FLEFTEAR CHAR(1)",
                                                     "FRIGHEAR CHAR(1)",
                                                     "FLEFTTAT INTEGER",
                                                     "FRIGHTAT INTEGER",
                                                     "FLEFTFRZ INTEGER",
                                                     "FRIGHFRZ INTEGER",
                                                     "FNAMSETS CHAR(1)",
                                                     "FCALFNAM VARCHAR(50)",
                                                     "FCALFEXT VARCHAR(15)",
                                                     "FRANNAM1 VARCHAR(30)",
                                                     "FRANNAM2 VARCHAR(30)",
                                                     "FRANNAM3 VARCHAR(30)",
                                                     "FDATSUBM TIMESTAMP",
                                                     "FIMPSTRG CHAR(2)",
                                                     "FOVPTAGS CHAR(1)",
                                                     "FAPOLLED CHAR(1)",
                                                     "FACCHIST CHAR(1)",
                                                     "FREQGENT CHAR(1)",
                                                     "FREQBLAD CHAR(1)",
                                                     "FREQTCVM CHAR(1)",
                                                     "FREQCOCO BOOL_DOM CHAR(1)",
                                                     "FGENTEST SMLL_DOM SMALLINT",
                                                     "FATTTYPE CHR0_DOM CHAR(1)",
                                                     "FAPPISOK INTEGER",
                                                     "FREQBY BOOL_DOM CHAR(1)",
                                                     "FREQHP BOOL_DOM CHAR(1)",
                                                     "FINVIND BOOL_DOM CHAR(1)",
                                                     "FASPRDAT DATE_DOM DATE",
                                                     "FMLTSRFL BOOL_DOM CHAR(1)",
                                                     "FMLTDNFL BOOL_DOM CHAR(1)"};
        QTest::newRow("PENDING_DAMS") << "PENDING_DAMS"
                                      << QStringList{"FMNGMTID INTEGER NOT NULL", "FACCNMBR CHAR(8) NOT NULL",
                                                     "FDAMSUBM CHAR(1)", "FDAMDATE TIMESTAMP"};
        // Every column of this table comes from a domain, so each entry carries the domain name
        // before the type.
        QTest::newRow("SKETCH_PHOTOS") << "SKETCH_PHOTOS"
                                       << QStringList{"FATTNMBR STCY_DOM VARCHAR(3) NOT NULL",
                                                      "FACCNMBR ACCT_DOM CHAR(8) NOT NULL",
                                                      "FMNGMTID APPL_DOM INTEGER NOT NULL",
                                                      "FATTTYPE CHR0_DOM CHAR(1)",
                                                      "FATTDATE DATE_DOM DATE",
                                                      "FATTFILE VAR2_DOM VARCHAR(100)",
                                                      "FATTIMAG TAG_DOM BLOB SUB_TYPE 0"};
        QTest::newRow("TAG_TYPES") << "TAG_TYPES"
                                   << QStringList{"FTYPNMBR VARCHAR(6) NOT NULL",
                                                  "FDESCRIP VARCHAR(30)",
                                                  "FACCNMBR VARCHAR(8)",
                                                  "FTAGSIZE INTEGER",
                                                  "FTAGBACK INTEGER",
                                                  "FTAGFRNT INTEGER",
                                                  "FTAGCOLR INTEGER",
                                                  "FTAGCOUN INTEGER",
                                                  "FLB1LIN1 INTEGER",
                                                  "FLB1LIN2 INTEGER",
                                                  "FLB2LIN1 INTEGER",
                                                  "FLB2LIN2 INTEGER",
                                                  "FCUSTXT1 VARCHAR(30)",
                                                  "FCUSTXT2 VARCHAR(30)"};
        QTest::newRow("TAG_SERIES") << "TAG_SERIES"
                                    << QStringList{"FTAGNMBR CHAR(6)",          "FTAGDESC VARCHAR(30)",
                                                   "FACCNMBR CHAR(8)",          "FSTRMGID INTEGER",
                                                   "FENDMGID INTEGER",          "FSTRAMID DOUBLE PRECISION",
                                                   "FENDAMID DOUBLE PRECISION", "FISACTIV CHAR(1)"};
        QTest::newRow("TAG_ASSIGNMENT")
            << "TAG_ASSIGNMENT"
            << QStringList{"FASSNMBR CHAR(6)", "FASSDESC VARCHAR(30)", "FACCNMBR CHAR(8)", "FTYPNMBR CHAR(6)",
                           "FSTRMGID INTEGER", "FENDMGID INTEGER",     "FREGSTAT INTEGER", "FCALFSEX INTEGER",
                           "FANBULST INTEGER", "FANDAMST INTEGER"};
        QTest::newRow("TAG_PICTURES")
            << "TAG_PICTURES"
            << QStringList{"FTAGNMBR CHAR(3) NOT NULL", "FTAGDESC VARCHAR(30)", "FTAGIMAG BLOB SUB_TYPE 0"};
        QTest::newRow("USER_SIRES") << "USER_SIRES"
                                    << QStringList{"FSTUDCOD SMALLINT",    "FBREECOD CHAR(2)",
                                                   "FSIRECOD INTEGER",     "FREGNAAB VARCHAR(15)",
                                                   "FREGNUMB VARCHAR(15)", "FSIRCOUN CHAR(3)",
                                                   "FSHONAME VARCHAR(30)", "FLONNAME VARCHAR(30)",
                                                   "FUSENAME VARCHAR(30)", "FTRANSFR CHAR(1)"};
        QTest::newRow("MASTER_SIRES")
            << "MASTER_SIRES"
            << QStringList{"FSTUDCOD SMALLINT",    "FBREECOD CHAR(2)",     "FSIRECOD INTEGER",
                           "FREGNAAB VARCHAR(15)", "FREGNUMB VARCHAR(15)", "FSIRCOUN CHAR(3)",
                           "FSHONAME VARCHAR(30)", "FLONNAME VARCHAR(30)", "FUSENAME VARCHAR(30)"};
        QTest::newRow("BREEDS") << "BREEDS"
                                << QStringList{"FBREECOD CHAR(2) NOT NULL", "FBREECD2 VARCHAR(20)",
                                               "FBREECD3 VARCHAR(20)", "FBREEDES VARCHAR(30)"};
        QTest::newRow("COUNTRIES") << "COUNTRIES"
                                   << QStringList{"FCOUNCOD CHAR(3) NOT NULL", "FCODETWO CHAR(2)",
                                                  "FISO3166 VARCHAR(3)", "FCOUNNAM VARCHAR(50)",
                                                  "FSPANNAM VARCHAR(50)"};
        QTest::newRow("SUBMIT") << "SUBMIT"
                                << QStringList{"FACCNMBR CHAR(8) NOT NULL", "FACCCODE CODE_DOM CHAR(6)",
                                               "FSEQUENT INTEGER NOT NULL", "FSUBMDAT DATE",
                                               "FSUBTYPE INTEGER",          "FCHKUPDS CHAR(1)",
                                               "FBASNSIR CHAR(1)",          "FMISSTAG CHAR(1)",
                                               "FSUBFILE VARCHAR(100)",     "FSLIPPRT CHAR(1)",
                                               "FREADTXT VARCHAR(292)",     "FREAFILE VARCHAR(100)",
                                               "FAMDFILE VARCHAR(100)"};
        QTest::newRow("IMPORTS") << "IMPORTS"
                                 << QStringList{"FIMPNMBR INTEGER NOT NULL",  "FACCNMBR CHAR(8)",
                                                "FPRONAME INTEGER",           "FFILENAM VARCHAR(255)",
                                                "FIMPTYPE INTEGER",           "FDELPEND CHAR(1)",
                                                "FKEEPDUP INTEGER",           "FFLEXSET VARCHAR(100)",
                                                "FDELIMIT VARCHAR(10)",       "FDATEFOR INTEGER",
                                                "FDATEIMP DATI_DOM TIMESTAMP"};
        // Only the key is NOT NULL; the counters next to it are plain nullable integers.
        QTest::newRow("UPDATES_CTL") << "UPDATES_CTL" << QStringList{"FUPDTKEY INTEGER NOT NULL",
                                                                     "FLASTBLD INTEGER",
                                                                     "FLUPDATE DATE",
                                                                     "FSIRESMT INTEGER",
                                                                     "FBREEDMT INTEGER",
                                                                     "FCOUNTMT INTEGER",
                                                                     "FHLPDCMT INTEGER"};
        QTest::newRow("USER_OPTIONS")
            << "USER_OPTIONS"
            << QStringList{"FOPTSKEY CHAR(1) NOT NULL", "FHILIGHT CHAR(1)", "FCONFDEL CHAR(1)",
                           "FCONFCOM CHAR(1)",          "FMAXSCRN CHAR(1)", "FENTRTAB CHAR(1)"};
        QTest::newRow("TQ_LANGUAGES")
            << "TQ_LANGUAGES"
            << QStringList{"FLANGKEY SMLL_DOM SMALLINT NOT NULL", "FLANGDES VAR0_DOM VARCHAR(30)",
                           "FLANGTRA VAR0_DOM VARCHAR(30)", "FLANGSEL BOOL_DOM CHAR(1)"};
    }

    // Columns in the order the entry screen, the reference loads and the start-up checks
    // rely on, each with its type, its domain where the checks use domains, and NOT NULL.
    void columnsInOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        TempProgramFolder folder;
        folder.connect();
        QStringList expected;
        // Positions count from 0 with no gaps, so the first HERD_ACCOUNT entry must read "0
        // FACCCODE CHAR(6)" and a moved column fails both its own entry and the ones it displaced.
        for (int i = 0; i < columns.size(); ++i)
            expected << QString("%1 %2").arg(i).arg(columns.at(i));
        QCOMPARE(CatalogColumns(table), expected);
    }

    void domains()
    {
        TempProgramFolder folder;
        folder.connect();
        QSqlQuery q = DmdTarvoData->newQuery();
        // The underscore is escaped because an unescaped _ in LIKE matches any one character. TRIM
        // is needed because the padded name would otherwise not end in _DOM.
        QVERIFY(q.exec(
            "SELECT RDB$FIELD_NAME, RDB$FIELD_TYPE, COALESCE(RDB$FIELD_SUB_TYPE, 0), "
            "COALESCE(RDB$CHARACTER_LENGTH, 0) FROM RDB$FIELDS WHERE TRIM(RDB$FIELD_NAME) LIKE '%\\_DOM' "
            "ESCAPE '\\' ORDER BY 1"));
        QStringList found;
        while (q.next())
            found << q.value(0).toString().trimmed() + ' ' +
                         TypeText(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt());
        // Sorted by name through ORDER BY 1, so this list must stay alphabetical.
        QCOMPARE(found,
                 (QStringList{"ACCT_DOM CHAR(8)", "APPL_DOM INTEGER", "BOOL_DOM CHAR(1)", "CHR0_DOM CHAR(1)",
                              "CODE_DOM CHAR(6)", "DATE_DOM DATE", "DATI_DOM TIMESTAMP", "SMLL_DOM SMALLINT",
                              "STCY_DOM VARCHAR(3)", "TAG_DOM BLOB SUB_TYPE 0", "VAR0_DOM VARCHAR(30)",
                              "VAR2_DOM VARCHAR(100)"}));

        // Yes/no flags of the yes/no domain hold "Y", "N" or nothing.
        const QVariantMap app{{"ACC", "00123401"}, {"ID", 1}};
        // Null and "Y" are accepted and "X" is refused by the domain's check. The second insert
        // reuses the same account and id and is still accepted, so these statements test only the
        // flag.
        QVERIFY(Exec("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FREQBY) Values (:ACC, :ID, 'Y')", app));
        QVERIFY(Exec("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FREQBY) Values (:ACC, :ID, NULL)", app));
        QVERIFY(!Exec("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FREQBY) Values (:ACC, :ID, 'X')", app));
        // Undoes the inserts so the connection ends the test with no open work.
        DmdTarvoData->rollback();
    }

    // The statements the start-up checks run on every start must pass on the delivered file
    // and leave the layout as it is; the review's join must find its columns.
    void startupStatementsKeepTheLayout()
    {
        TempProgramFolder folder;
        folder.connect();
        // Snapshots of both tables taken before the statements, so the comparison afterwards
        // proves the statements moved nothing.
        const QStringList herd = CatalogColumns("HERD_ACCOUNT");
        const QStringList apps = CatalogColumns("APPLICATIONS");
        QSqlError error;
        // The type change sets FACCEMAL to the domain it already has. ALTER ... POSITION counts
        // from 1 while the catalog counts from 0, so Position 57 puts FREQCOCO where it already
        // sits, at catalog position 56 in the APPLICATIONS list; the same holds for 58 and 59.
        for (const QString &sql : {QString("ALTER TABLE HERD_ACCOUNT ALTER FACCEMAL TYPE VAR2_DOM"),
                                   QString("Alter Table APPLICATIONS Alter FREQCOCO Position 57"),
                                   QString("Alter Table APPLICATIONS Alter FGENTEST Position 58"),
                                   QString("Alter Table APPLICATIONS Alter FATTTYPE Position 59")}) {
            QVERIFY2(Exec(sql, {}, &error), qPrintable(sql + ": " + error.text()));
            // Each change is committed before the next statement runs and before the catalog is
            // read again.
            QVERIFY(DmdTarvoData->hardCommit());
        }
        QCOMPARE(CatalogColumns("HERD_ACCOUNT"), herd);
        QCOMPARE(CatalogColumns("APPLICATIONS"), apps);

        // The apostrophe in the name is passed as a bound value and comes back unchanged in the
        // joined row.
        QVERIFY(Exec("Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME) "
                     "Values ('001234', '01', :ACC, :NAME)",
                     {{"ACC", "00123401"}, {"NAME", "O'NEIL FARMS"}}));
        QVERIFY(Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN) "
                     "Values (7, 'HO', 8190, '007HO08190', '3123456789', 'CAN')"));
        QVERIFY(Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP) Values ('TT0001', 'Yellow Button')"));
        QVERIFY(Exec("Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FSIREREG, FTYPNMBR, FACCHIST) "
                     "Values (17, '00123401', '007HO08190', 'TT0001', 'N')"));
        // AND binds tighter than OR, so a sire matches on FREGNAAB alone, or on FREGNUMB only when
        // both numbers are non-empty. Here FSIREREG '007HO08190' equals FREGNAAB, and the row
        // gathers 001234, O'NEIL FARMS, CAN and Yellow Button from the three joins.
        QCOMPARE(Rows("APPLICATIONS A LEFT JOIN USER_SIRES S On (A.FSIREREG = S.FREGNAAB Or "
                      "A.FSIREREG = S.FREGNUMB And S.FREGNUMB <> '' And S.FREGNAAB <> '') "
                      "LEFT JOIN HERD_ACCOUNT H On H.FACCNMBR = A.FACCNMBR "
                      "LEFT JOIN TAG_TYPES T On T.FTYPNMBR = A.FTYPNMBR",
                      "A.FMNGMTID, H.FACCCODE, H.FACCNAME, S.FSIRCOUN, T.FDESCRIP"),
                 QStringList{"17|001234|O'NEIL FARMS|CAN|Yellow Button"});
        // Discards the inserts; the DDL above was already committed.
        DmdTarvoData->rollback();
    }

    void keysAndIndexes()
    {
        TempProgramFolder folder;
        folder.connect();
        // A dam, an account and an attachment slot exist once.
        const QVariantMap dam{{"ACC", "00123401"}, {"ID", 42}};
        // The second PENDING_DAMS insert differs only in FDAMSUBM and is refused, so the id
        // together with the account is unique.
        QVERIFY(Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:ID, :ACC, 'N')", dam));
        QVERIFY(
            !Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:ID, :ACC, 'Y')", dam));
        QVERIFY(Exec("Insert Into HERD_ACCOUNT (FACCNMBR) Values (:ACC)", dam));
        QVERIFY(!Exec("Insert Into HERD_ACCOUNT (FACCNMBR) Values (:ACC)", dam));
        // Slot '1' is refused the second time for the same application, while slot '2' for that
        // application is accepted.
        QVERIFY(
            Exec("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID) Values ('1', :ACC, :ID)", dam));
        QVERIFY(
            !Exec("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID) Values ('1', :ACC, :ID)", dam));
        QVERIFY(
            Exec("Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID) Values ('2', :ACC, :ID)", dam));
        // A resubmitted application is a pending copy of a submitted one under the same key.
        QVERIFY(Exec("Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST) Values (:ID, :ACC, 'Y')", dam));
        // The same id and account are accepted twice when FACCHIST differs, so APPLICATIONS has no
        // unique key on those two columns alone.
        QVERIFY(Exec("Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST) Values (:ID, :ACC, 'N')", dam));
        // Rolled back before the catalog query, which reads only index definitions.
        DmdTarvoData->rollback();

        QSqlQuery q = DmdTarvoData->newQuery();
        // Only single-segment indexes are listed, so a compound index that merely contains one of
        // the columns does not satisfy the check.
        QVERIFY(
            q.exec("SELECT TRIM(I.RDB$RELATION_NAME) || '.' || TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
                   "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                   "WHERE I.RDB$SEGMENT_COUNT = 1 AND I.RDB$RELATION_NAME IN ('USER_SIRES', 'TAG_TYPES')"));
        QStringList indexed;
        while (q.next())
            indexed << q.value(0).toString();
        for (const char *column : {"USER_SIRES.FREGNAAB", "USER_SIRES.FREGNUMB", "TAG_TYPES.FTYPNMBR"})
            QVERIFY2(indexed.contains(column), column);
    }

    // Table order is what widens a one-letter breed: the letter gives the last code starting with it.
    void breedsKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("H") << "H"
                           << "HO"
                           << "Holstein";
        QTest::newRow("J") << "J"
                           << "JE"
                           << "Jersey";
        QTest::newRow("G") << "G"
                           << "GU"
                           << "Guernsey";
        QTest::newRow("A") << "A"
                           << "AY"
                           << "Ayrshire";
        QTest::newRow("B") << "B"
                           << "BS"
                           << "Brown Swiss";
        QTest::newRow("W") << "W"
                           << "WW"
                           << "Red and White";
        QTest::newRow("M") << "M"
                           << "MS"
                           << "Milking Shorthorn";
    }
    void breedsKeepTheirOrder()
    {
        QFETCH(QString, letter);
        QFETCH(QString, code);
        QFETCH(QString, name);
        TempProgramFolder folder;
        folder.connect();
        // No ORDER BY, so this is the order in which the table returns its rows. It must equal the
        // line order of Breed.txt once each comma is turned into a bar.
        const QStringList rows = Rows("BREEDS", "FBREECOD, FBREECD2, FBREECD3, FBREEDES");
        QStringList expected = SourceLines("Breed.txt");
        expected.replaceInStrings(",", "|");
        QCOMPARE(rows, expected);

        QString last;
        int before = 0;
        // Keeps the last row starting with the letter and counts every such row. For "H" the last
        // one must be HO, and the count must be above 1, which shows that an earlier H code exists
        // and is passed over.
        for (const QString &row : rows)
            if (row.startsWith(letter)) {
                last = row;
                ++before;
            }
        QCOMPARE(last.section('|', 0, 0), code);
        QCOMPARE(last.section('|', 3), name);
        if (letter == "H")
            QVERIFY2(before > 1, "another H breed comes before HO");
    }

    void countries()
    {
        TempProgramFolder folder;
        folder.connect();
        // Rows are fetched by name and code, but both lists are sorted before the comparison, so
        // only content is checked against Count.txt and not order.
        const QStringList rows =
            Rows("COUNTRIES", "FCOUNCOD, FCODETWO, FISO3166, FCOUNNAM, FSPANNAM", "FCOUNNAM, FCOUNCOD");
        QStringList expected = SourceLines("Count.txt");
        expected.replaceInStrings(",", "|");
        QStringList sortedRows = rows;
        sortedRows.sort();
        expected.sort();
        QCOMPARE(sortedRows, expected);
        QVERIFY(rows.size() >= 200);

        for (const char *row :
             {"USA|US|840|United States|Estados Unidos", "CAN|CA|124|Canada|Canadá",
              "MEX|MX|484|Mexico|México", "ESP|ES|724|Spain|España", "ARG|AR|032|Argentina|Argentina",
              "NLD|NL|528|Netherlands|Países Bajos", "DES|DF|985|Destron|Destron", "YTE|YT|942|Ytex|Ytex",
              "SHA|SH|900|Shared|Shared"})
            QVERIFY2(rows.contains(row), qPrintable(row));
        QSet<QString> codes, numbers;
        for (const QString &row : rows) {
            const QStringList f = row.split('|');
            // The numeric code must be exactly three digits, leading zeros included, as in
            // Argentina's "032", which is why it is kept as text.
            QVERIFY2(QRegularExpression("^[0-9]{3}$").match(f.at(2)).hasMatch(), qPrintable(row));
            // Neither the three-letter code nor the numeric code may repeat across rows.
            QVERIFY2(!codes.contains(f.at(0)) && !numbers.contains(f.at(2)), qPrintable(row));
            // The fifth field, the Spanish name, must be present in every row.
            QVERIFY2(!f.at(4).isEmpty() && f.at(4) != "<null>", qPrintable(row));
            codes << f.at(0);
            numbers << f.at(2);
        }
        // Left for the add-country tool to add.
        for (const char *code : {"AZE", "SCG", "AFX"})
            QVERIFY2(!codes.contains(code), code);
    }

    void oneRowTables()
    {
        TempProgramFolder folder;
        folder.connect();
        // Values are shown as Rows formats them: trimmed text, with the date in the form
        // QVariant's toString gives.
        QCOMPARE(Rows("UPDATES_CTL", "FUPDTKEY, FLASTBLD, FLUPDATE, FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT"),
                 QStringList{"1|6118|2024-04-05|1|1|1|1"});
        QCOMPARE(Rows("USER_OPTIONS", "FOPTSKEY, FHILIGHT, FCONFDEL, FCONFCOM, FMAXSCRN, FENTRTAB"),
                 QStringList{"1|Y|Y|Y|Y|N"});
        QCOMPARE(Rows("TQ_LANGUAGES", "FLANGKEY, FLANGDES, FLANGTRA, FLANGSEL", "FLANGKEY"),
                 (QStringList{"1|English|Inglés|Y", "2|Spanish|Español|N"}));
        // Count(*) passed as the column list returns a single row, so an empty table reads as
        // {"0"}.
        for (const char *table : {"HERD_ACCOUNT", "APPLICATIONS", "PENDING_DAMS", "SUBMIT", "IMPORTS",
                                  "USER_SIRES", "TAG_TYPES", "TAG_SERIES", "TAG_ASSIGNMENT", "SKETCH_PHOTOS"})
            QVERIFY2(Rows(table, "Count(*)") == QStringList{"0"}, table);
    }

    // An update file in any of the forms it arrives in loads the same rows.
    void inputDelimitedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // Sorted by code because the check orders by FCOUNCOD, while each input lists ESP first.
        const QStringList three{"BEL|BE|056|Belgium|Bélgica", "CIV|CI|384|Côte d’Ivoire|Costa de Marfil",
                                "ESP|ES|724|Spain|España"};
        QTest::newRow("LF, UTF-8") << QByteArray("ESP,ES,724,Spain,España\n"
                                                 "BEL,BE,056,Belgium,Bélgica\n"
                                                 "CIV,CI,384,Côte d’Ivoire,Costa de Marfil\n")
                                   << three;
        // The same lines with CR LF endings and a leading byte-order mark must load as the same
        // three rows.
        QTest::newRow("CR LF, UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "ESP,ES,724,Spain,España\r\n"
                          "BEL,BE,056,Belgium,Bélgica\r\n"
                          "CIV,CI,384,Côte d’Ivoire,Costa de Marfil\r\n")
            << three;
        // Accented letters here are single bytes, not UTF-8 sequences, and must still load as the
        // same text.
        QTest::newRow("CR LF, Windows-1252") << QByteArray("ESP,ES,724,Spain,Espa\xF1"
                                                           "a\r\n"
                                                           "BEL,BE,056,Belgium,B\xE9"
                                                           "lgica\r\n"
                                                           "CIV,CI,384,C\xF4"
                                                           "te d\x92"
                                                           "Ivoire,Costa de Marfil\r\n")
                                             << three;
        // Blank lines are skipped, and a last line with no line end is still loaded.
        QTest::newRow("blank lines, no line end at the end")
            << QByteArray("\r\nESP,ES,724,Spain,España\r\n\r\nBEL,BE,056,Belgium,Bélgica\r\n"
                          "CIV,CI,384,Côte d’Ivoire,Costa de Marfil")
            << three;
        // A trailing empty field is stored as null, not as an empty string.
        QTest::newRow("empty field stored as null")
            << QByteArray("ESP,ES,724,Spain,\r\n") << QStringList{"ESP|ES|724|Spain|<null>"};
    }
    void inputDelimitedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        TempProgramFolder folder;
        folder.connect();
        const QString file = folder.file("CorvantaFiles/Count.tmp");
        WriteFile(file, bytes);

        // The table is emptied first, so the counts and rows compared below come only from the
        // file.
        QVERIFY(CleanTable("COUNTRIES"));
        QVERIFY(InputDelimitedFile("COUNTRIES", file, CountryFields));
        // A clean load shows no dialog of any kind.
        QCOMPARE(DialogSeam::shown().size(), 0);
        QVERIFY(!DmdTarvoData->inTransaction());
        // Counted from the second connection, so this passes only when the loaded rows were
        // committed and no transaction is left open.
        QCOMPARE(CommittedRows("COUNTRIES"), expected.size());
        QCOMPARE(Rows("COUNTRIES", "FCOUNCOD, FCODETWO, FISO3166, FCOUNNAM, FSPANNAM", "FCOUNCOD"), expected);
    }

    // The first line that does not load stops the load: it is reported, the lines before it
    // stay committed, the lines after it are not loaded.
    void inputDelimitedFileStopsAtABadLine_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("stud code not a number")
            << "MASTER_SIRES" << SireFields
            << QByteArray("7,HO,8190,007HO08190,3123456789,USA,TARVO ACE,TARVO ACE-ET,ACE\r\n"
                          "X7,HO,8191,007HO08191,3123456790,USA,TARVO BEN,TARVO BEN-ET,BEN\r\n"
                          "7,HO,8192,007HO08192,3123456791,USA,TARVO CAL,TARVO CAL-ET,CAL\r\n")
            << "Sires.tmp"
            << "conversion";
        QTest::newRow("too few fields") << "COUNTRIES" << CountryFields
                                        << QByteArray("ESP,ES,724,Spain,España\nBEL,BE,056,Belgium\n"
                                                      "USA,US,840,United States,Estados Unidos\n")
                                        << "Count.tmp"
                                        << "4 fields found, 5 expected";
        // Fields are split on every comma with no quoting, so "Korea, South" yields six fields.
        QTest::newRow("comma inside a name") << "COUNTRIES" << CountryFields
                                             << QByteArray("ESP,ES,724,Spain,España\n"
                                                           "KOR,KR,410,Korea, South,Corea del Sur\n"
                                                           "USA,US,840,United States,Estados Unidos\n")
                                             << "Count.tmp"
                                             << "6 fields found, 5 expected";
        // "9999" is four characters and FISO3166 is VARCHAR(3), so the engine refuses the value
        // and the reason contains "truncation".
        QTest::newRow("value longer than its column")
            << "COUNTRIES" << CountryFields
            << QByteArray("ESP,ES,724,Spain,España\n"
                          "ZZZ,ZZ,9999,Nowhere,Ninguna\n"
                          "USA,US,840,United States,Estados Unidos\n")
            << "Count.tmp"
            << "truncation";
    }
    void inputDelimitedFileStopsAtABadLine()
    {
        QFETCH(QString, table);
        QFETCH(QString, fields);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        TempProgramFolder folder;
        folder.connect();
        // The log is opened so the error is also written to VLogFile; it is closed before reading
        // so the text is on disk.
        TarvoLogOpenAppend();
        const QString file = folder.file("CorvantaFiles/" + fileName);
        WriteFile(file, bytes);
        QVERIFY(CleanTable(table));

        QVERIFY(!InputDelimitedFile(table, file, fields));

        // The message names the file without its folder.
        const QString message = "Errors trying to Load " + table + " TABLE from " + fileName + ".";
        QCOMPARE(Errors().size(), 1);
        const QString shown = Errors().first().text;
        QVERIFY2(shown.startsWith(message + "\nLine 2: "), qPrintable(shown));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY(!DmdTarvoData->inTransaction());
        QCOMPARE(CommittedRows(table), 1);
        TarvoLogClose();
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains(message));
        // A failed load leaves the update file in place.
        QVERIFY(QFile::exists(file));
    }

    void inputDelimitedFileWithoutTheFile()
    {
        TempProgramFolder folder;
        folder.connect();
        // No file is written and the table is not emptied, so the missing file is reported and the
        // delivered rows, more than 200, remain.
        QVERIFY(!InputDelimitedFile("COUNTRIES", folder.file("CorvantaFiles/Count.tmp"), CountryFields));
        QCOMPARE(Errors().size(), 1);
        QVERIFY(Errors().first().text.startsWith("Errors trying to Load COUNTRIES TABLE from Count.tmp.\n"));
        QVERIFY(CommittedRows("COUNTRIES") > 200);
    }

    void cleanTableEmptiesAndCommits()
    {
        TempProgramFolder folder;
        folder.connect();
        QVERIFY(CommittedRows("BREEDS") > 0);
        QVERIFY(CleanTable("BREEDS"));
        QVERIFY(DialogSeam::shown().isEmpty());
        QVERIFY(!DmdTarvoData->inTransaction());
        QCOMPARE(CommittedRows("BREEDS"), 0);
        // Only the named table is emptied; COUNTRIES keeps its rows.
        QVERIFY(CommittedRows("COUNTRIES") > 0);
    }

    void cleanTableReportsAFailure_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("unknown table") << "NO_SUCH_TABLE";
        // The name is followed by a WHERE clause. The test expects CleanTable to fail with one
        // error and COUNTRIES to keep every committed row, so the text is not run as a filtered
        // delete.
        QTest::newRow("not a table name") << "COUNTRIES WHERE FCOUNCOD = 'USA'";
    }
    void cleanTableReportsAFailure()
    {
        QFETCH(QString, table);
        TempProgramFolder folder;
        folder.connect();
        // Taken before the call, so an unknown or malformed name is shown to change nothing that
        // was committed.
        const int countries = CommittedRows("COUNTRIES");
        QVERIFY(!CleanTable(table));
        QCOMPARE(Errors().size(), 1);
        QVERIFY(Errors().first().text.startsWith("Errors trying to Open " + table +
                                                 " TABLE for Cleaning Table.\n"));
        QCOMPARE(CommittedRows("COUNTRIES"), countries);
    }
};

// Runs without a GUI application, so dialogs reach the tests only through DialogSeam.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
