// The About box and the progress monitor.
#include "TestSupport.h"

#include "AboutForm.h"
#include "ProgressMonitorForm.h"
#include "TarvoUtils.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

// Each test builds its dialog directly, without going through the program start.
class TestSharedWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aboutShowsVersionFadesInAndClosesWithAltC()
    {
        // The About box is built only after the temporary program folder is connected.
        TempProgramFolder folder;
        folder.connect();
        TFrmAbout about;
        QCOMPARE(about.findChild<QLabel *>("lblBuild")->text(),
                 QString("TarvoID (Version 6 - Rel.118) - Apr/5/2024"));
        // The box starts fully transparent at alpha 0. Once shown, its fade timer must raise it to
        // 255 within five seconds and then stop.
        QCOMPARE(about.alphaValue(), 0);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_COMPARE_WITH_TIMEOUT(about.alphaValue(), 255, 5000);
        QVERIFY(!about.FadeTimer.isActive());
        // Alt+C both hides the box and ends it as accepted, so result() reports QDialog::Accepted.
        QTest::keyClick(&about, Qt::Key_C, Qt::AltModifier);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void progressMonitorShowsEitherTheLineOrTheBar()
    {
        TFrmProgressMonitor monitor;
        monitor.show();
        // The normal size is 285 by 55. With the static LargeSize flag set before showing, it is
        // 570 by 110, twice each side.
        QCOMPARE(monitor.size(), QSize(285, 55));
        auto *line = monitor.findChild<QLabel *>("LblProgressText");
        auto *bar = monitor.findChild<QProgressBar *>("ProgressBar");
        monitor.setInfoText("Submitting");
        QCOMPARE(monitor.findChild<QLabel *>("LblInfoText")->text(), QString("Submitting"));
        monitor.setProgressText("File 1 of 3");
        QVERIFY(line->isVisible());
        QVERIFY(!bar->isVisible());
        // Setting a percentage swaps the text line for the bar. Values above 100 are clamped, so
        // 140 reads back as 100.
        monitor.setPctComplete(140);
        QVERIFY(!line->isVisible());
        QVERIFY(bar->isVisible());
        QCOMPARE(monitor.PctComplete(), 100);
        monitor.hide();
        TFrmProgressMonitor::LargeSize = true;
        monitor.show();
        QCOMPARE(monitor.size(), QSize(570, 110));
        // LargeSize is static, so it is reset here to keep it from reaching later tests.
        TFrmProgressMonitor::LargeSize = false;
    }
};

QTEST_MAIN(TestSharedWindows)
#include "tst_sharedwindows.moc"
