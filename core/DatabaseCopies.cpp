/*
 * Manages the files next to the live database in its folder: dated ".bak" kept copies, hidden
 * temporary ".part" and ".restore" files, and a hidden ".restoring" note. Kept copies and
 * put-backs are first written under a random hidden name, by hard link or copy, and then renamed
 * onto the target name, so a target name only ever holds a whole file. WriteRestoreNote records
 * the kept and restored file names, and TidyDatabaseFolder reads that note on a later run to tell
 * how far an interrupted restore got, reports it, removes the note and clears leftovers.
 * KeptCopies lists copies newest first, and PruneKeptCopies and PutBackMissingDatabase rely on
 * that order.
 */
#include "DatabaseCopies.h"

#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Uses the same "DatabaseCopies" context as the QT_TRANSLATE_NOOP strings below, so those marked
// strings find their translations.
QString Tr(const char *Source)
{
    return QCoreApplication::translate("DatabaseCopies", Source);
}

std::filesystem::path Path(const QString &File)
{
    // Goes through QFile::encodeName so the std::filesystem path uses the same local 8-bit file
    // name encoding as Qt.
    return std::filesystem::path(QFile::encodeName(File).toStdString());
}

bool Rename(const QString &From, const QString &To, QString &Reason)
{
    std::error_code error;
    // std::filesystem::rename replaces an existing non-directory file at To; on failure Reason
    // gets the system's error text.
    std::filesystem::rename(Path(From), Path(To), error);
    if (error)
        Reason = QString::fromLocal8Bit(error.message().c_str());
    return !error;
}

// The same file under two names (a hard link).
bool SameFile(const QString &A, const QString &B)
{
    std::error_code error;
    // Any error, such as a missing file, counts as not the same file.
    return std::filesystem::equivalent(Path(A), Path(B), error) && !error;
}

// A second name for From at To (a new name): a hard link unless Copy, or where the disk has none
// a copy.
bool LinkOrCopy(const QString &From, const QString &To, QString &Reason, bool Copy = false)
{
    std::error_code error;
    if (!Copy) {
        std::filesystem::create_hard_link(Path(From), Path(To), error);
        if (!error)
            return true;
    }
    // Reached when Copy is set or the hard link failed; in the second case error keeps the link
    // failure, and Reason joins both messages with "; ".
    QFile source(From);
    if (source.copy(To))
        return true;
    Reason = (error ? QString::fromLocal8Bit(error.message().c_str()) + QStringLiteral("; ") : QString()) +
             source.errorString();
    // Removes any partial copy so that no half-written file stays under To.
    QFile::remove(To);
    return false;
}

QString NotePath(const QString &Database)
{
    const QFileInfo info(Database);
    // For example, "/d/main.db" gives "/d/.main.db.restoring".
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".restoring");
}

// A kept copy's name: the live file's, the date and time, a number when two were made within a
// second, ".bak"; or the undated ".bak" of earlier versions.
QRegularExpression KeptPattern(const QString &Database)
{
    // Capture 1 is the 8-digit date and 6-digit time, and capture 2 is the optional number; both
    // are empty for the plain "main.db.bak".
    return QRegularExpression(u'^' + QRegularExpression::escape(QFileInfo(Database).fileName()) +
                              QStringLiteral(R"((?:\.(\d{8}-\d{6})(?:-(\d+))?)?\.bak$)"));
}

// The hidden temporary files of killed runs: restored databases, backups, copies being made.
const QRegularExpression LeftoverPattern(QStringLiteral(R"(^\..+\.[0-9a-f]{12}\.(restore|part)$)"));

// These texts are logged untranslated through fromUtf8 and shown to the user translated through
// Tr.
const char *const PutBack = QT_TRANSLATE_NOOP(
    "DatabaseCopies",
    "The TARVOID Database was missing: it was put back from its copy %1, kept by a RESTORE.");
const char *const InterruptedBefore = QT_TRANSLATE_NOOP(
    "DatabaseCopies",
    "The last RESTORE was interrupted before it replaced your DataBase: your DataBase was NOT "
    "changed.");
const char *const InterruptedReplaced = QT_TRANSLATE_NOOP(
    "DatabaseCopies",
    "The last RESTORE was interrupted after it replaced your DataBase with the Backup File.");
const char *const InterruptedAfter = QT_TRANSLATE_NOOP(
    "DatabaseCopies",
    "The last RESTORE was interrupted after it replaced your DataBase with the Backup File. "
    "Your DataBase from before the RESTORE is kept in %1.");

} // namespace

// Builds a hidden name in Target's folder from a dot, the file name, the first 12 hex digits of a
// random UUID and Suffix, and draws again while that name already exists.
QString TemporaryNameBeside(const QString &Target, const QString &Suffix)
{
    const QFileInfo info(Target);
    QString name;
    do
        name = info.absolutePath() + "/." + info.fileName() + "." +
               QUuid::createUuid().toString(QUuid::Id128).left(12) + Suffix;
    while (QFileInfo::exists(name));
    return name;
}

QString KeptCopyName(const QString &Database, const QDateTime &When)
{
    const QString base =
        QFileInfo(Database).absoluteFilePath() + u'.' + When.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base + QStringLiteral(".bak");
    // A second copy within the same second becomes "...-2.bak", then "-3", and so on.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + u'-' + QString::number(n) + QStringLiteral(".bak");
    return name;
}

QStringList KeptCopies(const QString &Database)
{
    const QFileInfo live(Database);
    const QDir folder = live.absoluteDir();
    struct TCopy {
        QString Path;
        QDateTime When;
        int Number;
    };
    QList<TCopy> copies;
    const QRegularExpression pattern = KeptPattern(Database);
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        TCopy c{folder.absoluteFilePath(name), QDateTime(), m.captured(2).toInt()};
        // Undated copies are placed by their modification time.
        c.When = m.captured(1).isEmpty()
                     ? QFileInfo(c.Path).lastModified()
                     : QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
        copies << c;
    }
    // Newest first; within one second a higher number sorts first, and an unnumbered copy counts
    // as 0, so the first copy made in that second comes last.
    std::sort(copies.begin(), copies.end(), [](const TCopy &A, const TCopy &B) {
        return A.When != B.When ? A.When > B.When : A.Number > B.Number;
    });
    QStringList paths;
    for (const TCopy &c : std::as_const(copies))
        paths << c.Path;
    return paths;
}

void PruneKeptCopies(const QString &Database, int Keep)
{
    const QStringList copies = KeptCopies(Database);
    // Keeps the first Keep entries, which are the newest, and removes the rest; with Keep at 0
    // every kept copy is removed.
    for (qsizetype i = Keep; i < copies.size(); ++i)
        if (QFile::remove(copies[i]))
            TarvoLogWriteLn(QStringLiteral("The older kept copy %1 was removed.")
                                .arg(QDir::toNativeSeparators(copies[i])));
}

bool KeepDatabaseAs(const QString &Database, const QString &Kept, QString &Reason)
{
    // If Kept is already another name of the database, there is nothing to write, and the call
    // succeeds.
    if (SameFile(Database, Kept))
        return true;
    // A copy is made under a temporary name first: the kept name only ever holds a whole file.
    const QString temporary = TemporaryNameBeside(Kept, QStringLiteral(".part"));
    // A hard link holds the old contents only once the live name is replaced by a rename, as
    // PutKeptCopyBack does; where linking fails, a copy is made.
    if (!LinkOrCopy(Database, temporary, Reason))
        return false;
    // Removes the temporary so that no ".part" file stays behind; Rename has already set Reason.
    if (!Rename(temporary, Kept, Reason)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool PutKeptCopyBack(const QString &Kept, const QString &Database, QString &Reason, bool Copy)
{
    const QString temporary = TemporaryNameBeside(Database, QStringLiteral(".part"));
    // Copy forces a real copy even where a hard link would work.
    if (!LinkOrCopy(Kept, temporary, Reason, Copy))
        return false;
    if (!Rename(temporary, Database, Reason)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool WriteRestoreNote(const QString &Database, const QString &Kept, const QString &Restored)
{
    // QSaveFile writes to a temporary file and commit renames it, so the note is either whole or
    // absent.
    QSaveFile note(NotePath(Database));
    if (!note.open(QIODevice::WriteOnly))
        return false;
    // The note holds two lines, the kept file name and the restored file name, without their
    // folders.
    note.write((QFileInfo(Kept).fileName() + u'\n' + QFileInfo(Restored).fileName() + u'\n').toUtf8());
    return note.commit();
}

void RemoveRestoreNote(const QString &Database)
{
    QFile::remove(NotePath(Database));
}

bool PutBackMissingDatabase(const QString &Database)
{
    // Returns false when the database exists, when there is no kept copy, or when putting the copy
    // back fails; otherwise the newest copy is used.
    if (QFileInfo::exists(Database))
        return false;
    const QStringList copies = KeptCopies(Database);
    if (copies.isEmpty())
        return false;
    QString reason;
    // A copy: the kept one stays as it is while the database changes again.
    if (!PutKeptCopyBack(copies.first(), Database, reason, true)) {
        TarvoLogError(QStringLiteral("The TARVOID Database is missing and its copy %1 could not be put back.")
                          .arg(QDir::toNativeSeparators(copies.first())),
                      reason);
        return false;
    }
    const QString copy = QDir::toNativeSeparators(copies.first());
    TarvoLogWriteLn(QString::fromUtf8(PutBack).arg(copy));
    InfoMessage(nullptr, Tr(PutBack).arg(copy));
    return true;
}

void TidyDatabaseFolder(const QString &Database)
{
    const QFileInfo live(Database);
    const QDir folder = live.absoluteDir();
    QFile note(NotePath(Database));
    if (note.open(QIODevice::ReadOnly)) {
        const QStringList names = QString::fromUtf8(note.readAll()).split(u'\n', Qt::SkipEmptyParts);
        note.close();
        const QString kept =
            names.isEmpty() ? QString() : folder.absoluteFilePath(QFileInfo(names.value(0)).fileName());
        const QString restored =
            names.size() < 2 ? QString() : folder.absoluteFilePath(QFileInfo(names.value(1)).fileName());
        // The restored file is consumed by the swap: while it is there, the live file is the old one.
        const bool swapped = !restored.isEmpty() && !QFileInfo::exists(restored);
        // If the swap happened and a separate kept copy still exists, the old database survives
        // there, and the older copies beyond the limit are pruned.
        if (swapped && QFileInfo::exists(kept) && !SameFile(kept, Database)) {
            const QString copy = QDir::toNativeSeparators(kept);
            TarvoLogWriteLn(QString::fromUtf8(InterruptedAfter).arg(copy));
            InfoMessage(nullptr, Tr(InterruptedAfter).arg(copy));
            PruneKeptCopies(Database);
        } else if (swapped) {
            TarvoLogWriteLn(QString::fromUtf8(InterruptedReplaced));
            InfoMessage(nullptr, Tr(InterruptedReplaced));
        } else {
            // The kept copy is removed only while the live file exists, so the live data stays in
            // at least one place.
            if (!kept.isEmpty() && QFileInfo::exists(kept) && QFileInfo::exists(Database))
                QFile::remove(kept); // another name of the live file, or a copy of it
            TarvoLogWriteLn(QString::fromUtf8(InterruptedBefore));
            InfoMessage(nullptr, Tr(InterruptedBefore));
        }
        RemoveRestoreNote(Database);
    }
    // QDir::Hidden is needed because every leftover name starts with a dot.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!LeftoverPattern.match(name).hasMatch())
            continue;
        if (QFile::remove(folder.absoluteFilePath(name)))
            TarvoLogWriteLn(
                QStringLiteral("The file %1 left by an interrupted backup or restore was removed.")
                    .arg(QDir::toNativeSeparators(folder.absoluteFilePath(name))));
    }
    // A kept copy that is only another name of the live file keeps nothing.
    for (const QString &copy : KeptCopies(Database))
        if (SameFile(copy, Database))
            QFile::remove(copy);
}

void RemoveBackupLeftovers(const QString &Target)
{
    const QFileInfo target(Target);
    const QDir folder = target.absoluteDir();
    // Unlike LeftoverPattern, this matches only ".part" files made for Target itself.
    const QRegularExpression ours(QStringLiteral(R"(^\.)") + QRegularExpression::escape(target.fileName()) +
                                  QStringLiteral(R"(\.[0-9a-f]{12}\.part$)"));
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (ours.match(name).hasMatch() && QFile::remove(folder.absoluteFilePath(name)))
            TarvoLogWriteLn(QStringLiteral("The file %1 left by an interrupted backup was removed.")
                                .arg(QDir::toNativeSeparators(folder.absoluteFilePath(name))));
}
