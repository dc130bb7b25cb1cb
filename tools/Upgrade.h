#pragma once
// Taking over the data of the previous generation (its ".tv4" files in the old program's Data
// folder), without a screen.
//
// Two steps. Reading (pure, no database): every file of the checked groups is read whole and
// turned into the rows of the new tables: the key maps (old tag type and account keys to new
// ones) are built in memory, since the groups' tables are emptied first and the new keys are
// numbered from 1; a value that is not a number where one is expected, a file that ends inside
// a record or holds more records than its count says, or an unknown format version, stops the
// reading with the file and line, and nothing is touched. Writing: one
// transaction empties the tables of the checked groups and fills them (sires, tag types,
// accounts with their series and groups, the shared series and groups, then the pending
// applications with their dams), each record in a savepoint of its own so a failed insert is
// reported and the run goes on; the pending applications are rated last, when every series
// and group they may use is in place, and the whole is committed once. A sires file with lines
// of which none is accepted leaves the user's sires as they were (and says so); an empty one
// empties them.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The groups the screen offers.
struct TUpgradeGroups {
    bool UserSires = true;
    bool HerdProfiles = true;
};

// The file names of the previous generation.
namespace Tv4 {
inline const QString Options = QStringLiteral("Options.tv4");
inline const QString UserSires = QStringLiteral("UserSires.tv4");
inline const QString TagTypes = QStringLiteral("TagTypes.tv4");
inline const QString Accounts = QStringLiteral("Accounts.tv4");
inline const QString CommonTagSeries = QStringLiteral("CommonTagSeries.tv4");
inline const QString CommonTagAssignment = QStringLiteral("CommonTagAssignment.tv4");
inline const QString PendingApps = QStringLiteral("PendingApps.tv4");
} // namespace Tv4

// The old program's Data folder (OldTarvoPath + "Data").
QString OldDataPath();
// The file Name in Folder, its name matched without regard to case; "" when there is none.
QString FindTv4File(const QString &Folder, const QString &Name);

// A day number of the old files (days since 30 December 1899, with a fraction for the time of
// day; 0 is no date) as a date-time; false when the text is not a number.
bool Tv4DateTime(const QString &Text, QDateTime &Out);

// A value cut to its column, for the report.
struct TUpgradeCut {
    QString Where;  // "Accounts.tv4, line 17"
    QString Column; // FADDRESS
    QString Value;  // the whole value as the file had it
    int Length = 0; // what the column holds
};

// One sire line as the file gives it (split by columns, trimmed).
struct TTv4Sire {
    int Line = 0;
    QString Text; // the whole line
    QString Country, Reg, Short, Long, Stud, Breed, Code, Use;
};

// A row of a tag table with the old key it answers to (tag types) or the old tag type it names
// (groups).
struct TTv4Row {
    int Line = 0;       // where the record starts
    QVariantMap Values; // column -> value; the owner FACCNMBR is set by the writer
};

struct TTv4Account {
    int Line = 0;
    QString OldKey;
    QVariantMap Values; // HERD_ACCOUNT columns
    QList<TTv4Row> Series, Groups;
};

struct TTv4Application {
    int Line = 0;
    QString OldAccount;       // the old account key (mapped by the writer)
    QVariantMap Values;       // APPLICATIONS columns (FACCNMBR and the account-dependent ones aside)
    QVariantMap Own;          // the record's own values of the columns the account's may replace
    bool UseAccount = false;  // line 39: the account's identification settings
    bool UseRegistry = false; // line 15: the account's registry settings (pedigree request)
    QString OldTagType;       // line 41
    int Line20Pedigree = 0;
};

// Everything read from the files of the checked groups.
struct TUpgradeSet {
    int Format = 0; // 4 or 5
    TUpgradeGroups Groups;
    bool HasSires = false, HasTagTypes = false, HasAccounts = false, HasCommonSeries = false,
         HasCommonGroups = false, HasApplications = false; // the file was there
    QList<TTv4Sire> Sires;
    QList<TTv4Row> TagTypes; // FTYPNMBR already the new key
    QList<TTv4Account> Accounts;
    QList<TTv4Row> CommonSeries, CommonGroups;
    QList<TTv4Application> Applications;
    QList<TUpgradeCut> Cuts;
    QStringList Missing; // the paths of missing files, each skipping its group
};

// Reads Options.tv4 and the files of the checked groups from Folder. False with *Error (the
// user's language, naming file and line) when a file cannot be read, a number is not a number,
// a file ends inside a record or the format is unknown; Set is then incomplete and must not be
// written. *NoFiles is set when Options.tv4 is missing.
bool ReadUpgradeSet(const QString &Folder, const TUpgradeGroups &Groups, TUpgradeSet &Set, QString *Error,
                    bool *NoFiles = nullptr);

// What a run did.
struct TUpgradeResult {
    bool Read = false;      // the files were read (else nothing changed)
    bool Committed = false; // the tables were replaced
    QString Error;          // why nothing changed (user's language)
    QStringList Missing;    // the messages of files that were missing
    int SiresProcessed = 0, SiresRejected = 0, SiresAdded = 0;
    bool SiresKept = false; // no line of the sires file was accepted: USER_SIRES was left as it was
    int AppsProcessed = 0, AppsRejected = 0, AppsInserted = 0;
    int TagTypes = 0, Accounts = 0, Series = 0, Groups = 0;
    QStringList Errors; // inserts that failed (user's language), for one box at the end
    QString Report;     // the report file written
};

// Told the group being done (as UpgradeStatusText numbers them) and its percentage.
using TUpgradeProgress = std::function<void(int Group, int Percent)>;

// The status texts of the groups, in the user's language.
QString UpgradeStatusText(int Group); // 0 sires, 1 tag types, 2 profiles, 3 applications, 4 series, 5 groups
QString UpgradeProgressText(int Group);

// The whole run: ReadUpgradeSet, then the write described above, the report ReportFile
// (UpgradeProcess.log in the program folder when empty) in the user's language and the log
// section in English.
TUpgradeResult PerformUpgrade(const QString &Folder, const TUpgradeGroups &Groups,
                              const TUpgradeProgress &Progress = {}, const QString &ReportFile = QString());
