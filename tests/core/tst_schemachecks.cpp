// The start-up schema checks and the pending reference updates, on real database files: the
// delivered one, and an older layout built by its own creation script. The checks make the
// program's own tables and heal one that cannot be read; a start killed at any step of them
// leaves the rest to the next start, after which a submission runs.
#include "TestSupport.h"

#include "SchemaChecks.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "submission/SubmissionRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// (table, position, column) of every user table, as the catalogue has them.
QStringList Layout(QSqlDatabase db, const QString &except = QString())
{
    QStringList out;
    QSqlQuery q(db);
    q.exec(
        "SELECT TRIM(RDB$RELATION_NAME), RDB$FIELD_POSITION, TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
        "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1, 2");
    while (q.next())
        if (q.value(0).toString() != except)
            out << QString("%1 %2 %3")
                       .arg(q.value(0).toString())
                       .arg(q.value(1).toInt() + 1)
                       .arg(q.value(2).toString());
    return out;
}

QStringList Columns(const QString &table)
{
    QStringList out;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
              "ORDER BY RDB$FIELD_POSITION");
    q.bindValue(":T", table);
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString One(const QString &sql)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(sql) || !q.next())
        return "<" + q.lastError().text() + ">";
    return q.value(0).isNull() ? "NULL" : q.value(0).toString().trimmed();
}

// The user's indexes on APPLICATIONS with their columns, e.g. "APPLICATIONS_KEY FACCNMBR,FMNGMTID".
QStringList ApplicationIndexes()
{
    QStringList out;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.exec(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S "
        "ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'APPLICATIONS' "
        "ORDER BY 1, S.RDB$FIELD_POSITION");
    QString name, columns;
    while (q.next()) {
        if (q.value(0).toString() != name) {
            if (!name.isEmpty())
                out << name + " " + columns;
            name = q.value(0).toString();
            columns.clear();
        }
        columns += (columns.isEmpty() ? "" : ",") + q.value(1).toString();
    }
    if (!name.isEmpty())
        out << name + " " + columns;
    return out;
}

// The log written since the mark (lines of this run only).
QStringList LogSince(qint64 mark)
{
    TarvoLogClose();
    const QStringList lines = QString::fromUtf8(ReadAll(VLogFile).mid(mark)).split("\r\n");
    TarvoLogOpenAppend();
    return lines;
}

qint64 LogSize()
{
    return QFileInfo(VLogFile).size();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Replaces the copied database with one made by the older creation script.
void MakeOldLayoutDatabase(const TempProgramFolder &folder)
{
    const QString db = folder.file("Data/TARVODB.GDB");
    QFile::remove(db);
    const QString script = folder.file("create.sql");
    // An isql script: the engine's tool takes the file names as literals.
    const QString sql =
        QString("SET SQL DIALECT 3;\nSET NAMES UTF8;\nCREATE DATABASE '%1' USER 'SYSDBA' PASSWORD "
                "'masterkey' DEFAULT CHARACTER SET UTF8;\nINPUT '%2';\n")
            .arg(db, QString(TARVO_SOURCE_DIR "/tests/fixtures/old_layout.sql"));
    WriteFile(script, sql.toUtf8());
    QProcess isql;
    isql.start("isql-fb", {"-b", "-q", "-i", script});
    QVERIFY(isql.waitForFinished(60000));
    QVERIFY2(isql.exitCode() == 0, isql.readAllStandardError().constData());
}
// Starts the program on the folder's database with TARVOID_FAULT_POINT=Point: true when it was
// killed there, false when its start-up checks ended without reaching it (the program is then
// ended by the test).
bool StartKilledAt(const TempProgramFolder &Folder, const QString &Point)
{
    const QString log = Folder.file("TarvoLog.log");
    const qint64 mark = QFileInfo(log).size();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVOID_HOME", Folder.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TARVOID_FAULT_POINT", Point);
    program.setProcessEnvironment(env);
    program.start(TARVO_PROGRAM_DIR "/tarvoid");
    QDeadlineTimer deadline(60000);
    while (!program.waitForFinished(50) && !deadline.hasExpired())
        if (ReadAll(log).mid(mark).contains("Database integrity test finalized.")) {
            program.kill();
            program.waitForFinished();
            return false;
        }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        return false;
    }
    return program.exitStatus() == QProcess::CrashExit;
}

QStringList WithoutView(QStringList Layout)
{
    Layout.erase(std::remove_if(Layout.begin(), Layout.end(),
                                [](const QString &l) { return l.startsWith("APPREVIEW "); }),
                 Layout.end());
    return Layout;
}

// The columns of the program's own tables, as the catalogue has them.
QStringList OwnLayout()
{
    QStringList own;
    for (const QString &line : Layout(DmdTarvoData->database()))
        if (line.startsWith("SUBMIT_RUNS ") || line.startsWith("SCHEMA_CHECKED ") ||
            line.startsWith("TARVO_LOCKS "))
            own << line;
    return own;
}
} // namespace

class TestSchemaChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ApplyLanguage(1);
        FLanguage = 0;
    }
    void cleanup() { ApplyLanguage(1); }

    void deliveredDatabaseNeedsOnlyTheViewSteps()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        const qint64 mark = LogSize();
        RunSchemaChecks();
        QCOMPARE(FLanguage, 1);
        QVERIFY2(DialogSeam::shown().isEmpty(),
                 DialogSeam::shown().isEmpty() ? "" : qPrintable(DialogSeam::shown().first().text));
        QStringList lines = LogSince(mark);
        QCOMPARE(lines.first(), QString("Database integrity test initiated."));
        QVERIFY(lines.contains("Database integrity test finalized."));
        // Nothing but the view's rebuild sections between the first and last lines.
        for (const QString &l : lines)
            QVERIFY2(l.isEmpty() || l.startsWith("Database integrity test") || l == QString(100, '-') ||
                         l == "FIX APPLICATIONS TABLE ACCESS" || l.startsWith("Attempting to Fix/Repair") ||
                         l.startsWith("Attempt to Fix/Repair"),
                     qPrintable(l));
        QCOMPARE(One("Select Count(*) From APPREVIEW"), QString("0"));
    }

    void olderLayoutIsBroughtUpToDateOnce()
    {
        TempProgramFolder delivered;
        delivered.connect();
        const QStringList current = Layout(DmdTarvoData->database(), "SUBMIT");

        TempProgramFolder folder;
        MakeOldLayoutDatabase(folder);
        folder.connect();
        TarvoLogStartSession();
        qint64 mark = LogSize();
        RunSchemaChecks();
        QVERIFY2(DialogSeam::shown().isEmpty(),
                 DialogSeam::shown().isEmpty() ? "" : qPrintable(DialogSeam::shown().first().text));
        QCOMPARE(FLanguage, 1);

        // Every table and column where the delivered database has it (the view aside).
        QStringList upgraded = Layout(DmdTarvoData->database(), "SUBMIT");
        upgraded.erase(std::remove_if(upgraded.begin(), upgraded.end(),
                                      [](const QString &l) { return l.startsWith("APPREVIEW "); }),
                       upgraded.end());
        QStringList expected = current;
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [](const QString &l) { return l.startsWith("APPREVIEW "); }),
                       expected.end());
        QCOMPARE(upgraded, expected);
        QCOMPARE(Columns("SUBMIT").first(), QString("FACCCODE"));
        QCOMPARE(Columns("APPLICATIONS").mid(56, 4),
                 (QStringList{"FREQCOCO", "FGENTEST", "FATTTYPE", "FAPPISOK"}));

        // Rows got their initial values; the e-mail column is wide now.
        QCOMPARE(One("Select FREQCOCO || FGENTEST || FATTTYPE || FREQBY || FREQHP || FINVIND || FMLTSRFL || "
                     "FMLTDNFL From APPLICATIONS Where FMNGMTID = 101"),
                 QString("N0NNNNNN"));
        QCOMPARE(One("Select FASPRDAT From APPLICATIONS Where FMNGMTID = 102"), QString("NULL"));
        QCOMPARE(One("Select FACCCODE From SUBMIT"), QString("123456"));
        QCOMPARE(One("Select F.RDB$CHARACTER_LENGTH From RDB$RELATION_FIELDS R Join RDB$FIELDS F On "
                     "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE Where R.RDB$RELATION_NAME = 'HERD_ACCOUNT' And "
                     "R.RDB$FIELD_NAME = 'FACCEMAL'"),
                 QString("100"));
        QCOMPARE(
            One("Select FLANGKEY || FLANGDES || FLANGTRA || FLANGSEL From TQ_LANGUAGES Where FLANGKEY = 2"),
            QString("2SpanishEspañolN"));
        // The view joins the sire's country.
        QCOMPARE(One("Select FSIRCOUN From APPREVIEW Where FMNGMTID = 101"), QString("USA"));

        QStringList lines = LogSince(mark);
        for (const char *expectedLine :
             {"Languages Table DOES NOT exist. Proceed to create it.",
              "Field FREQCOCO DOES NOT exist in APPLICATIONS. Proceed to create it.",
              "Field FGENTEST DOES NOT exist in APPLICATIONS. Proceed to create it.",
              "Attachments Table DOES NOT exist. Proceed to create it.",
              "Field FACCCODE DOES NOT exist in SUBMIT. Proceed to create it.",
              "Field FATTTYPE DOES NOT exist in APPLICATIONS. Proceed to create it.",
              "Field FMLTDNFL DOES NOT exist in APPLICATIONS. Proceed to create it.",
              "Field FDATEIMP DOES NOT exist in IMPORTS. Proceed to create it."})
            QVERIFY2(lines.contains(expectedLine), expectedLine);

        // The old pending-flag index is gone; the key index serves the statements.
        QVERIFY(lines.contains("Index APPLICATIONS_HIST slows down APPLICATIONS. Proceed to drop it."));
        QCOMPARE(ApplicationIndexes(), QStringList{"APPLICATIONS_KEY FACCNMBR,FMNGMTID"});

        // A second start does no schema work beyond the view steps.
        mark = LogSize();
        RunSchemaChecks();
        lines = LogSince(mark);
        QVERIFY(!lines.join('\n').contains("DOES NOT exist"));
        QVERIFY(!lines.join('\n').contains("Index "));
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // A file whose key index is missing and whose pending flag has an index under another name
    // (with rows in the table) comes up with the delivered indexes, logged once.
    void indexesOfAnOlderFileAreBroughtUpToDate()
    {
        TempProgramFolder delivered;
        delivered.connect();
        const QStringList expected = ApplicationIndexes();
        QCOMPARE(expected, QStringList{"APPLICATIONS_KEY FACCNMBR,FMNGMTID"});

        TempProgramFolder folder;
        folder.connect();
        QSqlError error;
        for (const char *sql :
             {"DROP INDEX APPLICATIONS_KEY", "CREATE INDEX OLD_PENDING ON APPLICATIONS (FACCHIST)",
              "CREATE INDEX OLD_DATE ON APPLICATIONS (FDATBIRT)"}) {
            QVERIFY2(DmdTarvoData->execSql(sql, {}, &error), qPrintable(error.text()));
            QVERIFY(DmdTarvoData->hardCommit());
        }
        for (int i = 1; i <= 3; ++i)
            QVERIFY(DmdTarvoData->execSql(
                "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST) Values (:M, '12345601', 'N')",
                {{"M", i}}, &error));
        QVERIFY(DmdTarvoData->hardCommit());

        TarvoLogStartSession();
        qint64 mark = LogSize();
        RunSchemaChecks();
        QVERIFY(DialogSeam::shown().isEmpty());
        QStringList lines = LogSince(mark);
        QVERIFY(
            lines.contains("Index APPLICATIONS_KEY DOES NOT exist in APPLICATIONS. Proceed to create it."));
        QVERIFY(lines.contains("Index OLD_PENDING slows down APPLICATIONS. Proceed to drop it."));
        // An index that does no harm stays.
        QCOMPARE(ApplicationIndexes(),
                 (QStringList{"APPLICATIONS_KEY FACCNMBR,FMNGMTID", "OLD_DATE FDATBIRT"}));
        QCOMPARE(One("Select Count(*) From APPLICATIONS Where FACCNMBR = '12345601' And FACCHIST = 'N'"),
                 QString("3"));

        mark = LogSize();
        RunSchemaChecks();
        QVERIFY(!LogSince(mark).join('\n').contains("Index "));
    }

    // The program's own tables: a missing one is made, one of an earlier version gets its new
    // column and keeps its rows, one that cannot be read (another layout) is made again; logged,
    // with no box. The tables of the association's layout are never dropped.
    void ownTablesAreMadeAndHealed()
    {
        TempProgramFolder folder;
        folder.connect();
        const QStringList delivered = OwnLayout();
        QCOMPARE(delivered.size(), 10);
        for (const char *sql :
             {"Drop Table TARVO_LOCKS", "Drop Table SUBMIT_RUNS",
              "Create Table SUBMIT_RUNS (FACCNMBR CHAR(8) Not Null, FACCCODE VARCHAR(10) Not Null, FSEQUENT "
              "Integer Not Null, FSUBTYPE Integer Not Null, FFOLDER VARCHAR(1000), FRUNDATE Timestamp Not "
              "Null, "
              "FSTATE CHAR(1) Not Null)",
              "Insert Into SUBMIT_RUNS Values ('1234561 ', '123456', 4, 1, Null, '2024-04-05 10:30:15', 'C')",
              "Drop Table SCHEMA_CHECKED", "Create Table SCHEMA_CHECKED (FJUNK Integer)",
              "Insert Into SCHEMA_CHECKED Values (1)"}) {
            QSqlError error;
            QVERIFY2(DmdTarvoData->execSql(sql, {}, &error) && DmdTarvoData->hardCommit(),
                     qPrintable(error.text()));
        }
        TarvoLogStartSession();
        const qint64 mark = LogSize();
        RunSchemaChecks();
        QVERIFY2(DialogSeam::shown().isEmpty(),
                 DialogSeam::shown().isEmpty() ? "" : qPrintable(DialogSeam::shown().first().text));
        QCOMPARE(OwnLayout(), delivered);
        QCOMPARE(One("Select FSEQUENT || FSTATE || Coalesce(FNOTSENT, '-') From SUBMIT_RUNS"),
                 QString("4C-"));
        QCOMPARE(One("Select Count(*) From SCHEMA_CHECKED"), QString("0"));
        const QStringList lines = LogSince(mark);
        for (const char *line : {"Table TARVO_LOCKS DOES NOT exist. Proceed to create it.",
                                 "Field FNOTSENT DOES NOT exist in SUBMIT_RUNS. Proceed to create it.",
                                 "Table SCHEMA_CHECKED CANNOT be read. Proceed to create it again."})
            QVERIFY2(lines.contains(line), line);
        QVERIFY(!lines.join('\n').contains("SUBMIT_RUNS CANNOT"));

        // The next start finds nothing to do.
        const qint64 again = LogSize();
        RunSchemaChecks();
        QVERIFY(!LogSince(again).join('\n').contains("Proceed"));
    }

    // An older file whose every start is killed at a step of the checks, once before the
    // step's commit (it stays undone) and once after it (done), until a start finds nothing
    // left to do: the next start completes the layout (the program's own tables too) with no
    // box, and a submission runs.
    void checksKilledAtEveryStepAreCompleted()
    {
        QStringList expected;
        {
            TempProgramFolder delivered;
            delivered.connect();
            expected = WithoutView(Layout(DmdTarvoData->database(), "SUBMIT"));
        }
        TempProgramFolder folder;
        MakeOldLayoutDatabase(folder);
        int steps = 0;
        while (StartKilledAt(folder, "schema-executed#1")) {
            QVERIFY2(StartKilledAt(folder, "schema-committed#1"), qPrintable(QString::number(steps)));
            QVERIFY(++steps < 100);
        }

        folder.connect();
        TarvoLogStartSession();
        const qint64 mark = LogSize();
        RunSchemaChecks();
        QVERIFY2(DialogSeam::shown().isEmpty(),
                 DialogSeam::shown().isEmpty() ? "" : qPrintable(DialogSeam::shown().first().text));
        QVERIFY(!LogSince(mark).join('\n').contains("Proceed"));
        QCOMPARE(WithoutView(Layout(DmdTarvoData->database(), "SUBMIT")), expected);
        QCOMPARE(Columns("SUBMIT").first(), QString("FACCCODE"));
        QCOMPARE(Columns("APPLICATIONS").mid(56, 4),
                 (QStringList{"FREQCOCO", "FGENTEST", "FATTTYPE", "FAPPISOK"}));
        // A column killed out of its position got its rows' values when its step was finished.
        QCOMPARE(One("Select FREQCOCO || FGENTEST From APPLICATIONS Where FMNGMTID = 101"), QString("N0"));
        QCOMPARE(One("Select FACCCODE From SUBMIT"), QString("123456"));
        QCOMPARE(One("Select Count(*) From TQ_LANGUAGES"), QString("2"));
        QCOMPARE(FLanguage, 1);

        LoadReferenceArrays();
        QTemporaryDir chosen;
        TSubmitOptions o;
        o.AccNmbr = "1234561";
        o.Folder = chosen.path();
        const TSubmissionOutcome run = RunSubmission(o);
        QVERIFY2(run.Done, qPrintable(run.Failure));
        QCOMPARE(run.Names.SubFile, QString("123456.004"));
        QVERIFY(QFile::exists(chosen.filePath("123456.004")));
        QCOMPARE(One("Select Count(*) From SUBMIT_RUNS"), QString("0"));
        QVERIFY2(steps >= 20, qPrintable(QString::number(steps))); // the steps of an older file
    }

    void languageChoiceSurvivesARestartAndAMissingChoiceIsReported()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        SetLanguage(2);
        FLanguage = 0;
        ApplyLanguage(1);
        RunSchemaChecks();
        QCOMPARE(FLanguage, 2);

        QVERIFY(DmdTarvoData->execSql("Update TQ_LANGUAGES Set FLANGSEL = 'N'"));
        DmdTarvoData->hardCommit();
        ApplyLanguage(1);
        RunSchemaChecks();
        QCOMPARE(FLanguage, 1); // stays as it was
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 "NO LANGUAGES DEFINED ON TABLE...! Please contact CORVANTA ASSOCIATION " +
                     QString(Corvanta::SupportPhone));
        TarvoLogClose();
        QVERIFY(ReadAll(VLogFile).contains("\r\nNO Languages Defined on Table\r\n"));
    }

    void pendingUpdatesReplaceOnlyTheirTable()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        const QString sires = One("Select Count(*) From MASTER_SIRES");
        const QString countries = One("Select Count(*) From COUNTRIES");
        // Windows-1252, CR LF, an empty numeric-free field.
        WriteFile(CorDir + "/Breed.tmp",
                  QByteArray("HO,1,1,Holstein\r\nJE,2,2,Jersey\r\nXX,3,3,Cruza Espa\xF1ola \x92\x80\r\n"));
        QWidget form;
        QWidget panel;
        QLabel label;
        PerformPendingUpdates(&form, &panel, &label);
        QVERIFY(DialogSeam::shown().isEmpty());
        QVERIFY(!QFile::exists(CorDir + "/Breed.tmp"));
        QCOMPARE(One("Select Count(*) From BREEDS"), QString("3"));
        QCOMPARE(One("Select FBREEDES From BREEDS Where FBREECOD = 'XX'"),
                 QString::fromUtf8("Cruza Española ’€"));
        QCOMPARE(One("Select Count(*) From MASTER_SIRES"), sires);
        QCOMPARE(One("Select Count(*) From COUNTRIES"), countries);
        QCOMPARE(label.text(), QString("TARVO is Updating your System to the Latest Breeds List."));
        QVERIFY(panel.isHidden());
        TarvoLogClose();
        QVERIFY(
            ReadAll(VLogFile).contains("BREEDS TABLE has been Updated with the Latest Breeds List.\r\n\r\n"));
        TarvoLogOpenAppend();
    }

    void malformedUpdateKeepsTheTableAndIsShownOnce()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        const QString countries = One("Select Count(*) From COUNTRIES");
        WriteFile(CorDir + "/Count.tmp", "USA,US,840,United States,Estados Unidos\r\nCAN,CA,124,Canada\r\n");
        PerformPendingUpdates(nullptr, nullptr, nullptr);
        QCOMPARE(One("Select Count(*) From COUNTRIES"), countries);
        // The file is moved aside, so that the update check fetches it again.
        QVERIFY(!QFile::exists(CorDir + "/Count.tmp"));
        QVERIFY(QFile::exists(CorDir + "/Count.tmp.refused"));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown().first().text.startsWith(
            "Errors trying to Load COUNTRIES TABLE from Count.tmp.\n"));
        QVERIFY(DialogSeam::shown().first().text.contains("Line 2"));
        PerformPendingUpdates(nullptr, nullptr, nullptr); // the next activation
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(One("Select Count(*) From COUNTRIES"), countries);
    }
};

QTEST_MAIN(TestSchemaChecks)
#include "tst_schemachecks.moc"
