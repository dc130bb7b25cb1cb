#pragma once
// Small shared helpers: version and build texts, paths and files, text padding, joining and
// stripping, the date parsers of the imports, the sort of the tag order overview, list and
// combo box filling, window sizing, and a string tokenizer.
//
// The text helpers run for every field of every application the rules rate: they take
// const references, return their argument unchanged (shared, no copy) where nothing needs
// to change, and use no regular expressions.

#include <QChar>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantMap>

class QComboBox;
class QListWidget;
class QSqlQuery;
class QStatusBar;
class QTextStream;
class QWidget;

// ---------------------------------------------------------------------------------------
// Version and build
// ---------------------------------------------------------------------------------------

// The four parts of the program's version (6.0.0.118: major 6, minor 0, release 0, build 118).
void GetBuildInfo(quint16 &Major, quint16 &Minor, quint16 &Release, quint16 &Build);
// Major + " - Rel." + Build: "6 - Rel.118".
QString GetVersionInfo();
// The digits of Major followed by those of Build: 6118.
int GetBuildNumber();
// UPDATES_CTL.FLUPDATE of the row FUPDTKEY = 1 (the build date when there is no row) as
// short month name of the current language, "/", day, "/", year: "Apr/5/2024".
// A database error is shown and logged, and gives "".
QString GetBuildDate();
// The same format for any date ("" for a null date).
QString FormatBuildDate(const QDate &Date);
// "TarvoID (Version 6 - Rel.118) - Apr/5/2024".
QString TarvoVersionString();

// ---------------------------------------------------------------------------------------
// Paths and files
// ---------------------------------------------------------------------------------------

// Windows-1252, the code page of the association's files and of the old program's: Latin-1 as
// it is, the 27 characters of 0x80-0x9F at their places (U+0081, U+008D, U+008F, U+0090 and
// U+009D keep their byte); every other character (a surrogate pair counting as one) becomes "?".
QByteArray EncodeWindows1252(QStringView Text);
// The reverse: every byte is one character.
QString DecodeWindows1252(const QByteArray &Bytes);
// The text of a file read from elsewhere: UTF-8 (without its byte-order mark) when the bytes are
// valid UTF-8, else Windows-1252.
QString DecodeFileText(QByteArray Bytes);

// MainProgPath + FileName.
QString ConstructAppPathFileName(const QString &FileName);
// MainProgPath + SubDir + "/" + FileName; '\' and '/' both separate, a leading separator is
// dropped, so "\Archive\", "/Archive/" and "Archive" give the same path.
QString ConstructAppSubDirFileName(const QString &SubDir, const QString &FileName);
// All lines of the text file joined by CR LF, no line end after the last line ("" when the
// file cannot be read). UTF-8 (with or without BOM), else Windows-1252.
QString ReadStringFromFile(const QString &FileName);
// Creates a new empty file with a unique name in the temporary folder, named from the first
// three characters of NamePrefix, and returns its full path ("" when it cannot be created).
QString CreateTempFileName(const QString &NamePrefix);
// Size in bytes, or -1 when the file does not exist.
qint64 GetAFileSize(const QString &sFileToExamine);
// Size in bytes, or 0 when the file does not exist.
qint64 FileSize(const QString &FileName);
// Copies SrcList[i] to DstList[i] (a destination folder receives the file under its own
// name), showing progress titled Source when several files are copied. Without NoConfirm an
// existing destination file is replaced only when the user agrees (a refused one is skipped);
// with NoConfirm it is replaced silently. A failed copy is tried again, at most
// ShellFileCopyAttempts times in all; then the copy stops and returns false. Returns false at
// once for empty lists or lists of different lengths, and when the user cancels.
inline constexpr int ShellFileCopyAttempts = 3;
bool ShellFileCopy(QWidget *ParentForm, const QStringList &SrcList, const QStringList &DstList,
                   bool NoConfirm, const QString &Source);
// Deletes every file (not folder) of FolderName matching FileMask (wildcards, letter case
// ignored), after making it writable; an error box for each file that cannot be deleted.
void DeleteFilesWithWildCard(const QString &FolderName, const QString &FileMask);

// ---------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------

QString Characters(QChar C, int Len); // Len copies of C
QString Spaces(int Len);              // Len blanks, none when Len <= 0
// "0" / blanks in front of S up to the length Len; never shortens.
QString PrependZeroes(const QString &S, int Len);
QString PrependSpaces(const QString &S, int Len);
// The decimal text of I with "0" in front up to Len characters. A longer text: for Len 2 its
// characters 3 and 4 (2024 gives "24"); for any other Len throws
// std::invalid_argument("Too many characters in number").
QString IntToStrWithLeadingZeroes(int Len, qint64 I);
QString LimitLength(const QString &S, int MaxLength); // the first MaxLength characters
inline int IntMax(int A, int B)
{
    return A > B ? A : B;
}
QString StripLeadingZeroes(const QString &S); // "000" gives ""
QString StripNonNumerics(const QString &S);   // only the digits 0-9, in order
bool IsNumerical(const QString &S);           // non-empty and only digits 0-9
inline bool IsNum(QChar C)
{
    return C.unicode() >= u'0' && C.unicode() <= u'9';
}
inline bool IsAlpha(QChar C)
{
    const char16_t u = C.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
// S + separator + T when both are non-empty, otherwise whichever is non-empty.
QString AppendWithCRLF(const QString &S, const QString &T);
QString AppendWithSpace(const QString &S, const QString &T);
QString AppendWithString(const QString &S, const QString &T, const QString &Between);
QString SetPrefix(const QString &APrefix, const QString &S); // APrefix + S, or "" for empty S
QString PutQuote(const QString &S);                          // every ' doubled
QString PutAnd(const QString &S);                            // every & doubled
// AName keeping only the first occurrence of AChar.
QString OnlyOneCharacter(QChar AChar, const QString &AName);
QString WriteBoolean(bool B); // "Y" or "N"
// Today's date, the clock read at most once a second: QDate::currentDate reads the time-zone
// file on every call, which a rule run on every row of a batch would pay each time.
QDate CurrentDate();
// Raises a counter for its lifetime: while code sets controls, their change handlers (which
// look at the counter) stay quiet; while a record operation runs, activation waits.
struct TCountedScope {
    explicit TCountedScope(int &N) : n(N) { ++n; }
    ~TCountedScope() { --n; }
    TCountedScope(const TCountedScope &) = delete;
    TCountedScope &operator=(const TCountedScope &) = delete;
    int &n;
};

// A stored yes/no flag: true for "Y" (any case, blanks around ignored); null or "N" is false.
bool ReadFlag(const QVariant &V);
// A stored number as a whole number (rounded); 0 for null.
qint64 WholeNumber(const QVariant &V);
// A number as a field shows it: 0 as an empty field.
QString NumberOrEmpty(qint64 N);
// A stored integer; WhenNull for null.
int IntValue(const QVariant &V, int WhenNull);
// Reads the rest of the current line: true exactly for "TRUE" or "1" (blanks around ignored).
// ReadBoolean leaves the stream before the line end; ReadBooleanLn moves to the next line.
bool ReadBoolean(QTextStream &F);
bool ReadBooleanLn(QTextStream &F);

// A string of digits only is first padded on the left with blanks to six characters (numbers
// of up to six digits compare by value); then a locale-aware comparison, with or without case.
// Negative, zero or positive.
int StrCompare(const QString &S1, const QString &S2, bool IgnoreCase);
// Sorts the entries L..R of A in place in StrCompare order (quicksort, last entry as pivot).
void SortStringArray(QStringList &A, int L, int R, bool IgnoreCase);
// Sorts the list and removes the entries that equal another one exactly.
void RemoveDupsFromString(QStringList &List);
// Adds the lines of S to List: a line ends at CR or CR LF (a lone LF does not end it); the
// rest after the last line end is the last line, also when empty.
void AddMultiLineStringToStringList(const QString &S, QStringList &List);
QStringList CreateStringArray(const QStringList &List);

// ---------------------------------------------------------------------------------------
// Insert statements built column by column, with the values bound
// ---------------------------------------------------------------------------------------

// The two halves of an insert statement and its values. The caller starts them
// ("Insert Into T (" and ") Values ("), calls BuildSQL per column, closes QuryPrt2 with ")",
// prepares QuryPrt1 + QuryPrt2 and binds QuryValues (BindQuryValues).
inline QString QuryPrt1;       // column list
inline QString QuryPrt2;       // placeholder list (":" + column name)
inline QVariantMap QuryValues; // column name -> value
// Starts both halves and forgets the values of an earlier statement.
void BeginBuildSQL(const QString &Prt1, const QString &Prt2);
// Adds the column at position FldPlace (0-based) of SelTable with the trimmed FldValue;
// nothing when the trimmed value is empty or the table has no such column. ", " separates a
// column from the one before it. The first column of a statement (QuryPrt1 still ending with
// "(") also clears QuryValues left over from an earlier statement.
void BuildSQL(int FldPlace, const QString &FldValue, const QString &SelTable);
// The same for a date column, bound as a date; nothing for a null date.
void BuildSQL(int FldPlace, const QDate &FldValue, const QString &SelTable);
// Binds every QuryValues entry to its placeholder.
void BindQuryValues(QSqlQuery &Query);
// The statement text with each ":NAME" placeholder of Values shown as its quoted value, for
// the activity log.
QString SqlTextWithValues(const QString &Sql, const QVariantMap &Values);
// Forgets the cached column lists (after the schema of a table changed).
void ForgetTableColumns();

// ---------------------------------------------------------------------------------------
// Dates (a null QDate stands for "no date")
// ---------------------------------------------------------------------------------------

// "20240405": exactly 8 digits after trimming, a real date.
QDate YYYYMMDDToDate(const QString &DateString);
// "4-5-2024", "12-31-50": month, day, year between two "-"; a year below 100 is 2000 + year
// when below 51, else 1900 + year.
QDate MonthDashDayDashYearToDate(const QString &DateString);
// Reads DateString after Format ("MM/DD/YY", "YYYYMMDD", "MMDDYYYY", "MM-DD-YYYY", ...): a
// run of D, M or Y is a field of at most the run's length, ended early by the next format
// character; other format characters are skipped. Two-digit years as above. Every failure
// (non-digits, a missing field, a month or day out of range) gives a null date.
QDate ParseDate(const QString &Format, const QString &DateString);
// "yyyyMMdd" for a date after 30 December 1899, otherwise "".
QString DateString(const QDate &Date);

// ---------------------------------------------------------------------------------------
// Lists, combo boxes and windows
// ---------------------------------------------------------------------------------------

// Account code and account number of each herd account, ordered by FACCNMBR
// (LoadAccountsBox; the archive screen fills it too).
inline QList<QPair<QString, QString>> AccCodes;

// Fills the box and selects Index; the box named "cbxETType" gets all items but the last.
void InitComboBox(QComboBox *Combo, const QStringList &Items, int Index);
void InitListBox(QListWidget *List, const QStringList &Items, int Index);
// The index of the first item whose trimmed text equals Key, or -1 (the selection is left as
// it is); an empty Key clears the selection and the edit text and gives -1.
int SetComboKey(QComboBox *Combo, const QString &Key);
// Moves the selected items (with their data) to the end of Target, taken from the last to the
// first.
void MoveSelected(QListWidget *List, QListWidget *Target);
// Focuses the list and selects Index (-1 selects the first item, a too large one the last).
void SetItem(QListWidget *List, int Index);
// Fills AccCodes from HERD_ACCOUNT and, when a box is given, one item per account:
// FACCCODE + " - " + FACCNAME, with FACCNMBR as the item's data (Qt::UserRole); selects the
// account whose number equals ADescrip, else the first.
void LoadAccountsBox(const QString &ADescrip, QComboBox *AComboBox);
// Fills the box with the tag types' FDESCRIP in upper-case order, FTYPNMBR as item data;
// selects the type whose FTYPNMBR equals ADescrip (none when ADescrip is empty or unknown).
void LoadTagTypesBox(const QString &ADescrip, QComboBox *AComboBox);
// Light blue status bar (RGB 142, 217, 253) with navy text.
void SetStatusBarColor(QStatusBar *Bar);
// Normal state, filling the screen's available area (everything above the taskbar).
void SizeForTaskBar(QWidget *Window);
// Glass frames do not exist on this platform: never composited, nothing to extend.
inline bool CompositingEnabled()
{
    return false;
}
inline void ExtendGlass(QWidget *, int, int, int, int) {}
// Switches the window's font to "Segoe UI", one point larger when it was above 9 points.
void SetVistaFonts(QWidget *Window);

// ---------------------------------------------------------------------------------------
// String tokenizer (delimited import files)
// ---------------------------------------------------------------------------------------

class TStringTokenizer {
public:
    // Separators: each character of the string is one separator.
    TStringTokenizer(const QString &Source, bool ReturnEmptyTokens, const QString &Separators);
    bool HasMoreTokens();
    QString GetToken();

private:
    QString BuildToken();

    QString m_source;
    QString m_separators;
    QString m_token;
    qsizetype m_pos = 0;
    bool m_returnEmpty;
    bool m_pending = false;
};
