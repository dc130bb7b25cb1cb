/*
 * Finds where the database lives and fills a TDatabaseLocation. It uses the TARVOID_DATABASE
 * variables when they are set, else the program folder's settings file when it is present, else
 * the default location that means the embedded file. Both server sources pass through
 * ParseServerLocation. A refusal is written into the location's Error instead of being returned,
 * so callers check Error. Messages are marked with QT_TRANSLATE_NOOP and translated at run time by
 * Tr under the TDatabaseLocation context.
 */
#include "DatabaseLocation.h"

#include "TarvoGlobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

namespace {
QString Tr(const char *Source)
{
    return QCoreApplication::translate("TDatabaseLocation", Source);
}
} // namespace

QString TDatabaseLocation::Text() const
{
    if (!Server)
        return Path;
    // Example: Host "srv", Port 4000 and Path "C:\db\x.gdb" give "srv/4000:C:\db\x.gdb". With Port
    // -1 the port part is left out, giving "srv:C:\db\x.gdb".
    return Host + (Port > 0 ? u'/' + QString::number(Port) : QString()) + u':' + Path;
}

QString DatabaseSettingsFile()
{
    return MainProgPath + QStringLiteral("TarvoDB.conf");
}

bool ParseServerLocation(const QString &Text, TDatabaseLocation &L)
{
    // Set before any check, so a location that fails to parse still says a server was meant and is
    // never read as the embedded file.
    L.Server = true;
    const QString text = Text.trimmed();
    // The path may hold a drive letter's colon; the host never does.
    const qsizetype colon = text.indexOf(u':');
    // Example: "srv:C:\db\x.gdb" splits at its first colon into host "srv" and path "C:\db\x.gdb".
    // With no colon, or a colon at the start, the host is empty and the check below fails.
    QString host = colon > 0 ? text.left(colon).trimmed() : QString();
    const QString path = colon > 0 ? text.mid(colon + 1).trimmed() : QString();
    if (host.isEmpty() || path.isEmpty()) {
        L.Error = Tr(QT_TRANSLATE_NOOP("TDatabaseLocation",
                                       "The database location \"%1\" is not of the form host[/port]:path."))
                      .arg(text);
        return false;
    }
    const qsizetype slash = host.indexOf(u'/');
    if (slash >= 0) {
        bool ok = false;
        // Everything after the slash must be a whole number from 1 to 65535, so "srv/:x" and
        // "srv/70000:x" are both refused.
        const int port = host.mid(slash + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            L.Error = Tr(QT_TRANSLATE_NOOP("TDatabaseLocation",
                                           "The database location \"%1\" names no valid port."))
                          .arg(text);
            return false;
        }
        L.Port = port;
        host = host.left(slash);
        // A host that is only "/port", as in "/4000:x", is refused like one with no host.
        if (host.isEmpty()) {
            L.Error =
                Tr(QT_TRANSLATE_NOOP("TDatabaseLocation",
                                     "The database location \"%1\" is not of the form host[/port]:path."))
                    .arg(text);
            return false;
        }
    }
    L.Host = host;
    L.Path = path;
    return true;
}

TDatabaseLocation ReadDatabaseLocation()
{
    TDatabaseLocation L;
    // A variable that is empty or only spaces counts as unset.
    const QString env = qEnvironmentVariable("TARVOID_DATABASE").trimmed();
    if (!env.isEmpty()) {
        // A parse failure here leaves its reason in L.Error, and the user and password check at
        // the end then leaves it in place.
        ParseServerLocation(env, L);
        L.User = qEnvironmentVariable("TARVOID_DATABASE_USER");
        L.Password = qEnvironmentVariable("TARVOID_DATABASE_PASSWORD");
    } else {
        const QString file = DatabaseSettingsFile();
        if (!QFileInfo::exists(file))
            return L; // the embedded file, unchanged
        // From here on, the file's presence alone means a server is meant, even when the file
        // cannot be used.
        L.Server = true;
        // The file holds a password: one that others may read is refused, not used.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Any group or other read or write bit is enough to refuse the file.
        if (QFile::permissions(file) & others) {
            L.Error =
                Tr(QT_TRANSLATE_NOOP(
                       "TDatabaseLocation",
                       "The database settings file %1 may be read by other users; make it readable by its "
                       "owner only."))
                    .arg(file);
            return L;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            L.Error =
                Tr(QT_TRANSLATE_NOOP("TDatabaseLocation", "The database settings file %1 cannot be read."))
                    .arg(file);
            return L;
        }
        QString database;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype eq = line.indexOf(u'=');
            // A line without '=', or one that starts with it, gets an empty key and is refused
            // below. Keys ignore case, the value keeps any later '=', and a key given twice keeps
            // its last value.
            const QString key = eq > 0 ? line.left(eq).trimmed().toLower() : QString();
            const QString value = eq > 0 ? line.mid(eq + 1).trimmed() : QString();
            if (key == u"database")
                database = value;
            else if (key == u"user")
                L.User = value;
            else if (key == u"password")
                L.Password = value;
            else {
                L.Error = Tr(QT_TRANSLATE_NOOP(
                                 "TDatabaseLocation",
                                 "The database settings file %1 has a line it does not understand: %2"))
                              .arg(file, line);
                return L;
            }
        }
        // A file with no database line parses an empty text and fails with the form message.
        if (!ParseServerLocation(database, L))
            return L;
    }
    // Checked only when nothing failed before, so the first reason found is the one reported.
    if (L.Error.isEmpty() && (L.User.isEmpty() || L.Password.isEmpty()))
        L.Error = Tr(QT_TRANSLATE_NOOP("TDatabaseLocation",
                                       "The database server %1 is named without its user and password."))
                      .arg(L.Text());
    return L;
}
