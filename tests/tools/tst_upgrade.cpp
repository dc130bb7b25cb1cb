// Taking over the previous generation's files: a format-5 and a format-4 fixture set upgraded
// into a fresh database (rows of every table, statuses as tarvoid-cli rate gives them, the
// report and its totals), a bad number or unknown format that changes nothing, a missing file
// that skips its group only, the user sires alone, and the screen.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "CliProcess.h"

#include "core/LogReportForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "tools/Upgrade.h"
#include "tools/UpgradesForm.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// Tests the upgrade that takes an older program's exported files, in format 5 or format 4, into
// the database, by calling PerformUpgrade and checking its TUpgradeResult and the stored rows, or
// by driving TFrmUpgrades through queued dialog answers. Each test gets a fresh connected
// temporary program folder from init(), with language 1 set, reference arrays loaded, the old
// program's path placed inside that folder and the log opened. cleanup() undoes all of this.
// Seed() puts one row in each of the seven tables listed here, so that a full run can be shown to
// replace them. Dump() snapshots those tables, so that a failed or partial run can be shown to
// leave them alone. CopyFolder() and ReplaceLine() build the input files from the fixture sets.
const QStringList Tables{"USER_SIRES",     "TAG_TYPES",    "HERD_ACCOUNT", "TAG_SERIES",
                         "TAG_ASSIGNMENT", "APPLICATIONS", "PENDING_DAMS"};

// Every row of every table the upgrade may change, in a fixed order.
QStringList Dump()
{
    QStringList all;
    for (const QString &t : Tables) {
        // Select * has no order, so the rows are sorted, and each table's name goes before its
        // rows; this way two snapshots compare equal only when the same rows sit in the same
        // tables.
        QStringList rows = QueryRows("Select * From " + t);
        rows.sort();
        all << t << rows;
    }
    return all;
}

// Copies only the files directly inside From and stops at the first copy that fails; QFile::copy
// also fails when the target file already exists.
bool CopyFolder(const QString &From, const QString &To)
{
    QDir().mkpath(To);
    for (const QFileInfo &f : QDir(From).entryInfoList(QDir::Files))
        if (!QFile::copy(f.filePath(), QDir(To).filePath(f.fileName())))
            return false;
    return true;
}

// Replaces line Line (1-based) of a fixture file.
bool ReplaceLine(const QString &File, int Line, const QByteArray &Text)
{
    QFile f(File);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Splitting on '\n' leaves the '\r' of each CRLF line in place; for example, "a\r\nb\r\n"
    // gives "a\r", "b\r" and a last empty element.
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    // Line must be at least 1; a number past the last element returns false and leaves the file
    // untouched.
    if (Line > lines.size())
        return false;
    // The '\r' is added back so the replaced line keeps the CRLF ending that the other lines still
    // carry.
    lines[Line - 1] = Text + '\r';
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(lines.join('\n')) > 0;
}

// Rows the tests start from: each table the upgrade may replace holds one.
void Seed()
{
    // Each seed value differs from every value in the fixtures, so after a full run its absence
    // proves that the table was replaced and not merged.
    QVERIFY(AddUserSire("011HO00001", "111111111", "SEEDSIRE"));
    QVERIFY(AddAccountRow("999999", 1));
    QVERIFY(AddApplication(77, "9999991"));
    QVERIFY(InsertRow("PENDING_DAMS", {{"FMNGMTID", 77}, {"FACCNMBR", "9999991"}, {"FDAMSUBM", "N"}}));
    QVERIFY(AddTagType("TT0009", "Seed type"));
    QVERIFY(InsertRow("TAG_SERIES", {{"FTAGNMBR", "TS0001"}, {"FACCNMBR", "9999991"}, {"FTAGDESC", "Seed"}}));
    QVERIFY(InsertRow("TAG_ASSIGNMENT", {{"FASSNMBR", "TA0001"}, {"FASSDESC", "Seed"}}));
}

// A click on a check box's own text (a click past it is no click).
void Click(QWidget *Box)
{
    // x = 8 lands near the left edge, on the box's indicator and text, rather than in the empty
    // width of the widget.
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
}

QString Fixture(const char *Set)
{
    // TARVO_SOURCE_DIR is a string literal joined at compile time with the fixture folder; Set
    // names a fixture set such as "v5" or "v4".
    return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/upgrade/") + QLatin1String(Set);
}
} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Dialogs go through the seam, which records each one in shown() and takes its answers
        // from setNextAnswer, so no message box waits for a user; clearing it drops anything left
        // over from the previous test.
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        ApplyLanguage(1);
        LoadReferenceArrays();
        // The old program's folder lies inside the temporary folder, and the screen test expects
        // the form's folder field to show this path.
        OldTarvoPath = m_folder->path() + "Tarvo2000/";
        TarvoLogOpenAppend();
    }
    void cleanup()
    {
        // Windows are closed while the log and the database folder still exist; resetting m_folder
        // afterwards releases the temporary folder.
        CloseTopLevelWindows();
        TarvoLogClose();
        m_folder.reset();
        // Language 1 is restored because userSiresAlone switches to 2, and later tests expect
        // English text.
        ApplyLanguage(1);
    }

    // The format-5 set: every table replaced by the rows the files give, the statuses those that
    // a later re-rating gives, the report with its sections and totals, the log in English.
    void fixtureSetFive()
    {
        // The seeded rows must be gone afterwards: none of them appears in the expected rows
        // below.
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // The empty options take over both groups, as the report's two sections show.
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        QVERIFY2(r.Errors.isEmpty(), qPrintable(r.Errors.join('\n')));
        QCOMPARE(r.Missing, QStringList());
        // 7 sires read and 5 rejected leave the 2 rows of USER_SIRES; 7 applications read and 3
        // rejected leave 4 inserted, which are the four APPLICATIONS rows below.
        QCOMPARE(QList<int>({r.SiresProcessed, r.SiresRejected, r.TagTypes, r.Accounts, r.Series, r.Groups,
                             r.AppsProcessed, r.AppsRejected, r.AppsInserted}),
                 QList<int>({7, 5, 2, 3, 3, 2, 7, 3, 4}));

        // The apostrophe in O'NEIL is stored unchanged, which shows that the text is not cut or
        // mangled by SQL quoting.
        QCOMPARE(QueryRows(
                     "Select FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, FLONNAME, "
                     "FUSENAME, FTRANSFR From USER_SIRES Order By FREGNAAB"),
                 QStringList({"1|HO|1591|001HO01591|922334919|USA|MALOR|OTTERHURST MALOR-ET|MALOR|Y",
                              "7|HO|55555|007HO55555|123456789|CAN|O'NEIL|ACME O'NEIL-ET|NEILY|N"}));
        QCOMPARE(
            QueryRows("Select * From TAG_TYPES Order By FTYPNMBR"),
            QStringList({"TT0001|Large Yellow Tags|<null>|3|1|2|1|1|0|1|11|12|FARM A|B",
                         "TT0002|A description far longer than|<null>|2|0|1|0|0|2|3|4|5|<null>|<null>"}));
        // The first address is cut to the column's 30 characters, and the report names it with its
        // full text; "Peña" shows that non-ASCII text survives.
        QCOMPARE(
            QueryRows(
                "Select FACCCODE, FACCSEQT, FACCNMBR, FPINNMBR, FADMINID, FACCNAME, FADDRESS, FACCCITY, "
                "FACCSTAT, FACCZIPC, FACCPHON, FACCBREE, FREGTYPE, FREQCERT, FNAMEOPT, FNAMEOP1, FACCPREF, "
                "FFARMLET, FIDOPTON, FTAGLEAR, FTAGREAR, FTATLEAR, FFRZLSID, FFRZRSID, FUSDATAG, FPEDRQST, "
                "FTAGSERS, FTAGASSN, FTYPNMBR, FALWRUSH, FCORNMBR, FDHIACOD, FFARMPRE, FOVPRTAG, "
                "FDATLAAP, FSUBCOUN From HERD_ACCOUNT Order By FACCNMBR"),
            QStringList(
                {"123456|1|1234561|1234|<null>|O'Neil Dairy|12345 County Road Double U, Bu|Madison|WI|"
                 "537031234|6085550101|1|1|N|1|1|ONEIL|<null>|4|Y|N|-1|-1|-1|Y|2|1|3|<null>|Y|C123|12345678|"
                 "00ABCDE|N|2023-01-01T00:00:00.000|0",
                 "123456|2|1234562|<null>|<null>|Second Herd|1 Main St|Verona|WI|53593|6085550199|0|2|Y|"
                 "0|0|<null>|<null>|0|Y|Y|-1|-1|-1|N|1|0|0|<null>|N|<null>|<null>|<null>|Y|<null>|0",
                 "A00001|1|A000011|9100|77|Peña Farms|Ruta "
                 "5|Salto|TX|75001|<null>|1|1|N|0|0|PENA|PF|7|Y|Y|-1|2|"
                 "3|N|2|2|1|TT0002|N|<null>|<null>|<null>|N|<null>|0"}));
        // The ID columns are read through a BigInt cast so each row's text shows the full 15-digit
        // numbers; the shared series has a null account and sorts first.
        QCOMPARE(
            QueryRows("Select FTAGNMBR, FACCNMBR, FTAGDESC, FSTRMGID, FENDMGID, Cast(FSTRAMID As BigInt), "
                      "Cast(FENDAMID As BigInt), FISACTIV From TAG_SERIES Order By FACCNMBR, FTAGNMBR"),
            QStringList({"TS0001|<null>|Shared series|1|100|840003000001001|840003000001100|Y",
                         "TS0001|1234561|Series One|1|500|840003000000001|840003000000500|Y",
                         "TS0002|1234561|Series Two|501|900|840003000000501|840003000000900|Y"}));
        QCOMPARE(QueryRows("Select * From TAG_ASSIGNMENT Order By FACCNMBR"),
                 QStringList({"TA0001|Shared rule|<null>|TT0002|1|999999|1|0|0|0",
                              "TA0001|Heifers|1234561|TT0001|1|999999|3|1|0|0"}));
        QCOMPARE(
            QueryRows(
                "Select FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FCALFSEX, FREGSETS, FREGTYPE, FPEDREQT, "
                "FSIREREG, FACDAMID, FDAMBREE, FBREETYP, FAETTYPE, FACTRUSH, FREQCERT, FACCSETS, FIDOPTIO, "
                "FTYPNMBR, FLEFTEAR, FRIGHEAR, FNAMSETS, FCALFNAM, FCALFEXT, FIMPSTRG, FOVPTAGS, FAPOLLED, "
                "FDATISOK, FACCHIST, FLEFTTAT, FRIGHTAT, FLEFTFRZ, FRIGHFRZ From APPLICATIONS Order By "
                "FMNGMTID"),
            QStringList({"101|1234561|2024-01-01|Daisy|F|Y|1|2|001HO01591|1234|HO|0|-1|Y|N|Y|4|TT0001|Y|N|Y|"
                         "<null>|<null>|20|N|Y|Y|N|-1|-1|-1|-1",
                         "102|1234561|2024-01-01|O'NEIL|M|Y|1|2|007HO55555|CM101|HO|2|1|Y|Y|N|4|TT0001|Y|N|Y|"
                         "<null>|-ETS|20|N|Y|Y|N|0|0|0|0",
                         "201|1234562|2024-01-01|<null>|F|N|2|1|001JE01011|1234|JE|0|-1|N|Y|Y|0|<null>|Y|Y|N|"
                         "HAND NAMED|<null>|20|N|N|Y|N|-1|-1|-1|-1",
                         // Follows its account (freeze brands, ID option 7): the account's four
                         // columns, not the record's zeros.
                         "301|A000011|2024-01-09|<null>|F|Y|1|2|<null>|<null>|HO|0|-1|N|N|Y|7|TT0001|Y|Y|Y|<"
                         "null>|<null>|"
                         "21|Y|Y|Y|N|-1|-1|2|3"}));
        // The seeded pending dam for application 77 is gone; each remaining row pairs an account
        // with one of the inserted applications.
        QCOMPARE(
            QueryRows("Select FACCNMBR, FMNGMTID, FDAMSUBM From PENDING_DAMS Order By FACCNMBR, FMNGMTID"),
            QStringList({"1234561|101|N", "1234562|201|N", "A000011|301|N"}));

        // The statuses are those every later re-rating gives.
        const QString statuses =
            "Select FACCNMBR, FMNGMTID, FAPPISOK From APPLICATIONS Order By FACCNMBR, FMNGMTID";
        // The statuses the upgrade stored are kept, so they can be compared after the tools
        // command line re-rates every application.
        const QStringList stored = QueryRows(statuses);
        // The test's connection is dropped while the separate process rates the database, then
        // reopened to read the result.
        DmdTarvoData->disconnect();
        const TCliRun rate = RunToolsCli({"rate"});
        QCOMPARE(rate.exitCode, 0);
        m_folder->connect();
        QCOMPARE(QueryRows(statuses), stored);

        // The report: both sections with their rejections and totals, the cut values, the note.
        const QString report = QString::fromUtf8(ReadAll(r.Report));
        QCOMPARE(r.Report, m_folder->file("UpgradeProcess.log"));
        for (const QString &part :
             {QString("ERROR LOG FOR USERS SIRES TABLE\r\n" + QString(81, '-') + "\r\n"),
              QString("BIG BULL RANCH               7  HO     12345\r\n"),
              QString("USA12AB            BADREG           BAD REGISTRATION: INVALID SIRE!\r\n"),
              QString("ACME O'NEIL AGAIN            7  HO     55555: DUPLICATED!\r\n"),
              QString("NO CODES AT ALL                 HO\r\n"),
              QString("STUD NOT A NUMBER            7X HO     100: INVALID SIRE!\r\n"),
              QString("\r\nTOTAL RECORDS PROCESSED : 7\r\nTOTAL RECORDS REJECTED  : 5\r\n"),
              QString("ERROR LOG FOR PENDING APPLICATIONS TABLE\r\n" + QString(76, '-') + "\r\n"),
              QString("Application Number : 401"),
              QString("\r\nTOTAL RECORDS PROCESSED : 7\r\nTOTAL RECORDS REJECTED  : 3\r\n"),
              QString("Application Number : 101 - Account Number : 123456: DUPLICATED!\r\n"),
              QString("Application Number : 0 - Account Number : 123456: "),
              QString("Accounts.tv4, line 16: FADDRESS (30) \"12345 County Road Double U, Building 7\""),
              QString("TagTypes.tv4, line 26: FDESCRIP (30)"),
              QString("\r\nNOTE: After reviewing this log, close it and continue with normal process.\r\n")})
            QVERIFY2(report.contains(part), qPrintable(part + "\n---\n" + report));
        // The same sections go to the log, but with 31- and 40-dash rules, so the report text is
        // not simply copied into the log.
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("ERROR LOG FOR USERS SIRES TABLE\r\n" + QString(31, '-') + "\r\n"));
        QVERIFY(log.contains("ERROR LOG FOR PENDING APPLICATIONS TABLE\r\n" + QString(40, '-') + "\r\n"));
        QVERIFY(log.contains("TOTAL RECORDS REJECTED  : 5"));
    }

    // The format-4 shapes: tag size and colour mapped, label items past 8 moved, the account's
    // breed and rush flag, the application of 55 lines with the dam breed and flags it lacks.
    void fixtureSetFour()
    {
        // Nothing is seeded here, so every row read comes from the format-4 files alone.
        QVERIFY(CopyFolder(Fixture("v4"), OldDataPath()));
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        QCOMPARE(
            QueryRows("Select FTYPNMBR, FTAGSIZE, FTAGCOLR, FTAGCOUN, FLB1LIN1, FLB1LIN2 From TAG_TYPES"),
            QStringList({"TT0001|3|1|1|8|11"}));
        QCOMPARE(QueryRows("Select FACCNMBR, FACCBREE, FALWRUSH, FTAGASSN, FTYPNMBR From HERD_ACCOUNT"),
                 QStringList({"6543211|0|N|1|TT0001"}));
        QCOMPARE(
            QueryRows("Select FMNGMTID, FDAMBREE, FAPOLLED, FDATISOK, FTYPNMBR, FACCHIST From APPLICATIONS"),
            QStringList({"11|HO|N|N|TT0001|N"}));
        QCOMPARE(QueryRows("Select FREGNAAB, FUSENAME From USER_SIRES"), QStringList({"001HO01591|MALOR"}));
        QCOMPARE(r.AppsInserted, 1);
    }

    // Anything that cannot be read stops the run before a change, and says why.
    void nothingChangedOnBadInput_data()
    {
        // An empty text means the whole file is rewritten instead of a single line being replaced.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        // The second application's birth date (its record starts at line 66).
        QTest::newRow("bad date in the middle") << "PendingApps.tv4" << 74 << QByteArray("45x92")
                                                << "PendingApps.tv4, line 74: \"45x92\" is not a number";
        QTest::newRow("bad count") << "Accounts.tv4" << 6 << QByteArray("three")
                                   << "Accounts.tv4, line 6: \"three\" is not a number";
        QTest::newRow("unknown format") << "Options.tv4" << 2 << QByteArray("6")
                                        << "gives the format version \"6\", which this program does not know";
        QTest::newRow("file cut short") << "CommonTagAssignment.tv4" << 9 << QByteArray()
                                        << "CommonTagAssignment.tv4 ends inside a record";
        // A count smaller than the records: the ones after it would be dropped unseen.
        const QString more = ": the file holds more records than its count says.";
        QTest::newRow("accounts count 3 made 1")
            << "Accounts.tv4" << 6 << QByteArray("1") << "Accounts.tv4, line 95" + more;
        QTest::newRow("accounts count 3 made 0")
            << "Accounts.tv4" << 6 << QByteArray("0") << "Accounts.tv4, line 7" + more;
        QTest::newRow("applications count 7 made 6")
            << "PendingApps.tv4" << 6 << QByteArray("6") << "PendingApps.tv4, line 361" + more;
        QTest::newRow("shared series count 1 made 0")
            << "CommonTagSeries.tv4" << 7 << QByteArray("0") << "CommonTagSeries.tv4, line 8" + more;
    }
    // Every row uses the format-5 set with a seed, changes one thing, and expects the reading
    // stage to fail with the tables as they were and no report written.
    void nothingChangedOnBadInput()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // FindTv4File is used to locate the file rather than building the path, so the test does
        // not depend on the exact name the fixture file has on disk.
        const QString path = FindTv4File(OldDataPath(), file);
        if (text.isEmpty()) {
            QFile f(path);
            // Seven lines of zeros and then a count of 1 are followed by a single "x", so the file
            // stops one line into its only record.
            QVERIFY(f.resize(0) && f.open(QIODevice::WriteOnly) &&
                    f.write("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\nx\r\n") > 0);
        } else {
            QVERIFY(ReplaceLine(path, line, text));
        }
        const QStringList before = Dump();
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {});
        // Read false means the failure happened while reading the files, before any table was
        // touched.
        QVERIFY(!r.Read);
        QVERIFY(!r.Committed);
        QVERIFY2(r.Error.contains(message), qPrintable(r.Error));
        QCOMPARE(Dump(), before);
        // No report file is created when the run stops at reading.
        QVERIFY(!QFile::exists(m_folder->file("UpgradeProcess.log")));
    }

    // A missing file shows its message and skips its group; the others are taken over.
    void missingFileSkipsItsGroup()
    {
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // Both the shared tag series and the user sires files are removed; each one's group is
        // skipped while the other groups still run.
        QVERIFY(QFile::remove(FindTv4File(OldDataPath(), "CommonTagSeries.tv4")));
        QVERIFY(QFile::remove(FindTv4File(OldDataPath(), "UserSires.tv4")));
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        // The messages come in the order the upgrade looks for the files, sires first, and carry
        // the platform's native path separators.
        QCOMPARE(r.Missing,
                 QStringList({"File " + QDir::toNativeSeparators(OldDataPath() + "/UserSires.tv4") +
                                  " DOES NOT exists. Please Review...",
                              "File " + QDir::toNativeSeparators(OldDataPath() + "/CommonTagSeries.tv4") +
                                  " DOES NOT exists. Please Review..."}));
        // Only the account's own two series remain; the shared one, read from the removed file, is
        // absent, unlike the three rows of the full run.
        QCOMPARE(QueryRows("Select FACCNMBR, FTAGNMBR From TAG_SERIES Order By FTAGNMBR"),
                 QStringList({"1234561|TS0001", "1234561|TS0002"}));
        QCOMPARE(QueryRows("Select FREGNAAB From USER_SIRES"), QStringList({"011HO00001"})); // not emptied
        // Tag assignments, applications and accounts come in full, matching the counts of the full
        // format-5 run.
        QCOMPARE(QueryRows("Select count(*) From TAG_ASSIGNMENT"), QStringList({"2"}));
        QCOMPARE(QueryRows("Select count(*) From APPLICATIONS"), QStringList({"4"}));
        QCOMPARE(QueryRows("Select count(*) From HERD_ACCOUNT"), QStringList({"3"}));
    }

    // "User Sires" alone changes nothing else; the report is in Spanish, the log stays English.
    void userSiresAlone()
    {
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        const QStringList before = Dump();
        // The report language follows ApplyLanguage at run time; the log is checked below to stay
        // in English.
        ApplyLanguage(2);
        // The first flag selects user sires and the second herd profiles, as herdProfilesAlone's
        // {false, true} shows.
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {true, false});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        const QStringList after = Dump();
        // USER_SIRES comes first in Tables, so everything from "TAG_TYPES" on covers the other six
        // tables, which must be unchanged.
        QCOMPARE(after.mid(after.indexOf("TAG_TYPES")), before.mid(before.indexOf("TAG_TYPES")));
        QCOMPARE(QueryRows("Select FREGNAAB From USER_SIRES Order By FREGNAAB"),
                 QStringList({"001HO01591", "007HO55555"}));
        const QString report = QString::fromUtf8(ReadAll(r.Report));
        QVERIFY(report.startsWith("BITACORA DE ERRORES PARA LA TABLA DE SEMENTALES DEL USUARIO\r\n" +
                                  QString(81, '-')));
        QVERIFY(report.contains("TOTAL REGISTROS PROCESADOS : 7\r\nTOTAL REGISTROS RECHAZADOS : 5"));
        QVERIFY(report.contains("NOTA: Después de revisar ésta bitácora"));
        // Without herd profiles, the applications section is left out of the report.
        QVERIFY(!report.contains("APLICACIONES PENDIENTES"));
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("TOTAL RECORDS PROCESSED : 7"));
    }

    // A sires file with lines of which none is a sire leaves the user's list as it was and says
    // so; an empty one empties it.
    void userSiresFileWithoutASire()
    {
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        const QString path = FindTv4File(OldDataPath(), "UserSires.tv4");
        // A fixed seed gives the same 3000 bytes on every run, so any failure can be reproduced.
        QRandomGenerator random(34);
        QByteArray junk(3000, Qt::Uninitialized);
        for (char &c : junk)
            c = char(random.bounded(256));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(junk) == junk.size());
        file.close();
        const QStringList sires = QueryRows("Select * From USER_SIRES");
        // Only the seeded sire is present; it must survive, since the file yields no sire.
        QCOMPARE(sires.size(), 1);

        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {true, false});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        // SiresKept is set when lines were read but every one was rejected, which is shown by
        // processed equalling rejected.
        QVERIFY(r.SiresKept);
        QVERIFY(r.SiresProcessed > 0);
        QCOMPARE(r.SiresRejected, r.SiresProcessed);
        QCOMPARE(QueryRows("Select * From USER_SIRES"), sires);
        const QString told = "No line of UserSires.tv4 was accepted: the user sires were left as they were.";
        // The same message goes to the result's errors, the report and the log.
        QVERIFY(r.Errors.contains(told));
        QVERIFY(QString::fromUtf8(ReadAll(r.Report)).contains(told));
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains(told));

        // Truncating to zero bytes gives a file with no lines at all; this empties the table, and
        // SiresKept stays false.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        const TUpgradeResult emptied = PerformUpgrade(OldDataPath(), {true, false});
        QVERIFY2(emptied.Committed, qPrintable(emptied.Error));
        QVERIFY(!emptied.SiresKept);
        QCOMPARE(QueryRows("Select Count(*) From USER_SIRES"), QStringList{"0"});
    }

    // "Herd Profiles" alone leaves the user's sires as they were.
    void herdProfilesAlone()
    {
        Seed();
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // The seeded sire is the only one; a herd-profiles-only run must leave it in place.
        const QStringList sires = QueryRows("Select * From USER_SIRES");
        const TUpgradeResult r = PerformUpgrade(OldDataPath(), {false, true});
        QVERIFY2(r.Committed, qPrintable(r.Error));
        QCOMPARE(QueryRows("Select * From USER_SIRES"), sires);
        QCOMPARE(QueryRows("Select count(*) From HERD_ACCOUNT"), QStringList({"3"}));
        // The report carries no sires section when that group was not chosen.
        QVERIFY(!QString::fromUtf8(ReadAll(r.Report)).contains("USERS SIRES"));
    }

    // The screen: the "All" boxes, the warning, the backup offered, the run, the Close button
    // and the report in the log viewer.
    void screen()
    {
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // The form deletes itself on close, so the test never deletes it; the children are found
        // by object name.
        auto *form = new TFrmUpgrades;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        auto *sires = form->findChild<QCheckBox *>("ckbUserSires");
        auto *profiles = form->findChild<QCheckBox *>("ckbHerdProfiles");
        auto *none = form->findChild<QCheckBox *>("ckbUnselectAll");
        auto *all = form->findChild<QCheckBox *>("ckbSelectAll");
        auto *start = form->findChild<QPushButton *>("btnStart");
        auto *cancel = form->findChild<QPushButton *>("btnCancel");
        auto *status = form->findChild<QLabel *>("lblStatus");
        auto *folder = form->findChild<QLineEdit *>("edtOldFolder");
        QVERIFY(sires && profiles && none && all && start && cancel && status && folder);
        QCOMPARE(folder->text(), QDir::toNativeSeparators(OldTarvoPath));
        // Both groups start checked.
        QVERIFY(sires->isChecked() && profiles->isChecked());
        Click(none);
        QVERIFY(!sires->isChecked() && !profiles->isChecked());
        Click(all);
        QVERIFY(sires->isChecked() && profiles->isChecked());
        // Unchecking one group leaves the selection mixed, so neither the All box nor the None box
        // stays checked; the second click restores it.
        Click(sires);
        QVERIFY(!all->isChecked() && !none->isChecked());
        Click(sires);

        // No to the warning: nothing happens.
        DialogSeam::setNextAnswer(mrNo);
        // Answering No to the warning leaves the start button enabled and HERD_ACCOUNT empty,
        // since nothing was seeded in this test.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isEnabled());
        QCOMPARE(QueryRows("Select count(*) From HERD_ACCOUNT"), QStringList({"0"}));
        QVERIFY(DialogSeam::shown().last().text.startsWith("WARNING!: TARVO Tables will be replaced"));
        // Nothing checked: nothing to warn of.
        Click(none);
        DialogSeam::clear();
        // With no group checked, a click shows no dialog at all, so nothing is recorded.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(DialogSeam::shown().isEmpty());
        Click(all);

        // Yes to the warning and to the backup: the backup of the old tables, the run, then the
        // report in the viewer.
        QVERIFY(AddAccountRow("999999", 1));
        DialogSeam::clear();
        // The two Yes answers go to the warning and to the backup question in turn; the third
        // dialog is the backup's message, which needs no answer.
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextAnswer(mrYes);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().size(), 3);
        QVERIFY(DialogSeam::shown().at(1).text.contains("backup", Qt::CaseInsensitive));
        QVERIFY2(DialogSeam::shown().at(2).text.startsWith("The database was backed up to"),
                 qPrintable(DialogSeam::shown().at(2).text));
        QVERIFY(QFileInfo(m_folder->file("Data/TarvoDB.gdk")).size() > 0);
        QCOMPARE(QueryRows("Select count(*) From HERD_ACCOUNT"), QStringList({"3"}));
        // After a run the start button stays disabled and the cancel button becomes Close.
        QVERIFY(!start->isEnabled());
        QCOMPARE(cancel->text(), QString("&Close"));
        QCOMPARE(status->text(), QString("Process Concluded...You can Start working with the NEW TARVO."));
        TFrmLogReport *viewer = nullptr;
        // The report viewer is found among the visible top-level windows, as the form opens it
        // itself.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<TFrmLogReport *>(w); v && v->isVisible())
                viewer = v;
        QVERIFY(viewer);
        QVERIFY(viewer->Text().contains("TOTAL RECORDS PROCESSED : 7"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        // QTRY_VERIFY polls, since the form may finish closing only after the click has been
        // handled.
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile)).contains("UPGRADE FROM TARVO2000 ACCESS"));
    }

    // An earlier backup is kept: the one offered now takes a name with the date and time, which
    // Restore's "*.gdk" list finds, and the message names it.
    void backupKeepsAnEarlierOne()
    {
        QVERIFY(CopyFolder(Fixture("v5"), OldDataPath()));
        // A file under the plain backup name is put in place with a 14-byte marker, and it must
        // still hold that marker after the run.
        const QString earlier = m_folder->file("Data/TarvoDB.gdk");
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("EARLIER BACKUP") == 14);
        f.close();
        auto *form = new TFrmUpgrades;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextAnswer(mrYes);
        // One second is taken off because the backup's name holds only whole seconds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QTest::mouseClick(form->findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(ReadAll(earlier), QByteArray("EARLIER BACKUP"));
        const QStringList backups =
            QDir(m_folder->file("Data")).entryList({"*.gdk"}, QDir::Files, QDir::Name);
        QCOMPARE(backups.size(), 2);
        QCOMPARE(backups.last(), QString("TarvoDB.gdk"));
        const QString dated = backups.first();
        QVERIFY2(QRegularExpression("^TarvoDB-\\d{8}-\\d{6}\\.gdk$").match(dated).hasMatch(),
                 qPrintable(dated));
        // "TarvoDB-" is 8 characters, and the next 15 are the "yyyyMMdd-HHmmss" stamp.
        const QDateTime named = QDateTime::fromString(dated.mid(8, 15), "yyyyMMdd-HHmmss");
        // The milliseconds of before are dropped so that a name stamped within the same second
        // still counts as not earlier.
        QVERIFY2(named >= before.addMSecs(-before.time().msec()) && named <= after, qPrintable(dated));
        QVERIFY(QFileInfo(m_folder->file("Data/" + dated)).size() > 0);
        QCOMPARE(DialogSeam::shown().at(2).text,
                 "The database was backed up to " +
                     QDir::toNativeSeparators(m_folder->file("Data/" + dated)) + ".");
        QCOMPARE(QueryRows("Select count(*) From HERD_ACCOUNT"), QStringList({"3"}));
    }

    // Without Options.tv4 the run says there is nothing to take over.
    void noFiles()
    {
        // The old data folder exists but is empty, so there is no Options.tv4.
        QDir().mkpath(OldDataPath());
        auto *form = new TFrmUpgrades;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        // Yes goes to the warning and No to the backup question, so the run reaches the check for
        // files without making a backup.
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextAnswer(mrNo);
        QTest::mouseClick(form->findChild<QPushButton *>("btnStart"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().last().text,
                 QString("Attention: There are No TARVO2000 Files to Process. Please Review."));
        QVERIFY(form->findChild<QPushButton *>("btnStart")->isEnabled());
    }

private:
    // Owned per test: init() creates a new folder and cleanup() releases it.
    std::unique_ptr<TempProgramFolder> m_folder;
};

// QTEST_MAIN creates the application object and runs every private slot in turn; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
