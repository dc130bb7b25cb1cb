// The Tag Type Setup and Delete Tag Types screens, driven as a user would, on a copy of the
// delivered database (which holds every preview picture and no tag type).
#include "TestSupport.h"
#include "rules/SettingsPropagation.h"

#include "DeleteTagTypesForm.h"
#include "TagTypeForm.h"
#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "UserOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Stores a type with all four label lines at -1 and no custom texts. The default count 0 means one
// tag.
void InsertTagType(const QString &code, const QString &name, int size, int back, int format, int colour,
                   int count = 0)
{
    QSqlError error;
    const bool ok = DmdTarvoData->execSql(
        "Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
        "FLB1LIN1, "
        "FLB1LIN2, FLB2LIN1, FLB2LIN2) Values (:N, :D, :S, :B, :F, :C, :T, -1, -1, -1, -1)",
        {{"N", code}, {"D", name}, {"S", size}, {"B", back}, {"F", format}, {"C", colour}, {"T", count}},
        &error);
    QVERIFY2(ok, qPrintable(error.text()));
    QVERIFY(DmdTarvoData->hardCommit());
}

// The where text is appended as it is, so it must begin with a space. The result is -1 if the
// query returns no row.
int Rows(const QString &where = QString())
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.exec("Select Count(*) From TAG_TYPES" + where);
    return q.next() ? q.value(0).toInt() : -1;
}

// The log is closed so its text is on disk and can be read. A trailing CR is stripped from each
// line so comparisons match exactly, and the log is reopened for appending so the screens go on
// logging afterwards.
QStringList LogLines()
{
    TarvoLogClose();
    QStringList lines = QString::fromUtf8(ReadAll(VLogFile)).split('\n');
    for (QString &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    TarvoLogOpenAppend();
    return lines;
}

// The screen's controls by their names.
template <class T> T *Get(QWidget *screen, const char *name)
{
    // qFatal ends the whole test run, not just the current test, when a control name is not found.
    T *w = screen->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", name);
    return w;
}
QComboBox *Combo(QWidget *s, const char *name)
{
    return Get<QComboBox>(s, name);
}
QPushButton *Button(QWidget *s, const char *name)
{
    return Get<QPushButton>(s, name);
}
QString Description(QWidget *s)
{
    return Get<QPlainTextEdit>(s, "memDescrip")->toPlainText();
}
QStringList Items(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Picks an entry of a selector as from its drop-down list.
void Pick(QComboBox *c, const QString &text)
{
    // A missing entry or a disabled selector fails the test, since a user could not make that
    // choice. setCurrentIndex emits currentIndexChanged when the index changes, but not activated.
    const int target = c->findText(text);
    QVERIFY2(target >= 0, qPrintable("no entry " + text + " in " + c->objectName()));
    QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    c->setCurrentIndex(target);
    // This checks that the screen's reaction to the change did not replace the entry just picked.
    QCOMPARE(c->currentText(), text);
}

void Click(QWidget *s, const char *button)
{
    QPushButton *b = Button(s, button);
    // A click on a disabled button would do nothing, so it fails the test instead of passing
    // silently.
    QVERIFY2(b->isEnabled(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

class TestTagTypeScreens : public QObject {
    Q_OBJECT
private:
    // A fresh folder is made in init and destroyed in cleanup, so every test starts from an
    // unchanged copy of the database.
    std::unique_ptr<TempProgramFolder> m_folder;

private Q_SLOTS:
    void init()
    {
        // The old folder, if any, is replaced before the new one is connected.
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        TarvoLogOpenAppend();
        // Message boxes and prompts go through DialogSeam, which records them and answers them.
        // clear() drops anything left from earlier tests.
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        // Both confirmation options start off. PTagType is cleared so the screen opens on no
        // particular type.
        AskCommt = false;
        ConfDele = false;
        PTagType.clear();
    }
    void cleanup()
    {
        // Language and dialogs are reset before the folder goes away, so the next test starts in
        // English with no recorded dialogs.
        ApplyLanguage(1);
        DialogSeam::clear();
        m_folder.reset();
    }

    // New tag type from an empty table: defaults, dependent lists, description, save, read back.
    void newTagTypeTypedSavedAndReadBack()
    {
        TFrmTagType screen;
        screen.show();
        // With the table empty the screen is in NoRecords: the edit panel is hidden and only New,
        // Print and Close make sense.
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::NoRecords);
        QVERIFY(!Get<QLabel>(&screen, "lblNoRecords")->isHidden());
        QVERIFY(Get<QWidget>(&screen, "pnlEdit")->isHidden());
        QVERIFY(!Button(&screen, "btnDelete")->isEnabled());
        QVERIFY(!Button(&screen, "btnSave")->isEnabled());
        QVERIFY(Button(&screen, "btnPrint")->isEnabled()); // an empty overview
        QCOMPARE(Button(&screen, "btnCancel")->text(), QString("&Close"));

        // New takes the first free code and DefaultTagTypeName(1). Its defaults are Maxi, Custom 2
        // Lines, yellow, large back and one tag, as the sentence below shows.
        Click(&screen, "btnNew");
        QVERIFY(!Button(&screen, "btnPrint")->isEnabled());
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Editing);
        QCOMPARE(screen.ShownCode(), QString("TT0001"));
        QCOMPARE(Combo(&screen, "cbxTagType")->currentText(), QString("Tag Type A"));
        QVERIFY(!Combo(&screen, "cbxTagType")->isEnabled());
        QVERIFY(!Button(&screen, "btnNew")->isEnabled());
        QCOMPARE(Button(&screen, "btnCancel")->text(), QString("&Cancel"));
        QCOMPARE(
            Description(&screen),
            QString("One Custom 2 Lines yellow Maxi tag with large back. Custom Line 1: (Blank), Custom Line "
                    "2: (Blank)"));
        // With one tag the tag 2 line selectors are disabled and hold no entry (index -1).
        QVERIFY(!Combo(&screen, "cbxLbl2Ln1")->isEnabled());
        QCOMPARE(Combo(&screen, "cbxLbl2Ln1")->currentIndex(), -1);
        // The picture codes follow the selectors. The last letter follows the colour, and the back
        // code is B plus the back (L large, B button) plus the colour, e.g. BLY.
        QCOMPARE(screen.FrontPictureCode(), QString("X2Y"));
        QCOMPARE(screen.BackPictureCode(), QString("BLY"));

        // Maxi with Custom 2 Lines to Large: the four-entry list, on Custom 1 Line.
        Pick(Combo(&screen, "cbxTagSize"), "Large");
        QCOMPARE(Combo(&screen, "cbxTagFrnt")->count(), 4);
        QCOMPARE(Combo(&screen, "cbxTagFrnt")->currentText(), QString("Custom 1 Line"));
        QVERIFY(!Combo(&screen, "cbxLbl1Ln2")->isEnabled());
        Pick(Combo(&screen, "cbxTagFrnt"), "Standard Print (Herd #)");
        // Standard Print uses no custom line, so tag 1's first line selector is disabled too, and
        // the sentence has no custom part.
        QVERIFY(!Combo(&screen, "cbxLbl1Ln1")->isEnabled());
        QCOMPARE(Description(&screen),
                 QString("One Standard Print (Herd #) yellow Large tag with large back"));
        QCOMPARE(screen.FrontPictureCode(), QString("LTY"));
        QCOMPARE(screen.BackPictureCode(), QString("BLY"));

        QStringList told; // the type's pending applications are rated again
        // The hook is called with the code of each saved type. It is cleared right after the click
        // so that no later call reaches the lambda, which holds a reference to the local list.
        SettingsPropagation.TagTypeSaved = [&told](const QString &code) { told << code; };
        Click(&screen, "btnSave");
        SettingsPropagation.TagTypeSaved = nullptr;
        QCOMPARE(told, QStringList{"TT0001"});
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Unchanged);
        QCOMPARE(Button(&screen, "btnCancel")->text(), QString("&Close"));
        TTagTypeRecord stored;
        QVERIFY(ReadTagType("TT0001", stored));
        QCOMPARE(stored.Descrip, QString("Tag Type A"));
        // Stored values: size 3, back 1, format 1, colour 1 (yellow) and count 0. They are
        // numbers, not the texts shown.
        QCOMPARE(QList<int>({stored.TagSize, stored.TagBack, stored.TagFrnt, stored.TagColr, stored.TagCoun}),
                 QList<int>({3, 1, 1, 1, 0}));
        QCOMPARE(QList<int>({stored.Lbl1Ln1, stored.Lbl1Ln2, stored.Lbl2Ln1, stored.Lbl2Ln2}),
                 QList<int>({-1, -1, -1, -1}));
        QVERIFY(stored.AccNmbr.isEmpty());
        // The saved type yields the same product code that TagProductCode gives for these values.
        QCOMPARE(GetTagSerialID("TT0001"), QString("HSLL07CY"));
        const QStringList log = LogLines();
        // The log line after this header holds the insert with every value quoted, the numbers
        // included.
        const int at = log.indexOf("Tag Types Table was modified as follows:");
        QVERIFY(at >= 0);
        QCOMPARE(log.at(at + 1),
                 QString("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, "
                         "FTAGCOLR, FTAGCOUN, FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2) Values "
                         "('TT0001', 'Tag Type A', '3', '1', '1', '1', '0', '-1', '-1', '-1', "
                         "'-1')"));

        // The same screen in Spanish.
        ApplyLanguage(2);
        // Language-change events are posted, so they are delivered here before anything is
        // checked. processEvents handles whatever work they leave behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        QCOMPARE(Description(&screen),
                 QString("Una etiqueta de Imp. Estandar (Ganado #) Grande amarilla con reverso grande"));
        QCOMPARE(Combo(&screen, "cbxTagSize")->currentText(), QString("Grande"));
        QCOMPARE(Combo(&screen, "cbxTagColr")->currentText(), QString("Amarilla"));
        QCOMPARE(Items(Combo(&screen, "cbxTagFrnt")).last(), QString("Línea 1 Personalizada"));
        // Translating the screen does not count as an edit: the record stays Unchanged.
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Unchanged);
    }

    void dependentSelectorsAndLabelTexts()
    {
        InsertTagType("TT0001", "Maxi custom", 4, 1, 4, 1);
        TFrmTagType screen;
        screen.show();
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Unchanged);
        // Two tags open the tag 2 lines, both on (Blank).
        Pick(Combo(&screen, "cbxTagCoun"), "2");
        QCOMPARE(Combo(&screen, "cbxLbl2Ln1")->currentText(), QString("(Blank)"));
        QCOMPARE(Combo(&screen, "cbxLbl2Ln2")->currentText(), QString("(Blank)"));
        QVERIFY(Combo(&screen, "cbxLbl2Ln2")->isEnabled());
        // A user text line opens its text, typed in upper case and quoted in the sentence.
        QLineEdit *textA = Get<QLineEdit>(&screen, "edtCusTxt1");
        QVERIFY(!textA->isEnabled());
        Pick(Combo(&screen, "cbxLbl1Ln1"), "User Defined Label A");
        QVERIFY(textA->isEnabled());
        QTest::keyClicks(textA, "bessie o'neil");
        // The field turns typed text to upper case and keeps 12 characters, so the 13 characters
        // of "bessie o'neil" lose the final L.
        QCOMPARE(textA->text(), QString("BESSIE O'NEI")); // at most 12 characters
        // The stored tag 1 line 2 is unused (-1): its label stands alone.
        QCOMPARE(
            Description(&screen),
            QString(
                "Two Custom 2 Lines yellow Maxi tags with large back. Tag 1 Custom Line 1: 'BESSIE O'NEI', "
                "Tag 1 Custom Line 2: , Tag 2 Custom Line 1: (Blank), Tag 2 Custom Line 2: (Blank)"));
        // Any selector or text change moves the screen from Unchanged to Editing.
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Editing);
        // Another item empties and locks the text again.
        Pick(Combo(&screen, "cbxLbl1Ln1"), "Prefix");
        QVERIFY(!textA->isEnabled());
        QVERIFY(textA->text().isEmpty());
        // Button: one back, one print format, one tag count; EID: white only.
        Pick(Combo(&screen, "cbxTagSize"), "Button");
        QCOMPARE(Items(Combo(&screen, "cbxTagBack")), QStringList{"Button"});
        QCOMPARE(Items(Combo(&screen, "cbxTagFrnt")), QStringList{"Standard Print (Herd #)"});
        QCOMPARE(Items(Combo(&screen, "cbxTagCoun")), QStringList{"1"});
        QVERIFY(!Combo(&screen, "cbxLbl1Ln1")->isEnabled());
        QCOMPARE(Description(&screen),
                 QString("One Small Print (Herd #) yellow Button tag with button back"));
        QCOMPARE(screen.FrontPictureCode(), QString("MMY"));
        QCOMPARE(screen.BackPictureCode(), QString("BBY"));
        // EID narrows the colour to White. The back picture becomes BBW, the button back in white.
        Pick(Combo(&screen, "cbxTagSize"), "EID");
        QCOMPARE(Items(Combo(&screen, "cbxTagColr")), QStringList{"White"});
        QCOMPARE(screen.FrontPictureCode(), QString("EID"));
        QCOMPARE(screen.BackPictureCode(), QString("BBW"));
        Click(&screen, "btnSave");
        // The saved EID type gives the same code as the EID row of productCode.
        QCOMPARE(GetTagSerialID("TT0001"), QString("HSBELPCW"));
    }

    // A custom text goes into the submission record: a comma is refused at the save, in the
    // user's language, and nothing is stored until it is gone.
    void customTextWithACommaIsRefused()
    {
        InsertTagType("TT0001", "Maxi custom", 4, 1, 4, 1);
        TFrmTagType screen;
        screen.show();
        Pick(Combo(&screen, "cbxLbl1Ln1"), "User Defined Label A");
        QLineEdit *textA = Get<QLineEdit>(&screen, "edtCusTxt1");
        QTest::keyClicks(textA, "smith, jr");
        // The check runs at save time, before anything is written, and shows one error dialog
        // naming the upper-cased text.
        Click(&screen, "btnSave");
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown()[0].kind, DialogSeam::Kind::Error);
        QCOMPARE(DialogSeam::shown()[0].text,
                 QString("The custom text \"SMITH, JR\" holds a comma or a line break, which the submission "
                         "record cannot carry. Please remove it."));
        TTagTypeRecord stored;
        QVERIFY(ReadTagType("TT0001", stored));
        QCOMPARE(stored.CusTxt1, QString());
        // The line selector change was not stored either: a save refused for the text writes
        // nothing at all, and the screen stays in Editing.
        QCOMPARE(stored.Lbl1Ln1, -1);
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Editing);

        ApplyLanguage(2);
        DialogSeam::clear();
        // The message is built in the language active at the click, so after ApplyLanguage(2) the
        // same refusal comes in Spanish.
        Click(&screen, "btnSave");
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown()[0].text,
                 QString("El texto personalizado \"SMITH, JR\" contiene una coma o un salto de línea, que el "
                         "registro de envío no puede llevar. Favor quitarlo."));
        ApplyLanguage(1);

        DialogSeam::clear();
        // selectAll makes the typed text replace the old one instead of being appended to it.
        textA->selectAll();
        QTest::keyClicks(textA, "smith jr");
        Click(&screen, "btnSave");
        QCOMPARE(DialogSeam::shown().size(), 0);
        QVERIFY(ReadTagType("TT0001", stored));
        QCOMPARE(stored.CusTxt1, QString("SMITH JR"));
    }

    void previewButtonsSetTheSelectors()
    {
        // Large, button back, Standard Print, colour 4 (red): the front picture is LTR and the
        // back picture BBR.
        InsertTagType("TT0001", "Large", 3, 0, 1, 4);
        TFrmTagType screen;
        screen.show();
        QCOMPARE(screen.FrontPictureCode(), QString("LTR"));
        QCOMPARE(screen.BackPictureCode(), QString("BBR"));
        // The back arrows step through the back pictures for the current colour and set the back
        // selector to match.
        Click(&screen, "btnBackNext"); // the large back in red
        QCOMPARE(screen.BackPictureCode(), QString("BLR"));
        QCOMPARE(Combo(&screen, "cbxTagBack")->currentText(), QString("Large"));
        Click(&screen, "btnBackFirst");
        QCOMPARE(Combo(&screen, "cbxTagBack")->currentText(), QString("Button"));
        // The front arrows step through the pictures in sorted code order. Each step sets the
        // size, colour and format selectors to match the picture, and the back picture follows
        // them.
        Click(&screen, "btnFrntNext"); // LTW follows LTR
        QCOMPARE(screen.FrontPictureCode(), QString("LTW"));
        QCOMPARE(Combo(&screen, "cbxTagColr")->currentText(), QString("White"));
        Click(&screen, "btnFrntFirst"); // EID sorts first
        QCOMPARE(screen.FrontPictureCode(), QString("EID"));
        QCOMPARE(Combo(&screen, "cbxTagSize")->currentText(), QString("EID"));
        // EID forces white, so the back picture becomes the white button back.
        QCOMPARE(screen.BackPictureCode(), QString("BBW"));
        Click(&screen, "btnFrntNext"); // the first Junior picture
        QCOMPARE(screen.FrontPictureCode(), QString("JMB"));
        QCOMPARE(Combo(&screen, "cbxTagSize")->currentText(), QString("Junior"));
        QCOMPARE(Combo(&screen, "cbxTagColr")->currentText(), QString("Blue"));
        Click(&screen, "btnFrntLast");
        // The last picture is XXY, which is Maxi with X Large Print. That choice also brings the
        // three-digit ID sentence into the description.
        QCOMPARE(screen.FrontPictureCode(), QString("XXY"));
        QCOMPARE(Combo(&screen, "cbxTagSize")->currentText(), QString("Maxi"));
        QCOMPARE(Combo(&screen, "cbxTagFrnt")->currentText(), QString("X Large Print (Herd #)"));
        QCOMPARE(Combo(&screen, "cbxTagBack")->currentText(), QString("Button"));
        QVERIFY(
            Description(&screen).endsWith("Maximum length of management ID is three digits for Large tags."));
        Click(&screen, "btnFrntPrior");
        QCOMPARE(screen.FrontPictureCode(), QString("XXW"));
        // The preview label holds an image for the shown code, read from the pictures in the
        // database.
        QVERIFY(!Get<QLabel>(&screen, "imgFrnt")->pixmap().isNull());
    }

    // Saving a stored record writes only what changed: the name is not written unless renamed.
    void saveWritesOnlyChangedColumnsAndRenames()
    {
        InsertTagType("TT0001", "Alpha", 3, 1, 1, 1);
        InsertTagType("TT0002", "Beta", 4, 1, 1, 0);
        // PTagType names the type the screen opens on. Here it is Beta, code TT0002.
        PTagType = "Beta";
        TFrmTagType screen;
        screen.show();
        QCOMPARE(screen.ShownCode(), QString("TT0002"));
        // The name changes behind the screen's back: a save that writes FDESCRIP would undo it.
        QVERIFY(DmdTarvoData->execSql("Update TAG_TYPES Set FDESCRIP = 'Beta 2' Where FTYPNMBR = 'TT0002'"));
        QVERIFY(DmdTarvoData->hardCommit());
        Pick(Combo(&screen, "cbxTagColr"), "Green");
        Click(&screen, "btnSave");
        TTagTypeRecord stored;
        QVERIFY(ReadTagType("TT0002", stored));
        QCOMPARE(stored.TagColr, 5);
        QCOMPARE(stored.Descrip, QString("Beta 2"));
        // The logged update sets only the changed column, with the number unquoted.
        QVERIFY(LogLines().contains("Update TAG_TYPES Set FTAGCOLR = 5 Where FTYPNMBR = 'TT0002'"));

        // Rename through the shared prompt: a quote is a name, stored at once, list re-ordered.
        DialogSeam::setNextInput(QString("AA O'NEIL"));
        Click(&screen, "btnRename");
        QVERIFY(ReadTagType("TT0002", stored));
        QCOMPARE(stored.Descrip, QString("AA O'NEIL"));
        // The selector lists names sorted, so "AA O'NEIL" now comes before "Alpha".
        QCOMPARE(Items(Combo(&screen, "cbxTagType")), (QStringList{"AA O'NEIL", "Alpha"}));
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Unchanged);
        // Cancelled prompt: nothing changes.
        DialogSeam::setNextInput(std::nullopt);
        Click(&screen, "btnRename");
        QVERIFY(ReadTagType("TT0002", stored));
        QCOMPARE(stored.Descrip, QString("AA O'NEIL"));

        // The shown name goes back to PTagType when the screen closes.
        Pick(Combo(&screen, "cbxTagType"), "Alpha");
        QCOMPARE(screen.ShownCode(), QString("TT0001"));
        // close() returns true when the screen accepts the close. On closing it writes the shown
        // name back to PTagType.
        QVERIFY(screen.close());
        QCOMPARE(PTagType, QString("Alpha"));
        const QStringList log = LogLines();
        // The access header is a line of 100 dashes, the title, and 16 dashes underlining the
        // 16-character title, followed by the start line.
        const int at = log.indexOf("TAG TYPES ACCESS");
        QVERIFY(at > 0);
        QCOMPARE(log.at(at - 1), QString(100, '-'));
        QCOMPARE(log.at(at + 1), QString(16, '-'));
        QVERIFY(log.at(at + 2).startsWith("Access to Tag Types Initiated on: "));
        QVERIFY(!log.filter("Access to Tag Types Terminated on: ").isEmpty());

        // A kept instance shown again opens anew, on the name handed over.
        PTagType = "AA O'NEIL";
        // Showing the same object again reloads from PTagType and writes a second start line to
        // the log.
        screen.show();
        QCOMPARE(screen.ShownCode(), QString("TT0002"));
        QCOMPARE(LogLines().filter("Access to Tag Types Initiated on: ").size(), 2);
    }

    // Leaving a changed record saves it: asked first with AskCommt, directly without.
    void leavingAChangedRecord_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("storedColour");
        // mrYes saves the change (colour 6, purple) and mrNo leaves colour 0 stored. Without
        // AskCommt the change is saved with no question.
        QTest::newRow("ask, yes") << true << mrYes << 6;
        QTest::newRow("ask, no") << true << mrNo << 0;
        QTest::newRow("don't ask") << false << 0 << 6;
    }
    void leavingAChangedRecord()
    {
        QFETCH(bool, ask);
        QFETCH(int, answer);
        QFETCH(int, storedColour);
        InsertTagType("TT0001", "Alpha", 3, 1, 1, 0);
        AskCommt = ask;
        // The screen is made on the heap with WA_DeleteOnClose so closing it destroys it. The
        // QPointer becomes null once that has happened, and QTRY_VERIFY waits for it.
        auto *screen = new TFrmTagType;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFrmTagType> guard(screen);
        screen->show();
        Pick(Combo(screen, "cbxTagColr"), "Purple");
        if (ask)
            DialogSeam::setNextAnswer(answer);
        QVERIFY(screen->close());
        QTRY_VERIFY(guard.isNull());
        // "asked" is true only if the last recorded dialog is the leave-screen question.
        const bool asked = !DialogSeam::shown().isEmpty() && DialogSeam::shown().last().text.startsWith(
                                                                 "You are about to leave this Screen...");
        QCOMPARE(asked, ask);
        TTagTypeRecord stored;
        QVERIFY(ReadTagType("TT0001", stored));
        QCOMPARE(stored.TagColr, storedColour);
    }

    void cancelDropsANewRecordAndReturnsToTheOldOne()
    {
        InsertTagType("TT0026", "Zulu", 3, 1, 1, 0);
        TFrmTagType screen;
        screen.show();
        Click(&screen, "btnNew");
        // The new code is one past the highest code in the table, TT0027, and its default name
        // comes from 27, which again gives "Tag Type A".
        QCOMPARE(screen.ShownCode(), QString("TT0027")); // drawn over the whole table
        QCOMPARE(Combo(&screen, "cbxTagType")->currentText(), QString("Tag Type A"));
        DialogSeam::setNextInput(QString("Calves"));
        // For a record not yet stored, Rename changes only the selector text; the table still
        // holds one row.
        Click(&screen, "btnRename"); // a new record is renamed on screen only
        QCOMPARE(Combo(&screen, "cbxTagType")->currentText(), QString("Calves"));
        QCOMPARE(Rows(), 1);
        // Cancel drops the unsaved record and returns to the type shown before, with no row added.
        Click(&screen, "btnCancel");
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::Unchanged);
        QCOMPARE(screen.ShownCode(), QString("TT0026"));
        QCOMPARE(Items(Combo(&screen, "cbxTagType")), QStringList{"Zulu"});
        QCOMPARE(Rows(), 1);
    }

    // The screen's delete: a tag type still named is not deleted without saying so.
    void deleteOnTheSetupScreen()
    {
        InsertTagType("TT0001", "Alpha", 3, 1, 1, 0);
        InsertTagType("TT0002", "Beta", 3, 1, 1, 0);
        // The pending application and the animal group both name Beta, so deleting it must ask
        // first.
        QVERIFY(
            DmdTarvoData->execSql("Insert Into APPLICATIONS (FACCNMBR, FMNGMTID, FTYPNMBR, FACCHIST) Values "
                                  "('12345601', 7, 'TT0002', 'N')"));
        QVERIFY(DmdTarvoData->execSql("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FTYPNMBR) Values "
                                      "('TA0001', 'Heifers', 'TT0002')"));
        QVERIFY(DmdTarvoData->hardCommit());
        PTagType = "Beta";
        TFrmTagType screen;
        screen.show();
        // The question includes TagTypeUsesText for Beta, and the No answer leaves both rows in
        // place.
        Click(&screen, "btnDelete"); // the seam answers No
        QCOMPARE(DialogSeam::shown().size(), 1);
        const QString question = DialogSeam::shown().first().text;
        QVERIFY2(question.contains("\"Beta\" - pending applications: 1, animal groups: 1"),
                 qPrintable(question));
        QCOMPARE(Rows(), 2);

        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        Click(&screen, "btnDelete");
        // Only the uses question appears; with ConfDele off there is no second yes-or-no.
        QCOMPARE(DialogSeam::shown().size(), 1); // ConfDele is off: no second question
        QCOMPARE(Rows(), 1);
        QCOMPARE(Items(Combo(&screen, "cbxTagType")), QStringList{"Alpha"});
        QCOMPARE(screen.ShownCode(), QString("TT0001"));

        // The last one asks even with delete confirmation off.
        DialogSeam::clear();
        // Even an unused type asks before it is deleted when it is the last one. The seam's answer
        // keeps it, so the row stays.
        Click(&screen, "btnDelete");
        QVERIFY(DialogSeam::shown().first().text.startsWith("This is the LAST TAG TYPE!."));
        QCOMPARE(Rows(), 1);
        DialogSeam::setNextAnswer(mrYes);
        Click(&screen, "btnDelete");
        QCOMPARE(Rows(), 0);
        // Deleting the last type returns the screen to NoRecords, as on an empty table.
        QCOMPARE(screen.CurrentState(), TFrmTagType::State::NoRecords);
        QVERIFY(!Get<QLabel>(&screen, "lblNoRecords")->isHidden());
        QVERIFY(!Button(&screen, "btnDelete")->isEnabled());
        QCOMPARE(Button(&screen, "btnCancel")->text(), QString("&Close"));
    }

    void deleteBadTagTypes()
    {
        InsertTagType("TT0001", "Alpha", 3, 1, 1, 1);
        // Beta has two tags (count 1), is Maxi with a button back and format 4 in pink, and is
        // named by one herd account profile.
        InsertTagType("TT0002", "Beta", 4, 0, 4, 7, 1);
        InsertTagType("TT0003", "Gamma", 0, 0, 0, 0);
        QVERIFY(DmdTarvoData->execSql(
            "Insert Into HERD_ACCOUNT (FACCNMBR, FTYPNMBR) Values ('12345601', 'TT0002')"));
        QVERIFY(DmdTarvoData->hardCommit());
        TFrmDeleteTagTypes screen;
        screen.show();
        auto *list = Get<QListWidget>(&screen, "clbTagTypes");
        QCOMPARE(list->count(), 3);
        // Each entry is the name padded to 30 characters, then " - " and a short form: count word,
        // size, back, colour and format.
        QCOMPARE(list->item(0)->text(), QString("Alpha").leftJustified(30) +
                                            " - One Large large yellow Standard "
                                            "Print (Herd #)");
        QCOMPARE(list->item(1)->text(),
                 QString("Beta").leftJustified(30) + " - Two Maxi button pink Custom 2 Lines");

        list->item(1)->setCheckState(Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
        // Gamma, unused, is deleted without a question. Beta is in a profile, so it is asked
        // about, and the No answer keeps it in the list, still checked.
        Click(&screen, "btnDelete"); // the seam answers No: the profile's tag type stays
        QVERIFY(DialogSeam::shown().first().text.contains("\"Beta\" - herd account profiles: 1"));
        QCOMPARE(Rows(), 2);
        QCOMPARE(Rows(" Where FTYPNMBR = 'TT0003'"), 0);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QStringList log = LogLines();
        // The log lists each removed type under this header, indented by two spaces, in the same
        // form as the list entry.
        int at = log.indexOf("The Following Tag Types were REMOVED from Tag Types Table:");
        QVERIFY(at >= 0);
        QCOMPARE(log.at(at + 1), "  " + QString("Gamma").leftJustified(30) +
                                     " - One Button button white Small "
                                     "Print (Herd #)");

        // With Yes the still-checked Beta is deleted.
        DialogSeam::setNextAnswer(mrYes);
        Click(&screen, "btnDelete");
        QCOMPARE(Rows(), 1);
        // Alpha is then deleted as well, which empties both the table and the list and disables
        // Delete.
        list->item(0)->setCheckState(Qt::Checked);
        Click(&screen, "btnDelete");
        QCOMPARE(Rows(), 0);
        QCOMPARE(list->count(), 0);
        QVERIFY(!Button(&screen, "btnDelete")->isEnabled());

        ApplyLanguage(2);
        // A type is added after the switch to Spanish. A new screen reads it, so the entry is
        // built in Spanish from the start.
        InsertTagType("TT0004", "Delta", 3, 1, 1, 1);
        QVERIFY(screen.close());
        TFrmDeleteTagTypes spanish;
        spanish.show();
        QCOMPARE(Get<QListWidget>(&spanish, "clbTagTypes")->item(0)->text(),
                 QString("Delta").leftJustified(30) +
                     " - Una Grande grande amarilla Imp. Estandar (Ganado #)");
        spanish.close();
        log = LogLines();
        at = log.indexOf("DELETE BAD TAG TYPES ACCESS");
        QVERIFY(at > 0);
        QCOMPARE(log.at(at + 1), QString(27, '-'));
        QVERIFY(log.at(at + 2).startsWith("Access to Delete Bad Tag Types Initiated on: "));
        // Each of the two screens closed wrote its own end line.
        QCOMPARE(log.filter("Access to Delete Bad Tag Types Terminated on: ").size(), 2);
    }
};

QTEST_MAIN(TestTagTypeScreens)
#include "tst_tagtypes_screens.moc"
