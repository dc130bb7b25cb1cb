/*
 * Gathers what the listing screen shows: running programs read from a /proc-style tree, services
 * from two systemctl queries, and whether host and port pairs accept a TCP connection, plus the
 * fixed-width lines and log blocks built from them. TListingSources::System bundles the machine's
 * own readers and the three port targets; the parsing and formatting functions only turn text into
 * lines. Each TPortTest runs asynchronously: Start takes a literal address or looks up the host
 * under one timer, ConnectNext tries the addresses one by one under a second period of that same
 * timer, and Finish, which acts only on its first call, tears everything down and emits Finished.
 */
#include "SystemListing.h"

#include "core/TarvoGlobals.h"
#include "core/platform/ChildProcesses.h"
#include "submission/FtpClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
// Column widths in characters; leftJustified pads to them but never cuts a longer value.
constexpr int ServiceNameWidth = 35;
constexpr int ServiceStatusWidth = 20;
constexpr int PortWidth = 4;
constexpr int AddressWidth = 30;
// Used for the start, for the finish, and for the wait after a kill.
constexpr int ManagerWaitMs = 5000; // a service manager that hangs leaves the list empty

// Reads at most 64 KiB; a file that cannot be opened gives an empty string, which the callers
// treat as missing.
QString ReadSmallFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.read(65536));
}

// folder is one process's directory, named by its id.
QString ProcessName(const QString &folder)
{
    // The executable itself when we may read it; a program replaced while it runs still goes
    // by its name.
    QString exe = QFileInfo(folder + "/exe").symLinkTarget();
    // The link target of a replaced executable ends in " (deleted)"; removing it leaves the
    // program's own file name.
    exe.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    // Another user's process: the program it was started as.
    const QString argv0 = ReadSmallFile(folder + "/cmdline").section(QChar(0), 0, 0);
    if (!argv0.isEmpty())
        return QFileInfo(argv0).fileName();
    // A kernel thread has neither.
    return ReadSmallFile(folder + "/comm").trimmed();
}

// The output of one systemctl command; nullopt when it cannot run or fails.
std::optional<QString> Systemctl(const QStringList &arguments)
{
    QProcess systemctl;
    KeepFilesFromChildren();
    // No legend, no tree marks and no pager, so the output has only the bare rows the parsers
    // expect.
    systemctl.start(QStringLiteral("systemctl"),
                    arguments + QStringList{QStringLiteral("--no-legend"), QStringLiteral("--plain"),
                                            QStringLiteral("--no-pager")});
    if (!systemctl.waitForStarted(ManagerWaitMs))
        return std::nullopt;
    if (!systemctl.waitForFinished(ManagerWaitMs)) {
        // Killed and then waited for, so the child has ended before the QProcess goes out of
        // scope.
        systemctl.kill();
        systemctl.waitForFinished(ManagerWaitMs);
        return std::nullopt;
    }
    // Without a running service manager systemctl says so and fails.
    if (systemctl.exitStatus() != QProcess::NormalExit || systemctl.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(systemctl.readAllStandardOutput());
}

std::optional<QList<TServiceInfo>> SystemServices()
{
    // --all adds the loaded units that are not active.
    const std::optional<QString> units =
        Systemctl({QStringLiteral("list-units"), QStringLiteral("--type=service"), QStringLiteral("--all")});
    if (!units)
        return std::nullopt;
    // The installed services that are not loaded; without them, the loaded ones still show.
    const std::optional<QString> files =
        Systemctl({QStringLiteral("list-unit-files"), QStringLiteral("--type=service")});
    // A failure of the second query drops only the not-loaded services; the loaded ones are still
    // listed.
    return InstalledServices(ParseServiceUnits(*units),
                             files ? ParseServiceUnitFiles(*files) : QStringList());
}

void SystemLookup(const QString &host, QObject *context, TLookupAnswer answer)
{
    // With a context object, the answer is dropped if the context is destroyed before the look-up
    // ends.
    QHostInfo::lookupHost(host, context, [answer = std::move(answer)](const QHostInfo &info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
            answer({}, info.error() != QHostInfo::NoError ? info.errorString()
                                                          : QStringLiteral("Host not found"));
        else
            answer(info.addresses(), {});
    });
}
} // namespace

TListingSources TListingSources::System()
{
    TListingSources s;
    s.processes = [] { return ReadProcesses(); };
    s.services = SystemServices;
    s.lookup = SystemLookup;
    const FtpSettings ftp = FtpSettings::Association();
    // The association's FTP host and port, the web address's host on port 80, and the loopback
    // address on port 3050, tested in that order.
    s.ports = {{ftp.host, quint16(ftp.port)},
               {QUrl(QString::fromLatin1(Corvanta::WebAddress)).host(), 80},
               {QStringLiteral("127.0.0.1"), 3050}};
    return s;
}

std::optional<QStringList> ReadProcesses(const QString &procRoot)
{
    QDir root(procRoot);
    // A missing or unreadable root gives nullopt, which the screen shows as an empty list.
    if (!root.exists() || !root.isReadable())
        return std::nullopt;
    QList<qint64> ids;
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = name.toLongLong(&number);
        // Only names that are whole numbers are processes; other entries are skipped.
        if (number)
            ids << id;
    }
    // Sorted as numbers, so 9 comes before 10.
    std::sort(ids.begin(), ids.end()); // the order the system keeps them in
    QStringList out;
    for (qint64 id : ids) {
        const QString name = ProcessName(root.filePath(QString::number(id)));
        if (!name.isEmpty()) // a process that ended meanwhile
            out << name;
    }
    return out;
}

QList<TServiceInfo> ParseServiceUnits(const QString &output)
{
    // unit, load, active, sub, description (which may hold blanks); a mark may precede a
    // failed unit.
    static const QRegularExpression line(
        QStringLiteral("^\\s*(?:[\\x{25CF}*]\\s+)?(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)(?:\\s+(.*))?$"));
    QList<TServiceInfo> out;
    for (const QString &text : output.split(u'\n', Qt::SkipEmptyParts)) {
        // Lines that do not match, such as a summary line, are skipped.
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        QString name = m.captured(1);
        // ".service" is 8 characters long.
        if (name.endsWith(QStringLiteral(".service")))
            name.chop(8);
        // "cron.service loaded active running Regular jobs" gives the name cron, the display name
        // "Regular jobs", state active, sub running and load loaded.
        out << TServiceInfo{name, m.captured(5).trimmed(), m.captured(3), m.captured(4), m.captured(2)};
    }
    return out;
}

QStringList ParseServiceUnitFiles(const QString &output)
{
    QStringList out;
    for (const QString &text : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = text.simplified().split(u' ');
        // A row needs a name ending in ".service" and a state column.
        if (fields.size() < 2 || !fields[0].endsWith(QStringLiteral(".service")))
            continue;
        QString name = fields[0];
        name.chop(8);
        // A template is no service until it has an instance; an alias names another unit.
        if (name.endsWith(u'@') || fields[1] == u"alias")
            continue;
        out << name;
    }
    return out;
}

QList<TServiceInfo> InstalledServices(const QList<TServiceInfo> &loaded, const QStringList &unitFiles)
{
    QList<TServiceInfo> out;
    QSet<QString> listed;
    // The loaded units come first in their given order; unit files add only names not listed yet.
    for (const TServiceInfo &s : loaded) {
        if (s.load == u"not-found" && ServiceStatusText(s.state, s.sub) == u"SERVICE_STOPPED")
            continue; // only named by another unit: not installed
        out << s;
        listed.insert(s.name);
    }
    for (const QString &name : unitFiles)
        if (!listed.contains(name)) {
            // A service that is installed but not loaded is listed as inactive and dead, with no
            // display name and no load state.
            out << TServiceInfo{name, QString(), QStringLiteral("inactive"), QStringLiteral("dead"),
                                QString()};
            listed.insert(name);
        }
    return out;
}

QString ServiceStatusText(const QString &state, const QString &sub)
{
    // Case and surrounding blanks are ignored: "Active" with "running" gives SERVICE_RUNNING, and
    // "active" with "exited" gives SERVICE_STOPPED.
    const QString s = state.trimmed().toLower();
    const QString process = sub.trimmed().toLower();
    if (s == u"active" || s == u"reloading" || s == u"refreshing")
        // "exited": a one-shot service that ran and ended, kept active by its unit.
        return process == u"exited" ? QStringLiteral("SERVICE_STOPPED") : QStringLiteral("SERVICE_RUNNING");
    if (s == u"inactive" || s == u"dead" || s == u"failed")
        return QStringLiteral("SERVICE_STOPPED");
    if (s == u"activating")
        return QStringLiteral("SERVICE_START_PENDING");
    if (s == u"deactivating")
        return QStringLiteral("SERVICE_STOP_PENDING");
    // Any other state, an empty one included, is UNKNOWN.
    return QStringLiteral("UNKNOWN");
}

QStringList ServiceHeaderLines()
{
    // The titles are padded to the column widths, then come underlines as long as each title and a
    // blank line.
    return {QStringLiteral("Service Name").leftJustified(ServiceNameWidth) +
                QStringLiteral("Service Status").leftJustified(ServiceStatusWidth) +
                QStringLiteral("Display Name"),
            QString(12, u'=').leftJustified(ServiceNameWidth) +
                QString(14, u'=').leftJustified(ServiceStatusWidth) + QString(12, u'='),
            QString()};
}

QStringList ServiceLines(const QList<TServiceInfo> &services)
{
    QStringList running;
    QStringList others;
    for (const TServiceInfo &s : services) {
        const QString status = ServiceStatusText(s.state, s.sub);
        // A longer value is not cut: the columns after it shift.
        const QString line =
            s.name.leftJustified(ServiceNameWidth) + status.leftJustified(ServiceStatusWidth) + s.displayName;
        (status == u"SERVICE_RUNNING" ? running : others) << line;
    }
    // Running services first, then all others; each group keeps its input order.
    return running + others;
}

QStringList SortedPrograms(QStringList programs)
{
    // A stable sort, so names equal but for case keep their order.
    std::stable_sort(programs.begin(), programs.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return programs;
}

QStringList PortHeaderLines()
{
    // The port column is PortWidth + 4 = 8 wide, matching PortLines' four-character port and four
    // blanks; the third line is a single space.
    return {QStringLiteral("Port").leftJustified(PortWidth + 4) +
                QStringLiteral("Address").leftJustified(AddressWidth) + QStringLiteral("Status"),
            QString(4, u'=').leftJustified(PortWidth + 4) + QString(7, u'=').leftJustified(AddressWidth) +
                QString(5, u'='),
            QStringLiteral(" ")};
}

QStringList PortLines(const TPortTarget &target, bool open, const QString &error)
{
    // A closed port 80 gives "80" padded to 4, four blanks, the host padded to 30, then "Error";
    // the error text follows as its own line.
    const QString line = QString::number(target.port).leftJustified(PortWidth) + QString(4, u' ') +
                         target.host.leftJustified(AddressWidth) +
                         (open ? QStringLiteral("Open") : QStringLiteral("Error"));
    if (open)
        return {line};
    return {line, error};
}

QStringList ProgramsLogLines(const QStringList &programs)
{
    // The programs between a title, its underline and a closing rule of 100 '=' characters.
    return QStringList{QStringLiteral("PROGRAMS RUNNING ON SYSTEM"), QString(26, u'-')} + programs +
           QStringList{QString(100, u'=')};
}

QStringList ServicesLogTitle()
{
    return {QStringLiteral("ACTIVE SERVICES ON SYSTEM"), QString(25, u'-')};
}

QStringList PortsLogLines(const QStringList &portLines)
{
    // The same shape as the programs block, for the port lines.
    return QStringList{QStringLiteral("SCANNING MAIN ACTIVE PORTS ON SYSTEM"), QString(36, u'-')} +
           portLines + QStringList{QString(100, u'=')};
}

// ---------------------------------------------------------------------------------------
// One port test
// ---------------------------------------------------------------------------------------

TPortTest::TPortTest(const TPortTarget &target, const TListingSources &sources, QObject *parent)
    : QObject(parent), m_target(target), m_lookup(sources.lookup),
      m_connectTimeoutMs(sources.connectTimeoutMs), m_lookupTimeoutMs(sources.lookupTimeoutMs),
      m_timer(new QTimer(this))
{
    // One single-shot timer serves both phases; at its time-out the phase picks the text.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        Finish(false, m_phase == Phase::Lookup ? QStringLiteral("Host name lookup timed out")
                                               : QStringLiteral("Connection timed out"));
    });
}

void TPortTest::Start()
{
    // Only the first call starts the test; later calls do nothing.
    if (m_phase != Phase::Idle)
        return;
    // A literal address skips the look-up and goes straight to connecting.
    if (QHostAddress address; address.setAddress(m_target.host)) {
        m_addresses = {address};
        ConnectNext();
        return;
    }
    if (!m_lookup) {
        Finish(false, QStringLiteral("Host not found"));
        return;
    }
    // The look-up answers to a context of its own, gone once the test is over.
    m_phase = Phase::Lookup;
    // A child of the test; Looked and Finish delete it, so a late answer has no context to reach.
    m_lookupContext = new QObject(this);
    m_timer->start(m_lookupTimeoutMs);
    m_lookup(m_target.host, m_lookupContext,
             [self = QPointer<TPortTest>(this)](const QList<QHostAddress> &addresses, const QString &error) {
                 if (self)
                     self->Looked(addresses, error);
             });
}

void TPortTest::Looked(const QList<QHostAddress> &addresses, const QString &error)
{
    // An answer after a time-out or after Finish is ignored.
    if (m_done || m_phase != Phase::Lookup)
        return;
    m_timer->stop();
    m_lookupContext->deleteLater(); // it may be delivering this answer
    m_lookupContext = nullptr;
    // No addresses: the look-up's own text, or "Host not found" when it gave none.
    if (addresses.isEmpty()) {
        Finish(false, error.isEmpty() ? QStringLiteral("Host not found") : error);
        return;
    }
    m_addresses = addresses;
    ConnectNext();
}

void TPortTest::ConnectNext()
{
    if (m_done)
        return;
    // The timer starts only on entering the connect phase, so a time-out covers all the addresses
    // together and not each one.
    if (m_phase != Phase::Connect) {
        // One time-out for every address of the host together.
        m_phase = Phase::Connect;
        m_timer->start(m_connectTimeoutMs);
    }
    // Out of addresses: the test fails with the error of the last socket that was tried.
    if (m_addresses.isEmpty()) {
        Finish(false, m_lastError);
        return;
    }
    const QHostAddress address = m_addresses.takeFirst();
    // Each address gets a new socket owned by the test; m_socket names the current one.
    auto *socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, [this] { Finish(true, {}); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        // Errors from a socket that has already been replaced are ignored.
        if (socket != m_socket)
            return;
        m_lastError = socket->errorString();
        // Disconnected before the abort, so the abort's own signals cannot call back into this
        // test.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        m_socket = nullptr;
        ConnectNext(); // the next address, if any
    });
    socket->connectToHost(address, m_target.port);
}

void TPortTest::Finish(bool open, const QString &error)
{
    // Only the first outcome counts: a late connect, error or time-out after it does nothing.
    if (m_done)
        return;
    m_done = true;
    m_phase = Phase::Over;
    m_timer->stop();
    if (m_lookupContext) {
        m_lookupContext->deleteLater(); // a late answer finds no one
        m_lookupContext = nullptr;
    }
    if (m_socket) {
        m_socket->disconnect(this);
        // The socket is cut off from the test before the abort, so the abort cannot start another
        // Finish.
        m_socket->abort(); // disconnected and released in every case
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_open = open;
    m_error = error;
    // Emitted last, after the result is stored, so receivers read the final Open and Error values.
    Q_EMIT Finished();
}
