#pragma once
// Language choice and the reference arrays of breeds and countries.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// Reference arrays (trimmed), loaded by the main window at each activation.
inline QStringList BreedCodes;   // BREEDS.FBREECOD, table order
inline QStringList BreedNames;   // BREEDS.FBREEDES, parallel to BreedCodes
inline QStringList CountryNames; // COUNTRIES.FSPANNAM in Spanish, else FCOUNNAM; by FCOUNNAM
inline QStringList CountryCodes; // COUNTRIES.FCOUNCOD, by FCOUNNAM
inline QStringList Iso3166Codes; // COUNTRIES.FISO3166, by FCOUNNAM

// Reads one column of a table (sorted by SrtName when Sort); an empty table is a fatal error box.
QStringList LoadArrayFromTable(const QString &FldName, const QString &SrtName, const QString &TblName,
                               bool Sort);
void LoadReferenceArrays();
void LoadCountryNames(); // again after a language change
void ReleaseReferenceArrays();
// Called after every reload of the arrays (caches built on them register here).
std::vector<std::function<void()>> &ReferenceArraysReloaded();

// Code is one of CountryCodes (exactly). Answered from a set kept in step with the list, for
// rules run on every row of a batch.
bool IsCountryCode(const QString &Code);
// The country name of a three-digit ISO 3166 code, or "".
QString GetIsoCode(const QString &CountryCode);
// Translates between parallel vocabulary tables: OutputArray at the first exact match.
QString GetShortOrLong(const QString &GivenString, const QStringList &InputArray,
                       const QStringList &OutputArray);
// First index equal to SearchString (A-Z equal a-z unless CaseSensitive), or -1; "" gives -1.
int StringArrayIndex(const QString &SearchString, const QStringList &StringArray, bool CaseSensitive);

// Installs or removes the Spanish translator; every open screen re-translates at once.
void ApplyLanguage(int language);
// The language menu's handler: logs, stores the choice in TQ_LANGUAGES (one transaction)
// and switches every screen.
void SetLanguage(int language);

// The rename dialog of tag types, series and animal groups; returns the new name as typed,
// or "" when cancelled. Updates the row itself when it already exists (NewRec false).
QString PromptRename(const QString &OldValue, const QString &NameChanged, const QString &CodeName,
                     bool NewRec, const QString &AccNmbr, const QString &TblName, const QString &FldName,
                     const QString &CodeValue);
