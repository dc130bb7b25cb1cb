// The language switch, the reference arrays and the shared dialogs, against a real copy of
// the delivered database.
#include "TestSupport.h"

#include "AboutForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoLog.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

namespace {
// Read through a second connection: only committed work shows there.
QString SelectedLanguages()
{
    // The query and the cloned handle live in the inner block, so both are destroyed before
    // removeDatabase. Qt warns if a connection is removed while still in use.
    QStringList out;
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(DmdTarvoData->database(), "other");
        // On a failed open, the error text is returned in place of the flags, so the failing
        // comparison shows the reason.
        if (!other.open())
            return other.lastError().text();
        QSqlQuery q(other);
        q.exec("Select FLANGKEY, FLANGSEL From TQ_LANGUAGES Order By FLANGKEY");
        while (q.next())
            out << q.value(0).toString() + q.value(1).toString().trimmed();
    }
    QSqlDatabase::removeDatabase("other");
    return out.join(',');
}

QStringList MenuTitles(QMainWindow *w)
{
    QStringList titles;
    // Only the top-level menu titles are read, with their & mnemonic markers kept.
    for (QAction *a : w->menuBar()->actions())
        titles << a->text();
    return titles;
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        // Each test starts and ends in English, because SetLanguage changes global state that
        // later tests would otherwise inherit.
        ApplyLanguage(1);
    }
    void cleanup() { ApplyLanguage(1); }

    void switchingToSpanishChangesOpenScreensCaptionsAndLog()
    {
        TempProgramFolder folder;
        folder.connect();
        // A log session must be open before SetLanguage, or the language-change lines checked at
        // the end have nowhere to go.
        TarvoLogStartSession();
        // The reference arrays are loaded before the switch, because GetIsoCode reads them.
        LoadReferenceArrays();
        TFrmTarvoMain main;
        TFrmAbout about(&main);
        main.show();
        QCOMPARE(main.windowTitle(), QString("TarvoId Main Menu"));
        QVERIFY(MenuTitles(&main).contains("&Management"));

        // SetLanguage retitles windows that are already open, here the main form, its menus and
        // the About form's phone label.
        SetLanguage(2);
        QCOMPARE(FLanguage, 2);
        QCOMPARE(main.windowTitle(), QString("Menu Principal TarvoId"));
        QVERIFY(MenuTitles(&main).contains("Ad&ministración"));
        QCOMPARE(about.findChild<QLabel *>("lblPhone")->text(),
                 QString("Soporte: %1").arg(Corvanta::SupportPhone));
        // YesNoMessage and InfoMessage are recorded through DialogSeam, so their captions can be
        // checked without a real dialog appearing.
        YesNoMessage(nullptr, "?");
        InfoMessage(nullptr, "i");
        QCOMPARE(DialogSeam::shown().at(0).caption, QString("Confirmación en Tarvo ID"));
        QCOMPARE(DialogSeam::shown().at(1).caption, QString("Mensaje en Tarvo ID"));
        {
            // The boxes' own buttons speak Spanish too.
            QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Sí"));
            QCOMPARE(box.button(QMessageBox::No)->text(), QString("&No"));
        }
        // Stored at once, both flags together.
        QCOMPARE(SelectedLanguages(), QString("1N,2Y"));
        // Countries now show their Spanish names, still in the English-name order.
        QCOMPARE(GetIsoCode("840"), QString("Estados Unidos"));

        SetLanguage(1);
        QCOMPARE(main.windowTitle(), QString("TarvoId Main Menu"));
        {
            QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Yes"));
        }
        // The flags are read through the second connection, which proves the switch back was
        // committed.
        QCOMPARE(SelectedLanguages(), QString("1Y,2N"));
        QCOMPARE(GetIsoCode("840"), QString("United States"));
        TarvoLogClose();

        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        // The access block begins with 100 dashes, the heading, 23 dashes and the start line, with
        // every line ending in CRLF.
        QVERIFY(log.contains(QString(100, '-') + "\r\nLANGUAGE OPTIONS ACCESS\r\n" + QString(23, '-') +
                             "\r\nAccess to Language Options Initiated on: "));
        QVERIFY(log.contains("Language was changed from: English to: Español.\r\n"));
        QVERIFY(log.contains("Language was changed from: Español to: English.\r\n"));
        QVERIFY(log.contains("Access to Language Options Terminated on: "));
    }

    // The two flags change in one transaction: when the second update fails, neither changed
    // (a commit between them would leave no language selected) and the failure is logged.
    void aFailedSwitchChangesNeitherFlag()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        LoadReferenceArrays();
        // The exception is committed first, so the trigger created next can raise it.
        QVERIFY(DmdTarvoData->execSql("Create Exception E_NO_LANGUAGE 'The language is refused'"));
        QVERIFY(DmdTarvoData->hardCommit());
        QVERIFY(DmdTarvoData->execSql("Create Trigger T_NO_LANGUAGE For TQ_LANGUAGES Before Update As Begin "
                                      "If (New.FLANGSEL = 'Y') Then Exception E_NO_LANGUAGE; End"));
        QVERIFY(DmdTarvoData->hardCommit());
        // The trigger refuses the update that sets a flag to 'Y'. The second connection then still
        // sees "1Y,2N", so the other flag's change was not committed either.
        SetLanguage(2);
        QCOMPARE(SelectedLanguages(), QString("1Y,2N"));
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("Errors Trying to UPDATE Selected Languages on TQ_LANGUAGES."));
        // The log keeps both the fixed heading and the database's own message from the trigger.
        QVERIFY(log.contains("The language is refused"));
    }

    void choosingTheSelectedLanguageStillLogsTheChange()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        // Choosing English while English is already selected still writes a change line. The
        // stored flags stay as they were.
        SetLanguage(1);
        TarvoLogClose();
        QVERIFY(
            QString::fromUtf8(ReadAll(VLogFile)).contains("Language was changed from: English to: English."));
        QCOMPARE(SelectedLanguages(), QString("1Y,2N"));
    }

    void referenceArraysAreParallelAndSortedByEnglishName()
    {
        TempProgramFolder folder;
        folder.connect();
        LoadReferenceArrays();
        QVERIFY(!BreedCodes.isEmpty());
        // The breed and country lists are parallel arrays, and a single index gives the code, the
        // name and the ISO number of the same entry.
        QCOMPARE(BreedCodes.size(), BreedNames.size());
        QCOMPARE(CountryCodes.size(), CountryNames.size());
        QCOMPARE(CountryCodes.size(), Iso3166Codes.size());
        const int usa = CountryCodes.indexOf("USA");
        QVERIFY(usa >= 0);
        QCOMPARE(Iso3166Codes.at(usa), QString("840"));
        QCOMPARE(CountryNames.at(usa), QString("United States"));
        QStringList sorted = CountryNames;
        // The sort uses plain QString ordering, so the names must already be in code-unit order.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(CountryNames, sorted);
        // GetIsoCode matches an ISO number exactly, so the prefix "84" finds nothing. An
        // alphabetic code like "USA" is not looked up at all.
        QCOMPARE(GetIsoCode("84"), QString());
        QCOMPARE(GetIsoCode("USA"), QString());
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    // The set behind IsCountryCode follows every change of the list: reloads, additions,
    // removals, a cleared list.
    void countryCodeSetFollowsTheList()
    {
        // This test uses no database, only the list in memory. The list is restored at the end so
        // later tests see the loaded one.
        const QStringList kept = CountryCodes;
        CountryCodes = {"USA", "CAN"};
        QVERIFY(IsCountryCode("CAN"));
        QVERIFY(!IsCountryCode("MEX"));
        CountryCodes << "MEX";
        QVERIFY(IsCountryCode("MEX"));
        CountryCodes.removeAll("CAN");
        QVERIFY(!IsCountryCode("CAN"));
        // Even replacing an element in place through operator[] must update what IsCountryCode
        // sees.
        CountryCodes[0] = "ARG";
        QVERIFY(!IsCountryCode("USA"));
        QVERIFY(IsCountryCode("ARG"));
        CountryCodes.clear();
        QVERIFY(!IsCountryCode("ARG"));
        CountryCodes = kept;
    }

    void emptyReferenceTableIsAFatalError()
    {
        TempProgramFolder folder;
        folder.connect();
        TarvoLogStartSession();
        // The delete is never committed, and the rollback at the end discards it.
        QVERIFY(DmdTarvoData->execSql("Delete From BREEDS"));
        // With false as the last argument, an empty table gives an empty list, one fatal dialog
        // ending in the support phone, and one log line.
        const QStringList codes = LoadArrayFromTable("FBREECOD", "", "BREEDS", false);
        QVERIFY(codes.isEmpty());
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().first().text,
                 "FATAL ERROR! BREEDS DOES NOT Contain Information. Please contact CORVANTA ASSOCIATION " +
                     QString(Corvanta::SupportPhone));
        TarvoLogClose();
        QVERIFY(ReadAll(VLogFile).contains("FATAL ERROR! BREEDS DOES NOT Contain Information.\r\n"));
        DmdTarvoData->rollback();
    }

    void stringArrayIndexAndShortOrLong_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << "USA" << true << 1;
        QTest::newRow("folded letters") << "usa" << false << 1;
        QTest::newRow("case matters when asked") << "usa" << true << -1;
        // Even with case folding asked for, "MÉX" does not match "Méx".
        QTest::newRow("accents compare exactly") << "MÉX" << false << -1;
        QTest::newRow("empty search") << "" << false << -1;
    }
    void stringArrayIndexAndShortOrLong()
    {
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(int, index);
        const QStringList list{"CAN", "USA", "Méx"};
        QCOMPARE(StringArrayIndex(search, list, caseSensitive), index);
        // GetShortOrLong finds the value in the first list and returns the entry at the same index
        // of the second list, so "F" at index 1 gives "Female".
        QCOMPARE(GetShortOrLong("F", {"M", "F"}, {"Male", "Female"}), QString("Female"));
        QCOMPARE(GetShortOrLong("Female", {"Male", "Female"}, {"M", "F"}), QString("F"));
        // The lookup is case-sensitive, so "female" finds no entry and gives an empty result.
        QCOMPARE(GetShortOrLong("female", {"Male", "Female"}, {"M", "F"}), QString());
    }

    void promptRenameBindsValuesAndChecksTheScope()
    {
        TempProgramFolder folder;
        folder.connect();
        QVERIFY(DmdTarvoData->execSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR) Values "
                                      "(:C, :D, :A)",
                                      {{"C", "TS0001"}, {"D", "Holstein Yellow"}, {"A", "00012301"}}));
        QVERIFY(DmdTarvoData->execSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC, FACCNMBR) Values "
                                      "(:C, :D, :A)",
                                      {{"C", "TS0002"}, {"D", "Heifers"}, {"A", "00012301"}}));
        QVERIFY(DmdTarvoData->execSql("Insert Into TAG_SERIES (FTAGNMBR, FTAGDESC) Values (:C, :D)",
                                      {{"C", "TS0003"}, {"D", "Shared"}}));
        // Empty, unchanged and taken names are refused; the same name in another scope and a
        // change of letter case are fine; cancel gives "".
        DialogSeam::setNextInput(QString());
        // The inputs are queued and consumed one per prompt. The first three are refused, each
        // with an info box, and the fourth is saved.
        DialogSeam::setNextInput(QString("Holstein Yellow"));
        // "Heifers" is taken, because TS0002 carries the same FACCNMBR as the row being renamed.
        DialogSeam::setNextInput(QString("Heifers"));
        DialogSeam::setNextInput(QString("O'NEIL's tags"));
        const QString renamed = PromptRename("Holstein Yellow", "Tag Series", "FTAGNMBR", false, "00012301",
                                             "TAG_SERIES", "FTAGDESC", "TS0001");
        // A name containing apostrophes is stored unchanged, as the trimmed read-back below
        // confirms.
        QCOMPARE(renamed, QString("O'NEIL's tags"));
        QStringList infos;
        for (const auto &s : DialogSeam::shown())
            if (s.kind == DialogSeam::Kind::Info)
                infos << s.text;
        QCOMPARE(infos,
                 (QStringList{"You need to type a descriptive name.",
                              "You haven't changed the name. Press OK and then Cancel to return.",
                              "There is another item with the same name. Please type a unique name."}));
        // The first recorded dialog is the prompt itself, captioned with "Rename " followed by the
        // item kind.
        QCOMPARE(DialogSeam::shown().first().caption, QString("Rename Tag Series"));
        QCOMPARE(DialogSeam::shown().first().text, QString("Please enter a NEW name for Holstein Yellow"));
        QSqlQuery q = DmdTarvoData->newQuery();
        QVERIFY(q.exec("Select FTAGDESC From TAG_SERIES Where FTAGNMBR = 'TS0001'") && q.next());
        QCOMPARE(q.value(0).toString().trimmed(), QString("O'NEIL's tags"));

        DialogSeam::clear();
        // Changing only the letter case of a name counts neither as unchanged nor as taken by the
        // row itself.
        DialogSeam::setNextInput(QString("HEIFERS"));
        QCOMPARE(PromptRename("Heifers", "Tag Series", "FTAGNMBR", true, "00012301", "TAG_SERIES", "FTAGDESC",
                              "TS0002"),
                 QString("HEIFERS"));
        // TS0003 has no FACCNMBR, so the "Heifers" held under account 00012301 does not block it.
        DialogSeam::setNextInput(QString("Heifers"));
        QCOMPARE(
            PromptRename("Shared", "Tag Series", "FTAGNMBR", true, "", "TAG_SERIES", "FTAGDESC", "TS0003"),
            QString("Heifers"));
        // std::nullopt stands for a cancelled prompt. The result is an empty string and the row
        // keeps its name.
        DialogSeam::setNextInput(std::nullopt);
        QCOMPARE(
            PromptRename("Shared", "Tag Series", "FTAGNMBR", false, "", "TAG_SERIES", "FTAGDESC", "TS0003"),
            QString());

        // A name whose uniqueness cannot be asked is no unique name: told once, nothing renamed.
        DialogSeam::clear();
        // FNOSUCHC is not a column, so the uniqueness query fails and the rename is refused.
        DialogSeam::setNextInput(QString("Calves"));
        QCOMPARE(
            PromptRename("Shared", "Tag Series", "FTAGNMBR", false, "", "TAG_SERIES", "FNOSUCHC", "TS0003"),
            QString());
        QCOMPARE(DialogSeam::shown().size(), 2); // the prompt and the error
        QCOMPARE(DialogSeam::shown().last().kind, DialogSeam::Kind::Error);
        QVERIFY(DialogSeam::shown().last().text.startsWith(
            "Errors trying to Open TAG_SERIES for Checking Names.\n"));
        QVERIFY(q.exec("Select FTAGDESC From TAG_SERIES Where FTAGNMBR = 'TS0003'") && q.next());
        QCOMPARE(q.value(0).toString().trimmed(), QString("Shared"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
