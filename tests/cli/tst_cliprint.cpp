// tarvoid-cli print as an agent uses it: every report written to a PDF file by the built
// companion on a fresh program folder, in the language asked for, with the screens' log
// sections; the refusals (exit 1, nothing written); the packing slip of the latest or an earlier
// run and the printed flag the account's next run records; and a print killed at many moments
// leaves the earlier file or the whole new one, never a part.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoReport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Account = QStringLiteral("A123451");

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

Run RunCli(const QStringList &Args, const QString &Fault = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!Fault.isEmpty())
        env.insert(QStringLiteral("TARVOID_FAULT_POINT"), Fault);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), Args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The document title Qt writes into a PDF (UTF-16 with its byte-order mark): the report's
// print title in the language it was printed in.
QString PdfTitle(const QString &File)
{
    const QByteArray pdf = ReadAll(File);
    const qsizetype start = pdf.indexOf("/Title (\xfe\xff");
    if (start < 0)
        return QString();
    QByteArray utf16;
    for (qsizetype i = start + 10; i + 1 < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\')
            ++i; // an escaped byte
        utf16.append(pdf[i]);
    }
    QString title;
    for (qsizetype i = 0; i + 1 < utf16.size(); i += 2)
        title.append(QChar(char16_t((uchar(utf16[i]) << 8) | uchar(utf16[i + 1]))));
    return title;
}

QString Log(const TempProgramFolder &Folder)
{
    return QString::fromUtf8(ReadAll(Folder.file(QStringLiteral("TarvoLog.log"))));
}
} // namespace

class TestCliPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        QVERIFY(AddAccountRow(QStringLiteral("A12345"), 1,
                              {{"FACCNAME", QString::fromUtf8("LECHERÍA DOÑA MARÍA")}, {"FIDOPTON", 4}}));
        QVERIFY(AddAccountRow(QStringLiteral("B54321"), 1));
        QVERIFY(AddUserSire(QStringLiteral("007HO08190"), QStringLiteral("840003012345678"),
                            QStringLiteral("GOLDWYN")));
        QVERIFY(AddTagType(QStringLiteral("TT0001"), QStringLiteral("Yellow Maxi")));
        // An empty log: the program made it; the companion writes its sections into it.
        QFile log(m_folder->file(QStringLiteral("TarvoLog.log")));
        QVERIFY(log.open(QIODevice::WriteOnly));
    }
    void cleanup() { m_folder.reset(); }

    void everyReport_data();
    void everyReport();
    void refusals_data();
    void refusals();
    void packingSlipRunsAndThePrintedFlag();
    void killedWhilePrinting();

private:
    // Pending applications 1..Count of the account, with 15-digit IDs.
    bool AddPending(int From, int Count, const QString &Acc = Account)
    {
        for (int i = From; i < From + Count; ++i)
            if (!AddApplication(i, Acc,
                                {{"FAMIDCOD", QString::number(840003001000000LL + i)},
                                 {"FACDAMID", QString::number(840003009000000LL + i)},
                                 {"FDATBIRT", QDate(2026, 12, 28)},
                                 {"FSIREREG", "007HO08190"},
                                 {"FCALFNAM", "ACME BELLA"},
                                 {"FCALFEXT", "-ET"},
                                 {"FTYPNMBR", "TT0001"},
                                 {"FBARNAME", "B" + QString::number(i)}}))
                return false;
        return true;
    }
    std::unique_ptr<TempProgramFolder> m_folder;
    QTemporaryDir m_out;
};

void TestCliPrint::everyReport_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("terminated");
    QTest::newRow("overview") << QStringList{"overview"} << "Application overview"
                              << "MULTIPLE ANIMAL REPORT ACCESS"
                              << "Access to Multiple Animal Report Terminated on: ";
    QTest::newRow("overview of an account, Spanish")
        << QStringList{"overview", "--account", Account, "--language", "es"} << "Resumen de aplicaciones"
        << "MULTIPLE ANIMAL REPORT ACCESS"
        << "Access to Multiple Animal Report Terminated on: ";
    QTest::newRow("details") << QStringList{"details", "--account", Account, "--pending"}
                             << "Registration Forms"
                             << "SINGLE ANIMAL REPORT ACCESS"
                             << "Access to Single Animal Report Terminated on: ";
    QTest::newRow("profile, Spanish")
        << QStringList{"profile", "--account", Account, "--language", "es"} << "Perfil de Cuenta del Hato"
        << "HERD ACCOUNT REPORT ACCESS"
        << "Access to Herd Account Report Terminated on: ";
    QTest::newRow("sires") << QStringList{"sires"} << "User Sire List"
                           << "USER SIRES LIST ACCESS" << QString();
    QTest::newRow("tag types") << QStringList{"tag-types", "--language", "en"} << "Tag Types Information"
                               << "TAG TYPES REPORT ACCESS"
                               << "Access to Tag Types Report Terminated on: ";
    QTest::newRow("tag series") << QStringList{"tag-series"} << "Tag Series Information"
                                << "TAG SERIES REPORT ACCESS"
                                << "Access to Tag Series Report Terminated on: ";
    QTest::newRow("animal groups, Spanish")
        << QStringList{"tag-assignments", "--language", "es"}
        << QString::fromUtf8("Información de Grupo de Animales") << "TAG ASSIGNMENTS REPORT ACCESS"
        << "Access to Tag Assignments Report Terminated on: ";
}

void TestCliPrint::everyReport()
{
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    QFETCH(QString, section);
    QFETCH(QString, terminated);
    QVERIFY(AddPending(1, 60));
    QVERIFY(AddPending(1, 3, QStringLiteral("B543211")));
    DmdTarvoData->disconnect();
    const QString pdf = m_out.filePath(QStringLiteral("report.pdf"));
    const Run r = RunCli(QStringList{"print"} + args + QStringList{"--pdf", pdf});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    const int pages = PdfPageCount(pdf);
    QVERIFY(pages >= 1);
    QCOMPARE(r.out, QStringLiteral("written\t%1\t%2 page(s)\n").arg(pdf).arg(pages));
    QCOMPARE(PdfTitle(pdf), title);
    QVERIFY(!QFile::exists(pdf + ".part"));
    // The sections the screens write when they print; no session of the program's own.
    const QString log = Log(*m_folder);
    QVERIFY2(log.contains(QString(100, '-') + "\r\n" + section + "\r\n"), qPrintable(log));
    if (!terminated.isEmpty())
        QVERIFY(log.contains(terminated));
    QVERIFY(!log.contains("SESSION"));
    // The overview of the account alone: its 60 applications, on more pages than one.
    if (args.contains(Account) && args.first() == "overview") {
        QVERIFY(pages >= 2);
        QCOMPARE(log.count("Application included in Report: "), 60);
    }
}

void TestCliPrint::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown account") << QStringList{"profile", "--account", "Z99999"}
                                     << "there is no herd account Z99999.";
    QTest::newRow("nothing to print") << QStringList{"overview", "--account", "B543211"}
                                      << "no pending applications of the account B543211 to print.";
    QTest::newRow("nothing submitted")
        << QStringList{"details", "--submitted"} << "no submitted applications to print.";
    QTest::newRow("no run") << QStringList{"packing-slip", "--account", Account}
                            << "the account A123451 has no submitted applications to print.";
    QTest::newRow("no report") << QStringList{"--pdf"} << "usage: tarvoid-cli print";
    QTest::newRow("unknown report") << QStringList{"labels"} << "usage: tarvoid-cli print";
    QTest::newRow("slip without account") << QStringList{"packing-slip"} << "usage: tarvoid-cli print";
    QTest::newRow("account for the sire list")
        << QStringList{"sires", "--account", Account} << "usage: tarvoid-cli print";
    QTest::newRow("run for the overview")
        << QStringList{"overview", "--run", "12/28/2026 10:00:00"} << "usage: tarvoid-cli print";
    QTest::newRow("pending and submitted")
        << QStringList{"details", "--pending", "--submitted"} << "usage: tarvoid-cli print";
    QTest::newRow("language") << QStringList{"sires", "--language", "fr"} << "usage: tarvoid-cli print";
    QTest::newRow("run's time") << QStringList{"packing-slip", "--account", Account, "--run", "28/12/2026"}
                                << "\"28/12/2026\" is not a run's time as MM/DD/YYYY HH:MM:SS.";
}

void TestCliPrint::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QVERIFY(AddPending(1, 2));
    DmdTarvoData->disconnect();
    const QString pdf = m_out.filePath(QStringLiteral("refused.pdf"));
    const Run r = RunCli(QStringList{"print"} + args + QStringList{"--pdf", pdf});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!QFile::exists(pdf + ".part"));
}

void TestCliPrint::packingSlipRunsAndThePrintedFlag()
{
    QTemporaryDir folder;
    const auto submit = [&]() {
        // Runs are stamped to the second: each starts in a later second than the one before.
        QTest::qWait(1100);
        return RunCli({"submit", "--account", Account, "--folder", folder.path()});
    };
    const auto slipFlag = [&]() {
        m_folder->connect();
        const QStringList flag =
            QueryRows("Select FSLIPPRT From SUBMIT Where FACCNMBR = :A", {{"A", Account}});
        DmdTarvoData->disconnect();
        return flag.join(u',');
    };
    const auto runTimes = [&]() {
        m_folder->connect();
        const QStringList times = QueryRows("Select Distinct FDATSUBM From APPLICATIONS Where FACCNMBR = :A "
                                            "And FACCHIST = 'Y' Order By 1",
                                            {{"A", Account}});
        DmdTarvoData->disconnect();
        return times;
    };
    const QString pdf = m_out.filePath(QStringLiteral("slip.pdf"));
    // Two runs: one application, then two.
    QVERIFY(AddPending(1, 1));
    DmdTarvoData->disconnect();
    QCOMPARE(submit().exitCode, 0);
    m_folder->connect();
    QVERIFY(AddPending(2, 2));
    DmdTarvoData->disconnect();
    QCOMPARE(submit().exitCode, 0);
    const QStringList times = runTimes();
    QCOMPARE(times.size(), 2);
    const QString first = QDateTime::fromString(times[0], Qt::ISODate).toString("MM/dd/yyyy HH:mm:ss");

    // The earlier run's slip: its one application, no file named in the footer.
    Run r = RunCli({"print", "packing-slip", "--account", Account, "--run", first, "--pdf", pdf});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QString log = Log(*m_folder);
    QVERIFY(log.contains("\r\n1 record(s) listed\r\n"));
    QVERIFY(!log.contains("created using: "));
    QVERIFY(log.contains("PACKING SLIP PRINT ACCESS"));
    QVERIFY(log.contains("Access to Packing Slip Print Terminated on: "));
    // It does not count as printing the latest run's slip.
    m_folder->connect();
    QVERIFY(AddPending(4, 1));
    DmdTarvoData->disconnect();
    QCOMPARE(submit().exitCode, 0);
    QCOMPARE(slipFlag(), QString("N"));

    // The latest run's slip (no --run): its file named in the footer; the next run records it.
    QFile::resize(m_folder->file(QStringLiteral("TarvoLog.log")), 0);
    r = RunCli({"print", "packing-slip", "--account", Account, "--pdf", pdf});
    QCOMPARE(r.exitCode, 0);
    log = Log(*m_folder);
    QVERIFY2(log.contains("File '" + QDir::toNativeSeparators(m_folder->file("Archive/A12345.003")) +
                          "' created using: "),
             qPrintable(log));
    QVERIFY(log.contains("\r\n1 record(s) listed\r\n"));
    m_folder->connect();
    QVERIFY(AddPending(5, 1));
    DmdTarvoData->disconnect();
    QCOMPARE(submit().exitCode, 0);
    QCOMPARE(slipFlag(), QString("Y"));

    // A time that is no run of the account.
    r = RunCli({"print", "packing-slip", "--account", Account, "--run", "01/02/2020 03:04:05", "--pdf", pdf});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("has no run submitted on 01/02/2020 03:04:05; its runs: "), qPrintable(r.err));
    QVERIFY(r.err.contains(first));
}

void TestCliPrint::killedWhilePrinting()
{
    QVERIFY(AddPending(1, 120));
    DmdTarvoData->disconnect();
    const QString pdf = m_out.filePath(QStringLiteral("overview.pdf"));
    // An earlier file of that name: the sire list.
    QCOMPARE(RunCli({"print", "sires", "--pdf", pdf}).exitCode, 0);
    const QByteArray earlier = ReadAll(pdf);
    QVERIFY(earlier.contains("%%EOF"));
    for (const char *fault : {"report-page#1", "report-page#2", "report-page#3", "report-written"}) {
        const Run killed = RunCli({"print", "overview", "--pdf", pdf}, QString::fromLatin1(fault));
        QVERIFY2(killed.crashed, fault);
        QVERIFY2(ReadAll(pdf) == earlier, fault);
    }
    // Killed right after the rename: the new file is whole.
    const Run renamed = RunCli({"print", "overview", "--pdf", pdf}, QStringLiteral("report-renamed"));
    QVERIFY(renamed.crashed);
    QCOMPARE(PdfTitle(pdf), QString("Application overview"));
    QVERIFY(PdfPageCount(pdf) >= 3);
    // A part left by a killed print does not stand in the way of the next one.
    const Run whole = RunCli({"print", "overview", "--pdf", pdf});
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(!QFile::exists(pdf + ".part"));
    QCOMPARE(whole.out, QStringLiteral("written\t%1\t%2 page(s)\n").arg(pdf).arg(PdfPageCount(pdf)));
}

QTEST_MAIN(TestCliPrint)
#include "tst_cliprint.moc"
