#pragma once
// Record keys of the tag tables: "TT" (tag types), "TS" (tag series) and "TA" (animal group
// rules), each followed by four digits.

#include <QString>

// The highest sequence number among the codes in FldName of TblName: characters 3 to 6 of
// each code read as a number; 0 when no row qualifies. Series and rules are numbered per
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
