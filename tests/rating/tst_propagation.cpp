// Pending applications follow saved settings: the profile's registry, identification and
// naming settings, a sire's short name, animal group rules, tag series and tag types. Only the
// applications that follow the settings change, and submitted ones never do. The screens are
// driven as a user drives them; the routines are also called on their own for the cases a
// screen reaches only through many steps.
#include "TestSupport.h"
#include "accounts/AccountProfileForm.h"
#include "accounts/Accounts.h"
#include "accounts/NewServiceSireForm.h"
#include "accounts/Sires.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/UserOptions.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"
#include "rules/SettingsPropagation.h"
#include "rating/Propagation.h"
#include "tags/TagSeries.h"
#include "tags/TagSeriesForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {
const QString Herd = QStringLiteral("1234561 ");
const QString Other = QStringLiteral("1234562 ");

void Exec(const QString &sql, const QVariantMap &values = {})
{
    QSqlError error;
    if (!DmdTarvoData->execSql(sql, values, &error) || !DmdTarvoData->hardCommit())
        QFAIL(qPrintable(sql + ": " + error.text()));
}

// A profile: Herdbook, automatic names "ACME" + calf ID + sire short name, ID option 4.
void AddAccount(int Sequence, const QString &Extra = QString(), const QString &ExtraValues = QString())
{
    Exec(QStringLiteral(
             "Insert Into HERD_ACCOUNT (FACCCODE, FACCSEQT, FACCNMBR, FACCNAME, FIDOPTON, FREGTYPE, "
             "FPEDRQST, FREQCERT, FTAGLEAR, FTAGREAR, FTATLEAR, FTATREAR, FFRZLSID, FFRZRSID, FNAMEOPT, "
             "FNAMEOP1, FNAMEOP2, FNAMEOP3, FACCPREF, FACCBREE, FTAGSERS, FTAGASSN, FUSDATAG, FOVPRTAG, "
             "FALWRUSH, FSUBCOUN%1) Values ('123456', '%2', '123456%2', 'FARM %2', 4, 1, 2, 'Y', 'Y', "
             "'Y', -1, -1, -1, -1, 1, 1, 3, 0, 'ACME', 0, 0, 0, 'N', 'N', 'N', 0%3)")
             .arg(Extra, QString::number(Sequence), ExtraValues));
}

// A pending application (Columns override the defaults).
void AddApp(int Mngmt, const QVariantMap &Columns = {})
{
    QVariantMap v{
        {"FACCNMBR", Herd},  {"FMNGMTID", Mngmt},       {"FDATBIRT", QDate::currentDate().addDays(-5)},
        {"FCALFSEX", "F"},   {"FCOUNCOD", "USA"},       {"FREGSETS", "Y"},
        {"FREGTYPE", 1},     {"FPEDREQT", 2},           {"FNUMCALV", 1},
        {"FBREETYP", 0},     {"FSIREREG", "7HO8190"},   {"FACDAMID", "UNK"},
        {"FDAMCTRY", "USA"}, {"FAMIDCOD", "123456788"}, {"FACCSETS", "Y"},
        {"FIDOPTIO", 4},     {"FNAMSETS", "Y"},         {"FACCHIST", "N"},
        {"FAPPISOK", 9},     {"FACTRUSH", "Y"}};
    for (auto it = Columns.begin(); it != Columns.end(); ++it)
        v.insert(it.key(), it.value());
    QStringList names, params;
    for (auto it = v.begin(); it != v.end(); ++it) {
        names << it.key();
        params << ':' + it.key();
    }
    Exec("Insert Into APPLICATIONS (" + names.join(", ") + ") Values (" + params.join(", ") + ")", v);
}

// Columns of one application, trimmed, joined by "|".
QString Row(const QString &Columns, int Mngmt, const QString &Account = Herd, const QString &Hist = "N")
{
    QSqlQuery q = DmdTarvoData->newQuery();
    q.prepare("Select " + Columns +
              " From APPLICATIONS Where FACCNMBR = :A And FMNGMTID = :M And FACCHIST = :H");
    q.bindValue(":A", Account);
    q.bindValue(":M", Mngmt);
    q.bindValue(":H", Hist);
    if (!q.exec() || !q.next())
        return "<none>";
    QStringList out;
    for (int i = 0; i < q.record().count(); ++i)
        out << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString().trimmed());
    DmdTarvoData->hardCommit();
    return out.join('|');
}

void AddSire(const QString &Short)
{
    Exec("Insert Into USER_SIRES (FSTUDCOD, FBREECOD, FSIRECOD, FREGNAAB, FREGNUMB, FSIRCOUN, FSHONAME, "
         "FTRANSFR) "
         "Values (7, 'HO', 8190, '007HO08190', '123456', 'USA', :S, 'N')",
         {{"S", Short}});
}
} // namespace

class TestPropagation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        QVERIFY(m_folder->connect());
        LoadReferenceArrays();
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        AskCommt = false;
        PActNmbr.clear();
        UpdateIt = false;
        InstallPropagation();
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettingsPropagation = {};
        m_folder.reset();
    }

    // The profile screen: a new ID program reaches the applications that follow the registry
    // settings when saved; a new prefix renames them when the screen closes.
    void profileScreen()
    {
        AddAccount(1);
        AddAccount(2);
        AddSire("JOE");
        AddApp(1);
        AddApp(2, {{"FREGSETS", "N"}, {"FNAMSETS", "N"}, {"FCALFNAM", "TYPED"}});
        AddApp(3, {{"FACCHIST", "Y"}});
        AddApp(4, {{"FACCNMBR", Other}});
        PActNmbr = Herd.trimmed();
        auto screen = std::make_unique<TFrmAccountProfile>();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QCOMPARE(screen->ShownAccNmbr(), Herd.trimmed());

        screen->findChild<QComboBox *>("cbxIDProgram")->setCurrentIndex(0); // Basic
        QTest::mouseClick(screen->findChild<QPushButton *>("btnSave"), Qt::LeftButton);
        QCOMPARE(Row("FREGTYPE, FPEDREQT, FACTRUSH", 1), QString("0|2|N"));
        QCOMPARE(Row("FREGTYPE, FACTRUSH", 2), QString("1|Y"));            // its own registry settings
        QCOMPARE(Row("FREGTYPE, FACTRUSH", 3, Herd, "Y"), QString("1|Y")); // submitted
        QCOMPARE(Row("FREGTYPE", 4, Other), QString("1"));                 // another profile
        QVERIFY(UpdateIt);

        auto *prefix = screen->findChild<QLineEdit *>("edtPrefix");
        prefix->selectAll();
        QTest::keyClicks(prefix, "ZED");
        QTest::mouseClick(screen->findChild<QPushButton *>("btnSave"), Qt::LeftButton);
        QCOMPARE(Row("FCALFNAM", 1), QString("<null>")); // renamed only when the screen closes
        screen->close();
        QCOMPARE(Row("FCALFNAM, FAPPISOK", 1), QString("ZED 1 JOE|0"));
        QCOMPARE(Row("FCALFNAM", 2), QString("TYPED"));                         // named by hand
        QCOMPARE(Row("FCALFNAM, FAPPISOK", 4, Other), QString("ACME 4 JOE|0")); // every profile is re-rated
        QCOMPARE(Row("FCALFNAM, FAPPISOK", 3, Herd, "Y"), QString("<null>|9"));
        QVERIFY(!UpdateIt);
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
    }

    // The sire editor: a new short name renames every application named after the sire.
    void sireEditor()
    {
        AddAccount(1);
        AddAccount(2);
        AddSire("JOE");
        AddApp(1, {{"FCALFNAM", "ACME 1 JOE"}});
        AddApp(2, {{"FACCNMBR", Other}, {"FCALFNAM", "ACME 2 JOE"}});
        AddApp(3, {{"FACCHIST", "Y"}, {"FCALFNAM", "ACME 3 JOE"}});
        TFrmNewSire::VNewRecd = false;
        RegNaab = "007HO08190";
        RegNumb = "123456";
        ShorName = "JOE";
        Breed = "HO";
        Country = "USA";
        LongName.clear();
        UserName.clear();
        auto *editor = new TFrmNewSire(nullptr);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        auto *shortName = editor->findChild<QLineEdit *>("edtShortName");
        shortName->selectAll();
        QTest::keyClicks(shortName, "BOLT");
        QTest::mouseClick(editor->findChild<QPushButton *>("btnSave"), Qt::LeftButton);
        QCOMPARE(Row("FCALFNAM", 1), QString("ACME 1 BOLT"));
        QCOMPARE(Row("FCALFNAM", 2, Other), QString("ACME 2 BOLT"));
        QCOMPARE(Row("FCALFNAM", 3, Herd, "Y"), QString("ACME 3 JOE"));
    }

    // Identification settings reach the followers only; option 8 is stored as 8.
    void identificationSettings()
    {
        AddAccount(1);
        AddApp(1);
        AddApp(2, {{"FACCSETS", "N"}, {"FIDOPTIO", 5}, {"FLEFTTAT", 1}});
        AddApp(3, {{"FACCHIST", "Y"}});
        Exec("Update HERD_ACCOUNT Set FIDOPTON = 8, FREQCERT = 'N', FTAGLEAR = 'N', FTATLEAR = 2, FOVPRTAG = "
             "'Y'");
        const TRatingRun run = UpdateAppsFromAccSettings(Herd.trimmed());
        QCOMPARE(run.Rated, 1);
        QCOMPARE(Row("FIDOPTIO, FREQCERT, FLEFTEAR, FRIGHEAR, FLEFTTAT, FOVPTAGS", 1),
                 QString("8|N|N|Y|2|Y"));
        QCOMPARE(Row("FIDOPTIO, FLEFTTAT", 2), QString("5|1"));
        QCOMPARE(Row("FIDOPTIO", 3, Herd, "Y"), QString("4"));
    }

    // Animal group rules give the tag type and the status follows; the shared rules change no
    // application until it is next rated.
    void tagAssignments()
    {
        AddAccount(1);
        Exec("Update HERD_ACCOUNT Set FTAGASSN = 3");
        Exec("Insert Into TAG_TYPES (FTYPNMBR, FDESCRIP, FTAGSIZE, FTAGBACK, FTAGFRNT, FTAGCOLR, FTAGCOUN, "
             "FLB1LIN1, "
             "FLB1LIN2, FLB2LIN1, FLB2LIN2) Values ('TT0001', 'Plain', 3, 1, 1, 1, 0, -1, -1, -1, -1)");
        Exec("Insert Into TAG_ASSIGNMENT (FASSNMBR, FASSDESC, FACCNMBR, FTYPNMBR, FSTRMGID, FENDMGID, "
             "FREGSTAT, "
             "FCALFSEX, FANBULST, FANDAMST) Values ('TA0001', 'ALL', :A, 'TT0001', 1, 999999, 3, 2, 2, 2)",
             {{"A", Herd}});
        AddSire("JOE");
        AddApp(1, {{"FAPPISOK", 3}});
        AddApp(2, {{"FACCSETS", "N"}, {"FIDOPTIO", 1}, {"FAPPISOK", 9}});
        QCOMPARE(UpdateAppsFromTagAssignments(QString()).Rated, 0);
        QCOMPARE(Row("FTYPNMBR", 1), QString("<null>"));
        const TRatingRun run = UpdateAppsFromTagAssignments(Herd.trimmed());
        QCOMPARE(run.Rated, 1);
        QCOMPARE(Row("FTYPNMBR, FAPPISOK", 1), QString("TT0001|0")); // status stored with the type
        QCOMPARE(Row("FTYPNMBR, FAPPISOK", 2), QString("<null>|9"));

        // Saving the type rates its applications again; a change of the shared rules does not.
        Exec("Update APPLICATIONS Set FAPPISOK = 9 Where FMNGMTID = 1");
        QCOMPARE(UpdateAppsFromTagTypes("TT0001").Rated, 1);
        QCOMPARE(Row("FAPPISOK", 1), QString("0"));
    }

    // National IDs from the series: text all the way, so an RFID keeps its leading zero.
    void tagSeries()
    {
        AddAccount(1);
        AddAccount(2);
        Exec("Update HERD_ACCOUNT Set FTAGSERS = 2 Where FACCNMBR = :A", {{"A", Herd}});
        Exec("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR, FSTRMGID, FENDMGID, FSTRAMID, FENDAMID, "
             "FISACTIV) "
             "Values ('TS0001', 'OWN', :A, 100, 199, 123456788, 123456887, 'Y')",
             {{"A", Herd}});
        AddApp(100, {{"FAMIDCOD", ""}});
        AddApp(5, {{"FAMIDCOD", "012345678901234"}});                      // a typed RFID outside the series
        AddApp(6, {{"FACCNMBR", Other}, {"FAMIDCOD", "012345678901234"}}); // no series at all
        AddApp(7, {{"FACCNMBR", Other}, {"FRFIDAIN", ""}, {"FAMIDCOD", "0"}});
        UpdateAppsFromTagSeries(Herd.trimmed());
        QCOMPARE(Row("FAMIDCOD, FRFIDAIN", 100), QString("123456788|<null>"));
        QCOMPARE(Row("FAMIDCOD, FRFIDAIN", 5), QString("<null>|012345678901234"));
        UpdateAppsFromTagSeries(QString());
        QCOMPARE(Row("FAMIDCOD, FRFIDAIN", 6, Other), QString("<null>|012345678901234"));
        QCOMPARE(Row("FAMIDCOD, FRFIDAIN", 7, Other), QString("<null>|<null>")); // zero empties both
    }

    // The tag series screen: a saved series gives the owner's applications their national IDs
    // and rates them again.
    void tagSeriesScreen()
    {
        AddAccount(1);
        AddSire("JOE");
        Exec("Update HERD_ACCOUNT Set FTAGSERS = 2 Where FACCNMBR = :A", {{"A", Herd}});
        AddApp(100, {{"FAMIDCOD", ""}, {"FAPPISOK", 9}});
        AddApp(150, {{"FAMIDCOD", ""}, {"FACCHIST", "Y"}});
        TagSerPr = 2;
        TagAccNr = Herd.trimmed();
        auto screen = std::make_unique<TFrmTagSeries>(nullptr);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QTest::mouseClick(screen->findChild<QPushButton *>("btnNew"), Qt::LeftButton);
        const std::pair<const char *, const char *> fields[] = {
            {"edtStrMgId", "100"}, {"edtEndMgId", "199"}, {"edtStrAmId", "123456788"}};
        for (const auto &[name, text] : fields) {
            auto *edit = screen->findChild<QLineEdit *>(name);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(screen->findChild<QPushButton *>("btnSave"), Qt::LeftButton);
        QCOMPARE(Row("FAMIDCOD, FAPPISOK", 100), QString("123456788|0"));
        QCOMPARE(Row("FAMIDCOD", 150, Herd, "Y"), QString()); // submitted: as inserted
        QVERIFY2(DialogSeam::shown().isEmpty(), qPrintable(DialogSeam::shown().value(0).text));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

QTEST_MAIN(TestPropagation)
#include "tst_propagation.moc"
