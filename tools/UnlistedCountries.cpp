/*
 * Turns entries of the unlisted-country arrays into table rows and list items, and inserts the
 * chosen ones into COUNTRIES. AddUnlistedCountries checks each entry with CountryInTable, inserts
 * the missing ones and commits them all at the end; the log lines are written only after that
 * commit succeeds.
 */
#include "UnlistedCountries.h"

#include "UnlistedCountryList.h"

#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"

#include <QSqlQuery>

TCountryRow UnlistedCountry(int index)
{
    const auto i = static_cast<size_t>(index);
    // The numeric code is trimmed before padding, so " 4" becomes "004"; a code already three
    // digits long stays as it is.
    const QString numeric = QString::fromLatin1(CountryIso3166Code[i]).trimmed();
    return {QString::fromLatin1(CountryThreeCode[i]).trimmed(),
            QString::fromLatin1(CountryTwoCode[i]).trimmed(), numeric.rightJustified(3, u'0'),
            QString::fromUtf8(CountryEngCode[i]).trimmed(), QString::fromUtf8(CountrySpaCode[i]).trimmed()};
}

QString UnlistedCountryItem(int index)
{
    const auto i = static_cast<size_t>(index);
    // The item uses the raw array texts without trimming, unlike UnlistedCountry, and picks the
    // name by the session language.
    return QString::fromLatin1(CountryThreeCode[i]) + " - " + QString::fromLatin1(CountryIso3166Code[i]) +
           " - " + QString::fromUtf8(IsSpanish() ? CountrySpaCode[i] : CountryEngCode[i]);
}

bool CountryInTable(const QString &code, bool &exists, QSqlError *error)
{
    // exists is cleared first, so a failed query never leaves an earlier true in place.
    exists = false;
    QSqlQuery q = DmdTarvoData->newQuery();
    if (!q.prepare("Select FCOUNCOD From COUNTRIES Where FCOUNCOD = :ACountry")) {
        if (error)
            *error = q.lastError();
        return false;
    }
    q.bindValue(":ACountry", code);
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        return false;
    }
    // One returned row is enough to count as present.
    exists = q.next();
    return true;
}

TCountriesAdded AddUnlistedCountries(const QList<int> &indexes, QWidget *parent)
{
    TCountriesAdded result;
    QStringList logLines;
    for (int index : indexes) {
        // An index outside the list is skipped without any report or error entry.
        if (index < 0 || index >= UnlistedCountryCount)
            continue;
        const TCountryRow row = UnlistedCountry(index);
        bool exists = false;
        QSqlError error;
        // A failed look-up is shown, recorded in Errors, and only that entry is skipped.
        if (!CountryInTable(row.Code, exists, &error)) {
            ReportDbError(parent, "Errors trying to Open COUNTRIES TABLE for Selecting Records.", error);
            result.Errors << error.text().trimmed();
            continue;
        }
        // An entry chosen twice lands here on its second pass, because the first insert is already
        // visible to the same transaction.
        if (exists) {
            result.Present << row.Code;
            continue;
        }
        if (!DmdTarvoData->execSql("Insert Into COUNTRIES (FCOUNCOD, FCODETWO, FISO3166, FCOUNNAM, FSPANNAM) "
                                   "Values (:ACounCod, :ACodeTwo, :AIso3166, :AEngName, :ASpaName)",
                                   {{"ACounCod", row.Code},
                                    {"ACodeTwo", row.CodeTwo},
                                    {"AIso3166", row.Iso3166},
                                    {"AEngName", row.EngName},
                                    {"ASpaName", row.SpaName}},
                                   &error)) {
            ReportDbError(parent, "Errors trying to Open COUNTRIES TABLE for Adding Records.", error);
            result.Errors << error.text().trimmed();
            continue;
        }
        result.Added << row.Code;
        logLines << "The following Country was ADDED to Countries Table: " +
                        QStringList{row.Code, row.CodeTwo, row.Iso3166, row.EngName, row.SpaName}.join(',');
    }
    // A single commit covers every insert; when it fails, Added is cleared, since none of those
    // rows stay.
    result.Committed = DmdTarvoData->hardCommit();
    if (!result.Committed) {
        const QSqlError error = DmdTarvoData->database().lastError();
        ReportDbError(parent, "Errors trying to Open COUNTRIES TABLE for Adding Records.", error);
        result.Errors << error.text().trimmed();
        result.Added.clear();
        return result;
    }
    // Log lines are held back until the commit succeeds, so the log never names a country that was
    // rolled back.
    for (const QString &line : logLines)
        TarvoLogWriteLn(line);
    return result;
}
