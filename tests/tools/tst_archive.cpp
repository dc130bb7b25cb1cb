// The archive of submitted applications on the real engine: written, deleted and retrieved
// with the same values to the second (a Windows-1252 letter as its one byte); a failure while
// writing deletes nothing; an application whose line would not come back is listed with its
// reason and stays; retrieving again asks and adds no duplicate; a retrieval failing part way
// leaves no row; the screen, in English and Spanish.
#include "DbFixtures.h"
#include "TestSupport.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "tools/ArchiveFiles.h"
#include "tools/ArchiveSubmittedForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

namespace {
const QDateTime FirstRun(QDate(2024, 3, 14), QTime(14, 5, 7));
const QDateTime SecondRun(QDate(2024, 4, 2), QTime(9, 30, 59));

void Exec(const QString &sql, const QVariantMap &values = {})
{
    QSqlError error;
    if (!DmdTarvoData->execSql(sql, values, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error.text()));
}

// A submitted (or pending) application with a value in every kind of archived column.
void AddApplication(int id, const QString &account, const QString &history, const QDateTime &submitted,
                    const QString &name = "SUNNY DAY")
{
    Exec(
        "Insert Into APPLICATIONS (FMNGMTID, FACCNMBR, FDATBIRT, FBARNAME, FAMIDCOD, FCOUNCOD, FCALFSEX, "
        "FREGTYPE, FNUMCALV, FSIREREG, FACDAMID, FSERDATE, FPREVDAT, FRECDATE, FTRANDAT, FCALFNAM, FDATSUBM, "
        "FIMPSTRG, FACCHIST, FAPPISOK, FREQCOCO, FLEFTTAT) Values (:ID, :ACC, :BIRTH, :BARN, :AMID, 'USA', "
        "'F', "
        "2, 1, '007HO08190', 'UNK', :SERV, Null, :REC, :TRAN, :NAME, :SUBM, '20', :HIST, 0, 'Y', 0)",
        {{"ID", id},
         {"ACC", account},
         {"BIRTH", QDate(2024, 1, id % 28 + 1)},
         {"BARN", "BARN " + QString::number(id)},
         {"AMID", QString::number(840003000000000 + id)},
         {"SERV", QDate(2023, 4, 2)},
         {"REC", QDate(2023, 4, 9)},
         {"TRAN", QDate(2023, 4, 16)},
         {"NAME", name},
         {"SUBM", submitted.isValid() ? QVariant(submitted) : QVariant(QMetaType(QMetaType::QDateTime))},
         {"HIST", history}});
}

// The archived columns of every application, in key order; each row as text.
QStringList Applications()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec("Select " + ArchiveColumns().join(", ") +
                " From APPLICATIONS Order By FACCNMBR, FMNGMTID, FACCHIST, FDATSUBM"))
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList rows;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        rows << row.join('|');
    }
    return rows;
}

int Count(const QString &sql)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.exec(sql) || !q.next())
        qFatal("%s", qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

QList<TStoredApp> Submitted(const QString &account = QString())
{
    QList<TStoredApp> apps, chosen;
    if (!ListSubmittedApplications(apps))
        qFatal("listing failed");
    for (const TStoredApp &app : apps)
        if (account.isEmpty() || app.AccNmbr == account)
            chosen << app;
    return chosen;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList Files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

class TestArchive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        ArchiveWriteFault = nullptr;
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        AddApplication(10, "1234561 ", "Y", FirstRun, QString::fromUtf8("PEÑA"));
        AddApplication(9, "1234561 ", "Y", FirstRun);
        AddApplication(9, "1234561 ", "Y", SecondRun);   // an older submitted copy of the same calf
        AddApplication(9, "1234561 ", "N", QDateTime()); // and its pending copy
        AddApplication(20, "7654321 ", "Y", SecondRun);
        Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM, FDAMDATE) Values (10, '1234561 ', 'Y', "
             ":D)",
             {{"D", FirstRun}});
        Exec("Insert Into IMPORTS (FIMPNMBR, FFILENAM) Values (5, 'C:\\IMPORTS\\HERD.CSV')");
        QVERIFY(DmdTarvoData->hardCommit());
        m_path = m_folder->file("Archive/MARCH.tvr");
    }
    void cleanup()
    {
        ArchiveWriteFault = nullptr;
        ApplyLanguage(1);
        m_folder.reset();
    }

    // Dates written in the fixed form read back to the second; the older forms are read too.
    void dateForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("fixed") << "03/14/2024 14:05:07" << FirstRun;
        QTest::newRow("12-hour") << "3/14/2024 2:05:07 PM" << FirstRun;
        QTest::newRow("midnight 12-hour")
            << "3/14/2024 12:00:01 AM" << QDateTime(QDate(2024, 3, 14), QTime(0, 0, 1));
        QTest::newRow("date only") << "3/14/2024" << QDateTime(QDate(2024, 3, 14), QTime(0, 0));
        QTest::newRow("day first") << "14/03/2024" << QDateTime();
        QTest::newRow("13 PM") << "3/14/2024 13:05:07 PM" << QDateTime();
        QTest::newRow("words") << "yesterday" << QDateTime();
    }
    void dateForms()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(ParseArchiveDateTime(text), expected);
        if (expected.isValid())
            QCOMPARE(ParseArchiveDateTime(ArchiveDateTimeText(expected)), expected);
    }

    // Stored: the file holds the chosen applications sorted, and exactly those submitted copies
    // (and their submitted dams) are gone; retrieved: the same values come back, the file is
    // recorded as MAX + 1; retrieved again after Yes: nothing added, nothing recorded.
    void storeDeleteRetrieve()
    {
        const QStringList before = Applications();
        QList<TStoredApp> chosen;
        for (const TStoredApp &app : Submitted("1234561"))
            if (app.SubDate == FirstRun)
                chosen << app;
        QCOMPARE(chosen.size(), 2);
        const TStoreOutcome stored = StoreApplications(chosen, m_path);
        QVERIFY2(stored.Ok, qPrintable(stored.Error));
        QCOMPARE(stored.Stored, 2);
        const QByteArray file = ReadAll(m_path);
        const QList<QByteArray> lines = file.split('\n');
        QCOMPARE(lines.size(), 3); // two lines, each ended by CR LF
        QVERIFY(file.endsWith("\r\n"));
        QVERIFY2(lines[0].startsWith(
                     "10,1234561,01/11/2024,BARN 10,,840003000000010,,USA,F,,2,,1,,,007HO08190,UNK,"),
                 lines[0].constData());
        QVERIFY(lines[1].startsWith("9,1234561,01/10/2024,"));
        QVERIFY(lines[0].contains(",03/14/2024 14:05:07,20,"));
        QVERIFY2(lines[0].contains(",,PE\xD1"
                                   "A,,"),
                 lines[0].constData()); // the calf name in Windows-1252
        QCOMPARE(lines[0].count(',') + 0, 56);
        QCOMPARE(Files(m_folder->file("Archive")), QStringList{"MARCH.tvr"});

        QCOMPARE(Count("Select Count(*) From APPLICATIONS"), 3);
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FMNGMTID = 9"),
                 2); // the older copy, the pending one
        QCOMPARE(Count("Select Count(*) From PENDING_DAMS"), 0);

        bool recorded = true;
        QVERIFY(ArchiveRecorded(m_path, recorded));
        QVERIFY(!recorded);
        const TRetrieveOutcome back = RetrieveArchive(m_path, false);
        QVERIFY2(back.Ok, qPrintable(back.Error));
        QCOMPARE(back.Inserted, 2);
        QCOMPARE(Applications(), before);
        QCOMPARE(
            QueryRows("Select Count(*) From IMPORTS Where FIMPNMBR = 6 And FFILENAM = :F", {{"F", m_path}}),
            QStringList{"1"});

        QVERIFY(ArchiveRecorded(m_path, recorded));
        QVERIFY(recorded);
        const TRetrieveOutcome again = RetrieveArchive(m_path, true);
        QVERIFY2(again.Ok, qPrintable(again.Error));
        QCOMPARE(again.Inserted, 0);
        QCOMPARE(again.Skipped, 2);
        QCOMPARE(Applications(), before);
        QCOMPARE(Count("Select Count(*) From IMPORTS"), 2);
    }

    // Submitted copies go only by their exact submission time: when one of the chosen copies is
    // no longer there as listed, nothing is deleted and no file is left.
    void deletesOnlyExactCopies()
    {
        const QList<TStoredApp> listed = Submitted("1234561");
        Exec("Update APPLICATIONS Set FDATSUBM = :LATER Where FMNGMTID = 10",
             {{"LATER", FirstRun.addSecs(1)}});
        QVERIFY(DmdTarvoData->hardCommit());
        const QStringList before = Applications();
        const TStoreOutcome stored = StoreApplications(listed, m_path);
        QVERIFY(!stored.Ok);
        QVERIFY2(stored.Error.contains("2 of 3 applications were found"), qPrintable(stored.Error));
        QCOMPARE(Applications(), before);
        QCOMPARE(Count("Select Count(*) From PENDING_DAMS"), 1);
        QCOMPARE(Files(m_folder->file("Archive")), QStringList());
    }

    // A repeated retrieval knows a row by its submission time to the second, as the file holds
    // it, even when the table keeps a fraction of a second.
    void repeatedRetrievalMatchesToTheSecond()
    {
        AddApplication(41, "7654321 ", "Y", SecondRun.addMSecs(250));
        QVERIFY(DmdTarvoData->hardCommit());
        QString line;
        for (const TStoredApp &app : Submitted("7654321"))
            if (app.MngmtId == "41")
                line = app.Line;
        QVERIFY(line.contains(",04/02/2024 09:30:59,"));
        QVERIFY(Write(m_path, line.toLatin1() + "\r\n"));
        const TRetrieveOutcome again = RetrieveArchive(m_path, true);
        QVERIFY2(again.Ok, qPrintable(again.Error));
        QCOMPARE(again.Skipped, 1);
        QCOMPARE(again.Inserted, 0);
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FMNGMTID = 41"), 1);
    }

    // A failure while the file is written, or before it is renamed into place, deletes
    // nothing and keeps the archive it would have replaced.
    void failedWriteDeletesNothing()
    {
        const QStringList before = Applications();
        QVERIFY(Write(m_path, "the previous archive\r\n"));
        ArchiveWriteFault = [](const QString &) { return false; };
        const TStoreOutcome faulted = StoreApplications(Submitted(), m_path);
        QVERIFY(!faulted.Ok);
        QVERIFY(!faulted.Error.isEmpty());
        QCOMPARE(Applications(), before);
        QCOMPARE(ReadAll(m_path), QByteArray("the previous archive\r\n"));
        QCOMPARE(Files(m_folder->file("Archive")), QStringList{"MARCH.tvr"});
        ArchiveWriteFault = nullptr;

        // A file standing where the Archive folder should be.
        QVERIFY(QDir(m_folder->file("Archive")).removeRecursively());
        QVERIFY(Write(m_folder->file("Archive"), "not a folder"));
        const TStoreOutcome blocked = StoreApplications(Submitted(), m_path);
        QVERIFY(!blocked.Ok);
        QCOMPARE(Applications(), before);
        QCOMPARE(Count("Select Count(*) From PENDING_DAMS"), 1);
    }

    // An application whose line would not come back as it was is listed with its own reason
    // and stays; the others are archived.
    void notArchived_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("comma") << "SMITH, JUNIOR" << true
                               << "FCALFNAM \"SMITH, JUNIOR\" holds a comma or a line break";
        QTest::newRow("line break") << "SMITH\r\nJUNIOR" << true
                                    << "FCALFNAM \"SMITH  JUNIOR\" holds a comma or a line break";
        QTest::newRow("outside Windows-1252")
            << QString::fromUtf8("ŁUKASZ") << true
            << QString::fromUtf8("FCALFNAM \"ŁUKASZ\" holds a character the archive cannot keep");
        QTest::newRow("no submission time") << "SUNNY DAY" << false << "it has no submission time";
    }
    void notArchived()
    {
        QFETCH(QString, name);
        QFETCH(bool, timed);
        QFETCH(QString, reason);
        AddApplication(30, "1234561 ", "Y", timed ? FirstRun : QDateTime(), name);
        QVERIFY(DmdTarvoData->hardCommit());
        const TStoreOutcome stored = StoreApplications(Submitted("1234561"), m_path);
        QVERIFY2(stored.Ok, qPrintable(stored.Error));
        QCOMPARE(stored.Stored, 3);
        QCOMPARE(stored.NotArchived.size(), 1);
        QCOMPARE(stored.NotArchived.first().MngmtId, QString("30"));
        QCOMPARE(ArchiveProblemText(stored.NotArchived.first(), true), reason);
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FMNGMTID = 30"), 1);
        const QByteArray file = ReadAll(m_path);
        QCOMPARE(file.count('\n'), 3);
        QVERIFY(!file.startsWith("30,") && !file.contains("\n30,"));
    }

    // The screen lists the applications it did not archive under one heading, each with its
    // reason, in the language the program runs in; the log has them in English.
    void notArchivedOnTheScreen()
    {
        AddApplication(30, "1234561 ", "Y", FirstRun, "SMITH, JUNIOR");
        AddApplication(31, "1234561 ", "Y", QDateTime());
        QVERIFY(DmdTarvoData->hardCommit());
        ApplyLanguage(2);
        TarvoLogOpenAppend();
        TFrmArchiving form;
        form.show();
        form.findChild<QTabWidget *>("pgcArchiving")->setCurrentIndex(0);
        QTest::mouseClick(form.findChild<QPushButton *>("btnSelectAllSto"), Qt::LeftButton);
        QTest::keyClicks(form.findChild<QLineEdit *>("edtFileName"), "b1");
        DialogSeam::clear();
        QTest::mouseClick(form.findChild<QPushButton *>("btnStore"), Qt::LeftButton);
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FACCHIST = 'Y'"), 2);
        const QString shown = DialogSeam::shown().last().text;
        const QStringList lines = shown.split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString::fromUtf8("Estas Aplicaciones NO fueron archivadas:"));
        QVERIFY2(lines[1].startsWith("30 - 840003000000030 - SMITH, JUNIOR") &&
                     lines[1].endsWith(QString::fromUtf8(
                         "(FCALFNAM \"SMITH, JUNIOR\" tiene una coma o un salto de línea)")),
                 qPrintable(shown));
        QVERIFY2(lines[2].startsWith("31 - 840003000000031 - SUNNY DAY") &&
                     lines[2].endsWith(QString::fromUtf8("(no tiene hora de envío)")),
                 qPrintable(shown));
        QVERIFY(form.close());
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("These Applications were NOT archived:\r\n"));
        QVERIFY(log.contains("(FCALFNAM \"SMITH, JUNIOR\" holds a comma or a line break)\r\n"));
        QVERIFY(log.contains("(it has no submission time)\r\n"));
    }

    // A retrieval is all the file or nothing: a line the engine refuses, or a line that is no
    // archive line, leaves no row and no record.
    void failedRetrievalLeavesNoRow_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("too long for its column") << QByteArray(
            "11,1234561,01/12/2024,BARN 11,,,,USA,F,,2,,1,,,007HO08190,UNK,,,,,,,,,,,,,,,,,,,,,,,,,,,"
            "THIS CALF NAME IS FAR TOO LONG FOR THE FIFTY CHARACTERS OF ITS COLUMN,,,,,03/14/2024 "
            "14:05:07,20,,,Y,,,,0\r\n");
        QTest::newRow("short line") << QByteArray("11,1234561,01/12/2024\r\n");
        QTest::newRow("day-first date") << QByteArray(
            "11,1234561,14/01/2024,,,,,USA,F,,2,,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,03/14/2024 "
            "14:05:07,20,,,Y,,,,0\r\n");
    }
    void failedRetrievalLeavesNoRow()
    {
        QFETCH(QByteArray, second);
        const QByteArray first = "12,1234561,01/13/2024,,,,,USA,F,,2,,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                                 "03/14/2024 14:05:07,20,,,Y,,,,0\r\n";
        QCOMPARE(first.count(','), 56);
        QVERIFY(Write(m_path, first + second));
        const QStringList before = Applications();
        const TRetrieveOutcome back = RetrieveArchive(m_path, false);
        QVERIFY(!back.Ok);
        QVERIFY2(back.Error.contains("Line 2"), qPrintable(back.Error));
        QCOMPARE(Applications(), before);
        QCOMPARE(Count("Select Count(*) From IMPORTS"), 1);
    }

    // A file in the older form (12-hour times, dates without leading zeros) is read back.
    void olderFormIsRead()
    {
        QVERIFY(Write(m_path, "12,1234561,1/3/2024,,,,,USA,F,,2,,1,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                              "3/14/2024 2:05:07 PM,20,,,Y,,,,0\r\n"));
        const TRetrieveOutcome back = RetrieveArchive(m_path, false);
        QVERIFY2(back.Ok, qPrintable(back.Error));
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.exec("Select FDATBIRT, FDATSUBM From APPLICATIONS Where FMNGMTID = 12"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), QDate(2024, 1, 3));
        QCOMPARE(q.value(1).toDateTime(), FirstRun);
    }

    // The screen: the first submitted date is chosen on the store page; the name is typed in
    // upper case and refused with a point; Store writes the file and the entries go; the file
    // is retrieved, and a second retrieval asks first.
    void screen()
    {
        TarvoLogOpenAppend();
        TFrmArchiving form;
        form.show();
        auto *pages = form.findChild<QTabWidget *>("pgcArchiving");
        auto *status = form.findChild<QStatusBar *>("stbArchiving");
        QCOMPARE(pages->currentWidget()->objectName(), QString("tbsRetrieve"));
        pages->setCurrentIndex(0);
        auto *stored = form.findChild<QListWidget *>("clbStored");
        auto *dates = form.findChild<QComboBox *>("cbxSubmittedDatesSto");
        auto *accounts = form.findChild<QComboBox *>("cbxStoreAccounts");
        auto *name = form.findChild<QLineEdit *>("edtFileName");
        auto *store = form.findChild<QPushButton *>("btnStore");
        QCOMPARE(stored->count(), 4);
        QCOMPARE(dates->count(), 2);
        QCOMPARE(dates->currentText(), QString("03/14/2024 14:05:07"));
        QCOMPARE(accounts->count(), 2);
        QCOMPARE(status->currentMessage(), QString("Applications Selected for Archiving: 2"));
        QCOMPARE(stored->item(0)->text(), QString("    9 - 840003000000009 - SUNNY DAY                      "
                                                  "-> 03/14/2024 14:05:07      |1234561"));

        QTest::keyClicks(name, "a1.");
        QCOMPARE(name->text(), QString("A1."));
        QVERIFY(!store->isEnabled());
        QCOMPARE(DialogSeam::shown().last().text,
                 QString("Do NOT use File Extensions nor Special Characters"));
        QTest::keyClick(name, Qt::Key_Backspace);
        QVERIFY(store->isEnabled());

        // Choosing the second account selects all its applications.
        accounts->setCurrentIndex(1);
        Q_EMIT accounts->activated(1);
        QCOMPARE(status->currentMessage(), QString("Applications Selected for Archiving: 1"));
        accounts->setCurrentIndex(0);
        Q_EMIT accounts->activated(0);
        QCOMPARE(status->currentMessage(), QString("Applications Selected for Archiving: 3"));

        DialogSeam::clear();
        QTest::mouseClick(store, Qt::LeftButton);
        const QString path = TFrmArchiving::ArchivePath("A1");
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 "3 Selected Applications have been placed in the Archive File " + path + ".");
        QCOMPARE(stored->count(), 1);
        QCOMPARE(name->text(), QString());

        // The last one into the same archive: No changes nothing, Yes replaces the file.
        const QByteArray first = ReadAll(path);
        stored->item(0)->setCheckState(Qt::Checked);
        QTest::keyClicks(name, "a1");
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrNo);
        QTest::mouseClick(store, Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 QString("Archive Already Exists... Do you want to Replace it?"));
        QCOMPARE(ReadAll(path), first);
        QCOMPARE(stored->count(), 1);
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrYes);
        QTest::mouseClick(store, Qt::LeftButton);
        QCOMPARE(stored->count(), 0);
        QVERIFY(ReadAll(path).startsWith("20,7654321,"));
        QCOMPARE(ReadAll(path).count('\n'), 1);
        QVERIFY(Write(path, first)); // the first archive again

        pages->setCurrentIndex(1);
        auto *files = form.findChild<QListWidget *>("clbRetrieve");
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), path);
        files->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(status->currentMessage(), QString("Archives Selected for Retrieving: 1"));
        DialogSeam::clear();
        QTest::mouseClick(form.findChild<QPushButton *>("btnRetrieve"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().last().text, "1 Archives :\r\n(" + path +
                                                      ")\r\nWith Previously Submitted Applications were "
                                                      "Retrieved and Inserted into the SUBMITTED Table.");
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FACCHIST = 'Y'"), 3);

        // Again: the question; No retrieves nothing.
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(1);
        files->item(0)->setCheckState(Qt::Checked);
        DialogSeam::clear();
        DialogSeam::setNextAnswer(mrNo);
        QTest::mouseClick(form.findChild<QPushButton *>("btnRetrieve"), Qt::LeftButton);
        QCOMPARE(DialogSeam::shown().first().text,
                 "This File (" + path + ") WAS ALREADY RETRIEVED!... Do You Want to RETRIEVE it again?");
        QVERIFY(DialogSeam::shown().last().text.startsWith("0 Archives :"));
        QCOMPARE(Count("Select Count(*) From APPLICATIONS Where FACCHIST = 'Y'"), 3);
        QVERIFY(form.close());
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("ARCHIVE SUBMITTED APPLICATIONS ACCESS"));
        QVERIFY(log.contains("3 Selected Applications have been placed in the Archive File " + path + "."));
        QVERIFY(
            log.contains("1 Archives (" + path + ")With Previously Submitted Applications were Retrieved"));
        QVERIFY(log.contains("Access to Archive Submitted Applications Terminated on: "));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_path;
};

QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
