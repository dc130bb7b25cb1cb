// Sketches and photos on the manual entry screen, on a real copy of the delivered database:
// the panel, the slots, Attach / Remove / Switch, the type choice, the attachment warning, and
// the rows of SKETCH_PHOTOS the save writes in the application's own transaction.

#include "DbFixtures.h"
#include "TestSupport.h"
#include "accounts/Accounts.h"
#include "applications/ManualApplications.h"
#include "applications/ManualApplicationsForm.h"
#include "core/PictureCodec.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "rules/ApplicationState.h"
#include "submission/SubmissionRun.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Account under which every application and picture row in these tests is written. File names the
// screen builds use only its first six digits, as in 123456-100(1).PNG.
const QString Account = QStringLiteral("1234561");

// Builds a calf application born 30 days ago, named DAISY, with the given attachment type. Keys in
// changes replace the defaults or add new columns, because QVariantMap::insert overwrites
// duplicate keys. It returns AddApplication's result so callers can wrap it in QVERIFY.
bool AddCalf(int mngmt, const QString &attType, const QVariantMap &changes = {})
{
    QVariantMap v{{"FDATBIRT", QDate::currentDate().addDays(-30)},
                  {"FIDOPTIO", 0},
                  {"FCALFNAM", "DAISY"},
                  {"FATTTYPE", attType}};
    v.insert(changes);
    return AddApplication(mngmt, Account, v);
}

// RGB32 carries no alpha channel, so the pixel checks mask with 0xFFFFFF to compare colour only.
QImage Solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// A stored picture row written as the store writes it.
bool StorePicture(int mngmt, int slot, QColor c, const QString &ext = ".png", const QString &type = "P")
{
    // The name follows the screen's pattern of account prefix, management ID, slot in brackets,
    // then the extension. For example, 100, slot 2 and ".jpg" give 123456-100(2).jpg. A false from
    // the write or from hardCommit fails the caller's QVERIFY, and the commit makes the row
    // durable before the screen is opened.
    TDbFailure failure;
    const bool ok = PutImageToTable(Account, QString::number(mngmt), slot, type,
                                    QString("123456-%1(%2)%3").arg(mngmt).arg(slot).arg(ext),
                                    EncodeStoredPicture(Solid(360, 216, c), ext), &failure);
    return ok && DmdTarvoData->hardCommit();
}

// Keeps only message texts and drops file-picker entries. A test that attached files can therefore
// still expect an empty list when no message box appeared.
QStringList ShownTexts()
{
    QStringList out;
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        if (s.kind != DialogSeam::Kind::File)
            out << s.text;
    return out;
}

// The stored picture of a slot: kind byte, decoded picture.
QByteArray StoredBytes(int mngmt, int slot)
{
    // The slot is bound as a string, matching the text comparisons such as FATTNMBR = '2'
    // elsewhere. A missing row yields an empty array.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("Select FATTIMAG From SKETCH_PHOTOS Where FMNGMTID = :M And FATTNMBR = :S");
    q.bindValue(":M", mngmt);
    q.bindValue(":S", QString::number(slot));
    if (!q.exec() || !q.next())
        return QByteArray();
    return q.value(0).toByteArray();
}

QRgb Centre(const QImage &image)
{
    // Returns the middle pixel without alpha. A null image gives 0, so an empty slot never matches
    // red, green or blue.
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

} // namespace

// Each test gets a fresh program folder and database from init, and drives the manual entry screen
// through Open. The screen is destroyed before the folder in cleanup.
class TestAttachments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void photoIsStoredAndShownAgain();
    void secondSlotTakesJpegAndGif();
    void panelReplacesTheDataGroups();
    void photosWithoutPictureBlockTheSave();
    void removingTheOnlyPictureSetsNone();
    void switchAttachSwitchKeepsTheNewPicture();
    void switchingTwiceLeavesNothingToSave();
    void sketchKeepsSlotOneOnly();
    void pictureAttachedAgainIsSentAgain();
    void cancelledOrUnreadableAttachChangesNothing();
    void attachNeedsAManagementID();
    void failedPictureWriteRollsTheSaveBack();
    void deletedApplicationTakesItsPictures();
    void submittedPhotosAreSentAndNoLongerShown();
    void movedApplicationKeepsItsPicturesUnderTheNewNames();

private:
    // Replacing m_screen destroys any earlier screen first. Returns null when the window never
    // becomes active, so QVERIFY(Open()) fails instead of later clicks going to an inactive
    // window.
    TFrmManualApps *Open()
    {
        m_screen = std::make_unique<TFrmManualApps>();
        m_screen->show();
        m_screen->activateWindow();
        if (!QTest::qWaitForWindowActive(m_screen.get()))
            return nullptr;
        return m_screen.get();
    }
    // A missing object name aborts the whole run with qFatal rather than failing one test. A
    // renamed control is therefore reported at once instead of as a null dereference.
    template <class T> T *Child(const char *name) const
    {
        T *child = m_screen->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QPushButton *Button(const char *name) const { return Child<QPushButton>(name); }
    // Clicks a button; one of the attachment panel opens the panel first, as a user does.
    void Click(const char *name)
    {
        // The panel is opened first only when the button is hidden, lies inside gbxAttachments,
        // and that panel is hidden. Buttons elsewhere, or already visible ones, are clicked
        // directly.
        QPushButton *b = Button(name);
        if (!b->isVisible() && Child<QWidget>("gbxAttachments")->isAncestorOf(b) &&
            !Child<QWidget>("gbxAttachments")->isVisible())
            QTest::mouseClick(Button("btnAttachments"), Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks 6 pixels from the left edge at mid height, where the indicator sits, instead of at
    // the centre QTest uses by default.
    void ClickRadio(const char *name)
    {
        auto *r = Child<QAbstractButton>(name);
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }
    // A picture file in the program folder.
    QString PictureFile(const QString &name, const QImage &image)
    {
        // The file lives in the temporary folder, so cleanup removes it with the folder.
        const QString path = m_folder->file(name);
        if (name.endsWith(".gif")) { // Qt reads GIF files but does not write them
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(EncodeGif(image)) <= 0)
                qFatal("cannot write %s", qPrintable(path));
            return path;
        }
        // Only a .jpeg name gets an explicit format. For any other name, save receives null and
        // chooses the format from the suffix.
        const QByteArray format = QFileInfo(name).suffix().toLower() == "jpeg" ? "JPEG" : QByteArray();
        if (!image.save(path, format.isEmpty() ? nullptr : format.constData()))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The seam returns this path from the next file dialog. An empty path acts as a cancelled
    // dialog.
    void Attach(const char *button, const QString &path)
    {
        DialogSeam::setNextFileName(path);
        Click(button);
    }

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFrmManualApps> m_screen;
};

// Globals are reset on every run because tests change them; the submission test, for instance,
// sets Pendings to false. DialogSeam is enabled so message boxes and file dialogs are recorded and
// answered instead of blocking.
void TestAttachments::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    LoadReferenceArrays();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    SetUserOptions(TUserOptions{});
    FLanguage = 1;
    Pendings = true;
    PAppCode.clear();
    PActNmbr.clear();
    TAccNmbr.clear();
    // The account row must exist before any application is added under Account.
    QVERIFY(AddAccountRow("123456", 1, {{"FACCNAME", "FIRST FARM"}}));
}

void TestAttachments::cleanup()
{
    // The screen goes first, and its deferred deletions are flushed. No widget then outlives the
    // log and the folder that are closed and removed next.
    m_screen.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TarvoLogClose();
    m_folder.reset();
}

// A 720x432 red photo is attached to slot 1. It must be saved as a 360x216 PNG filled edge to
// edge, labelled with the upper-case suffix it was picked with, and left unsent (FATTDATE null).
void TestAttachments::photoIsStoredAndShownAgain()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(Open());
    QImage photo(720, 432, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Attach("btnAttachOne", PictureFile("calf.PNG", photo));
    QCOMPARE(m_screen->Attachments().Label(1), QString("123456-100(1).PNG"));
    QVERIFY(Child<QLabel>("imgAttachOne")->isVisibleTo(m_screen.get()));
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    // The only recorded dialog is the file picker, with this caption.
    QCOMPARE(DialogSeam::shown().first().caption, QString("Select Files to Attach"));
    QCOMPARE(
        QueryRows("Select FATTNMBR, FACCNMBR, FMNGMTID, FATTTYPE, FATTFILE, FATTDATE From SKETCH_PHOTOS"),
        QStringList{"1|" + Account + "|100|P|123456-100(1).PNG|<null>"});
    const QByteArray stored = StoredBytes(100, 1);
    // The leading byte is the value the store writes for PNG. The encoded file follows, so the PNG
    // signature starts at index 1.
    QCOMPARE(int(stored.at(0)), 5);
    QCOMPARE(stored.mid(1, 4), QByteArray("\x89PNG"));
    const QImage back = DecodeStoredPicture(stored);
    QCOMPARE(back.size(), QSize(360, 216));
    QCOMPARE(back.pixel(0, 0) & 0xFFFFFF, 0xFF0000u); // the photo fills the canvas
    QCOMPARE(back.pixel(359, 215) & 0xFFFFFF, 0xFF0000u);
    // Shown again on reload.
    m_screen.reset();
    QVERIFY(Open());
    QCOMPARE(m_screen->Attachments().Label(1), QString("123456-100(1).PNG"));
    QCOMPARE(Centre(m_screen->Attachments().Picture(1)), 0xFF0000u);
    QVERIFY(Child<QRadioButton>("rbtPhotos")->isChecked());
    QVERIFY(!Button("btnSave")->isEnabled());
}

void TestAttachments::secondSlotTakesJpegAndGif()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(Open());
    Attach("btnAttachTwo", PictureFile("right.jpeg", Solid(300, 200, Qt::blue)));
    // A .jpeg file is labelled with the .jpg extension.
    QCOMPARE(m_screen->Attachments().Label(2), QString("123456-100(2).jpg"));
    Click("btnSave");
    QCOMPARE(QueryRows("Select FATTNMBR, FATTFILE From SKETCH_PHOTOS Order By FATTNMBR"),
             (QStringList{"1|123456-100(1).png", "2|123456-100(2).jpg"}));
    // The JPEG kind byte is 3, followed by the JPEG start marker FF D8.
    QCOMPARE(int(StoredBytes(100, 2).at(0)), 3);
    QCOMPARE(StoredBytes(100, 2).mid(1, 2), QByteArray("\xFF\xD8"));
    // Attaching again to the same slot replaces its row, and the label and file name take the new
    // .gif extension.
    Attach("btnAttachTwo", PictureFile("right.gif", Solid(216, 216, Qt::green)));
    Click("btnSave");
    const QByteArray gif = StoredBytes(100, 2);
    QCOMPARE(int(gif.at(0)), 4);
    QCOMPARE(gif.mid(1, 6), QByteArray("GIF89a"));
    const QImage back = DecodeStoredPicture(gif);
    // The 216x216 square is centred on the 360x216 canvas, so columns 72 to 287 are green. That
    // makes x=10 white fill and x=180 green.
    QCOMPARE(back.pixel(10, 100) & 0xFFFFFF, 0xFFFFFFu); // side band: fill
    QCOMPARE(back.pixel(180, 100) & 0xFFFFFF, 0x00FF00u);
    QCOMPARE(QueryRows("Select FATTFILE From SKETCH_PHOTOS Where FATTNMBR = '2'"),
             QStringList{"123456-100(2).gif"});
    // The first slot was not touched: still the stored PNG.
    QCOMPARE(int(StoredBytes(100, 1).at(0)), 5);
}

void TestAttachments::panelReplacesTheDataGroups()
{
    QVERIFY(AddCalf(100, "N"));
    QVERIFY(Open());
    auto *panel = Child<QGroupBox>("gbxAttachments");
    // Type N opens on the calf page with the panel hidden.
    QVERIFY(!panel->isVisible());
    auto *pages = Child<QTabWidget>("tabData");
    QCOMPARE(pages->currentWidget(), Child<QWidget>("pagCalf"));
    Click("btnAttachments");
    QVERIFY(panel->isVisible());
    // Opening the panel hides these three groups of the page instead of switching tabs.
    for (const char *g : {"gbxSireDam", "gbxTransferType", "gbxRegistry"})
        QVERIFY2(Child<QWidget>(g)->isHidden(), g);
    // The Attachments button stays disabled while the panel is open.
    QVERIFY(!Button("btnAttachments")->isEnabled());
    QVERIFY(Child<QRadioButton>("rbtNone")->isChecked());
    QVERIFY(!Child<QWidget>("gbxAttachOne")->isVisible());
    // Sketch shows only slot one. Photos shows both slots with LEFT and right titles.
    ClickRadio("rbtSketch");
    QVERIFY(Child<QWidget>("gbxAttachOne")->isVisible() && !Child<QWidget>("gbxAttachTwo")->isVisible());
    QCOMPARE(Child<QGroupBox>("gbxAttachOne")->title(), QString("Sketch"));
    ClickRadio("rbtPhotos");
    QCOMPARE(Child<QGroupBox>("gbxAttachOne")->title(), QString("Photo # 1 - (LEFT)"));
    QVERIFY(Child<QWidget>("gbxAttachTwo")->isVisible());
    QVERIFY(Child<QLabel>("stxInstructions")
                ->text()
                .contains("1) You can attach either ONE Sketch or up to TWO Photos."));
    Click("btnBack");
    QVERIFY(!panel->isVisible());
    // Back on the page the panel was opened from, with the data groups in place.
    QCOMPARE(pages->currentWidget(), Child<QWidget>("pagCalf"));
    for (const char *g : {"gbxSireDam", "gbxTransferType", "gbxRegistry"})
        QVERIFY2(!Child<QWidget>(g)->isHidden(), g);
    Click("btnAttachments");
    QCoreApplication::processEvents();
    // In the work area of a 1280x720 screen every control of the panel lies inside the window.
    m_screen->resize(1280, 690);
    QCoreApplication::processEvents();
    const QRect window(QPoint(0, 0), m_screen->size());
    for (QWidget *w : Child<QWidget>("gbxAttachments")->findChildren<QWidget *>())
        if (w->isVisibleTo(m_screen.get()))
            QVERIFY2(window.contains(QRect(w->mapTo(m_screen.get(), QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));
}

void TestAttachments::photosWithoutPictureBlockTheSave()
{
    QVERIFY(AddCalf(100, "N"));
    QVERIFY(Open());
    Click("btnAttachments");
    ClickRadio("rbtPhotos");
    // Choosing Photos with no picture sets PictNeed, disables Save, and puts the warning into
    // ErrMsg(16).
    QVERIFY(PictNeed);
    QVERIFY(!Button("btnSave")->isEnabled());
    const QString warning =
        "WARNING: You Selected either SKETCH or PHOTOS for this Application but NONE is being "
        "attached. CORRECT THIS PROBLEM...";
    QCOMPARE(m_screen->ErrMsg(16), warning);
    // Any ID option with None stays as it was: no warning.
    ClickRadio("rbtNone");
    QVERIFY(!PictNeed);
    QVERIFY(m_screen->ErrMsg(16).isEmpty());
    // Switching back to None matches the loaded type N, so there is nothing to save.
    QVERIFY(!Button("btnSave")->isEnabled()); // nothing changed
}

void TestAttachments::removingTheOnlyPictureSetsNone()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(Open());
    Click("btnAttachments");
    // The next confirmation is answered Yes.
    DialogSeam::setNextAnswer(mrYes);
    Click("btnRemoveOne");
    QCOMPARE(ShownTexts(),
             QStringList{"Deleting this file will change this Application to NO ATTACHMENTS. Are You Sure?"});
    QVERIFY(Child<QRadioButton>("rbtNone")->isChecked());
    QVERIFY(m_screen->Attachments().Picture(1).isNull());
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(QueryRows("Select FATTTYPE From APPLICATIONS"), QStringList{"N"});
    // None keeps the stored rows; they are neither shown nor sent.
    QCOMPARE(QueryRows("Select FATTNMBR From SKETCH_PHOTOS"), QStringList{"1"});
    // With two pictures the other question is asked, and No keeps both.
    QVERIFY(ExecSql("Update APPLICATIONS Set FATTTYPE = 'P'"));
    QVERIFY(StorePicture(100, 2, Qt::blue));
    m_screen.reset();
    DialogSeam::clear();
    QVERIFY(Open());
    // Answering No must leave slot 2 filled and Save disabled.
    DialogSeam::setNextAnswer(mrNo);
    Click("btnRemoveTwo");
    QCOMPARE(ShownTexts(),
             QStringList{"Are You Sure you want to Remove this File from Attachments for this Application?"});
    QVERIFY(!m_screen->Attachments().Picture(2).isNull());
    QVERIFY(!Button("btnSave")->isEnabled());
}

void TestAttachments::switchAttachSwitchKeepsTheNewPicture()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(Open());
    // With only slot 1 filled, Switch moves the picture to slot 2 and renames its label.
    Click("btnSwitch");
    QCOMPARE(m_screen->Attachments().Label(2), QString("123456-100(2).png"));
    // The blue BMP goes into the now empty slot 1. The second Switch swaps the slots, bringing red
    // back to 1 and blue to 2.
    Attach("btnAttachOne", PictureFile("blue.bmp", Solid(360, 216, Qt::blue)));
    Click("btnSwitch");
    QCOMPARE(Centre(m_screen->Attachments().Picture(1)), 0xFF0000u);
    QCOMPARE(Centre(m_screen->Attachments().Picture(2)), 0x0000FFu);
    QVERIFY(Button("btnSave")->isEnabled());
    Click("btnSave");
    QCOMPARE(QueryRows("Select FATTNMBR, FATTFILE From SKETCH_PHOTOS Order By FATTNMBR"),
             (QStringList{"1|123456-100(1).png", "2|123456-100(2).bmp"}));
    QCOMPARE(Centre(DecodeStoredPicture(StoredBytes(100, 1))), 0xFF0000u);
    QCOMPARE(Centre(DecodeStoredPicture(StoredBytes(100, 2))), 0x0000FFu);
    // The BMP attachment is stored with leading byte 0, unlike the PNG, JPEG and GIF values
    // checked above.
    QCOMPARE(int(StoredBytes(100, 2).at(0)), 0);
}

void TestAttachments::switchingTwiceLeavesNothingToSave()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(StorePicture(100, 2, Qt::blue, ".jpg"));
    QVERIFY(Open());
    Click("btnSwitch");
    // One switch swaps PNG and JPEG, so slot 1 shows the .jpg name and Save turns on.
    QVERIFY(Button("btnSave")->isEnabled());
    QCOMPARE(m_screen->Attachments().Label(1), QString("123456-100(1).jpg"));
    Click("btnSwitch");
    // A second switch restores the loaded order and Save turns off again. The screen compares the
    // slots with what was loaded rather than counting clicks.
    QVERIFY(!Button("btnSave")->isEnabled());
}

void TestAttachments::sketchKeepsSlotOneOnly()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(StorePicture(100, 2, Qt::blue));
    QVERIFY(Open());
    Click("btnAttachments");
    // Choosing Sketch clears slot 2 on screen. The save then deletes its row and stores type S
    // without any message.
    ClickRadio("rbtSketch");
    QVERIFY(m_screen->Attachments().Picture(2).isNull());
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(QueryRows("Select FATTTYPE From APPLICATIONS"), QStringList{"S"});
    QCOMPARE(QueryRows("Select FATTNMBR From SKETCH_PHOTOS"), QStringList{"1"});
}

void TestAttachments::pictureAttachedAgainIsSentAgain()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    // Setting FATTDATE marks the picture as sent.
    QVERIFY(ExecSql("Update SKETCH_PHOTOS Set FATTDATE = :D", {{"D", QDate(2026, 1, 5)}}));
    QVERIFY(Open());
    // A sent picture is not shown; the type still asks for one.
    QVERIFY(m_screen->Attachments().Picture(1).isNull());
    QVERIFY(PictNeed);
    // Attaching to a slot whose picture was sent replaces the row and clears FATTDATE, so the new
    // picture is sent again.
    Attach("btnAttachOne", PictureFile("again.png", Solid(100, 60, Qt::green)));
    Click("btnSave");
    QCOMPARE(QueryRows("Select FATTNMBR, FATTDATE From SKETCH_PHOTOS"), QStringList{"1|<null>"});
    QCOMPARE(Centre(DecodeStoredPicture(StoredBytes(100, 1))), 0x00FF00u);
}

void TestAttachments::cancelledOrUnreadableAttachChangesNothing()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(Open());
    // A cancelled dialog, followed by a .png file holding text, must both leave slot 1, its label,
    // and Save unchanged, with no message shown.
    DialogSeam::setNextFileName(QString()); // cancelled
    Click("btnAttachOne");
    QFile text(m_folder->file("notes.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    Attach("btnAttachOne", text.fileName());
    QCOMPARE(Centre(m_screen->Attachments().Picture(1)), 0xFF0000u);
    QCOMPARE(m_screen->Attachments().Label(1), QString("123456-100(1).png"));
    QVERIFY(!Button("btnSave")->isEnabled());
    QCOMPARE(ShownTexts(), QStringList());
}

void TestAttachments::attachNeedsAManagementID()
{
    QVERIFY(AddCalf(100, "N"));
    QVERIFY(Open());
    // A new application starts without a Management ID, and the attach buttons stay disabled until
    // any ID is typed.
    Click("btnNew");
    Click("btnAttachments");
    ClickRadio("rbtPhotos");
    QVERIFY(!Button("btnAttachOne")->isEnabled());
    QVERIFY(!Button("btnAttachTwo")->isEnabled());
    QTest::keyClicks(Child<QWidget>("edtManagementID"), "7");
    QVERIFY(Button("btnAttachOne")->isEnabled());
}

void TestAttachments::failedPictureWriteRollsTheSaveBack()
{
    QVERIFY(AddCalf(100, "P"));
    // The trigger raises on every insert or update of SKETCH_PHOTOS. The picture write therefore
    // fails inside the same save that also changes the calf name.
    QVERIFY(ExecSql("Create Exception NO_PICTURES 'pictures refused'"));
    QVERIFY(ExecSql("Create Trigger SKETCH_PHOTOS_REFUSE For SKETCH_PHOTOS Before Insert Or Update As "
                    "Begin Exception NO_PICTURES; End"));
    QVERIFY(Open());
    Attach("btnAttachOne", PictureFile("calf.png", Solid(50, 50, Qt::red)));
    QTest::keyClicks(Child<QWidget>("edtCalfName"), "X");
    Click("btnSave");
    const QStringList shown = ShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(
                 "Errors trying to Open SKETCH & PHOTOS TABLE for Updating Records and Images."),
             qPrintable(shown.first()));
    // The name change is rolled back with the failed picture write, and no picture row remains.
    QCOMPARE(QueryRows("Select FCALFNAM From APPLICATIONS"), QStringList{"DAISY"});
    QCOMPARE(QueryRows("Select Count(*) From SKETCH_PHOTOS"), QStringList{"0"});
    // The screen keeps what was attached.
    QCOMPARE(Centre(m_screen->Attachments().Picture(1)), 0xFF0000u);
}

void TestAttachments::deletedApplicationTakesItsPictures()
{
    // A pending and a submitted copy of the same key: deleting the pending one removes only its
    // unsent picture; deleting the last copy removes the rest.
    QVERIFY(AddCalf(100, "P"));
    // The second copy is marked as history with a submission time, while the first stays pending.
    QVERIFY(AddCalf(100, "P", {{"FACCHIST", "Y"}, {"FDATSUBM", QDateTime(QDate(2026, 1, 5), QTime(10, 0))}}));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(StorePicture(100, 2, Qt::blue));
    // Only slot 1 is marked as sent, and slot 2 stays unsent.
    QVERIFY(
        ExecSql("Update SKETCH_PHOTOS Set FATTDATE = :D Where FATTNMBR = '1'", {{"D", QDate(2026, 1, 5)}}));
    QVERIFY(DeleteApplicationWithAttachments("100", Account, QDateTime(), true).Done);
    QCOMPARE(QueryRows("Select FATTNMBR From SKETCH_PHOTOS"), QStringList{"1"});
    QVERIFY(DeleteApplicationWithAttachments("100", Account, QDateTime(), false).Done);
    QCOMPARE(QueryRows("Select Count(*) From SKETCH_PHOTOS"), QStringList{"0"});
}

void TestAttachments::submittedPhotosAreSentAndNoLongerShown()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(Open());
    Attach("btnAttachOne", PictureFile("left.png", Solid(720, 432, Qt::red)));
    Attach("btnAttachTwo", PictureFile("right.jpg", Solid(720, 432, Qt::blue)));
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    m_screen.reset();
    // Both pictures are saved without messages before the screen is closed for the submission run.
    QVERIFY(ExecSql("Update APPLICATIONS Set FAPPISOK = 0")); // ready to go, whatever else it lacks
    QTemporaryDir out;
    TSubmitOptions o;
    o.AccNmbr = Account;
    o.SubType = 2;
    o.Folder = out.path() + "/";
    // The day of ProcDate is what the run writes into FATTDATE of each picture it sends.
    o.ProcDate = QDateTime(QDate(2026, 2, 3), QTime(9, 0));
    const TSubmissionOutcome r = RunSubmission(o);
    QVERIFY2(r.Done, qPrintable(r.EnglishFailure));
    // Pictures lists the file names the run sent, in slot order.
    QCOMPARE(r.Pictures, (QStringList{"123456-100(1).png", "123456-100(2).jpg"}));
    QCOMPARE(QueryRows("Select FATTNMBR, FATTDATE From SKETCH_PHOTOS Order By FATTNMBR"),
             (QStringList{"1|2026-02-03", "2|2026-02-03"}));
    // The submitted copy shows no pictures: they were sent.
    Pendings = false;
    QVERIFY(Open());
    QVERIFY(m_screen->Attachments().Picture(1).isNull());
    QVERIFY(m_screen->Attachments().Picture(2).isNull());
}

void TestAttachments::movedApplicationKeepsItsPicturesUnderTheNewNames()
{
    QVERIFY(AddCalf(100, "P"));
    QVERIFY(StorePicture(100, 1, Qt::red));
    QVERIFY(StorePicture(100, 2, Qt::blue, ".jpg"));
    QVERIFY(Open());
    // Cleared on the way to the new number: the pictures stay.
    QTest::keyClick(Child<QWidget>("edtManagementID"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Child<QWidget>("edtManagementID"), Qt::Key_Delete);
    QVERIFY(!Button("btnSave")->isEnabled());
    // Typing 200 renames both labels right away, and the save moves the rows to FMNGMTID 200 under
    // the new file names.
    QTest::keyClicks(Child<QWidget>("edtManagementID"), "200");
    QCOMPARE(m_screen->Attachments().Label(2), QString("123456-200(2).jpg"));
    Click("btnSave");
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(QueryRows("Select FMNGMTID, FATTNMBR, FATTFILE From SKETCH_PHOTOS Order By FATTNMBR"),
             (QStringList{"200|1|123456-200(1).png", "200|2|123456-200(2).jpg"}));
    m_screen.reset();
    QVERIFY(Open());
    QCOMPARE(m_screen->Attachments().Label(1), QString("123456-200(1).png"));
    // JPEG is lossy, so the check allows a near-blue centre instead of exact 0x0000FF.
    const QRgb right = Centre(m_screen->Attachments().Picture(2)); // a JPEG: nearly blue
    QVERIFY(qBlue(right) > 240 && qRed(right) < 16 && qGreen(right) < 16);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
