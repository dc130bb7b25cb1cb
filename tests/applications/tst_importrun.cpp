// The import's write path through the real engine on a copy of the delivered database: what
// each layout stores, the counters, duplicates kept or overwritten, the delete of the pending
// list, a file that cannot be read, a line that fails in the middle, dates in a day-first
// locale, IDs and options stored as imported, sires added once, the CM assessment against a dam
// added by an earlier line, and the IMPORTS row.
#include "DbFixtures.h"
#include "TestSupport.h"
#include "applications/import/ImportSets.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"

#include <QLocale>
#include <QtTest>
#include <memory>

namespace {

const QString Acc = QStringLiteral("1234561");

QString Line(const QMap<int, QString> &Positions, int Count = 37)
{
    QStringList f(Count);
    for (auto it = Positions.begin(); it != Positions.end(); ++it)
        f[it.key() - 1] = it.value();
    return f.join(u',');
}

int Count(const QString &Sql, const QVariantMap &Values = {})
{
    return QueryRows(Sql, Values).value(0).toInt();
}

} // namespace

class TestImportRun : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;

    QString WriteFile(const QString &Name, const QByteArray &Bytes)
    {
        const QString path = m_folder->file(Name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(Bytes);
        return path;
    }
    QString WriteLines(const QString &Name, const QStringList &Lines)
    {
        QByteArray bytes;
        for (const QString &l : Lines)
            bytes += l.toLatin1() + "\r\n";
        return WriteFile(Name, bytes);
    }
    TImportSettings Settings(const QString &File, int Program = 0)
    {
        TImportSettings s;
        s.AccNmbr = Acc;
        s.FileName = File;
        s.Program = Program;
        return s;
    }
    // One column of the pending application Mngmt.
    QString Pending(int Mngmt, const QString &Column)
    {
        return QueryRows("Select " + Column +
                             " From APPLICATIONS Where FACCNMBR = :A And FMNGMTID = :M And FACCHIST = 'N'",
                         {{"A", Acc}, {"M", Mngmt}})
            .join(u'/');
    }

private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        FLanguage = 1;
        m_folder = std::make_unique<TempProgramFolder>();
        QVERIFY(m_folder->connect());
        LoadReferenceArrays();
        QVERIFY(AddAccountRow("123456", 1, {{"FIDOPTON", 8}}));
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        m_folder.reset();
    }

    // The generic fixture: values, origin, counters, the account's ID option 8 kept as 8, the
    // RFID's leading zero, Windows-1252 PEÑA, a pending dam for each female calf.
    void genericFixture()
    {
        const QString file =
            WriteFile("PCDART.hfr", ReadAll(TARVO_SOURCE_DIR "/tests/fixtures/import/pcdart.hfr"));
        const int siresBefore = Count("Select Count(*) From USER_SIRES");
        const TImportResult r = PerformImport(Settings(file));
        QVERIFY2(r.Committed, qPrintable(r.Errors.join('\n')));
        QCOMPARE(r.Imported, 3);    // lines 1, 2, 5
        QCOMPARE(r.NotImported, 0); // line 3 (only commas) and 4 (no management ID) are dropped uncounted
        QCOMPARE(Count("Select Count(*) From USER_SIRES") - siresBefore, r.SiresAdded);
        QVERIFY(r.SiresAdded >= 2);

        QCOMPARE(Pending(12345, "FBARNAME"), QStringLiteral("PEÑA"));
        QCOMPARE(Pending(12345, "FRFIDAIN"), QStringLiteral("012345678901234"));
        QCOMPARE(Pending(12345, "FIMPSTRG"), QStringLiteral("21"));
        QCOMPARE(Pending(12345, "FIDOPTIO"), QStringLiteral("4"));
        QCOMPARE(Pending(12345, "FDATBIRT"), QStringLiteral("2024-03-15"));
        QCOMPARE(Pending(12345, "FSIREREG"), QStringLiteral("007HO12345"));
        QCOMPARE(Pending(12345, "FBREETYP") + Pending(12345, "FAETTYPE"), QStringLiteral("23"));
        QCOMPARE(Pending(654, "FIDOPTIO"), QStringLiteral("8"));
        QCOMPARE(Pending(654, "FPREVDAT") + " " + Pending(654, "FSERDATE"),
                 QStringLiteral("2023-01-01 2023-03-01"));
        QCOMPARE(Pending(234567, "FACDAMID"), QStringLiteral("42"));
        QCOMPARE(QueryRows("Select FMNGMTID From PENDING_DAMS Where FACCNMBR = :A Order By FMNGMTID",
                           {{"A", Acc}}),
                 (QStringList{"12345", "234567"}));
        // Every application carries the status the shared rules gave.
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FAPPISOK Is Null"), 0);
    }

    // The flexible layout (origin 23) and DairyPlan's twin line (two applications, origin 29).
    void originsAndTwins()
    {
        const QString flex = WriteFile("flex.txt", "700;03/05/2024;M\r\n701;03/06/2024;F\r\n");
        TImportSettings s = Settings(flex);
        s.ImportType = 1;
        s.Layout = {FlexMngmtId, FlexBirth, FlexSex};
        s.Delimiter = ";";
        s.DateFormat = 7;
        TImportResult r = PerformImport(s);
        QCOMPARE(r.Imported, 2);
        QCOMPARE(Pending(700, "FIMPSTRG") + Pending(701, "FIMPSTRG"), QStringLiteral("2323"));
        QCOMPARE(Pending(701, "FDATBIRT"), QStringLiteral("2024-03-06"));

        const QString plan =
            WriteFile("plan.txt", ReadAll(TARVO_SOURCE_DIR "/tests/fixtures/import/dairyplan.txt"));
        r = PerformImport(Settings(plan, 7));
        QCOMPARE(r.Imported, 3);    // the twin line gives two
        QCOMPARE(r.NotImported, 1); // "ABC"
        QCOMPARE(Pending(501, "FIMPSTRG") + Pending(502, "FIMPSTRG"), QStringLiteral("2929"));
        QCOMPARE(Pending(502, "FCALFSEX") + Pending(502, "FOPPTSEX"), QStringLiteral("MY"));
        QCOMPARE(Pending(501, "FDAMBARN"), QStringLiteral("ÑANDU"));
    }

    // Keep leaves the stored application and counts the line; Overwrite replaces the pending
    // copy only, and its unsent pictures go with it.
    void duplicates()
    {
        QVERIFY(AddApplication(5, Acc, {{"FBARNAME", "OLD"}}));
        QVERIFY(AddApplication(5, Acc,
                               {{"FBARNAME", "SENT"},
                                {"FACCHIST", "Y"},
                                {"FDATSUBM", QDateTime(QDate(2024, 1, 2), QTime(10, 0))}}));
        QVERIFY(ExecSql(
            "Insert Into SKETCH_PHOTOS (FACCNMBR, FMNGMTID, FATTNMBR, FATTTYPE) Values (:A, 5, '1', 'P')",
            {{"A", Acc}}));
        const QString file = WriteLines("dup.hfr", {Line({{6, "5"}, {7, "NEW"}, {17, "F"}})});
        TImportSettings s = Settings(file);
        s.KeepDuplicates = true;
        TImportResult r = PerformImport(s);
        QCOMPARE(r.Imported, 0);
        QCOMPARE(r.NotImported, 1);
        QCOMPARE(Pending(5, "FBARNAME"), QStringLiteral("OLD"));

        s.KeepDuplicates = false;
        r = PerformImport(s);
        QCOMPARE(r.Imported, 1);
        QCOMPARE(r.NotImported, 0);
        QCOMPARE(Pending(5, "FBARNAME"), QStringLiteral("NEW"));
        QCOMPARE(QueryRows("Select FBARNAME From APPLICATIONS Where FACCNMBR = :A And FACCHIST = 'Y'",
                           {{"A", Acc}}),
                 QStringList{"SENT"});
        QCOMPARE(Count("Select Count(*) From SKETCH_PHOTOS Where FACCNMBR = :A And FATTDATE Is Null",
                       {{"A", Acc}}),
                 0);
    }

    // Deleting the pending list and inserting the file are one: a missing file changes nothing.
    void missingFileWithDelete()
    {
        QVERIFY(AddApplication(9, Acc));
        QVERIFY(ExecSql("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (9, :A, 'N')",
                        {{"A", Acc}}));
        TImportSettings s = Settings(m_folder->file("nowhere's.hfr"));
        s.DeletePending = true;
        const TImportResult r = PerformImport(s);
        QVERIFY(!r.FileRead);
        QVERIFY(!r.Committed);
        QCOMPARE(r.Errors.size(), 1);
        QVERIFY(r.Errors.first().contains("nowhere's.hfr"));
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FACCNMBR = :A", {{"A", Acc}}), 1);
        QCOMPARE(Count("Select Count(*) From PENDING_DAMS Where FACCNMBR = :A", {{"A", Acc}}), 1);

        // An account that does not exist imports nothing.
        TImportSettings other = Settings(WriteLines("two.hfr", {Line({{6, "12"}})}));
        other.AccNmbr = "9999991";
        const TImportResult none = PerformImport(other);
        QVERIFY(!none.Committed);
        QCOMPARE(none.Errors.size(), 1);
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FMNGMTID = 12"), 0);

        // With the file there, the delete runs: the pending list is the file's.
        s.FileName = WriteLines("one.hfr", {Line({{6, "10"}})});
        const TImportResult ok = PerformImport(s);
        QVERIFY(ok.Committed);
        QCOMPARE(QueryRows("Select FMNGMTID From APPLICATIONS Where FACCNMBR = :A", {{"A", Acc}}),
                 QStringList{"10"});
        QCOMPARE(
            Count("Select Count(*) From PENDING_DAMS Where FACCNMBR = :A And FMNGMTID = 9", {{"A", Acc}}), 0);
    }

    // A line whose insert fails is undone alone: counted, reported with file and line, and the
    // row it would have overwritten is kept; a new female calf whose insert fails leaves no
    // pending dam.
    void failingLineInTheMiddle()
    {
        QVERIFY(AddApplication(2, Acc, {{"FBARNAME", "KEEPME"}}));
        const QString file = WriteLines("mid.hfr", {Line({{6, "1"}, {7, "A"}, {17, "F"}}),
                                                    Line({{6, "2"}, {7, QString(31, 'B')}, {17, "F"}}),
                                                    Line({{6, "3"}, {7, "C"}, {17, "M"}}),
                                                    Line({{6, "4"}, {7, QString(31, 'D')}, {17, "F"}})});
        const TImportResult r = PerformImport(Settings(file));
        QVERIFY(r.Committed);
        QCOMPARE(r.Imported, 2);
        QCOMPARE(r.NotImported, 2);
        QCOMPARE(r.Errors.size(), 2);
        QVERIFY2(r.Errors.first().contains("mid.hfr") && r.Errors.first().contains("line 2"),
                 qPrintable(r.Errors.first()));
        QVERIFY2(r.Errors.last().contains("line 4"), qPrintable(r.Errors.last()));
        QCOMPARE(Pending(2, "FBARNAME"), QStringLiteral("KEEPME"));
        QCOMPARE(Pending(1, "FBARNAME") + Pending(3, "FBARNAME"), QStringLiteral("AC"));
        QCOMPARE(QueryRows("Select FMNGMTID From PENDING_DAMS Where FACCNMBR = :A Order By FMNGMTID",
                           {{"A", Acc}}),
                 QStringList{"1"});
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FMNGMTID = 4"), 0);
    }

    // A pending dam that cannot be written takes its line's application out again; when that
    // fails too, nothing of the run stays.
    void damFailureUndoesTheLine()
    {
        QVERIFY(ExecSql("Create Exception E_NO_DAM 'no dam'"));
        QVERIFY(
            ExecSql("Create Trigger T_NO_DAM For PENDING_DAMS Before Insert As Begin If (New.FMNGMTID = 77) "
                    "Then Exception E_NO_DAM; End"));
        TImportResult r = PerformImport(
            Settings(WriteLines("dam.hfr", {Line({{6, "76"}, {17, "F"}}), Line({{6, "77"}, {17, "F"}}),
                                            Line({{6, "78"}, {17, "F"}})})));
        QVERIFY(r.Committed);
        QCOMPARE(r.Imported, 2);
        QCOMPARE(r.NotImported, 1);
        QCOMPARE(r.Errors.size(), 1);
        QVERIFY2(r.Errors.first().contains("dam.hfr, line 2"), qPrintable(r.Errors.first()));
        const QString pending = "Select FMNGMTID From APPLICATIONS Where FACCNMBR = :A Order By FMNGMTID";
        const QString dams = "Select FMNGMTID From PENDING_DAMS Where FACCNMBR = :A Order By FMNGMTID";
        QCOMPARE(QueryRows(pending, {{"A", Acc}}), (QStringList{"76", "78"}));
        QCOMPARE(QueryRows(dams, {{"A", Acc}}), (QStringList{"76", "78"}));

        QVERIFY(ExecSql("Create Exception E_NO_DELETE 'no delete'"));
        QVERIFY(ExecSql("Create Trigger T_NO_DELETE For APPLICATIONS Before Delete As Begin Exception "
                        "E_NO_DELETE; End"));
        r = PerformImport(
            Settings(WriteLines("dam2.hfr", {Line({{6, "79"}, {17, "F"}}), Line({{6, "77"}, {17, "F"}})})));
        QVERIFY(!r.Committed);
        QCOMPARE(r.Imported, 0);
        QCOMPARE(r.Errors.size(), 1);
        QCOMPARE(QueryRows(pending, {{"A", Acc}}), (QStringList{"76", "78"}));
        QCOMPARE(QueryRows(dams, {{"A", Acc}}), (QStringList{"76", "78"}));
    }

    // Dates are bound as dates, whatever the locale's short format.
    void dayFirstLocale()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const QString file = WriteLines("dates.hfr", {Line({{6, "11"}, {15, "20240305"}, {22, "20230601"}})});
        QVERIFY(PerformImport(Settings(file)).Committed);
        QCOMPARE(Pending(11, "FDATBIRT") + " " + Pending(11, "FSERDATE"),
                 QStringLiteral("2024-03-05 2023-06-01"));
    }

    // A sire met on several lines is added once; the dam a previous line added is found, so a
    // Herdbook dam ID of a pending calf gets its CM prefix.
    void siresOnceAndDamsInFileOrder()
    {
        const QString file =
            WriteLines("order.hfr", {Line({{6, "42"}, {17, "F"}, {18, "123456789"}}),
                                     Line({{6, "43"}, {17, "F"}, {18, "123456789"}, {20, "HUSA42"}})});
        const TImportResult r = PerformImport(Settings(file));
        QVERIFY(r.Committed);
        QCOMPARE(Count("Select Count(*) From USER_SIRES Where FREGNUMB = '123456789'"), 1);
        QCOMPARE(r.SiresAdded, 1);
        QCOMPARE(Pending(42, "FSIREREG"), QStringLiteral("123456789"));
        QCOMPARE(Pending(43, "FACDAMID"), QStringLiteral("CM42"));
        QCOMPARE(Pending(42, "FACDAMID"), QStringLiteral("UNK"));
    }

    // The other layouts' fixtures, written: the values the rules leave after completion.
    void layoutFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("mngmt");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("expected");
        QTest::newRow("DHIPlus: a CM dam that is no pending calf loses its CM")
            << "dhiplus.dat" << 2 << 12345
            << "FIMPSTRG, FACDAMID, FDAMBARN, FSIREREG, FPREVSIR, FBREETYP, FPREVDAT"
            << "24|4321|MOM|007HO08190|200HO01234|1|2023-06-15";
        QTest::newRow("Heifer98: registration sire, Canadian dam")
            << "heifer98.hfr" << 27 - 22 << 5 << "FIMPSTRG, FSIREREG, FACDAMID, FDAMCTRY"
            << "27|123456|42|CAN";
        QTest::newRow("DairyComp 305: VASK tag") << "dc305.hfr" << 1 << 77 << "FIMPSTRG, FAMIDCOD, FCOUNCOD"
                                                 << "22|987654|CAN";
    }
    void layoutFixtures()
    {
        QFETCH(QString, file);
        QFETCH(int, program);
        QFETCH(int, mngmt);
        QFETCH(QString, columns);
        QFETCH(QString, expected);
        const QString path = WriteFile(file, ReadAll(TARVO_SOURCE_DIR "/tests/fixtures/import/" + file));
        const TImportResult r = PerformImport(Settings(path, program));
        QVERIFY2(r.Committed && r.Imported == 1, qPrintable(r.Errors.join('\n')));
        QCOMPARE(Pending(mngmt, columns), expected);
    }

    // Each program stores its own origin code; the flexible layout "23".
    void origins_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("origin");
        const QString generic = Line({{6, "77"}, {17, "M"}});
        const QStringList origins{"21", "22", "24", "25", "26", "27", "28", "29", "30", "30", "31", "32"};
        for (int p = 0; p < origins.size(); ++p)
            QTest::addRow("%s", qPrintable(ImportPrograms()[p].Name))
                << p
                << (p == 2   ? QStringLiteral("X,77,,20240101,M")
                    : p == 7 ? QStringLiteral("1-1-24,1,77,M")
                             : generic)
                << origins[p];
    }
    void origins()
    {
        QFETCH(int, program);
        QFETCH(QString, line);
        QFETCH(QString, origin);
        const TImportResult r = PerformImport(Settings(WriteLines("one.txt", {line}), program));
        QCOMPARE(r.Imported, 1);
        QCOMPARE(Pending(77, "FIMPSTRG"), origin);
    }

    // The activity log names the run and gives its three counters.
    void logLines()
    {
        TarvoLogOpenAppend();
        const QString file = WriteLines("log.hfr", {Line({{6, "1"}}), Line({{6, "2"}})});
        QVERIFY(PerformImport(Settings(file)).Committed);
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("  Herd Account: 1234561\r\n  Program Name: PC Dart\r\n  Import File Name: " +
                             file));
        QVERIFY(
            log.contains("  Calf records succesfully imported:2\r\n  Sires added to User Sire list    :0\r\n"
                         "  Calf records not imported        :0\r\n"));
    }

    // The account's settings of its last import come back as they were stored.
    void importsRowRoundTrip()
    {
        TImportSettings first;
        QVERIFY(LoadImportSettings(Acc, first));
        QCOMPARE(first.Program, 0);
        QVERIFY(!first.LastImport.isValid());
        const QString file = WriteLines("o'brien.txt", {"800|M"});
        TImportSettings s = Settings(file, 4);
        s.ImportType = 1;
        s.Layout = {FlexMngmtId, FlexSex};
        s.Delimiter = "|";
        s.DateFormat = 5;
        s.DeletePending = true;
        s.KeepDuplicates = true;
        QVERIFY(PerformImport(s).Committed);
        TImportSettings back;
        QVERIFY(LoadImportSettings(Acc, back));
        QCOMPARE(back.Number, first.Number);
        QCOMPARE(back.Program, 4);
        QCOMPARE(back.FileName, file);
        QCOMPARE(back.ImportType, 1);
        QCOMPARE(back.Layout, (QList<int>{FlexMngmtId, FlexSex}));
        QCOMPARE(back.Delimiter, QStringLiteral("|"));
        QCOMPARE(back.DateFormat, 5);
        QVERIFY(back.DeletePending);
        QVERIFY(back.KeepDuplicates);
        QVERIFY(back.LastImport.isValid());
        QCOMPARE(Count("Select Count(*) From IMPORTS Where FACCNMBR = :A", {{"A", Acc}}), 1);
        QCOMPARE(Pending(800, "FCALFSEX"), QStringLiteral("M"));
    }
};

QTEST_MAIN(TestImportRun)
#include "tst_importrun.moc"
