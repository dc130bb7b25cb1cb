/*
 * Chooses the program folder and, on a first start, makes it. FindProgramFolder picks a path from
 * three cases and names a template only for the user data folder. MakeProgramFolder first lets
 * ClearLeftovers remove staging folders of processes that no longer exist. It then copies the
 * template with CopyTree into a hidden staging folder for this process and renames that folder
 * into place. The problem text is one value shared through SetProgramFolderProblem and
 * ProgramFolderProblem.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
QString Problem;

QString Tr(const char *Text)
{
    return QCoreApplication::translate("TProgramFolder", Text);
}

// Returns an absolute path ending in a slash, so callers can append file names directly. A
// relative path is resolved against the current directory.
QString WithSlash(const QString &Path)
{
    QString path = QDir(Path).absolutePath();
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// Copies every file and folder below From into To (which exists), each copy writable by its
// owner (the template's files are read-only to the user).
bool CopyTree(const QString &From, const QString &To, QString *Why)
{
    const QDir from(From);
    QDirIterator it(From, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Paths are rebuilt relative to From, so From/Data/TARVODB.GDB lands at
        // To/Data/TARVODB.GDB.
        const QString target = To + u'/' + from.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            if (!QDir().mkpath(target)) {
                *Why = target;
                return false;
            }
            continue;
        }
        QFile source(entry.filePath());
        // QFile::copy does not overwrite an existing file. That is no problem here, because the
        // staging folder is emptied before copying.
        if (!source.copy(target)) {
            *Why = entry.filePath() + QStringLiteral(": ") + source.errorString();
            return false;
        }
        QFile copy(target);
        copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser);
        // On disk before the folder takes its name: a crash must not leave an empty database.
        if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0) {
            *Why = target + QStringLiteral(": ") + copy.errorString();
            return false;
        }
    }
    return true;
}

// Removes the hidden folders that starts cut short left beside the folder (their process is gone).
void ClearLeftovers(const QString &Parent, const QString &Name)
{
    const QRegularExpression pattern(
        QStringLiteral("^\\.%1-(\\d+)\\.part$").arg(QRegularExpression::escape(Name)));
    const QStringList entries = QDir(Parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (!match.hasMatch())
            continue;
        const long pid = match.captured(1).toLong();
        // kill with signal 0 only tests whether the process exists. ESRCH means it is gone. Any
        // other failure, such as lacking permission, keeps the folder.
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(Parent + u'/' + entry).removeRecursively();
    }
}
} // namespace

TProgramFolder FindProgramFolder(const QString &Home, const QString &ExecutableDir,
                                 const QString &UserDataDir)
{
    TProgramFolder folder;
    // A set home wins even if it holds no database. Only the third case sets Template.
    if (!Home.isEmpty()) {
        folder.Path = WithSlash(Home);
    } else if (QFileInfo::exists(ExecutableDir + QStringLiteral("/Data/TARVODB.GDB"))) {
        folder.Path = WithSlash(ExecutableDir);
    } else {
        folder.Path = WithSlash(UserDataDir + u'/' + QLatin1String(UserProgramFolderName));
        folder.Template = QDir::cleanPath(ExecutableDir + QStringLiteral("/" TARVO_TEMPLATE_FROM_BINDIR));
    }
    return folder;
}

bool MakeProgramFolder(const QString &Folder, const QString &Template, QString *Error)
{
    const QString folder = QDir::cleanPath(QDir(Folder).absolutePath());
    const QDir existing(folder);
    // A folder with any entry, hidden ones included, counts as already made, and the template is
    // then not checked at all.
    if (existing.exists() &&
        !existing.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return true;
    const auto fail = [&](const QString &Why) {
        if (Error)
            *Error = Tr(QT_TRANSLATE_NOOP("TProgramFolder", "The folder %1 could not be made from %2: %3"))
                         .arg(folder, Template, Why);
        return false;
    };
    if (!QFileInfo(Template + QStringLiteral("/Data/TARVODB.GDB")).isFile())
        return fail(Tr(QT_TRANSLATE_NOOP("TProgramFolder", "the template holds no database")));

    const QFileInfo info(folder);
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return fail(parent);
    ClearLeftovers(parent, info.fileName());
    // The staging folder is named after this process's id, so starts running at the same time
    // stage apart, for example .TarvoID-4321.part beside TarvoID.
    const QString staging =
        QStringLiteral("%1/.%2-%3.part").arg(parent, info.fileName()).arg(QCoreApplication::applicationPid());
    // Clears a staging folder with this same id left by an earlier process. ClearLeftovers keeps
    // such a folder because the id belongs to a live process.
    QDir(staging).removeRecursively();
    QString why;
    bool copied = QDir().mkpath(staging) && CopyTree(Template, staging, &why);
    // The three working folders are made even when the template lacks them. Once copied is false,
    // the && skips every later mkpath.
    for (const char *sub : {"Data", "Archive", "CorvantaFiles"})
        copied = copied && QDir().mkpath(staging + u'/' + QLatin1String(sub));
    if (!copied) {
        QDir(staging).removeRecursively();
        return fail(why.isEmpty() ? staging : why);
    }
    // Owner-only rights are set before the rename, so the folder never appears under its name with
    // wider rights.
    QFile::setPermissions(staging, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // rename(2) takes the place of an empty folder and refuses one that holds anything.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(folder).constData()) != 0) {
        const int code = errno;
        QDir(staging).removeRecursively();
        // Losing the race to another start counts as success only if the folder that start made
        // holds something.
        if ((code == ENOTEMPTY || code == EEXIST) && !QDir(folder).isEmpty())
            return true; // another start made it meanwhile
        return fail(QString::fromLocal8Bit(std::strerror(code)));
    }
    return true;
}

QString ProgramFolderProblem()
{
    return Problem;
}

void SetProgramFolderProblem(const QString &Text)
{
    Problem = Text;
}
