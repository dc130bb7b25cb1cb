#pragma once
// Adding unlisted countries to COUNTRIES: the statements of the Add Unlisted Country screen.

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

class QWidget;

// The values of entry index of the list, as the table stores them (trimmed; the numeric code
// zero-padded to three digits, as the delivered table and the ISO check compare it).
struct TCountryRow {
    QString Code, CodeTwo, Iso3166, EngName, SpaName;
};
TCountryRow UnlistedCountry(int index);
// The list item of entry index: code, the numeric code as held (three characters), the name
// in the language of the session.
QString UnlistedCountryItem(int index);

// Whether COUNTRIES holds the three-letter code; false with error set when the query failed.
bool CountryInTable(const QString &code, bool &exists, QSqlError *error = nullptr);

struct TCountriesAdded {
    QStringList Added;   // three-letter codes added
    QStringList Present; // already in the table (or chosen twice): not added again
    QStringList Errors;  // one text per failed statement (shown and logged already)
    bool Committed = true;
};
// Adds the entries at indexes, each checked against the table inside the same transaction
// first; a failed insert is reported and logged and the others go on; the added rows are
// committed together. Each added country writes its log line.
TCountriesAdded AddUnlistedCountries(const QList<int> &indexes, QWidget *parent = nullptr);
