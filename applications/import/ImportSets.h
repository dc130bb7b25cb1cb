#pragma once
// Importing applications from the export files of herd-management programs, without a screen.
//
// Reading is in two steps. A parser per layout (generic with its 305 and Heifer98 variants,
// DHIPlus, DairyPlan, flexible) turns each line into plain TImportRecords: pure functions of the
// line, the account's defaults and the reference arrays (breeds, countries), no database. Then
// one write path (PerformImport), shared by every layout, reads the file before anything is
// touched, and in one transaction deletes the pending applications when asked and writes each
// record in file order: its sires are looked up and added to the user's list, its dam ID is
// assessed against the pending dams (a dam added by an earlier line counts), it is completed
// from the account, named, given its tag type, rated with the shared rules, checked for a
// duplicate and inserted with its pending dam. A line that fails is undone alone and counted
// as not imported (the application is written before its dam, so only a line that replaces a
// pending application needs a savepoint).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

// ---------------------------------------------------------------------------------------
// Vocabulary
// ---------------------------------------------------------------------------------------

enum class TImportLayout { Generic, Generic305, Heifer98, DHIPlus, DairyPlan, Flexible };

struct TImportProgram {
    QString Name;
    QString Description;
    QString Origin; // FIMPSTRG of every application imported with it
    TImportLayout Layout;
    QString Tips;   // the tips file in CorvantaFiles/, without its ".eng" / ".esp"
    QString Filter; // the file dialog's filter: description|pattern|...
};
// The twelve programs, by the index IMPORTS.FPRONAME stores.
const QList<TImportProgram> &ImportPrograms();
// The program whose name is Name (case-insensitive); -1 when none.
int ImportProgramIndex(const QString &Name);
// The flexible layout's origin, tips file and filters.
inline const QString FlexibleOrigin = QStringLiteral("23");
inline const QString FlexibleTips = QStringLiteral("FlexImport");
inline const QString FlexibleFilter = QStringLiteral("All files (*.*)|*.*");
inline const QString FlexibleFiltro = QStringLiteral("Todos (*.*)|*.*");

// The items of the flexible layout (index = item number), English and Spanish.
const QStringList &FlexImportItems();
const QStringList &FlexImportArtics();
enum TFlexItem {
    FlexMngmtId,
    FlexBirth,
    FlexBarn,
    FlexCountry,
    FlexUSDA,
    FlexNational,
    FlexForeign,
    FlexCalfName,
    FlexSex,
    FlexColour,
    FlexCalves,
    FlexTwinSex,
    FlexDam,
    FlexDamBarn,
    FlexDamCountry,
    FlexSireNaab,
    FlexSireReg,
    FlexSireCountry,
    FlexServiceDate,
    FlexPrevDate,
    FlexPrevNaab,
    FlexPrevReg,
    FlexNull,
    FlexItemCount
};
// The date formats of the flexible layout (index = IMPORTS.FDATEFOR).
const QStringList &ImportDateFormats();
// "0,1,8" and back; items out of range are left out.
QString WriteFlexibleList(const QList<int> &Layout);
QList<int> ReadFlexibleList(const QString &Text);

// ---------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------

// A sire as the line gives it, split by the sire rules: its 10-character NAAB code, or a
// registration number; the country read from the value and the breed. Looking it up in the
// sire lists (and adding it) is left to the write path.
struct TImportSire {
    QString Naab;    // ExpandNAAB form, "" when none
    QString Reg;     // registration number, "" when none
    QString Country; // "" when the value gave none ("USA" is used then)
    QString Breed;   // breed code read from the value ("" when none)
    bool IsSet() const { return !Naab.isEmpty() || !Reg.isEmpty(); }
};

// A dam (or recipient) as the dam rules read it, before the CM assessment.
struct TImportDam {
    QString ID;
    QString Breed = QStringLiteral("HO");
    QString Country = QStringLiteral("USA");
};

// What the account gives every line before the line's own values (the import's defaults).
struct TImportDefaults {
    int RegType = 1;      // RegnType
    int PedReqt = 2;      // HPedRqst
    bool ReqCert = false; // AcReqCer
    int IDOption = 4;     // the account's own option (8 stays 8)
    bool TagLEar = false, TagREar = false;
    int TatLEar = -1, TatREar = -1, FrzLSid = -1, FrzRSid = -1;
    bool OvPTags = false;
    QString Breed; // the account's breed code ("" when none)
};
// The loaded account's defaults (after LoadSomeAccountValues).
TImportDefaults CurrentImportDefaults();

// One application read from a line.
struct TImportRecord {
    int Line = 0;          // 1-based line number in the file
    bool Dropped = false;  // no usable management ID where the layout drops the line uncounted
    bool Rejected = false; // counted as not imported without being written
    QString MngmtId;
    QString BarName, USDACod, AmIDCod, RFIDAIN, CalfNam;
    QString CounCod = QStringLiteral("USA");
    QString CalfSex = QStringLiteral("F");
    int IDOption = 4;
    int RegType = 1;
    int PedReqt = 2;
    bool ReqCert = false;
    int CalfCol = 0;
    int NumCalv = 1;
    bool OpptSex = false;
    int BreeTyp = 0; // 0 AI, 1 NS, 2 ET
    int AETType = -1;
    bool LeftEar = false, RighEar = false;
    int LeftTat = -1, RighTat = -1, LeftFrz = -1, RighFrz = -1;
    bool OvPTags = false;
    TImportSire Sire, PrevSire;
    TImportDam Dam;
    QString DamBarn;
    QString RecipID, RecCtry = QStringLiteral("USA");
    QDate DatBirt, SerDate, PrevDat, RecDate, TranDat;
};

// ---------------------------------------------------------------------------------------
// The rules of the layouts (pure)
// ---------------------------------------------------------------------------------------

// The breed code that begins with the letter (the first in the table), "" when none.
QString BreedOfLetter(QChar Letter);
// Code when it is a known three-letter country code, else "".
QString FindCountry(const QString &Code);

// The tag-ID rule: fills the USDA tag, or the national ID with its country.
void DecodeTagID(const QString &Value, TImportRecord &R);
// The sire rules.
TImportSire ParseFlexSire(const QString &Value);
TImportSire ParsePCDartSire(const QString &Value);
TImportSire ParseHeifer98Sire(const QString &Value);
// The dam rules (before the CM assessment).
TImportDam ParseAbstractDam(const QString &Value);
TImportDam ParseHeifer98Dam(const QString &Value);
TImportDam ParseFlexDam(const QString &Value);
TImportDam ParseDairyDHIDam(const QString &Value);
// The CM assessment of a dam ID with its dam ID rule result (DamIDResult: 0, 1 and 4 keep; 3
// and 5 strip a leading "CM" from an ID of 1 to 6 characters and drop any other; 6 puts "CM"
// before such an ID; others drop it).
QString AssessCMPrefix(const QString &DamID, int Level);

// The parsers: one line (without its line end) to its records. Empty fields keep their
// position and change nothing. A line whose fields are all empty gives no record.
QList<TImportRecord> ParseGenericLine(const QString &Line, TImportLayout Layout, const TImportDefaults &D);
QList<TImportRecord> ParseDHIPlusLine(const QString &Line, const TImportDefaults &D);
// One record, or two for a twin line.
QList<TImportRecord> ParseDairyPlanLine(const QString &Line, const TImportDefaults &D);
struct TFlexLayout {
    QList<int> Items;                         // item numbers in file order
    QString Delimiters = QStringLiteral(","); // any of these characters separates fields
    int DateFormat = 0;                       // index into ImportDateFormats
};
QList<TImportRecord> ParseFlexLine(const QString &Line, const TFlexLayout &Layout, const TImportDefaults &D);
// Any layout: Program is the program index (ignored for the flexible layout).
QList<TImportRecord> ParseImportLine(const QString &Line, bool Flexible, int Program, const TFlexLayout &Flex,
                                     const TImportDefaults &D);

// The lines of an import file: CR LF, LF or CR line ends, a UTF-8 byte-order mark skipped,
// UTF-8 when the bytes are valid UTF-8, else Windows-1252. False with *Error (the system's
// text) when the file cannot be read.
bool ReadImportLines(const QString &FileName, QStringList &Lines, QString *Error = nullptr);

// ---------------------------------------------------------------------------------------
// Sires added to the user's list
// ---------------------------------------------------------------------------------------

// Adds a sire to the user's list: each matching master row copied with FTRANSFR 'Y' (the first
// match's NAAB code given back in *Code), or else one row made of the values with FTRANSFR 'N'.
// Runs inside the caller's transaction. *Added counts the rows inserted. False with *Failure
// ("Errors trying to Open USER SIRES TABLE for Inserting User Sire Records.") on a failure.
bool InsertUserSireRecords(const QString &Naab, const QString &Reg, const QString &Country,
                           const QString &Breed, int *Added = nullptr, QString *Code = nullptr,
                           QString *Failure = nullptr, QSqlError *Error = nullptr);

// ---------------------------------------------------------------------------------------
// The settings of an account's last import (IMPORTS)
// ---------------------------------------------------------------------------------------

struct TImportSettings {
    int Number = 0; // FIMPNMBR
    QString AccNmbr;
    int Program = 0;
    QString FileName;
    int ImportType = 0; // 0 a program's file, 1 flexible
    bool DeletePending = false;
    bool KeepDuplicates = false; // FKEEPDUP 1
    QList<int> Layout;
    QString Delimiter;
    int DateFormat = 0;
    QDateTime LastImport; // null when none
};
// The account's row, created with the next number and the defaults when it has none; false
// with *Error on a failure (nothing is created then). Commits a created row.
bool LoadImportSettings(const QString &AccNmbr, TImportSettings &Settings, QSqlError *Error = nullptr);
// Updates the account's row (created when missing) with Settings and the import's time, in the
// caller's transaction.
bool StoreImportSettings(const TImportSettings &Settings, const QDateTime &When, QSqlError *Error = nullptr);

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

struct TImportResult {
    bool FileRead = false; // the file was read (else nothing changed)
    bool Committed = false;
    int Imported = 0;    // applications written (SuccesIm)
    int NotImported = 0; // lines or applications rejected (FailedIm)
    int SiresAdded = 0;  // rows added to the user's sire list (RecTot)
    QStringList Errors;  // what went wrong, in the current language, for one box at the end
};
// Told the lines done and the applications imported so far.
using TImportProgress = std::function<void(int LinesDone, int LinesTotal, int Imported)>;
// The whole import of Settings.FileName into Settings.AccNmbr (the account is made current).
// Reads the file first; then one transaction: the delete of the pending applications and dams
// (DeletePending), every line (a failing line undone alone), the sires added, the IMPORTS row.
// A failure outside a line, or a line that cannot be undone, rolls everything back. Writes its
// trace and counter lines to the log.
TImportResult PerformImport(const TImportSettings &Settings, const TImportProgress &Progress = {});
