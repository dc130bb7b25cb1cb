// The activity log file: creation with the check-up section, the roll-over size rule, the
// session banners, writes after the file was deleted from outside, and the check-up facts.

#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TestSupport.h"
#include "platform/SystemFacts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Reads the log as UTF-8 and splits it on CR LF after dropping one final CR LF, so "a\r\nb\r\n"
// gives ["a","b"]. A file ending in "\r\n\r\n" keeps one empty last element, which is how the
// tests see a trailing blank line.
QStringList LogLines(const QString &path)
{
    QString text = QString::fromUtf8(ReadAll(path));
    if (text.endsWith("\r\n"))
        text.chop(2);
    return text.split("\r\n");
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, so a path deep below a temporary root can be written in
    // one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // On failure QVERIFY2 records the failure and returns from this helper only; the calling test
    // carries on.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// Each visible network heading paired with the number of dashes expected on the line under it. The
// order matters: other tests pick entries by index ([1] ARP, [2] TCP, [4] UDP, [7] routes), and
// the routine names in unreadableSourcesGiveErrorLines_data line up with this list position by
// position.
const QList<QPair<QString, int>> &NetworkSections()
{
    static const QList<QPair<QString, int>> sections = {
        {"FIXED NETWORK INFO", 18},
        {"ADAPT.INDEX   REMOTE  MAC        REMOTE  IP              TYPE", 61},
        {"TCP:   LOCAL IP:PORT         REMOTE  IP:PORT          STATE       PROCESS   APPLICATION", 87},
        {"TCP STATISTICS", 14},
        {"UDP:  LOCAL  IP  :  PORT    PROCESS   APPLICATION", 49},
        {"IP STATISTICS", 13},
        {"INTRFIndx   IP_ADDR       SUBNET_MASK      BCAST_ ADDR    REASM.SIZE", 68},
        {" FORW_DEST_IP    FORW_MASK       IP_ NEXT_HOP   IF_INDEX   TYPE   NEXT_AS_NR  FORW_PROTO  "
         "FORW_METRIC",
         101},
        {"UDP STATISTICS", 14},
        {"ADAPIdx   Type     MAC_ADDRESS    DHCP  GATEWAY_IP         DHCP_IP         PRIMARY WINS    CURRENT "
         "DNS",
         102},
        {"ICMP -  INPUT           ICMP - OUTPUT", 37},
        {"ADAPIdx     TYPE    MAC_ADDRESS        MTU(bytes)  SPEED(bps)  STATUS   IN          OUT        "
         "NAME    "
         "DESCRIPTION",
         114},
        {"ACTIVE DESTINATION IP's", 24},
    };
    return sections;
}

// The rows of one section: the lines after its underline up to the next empty line.
QStringList SectionRows(const QStringList &lines, const QString &heading)
{
    // A missing heading gives -1, and the at >= 0 guard then yields an empty list. Starting at at
    // + 2 skips the heading's underline.
    const int at = lines.indexOf(heading);
    QStringList rows;
    for (int i = at + 2; at >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        rows << lines[i];
    return rows;
}

// Accepts any stamp that starts with a non-space and ends in a space and hh:mm:ss. The date part
// is not checked.
const QRegularExpression Timestamp(R"(^\S.* \d\d:\d\d:\d\d$)");
} // namespace

class TestActivityLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startSessionCreatesLogWithCheckup();
    void checkupSectionsAreUnderlined_data();
    void checkupSectionsAreUnderlined();
    void sizeRuleAtStartup_data();
    void sizeRuleAtStartup();
    void failedRolloverAppendsCheckupToOldLog();
    void checkSystemOnExistingLogAppends();
    void checkSystemFollowsTheProgramFolder();
    void endSessionWritesBannerAndCloses();
    void accessSections();
    void deletedLogIsNotWrittenNorRecreated();
    void batchWritesItsLinesOnceInOrder();

    void checkupReadsSampleFiles();
    void unreadableSourcesGiveErrorLines_data();
    void unreadableSourcesGiveErrorLines();
    void tcpTableNamesOwningProcess();

private:
    // Fresh program folder for each test; VLogFile and MainProgPath are read after it exists, so
    // they resolve inside it.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Temporary working directory. cleanup checks that it stays empty.
    std::unique_ptr<QTemporaryDir> m_workDir;
    // Working directory before init, restored in cleanup.
    QString m_oldWorkDir;
};

void TestActivityLog::init()
{
    m_folder = std::make_unique<TempProgramFolder>(false);
    // Another working directory: nothing of the log may land there.
    m_workDir = std::make_unique<QTemporaryDir>();
    m_oldWorkDir = QDir::currentPath();
    QDir::setCurrent(m_workDir->path());
}

void TestActivityLog::cleanup()
{
    // Closes the log before anything is checked, so nothing is still pending when the working
    // directory is inspected.
    TarvoLogClose();
    QVERIFY2(QDir(m_workDir->path()).isEmpty(), "the log wrote into the working directory");
    // Restores the old directory before the temporary one is deleted, so the process is not left
    // standing in a removed folder.
    QDir::setCurrent(m_oldWorkDir);
    m_workDir.reset();
    m_folder.reset();
}

void TestActivityLog::startSessionCreatesLogWithCheckup()
{
    // No log exists yet, so starting a session must create one with the creation heading and the
    // full check-up.
    QVERIFY(!QFile::exists(VLogFile));
    TarvoLogStartSession();
    QVERIFY(TarvoLogIsOpen());
    TarvoLogClose();

    const QByteArray bytes = ReadAll(VLogFile);
    QVERIFY(bytes.endsWith("\r\n"));
    // Counting "\n" and "\r\n" and finding them equal shows there is no bare LF anywhere in the
    // file.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n")); // every line ends CR LF

    const QStringList lines = LogLines(VLogFile);
    QCOMPARE(lines.mid(0, 3), QStringList({"TARVOID LOG FILE", QString(15, '='), ""}));
    QVERIFY2(lines[3].startsWith("Log Creation Date: "), qPrintable(lines[3]));
    // mid(19) skips the 19 characters of "Log Creation Date: " and leaves only the stamp.
    QVERIFY(Timestamp.match(lines[3].mid(19)).hasMatch());
    QCOMPARE(lines.mid(4, 5),
             QStringList({"", "SYSTEM CHECK ROUTINE", "", "Computer Enviroment", QString(19, '-')}));
    // The test runs on a real machine, so either the data line or that source's error line is
    // accepted.
    QVERIFY(lines[9].startsWith("BIOS Information = ") ||
            lines[9] == "Error in: BIOS Information = WmiGetSMBIOS");
    QVERIFY(lines[10].startsWith("MotherBoard Information = ") ||
            lines[10] == "Error in: MotherBoard Information = WmiGetBaseBoard");
    QCOMPARE(lines[11], QString());
    QCOMPARE(lines.mid(12, 2), QStringList({"OS Instances: 1", QString(15, '-')}));
    // The first OS entry: indentation, an index number, a key, then "=".
    QVERIFY2(QRegularExpression(R"(^  +\d+ \S+ += )").match(lines[14]).hasMatch(), qPrintable(lines[14]));

    // The tail: closing line of the check-up, then the session banner.
    const int n = lines.size();
    // Counted from the end: the concluding line, a 100-character rule, a blank line, the session
    // banner, and a blank line. That last blank line shows the banner is followed by an empty
    // line.
    QCOMPARE(lines[n - 5], QString("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY."));
    QCOMPARE(lines[n - 4], QString(100, '='));
    QCOMPARE(lines[n - 3], QString());
    const QRegularExpression banner(R"(^>--> TARVOID SESSION INITIATED ON: (.+) <--<$)");
    const auto m = banner.match(lines[n - 2]);
    QVERIFY2(m.hasMatch(), qPrintable(lines[n - 2]));
    QVERIFY(Timestamp.match(m.captured(1)).hasMatch());
    QCOMPARE(lines[n - 1], QString());
    QCOMPARE(lines.count("TARVOID LOG FILE"), 1);
    // A brand-new log has nothing to roll over, so no roll-over file may appear.
    QVERIFY(!QFile::exists(MainProgPath + "TarvoLog.bul"));
}

void TestActivityLog::checkupSectionsAreUnderlined_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("dashes");
    for (const auto &[heading, dashes] : NetworkSections())
        QTest::newRow(qPrintable(heading.simplified())) << heading << dashes;
}

void TestActivityLog::checkupSectionsAreUnderlined()
{
    QFETCH(QString, heading);
    QFETCH(int, dashes);
    // Runs with no log file present, so the check-up creates the log itself.
    TarvoLogCheckSystem();
    TarvoLogClose();
    const QStringList lines = LogLines(VLogFile);
    // Each heading must appear exactly once, with a blank line above it and its dashes below.
    QCOMPARE(lines.count(heading), 1);
    const int at = lines.indexOf(heading);
    QCOMPARE(lines[at - 1], QString());
    QCOMPARE(lines[at + 1], QString(dashes, '-'));
    // Every section holds something: rows, "NONE" or its error line.
    QVERIFY2(!SectionRows(lines, heading).isEmpty(), qPrintable(heading));
}

void TestActivityLog::sizeRuleAtStartup_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rollsOver");
    QTest::newRow("exactly 1,048,576 bytes is appended to") << qint64(1048576) << false;
    QTest::newRow("one byte more rolls over") << qint64(1048577) << true;
    QTest::newRow("small log is appended to") << qint64(10) << false;
}

void TestActivityLog::sizeRuleAtStartup()
{
    QFETCH(qint64, size);
    QFETCH(bool, rollsOver);
    // The old log is the 13-byte "OLD SESSION\r\n" padded with 'x' up to the requested size. For
    // 1048577 that is 13 bytes plus 1048564 'x'.
    QByteArray old = "OLD SESSION\r\n";
    old += QByteArray(size - old.size(), 'x');
    WriteFile(VLogFile, old);
    // An existing roll-over file shows whether it is replaced (roll-over) or left alone (append).
    WriteFile(MainProgPath + "TarvoLog.bul", "an older roll-over\r\n");

    TarvoLogStartSession();
    TarvoLogClose();
    const QByteArray now = ReadAll(VLogFile);
    if (rollsOver) {
        // When rolled over, the old log becomes the .bul file exactly, and the new log starts from
        // the creation heading.
        QCOMPARE(ReadAll(MainProgPath + "TarvoLog.bul"), old); // replaced, byte for byte
        QVERIFY(now.startsWith("TARVOID LOG FILE\r\n"));
        QVERIFY(!now.contains("OLD SESSION"));
    } else {
        QCOMPARE(ReadAll(MainProgPath + "TarvoLog.bul"), QByteArray("an older roll-over\r\n"));
        QVERIFY(now.startsWith(old));
        // When appended to, the session opens with a 100-character '=' rule, a blank line and the
        // start banner, and no check-up is written.
        QVERIFY(now.mid(old.size())
                    .startsWith(QByteArray(100, '=') + "\r\n\r\n>--> TARVOID SESSION INITIATED ON: "));
        QVERIFY(!now.contains("SYSTEM CHECK ROUTINE"));
    }
}

void TestActivityLog::failedRolloverAppendsCheckupToOldLog()
{
    // A folder in the way of the roll-over name makes the rename fail: the old log stays.
    QVERIFY(QDir().mkpath(MainProgPath + "TarvoLog.bul/keep"));
    // One byte over TarvoLogMaxSize forces a roll-over attempt, which the folder created above
    // makes fail.
    const QByteArray old = QByteArray(TarvoLogMaxSize + 1, 'y');
    WriteFile(VLogFile, old);
    TarvoLogStartSession();
    TarvoLogClose();
    const QByteArray now = ReadAll(VLogFile);
    QVERIFY(now.startsWith(old));
    // After the failed rename the check-up is added under its own "TARVOID SYSTEM CHECKUP" heading
    // instead of the creation heading, after the old bytes.
    QVERIFY(now.mid(old.size())
                .startsWith("TARVOID SYSTEM CHECKUP\r\n=====================\r\n\r\nProcess Date: "));
}

void TestActivityLog::checkSystemOnExistingLogAppends()
{
    WriteFile(VLogFile, "earlier line\r\n");
    // Opens the existing file for appending without starting a session, so no banner surrounds the
    // check-up.
    TarvoLogOpenAppend();
    TarvoLogCheckSystem();
    TarvoLogClose();
    const QStringList lines = LogLines(VLogFile);
    QCOMPARE(lines.mid(0, 4), QStringList({"earlier line", "TARVOID SYSTEM CHECKUP", QString(21, '='), ""}));
    QVERIFY(lines[4].startsWith("Process Date: "));
    // mid(14) skips the 14 characters of "Process Date: ".
    QVERIFY(Timestamp.match(lines[4].mid(14)).hasMatch());
    // A check-up alone ends on its concluding line, with no banner after it.
    QCOMPARE(lines.last(), QString("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY."));
    QVERIFY(!lines.contains("TARVOID LOG FILE"));
}

void TestActivityLog::checkSystemFollowsTheProgramFolder()
{
    TarvoLogStartSession(); // open in the first program folder
    const QString first = VLogFile;
    // A second program folder changes what VLogFile names while the log is still open on the first
    // folder's file.
    TempProgramFolder second(false);
    WriteFile(VLogFile, "second folder\r\n");
    // The check-up writes to the log in the current program folder, not to the one opened earlier.
    TarvoLogCheckSystem();
    TarvoLogClose();
    QVERIFY(ReadAll(VLogFile).startsWith("second folder\r\nTARVOID SYSTEM CHECKUP\r\n"));
    QVERIFY(!ReadAll(first).contains("TARVOID SYSTEM CHECKUP"));
}

void TestActivityLog::endSessionWritesBannerAndCloses()
{
    // An empty existing log is under the size limit, so the session appends instead of creating a
    // new log.
    WriteFile(VLogFile, "");
    TarvoLogStartSession();
    TarvoLogEndSession();
    // Ending the session also closes the log.
    QVERIFY(!TarvoLogIsOpen());
    const QStringList lines = LogLines(VLogFile);
    const int n = lines.size();
    // With the final CR LF dropped, the file ends with a blank line, the terminated banner, then a
    // 100-character '=' rule.
    QCOMPARE(lines[n - 3], QString());
    QVERIFY2(QRegularExpression(R"(^>--> TARVOID SESSION TERMINATED ON: \S.* \d\d:\d\d:\d\d <--<$)")
                 .match(lines[n - 2])
                 .hasMatch(),
             qPrintable(lines[n - 2]));
    QCOMPARE(lines[n - 1], QString(100, '='));
}

void TestActivityLog::accessSections()
{
    WriteFile(VLogFile, "");
    TarvoLogOpenAppend();
    // With no width given, this case expects an underline of 16 dashes, the length of "TAG TYPES
    // ACCESS". The next call passes 28 explicitly.
    TarvoLogAccessOpen("TAG TYPES ACCESS", "Tag Types");
    TarvoLogAccessOpen("INDIVIDUAL MAINTENANCE USER SIRES ACCESS", "Individual Maintenance User Sires Table",
                       28);
    TarvoLogAccessClose("Tag Types");
    TarvoLogError("Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.", "engine text");
    TarvoLogClose();
    const QStringList lines = LogLines(VLogFile);
    // Exactly 11 lines: two opened sections of four lines each (a 100-dash rule, heading,
    // underline, start line), one "Terminated" line, and two error lines.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.mid(0, 3), QStringList({QString(100, '-'), "TAG TYPES ACCESS", QString(16, '-')}));
    QVERIFY(QRegularExpression(R"(^Access to Tag Types Initiated on: \S.* \d\d:\d\d:\d\d$)")
                .match(lines[3])
                .hasMatch());
    QCOMPARE(lines.mid(4, 3),
             QStringList({QString(100, '-'), "INDIVIDUAL MAINTENANCE USER SIRES ACCESS", QString(28, '-')}));
    QVERIFY(lines[7].startsWith("Access to Individual Maintenance User Sires Table Initiated on: "));
    QVERIFY(QRegularExpression(R"(^Access to Tag Types Terminated on: \S.* \d\d:\d\d:\d\d$)")
                .match(lines[8])
                .hasMatch());
    // An error writes its message and the engine text on two separate lines.
    QCOMPARE(
        lines.mid(9, 2),
        QStringList({"Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.", "engine text"}));
}

void TestActivityLog::deletedLogIsNotWrittenNorRecreated()
{
    TarvoLogStartSession();
    // The file is deleted from outside while the log is open. Every write after that, including
    // the end banner, must neither reach a file nor recreate one.
    QVERIFY(QFile::remove(VLogFile));
    TarvoLogWriteLn("a trace line");
    TarvoLogAccessOpen("TAG TYPES ACCESS", "Tag Types");
    TarvoLogAccessClose("Tag Types");
    TarvoLogError("an error", "engine text");
    TarvoLogEndSession();
    QVERIFY(!QFile::exists(VLogFile));
    QVERIFY(!QFile::exists(MainProgPath + "TarvoLog.bul"));

    // The check-up starts a new log with its creation heading.
    TarvoLogCheckSystem();
    TarvoLogWriteLn("after the check-up");
    TarvoLogClose();
    const QStringList lines = LogLines(VLogFile);
    QCOMPARE(lines.first(), QString("TARVOID LOG FILE"));
    QCOMPARE(lines.last(), QString("after the check-up"));
    // The trace line written while the file was gone must not come back later, so it was dropped,
    // not held.
    QVERIFY(!lines.contains("a trace line"));
}

// A batch gathers its lines and writes them when it ends, in order, after what came before;
// closing the log meanwhile loses nothing; with no log nothing is gathered or written.
void TestActivityLog::batchWritesItsLinesOnceInOrder()
{
    TarvoLogStartSession();
    TarvoLogWriteLn("before the batch");
    // Size before the batch. It must stay the same until the outermost batch ends.
    const qint64 before = QFileInfo(VLogFile).size();
    {
        TLogBatch batch;
        // TarvoLogWanted is true here because a log is open.
        QVERIFY(TarvoLogWanted());
        TarvoLogWriteLines({"first", "second"});
        {
            TLogBatch inner; // joins the outer batch
            // A nested batch adds to the outer one; ending it writes nothing by itself.
            TarvoLogWriteLn("third");
        }
        TarvoLogError("an error", "engine text");
        QCOMPARE(QFileInfo(VLogFile).size(), before); // nothing written yet
    }
    QStringList lines = LogLines(VLogFile);
    // Everything after "before the batch" comes out in the order it was written, including the two
    // error lines.
    QCOMPARE(lines.mid(lines.indexOf("before the batch")),
             (QStringList{"before the batch", "first", "second", "third", "an error", "engine text"}));

    {
        TLogBatch batch;
        TarvoLogWriteLn("gathered");
        // Closing the log during a batch writes what has been gathered so far, as the next check
        // shows.
        TarvoLogClose(); // a reader closes the log while a batch runs
        QCOMPARE(LogLines(VLogFile).constLast(), QString("gathered"));
        TarvoLogOpenAppend();
        // After reopening, lines from the same batch go after the ones already written, with
        // nothing duplicated.
        TarvoLogWriteLn("after reopening");
    }
    lines = LogLines(VLogFile);
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"gathered", "after reopening"}));

    QVERIFY(QFile::remove(VLogFile));
    {
        TLogBatch batch;
        // With the file gone, TarvoLogWanted is false and the batch writes nothing.
        QVERIFY(!TarvoLogWanted());
        TarvoLogWriteLn("nowhere");
    }
    QVERIFY(!QFile::exists(VLogFile));

    // The cheap stamp reads like the full one.
    const QString stamp = LogTimestampNow();
    // Either this second or the one before is accepted, in case the clock ticks between the two
    // calls.
    QVERIFY(stamp == LogTimestamp() || stamp == LogTimestamp(QDateTime::currentDateTime().addSecs(-1)));
}

void TestActivityLog::checkupReadsSampleFiles()
{
    // A fake root with sample /sys, /etc and /proc files, so the output of SystemCheckupLinesFrom
    // can be checked exactly.
    QTemporaryDir root;
    const QString r = root.path();
    WriteFile(r + "/sys/class/dmi/id/bios_version", "1.2.3\n");
    WriteFile(r + "/sys/class/dmi/id/bios_release", "4.6\n");
    WriteFile(r + "/sys/class/dmi/id/board_vendor", "Acme Boards\n");
    WriteFile(r + "/sys/class/dmi/id/board_name", "X99-PRO\n");
    WriteFile(r + "/etc/os-release", "NAME=\"Sample OS\"\nVERSION_ID='7'\n# comment\n");
    WriteFile(r + "/etc/resolv.conf", "search farm.example\nnameserver 192.0.2.53\nnameserver 192.0.2.54\n");
    WriteFile(r + "/proc/meminfo", "MemTotal:       2048 kB\nMemAvailable:   1024 kB\n");
    WriteFile(r + "/proc/net/arp",
              "IP address       HW type     Flags       HW address            Mask     Device\n"
              "192.0.2.1        0x1         0x2         02:fc:00:00:00:05     *        eth0\n"
              "192.0.2.7        0x1         0x6         0a:0b:0c:0d:0e:0f     *        eth0\n");
    WriteFile(
        r + "/proc/net/tcp",
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:0050 0302010A:01BB 01 00000000:00000000 00:00000000 00000000     0        0 0 1\n"
        "   1: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 0 1\n");
    WriteFile(
        r + "/proc/net/tcp6",
        "  sl  local_address                         remote_address                        st tx_queue\n"
        "   0: 00000000000000000000000001000000:1F90 0000000000000000FFFF00000302010A:0050 06 0 0 0 0 0 0 0 "
        "0\n"
        "   1: 00000000000000000000000001000000:1F91 0000000000000000FFFF00000902000C:0050 01 0 0 0 0 0 0 0 "
        "0\n");
    WriteFile(r + "/proc/net/snmp", "Ip: Forwarding DefaultTTL\nIp: 2 64\n"
                                    "Icmp: InMsgs InErrors OutMsgs\nIcmp: 5 1 7\n"
                                    "Tcp: ActiveOpens PassiveOpens\nTcp: 14 2\n"
                                    "Udp: InDatagrams OutDatagrams\nUdp: 29 30\n");
    WriteFile(r + "/proc/net/route",
              "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
              "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
              "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
    WriteFile(
        r + "/proc/net/udp",
        "   sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 00000000:0044 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 0 2\n");

    // The same check-up lines the log would get, read from the fake root instead of the real
    // system.
    const QStringList lines = SystemCheckupLinesFrom(r);
    QVERIFY(lines.contains("BIOS Information = 1.2.3 v4.6"));
    QVERIFY(lines.contains("MotherBoard Information = Acme Boards X99-PRO"));
    QCOMPARE(lines.mid(lines.indexOf("OS Instances: 1"), 2),
             QStringList({"OS Instances: 1", QString(15, '-')}));
    // Quotes are stripped from os-release values, both double quotes ("Sample OS") and single
    // quotes ('7').
    QVERIFY(lines.filter(QRegularExpression(R"(^  +0 NAME +=\s*Sample OS$)")).size() == 1);
    QVERIFY(lines.filter(QRegularExpression(R"(^  +1 VERSION_ID +=\s*7$)")).size() == 1);
    // MemTotal from meminfo is reported under the name TotalVisibleMemorySize.
    QVERIFY(lines.filter(QRegularExpression(R"(TotalVisibleMemorySize += 2048 kB$)")).size() == 1);

    const QStringList fixed = SectionRows(lines, "FIXED NETWORK INFO");
    QVERIFY(fixed.filter(QRegularExpression(R"(Domain Name\.*\s*= farm\.example$)")).size() == 1);
    // The search entry becomes the Domain Name. The first nameserver goes on the DNS Servers line,
    // and each further nameserver gets its own indented line.
    QVERIFY(fixed.filter(QRegularExpression(R"(DNS Servers\.*\s*= 192\.0\.2\.53$)")).size() == 1);
    QVERIFY(fixed.filter(QRegularExpression(R"(^\s+192\.0\.2\.54$)")).size() == 1);

    const QStringList arp = SectionRows(lines, NetworkSections()[1].first);
    QCOMPARE(arp.size(), 2);
    // The MAC address is shown in upper case. Flags 0x2 give DYNAMIC, while 0x6 on the second
    // entry gives STATIC.
    QVERIFY(QRegularExpression(R"(\(eth0\)\s+02:FC:00:00:00:05\s+192\.0\.2\.1\s+DYNAMIC$)")
                .match(arp[0])
                .hasMatch());
    QVERIFY(arp[1].endsWith("STATIC"));

    const QStringList tcp = SectionRows(lines, NetworkSections()[2].first);
    QCOMPARE(tcp.size(), 4);
    QVERIFY2(QRegularExpression(R"(^\s+127\.0\.0\.1:80\s+10\.1\.2\.3:443\s+ESTABLISHED$)")
                 .match(tcp[0])
                 .hasMatch(),
             qPrintable(tcp[0]));
    QVERIFY(QRegularExpression(R"(^\s+0\.0\.0\.0:22\s+0\.0\.0\.0:0\s+LISTENING$)").match(tcp[1]).hasMatch());
    QVERIFY2(tcp[2].contains("[::1]:8080") && tcp[2].contains("10.1.2.3:80") && tcp[2].contains("TIME_WAIT"),
             qPrintable(tcp[2]));
    // The columns line up under the heading.
    QCOMPARE(tcp[0].indexOf("10.1.2.3"), NetworkSections()[2].first.indexOf("REMOTE"));
    QCOMPARE(tcp[0].indexOf("ESTABLISHED"), NetworkSections()[2].first.indexOf("STATE"));

    QCOMPARE(
        SectionRows(lines, "TCP STATISTICS").filter(QRegularExpression(R"(ActiveOpens\.*\s*= 14$)")).size(),
        1);
    QCOMPARE(
        SectionRows(lines, "IP STATISTICS").filter(QRegularExpression(R"(DefaultTTL\.*\s*= 64$)")).size(), 1);
    QCOMPARE(
        SectionRows(lines, "UDP STATISTICS").filter(QRegularExpression(R"(OutDatagrams\.*\s*= 30$)")).size(),
        1);
    // Input counters fill the left column and output counters the right. InErrors has no output
    // partner, so its row holds only one entry.
    const QStringList icmp = SectionRows(lines, "ICMP -  INPUT           ICMP - OUTPUT");
    QCOMPARE(icmp.size(), 2);
    QVERIFY(QRegularExpression(R"(^InMsgs = 5\s+OutMsgs = 7$)").match(icmp[0]).hasMatch());
    QCOMPARE(icmp[1], QString("InErrors = 1"));

    const QStringList udp = SectionRows(lines, NetworkSections()[4].first);
    QCOMPARE(udp.size(), 1);
    QCOMPARE(udp[0].trimmed(), QString("0.0.0.0:68"));

    const QStringList routes = SectionRows(lines, NetworkSections()[7].first);
    QCOMPARE(routes.size(), 2);
    QVERIFY2(
        QRegularExpression(R"(^ 0\.0\.0\.0\s+0\.0\.0\.0\s+192\.0\.2\.1\s+\d+ \(eth0\)\s+4\s+0\s+-\s+100$)")
            .match(routes[0])
            .hasMatch(),
        qPrintable(routes[0]));
    QVERIFY(QRegularExpression(R"(^ 192\.0\.2\.0\s+255\.255\.255\.0\s+0\.0\.0\.0\s+\d+ \(eth0\)\s+3\s)")
                .match(routes[1])
                .hasMatch());

    // Remote addresses of the connections, each once, without the unspecified address.
    QCOMPARE(SectionRows(lines, "ACTIVE DESTINATION IP's"), QStringList({"  10.1.2.3", "  12.0.2.9"}));
}

void TestActivityLog::unreadableSourcesGiveErrorLines_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("errorLine");
    // One routine name per NetworkSections entry, by position. Empty entries skip sections that
    // have no per-routine error row here.
    const QStringList routines = {"",
                                  "Get_ARPTable",
                                  "Get_TCPTable",
                                  "Get_TCPStatistics",
                                  "Get_UDPTable",
                                  "Get_IPStatistics",
                                  "",
                                  "Get_IPForwardTable",
                                  "Get_UDPStatistics",
                                  "",
                                  "Get_ICMPStats",
                                  "",
                                  "Get_RecentDestIPs"};
    for (int i = 0; i < routines.size(); ++i)
        if (!routines[i].isEmpty())
            QTest::newRow(qPrintable(routines[i]))
                << NetworkSections()[i].first << "Error in: " + routines[i] + "(LogList)";
}

void TestActivityLog::unreadableSourcesGiveErrorLines()
{
    QFETCH(QString, heading);
    QFETCH(QString, errorLine);
    QTemporaryDir root; // nothing below it: no /proc, no /sys
    const QStringList lines = SystemCheckupLinesFrom(root.path());
    // With no source files, the section holds that single error line and nothing else.
    QCOMPARE(SectionRows(lines, heading), QStringList({errorLine}));
    QCOMPARE(lines.mid(5, 2), QStringList({"Error in: BIOS Information = WmiGetSMBIOS",
                                           "Error in: MotherBoard Information = WmiGetBaseBoard"}));
    // With no os-release the OS block reports "Instances: NONE" after a blank line.
    QCOMPARE(lines.mid(7, 2), QStringList({"", "     Instances: NONE"}));
    // Every heading stays in place with its underline.
    for (const auto &[h, dashes] : NetworkSections())
        QCOMPARE(lines.value(lines.indexOf(h) + 1), QString(dashes, '-'));
}

void TestActivityLog::tcpTableNamesOwningProcess()
{
    QTcpServer server;
    // Listens on an ephemeral localhost port, so the real TCP table has a LISTENING row owned by
    // this process.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QStringList lines = SystemCheckupLines();
    const QString local = "127.0.0.1:" + QString::number(server.serverPort());
    const QStringList rows = SectionRows(lines, NetworkSections()[2].first).filter(local);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].contains("LISTENING"), qPrintable(rows[0]));
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // After LISTENING comes this process's PID, then a non-blank application name.
    QVERIFY2(QRegularExpression("LISTENING\\s+" + pid + "\\s+\\S").match(rows[0]).hasMatch(),
             qPrintable(rows[0]));
}

// Runs the tests without a GUI. The moc include below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestActivityLog)
#include "tst_activitylog.moc"
