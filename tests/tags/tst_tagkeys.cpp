// Record keys of the tag tables are numbered per owner, tag types over the whole table.
#include "TestSupport.h"

#include "TagKeys.h"
#include "TarvoDataModule.h"
#include "TarvoMessages.h"

#include <QtTest>

class TestTagKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersPerOwnerAndOverAllTagTypes()
    {
        TempProgramFolder folder;
        folder.connect();
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", ""), 0);
        const char *insert = "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR) Values (:C, :D, :A)";
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0009"}, {"D", "a"}, {"A", "1234561"}}));
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0012"}, {"D", "b"}, {"A", "1234562"}}));
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0003"}, {"D", "c"}, {"A", QVariant()}}));
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", "1234561"), 9);
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", "1234562"), 12);
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", ""), 3);
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", "", TagKeyScope::AllRows), 12);
        QCOMPARE(TagKey("TS", GetNextTag("FTAGNMBR", "TAG_SERIES", "1234561") + 1), QString("TS0010"));

        // Numbers that cannot be read are no number: told once, -1, so that no code repeats.
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        QCOMPARE(GetNextTag("FNOSUCHC", "TAG_SERIES", "1234561"), -1);
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown()[0].text.startsWith(
            "Errors trying to Open TAG_SERIES for Numbering a New Record.\n"));
        DialogSeam::setEnabled(false);
    }

    // A record of one owner goes, the same code of another owner stays; a failed delete is
    // told once and leaves nothing half done behind.
    void deleteOneOwnersRecord()
    {
        TempProgramFolder folder;
        folder.connect();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        const char *insert = "Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR) Values (:C, :D, :A)";
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0001"}, {"D", "a"}, {"A", "1234561"}}));
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0001"}, {"D", "shared"}, {"A", QVariant()}}));
        QVERIFY(DmdTarvoData->hardCommit());
        QVERIFY(DeleteTagRecord(nullptr, "TAG_SERIES", "FTAGNMBR", "TS0001", "1234561", "failed"));
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", "1234561"), 0);
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", ""), 1);

        // Work begun before a delete that fails is undone with it.
        QVERIFY(DmdTarvoData->execSql(insert, {{"C", "TS0002"}, {"D", "b"}, {"A", "1234561"}}));
        QVERIFY(!DeleteTagRecord(nullptr, "TAG_SERIES", "FNOSUCHC", "TS0001", "", "Deleting failed."));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown()[0].text.startsWith("Deleting failed.\n"));
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", "1234561"), 0);
        QCOMPARE(GetNextTag("FTAGNMBR", "TAG_SERIES", ""), 1);
        DialogSeam::setEnabled(false);
    }
};

QTEST_GUILESS_MAIN(TestTagKeys)
#include "tst_tagkeys.moc"
