// Tag series: the "Inventoried Tag Series" screen driven as a user would (its checks in
// order, the calculated end national ID, the overlap check, saving, leaving, renaming and
// deleting), and the loader of the series table, on a fresh copy of the delivered database.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "TagSeries.h"
#include "TagSeriesForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "UserOptions.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {
// Any language other than 2 falls back to 1.
void Speak(int language)
{
    ApplyLanguage(language == 2 ? 2 : 1);
}

// This owner is set as TagAccNr in init, and Stored reads this owner's row by default.
const char *Account = "12345601";
// The base colour the screen paints on a field that fails a check. marked() compares each field
// against it.
const QColor Warning(255, 255, 121);

// Unlike the report test's helper, both national ends are given explicitly here, so fixtures can
// hold ranges not derived from the management range.
void AddSeries(const QString &code, const QString &name, const QVariant &owner, qint64 sMg, qint64 eMg,
               qint64 sAm, qint64 eAm, bool active = true)
{
    // QVERIFY inside a void helper only returns from the helper. The failure is still recorded
    // against the running test.
    QVERIFY(ExecSql(
        "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
        "FISACTIV) Values (:C, :D, :A, :S, :E, :N, :M, :F)",
        {{"C", code},
         {"D", name},
         {"A", owner},
         {"S", sMg},
         {"E", eMg},
         {"N", double(sAm)},
         {"M", double(eAm)},
         {"F", active ? "Y" : "N"}}));
}

// One stored series as "name start end national-start national-end Y/N", or "(none)".
QString Stored(const QString &code, const QVariant &owner = Account)
{
    // A NULL owner needs its own "is NULL" query, because "FACCNMBR = :A" bound to NULL matches no
    // row in SQL.
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(owner.isNull()
                  ? "Select FTAGDESC, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, FISACTIV From TAG_SERIES "
                    "Where FTAGNMBR = :C And FACCNMBR is NULL"
                  : "Select FTAGDESC, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, FISACTIV From TAG_SERIES "
                    "Where FTAGNMBR = :C And FACCNMBR = :A");
    q.bindValue(":C", code);
    if (!owner.isNull())
        q.bindValue(":A", owner);
    if (!q.exec() || !q.next())
        return "(none)";
    // The national IDs are read back as double and printed as integers, so a leading zero is lost:
    // 032000123456789 shows as 32000123456789. The name and the flag are trimmed of column
    // padding.
    return QStringList{q.value(0).toString().trimmed(),
                       q.value(1).toString(),
                       q.value(2).toString(),
                       QString::number(qint64(q.value(3).toDouble())),
                       QString::number(qint64(q.value(4).toDouble())),
                       q.value(5).toString().trimmed()}
        .join(' ');
}

// Owns one parentless TFrmTagSeries, shown on construction and deleted on destruction. A second
// Screen in the same test is a separate form.
struct Screen {
    TFrmTagSeries *form = new TFrmTagSeries(nullptr);
    Screen() { form->show(); }
    ~Screen() { delete form; }
    // A wrong control name stops the whole run through qFatal, rather than handing a null widget
    // to a later check.
    template <typename T> T *get(const char *name) const
    {
        T *w = form->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QComboBox *series() const { return get<QComboBox>("cbxTagSeries"); }
    QComboBox *status() const { return get<QComboBox>("cbxStatus"); }
    QLineEdit *start() const { return get<QLineEdit>("edtStrMgId"); }
    QLineEdit *end() const { return get<QLineEdit>("edtEndMgId"); }
    QLineEdit *national() const { return get<QLineEdit>("edtStrAmId"); }
    QLineEdit *endNational() const { return get<QLineEdit>("edtEndAmId"); }
    QString warning() const { return get<QLabel>("lblWarning")->text(); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // New, Save, Delete, Print, selector enabled, and the Cancel button's text.
    QString buttons() const
    {
        QString s;
        for (QWidget *w :
             {static_cast<QWidget *>(button("btnNew")), static_cast<QWidget *>(button("btnSave")),
              static_cast<QWidget *>(button("btnDelete")), static_cast<QWidget *>(button("btnPrint")),
              static_cast<QWidget *>(series())})
            s += w->isEnabled() ? '1' : '0';
        return s + ' ' + button("btnCancel")->text();
    }
    // The fields in the warning colour: S start, E end, N start national.
    QString marked() const
    {
        QString s;
        const std::pair<char, QLineEdit *> fields[] = {{'S', start()}, {'E', end()}, {'N', national()}};
        for (const auto &[letter, edit] : fields)
            if (edit->palette().color(QPalette::Base) == Warning)
                s += letter;
        return s;
    }
    // The old text is removed and the new text typed through key events, as a user would, rather
    // than set directly.
    void type(QLineEdit *edit, const QString &text) const
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The fields are always typed in the order start, end, national. The checks then see the state
    // after all three.
    void enter(const QString &s, const QString &e, const QString &n) const
    {
        type(start(), s);
        type(end(), e);
        type(national(), n);
    }
};
} // namespace

// Drives the series screen through its widgets and reads results back from the TAG_SERIES table
// and the activity log.
class TestTagSeries : public QObject {
    Q_OBJECT
    std::unique_ptr<TempProgramFolder> folder;

private Q_SLOTS:
    void cleanupTestCase() { Speak(1); }
    // English is applied before the form is built. The owner choice is 2 with Account named, and
    // deletions ask for confirmation.
    void init()
    {
        Speak(1);
        folder = std::make_unique<TempProgramFolder>();
        folder->connect();
        TarvoLogOpenAppend();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        AskCommt = false;
        ConfDele = true;
        TagSerPr = 2;
        TagAccNr = Account;
        // Only these three country codes count as certified. A 15-digit ID starting 999 is
        // rejected, while one starting 032 is accepted.
        Iso3166Codes = {"032", "124", "840"};
    }
    void cleanup()
    {
        DialogSeam::clear();
        // Drops the database copy, so the next test starts from the delivered tables again.
        folder.reset();
    }

    // A new series takes the code one above the owner's highest TS number. Its name carries that
    // number right-aligned in three places: TS0099 leads to TS0100 and "Tag Series #100".
    void newSeriesNumberedPerOwner_data()
    {
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << ""
                               << "TS0001"
                               << "Tag Series #  1";
        QTest::newRow("ninth") << "TS0008"
                               << "TS0009"
                               << "Tag Series #  9";
        QTest::newRow("tenth") << "TS0009"
                               << "TS0010"
                               << "Tag Series # 10";
        QTest::newRow("hundredth") << "TS0099"
                                   << "TS0100"
                                   << "Tag Series #100";
    }
    void newSeriesNumberedPerOwner()
    {
        QFETCH(QString, highest);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // Other owners' series do not count.
        AddSeries("TS0050", "Elsewhere", "99999901", 1, 10, 50000000, 50000009);
        AddSeries("TS0060", "Shared", QVariant(), 1, 10, 50000100, 50000109);
        // The owner's series is inactive, yet its code still counts when the next number is
        // chosen.
        if (!highest.isEmpty())
            AddSeries(highest, "Old", Account, 1, 10, 50000200, 50000209, false);
        Screen s;
        // With no series for the owner, only the no-records label shows. New, Print and the
        // selector stay enabled.
        if (highest.isEmpty()) {
            QVERIFY(!s.get<QLabel>("lblNoRecords")->isHidden());
            QVERIFY(s.get<QWidget>("grpSeries")->isHidden());
            QCOMPARE(s.buttons(), QString("10011 &Close"));
        }
        s.click("btnNew");
        QCOMPARE(s.series()->currentText(), name);
        QCOMPARE(s.series()->currentData().toString(), code);
        // A new series is always Active, and its status cannot be changed before it is saved.
        QCOMPARE(s.status()->currentText(), QString("Active"));
        QVERIFY(!s.status()->isEnabled());
        QVERIFY(s.get<QLabel>("lblNoRecords")->isHidden());
    }

    // Each row gives the one message the screen shows, the fields it marks, the computed end
    // national ID and whether Save is allowed. The first failing check decides, so "start above
    // end" is reported although 12345 is no valid national ID either.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("national");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("endNational");
        QTest::addColumn<bool>("save");
        // With all three fields empty every field is zero, and all three are marked with one
        // alert.
        QTest::newRow("all zero") << ""
                                  << ""
                                  << ""
                                  << "ALERT: These fields NEED to have values greater than 0. Please Correct."
                                  << "SEN"
                                  << "" << false;
        // An empty end counts as 0, which is smaller than start 101, so only the end is marked.
        QTest::newRow("end missing") << "101"
                                     << ""
                                     << "50000000"
                                     << "Herd Mgmt. END Tag CANNOT be SMALLER than START Tag."
                                     << "E"
                                     << "" << false;
        QTest::newRow("start missing") << ""
                                       << "150"
                                       << "50000000"
                                       << "Herd Mgmt. START Tag CANNOT be ZERO. Review."
                                       << "S"
                                       << "" << false;
        // Start 150 above end 101 marks both management fields.
        QTest::newRow("start above end") << "150"
                                         << "101"
                                         << "12345"
                                         << "Herd Mgmt. START Tag CANNOT be GREATER than END Tag."
                                         << "SE"
                                         << "" << false;
        QTest::newRow("start national not a national ID")
            << "101"
            << "150"
            << "12345"
            << "Reg/National START Number is NOT a valid National or RFID ID. Please Correct."
            << "N"
            << "" << false;
        // 11 digits fit neither the 8- or 9-digit form nor the 15-digit form, so the start
        // national is marked.
        QTest::newRow("11 digits are no national ID")
            << "101"
            << "150"
            << "84000300000"
            << "Reg/National START Number is NOT a valid National or RFID ID. Please Correct."
            << "N"
            << "" << false;
        // The end national is the start plus end - start: 50000000 + (150 - 101) = 50000049.
        QTest::newRow("no check digit: 49 higher") << "101"
                                                   << "150"
                                                   << "50000000"
                                                   << ""
                                                   << ""
                                                   << "50000049" << true;
        // The last digit is a check digit. 12345678 + 49 = 12345727, and with the check digit
        // recomputed to 5 this gives 123457275.
        QTest::newRow("check digit recomputed") << "101"
                                                << "150"
                                                << "123456788"
                                                << ""
                                                << ""
                                                << "123457275" << true;
        // 99999990 + 49 = 100000039 runs past eight digits, so the range is refused.
        QTest::newRow("run leaves the start's range") << "101"
                                                      << "150"
                                                      << "99999990"
                                                      << "Invalid American ID Range"
                                                      << "N"
                                                      << "" << false;
        // 999 is not among the certified codes. The end is still computed (start + 49), but Save
        // stays off.
        QTest::newRow("15 digits of no certified country")
            << "101"
            << "150"
            << "999000000000001"
            << "WARNING! This Number EITHER CANNOT BE assigned to any Certified Country OR is OUT OF RANGE. "
               "Please "
               "Repeat..."
            << "N"
            << "999000000000050" << false;
        // 032000123456789 + 49 = 032000123456838. The text keeps its leading zero because 032 is
        // certified.
        QTest::newRow("15 digits keep their leading zero") << "101"
                                                           << "150"
                                                           << "032000123456789"
                                                           << ""
                                                           << ""
                                                           << "032000123456838" << true;
        // With no management range there is no warning and the end equals the start (range length
        // 0). Save still stays disabled.
        QTest::newRow("national ID alone cannot be saved") << ""
                                                           << ""
                                                           << "50000000"
                                                           << ""
                                                           << ""
                                                           << "50000000" << false;
    }
    void checksInOrder()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, national);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        QFETCH(QString, endNational);
        QFETCH(bool, save);
        Screen s;
        s.click("btnNew");
        s.enter(start, end, national);
        QCOMPARE(s.warning(), message);
        QCOMPARE(s.marked(), marked);
        QCOMPARE(s.endNational()->text(), endNational);
        // Save is allowed only when no check fails and the range is complete.
        QCOMPARE(s.button("btnSave")->isEnabled(), save);
        // Marked fields carry the message as their hint, the others their instruction.
        QCOMPARE(s.national()->toolTip(),
                 marked.contains('N') ? message : QString("Enter first American or RFID ID for this group."));
        // The start field's hint switches the same way between the message and its instruction.
        QCOMPARE(s.start()->toolTip(),
                 marked.contains('S') ? message : QString("Enter Start Management ID greater than 0."));
        // With a warning New stays disabled; the selector stays enabled.
        if (!message.isEmpty())
            QCOMPARE(s.buttons(), QString("00001 &Cancel"));
    }

    // The fixture's active Box A covers 101..150 and 50000000..50000049, and both bounds count as
    // inside the range.
    void overlapWithOtherActiveSeriesOfTheOwner_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("national");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("marked");
        QTest::newRow("management ranges touch at one number")
            << "150"
            << "160"
            << "50002000"
            << "These Herd Mgmt.IDs. overlap with Series \"Box A\""
            << "SE";
        // The management range 151..160 clears Box A. The national range 50000040..50000089 shares
        // 50000040..50000049 with Box A, so only the national field is marked.
        QTest::newRow("national ranges overlap") << "151"
                                                 << "160"
                                                 << "50000040"
                                                 << "Reg/National IDs overlap with Series \"Box A\""
                                                 << "N";
        // 300..310 lies inside Box B, but Box B is inactive.
        QTest::newRow("an inactive series is ignored") << "300"
                                                       << "310"
                                                       << "50003000"
                                                       << ""
                                                       << "";
        // 400..510 covers both "Foreign" and "Shared", and the national start equals theirs, but
        // neither belongs to the owner.
        QTest::newRow("other owners are ignored") << "400"
                                                  << "510"
                                                  << "50004000"
                                                  << ""
                                                  << "";
    }
    void overlapWithOtherActiveSeriesOfTheOwner()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, national);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        AddSeries("TS0001", "Box A", Account, 101, 150, 50000000, 50000049);
        AddSeries("TS0002", "Box B", Account, 300, 350, 50003000, 50003050, false);
        AddSeries("TS0001", "Foreign", "99999901", 400, 450, 50004000, 50004050);
        AddSeries("TS0001", "Shared", QVariant(), 500, 550, 50004000, 50004050);
        Screen s;
        s.click("btnNew");
        s.enter(start, end, national);
        QCOMPARE(s.warning(), message);
        QCOMPARE(s.marked(), marked);
        // Save follows the message: enabled exactly when no overlap is reported.
        QCOMPARE(s.button("btnSave")->isEnabled(), message.isEmpty());
    }

    // A save the database refuses at its commit, or whose overlap check cannot read the stored
    // series, is told once and leaves the table and the activity log as they were.
    void failedSaveChangesNothing_data()
    {
        // Each row gives the SQL run to break the database, the expected first line of the error
        // dialog, and the table that really holds the rows.
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("table");
        // A database trigger runs at every commit and raises while any row with start 101 exists.
        // The insert itself succeeds, but its commit fails.
        QTest::newRow("commit refused")
            << QStringList{"Create Exception E_NO_COMMIT 'The commit is refused'",
                           "Create Trigger T_NO_COMMIT On Transaction Commit As Begin If (Exists(Select 1 "
                           "From TAG_SERIES Where FSTRMGID = 101)) Then Exception E_NO_COMMIT; End"}
            << "Errors trying to Open TAG SERIES TABLE for Insert Or Replace Records."
            << "TAG_SERIES";
        // The stored series are read through a view that fails on the row of start 777, the way
        // a damaged page fails part way through a read.
        QTest::newRow("series unreadable")
            << QStringList{"Drop Table TAG_SERIES",
                           "Create Table TAG_SERIES_ROWS (FTAGNMBR CHAR(6), FTAGDESC VARCHAR(30), FACCNMBR "
                           "CHAR(8), FSTRMGID INTEGER, FENDMGID INTEGER, FSTRAMID DOUBLE PRECISION, FENDAMID "
                           "DOUBLE PRECISION, FISACTIV CHAR(1))",
                           "Create View TAG_SERIES As Select * From TAG_SERIES_ROWS Where 1 / (FSTRMGID - "
                           "777) "
                           "Is Not Null"}
            << "Errors trying to Open TAG SERIES TABLE for Checking Overlaps."
            << "TAG_SERIES_ROWS";
    }
    // The faulty row is added only after the fields are typed. The overlap check while typing
    // reads the same series, and the save's check must be the first read to hit that row.
    void failedSaveChangesNothing()
    {
        QFETCH(QStringList, fault);
        QFETCH(QString, message);
        QFETCH(QString, table);
        for (const QString &sql : fault)
            QVERIFY(ExecSql(sql));
        Screen s;
        s.click("btnNew");
        s.enter("101", "150", "50000000");
        QVERIFY(s.button("btnSave")->isEnabled());
        if (QTest::currentDataTag() == QByteArray("series unreadable"))
            QVERIFY(ExecSql("Insert Into TAG_SERIES_ROWS (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, "
                            "FSTRAMID, FENDAMID, FISACTIV) Values ('TS0009', 'Bad', :A, 777, 780, 1, 4, 'Y')",
                            {{"A", Account}}));
        // Only the log text written after this point is searched for the modification entry.
        const QByteArray logBefore = ReadAll(VLogFile);
        DialogSeam::clear();
        s.click("btnSave");
        // One failure gives exactly one dialog, whose text starts with the message and a line
        // break.
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY2(DialogSeam::shown()[0].text.startsWith(message + "\n"),
                 qPrintable(DialogSeam::shown()[0].text));
        // For the broken view, rows are counted in TAG_SERIES_ROWS, because reading through the
        // view would fail.
        QCOMPARE(QueryRows("Select Count(*) From " + table + " Where FSTRMGID = 101"), QStringList{"0"});
        QVERIFY(!ReadAll(VLogFile).mid(logBefore.size()).contains("Tag Series Table was modified"));
        // The typed series stays on the screen, to be saved once the fault is gone.
        QCOMPARE(s.start()->text(), QString("101"));
        QVERIFY(s.button("btnSave")->isEnabled());
    }

    // The name "Box" is shared on purpose, so the screen has to tell the series apart by code when
    // it skips the edited series in the overlap check.
    void editingSkipsItselfByKeyAndSavesOnlyWhatChanged()
    {
        // Two series of the same name: the one edited is known by its key.
        AddSeries("TS0001", "Box", Account, 101, 150, 50000000, 50000049);
        AddSeries("TS0002", "Box", Account, 300, 350, 50001000, 50001050);
        Screen s;
        // The screen opens on the owner's first series. Save stays disabled until a field changes.
        QCOMPARE(s.series()->currentData().toString(), QString("TS0001"));
        QCOMPARE(s.buttons(), QString("10111 &Close"));
        QVERIFY(s.status()->isEnabled());
        s.type(s.end(), "160");
        QCOMPARE(s.warning(), QString());
        QCOMPARE(s.endNational()->text(), QString("50000059"));
        // A valid pending change leaves only Save enabled, with Cancel shown in place of Close.
        QCOMPARE(s.buttons(), QString("01000 &Cancel"));
        // End 320 reaches into Box B's 300..350, so the edited range now overlaps the other
        // series.
        s.type(s.end(), "320");
        QCOMPARE(s.warning(), QString("These Herd Mgmt.IDs. overlap with Series \"Box\""));
        QVERIFY(!s.button("btnSave")->isEnabled());
        // An inactive series takes no part in the overlap check.
        s.status()->setCurrentIndex(1);
        QCOMPARE(s.warning(), QString());
        s.click("btnSave");
        // The end national follows the new end: 50000000 + (320 - 101) = 50000219.
        QCOMPARE(Stored("TS0001"), QString("Box 101 320 50000000 50000219 N"));
        // The logged statement names only the three changed columns, keyed by code and owner, with
        // CRLF line ends.
        QVERIFY(ReadAll(VLogFile).contains(
            "Tag Series Table was modified as follows:\r\nUpdate TAG_SERIES Set FENDMGID = '320', FENDAMID = "
            "'50000219', FISACTIV = 'N' Where FTAGNMBR = 'TS0001' And FACCNMBR = '12345601'\r\n"));
        QCOMPARE(s.buttons(), QString("10111 &Close"));

        // Made active again, it conflicts with the other series until corrected.
        s.status()->setCurrentIndex(0);
        QCOMPARE(s.warning(), QString("These Herd Mgmt.IDs. overlap with Series \"Box\""));
        QCOMPARE(s.buttons(), QString("00101 &Cancel"));
    }

    void newSeriesSavedAndLoaded()
    {
        AddSeries("TS0001", "Old box", Account, 1, 100, 50000000, 50000099, false);
        AddSeries("TS0002", "Second", Account, 900, 950, 50009000, 50009050);
        AddSeries("TS0001", "Shared", QVariant(), 500, 550, 50004000, 50004050);
        Screen s;
        s.click("btnNew");
        // The owner's highest code is TS0002 (the inactive TS0001 counts too), and the shared
        // TS0001 is ignored, so number 3 comes next.
        QCOMPARE(s.series()->currentText(), QString("Tag Series #  3"));
        s.enter("101", "150", "032000123456789");
        s.click("btnSave");
        // The end national is 032000123456789 + 49. Stored reads both values as numbers without
        // the leading zero.
        QCOMPARE(Stored("TS0003"), QString("Tag Series #  3 101 150 32000123456789 32000123456838 Y"));
        // The saved series is shown as stored, leading zero included.
        QCOMPARE(s.series()->currentData().toString(), QString("TS0003"));
        // The screen pads the stored national IDs back to 15 digits after the save.
        QCOMPARE(s.national()->text(), QString("032000123456789"));
        QCOMPARE(s.endNational()->text(), QString("032000123456838"));
        QCOMPARE(s.buttons(), QString("10111 &Close"));

        // The series table of the rules: active series of the owner by start management ID.
        LoadTagSeries(Account, 2);
        QCOMPARE(NrSers(), 2);
        QCOMPARE(SerCodes[0].StrMgId, 101);
        QCOMPARE(SerCodes[0].EndAmId, Q_INT64_C(32000123456838));
        QCOMPARE(SerCodes[1].StrMgId, 900);
        // Choice 3 loads only the series with no owner, here the one starting at national ID
        // 50004000.
        LoadTagSeries(Account, 3);
        QCOMPARE(NrSers(), 1);
        QCOMPARE(SerCodes[0].StrAmId, 50004000);
        // Choices 0 and 1 load no series at all.
        for (int choice : {0, 1}) {
            LoadTagSeries(Account, choice);
            QCOMPARE(NrSers(), 0);
        }

        // With the shared choice the screen shows the shared series, whatever account is named.
        TagSerPr = 3;
        Screen shared;
        QCOMPARE(shared.series()->count(), 1);
        QCOMPARE(shared.series()->currentText(), QString("Shared"));
    }

    void leavingAChangedSeries()
    {
        AddSeries("TS0001", "Box A", Account, 101, 150, 50000000, 50000049);
        AddSeries("TS0002", "Box B", Account, 300, 350, 50001000, 50001050);
        {
            // A valid change is saved on leaving without a question.
            Screen s;
            s.type(s.end(), "155");
            // With AskCommt off, a valid change is saved when the form closes: end 155 gives
            // national end 50000054.
            QVERIFY(s.form->close());
            QVERIFY(DialogSeam::shown().isEmpty());
            QCOMPARE(Stored("TS0001"), QString("Box A 101 155 50000000 50000054 Y"));
        }
        {
            // An invalid series is never stored: the user stays or drops the changes.
            Screen s;
            // End 99 is below start 101, so the series is invalid and cannot be saved.
            s.type(s.end(), "99");
            QCOMPARE(s.warning(), QString("Herd Mgmt. START Tag CANNOT be GREATER than END Tag."));
            QCOMPARE(s.buttons(), QString("00101 &Cancel"));
            // No to the dialog on switching keeps the user on TS0001, edits included.
            DialogSeam::setNextAnswer(mrNo);
            s.series()->setCurrentIndex(1);
            QVERIFY(DialogSeam::shown().last().text.startsWith(
                "Herd Mgmt. START Tag CANNOT be GREATER than END Tag.\nThis Tag Series cannot be saved"));
            QCOMPARE(s.series()->currentData().toString(), QString("TS0001"));
            QCOMPARE(s.end()->text(), QString("99"));
            DialogSeam::setNextAnswer(mrNo);
            // No also keeps the form open, so close() reports it was refused.
            QVERIFY(!s.form->close());
            // Yes drops the invalid change and carries out the switch. TS0001 stays as it was
            // stored.
            DialogSeam::setNextAnswer(mrYes);
            s.series()->setCurrentIndex(1);
            QCOMPARE(s.series()->currentData().toString(), QString("TS0002"));
            QCOMPARE(s.start()->text(), QString("300"));
            QCOMPARE(Stored("TS0001"), QString("Box A 101 155 50000000 50000054 Y"));
            // Cancel puts an invalid series back as stored.
            s.type(s.national(), "12");
            s.click("btnCancel");
            QCOMPARE(s.national()->text(), QString("50001000"));
            QCOMPARE(Stored("TS0002"), QString("Box B 300 350 50001000 50001050 Y"));
        }
        {
            // With AskCommt the user decides; No keeps the stored series.
            AskCommt = true;
            Screen s;
            s.type(s.start(), "102");
            DialogSeam::setNextAnswer(mrNo);
            // With AskCommt on, Cancel asks whether to save. No restores the stored start 101.
            s.click("btnCancel");
            QCOMPARE(
                DialogSeam::shown().last().text,
                QString(
                    "You are about to leave this Screen... Do you wish to SAVE the changes on this RECORD?"));
            QCOMPARE(s.start()->text(), QString("101"));
            QCOMPARE(Stored("TS0001"), QString("Box A 101 155 50000000 50000054 Y"));
            s.type(s.start(), "102");
            // Yes on closing saves start 102, and the end national becomes 50000000 + (155 - 102)
            // = 50000053.
            DialogSeam::setNextAnswer(mrYes);
            QVERIFY(s.form->close());
            QCOMPARE(Stored("TS0001"), QString("Box A 102 155 50000000 50000053 Y"));
        }
    }

    void renameDeleteAndLog()
    {
        AddSeries("TS0001", "Box A", Account, 101, 150, 50000000, 50000049);
        AddSeries("TS0002", "Box B", Account, 300, 350, 50001000, 50001050);
        AddSeries("TS0001", "Foreign", "99999901", 101, 150, 50000000, 50000049);
        Screen s;
        // The new name contains apostrophes, and it must be stored exactly as typed.
        DialogSeam::setNextInput(QString("O'Neil's box"));
        s.click("btnRename");
        QCOMPARE(DialogSeam::shown().last().caption, QString("Rename TAG SERIES"));
        QCOMPARE(s.series()->currentText(), QString("O'Neil's box"));
        QCOMPARE(Stored("TS0001"), QString("O'Neil's box 101 150 50000000 50000049 Y"));
        // The other owner's series with the same code keeps its name, because renaming is keyed by
        // both code and owner.
        QCOMPARE(Stored("TS0001", "99999901"), QString("Foreign 101 150 50000000 50000049 Y"));

        // With ConfDele on, deleting asks first. No leaves the row.
        DialogSeam::setNextAnswer(mrNo);
        s.click("btnDelete");
        QCOMPARE(DialogSeam::shown().last().text,
                 QString("Are you sure you want to DELETE this Tag Series?"));
        QCOMPARE(Stored("TS0001"), QString("O'Neil's box 101 150 50000000 50000049 Y"));
        // Yes deletes only the owner's TS0001 and moves the selection to the next series.
        DialogSeam::setNextAnswer(mrYes);
        s.click("btnDelete");
        QCOMPARE(Stored("TS0001"), QString("(none)"));
        QCOMPARE(Stored("TS0001", "99999901"), QString("Foreign 101 150 50000000 50000049 Y"));
        QCOMPARE(s.series()->currentText(), QString("Box B"));
        // Without ConfDele the delete happens with no question. Deleting the last series brings
        // back the no-records state.
        ConfDele = false;
        s.click("btnDelete");
        QCOMPARE(Stored("TS0002"), QString("(none)"));
        QVERIFY(!s.get<QLabel>("lblNoRecords")->isHidden());
        QCOMPARE(s.buttons(), QString("10011 &Close"));

        // Spanish on the fly.
        s.click("btnNew");
        // Start 150 above end 101 raises a warning, which is then retranslated in place when the
        // language changes.
        s.enter("150", "101", "");
        Speak(2);
        QCOMPARE(s.warning(),
                 QString("La Etiqueta INICIAL de Adm.de Ganado NO PUEDE ser MAYOR que la FINAL."));
        QCOMPARE(s.button("btnCancel")->text(), QString("&Cancelar"));
        QCOMPARE(s.form->windowTitle(), QString("Series de Etiquetas en Inventario"));
        Speak(1);
        s.click("btnCancel"); // drops the new series
        s.click("btnCancel"); // closes
        QVERIFY(s.form->isHidden());
        // The dropped new series was never stored.
        QCOMPARE(Stored("TS0001"), QString("(none)"));
        const QByteArray log = ReadAll(VLogFile);
        // Each access section starts with a line of 100 dashes, then the title underlined by 17
        // dashes, one per character of "TAG SERIES ACCESS".
        QVERIFY(log.contains(QByteArray(100, '-') +
                             "\r\nTAG SERIES ACCESS\r\n-----------------\r\nAccess to Tag Series "
                             "Initiated on: "));
        QVERIFY(log.contains("Access to Tag Series Terminated on: "));
    }
};

// Generates main(), which builds the QApplication the widgets need and runs each slot, with init
// and cleanup around every test function.
QTEST_MAIN(TestTagSeries)
#include "tst_tagseries.moc"
