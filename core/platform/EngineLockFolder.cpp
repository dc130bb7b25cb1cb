#include "EngineLockFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

QString OwnEngineLockFolder(const QString &TempDir, unsigned Uid)
{
    const QString folder = QStringLiteral("%1/firebird-%2").arg(QDir::cleanPath(TempDir)).arg(Uid);
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700); // an existing one is checked below
    struct stat st {};
    // lstat: a symbolic link planted in a shared temporary folder is refused, not followed.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != Uid ||
        (st.st_mode & 0077) != 0)
        return QString();
    return folder;
}

QString UseOwnEngineLockFolder()
{
    if (::geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return QString();
    const QString folder = OwnEngineLockFolder(QDir::tempPath(), ::geteuid());
    if (!folder.isEmpty())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
    return folder;
}
