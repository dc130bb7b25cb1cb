#pragma once
// Rating whole applications: loading one stored application into the process-wide values,
// the rules that ask the sire lists and the pending dams, the overall status, the duplicate
// check, and the batch path that the command line, the review and the propagation of settings
// share.
//
// Order for a batch re-rating of one stored row: make its account current
// (LoadSomeAccountValues), LoadUpdateValidationVars, ValidateVars, then ApplicationLevel with
// the row's values (RateLoadedApplication does the last three). For writing a stored row out:
// ResetAppFields, then LoadFromFields.
//
// While a TRatingCache lives, whatever does not change between applications (the resolved
// sires, the partial-code answers, the tag types, the pending dams, whether any tag type exists)
// is read once and answered from memory. Without one, every question goes to the database.

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <vector>

class QObject;
class QSqlQuery;

// ---------------------------------------------------------------------------------------
// One application
// ---------------------------------------------------------------------------------------

// The defaults of a new application; the text values are left as they are.
void ResetAppFields();
// Every column of APPLICATIONS in the table's order, with the stored value (V…) it loads into.
enum class TAppColumnKind { Text, Int, Flag, Date, Stamp, None };
struct TAppColumn {
    const char *Name;
    TAppColumnKind Kind;
    void *Var;           // QString, int, bool ('Y'), QDate or QDateTime; nullptr for None
    int Empty = 0;       // an Int column's value when the row holds none (-1 for "none")
    bool Entered = true; // the entry screen edits it
};
const std::vector<TAppColumn> &ApplicationColumnTable();
// Puts a column's value (as read from the table) into its stored value: texts trimmed, flags
// 'Y', an empty Int its Empty value, an empty date or time stamp null.
void SetColumnValue(const TAppColumn &Column, const QVariant &Value);

// A row of a select over APPLICATIONS, read by column positions resolved once for the select
// (never by name on each row). Slots are the columns of ApplicationColumnTable in their order,
// then the four label columns of the tag type and the row's identity (RowKeySlot).
class TAppRow {
public:
    // Resolves the positions from the select's columns (QSqlQuery::record() once).
    explicit TAppRow(const QSqlRecord &Layout);
    // The row values are read from: the query's current row, or a record.
    void Use(const QSqlQuery &Query)
    {
        m_query = &Query;
        m_record = nullptr;
        m_values = nullptr;
    }
    void Use(const QSqlRecord &Record)
    {
        m_record = &Record;
        m_query = nullptr;
        m_values = nullptr;
    }
    // Values read from the select in its column order (a row kept for later).
    void Use(const QVariantList &Values)
    {
        m_values = &Values;
        m_query = nullptr;
        m_record = nullptr;
    }

    // The slot of a column by name (a column of APPLICATIONS, FLB1LIN1..FLB2LIN2 or FROWKEY);
    // -1 when there is none. Callers on a per-row path keep the answer.
    static int Slot(const char *Column);
    static int RowKeySlot();

    QVariant Value(int Slot) const; // null when the select lacks the column
    QVariant Value(const char *Column) const { return Value(Slot(Column)); }
    QString Text(int Slot) const; // trimmed
    bool Flag(int Slot) const;    // 'Y'
    int Int(int Slot, int Empty = 0) const;
    QDate Date(int Slot) const;
    // The row's identity within the transaction (empty when the select did not read it).
    QString Key() const { return Text(RowKeySlot()); }

private:
    std::vector<int> m_pos; // by slot: the column's position in the select, -1 when absent
    const QSqlQuery *m_query = nullptr;
    const QSqlRecord *m_record = nullptr;
    const QVariantList *m_values = nullptr;
};

// Copies a row of APPLICATIONS (every column) into the stored values (V…).
void LoadFromFields(const TAppRow &Row);
void LoadFromFields(const QSqlRecord &Row);
// Fills the working copies (T…) and the label items from a row of APPLICATIONS joined with the
// four label columns of its tag type (FLB1LIN1, FLB1LIN2, FLB2LIN1, FLB2LIN2), then derives the
// tag type in force and, for applications named by the account, the calf name.
void LoadUpdateValidationVars(const TAppRow &Row);
void LoadUpdateValidationVars(const QSqlRecord &Row);
// The tag type in force for the working copies: the application's own OwnType (when its own ID
// option carries tags) unless it follows the account's ID settings; then the account's tag type,
// or the one its animal group rules give (custom tag options 2 and 3).
QString TagTypeInForce(const QString &OwnType);
// Runs every field rule on the working copies, in a fixed order. The management ID rule is not
// run: a stored management ID was checked when it was entered or imported.
void ValidateVars();

// The service sire rule (ErrApp07). List is unused; Label receives the sire's description.
int SireIDDiagnostic(const QString &Code, QObject *List, QString *Label, bool CheckNamingAndTags);
// The previous sire rule (ErrApp11).
int PrevSireIDDiagnostic(const QString &Code, QObject *List, QString *Label, int RegType);
// The dam ID rule (ErrApp08); pads TAccNmbr to 8 characters. Text that is not a number is
// never looked up among the pending dams.
int DamIDLevel(const QString &DamID);

// The status 0, 1 or 3 from the error levels, PictNeed and the tag data. A tag type in force
// whose custom texts (loaded: CustTxt1, CustTxt2) hold a comma or a line break, which the
// submission record cannot carry, makes the application incomplete.
int ApplicationLevel(const QString &TypNmbr, int TgAssPr, int Index, bool OrderTgs, bool UseAccSets);
// Why the loaded tag type TypNmbr makes the application incomplete, naming it (current
// language); "" when it does not.
QString TagTypeTextsMessage(const QString &TypNmbr);

// A pending application of this account already has this management ID. The pair keys every
// later update and delete of a pending application, so it is unique whatever the national
// IDs (AmIDCod, RFIDAIN and SeriesInUse do not widen it). When the database cannot be asked
// the failure is shown and logged, *Failed is set, and the answer is true: the caller must not
// save on a question left open.
bool IsDuplicatedApplication(const QString &MngmtId, const QString &AccNmbr, const QString &AmIDCod,
                             const QString &RFIDAIN, bool SeriesInUse, bool *Failed = nullptr);

// ---------------------------------------------------------------------------------------
// Batch rating
// ---------------------------------------------------------------------------------------

// Answers from memory what does not change between the applications of one batch. One at a
// time; it ends with its scope.
class TRatingCache {
public:
    TRatingCache();
    ~TRatingCache();
    TRatingCache(const TRatingCache &) = delete;
    TRatingCache &operator=(const TRatingCache &) = delete;

    static TRatingCache *Active();

    // Forget what was read (a sire, tag type or account changed meanwhile).
    void Invalidate();
    // A pending dam recorded or deleted during the batch (an import writes them line by line).
    void NotePendingDam(const QString &AccNmbr, qint64 MngmtId, bool Pending);

    struct TSire; // one resolution, with the resolved-sire values it leaves
    const TSire &ResolveSire(const QString &Code);
    bool SireIsPartial(const QString &Key);
    // False with *Error when the pending dams cannot be read.
    bool IsPendingDam(const QString &AccNmbr, qint64 MngmtId, QSqlError *Error);
    bool AnyTagTypes(QSqlError *Error);
    struct TTagType;
    const TTagType &TagType(const QString &TypNmbr);

private:
    QHash<QString, TSire *> m_sires;
    QHash<QString, bool> m_partial;
    QHash<QString, TTagType *> m_tagTypes;
    QSet<QString> m_pendingDams; // account (8 characters) + "/" + management ID
    bool m_pendingRead = false;
    int m_anyTagTypes = -1;
    TRatingCache *m_outer = nullptr;
};

// The select of stored rows with the label columns of their tag type that
// LoadUpdateValidationVars reads, and each row's identity (FROWKEY); Where is appended (e.g.
// "A.FACCHIST = 'N'").
QString RatingSelect(const QString &Where);
// The condition that picks one row read by RatingSelect by its identity, itself pending: Key is
// where the row's Key() comes in (a positional parameter, or a variable of a block). The
// identity is the engine's own record key, valid for the transaction that read it; two pending
// rows that share an (account, management ID) pair are still told apart.
QString RatingRowCondition(const QString &Key = QStringLiteral("?"));

// What rating one loaded application gave.
struct TRating {
    int Status = 0;
    std::array<int, 18> Levels{};  // ErrApp01..ErrApp17 by number (16 unused)
    std::array<int, 18> Results{}; // each rule's own result
};
// ValidateVars and ApplicationLevel for the row whose working copies are loaded, with the
// row's own tag type, the account's custom-tag option, ID option, order-tags and settings
// flags.
TRating RateLoadedApplication();
// Makes the row's account current when it is not (LoadSomeAccountValues, with its tag rules
// and series), then LoadUpdateValidationVars and RateLoadedApplication.
TRating RateStoredApplication(const QSqlRecord &Row);
TRating RateStoredApplication(const TAppRow &Row);

// The outcome of a batch.
struct TRatingRun {
    int Rated = 0;
    int Failed = 0;               // rows whose update failed (each logged with "(U.Q.)")
    bool SelectFailed = false;    // the selection failed ("(S.Q.)"): the run stopped
    std::array<int, 10> Counts{}; // rated applications by status
    QStringList Errors;           // what went wrong, in the order it happened
    // (account, management ID) pairs held by more than one of the pending rows rated (each
    // pair once): such rows come from outside the program (an older file, a restored backup);
    // each was rated and stored on its own.
    QList<QPair<QString, QString>> SharedKeys;
};

// One pass over pending applications: each row the condition picks (always pending) is loaded
// with its own account current, rated, and stored into the caller's columns, one transaction
// for the whole pass. Store appends the values of Columns in order; each row is stored by its
// own identity (RatingRowCondition), never by its account and management ID, and rows are
// written in batches, many per statement. A failed update is reported with UpdateError for its
// row and the pass goes on; a failed selection with SelectError ends it; what was done is
// committed, and the account current before the pass is loaded again.
// Reports are collected (each is logged), never one box per row; the trace lines of the pass
// are written in one buffered write.
struct TRatingPass {
    QString Where;        // on the columns of A (APPLICATIONS), e.g. "A.FACCNMBR = :FACCNMBR"
    QVariantMap Binds;    // the values of Where
    QStringList Columns;  // of APPLICATIONS, set from the values Store appends, e.g. {"FAPPISOK"}
    QString RowCondition; // a further condition on the stored row, e.g. "FACCSETS = 'Y'"
    std::function<void(const TAppRow &Row, const TRating &Rating, QVariantList &Values)> Store;
    // Runs after the row is loaded into the working copies and before it is rated.
    std::function<void(const TAppRow &Row)> Prepare;
    QString SelectError; // English: shown and logged
    QString UpdateError;
    std::function<void(const TAppRow &Row, const TRating &Rating)> OnRated;
};
TRatingRun RunRatingPass(const TRatingPass &Pass);
// Told the number of applications done after each one (a screen's progress monitor).
inline std::function<void(int Done)> RatingProgress;

// Rates every pending application of AccNmbr (all accounts when empty), stores each status
// (FAPPISOK), and commits what was done. OnRated sees each rated row before the next is
// loaded (the process-wide values describe it). A failed update is logged and the run goes
// on; a failed selection stops it. Errors are collected rather than shown one box per row.
TRatingRun
RatePendingApplications(const QString &AccNmbr,
                        const std::function<void(const TAppRow &Row, const TRating &Rating)> &OnRated = {});
