#pragma once
// Record keys of the tag tables: "TT" (tag types), "TS" (tag series) and "TA" (animal group
// rules), each followed by four digits.

#include <QString>

// The highest sequence number among the codes in FldName of TblName: characters 3 to 6 of
// each code read as a number; 0 when no row qualifies; -1 when the table cannot be read (shown
// and logged once: the caller makes no new record). Series and rules are numbered per
// owner (AccNmbr, or the shared rows when it is empty); tag types, shared by every account,
// are numbered over the whole table (pass AllRows).
enum class TagKeyScope { Owner, AllRows };
int GetNextTag(const QString &FldName, const QString &TblName, const QString &AccNmbr,
               TagKeyScope scope = TagKeyScope::Owner);

// The owner condition of a statement on the tag records of one owner: " FACCNMBR = :ACC"
// (bind ":ACC") or, for the shared records (owner ""), " FACCNMBR is NULL".
QString TagOwnerCondition(const QString &owner);

// "TT" + 7 gives "TT0007".
QString TagKey(const QString &prefix, int number);

// Commits the work of a tag screen; a commit that fails is rolled back, shown and logged with
// Failure, and false returned (the caller then logs no change and propagates nothing).
class QWidget;
bool CommitTagWork(QWidget *Parent, const QString &Failure);

// Deletes the record Code of the owner from TblName (key column FldName) and commits. A failure
// is shown and logged with Failure, the transaction rolled back, and false returned.
class QWidget;
bool DeleteTagRecord(QWidget *Parent, const QString &TblName, const QString &FldName, const QString &Code,
                     const QString &Owner, const QString &Failure);

// The record cycle the tag series and animal group screens share: one table of records listed
// by name in a selector, keyed by code, owned by one account or shared.
struct TTagRecordTable {
    QString Table, KeyColumn, NameColumn;
    QString Title;         // the rename dialog's name of the record ("TAG SERIES")
    QString DeleteFailure; // the log and box text when the delete fails
};
// Delete: asks Question when the user confirms deletes, deletes the record and commits; false
// when the user declined or the delete failed (shown and logged).
bool DeleteTagRecordAsked(QWidget *Parent, const TTagRecordTable &Records, const QString &Code,
                          const QString &Owner, const QString &Question);
// Rename: asks for the new name, stores it unless the record is new (committed) and shows it in
// the selector's current entry; the new name, "" when cancelled or refused.
class QComboBox;
QString RenameTagRecord(const TTagRecordTable &Records, const QString &Code, const QString &Name,
                        const QString &Owner, bool IsNew, QComboBox *Selector);

// The code a screen shows once the record at ShownIndex of Rows (each with a Code) is gone: the
// one before it, or the next one for the first; "" when none is left.
template <class Rows> QString CodeShownAfterDelete(const Rows &List, int ShownIndex)
{
    const int previous = ShownIndex > 0 ? ShownIndex - 1 : 1;
    return previous < List.size() ? List.at(previous).Code : QString();
}
