// SIGTERM and SIGINT end the program as Exit does: it leaves its event loop without a question,
// writes the closing banner and lets go of the database (another process can open it at once).
// The engine's own handlers, which would close the connection and leave the window on screen,
// do not get the signal.

#include "TarvoDataModule.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <csignal>

class TestEnding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalEndsTheSessionAsExitDoes_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalEndsTheSessionAsExitDoes()
    {
        QFETCH(int, signal);
        TempProgramFolder folder;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVOID_HOME", folder.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(TARVO_PROGRAM_DIR "/tarvoid");
        QVERIFY(program.waitForStarted(10000));
        // Up: the splash has closed and the main window runs the event loop.
        const QString log = folder.file("TarvoLog.log");
        QDeadlineTimer deadline(90000);
        while (!deadline.hasExpired() && !ReadAll(log).contains("Splash Screen has been closed succesfully."))
            QThread::msleep(100);
        QVERIFY2(ReadAll(log).contains("Splash Screen has been closed succesfully."),
                 ReadAll(log).constData());
        QThread::msleep(500);

        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray text = ReadAll(log);
        QVERIFY2(
            text.contains(
                QStringLiteral("Signal %1 received: the session ends as Exit does.").arg(signal).toUtf8()),
            text.constData());
        QVERIFY2(text.trimmed().endsWith(QByteArray(100, '=')), text.right(300).constData());
        QVERIFY(text.contains(">--> TARVOID SESSION TERMINATED ON: "));
        // The database is free again.
        QVERIFY(folder.connect());
    }
};

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
