/*
 * Submits a herd account's pending applications and keeps the step recoverable after an
 * interruption. RunSubmission drives TRun through Build, ReadPictures, StartRecord, WriteFiles,
 * CopyFiles and Record in that order; the first step that returns false ends the chain, Cleanup
 * then rolls back and removes what was written, and success calls Finish. Files are written under
 * pending names only after a SUBMIT_RUNS row is committed, and that row turns to 'C' in the same
 * transaction that marks the applications. FinishRun then renames or deletes the pending files,
 * locally and on the server, and RecoverSubmissionRuns replays it for any row an interrupted run
 * left behind. Counting, note and outcome-sentence helpers serve the surrounding screens.
 */
#include "SubmissionRun.h"

#include "FaultPoint.h"
#include "FileFailure.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "accounts/Accounts.h"
#include "core/PictureCodec.h"
#include "rating/ApplicationRating.h"
#include "rules/AccountState.h"
#include "rules/ApplicationState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStorageInfo>
#include <cerrno>
#include <zip.h>

namespace {

// Translation context for Tr; it matches the "SubmissionRun" context under which the
// QT_TRANSLATE_NOOP texts below are registered, so the runtime lookup finds their translations.
const char *const Context = "SubmissionRun";

QString Tr(const char *Source)
{
    return QCoreApplication::translate(Context, Source);
}

// The text in the current language, or in English for the activity log.
QString Say(const char *Source, bool English)
{
    return English ? QString::fromUtf8(Source) : Tr(Source);
}

// %1 is the pending name and %2 the real one; local renames pass native paths, server renames pass
// bare file names.
const char *const NotRenamed =
    QT_TRANSLATE_NOOP("SubmissionRun", "The file %1 could not be given its name %2.");
const char *const ServerNameTaken =
    QT_TRANSLATE_NOOP("SubmissionRun", "The file %1 already exists on the Corvanta FTP Site and was not "
                                       "replaced. Please, Contact CORVANTA...");
// Not marked for translation: it reaches the log and FailDb, which show database sentences in
// English in both languages.
const char *const RunsTableFailed = "Errors trying to Open SUBMIT RUNS TABLE for Recording the Submission.";

// What a file of the run that did not reach the association whole means for the user.
const char *const FileLabel = QT_TRANSLATE_NOOP("Transmission", "File: ");
// These texts sit in the "Transmission" context, so FinishRun and FileNotSentText look them up
// with QCoreApplication::translate("Transmission", ...) rather than Tr.
const char *const AppsNotSent =
    QT_TRANSLATE_NOOP("Transmission", "Your Applications WERE NOT SUBMITTED! Please, RESUBMIT them...");
const char *const MessageNotSent =
    QT_TRANSLATE_NOOP("Transmission", "Your MESSAGE WAS NOT SENT! Please, Contact CORVANTA...");
const char *const EnclosedNotSent =
    QT_TRANSLATE_NOOP("Transmission", "Enclosed File WAS NOT SENT! Please, Contact CORVANTA...");
// %1 is the server's size, clamped to zero, and %2 the archived size, e.g. "4096 of 5120 bytes
// arrived on the server."
const char *const BytesArrived = QT_TRANSLATE_NOOP("Transmission", "%1 of %2 bytes arrived on the server.");
// %1 is the comma-joined list of waiting names and %2 the account code; Finish adds it whenever
// FinishRun reports waiting files.
const char *const FilesWait = QT_TRANSLATE_NOOP(
    "SubmissionRun", "These files reached the Corvanta FTP Site whole but could not be given their names "
                     "yet: %1. The next transmission of account %2 gives them their names.");

QString Native(const QString &Path)
{
    return QDir::toNativeSeparators(Path);
}

// A null value typed as QString, bound where a text column should receive NULL rather than an
// empty string.
QVariant NoText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// ---------------------------------------------------------------------------------------
// Counting
// ---------------------------------------------------------------------------------------

const QString TestsCondition = QStringLiteral(
    " And (FGENTEST > 0 Or FREQGENT = 'Y' Or FREQBLAD = 'Y' Or FREQTCVM = 'Y' Or FREQBY = 'Y' Or FREQHP = 'Y'"
    " Or FREQCOCO = 'Y')");
// Both conditions begin with And so they can be appended to a Where clause. NoSire treats an
// empty, null or 'UNK' sire registration as no sire; TestsCondition above keeps rows with FGENTEST
// above zero or any test flag set to 'Y'.
const QString NoSire = QStringLiteral(" And (FSIREREG = '' Or FSIREREG Is Null Or FSIREREG = 'UNK')");

// One count over the account's rows; a failure is reported and leaves Count as it was.
void Count(const QString &Sql, const QString &AccNmbr, int &Count, const char *Failure, QWidget *Parent)
{
    // Without a connection nothing is reported and Count keeps whatever the caller put in it.
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return;
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.prepare(Sql)) {
        ReportDbError(Parent, QString::fromUtf8(Failure), q.lastError());
        return;
    }
    // A query that needs the account twice, as in a subquery, names the second use :AACCT2; it is
    // bound only when the text contains it.
    q.bindValue(QStringLiteral(":AACCT"), PadAccNmbr(AccNmbr));
    if (Sql.contains(QLatin1StringView(":AACCT2")))
        q.bindValue(QStringLiteral(":AACCT2"), PadAccNmbr(AccNmbr));
    if (!q.exec()) {
        ReportDbError(Parent, QString::fromUtf8(Failure), q.lastError());
        return;
    }
    // An empty result also leaves Count unchanged.
    if (q.next())
        Count = q.value(0).toInt();
}

// One pending-application count: registration type, status and, for status 1, no sire.
void CountPending(const QString &AccNmbr, int RegType, int Status, int &Target, const char *Failure,
                  QWidget *Parent)
{
    // Example: RegType 0 and Status 1 give "... And FREGTYPE = 0 And FAPPISOK = 1" followed by
    // NoSire; any other status is counted without the sire condition.
    QString sql = QStringLiteral("Select Count(*) From APPLICATIONS Where FACCNMBR = :AACCT "
                                 "And FDATSUBM Is Null And FREGTYPE = %1 And FAPPISOK = %2")
                      .arg(RegType)
                      .arg(Status);
    if (Status == 1)
        sql += NoSire;
    Count(sql, AccNmbr, Target, Failure, Parent);
}

// ---------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------

QByteArray AnsiLines(const QStringList &Lines)
{
    // Each line is encoded as Windows-1252 and ends in CRLF, the last one included: {"A", "B"}
    // gives "A\r\nB\r\n".
    QByteArray out;
    for (const QString &line : Lines)
        out += EncodeWindows1252(line) + "\r\n";
    return out;
}

// The whole file, flushed to the disk; the reason names a full disk or a refused permission.
bool WriteWholeFile(const QString &Path, const QByteArray &Bytes, QString *Error)
{
    QFile f(Path);
    // errno is cleared before each call so FileFailureReason reads the code this operation set,
    // not one left from an earlier call.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *Error = FileFailureReason(errno, f.errorString());
        return false;
    }
    // A short write or a failed flush fails the whole file; errno is captured at once, before
    // close can change it.
    const bool written = f.write(Bytes) == Bytes.size() && f.flush();
    const int code = errno;
    if (!written) {
        *Error = FileFailureReason(code, f.errorString());
        f.close();
        return false;
    }
    f.close();
    // Closing can still fail while the remaining data is written out, so the device's error is
    // checked after close as well.
    if (f.error() != QFileDevice::NoError) {
        *Error = FileFailureReason(errno, f.errorString());
        return false;
    }
    return true;
}

// Whether the disk of Folder has room for the files Src.
bool RoomFor(const QStringList &Src, const QString &Folder)
{
    // The space needed is the sum of the source sizes, e.g. three files of 1000 bytes need 3000.
    qint64 needed = 0;
    for (const QString &src : Src)
        needed += QFileInfo(src).size();
    const QStorageInfo disk(Folder);
    // When the volume is unknown or its free space is reported as negative, the copy goes ahead
    // and the size check after copying decides.
    return !disk.isValid() || disk.bytesAvailable() < 0 || disk.bytesAvailable() >= needed;
}

// A plain copy of each file; *Error says why one failed.
bool PlainCopy(const QStringList &Src, const QStringList &Dst, QString *Error)
{
    // Src and Dst are parallel by index; the first failure stops the loop and leaves the copies
    // already made in place.
    for (qsizetype i = 0; i < Src.size(); ++i) {
        const QFileInfo src(Src[i]), dst(Dst[i]);
        // Source and target resolve to one file: nothing is removed or copied.
        if (dst.exists() && dst.canonicalFilePath() == src.canonicalFilePath())
            continue; // the folder chosen is the archive itself
        QFile target(Dst[i]);
        errno = 0;
        // An existing target is removed first, because QFile::copy does not overwrite a file that
        // is already there.
        if (dst.exists() && !target.remove()) {
            *Error = FileFailureReason(errno, target.errorString());
            return false;
        }
        QFile source(Src[i]);
        errno = 0;
        if (!source.copy(Dst[i])) {
            *Error = FileFailureReason(errno, source.errorString());
            return false;
        }
        FaultPoint("file-copied");
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The run in progress (SUBMIT_RUNS)
// ---------------------------------------------------------------------------------------

// One row per run between the moment before its first file and the moment its files bear
// their real names. FSTATE 'W' while the run writes, 'C' from the commit that marks the
// applications (the same transaction). The table is one of the program's own, made by the
// delivered database and the start-up checks.
struct TRunRecord {
    QString AccNmbr; // padded
    QString AccCode;
    int Sequence = 0;
    int SubType = SubTypeCustom;
    QString Folder; // the chosen folder, empty for an internet transfer
    QDateTime RunDate;
    // Mirrors FSTATE 'C'; FinishRun renames the pending files of a committed run and deletes those
    // of one that did not commit.
    bool Committed = false;
    QStringList NotSent; // files the user was told did not reach the server (FNOTSENT)
};

// Account, sequence and run date identify one row. RunKeyValues holds the same parameter names
// without the colon; Record adds the colon itself when it binds them one by one.
const QString RunKey = QStringLiteral("FACCNMBR = :RACCT And FSEQUENT = :RSEQ And FRUNDATE = :RDATE");

QVariantMap RunKeyValues(const TRunRecord &Run)
{
    return {{QStringLiteral("RACCT"), Run.AccNmbr},
            {QStringLiteral("RSEQ"), Run.Sequence},
            {QStringLiteral("RDATE"), Run.RunDate}};
}

// Local and English stay parallel, one entry per problem at the same index, and every text added
// is also written to the log line by line in English.
struct TProblems {
    QStringList Local, English;
    void Add(const char *Source, const QString &A1, const QString &A2 = QString())
    {
        QString local = Tr(Source), english = QString::fromUtf8(Source);
        // The English source decides how many arguments to substitute, since its translation
        // carries the same placeholders.
        if (english.contains(QLatin1StringView("%2"))) {
            local = local.arg(A1, A2);
            english = english.arg(A1, A2);
        } else {
            local = local.arg(A1);
            english = english.arg(A1);
        }
        AddText(local, english);
    }
    void AddText(const QString &LocalText, const QString &EnglishText)
    {
        Local << LocalText;
        English << EnglishText;
        TarvoLogWriteLines(EnglishText.split(u'\n'));
    }
};

// The archived copy of a run's file (real or pending name) and its size; -1 when neither is
// there.
qint64 ArchivedSize(const QString &Name)
{
    // The real name is looked at before the pending one, so a file already renamed is found first;
    // -1 only when neither path is a file.
    for (const QString &path : {ArchiveFolder() + Name, ArchiveFolder() + PendingName(Name)})
        if (const QFileInfo info(path); info.isFile())
            return info.size();
    return -1;
}

// What finishing a run left to do.
struct TFinished {
    bool Complete = false; // every file named or removed, the row deleted
    QStringList Waiting;   // whole files of a committed run that wait on the server for their names
};

// Gives the files of a committed run their real names, or removes those of a run that did
// not commit; then deletes the run's row. On the server a file is named only when its copy
// there holds as many bytes as the archived one and the user was not told it did not arrive;
// any other copy is deleted and never named (the user is told once, and the row remembers it).
// The row stays, for the next attempt, while anything is left to do (the server's files
// without a server, a copy the server would not delete).
TFinished FinishRun(TRunRecord &Run, const TServerFiles *Server, TProblems &P)
{
    // Locally the identification file counts as a run file too, so its pending copy in the archive
    // is renamed or removed like the rest.
    const TSubmissionFileNames n = SubmissionFileNames(Run.AccCode, Run.Sequence);
    const QStringList names{n.SubFile, n.AmdFile, n.ReaFile, n.TstFile, n.ZipFile};
    TFinished result;
    bool complete = true;
    // The archive is always index 0; the chosen folder, when the run had one, is index 1, which is
    // what the f > 0 test below relies on.
    QStringList folders{ArchiveFolder()};
    if (!Run.Folder.isEmpty())
        folders << QDir(Run.Folder).absolutePath() + u'/';
    for (qsizetype f = 0; f < folders.size(); ++f) {
        for (const QString &name : names) {
            const QString pending = folders[f] + PendingName(name);
            if (!QFileInfo::exists(pending))
                continue;
            if (!Run.Committed) {
                // For a run that did not commit, each pending file is deleted; one removal that
                // fails is enough to keep the row for a later attempt.
                complete = QFile::remove(pending) && complete;
                continue;
            }
            const QString real = folders[f] + name;
            // In the chosen folder the copy replaces a file of that name; the archive's names
            // were free when the run chose its sequence.
            if (f > 0 && QFileInfo::exists(real))
                QFile::remove(real);
            // In the archive an existing real name blocks the rename; in the chosen folder it does
            // so only when the removal above failed. Either case is reported and the pending file
            // stays.
            if (QFileInfo::exists(real) || !QFile::rename(pending, real)) {
                P.Add(NotRenamed, Native(pending), Native(real));
                complete = false;
                continue;
            }
            FaultPoint("renamed");
        }
    }
    // Only internet runs have files on the server; a run saved to a folder is finished by the loop
    // above.
    if (Run.SubType == SubTypeInternet) {
        // The files the association receives (the identification file stays home).
        const QStringList sent{n.SubFile, n.ReaFile, n.TstFile, n.ZipFile};
        // With no server, no Names callback, or a listing that fails, nothing on the server is
        // touched during this attempt.
        const std::optional<QStringList> listed =
            Server && Server->Names ? Server->Names() : std::optional<QStringList>();
        QStringList told; // found not whole now: the user is told once
        // Without a listing the row must stay. A committed run's files that are archived and not
        // yet reported as missing are reported as waiting rather than as lost.
        if (!listed) {
            complete = false;
            if (Run.Committed)
                for (const QString &name : sent)
                    if (!Run.NotSent.contains(name) && ArchivedSize(name) >= 0)
                        result.Waiting << name;
        } else {
            for (const QString &name : sent) {
                const QString pending = PendingName(name);
                // A file not listed under its pending name was either renamed already or never
                // uploaded, so there is nothing to do for it here.
                if (!listed->contains(pending))
                    continue;
                if (!Run.Committed) {
                    complete = Server->Delete(pending) && complete;
                    continue;
                }
                const bool toldBefore = Run.NotSent.contains(name);
                const qint64 local = ArchivedSize(name);
                // The server's size is not asked for a file already reported, or when there is no
                // Size callback; -1 stands for unknown.
                const qint64 remote = toldBefore || !Server->Size ? -1 : Server->Size(pending);
                // Size unknown but an archived copy exists: the file is neither renamed nor
                // deleted, and stays waiting.
                if (!toldBefore && remote < 0 && local >= 0) {
                    // Its size cannot be asked now: neither named nor taken away.
                    result.Waiting << name;
                    complete = false;
                    continue;
                }
                // Example: archived 5120 bytes, server 4096: the user is told once and the partial
                // copy is deleted. A file with no archived copy, or one reported before, is
                // deleted without a new message.
                if (toldBefore || local < 0 || remote != local) {
                    if (!toldBefore) {
                        QString detail, english;
                        if (local >= 0) {
                            detail = u'\n' + QCoreApplication::translate("Transmission", BytesArrived)
                                                 .arg(qMax<qint64>(remote, 0))
                                                 .arg(local);
                            english = u'\n' +
                                      QString::fromUtf8(BytesArrived).arg(qMax<qint64>(remote, 0)).arg(local);
                        }
                        P.AddText(FileNotSentText(n, name) + detail,
                                  FileNotSentText(n, name, true) + english);
                        told << name;
                    }
                    complete = Server->Delete(pending) && complete;
                    continue;
                }
                // A file already bearing the real name on the server is never replaced; the
                // pending copy stays and the row with it.
                if (listed->contains(name)) {
                    P.Add(ServerNameTaken, name);
                    complete = false;
                    continue;
                }
                // A refused rename leaves the whole file under its pending name, waiting for the
                // next attempt.
                if (!Server->Rename(pending, name)) {
                    P.Add(NotRenamed, pending, name);
                    result.Waiting << name;
                    complete = false;
                    continue;
                }
                FaultPoint("renamed");
            }
        }
        // The new names are saved at once, joined with '/', so that a later attempt neither
        // renames these files nor reports them again. If saving fails, it is only logged.
        if (!told.isEmpty()) {
            // Remembered at once: the next attempt neither names the file nor tells of it again.
            Run.NotSent << told;
            QVariantMap values = RunKeyValues(Run);
            values.insert(QStringLiteral("RNOTSENT"), Run.NotSent.join(u'/'));
            QSqlError error;
            if (!DmdTarvoData->execSql(QStringLiteral("Update SUBMIT_RUNS Set FNOTSENT = :RNOTSENT Where ") +
                                           RunKey,
                                       values, &error) ||
                !DmdTarvoData->hardCommit()) {
                DmdTarvoData->rollback();
                TarvoLogError(QString::fromUtf8(RunsTableFailed), error.text());
            }
        }
    }
    // Anything left to do keeps the row, so the next recovery or run of the account retries.
    if (!complete)
        return result;
    QSqlError error;
    // Deleting the row is the last step; if that fails, the row stays and a later attempt redoes
    // the remaining work, which by then may be nothing.
    if (!DmdTarvoData->execSql(QStringLiteral("Delete From SUBMIT_RUNS Where ") + RunKey, RunKeyValues(Run),
                               &error) ||
        !DmdTarvoData->hardCommit()) {
        DmdTarvoData->rollback();
        TarvoLogError(QString::fromUtf8(RunsTableFailed), error.text());
        return result;
    }
    result.Complete = true;
    return result;
}

// One stored picture of an application being sent.
struct TPicture {
    // The trimmed management ID; Record converts it to an integer when it marks the picture.
    QString MngmtId;
    // '1' or '2', the slots ReadPictures selects.
    QString Slot;
    QString FileName;
    QByteArray Data; // the stored bytes after the kind byte
};

// A stored file name used as it is, but never as a path.
QString PictureFileName(const QString &Stored, const QString &MngmtId, const QString &Slot)
{
    // Backslashes become slashes so QFileInfo::fileName drops any folder part on every platform:
    // "C:\pics\cow.jpg" gives "cow.jpg".
    const QString name = QFileInfo(QString(Stored).replace(u'\\', u'/')).fileName().trimmed();
    if (!name.isEmpty() && name != u"." && name != u"..")
        return name;
    // An empty, "." or ".." name falls back to account code, management ID and slot, e.g.
    // "ABC-12(1)" for account ABC, application 12, slot 1.
    return VAccCode.trimmed() + u'-' + MngmtId + u'(' + Slot + u')';
}

// Packs the pictures into a standard zip archive, each under its own name with the run's
// time; the archive is checked as it is closed.
bool PackPictures(const QString &ZipPath, const QList<TPicture> &Pictures, const QDateTime &When,
                  QString *Error)
{
    int code = 0;
    // ZIP_CREATE with ZIP_TRUNCATE creates the archive, or empties a file already at that path.
    zip_t *zip = zip_open(QFile::encodeName(ZipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *Error = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    // Every entry gets the run's time, to the second.
    const time_t mtime = time_t(When.toSecsSinceEpoch());
    for (const TPicture &p : Pictures) {
        // The buffer is referenced, not copied (freep 0), and libzip reads it when the archive is
        // closed, so Pictures must stay alive until zip_close returns.
        zip_source_t *source = zip_source_buffer(zip, p.Data.constData(), zip_uint64_t(p.Data.size()), 0);
        if (!source) {
            *Error = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return false;
        }
        // With ZIP_FL_OVERWRITE, a second picture of the same file name replaces the earlier entry
        // instead of failing the package.
        const zip_int64_t index =
            zip_file_add(zip, p.FileName.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            *Error = QString::fromLocal8Bit(zip_strerror(zip));
            // When zip_file_add fails, the source is still the caller's to free.
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        zip_file_set_mtime(zip, zip_uint64_t(index), mtime, 0);
    }
    // The data is written and checked only here; a failed close leaves the archive open, so it is
    // discarded.
    if (zip_close(zip) < 0) {
        *Error = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Failure texts (a sentence, and what it means for the run)
// ---------------------------------------------------------------------------------------

const char *const NotSubmitted = QT_TRANSLATE_NOOP(
    "SubmissionRun", "The submission was cancelled: no application was marked as submitted.");
const char *const NoAccount = QT_TRANSLATE_NOOP("SubmissionRun", "The herd account %1 was not found.");
const char *const RunningElsewhere = QT_TRANSLATE_NOOP(
    "SubmissionRun", "The herd account %1 is being submitted on another computer. Try again "
                     "when that submission has ended.");
const char *const NothingToSubmit =
    QT_TRANSLATE_NOOP("SubmissionRun", "There are no applications of account %1 to submit.");
const char *const FileNotWritten = QT_TRANSLATE_NOOP("SubmissionRun", "The file %1 could not be written: %2");
const char *const FolderNotMade = QT_TRANSLATE_NOOP("SubmissionRun", "The folder %1 could not be created.");
const char *const PackageNotMade =
    QT_TRANSLATE_NOOP("SubmissionRun", "The picture package %1 could not be created: %2");
const char *const NotCopied =
    QT_TRANSLATE_NOOP("SubmissionRun", "The submission files could not be copied to %1.");
const char *const NoFolder =
    QT_TRANSLATE_NOOP("SubmissionRun", "No folder was chosen for the submission files.");
const char *const Stopped = QT_TRANSLATE_NOOP("SubmissionRun", "The submission was stopped.");
// Substituted as the reason in FileNotWritten and PackageNotMade, or added on its own line after
// NotCopied.
const char *const InTheWay =
    QT_TRANSLATE_NOOP("SubmissionRun", "a file or folder of that name is already there.");

// Database sentences: English in both languages, with the engine's text below.
const char *const SelectFailed =
    "Errors trying to Open APPLICATIONS TABLE for Selecting Applications to Submit.";
const char *const SubmitReadFailed = "Errors trying to Open SUBMIT TABLE for Reading Submision Information.";
const char *const PicturesReadFailed = "Errors trying to Open SKETCH & PHOTOS TABLE for Reading Images.";
const char *const AppsMarkFailed =
    "Errors trying to Open APPLICATIONS TABLE for Updating Submitted Applications.";
const char *const DamsMarkFailed =
    "Errors trying to Open PENDING DAMS TABLE for Updating Submitted Applications.";
const char *const PicturesMarkFailed =
    "Errors trying to Open SKETCH & PHOTOS TABLE for Updating Records and Images.";
const char *const AccountFailed =
    "Errors trying to Open HERD ACCOUNT TABLE for Updating Submission Information.";
const char *const SubmitFailed = "Errors trying to Open SUBMIT TABLE for Updating Submision Information.";
const char *const CommitFailed = "Errors trying to Commit the Submission of Applications.";
const char *const StartFailed = "Errors trying to Start the Submission of Applications.";

// The selected applications: the select's columns, and each row's values in their order
// (read by position, never copied as records).
struct TSelectedRows {
    QSqlRecord Layout;
    QList<QVariantList> Values;
};

// Whether any name the association receives for a sequence is taken.
bool NamesTaken(const TSubmissionFileNames &Names, const std::function<bool(const QString &)> &Taken)
{
    // The identification file is left out, as it never goes to the server.
    for (const QString &name : {Names.SubFile, Names.ReaFile, Names.TstFile, Names.ZipFile})
        if (Taken(name))
            return true;
    return false;
}

// The run in progress: what it wrote, to be removed when it fails.
class TRun {
public:
    explicit TRun(const TSubmitOptions &Options) : O(Options) {}
    TSubmissionOutcome Run();

private:
    bool Fail(const QString &Text, const QString &English);
    bool Fail(const char *Source, const QString &A1 = QString(), const QString &A2 = QString());
    bool FailDb(const char *Sentence, const QSqlError &Error);
    bool FailDb(const char *Sentence, const QString &Detail);
    bool Write(const QString &Name, const QByteArray &Bytes);
    bool Build(TSelectedRows &Rows);
    bool ReadPictures();
    bool WriteFiles();
    bool CopyFiles();
    bool StartRecord();
    bool Record();
    // True when no Cancelled callback is set or it returns false; a cancellation records Stopped
    // through Fail, which returns false and ends the chain.
    bool GoOn() { return !O.Cancelled || !O.Cancelled() || Fail(Stopped); }
    void Finish();
    void Cleanup();

    // A reference: the options must outlive the run, which RunSubmission ensures by using TRun
    // only inside its own call.
    const TSubmitOptions &O;
    // The outcome, filled step by step and returned by value from Run.
    TSubmissionOutcome R;
    // The account's latest SUBMIT row; its NewRecd decides whether Record inserts or updates, and
    // its Sequent seeds the run's sequence number.
    TSubmitSet Set;
    // The submission and identification lines and the tests lines, already encoded and ended,
    // ready to be written.
    QByteArray SubBytes, AmdBytes, TstLines;
    QStringList TestsLog;
    QStringList PictureApps; // management IDs whose pictures go with the run
    QList<TPicture> Pictures;
    QStringList PictureFiles; // exported into the pictures folder
    TRunRecord Rec;           // the run's row in SUBMIT_RUNS
    // Set only once the SUBMIT_RUNS row is committed; Cleanup undoes the files through FinishRun
    // only then, since without a row nothing was written.
    bool Recorded = false;
    QStringList Held;      // the applications left pending, why (current language)
    QList<qint64> HeldIds; // their management IDs
};

// Always returns false so a step can end with "return Fail(...)"; both texts also get the sentence
// that nothing was marked as submitted.
bool TRun::Fail(const QString &Text, const QString &English)
{
    R.Done = false;
    R.Failure = Text + u'\n' + Tr(NotSubmitted);
    R.EnglishFailure = English + u'\n' + QString::fromUtf8(NotSubmitted);
    return false;
}

// As in TProblems::Add, the English source decides how many arguments apply; a text with no
// placeholder is used as it is.
bool TRun::Fail(const char *Source, const QString &A1, const QString &A2)
{
    QString text = Tr(Source);
    QString english = QString::fromUtf8(Source);
    if (english.contains(QLatin1StringView("%2"))) {
        text = text.arg(A1, A2);
        english = english.arg(A1, A2);
    } else if (english.contains(QLatin1StringView("%1"))) {
        text = text.arg(A1);
        english = english.arg(A1);
    }
    return Fail(text, english);
}

bool TRun::FailDb(const char *Sentence, const QSqlError &Error)
{
    return FailDb(Sentence, Error.text().trimmed());
}

// The database sentence and the engine's text on the next line, identical in both languages.
bool TRun::FailDb(const char *Sentence, const QString &Detail)
{
    const QString text = QString::fromUtf8(Sentence) + u'\n' + Detail;
    return Fail(text, text);
}

bool TRun::Write(const QString &Name, const QByteArray &Bytes)
{
    // Written lists real names and is filled before any check, so a failure still leaves the name
    // listed until Cleanup clears the list.
    R.Written << ArchiveFolder() + Name; // the name it bears once the run committed
    // The real name must be free now: after the commit the file only takes it.
    if (QFileInfo::exists(ArchiveFolder() + Name))
        return Fail(Tr(FileNotWritten).arg(Native(ArchiveFolder() + Name), Tr(InTheWay)),
                    QString::fromUtf8(FileNotWritten)
                        .arg(Native(ArchiveFolder() + Name), QString::fromUtf8(InTheWay)));
    // Only the pending name is written; the file takes its real name after the commit, in
    // FinishRun.
    const QString path = ArchiveFolder() + PendingName(Name);
    QString error;
    if (!WriteWholeFile(path, Bytes, &error))
        return Fail(FileNotWritten, Native(ArchiveFolder() + Name), error);
    FaultPoint("file-written");
    // Cancellation is checked after every file written.
    return GoOn();
}

// Every record, identification line and tests line, built before anything is written. An
// application whose record or line cannot be written stays pending (named in Held); a fault of
// the account stops the run.
bool TRun::Build(TSelectedRows &Rows)
{
    const qsizetype total = Rows.Values.size();
    // About 220 bytes per record is reserved up front so the buffer rarely grows during the loop.
    SubBytes.reserve(total * 220);
    const TExportLookups lookups; // each sire and tag type read once in the run
    const TLogBatch log;          // the trace lines of the run in one write
    TAppRow row(Rows.Layout);     // the columns' positions, resolved once
    for (qsizetype i = 0; i < total; ++i) {
        // Each row is reset and then loaded before its record and identification line are built,
        // so no value carries over from the previous application.
        ResetAppFields();
        row.Use(Rows.Values[i]);
        LoadFromFields(row);
        TExportFault fault;
        const QString record = GetExportRecordString(&fault);
        QString line;
        // The identification line is built only for an application whose record had no problem.
        if (!fault.isFault() && HasIdentification())
            line = CreateAmIDLine(&fault);
        // A problem of the account, not of the application, stops the whole run.
        if (fault.isAccountFault())
            return Fail(fault.text(), fault.englishText());
        if (fault.isFault()) {
            Held << fault.text();
            R.EnglishHeld << fault.englishText();
            // The management ID, trimmed and read as a number (0 if it is not one), later excludes
            // the application from the marking in Record.
            HeldIds << VMngmtId.trimmed().toLongLong();
            TarvoLogWriteLn(fault.englishText());
        } else {
            SubBytes += EncodeWindows1252(record) + "\r\n";
            if (HasIdentification()) {
                AmdBytes += EncodeWindows1252(line) + "\r\n";
                ++R.Identified;
            }
            if (HasRequestedTests()) {
                TstLines += EncodeWindows1252(GetRequestedTestsString()) + "\r\n\r\n";
                TestsLog << RequestedTestsLogLine();
                ++R.Tests;
            }
            if (VAttType != u"N")
                PictureApps << VMngmtId;
        }
        // Percent done, e.g. 8 rows with i = 3 reports 50.
        if (O.Progress)
            O.Progress(int((i + 1) * 100 / total));
    }
    // Example: 10 rows with 2 held gives 8 submitted; Record later requires exactly 8 rows marked.
    R.Submitted = int(total - HeldIds.size());
    R.Held = Held;
    // The row values are dropped once built, so they are not held for the rest of the run.
    Rows.Values.clear();
    // When every application was held the run fails with all their reasons and writes nothing.
    if (R.Submitted == 0)
        return Fail(Held.join(u'\n'), R.EnglishHeld.join(u'\n'));
    return true;
}

// The unsent pictures of the applications being sent, slots 1 and 2.
bool TRun::ReadPictures()
{
    if (PictureApps.isEmpty())
        return true;
    // A set makes the per-row membership test cheap; pictures of held applications are skipped by
    // it.
    const QSet<QString> apps(PictureApps.cbegin(), PictureApps.cend());
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("Select FMNGMTID, FATTNMBR, FATTFILE, FATTIMAG From SKETCH_PHOTOS "
                             "Where FACCNMBR = :AACCT And FATTDATE Is Null And FATTNMBR In ('1', '2') "
                             "Order By FMNGMTID, FATTNMBR"));
    q.bindValue(QStringLiteral(":AACCT"), PadAccNmbr(O.AccNmbr));
    if (!q.exec())
        return FailDb(PicturesReadFailed, q.lastError());
    while (q.next()) {
        const QString mngmt = q.value(0).toString().trimmed();
        if (!apps.contains(mngmt))
            continue;
        const QByteArray stored = q.value(3).toByteArray();
        // The first stored byte gives the picture's kind; fewer than two bytes means no picture
        // follows it.
        if (stored.size() < 2 || !IsReadablePictureKind(StoredPictureKind(stored)))
            continue; // no picture after the kind byte, or one of a kind the program cannot read
        const QString slot = q.value(1).toString().trimmed();
        // Only the bytes after the kind byte are kept, and those are what the package holds.
        Pictures.append({mngmt, slot, PictureFileName(q.value(2).toString(), mngmt, slot), stored.mid(1)});
    }
    return true;
}

bool TRun::WriteFiles()
{
    // Nothing is written unless the archive folder exists or can be made.
    if (!QDir().mkpath(ArchiveFolder()))
        return Fail(FolderNotMade, Native(ArchiveFolder()));
    const TSubmissionFileNames &n = R.Names;
    // The submission and identification files are always written, the latter even when no
    // application had an identification line.
    if (!Write(n.SubFile, SubBytes) || !Write(n.AmdFile, AmdBytes))
        return false;
    if (R.Tests > 0) {
        R.TestsFile = true;
        // The tests file is the request header for the run's date followed by the collected tests
        // lines.
        if (!Write(n.TstFile, TestsRequestHeader(O.TestsByEMail, O.EMail, R.ProcDate.date()) + TstLines))
            return false;
        TarvoLogWriteLn(QStringLiteral("Requested Tests Form has been created."));
        TarvoLogWriteLines(TestsLog);
    }

    // Pictures: exported under their stored names, then packed.
    if (!Pictures.isEmpty()) {
        if (!QDir().mkpath(PicturesFolder()))
            return Fail(FolderNotMade, Native(PicturesFolder()));
        // Pictures are exported under their file names; a later picture with the same name
        // truncates and replaces the earlier export.
        for (const TPicture &p : std::as_const(Pictures)) {
            const QString path = PicturesFolder() + p.FileName;
            PictureFiles << path;
            QString error;
            if (!WriteWholeFile(path, p.Data, &error))
                return Fail(FileNotWritten, Native(path), error);
            R.Pictures << p.FileName;
        }
        TarvoLogWriteLines(QStringList{QStringLiteral("  The following Files were added: ")} + R.Pictures);
        // Listed before the checks, like the files in Write; the package's real name must be free
        // now, as it is taken only after the commit.
        R.Written << ArchiveFolder() + n.ZipFile;
        const QString zipPath = ArchiveFolder() + PendingName(n.ZipFile);
        QString error;
        if (QFileInfo::exists(ArchiveFolder() + n.ZipFile))
            return Fail(Tr(PackageNotMade).arg(Native(ArchiveFolder() + n.ZipFile), Tr(InTheWay)),
                        QString::fromUtf8(PackageNotMade)
                            .arg(Native(ArchiveFolder() + n.ZipFile), QString::fromUtf8(InTheWay)));
        if (!PackPictures(zipPath, Pictures, R.ProcDate, &error))
            return Fail(PackageNotMade, Native(zipPath), error);
        FaultPoint("file-written");
        R.PictureFile = true;
    } else {
        TarvoLogWriteLn(QStringLiteral("  NO Files were added in this ocassion."));
    }

    // The message file: the user's message and the notes that go with the run.
    QStringList notes;
    if (R.PictureFile)
        notes << PictureNoteLines(n.ZipFile);
    if (R.TestsFile)
        notes << TestsNoteLines(O.TestsByEMail, O.EMail);
    // The message file exists only when the user's text or a note gives it lines; ReadTxt keeps
    // its CRLF-joined text cut to ReadTxtLength characters for the SUBMIT row.
    const QStringList lines = MessageFileLines(O.Message, notes);
    if (!lines.isEmpty()) {
        if (!Write(n.ReaFile, AnsiLines(lines)))
            return false;
        R.MessageFile = true;
        R.ReadTxt = lines.join(QStringLiteral("\r\n")).left(ReadTxtLength);
    }
    return true;
}

// Save to a folder: the submission file, the message, the tests request and the picture
// package (the identification file stays in the archive).
bool TRun::CopyFiles()
{
    // Internet transfers copy nothing here; their upload happens in BeforeCommit, inside Record.
    if (O.SubType != SubTypeCustom)
        return true;
    const TSubmissionFileNames &n = R.Names;
    QStringList names{n.SubFile};
    if (R.MessageFile)
        names << n.ReaFile;
    if (R.TestsFile)
        names << n.TstFile;
    if (R.PictureFile)
        names << n.ZipFile;
    const QDir folder(O.Folder);
    QStringList src, dst, real;
    for (const QString &name : std::as_const(names)) {
        // Three parallel lists: pending copies in the archive, pending copies in the folder and
        // the real names they take in the folder after the commit.
        src << ArchiveFolder() + PendingName(name);
        dst << folder.absoluteFilePath(PendingName(name));
        real << folder.absoluteFilePath(name);
    }
    if (!GoOn())
        return false;
    // A file of a real name is replaced when the run commits; anything else in the way stops
    // the run now.
    for (const QString &path : std::as_const(real))
        if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
            return Fail(Tr(NotCopied).arg(Native(folder.absolutePath())) + u'\n' + Tr(InTheWay),
                        QString::fromUtf8(NotCopied).arg(Native(folder.absolutePath())) + u'\n' +
                            QString::fromUtf8(InTheWay));
    QString reason;
    // A disk without room fails at once with the full-disk reason, before a partial copy is made.
    if (!RoomFor(src, folder.absolutePath())) {
        reason = FileFailureReason(ENOSPC, QString());
        return Fail(Tr(NotCopied).arg(Native(folder.absolutePath())) + u'\n' + reason,
                    QString::fromUtf8(NotCopied).arg(Native(folder.absolutePath())) + u'\n' + reason);
    }
    // A CopyFiles callback replaces the plain copy; it gives no reason, so a failure then uses the
    // shorter sentence.
    const bool copied = O.CopyFiles ? O.CopyFiles(src, dst) : PlainCopy(src, dst, &reason);
    // A copy counts only when it holds the whole file.
    bool complete = copied;
    // Each copy must be a file of the source's exact size, so a copy cut short counts as a failure
    // even when the copy call succeeded.
    for (qsizetype i = 0; complete && i < src.size(); ++i)
        complete = QFileInfo(dst[i]).isFile() && QFileInfo(dst[i]).size() == QFileInfo(src[i]).size();
    if (!complete) {
        if (reason.isEmpty())
            return Fail(NotCopied, Native(folder.absolutePath()));
        return Fail(Tr(NotCopied).arg(Native(folder.absolutePath())) + u'\n' + reason,
                    QString::fromUtf8(NotCopied).arg(Native(folder.absolutePath())) + u'\n' + reason);
    }
    // Copied names the real names the folder's files take after the commit.
    R.Copied = real;
    return true;
}

// The run's row, committed before the first file is written.
bool TRun::StartRecord()
{
    if (!GoOn())
        return false;
    QSqlError error;
    Rec.AccNmbr = PadAccNmbr(O.AccNmbr);
    Rec.AccCode = VAccCode.trimmed();
    Rec.Sequence = R.Names.Sequence;
    // Any type other than a folder copy is recorded as an internet transfer, the same mapping
    // Record uses for SUBMIT.
    Rec.SubType = O.SubType == SubTypeCustom ? SubTypeCustom : SubTypeInternet;
    Rec.Folder = Rec.SubType == SubTypeCustom ? QDir(O.Folder).absolutePath() : QString();
    Rec.RunDate = R.ProcDate;
    QVariantMap values = RunKeyValues(Rec);
    values.insert(QStringLiteral("RCODE"), Rec.AccCode);
    values.insert(QStringLiteral("RTYPE"), Rec.SubType);
    // The folder column is NULL for internet transfers.
    values.insert(QStringLiteral("RFOLDER"), Rec.Folder.isEmpty() ? NoText() : QVariant(Rec.Folder));
    if (!DmdTarvoData->execSql(
            QStringLiteral("Insert Into SUBMIT_RUNS (FACCNMBR, FACCCODE, FSEQUENT, FSUBTYPE, "
                           "FFOLDER, FRUNDATE, FSTATE) Values (:RACCT, :RCODE, :RSEQ, :RTYPE, "
                           ":RFOLDER, :RDATE, 'W')"),
            values, &error) ||
        !DmdTarvoData->hardCommit()) {
        // When the insert worked but the commit failed, execSql set no error, so the connection's
        // last error is used instead.
        if (error.type() == QSqlError::NoError)
            error = DmdTarvoData->database().lastError();
        DmdTarvoData->rollback();
        return FailDb(RunsTableFailed, error);
    }
    Recorded = true;
    FaultPoint("run-recorded");
    return true;
}

// The marking and the records, one transaction.
bool TRun::Record()
{
    // An internet transfer: the files on the server (under their pending names) first.
    if (O.BeforeCommit) {
        // The callback uploads the pending files and may fill R.NotSent; if it refuses, its own
        // texts become the failure and the English text falls back to the local one.
        QString text, english;
        if (!O.BeforeCommit(R, &text, &english))
            return Fail(text, english.isEmpty() ? text : english);
    }
    if (!GoOn())
        return false;

    const QString acct = PadAccNmbr(O.AccNmbr);
    QSqlQuery q = DmdTarvoData->newQuery();

    // The applications left pending are named by their keys, at most 1,000 to a list.
    QString held;
    // Held IDs go in lists of at most 1000, each its own Not In; 2500 held give lists of 1000,
    // 1000 and 500 named :H0 to :H2499.
    for (qsizetype first = 0; first < HeldIds.size(); first += 1000) {
        QStringList names;
        for (qsizetype i = first; i < qMin(first + 1000, HeldIds.size()); ++i)
            names << QStringLiteral(":H%1").arg(i);
        held += QStringLiteral(" And FMNGMTID Not In (") + names.join(QStringLiteral(", ")) + u')';
    }
    // The same selection Run used to read the rows, so the update reaches those rows except the
    // held ones.
    q.prepare(QStringLiteral("Update APPLICATIONS Set FDATSUBM = :ADATE, FACCHIST = 'Y' Where ") +
              SubmitSelection(O.BasNSir, O.MissTag) + held);
    q.bindValue(QStringLiteral(":ADATE"), R.ProcDate);
    q.bindValue(QStringLiteral(":AACCT"), acct);
    for (qsizetype i = 0; i < HeldIds.size(); ++i)
        q.bindValue(QStringLiteral(":H%1").arg(i), HeldIds[i]);
    if (!q.exec())
        return FailDb(AppsMarkFailed, q.lastError());
    // A different count, for instance when applications changed since they were read, fails the
    // run and the whole transaction is rolled back.
    if (q.numRowsAffected() != R.Submitted)
        return FailDb(
            AppsMarkFailed,
            QStringLiteral("%1 of %2 applications were marked.").arg(q.numRowsAffected()).arg(R.Submitted));

    // Dams are marked only for applications whose FDATSUBM equals this run's ProcDate, that is,
    // those just marked above.
    q.prepare(QStringLiteral(
        "Update PENDING_DAMS D Set FDAMDATE = :ADATE, FDAMSUBM = 'Y' Where D.FACCNMBR = :AACCT "
        "And D.FDAMSUBM = 'N' And Exists (Select 1 From APPLICATIONS A Where A.FACCNMBR = D.FACCNMBR "
        "And A.FMNGMTID = D.FMNGMTID And A.FACCHIST = 'Y' And A.FDATSUBM = :ASUBM)"));
    q.bindValue(QStringLiteral(":ADATE"), R.ProcDate);
    q.bindValue(QStringLiteral(":AACCT"), acct);
    q.bindValue(QStringLiteral(":ASUBM"), R.ProcDate);
    if (!q.exec())
        return FailDb(DamsMarkFailed, q.lastError());
    // An unknown row count (-1) is recorded as 0.
    R.Dams = qMax(0, q.numRowsAffected());

    if (!Pictures.isEmpty()) {
        q.prepare(QStringLiteral("Update SKETCH_PHOTOS Set FATTDATE = :ADATE Where FATTNMBR = :ASLOT "
                                 "And FACCNMBR = :AACCT And FMNGMTID = :AMGMT"));
        for (const TPicture &p : std::as_const(Pictures)) {
            // Pictures receive the date only, not the time.
            q.bindValue(QStringLiteral(":ADATE"), R.ProcDate.date());
            q.bindValue(QStringLiteral(":ASLOT"), p.Slot);
            q.bindValue(QStringLiteral(":AACCT"), acct);
            q.bindValue(QStringLiteral(":AMGMT"), p.MngmtId.toInt());
            if (!q.exec())
                return FailDb(PicturesMarkFailed, q.lastError());
        }
    }

    q.prepare(QStringLiteral(
        "Update HERD_ACCOUNT Set FDATLAAP = :ADATE, FSUBCOUN = :ASEQ Where FACCNMBR = :AACCT"));
    q.bindValue(QStringLiteral(":ADATE"), R.ProcDate);
    q.bindValue(QStringLiteral(":ASEQ"), R.Names.Sequence);
    q.bindValue(QStringLiteral(":AACCT"), acct);
    if (!q.exec())
        return FailDb(AccountFailed, q.lastError());
    // No account row means no sequence was stored, so the run fails rather than commit.
    if (q.numRowsAffected() != 1)
        return FailDb(AccountFailed,
                      QStringLiteral("The account %1 was not found.").arg(O.AccNmbr.trimmed()));

    // SUBMIT: the first submission of the account inserts its row, later ones update it.
    const QVariant readTxt = R.MessageFile ? QVariant(R.ReadTxt) : NoText();
    const QVariant reaFile = R.MessageFile ? QVariant(R.Names.ReaFile) : NoText();
    const QVariant zipFile = R.PictureFile ? QVariant(R.Names.ZipFile) : NoText();
    // The first submission inserts the row; a later one updates it, overwriting the message and
    // package columns only when this run made those files.
    if (Set.NewRecd) {
        q.prepare(QStringLiteral(
            "Insert Into SUBMIT (FACCNMBR, FACCCODE, FSEQUENT, FSUBMDAT, FSUBTYPE, FCHKUPDS, FBASNSIR, "
            "FMISSTAG, FSUBFILE, FSLIPPRT, FREADTXT, FREAFILE, FAMDFILE) Values (:AACCT, :ACODE, :ASEQ, "
            ":ADATE, :ATYPE, 'N', :ABAS, :AMISS, :ASUBF, :ASLIP, :ATEXT, :AREAF, :AAMDF)"));
        q.bindValue(QStringLiteral(":ACODE"), VAccCode);
        q.bindValue(QStringLiteral(":ATEXT"), readTxt);
        q.bindValue(QStringLiteral(":AREAF"), reaFile);
        q.bindValue(QStringLiteral(":AAMDF"), zipFile);
    } else {
        QString sql =
            QStringLiteral("Update SUBMIT Set FSEQUENT = :ASEQ, FSUBMDAT = :ADATE, FSUBTYPE = :ATYPE, "
                           "FCHKUPDS = 'Y', FBASNSIR = :ABAS, FMISSTAG = :AMISS, FSUBFILE = :ASUBF, "
                           "FSLIPPRT = :ASLIP");
        if (R.MessageFile)
            sql += QStringLiteral(", FREADTXT = :ATEXT, FREAFILE = :AREAF");
        if (R.PictureFile)
            sql += QStringLiteral(", FAMDFILE = :AAMDF");
        q.prepare(sql + QStringLiteral(" Where FACCNMBR = :AACCT"));
        if (R.MessageFile) {
            q.bindValue(QStringLiteral(":ATEXT"), readTxt);
            q.bindValue(QStringLiteral(":AREAF"), reaFile);
        }
        if (R.PictureFile)
            q.bindValue(QStringLiteral(":AAMDF"), zipFile);
    }
    q.bindValue(QStringLiteral(":AACCT"), acct);
    q.bindValue(QStringLiteral(":ASEQ"), R.Names.Sequence);
    q.bindValue(QStringLiteral(":ADATE"), R.ProcDate.date());
    // The same type mapping as the SUBMIT_RUNS row in StartRecord.
    q.bindValue(QStringLiteral(":ATYPE"), O.SubType == SubTypeCustom ? SubTypeCustom : SubTypeInternet);
    q.bindValue(QStringLiteral(":ABAS"), WriteBoolean(O.BasNSir));
    q.bindValue(QStringLiteral(":AMISS"), WriteBoolean(O.MissTag));
    q.bindValue(QStringLiteral(":ASUBF"), R.Names.SubFile);
    q.bindValue(QStringLiteral(":ASLIP"), WriteBoolean(O.SlipPrt));
    if (!q.exec())
        return FailDb(SubmitFailed, q.lastError());

    // The run's row says committed in the same transaction as the marking, with the files the
    // user is told did not arrive (never named later).
    Rec.NotSent = R.NotSent;
    // From this commit on, recovery renames the run's files instead of deleting them; FNOTSENT
    // keeps the files already reported missing so they are never renamed.
    q.prepare(QStringLiteral("Update SUBMIT_RUNS Set FSTATE = 'C', FNOTSENT = :RNOTSENT Where ") + RunKey);
    const QVariantMap key = RunKeyValues(Rec);
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    q.bindValue(QStringLiteral(":RNOTSENT"),
                Rec.NotSent.isEmpty() ? NoText() : QVariant(Rec.NotSent.join(u'/')));
    if (!q.exec())
        return FailDb(RunsTableFailed, q.lastError());
    // The row must still be there; without it recovery could not finish the run after the commit.
    if (q.numRowsAffected() != 1)
        return FailDb(RunsTableFailed, QStringLiteral("The row of the run was not found."));
    // The statement is released before the commit.
    q.finish();

    FaultPoint("before-commit");
    if (!GoOn())
        return false;
    // On a failed commit the error is read before the rollback replaces it.
    if (!DmdTarvoData->hardCommit()) {
        const QSqlError error = DmdTarvoData->database().lastError();
        DmdTarvoData->database().rollback();
        return FailDb(CommitFailed, error);
    }
    FaultPoint("after-commit");
    return true;
}

// The committed run's files take their real names.
void TRun::Finish()
{
    // The run committed, so FinishRun renames the pending files instead of deleting them.
    Rec.Committed = true;
    TProblems problems;
    // FinishRun deletes the row itself when everything is done; only waiting files and problems
    // are kept in the outcome.
    R.Waiting = FinishRun(Rec, O.Server, problems).Waiting;
    // Whole on the server but not under their names: no success until the next transmission.
    if (!R.Waiting.isEmpty())
        problems.AddText(Tr(FilesWait).arg(R.Waiting.join(QStringLiteral(", ")), Rec.AccCode),
                         QString::fromUtf8(FilesWait).arg(R.Waiting.join(QStringLiteral(", ")), Rec.AccCode));
    // Problems with the renames do not undo the submission: Done is already true, and they are
    // reported as unfinished work.
    R.Unfinished = problems.Local;
    R.EnglishUnfinished = problems.English;
}

void TRun::Cleanup()
{
    // Discards every write of the run that has not been committed.
    DmdTarvoData->rollback();
    // The exported pictures are removed; the pending files are left to FinishRun below.
    for (const QString &path : std::as_const(PictureFiles))
        QFile::remove(path);
    // The run's files under their pending names, here and on the server (what cannot be
    // removed now is removed by the next recovery: its row stays).
    if (Recorded) {
        TProblems ignored;
        // Marked as not committed, FinishRun deletes the pending files here and on the server, and
        // removes the row when all are gone.
        Rec.Committed = false;
        FinishRun(Rec, O.Server, ignored);
    }
    // The lists are emptied so the outcome names no file and no picture of the failed run.
    R.Written.clear();
    R.Copied.clear();
    R.Held.clear();
    R.EnglishHeld.clear();
    R.Pictures.clear();
    R.TestsFile = R.MessageFile = R.PictureFile = false;
}

TSubmissionOutcome TRun::Run()
{
    QDateTime when = O.ProcDate.isValid() ? O.ProcDate : QDateTime::currentDateTime();
    // Milliseconds are dropped, e.g. 10:15:30.742 becomes 10:15:30, so one whole-second value is
    // stored in FDATSUBM and SUBMIT_RUNS and matched for the dams.
    R.ProcDate = when.addMSecs(-when.time().msec());
    const QString acct = O.AccNmbr.trimmed();

    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        FailDb(StartFailed, QStringLiteral("No database connection."));
        return R;
    }
    if (O.SubType == SubTypeCustom && O.Folder.trimmed().isEmpty()) {
        Fail(NoFolder);
        return R;
    }
    // Whatever an earlier screen left open ends here: the run's writes are one transaction.
    if (!DmdTarvoData->hardCommit()) {
        FailDb(StartFailed, DmdTarvoData->database().lastError());
        return R;
    }

    // On a database server one computer at a time submits an account: a second run of it waits
    // for the first (up to the lock time-out) or is refused, so sequence numbers never repeat
    // and no application goes twice. The lock ends with the run, or with its program.
    struct TReleaseLocks {
        // Runs on every return of Run, so the account's lock never outlives the run.
        ~TReleaseLocks()
        {
            if (DmdTarvoData)
                DmdTarvoData->releaseLocks();
        }
    } releaseLocks;
    // Locks are taken only in server mode; a local database has a single user.
    if (DmdTarvoData->serverMode()) {
        QSqlError lockError;
        if (!DmdTarvoData->holdLock(QStringLiteral("SUBMIT ") + PadAccNmbr(acct), &lockError)) {
            const QString text = lockError.databaseText() + u' ' + lockError.driverText();
            // An error whose text mentions a lock is taken to mean another computer holds this
            // account; any other error is reported as a database failure.
            if (text.contains(QLatin1StringView("lock"), Qt::CaseInsensitive))
                Fail(RunningElsewhere, acct);
            else
                FailDb(StartFailed, lockError);
            return R;
        }
    }

    // What an interrupted run left is finished or undone first (on a server: the runs of this
    // account only, whose lock this run holds; another account's run may be alive elsewhere).
    const TRecovery earlier = RecoverSubmissionRuns(O.Server, DmdTarvoData->serverMode() ? acct : QString());
    // Problems left by earlier runs are reported alongside this run's result.
    R.Earlier = earlier.Problems;
    R.EnglishEarlier = earlier.EnglishProblems;

    // An empty account, or one whose code could not be loaded, cannot name its files.
    LoadSomeAccountValues(acct);
    if (acct.isEmpty() || VAccCode.trimmed().isEmpty()) {
        Fail(NoAccount, acct);
        return R;
    }
    QSqlError error;
    if (!ReadSubmitSet(acct, Set, &error)) {
        FailDb(SubmitReadFailed, error);
        return R;
    }
    // The next sequence after the latest SUBMIT row, e.g. 41 gives 42; the loop below keeps moving
    // on while the server reports any of that number's names as taken.
    R.Names = NameSubmissionFiles(VAccCode, Set.Sequent + 1);
    // A number whose files the server already holds is taken as well.
    while (O.NameTaken && NamesTaken(R.Names, O.NameTaken))
        R.Names = NameSubmissionFiles(VAccCode, R.Names.Sequence + 1);

    TSelectedRows rows;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        // Ordered by management ID, so the records appear in the file in that order.
        q.prepare(QStringLiteral("Select * From APPLICATIONS Where ") +
                  SubmitSelection(O.BasNSir, O.MissTag) + QStringLiteral(" Order By FMNGMTID"));
        q.bindValue(QStringLiteral(":AACCT"), PadAccNmbr(acct));
        if (!q.exec()) {
            FailDb(SelectFailed, q.lastError());
            DmdTarvoData->rollback();
            return R;
        }
        // The column layout is kept once; each row keeps only its values, in the same order.
        rows.Layout = q.record();
        const int columns = rows.Layout.count();
        while (q.next()) {
            QVariantList values;
            values.reserve(columns);
            for (int c = 0; c < columns; ++c)
                values << q.value(c);
            rows.Values.append(std::move(values));
        }
    }
    // Nothing pending is not a failure of the run: Nothing is set and the message names the
    // account.
    if (rows.Values.isEmpty()) {
        R.Nothing = true;
        R.Failure = Tr(NothingToSubmit).arg(VAccCode.trimmed());
        R.EnglishFailure = QString::fromUtf8(NothingToSubmit).arg(VAccCode.trimmed());
        // Ends the read so no transaction is left open.
        DmdTarvoData->hardCommit();
        return R;
    }

    // Order matters: the row is committed before any file is written, the files exist before the
    // copy, and the marking comes last.
    const bool done =
        Build(rows) && ReadPictures() && StartRecord() && WriteFiles() && CopyFiles() && Record();
    if (!done) {
        Cleanup();
        // A failed run reports no counts.
        R.Submitted = R.Identified = R.Tests = R.Dams = 0;
        TarvoLogWriteLn(R.EnglishFailure);
        return R;
    }
    R.Done = true;
    Finish();
    return R;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Folders
// ---------------------------------------------------------------------------------------

QString PicturesFolder()
{
    // The folder where pictures are exported before being packed.
    return MainProgPath + QStringLiteral("PhtsNSktchs/");
}

void EmptyPicturesFolder()
{
    // Every file in the folder is removed, but only when the folder exists.
    if (QFileInfo(PicturesFolder()).isDir())
        DeleteFilesWithWildCard(PicturesFolder(), QStringLiteral("*"));
}

// ---------------------------------------------------------------------------------------
// SUBMIT
// ---------------------------------------------------------------------------------------

bool ReadSubmitSet(const QString &AccNmbr, TSubmitSet &Set, QSqlError *Error)
{
    // Reset first, so an error or a missing row never leaves values of an earlier read.
    Set = TSubmitSet();
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    // Only the row with the account's highest sequence is read.
    q.prepare(QStringLiteral("Select * From SUBMIT Where FACCNMBR = :AACCT And FSEQUENT = "
                             "(Select Max(FSEQUENT) From SUBMIT Where FACCNMBR = :AACCT2)"));
    q.bindValue(QStringLiteral(":AACCT"), PadAccNmbr(AccNmbr));
    q.bindValue(QStringLiteral(":AACCT2"), PadAccNmbr(AccNmbr));
    if (!q.exec()) {
        if (Error)
            *Error = q.lastError();
        return false;
    }
    // An account with no SUBMIT row returns success with Set at its defaults; only a row found
    // sets NewRecd to false.
    if (!q.next())
        return true;
    const auto flag = [&q](const char *Column) { return ReadFlag(q.value(QLatin1StringView(Column))); };
    const auto text = [&q](const char *Column) {
        return q.value(QLatin1StringView(Column)).toString().trimmed();
    };
    Set.NewRecd = false;
    Set.Sequent = q.value(QStringLiteral("FSEQUENT")).toInt();
    // Any type other than a folder copy is read as an internet transfer.
    Set.SubType =
        q.value(QStringLiteral("FSUBTYPE")).toInt() == SubTypeCustom ? SubTypeCustom : SubTypeInternet;
    Set.ChkUpds = flag("FCHKUPDS");
    Set.BasNSir = flag("FBASNSIR");
    Set.MissTag = flag("FMISSTAG");
    Set.SlipPrt = flag("FSLIPPRT");
    Set.SubFile = text("FSUBFILE");
    Set.ReaFile = text("FREAFILE");
    Set.AmdFile = text("FAMDFILE");
    return true;
}

// ---------------------------------------------------------------------------------------
// Counts
// ---------------------------------------------------------------------------------------

QString SubmitSelection(bool BasNSir, bool MissTag)
{
    // Example: BasNSir false and MissTag true give "... And (FAPPISOK = 0 Or FAPPISOK = 3)";
    // BasNSir adds the no-sire group for registration types other than 1 before status 0.
    QString where = QStringLiteral("FACCNMBR = :AACCT And FDATSUBM Is Null And ");
    where += BasNSir ? QStringLiteral("((FREGTYPE <> 1 And (FSIREREG = '' Or FSIREREG Is Null Or FSIREREG = "
                                      "'UNK') And FAPPISOK = 1) Or (FAPPISOK = 0)")
                     : QStringLiteral("(FAPPISOK = 0");
    if (MissTag)
        where += QStringLiteral(" Or FAPPISOK = 3");
    return where + u')';
}

int TSubmitCounts::TotApps(bool BasNSir, bool MissTag) const
{
    // Complete applications always count, and the other groups only when their option is on: 5
    // complete, 2 no tags and 3 no sires give 5, 7 with MissTag, 10 with both.
    int total = RegComplete + BasicComplete + CIDComplete;
    if (MissTag)
        total += RegNoTags + BasicNoTags + CIDNoTags;
    if (BasNSir)
        total += BasicNoSires + CIDNoSires;
    return total;
}

void CountTestsRequested(const QString &AccNmbr, bool BasNSir, bool MissTag, TSubmitCounts &Counts,
                         QWidget *Parent)
{
    Count(QStringLiteral("Select Count(*) From APPLICATIONS Where ") + SubmitSelection(BasNSir, MissTag) +
              TestsCondition,
          AccNmbr, Counts.WantTsts, "Errors trying to Open APPLICATIONS TABLE for Counting Tests Requested.",
          Parent);
}

void LoadAppsToSubmit(const QString &AccNmbr, bool BasNSir, bool MissTag, TSubmitCounts &C, QWidget *Parent)
{
    // Each count keeps its previous value when its query fails, so C should hold a starting value.
    CountTestsRequested(AccNmbr, BasNSir, MissTag, C, Parent);
    Count(QStringLiteral("Select Count(*) From APPLICATIONS Where FACCNMBR = :AACCT And FDATSUBM Is Null"),
          AccNmbr, C.RegTotal, "Errors trying to Open APPLICATIONS TABLE for Counting All Pending.", Parent);
    CountPending(AccNmbr, 1, 0, C.RegComplete,
                 "Errors trying to Open APPLICATIONS TABLE for Counting Registry Complete Pending.", Parent);
    CountPending(AccNmbr, 1, 3, C.RegNoTags,
                 "Errors trying to Open APPLICATIONS TABLE for Counting Registry No Tags Pending.", Parent);
    CountPending(AccNmbr, 0, 0, C.BasicComplete,
                 "Errors trying to Open APPLICATIONS TABLE for Counting Basic Complete Pending.", Parent);
    CountPending(AccNmbr, 0, 1, C.BasicNoSires,
                 "Errors trying to Open APPLICATIONS TABLE for Counting Basic No Sires Pending.", Parent);
    CountPending(AccNmbr, 0, 3, C.BasicNoTags,
                 "Errors trying to Open APPLICATIONS TABLE for Counting Basic No Tags Pending.", Parent);
    CountPending(AccNmbr, 2, 0, C.CIDComplete,
                 "Errors trying to Open APPLICATIONS TABLE for Counting CID Complete Pending.", Parent);
    CountPending(AccNmbr, 2, 1, C.CIDNoSires,
                 "Errors trying to Open APPLICATIONS TABLE for Counting CID No Sires Pending.", Parent);
    CountPending(AccNmbr, 2, 3, C.CIDNoTags,
                 "Errors trying to Open APPLICATIONS TABLE for Counting CID No Tags Pending.", Parent);
    Count(QStringLiteral("Select Count(*) From SKETCH_PHOTOS Where FACCNMBR = :AACCT And FATTDATE Is Null"),
          AccNmbr, C.Pictures, "Errors trying to Open SKETCH & PHOTOS TABLE for Counting Pictures.", Parent);
    // Counts the unsent pictures of applications that have more than one unsent picture: an
    // application with two adds 2.
    Count(QStringLiteral("Select Count(*) From SKETCH_PHOTOS Where FACCNMBR = :AACCT And FATTDATE Is Null "
                         "And FMNGMTID In (Select FMNGMTID From SKETCH_PHOTOS Where FACCNMBR = :AACCT2 "
                         "And FATTDATE Is Null Group By FMNGMTID Having Count(*) > 1)"),
          AccNmbr, C.SharedPictures,
          "Errors trying to Open SKETCH & PHOTOS TABLE for Counting Applications with Two Pictures.", Parent);
}

QString SubmitReviewText(const TSubmitCounts &C, bool BasNSir, bool MissTag)
{
    const QString indent = QStringLiteral("    ");
    // Each number is right-aligned in seven characters before its translated label.
    const auto line = [](int N, const char *Text) { return QStringLiteral("%1 ").arg(N, 7) + Tr(Text); };
    QStringList lines{
        Tr(QT_TRANSLATE_NOOP("SubmissionRun", "Billing Account: ")) + VAccCode.trimmed() +
            QStringLiteral(" - ") + VAccName.trimmed(),
        QString(),
        Tr(QT_TRANSLATE_NOOP("SubmissionRun", "Pending applications:")),
        line(C.RegTotal, QT_TRANSLATE_NOOP("SubmissionRun", "Total Pending Applications")),
        QString(),
        indent + line(C.RegComplete, QT_TRANSLATE_NOOP("SubmissionRun", "Completed Registry Applications")),
        indent + line(C.RegNoTags,
                      QT_TRANSLATE_NOOP("SubmissionRun", "Registry Applications with Incomplete Tag Data")),
        line(C.RegistryTotal(), QT_TRANSLATE_NOOP("SubmissionRun", "Total Registry Applications")),
        indent + line(C.BasicComplete, QT_TRANSLATE_NOOP("SubmissionRun", "Completed Basic ID Applications")),
        indent + line(C.BasicNoSires,
                      QT_TRANSLATE_NOOP("SubmissionRun", "Basic ID Applications without Sire Information")),
        indent + line(C.BasicNoTags,
                      QT_TRANSLATE_NOOP("SubmissionRun", "Basic ID Applications with Incomplete Tag Data")),
        line(C.BasicTotal(), QT_TRANSLATE_NOOP("SubmissionRun", "Total Basic ID Applications")),
        indent + line(C.CIDComplete, QT_TRANSLATE_NOOP("SubmissionRun", "Completed Cattle ID Applications")),
        indent + line(C.CIDNoSires,
                      QT_TRANSLATE_NOOP("SubmissionRun", "Cattle ID Applications without Sire Information")),
        indent + line(C.CIDNoTags,
                      QT_TRANSLATE_NOOP("SubmissionRun", "Cattle ID Applications with Incomplete Tag Data")),
        line(C.CIDTotal(), QT_TRANSLATE_NOOP("SubmissionRun", "Total Cattle ID Applications")),
        QString(65, u'-'),
        line(C.TotApps(BasNSir, MissTag), QT_TRANSLATE_NOOP("SubmissionRun", "Total Applications to Submit")),
        line(C.AppsPics(),
             QT_TRANSLATE_NOOP("SubmissionRun", "Applications WITH Sketch/Photos Attached. <==")),
        QString(),
        Tr(QT_TRANSLATE_NOOP("SubmissionRun", "Genetic Tests were requested for %1 Applications."))
            .arg(C.WantTsts),
        QString(60, u'='),
    };
    return lines.join(u'\n');
}

// ---------------------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------------------

QStringList PictureNoteLines(const QString &ZipFile)
{
    // The texts for the message file are written in the language the program shows, built here
    // rather than through the translation files.
    if (IsSpanish())
        return {QStringLiteral("¡ATENCIÓN!"),
                QStringLiteral("Archivos c/Esquemas/Fotos se detectaron. ") +
                    QStringLiteral("El Archivo Comprimido (ZIP): ") + ZipFile + u' ' +
                    QStringLiteral("conteniendo dichos archivos será incluído.")};
    return {QStringLiteral("ATTENTION!"), QStringLiteral("Sketch/Photos files were detected. ") +
                                              QStringLiteral("A compressed (ZIP) File: ") + ZipFile + u' ' +
                                              QStringLiteral("containing those files will be enclosed.")};
}

QStringList TestsNoteLines(bool ByEMail, const QString &EMail)
{
    if (IsSpanish()) {
        QStringList lines{QStringLiteral("Adicionalmente, se solicitaron Pruebas.")};
        if (ByEMail)
            lines << QStringLiteral("Los Formularios de Pruebas se recibirán a través del siguiente ")
                  << QStringLiteral("Correo Electrónico: ") + EMail;
        else
            lines << QStringLiteral("Los Formularios de Pruebas se recibirán a través de la ")
                  << QStringLiteral("dirección registrada en la Asociación Corvanta.");
        return lines;
    }
    QStringList lines{QStringLiteral("Additionally, some Tests were requested.")};
    if (ByEMail)
        lines << QStringLiteral("Test Forms will be received through the following ")
              << QStringLiteral("Electronic Mail: ") + EMail;
    else
        lines << QStringLiteral("Test Forms will be received through the ")
              << QStringLiteral("registered address at Corvanta Association.");
    return lines;
}

// Carriage returns are removed and trailing blank lines dropped; a 35-character '=' line separates
// the message from the notes only when both are present.
QStringList MessageFileLines(const QString &Message, const QStringList &Notes)
{
    QStringList lines;
    if (!Message.trimmed().isEmpty()) {
        lines = QString(Message).remove(u'\r').split(u'\n');
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
    }
    if (!Notes.isEmpty()) {
        if (!lines.isEmpty())
            lines << QString(35, u'=');
        lines << Notes;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

QString PendingName(const QString &Name)
{
    // "SUB.TXT" becomes "~SUB.TXT.part"; the prefix and suffix keep pending files apart from real
    // names in the archive, in the chosen folder and on the server.
    return u'~' + Name + QStringLiteral(".part");
}

QString FileNotSentText(const TSubmissionFileNames &Names, const QString &Name, bool English)
{
    // The submission file and the message file have their own sentences; any other file is
    // reported as an enclosed file.
    const char *sentence = Name == Names.SubFile   ? AppsNotSent
                           : Name == Names.ReaFile ? MessageNotSent
                                                   : EnclosedNotSent;
    const auto say = [English](const char *Source) {
        return English ? QString::fromUtf8(Source) : QCoreApplication::translate("Transmission", Source);
    };
    return say(FileLabel) + Native(ArchiveFolder() + Name) + u' ' + say(sentence);
}

TRecovery RecoverSubmissionRuns(const TServerFiles *Server, const QString &OnlyAccount)
{
    TRecovery result;
    if (!DmdTarvoData || !DmdTarvoData->connected())
        return result;
    // On a server a row may be a run alive on another computer: rows are recovered by the next
    // run of their account, which holds the account's lock.
    if (DmdTarvoData->serverMode() && OnlyAccount.trimmed().isEmpty())
        return result;
    QList<TRunRecord> runs;
    {
        QSqlQuery q = DmdTarvoData->newQuery();
        q.setForwardOnly(true);
        if (!q.exec(
                QStringLiteral("Select FACCNMBR, FACCCODE, FSEQUENT, FSUBTYPE, FFOLDER, FRUNDATE, FSTATE, "
                               "FNOTSENT From SUBMIT_RUNS Order By FRUNDATE"))) {
            TarvoLogError(QString::fromUtf8(RunsTableFailed), q.lastError().text());
            DmdTarvoData->rollback();
            return result;
        }
        while (q.next()) {
            // With an account given, only that account's rows are handled; stored numbers are
            // compared to the padded form.
            if (!OnlyAccount.trimmed().isEmpty() && q.value(0).toString() != PadAccNmbr(OnlyAccount))
                continue;
            TRunRecord r;
            r.AccNmbr = q.value(0).toString();
            r.AccCode = q.value(1).toString().trimmed();
            r.Sequence = q.value(2).toInt();
            r.SubType = q.value(3).toInt();
            r.Folder = q.value(4).toString();
            r.RunDate = q.value(5).toDateTime();
            r.Committed = q.value(6).toString().trimmed() == u"C";
            r.NotSent = q.value(7).toString().split(u'/', Qt::SkipEmptyParts);
            runs << r;
        }
    }
    // The rows are read and the read is ended before FinishRun commits its own updates and
    // deletes.
    DmdTarvoData->hardCommit();
    for (TRunRecord &run : runs) {
        TProblems problems;
        const bool done = FinishRun(run, Server, problems).Complete;
        const QString name = SubmissionFileNames(run.AccCode, run.Sequence).SubFile;
        // Finished runs are listed as completed or undone by their submission file name; any row
        // still standing sets Waiting.
        if (done)
            (run.Committed ? result.Finished : result.Undone) << name;
        else
            result.Waiting = true;
        result.Problems << problems.Local;
        result.EnglishProblems << problems.English;
        if (done)
            TarvoLogWriteLn(QStringLiteral("The interrupted submission %1 of %2 was %3.")
                                .arg(name, run.RunDate.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")),
                                     run.Committed ? QStringLiteral("completed") : QStringLiteral("undone")));
    }
    return result;
}

TSubmissionOutcome RunSubmission(const TSubmitOptions &Options)
{
    TRun run(Options);
    return run.Run();
}

QString ArchivedCopiesSentence(const TSubmissionOutcome &Outcome, bool English)
{
    // The identification and tests files are not named in this sentence.
    QStringList names{Outcome.Names.SubFile};
    if (Outcome.MessageFile)
        names << Outcome.Names.ReaFile;
    if (Outcome.PictureFile)
        names << Outcome.Names.ZipFile;
    const QString folder = Native(ArchiveFolder());
    if (names.size() == 1)
        return Say(QT_TRANSLATE_NOOP("SubmissionRun", "Archived copy from %1 is stored in folder %2"),
                   English)
            .arg(names.first(), folder);
    // Three names give "A, B and C" through the translated "%1 and %2".
    const QString last = names.takeLast();
    const QString joined = Say(QT_TRANSLATE_NOOP("SubmissionRun", "%1 and %2"), English)
                               .arg(names.join(QStringLiteral(", ")), last);
    return Say(QT_TRANSLATE_NOOP("SubmissionRun", "Archived copies from %1 are stored in folder %2"), English)
        .arg(joined, folder);
}

QString IdentificationSentence(const TSubmissionOutcome &Outcome, bool English)
{
    // Empty when no application had an identification line.
    if (Outcome.Identified == 0)
        return QString();
    return Say(QT_TRANSLATE_NOOP("SubmissionRun",
                                 "File %1 contains Reg/National IDs for the submitted animals."),
               English)
        .arg(Outcome.Names.AmdFile);
}
