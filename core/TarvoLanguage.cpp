/*
 * Loads the breed and country reference lists from database tables into the shared string lists,
 * answers lookups on them, switches the interface language and runs the rename dialog.
 * LoadReferenceArrays fills each list through LoadArrayFromTable, then runs every hook registered
 * in ReferenceArraysReloaded so that caches built on the lists can rebuild. SetLanguage records
 * the choice in TQ_LANGUAGES, then ApplyLanguage installs or removes two translators kept in
 * function-local statics. Country names are then reloaded, because their column depends on the
 * language. Lookups pair the parallel lists by index, so CountryNames, CountryCodes and
 * Iso3166Codes must all be loaded in the same FCOUNNAM order.
 */
#include "TarvoLanguage.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>
#include <QWidget>
#include <optional>

namespace {
// Returns a reference to a function-local static so that ApplyLanguage can create the translator
// once and reset it to null after deleting it. A non-null value means this translator was created
// and installed.
QTranslator *&spanishTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

// Qt's own Spanish texts: the standard buttons of the message boxes ("Sí", "No", "Cancelar").
QTranslator *&qtSpanishTranslator()
{
    static QTranslator *translator = nullptr;
    return translator;
}

QString noLanguagesText()
{
    return "NO LANGUAGES DEFINED ON TABLE!... Please contact CORVANTA ASSOCIATION " +
           QString(Corvanta::SupportPhone);
}

// The selected language's name (Spanish name when the program speaks Spanish), or
// nullopt after reporting when no language is marked as selected.
std::optional<QString> selectedLanguageName()
{
    QSqlQuery q = DmdTarvoData->newQuery();
    // A failed query and a table with no row marked 'Y' are handled the same way: an error box and
    // a log line. The caller then keeps its own default name.
    if (!q.exec("Select FLANGDES, FLANGTRA From TQ_LANGUAGES Where FLANGSEL = 'Y'") || !q.next()) {
        ErrorMessage(nullptr, noLanguagesText());
        TarvoLogWriteLn("NO LANGUAGES DEFINED ON TABLE!... Por favor contactar CORVANTA ASSOCIATION " +
                        QString(Corvanta::SupportPhone));
        return std::nullopt;
    }
    // Column 1 is FLANGTRA, read while the program speaks Spanish; column 0 is FLANGDES.
    return q.value(IsSpanish() ? 1 : 0).toString().trimmed();
}
} // namespace

QStringList LoadArrayFromTable(const QString &FldName, const QString &SrtName, const QString &TblName,
                               bool Sort)
{
    // Field and table names are the program's own constants, never user input.
    QStringList result;
    // With no connection, an empty list comes back silently, without the fatal-table box.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return result;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // SrtName is ignored when Sort is false, which is why the breed loads pass "". For example,
    // ("FCOUNCOD", "FCOUNNAM", "COUNTRIES", true) builds "Select FCOUNCOD From COUNTRIES Order By
    // FCOUNNAM".
    const QString sql =
        "Select " + FldName + " From " + TblName + (Sort ? " Order By " + SrtName : QString());
    if (!q.exec(sql)) {
        ReportDbError(nullptr, "Errors trying to Open " + TblName + " TABLE for Loading Arrays.",
                      q.lastError());
        return result;
    }
    while (q.next())
        result << q.value(0).toString().trimmed();
    // A table with no rows shows the box in the current language, but the log always receives the
    // English text.
    if (result.isEmpty()) {
        const QString english = "FATAL ERROR! " + TblName + " DOES NOT Contain Information. ";
        ErrorMessage(nullptr, (IsSpanish() ? "¡ERROR FATAL! " + TblName + " NO Contiene Ninguna Información. "
                                           : english) +
                                  ContactCorvanta());
        TarvoLogWriteLn(english.trimmed());
    }
    return result;
}

void LoadCountryNames()
{
    // The list is sorted by FCOUNNAM whichever column is read, so the names stay index-aligned
    // with CountryCodes and Iso3166Codes even in Spanish.
    CountryNames = LoadArrayFromTable(IsSpanish() ? "FSPANNAM" : "FCOUNNAM", "FCOUNNAM", "COUNTRIES", true);
}

void LoadReferenceArrays()
{
    // The two breed columns are read unsorted by two separate queries and are then used as
    // parallel lists by index.
    BreedCodes = LoadArrayFromTable("FBREECOD", "", "BREEDS", false);
    BreedNames = LoadArrayFromTable("FBREEDES", "", "BREEDS", false);
    LoadCountryNames();
    CountryCodes = LoadArrayFromTable("FCOUNCOD", "FCOUNNAM", "COUNTRIES", true);
    Iso3166Codes = LoadArrayFromTable("FISO3166", "FCOUNNAM", "COUNTRIES", true);
    // The hooks run only after all five lists are filled, so a hook may read any of them.
    for (const auto &hook : ReferenceArraysReloaded())
        hook();
}

// No hook runs here; only LoadReferenceArrays triggers them.
void ReleaseReferenceArrays()
{
    BreedCodes.clear();
    BreedNames.clear();
    CountryNames.clear();
    CountryCodes.clear();
    Iso3166Codes.clear();
}

std::vector<std::function<void()>> &ReferenceArraysReloaded()
{
    // Hooks stay registered for the life of the process; a caller registers one by pushing it onto
    // this vector.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

bool IsCountryCode(const QString &Code)
{
    // Rebuilt whenever CountryCodes is no longer the list the set was made from (any change to
    // the list detaches it from the copy kept here).
    thread_local QStringList from;
    thread_local QSet<QString> codes;
    // isSharedWith stays true only while both lists point at the same implicitly shared data.
    // Reassigning CountryCodes on a reload breaks that sharing, so the set is rebuilt on the next
    // call. Each thread keeps its own copy.
    if (!from.isSharedWith(CountryCodes) || from.size() != CountryCodes.size()) {
        from = CountryCodes;
        codes = QSet<QString>(from.cbegin(), from.cend());
    }
    return codes.contains(Code);
}

QString GetIsoCode(const QString &CountryCode)
{
    // Only three ASCII digits reach the lookup: "840" is searched, while "84" or "8A0" return ""
    // at once.
    if (CountryCode.size() != 3)
        return QString();
    for (QChar c : CountryCode)
        if (c < '0' || c > '9')
            return QString();
    const int i = Iso3166Codes.indexOf(CountryCode);
    // The index found in Iso3166Codes is used in CountryNames, which works because both lists are
    // ordered by FCOUNNAM. The name comes back in the current language.
    return i >= 0 && i < CountryNames.size() ? CountryNames.at(i) : QString();
}

QString GetShortOrLong(const QString &GivenString, const QStringList &InputArray,
                       const QStringList &OutputArray)
{
    const int i = InputArray.indexOf(GivenString);
    // An unknown string and an OutputArray shorter than InputArray both give "".
    return i >= 0 && i < OutputArray.size() ? OutputArray.at(i) : QString();
}

int StringArrayIndex(const QString &SearchString, const QStringList &StringArray, bool CaseSensitive)
{
    if (SearchString.isEmpty())
        return -1;
    if (CaseSensitive)
        return StringArray.indexOf(SearchString);
    // Only the letters A to Z fold; every other character compares exactly.
    auto fold = [](QChar c) { return (c >= 'A' && c <= 'Z') ? QChar(c.unicode() + 32) : c; };
    for (int i = 0; i < StringArray.size(); ++i) {
        const QString &entry = StringArray.at(i);
        // Folding maps one character to one character, so entries of a different length can never
        // match and are skipped. For example, "usa" matches "USA", but "ñ" does not match "Ñ".
        if (entry.size() != SearchString.size())
            continue;
        bool same = true;
        for (int k = 0; k < entry.size() && same; ++k)
            same = fold(entry.at(k)) == fold(SearchString.at(k));
        if (same)
            return i;
    }
    return -1;
}

void ApplyLanguage(int language)
{
    FLanguage = language;
    QTranslator *&translator = spanishTranslator();
    QTranslator *&qtTranslator = qtSpanishTranslator();
    // Any value other than 2 removes the Spanish translators, so both 0 and 1 give English.
    if (language == 2) {
        // The translator is created only once. If Qt's file fails to load, the object still exists
        // but is not installed, and later calls do not try again.
        if (!qtTranslator) {
            qtTranslator = new QTranslator(qApp);
            if (qtTranslator->load(QStringLiteral("qtbase_es"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qtTranslator);
            else
                qWarning("Qt's Spanish translation not found");
        }
        if (!translator) {
            translator = new QTranslator(qApp);
            // The program's translator is installed even when the load fails; an empty translator
            // simply translates nothing.
            if (!translator->load(":/i18n/tarvoid_es.qm"))
                qWarning("Spanish translation not found");
            QCoreApplication::installTranslator(translator); // every widget gets LanguageChange
        }
    } else {
        // Each translator is removed before it is deleted, so the application keeps no dangling
        // pointer. Setting it to null lets a later switch back to Spanish create it again.
        for (QTranslator **t : {&translator, &qtTranslator})
            if (*t) {
                QCoreApplication::removeTranslator(*t);
                delete *t;
                *t = nullptr;
            }
    }
    // Screens re-translate on the posted LanguageChange: deliver it now, so every open
    // screen speaks the new language before the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void SetLanguage(int language)
{
    QString oldName = IsSpanish() ? QStringLiteral("Español") : QStringLiteral("English");
    TarvoLogAccessOpen("LANGUAGE OPTIONS ACCESS", "Language Options");
    if (DmdTarvoData && DmdTarvoData->connected()) {
        if (auto name = selectedLanguageName())
            oldName = *name;
        // Both flags change together or not at all.
        QSqlError error;
        const QString sql = "Update TQ_LANGUAGES Set FLANGSEL = :SEL Where FLANGKEY = :KEY";
        // A language of 0 or 1 counts as English, key 1. For example, switching from Spanish to
        // English sets key 2 to 'N' and key 1 to 'Y'.
        const int previous = FLanguage == 2 ? 2 : 1;
        // The second update runs only when the first succeeds, and both write into the same error.
        bool ok = DmdTarvoData->execSql(sql, {{"SEL", "N"}, {"KEY", previous}}, &error) &&
                  DmdTarvoData->execSql(sql, {{"SEL", "Y"}, {"KEY", language}}, &error);
        if (ok && !DmdTarvoData->hardCommit()) {
            ok = false;
            error = DmdTarvoData->database().lastError();
        }
        // The rollback undoes the first update if it ran. The table keeps its old choice, but the
        // screens still switch below.
        if (!ok) {
            DmdTarvoData->rollback();
            TarvoLogError("Errors Trying to UPDATE Selected Languages on TQ_LANGUAGES.",
                          error.text().trimmed());
        }
    }
    // Runs whether or not the stored choice was updated.
    ApplyLanguage(language);
    QString newName = IsSpanish() ? QStringLiteral("Español") : QStringLiteral("English");
    if (DmdTarvoData && DmdTarvoData->connected())
        if (auto name = selectedLanguageName())
            newName = *name;
    TarvoLogWriteLn("Language was changed from: " + oldName + " to: " + newName + ".");
    // The country-name column follows the language. Without a connection, the names stay in the
    // previous language.
    if (DmdTarvoData && DmdTarvoData->connected())
        LoadCountryNames();
    TarvoLogWriteLn("Access to Language Options Terminated on: " + LogTimestamp());
}

QString PromptRename(const QString &OldValue, const QString &NameChanged, const QString &CodeName,
                     bool NewRec, const QString &AccNmbr, const QString &TblName, const QString &FldName,
                     const QString &CodeValue)
{
    // Table and column names are the program's own constants; every value is bound.
    const QString scope = AccNmbr.trimmed().isEmpty() ? QStringLiteral(" And FACCNMBR is NULL")
                                                      : QStringLiteral(" And FACCNMBR = :ACC");
    // value holds the last text typed, so a repeated prompt shows the previous attempt, while the
    // prompt text keeps naming OldValue.
    QString value = OldValue;
    QString result;
    for (;;) {
        if (!TQInputQuery(QCoreApplication::translate("TarvoLanguage", "Rename ") + NameChanged,
                          QCoreApplication::translate("TarvoLanguage", "Please enter a NEW name for ") +
                              OldValue,
                          value))
            return QString();
        if (value.isEmpty()) {
            InfoMessage(nullptr, "You need to type a descriptive name.");
            continue;
        }
        // The comparison is exact, so a change of letter case alone counts as a new name.
        if (value == OldValue) {
            InfoMessage(nullptr, "You haven't changed the name. Press OK and then Cancel to return.");
            continue;
        }
        QSqlQuery q = DmdTarvoData->newQuery();
        // Counts the other rows (CodeName <> :CODE) in the same account scope that already carry
        // the name; the row's own current name is not counted. A blank or whitespace-only AccNmbr
        // selects rows whose FACCNMBR is NULL.
        q.prepare("Select Count(*) From " + TblName + " Where " + FldName + " = :NAME And " + CodeName +
                  " <> :CODE" + scope);
        q.bindValue(":NAME", value);
        q.bindValue(":CODE", CodeValue);
        if (!AccNmbr.trimmed().isEmpty())
            q.bindValue(":ACC", AccNmbr);
        if (!q.exec() || !q.next()) {
            // Unknown is not unique: nothing is renamed.
            ReportDbError(nullptr, "Errors trying to Open " + TblName + " for Checking Names.",
                          q.lastError());
            return QString();
        }
        // Any duplicate sends the user back to the prompt with the typed text kept.
        if (q.value(0).toInt() > 0) {
            InfoMessage(nullptr, "There is another item with the same name. Please type a unique name.");
            continue;
        }
        result = value;
        break;
    }
    // For a new record nothing is written here; the caller stores the returned name with its row.
    if (!NewRec) {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.prepare("Update " + TblName + " Set " + FldName + " = :NAME Where " + CodeName + " = :CODE" +
                  scope);
        q.bindValue(":NAME", result);
        q.bindValue(":CODE", CodeValue);
        if (!AccNmbr.trimmed().isEmpty())
            q.bindValue(":ACC", AccNmbr);
        // Made durable by the caller's commit; a failure is shown once and renames nothing.
        if (!q.exec()) {
            ReportDbError(nullptr, "Errors Trying to UPDATE Names on " + TblName + ".", q.lastError());
            return QString();
        }
    }
    return result;
}
