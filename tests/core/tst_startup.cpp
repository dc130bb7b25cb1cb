// Start-up and session: the log banners, the missing database, the taskbar rule, the
// single instance and the splash screen, through the real program start on a fresh folder.
#include "TestSupport.h"

#include "SplashForm.h"
#include "TarvoApplication.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"
#include "platform/ChildProcesses.h"
#include "platform/SingleInstance.h"
#include "platform/Taskbar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The files a program started now holds open, as the paths of its descriptors.
QStringList FilesOfAChild()
{
    // The shell lists /proc/$$/fd, where $$ is the shell itself. The paths therefore include the
    // descriptors the child received from this process, next to the shell's own.
    QProcess child;
    child.start("sh", {"-c", "for f in /proc/$$/fd/*; do readlink \"$f\"; done"});
    if (!child.waitForFinished(10000))
        return {"(the child did not finish)"};
    // readlink prints one path per line; SkipEmptyParts drops the empty piece after the final
    // newline.
    return QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList LogLines(const QString &folder)
{
    // The log is split on CR LF. A file that ends with CR LF therefore gives a last empty entry,
    // which the closing-banner checks rely on.
    return QString::fromUtf8(ReadAll(folder + "TarvoLog.log")).split("\r\n");
}

// Runs the program in this process and closes its main window once it is shown.
int RunAndClose()
{
    // The timer polls every 50 ms inside RunTarvoID's event loop and closes the main window once
    // it is visible. Both the start and the closing path run, and RunTarvoID returns the exit
    // code.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (FrmTarvoMain && FrmTarvoMain->isVisible())
            FrmTarvoMain->close();
    });
    closer.start(50);
    return RunTarvoID();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Dialogs are captured by the seam, and its record is emptied, so DialogSeam::shown()
        // counts only the boxes of the current test.
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
    }

    // A program started while connected (an editor on the tests request file) would keep the
    // engine's lock on the database after TarvoID ends.
    void programsStartedDoNotInheritTheDatabase()
    {
        TempProgramFolder folder;
        folder.connect();
        // canonicalFilePath resolves links so the path matches what readlink prints. It is empty
        // when the file is absent, hence the check that follows.
        const QString database = QFileInfo(folder.file("Data/TARVODB.GDB")).canonicalFilePath();
        QVERIFY(!database.isEmpty());
        // This first proves the check can see the inherited descriptor. After
        // KeepFilesFromChildren a new child no longer holds the database, while this process stays
        // connected.
        QVERIFY2(FilesOfAChild().contains(database), "the engine's descriptor is inherited by default");
        KeepFilesFromChildren();
        const QStringList held = FilesOfAChild();
        QVERIFY2(!held.contains(database), qPrintable(held.join(", ")));
        QVERIFY(DmdTarvoData->connected());
    }

    void freshFolderWritesHeaderCheckupAndBanners()
    {
        TempProgramFolder folder;
        // A fresh folder must start and close with exit code 0. The log then begins with the
        // title, a 15-character '=' underline and the creation date on the fourth line. The
        // checkup conclusion is followed by a 100 '=' rule, an empty line and the session-start
        // banner.
        QCOMPARE(RunAndClose(), 0);
        const QStringList lines = LogLines(folder.path());
        QCOMPARE(lines.at(0), QString("TARVOID LOG FILE"));
        QCOMPARE(lines.at(1), QString(15, '='));
        QVERIFY(lines.at(3).startsWith("Log Creation Date: "));
        const int closing = lines.indexOf("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.");
        QVERIFY(closing > 3);
        QCOMPARE(lines.at(closing + 1), QString(100, '='));
        QCOMPARE(lines.at(closing + 2), QString());
        QVERIFY(lines.at(closing + 3).startsWith(">--> TARVOID SESSION INITIATED ON: "));
        QVERIFY(lines.at(closing + 3).endsWith(" <--<"));
        QVERIFY(lines.contains("Splash Screen has been started succesfully."));
        QVERIFY(lines.contains("Splash Screen has been closed succesfully."));
        // The closing banner ends the file: empty line, banner, 100 "=", line end.
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(lines.size() - 2), QString(100, '='));
        QVERIFY(lines.at(lines.size() - 3).startsWith(">--> TARVOID SESSION TERMINATED ON: "));
        QCOMPARE(lines.at(lines.size() - 4), QString());
        QVERIFY(DialogSeam::shown().isEmpty());
        // The windows carry the desktop icon and name the menu entry the desktop pairs them with.
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        // Both the 16 and the 256 pixel icon sizes are required.
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(256, 256)), "no window icon");
        QVERIFY(
            QFile::exists(TARVO_SOURCE_DIR "/desktop/" + QGuiApplication::desktopFileName() + ".desktop"));
    }

    void logRollsOverOnlyAboveTheLimit_data()
    {
        // The two rows sit on either side of TarvoLogMaxSize. A log of exactly that size is
        // appended to. One byte more moves the old log to TarvoLog.bul and starts a new one with
        // its header.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("rolls");
        QTest::newRow("exactly the limit is appended to") << TarvoLogMaxSize << false;
        QTest::newRow("one byte more rolls over") << TarvoLogMaxSize + 1 << true;
    }
    void logRollsOverOnlyAboveTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, rolls);
        TempProgramFolder folder;
        // The old log is a run of 'x' bytes of the row's size. It can then be found unchanged,
        // either at the start of the appended log or as the whole .bul file.
        const QByteArray old(size, 'x');
        {
            QFile f(folder.file("TarvoLog.log"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QCOMPARE(RunAndClose(), 0);
        const QByteArray log = ReadAll(folder.file("TarvoLog.log"));
        QCOMPARE(QFile::exists(folder.file("TarvoLog.bul")), rolls);
        if (rolls) {
            QCOMPARE(ReadAll(folder.file("TarvoLog.bul")), old);
            QVERIFY(log.startsWith("TARVOID LOG FILE\r\n"));
        } else {
            // When appending, the new session follows the old bytes directly with the 100 '='
            // rule, an empty line and the start banner. No header is written in between.
            QVERIFY(log.startsWith(old));
            QVERIFY(log.mid(old.size())
                        .startsWith(QByteArray(100, '=') + "\r\n\r\n>--> TARVOID SESSION INITIATED ON: "));
        }
    }

    void missingDatabaseEndsWithoutMainWindow()
    {
        // The test relies on the false argument giving a folder in which the program finds no
        // database. The run must fail with a non-zero code before FrmTarvoMain is ever set.
        TempProgramFolder folder(false);
        bool mainWindowSeen = false;
        QTimer watch;
        // The watch samples FrmTarvoMain every 10 ms while RunTarvoID runs. The flag only ever
        // turns true, so a window that exists even briefly is caught.
        QObject::connect(&watch, &QTimer::timeout, [&] { mainWindowSeen |= FrmTarvoMain != nullptr; });
        watch.start(10);
        QVERIFY(RunAndClose() != 0);
        QVERIFY(!mainWindowSeen);
        // Exactly one error box is shown, and its text ends with the support phone constant.
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().kind, DialogSeam::Kind::Error);
        QCOMPARE(DialogSeam::shown().first().text,
                 "TARVOID Database not found! Please contact CORVANTA ASSOCIATION " +
                     QString(Corvanta::SupportPhone));
        const QStringList lines = LogLines(folder.path());
        // The start banner anchors the remaining checks: the failure text two lines later, then an
        // empty line, then the termination banner.
        const int banner = lines.indexOf(QRegularExpression("^>--> TARVOID SESSION INITIATED ON: .*"));
        QVERIFY(banner > 0);
        QCOMPARE(lines.at(banner + 2), QString("TARVOID Database not found"));
        QCOMPARE(lines.at(banner + 3), QString());
        QVERIFY(lines.at(banner + 4).startsWith(">--> TARVOID SESSION TERMINATED ON: "));
    }

    // Another process holds the database (here a child started while it was open, which keeps
    // the engine's lock on the file): the box says so in plain words, not the engine's text.
    void databaseHeldByAnotherProgramIsSaidPlainly()
    {
        TempProgramFolder folder;
        // The sleeping child starts while this process holds the database, so it inherits the
        // engine's lock. Disconnecting here leaves the child as the only holder when RunTarvoID
        // tries to connect.
        QVERIFY(folder.connect());
        QProcess holder;
        holder.start("/bin/sleep", {"60"});
        QVERIFY(holder.waitForStarted());
        DmdTarvoData->disconnect();
        QCOMPARE(RunAndClose(), 0);
        // The holder is killed only after the run and is waited for, so its lock is gone before
        // the temporary folder is dropped.
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 QString("The TARVOID Database is in use by another program (tarvoid-cli or another copy of "
                         "TarvoID). Close it and start TarvoID again."));
        QVERIFY(
            LogLines(folder.path())
                .contains("The TARVOID Database is in use by another program (tarvoid-cli or another copy of "
                          "TarvoID). Close it and start TarvoID again."));
    }

    void unreadableDatabaseStillOpensMainWindow()
    {
        // Overwriting the database with text keeps the file present but not usable. Unlike the
        // missing case, the program logs the problem, shows one box and still opens its main
        // window, exiting with 0.
        TempProgramFolder folder;
        {
            QFile f(folder.file("Data/TARVODB.GDB"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a database");
        }
        bool mainWindowSeen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { mainWindowSeen |= FrmTarvoMain != nullptr; });
        watch.start(10);
        QCOMPARE(RunAndClose(), 0);
        QVERIFY(mainWindowSeen);
        QCOMPARE(DialogSeam::shown().size(), 1);
        const QString text = DialogSeam::shown().first().text;
        QVERIFY(text.startsWith("Problems trying to CONNECT DATABASE on Win32_NT Operating System.\n"
                                "Please contact CORVANTA ASSOCIATION "));
        QVERIFY(LogLines(folder.path())
                    .contains("Problems trying to CONNECT DATABASE on Win32_NT Operating System."));
    }

    void taskbarEdge_data()
    {
        // TaskbarEdgeFor compares the 1920x1080 screen with its available area. A 32-pixel top
        // strip alone still gives Bottom, while 48 pixels gives Top. A 32-pixel top bar together
        // with a 64-pixel left strip gives Left, and no strip at all gives Bottom.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("edge");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("no reserved strip") << screen << int(TaskbarEdge::Bottom);
        QTest::newRow("bottom panel") << QRect(0, 0, 1920, 1040) << int(TaskbarEdge::Bottom);
        QTest::newRow("thin top bar alone") << QRect(0, 32, 1920, 1048) << int(TaskbarEdge::Bottom);
        QTest::newRow("top panel") << QRect(0, 48, 1920, 1032) << int(TaskbarEdge::Top);
        QTest::newRow("left panel") << QRect(64, 0, 1856, 1080) << int(TaskbarEdge::Left);
        QTest::newRow("right panel") << QRect(0, 0, 1856, 1080) << int(TaskbarEdge::Right);
        QTest::newRow("top bar and left dock") << QRect(64, 32, 1856, 1048) << int(TaskbarEdge::Left);
    }
    void taskbarEdge()
    {
        QFETCH(QRect, available);
        QFETCH(int, edge);
        QCOMPARE(int(TaskbarEdgeFor(QRect(0, 0, 1920, 1080), available)), edge);
    }

    // Under the platform these tests run on, the query reports Bottom.
    void offscreenCountsAsBottom() { QCOMPARE(int(QueryTaskbarEdge()), int(TaskbarEdge::Bottom)); }

    void secondStartBringsFirstForwardWithoutTrace()
    {
        TempProgramFolder folder;
        // This process takes the single-instance lock on MainProgPath first. The child, pointed at
        // the same folder through TARVOID_HOME, must find the lock held, raise showRequested in
        // the holder and exit with 0.
        SingleInstance first(MainProgPath);
        QVERIFY(first.acquire());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVOID_HOME", folder.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.start(TARVO_PROGRAM_DIR "/tarvoid");
        // wait() runs the event loop, which is what lets the holder receive the child's request.
        QVERIFY(shown.wait(10000));
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 0);
        // No log file means the second start returned before anything was logged.
        QVERIFY(!QFile::exists(folder.file("TarvoLog.log")));
        // Another program folder is another program: it does not meet this lock.
        TempProgramFolder other;
        SingleInstance elsewhere(MainProgPath);
        // first still holds its lock at this point, so succeeding here shows the other folder uses
        // a different key.
        QVERIFY(elsewhere.acquire());
    }

    void splashStaysUpForItsMinimumAndForSlowChecks_data()
    {
        // Execute returns only after the callback has finished and the splash's minimum time has
        // passed. An instant check still takes at least 1500 ms, and a 2200 ms check takes at
        // least its own length.
        QTest::addColumn<int>("checkMs");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("fast checks") << 0 << 1500;
        QTest::newRow("slow checks") << 2200 << 2200;
    }
    void splashStaysUpForItsMinimumAndForSlowChecks()
    {
        QFETCH(int, checkMs);
        QFETCH(int, atLeastMs);
        TempProgramFolder folder;
        bool ran = false;
        QElapsedTimer clock;
        clock.start();
        TSplashScreen::Execute([&] {
            ran = true;
            // msleep blocks this thread for the row's time, standing in for a slow check.
            QThread::msleep(checkMs);
        });
        QVERIFY(ran);
        QVERIFY(clock.elapsed() >= atLeastMs);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
