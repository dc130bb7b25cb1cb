// The helpers that read or write the database: account and tag type lists, the insert
// statement built column by column, and the build date, against a copy of the delivered
// database.
#include "TestSupport.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
void AddAccount(const QString &code, const QString &seq, const QString &name)
{
    QSqlError error;
    QVERIFY2(DmdTarvoData->execSql(
                 "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME) "
                 "Values (:FACCCODE, :FACCSEQT, :FACCNMBR, :FACCNAME)",
                 {{"FACCCODE", code}, {"FACCSEQT", seq}, {"FACCNMBR", code + seq}, {"FACCNAME", name}},
                 &error),
             qPrintable(error.text()));
}

void AddTagType(const QString &number, const QString &description)
{
    QSqlError error;
    QVERIFY2(DmdTarvoData->execSql("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP) Values (:FTYPNMBR, :FDESCRIP)",
                                   {{"FTYPNMBR", number}, {"FDESCRIP", description}}, &error),
             qPrintable(error.text()));
}

QStringList ItemTexts(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

QStringList ItemData(const QComboBox &box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemData(i).toString();
    return out;
}
} // namespace

class TestHelpersDb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        FLanguage = 1;
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        AccCodes.clear();
    }
    void cleanup() { FLanguage = 0; }

    // Three accounts are inserted out of order, and the box is expected to list them by code and
    // then by sequence. FACCNMBR is the code with the sequence appended, so "1002002" picks the
    // second entry, index 1.
    void accountsBoxShowsCodeAndNameAndKeepsTheNumberAsData()
    {
        TempProgramFolder folder;
        folder.connect();
        AddAccount("200300", "1", "O'NEIL DAIRY");
        AddAccount("100200", "2", "Hillside Farm");
        AddAccount("100200", "1", "Hillside Farm");
        QComboBox box;
        // Adding the first item to an empty QComboBox normally emits currentIndexChanged. The
        // count of 0 checked below therefore means LoadAccountsBox fills and selects without
        // emitting it.
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        LoadAccountsBox("1002002", &box);
        QCOMPARE(ItemTexts(box),
                 QStringList({"100200 - Hillside Farm", "100200 - Hillside Farm", "200300 - O'NEIL DAIRY"}));
        QCOMPARE(ItemData(box), QStringList({"1002001", "1002002", "2003001"}));
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
        // LoadAccountsBox also refills the global AccCodes with (code, number) pairs in the same
        // order as the box items.
        const QList<QPair<QString, QString>> codes{
            {"100200", "1002001"}, {"100200", "1002002"}, {"200300", "2003001"}};
        QCOMPARE(AccCodes, codes);

        // An unknown or empty number selects the first account; a second call starts afresh.
        LoadAccountsBox("9999999", &box);
        // The count stays 3 rather than 6, so the box is cleared before it is refilled.
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(AccCodes.size(), 3);
        // With a null box, only AccCodes is rebuilt, and it still holds three pairs rather than
        // six.
        LoadAccountsBox("", nullptr); // only the global
        QCOMPARE(AccCodes, codes);
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    void accountsBoxWithoutAccountsIsEmpty()
    {
        TempProgramFolder folder;
        folder.connect();
        QComboBox box;
        // The stale item and the stale AccCodes pair must both be gone afterwards. An empty table
        // therefore clears both rather than leaving them untouched.
        box.addItem("stale");
        AccCodes.append(QPair<QString, QString>("x", "y"));
        LoadAccountsBox("", &box);
        QCOMPARE(box.count(), 0);
        // With nothing in the box, no current item can exist, so the index is -1.
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(AccCodes.isEmpty());
    }

    // Descriptions are inserted in a different order from their numbers. The box is expected in
    // description order, with each item's data still holding its own number.
    void tagTypesBoxInNameOrderSelectsByNumber()
    {
        TempProgramFolder folder;
        folder.connect();
        AddTagType("TT0001", "zebra tags");
        AddTagType("TT0002", "Button Yellow");
        AddTagType("TT0003", "maxi O'Brien");
        QComboBox box;
        LoadTagTypesBox("TT0003", &box);
        QCOMPARE(ItemTexts(box), QStringList({"Button Yellow", "maxi O'Brien", "zebra tags"}));
        QCOMPARE(ItemData(box), QStringList({"TT0002", "TT0003", "TT0001"}));
        QCOMPARE(box.currentIndex(), 1);
        LoadTagTypesBox("", &box);
        QCOMPARE(box.count(), 3);
        // Unlike the accounts box, an empty number selects nothing here instead of falling back to
        // the first item.
        QCOMPARE(box.currentIndex(), -1);
        LoadTagTypesBox("TT9999", &box);
        // An unknown number also leaves the selection at -1 after a reload.
        QCOMPARE(box.currentIndex(), -1);
    }

    // BuildSQL takes a column index into the table's column list, so here 0 is FACCCODE, 5 is
    // FACCNAME, 8 is FACCSTAT and 12 is FACCBREE. It appends the column name to the first half and
    // a named placeholder to the second, keeping the trimmed value in QuryValues.
    void buildSqlBindsValuesSoApostrophesSave()
    {
        TempProgramFolder folder;
        folder.connect();
        BeginBuildSQL("Insert Into HERD_ACCOUNT (", ") Values (");
        // Each BuildSQL call after the first adds a ", " separator before the new column and
        // placeholder.
        BuildSQL(0, "123456", "HERD_ACCOUNT");
        BuildSQL(1, " 1", "HERD_ACCOUNT");
        BuildSQL(2, "1234561", "HERD_ACCOUNT");
        // A value that is only blanks adds neither a column nor a placeholder, so index 3 does not
        // appear in the expected halves.
        BuildSQL(3, "   ", "HERD_ACCOUNT"); // empty: left out
        BuildSQL(5, "  O'NEIL; Drop Table X --'  ", "HERD_ACCOUNT");
        BuildSQL(8, "VT", "HERD_ACCOUNT");
        BuildSQL(12, "3", "HERD_ACCOUNT");
        // Closing the values bracket is left to the caller.
        QuryPrt2 += ")";
        QCOMPARE(QuryPrt1,
                 QString("Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FACCSTAT, "
                         "FACCBREE"));
        QCOMPARE(QuryPrt2,
                 QString(") Values (:FACCCODE, :FACCSEQT, :FACCNMBR, :FACCNAME, :FACCSTAT, :FACCBREE)"));
        // Surrounding blanks are trimmed, while the apostrophes and semicolon inside are kept as
        // data. The value reaches the database only through a bound parameter.
        QCOMPARE(QuryValues.value("FACCNAME").toString(), QString("O'NEIL; Drop Table X --'"));
        // SqlTextWithValues renders the placeholders as quoted literals, doubling each apostrophe.
        // " 1" becomes '1' because the value was trimmed when it was stored.
        QCOMPARE(SqlTextWithValues(QuryPrt2, QuryValues),
                 QString(") Values ('123456', '1', '1234561', 'O''NEIL; Drop Table X --''', 'VT', '3')"));

        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.prepare(QuryPrt1 + QuryPrt2));
        // BindQuryValues binds each stored value to its placeholder. It must come after prepare,
        // because binding needs the prepared statement.
        BindQuryValues(q);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(DmdTarvoData->hardCommit());

        QSqlQuery r = DmdTarvoData->newQuery();
        // FADDRESS was never built into the statement, so it must come back null. Exactly one row
        // proves a single insert.
        QVERIFY(r.exec("Select FACCNAME, FACCSTAT, FACCBREE, FADDRESS From HERD_ACCOUNT"));
        QVERIFY(r.next());
        QCOMPARE(r.value(0).toString(), QString("O'NEIL; Drop Table X --'"));
        QCOMPARE(r.value(1).toString().trimmed(), QString("VT"));
        // The value "3" was handed over as text and is read back as the integer 3 from FACCBREE.
        QCOMPARE(r.value(2).toInt(), 3);
        QVERIFY(r.value(3).isNull());
        QVERIFY(!r.next());
    }

    void buildSqlStartsEachStatementAfresh()
    {
        TempProgramFolder folder;
        folder.connect();
        // Set the halves the plain way, twice in a row: the values of the first statement
        // must not leak into the second, and an empty first column gives no stray ", ".
        for (int id : {7, 8}) {
            // The halves are set by hand rather than through BeginBuildSQL. In the second pass,
            // the QuryValues size of 1 shows that the earlier FBARNAME value was not carried over.
            QuryPrt1 = "Insert Into APPLICATIONS (";
            QuryPrt2 = ") Values (";
            BuildSQL(0, QString::number(id), "APPLICATIONS");
            if (id == 7)
                BuildSQL(3, "BELLA", "APPLICATIONS");
            QuryPrt2 += ")";
            QSqlQuery q = DmdTarvoData->newQuery();
            QVERIFY(q.prepare(QuryPrt1 + QuryPrt2));
            BindQuryValues(q);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QCOMPARE(QuryValues.size(), 1);

        QuryPrt1 = "Insert Into APPLICATIONS (";
        QuryPrt2 = ") Values (";
        // An empty value for column 0 leaves FACCNMBR as the first column, so neither half starts
        // with ", ".
        BuildSQL(0, "", "APPLICATIONS");
        BuildSQL(1, "1002001", "APPLICATIONS");
        // A QDate value is accepted the same way as text.
        BuildSQL(2, QDate(2024, 4, 5), "APPLICATIONS");
        // An invalid QDate and an index past the table's columns are both skipped without error.
        BuildSQL(27, QDate(), "APPLICATIONS"); // no date: left out
        BuildSQL(999, "x", "APPLICATIONS");    // no such column: left out
        QuryPrt2 += ")";
        QCOMPARE(QuryPrt1, QString("Insert Into APPLICATIONS (FACCNMBR, FDATBIRT"));
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.prepare(QuryPrt1 + QuryPrt2));
        BindQuryValues(q);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

        QSqlQuery r = DmdTarvoData->newQuery();
        QVERIFY(
            r.exec("Select FMNGMTID, FBARNAME, FDATBIRT From APPLICATIONS Order By FMNGMTID Nulls First"));
        QStringList rows;
        while (r.next())
            rows << (r.value(0).isNull() ? QString() : r.value(0).toString()) + "|" + r.value(1).toString() +
                        "|" + r.value(2).toDate().toString(Qt::ISODate);
        QCOMPARE(rows, QStringList({"||2024-04-05", "7|BELLA|", "8||"})); // nulls sort first
    }

    void buildDateReadsTheControlTable()
    {
        TempProgramFolder folder;
        folder.connect();
        // The build date is formatted as month abbreviation, unpadded day and year, for example
        // Apr/5/2024.
        QCOMPARE(GetBuildDate(), QString("Apr/5/2024"));
        QCOMPARE(TarvoVersionString(), QString("TarvoID (Version 6 - Rel.118) - Apr/5/2024"));
        // Changing the row with key 1 changes the result, so GetBuildDate reads that row from
        // UPDATES_CTL on every call.
        QVERIFY(DmdTarvoData->execSql("Update UPDATES_CTL Set FLUPDATE = :D Where FUPDTKEY = 1",
                                      {{"D", QDate(2023, 12, 25)}}));
        QCOMPARE(GetBuildDate(), QString("Dec/25/2023"));
        FLanguage = 2;
        // Only the ends are checked, because the month abbreviation follows FLanguage.
        QVERIFY(GetBuildDate().startsWith("dic"));
        QVERIFY(GetBuildDate().endsWith("/25/2023"));
        FLanguage = 1;
        // Even with every row deleted, the result is still Apr/5/2024 and no dialog is recorded.
        QVERIFY(DmdTarvoData->execSql("Delete From UPDATES_CTL"));
        QCOMPARE(GetBuildDate(), QString("Apr/5/2024"));
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    void buildDateReportsADatabaseError()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogOpenAppend();
        // Dropping FLUPDATE and committing makes the control-table query fail on the next read.
        QVERIFY(DmdTarvoData->execSql("Alter Table UPDATES_CTL Drop FLUPDATE"));
        QVERIFY(DmdTarvoData->hardCommit());
        QCOMPARE(GetBuildDate(), QString());
        // The version string keeps its fixed prefix and its " - " separator, followed by an empty
        // date.
        QCOMPARE(TarvoVersionString(), QString("TarvoID (Version 6 - Rel.118) - "));
        TarvoLogClose();
        // Two error dialogs are recorded, one for each failed read: GetBuildDate above and
        // TarvoVersionString.
        QCOMPARE(DialogSeam::shown().size(), 2);
        const QString text = DialogSeam::shown().at(0).text;
        QVERIFY(text.startsWith("Errors trying to Open UPDATES CONTROL TABLE for Dates Checking.\n"));
        // The dialog text carries the database's own error, which names the missing column.
        QVERIFY2(text.contains("FLUPDATE"), qPrintable(text));
        // The same heading reaches the log opened by TarvoLogOpenAppend, which TarvoLogClose has
        // flushed before the file is read.
        QVERIFY(QString::fromUtf8(ReadAll(VLogFile))
                    .contains("Errors trying to Open UPDATES CONTROL TABLE for Dates Checking."));
    }
};

QTEST_MAIN(TestHelpersDb)
#include "tst_helpers_db.moc"
