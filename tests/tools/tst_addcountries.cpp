// Adding unlisted countries: the rows written (three-digit numeric codes), no second row for a
// country the table holds, the screen's check test, the log line, the arrays reloaded on close
// and the identifier check that follows them (tarvoid-cli).
#include "DbFixtures.h"
#include "TestSupport.h"

#include "CliProcess.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "tools/AddCountriesForm.h"
#include "tools/UnlistedCountries.h"
#include "tools/UnlistedCountryList.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
int IndexOf(const char *code)
{
    for (int i = 0; i < UnlistedCountryCount; ++i)
        if (qstrcmp(CountryThreeCode[size_t(i)], code) == 0)
            return i;
    return -1;
}

QStringList Rows(const QString &code)
{
    return QueryRows(
        "Select FCOUNCOD, FCODETWO, FISO3166, FCOUNNAM, FSPANNAM From COUNTRIES Where FCOUNCOD = :C",
        {{"C", code}}, u',');
}

QListWidgetItem *Item(QListWidget *list, const char *code)
{
    return list->item(IndexOf(code));
}

void Click(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}
} // namespace

class TestAddCountries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
        m_folder = std::make_unique<TempProgramFolder>();
        m_folder->connect();
        ApplyLanguage(1);
        LoadReferenceArrays();
    }
    void cleanup()
    {
        m_folder.reset();
        ApplyLanguage(1);
    }

    // The rows the table gets: trimmed values, the numeric code in three digits.
    void rowsWritten_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("row");
        QTest::newRow("below 100") << "AZE"
                                   << "AZE,AZ,031,Azerbaijan,Azerbayan";
        QTest::newRow("tag maker") << "AFX"
                                   << "AFX,AF,982,All-Flex,All-Flex";
        QTest::newRow("Serbia-Montenegro") << "SCG"
                                           << "SCG,CS,891,Serbia-Montenegro,Serbia y Montenegro";
    }
    void rowsWritten()
    {
        QFETCH(QString, code);
        QFETCH(QString, row);
        QVERIFY(Rows(code).isEmpty());
        const TCountriesAdded added = AddUnlistedCountries({IndexOf(qPrintable(code))});
        QCOMPARE(added.Added, QStringList{code});
        QCOMPARE(Rows(code), QStringList{row});
    }

    // The list: 89 entries in table order, codes below 100 with a blank, names by language.
    void listItems()
    {
        QCOMPARE(UnlistedCountryItem(0), QString("AZE -  31 - Azerbaijan"));
        QCOMPARE(UnlistedCountryItem(IndexOf("SHA")), QString("SHA - 900 - Shared"));
        ApplyLanguage(2);
        QCOMPARE(UnlistedCountryItem(IndexOf("USA")), QString("USA - 840 - Estados Unidos"));
        ApplyLanguage(1);
        TFrmAddCountries form;
        auto *list = form.findChild<QListWidget *>("clbUnlistedCountries");
        QCOMPARE(list->count(), 89);
        QCOMPARE(list->item(88)->text(), QString("SHA - 900 - Shared"));
        QCOMPARE(list->item(5)->data(Qt::UserRole).toInt(), 5);
    }

    // A country the table holds is never added twice: checked when adding (also when chosen
    // twice in one run), not only on the click.
    void noSecondRow()
    {
        QCOMPARE(Rows("USA").size(), 1);
        const TCountriesAdded added = AddUnlistedCountries({IndexOf("USA"), IndexOf("AZE"), IndexOf("AZE")});
        QCOMPARE(added.Added, QStringList{"AZE"});
        QCOMPARE(added.Present, (QStringList{"USA", "AZE"}));
        QCOMPARE(Rows("USA").size(), 1);
        QCOMPARE(Rows("AZE").size(), 1);
    }

    // The screen: a click on a listed country says so and leaves it unchecked, each time; Add
    // writes the checked countries, logs each, closes and reloads the arrays at once.
    void screen()
    {
        TarvoLogOpenAppend();
        auto *form = new TFrmAddCountries;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        auto *list = form->findChild<QListWidget *>("clbUnlistedCountries");
        QListWidgetItem *usa = Item(list, "USA");
        for (int i = 0; i < 2; ++i) {
            DialogSeam::clear();
            Click(list, usa);
            QCOMPARE(usa->checkState(), Qt::Unchecked);
            QCOMPARE(DialogSeam::shown().size(), 1);
            QCOMPARE(DialogSeam::shown().first().kind, DialogSeam::Kind::Error);
            QCOMPARE(DialogSeam::shown().first().text,
                     QString("This Country IS ALREADY in the Table! Select another one..."));
        }
        DialogSeam::clear();
        Click(list, Item(list, "AZE"));
        Click(list, Item(list, "AFX"));
        Click(list, Item(list, "SCG"));
        Click(list, Item(list, "SCG")); // unchecked again
        QCOMPARE(Item(list, "AZE")->checkState(), Qt::Checked);
        QCOMPARE(Item(list, "SCG")->checkState(), Qt::Unchecked);
        QVERIFY(DialogSeam::shown().isEmpty());
        QVERIFY(!Iso3166Codes.contains("031"));

        QPointer<TFrmAddCountries> alive(form);
        QTest::mouseClick(form->findChild<QPushButton *>("btnAdd"), Qt::LeftButton);
        QTRY_VERIFY(!alive);
        QCOMPARE(Rows("AZE"), QStringList{"AZE,AZ,031,Azerbaijan,Azerbayan"});
        QCOMPARE(Rows("AFX").size(), 1);
        QVERIFY(Rows("SCG").isEmpty());
        // The arrays hold the new countries in the order of the English names.
        QVERIFY(Iso3166Codes.contains("031"));
        QCOMPARE(CountryCodes.indexOf("AZE"), CountryNames.indexOf("Azerbaijan"));
        QVERIFY(CountryNames.indexOf("Azerbaijan") > CountryNames.indexOf("Austria"));
        TarvoLogClose();
        const QString log = QString::fromUtf8(ReadAll(VLogFile));
        QVERIFY(log.contains("ADD UNLISTED COUNTRY\r\n--------------------\r\n"));
        QVERIFY(log.contains(
            "The following Country was ADDED to Countries Table: AZE,AZ,031,Azerbaijan,Azerbayan"));
        QVERIFY(
            log.contains("The following Country was ADDED to Countries Table: AFX,AF,982,All-Flex,All-Flex"));
        QVERIFY(log.contains("Access to Add Unlisted Countries Terminated on: "));
    }

    // After adding Azerbaijan its 15-digit IDs are valid for the identifier check.
    void identifiersAfterAdding()
    {
        const auto cli = [](const QStringList &args) { return RunToolsCli(args).out; };
        DmdTarvoData->disconnect();
        QVERIFY(cli({"id", "iso", "031000000000001"}).contains("\t1\t"));
        m_folder->connect();
        AddUnlistedCountries({IndexOf("AZE")});
        DmdTarvoData->disconnect();
        QCOMPARE(cli({"id", "iso", "031000000000001"}), QString("031000000000001\t031000000000001\t0\t\n"));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

QTEST_MAIN(TestAddCountries)
#include "tst_addcountries.moc"
