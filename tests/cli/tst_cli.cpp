// tarvoid-cli as a script uses it: the built program run on a fresh program folder holding a
// copy of the delivered database, its output lines and exit codes read back.
#include "TestSupport.h"

#include "core/TarvoDataModule.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {
// exitCode keeps -1 when the companion did not finish in time or crashed, so every check against
// 0, 1 or 2 fails instead of passing on empty output.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the companion in the folder that TempProgramFolder made current (TARVOID_HOME).
Run RunCli(const QStringList &args)
{
    QProcess p;
    // TARVO_PROGRAM_DIR is pasted in front of the name at compile time. The child inherits this
    // process's environment, and with it the folder that TempProgramFolder set.
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), args);
    Run r;
    // On a timeout or a crash, nothing is read and the Run goes back with exitCode -1 and empty
    // out and err.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Builds one row of the companion's answer: input, result, level and message joined by tabs,
// ending in a newline. For example, Line("7H8190", "007HO08190", 0) gives
// "7H8190\t007HO08190\t0\t\n", with the trailing tab kept even when the message is empty.
QString Line(const QString &input, const QString &result, int level, const QString &message = QString())
{
    return input + '\t' + result + '\t' + QString::number(level) + '\t' + message + '\n';
}
} // namespace

class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row lists the values after "id KIND" and the whole expected standard output, one Line
    // per value in the order given.
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const QString usdaFormat =
            "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.";
        const QString usdaLength = "USDA Tag length should be 9 characters only.";
        // Both short forms come back as the same padded code at level 0. "1234HO567" is still
        // padded to "1234HO0567" even though it is reported at level 1.
        QTest::newRow("naab") << QStringList{"naab", "7HO8190", "7H8190", "000HO12345", "1234HO567"}
                              << Line("7HO8190", "007HO08190", 0) + Line("7H8190", "007HO08190", 0) +
                                     Line("000HO12345", "000HO12345", 1) + Line("1234HO567", "1234HO0567", 1);
        // A single J is answered as JE, and the digits are padded to five: "29J123" becomes
        // "029JE00123".
        QTest::newRow("naab, Jersey") << QStringList{"naab", "29J123"} << Line("29J123", "029JE00123", 0);
        // A lower-case tag passes and is echoed unchanged. A wrong pattern gets level 1 and a
        // wrong length gets level 2. An empty argument still yields a line, with an empty result
        // at level 0.
        QTest::newRow("usda") << QStringList{"usda", "12abc3456", "12AB34567", "12ABC345", ""}
                              << Line("12abc3456", "12abc3456", 0) +
                                     Line("12AB34567", "12AB34567", 1, usdaFormat) +
                                     Line("12ABC345", "12ABC345", 2, usdaLength) + Line("", "", 0);
        // The result always echoes the input, so only the level tells pass from fail. "123456788"
        // and "123456789" differ only in their last digit, yet get different levels.
        QTest::newRow("national") << QStringList{"national", "123456788", "123456789", "49999999",
                                                 "360000005"}
                                  << Line("123456788", "123456788", 0) + Line("123456789", "123456789", 1) +
                                         Line("49999999", "49999999", 1) + Line("360000005", "360000005", 0);
        // The two values starting 840 sit on either side of a boundary: the higher passes and the
        // lower fails. The 13-digit value fails.
        QTest::newRow("iso, delivered countries")
            << QStringList{"iso",
                           "840003000000000",
                           "840002999999999",
                           "124000000000001",
                           "032000000000001",
                           "985000000000001",
                           "1234567890123"}
            << Line("840003000000000", "840003000000000", 0) + Line("840002999999999", "840002999999999", 1) +
                   Line("124000000000001", "124000000000001", 0) +
                   Line("032000000000001", "032000000000001", 0) +
                   Line("985000000000001", "985000000000001", 0) + Line("1234567890123", "1234567890123", 1);
        // A value that does not convert to an integer still gets a line, with level 1 and the
        // conversion message.
        QTest::newRow("iso, not a number")
            << QStringList{"iso", "1234567890A"}
            << Line("1234567890A", "1234567890A", 1, "'1234567890A' is not a valid integer value");
        // Registration values are read in pairs of number and country, and each line's input joins
        // the pair with a space. So eight arguments give four lines.
        QTest::newRow("registration")
            << QStringList{"registration", "12345", "USA", "123456", "CAN", "1", "ARG", "-1", "ARG"}
            << Line("12345 USA", "12345", 1) + Line("123456 CAN", "123456", 0) + Line("1 ARG", "1", 0) +
                   Line("-1 ARG", "-1", 1);
        // Zero, six zeros and seven digits all share one message, while a value with a letter gets
        // a different one.
        QTest::newRow("management")
            << QStringList{"management", "1", "999999", "0", "000000", "1234567", "12A"}
            << Line("1", "1", 0) + Line("999999", "999999", 0) +
                   Line("0", "0", 1,
                        "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up "
                        "to 6 "
                        "digits.") +
                   Line("000000", "000000", 1,
                        "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up "
                        "to 6 "
                        "digits.") +
                   Line("1234567", "1234567", 1,
                        "INCOMPLETE: Enter a VALID Management ID Number. Must be greater than 0 and only up "
                        "to 6 "
                        "digits.") +
                   Line("12A", "12A", 1,
                        "INCOMPLETE: This Management ID is not correct. Only NUMBERS are allowed.");
        // The result is the computed check digit alone, not the full ID. Rejected input gives an
        // empty result.
        QTest::newRow("checkdigit") << QStringList{"checkdigit", "12345678", "12345684", "-5", "abc"}
                                    << Line("12345678", "8", 0) + Line("12345684", "5", 0) +
                                           Line("-5", "", 1, "Invalid American ID") +
                                           Line("abc", "", 1, "Invalid American ID");
        // Values are read as start and offset pairs. The result is not plain addition: 123456788
        // with 1 gives 123456797, while 840005508784384 with 1 gives 840005508784385. An 8-digit
        // start is refused.
        QTest::newRow("offset") << QStringList{"offset", "123456788", "1", "840005508784384",
                                               "1",      "99999999",  "1"}
                                << Line("123456788 1", "123456797", 0) +
                                       Line("840005508784384 1", "840005508784385", 0) +
                                       Line("99999999 1", "", 1, "Invalid American ID Range");
        // Spaces around a value are removed before it is checked and before it is echoed.
        QTest::newRow("values are trimmed")
            << QStringList{"naab", " 7H8190 "} << Line("7H8190", "007HO08190", 0);
    }
    // Each row gets a fresh folder. Exit code 0 and an empty stderr are expected even when lines
    // report level 1 or 2, so problems show only in the level column.
    void answers()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        TempProgramFolder folder;
        const Run r = RunCli(QStringList{"id"} + args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, expected);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(!QFile::exists(folder.file("TarvoLog.log")), "the companion wrote an activity log");
    }

    // The messages come in the language chosen in the program.
    void answersInTheProgramsLanguage()
    {
        // Marks language key 2 as selected and key 1 as not. The change is committed and the
        // connection closed before the companion runs, because databaseInUse shows that a held
        // file makes it exit with code 2.
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        QVERIFY(data->execSql("Update TQ_LANGUAGES Set FLANGSEL = :SEL Where FLANGKEY = :KEY",
                              {{"SEL", "N"}, {"KEY", 1}}));
        QVERIFY(data->execSql("Update TQ_LANGUAGES Set FLANGSEL = :SEL Where FLANGKEY = :KEY",
                              {{"SEL", "Y"}, {"KEY", 2}}));
        QVERIFY(data->hardCommit());
        data->disconnect();

        const Run m = RunCli({"id", "management", "12A"});
        const Run u = RunCli({"id", "usda", "12ABC345"});
        QCOMPARE(m.exitCode, 0);
        QCOMPARE(u.exitCode, 0);

        const QString numeros = "INCOMPLETO: Este código está incorrecto. Solo NUMEROS son permitidos.";
        const QString largo = "El largo de la etiqueta USDA debe ser solamente de 9 caracteres.";
        // Only the messages change language; input, result and level are the same as in English.
        QCOMPARE(m.out + u.out, Line("12A", "12A", 1, numeros) + Line("12ABC345", "12ABC345", 2, largo));
    }

    // The embedded engine lets one process open the file: the companion says so and ends.
    void databaseInUse()
    {
        // The test keeps its own connection open while the companion runs.
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect(); // this test process holds the file
        QVERIFY(data->connected());
        const Run held = RunCli({"id", "naab", "7H8190"});
        // Code 2 sets a database held by another process apart from wrong use, which gets code 1,
        // and nothing is written to stdout.
        QCOMPARE(held.exitCode, 2);
        QCOMPARE(held.out, QString());
        QVERIFY2(held.err.contains("is in use by another process"), qPrintable(held.err));
        data->disconnect();
        // The same call succeeds once the test disconnects, so the hold ends with disconnect().
        const Run free = RunCli({"id", "naab", "7H8190"});
        QCOMPARE(free.exitCode, 0);
        QCOMPARE(free.out, Line("7H8190", "007HO08190", 0));
    }

    // Without a database the checks that read no reference table still answer; the others say
    // why they cannot.
    void missingDatabase()
    {
        // The folder is made without a database. naab needs the reference tables and fails with
        // code 1, while usda does not and still answers with code 0.
        TempProgramFolder folder(false);
        const Run r = RunCli({"id", "naab", "7H8190"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(
            r.err.contains("naab reads the reference tables of the database; TARVOID Database not found"),
            qPrintable(r.err));
        const Run tag = RunCli({"id", "usda", "12ABC345"});
        QCOMPARE(tag.exitCode, 0);
        QCOMPARE(tag.err, QString());
        QCOMPARE(tag.out, Line("12ABC345", "12ABC345", 2, "USDA Tag length should be 9 characters only."));
    }

    // import: the three counters; the account's last settings fill what is not given; a file
    // that cannot be read ends non-zero and changes nothing.
    void import()
    {
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        // Stores the account whose settings fill in the options the import command does not give.
        QVERIFY(data->execSql(
            "Insert Into HERD_ACCOUNT (FACCNMBR, FACCCODE, FACCSEQT, FACCNAME, FREGTYPE, FIDOPTON) "
            "Values ('1234561', '123456', '1', 'FARM', 1, 4)"));
        QVERIFY(data->hardCommit());
        data->disconnect();
        QFile file(folder.file("herd's.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three CRLF lines: two usable records and one whose first field is "X", which the
        // counters below report as not imported.
        file.write("51;F\r\n52;M\r\nX;F\r\n");
        file.close();

        const Run r = RunCli({"import", "--account", "1234561", "--flexible", "0,8", "--delimiter", ";",
                              folder.file("herd's.txt")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out,
                 QStringLiteral("Calf records succesfully imported:2\nSires added to User Sire list    :0\n"
                                "Calf records not imported        :1\n"));
        // Again with the stored layout and --keep: both are duplicates now.
        const Run again = RunCli({"import", "--account", "1234561", "--flexible", "0,8", "--delimiter", ";",
                                  "--keep", folder.file("herd's.txt")});
        QVERIFY(again.out.startsWith("Calf records succesfully imported:0\n"));
        QVERIFY(again.out.endsWith("Calf records not imported        :3\n"));

        // Reading a missing file ends with code 1 and the file's name on stderr. APPLICATIONS
        // still holds the two rows from the first import, so --delete-pending removed nothing.
        const Run missing = RunCli({"import", "--account", "1234561", "--program", "PC Dart",
                                    "--delete-pending", folder.file("none.hfr")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("none.hfr"), qPrintable(missing.err));
        TDmdTarvoData *after = folder.connect();
        QSqlQuery q = after->newQuery();
        QVERIFY(q.exec("Select Count(*) From APPLICATIONS") && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        // The query is finished before disconnecting so that no open result is still using the
        // connection.
        q.finish();
        after->disconnect();

        // An unknown --program value is refused with code 1, and giving neither --program nor
        // --flexible brings the import usage text.
        QCOMPARE(RunCli({"import", "--account", "1234561", "--program", "Nowhere", "x"}).exitCode, 1);
        QVERIFY(RunCli({"import", "--account", "1234561", "x"}).err.contains("usage: tarvoid-cli import"));
    }

    void help()
    {
        TempProgramFolder folder;
        // --help prints usage on stdout with code 0, unlike wrong use, which puts it on stderr
        // with code 1.
        const Run r = RunCli({"--help"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("usage: tarvoid-cli id KIND VALUE..."));
        QVERIFY(r.out.contains("offset START OFFSET"));
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("nothing") << QStringList{} << "usage: tarvoid-cli id KIND VALUE...";
        QTest::newRow("other command") << QStringList{"batch"} << "usage: tarvoid-cli id KIND VALUE...";
        QTest::newRow("no values") << QStringList{"id", "naab"} << "usage: tarvoid-cli id KIND VALUE...";
        QTest::newRow("unknown kind") << QStringList{"id", "rfid", "1"} << "unknown kind \"rfid\"";
        // offset values must come in pairs, so a single start value is refused as a whole.
        QTest::newRow("half a pair") << QStringList{"id", "offset", "123456788"} << "offset takes 2 values";
    }
    void wrongUse()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, complaint);
        TempProgramFolder folder;
        // The arguments are passed as they stand, without the "id" prefix that answers() adds.
        const Run r = RunCli(args);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(complaint), qPrintable(r.err));
    }
};

// Builds a main() without a GUI application object, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
