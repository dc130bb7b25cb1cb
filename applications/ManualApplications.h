#pragma once
// Manual application entry without its screen: the values the screens hand each other, the
// vocabulary of the entry screen, the date text of its date fields, the column values of one
// application, and every statement the entry screen runs: the save (insert, update, or the move
// of an application to another key), the delete, the pending-dam record and the removal and
// move of attachment rows.
//
// Each shared statement comes twice: a form that runs inside the caller's transaction and only
// reports (…Rows / …Row, for one user action made of several statements) and the committing
// form the other callers use. Every value is bound.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// ---------------------------------------------------------------------------------------
// Process-wide values (PActNmbr lives with the accounts, PSelSire with the sires, PTagType
// with the tag types)
// ---------------------------------------------------------------------------------------

// The entry screen shows the pending (true) or the submitted (false) applications.
inline bool Pendings = true;
// The management ID the entry screen opens on, or "NEW" to start a new application at once.
inline QString PAppCode;
// With a submitted application (Pendings false): the time of the copy to open (null: the first).
inline QDateTime PSubDate;
// One entry per application saved since the entry screen opened: management ID, "|" and account
// number (the review refreshes only those rows).
inline QStringList PNewApps;
// The birth date that was in the field when New was pressed (a new application starts on it).
inline QDate VLstDate;

// The management ID that PAppCode gives for a new application.
inline const QString NewAppCode = QStringLiteral("NEW");

// ---------------------------------------------------------------------------------------
// Vocabulary of the entry screen
// ---------------------------------------------------------------------------------------

// Embryo-transfer types (FAETTYPE index); the entry screen's list leaves the last one out.
inline const QStringList ETTypeOptions{QStringLiteral("ET"), QStringLiteral("ETS"), QStringLiteral("ETN"),
                                       QStringLiteral("IVF")};
// The number of calves born.
inline const QStringList TwinNmbrs{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4")};
// Attachment types (FATTTYPE): none, photos, sketch.
inline const QStringList AttTypes{QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("S")};

// Breeding types (FBREETYP).
enum BreedingType { BreedAI = 0, BreedNS = 1, BreedET = 2, BreedIVF = 3 };

// ---------------------------------------------------------------------------------------
// Dates as the entry screen shows them
// ---------------------------------------------------------------------------------------

inline const QString ShortDateFormat = QStringLiteral("MM/dd/yyyy");
// A date in the short date format ("" for a null date).
QString ShortDateText(const QDate &Date);
// Reads a date typed as month, day and year separated by "/" ("." counts as "/"); the year has
// two digits (2000 + year below 51, else 1900 + year) or four. Empty text is no date (a null
// date, *Ok true); text that is not a date gives a null date and *Ok false.
QDate CustomStrToDate(const QString &Text, bool *Ok = nullptr);

// ---------------------------------------------------------------------------------------
// The column values of one application
// ---------------------------------------------------------------------------------------

// The columns of APPLICATIONS in the order of the table.
const QStringList &ApplicationColumns();
// What the entry screen shows and compares, by column name: every column except FDATSUBM,
// FACCHIST, FIMPSTRG, FACTRUSH, FAPPISOK, FINVIND and the random name parts FRANNAM1..3.
// Texts are trimmed QStrings (FMNGMTID and FACCNMBR too), integers ints, flags "Y" / "N",
// dates QDates (null when empty).
QVariantMap ApplicationValuesFromVars();
// Puts such values into the application's stored values (V…).
void ApplicationValuesToVars(const QVariantMap &Values);

// A statement with its bound values.
struct TAppStatement {
    QString Sql;
    QVariantMap Values;
    QString Columns;         // the first half as the activity log shows it (QuryPrt1)
    QString Placeholders;    // the second half (QuryPrt2)
    QString LogText() const; // the statement with its values shown
};

// Insert of a new pending row: every column whose value is not empty, FACTRUSH 'N', FIMPSTRG as
// given, FACCHIST 'N', FAPPISOK Status, FINVIND 'Y' for IVF only, the random name parts.
TAppStatement InsertApplicationStatement(const QVariantMap &Values, int Status, const QString &ImpStrg,
                                         const QStringList &RanNams);
// Update of the pending row (FACCHIST 'N') keyed by the stored values: the columns whose value
// changed (the random name parts with the calf name), FAPPISOK when the status changed, and
// always the five embryo and service dates, FINVIND, FACTRUSH 'N' and FATTTYPE.
TAppStatement UpdateApplicationStatement(const QVariantMap &Stored, const QVariantMap &Now, int StoredStatus,
                                         int Status, const QStringList &RanNams);

// ---------------------------------------------------------------------------------------
// Statements inside the caller's transaction (no commit). Each returns false with the error
// and the English sentence of the failure.
// ---------------------------------------------------------------------------------------

struct TDbFailure {
    QString Sentence; // "Errors trying to ..." (English, for the box and the log)
    QSqlError Error;
};

// Deletes the application with this key from the pending list (Pending) or the submitted list
// (with SubDate: the copy submitted then), and its pending-dam row of the same list. A failure
// to delete the dam row is ignored. *Deleted counts the application rows deleted.
bool DeleteApplicationRows(const QString &MngmtId, const QString &AccNmbr, const QDateTime &SubDate,
                           bool Pending, TDbFailure *Failure = nullptr, int *Deleted = nullptr);
// Records a female calf as a pending dam of her account: a new row 'N', a submitted row ('Y')
// made pending again, a pending row left as it is. The dam key is the management ID without a
// leading "CM".
bool InsertDamRecordRows(const QString &MngmtId, const QString &AccNmbr, TDbFailure *Failure = nullptr);
// Deletes one attachment row (slot 1 or 2); with UnsentOnly a picture already sent stays.
bool RemoveAttachRow(const QString &AccNmbr, const QString &MngmtId, int Slot, TDbFailure *Failure = nullptr,
                     bool UnsentOnly = false);
// Stores the picture of one slot (Stored: the kind byte and the data, see core/PictureCodec)
// with the attachment type and file name, as a new row or over the slot's row; the picture
// counts as not sent (FATTDATE null).
bool PutImageToTable(const QString &AccNmbr, const QString &MngmtId, int Slot, const QString &AttType,
                     const QString &FileName, const QByteArray &Stored, TDbFailure *Failure = nullptr);
// The unsent picture of one slot and its stored file name (PictName). A slot without a row, an
// empty or sent picture, or a kind that cannot be shown gives a null image (the name of a row
// that is kept but not shown is still given). False only on a database failure.
bool LoadImageFromField(const QString &AccNmbr, const QString &MngmtId, int Slot, QImage &Image,
                        QString &PictName, TDbFailure *Failure = nullptr);
// The pictures of a key after one of its application rows was deleted (the entry screen, the
// deletion of applications, an import that overwrites): both slots go when no application row
// of the key remains; otherwise only unsent pictures go, and only when the deleted row was the
// pending one (the sent pictures of a submitted copy stay).
bool RemovePicturesOfDeletedApplication(const QString &AccNmbr, const QString &MngmtId, bool DeletedPending,
                                        TDbFailure *Failure = nullptr);
// Moves the attachment rows of an application to a new key and renames their files to it
// (account code, "-", management ID, "(", slot, ")" and the old extension). *Moved counts them.
bool MoveAttachmentRows(const QString &OldAccNmbr, const QString &OldMngmtId, const QString &NewAccNmbr,
                        const QString &NewMngmtId, TDbFailure *Failure = nullptr, int *Moved = nullptr);

// ---------------------------------------------------------------------------------------
// What the entry screen lists
// ---------------------------------------------------------------------------------------

// The key of one application: account, management ID and, for a submitted copy, when it was
// submitted.
struct TEntryKey {
    QString MngmtId, AccNmbr;
    QDateTime Submitted;
};
// The keys of the pending (Pending) or submitted applications, by account, management ID and
// submission time; false on a failure.
bool ListApplicationKeys(bool Pending, QList<TEntryKey> &Keys, TDbFailure *Failure = nullptr);
// The row of Key in the pending or submitted list (the copy submitted at Key.Submitted when
// given); false when there is none or on a failure (Failure->Error set).
class QSqlRecord;
bool ReadApplication(const TEntryKey &Key, bool Pending, QSqlRecord &Row, TDbFailure *Failure = nullptr,
                     qint64 *Version = nullptr);
// The codes the sire fields offer: each user sire's NAAB code (its registration when it has
// none), then the NAAB codes composed of stud, breed and bull number.
bool UserSireCodes(QStringList &Codes, TDbFailure *Failure = nullptr);

// ---------------------------------------------------------------------------------------
// Committing forms
// ---------------------------------------------------------------------------------------

// DeleteApplicationRows on the list that Pendings names, then commit. A failure is shown and
// logged ("Errors trying to Open APPLICATIONS TABLE for Deleting Application.") and undone.
bool DeleteApplication(const QString &MngmtId, const QString &AccNmbr, const QDateTime &SubDate);
// InsertDamRecordRows with its trace lines, then commit; a failure is only logged.
bool InsertDamRecord(const QString &MngmtId, const QString &AccNmbr);
// RemoveAttachRow, then commit; a failure is shown and logged while the log file exists.
bool RemoveAttach(const QString &AccNmbr, const QString &MngmtId, int Slot);

// ---------------------------------------------------------------------------------------
// The save and the delete of the entry screen, each one transaction
// ---------------------------------------------------------------------------------------

struct TSaveRequest {
    enum class Kind { Insert, Update, Move };
    Kind Action = Kind::Insert;
    QVariantMap Values;   // what to store (ApplicationValuesFromVars of the screen)
    QVariantMap Stored;   // the stored values (Update, Move: its key is the old key)
    int StoredStatus = 0; // FAPPISOK as stored (Update)
    int Status = 0;       // the status just computed
    QStringList RanNams;  // VRanNam1..VRanNam3
    // On a database server: the stored row's version when it was loaded (Update, Move); a row
    // changed since by another program is not overwritten. -1: not known (embedded file).
    qint64 StoredVersion = -1;
    QString ImpStrg = QStringLiteral("20");
    bool SeriesInUse = false; // the account's tag series are in use (duplicate check)
    // The pictures, written with the application when they changed since it was loaded: a slot
    // with data is stored (PutImageToTable), an empty slot loses its unsent row. With the
    // attachment type "N" the stored rows stay as they are; with "S" slot 2 loses its unsent row.
    bool PicturesChanged = false;
    struct TSlot {
        QByteArray Stored; // kind byte and data; empty: no picture in the slot
        QString FileName;
        bool Changed = true; // differs from what was loaded (an unchanged slot is left alone)
    } Pictures[2];
};

struct TSaveOutcome {
    bool Done = false;
    QString Refusal;       // why nothing was written, in the current language ("" when none)
    TDbFailure Failure;    // a database failure (nothing was written)
    bool Reported = false; // the failure was already shown (the duplicate check shows its own)
    QString Statement;     // the statement that was run, with its values (for the log)
    qint64 Version = -1;   // on a database server: the saved row's version
};

// The refusal of a save whose application another program changed or holds, in the current
// language.
QString ChangedElsewhereText();

// The text of a refused duplicate, in the current language.
QString DuplicateApplicationText();

// Insert: refuses a key that a pending application already has; inserts the row and, for a
// female calf, records the pending dam. Move: the same for the new key, and the old row (with
// its pending-dam row) goes and its attachments follow, all in one transaction. Update: the
// pending row of the stored key only. A failure to record the dam is logged and undone alone
// (a savepoint); the application is saved regardless. Writes the log lines of the save.
TSaveOutcome SaveApplication(const TSaveRequest &Request);

// Deletes one application, its pending-dam row and its two attachment rows in one transaction.
TSaveOutcome DeleteApplicationWithAttachments(const QString &MngmtId, const QString &AccNmbr,
                                              const QDateTime &SubDate, bool Pending);
