// The field refresh engine of the entry screen on its controls alone (no screen): a value typed
// into one field of an otherwise plain application, one refresh, and what the field shows: its
// colour, its hint and its message slot, exactly as the rules word them.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/Accounts.h"
#include "applications/EntryRecord.h"
#include "applications/EntryRefresh.h"
#include "applications/ManualApplications.h"
#include "core/FieldColours.h"
#include "core/TarvoLog.h"
#include "core/TarvoUtils.h"
#include "rules/ApplicationState.h"
#include "ui_ManualApplicationsForm.h"

#include <QtTest>

namespace {

// Account number that PlainScreen loads into the billing-account box and the account values.
const QString Account = QStringLiteral("1234561");

// The three outcomes a refreshed field can show; Expected turns each into the colour that is
// checked against both CheckColour and the edit's Base palette.
enum class Look { Pass, Verify, Incomplete };

// Dates are relative to today so the rows never age. DateText(-30) gives the month-old birth date
// of the plain screen, and DateText(1) gives tomorrow, which the birth-date rule rejects. The
// MM/dd/yyyy form matches the format the service-date message asks for.
QString DateText(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace

// One host widget and one generated form are built once for the whole run. Each test rebuilds the
// plain screen with PlainScreen, so a row's typed value and checks do not carry into the next row.
class TestEntryRefresh : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> m_folder;
    // Parent of every control setupUi creates, so the pointers in m_ui stay valid for as long as
    // this object lives.
    QWidget m_host;
    Ui::TFrmManualApps m_ui;
    // Counter that each programmatic setText here runs under through a TCountedScope; the same
    // counter is handed to TEntryRefresh. The checks under test are then run by one explicit
    // FieldsValidations call.
    int m_filling = 0;
    // Built in initTestCase only after setupUi, because it is given the form's controls.
    std::unique_ptr<TEntryRefresh> m_refresh;

    // A plain pending female calf of the account, born a month ago, sire and dam left empty.
    void PlainScreen()
    {
        // Filling happens under the scope, so the plain values are set without running field
        // checks one by one.
        TCountedScope quiet(m_filling);
        LoadAccountsBox(Account, m_ui.cbxBillingAccount);
        LoadSomeAccountValues(Account);
        FillEntryLists(m_ui);
        m_ui.ckbUseAccountRegistrySettings->setChecked(true);
        m_ui.ckbUseAccountIDSettings->setChecked(true);
        m_ui.ckbUseAccountNamingSettings->setChecked(true);
        m_ui.rbtSexFemale->setChecked(true);
        m_ui.rbtAI->setChecked(true);
        m_ui.edtNumCalves->setCurrentIndex(0);
        m_ui.edtManagementID->setText(QStringLiteral("101"));
        m_ui.bedtBirthDate->setText(DateText(-30));
        m_ui.edtCalfName->setText(QStringLiteral("DAISY"));
        // Called after every field is set; it clears messages and colours left by an earlier row,
        // as newRecordStartsClean shows.
        m_refresh->ResetChecks();
    }

    // Pass has no fixed colour: a passing field is expected to show the refresh engine's Window
    // colour.
    QColor Expected(Look look) const
    {
        switch (look) {
        case Look::Verify:
            return QColor::fromRgb(VerifyColour);
        case Look::Incomplete:
            return QColor::fromRgb(IncompleteColour);
        case Look::Pass:
            break;
        }
        return m_refresh->Window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        // The database must be connected before AddAccountRow writes the account row.
        m_folder->connect();
        TarvoLogOpenAppend();
        QVERIFY(AddAccountRow(QStringLiteral("123456"), 1, {{"FACCNAME", "FIRST FARM"}}));
        m_ui.setupUi(&m_host);
        m_refresh = std::make_unique<TEntryRefresh>(&m_ui, m_filling);
    }

    void cleanupTestCase()
    {
        // Reverse of set-up order: the refresh engine goes before the folder whose database it may
        // use.
        m_refresh.reset();
        m_folder.reset();
    }

    void fieldShowsItsCheck_data()
    {
        // The slot column indexes ErrMsgs. Each field here has its own slot: management ID 1,
        // birth date 2, barn name 3, USDA tag 4, calf name 6, service date 10.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("message"); // the slot's text; "" for a field that passes
        QTest::addColumn<QString>("hint");    // the tool tip (the short hint)

        QTest::newRow("management ID passes")
            << "edtManagementID"
            << "101" << Look::Pass << 1 << ""
            << "Insert a Number greater than 0 and less or equal than 999999.";
        QTest::newRow("management ID zero") << "edtManagementID"
                                            << "0" << Look::Incomplete << 1
                                            << "INCOMPLETE: Enter a VALID Management ID Number. Must be "
                                               "greater than 0 and only up to 6 digits."
                                            << "INCOMPLETE: Enter a VALID Management ID Number. Must be "
                                               "greater than 0 and only up to 6 digits.";
        QTest::newRow("barn name passes") << "edtBarnName"
                                          << "DAISY" << Look::Pass << 3 << ""
                                          << "Enter Barn Name up to 10 characters.";
        QTest::newRow("barn name with a comma")
            << "edtBarnName"
            << "SMITH, JR" << Look::Incomplete << 3
            << "INCOMPLETE: The Barn Name CANNOT contain commas or line breaks."
            << "INCOMPLETE: The Barn Name CANNOT contain commas or line breaks.";
        QTest::newRow("USDA tag of the wrong length")
            << "edtUSDA"
            << "12ABC" << Look::Incomplete << 4 << "USDA Tag length should be 9 characters only."
            << "USDA Tag length should be 9 characters only.";
        QTest::newRow("USDA tag of the wrong form")
            << "edtUSDA"
            << "12AB12345" << Look::Incomplete << 4
            << "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits."
            << "USDA Tag Format Error: Should be 2 digits, 3 alphabetical characters, 4 digits.";
        QTest::newRow("calf name with BULL")
            << "edtCalfName"
            << "BULL DAISY" << Look::Incomplete << 6 << "INCOMPLETE: CANNOT use the word BULL in the Name."
            << "INCOMPLETE: CANNOT use the word BULL in the Name.";
        QTest::newRow("calf name with an apostrophe")
            << "edtCalfName"
            << "O'DAISY" << Look::Incomplete << 6 << "INCOMPLETE: CANNOT use APOSTROPHES in the Name."
            << "INCOMPLETE: CANNOT use APOSTROPHES in the Name.";
        // The only row where hint and message differ: the tool tip takes the short wording, the
        // slot the long one.
        QTest::newRow("calf name of 28 characters: the short hint, the long message")
            << "edtCalfName" << QString(28, u'A') << Look::Incomplete << 6
            << "INCOMPLETE: please make sure the calf name is 27 characters or less"
            << "INCOMPLETE: Calf name must be 27 characters or less";
        // Tomorrow's birth date shows the Incomplete colour although its text begins with
        // INCORRECT.
        QTest::newRow("birth date tomorrow") << "bedtBirthDate" << DateText(1) << Look::Incomplete << 2
                                             << "INCORRECT: This date is not VALID. Please review..."
                                             << "INCORRECT: This date is not VALID. Please review...";
        QTest::newRow("service date that is not a date")
            << "bedtServiceDate"
            << "13/45/2024" << Look::Incomplete << 10
            << "Invalide date or date format: Please Use 'MM/DD/YYYY' as date format"
            << "Invalide date or date format: Please Use 'MM/DD/YYYY' as date format";
    }

    void fieldShowsItsCheck()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(Look, look);
        QFETCH(int, slot);
        QFETCH(QString, message);
        QFETCH(QString, hint);

        PlainScreen();
        // Controls are found by object name, so a misspelt field in the data fails this QVERIFY
        // instead of crashing.
        auto *edit = m_host.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        {
            TCountedScope quiet(m_filling);
            edit->setText(typed);
        }
        m_refresh->FieldsValidations(edit);

        QCOMPARE(m_refresh->CheckColour(edit), Expected(look));
        QCOMPARE(edit->palette().color(QPalette::Base), Expected(look));
        // section(u'|', -1) keeps only the text after the last '|' in the slot entry; an entry
        // without '|' is compared whole, and an empty slot gives "".
        QCOMPARE(m_refresh->ErrMsgs[size_t(slot)].section(u'|', -1), message);
        QCOMPARE(edit->toolTip(), hint);
        // The verification text lists the slot's message, and only failed checks.
        const QString verification = m_refresh->GetVerificationString(QString(), true, false);
        // For a passing row, the field's hint must not appear among the listed failures.
        if (message.isEmpty())
            QVERIFY(!verification.contains(hint));
        else
            QVERIFY(verification.contains(message));
    }

    void newRecordStartsClean()
    {
        PlainScreen();
        {
            TCountedScope quiet(m_filling);
            // A comma makes the barn name fail, so slot 3 is filled before the reset is tested.
            m_ui.edtBarnName->setText(QStringLiteral("A,B"));
        }
        m_refresh->FieldsValidations(m_ui.edtBarnName);
        QVERIFY(!m_refresh->ErrMsgs[3].isEmpty());
        m_refresh->ResetChecks();
        for (const QString &m : m_refresh->ErrMsgs)
            QVERIFY(m.isEmpty());
        // After ResetChecks the field's background is back to the Window colour, not the
        // Incomplete colour.
        QCOMPARE(m_ui.edtBarnName->palette().color(QPalette::Base), m_refresh->Window);
    }
};

QTEST_MAIN(TestEntryRefresh)
#include "tst_entryrefresh.moc"
