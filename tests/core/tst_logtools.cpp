// The Log Tools screen and the log viewer, driven as a user does: labels clicked and
// hovered, questions answered, the log file and its archive read back.

#include "LogManagementForm.h"
#include "LogReportForm.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {
// Lime is the text colour expected on the label under the mouse.
const QColor Lime(0, 255, 0);

// Runs once the next modal window is up: reads it through check, then closes it.
void WhenModalShows(std::function<void(QWidget *)> check)
{
    // The zero-delay timer runs on the next pass of the event loop. That pass happens inside the
    // modal window's own loop, started by the click, so the check must be scheduled before that
    // click.
    QTimer::singleShot(0, qApp, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        // Closing the window ends its modal loop, which lets the click that opened it return.
        modal->close();
    });
}

QString LastMessage(DialogSeam::Kind kind)
{
    const auto &shown = DialogSeam::shown();
    // If no box or the wrong kind was recorded, a marker text is returned, so the QCOMPARE failure
    // shows what was missing.
    return !shown.isEmpty() && shown.last().kind == kind ? shown.last().text : QString("<no such box>");
}
} // namespace

class TestLogTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void archiveName();
    void labelsFollowTheLog_data();
    void labelsFollowTheLog();
    void hotTrackingPaintsOneLabel();
    void statusBarColours();
    void archiveTwiceOnOneDayReplaces();
    void reset_data();
    void reset();
    void systemCheckAppendsCheckup();
    void reviewShowsTheLogAndKeepsAppending();
    void reviewWithoutLogCreatesIt();
    void printToPdf();

private:
    TFrmLogManagement *OpenScreen();
    void Click(const char *label);

    // The folder and the working directory are recreated for each test. Any file the screen writes
    // by a relative path would land in m_workDir and be caught in cleanup.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_oldWorkDir;
    // The screen is owned here so cleanup can destroy it before the log is closed.
    std::unique_ptr<TFrmLogManagement> m_screen;
};

void TestLogTools::init()
{
    m_folder = std::make_unique<TempProgramFolder>(false);
    m_workDir = std::make_unique<QTemporaryDir>();
    m_oldWorkDir = QDir::currentPath();
    // The working directory moves to the empty temporary folder and is restored in cleanup.
    QDir::setCurrent(m_workDir->path());
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
}

void TestLogTools::cleanup()
{
    // The order matters: screen first, then the log, then the check that nothing was written to
    // the working directory.
    m_screen.reset();
    TarvoLogClose();
    QVERIFY2(QDir(m_workDir->path()).isEmpty(), "the screen wrote into the working directory");
    // The old working directory is restored before the temporary one is removed, so the process
    // never sits in a deleted folder.
    QDir::setCurrent(m_oldWorkDir);
    m_workDir.reset();
    m_folder.reset();
}

TFrmLogManagement *TestLogTools::OpenScreen()
{
    m_screen = std::make_unique<TFrmLogManagement>();
    m_screen->show();
    // Hover and click checks need a window that is actually exposed. Returning null lets the
    // caller's QVERIFY fail instead of failing later on events that never arrive.
    if (!QTest::qWaitForWindowExposed(m_screen.get()))
        return nullptr;
    return m_screen.get();
}

void TestLogTools::Click(const char *label)
{
    QLabel *l = m_screen->Label(label);
    QVERIFY(l);
    // The click goes to the label's centre, and the label's own handler decides whether a disabled
    // label reacts.
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
}

void TestLogTools::archiveName()
{
    // The archive name is "TL" followed by the month, day and two-digit year: 6 Dec 2024 gives
    // TL120624.log.
    QCOMPARE(TFrmLogManagement::ArchiveName(QDate(2024, 12, 6)), QString("TL120624.log"));
    QCOMPARE(TFrmLogManagement::ArchiveName(QDate(2031, 1, 30)), QString("TL013031.log"));
    TarvoLogStartSession();
    QVERIFY(OpenScreen());
    QCOMPARE(m_screen->NewLog, TFrmLogManagement::ArchiveName(QDate::currentDate()));
    QCOMPARE(m_screen->windowTitle(), QString("Log Management"));
}

void TestLogTools::labelsFollowTheLog_data()
{
    QTest::addColumn<bool>("logExists");
    QTest::newRow("log present") << true;
    QTest::newRow("log missing") << false;
}

void TestLogTools::labelsFollowTheLog()
{
    QFETCH(bool, logExists);
    if (logExists)
        TarvoLogStartSession();
    QVERIFY(OpenScreen());
    QCOMPARE(m_screen->Label("olblPrintLog")->isEnabled(), logExists);
    QCOMPARE(m_screen->Label("olblArchiveLog")->isEnabled(), logExists);
    QCOMPARE(m_screen->Label("olblResetLog")->isEnabled(), logExists);
    QVERIFY(!m_screen->Label("olblSendLog")->isEnabled()); // no FTP client yet
    QVERIFY(m_screen->Label("olblSystemCheck")->isEnabled());
    QCOMPARE(m_screen->Label("olblSendLog")->toolTip(),
             QString("Submit Log File to Corvanta Association via FTP for Support Purposes."));

    // A disabled label does nothing when clicked.
    Click("olblResetLog");
    // With a log present, clicking the reset label records one dialog. With no log, it records
    // none.
    QCOMPARE(DialogSeam::shown().size(), logExists ? 1 : 0);

    // The check-up (re)creates the log, and the labels follow.
    DialogSeam::clear();
    Click("olblSystemCheck");
    QVERIFY(QFile::exists(VLogFile));
    QVERIFY(m_screen->Label("olblPrintLog")->isEnabled());
    QVERIFY(m_screen->Label("olblArchiveLog")->isEnabled());
    QVERIFY(m_screen->Label("olblResetLog")->isEnabled());
    QVERIFY(ReadAll(VLogFile).startsWith("TARVOID LOG FILE\r\n"));
    // An existing log gets the check-up block appended. A missing log is created fresh, without
    // the "TARVOID SYSTEM CHECKUP" heading.
    QCOMPARE(ReadAll(VLogFile).contains("TARVOID SYSTEM CHECKUP\r\n"), logExists);
}

void TestLogTools::hotTrackingPaintsOneLabel()
{
    TarvoLogStartSession();
    QVERIFY(OpenScreen());
    const QStringList names = {"olblPrintLog", "olblArchiveLog", "olblResetLog", "olblSystemCheck"};
    const QColor normal = m_screen->Label("olblPrintLog")->palette().color(QPalette::WindowText);
    QVERIFY(normal != Lime);
    for (const QString &hovered : names) {
        QLabel *l = m_screen->Label(hovered);
        QTest::mouseMove(l, l->rect().center());
        for (const QString &name : names) {
            QLabel *other = m_screen->Label(name);
            // Each label's picture is named "img" plus the label name without its first four
            // characters. For example, "olblPrintLog" pairs with "imgPrintLog".
            const QString picture = "img" + name.mid(4);
            // Only the hovered label turns lime and shows its picture. Every other label keeps the
            // normal colour with its picture hidden.
            QCOMPARE(other->palette().color(QPalette::WindowText), name == hovered ? Lime : normal);
            QCOMPARE(m_screen->findChild<QLabel *>(picture)->isVisible(), name == hovered);
        }
    }
    // Leaving the labels returns them all to the default colour.
    QTest::mouseMove(m_screen->findChild<QPushButton *>("btnClose"));
    for (const QString &name : names)
        QCOMPARE(m_screen->Label(name)->palette().color(QPalette::WindowText), normal);
    // The disabled Send label is not hot-tracked.
    QLabel *send = m_screen->Label("olblSendLog");
    QTest::mouseMove(send, send->rect().center());
    QCOMPARE(send->palette().color(QPalette::WindowText), normal);
}

void TestLogTools::statusBarColours()
{
    QVERIFY(OpenScreen());
    QStatusBar *bar = m_screen->StatusBar();
    QVERIFY(bar);
    // The background colour is read from a rendered image of the bar, because a stylesheet need
    // not show up in the palette.
    const QImage image = bar->grab().toImage();
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(142, 217, 253));
    QCOMPARE(bar->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(m_screen->findChild<QPushButton *>("btnHelp")->isEnabled());
}

void TestLogTools::archiveTwiceOnOneDayReplaces()
{
    TarvoLogStartSession();
    TarvoLogWriteLn("FIRST SESSION LINE");
    QVERIFY(OpenScreen());
    // The archive is written under MainProgPath, not the working directory, which cleanup checks
    // stays empty.
    const QString archive = MainProgPath + m_screen->NewLog;

    Click("olblArchiveLog");
    QCOMPARE(LastMessage(DialogSeam::Kind::Info),
             "The Log File has been Archived as: " + m_screen->NewLog +
                 "\nA New Log without Tracking Records has been created...");
    QVERIFY(ReadAll(archive).contains("FIRST SESSION LINE\r\n"));
    QVERIFY(ReadAll(archive).startsWith("TARVOID LOG FILE\r\n"));
    const QByteArray fresh = ReadAll(VLogFile);
    QVERIFY(fresh.startsWith("TARVOID LOG FILE\r\n===============\r\n\r\nLog Creation Date: "));
    QVERIFY(!fresh.contains("FIRST SESSION LINE"));
    // The new log holds only a fresh header and a check-up, ending with the conclusion line.
    QVERIFY(fresh.endsWith("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.\r\n"));

    // Writing goes on into the new log, and a second archive replaces the first.
    TarvoLogWriteLn("SECOND SESSION LINE");
    Click("olblArchiveLog");
    QVERIFY(ReadAll(archive).contains("SECOND SESSION LINE\r\n"));
    QVERIFY(!ReadAll(archive).contains("FIRST SESSION LINE"));
    // A second archive on the same day has the same name, so it overwrites the first, and only one
    // TL*.log file remains.
    QCOMPARE(QDir(MainProgPath).entryList({"TL*.log"}), QStringList({m_screen->NewLog}));
    QVERIFY(m_screen->Label("olblArchiveLog")->isEnabled());
}

void TestLogTools::reset_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the log") << mrNo;
    QTest::newRow("Yes leaves only the check-up") << mrYes;
}

void TestLogTools::reset()
{
    QFETCH(int, answer);
    TarvoLogStartSession();
    TarvoLogAccessOpen("TAG TYPES ACCESS", "Tag Types");
    const QByteArray before = ReadAll(VLogFile);
    QVERIFY(OpenScreen());

    // The queued answer is given to the confirmation that the click raises.
    DialogSeam::setNextAnswer(answer);
    Click("olblResetLog");
    QVERIFY(!DialogSeam::shown().isEmpty());
    QCOMPARE(DialogSeam::shown().first().kind, DialogSeam::Kind::YesNo);
    QCOMPARE(DialogSeam::shown().first().text,
             QString("YOU ARE ABOUT TO ERASE THE CONTENT OF PROGRAM LOG! Confirm here..."));
    const QByteArray after = ReadAll(VLogFile);
    if (answer == mrNo) {
        QCOMPARE(DialogSeam::shown().size(), 1);
        // Answering No records only the confirmation and leaves the log byte-for-byte unchanged.
        QCOMPARE(after, before);
    } else {
        QCOMPARE(LastMessage(DialogSeam::Kind::Info),
                 QString("LOG FILE NO LONGER HAS TRACKING RECORDS, ONLY SYSTEM INFORMATION..."));
        QVERIFY(after.startsWith("TARVOID LOG FILE\r\n===============\r\n\r\nLog Creation Date: "));
        QVERIFY(after.endsWith("\r\nSYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.\r\n"));
        // Answering Yes leaves exactly one header, and no earlier session or access lines.
        QCOMPARE(after.count("TARVOID LOG FILE"), 1);
        QVERIFY(!after.contains("TAG TYPES ACCESS"));
        QVERIFY(!after.contains("SESSION INITIATED"));
    }
    // The log is open for writing either way.
    TarvoLogWriteLn("AFTER RESET");
    QVERIFY(ReadAll(VLogFile).endsWith("AFTER RESET\r\n"));
    QVERIFY(m_screen->Label("olblResetLog")->isEnabled());
}

void TestLogTools::systemCheckAppendsCheckup()
{
    TarvoLogStartSession();
    const QByteArray before = ReadAll(VLogFile);
    QVERIFY(OpenScreen());
    Click("olblSystemCheck");
    QCOMPARE(
        LastMessage(DialogSeam::Kind::Info),
        QString("System Diagnostics Process has concluded Succesfully...\n\nClick OK to Return to Menu."));
    const QByteArray after = ReadAll(VLogFile);
    // The check-up only appends: the earlier content is an unchanged prefix of the new file.
    QVERIFY(after.startsWith(before));
    QVERIFY(after.mid(before.size())
                .startsWith("TARVOID SYSTEM CHECKUP\r\n=====================\r\n\r\nProcess Date: "));
    QVERIFY(after.endsWith("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.\r\n"));
    // No override cursor may remain once the check-up has finished.
    QVERIFY(!QApplication::overrideCursor());
}

void TestLogTools::reviewShowsTheLogAndKeepsAppending()
{
    TarvoLogStartSession();
    TarvoLogWriteLn("A LINE TO REVIEW");
    QVERIFY(OpenScreen());
    QString shownText;
    // This check must be scheduled before the click, because the click does not return until the
    // viewer is closed.
    WhenModalShows([&](QWidget *modal) {
        auto *viewer = qobject_cast<TFrmLogReport *>(modal);
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QString("TARVOID Log File (Review/Print)"));
        QCOMPARE(viewer->width(), 900);
        QCOMPARE(viewer->y(), viewer->screen()->geometry().top());
        // The viewer is 900 wide and centred on the screen, so x is half the screen width minus
        // 450. On a screen 1920 wide, that gives 510.
        QCOMPARE(viewer->x(), viewer->screen()->geometry().width() / 2 - 450);
        QPlainTextEdit *view = viewer->View();
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
        const QFontMetrics metrics(view->font());
        // Equal widths for 'i' and 'W' show the font is fixed pitch.
        QCOMPARE(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')); // fixed pitch
        QCOMPARE(view->font().pixelSize(), 12);
        shownText = viewer->Text();
    });
    Click("olblPrintLog");
    QString expected = QString::fromUtf8(ReadAll(VLogFile));
    // The viewer shows LF line ends while the file has CRLF, so the file text is converted before
    // the comparison.
    expected.replace("\r\n", "\n");
    QCOMPARE(shownText, expected);
    QVERIFY(shownText.contains("\nA LINE TO REVIEW\n"));

    // The log was reopened for appending.
    QVERIFY(TarvoLogIsOpen());
    TarvoLogWriteLn("AFTER REVIEW");
    QVERIFY(ReadAll(VLogFile).endsWith("A LINE TO REVIEW\r\nAFTER REVIEW\r\n"));
}

void TestLogTools::reviewWithoutLogCreatesIt()
{
    TarvoLogStartSession();
    QVERIFY(OpenScreen());
    // The file vanishes while the screen thinks a log exists, so the review has no content to
    // show.
    QVERIFY(QFile::remove(VLogFile)); // deleted from outside while the screen is open
    QString shownText;
    WhenModalShows([&](QWidget *modal) { shownText = qobject_cast<TFrmLogReport *>(modal)->Text(); });
    Click("olblPrintLog");
    QCOMPARE(shownText, QString("NO ENTRIES IN LOG..."));
    const QByteArray log = ReadAll(VLogFile);
    QVERIFY(log.startsWith("TARVOID LOG FILE\r\n===============\r\n\r\nLog Creation Date: "));
    // A log recreated this way uses the "SYSTEM CHECK ROUTINE" heading rather than the check-up
    // block.
    QVERIFY(log.contains("\r\nSYSTEM CHECK ROUTINE\r\n"));
    QVERIFY(log.endsWith("SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.\r\n"));
}

void TestLogTools::printToPdf()
{
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QString("LOG LINE %1 ").arg(i, 3, 10, QChar('0')) + QString(60, '*');
    TFrmLogReport viewer;
    viewer.SetText(many.join('\n'));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("log.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    viewer.PrintTo(&printer);
    QCOMPARE(printer.docName(), QString("TarvoId Log File"));
    const QByteArray bytes = ReadAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // The title travels in the document's information, in UTF-16.
    QByteArray title = "\xfe\xff";
    for (QChar c : QString("TarvoId Log File"))
        title += char(0), title += char(c.unicode());
    QVERIFY(bytes.contains(title));
    // 200 lines do not fit on one page.
    QVERIFY2(bytes.count("/Type /Page\n") > 1, "expected several pages");
}

QTEST_MAIN(TestLogTools)
#include "tst_logtools.moc"
