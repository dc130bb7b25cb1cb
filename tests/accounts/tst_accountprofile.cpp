// The herd account profile screen on a real copy of the delivered database: numbering of new
// profiles, the masks, the dependent controls, the checks that keep a profile from being
// written, the leave rule, delete and renumbering as one transaction each, the tag buttons,
// and the current-account values that the rules read.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "accounts/DeleteAccountForm.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "rules/AccountState.h"
#include "rules/TagState.h"
#include "tags/TagAssignment.h"
#include "tags/TagAssignmentForm.h"
#include "tags/TagSeries.h"
#include "tags/TagSeriesForm.h"
#include "tags/TagTypeForm.h"
#include "tags/TagTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {

// A profile written straight into the table.
bool AddProfile(const QString &code, int seq, const QString &name, const QString &extra = QString(),
                const QString &extraValues = QString())
{
    // The account number is the six-character code followed by the sequence in decimal with no
    // padding: code 123456 with sequence 3 gives 1234563, and sequence 99 gives the
    // eight-character 12345699.
    const QString nmbr = code + QString::number(seq);
    // The extra column names are spliced in after FSUBCOUN and their values after its 0, so
    // callers begin both strings with a comma and quote text values themselves, as ", FACCSTAT"
    // with ", 'VT'". The fixed values give FIDOPTON 4, FREGTYPE 1, FPEDRQST 2, certificate and
    // both ear tags Y, tattoos and freeze brands -1, every naming and tag option 0 and the other
    // flags N. Later cases read these defaults back.
    return ExecSql(
        QStringLiteral(
            "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FIDOPTON, FREGTYPE, "
            "FPEDRQST, FREQCERT, FTAGLEAR, FTAGREAR, FTATLEAR, FTATREAR, FFRZLSID, FFRZRSID, "
            "FNAMEOPT, FNAMEOP1, FNAMEOP2, FNAMEOP3, FACCBREE, FTAGSERS, FTAGASSN, FUSDATAG, "
            "FOVPRTAG, FALWRUSH, FSUBCOUN%1) Values ('%2', '%3', '%4', '%5', 4, 1, 2, 'Y', 'Y', "
            "'Y', -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 'N', 'N', 'N', 0%6)")
            .arg(extra, code, QString::number(seq), nmbr, name, extraValues));
}

// The records of every table that follows a profile, for one account.
bool AddRecords(const QString &nmbr, int base)
{
    // The base only keeps one account's rows apart from another's; it is turned into text once for
    // the descriptions below.
    const QString n = QString::number(base);
    // Named values bound by ExecSql. TT keeps the last four characters of the base, so base 1000
    // gives TT1000 and base 3000 gives TT3000. N1 gives the second application its own management
    // id.
    const QVariantMap v{{"N", base},        {"N1", base + 1},          {"ACC", nmbr},
                        {"SDESC", "S" + n}, {"TT", "TT" + n.right(4)}, {"TDESC", "TYPE " + n},
                        {"GDESC", "G" + n}};
    // The inserts are joined by &&, so the first one that fails stops the rest and the call
    // returns false. Each table gets one row for the account except APPLICATIONS, which gets two
    // (FACCHIST 'N' and 'Y'); the expected owner lists in the delete and reassign cases count on
    // this shape.
    return ExecSql("Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST) Values (:N, :ACC, 'N')", v) &&
           ExecSql("Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FACCHIST) Values (:N1, :ACC, 'Y')", v) &&
           ExecSql("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (:N, :ACC, 'N')", v) &&
           ExecSql(
               "Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE) Values ('1', :ACC, :N, "
               "'P')",
               v) &&
           ExecSql("Insert Into SUBMIT (FACCNMBR, FSEQUENT) Values (:ACC, :N)", v) &&
           ExecSql("Insert Into IMPORTS (FIMPNMBR, FACCNMBR) Values (:N, :ACC)", v) &&
           ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, "
                   "FENDAMID, "
                   "FISACTIV) Values ('TS0001', :SDESC, :ACC, 1, 10, 0, 0, 'Y')",
                   v) &&
           ExecSql("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FACCNMBR) Values (:TT, :TDESC, :ACC)", v) &&
           ExecSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR) Values ('TA0001', "
                   ":GDESC, "
                   ":ACC, :TT)",
                   v);
}

// For each table that follows a profile: its rows as "table:account" sorted.
QStringList RecordOwners()
{
    QStringList out;
    // Every row of every table in ReassignedTables yields one entry, so an account with two
    // applications appears twice; a row whose account number is null is reported as "<shared>".
    for (const QString &table : ReassignedTables)
        for (const QString &row : QueryRows("Select Coalesce(FACCNMBR, '<shared>') From " + table))
            out << table + ':' + row;
    // Sorting makes the comparison independent of the order in which the database returns rows.
    out.sort();
    return out;
}

// Replaces a field's text with real key events, so input masks, upper-casing and the screen's
// change handlers run as they would for a user; an empty text just leaves the field cleared.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The cursor is put at the start after clearing, so the typed characters begin at the first
    // position of the field.
    edit->home(false);
    QTest::keyClicks(edit, text);
}

// Answers the delete warning when it shows; keeps what it showed.
struct DeleteDialogAnswer {
    // Window title of the dialog that was answered.
    QString caption;
    // The five label texts in order, then the Yes and No captions.
    QStringList texts;
    // Set once the dialog has been found and answered; stays false if it never showed.
    bool seen = false;
};
// Must be armed before the click that opens the delete dialog: that dialog runs modally and the
// click does not return until it closes, so the answer comes from a timer polling every 5 ms
// inside the dialog's event loop.
void AnswerDeleteDialog(bool yes, DeleteDialogAnswer *answer)
{
    // The timer has no parent and releases itself with deleteLater once it has answered.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, yes, answer] {
        // Any other modal widget, or none yet, is ignored and the next tick tries again.
        auto *dialog = qobject_cast<TFrmDeleteAccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before anything else, so a later tick cannot answer with a second click.
        timer->stop();
        timer->deleteLater();
        answer->seen = true;
        answer->caption = dialog->windowTitle();
        // Five labels, then the two button captions, give the seven entries the delete case
        // compares.
        for (const char *name : {"lblTitle", "lblAccount", "lblLine1", "lblLine2", "lblQuestion"})
            answer->texts << dialog->findChild<QLabel *>(name)->text();
        answer->texts << dialog->findChild<QPushButton *>("btnYes")->text()
                      << dialog->findChild<QPushButton *>("btnNo")->text();
        // The click closes the modal dialog, which lets the caller's own click return.
        QTest::mouseClick(dialog->findChild<QPushButton *>(yes ? "btnYes" : "btnNo"), Qt::LeftButton);
    });
    timer->start();
}

// Texts of every message DialogSeam has recorded since its last clear, in order; QVERIFY2 prints
// them when a message appears where none was expected.
QStringList ShownTexts()
{
    QStringList out;
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        out << s.text;
    return out;
}

} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so every case
// starts from a fresh folder, database and screen.
class TestAccountProfile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void accountCodeRule_data();
    void accountCodeRule();
    void numbering_data();
    void numbering();
    void sequenceIsCountedAsANumberAndMustFit_data();
    void sequenceIsCountedAsANumberAndMustFit();
    void valuesWithApostrophesAreStoredAsTyped();
    void masks_data();
    void masks();
    void storedProfileShowsInItsControls();
    void languageChangeKeepsTheChoices();
    void discontinuedIDOptionsAreRefused_data();
    void discontinuedIDOptionsAreRefused();
    void dependentControls();
    void fieldChecksAndHints();
    void tagOptionsNeedTheirSeriesGroupsOrType();
    void changedPrefixOnlyUpdatesThePrefix();
    void leavingAChangedProfile_data();
    void leavingAChangedProfile();
    void invalidProfileIsNeverWritten();
    void deleteRemovesTheProfileAndItsRecordsInOneTransaction();
    void deleteIsAllOrNothing();
    void reassignMovesEveryRecordToTheNewNumber();
    void reassignRefusesBadCodes_data();
    void reassignRefusesBadCodes();
    void reassignIsAllOrNothing();
    void noProfilesAndThePreviousGeneration();
    void tagButtonsSetTheContextAndOpenTheTagScreens();
    void loadSomeAccountValuesFillsTheCurrentAccount();

private:
    // Creates a new screen, destroying any earlier one held here; returns null when the window is
    // not exposed, which QVERIFY turns into a failure.
    TFrmAccountProfile *Open();
    // A wrong control name stops the whole run with qFatal instead of failing later on a null
    // pointer.
    template <class T> T *Child(const char *name) const
    {
        T *child = m_screen->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QLineEdit *Edit(const char *name) const { return Child<QLineEdit>(name); }
    QComboBox *Combo(const char *name) const { return Child<QComboBox>(name); }
    QCheckBox *Check(const char *name) const { return Child<QCheckBox>(name); }
    QRadioButton *Radio(const char *name) const { return Child<QRadioButton>(name); }
    QPushButton *Button(const char *name) const { return Child<QPushButton>(name); }
    void Click(const char *name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // The click lands 6 pixels from the left edge, on the check indicator, instead of at the
    // default centre, which for a wide control can fall outside its clickable area.
    void Tick(QAbstractButton *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // A control counts as flagged when the screen has painted its Base colour with the error
    // colour.
    bool Marked(QWidget *w) const
    {
        return w->palette().color(QPalette::Base) == TFrmAccountProfile::ErrorColor();
    }
    // The status bar holds the hint for the field that fails its check.
    QString Status() const { return Child<QStatusBar>("StatusBar")->currentMessage(); }
    // A new profile typed in and saved.
    void CreateProfile(const QString &code, const QString &name);
    QString Log();

    // The temporary program folder with its database connection; released last in cleanup, after
    // the screen.
    std::unique_ptr<TempProgramFolder> m_folder;
    // The screen under test, owned here and destroyed in cleanup or when Open replaces it.
    std::unique_ptr<TFrmAccountProfile> m_screen;
    // How often the screen has told the main window that the account list changed, counted through
    // AccountsChangedHook.
    int m_accountsChanged = 0;
};

void TestAccountProfile::init()
{
    // Each case works on its own temporary folder and connection, so nothing written by one case
    // is seen by the next.
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    LoadReferenceArrays();
    TarvoLogOpenAppend();
    // With DialogSeam enabled, messages are recorded and answered from setNextAnswer and
    // setNextInput instead of waiting on a real box.
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    // With AskCommt false, leaving a changed and valid profile saves it without a question, as the
    // "no question" rows of leavingAChangedProfile show.
    AskCommt = false;
    // An empty PActNmbr makes the screen open on the first profile of its list.
    PActNmbr.clear();
    // The previous generation's program is looked for inside the temporary folder, so it is found
    // only when a case creates that file.
    OldTarvoPath = m_folder->path() + "Tarvo2000/";
    m_accountsChanged = 0;
    AccountsChangedHook = [this] { ++m_accountsChanged; };
}

void TestAccountProfile::cleanup()
{
    // Other visible top-level windows, such as tag screens opened from the buttons, are closed
    // before the screen itself is destroyed.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_screen.get() && w->isVisible())
            w->close();
    m_screen.reset();
    // Widgets and timers released with deleteLater are destroyed now, while the database they may
    // use still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared so no later notification reaches this object's counter.
    AccountsChangedHook = nullptr;
    TarvoLogClose();
    m_folder.reset();
}

TFrmAccountProfile *TestAccountProfile::Open()
{
    m_screen = std::make_unique<TFrmAccountProfile>();
    m_screen->show();
    if (!QTest::qWaitForWindowExposed(m_screen.get()))
        return nullptr;
    return m_screen.get();
}

// Fills only the number and the name, leaving every other field as New set it; the outcome is read
// by the caller from the table, the screen or DialogSeam.
void TestAccountProfile::CreateProfile(const QString &code, const QString &name)
{
    Click("btnNew");
    Type(Edit("edtAccNumber"), code);
    Type(Edit("edtAccName"), name);
    Click("btnSave");
}

// Closes the log so what was written is in the file, reads the whole file, then reopens it for
// appending; later entries go to the same file, so a second call also sees what the first call
// saw.
QString TestAccountProfile::Log()
{
    TarvoLogClose();
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return log;
}

// ---------------------------------------------------------------------------------------

void TestAccountProfile::accountCodeRule_data()
{
    // Going by these rows, a valid code has six characters: an upper-case letter or a digit, then
    // five digits that are not all zero. Lower case is refused by the rule itself, although the
    // screen upper-cases what is typed.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("six digits") << "123456" << true;
    QTest::newRow("letter and five digits") << "A12345" << true;
    QTest::newRow("smallest") << "000001" << true;
    QTest::newRow("Z and 00001") << "Z00001" << true;
    QTest::newRow("zero") << "000000" << false;
    QTest::newRow("letter and zero") << "A00000" << false;
    QTest::newRow("five characters") << "12345" << false;
    QTest::newRow("seven characters") << "1234567" << false;
    QTest::newRow("letter inside") << "1A2345" << false;
    QTest::newRow("two letters") << "AB1234" << false;
    QTest::newRow("lower case") << "a12345" << false;
    QTest::newRow("blank inside") << "12 456" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAccountProfile::accountCodeRule()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    // The rule is checked on its own, with no screen open.
    QCOMPARE(IsValidAccountCode(code), valid);
}

void TestAccountProfile::numbering_data()
{
    QTest::addColumn<QStringList>("typed");    // codes typed for new profiles, one after another
    QTest::addColumn<QStringList>("profiles"); // FACCNMBR|FACCCODE|FACCSEQT of the stored rows
    // Expected rows are in FACCNMBR order, so in "two codes" the digit code sorts before the
    // letter code even though A12345 was typed first.
    QTest::newRow("first and second of a code")
        << QStringList{"123456", "123456"} << QStringList{"1234561|123456|1", "1234562|123456|2"};
    QTest::newRow("letter code") << QStringList{"A12345"} << QStringList{"A123451|A12345|1"};
    QTest::newRow("lower case becomes upper case")
        << QStringList{"a12345"} << QStringList{"A123451|A12345|1"};
    QTest::newRow("two codes") << QStringList{"A12345", "123456", "A12345"}
                               << QStringList{"1234561|123456|1", "A123451|A12345|1", "A123452|A12345|2"};
    // Each invalid code leaves the table empty.
    for (const char *bad : {"000000", "A00000", "12345", "1A2345", "AB1234"})
        QTest::newRow(bad) << QStringList{bad} << QStringList{};
}

void TestAccountProfile::numbering()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, profiles);
    QVERIFY(Open());
    // An empty table opens in the no-records state, where New is the only way in.
    QVERIFY(m_screen->NoRecordsShowing());
    for (const QString &code : typed) {
        Click("btnNew");
        Type(Edit("edtAccNumber"), code);
        // The number field upper-cases while typing, so "a12345" shows as A12345.
        QCOMPARE(Edit("edtAccNumber")->text(), code.toUpper());
        Type(Edit("edtAccName"), "FARM " + code);
        // The expected state comes from the same rule the screen applies, so only valid rows reach
        // Save.
        const bool valid = IsValidAccountCode(code.toUpper());
        QCOMPARE(Button("btnSave")->isEnabled(), valid);
        QCOMPARE(Marked(Edit("edtAccNumber")), !valid);
        if (!valid) {
            QCOMPARE(Status(), QString("This Account Number is either Empty or Invalid."));
            // Leaving it says why and, told not to go back, drops it.
            DialogSeam::setNextAnswer(mrNo);
            m_screen->close();
            QCOMPARE(DialogSeam::shown().size(), 1);
            QVERIFY(DialogSeam::shown().first().text.startsWith(
                "This Profile cannot be saved:\nThis Account Number is either Empty or Invalid."));
            // The loop stops because the screen is now closed; every invalid row types only one
            // code anyway.
            break;
        }
        // After a save the screen leaves new-record mode, and no message may have been shown.
        Click("btnSave");
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(ShownTexts().join("; ")));
        QVERIFY(!m_screen->NewRecord());
    }
    // QueryRows joins the columns of a row with '|', the format of the profiles column.
    QCOMPARE(QueryRows("Select FACCNMBR, FACCCODE, FACCSEQT From HERD_ACCOUNT Order By FACCNMBR"), profiles);
    if (!profiles.isEmpty()) {
        // The list shows the last saved profile; the main window heard of every new one.
        const QString last =
            AccountNumber(typed.last().toUpper(), profiles.filter(typed.last().toUpper()).size());
        QCOMPARE(m_screen->ShownAccNmbr(), last);
        // The list entry is the upper-cased code, " - " and the name as typed, which keeps its
        // case: the lower-case row shows "A12345 - FARM a12345".
        QCOMPARE(Combo("cbxAccounts")->currentText(), typed.last().toUpper() + " - FARM " + typed.last());
        // One notification per stored profile: three saves in "two codes" give three.
        QCOMPARE(m_accountsChanged, profiles.size());
        // The insert statement is written to the log under this heading, with CRLF line ends.
        QVERIFY(Log().contains(
            "Herd Account Table was modified as follows:\r\nInsert Into HERD_ACCOUNT (FACCCODE, "
            "FACCSEQT, FACCNMBR, "));
    }
}

void TestAccountProfile::sequenceIsCountedAsANumberAndMustFit_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("created"); // "" when refused
    // The next sequence is the highest stored one plus one, compared as numbers: after 1 to 9
    // comes 10, and after 2 and 11 comes 12, not the free 3. After 99 the number would be
    // 123456100, nine characters, so the profile is refused.
    QTest::newRow("tenth after ninth") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << "12345610";
    QTest::newRow("after a gap") << QList<int>{2, 11} << "12345612";
    QTest::newRow("ninety-ninth is the last") << QList<int>{98} << "12345699";
    QTest::newRow("no room after 99") << QList<int>{99} << "";
}

void TestAccountProfile::sequenceIsCountedAsANumberAndMustFit()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, created);
    for (int seq : stored)
        QVERIFY(AddProfile("123456", seq, "OLD " + QString::number(seq)));
    QVERIFY(Open());
    CreateProfile("123456", "NEW ONE");
    const QStringList named =
        QueryRows("Select FACCNMBR, FACCSEQT From HERD_ACCOUNT Where FACCNAME = 'NEW ONE'");
    if (created.isEmpty()) {
        // A refused profile writes no row and shows exactly one message.
        QCOMPARE(named, QStringList{});
        QCOMPARE(ShownTexts(),
                 QStringList{"No more Profiles fit under Account 123456: the next Profile number would "
                             "not fit the 8-character Account Number. Please use another Account "
                             "Number."});
        QVERIFY(m_screen->NewRecord()); // the typed values stay on screen
        QCOMPARE(Edit("edtAccName")->text(), QString("NEW ONE"));
    } else {
        // FACCSEQT reads back as a number, the part after the six-character code:
        // "12345612".mid(6) is "12".
        QCOMPARE(named, QStringList{created + '|' + created.mid(6)});
        QCOMPARE(m_screen->ShownAccNmbr(), created);
    }
}

void TestAccountProfile::valuesWithApostrophesAreStoredAsTyped()
{
    // Apostrophes in the name, address, city and e-mail must reach the row unchanged, first
    // through the insert and then through an update; address, city and e-mail also keep their
    // lower case.
    QVERIFY(Open());
    Click("btnNew");
    Type(Edit("edtAccNumber"), "123456");
    Type(Edit("edtAccName"), "O'NEIL'S FARM");
    Type(Edit("edtAddress"), "1 Miller's Rd");
    Type(Edit("edtCity"), "Coeur d'Alene");
    Type(Edit("edtEMail"), "o'brien@mail.example");
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(ShownTexts().join("; ")));
    QCOMPARE(QueryRows("Select FACCNAME, FADDRESS, FACCCITY, FACCEMAL From HERD_ACCOUNT"),
             QStringList{"O'NEIL'S FARM|1 Miller's Rd|Coeur d'Alene|o'brien@mail.example"});

    // An update binds its values too.
    Type(Edit("edtAccName"), "D'ARCY'S DAIRY");
    Type(Edit("edtEMail"), "d'arcy@mail.example");
    // The screen now shows the stored 1234561, so this save is an update that keeps that number.
    Click("btnSave");
    QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(ShownTexts().join("; ")));
    QCOMPARE(QueryRows("Select FACCNMBR, FACCNAME, FACCEMAL From HERD_ACCOUNT"),
             QStringList{"1234561|D'ARCY'S DAIRY|d'arcy@mail.example"});
    // A successful save leaves nothing counted as changed.
    QVERIFY(!m_screen->Changed());
}

void TestAccountProfile::masks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // "<refused>" when the profile cannot be saved
    QTest::addColumn<QString>("shown");  // the text the field shows after loading
    // Each mask keeps only its own characters and length: letters in a zip or PIN are dropped, a
    // seventh herd-number digit and a thirteenth farm-premise character are cut off, and the farm
    // premise is upper-cased. The stored value has no separators, while the reloaded field shows
    // them, so a five-digit zip shows a trailing dash.
    QTest::newRow("zip of 5") << "edtZip"
                              << "05301"
                              << "FACCZIPC"
                              << "05301"
                              << "05301-";
    QTest::newRow("zip of 9") << "edtZip"
                              << "053011234"
                              << "FACCZIPC"
                              << "053011234"
                              << "05301-1234";
    // Four zip digits or six phone digits reach neither accepted length, so the profile cannot be
    // saved.
    QTest::newRow("zip too short") << "edtZip"
                                   << "0530"
                                   << "FACCZIPC"
                                   << "<refused>"
                                   << "";
    QTest::newRow("zip letters ignored") << "edtZip"
                                         << "AB05301"
                                         << "FACCZIPC"
                                         << "05301"
                                         << "05301-";
    QTest::newRow("phone with area code") << "edtPhone"
                                          << "8025550142"
                                          << "FACCPHON"
                                          << "8025550142"
                                          << "(802)555-0142";
    // The leading blanks stand for the missing area code; they are not stored, and the reloaded
    // field shows empty brackets.
    QTest::newRow("phone without area code") << "edtPhone"
                                             << "   5550142"
                                             << "FACCPHON"
                                             << "5550142"
                                             << "()555-0142";
    QTest::newRow("phone too short") << "edtPhone"
                                     << "802555"
                                     << "FACCPHON"
                                     << "<refused>"
                                     << "";
    QTest::newRow("DHIA code") << "edtDHIA"
                               << "12345678"
                               << "FDHIACOD"
                               << "12345678"
                               << "12-34-5678";
    QTest::newRow("PIN digits only") << "edtPinNumber"
                                     << "12a34"
                                     << "FPINNMBR"
                                     << "1234"
                                     << "1234";
    QTest::newRow("herd number") << "edtHerdNumber"
                                 << "9999999"
                                 << "FCORNMBR"
                                 << "999999"
                                 << "999999";
    QTest::newRow("farm premise upper case") << "edtFarm"
                                             << "abc123def4567"
                                             << "FFARMPRE"
                                             << "ABC123DEF456"
                                             << "ABC123DEF456";
}

void TestAccountProfile::masks()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(Open());
    Click("btnNew");
    Type(Edit("edtAccNumber"), "123456");
    Type(Edit("edtAccName"), "MASKS");
    // The field is named by the data row, so one function covers every mask.
    QLineEdit *edit = Edit(qPrintable(field));
    Type(edit, typed);
    // A refused value marks the field, turns Save off and shows a hint beginning "Enter a ".
    if (stored == "<refused>") {
        QVERIFY(!Button("btnSave")->isEnabled());
        QVERIFY(Marked(edit));
        QVERIFY(Status().startsWith("Enter a "));
        return;
    }
    QVERIFY(!Marked(edit));
    Click("btnSave");
    QCOMPARE(QueryRows("Select " + column + " From HERD_ACCOUNT"), QStringList{stored});
    // After the save the field is reloaded from the row, so it shows the masked form.
    QCOMPARE(edit->text(), shown);
    QVERIFY(!m_screen->Changed());
}

void TestAccountProfile::storedProfileShowsInItsControls()
{
    // A second profile under a letter code shows the order of the list.
    QVERIFY(AddProfile("A12345", 1, "FIRST"));
    // Extra columns give a state, a last application date, a prefix and a phone without area code.
    QVERIFY(AddProfile("123456", 3, "SHOWN", ", FACCSTAT, FDATLAAP, FACCPREF, FACCPHON",
                       ", 'VT', '2024-03-05 10:00:00', 'HOLS', '5550142'"));
    // FIDOPTON 5 shows as Tag 'n Tattoos, FTATLEAR 2 as "ID No.", FNAMEOPT 1 as the automatic
    // naming radio and FNAMEOP2 3 as "Sire Short", as read back below.
    QVERIFY(ExecSql(
        "Update HERD_ACCOUNT Set FIDOPTON = 5, FTAGLEAR = 'N', FNAMEOPT = 1, FNAMEOP2 = 3, FTATLEAR = 2 "
        "Where FACCNMBR = '1234563'"));
    // The screen opens on the profile named in PActNmbr rather than on the first.
    PActNmbr = "1234563";
    QVERIFY(Open());
    QCOMPARE(Combo("cbxAccounts")->count(), 2);
    // Ordered by number, 1234563 comes before A123451 even though it was written second.
    QCOMPARE(Combo("cbxAccounts")->itemText(0), QString("123456 - SHOWN")); // ordered by number
    QCOMPARE(Combo("cbxAccounts")->currentIndex(), 0);
    QCOMPARE(Edit("edtAccNumber")->text(), QString("123456"));
    QVERIFY(!Edit("edtAccNumber")->isEnabled()); // typed only for a new profile
    QCOMPARE(Combo("cbxState")->currentText(), QString("Vermont"));
    QCOMPARE(Combo("cbxIDOption")->currentText(), QString("Tag 'n Tattoos"));
    QCOMPARE(Combo("cbxTattooLeftEar")->currentText(), QString("ID No."));
    // A tattoo value of -1 leaves the combo with no selection.
    QCOMPARE(Combo("cbxTattooRightEar")->currentIndex(), -1);
    // The seven stored digits fill the last places of the phone mask, leaving the area code empty.
    QCOMPARE(Edit("edtPhone")->text(), QString("()555-0142"));
    // A stored valid profile counts as savable even while unchanged; Save stays off below only
    // because nothing changed.
    QVERIFY(m_screen->Savable());
    QVERIFY(Radio("rbtAutomatic")->isChecked());
    QCOMPARE(Combo("cbxNamePart2")->currentText(), QString("Sire Short"));
    QCOMPARE(Child<QLabel>("lblDateLastApp")->text(),
             QString("Last date applications were submitted for this Profile: \nTuesday, March 5, 2024"));
    QVERIFY(!m_screen->Changed());
    // With nothing changed the cancel button reads Close.
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
    QVERIFY(Button("btnDelete")->isEnabled());
    QVERIFY(!Button("btnSave")->isEnabled());
    QVERIFY(Button("btnPrint")->isEnabled()); // the profile report

    // Choosing another entry loads it at once, because nothing was changed.
    Combo("cbxAccounts")->setCurrentIndex(1);
    QCOMPARE(m_screen->ShownAccNmbr(), QString("A123451"));
    QCOMPARE(Child<QLabel>("lblDateLastApp")->text(),
             QString("You have never submitted applications for this Profile."));
    // Closing stores the profile last shown in PActNmbr, so the next opening starts there.
    m_screen->close();
    QCOMPARE(PActNmbr, QString("A123451"));
    // The visit's log entry begins with a line of 100 dashes, the heading, a line of 22 dashes and
    // the start line, all CRLF ended; leaving adds the terminated line.
    QVERIFY(Log().contains(QString(100, '-') + "\r\nACCOUNT PROFILE ACCESS\r\n" + QString(22, '-') +
                           "\r\nAccess to Account Profile Initiated on: "));
    QVERIFY(Log().contains("Access to Account Profile Terminated on: "));
}

void TestAccountProfile::languageChangeKeepsTheChoices()
{
    QVERIFY(AddProfile("123456", 1, "IDIOMA"));
    // No Where clause: the single stored row gets ID option 5, left tattoo 1 and program 0.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FIDOPTON = 5, FTATLEAR = 1, FREGTYPE = 0"));
    QVERIFY(Open());
    // FLanguage 2 selects the texts checked below; the LanguageChange event makes the screen
    // rebuild its lists in that language.
    FLanguage = 2;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_screen.get(), &change);
    // Each combo keeps its index and only its text changes: ID option 5, left tattoo 1, program 0,
    // pedigree 2 from the defaults and naming part 0.
    QCOMPARE(Combo("cbxIDOption")->currentText(), QString("Etiqueta y Tatuajes"));
    QCOMPARE(Combo("cbxTattooLeftEar")->currentText(), QString("Granja+ID"));
    QCOMPARE(Combo("cbxIDProgram")->currentText(), QString("Básico"));
    QCOMPARE(Combo("cbxPedigree")->currentText(), QString("No Pedigrís"));
    QCOMPARE(Combo("cbxNamePart1")->currentText(), QString("(Vacío)"));
    // Rebuilding the lists is not a change to the profile.
    QVERIFY(!m_screen->Changed());
    // The rebuilt ID list still hides discontinued row 6.
    QVERIFY(qobject_cast<QListView *>(Combo("cbxIDOption")->view())->isRowHidden(6));
    // init does not reset FLanguage, so it is set back here, and the same event switches the texts
    // back to English.
    FLanguage = 1;
    QCoreApplication::sendEvent(m_screen.get(), &change);
    QCOMPARE(Combo("cbxIDOption")->currentText(), QString("Tag 'n Tattoos"));
}

void TestAccountProfile::discontinuedIDOptionsAreRefused_data()
{
    QTest::addColumn<int>("option");
    // The three ID options the list disables and hides.
    QTest::newRow("Sketches one Side") << 2;
    QTest::newRow("Radio Frequency ID") << 6;
    QTest::newRow("Tags 'n Freeze Brand") << 7;
}

void TestAccountProfile::discontinuedIDOptionsAreRefused()
{
    QFETCH(int, option);
    QVERIFY(AddProfile("123456", 1, "IDS"));
    QVERIFY(Open());
    QComboBox *ids = Combo("cbxIDOption");
    // Starts from the valid option 5, so there is a value to go back to.
    ids->setCurrentIndex(5);
    QCOMPARE(ids->currentIndex(), 5);
    // The list never offers them.
    auto *model = qobject_cast<QStandardItemModel *>(ids->model());
    // The item is disabled in the model and its row hidden in the view, so it can only be selected
    // from code.
    QVERIFY(!(model->item(option)->flags() & Qt::ItemIsEnabled));
    QVERIFY(qobject_cast<QListView *>(ids->view())->isRowHidden(option));
    QVERIFY(!qobject_cast<QListView *>(ids->view())->isRowHidden(5));

    DialogSeam::clear();
    // Selecting it from code shows the message and puts option 5 back, both in the combo and in
    // the values the screen would save.
    ids->setCurrentIndex(option);
    QCOMPARE(ShownTexts(), QStringList{"This option has been discontinued, Please use other ID Option"});
    QCOMPARE(ids->currentIndex(), 5);
    QCOMPARE(m_screen->ScreenValues().IDOption, 5);

    // A stored old value still shows.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FIDOPTON = " + QString::number(option)));
    // The screen is rebuilt so the updated row is read again.
    m_screen.reset();
    DialogSeam::clear();
    QVERIFY(Open());
    ids = Combo("cbxIDOption");
    QCOMPARE(ids->currentIndex(), option);
    // Showing a stored discontinued option does not count as a change.
    QVERIFY(!m_screen->Changed());
}

void TestAccountProfile::dependentControls()
{
    QVERIFY(AddProfile("123456", 1, "DEPENDENT"));
    QVERIFY(Open());
    QComboBox *ids = Combo("cbxIDOption");
    QCheckBox *left = Check("ckbIDTagLeftEar");
    QCheckBox *right = Check("ckbIDTagRightEar");
    QCheckBox *order = Check("ckbOrderTags");

    // Tag 'n Tattoos: both tattoos Farm+ID, farm letters open, one ear tag only.
    ids->setCurrentIndex(5);
    QCOMPARE(Combo("cbxTattooLeftEar")->currentText(), QString("Farm+ID"));
    QCOMPARE(Combo("cbxTattooRightEar")->currentText(), QString("Farm+ID"));
    QCOMPARE(Combo("cbxFreezeLeftSide")->currentIndex(), -1);
    QVERIFY(Child<QGroupBox>("gbxTattoo")->isEnabled());
    QVERIFY(!Child<QGroupBox>("gbxFreeze")->isEnabled());
    QVERIFY(Edit("edtFarmLetters")->isEnabled());
    QVERIFY(!left->isChecked());
    QVERIFY(right->isChecked());
    QVERIFY(!order->isEnabled());
    // Under option 5 exactly one ear tag is ticked: ticking the left moves the tag there, and
    // ticking it off moves it back to the right.
    Tick(left);
    QVERIFY(left->isChecked());
    QVERIFY(!right->isChecked());
    Tick(left); // exactly one ear
    QVERIFY(!left->isChecked());
    QVERIFY(right->isChecked());
    // The farm letters keep four characters and are upper-cased: "abcde" becomes "ABCD".
    Type(Edit("edtFarmLetters"), "abcde");
    QCOMPARE(Edit("edtFarmLetters")->text(), QString("ABCD"));

    // Tag ID (2 tags): both ears, and both stay.
    ids->setCurrentIndex(4);
    QVERIFY(left->isChecked() && right->isChecked());
    QCOMPARE(Combo("cbxTattooLeftEar")->currentIndex(), -1);
    // Under option 4 a click on an ear does not take its tag away; both stay ticked.
    Tick(right);
    QVERIFY(left->isChecked() && right->isChecked());

    // A tag series choice, then Photograph both Sides: no ears, series option 0, order tags open.
    Radio("rbtNoTagSeriesOtherSource")->setChecked(true);
    // Option 1 takes both ear tags away, disables the tag group, the profile's own series and the
    // USDA tag, moves the series choice to photos and sketches, and turns the certificate off
    // while opening order tags.
    ids->setCurrentIndex(1);
    QVERIFY(!left->isChecked() && !right->isChecked());
    QVERIFY(!Child<QGroupBox>("gbxIDTags")->isEnabled());
    QVERIFY(Radio("rbtNoTagSeriesPhotosSketches")->isChecked());
    QVERIFY(!Radio("rbtAccountTagSeries")->isEnabled());
    QVERIFY(!Check("ckbUSDASeriesTag")->isEnabled());
    QVERIFY(order->isEnabled());
    QVERIFY(!Check("ckbRequestCertificate")->isEnabled());
    QVERIFY(!Check("ckbRequestCertificate")->isChecked());
    // Ticking order tags brings the tag group back with both ears and reopens the profile's own
    // series and the USDA tag; ticking it again undoes all of that.
    Tick(order);
    QVERIFY(Child<QGroupBox>("gbxIDTags")->isEnabled());
    QVERIFY(left->isChecked() && right->isChecked());
    QVERIFY(Radio("rbtAccountTagSeries")->isEnabled());
    QVERIFY(Check("ckbUSDASeriesTag")->isEnabled());
    Tick(order);
    QVERIFY(!left->isChecked() && !right->isChecked());
    QVERIFY(!Child<QGroupBox>("gbxIDTags")->isEnabled());
    // A tag option clears the order-tags box.
    Tick(order);
    // Option 8 unticks order tags and leaves only the right ear tag.
    ids->setCurrentIndex(8);
    QVERIFY(!order->isChecked());
    QVERIFY(!left->isChecked() && right->isChecked());

    // Basic: no pedigrees, no certificate; Herdbook again: the certificate comes back.
    QComboBox *program = Combo("cbxIDProgram");
    // A pedigree choice is made first, so the switch to Basic has something to overwrite.
    Combo("cbxPedigree")->setCurrentIndex(0);
    program->setCurrentIndex(0);
    QVERIFY(!Combo("cbxPedigree")->isEnabled());
    QCOMPARE(Combo("cbxPedigree")->currentText(), QString("No Pedigrees"));
    QVERIFY(!Check("ckbRequestCertificate")->isEnabled());
    QVERIFY(!Check("ckbRequestCertificate")->isChecked());
    // Program 2 reopens the pedigree list and ticks the certificate again.
    program->setCurrentIndex(2);
    QVERIFY(Combo("cbxPedigree")->isEnabled());
    QVERIFY(Check("ckbRequestCertificate")->isEnabled());
    QVERIFY(Check("ckbRequestCertificate")->isChecked());

    // PIN above the administrator threshold opens the administrator ID.
    Type(Edit("edtPinNumber"), QString::number(AdminPinThreshold));
    // A PIN equal to the threshold is not enough; only a larger one enables the administrator ID
    // and its label.
    QVERIFY(!Edit("edtAdmID")->isEnabled());
    Type(Edit("edtPinNumber"), QString::number(AdminPinThreshold + 1));
    QVERIFY(Edit("edtAdmID")->isEnabled());
    QVERIFY(Child<QLabel>("lblAdmID")->isEnabled());

    // Naming: automatic opens the parts; manual puts them back to (Blank).
    QVERIFY(!Combo("cbxNamePart1")->isEnabled());
    Radio("rbtAutomatic")->click();
    QVERIFY(Combo("cbxNamePart1")->isEnabled());
    Combo("cbxNamePart1")->setCurrentIndex(1);
    // Switching to manual disables the parts, sets them back to (Blank) and clears the sample
    // name.
    Radio("rbtManual")->click();
    QVERIFY(!Combo("cbxNamePart1")->isEnabled());
    QCOMPARE(Combo("cbxNamePart1")->currentText(), QString("(Blank)"));
    QCOMPARE(Child<QLabel>("lblSampleName")->text(), QString());

    // All of it is one change, and saving it writes what the screen shows.
    QVERIFY(m_screen->Changed());
    // While the profile is changed, New and Delete are off and the cancel button reads Cancel.
    QVERIFY(Button("btnSave")->isEnabled());
    QVERIFY(!Button("btnNew")->isEnabled());
    QVERIFY(!Button("btnDelete")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancel"));
    Click("btnSave");
    // The row holds option 8, program 2, certificate Y, right ear only, no order tags, no left
    // tattoo (-1), the last typed PIN, AdminPinThreshold + 1, and rush N.
    QCOMPARE(
        QueryRows("Select FIDOPTON, FREGTYPE, FREQCERT, FTAGLEAR, FTAGREAR, FOVPRTAG, FTATLEAR, FPINNMBR, "
                  "FALWRUSH From HERD_ACCOUNT"),
        QStringList{"8|2|Y|N|Y|N|-1|9001|N"});
    // Saving also sets the global IDOption and RegnType to the saved values.
    QCOMPARE(IDOption, 8);
    QCOMPARE(RegnType, 2);
}

void TestAccountProfile::fieldChecksAndHints()
{
    QVERIFY(AddProfile("123456", 1, "CHECKS"));
    QVERIFY(Open());
    // Clearing the name marks it, shows its hint and turns Save off; Cancel reads Cancel because
    // the profile now differs from the stored one.
    Type(Edit("edtAccName"), "");
    QVERIFY(Marked(Edit("edtAccName")));
    QCOMPARE(Status(), QString("Enter any Name to help you recall this account."));
    QVERIFY(!Button("btnSave")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancel"));
    // Typing the stored name back clears both the mark and the changed state, so the screen
    // compares with the stored values and not merely with whether an edit happened.
    Type(Edit("edtAccName"), "CHECKS");
    QVERIFY(!Marked(Edit("edtAccName")));
    QVERIFY(!m_screen->Changed());

    // The prefix is upper-cased while typing, but its apostrophe is refused.
    Type(Edit("edtPrefix"), "o'hara");
    QCOMPARE(Edit("edtPrefix")->text(), QString("O'HARA"));
    QCOMPARE(Status(), QString("Prefix CANNOT have apostrophes."));
    QVERIFY(!Button("btnSave")->isEnabled());
    // An empty prefix is accepted under manual naming; automatic naming needs one and marks the
    // field until manual is chosen again.
    Type(Edit("edtPrefix"), "");
    QVERIFY(m_screen->Savable());
    Radio("rbtAutomatic")->click();
    QCOMPARE(Status(), QString("Prefix required with this naming option."));
    QVERIFY(Marked(Edit("edtPrefix")));
    Radio("rbtManual")->click();
    QVERIFY(!Marked(Edit("edtPrefix")));

    // An address ending at @ is refused; a complete one turns Save back on and empties the status
    // bar.
    Type(Edit("edtEMail"), "nobody@");
    QCOMPARE(Status(), QString("This e-mail address is not Valid. Please review."));
    QVERIFY(!Button("btnSave")->isEnabled());
    Type(Edit("edtEMail"), "somebody@mail.example");
    QVERIFY(Button("btnSave")->isEnabled());
    QCOMPARE(Status(), QString());
}

void TestAccountProfile::tagOptionsNeedTheirSeriesGroupsOrType()
{
    QVERIFY(AddProfile("123456", 1, "TAGS"));
    QVERIFY(AddProfile("123456", 2, "OTHER"));
    // A tag type with no account, which the single-type option can use.
    QVERIFY(ExecSql("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP) Values ('TT0001', 'YELLOW MAXI')"));
    QVERIFY(Open());
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));

    // Shared series: none active yet, then one.
    QVERIFY(ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FISACTIV) Values ('TS0001', 'OFF', 'N')"));
    // The check runs when the radio is chosen: the option is marked, Save is off, and Edit Tag
    // Series stays enabled for defining a series.
    Radio("rbtSharedTagSeries")->setChecked(true);
    QVERIFY(Marked(Radio("rbtSharedTagSeries")));
    QVERIFY(!Button("btnSave")->isEnabled());
    QCOMPARE(Status(), QString("There is no active shared Tag Series: define one with Edit Tag Series."));
    QVERIFY(Button("btnEditTagSeries")->isEnabled());
    QVERIFY(ExecSql("Update TAG_SERIES Set FISACTIV = 'Y'"));
    // Choosing another option and then this one again reruns the check against the updated table.
    Radio("rbtNoTagSeriesOtherSource")->setChecked(true);
    Radio("rbtSharedTagSeries")->setChecked(true);
    QVERIFY(!Marked(Radio("rbtSharedTagSeries")));
    QVERIFY(Button("btnSave")->isEnabled());

    // The profile's own series: only its own active ones count.
    QVERIFY(ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FISACTIV) Values ('TS0001', 'B', "
                    "'1234562', 'Y')"));
    // An active series of 1234562 does not count for the shown 1234561.
    Radio("rbtAccountTagSeries")->setChecked(true);
    QVERIFY(Marked(Radio("rbtAccountTagSeries")));
    QVERIFY(ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FISACTIV) Values ('TS0001', 'A', "
                    "'1234561', 'Y')"));
    // Once 1234561 has its own active series, choosing the option again clears the mark.
    Radio("rbtSharedTagSeries")->setChecked(true);
    Radio("rbtAccountTagSeries")->setChecked(true);
    QVERIFY(!Marked(Radio("rbtAccountTagSeries")));

    // One tag type: needs the type.
    Radio("rbtSingleTagAssignment")->setChecked(true);
    QVERIFY(Marked(Radio("rbtSingleTagAssignment")));
    QCOMPARE(Status(), QString("Choose the Tag Type for all Calves of this Profile."));
    // The single-type option enables the tag type list and its edit button, and disables the
    // groups button.
    QVERIFY(Combo("cbxTagType")->isEnabled());
    QVERIFY(Button("btnEditTagTypes")->isEnabled());
    QVERIFY(!Button("btnEditTagAssignments")->isEnabled());
    // Choosing any type clears the mark and turns Save back on.
    Combo("cbxTagType")->setCurrentIndex(0);
    QVERIFY(!Marked(Radio("rbtSingleTagAssignment")));
    QVERIFY(Button("btnSave")->isEnabled());

    // Animal groups of the profile: none yet; choosing the option clears the tag type.
    Radio("rbtAccountTagAssignments")->setChecked(true);
    // This option clears and disables the tag type; with no groups of the profile yet it is
    // marked.
    QCOMPARE(Combo("cbxTagType")->currentIndex(), -1);
    QVERIFY(!Combo("cbxTagType")->isEnabled());
    QVERIFY(Marked(Radio("rbtAccountTagAssignments")));
    QCOMPARE(Status(), QString("This Profile has no Animal Groups: define them with Define Animal Groups."));
    QVERIFY(Button("btnEditTagAssignments")->isEnabled());
    QVERIFY(
        ExecSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR) Values ('TA0001', 'G', "
                "'1234561', 'TT0001')"));
    // The profile's own group does not satisfy the shared-groups option, so that option stays
    // marked.
    Radio("rbtSharedTagAssignments")->setChecked(true);
    QVERIFY(Marked(Radio("rbtSharedTagAssignments"))); // the group is the profile's, not shared
    Radio("rbtAccountTagAssignments")->setChecked(true);
    QVERIFY(!Marked(Radio("rbtAccountTagAssignments")));
    QVERIFY(Button("btnSave")->isEnabled());
    // Stored options are 2 for the profile's own series and 3 for its own groups, with no tag
    // type.
    Click("btnSave");
    QCOMPARE(QueryRows(
                 "Select FTAGSERS, FTAGASSN, Coalesce(FTYPNMBR, '<null>') From HERD_ACCOUNT Where FACCNMBR = "
                 "'1234561'"),
             QStringList{"2|3|<null>"});

    // A new profile's key is its code with the next sequence: the series of 1234563 count.
    Click("btnNew");
    // With 1234561 and 1234562 stored, the new profile's key is 1234563, so a series of 1234563
    // written afterwards satisfies the own-series option once it is chosen again.
    Type(Edit("edtAccNumber"), "123456");
    Type(Edit("edtAccName"), "THIRD");
    Radio("rbtAccountTagSeries")->setChecked(true);
    QVERIFY(Marked(Radio("rbtAccountTagSeries")));
    QVERIFY(ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FISACTIV) Values ('TS0001', 'C', "
                    "'1234563', 'Y')"));
    Radio("rbtSharedTagSeries")->setChecked(true);
    Radio("rbtAccountTagSeries")->setChecked(true);
    QVERIFY(!Marked(Radio("rbtAccountTagSeries")));
}

void TestAccountProfile::changedPrefixOnlyUpdatesThePrefix()
{
    QVERIFY(AddProfile("123456", 1, "PREFIX"));
    QVERIFY(Open());
    // Only the prefix changes, typed in lower case and upper-cased by the field.
    Type(Edit("edtPrefix"), "maple");
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(QueryRows("Select FACCPREF, FACCNAME From HERD_ACCOUNT"), QStringList{"MAPLE|PREFIX"});
    // The logged update names only FACCPREF and FALWRUSH, and the number in its Where clause
    // carries a trailing blank after the seven characters.
    QVERIFY(
        Log().contains("Herd Account Table was modified as follows:\r\nUpdate HERD_ACCOUNT Set FACCPREF = "
                       "'MAPLE', FALWRUSH = 'N' Where FACCNMBR = '1234561 '\r\n"));
    // After the save the buttons are back in their unchanged state.
    QVERIFY(!Button("btnSave")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
}

void TestAccountProfile::leavingAChangedProfile_data()
{
    QTest::addColumn<bool>("askCommt");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("how"); // "profile", "cancel", "close" (New waits until nothing changed)
    QTest::addColumn<bool>("saved");
    // Each way of leaving runs with no question, with a question answered yes and with one
    // answered no; only no drops the change.
    for (const char *how : {"profile", "cancel", "close"}) {
        QTest::addRow("%s, no question", how) << false << 0 << how << true;
        QTest::addRow("%s, asked, yes", how) << true << mrYes << how << true;
        QTest::addRow("%s, asked, no", how) << true << mrNo << how << false;
    }
}

void TestAccountProfile::leavingAChangedProfile()
{
    QFETCH(bool, askCommt);
    QFETCH(int, answer);
    QFETCH(QString, how);
    QFETCH(bool, saved);
    QVERIFY(AddProfile("123456", 1, "FIRST"));
    QVERIFY(AddProfile("123456", 2, "SECOND"));
    AskCommt = askCommt;
    QVERIFY(Open());
    // Changing the city makes the first profile changed, which turns New off.
    Type(Edit("edtCity"), "Brattleboro");
    // An answer is only queued when a question will be asked.
    if (askCommt)
        DialogSeam::setNextAnswer(answer);
    QVERIFY(!Button("btnNew")->isEnabled());
    if (how == "profile")
        Combo("cbxAccounts")->setCurrentIndex(1);
    else if (how == "cancel")
        Click("btnCancel");
    else
        m_screen->close();
    // The leave question appears only when AskCommt is set.
    QCOMPARE(ShownTexts(), askCommt
                               ? QStringList{"You are about to leave this Screen... Do you wish to SAVE the "
                                             "changes on this RECORD?"}
                               : QStringList{});
    // The first row's city is saved or not; the second profile is not touched either way.
    QCOMPARE(QueryRows("Select Coalesce(FACCCITY, '') From HERD_ACCOUNT Order By FACCNMBR"),
             QStringList({saved ? "Brattleboro" : "", ""}));
    // Leaving by the list shows the second profile; by Cancel the field holds the saved city or
    // the stored empty one; by closing, the window is gone.
    if (how == "profile")
        QCOMPARE(m_screen->ShownAccNmbr(), QString("1234562"));
    else if (how == "cancel")
        QCOMPARE(Edit("edtCity")->text(), saved ? QString("Brattleboro") : QString());
    else
        QVERIFY(!m_screen->isVisible());
}

void TestAccountProfile::invalidProfileIsNeverWritten()
{
    QVERIFY(AddProfile("123456", 1, "FIRST"));
    QVERIFY(AddProfile("123456", 2, "SECOND"));
    // The whole table is captured to show that the invalid changes reach no column.
    const QStringList before = QueryRows("Select * From HERD_ACCOUNT Order By FACCNMBR");
    // Both values of AskCommt are run: an invalid profile gets its own question whichever way
    // AskCommt is set.
    for (bool ask : {false, true}) {
        AskCommt = ask;
        QVERIFY(Open());
        // The e-mail fails its check, so the profile is changed but cannot be saved.
        Type(Edit("edtEMail"), "o'brien@");
        Type(Edit("edtCity"), "Brattleboro");
        QVERIFY(!Button("btnSave")->isEnabled());
        const QString why =
            "This Profile cannot be saved:\nThis e-mail address is not Valid. Please review.\n\n"
            "Do you wish to go back to it? (No discards the changes.)";

        // Going back keeps the screen on the profile with what was typed.
        DialogSeam::clear();
        // Yes means going back: the choice of another entry is undone and the typed values stay.
        DialogSeam::setNextAnswer(mrYes);
        Combo("cbxAccounts")->setCurrentIndex(1);
        QCOMPARE(ShownTexts(), QStringList{why});
        QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));
        QCOMPARE(Combo("cbxAccounts")->currentIndex(), 0);
        QCOMPARE(Edit("edtEMail")->text(), QString("o'brien@"));
        // Closing and Cancel are held back the same way, so the window stays open and the e-mail
        // is kept.
        DialogSeam::setNextAnswer(mrYes);
        m_screen->close();
        QVERIFY(m_screen->isVisible());
        DialogSeam::setNextAnswer(mrYes);
        Click("btnCancel");
        QCOMPARE(Edit("edtEMail")->text(), QString("o'brien@"));

        // Not going back drops the changes.
        DialogSeam::clear();
        // No discards: the fields return to the stored empty values and the table is as it was.
        DialogSeam::setNextAnswer(mrNo);
        Click("btnCancel");
        QCOMPARE(ShownTexts(), QStringList{why});
        QCOMPARE(Edit("edtEMail")->text(), QString());
        QCOMPARE(Edit("edtCity")->text(), QString());
        QCOMPARE(QueryRows("Select * From HERD_ACCOUNT Order By FACCNMBR"), before);
        // Destroyed so the next round opens a new screen on the same data.
        m_screen.reset();
    }
}

void TestAccountProfile::deleteRemovesTheProfileAndItsRecordsInOneTransaction()
{
    QVERIFY(AddProfile("123456", 1, "FIRST"));
    QVERIFY(AddProfile("123456", 2, "SECOND"));
    QVERIFY(AddProfile("123456", 3, "THIRD"));
    // Records for the middle and the last profile; the first has none.
    QVERIFY(AddRecords("1234562", 1000));
    QVERIFY(AddRecords("1234563", 3000));
    // The screen opens on the profile that will be deleted.
    PActNmbr = "1234562";
    QVERIFY(Open());

    // No keeps everything.
    DeleteDialogAnswer no;
    // The answer is armed before the click, which does not return until the dialog closes.
    AnswerDeleteDialog(false, &no);
    Click("btnDelete");
    QVERIFY(no.seen);
    QCOMPARE(QueryRows("Select Count(*) From HERD_ACCOUNT"), QStringList{"3"});

    DeleteDialogAnswer yes;
    AnswerDeleteDialog(true, &yes);
    Click("btnDelete");
    QVERIFY(yes.seen);
    QCOMPARE(yes.caption, QString("Delete Account"));
    QCOMPARE(yes.texts, QStringList({"TARVOID Delete Warning!!!", "123456 - SECOND",
                                     "Performing this Action will involve all related tables. ",
                                     "Therefore, this Action MAY affect other Accounts...",
                                     "ARE YOU SURE YOU WANT TO CONTINUE?", "&YES... GO AHEAD!",
                                     "&NO!... GET OUT OF HERE!"}));
    // A successful delete shows no message.
    QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(ShownTexts().join("; ")));
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT Order By FACCNMBR"),
             QStringList({"1234561", "1234563"}));
    // The deleted account's applications, pending dams, photos and tag series are gone; its
    // imports and submissions keep their 1234562 rows; its tag groups and tag types remain with no
    // account, as shared rows. The other account's rows are untouched.
    QCOMPARE(RecordOwners(), QStringList({"APPLICATIONS:1234563", "APPLICATIONS:1234563", "IMPORTS:1234562",
                                          "IMPORTS:1234563", "PENDING_DAMS:1234563", "SKETCH_PHOTOS:1234563",
                                          "SUBMIT:1234562", "SUBMIT:1234563", "TAG_ASSIGNMENT:1234563",
                                          "TAG_ASSIGNMENT:<shared>", "TAG_SERIES:1234563",
                                          "TAG_TYPES:1234563", "TAG_TYPES:<shared>"}));
    // One notification for the one delete.
    QCOMPARE(m_accountsChanged, 1);
    // The previous entry is shown.
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));
    QCOMPARE(Combo("cbxAccounts")->count(), 2);

    // The first entry deleted: the next becomes the first.
    AnswerDeleteDialog(true, &yes);
    Click("btnDelete");
    // Deleting 1234561, the first entry, shows the next one, 1234563.
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234563"));
    // The last one: nothing left but New.
    AnswerDeleteDialog(true, &yes);
    Click("btnDelete");
    // After the third delete no profile is left, and the no-records label replaces the input
    // panel.
    QVERIFY(m_screen->NoRecordsShowing());
    QVERIFY(Child<QLabel>("lblNoRecords")->isVisible());
    QVERIFY(!Child<QWidget>("pnlInput")->isVisible());
    QVERIFY(Button("btnNew")->isEnabled());
    QVERIFY(!Button("btnDelete")->isEnabled());
    QVERIFY(!Button("btnSave")->isEnabled());
    // Every application is gone, because both accounts that had records were deleted.
    QCOMPARE(QueryRows("Select Count(*) From APPLICATIONS"), QStringList{"0"});
    // Three deletes, three notifications.
    QCOMPARE(m_accountsChanged, 3);
}

void TestAccountProfile::deleteIsAllOrNothing()
{
    QVERIFY(AddProfile("123456", 1, "KEPT"));
    QVERIFY(AddRecords("1234561", 1000));
    // With this exception raised by a trigger before any HERD_ACCOUNT delete, the profile row
    // itself cannot be deleted.
    QVERIFY(ExecSql("Create Exception E_KEEP_ACCOUNT 'profiles are kept'"));
    QVERIFY(ExecSql(
        "Create Trigger T_KEEP_ACCOUNT For HERD_ACCOUNT Before Delete As Begin Exception E_KEEP_ACCOUNT; "
        "End"));
    // Owners before the attempt, to show that the records deleted with the profile are all back
    // when it fails.
    const QStringList before = RecordOwners();
    QVERIFY(Open());
    DeleteDialogAnswer yes;
    AnswerDeleteDialog(true, &yes);
    Click("btnDelete");
    QVERIFY(yes.seen);
    // Exactly one message, which begins with the heading for a failed delete.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY(
        DialogSeam::shown().first().text.startsWith("Errors trying to Open HERD ACCOUNT TABLE for Deleting "
                                                    "Records.\n"));
    // The records are all still there, so their removal was undone together with the failed
    // profile delete.
    QCOMPARE(RecordOwners(), before);
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT"), QStringList{"1234561"});
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));
    // A failed delete sends no notification.
    QCOMPARE(m_accountsChanged, 0);
    // The same heading is written to the log, CRLF ended.
    QVERIFY(Log().contains("Errors trying to Open HERD ACCOUNT TABLE for Deleting Records.\r\n"));
}

void TestAccountProfile::reassignMovesEveryRecordToTheNewNumber()
{
    // The moved profile has a prefix and a last application date, and its submission counter is
    // set to 7 below.
    QVERIFY(AddProfile("123456", 1, "MOVED", ", FDATLAAP, FACCPREF", ", '2024-03-05 10:00:00', 'MAPLE'"));
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FSUBCOUN = 7"));
    // A12345 already has sequence 1, so the moved profile becomes A123452.
    QVERIFY(AddProfile("A12345", 1, "ALREADY THERE"));
    QVERIFY(AddProfile("654321", 1, "UNTOUCHED"));
    QVERIFY(AddRecords("1234561", 1000));
    // Records of an unrelated account, which must keep their owner.
    QVERIFY(AddRecords("6543211", 6000));
    PActNmbr = "1234561";
    QVERIFY(Open());
    // Yes to the warning, then the new code typed in lower case into the input box.
    DialogSeam::setNextAnswer(mrYes);
    DialogSeam::setNextInput(QString("a12345"));
    Click("btnReassign");
    // Two messages: the warning and the input box that asks for the new number.
    QCOMPARE(DialogSeam::shown().size(), 2);
    QCOMPARE(DialogSeam::shown().at(0).text,
             QString("WARNING: This process WILL affect ALL Applications related. "
                     "Are you sure you want to continue?"));
    QCOMPARE(DialogSeam::shown().at(1).caption, QString("Reassign ACCOUNT Number:"));
    QCOMPARE(DialogSeam::shown().at(1).text, QString("Please enter a NEW number for 123456 - MOVED"));

    // The moved row keeps its name, prefix and date, while its counter is back to 0.
    QCOMPARE(
        QueryRows(
            "Select FACCNMBR, FACCCODE, FACCSEQT, FACCNAME, FACCPREF, FSUBCOUN, FDATLAAP From HERD_ACCOUNT "
            "Order By FACCNMBR"),
        QStringList({"6543211|654321|1|UNTOUCHED|<null>|0|<null>",
                     "A123451|A12345|1|ALREADY THERE|<null>|0|<null>",
                     "A123452|A12345|2|MOVED|MAPLE|0|2024-03-05T10:00:00.000"}));
    // Each table holds one row of each account, two in APPLICATIONS, and every row of 1234561 now
    // belongs to A123452, including the imports and submissions that a delete leaves behind.
    QStringList expected;
    for (const QString &table : ReassignedTables) {
        expected << table + ":6543211";
        if (table == "APPLICATIONS")
            expected << table + ":6543211";
    }
    for (const QString &table : ReassignedTables) {
        expected << table + ":A123452";
        if (table == "APPLICATIONS")
            expected << table + ":A123452";
    }
    expected.sort();
    QCOMPARE(RecordOwners(), expected);
    // The screen, the current account VAccNmbr and the list entry all follow the new number.
    QCOMPARE(m_screen->ShownAccNmbr(), QString("A123452"));
    QCOMPARE(VAccNmbr, QString("A123452"));
    QCOMPARE(Combo("cbxAccounts")->currentText(), QString("A12345 - MOVED"));
    // One log line for each table moved.
    const QString log = Log();
    QVERIFY(log.contains("Records from APPLICATIONS were REASSIGNED from 1234561 to A123452...\r\n"));
    QVERIFY(log.contains("Records from TAG_TYPES were REASSIGNED from 1234561 to A123452...\r\n"));
    // Reassigning sends no accounts-changed notification.
    QCOMPARE(m_accountsChanged, 0);
}

void TestAccountProfile::reassignRefusesBadCodes_data()
{
    QTest::addColumn<QString>("typed");
    // Refused inputs: empty, the profile's own code, and codes that fail the rule.
    QTest::newRow("empty") << "";
    QTest::newRow("same code") << "123456";
    QTest::newRow("five characters") << "12345";
    QTest::newRow("invalid") << "AB1234";
    QTest::newRow("zero") << "000000";
}

void TestAccountProfile::reassignRefusesBadCodes()
{
    QFETCH(QString, typed);
    QVERIFY(AddProfile("123456", 1, "STAYS"));
    QVERIFY(AddRecords("1234561", 1000));
    const QStringList before = RecordOwners();
    QVERIFY(Open());
    DialogSeam::setNextAnswer(mrYes);
    DialogSeam::setNextInput(typed);
    Click("btnReassign");
    // A third message, the refusal, and nothing in the database moves.
    QCOMPARE(DialogSeam::shown().size(), 3);
    QCOMPARE(DialogSeam::shown().at(2).text,
             QString("This Account Number is either Empty or Invalid. Please Repeat..."));
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT"), QStringList{"1234561"});
    QCOMPARE(RecordOwners(), before);
}

void TestAccountProfile::reassignIsAllOrNothing()
{
    QVERIFY(AddProfile("123456", 1, "STAYS"));
    QVERIFY(AddRecords("1234561", 1000));
    // The same trigger as in the delete case keeps the old profile row from being deleted.
    QVERIFY(ExecSql("Create Exception E_KEEP_ACCOUNT 'profiles are kept'"));
    QVERIFY(ExecSql(
        "Create Trigger T_KEEP_ACCOUNT For HERD_ACCOUNT Before Delete As Begin Exception E_KEEP_ACCOUNT; "
        "End"));
    const QStringList before = RecordOwners();
    QVERIFY(Open());
    DialogSeam::setNextAnswer(mrYes);
    DialogSeam::setNextInput(QString("A12345"));
    Click("btnReassign");
    // The error is the third message; no record changed owner, so the move was undone together
    // with the failed delete.
    QCOMPARE(DialogSeam::shown().size(), 3);
    QVERIFY(DialogSeam::shown().at(2).text.startsWith("Errors trying to Open HERD ACCOUNT TABLE for Deleting "
                                                      "Records.\n"));
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT"), QStringList{"1234561"});
    QCOMPARE(RecordOwners(), before);
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));

    // A reassign whose code has no room left changes nothing either.
    QVERIFY(AddProfile("654321", 99, "FULL"));
    DialogSeam::clear();
    DialogSeam::setNextAnswer(mrYes);
    DialogSeam::setNextInput(QString("654321"));
    Click("btnReassign");
    // The no-room message is the third one, and neither the profile nor its records change; the
    // FULL row stays as written.
    QCOMPARE(DialogSeam::shown().size(), 3);
    QVERIFY(DialogSeam::shown().at(2).text.startsWith("No more Profiles fit under Account 654321"));
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT Order By FACCNMBR"),
             QStringList({"1234561", "65432199"}));
    QCOMPARE(RecordOwners(), before);
}

void TestAccountProfile::noProfilesAndThePreviousGeneration()
{
    // Without the previous generation's program: only the "No Records found" state.
    QVERIFY(Open());
    QVERIFY(m_screen->NoRecordsShowing());
    QCOMPARE(Child<QLabel>("lblNoRecords")->text(),
             QString("No Records found. Press NEW to create a New Account Profile..."));
    QVERIFY(!Child<QWidget>("pnlInput")->isVisible());
    QVERIFY(Button("btnNew")->isEnabled());
    QVERIFY(!Button("btnSave")->isEnabled());
    QVERIFY(!Button("btnDelete")->isEnabled());
    QVERIFY(!Button("btnReassign")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
    // With the old program absent, no message appears.
    QVERIFY(DialogSeam::shown().isEmpty());
    // Destroyed so the next Open checks the folder again.
    m_screen.reset();

    // With it: the box tells how to take its profiles over.
    QVERIFY(QDir().mkpath(OldTarvoPath));
    // An empty file is enough: only its presence is checked.
    QFile exe(OldTarvoPath + "Tarvo2000.exe");
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    QVERIFY(Open());
    // One information message with the takeover steps; its last line is the support phone
    // constant.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QCOMPARE(DialogSeam::shown().first().kind, DialogSeam::Kind::Info);
    const QStringList lines = DialogSeam::shown().first().text.split('\n');
    QCOMPARE(lines.first(), QString("TARVO2000 USERS:"));
    QVERIFY(lines.contains("   3) Click on TOOLS and select UPGRADES from the drop down menu."));
    QCOMPARE(lines.at(lines.size() - 3),
             QString("FOR QUESTIONS REGARDING THIS PROCESS, PLEASE CALL THE TARVO SUPPORT LINE AT:"));
    QCOMPARE(lines.last(), QString(Corvanta::SupportPhone));

    // A new profile there: Cancel reads Cancel only once it could be saved.
    Click("btnNew");
    QVERIFY(Child<QWidget>("pnlInput")->isVisible());
    // A new profile with no number or name yet cannot be saved, so Cancel still reads Close.
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
    Type(Edit("edtAccNumber"), "123456");
    Type(Edit("edtAccName"), "FIRST");
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancel"));
    Click("btnCancel"); // leaving a valid new profile saves it (no question asked)
    QCOMPARE(QueryRows("Select FACCNMBR From HERD_ACCOUNT"), QStringList{"1234561"});
    QCOMPARE(m_screen->ShownAccNmbr(), QString("1234561"));
    // One notification for the profile saved on leaving.
    QCOMPARE(m_accountsChanged, 1);
}

void TestAccountProfile::tagButtonsSetTheContextAndOpenTheTagScreens()
{
    QVERIFY(AddProfile("123456", 1, "TAGS"));
    // The stored profile uses its own series (2) and its own groups (3), option 5 and program 2.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FTAGSERS = 2, FTAGASSN = 3, FIDOPTON = 5, FREGTYPE = 2"));
    QVERIFY(ExecSql("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP) Values ('TT0001', 'YELLOW MAXI')"));
    QVERIFY(Open());
    // Each global starts at -9, so the checks show the button wrote them.
    TagAssPr = TagSerPr = IDOption = RegnType = -9;
    QVERIFY(Button("btnEditTagAssignments")->isEnabled());
    // Before opening the groups screen, the button copies the screen's options into the globals
    // and, because both tag options are the profile's own, hands the profile number over as owner
    // of groups and series.
    Click("btnEditTagAssignments");
    QCOMPARE(TagAssPr, 3);
    QCOMPARE(TagSerPr, 2);
    QCOMPARE(IDOption, 5);
    QCOMPARE(RegnType, 2);
    QCOMPARE(PAssnAcc, QString("1234561"));
    QCOMPARE(TagAccNr, QString("1234561"));
    TFrmTagAssignment *groups = nullptr;
    // The groups screen opens as a visible top-level window rather than a modal box, so it is
    // looked up among the top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<TFrmTagAssignment *>(w); g && g->isVisible())
            groups = g;
    QVERIFY(groups);
    // The owner is compared trimmed, as it may carry padding.
    QCOMPARE(groups->Owner().trimmed(), QString("1234561"));
    groups->close();
    // Closed and deleted now, so the next lookup cannot find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(Button("btnEditTagSeries")->isEnabled());
    Click("btnEditTagSeries");
    TFrmTagSeries *series = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<TFrmTagSeries *>(w); s && s->isVisible())
            series = s;
    QVERIFY(series);
    QCOMPARE(series->Owner().trimmed(), QString("1234561"));
    series->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // One tag type for all calves, shared series: the type is handed over, no owners.
    Radio("rbtSingleTagAssignment")->setChecked(true);
    Combo("cbxTagType")->setCurrentIndex(0);
    Radio("rbtSharedTagSeries")->setChecked(true);
    // With one type (1) and shared series (3), the type's description goes into PTagType and both
    // owners are emptied.
    Click("btnEditTagTypes");
    QCOMPARE(TagAssPr, 1);
    QCOMPARE(TagSerPr, 3);
    QCOMPARE(PTagType, QString("YELLOW MAXI"));
    QCOMPARE(PAssnAcc, QString());
    QCOMPARE(TagAccNr, QString());
    bool typesOpen = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        typesOpen = typesOpen || (qobject_cast<TFrmTagType *>(w) && w->isVisible());
    QVERIFY(typesOpen);

    // A new profile hands over its code with the next sequence.
    Radio("rbtNoTagAssignments")->setChecked(true);
    Radio("rbtNoTagSeriesPhotosSketches")->setChecked(true);
    Click("btnCancel"); // saves the changed options without asking
    // Both tag options were saved as 0 on leaving.
    QCOMPARE(QueryRows("Select FTAGSERS, FTAGASSN From HERD_ACCOUNT"), QStringList{"0|0"});
    Click("btnNew");
    Type(Edit("edtAccNumber"), "123456");
    // Only the number is typed; the series button already hands over 1234562, the code with the
    // next free sequence.
    Radio("rbtAccountTagSeries")->setChecked(true);
    QVERIFY(Button("btnEditTagSeries")->isEnabled());
    Click("btnEditTagSeries");
    QCOMPARE(TagAccNr, QString("1234562"));
}

void TestAccountProfile::loadSomeAccountValuesFillsTheCurrentAccount()
{
    // The row stores a prefix with blanks around it, a tag type and a PIN.
    QVERIFY(AddProfile("A12345", 2, "LOADED",
                       ", FACCPREF, FDHIACOD, FFARMLET, FCORNMBR, FFARMPRE, FTYPNMBR, FPINNMBR",
                       ", ' MAPLE ', '12345678', 'AB', '4242', 'PREM1', 'TT0001', 9123"));
    // Columns not set here keep AddProfile's defaults, which the checks below read: right ear tag
    // Y, certificate Y, rush N, right freeze -1 and second naming part 0.
    QVERIFY(ExecSql(
        "Update HERD_ACCOUNT Set FIDOPTON = 5, FTATLEAR = 1, FTATREAR = 2, FFRZLSID = 0, FREGTYPE = 2, "
        "FPEDRQST = 1, FTAGSERS = 2, FTAGASSN = 3, FNAMEOPT = 1, FNAMEOP1 = 1, FNAMEOP3 = 4, FTAGLEAR = 'N', "
        "FOVPRTAG = 'Y', FSUBCOUN = 7, FACCBREE = 3"));
    QVERIFY(ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values ('TS0001', 'S', 'A123452', 1, 10, 0, 0, 'Y')"));
    QVERIFY(
        ExecSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR) Values ('TA0001', 'G', "
                "'A123452', 'TT0001')"));
    // Loads the row of A123452 into the current-account globals.
    LoadSomeAccountValues("A123452");
    QCOMPARE(VAccCode, QString("A12345"));
    QCOMPARE(VAccName, QString("LOADED"));
    // The prefix is trimmed into both NamePref and VNPrefix.
    QCOMPARE(NamePref, QString("MAPLE"));
    QCOMPARE(VNPrefix, QString("MAPLE"));
    QCOMPARE(VDHIACod, QString("12345678"));
    QCOMPARE(VFarmLet, QString("AB"));
    QCOMPARE(VCorNmbr, QString("4242"));
    QCOMPARE(VFarmPre, QString("PREM1"));
    QCOMPARE(ATagType, QString("TT0001"));
    QCOMPARE(VPinNmbr, 9123);
    QCOMPARE(IDOption, 5);
    QCOMPARE(HTatLEar, 1);
    QCOMPARE(HTatREar, 2);
    QCOMPARE(HFrzLSid, 0);
    QCOMPARE(HFrzRSid, -1);
    QCOMPARE(RegnType, 2);
    QCOMPARE(HPedRqst, 1);
    QCOMPARE(TagSerPr, 2);
    QCOMPARE(TagAssPr, 3);
    QCOMPARE(NameOptn, 1);
    QCOMPARE(NameOpt1, 1);
    QCOMPARE(NameOpt2, 0);
    QCOMPARE(NameOpt3, 4);
    QCOMPARE(HBreeCod, 3);
    QCOMPARE(HTagLEar, false);
    QCOMPARE(HTagREar, true);
    QCOMPARE(OvrPrTag, true);
    QCOMPARE(AcReqCer, true);
    QCOMPARE(HAlwRush, false);
    QCOMPARE(VSubCoun, 7);
    // One series and one group of A123452 are counted.
    QCOMPARE(NrSers(), 1);
    QCOMPARE(NrAsss(), 1);

    // The application takes the settings it follows.
    VAccSets = true;
    VRegSets = false;
    VIDOptio = 0;
    VRegType = 0;
    VPedReqt = 2;
    AccToAppValues();
    QCOMPARE(VIDOptio, 5);
    QCOMPARE(VLeftTat, 1);
    QCOMPARE(VRighTat, 2);
    QCOMPARE(VLeftFrz, 0);
    QCOMPARE(VRighFrz, -1);
    QCOMPARE(VOvPTags, true);
    QCOMPARE(VLeftEar, false);
    QCOMPARE(VRighEar, true);
    QCOMPARE(VRegType, 0);
    QCOMPARE(VPedReqt, 2);
    // With the switches the other way round, the ID option stays at 1 while program, pedigree and
    // rush come from the account, rush N giving false.
    VAccSets = false;
    VRegSets = true;
    VIDOptio = 1;
    VActRush = true;
    AccToAppValues();
    QCOMPARE(VIDOptio, 1);
    QCOMPARE(VRegType, 2);
    QCOMPARE(VPedReqt, 1);
    QCOMPARE(VActRush, false);

    // An account without series or groups leaves none of the previous account's behind.
    QVERIFY(AddProfile("123456", 1, "PLAIN"));
    // The counts drop to 0 instead of keeping A123452's series and group.
    LoadSomeAccountValues("1234561");
    QCOMPARE(VAccName, QString("PLAIN"));
    QCOMPARE(NrSers(), 0);
    QCOMPARE(NrAsss(), 0);

    // No account: the reset state.
    LoadSomeAccountValues("");
    QCOMPARE(VAccName, QString());
    QCOMPARE(NamePref, QString());
    // An empty number gives the reset values: -1 for breed and naming options, 0 for the other
    // numbers, false flags, empty texts, and no message.
    QCOMPARE(HBreeCod, -1);
    QCOMPARE(NameOptn, -1);
    QCOMPARE(NameOpt1, -1);
    QCOMPARE(IDOption, 0);
    QCOMPARE(RegnType, 0);
    QCOMPARE(TagAssPr, 0);
    QCOMPARE(TagSerPr, 0);
    QCOMPARE(OvrPrTag, false);
    QCOMPARE(AcReqCer, false);
    QCOMPARE(VPinNmbr, 0);
    QCOMPARE(VSubCoun, 0);
    QVERIFY(DialogSeam::shown().isEmpty());
}

// Creates the QApplication the widgets need and runs every slot in declaration order.
QTEST_MAIN(TestAccountProfile)
#include "tst_accountprofile.moc"
