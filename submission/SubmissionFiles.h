#pragma once
// The files of one submission as the association reads them: their names, the submission
// record of an application (52 comma-terminated fields), its identification line, and the
// tests request form (header and one line per application). Also the Windows-1252 text the
// association's files are written in, every line ended by CR LF.
//
// The record and the lines are built from the process-wide values of the loaded application
// (rules/ApplicationState.h) and herd account (rules/AccountState.h); the service sire and
// the tag type are looked up as each record is built (GetSireInfo, LoadASire, GetTagSerialID).
//
// A submission run, for one account and one sequence number:
//   1. LoadSomeAccountValues; NameSubmissionFiles (the sequence moves past a submission file
//      already archived);
//   2. for every application to send: ResetAppFields, LoadFromFields, CheckExportRecord; stop
//      before anything is written when one of them cannot be written (show Fault.text(), log
//      Fault.englishText());
//   3. create the submission and identification files; when tests were requested,
//      TestsRequestNote on the tests request file;
//   4. for every application, in ascending management ID: ResetAppFields, LoadFromFields,
//      then WriteAnsiLine(submission file, GetExportRecordString()); when tests were requested
//      and HasRequestedTests(), WriteRequestedTests(tests file); when HasIdentification(),
//      WriteAnsiLine(identification file, CreateAmIDLine()) (after the record: it uses the
//      sire the record looked up); then mark the application submitted;
//   5. close the files.

#include "core/TarvoConstants.h"
#include "core/TarvoUtils.h" // EncodeWindows1252, DecodeWindows1252

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;
class QFile;

// ---------------------------------------------------------------------------------------
// Windows-1252 text
// ---------------------------------------------------------------------------------------

// Writes Line in Windows-1252 followed by CR LF; false when the device did not take it all.
bool WriteAnsiLine(QIODevice &Device, const QString &Line = QString());

// ---------------------------------------------------------------------------------------
// File names
// ---------------------------------------------------------------------------------------

// The folder the submission files are written into: MainProgPath + "Archive/".
QString ArchiveFolder();

// The sequence number as written in the file names: three digits with leading zeros ("007");
// a number above 999 keeps all its digits.
QString SequenceText(int Sequence);

// The five names of one submission (without folder) for the account code (blanks around
// dropped) and the sequence number.
struct TSubmissionFileNames {
    int Sequence = 0;
    QString SubFile; // submission file: AAA + "." + NNN
    QString AmdFile; // identification file: AAA + "id." + NNN
    QString ReaFile; // message file: AAA + "rm." + NNN
    QString TstFile; // tests request file: AAA + "hf." + NNN
    QString ZipFile; // picture package: AAA + "(" + NNN + ").zip"
};
TSubmissionFileNames SubmissionFileNames(const QString &AccCode, int Sequence);
// The names for Sequence, or for the first higher number whose submission file is not yet in
// Folder (the archive folder when empty).
TSubmissionFileNames NameSubmissionFiles(const QString &AccCode, int Sequence,
                                         const QString &Folder = QString());

// ---------------------------------------------------------------------------------------
// Export codes
// ---------------------------------------------------------------------------------------

inline const QStringList IDColors{QStringLiteral("B"), QStringLiteral("R")};
inline const QStringList IDBreedingTypes{QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("T"),
                                         QStringLiteral("T")};
inline const QStringList IDETTypes{QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("N"),
                                   QStringLiteral("I")};
inline const QStringList IDPedigreeRequestOptions{QStringLiteral("Y"), QStringLiteral("C"),
                                                  QStringLiteral("N")};
inline const QStringList IDOpcionesPedigreePedidos{QStringLiteral("S"), QStringLiteral("C"),
                                                   QStringLiteral("N")};
inline const QStringList GenomicsTest{QStringLiteral("No"), QStringLiteral("9k"), QStringLiteral("77k")};

// The ID method code of field 2 for the effective ID option (8 and 12 both stand for "Tag and
// Photo") and whether tags are ordered for the application.
QString IDMethodCode(int IDOption, bool TagsOrdered);

// ---------------------------------------------------------------------------------------
// Submission record and identification line
// ---------------------------------------------------------------------------------------

inline constexpr int ExportRecordFields = 52;

// Why a record or an identification line cannot be written. Empty when it can.
struct TExportFault {
    const char *Source = nullptr; // the sentence (%1 the management ID, %2 and %3 the details)
    const char *Field = nullptr;  // the name of the field at fault, when the sentence names one
    QString MngmtId;
    QString Value;
    bool isFault() const { return Source != nullptr; }
    // A fault of the account (its PIN or administrator ID), shared by every record of the run.
    bool isAccountFault() const;
    QString text() const;        // in the current language
    QString englishText() const; // for the activity log
};

// While one lives (a submission run), the service sires, previous sires and tag types the
// records name are looked up once per code and answered from memory afterwards; without one
// every record asks the database. One at a time; it ends with its scope.
class TExportLookups {
public:
    TExportLookups();
    ~TExportLookups();
    TExportLookups(const TExportLookups &) = delete;
    TExportLookups &operator=(const TExportLookups &) = delete;
    static TExportLookups *Active();

    struct TSire;
    struct TTag;

private:
    friend struct TExportLookupsAccess;
    QHash<QString, TSire *> m_sires;
    QHash<QString, QString> m_prevSires;
    QHash<QString, TTag *> m_tags;
    TExportLookups *m_outer = nullptr;
};

// Tags are ordered through the system for the loaded application (its own stored settings
// with the account's).
bool ExportTagsOrdered();

// The submission record of the loaded application: 52 fields, each followed by a comma, no
// line end. Looks the service sire up (GetSireInfo: VRegStrg, VSireCty, VShoName, VUseName),
// the previous sire (LoadASire) and, when tags are ordered, the tag type (GetTagSerialID).
// Returns "" and fills *Fault when the record cannot be written: a PIN or an administrator
// ID that does not fit four digits, or a field holding a comma or a line break.
QString GetExportRecordString(TExportFault *Fault = nullptr);

// The application carries a national ID or an RFID, so it has an identification line.
bool HasIdentification();
// The identification line of the loaded application: management ID, national ID (else RFID),
// sire country and registration (empty without a registered sire), dam country, dam ID, dam
// barn name, registration type, separated by commas. Reads the sire values the last
// GetExportRecordString left. Returns "" and fills *Fault when an item holds a comma or a line
// break.
QString CreateAmIDLine(TExportFault *Fault = nullptr);

// Builds the record and, when there is one, the identification line of the loaded
// application, without writing anything: the fault of the first that cannot be written.
TExportFault CheckExportRecord();

// ---------------------------------------------------------------------------------------
// Tests request form
// ---------------------------------------------------------------------------------------

// The loaded application asks for any of the six tests or for a genomic test.
bool HasRequestedTests();

// The header of the form in the current language, every line ended by CR LF: the account is
// the loaded one (VAccCode, VAccName); the forms come back by e-mail to EMail when ByEMail,
// else by regular mail.
QByteArray TestsRequestHeader(bool ByEMail, const QString &EMail, const QDate &Today = QDate::currentDate());
// Creates the file (an older one of the same name is replaced), writes the header and logs
// "Requested Tests Form has been created."; the file stays open for the lines. False, with the
// file's error text in *Error, when it cannot be written.
bool TestsRequestNote(QFile &File, bool ByEMail, const QString &EMail, QString *Error = nullptr,
                      const QDate &Today = QDate::currentDate());

// One application's line (no line end): padded management ID, tab, animal ID, registration
// type, an " X" under each test asked for and under the genomic test.
QString GetRequestedTestsString();
// The activity log's line for it.
QString RequestedTestsLogLine();
// Writes the line followed by an empty line and logs it; false when the device did not take it.
bool WriteRequestedTests(QIODevice &Device);
