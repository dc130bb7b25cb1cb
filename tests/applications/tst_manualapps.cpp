// The manual entry screen on a real copy of the delivered database, as a user works with it:
// typing into the fields, leaving them, clicking Save, New, Delete and the other entries of the
// list, reading the colours, hints, message slots and the verification text, and finding the
// rows in APPLICATIONS, PENDING_DAMS and SKETCH_PHOTOS.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/Accounts.h"
#include "accounts/ServiceSireForm.h"
#include "applications/EntryWidgets.h"
#include "applications/ManualApplications.h"
#include "applications/ManualApplicationsForm.h"
#include "core/PictureCodec.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "rating/ApplicationRating.h"
#include "rules/ApplicationState.h"
#include "rules/FieldMessages.h"
#include "rules/Identifiers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// The seven-character account number that rows are expected to hold in FACCNMBR; init creates the
// account from its first six characters, 123456, and Other likewise from 765432.
const QString Account = QStringLiteral("1234561");
const QString Other = QStringLiteral("7654321");

// A herd account profile: Herdbook, names typed by hand, ID option "Sketches both Sides", no
// custom tags, no tag series.
bool AddAccount(const QString &code, const QString &name, int regType = 1, int idOption = 0)
{
    // Only the first six characters of code reach AddAccountRow; the profile columns are set by
    // name, with FREGTYPE and FIDOPTON taken from the arguments.
    return AddAccountRow(code.left(6), 1,
                         {{"FACCNAME", name}, {"FIDOPTON", idOption}, {"FREGTYPE", regType}});
}

// A stored application written straight into the table (pending unless submitted is given):
// DAISY, sire 007HO08190, dam 1234567, born a month ago, ID option 0.
bool AddCalf(int mngmt, const QString &acc, const QString &sex = "F",
             const QDateTime &submitted = QDateTime(), const QVariantMap &changes = {})
{
    // The birth date is 30 days before today, so checks that count from the run day see the same
    // calf on every run, and DateText(-30) in the tests names that same day.
    QVariantMap v{{"FDATBIRT", QDate::currentDate().addDays(-30)},
                  {"FCALFSEX", sex},
                  {"FIDOPTIO", 0},
                  {"FDAMCTRY", "USA"},
                  {"FDAMBREE", "HO"},
                  {"FRECCTRY", "USA"},
                  {"FCALFNAM", "DAISY"},
                  {"FSIREREG", "007HO08190"},
                  {"FACDAMID", "1234567"}};
    // Only a valid time marks the row as submitted, with FACCHIST 'Y' and that time as FDATSUBM.
    if (submitted.isValid()) {
        v.insert("FACCHIST", "Y");
        v.insert("FDATSUBM", submitted);
    }
    // Inserted last, so keys given by the caller replace the defaults above, e.g. FIDOPTIO 4 and
    // FAMIDCOD in the national ID test.
    v.insert(changes);
    return AddApplication(mngmt, acc, v);
}
QString DateText(int daysFromToday)
{
    // The MM/dd/yyyy text the date fields take; negative days lie before today, so DateText(-30 -
    // 250) is 250 days before the usual birth date.
    return QDate::currentDate().addDays(daysFromToday).toString("MM/dd/yyyy");
}

QStringList ShownTexts()
{
    // The texts of the dialogs DialogSeam caught since its last clear, in the order shown; an
    // empty list means no message box appeared.
    QStringList out;
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        out << s.text;
    return out;
}

// The Spanish texts of this screen that wait in the pending list are installed beside the
// program's catalogue, so that the language switch shows them before they are merged.
class TPendingTranslator : public QTranslator {
public:
    // Each line holds context, source and text separated by tabs; a line with any other count of
    // parts, such as the empty one after the last newline, is skipped, and a written \n in the
    // text becomes a line break.
    bool Load()
    {
        QFile f(QStringLiteral(TARVO_SOURCE_DIR "/translations/pending/manualentry.tsv"));
        // Returns false only when the file cannot be opened; a file with no valid line still
        // returns true and leaves the translator empty.
        if (!f.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = QString::fromUtf8(line).toUtf8().split('\t');
            if (parts.size() == 3)
                m_texts.insert(QString::fromUtf8(parts[0]) + '\x1f' + QString::fromUtf8(parts[1]),
                               QString::fromUtf8(parts[2]).replace("\\n", "\n"));
        }
        return true;
    }
    // Overridden so Qt judges the translator by the texts Load put into it, since no .qm file is
    // ever loaded into it.
    bool isEmpty() const override { return m_texts.isEmpty(); }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // An unknown pair yields an empty string, which Qt takes as no translation and then asks
        // the other installed translators; disambiguation and plural count are ignored.
        return m_texts.value(QString::fromUtf8(context) + '\x1f' + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};

} // namespace

// Works one TFrmManualApps on a new program folder per test: init builds the folder, two accounts
// and a user sire, each test opens the screen and drives it with keys and clicks, then checks
// colours, hints, dialogs and table rows, and cleanup tears the screen down before the folder.
class TestManualApps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newApplicationIsSavedWithItsStatusAndPendingDam_data();
    void newApplicationIsSavedWithItsStatusAndPendingDam();
    void liveChecksColourAndExplain_data();
    void liveChecksColourAndExplain();
    void emptyTableOffersOnlyNewAndClose();
    void cmDamAcceptedWhilePendingRefusedOnceSubmitted();
    void isoDamIdChoosesTheCountry_data();
    void isoDamIdChoosesTheCountry();
    void keyChangeMovesRowAndPictures_data();
    void keyChangeMovesRowAndPictures();
    void keyChangeToATakenKeyIsRefused();
    void failedMoveLosesNothing();
    void failedDuplicateCheckRefusesTheSave();
    void failedDamRecordIsLoggedAndTheApplicationSaved();
    void submittedDamIsMadePendingAgain();
    void deleteAsksAndRemovesRowDamAndPictures();
    void submittedApplicationIsReadOnly();
    void updateTouchesOnlyThePendingRow();
    void smallEditKeepsTheStoredTagType();
    void nationalIDFieldFollowsTheShownRecord();
    void basicApplicationNeedsADamID();
    void breedingTypeEnablesTheEmbryoFields_data();
    void breedingTypeEnablesTheEmbryoFields();
    void transferDateWindow_data();
    void transferDateWindow();
    void recoveryDateFollowsTheBatchRule();
    void newRecordStartsWithoutThePreviousLevels();
    void leavingAChangedRecord_data();
    void leavingAChangedRecord();
    void dateTextThatIsNotADate();
    void discontinuedIDOptionIsRefused();
    void partialSireOpensTheSireList();
    void spanishTextsOnALanguageSwitch();
    void mnemonicsAreUniqueInBothLanguages();
    void wholeApplicationByKeyboard();
    void confirmingADoubtfulServiceDate();
    void focusHighlightGivesTheCheckColourBack();
    void pageTabsShowTheirFieldsChecks();
    void accessSectionInTheLog();
    void automaticNameFollowsTheFields();
    void tagTypeIsTakenByItsKey();
    void choosersReadAgainOnActivation();
    void animalGroupTagTypeFollowsTheSex();
    void openedByOtherScreens();
    void sireListHandsThePickBack();
    void masterSireIsAddedToTheUserList();
    void calendarOpensAtItsDefault();

private:
    TFrmManualApps *Open();
    template <class T> T *Child(const char *name) const
    {
        // Controls are found by object name anywhere under the screen, so the page a field sits on
        // does not matter.
        T *child = m_screen->findChild<T *>(QString::fromLatin1(name));
        // qFatal ends the whole run when a name is not found, since a renamed control would
        // otherwise be used through a null pointer.
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QLineEdit *Edit(const char *name) const { return Child<QLineEdit>(name); }
    TDateButtonEdit *DateEdit(const char *name) const { return Child<TDateButtonEdit>(name); }
    QComboBox *Combo(const char *name) const { return Child<QComboBox>(name); }
    QPushButton *Button(const char *name) const { return Child<QPushButton>(name); }
    void Click(const char *name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    // Clicks 6 pixels from the left edge at mid-height, so the click lands inside the control
    // whatever the length of its caption; used for radio buttons and check boxes alike.
    void ClickRadio(const char *name)
    {
        auto *r = Child<QAbstractButton>(name);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
    // Types into a field as a user does: focus, select all, type, leave with Tab.
    void Type(QWidget *field, const QString &text, bool leave = true);
    void Type(const char *name, const QString &text, bool leave = true)
    {
        Type(Child<QWidget>(name), text, leave);
    }
    // The Base role is the background the screen sets to show a field's check result.
    QColor Colour(const char *name) const { return Child<QWidget>(name)->palette().color(QPalette::Base); }
    QString Verification() const { return Child<QPlainTextEdit>("memVerification")->toPlainText(); }
    // A female calf typed in completely (management ID, birth date, sire, dam, name).
    void TypeApplication(const QString &mngmt, const QString &sex = "F");
    QString Log();

    // Declared before m_screen, so even without cleanup the screen would be destroyed before the
    // folder it reads.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmManualApps> m_screen;
};

// Runs before every test and every data row: a new program folder and connection, the reference
// arrays, the log, and dialogs recorded and answered by DialogSeam.
void TestManualApps::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    LoadReferenceArrays();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    // Default options, English, the pending list and no requested application or account, so
    // nothing from an earlier test steers what the screen opens with.
    SetUserOptions(TUserOptions{});
    FLanguage = 1;
    Pendings = true;
    PAppCode.clear();
    PActNmbr.clear();
    TAccNmbr.clear();
    QVERIFY(AddAccount("123456", "FIRST FARM"));
    QVERIFY(AddAccount("765432", "SECOND FARM"));
    // BOLT is the user sire that TypeApplication's 7HO8190 resolves to (007HO08190), and its short
    // name appears in the automatic name test.
    QVERIFY(AddUserSire("007HO08190", "123456789", "BOLT"));
}

void TestManualApps::cleanup()
{
    // Other windows a test left open, such as the sire list, are closed first.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_screen.get() && w->isVisible())
            w->close();
    m_screen.reset();
    // Flushes deleteLater so widgets scheduled for deletion go while the program folder still
    // exists; the folder is released last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Language and options are reset here as well, because a failing check returns from a test
    // before its own restoring lines run.
    ApplyLanguage(1);
    FLanguage = 1;
    SetUserOptions(TUserOptions{});
    TarvoLogClose();
    m_folder.reset();
}

TFrmManualApps *TestManualApps::Open()
{
    // Each call replaces the held screen; a window that never becomes active gives nullptr, which
    // callers check with QVERIFY(Open()).
    m_screen = std::make_unique<TFrmManualApps>();
    m_screen->show();
    m_screen->activateWindow();
    if (!QTest::qWaitForWindowActive(m_screen.get()))
        return nullptr;
    return m_screen.get();
}

void TestManualApps::Type(QWidget *field, const QString &text, bool leave)
{
    // Focus is given with the tab reason, as a user tabbing in would, so the screen's entry
    // handling for the field runs.
    field->setFocus(Qt::TabFocusReason);
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    // For an editable combo the keys go to its line edit, while the closing Tab still goes to the
    // combo itself.
    if (auto *combo = qobject_cast<QComboBox *>(field))
        edit = combo->lineEdit();
    QVERIFY2(edit, "not a text field");
    // Select all plus Backspace empties the field first, so typing an empty text leaves it empty,
    // as the "dam missing" row and basicApplicationNeedsADamID need.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Tab moves focus away, which is what makes the screen judge the field; leave false keeps
    // focus there, as focusHighlightGivesTheCheckColourBack needs.
    if (leave)
        QTest::keyClick(field, Qt::Key_Tab);
}

void TestManualApps::TypeApplication(const QString &mngmt, const QString &sex)
{
    // Every required field is filled with a value that passes, so a test can change one field and
    // see only that field's check.
    Click("btnNew");
    Type("edtManagementID", mngmt);
    Type("bedtBirthDate", DateText(-30));
    ClickRadio(sex == "M" ? "rbtSexMale" : "rbtSexFemale");
    Type("cbxSire", "7HO8190");
    Type("edtDamID", "1234567");
    Type("edtCalfName", "DAISY");
}

QString TestManualApps::Log()
{
    // The log is closed to flush it, read whole from VLogFile and opened again for appending, so
    // later entries still go to the same file.
    TarvoLogClose();
    const QString log = QString::fromUtf8(ReadAll(VLogFile));
    TarvoLogOpenAppend();
    return log;
}

// ---------------------------------------------------------------------------------------

void TestManualApps::newApplicationIsSavedWithItsStatusAndPendingDam_data()
{
    QTest::addColumn<QString>("sex");
    QTest::newRow("female calf") << "F";
    QTest::newRow("male calf") << "M";
}

void TestManualApps::newApplicationIsSavedWithItsStatusAndPendingDam()
{
    QFETCH(QString, sex);
    QVERIFY(Open());
    // The empty-table message shows before New is pressed.
    QVERIFY(Child<QLabel>("lblMessage")->isVisible());
    TypeApplication("1001", sex);
    // Every field passed: window colours, nothing to verify, Save ready.
    for (const char *field : {"edtManagementID", "bedtBirthDate", "cbxSire", "edtDamID", "edtCalfName"})
        QVERIFY2(Colour(field) == m_screen->WindowColour(), field);
    QCOMPARE(Verification(), QString());
    // While the new record is unsaved the cancel button reads &Cancel; once saved it reads &Close,
    // as checked below.
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancel"));
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());

    const QStringList rows =
        QueryRows("Select FACCHIST, FIMPSTRG, FAPPISOK, FCALFSEX, FCALFNAM, FSIREREG, FACDAMID, "
                  "FACTRUSH, FINVIND From APPLICATIONS Where FMNGMTID = 1001");
    // The stored row is pending (N), rated 0, not a rush and has no FINVIND, with FIMPSTRG 20; the
    // sex column follows the data row.
    QCOMPARE(rows, QStringList{"N|20|0|" + sex + "|DAISY|007HO08190|1234567|N|<null>"});
    // The status the screen stored is the one the batch rating gives the stored row.
    QSqlQuery q = DmdTarvoData->newQuery();
    // The stored row is rated through the batch query, so the FAPPISOK the screen wrote must match
    // what the batch rating gives it.
    QVERIFY(q.exec(RatingSelect("A.FMNGMTID = 1001")) && q.next());
    QCOMPARE(RateStoredApplication(q.record()).Status, 0);
    DmdTarvoData->hardCommit();
    // A female calf gets a pending dam row that is not submitted and has no date; a male calf gets
    // no row at all.
    QCOMPARE(QueryRows("Select FDAMSUBM, FDAMDATE From PENDING_DAMS Where FMNGMTID = 1001 And FACCNMBR = :A",
                       {{"A", PadAccNmbr(Account)}}),
             sex == "F" ? QStringList{"N|<null>"} : QStringList{});
    // The saved record is shown again, unchanged.
    QCOMPARE(m_screen->StoredMngmtId(), QString("1001"));
    // The saved key is shown again with nothing changed: Save is off and Delete is on.
    QVERIFY(!Button("btnSave")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
    QVERIFY(Button("btnDelete")->isEnabled());
    // PNewApps lists the new key as management ID and account joined by '|'.
    QCOMPARE(PNewApps, QStringList{"1001|" + Account});
    QVERIFY(Log().contains("Manual Applications Table was modified as follows:"));
}

void TestManualApps::liveChecksColourAndExplain_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tone");        // FieldTone
    QTest::addColumn<QString>("message"); // the slot; a passing field's hint is its instruction

    // The tones are put in the table as ints because the column is declared int.
    const int window = int(FieldTone::Window), verify = int(FieldTone::Verify),
              incomplete = int(FieldTone::Incomplete);
    // 0 is below the range and 999999, six digits, is the largest accepted, as the next row shows.
    QTest::newRow("management ID 0") << "edtManagementID"
                                     << "0" << 1 << incomplete
                                     << "INCOMPLETE: Enter a VALID Management ID Number. Must be greater "
                                        "than 0 and only up to 6 digits.";
    QTest::newRow("management ID of six digits")
        << "edtManagementID"
        << "999999" << 1 << window << "Insert a Number greater than 0 and less or equal than 999999.";
    // A birth tomorrow is refused, while a month ago is the passing value TypeApplication uses.
    QTest::newRow("birth tomorrow") << "bedtBirthDate" << DateText(1) << 2 << incomplete
                                    << "INCORRECT: This date is not VALID. Please review...";
    QTest::newRow("birth a month ago")
        << "bedtBirthDate" << DateText(-30) << 2 << window << "Insert the Calf's Date of Birth.";
    // BULL is refused as a word of its own but accepted inside BULLSEYE.
    QTest::newRow("name with BULL") << "edtCalfName"
                                    << "BIG BULL RUN" << 6 << incomplete
                                    << "INCOMPLETE: CANNOT use the word BULL in the Name.";
    QTest::newRow("BULL inside a word")
        << "edtCalfName"
        << "BULLSEYE" << 6 << window << "Assign a Calf name up to 27 Characters.";
    QTest::newRow("apostrophe") << "edtCalfName"
                                << "O'NEIL" << 6 << incomplete
                                << "INCOMPLETE: CANNOT use APOSTROPHES in the Name.";
    QTest::newRow("comma") << "edtCalfName"
                           << "SMITH, JR" << 6 << incomplete
                           << "INCOMPLETE: CANNOT use COMMAS or line breaks in the Name.";
    // 28 characters are typed but the field keeps 27, so the name passes.
    QTest::newRow("name of 27 characters (the field takes no more)")
        << "edtCalfName" << QString(28, 'A') << 6 << window << "Assign a Calf name up to 27 Characters.";
    // A message with '|' carries a short hint, shown as tooltip, and a long one, shown as status
    // tip and in the verification text; ShortHint and LongHint split it.
    QTest::newRow("dam unknown")
        << "edtDamID"
        << "UNK" << 8 << verify
        << "Verify: DAM ID is Unknown|Verify: current Dam ID is not a Reg/National ID or "
           "USDA number.";
    QTest::newRow("dam missing")
        << "edtDamID"
        << "" << 8 << incomplete
        << "Verify: enter a Dam ID number|Verify: Enter the Dam ID, or \"UNK\" if the "
           "dam is unknown, or \"CM\" followed by the management ID.";
    QTest::newRow("CM of no pending dam") << "edtDamID"
                                          << "CM99" << 8 << incomplete
                                          << "Verify: CANNOT use CM|To Use DAM HERD MANAGEMENT Number, the "
                                             "Dam MUST also be submitted for ID in the "
                                             "SAME Batch.";
    QTest::newRow("unknown sire") << "cbxSire"
                                  << "UNK" << 7 << verify
                                  << "Verify: Unknown or Invalid Sire. (Service Sire).";
    QTest::newRow("sire that is no code")
        << "cbxSire"
        << "ZZ" << 7 << incomplete << "Verify: NOT a valid Sire ID|Verify: Please enter a valid sire ID.";
    // A service 250 days before birth is doubtful and asks for verification, while 280 days before
    // birth passes.
    QTest::newRow("service in the doubtful window") << "bedtServiceDate" << DateText(-30 - 250) << 10
                                                    << verify << "Verify: double-check the service date.";
    QTest::newRow("service 280 days before birth") << "bedtServiceDate" << DateText(-30 - 280) << 10 << window
                                                   << "Provide a Service Date within accepted ranges.";
    // Eight characters are one short of the nine a USDA tag needs.
    QTest::newRow("USDA tag of 8 characters")
        << "edtUSDA"
        << "12ABC345" << 4 << incomplete << "USDA Tag length should be 9 characters only.";
}

void TestManualApps::liveChecksColourAndExplain()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, slot);
    QFETCH(int, tone);
    QFETCH(QString, message);
    QVERIFY(Open());
    TypeApplication("1001");
    // Typing one field over a complete passing application shows that field's check alone.
    Type(field.toLatin1().constData(), text);
    QWidget *w = Child<QWidget>(field.toLatin1().constData());
    const bool passes = tone == int(FieldTone::Window);
    // The expected background: the window colour on a pass, otherwise the verify or the incomplete
    // colour.
    const QColor expected = passes                           ? m_screen->WindowColour()
                            : tone == int(FieldTone::Verify) ? QColor::fromRgb(VerifyColour)
                                                             : QColor::fromRgb(IncompleteColour);
    QCOMPARE(w->palette().color(QPalette::Base), expected);
    QCOMPARE(w->toolTip(), ShortHint(message).toString());
    QCOMPARE(w->statusTip(), LongHint(message).toString());
    if (passes) {
        // A pass leaves both the message slot and the verification text empty.
        QCOMPARE(m_screen->ErrMsg(slot), QString());
        QCOMPARE(Verification(), QString());
    } else {
        // The slot holds the message; the verification text explains it with the long text.
        QCOMPARE(m_screen->ErrMsg(slot), message);
        // The verification text lists each failing field as "* " followed by its long hint.
        QVERIFY2(Verification().contains("* " + LongHint(message).toString()), qPrintable(Verification()));
    }
}

void TestManualApps::emptyTableOffersOnlyNewAndClose()
{
    QVERIFY(Open());
    // With no rows only New and Close are offered, and the data panel stays hidden.
    QVERIFY(Child<QLabel>("lblMessage")->isVisible());
    QCOMPARE(Child<QLabel>("lblMessage")->text(),
             QString("No Records found. Press NEW to create a New Calf Application..."));
    QVERIFY(!Child<QWidget>("pnlData")->isVisible());
    QVERIFY(Button("btnNew")->isEnabled());
    QVERIFY(!Button("btnSave")->isEnabled());
    QVERIFY(!Button("btnDelete")->isEnabled());
    QVERIFY(!Combo("cbxSelectApplication")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
}

void TestManualApps::cmDamAcceptedWhilePendingRefusedOnceSubmitted()
{
    QVERIFY(Open());
    // Saving calf 55, a female, creates her pending dam row, so CM55 names a pending dam for calf
    // 56.
    TypeApplication("55");
    Click("btnSave");
    TypeApplication("56");
    Type("edtDamID", "CM55");
    QCOMPARE(Colour("edtDamID"), m_screen->WindowColour());
    QCOMPARE(m_screen->ErrMsg(8), QString());
    // Dam 55 is submitted: "CM55" no longer names a pending dam.
    QVERIFY(
        ExecSql("Update PENDING_DAMS Set FDAMSUBM = 'Y', FDAMDATE = Current_Timestamp Where FMNGMTID = 55"));
    // Dam 55 was marked submitted directly in the table; typing the same text again runs the check
    // against that row.
    Type("edtDamID", "CM55");
    QCOMPARE(Colour("edtDamID"), QColor::fromRgb(IncompleteColour));
    QVERIFY(m_screen->ErrMsg(8).startsWith("Verify: CANNOT use CM|"));
    // The tooltip is the part of the message before '|'.
    QCOMPARE(Child<QWidget>("edtDamID")->toolTip(), QString("Verify: CANNOT use CM"));
}

void TestManualApps::isoDamIdChoosesTheCountry_data()
{
    QTest::addColumn<QString>("dam");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("listEnabled");
    // A 15-digit ID sets the country and locks the list; the ten-character row leaves the list
    // open on its default, United States.
    QTest::newRow("ISO number of the United States") << "840003123456789"
                                                     << "United States" << false;
    QTest::newRow("ISO number of Canada") << "124000012345678"
                                          << "Canada" << false;
    QTest::newRow("ten characters") << "1234567890"
                                    << "United States" << true;
}

void TestManualApps::isoDamIdChoosesTheCountry()
{
    QFETCH(QString, dam);
    QFETCH(QString, country);
    QFETCH(bool, listEnabled);
    QVERIFY(Open());
    TypeApplication("1001");
    Type("edtDamID", dam);
    QCOMPARE(Combo("cbxDamCountry")->currentText(), country);
    QCOMPARE(Combo("cbxDamCountry")->isEnabled(), listEnabled);
    Click("btnSave");
    // The expected FDAMCTRY is read from COUNTRIES by the shown country name, so no country code
    // is written into the test.
    QCOMPARE(QueryRows("Select FACDAMID, FDAMCTRY From APPLICATIONS Where FMNGMTID = 1001"),
             QStringList{
                 dam + "|" +
                 QueryRows("Select FCOUNCOD From COUNTRIES Where FCOUNNAM = :N", {{"N", country}}).value(0)});
}

void TestManualApps::keyChangeMovesRowAndPictures_data()
{
    QTest::addColumn<QString>("mngmt");
    QTest::addColumn<QString>("account");
    QTest::newRow("new management ID") << "200" << Account;
    QTest::newRow("other account") << "100" << Other;
}

void TestManualApps::keyChangeMovesRowAndPictures()
{
    QFETCH(QString, mngmt);
    QFETCH(QString, account);
    // Calf 100 gets a pending dam row and two pictures whose file names hold the account code and
    // the management ID, e.g. 123456-100(1).jpg.
    QVERIFY(AddCalf(100, Account));
    QVERIFY(ExecSql("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (100, :A, 'N')",
                    {{"A", PadAccNmbr(Account)}}));
    for (int slot : {1, 2})
        QVERIFY(ExecSql(
            "Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE) Values (:S, :A, "
            "100, 'P', :F)",
            {{"S", QString::number(slot)},
             {"A", PadAccNmbr(Account)},
             {"F", QString("123456-100(%1).%2").arg(slot).arg(slot == 1 ? "jpg" : "png")}}));
    QVERIFY(Open());
    QCOMPARE(m_screen->StoredMngmtId(), QString("100"));
    // For the other-account row only the billing account changes; the typed management ID is then
    // the same 100.
    if (account != Account) {
        QComboBox *accounts = Combo("cbxBillingAccount");
        accounts->setCurrentIndex(accounts->findData(account));
    }
    Type("edtManagementID", mngmt);
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(QueryRows("Select FMNGMTID, FACCNMBR, FACCHIST From APPLICATIONS"),
             QStringList{mngmt + "|" + account + "|N"});
    // The picture files are renamed from the new account's first six characters and management ID:
    // for Other this gives 765432-100(1).jpg and 765432-100(2).png, each keeping its extension.
    const QString code = account.left(6);
    QCOMPARE(QueryRows("Select FATTNMBR, FACCNMBR, FMNGMTID, FATTFILE From SKETCH_PHOTOS Order By FATTNMBR"),
             (QStringList{"1|" + account + "|" + mngmt + "|" + code + "-" + mngmt + "(1).jpg",
                          "2|" + account + "|" + mngmt + "|" + code + "-" + mngmt + "(2).png"}));
    // The pending dam follows the calf to her new key.
    QCOMPARE(QueryRows("Select FMNGMTID, FACCNMBR, FDAMSUBM From PENDING_DAMS"),
             QStringList{mngmt + "|" + account + "|N"});
    // The log names both the old and the new key of the move.
    QVERIFY(Log().contains("Records from SKETCH_PHOTOS were REASSIGNED from " + Account + " and 100 to " +
                           account + " and " + mngmt + "..."));
    QCOMPARE(m_screen->StoredMngmtId(), mngmt);
    QCOMPARE(m_screen->StoredAccNmbr(), account);
}

void TestManualApps::keyChangeToATakenKeyIsRefused()
{
    QVERIFY(AddCalf(100, Account));
    QVERIFY(AddCalf(300, Account));
    QVERIFY(Open());
    QCOMPARE(m_screen->StoredMngmtId(), QString("100"));
    // 300 is already stored for this account, so the field turns incomplete and Save is disabled.
    Type("edtManagementID", "300");
    QCOMPARE(Colour("edtManagementID"), QColor::fromRgb(IncompleteColour));
    QVERIFY(Verification().contains("* INCOMPLETE: A calf with the same management ID and Herd Account "
                                    "Profile already exists in the Database"));
    QVERIFY(!Button("btnSave")->isEnabled());
    // A key that is free again can be saved.
    Type("edtManagementID", "301");
    QCOMPARE(Colour("edtManagementID"), m_screen->WindowColour());
    QVERIFY(Button("btnSave")->isEnabled());

    // The save itself refuses a taken key, whatever the screen showed.
    ResetAppFields();
    // Called directly after the screen check let 301 through: a Move request keyed by stored 100
    // with values carrying 300 is refused with the duplicate text, and both rows stay as they
    // were.
    TSaveRequest r;
    r.Action = TSaveRequest::Kind::Move;
    r.Stored = {{"FMNGMTID", "100"}, {"FACCNMBR", Account}};
    r.Values = r.Stored;
    r.Values.insert("FMNGMTID", "300");
    r.Values.insert("FCALFSEX", "F");
    const TSaveOutcome outcome = SaveApplication(r);
    QVERIFY(!outcome.Done);
    QCOMPARE(outcome.Refusal, DuplicateApplicationText());
    QCOMPARE(QueryRows("Select FMNGMTID From APPLICATIONS Order By FMNGMTID"), (QStringList{"100", "300"}));
}

void TestManualApps::failedMoveLosesNothing()
{
    QVERIFY(AddCalf(100, Account));
    // Calf 100 has picture number 1; the row below with the same number under key 200 is what
    // makes the move fail.
    QVERIFY(ExecSql(
        "Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE) Values ('1', :A, 100, 'P')",
        {{"A", PadAccNmbr(Account)}}));
    // A picture row left under the new key: moving the pictures there fails.
    QVERIFY(ExecSql(
        "Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE) Values ('1', :A, 200, 'S')",
        {{"A", PadAccNmbr(Account)}}));
    QVERIFY(Open());
    Type("edtManagementID", "200");
    Click("btnSave");
    // Exactly one dialog is shown, the reassignment error, and its first line is checked.
    QCOMPARE(DialogSeam::shown().size(), 1);
    QVERIFY(DialogSeam::shown().first().text.startsWith(
        "Errors trying to REASSIGN Records from SKETCH_PHOTOS to ANOTHER ACCOUNT...\n"));
    // All or nothing: the application is where it was, the form keeps what was typed.
    QCOMPARE(QueryRows("Select FMNGMTID, FACCHIST From APPLICATIONS"), QStringList{"100|N"});
    QCOMPARE(QueryRows("Select FMNGMTID, FATTTYPE From SKETCH_PHOTOS Order By FMNGMTID"),
             (QStringList{"100|P", "200|S"}));
    QCOMPARE(Edit("edtManagementID")->text(), QString("200"));
    // CompareFields is false: the form still differs from the stored record.
    QVERIFY(!m_screen->CompareFields());
}

void TestManualApps::failedDuplicateCheckRefusesTheSave()
{
    QVERIFY(Open());
    TypeApplication("1001");
    QVERIFY(Button("btnSave")->isEnabled());
    // The applications table cannot be asked any more.
    QVERIFY(ExecSql("Alter Table APPLICATIONS Alter Column FACCHIST To FACCHIS2"));
    Click("btnSave");
    // The dialog's first line names the duplicate check; the typed fields stay on the form.
    QVERIFY2(ShownTexts().value(0).startsWith(
                 "Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.\n"),
             qPrintable(ShownTexts().join("; ")));
    QCOMPARE(Edit("edtManagementID")->text(), QString("1001"));
    QCOMPARE(Edit("edtCalfName")->text(), QString("DAISY"));
    // The column name is restored before counting, so the query can read the table; no row was
    // written.
    QVERIFY(ExecSql("Alter Table APPLICATIONS Alter Column FACCHIS2 To FACCHIST"));
    QCOMPARE(QueryRows("Select Count(*) From APPLICATIONS"), QStringList{"0"});
    // Once it can be asked, the same form saves.
    DialogSeam::clear();
    // DialogSeam was cleared, so this save is judged on its own dialogs.
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(QueryRows("Select FMNGMTID, FACCHIST From APPLICATIONS"), QStringList{"1001|N"});
}

void TestManualApps::failedDamRecordIsLoggedAndTheApplicationSaved()
{
    QVERIFY(Open());
    TypeApplication("1001");
    // The dam record is kept apart from the application by a savepoint, which the engine takes
    // through the driver.
    {
        QSqlQuery probe = DmdTarvoData->newQuery();
        // The probe must succeed: the dam failure below is only kept apart from the application if
        // the driver takes savepoints.
        QVERIFY(probe.exec("SAVEPOINT PROBE"));
        DmdTarvoData->rollback();
    }
    // Renaming FDAMSUBM makes the dam insert fail while APPLICATIONS is left as it is.
    QVERIFY(ExecSql("Alter Table PENDING_DAMS Alter Column FDAMSUBM To FDAMSUB2"));
    Click("btnSave");
    QVERIFY(ExecSql("Alter Table PENDING_DAMS Alter Column FDAMSUB2 To FDAMSUBM"));
    // No dialog is shown: the dam failure only reaches the log, and the application row is still
    // saved.
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(QueryRows("Select FMNGMTID, FACCHIST From APPLICATIONS"), QStringList{"1001|N"});
    QCOMPARE(QueryRows("Select Count(*) From PENDING_DAMS"), QStringList{"0"});
    QVERIFY(Log().contains("Errors trying to Open PENDING DAMS TABLE for Inserting Records."));
}

void TestManualApps::submittedDamIsMadePendingAgain()
{
    // A dam already submitted under this key is turned back by the save into a pending one with no
    // date.
    QVERIFY(
        ExecSql("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM, FDAMDATE) Values (1001, :A, 'Y', "
                "Current_Timestamp)",
                {{"A", PadAccNmbr(Account)}}));
    QVERIFY(Open());
    TypeApplication("1001");
    Click("btnSave");
    QCOMPARE(QueryRows("Select FMNGMTID, FDAMSUBM, FDAMDATE From PENDING_DAMS"),
             QStringList{"1001|N|<null>"});
}

void TestManualApps::deleteAsksAndRemovesRowDamAndPictures()
{
    QVERIFY(AddCalf(100, Account));
    QVERIFY(AddCalf(101, Account));
    QVERIFY(ExecSql("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (100, :A, 'N')",
                    {{"A", PadAccNmbr(Account)}}));
    for (const char *slot : {"1", "2"})
        QVERIFY(ExecSql(
            "Insert Into SKETCH_PHOTOS (FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE) Values (:S, :A, 100, 'P')",
            {{"S", slot}, {"A", PadAccNmbr(Account)}}));
    SetUserOptions(TUserOptions{false, true, false, false, false}); // ConfDele
    QVERIFY(Open());
    QCOMPARE(m_screen->StoredMngmtId(), QString("100"));
    // The first answer is No, so the row stays; the second is Yes, which deletes the row, its
    // pending dam and both pictures.
    DialogSeam::setNextAnswer(mrNo);
    Click("btnDelete");
    QCOMPARE(ShownTexts(), QStringList{"Are you sure you want to DELETE this Calf Application?"});
    QCOMPARE(QueryRows("Select Count(*) From APPLICATIONS"), QStringList{"2"});
    DialogSeam::setNextAnswer(mrYes);
    Click("btnDelete");
    QCOMPARE(QueryRows("Select FMNGMTID From APPLICATIONS"), QStringList{"101"});
    QCOMPARE(QueryRows("Select Count(*) From PENDING_DAMS"), QStringList{"0"});
    QCOMPARE(QueryRows("Select Count(*) From SKETCH_PHOTOS"), QStringList{"0"});
    // The selector then lists only 101 and the screen shows that calf.
    QCOMPARE(Combo("cbxSelectApplication")->count(), 1);
    QCOMPARE(m_screen->StoredMngmtId(), QString("101"));
    QCOMPARE(Edit("edtManagementID")->text(), QString("101"));
}

void TestManualApps::submittedApplicationIsReadOnly()
{
    const QDateTime submitted(QDate(2024, 4, 5), QTime(10, 30, 0));
    QVERIFY(AddCalf(100, Account, "F", submitted));
    // With Pendings false the screen shows submitted applications, as openedByOtherScreens also
    // shows.
    Pendings = false;
    QVERIFY(Open());
    QCOMPARE(m_screen->StoredMngmtId(), QString("100"));
    QVERIFY(!Child<QWidget>("pnlData")->isEnabled());
    QCOMPARE(Verification(), QString("* NOTE: This application has already been submitted."));
    // The submission time is shown as MM/dd/yyyy hh:mm:ss.
    QCOMPARE(Child<QLabel>("lblSumDateSubmitted")->text(), QString("04/05/2024 10:30:00"));
    QVERIFY(!Button("btnSave")->isEnabled());
    QVERIFY(Button("btnNew")->isEnabled());
    QVERIFY(Button("btnDelete")->isEnabled());
    QCOMPARE(Button("btnCancel")->text(), QString("&Close"));
}

void TestManualApps::updateTouchesOnlyThePendingRow()
{
    // A resubmitted application: the submitted copy and the pending one share the key.
    QVERIFY(AddCalf(100, Account, "F", QDateTime(QDate(2024, 4, 5), QTime(10, 30, 0))));
    // The pending copy of the same key gets a barn name, so the save is seen to start from it.
    QVERIFY(AddCalf(100, Account, "F", QDateTime(), {{"FBARNAME", "OLD"}}));
    // Only the pending copy gets FATTTYPE 'P'.
    QVERIFY(ExecSql("Update APPLICATIONS Set FATTTYPE = 'P' Where FACCHIST = 'N'"));
    // Photos with a picture attached (without one the save waits for it).
    QImage photo(36, 22, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    QVERIFY(PutImageToTable(Account, "100", 1, "P", "123456-100(1).png", EncodeStoredPicture(photo, ".png")));
    QVERIFY(DmdTarvoData->hardCommit());
    QVERIFY(Open());
    // An apostrophe in the barn name must be stored as typed.
    Type("edtBarnName", "O'NEIL");
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    // Only the pending row changes; the submitted one keeps its null barn and its null FACTRUSH
    // and FINVIND.
    QCOMPARE(
        QueryRows(
            "Select FACCHIST, FBARNAME, FATTTYPE, FACTRUSH, FINVIND From APPLICATIONS Order By FACCHIST"),
        (QStringList{"N|O'NEIL|P|N|N", "Y|<null>|N|<null>|<null>"}));
}

// An application with its own ID settings, no tag ordered and a stored tag type: a small edit
// saves the type as it was; choosing another type stores that one.
void TestManualApps::smallEditKeepsTheStoredTagType()
{
    // Two tag types exist, so a change of type can be seen in the stored row.
    QVERIFY(AddTagType("TT0001", "FIRST TAGS"));
    QVERIFY(AddTagType("TT0002", "SECOND TAGS"));
    QVERIFY(AddCalf(100, Account, "F", QDateTime(),
                    {{"FACCSETS", "N"}, {"FIDOPTIO", 0}, {"FOVPTAGS", "N"}, {"FTYPNMBR", "TT0001"}}));
    QVERIFY(Open());
    QCOMPARE(m_screen->StoredMngmtId(), QString("100"));
    Type("edtBarnName", "SUNNY");
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    // The small edit stores the barn name and leaves FTYPNMBR TT0001 and ID option 0 as they were.
    QCOMPARE(QueryRows("Select FBARNAME, FTYPNMBR, FIDOPTIO From APPLICATIONS"),
             QStringList{"SUNNY|TT0001|0"});

    Combo("cbxIDOption")->setCurrentIndex(4); // Tag ID (2 tags): the list opens
    QComboBox *types = Combo("cbxTagType");
    QVERIFY(types->isEnabled());
    QCOMPARE(CodeOf(types), QString()); // a new ID option starts without a type
    types->setCurrentIndex(types->findData("TT0002"));
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    // The chosen type and the new ID option are stored together.
    QCOMPARE(QueryRows("Select FTYPNMBR, FIDOPTIO From APPLICATIONS"), QStringList{"TT0002|4"});
}

// The national ID field is greyed only while it shows the number the account's own tag series
// gives the management ID; loading, New and Cancel set its state and never rewrite the number.
void TestManualApps::nationalIDFieldFollowsTheShownRecord()
{
    // The account key is matched here with a trailing space.
    const QString account = Account + ' ';
    QVERIFY(
        ExecSql("Update HERD_ACCOUNT Set FIDOPTON = 4, FTAGSERS = 2 Where FACCNMBR = :A", {{"A", account}}));
    // The series covers management IDs 100 to 199 from American ID 123456788, its end being the
    // offset for 99; so management ID m gets AmericanIDOffset(123456788, m - 100), e.g. 150 gets
    // offset 50 and 101 gets offset 1.
    QVERIFY(ExecSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, "
                    "FENDAMID, FISACTIV) Values ('TS0001', 'OWN', :A, 100, 199, 123456788, :E, 'Y')",
                    {{"A", account}, {"E", AmericanIDOffset(123456788, 99)}}));
    const QString computed = QString::number(AmericanIDOffset(123456788, 50));
    // Calf 150 stores the series' own number, 160 stores the number of management ID 100, and 200
    // lies outside the series.
    QVERIFY(AddCalf(150, Account, "F", QDateTime(), {{"FIDOPTIO", 4}, {"FAMIDCOD", computed}}));
    QVERIFY(AddCalf(160, Account, "F", QDateTime(), {{"FIDOPTIO", 4}, {"FAMIDCOD", "123456788"}}));
    QVERIFY(AddCalf(200, Account, "F", QDateTime(), {{"FIDOPTIO", 4}, {"FAMIDCOD", "555"}}));
    QVERIFY(Open());
    QLineEdit *id = Edit("edtAmID");
    const QList<std::tuple<int, QString, bool>> shown{
        {150, computed, false},   // the series' own number
        {160, "123456788", true}, // another management ID's number: to be corrected
        {200, "555", true}};      // outside every series
    for (const auto &[mngmt, number, enabled] : shown) {
        // Each calf is shown in turn; the number is shown as stored, and the field is greyed only
        // when that number is the one its series computes.
        m_screen->ShowApplication(QString::number(mngmt), Account, true);
        QCOMPARE(m_screen->StoredMngmtId(), QString::number(mngmt));
        QCOMPARE(id->text(), number);
        QCOMPARE(id->isEnabled(), enabled);
    }

    // New enables the field; typing 101 then fills in the series number for offset 1 and greys it.
    Click("btnNew");
    QVERIFY(id->isEnabled());
    Type("edtManagementID", "101");
    QCOMPARE(id->text(), QString::number(AmericanIDOffset(123456788, 1)));
    QVERIFY(!id->isEnabled());
    // Cancel goes back to the last shown record, 200, with its own number and state.
    Click("btnCancel");
    QCOMPARE(m_screen->StoredMngmtId(), QString("200"));
    QCOMPARE(id->text(), QString("555"));
    QVERIFY(id->isEnabled());
    // None of the shown or computed numbers was written back to the table.
    QCOMPARE(QueryRows("Select FMNGMTID, FAMIDCOD From APPLICATIONS Order By FMNGMTID"),
             (QStringList{"150|" + computed, "160|123456788", "200|555"}));
}

// A Basic application without a dam ID is incomplete, and its hint says why.
void TestManualApps::basicApplicationNeedsADamID()
{
    // Every account becomes Basic (FREGTYPE 0).
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FREGTYPE = 0"));
    QVERIFY(Open());
    TypeApplication("1001");
    Type("edtDamID", "");
    const QString english = "INCOMPLETE: A Dam ID is required for Basic registration.";
    QCOMPARE(Child<QWidget>("edtDamID")->toolTip(), english);
    QCOMPARE(m_screen->ErrMsg(8), english);
    QCOMPARE(Colour("edtDamID"), QColor::fromRgb(IncompleteColour));
    // The field is typed again after the switch, so its hint is rebuilt in Spanish.
    ApplyLanguage(2);
    Type("edtDamID", "");
    QCOMPARE(Child<QWidget>("edtDamID")->toolTip(),
             QString("INCOMPLETO: Se requiere un ID de Madre para el registro Básico."));
    ApplyLanguage(1);
    // Back in English, a dam ID clears the message, and the tooltip returns to the field's
    // instruction.
    Type("edtDamID", "1234567");
    QCOMPARE(Child<QWidget>("edtDamID")->toolTip(), QString("Application Dam's ID Number."));
    QCOMPARE(m_screen->ErrMsg(8), QString());
}

void TestManualApps::breedingTypeEnablesTheEmbryoFields_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("enabled"); // embryo fields enabled afterwards
    QTest::addColumn<QStringList>("kept");    // embryo fields that keep what was typed
    // The eight embryo fields; ET uses six of them, without the aspiration date and multiple
    // donors.
    const QStringList all{"cbxETType",          "ckbETFrozen",        "bedtRecoveryDate",
                          "bedtTransferDate",   "bedtAspirationDate", "edtRecipientID",
                          "ckbEtMultipleSires", "ckbEtMultipleDonors"};
    QStringList et = all;
    et.removeAll("bedtAspirationDate");
    et.removeAll("ckbEtMultipleDonors");
    QTest::newRow("AI") << "rbtAI" << QStringList{} << QStringList{};
    QTest::newRow("NS") << "rbtNS" << QStringList{} << QStringList{};
    QTest::newRow("ET") << "rbtET" << et << et;
    QTest::newRow("IVF") << "rbtIVF" << all << all;
}

void TestManualApps::breedingTypeEnablesTheEmbryoFields()
{
    QFETCH(QString, type);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, kept);
    QVERIFY(Open());
    TypeApplication("1001");
    // IVF first, so all eight fields hold values before the type under test is clicked.
    ClickRadio("rbtIVF");
    Type("bedtRecoveryDate", DateText(-30 - 260));
    Type("bedtTransferDate", DateText(-30 - 260));
    Type("bedtAspirationDate", DateText(-30 - 270));
    Type("edtRecipientID", "1234567");
    for (const char *box : {"ckbETFrozen", "ckbEtMultipleSires", "ckbEtMultipleDonors"})
        ClickRadio(box);
    // The type under test is clicked last: AI and NS disable and clear every embryo field, ET
    // keeps its six and IVF all eight.
    ClickRadio(type.toLatin1().constData());
    for (const char *name :
         {"cbxETType", "ckbETFrozen", "bedtRecoveryDate", "bedtTransferDate", "bedtAspirationDate",
          "edtRecipientID", "ckbEtMultipleSires", "ckbEtMultipleDonors"}) {
        QWidget *w = Child<QWidget>(name);
        QVERIFY2(w->isEnabled() == enabled.contains(name), name);
        bool filled = false;
        // A field counts as filled by its text, a chosen entry or a check mark.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            filled = !e->text().isEmpty();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            filled = c->currentIndex() >= 0;
        else if (auto *b = qobject_cast<QCheckBox *>(w))
            filled = b->isChecked();
        QVERIFY2(filled == kept.contains(name), name);
    }
    // Natural service: the two dates are the end and the start of the service; no previous sire.
    const bool ns = type == "rbtNS";
    // The labels show that NS relabels the two service dates.
    QCOMPARE(Child<QLabel>("lblServiceDate")->text(), QString(ns ? "End Service Date:" : "Service Date:"));
    QCOMPARE(Child<QLabel>("lblPreviousServiceDate")->text(),
             QString(ns ? "Start Service Date:" : "Previous Service Date:"));
    QCOMPARE(Combo("cbxPreviousSire")->isVisible(), !ns);
    Click("btnSave");
    // FINVIND is Y only for IVF; the recovery date is null when no field was kept, and the
    // aspiration date survives only IVF.
    QCOMPARE(QueryRows("Select FINVIND, FRECDATE Is Null, FASPRDAT Is Null From APPLICATIONS"),
             QStringList{QString(type == "rbtIVF" ? "Y" : "<null>") + "|" +
                         (kept.isEmpty() ? "true" : "false") + "|" + (type == "rbtIVF" ? "false" : "true")});
}

void TestManualApps::transferDateWindow_data()
{
    QTest::addColumn<int>("daysBeforeBirth");
    QTest::addColumn<bool>("passes");
    // The accepted window is 244 to 304 days before birth, both ends included; 243 and 305 fall
    // outside.
    QTest::newRow("243 days") << 243 << false;
    QTest::newRow("244 days") << 244 << true;
    QTest::newRow("304 days") << 304 << true;
    QTest::newRow("305 days") << 305 << false;
}

void TestManualApps::transferDateWindow()
{
    QFETCH(int, daysBeforeBirth);
    QFETCH(bool, passes);
    QVERIFY(Open());
    TypeApplication("1001");
    ClickRadio("rbtET");
    Type("bedtTransferDate", DateText(-30 - daysBeforeBirth));
    QCOMPARE(Colour("bedtTransferDate"),
             passes ? m_screen->WindowColour() : QColor::fromRgb(IncompleteColour));
    // The window in the hint is counted from the birth date 30 days ago: from 304 to 244 days
    // before it.
    const QString window = "Enter Dates between " + DateText(-30 - 304) + " and " + DateText(-30 - 244);
    if (passes) {
        QCOMPARE(m_screen->ErrMsg(14), QString());
        QCOMPARE(Child<QWidget>("bedtTransferDate")->toolTip(),
                 QString("Please Provide a Valid Transfer Date."));
    } else {
        // The window is in the English hint only; the message slot gives the message alone.
        QCOMPARE(Child<QWidget>("bedtTransferDate")->toolTip(),
                 "WARNING: please verify, Transfer Date is Invalid. " + window);
        // The slot holds the message alone, and the verification text shows no window.
        QCOMPARE(m_screen->ErrMsg(14), QString("WARNING: please verify, Transfer Date is Invalid."));
        QVERIFY(!Verification().contains("Enter Dates between"));
        ApplyLanguage(2);
        // Typed again after the switch so the hint is rebuilt; the Spanish hint has no window
        // either.
        Type("bedtTransferDate", DateText(-30 - daysBeforeBirth));
        QCOMPARE(Child<QWidget>("bedtTransferDate")->toolTip(),
                 QString("ADVERTENCIA: favor verificar, Fecha de Transferencia es Inválida."));
        ApplyLanguage(1);
    }
}

void TestManualApps::recoveryDateFollowsTheBatchRule()
{
    QVERIFY(Open());
    TypeApplication("1001");
    ClickRadio("rbtET");
    // No transfer date: the recovery date is not judged (as the batch rating does).
    Type("bedtRecoveryDate", DateText(-30 - 300));
    QCOMPARE(m_screen->ErrMsg(13), QString());
    QCOMPARE(Colour("bedtRecoveryDate"), m_screen->WindowColour());
    // A fresh embryo is recovered on the day of its transfer.
    Type("bedtTransferDate", DateText(-30 - 299));
    // Worked: recovery 300 and transfer 299 days before birth differ by one day, so a fresh embryo
    // fails.
    QCOMPARE(Colour("bedtRecoveryDate"), QColor::fromRgb(IncompleteColour));
    QCOMPARE(
        m_screen->ErrMsg(13),
        QString(
            "Verify: please double-check the recovery date.  Recovery Date must be same as Transfer date"));
    // Moving the transfer onto the recovery day clears the message; the colour may follow after
    // events are processed, hence QTRY_COMPARE.
    Type("bedtTransferDate", DateText(-30 - 300));
    QCOMPARE(m_screen->ErrMsg(13), QString());
    QTRY_COMPARE(Colour("bedtRecoveryDate"), m_screen->WindowColour());
    // A frozen embryo recovered on the transfer day: the message names the recovery date.
    Child<QCheckBox>("ckbETFrozen")->click();
    Type("bedtRecoveryDate", DateText(-30 - 300));
    // For a frozen embryo the same day fails the other way, and the message carries the recovery
    // date between its two parts.
    QCOMPARE(m_screen->ErrMsg(13), "Verify: please double-check the recovery date." + DateText(-30 - 300) +
                                       "  Recovery Date must be earlier than Transfer date");
}

void TestManualApps::newRecordStartsWithoutThePreviousLevels()
{
    // Calf 100 is stored with breeding type 2, a transfer 100 days ago and FAPPISOK 1, so the
    // screen opens with slot 14 set and the transfer field coloured.
    QVERIFY(AddCalf(100, Account, "F", QDateTime(), {{"FTRANDAT", QDate::currentDate().addDays(-100)}}));
    QVERIFY(ExecSql("Update APPLICATIONS Set FBREETYP = 2, FAETTYPE = 0, FAPPISOK = 1"));
    QVERIFY(Open());
    QVERIFY(!m_screen->ErrMsg(14).isEmpty());
    QCOMPARE(Colour("bedtTransferDate"), QColor::fromRgb(IncompleteColour));
    // New must drop the previous record's levels: the disabled transfer field takes the window
    // colour and slot 14, the verification text and ErrApp14 are all cleared.
    TypeApplication("1001");
    QVERIFY(!DateEdit("bedtTransferDate")->isEnabled()); // artificial insemination
    QCOMPARE(m_screen->CheckColour(DateEdit("bedtTransferDate")), m_screen->WindowColour());
    QCOMPARE(m_screen->ErrMsg(14), QString());
    QCOMPARE(Verification(), QString());
    QCOMPARE(ErrApp14, 0);
    Click("btnSave");
    // The new row is saved with FAPPISOK 0 and breeding type 0.
    QCOMPARE(QueryRows("Select FAPPISOK, FBREETYP From APPLICATIONS Where FMNGMTID = 1001"),
             QStringList{"0|0"});
}

void TestManualApps::leavingAChangedRecord_data()
{
    QTest::addColumn<bool>("askCommt");
    // askCommt is the third user option; the answer is handed to DialogSeam only when a question
    // is expected.
    QTest::addColumn<int>("answer"); // to the leave question
    QTest::addColumn<QString>("stored");
    QTest::newRow("asked, Yes saves") << true << mrYes << "BARNY";
    QTest::newRow("asked, No leaves it") << true << mrNo << "<null>";
    QTest::newRow("not asked, saved") << false << 0 << "BARNY";
}

void TestManualApps::leavingAChangedRecord()
{
    QFETCH(bool, askCommt);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QVERIFY(AddCalf(100, Account));
    QVERIFY(AddCalf(101, Account));
    SetUserOptions(TUserOptions{false, false, askCommt, false, false});
    QVERIFY(Open());
    Type("edtBarnName", "BARNY");
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancel"));
    // While a change is pending, Delete is off and the cancel caption is &Cancel.
    QVERIFY(!Button("btnDelete")->isEnabled());
    if (askCommt)
        DialogSeam::setNextAnswer(answer);
    QComboBox *selector = Combo("cbxSelectApplication");
    QVERIFY(selector->isEnabled());
    selector->setFocus();
    // Down moves the selector to calf 101, leaving record 100 with its unsaved barn name.
    QTest::keyClick(selector, Qt::Key_Down); // the next entry
    QCOMPARE(ShownTexts(), askCommt
                               ? QStringList{"You are about to leave this Screen... Do you wish to SAVE the "
                                             "changes on this RECORD?"}
                               : QStringList{});
    // Yes, or no question at all, stores BARNY; No leaves the barn null.
    QCOMPARE(QueryRows("Select FBARNAME From APPLICATIONS Where FMNGMTID = 100"), QStringList{stored});
    QCOMPARE(m_screen->StoredMngmtId(), QString("101"));
    QCOMPARE(Edit("edtBarnName")->text(), QString());
    // The record then shown matches what is stored, so no change is pending after the move.
    QVERIFY(m_screen->CompareFields());
}

void TestManualApps::dateTextThatIsNotADate()
{
    QVERIFY(Open());
    TypeApplication("1001");
    TDateButtonEdit *service = DateEdit("bedtServiceDate");
    // An impossible month and day is refused with the date-format dialog.
    Type(service, "13/45/2024");
    QCOMPARE(ShownTexts(),
             QStringList{"Invalide date or date format: Please Use 'MM/DD/YYYY' as date format"});
    // Focus returns to the field after events are processed, hence QTRY_COMPARE.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(service));
    QCOMPARE(service->text(), QString("13/45/2024")); // what was typed stays
    QCOMPARE(Colour("bedtServiceDate"), QColor::fromRgb(IncompleteColour));
    QVERIFY(m_screen->ErrMsg(10).startsWith("Invalide date"));
    QVERIFY(!Button("btnSave")->isEnabled());

    // A full date, selected, is typed over; an eleventh character is refused.
    TDateButtonEdit *birth = DateEdit("bedtBirthDate");
    birth->setFocus();
    birth->selectAll();
    QTest::keyClicks(birth, DateText(-31));
    QCOMPARE(birth->text(), DateText(-31));
    birth->end(false);
    // A full date is ten characters; an eleventh, digit or letter, is not taken.
    QTest::keyClicks(birth, "1");
    QCOMPARE(birth->text(), DateText(-31));
    QTest::keyClicks(birth, "x");
    QCOMPARE(birth->text(), DateText(-31));

    DialogSeam::clear();
    // A valid date 280 days before the new birth date, DateText(-31), passes with no dialog and
    // enables Save.
    Type(service, DateText(-31 - 280));
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(Colour("bedtServiceDate"), m_screen->WindowColour());
    QVERIFY(Button("btnSave")->isEnabled());
}

void TestManualApps::discontinuedIDOptionIsRefused()
{
    QVERIFY(Open());
    TypeApplication("1001");
    ClickRadio("ckbUseAccountIDSettings"); // the application's own ID settings
    QComboBox *ids = Combo("cbxIDOption");
    QVERIFY(ids->isEnabled());
    ids->setCurrentIndex(5);
    // Choosing ID option 5 also sets the left-ear tattoo list to entry 1.
    QCOMPARE(Combo("cbxTattooLeftEar")->currentIndex(), 1); // Tag 'n Tattoos: Farm+ID
    // Entry 7 is hidden from the list but still reachable by index; choosing it shows the dialog
    // and puts 5 back.
    QVERIFY(qobject_cast<QListView *>(ids->view())->isRowHidden(7));
    ids->setCurrentIndex(7);
    QCOMPARE(ShownTexts(), QStringList{"This option has been discontinued, Please use other ID Option"});
    QCOMPARE(ids->currentIndex(), 5);
}

void TestManualApps::partialSireOpensTheSireList()
{
    QVERIFY(Open());
    TypeApplication("1001");
    // A partial code that is no complete sire opens the service sire list.
    Type("cbxSire", "HO0819");
    TFrmServiceSire *list = nullptr;
    // The list may appear only after events are processed, so the visible TFrmServiceSire among
    // the top-level windows is searched until one is found.
    QTRY_VERIFY((list = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<TFrmServiceSire *>(w); s && s->isVisible())
                return s;
        return static_cast<TFrmServiceSire *>(nullptr);
    }()));
    list->close();
    // Nothing was picked there: the field keeps what was typed.
    QCOMPARE(Combo("cbxSire")->currentText(), QString("HO0819"));
}

// Each keyboard mnemonic of the screen opens one control, in English and in Spanish; the pairs
// whose captions the screen is given with the same letter are exempt.
void TestManualApps::mnemonicsAreUniqueInBothLanguages()
{
    QVERIFY(Open());
    const QList<QStringList> given{{"btnDelete", "btnEditTags"},
                                   {"btnEditPreviousSire", "btnRandomize"},
                                   {"btnApplicationInfo", "btnIdentificationOptions"},
                                   {"btnSave", "btnSwitch"}}; // Switch only shows on the attachment panel
    // Both languages are checked on the same open screen; English is restored afterwards.
    for (const int language : {1, 2}) {
        ApplyLanguage(language);
        const QStringList clashes = MnemonicClashes(m_screen.get(), given);
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(QString("language %1: %2").arg(language).arg(clashes.join("; "))));
    }
    ApplyLanguage(1);
}

void TestManualApps::spanishTextsOnALanguageSwitch()
{
    QVERIFY(AddCalf(100, Account));
    QVERIFY(Open());
    // UNK gives the dam field a verify message, so its hint and the verification text can be seen
    // translated.
    Type("edtDamID", "UNK");
    TPendingTranslator pending;
    pending.Load();
    ApplyLanguage(2);
    // Installed after the language switch, so Qt asks this translator before the program's
    // catalogue.
    QCoreApplication::installTranslator(&pending);
    FLanguage = 2;
    QEvent change(QEvent::LanguageChange);
    // A LanguageChange event sent directly makes the screen retranslate at once, not after the
    // event loop runs.
    QCoreApplication::sendEvent(m_screen.get(), &change);
    QCOMPARE(m_screen->windowTitle(), QString("Aplicaciones Manuales"));
    QCOMPARE(Button("btnCancel")->text(), QString("&Cancelar"));
    QCOMPARE(Child<QLabel>("lblSumDateSubmitted")->text(), QString("Pendiente"));
    QCOMPARE(Combo("cbxIDOption")->itemText(0), QString("Bosquejos ambos Lados"));
    QCOMPARE(Combo("cbxPedigreeRequest")->currentText(), QString("No Pedigrís"));
    QCOMPARE(Child<QWidget>("edtDamID")->toolTip(), QString("Verificar: ID MADRE es Desconocido"));
    QVERIFY(Verification().contains("Verificar: actual ID Madre no es ID Reg/Nacional ID o número USDA."));
    QCOMPARE(Child<QWidget>("bedtBirthDate")->toolTip(),
             QString("Insertar la fecha de Nacimiento del Becerro."));
    // Removed before pending goes out of scope at the end of the test.
    QCoreApplication::removeTranslator(&pending);
}

void TestManualApps::wholeApplicationByKeyboard()
{
    SetUserOptions(TUserOptions{false, false, false, false, true}); // Enter moves to the next field
    QVERIFY(Open());
    // Alt+N triggers the &New button.
    QTest::keyClick(m_screen.get(), Qt::Key_N, Qt::AltModifier); // &New...
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Edit("edtManagementID")));
    const QHash<QString, QString> typed{{"edtManagementID", "1001"},
                                        {"bedtBirthDate", DateText(-30)},
                                        {"cbxSire", "7HO8190"},
                                        {"edtDamID", "1234567"},
                                        {"edtCalfName", "DAISY"}};
    QStringList visited;
    // At most 100 steps, so a focus chain that never reaches Save fails instead of looping; the
    // five fields get their text as focus reaches them, and Return moves on.
    for (int step = 0; step < 100; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == Button("btnSave"))
            break;
        visited << focus->objectName();
        if (typed.contains(focus->objectName()))
            QTest::keyClicks(focus, typed.value(focus->objectName()));
        QTest::keyClick(focus, Qt::Key_Return);
    }
    // Each of the five typed fields must have been visited on the way.
    for (const QString &name : typed.keys())
        QVERIFY2(visited.contains(name), qPrintable(visited.join(", ")));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Button("btnSave")));
    QTest::keyClick(Button("btnSave"), Qt::Key_Return);
    QCOMPARE(ShownTexts(), QStringList());
    // FDATBIRT is read back in ISO form.
    QCOMPARE(QueryRows("Select FMNGMTID, FDATBIRT, FSIREREG, FACDAMID, FCALFNAM, FAPPISOK From APPLICATIONS"),
             QStringList{"1001|" + QDate::currentDate().addDays(-30).toString(Qt::ISODate) +
                         "|007HO08190|1234567|DAISY|0"});
}

void TestManualApps::confirmingADoubtfulServiceDate()
{
    QVERIFY(Open());
    TypeApplication("1001");
    // The confirm box stays hidden until a date needs verification.
    QVERIFY(!Child<QCheckBox>("ckbDateIsOK")->isVisible());
    Type("bedtServiceDate", DateText(-30 - 250));
    QCOMPARE(Colour("bedtServiceDate"), QColor::fromRgb(VerifyColour));
    QVERIFY(Child<QCheckBox>("ckbDateIsOK")->isVisible());
    // Checking it clears the colour and the message, and the save stores FDATISOK Y with FAPPISOK
    // 0.
    ClickRadio("ckbDateIsOK");
    QCOMPARE(Colour("bedtServiceDate"), m_screen->WindowColour());
    QCOMPARE(m_screen->ErrMsg(10), QString());
    Click("btnSave");
    QCOMPARE(QueryRows("Select FDATISOK, FAPPISOK From APPLICATIONS"), QStringList{"Y|0"});
}

void TestManualApps::focusHighlightGivesTheCheckColourBack()
{
    SetUserOptions(TUserOptions{true, false, false, false, false}); // HighLite
    QVERIFY(Open());
    TypeApplication("1001");
    // Focus stays in the field: the highlight colour covers the check colour, which CheckColour
    // still reports.
    Type("edtDamID", "UNK", false);
    QCOMPARE(Colour("edtDamID"), TFrmManualApps::HighlightColour());
    QCOMPARE(m_screen->CheckColour(Edit("edtDamID")), QColor::fromRgb(VerifyColour));
    QTest::keyClick(Edit("edtDamID"), Qt::Key_Tab);
    // Leaving restores the check colour.
    QCOMPARE(Colour("edtDamID"), QColor::fromRgb(VerifyColour));
    // The long hint of the field shows in the status bar when it is entered.
    Edit("edtDamID")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Child<QStatusBar>("StatusBar")->currentMessage(),
             QString("Verify: current Dam ID is not a Reg/National ID or USDA number."));
}

// A field that fails its check on the page in the back marks that page's tab with its colour
// (wrong or incomplete outweighs verify); the mark goes when the page's fields all pass.
void TestManualApps::pageTabsShowTheirFieldsChecks()
{
    QVERIFY(Open());
    auto *pages = Child<QTabWidget>("tabData");
    // Index of the tab page holding a field, or -1 when no page does.
    const auto pageOf = [pages](QWidget *field) {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(field))
                return i;
        return -1;
    };
    // The mark is the colour at the centre of a 12x12 rendering of the tab icon; no icon gives an
    // invalid QColor.
    const auto mark = [pages](int page) {
        const QIcon icon = pages->tabIcon(page);
        return icon.isNull() ? QColor() : icon.pixmap(12, 12).toImage().pixelColor(6, 6);
    };
    TypeApplication("1001");
    const int first = pageOf(Edit("edtCalfName")), second = pageOf(Edit("edtDamID"));
    QVERIFY(first >= 0 && second >= 0 && first != second);
    QCOMPARE(mark(first), QColor());
    QCOMPARE(mark(second), QColor());

    // With the other page current, the dam's verify message marks the second tab.
    Type("edtDamID", "UNK");
    pages->setCurrentIndex(first);
    QCOMPARE(mark(second), QColor::fromRgb(VerifyColour));
    QCOMPARE(mark(first), QColor());
    QVERIFY(!pages->tabToolTip(second).isEmpty());
    Type("cbxSire", "ZZ"); // same page, wrong: the stronger colour
    QCOMPARE(mark(second), QColor::fromRgb(IncompleteColour));
    Type("cbxSire", "7HO8190");
    QCOMPARE(mark(second), QColor::fromRgb(VerifyColour));
    // With both fields passing, the mark and the tab tooltip go.
    Type("edtDamID", "1234567");
    QCOMPARE(mark(second), QColor());
    QVERIFY(pages->tabToolTip(second).isEmpty());

    // A failure on the first page marks that page alone.
    Type("edtCalfName", "O'NEIL");
    QCOMPARE(mark(first), QColor::fromRgb(IncompleteColour));
    QCOMPARE(mark(second), QColor());
    Type("edtCalfName", "DAISY");
    QCOMPARE(mark(first), QColor());
}

void TestManualApps::accessSectionInTheLog()
{
    QVERIFY(Open());
    // Closing the screen writes the end of the access section.
    m_screen->close();
    const QString log = Log();
    // The section opens with a line of 100 dashes, its title, a line of 26 dashes and the start
    // line, each ending in CR LF.
    const qsizetype open = log.indexOf(QString(100, '-') + "\r\nMANUAL APPLICATIONS ACCESS\r\n" +
                                       QString(26, '-') + "\r\nAccess to Manual Applications Initiated on: ");
    QVERIFY2(open >= 0, qPrintable(log.right(400)));
    // The termination line must come after the start line.
    QVERIFY(log.indexOf("Access to Manual Applications Terminated on: ", open) > open);
}

void TestManualApps::automaticNameFollowsTheFields()
{
    // With these profile settings the expected name is the FACCPREF prefix, the management ID and
    // the sire's short name, BOLT.
    QVERIFY(ExecSql(
        "Update HERD_ACCOUNT Set FNAMEOPT = 1, FACCPREF = 'ACME', FNAMEOP1 = 1, FNAMEOP2 = 3 Where FACCNMBR "
        "= :A",
        {{"A", PadAccNmbr(Account)}}));
    QVERIFY(Open());
    Click("btnNew");
    Type("edtManagementID", "1001");
    Type("cbxSire", "7HO8190");
    QCOMPARE(Edit("edtCalfName")->text(), QString("ACME 1001 BOLT"));
    QVERIFY(!Edit("edtCalfName")->isEnabled()); // named by the profile
    QVERIFY(!Button("btnRandomize")->isVisible());
    // Changing the management ID renames the calf at once.
    Type("edtManagementID", "1002");
    QCOMPARE(Edit("edtCalfName")->text(), QString("ACME 1002 BOLT"));
    // Red and white puts -RED in its own field, and the summary joins both parts.
    ClickRadio("rbtRedWhite");
    QCOMPARE(Edit("edtCalfNameExt")->text(), QString("-RED"));
    QCOMPARE(Child<QLabel>("lblSumName")->text(), QString("ACME 1002 BOLT-RED"));
}

void TestManualApps::tagTypeIsTakenByItsKey()
{
    // Two tag types share one description, so only the key tells them apart.
    for (const char *code : {"TT0001", "TT0002"})
        QVERIFY(ExecSql(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN) "
            "Values (:C, 'SAME NAME', 3, 0, 1, 1, 1)",
            {{"C", code}}));
    QVERIFY(Open());
    TypeApplication("1001");
    ClickRadio("ckbUseAccountIDSettings");    // the application's own ID settings
    Combo("cbxIDOption")->setCurrentIndex(4); // Tag ID (2 tags)
    QComboBox *types = Combo("cbxTagType");
    QVERIFY(types->isEnabled());
    QCOMPARE(types->count(), 2);
    types->setCurrentIndex(1); // the second of two types with the same name
    QCOMPARE(Child<QLabel>("lblSumTagType")->text(), QString("SAME NAME"));
    Click("btnSave");
    // The key of the second entry, TT0002, is stored, with FACCSETS N for the application's own
    // settings.
    QCOMPARE(QueryRows("Select FTYPNMBR, FIDOPTIO, FACCSETS From APPLICATIONS"), QStringList{"TT0002|4|N"});
}

// Tag types, accounts and sires changed elsewhere (another computer) show in the choosers when the
// screen becomes active again; an application being typed keeps its values and its choices.
void TestManualApps::choosersReadAgainOnActivation()
{
    for (const char *code : {"TT0001", "TT0002"})
        QVERIFY(AddTagType(code, code == QLatin1String("TT0001") ? "FIRST TAGS" : "OTHER TAGS"));
    QVERIFY(Open());
    TypeApplication("1001");
    ClickRadio("ckbUseAccountIDSettings");
    Combo("cbxIDOption")->setCurrentIndex(4); // Tag ID (2 tags)
    QComboBox *types = Combo("cbxTagType");
    types->setCurrentIndex(types->findData("TT0002"));
    const QString sire = Combo("cbxSire")->currentText();
    const int sires = Combo("cbxSire")->count();

    // The tables are changed directly, without the screen.
    QVERIFY(ExecSql("Update TAG_TYPES Set FDESCRIP = 'RENAMED TAGS' Where FTYPNMBR = 'TT0002'"));
    QVERIFY(AddTagType("TT0003", "NEW TAGS"));
    QVERIFY(AddAccount("555555", "THIRD FARM"));
    QVERIFY(AddUserSire("200HO01234", "987654321", "NEWBULL"));
    // The activation event makes the screen read its choosers again.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_screen.get(), &activate);

    QStringList names;
    for (int i = 0; i < types->count(); ++i)
        names << types->itemText(i);
    // The renamed and the new type both appear, in the alphabetical order expected here.
    QCOMPARE(names, (QStringList{"FIRST TAGS", "NEW TAGS", "RENAMED TAGS"}));
    // The choice is kept by its key although its name changed.
    QCOMPARE(types->currentData().toString(), QString("TT0002"));
    QComboBox *accounts = Combo("cbxBillingAccount");
    QVERIFY(accounts->findText("555555 - THIRD FARM") >= 0);
    QCOMPARE(accounts->currentData().toString(), Account);
    QVERIFY(Combo("cbxSire")->count() > sires);
    QVERIFY(Combo("cbxSire")->findText("200HO01234") >= 0);
    QCOMPARE(Combo("cbxSire")->currentText(), sire);
    // The application being typed keeps its values and can still be saved.
    QCOMPARE(Edit("edtManagementID")->text(), QString("1001"));
    QCOMPARE(Edit("edtCalfName")->text(), QString("DAISY"));
    QCOMPARE(Combo("cbxIDOption")->currentIndex(), 4);
    QVERIFY(Button("btnSave")->isEnabled());
}

void TestManualApps::animalGroupTagTypeFollowsTheSex()
{
    // With tag assignment 3 and ID option 4 on the account, the tag type comes from the
    // TAG_ASSIGNMENT rows by calf sex.
    QVERIFY(ExecSql("Update HERD_ACCOUNT Set FTAGASSN = 3, FIDOPTON = 4 Where FACCNMBR = :A",
                    {{"A", PadAccNmbr(Account)}}));
    // Each entry is key|description|sex, the sex being the assignment's FCALFSEX: 1 for the female
    // type, 0 for the male.
    const QStringList types{"TT0001|FEMALE TAGS|1", "TT0002|MALE TAGS|0"};
    for (const QString &t : types) {
        const QStringList p = t.split('|');
        QVERIFY(ExecSql(
            "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN) "
            "Values (:C, :D, 3, 0, 1, 1, 1)",
            {{"C", p[0]}, {"D", p[1]}}));
        QVERIFY(
            ExecSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
                    "FREGSTAT, FCALFSEX, FANBULST, FANDAMST) Values (:N, :D, :A, :C, 0, 0, 3, :SEX, 2, 2)",
                    {{"N", "TA000" + p[2]},
                     {"D", p[1]},
                     {"A", PadAccNmbr(Account)},
                     {"C", p[0]},
                     {"SEX", p[2].toInt()}}));
    }
    QVERIFY(Open());
    TypeApplication("1001", "F");
    QCOMPARE(Child<QLabel>("lblSumTagType")->text(), QString("FEMALE TAGS"));
    // Changing the sex changes the type shown, and the save stores the male type.
    ClickRadio("rbtSexMale");
    QCOMPARE(Child<QLabel>("lblSumTagType")->text(), QString("MALE TAGS"));
    Click("btnSave");
    QCOMPARE(QueryRows("Select FTYPNMBR, FCALFSEX From APPLICATIONS"), QStringList{"TT0002|M"});
}

void TestManualApps::openedByOtherScreens()
{
    // Calf 100 is pending under Account, calf 200 submitted under Other.
    QVERIFY(AddCalf(100, Account));
    QVERIFY(AddCalf(200, Other, "M", QDateTime(QDate(2024, 4, 5), QTime(9, 0, 0))));
    // The main menu: the pending applications.
    Pendings = true;
    // OpenManualApps creates the window and keeps it in FrmManualApps; the later calls return the
    // same window.
    TFrmManualApps *screen = OpenManualApps();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCOMPARE(FrmManualApps.data(), screen);
    QCOMPARE(screen->StoredMngmtId(), QString("100"));
    QVERIFY(screen->ShowsPending());
    QVERIFY(screen->findChild<QWidget *>("pnlData")->isEnabled());
    // A submitted row chosen elsewhere: the same window shows it read-only.
    Pendings = false;
    // Pendings, PAppCode and PActNmbr choose what the already open window shows.
    PAppCode = "200";
    PActNmbr = Other;
    QCOMPARE(OpenManualApps(), screen);
    QCOMPARE(screen->StoredMngmtId(), QString("200"));
    QCOMPARE(screen->StoredAccNmbr(), Other);
    QVERIFY(!screen->ShowsPending());
    QVERIFY(!screen->findChild<QWidget *>("pnlData")->isEnabled());
    // "New" elsewhere: a new pending application at once.
    Pendings = true;
    // NewAppCode asks for a new pending record at once.
    PAppCode = NewAppCode;
    QCOMPARE(OpenManualApps(), screen);
    QVERIFY(screen->NewRecord());
    QVERIFY(screen->ShowsPending());
    QVERIFY(screen->findChild<QWidget *>("pnlData")->isEnabled());
    QCOMPARE(screen->findChild<QLineEdit *>("edtManagementID")->text(), QString());
    screen->close();
    // After the close and the deferred delete, FrmManualApps is null again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FrmManualApps);
}

void TestManualApps::sireListHandsThePickBack()
{
    // A second user sire gives the list two rows.
    QVERIFY(AddUserSire("011HO00001", "", "SECOND"));
    QVERIFY(Open());
    TypeApplication("1001");
    Type("cbxSire", "");
    QTest::mouseClick(Button("btnEditSires"), Qt::LeftButton);
    TFrmServiceSire *list = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *s = qobject_cast<TFrmServiceSire *>(w); s && s->isVisible())
            list = s;
    QVERIFY(list);
    TSireListModel *users = list->UserModel();
    // The model may fill only after events are processed.
    QTRY_COMPARE(users->rowCount(), 2);
    auto *grid = list->findChild<QTableView *>("UserSiresGrid");
    // The rows are not assumed in any order; the row of 011HO00001 is found first.
    int row = users->Naab(0) == "011HO00001" ? 0 : 1;
    QCOMPARE(users->Naab(row), QString("011HO00001"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(users->index(row, 0)).center());
    // Closing after the click hands the pick back to the sire field, which then passes.
    list->close();
    QCOMPARE(Combo("cbxSire")->currentText(), QString("011HO00001"));
    QCOMPARE(m_screen->ErrMsg(7), QString());
    QVERIFY(!Child<QLabel>("lblSireDescription")->text().isEmpty());
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(QueryRows("Select FSIREREG From APPLICATIONS"), QStringList{"011HO00001"});
}

void TestManualApps::masterSireIsAddedToTheUserList()
{
    QVERIFY(Open());
    TypeApplication("1001");
    Type("cbxSire", "1AY1368"); // in the master list only
    // The short code is expanded to 001AY01368 and, being only in the master list, added to
    // USER_SIRES with its short name.
    QCOMPARE(Combo("cbxSire")->currentText(), QString("001AY01368"));
    QCOMPARE(m_screen->ErrMsg(7), QString());
    QCOMPARE(QueryRows("Select FREGNAAB, FSHONAME From USER_SIRES Where FREGNAAB = '001AY01368'"),
             QStringList{"001AY01368|REKREL"});
}

void TestManualApps::calendarOpensAtItsDefault()
{
    QVERIFY(Open());
    TypeApplication("1001");
    const QDate birth = QDate::currentDate().addDays(-30);
    TDateButtonEdit *service = DateEdit("bedtServiceDate");
    TDateButtonEdit *previous = DateEdit("bedtPreviousServiceDate");
    // With no service date yet, the previous-service calendar opens at today.
    previous->CalendarAction()->trigger();
    QCOMPARE(previous->Calendar()->selectedDate(), QDate::currentDate()); // no service date yet
    previous->HideCalendar();
    service->CalendarAction()->trigger();
    QVERIFY(service->CalendarVisible());
    // The service calendar opens 270 days before birth.
    QCOMPARE(service->Calendar()->selectedDate(), birth.addDays(-270));
    // Picking a day writes it into the field and checks it.
    service->Calendar()->setSelectedDate(birth.addDays(-250));
    // Return in the calendar view takes the selected day, closes the calendar, writes the text and
    // checks it: 250 days before birth gives the verify colour.
    QTest::keyClick(service->Calendar()->findChild<QAbstractItemView *>(), Qt::Key_Return);
    QVERIFY(!service->CalendarVisible());
    QCOMPARE(service->text(), DateText(-30 - 250));
    QCOMPARE(Colour("bedtServiceDate"), QColor::fromRgb(VerifyColour));
    previous->CalendarAction()->trigger();
    // With the service date at birth minus 250, the previous-service calendar opens at birth minus
    // 290, 40 days before it.
    QCOMPARE(previous->Calendar()->selectedDate(), birth.addDays(-290));
    previous->HideCalendar();
    // Text that is not a date cannot open the calendar.
    Type(service, "99/99", false);
    // Text that is no date keeps the calendar closed with a dialog, empties the field and marks it
    // incomplete.
    service->CalendarAction()->trigger();
    QVERIFY(!service->CalendarVisible());
    QVERIFY(ShownTexts().contains("Please enter a valid date"));
    QCOMPARE(service->text(), QString());
    QCOMPARE(Colour("bedtServiceDate"), QColor::fromRgb(IncompleteColour));
}

// Builds the application and runs every private slot; the moc include is needed for the Q_OBJECT
// class declared in this .cpp.
QTEST_MAIN(TestManualApps)
#include "tst_manualapps.moc"
