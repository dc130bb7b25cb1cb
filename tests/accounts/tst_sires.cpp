// The sire rules over the real database: resolving a typed code to one sire, the export text,
// the look-ups of entry and editor, the master-list preparation of a new sire, the chooser for
// a registration held under several NAAB codes, and the grid model's search and order checked
// against the engine's own CONTAINING and ORDER BY.

#include "ManyNaabsForm.h"
#include "NewServiceSireForm.h"
#include "Sires.h"
#include "TarvoDataModule.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

namespace {
// "naab|reg|country|short|long|user" into USER_SIRES (or MASTER_SIRES); empty parts are null.
void AddSire(const QString &table, const QString &row)
{
    const QStringList p = row.split('|');
    QVariantMap v;
    const auto val = [&p](int i) {
        return i < p.size() && !p[i].isEmpty() ? QVariant(p[i]) : QVariant(QMetaType::fromType<QString>());
    };
    const QString naab = p.value(0);
    v["STUD"] = naab.size() == 10 ? QVariant(naab.left(3).toInt()) : QVariant(QMetaType::fromType<int>());
    v["BREE"] = naab.size() == 10 ? QVariant(naab.mid(3, 2)) : QVariant("HO");
    v["CODE"] = naab.size() == 10 ? QVariant(naab.mid(5).toInt()) : QVariant(QMetaType::fromType<int>());
    v["NAAB"] = val(0);
    v["REGN"] = val(1);
    v["COUN"] = val(2);
    v["SHOR"] = val(3);
    v["LONG"] = val(4);
    v["USER"] = val(5);
    QString sql =
        "Insert Into " + table +
        " (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, FLONNAME, FUSENAME";
    sql += table == "USER_SIRES"
               ? ", FTRANSFR) Values (:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, :LONG, "
                 ":USER, 'N')"
               : ") Values (:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, :LONG, :USER)";
    QSqlError error;
    if (!DmdTarvoData->execSql(sql, v, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable("cannot add sire " + row + ": " + error.text()));
}

int Count(const QString &sql, const QVariantMap &values = {})
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare(sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(':' + it.key(), it.value());
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

QStringList ErrorsShown()
{
    QStringList out;
    for (const auto &s : DialogSeam::shown())
        if (s.kind == DialogSeam::Kind::Error)
            out << s.text;
    return out;
}

// Runs Act while the first modal TFrmManyNaabs that opens is answered by Answer (which gets
// its list and returns the row to click, or -1 to close it unanswered). Returns the entries
// it showed ("" when no chooser opened).
QStringList WithChooser(const std::function<void()> &Act, const std::function<int(QListWidget *)> &Answer)
{
    QStringList entries;
    QString title;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<TFrmManyNaabs *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        poll.stop();
        QListWidget *list = chooser->List();
        title = chooser->findChild<QGroupBox *>("grpRegistration")->title();
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        const int row = Answer(list);
        if (row < 0) {
            chooser->reject();
            return;
        }
        QListWidgetItem *item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    });
    poll.start();
    Act();
    poll.stop();
    if (!title.isEmpty())
        entries.prepend(title);
    return entries;
}
} // namespace

class TestSires : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadASire_data();
    void loadASire();
    void loadASireTakesTheSameSireEveryTime();
    void getSireInfo_data();
    void getSireInfo();
    void countsAndFinds();
    void findKeyFromSiresPrefersTheNaabCode();
    void addNewSireFromTheMasterList();
    void chooserForSeveralNaabCodes();
    void searchMatchesTheEngine_data();
    void searchMatchesTheEngine();
    void orderAndPages();

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestSires::init()
{
    SetNaabChooser(TFrmManyNaabs::Ask); // as the main window installs it
    m_folder = std::make_unique<TempProgramFolder>();
    m_folder->connect();
    TarvoLogOpenAppend();
    DialogSeam::setEnabled(true);
    DialogSeam::clear();
    LoadReferenceArrays();
    InvalidateMasterSireIndex();
    IsNaab = false;
    ItIsSire = false;
    // A small user list.
    AddSire("USER_SIRES", "007HO08190|123456|USA|BOLT|BOLT LONG|MY BOLT");
    AddSire("USER_SIRES", "|3123456789|USA|ISO SIRE||");
    AddSire("USER_SIRES", "011HO00001||USA|NAAB ONLY||");
}

void TestSires::cleanup()
{
    TarvoLogClose();
    m_folder.reset();
    DialogSeam::setEnabled(false);
}

void TestSires::loadASire_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("user"); // UseNam afterwards

    QTest::newRow("short NAAB form") << "7H8190"
                                     << "007HO08190" << true
                                     << "NAAB: 007HO08190 -- Reg: 123456 \nShort: BOLT -- Breed Code: HO\n"
                                        "Long: BOLT LONG\nUser: MY BOLT\n"
                                     << "MY BOLT";
    QTest::newRow("registration") << "123456"
                                  << "007HO08190" << true << ""
                                  << "MY BOLT";
    QTest::newRow("ISO identifier") << "840003123456789"
                                    << "3123456789" << true << ""
                                    << "";
    QTest::newRow("NAAB code alone") << "11HO1"
                                     << "011HO00001" << true << ""
                                     << "";
    QTest::newRow("empty") << ""
                           << "" << false << "(None Selected)"
                           << "";
    QTest::newRow("unknown sire") << "UNK"
                                  << "UNK" << false << "(Sire Unknown)"
                                  << "";
    // The master list: one row counts, without its user name.
    QTest::newRow("one master row")
        << "1AY1368"
        << "001AY01368" << true
        << "NAAB: 001AY01368 -- Reg: 458841570 \nShort: REKREL -- Breed Code: AY\n"
           "Long: BEAUSOL REKREL\n"
        << "";
    QTest::newRow("two master rows") << "13461651"
                                     << "13461651" << false << "(Sire Unidentified)"
                                     << "";
    QTest::newRow("nowhere") << "999HO99999"
                             << "999HO99999" << false << "(Sire Unidentified)"
                             << "";
}

void TestSires::loadASire()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, label);
    QFETCH(QString, user);
    UseNam = "STALE";
    QString text;
    QCOMPARE(LoadASire(code, &text), key);
    QCOMPARE(SirFound, found);
    if (!label.isEmpty())
        QCOMPARE(text, label);
    QCOMPARE(UseNam, user);
    if (!found)
        QVERIFY(CodStr.isEmpty() && RegStr.isEmpty() && ShoNam.isEmpty());
    QVERIFY(ErrorsShown().isEmpty());
}

void TestSires::loadASireTakesTheSameSireEveryTime()
{
    // One registration under two NAAB codes and once without: the code itself wins, then the
    // lowest NAAB code, whatever order the rows were stored in.
    AddSire("USER_SIRES", "200HO00002|555555555|USA|SECOND||");
    AddSire("USER_SIRES", "|555555555|USA|NO CODE||");
    AddSire("USER_SIRES", "100HO00001|555555555|USA|FIRST||");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(LoadASire("555555555"), QString("100HO00001"));
        QCOMPARE(ShoNam, QString("FIRST"));
    }
    QCOMPARE(LoadASire("200HO2"), QString("200HO00002"));
    QCOMPARE(ShoNam, QString("SECOND"));
    QVERIFY(DmdTarvoData->execSql("Delete From USER_SIRES Where FREGNAAB = '100HO00001'"));
    QCOMPARE(LoadASire("555555555"), QString("200HO00002"));
}

void TestSires::getSireInfo_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("nameOnly");
    QTest::addColumn<QString>("expected");

    QTest::newRow("registration and NAAB") << "7H8190" << false << "HOUSA      123456,007HO08190";
    QTest::newRow("NAAB only") << "011HO00001" << false << ",011HO00001";
    QTest::newRow("registration only") << "3123456789" << false << "HOUSA  3123456789,";
    QTest::newRow("unknown") << "UNK" << false << "UNK,";
    QTest::newRow("not found") << "999HO99999" << false << "";
    QTest::newRow("empty") << "" << false << ",";
    QTest::newRow("user name") << "123456" << true << "MY BOLT";
    QTest::newRow("short name without user name") << "11HO1" << true << "NAAB ONLY";
    QTest::newRow("empty name") << "" << true << "";
}

void TestSires::getSireInfo()
{
    QFETCH(QString, code);
    QFETCH(bool, nameOnly);
    QFETCH(QString, expected);
    QCOMPARE(GetSireInfo(code, false, nameOnly), expected);

    // With the is-the-sire flag the application's sire values follow.
    VRegStrg = VSireCty = VShoName = VUseName = "STALE";
    GetSireInfo(code, true, nameOnly);
    if (code.isEmpty()) {
        QCOMPARE(VRegStrg, QString("STALE"));
    } else {
        QCOMPARE(VRegStrg, RegStr);
        QCOMPARE(VShoName, ShoNam);
        QCOMPARE(VUseName, UseNam);
        QCOMPARE(VSireCty, SirCty);
    }
}

void TestSires::countsAndFinds()
{
    // Containing: "7H8190" expands to 007HO08190; the plain text is only in the registration.
    QCOMPARE(GetSireCount("7H8190", "USER_SIRES"), 1);
    QCOMPARE(GetSireCountContaining("7H8190", "USER_SIRES"), 0);
    QCOMPARE(GetSireCountContaining("HO0", "USER_SIRES"), 2);
    QCOMPARE(GetSireCountContaining("ho0", "USER_SIRES"), 2); // case does not matter
    QCOMPARE(GetSireCountContaining("13461651", "MASTER_SIRES"), 2);
    QVERIFY(FoundSire("7H8190", "USER_SIRES"));
    QVERIFY(FoundSire("3123456789", "USER_SIRES"));
    QVERIFY(!FoundSire("312345678", "USER_SIRES")); // "=" is exact
    QVERIFY(HasMultipleSireOrSireWithPartialId("2345"));
    QVERIFY(!HasMultipleSireOrSireWithPartialId("ZZZZ"));
    QCOMPARE(MoreThanOne("198254155", "MASTER_SIRES"), 3);
    QCOMPARE(MoreThanOne("123456", "USER_SIRES"), 1);

    // The same sire in both lists, and one whose registration differs.
    AddSire("USER_SIRES", "014HO10859|13461651|USA|JEBEN||");
    AddSire("USER_SIRES", "094HO00547|999|USA|JEBEN||");
    QVERIFY(IsSameSireInUserAndMasterList("14HO10859"));
    QVERIFY(!IsSameSireInUserAndMasterList("94HO547"));
    QVERIFY(!IsSameSireInUserAndMasterList("7H8190"));

    // Text is a value, never SQL; a code longer than the columns matches nothing.
    QVERIFY(!FoundSire("O'NEIL", "USER_SIRES"));
    QCOMPARE(GetSireCountContaining("X' OR ''='", "MASTER_SIRES"), 0);
    QCOMPARE(GetSireCount("1234567890123456789", "MASTER_SIRES"), 0);
    QVERIFY(!FoundSire("1234567890123456789", "MASTER_SIRES"));
    QCOMPARE(LoadASire("1234567890123456789"), QString("1234567890123456789"));
    QVERIFY(ErrorsShown().isEmpty());
}

void TestSires::findKeyFromSiresPrefersTheNaabCode()
{
    AddSire("USER_SIRES", "200HO00002|777777777|USA|A||");
    AddSire("USER_SIRES", "100HO00001|777777777|USA|B||");
    AddSire("USER_SIRES", "300JE00003|888888888|USA|C||");

    // By registration or NAAB code: the row with the NAAB code itself comes first.
    QVERIFY(FindKeyFromSires("200HO2", "777777777"));
    QCOMPARE(RegNaab, QString("200HO00002"));
    QCOMPARE(NaabCode, QString("200HO00002"));
    QCOMPARE(RegsCode, QString("777777777"));
    // A new code for the registration finds a sire with another code.
    QVERIFY(FindKeyFromSires("400HO00004", "777777777"));
    QCOMPARE(NaabCode, QString("100HO00001"));
    // A 15-character registration loses its country code and leading zeros.
    QVERIFY(FindKeyFromSires("", "840000777777777"));
    QCOMPARE(RegNumb, QString("777777777"));
    // By NAAB code alone.
    IsNaab = true;
    QVERIFY(!FindKeyFromSires("400HO00004", "777777777"));
    QVERIFY(NaabCode.isEmpty() && RegsCode.isEmpty());
    QVERIFY(FindKeyFromSires("300JE3", ""));
    IsNaab = false;
    QCOMPARE(BreeCode, QString("JE"));
    // The service sire's breed for the entry screen.
    SireBred.clear();
    ItIsSire = true;
    QVERIFY(FindKeyFromSires("300JE3", "888888888"));
    QCOMPARE(SireBred, QString("JE"));
    ItIsSire = false;
    QVERIFY(!FindKeyFromSires("", ""));
}

void TestSires::addNewSireFromTheMasterList()
{
    TranSire = false;
    IsDone = false;
    TFrmNewSire::VNewRecd = false;
    AddNewSire("1AY1373", "169416586");
    QVERIFY(TranSire);
    QVERIFY(IsDone);
    QVERIFY(TFrmNewSire::VNewRecd);
    QCOMPARE(SireFile, QString("MASTER_SIRES"));
    QCOMPARE(RegNaab, QString("001AY01373"));
    QCOMPARE(Prefix, QString("1"));
    QCOMPARE(PostFix, QString("1373"));
    QCOMPARE(Breed, QString("AY"));
    QCOMPARE(ShorName, QString("GRARRIM"));
    QCOMPARE(LongName, QString("OTTERRIDGE GRARRIM-P"));

    // Not in the master list: the typed values with the defaults, nothing from the master.
    AddNewSire("555HO12345", "276000000123456");
    QVERIFY(!TranSire);
    QCOMPARE(RegNumb, QString("123456"));
    QCOMPARE(CounCode, QString("276"));
    QCOMPARE(Country, QString("276"));
    QCOMPARE(Breed, QString("HO"));
    QVERIFY(ShorName.isEmpty() && Prefix.isEmpty());
}

void TestSires::chooserForSeveralNaabCodes()
{
    AddSire("USER_SIRES", "021HO00400|123586443|USA|TWO A||");
    AddSire("USER_SIRES", "011HO00300|123586443|USA|TWO B||");
    SireFile = "USER_SIRES";

    // The typed code is not among them: the chooser lists both and the new code.
    RegNumb = "123586443";
    RegNaab = "099HO00999";
    QStringList shown = WithChooser([] { CheckMultiNaabSires(); }, [](QListWidget *) { return 1; });
    QCOMPARE(shown, QStringList({"Registration Number: 123586443", "011HO00300", "021HO00400",
                                 "NEW NAAB CODE: 099HO00999"}));
    QCOMPARE(RegNaab, QString("021HO00400"));
    QVERIFY(!IsInIt);

    RegNaab = "099HO00999";
    WithChooser([] { CheckMultiNaabSires(); }, [](QListWidget *list) { return list->count() - 1; });
    QCOMPARE(RegNaab, QString("099HO00999"));

    // Closed without a choice: the code stays.
    WithChooser([] { CheckMultiNaabSires(); }, [](QListWidget *) { return -1; });
    QCOMPARE(RegNaab, QString("099HO00999"));

    // Among them already: no question.
    RegNaab = "011HO00300";
    shown = WithChooser([] { CheckMultiNaabSires(); }, [](QListWidget *) { return 0; });
    QVERIFY(shown.isEmpty());
    QVERIFY(IsInIt);

    // One row only: no question either (the master list holds 458841570 once).
    SireFile = "MASTER_SIRES";
    RegNumb = "458841570";
    RegNaab = "";
    shown = WithChooser([] { CheckMultiNaabSires(); }, [](QListWidget *) { return 0; });
    QVERIFY(shown.isEmpty());
}

void TestSires::searchMatchesTheEngine_data()
{
    QTest::addColumn<int>("searchIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("some"); // whether the delivered list (and the sire added here) has matches

    QTest::newRow("NAAB part") << int(TSireSearchIn::NaabOrRegistration) << "HO01"
                               << "" << true;
    QTest::newRow("registration part") << int(TSireSearchIn::NaabOrRegistration) << "3063"
                                       << "" << true;
    QTest::newRow("lower case") << int(TSireSearchIn::NaabOrRegistration) << "je0"
                                << "" << true;
    QTest::newRow("short name") << int(TSireSearchIn::ShortName) << "AR"
                                << "FSHONAME" << true;
    QTest::newRow("long name") << int(TSireSearchIn::LongName) << "ridge"
                               << "FLONNAME" << true;
    QTest::newRow("user name") << int(TSireSearchIn::UserName) << "BR"
                               << "FUSENAME" << true;
    QTest::newRow("apostrophe") << int(TSireSearchIn::LongName) << "O'N"
                                << "FLONNAME" << true;
    QTest::newRow("nothing") << int(TSireSearchIn::ShortName) << "QQQQ"
                             << "FSHONAME" << false;
}

void TestSires::searchMatchesTheEngine()
{
    QFETCH(int, searchIn);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(bool, some);
    AddSire("MASTER_SIRES", "777HO07777|840003000777777|USA|PRIDE|O'NEIL PRIDE|");
    InvalidateMasterSireIndex();
    TSireListModel model("MASTER_SIRES");
    TSireListQuery query;
    query.Text = text;
    query.SearchIn = TSireSearchIn(searchIn);
    QVERIFY(model.ExecuteQuery(query));

    const QString where =
        column.isEmpty() ? "FREGNAAB Containing :T Or FREGNUMB Containing :T2" : column + " Containing :T";
    QVariantMap values{{"T", text}};
    if (column.isEmpty())
        values.insert("T2", text);
    const int expected = Count("Select Count(*) From MASTER_SIRES Where " + where, values);
    QCOMPARE(expected > 0, some);
    QCOMPARE(model.MatchCount(), expected);
    QCOMPARE(model.rowCount(), std::min(expected, int(TSireListModel::PageSize)));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString hay = column.isEmpty() ? model.Naab(row) + '|' + model.Registration(row) : QString();
        if (!hay.isEmpty())
            QVERIFY2(hay.contains(text, Qt::CaseInsensitive), qPrintable(hay));
    }
}

void TestSires::orderAndPages()
{
    TSireListModel model("MASTER_SIRES");
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Everything, by NAAB code: the engine's order, handed out a page at a time.
    QVERIFY(model.ExecuteQuery({}));
    QCOMPARE(model.MatchCount(), 3000);
    QCOMPARE(model.rowCount(), int(TSireListModel::PageSize));
    QVERIFY(model.canFetchMore());
    QSqlQuery q = DmdTarvoData->newQuery();
    QVERIFY(q.exec("Select First 400 FREGNAAB From MASTER_SIRES Order by FREGNAAB"));
    model.fetchMore();
    QCOMPARE(model.rowCount(), 2 * int(TSireListModel::PageSize));
    QCOMPARE(inserted.count(), 1);
    for (int row = 0; q.next(); ++row)
        QCOMPARE(model.Naab(row), q.value(0).toString().trimmed());

    // Descending registration.
    TSireListQuery query;
    query.SortBy = TSireSortBy::Registration;
    query.Descending = true;
    QVERIFY(model.ExecuteQuery(query));
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY(model.Registration(row - 1) >= model.Registration(row));

    // "By Long Names" while short names are shown orders by the short names shown.
    query = {};
    query.SortBy = TSireSortBy::LongNames;
    query.Names = TSireNames::ShortNames;
    QVERIFY(model.ExecuteQuery(query));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("SHORT NAME"));
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY(model.Name(row - 1) <= model.Name(row));
    query.Names = TSireNames::LongNames;
    QVERIFY(model.ExecuteQuery(query));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("LONG NAME"));

    // A sire far down the list is fetched into view when it is located.
    query = {};
    QVERIFY(model.ExecuteQuery(query));
    QCOMPARE(model.rowCount(), int(TSireListModel::PageSize));
    const int row = model.Locate("", "200HO01131");
    QVERIFY(row > int(TSireListModel::PageSize));
    QVERIFY(model.rowCount() > row);
    QCOMPARE(model.Naab(row), QString("200HO01131"));
    QCOMPARE(model.Locate("198254155", "200HO01131"), row);
    QCOMPARE(model.Locate("198254155", "999HO99999"), -1);

    // The master list is kept until the reference tables reload.
    auto first = MasterSireIndex();
    QCOMPARE(MasterSireIndex().get(), first.get());
    for (const auto &hook : ReferenceArraysReloaded())
        hook();
    QVERIFY(MasterSireIndex().get() != first.get());
}

QTEST_MAIN(TestSires)
#include "tst_sires.moc"
