#pragma once
// Herd account profiles: the profile record as HERD_ACCOUNT holds it, the account code rule and
// the numbering of profiles (code + sequence), the loading of one account into the current-
// account values the rules read (rules/AccountState.h), and the statements of the profile
// screen: insert, update, delete and reassign. Every value is bound; deleting and reassigning
// a profile are each one transaction.

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>
#include <array>
#include <functional>

class QWidget;

// ---------------------------------------------------------------------------------------
// Process-wide values
// ---------------------------------------------------------------------------------------

// The profile the screens start on and hand to each other (the profile screen, manual entry,
// import, review, submission, the profile report).
inline QString PActNmbr;

// Run whenever the number of profiles changes (a profile created or deleted). The main
// window sets it so that its application items follow at once.
inline std::function<void()> AccountsChangedHook;
void NotifyAccountsChanged();

// A PIN above this value enables the administrator ID of association staff.
inline constexpr int AdminPinThreshold = 9000;

// ---------------------------------------------------------------------------------------
// Account numbers
// ---------------------------------------------------------------------------------------

inline constexpr int AccNmbrLength = 8;   // FACCNMBR: code and sequence
inline constexpr int AccCodeLength = 6;   // FACCCODE
inline constexpr int MaxAccSequence = 99; // FACCSEQT holds two characters

// Exactly six characters, upper case: six digits forming a number above 0, or a letter A-Z
// followed by five digits forming a number above 0.
bool IsValidAccountCode(QStringView Code);
// The profile key of a code and sequence: "A12345" and 2 give "A123452".
QString AccountNumber(const QString &Code, int Sequence);
// The key as the tables compare it: padded on the right with blanks to eight characters.
QString PadAccNmbr(const QString &Nmbr);
// The sequence fits the eight-character key and the two-character sequence column.
bool SequenceFits(const QString &Code, int Sequence);
// One more than the highest sequence among the stored ones (read as numbers; blanks and
// other text ignored), 1 when there is none.
int NextAccountSequence(const QStringList &StoredSequences);

// The highest stored sequence of the code, plus 1 when NewRecord; 0 (or 1) when the code has
// no profile. False with the error when HERD_ACCOUNT cannot be read.
bool GetAccNmr(bool NewRecord, const QString &Code, int &Sequence, QSqlError *error = nullptr);
// The same as decimal text ("" when the table cannot be read; the error is shown and logged).
QString GetAccNmr(bool NewRecord, const QString &Code);

// ---------------------------------------------------------------------------------------
// One profile
// ---------------------------------------------------------------------------------------

struct THerdAccount {
    QString AccCode;                       // FACCCODE
    int AccSeqt = 0;                       // FACCSEQT
    QString AccNmbr;                       // FACCNMBR, trimmed
    QString PinNmbr;                       // FPINNMBR as typed ("" for none)
    QString AdminID;                       // FADMINID as typed ("" for none)
    QString AccName;                       // FACCNAME
    QString Address;                       // FADDRESS
    QString City;                          // FACCCITY
    QString State;                         // FACCSTAT: two-letter code, "" for none
    QString Zip;                           // FACCZIPC: digits only
    QString Phone;                         // FACCPHON: digits only
    QString EMail;                         // FACCEMAL
    QString CorNmbr;                       // FCORNMBR
    QString DHIACod;                       // FDHIACOD: digits only
    QString FarmPre;                       // FFARMPRE
    int AccBree = 0;                       // FACCBREE
    int RegType = 1;                       // FREGTYPE
    int PedRqst = 2;                       // FPEDRQST
    bool ReqCert = true;                   // FREQCERT
    int NameOpt = 0;                       // FNAMEOPT
    std::array<int, 3> NameParts{0, 0, 0}; // FNAMEOP1..FNAMEOP3
    QString Prefix;                        // FACCPREF
    int IDOption = 4;                      // FIDOPTON
    bool TagLEar = true;                   // FTAGLEAR
    bool TagREar = true;                   // FTAGREAR
    int TatLEar = -1;                      // FTATLEAR
    int TatREar = -1;                      // FTATREAR
    int FrzLSid = -1;                      // FFRZLSID
    int FrzRSid = -1;                      // FFRZRSID
    QString FarmLet;                       // FFARMLET
    bool USDATag = false;                  // FUSDATAG
    bool OvPrTag = false;                  // FOVPRTAG
    int TagSers = 0;                       // FTAGSERS
    int TagAssn = 0;                       // FTAGASSN
    QString TypNmbr;                       // FTYPNMBR
    QString PrTagSe;                       // FPRTAGSE
    QString PrTagAs;                       // FPRTAGAS
    QDateTime DatLaAp;                     // FDATLAAP: null when the profile was never submitted
    int SubCoun = 0;                       // FSUBCOUN

    // The values a new profile starts with.
    static THerdAccount NewProfile() { return {}; }
    bool operator==(const THerdAccount &) const = default;
};

// The values the profile screen edits are the same (key, last submission, submission counter
// and the two never-edited keys left out).
bool SameScreenFields(const THerdAccount &A, const THerdAccount &B);

// Reads the profile Nmbr. False when there is none; on a database failure also false, with
// the error in *error (error->type() != NoError).
bool ReadHerdAccount(const QString &Nmbr, THerdAccount &Account, QSqlError *error = nullptr);

// The statement that inserts a new profile under Account.AccCode + Account.AccSeqt: every
// column whose value is not empty, FALWRUSH 'N' and FSUBCOUN 0.
struct TAccountStatement {
    QString Sql;
    QVariantMap Values;
    QString LogText() const; // the statement with its values shown
};
TAccountStatement InsertAccountStatement(const THerdAccount &Account);
// The statement that writes the changed fields of Now over Stored (always FALWRUSH 'N').
TAccountStatement UpdateAccountStatement(const THerdAccount &Stored, const THerdAccount &Now);

// ---------------------------------------------------------------------------------------
// The current account
// ---------------------------------------------------------------------------------------

// The no-account state of the current-account values.
void ResetAccFields();
// ResetAccFields; for a non-empty number then loads that profile into the current-account
// values, its animal group rules (custom tag option 2 or 3) and its tag series. A database
// failure is shown and logged and leaves the reset values.
void LoadSomeAccountValues(const QString &Nmbr);
// The profile's values in the current-account variables (no database access).
void AccountToCurrentValues(const THerdAccount &Account);
// Copies the account's identification settings into the application under work when it
// follows them (VAccSets), and its registry settings when it follows those (VRegSets).
void AccToAppValues();

// ---------------------------------------------------------------------------------------
// Statements of the profile screen
// ---------------------------------------------------------------------------------------

// "Delete From HERD_ACCOUNT Where FACCNMBR = ..." inside the current transaction (no commit).
bool DeleteAccount(const QString &Nmbr, QSqlError *error = nullptr);
// Moves the rows of Table from one account to another inside the current transaction (no
// commit). ReassignAccountProfile logs "Records from TABLE were REASSIGNED from OLD to NEW..."
// for each table once all of them have moved.
bool ReassignRecords(const QString &Table, const QString &OldNmbr, const QString &NewNmbr,
                     QSqlError *error = nullptr);

// The outcome of a delete or reassign: done, or the English sentence of the step that failed
// with the engine's error (nothing was changed then).
struct TAccountOutcome {
    bool Done = false;
    QString Failure; // English sentence of a database failure, shown with Error
    QSqlError Error;
    QString Refusal; // a refusal before anything was written (current language), or ""
};

// The refusal of a new profile whose sequence would not fit the eight-character account
// number, in the current language.
QString NoRoomForProfileMessage(const QString &Code);

// Deletes profile Nmbr in one transaction: its tag series, its applications with their
// pictures and its pending dams go; its tag types and animal groups become shared.
TAccountOutcome DeleteAccountProfile(const QString &Nmbr);

// The tables whose rows follow a profile to its new number, in the order they are moved.
inline const QStringList ReassignedTables{QStringLiteral("APPLICATIONS"), QStringLiteral("IMPORTS"),
                                          QStringLiteral("PENDING_DAMS"), QStringLiteral("SKETCH_PHOTOS"),
                                          QStringLiteral("SUBMIT"),       QStringLiteral("TAG_ASSIGNMENT"),
                                          QStringLiteral("TAG_SERIES"),   QStringLiteral("TAG_TYPES")};

// Gives the profile OldNmbr the values Account under a new code, in one transaction: inserts
// Account as the next profile of Account.AccCode (submission counter 0), moves the rows of
// ReassignedTables to it, then deletes the old row. NewNmbr gets the new key.
TAccountOutcome ReassignAccountProfile(const QString &OldNmbr, THerdAccount Account, QString *NewNmbr);
