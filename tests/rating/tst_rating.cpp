// Rating stored applications through the real engine: loading a row, the rules that ask the
// sire lists and the pending dams, the overall status, the duplicate check, the batch that
// stores each status, and `tarvoid-cli rate` over rows inserted straight into the database.
#include "TestSupport.h"
#include "accounts/Accounts.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoMessages.h"
#include "rating/ApplicationRating.h"
#include "rules/AccountState.h"
#include "rules/ApplicationRules.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "tags/TagAssignment.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {
const QString Herd = QStringLiteral("1234561 ");   // automatic names: prefix, calf ID, random female name
const QString ByHand = QStringLiteral("1234562 "); // names typed by hand, prefix "ACME"
const QDate Today = QDate::currentDate();

void Exec(const QString &sql, const QVariantMap &values = {})
{
    QSqlError error;
    if (!DmdTarvoData->execSql(sql, values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(sql + ": " + error.text()));
}

void AddAccount(int Sequence, int NameOpt, const QString &Prefix)
{
    THerdAccount a;
    a.AccCode = QStringLiteral("123456");
    a.AccSeqt = Sequence;
    a.AccNmbr = AccountNumber(a.AccCode, Sequence);
    a.AccName = QStringLiteral("O'NEIL FARMS");
    a.RegType = 1;
    a.NameOpt = NameOpt;
    a.NameParts = {1, 0, 6};
    a.Prefix = Prefix;
    a.IDOption = 4;
    a.TagAssn = 0;
    const TAccountStatement s = InsertAccountStatement(a);
    Exec(s.Sql, s.Values);
}

// A pending application of Herd with sound values; Columns override them (a null QVariant
// stores null).
void AddApp(int Mngmt, const QVariantMap &Columns = {})
{
    QVariantMap v{{"FACCNMBR", Herd},
                  {"FMNGMTID", Mngmt},
                  {"FDATBIRT", Today.addDays(-10)},
                  {"FCALFSEX", "F"},
                  {"FCOUNCOD", "USA"},
                  {"FREGSETS", "Y"},
                  {"FREGTYPE", 1},
                  {"FNUMCALV", 1},
                  {"FBREETYP", 0},
                  {"FSIREREG", "7HO8190"},
                  {"FACDAMID", "UNK"},
                  {"FDAMCTRY", "USA"},
                  {"FAMIDCOD", "123456788"},
                  {"FACCSETS", "Y"},
                  {"FIDOPTIO", 4},
                  {"FNAMSETS", "Y"},
                  {"FRANNAM3", "BELLA"},
                  {"FACCHIST", "N"},
                  {"FAPPISOK", 9}};
    for (auto it = Columns.begin(); it != Columns.end(); ++it)
        v.insert(it.key(), it.value());
    QStringList names, params;
    QVariantMap bound;
    for (auto it = v.begin(); it != v.end(); ++it) {
        names << it.key();
        params << ':' + it.key();
        bound.insert(it.key(), it.value());
    }
    Exec("Insert Into APPLICATIONS (" + names.join(", ") + ") Values (" + params.join(", ") + ")", bound);
}

QSqlRecord PendingRow(const QString &Account, int Mngmt)
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(RatingSelect("A.FACCNMBR = :A And A.FMNGMTID = :M And A.FACCHIST = 'N'"));
    q.bindValue(":A", Account);
    q.bindValue(":M", Mngmt);
    if (!q.exec() || !q.next())
        return {};
    return q.record();
}

int StoredStatus(const QString &Account, int Mngmt, const QString &Hist = "N")
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("Select FAPPISOK From APPLICATIONS Where FACCNMBR = :A And FMNGMTID = :M And FACCHIST = :H");
    q.bindValue(":A", Account);
    q.bindValue(":M", Mngmt);
    q.bindValue(":H", Hist);
    return q.exec() && q.next() ? q.value(0).toInt() : -100;
}

// The herd of most cases: two accounts, one sire, one pending dam (management ID 42).
void SeedHerd()
{
    AddAccount(1, 1, "ACME");
    AddAccount(2, 0, "ACME");
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) "
         "Values (7, 'HO', 8190, '007HO08190', '123456', 'USA', 'JOE', 'N')");
    Exec("Insert Into PENDING_DAMS (FMNGMTID, FACCNMBR, FDAMSUBM) Values (42, :A, 'N')", {{"A", Herd}});
}
} // namespace

class TestRating : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        FLanguage = 1;
        PictNeed = false;
    }

    // A new application's defaults; its texts stay those of the application before it.
    void resetAndLoad()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        AddApp(7, {{"FLEFTTAT", QVariant(QMetaType::fromType<int>())},
                   {"FDATISOK", "Y"},
                   {"FSERDATE", Today.addDays(-280)},
                   {"FCALFNAM", "  ACME 7 BELLA "},
                   {"FDATSUBM", QVariant(QMetaType::fromType<QDateTime>())}});
        LoadFromFields(PendingRow(Herd, 7));
        QCOMPARE(VMngmtId, QString("7"));
        QCOMPARE(VAccNmbr, Herd.trimmed());
        QCOMPARE(VCalfNam, QString("ACME 7 BELLA"));
        QVERIFY(VDatIsOK);
        QVERIFY(!VOpptSex);
        QCOMPARE(VSerDate, Today.addDays(-280));
        QVERIFY(!VPrevDat.isValid());
        QCOMPARE(VLeftTat, -1); // an empty tattoo is "none"
        QCOMPARE(VIDOptio, 4);

        VDatBirt = Today.addDays(-400);
        VRegType = 0;
        VNumCalv = 3;
        VIDOptio = 1;
        VPedReqt = 0;
        VSerDate = Today;
        ResetAppFields();
        QCOMPARE(VDatBirt, Today);
        QCOMPARE(VRegType, 1);
        QCOMPARE(VNumCalv, 1);
        QCOMPARE(VPedReqt, 2);
        QCOMPARE(VIDOptio, 4);
        QVERIFY(!VSerDate.isValid());
        QVERIFY(!VDatIsOK);
        QCOMPARE(VCounCod, QString("USA"));
        QCOMPARE(VAttType, QString("N"));
        QCOMPARE(VMngmtId, QString("7")); // texts are the caller's
        QCOMPARE(VCalfNam, QString("ACME 7 BELLA"));
    }

    // The batch: statuses stored, submitted rows untouched, the automatic name derived, a
    // hand-typed name kept, and the current account given back.
    void batchRatesAndStores()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        AddApp(42);                                                      // sound
        AddApp(43, {{"FNAMSETS", "N"}, {"FCALFNAM", "BULL"}});           // the word BULL
        AddApp(44, {{"FDATBIRT", Today.addDays(1)}});                    // born tomorrow
        AddApp(45, {{"FACDAMID", "CM42"}});                              // a pending dam
        AddApp(46, {{"FACDAMID", "CM99"}});                              // no such pending dam
        AddApp(47, {{"FACCSETS", "N"}, {"FIDOPTIO", 4}});                // own tag option, no tag type
        AddApp(48, {{"FACDAMID", "USA12345678"}});                       // not a number: no look-up
        AddApp(49, {{"FBARNAME", "SAL,LY"}});                            // breaks the record apart
        AddApp(42, {{"FACCHIST", "Y"}, {"FDATBIRT", Today.addDays(5)}}); // submitted: never rated
        AddApp(50, {{"FACCNMBR", ByHand}, {"FCALFNAM", "DAISY"}});       // typed by hand
        AddApp(51, {{"FACCNMBR", ByHand}, {"FCALFNAM", "ACME DAISY"}});

        LoadSomeAccountValues(ByHand); // the account the user works with
        QMap<QString, TRating> ratings;
        QMap<QString, QString> names;
        const TRatingRun run = RatePendingApplications(QString(), [&](const TAppRow &row, const TRating &r) {
            const QString key = row.Text(TAppRow::Slot("FACCNMBR")) + '/' + row.Value("FMNGMTID").toString();
            ratings.insert(key, r);
            names.insert(key, TFullNam);
        });
        QCOMPARE(run.Rated, 10);
        QCOMPARE(run.Failed, 0);
        QVERIFY(!run.SelectFailed);
        QVERIFY2(run.Errors.isEmpty(), qPrintable(run.Errors.join('\n')));

        const QString h = Herd.trimmed() + '/';
        QCOMPARE(names[h + "42"], QString("ACME 42 BELLA"));
        QCOMPARE(ratings[h + "42"].Status, 0);
        QCOMPARE(ratings[h + "43"].Status, 1);
        QCOMPARE(ratings[h + "43"].Results[6], 4);
        QCOMPARE(ratings[h + "44"].Levels[2], 1);
        QCOMPARE(ratings[h + "45"].Levels[8], 0);
        QCOMPARE(ratings[h + "46"].Results[8], 5);
        QCOMPARE(ratings[h + "46"].Status, 1);
        QCOMPARE(ratings[h + "47"].Status, 3);
        QCOMPARE(ratings[h + "48"].Results[8], 8);
        QCOMPARE(ratings[h + "49"].Levels[3], 1);
        QCOMPARE(ratings[h + "49"].Status, 1);
        const QString b = ByHand.trimmed() + '/';
        QCOMPARE(names[b + "50"], QString("DAISY")); // not the prefix alone
        QCOMPARE(names[b + "51"], QString("ACME DAISY"));
        QCOMPARE(ratings[b + "50"].Status, 0);

        const QList<std::pair<int, int>> stored{{42, 0}, {43, 1}, {44, 1}, {45, 0},
                                                {46, 1}, {47, 3}, {48, 1}, {49, 1}};
        for (const auto &[mngmt, status] : stored)
            QCOMPARE(StoredStatus(Herd, mngmt), status);
        QCOMPARE(StoredStatus(Herd, 42, "Y"), 9);
        QCOMPARE(StoredStatus(ByHand, 50), 0);
        QCOMPARE(run.Counts[0], 4);
        QCOMPARE(run.Counts[1], 5);
        QCOMPARE(run.Counts[3], 1);

        // The current account is the one loaded before the run.
        QCOMPARE(NameOptn, 0);
        QCOMPARE(NamePref, QString("ACME"));

        // One account only.
        const TRatingRun one = RatePendingApplications(ByHand.trimmed());
        QCOMPARE(one.Rated, 2);
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // Rows are stored many per statement: every row of several full batches and a part batch
    // gets its own status, and a row the database refuses in the middle of a batch is reported
    // on its own while the rest of its batch is stored.
    void batchesStoreEveryRowAndReportTheRefusedOne()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        const int rows = 300;
        for (int mngmt = 1; mngmt <= rows; ++mngmt)
            AddApp(mngmt, mngmt % 7 ? QVariantMap{} : QVariantMap{{"FDATBIRT", Today.addDays(1)}});
        Exec("Create Exception E_REFUSED 'refused by the test'");
        Exec("Create Trigger T_REFUSE For APPLICATIONS Before Update As Begin If (New.FMNGMTID = 150 And "
             "New.FAPPISOK Is Distinct From Old.FAPPISOK) Then Exception E_REFUSED; End");

        const TRatingRun run = RatePendingApplications(QString());
        QCOMPARE(run.Rated, rows);
        QCOMPARE(run.Failed, 1);
        QCOMPARE(run.Errors.size(), 1);
        QVERIFY2(run.Errors[0].contains("(U.Q.)") && run.Errors[0].contains("refused by the test"),
                 qPrintable(run.Errors[0]));
        for (int mngmt = 1; mngmt <= rows; ++mngmt)
            QCOMPARE(StoredStatus(Herd, mngmt), mngmt == 150 ? 9 : mngmt % 7 ? 0 : 1);
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // The overall status from the levels, the attachment need and the tag data.
    void applicationLevel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("tagOption");
        QTest::addColumn<int>("idOption");
        QTest::addColumn<bool>("orderTags");
        QTest::addColumn<bool>("useAccSets");
        QTest::addColumn<int>("warnings"); // ErrApp10 and ErrApp07 at this level
        QTest::addColumn<bool>("pictNeed");
        QTest::addColumn<int>("status");
        QTest::newRow("warnings only, no custom tags") << "" << 0 << 4 << false << true << 2 << false << 0;
        QTest::newRow("blocking level") << "" << 0 << 4 << false << true << 1 << false << 1;
        QTest::newRow("groups, no tag type") << "" << 2 << 4 << false << true << 0 << false << 3;
        QTest::newRow("own option 4, no tag type") << "" << 0 << 4 << false << false << 0 << false << 3;
        QTest::newRow("own option 1, ordered anyway") << "" << 0 << 1 << true << false << 0 << false << 3;
        QTest::newRow("own option 1") << "" << 0 << 1 << false << false << 0 << false << 0;
        QTest::newRow("own option 5 with a type") << "TT0001" << 0 << 5 << false << false << 0 << false << 0;
        QTest::newRow("pictures missing") << "" << 0 << 4 << false << true << 0 << true << 1;
    }
    void applicationLevel()
    {
        QFETCH(QString, type);
        QFETCH(int, tagOption);
        QFETCH(int, idOption);
        QFETCH(bool, orderTags);
        QFETCH(bool, useAccSets);
        QFETCH(int, warnings);
        QFETCH(bool, pictNeed);
        QFETCH(int, status);
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        ClearErrorLevels();
        ErrApp10 = ErrApp07 = warnings;
        PictNeed = pictNeed;
        QCOMPARE(ApplicationLevel(type, tagOption, idOption, orderTags, useAccSets), status);
    }

    // A national ID that the tag series gives another management ID is a warning: the status
    // stays OK (a tag used out of order is still submitted), the level and message stay.
    void seriesMismatchWarns()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        Exec("Update HERD_ACCOUNT Set FTAGSERS = 2 Where FACCNMBR = :A", {{"A", Herd}});
        Exec("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
             "FISACTIV) Values ('TS0001', 'OWN', :A, 100, 199, 123456788, :E, 'Y')",
             {{"A", Herd}, {"E", AmericanIDOffset(123456788, 99)}});
        AddApp(150, {{"FAMIDCOD", "123456788"}}); // the series gives it to management ID 100
        AddApp(160, {{"FAMIDCOD", QString::number(AmericanIDOffset(123456788, 60))}}); // its own
        QMap<int, TRating> ratings;
        const TRatingRun run = RatePendingApplications(QString(), [&](const TAppRow &row, const TRating &r) {
            ratings.insert(row.Value("FMNGMTID").toInt(), r);
        });
        QVERIFY2(run.Errors.isEmpty(), qPrintable(run.Errors.join('\n')));
        QCOMPARE(ratings[150].Levels[5], 2);
        QCOMPARE(ratings[150].Status, 0);
        QCOMPARE(ratings[160].Levels[5], 0);
        QCOMPARE(StoredStatus(Herd, 150), 0);
        QCOMPARE(NationalIDMessage(2),
                 QString("INCOMPLETE: This ID not associated with this Herd Mgmt # in Tag Series."));

        ClearErrorLevels();
        ErrApp05 = 2;
        QCOMPARE(ApplicationLevel(QString(), 0, 4, false, true), 0);
        ErrApp05 = 1;
        QCOMPARE(ApplicationLevel(QString(), 0, 4, false, true), 1);
        ErrApp05 = 4;
        QCOMPARE(ApplicationLevel(QString(), 0, 4, false, true), 1);
    }

    // A tag type whose custom texts hold a comma or a line break would break the submission
    // record apart: its applications are incomplete and told which type to correct.
    void tagTypeTextsThatBreakTheRecord()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        for (const auto &[code, name, text] :
             QList<std::tuple<QString, QString, QString>>{{"TT0001", "SMITH TAGS", "SMITH, JR"},
                                                          {"TT0002", "LINE TAGS", "SMITH\nJR"},
                                                          {"TT0003", "PLAIN TAGS", "SMITH JR"}})
            Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, "
                 "FTAGCOUN, "
                 "FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2, FCUSTXT1) Values (:C, :D, 4, 1, 4, 1, 0, -1, -1, "
                 "-1, -1, "
                 ":T)",
                 {{"C", code}, {"D", name}, {"T", text}});
        AddApp(61, {{"FACCSETS", "N"}, {"FTYPNMBR", "TT0001"}});
        AddApp(62, {{"FACCSETS", "N"}, {"FTYPNMBR", "TT0002"}});
        AddApp(63, {{"FACCSETS", "N"}, {"FTYPNMBR", "TT0003"}});
        QMap<int, int> status;
        QMap<int, QString> message;
        const TRatingRun run = RatePendingApplications(QString(), [&](const TAppRow &row, const TRating &r) {
            status.insert(row.Value("FMNGMTID").toInt(), r.Status);
            message.insert(row.Value("FMNGMTID").toInt(), TagTypeTextsMessage(TTypNmbr));
        });
        QVERIFY2(run.Errors.isEmpty(), qPrintable(run.Errors.join('\n')));
        QCOMPARE(status, (QMap<int, int>{{61, 1}, {62, 1}, {63, 0}}));
        QCOMPARE(message[61],
                 QString("INCOMPLETE: The custom texts of the tag type \"SMITH TAGS\" hold a comma "
                         "or a line break. Please correct them on the Tag Types screen."));
        QCOMPARE(message[63], QString());
        QCOMPARE(StoredStatus(Herd, 61), 1);
        QCOMPARE(StoredStatus(Herd, 63), 0);
    }

    // A pending (account, management ID) pair is unique whatever the IDs; a failed question
    // is an answer the caller must not save on.
    void duplicates()
    {
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        QVERIFY(data);
        SeedHerd();
        AddApp(42, {{"FAMIDCOD", "123456788"}});
        AddApp(43, {{"FACCHIST", "Y"}});
        bool failed = true;
        QVERIFY(IsDuplicatedApplication("42", Herd.trimmed(), "840003123456789", QString(), true, &failed));
        QVERIFY(!failed);
        QVERIFY(IsDuplicatedApplication("00042", Herd, QString(), QString(), false));
        QVERIFY(!IsDuplicatedApplication("43", Herd, QString(), QString(), false)); // submitted only
        QVERIFY(!IsDuplicatedApplication("42", ByHand, QString(), QString(), false));
        QVERIFY(DialogSeam::shown().isEmpty());

        data->disconnect();
        QVERIFY(IsDuplicatedApplication("44", Herd, QString(), QString(), false, &failed));
        QVERIFY(failed);
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown()[0].text.startsWith(
            "Errors trying to Open APPLICATIONS TABLE for Duplicates Checking.\n"));
    }

    // The dam rule looks up numbers only: text never reaches the database.
    void damLookups()
    {
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        QVERIFY(data);
        SeedHerd();
        TAccNmbr = Herd.trimmed();
        TRegType = 1;
        TDamCtry = "USA";
        QCOMPARE(DamIDLevel("CM42"), 0);
        QCOMPARE(TAccNmbr, Herd); // padded to eight characters
        QCOMPARE(DamIDLevel("42"), 6);
        QCOMPARE(ErrApp08, 1);
        TAccNmbr = ByHand;
        QCOMPARE(DamIDLevel("CM42"), 5); // another account's dam

        data->disconnect();
        QCOMPARE(DamIDLevel("CMABC"), 5);
        QCOMPARE(DamIDLevel("USA12345678"), 8);
        QVERIFY(DialogSeam::shown().isEmpty());
        DamIDLevel("CM42");
        QCOMPARE(DialogSeam::shown().size(), 1);
        QVERIFY(DialogSeam::shown()[0].text.startsWith(
            "Errors trying to Open PENDING DAMS TABLE for Testing ID Level."));
    }

    // The sire rules through the sire lists, and the trace lines they leave.
    void sireRules()
    {
        TempProgramFolder folder;
        QVERIFY(folder.connect());
        SeedHerd();
        LoadReferenceArrays();
        TTypNmbr.clear();
        NameOptn = 0;
        QCOMPARE(SireIDDiagnostic("7HO8190", nullptr, nullptr, true), 0);
        QCOMPARE(SireIDDiagnostic("UNK", nullptr, nullptr, true), 1);
        QCOMPARE(ErrApp07, 2);
        QCOMPARE(SireIDDiagnostic("12345", nullptr, nullptr, true), 7); // part of registration 123456
        QCOMPARE(SireIDDiagnostic("7HO5555", nullptr, nullptr, true), 8);
        QCOMPARE(ErrApp07, 2);
        TBreeTyp = 0;
        ErrApp10 = 2;
        QCOMPARE(PrevSireIDDiagnostic("7HO5555", nullptr, nullptr, 1), 4);
        QCOMPARE(ErrApp11, 2);
        QCOMPARE(PrevSireIDDiagnostic("", nullptr, nullptr, 1), 2);
        QCOMPARE(ErrApp11, 1);
    }

    // `tarvoid-cli rate`: one line per pending application and the counts.
    void commandLine()
    {
        TempProgramFolder folder;
        TDmdTarvoData *data = folder.connect();
        QVERIFY(data);
        SeedHerd();
        AddApp(42);
        AddApp(43, {{"FNAMSETS", "N"}, {"FCALFNAM", "O'BRIEN"}});
        AddApp(47, {{"FACCSETS", "N"}});
        AddApp(50, {{"FACCNMBR", ByHand}, {"FCALFNAM", "DAISY"}});
        data->disconnect();

        QProcess p;
        p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"rate", "--account", Herd.trimmed()});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(
            out,
            QString("1234561\t42\tOK\n"
                    "1234561\t43\tINCOMPLETE\tErrApp06=1 INCOMPLETE: CANNOT use APOSTROPHES in the Name.\n"
                    "1234561\t47\tNO TAG\n"
                    "TOTAL 3\tOK 1\tINCOMPLETE 1\tNO TAG 1\n"));

        QVERIFY(folder.connect());
        QCOMPARE(StoredStatus(Herd, 43), 1);
        QCOMPARE(StoredStatus(ByHand, 50), 9); // another account: not rated
        DmdTarvoData->disconnect();

        QProcess bad;
        bad.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), {"rate", "--account"});
        QVERIFY(bad.waitForFinished(60000));
        QCOMPARE(bad.exitCode(), 1);
        QVERIFY(QString::fromUtf8(bad.readAllStandardError()).contains("usage: tarvoid-cli rate"));
    }
};

QTEST_MAIN(TestRating)
#include "tst_rating.moc"
