#pragma once
// Service sires: the association's list (MASTER_SIRES, read only here) and the herd owner's own
// list (USER_SIRES), as the rules, the entry screens and the sire screens use them.
//
// - LoadASire resolves a sire code as typed (NAAB code in any of its short forms, registration
//   number, 15-digit ISO identifier, "UNK") to one sire and leaves it in the resolved-sire values;
//   GetSireInfo gives the sire's name or the sire part of an export line.
// - The look-ups (GetSireCount, FoundSire, FindKeyFromSires, MoreThanOne, ...) answer the entry
//   screens and the sire editor; AddNewSire prepares a user sire from the master list.
// - TSireIndex and TSireListModel serve the two grids of the service sire list: every row of a
//   table is read once into memory, searches and sorts run there and the view fetches the
//   result in pages.
//
// Every value is bound; table names come from the two constants below.

#include "rules/ApplicationState.h"

#include <QAbstractTableModel>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class QWidget;

inline const QString UserSiresTable = QStringLiteral("USER_SIRES");
inline const QString MasterSiresTable = QStringLiteral("MASTER_SIRES");

// ---------------------------------------------------------------------------------------
// The resolved sire: what LoadASire found (all empty and SirFound false when nothing).
// ---------------------------------------------------------------------------------------

inline QString StuCod;        // stud code (FSTUDCOD as decimal text)
inline QString BreCod;        // breed code
inline QString SirCod;        // bull number (FSIRECOD as decimal text)
inline QString RegStr;        // registration number
inline QString SirCty;        // country: three-letter or three-digit ISO code
inline QString LonNam;        // long name
inline QString ShoNam;        // short name
inline QString UseNam;        // the owner's name for the sire (user list only)
inline QString CodStr;        // NAAB code, empty when the sire has none ("000")
inline bool SirFound = false; // found in one of the two lists

// The service sire's breed, set by FindKeyFromSires when ItIsSire (the caller looks up the
// service sire rather than the previous sire).
inline bool ItIsSire = false;
inline QString SireBred;

// ---------------------------------------------------------------------------------------
// Working values of the sire screens, shared by the list screen, the editor, manual entry and
// the helpers below.
// ---------------------------------------------------------------------------------------

// The sire editor adds a new sire (its VNewRecd).
inline bool NewSireRecord = false;

inline QString RegNaab;       // NAAB code of the sire being selected, added or edited
inline QString RegNumb;       // its registration number
inline QString Prefix;        // stud code (NAAB characters 1-3)
inline QString Breed;         // breed code
inline QString PostFix;       // bull number (NAAB characters 6-10)
inline QString Country;       // country code
inline QString ShorName;      // short name
inline QString LongName;      // long name
inline QString UserName;      // user name
inline bool TranSire = false; // the values came from the master list
inline bool IsDone = false;   // the master look-up of this save has been done
inline bool IsNaab = false;   // FindKeyFromSires looks up by the NAAB code alone
inline QString SireFile;      // the table CheckMultiNaabSires reads
inline QString NaabCode;      // NAAB code of the user sire FindKeyFromSires found ("" for none)
inline QString RegsCode;      // its registration number
inline QString BreeCode;      // its breed code
inline QString CounCode;      // country of the sire AddNewSire prepares
inline QStringList DupList;   // the NAAB codes of one registration number
inline bool IsInIt = false;   // RegNaab is among DupList
inline QString PSelSire;      // the sire chosen on the list screen or saved by the editor
inline QString PSelSireTemp;  // the caller's sire when the list screen opened
// Manual entry opened the list screen to pick a sire; the list screen clears it when it closes.
inline bool ServiceSireOpenForSire = false;
// Run when the list screen closes after being opened to pick a sire (manual entry puts the
// focus back into its sire field and validates PSelSire there).
inline std::function<void()> ServiceSireListClosed;

// ---------------------------------------------------------------------------------------
// Small rules
// ---------------------------------------------------------------------------------------

// A stored NAAB code as the program reads it: trimmed, "000" counting as none.
QString SireNaab(const QString &Stored);
// A registration as stored: a 15-character one without its first 3 characters and leading
// zeros, anything else trimmed.
QString NormalizeRegistration(const QString &Reg);
// The key a sire is known by: its NAAB code, or its registration number when it has none.
QString SireKey(const QString &Naab, const QString &Reg);

// ---------------------------------------------------------------------------------------
// Resolution and look-ups. Database errors show an error box and are logged.
// ---------------------------------------------------------------------------------------

// Resolves the code: first the user list, then the master list (there only a single match
// counts). Returns the canonical key (expanded NAAB code, else the registration number; "UNK";
// "" for an empty code; the normalised code when nothing was found) and fills the resolved-
// sire values; *Label gets the sire's description or "(None Selected)", "(Sire Unknown)",
// "(Sire Unidentified)". Where several user sires match, the one whose NAAB code is the code
// wins, then the lowest NAAB code, then the lowest registration: the same code always
// resolves to the same sire.
QString LoadASire(const QString &Code, QString *Label = nullptr);

// The sire's user name (else short name) with NameOnly; otherwise the sire part of an export
// line: registration string + "," + NAAB code, "," + NAAB code, "UNK,", "," for an empty code
// and "" for a sire that is not found.
QString GetSireInfo(const QString &Code, bool IsTheSire, bool NameOnly);

// Rows of Table whose NAAB code contains the expanded code or whose registration contains the
// code (case-insensitive).
int GetSireCount(const QString &Code, const QString &Table);
// The same without expanding the code.
int GetSireCountContaining(const QString &Code, const QString &Table);
// A row of Table has exactly the expanded code as NAAB code or the code as registration.
bool FoundSire(const QString &Code, const QString &Table);
// The user sire with this NAAB code or registration appears in the master list with the same
// NAAB code and the same registration.
bool IsSameSireInUserAndMasterList(const QString &Code);
// Either list contains the code (GetSireCountContaining above 0).
bool HasMultipleSireOrSireWithPartialId(const QString &Code);

// Looks for a user sire with this NAAB code (only that when IsNaab) or registration; sets
// RegNaab, RegNumb from the arguments and, when found, NaabCode, RegsCode, BreeCode (and
// SireBred when ItIsSire). A row with the NAAB code itself (for a code without NAAB code: a row
// without one) is preferred over one that only shares the registration.
bool FindKeyFromSires(const QString &Naab, const QString &Reg);
// Rows of Table with this registration.
int MoreThanOne(const QString &Reg, const QString &Table);
// Asks which of Codes the registration Reg stands for (Current: the code being saved, offered
// last); returns the chosen code, "" when none was chosen. The screen layer installs the
// chooser; without one the code being saved is kept.
using TNaabChooser = std::function<QString(QWidget *Parent, const QString &Reg, const QStringList &Codes,
                                           const QString &Current)>;
void SetNaabChooser(TNaabChooser Chooser);
// When RegNumb is held under several NAAB codes in SireFile and RegNaab is not one of them,
// asks which code to use (the installed chooser) and puts the answer into RegNaab.
void CheckMultiNaabSires(QWidget *Parent = nullptr);

// One sire row as the sire tables hold it (trimmed; numbers as decimal text).
struct TSireRecord {
    QString Stud, Breed, Bull, Naab, Reg, Country, Short, Long, User, Transfr;
};
// The condition that picks one sire of a sire table: by registration and NAAB code when both
// are given, by the NAAB code alone, or by the registration among the rows without NAAB code
// (the same registration may be held under NAAB codes by other sires). Binds :NAAB and :REG.
QString SireCondition(const QString &Naab, const QString &Reg, QVariantMap &Values);
// The first row of Table that SireCondition picks (user rows with FTRANSFR); false when none
// or on an error (returned through error).
bool ReadSireRecord(const QString &Table, const QString &Naab, const QString &Reg, TSireRecord &Out,
                    QSqlError *error);

// Reads the master rows of RegNaab / RegNumb (by NAAB code when there is one).
bool SearchSireInMaster();
// The rows SearchSireInMaster read.
const std::vector<TSireRecord> &MasterSireQuery();
// Copies the first of them into the working values and sets TranSire (cleared without rows).
void GrabMasterSireInfo();
// Prepares the working values for a new user sire, taken from the master list when it has it.
void AddNewSire(const QString &Naab, const QString &Reg, QWidget *Parent = nullptr);

// ---------------------------------------------------------------------------------------
// The grids of the service sire list
// ---------------------------------------------------------------------------------------

enum class TSireSearchIn { NaabOrRegistration, ShortName, LongName, UserName };
enum class TSireNames { LongNames, ShortNames, UserNames };
enum class TSireSortBy { Registration, Naab, LongNames, ShortNames, UserNames };

struct TSireListQuery {
    QString Text; // searched for (compared in upper case); empty lists everything
    TSireSearchIn SearchIn = TSireSearchIn::NaabOrRegistration;
    TSireNames Names = TSireNames::ShortNames; // the third column
    TSireSortBy SortBy = TSireSortBy::Naab;    // any of the name sorts orders by the third column
    bool Descending = false;
};

// Every row of one sire table in memory, with upper-case copies for searching and one sorted
// order per column, made when first asked for. A search sweeps the searched columns once and
// then walks the order asked for, so it costs the same whichever order is shown.
class TSireIndex {
public:
    enum Column { Reg, Naab, Short, Long, User, ColumnCount };
    struct Row {
        std::array<QString, ColumnCount> Shown; // trimmed, as stored
    };

    // Reads the table; nullptr with the error when it cannot be read.
    static std::shared_ptr<TSireIndex> Load(const QString &Table, QSqlError *error);

    int size() const { return int(m_rows.size()); }
    const Row &row(int i) const { return m_rows[size_t(i)]; }
    // The rows that match, in the order asked for.
    std::vector<int> Search(const TSireListQuery &Query) const;
    // The rows in ascending order of one column (ties by NAAB code, then registration).
    const std::vector<int> &Order(Column C) const;

private:
    // One column's upper-case texts end to end (row i is Chars[Start[i]] up to Chars[Start[i + 1]]):
    // a search reads them in one sweep.
    struct TSearchColumn {
        std::vector<char16_t> Chars;
        std::vector<int> Start{0};
    };
    void Mark(Column C, const QString &Text, std::vector<char> &Hit) const;

    std::vector<Row> m_rows;
    std::array<TSearchColumn, ColumnCount> m_search;
    mutable std::array<std::vector<int>, ColumnCount> m_order;
};

// The master list's index, read once and kept until the master list may have changed (new
// connection, reference tables reloaded, InvalidateMasterSireIndex).
std::shared_ptr<const TSireIndex> MasterSireIndex(QSqlError *error = nullptr);
void InvalidateMasterSireIndex();

// One grid: three columns (registration FN1, NAAB code FN2, the chosen name FN3) over the rows
// of a query, handed to the view in pages of PageSize as it scrolls.
class TSireListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;

    explicit TSireListModel(const QString &Table, QObject *parent = nullptr);

    // Runs the query: the user list is read again every time, the master list comes from its
    // index. A read error is shown (and logged) and leaves the grid empty; returns false then.
    bool ExecuteQuery(const TSireListQuery &Query, QWidget *ErrorParent = nullptr);
    void Clear();

    QString Table() const { return m_table; }
    int MatchCount() const { return int(m_matches.size()); }
    QString Registration(int Row) const; // FN1
    QString Naab(int Row) const;         // FN2
    QString Name(int Row) const;         // FN3
    // The row of this sire (by both values when both are given, else by the one given),
    // fetched into the view when needed; -1 when it is not listed.
    int Locate(const QString &Reg, const QString &Naab);
    // The view's header titles follow the language.
    void Retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

private:
    QString Cell(int Row, int Column) const;

    QString m_table;
    std::shared_ptr<const TSireIndex> m_index;
    std::vector<int> m_matches;
    int m_fetched = 0;
    TSireNames m_names = TSireNames::ShortNames;
};
