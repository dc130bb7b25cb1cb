// The tool screens from the main menu: each item opens its screen; Restore stays reachable
// when the database could not be opened, and a restore asks the other screens to close first.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "app/TarvoMainForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "tools/AddCountriesForm.h"
#include "tools/ArchiveSubmittedForm.h"
#include "tools/BackupRestore.h"
#include "tools/BackupRestoreForm.h"
#include "tools/ProcsServsAndPortsForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QtTest>

namespace {
// A working screen with unsaved work whose user keeps it open.
class StubbornScreen : public QWidget {
protected:
    // Ignoring the event keeps the widget open after close() and makes close() return false, which
    // is how the restore finds a screen that refuses to close.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Counts the rows of HERD_ACCOUNT over the current connection; a failed query or an empty result
// ends the test run at once rather than returning a count.
int Accounts()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select Count(*) From HERD_ACCOUNT") || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

} // namespace

class TestToolsMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh program folder with its connection opened, an appending log, dialogs
    // routed through the seam with no queued answers, and language 1.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ApplyLanguage(1);
    }
    void cleanup()
    {
        // Closing rather than deleting lets each screen run its own close handling; the main
        // window is left for the reset below.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_main.get() && w->isVisible())
                w->close();
        m_main.reset();
        // Screens marked to delete on close are only removed here, so this must run before the
        // folder they may still use is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Later tests must not inherit a source factory, so a new listing screen builds its
        // sources without it.
        TFrmListingAll::MakeSources = nullptr;
        SetUserOptions({});
        m_folder.reset();
    }

    void itemsOpenTheirScreens()
    {
        Open();
        Item("AddUnlistedCountries")->trigger();
        QVERIFY(m_main->FrmAddCountries && m_main->FrmAddCountries->isVisible());
        Item("ArchiveSubmittedApplications")->trigger();
        QVERIFY(m_main->FrmArchiving && m_main->FrmArchiving->isVisible());
        Item("Backup")->trigger();
        QVERIFY(m_main->FrmBackupRestore && m_main->FrmBackupRestore->isVisible());
        QCOMPARE(m_main->FrmBackupRestore->CurrentMode(), TFrmBackupRestore::Mode::Backup);
        // The same screen is reused and switched to Restore mode, so FrmBackupRestore keeps
        // pointing at it.
        Item("Restore")->trigger();
        QCOMPARE(m_main->FrmBackupRestore->CurrentMode(), TFrmBackupRestore::Mode::Restore);
        QVERIFY(m_main->FrmBackupRestore->findChild<QPushButton *>("btnStartRestore")->isVisible());
    }

    // The listing opens once; closed, it is discarded, and the next choice tests the ports again.
    void listingRunsItsTestsEachTimeItOpens()
    {
        int runs = 0;
        // The counter goes up each time a new listing screen asks for its sources, which is how
        // the test tells a reused screen from a new one.
        TFrmListingAll::MakeSources = [&runs] {
            ++runs;
            TListingSources sources;
            sources.ports = {{"127.0.0.1", 9}};
            return sources;
        };
        Open();
        Item("GenerateListingforProcessesandPorts")->trigger();
        QPointer<TFrmListingAll> first = m_main->FrmListingAll;
        QVERIFY(first && first->isVisible());
        Item("GenerateListingforProcessesandPorts")->trigger();
        // A second choice while the screen is open gives back the same screen, so runs stays at 1.
        QCOMPARE(m_main->FrmListingAll, first);
        QCOMPARE(runs, 1);
        QVERIFY(first->close());
        // The screen is only gone once the deferred delete runs; until then the QPointer would
        // still hold it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        Item("GenerateListingforProcessesandPorts")->trigger();
        QVERIFY(m_main->FrmListingAll && m_main->FrmListingAll->isVisible());
        QCOMPARE(runs, 2);
    }

    // The program started on a damaged database: the main window still opens, Restore brings
    // back the backup, the connection is open again and the menu follows the accounts.
    void restoreAfterAFailedStart()
    {
        QVERIFY(AddAccountRow("123456", 1));
        const QString backup = m_folder->file("Data/TarvoDB.gdk");
        QVERIFY(BackupDatabase(*DmdTarvoData, backup).Ok);
        // The connection is dropped before the database file is overwritten, and the later
        // connectTo must fail so the main window opens with no usable database.
        DmdTarvoData->disconnect();
        QFile damaged(m_folder->file("Data/TARVODB.GDB"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("damaged");
        damaged.close();
        QVERIFY(!DmdTarvoData->connectTo(TarvoDatabaseFile()));

        Open();
        // With no connection the main window still opens and counts 0 accounts.
        QCOMPARE(m_main->AccountCount(), 0);
        QVERIFY(Item("Restore")->isEnabled());
        Item("Restore")->trigger();
        // The answer and the file name are queued before the click because the restore asks for
        // them while the click is handled.
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(backup);
        QTest::mouseClick(m_main->FrmBackupRestore->findChild<QPushButton *>("btnStartRestore"),
                          Qt::LeftButton);
        QCOMPARE(m_main->FrmBackupRestore->findChild<QStatusBar *>()->currentMessage(),
                 QString("RESTORE PROCESS CONCLUDED SUCCESSFULLY!"));
        QVERIFY(DmdTarvoData->connected());
        QCOMPARE(Accounts(), 1);
        QCOMPARE(m_main->AccountCount(), 1);
    }

    // Other screens close through their own close handling before the swap; one that stays
    // open refuses the restore and the database stays as it was.
    void otherScreensCloseFirst()
    {
        const QString backup = m_folder->file("Data/TarvoDB.gdk");
        QVERIFY(BackupDatabase(*DmdTarvoData, backup).Ok);
        // The account is added after the backup, so a restore that goes through brings the count
        // from 1 back to 0; a refused one leaves it at 1.
        QVERIFY(AddAccountRow("123456", 1)); // after the backup
        Open();
        Item("AddUnlistedCountries")->trigger();
        QPointer<TFrmAddCountries> countries = m_main->FrmAddCountries;
        StubbornScreen stubborn;
        stubborn.show();
        Item("Restore")->trigger();
        auto *start = m_main->FrmBackupRestore->findChild<QPushButton *>("btnStartRestore");
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(backup);
        QTest::mouseClick(start, Qt::LeftButton);
        // Only the last dialog shown is checked, the one that turns the restore down.
        QVERIFY(
            DialogSeam::shown().last().text.contains("Please close every other screen before the RESTORE."));
        QCOMPARE(Accounts(), 1);
        QVERIFY(m_main->FrmBackupRestore->isVisible());

        // Once hidden, the stubborn screen no longer counts among the visible screens, so the
        // second attempt may go ahead.
        stubborn.hide();
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        DialogSeam::setNextFileName(backup);
        QTest::mouseClick(start, Qt::LeftButton);
        // QTRY_VERIFY polls because the countries screen may be deleted later, after its close,
        // and the QPointer only becomes null then.
        QTRY_VERIFY(!countries);
        QCOMPARE(Accounts(), 0);
        QCOMPARE(m_main->AccountCount(), 0);
    }

    // Every tool screen fits a 1280 by 720 work area in English and in Spanish.
    void screensFitInBothLanguages()
    {
        for (int language : {1, 2}) {
            ApplyLanguage(language);
            TFrmBackupRestore backup;
            TFrmAddCountries countries;
            TFrmArchiving archive;
            for (QWidget *screen : {static_cast<QWidget *>(&backup), static_cast<QWidget *>(&countries),
                                    static_cast<QWidget *>(&archive)}) {
                screen->show();
                // expandedTo takes the larger value on each side: a hint of 900x600 and a size of
                // 1000x500 give 1000x600, which is then checked against 1280x720.
                const QSize needed = screen->minimumSizeHint().expandedTo(screen->size());
                QVERIFY2(needed.width() <= 1280 && needed.height() <= 720,
                         qPrintable(QString("%1 in language %2: %3x%4")
                                        .arg(screen->metaObject()->className())
                                        .arg(language)
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
            // Each close must be accepted; the screens are locals and are destroyed at the end of
            // each pass.
            QVERIFY(archive.close());
            QVERIFY(countries.close());
            QVERIFY(backup.close());
        }
        // The language is set back to 1 so the tests that follow see English.
        ApplyLanguage(1);
    }

private:
    // A new main window replaces any earlier one through the unique pointer.
    void Open()
    {
        m_main = std::make_unique<TFrmTarvoMain>();
        m_main->show();
    }
    // Menu items are looked up by object name; a wrong name gives null and the call on it fails.
    QAction *Item(const char *name) { return m_main->findChild<QAction *>(name); }

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmTarvoMain> m_main;
};

QTEST_MAIN(TestToolsMenu)
#include "tst_toolsmenu.moc"
