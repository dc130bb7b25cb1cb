// The User Options screen and the preferences it keeps: stored through the real database,
// logged, applied to the session at once; and the Enter key moving between fields.

#include "DbFixtures.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"
#include "UserControlsForm.h"
#include "UserOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The stored row as five Y/N letters (highlight, delete, commit, maximise, Enter), or "".
QString StoredRow()
{
    // Only the first row is read. A failed query or an empty table gives "", which no five-letter
    // row equals.
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select FHILIGHT, FCONFDEL, FCONFCOM, FMAXSCRN, FENTRTAB From USER_OPTIONS") || !q.next())
        return QString();
    QString row;
    for (int i = 0; i < 5; ++i)
        row += q.value(i).toString().trimmed();
    return row;
}

// Uses the same order as StoredRow so the two compare directly. For example, highlight off, Enter
// on and the rest on gives "NYYYY".
QString Letters(const TUserOptions &o)
{
    QString row;
    for (bool on : {o.HighLite, o.ConfDele, o.AskCommt, o.ResizeSc, o.UseEnter})
        row += on ? 'Y' : 'N';
    return row;
}

// A click on the box itself (its caption is shorter than the row it stands in).
void Tick(QCheckBox *box)
{
    // The click lands 6 pixels in, at mid-height, so it hits the box and not the empty part of the
    // row.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A small screen of fields in tab order: line edit, memo, check box, button, line edit.
struct Fields {
    // The window is declared first, so it exists before the widgets below are parented to it. It
    // owns them and deletes them.
    QWidget window;
    QLineEdit *edtFirst = new QLineEdit(&window);
    QPlainTextEdit *memNotes = new QPlainTextEdit(&window);
    QCheckBox *ckbFlag = new QCheckBox("Flag", &window);
    QPushButton *btnGo = new QPushButton("Go", &window);
    QLineEdit *edtLast = new QLineEdit(&window);
    int clicks = 0;

    Fields()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : QList<QWidget *>{edtFirst, memNotes, ckbFlag, btnGo, edtLast})
            layout->addWidget(w);
        btnGo->setAutoDefault(true); // a button that takes Enter as its click
        QObject::connect(btnGo, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
    // Looks a widget up by object name and returns null if none has it, which is why enterKey
    // names the fields first.
    QWidget *field(const QString &name) { return window.findChild<QWidget *>(name); }
};
} // namespace

class TestUserControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void okStoresTheChangesLogsThemAndAppliesThemAtOnce();
    void tableWithoutItsRowGetsOne();
    void restoreOriginalThenCancelAppliesToTheSessionOnly();
    void enterKey_data();
    void enterKey();

private:
    TFrmUsrControls *Open();
    QString Log();

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmUsrControls> m_screen;
};

// Each test gets a fresh folder and connection, a log opened for appending, a cleared record of
// shown dialogs, and default session options.
void TestUserControls::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    SetUserOptions({});
}

// The screen is destroyed before the folder and its database go away, and the options are reset so
// the next test starts from defaults.
void TestUserControls::cleanup()
{
    m_screen.reset();
    SetUserOptions({});
    TarvoLogClose();
    m_folder.reset();
}

// Returns null if the window is never exposed, and the callers check this with QVERIFY.
TFrmUsrControls *TestUserControls::Open()
{
    m_screen = std::make_unique<TFrmUsrControls>();
    m_screen->show();
    if (!QTest::qWaitForWindowExposed(m_screen.get()))
        return nullptr;
    return m_screen.get();
}

// Closes the log so everything written so far is in the file, then reopens it for appending so
// later entries keep going.
QString TestUserControls::Log()
{
    TarvoLogClose();
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return log;
}

void TestUserControls::okStoresTheChangesLogsThemAndAppliesThemAtOnce()
{
    QCOMPARE(StoredRow(), QString("YYYYN")); // as delivered
    QVERIFY(Open());
    QCOMPARE(Letters(m_screen->Checked()), QString("YYYYN"));
    auto *ok = m_screen->findChild<QPushButton *>("btnOK");
    QVERIFY(!ok->isEnabled()); // nothing changed yet

    // Box 4 controls Enter and box 0 controls highlight, as the expected "NYYYY" shows: only the
    // first and last letters change from "YYYYN".
    QCheckBox *enter = m_screen->Box(4);
    Tick(enter);
    QVERIFY(ok->isEnabled());
    // OK is disabled again once the boxes match what is stored, so it tracks differences, not
    // clicks.
    Tick(enter); // back as stored
    QVERIFY(!ok->isEnabled());
    Tick(enter);
    Tick(m_screen->Box(0));
    QTest::mouseClick(ok, Qt::LeftButton);

    QVERIFY(!m_screen->isVisible());
    // The row still reads "NYYYY" after a rollback, which shows that OK committed it.
    DmdTarvoData->rollback(); // committed at once: nothing left to lose
    QCOMPARE(StoredRow(), QString("NYYYY"));
    QCOMPARE(Letters(TUserOptions::Current()), QString("NYYYY"));
    const QString log = Log();
    QVERIFY(log.contains("\r\nUSER CONTROLS ACCESS\r\n"));
    QVERIFY(log.contains("Modifications to User Controls as follows: \r\n"
                         "  New Value for 'Highlight active input field': False\r\n"
                         "  New Value for 'Use ENTER to move to next field, SPACE to click buttons': True\r\n"
                         "Access to User Controls Terminated on: "));

    // Enter now moves to the next field on any screen.
    Fields f;
    // The new options already apply to a screen built after OK, with no restart.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.edtFirst->setFocus();
    QTest::keyClick(f.edtFirst, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.memNotes);

    // And the next session finds them.
    SetUserOptions({});
    // The session options are cleared first, so the letters checked next can only have come from
    // the database.
    LoadUserOptions();
    QCOMPARE(Letters(TUserOptions::Current()), QString("NYYYY"));
}

void TestUserControls::tableWithoutItsRowGetsOne()
{
    // With the row gone, the screen shows all boxes off. OK must then insert a row without showing
    // any error dialog.
    QVERIFY(ExecSql("Delete From USER_OPTIONS"));
    QVERIFY(Open());
    QCOMPARE(Letters(m_screen->Checked()), QString("NNNNN"));
    Tick(m_screen->Box(1));
    QTest::mouseClick(m_screen->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
    QCOMPARE(StoredRow(), QString("NYNNN"));
    QVERIFY(Log().contains("  New Value for 'Confirm &before delete': True\r\n"));
}

void TestUserControls::restoreOriginalThenCancelAppliesToTheSessionOnly()
{
    QVERIFY(ExecSql("Update USER_OPTIONS Set FHILIGHT = 'N', FCONFDEL = 'N', FCONFCOM = 'N', FMAXSCRN = 'N', "
                    "FENTRTAB = 'Y'"));
    QVERIFY(Open());
    QCOMPARE(Letters(m_screen->Checked()), QString("NNNNY"));
    // Reset restores the delivered "YYYYN". That differs from the stored "NNNNY", so OK becomes
    // enabled.
    QTest::mouseClick(m_screen->findChild<QPushButton *>("btnReset"), Qt::LeftButton);
    QCOMPARE(Letters(m_screen->Checked()), QString("YYYYN"));
    QVERIFY(m_screen->findChild<QPushButton *>("btnOK")->isEnabled());
    QTest::mouseClick(m_screen->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);

    QVERIFY(!m_screen->isVisible());
    QCOMPARE(StoredRow(), QString("NNNNY"));
    // Cancel leaves the database as it was, but the session keeps the restored values.
    QCOMPARE(Letters(TUserOptions::Current()), QString("YYYYN"));
    const QString log = Log();
    QVERIFY(!log.contains("Modifications to User Controls"));
    // Exactly one end-of-access line: the log starts empty in each test's fresh folder.
    QCOMPARE(log.count("Access to User Controls Terminated on: "), 1);
}

void TestUserControls::enterKey_data()
{
    QTest::addColumn<bool>("useEnter");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("clicks");
    QTest::newRow("off: the field keeps the focus") << false << "edtFirst"
                                                    << "edtFirst" << 0;
    QTest::newRow("on: a line edit moves on") << true << "edtFirst"
                                              << "memNotes" << 0;
    QTest::newRow("on: a memo takes Enter as a line break") << true << "memNotes"
                                                            << "memNotes" << 0;
    QTest::newRow("on: a check box moves on") << true << "ckbFlag"
                                              << "btnGo" << 0;
    // The button is auto-default, so Enter clicks it once and the focus stays on it.
    QTest::newRow("on: a button takes Enter as its click") << true << "btnGo"
                                                           << "btnGo" << 1;
}

void TestUserControls::enterKey()
{
    QFETCH(bool, useEnter);
    QFETCH(QString, start);
    QFETCH(QString, focusAfter);
    QFETCH(int, clicks);
    SetUserOptions({false, false, false, false, useEnter});
    Fields f;
    // edtLast gets no name because no row starts on it or expects the focus to end there.
    f.edtFirst->setObjectName("edtFirst");
    f.memNotes->setObjectName("memNotes");
    f.ckbFlag->setObjectName("ckbFlag");
    f.btnGo->setObjectName("btnGo");
    // The wait lets setFocus take effect, so focusWidget reports the field that was focused.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *from = f.field(start);
    from->setFocus();
    QCOMPARE(QApplication::focusWidget(), from);
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.field(focusAfter));
    QCOMPARE(f.clicks, clicks);
    // The memo started empty, so a single Enter leaves exactly one line break.
    if (start == "memNotes")
        QCOMPARE(f.memNotes->toPlainText(), QString("\n"));
}

QTEST_MAIN(TestUserControls)
#include "tst_usercontrols.moc"
