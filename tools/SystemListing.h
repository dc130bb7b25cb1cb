#pragma once
// What the services, processes and ports listing reads from the machine, behind small
// replaceable sources (tests run where no service manager or name server answers), and the
// fixed-width lines it shows and logs.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One service as the service manager reports it: state is its active state ("active",
// "inactive", "failed", "activating", ...), sub the state of its process ("running",
// "exited", "dead", ...; empty when not known) and load whether its unit file was read
// ("loaded", "not-found", "masked"; empty for an installed service not loaded).
struct TServiceInfo {
    QString name;
    QString displayName;
    QString state;
    QString sub;
    QString load;
};

// The running programs' executable names; nullopt when the processes cannot be read.
using TProcessSource = std::function<std::optional<QStringList>()>;
// The services in every state, in the manager's order; nullopt when no service manager can be
// asked.
using TServiceSource = std::function<std::optional<QList<TServiceInfo>>()>;
// The addresses of a host name, or the reason there are none. The answer may come at once,
// later, or never; it is not delivered once context is gone.
using TLookupAnswer = std::function<void(const QList<QHostAddress> &addresses, const QString &error)>;
using TNameLookup = std::function<void(const QString &host, QObject *context, TLookupAnswer answer)>;

struct TPortTarget {
    QString host; // a name or an address, shown as given
    quint16 port = 0;
};

struct TListingSources {
    TProcessSource processes;
    TServiceSource services;
    TNameLookup lookup;
    QList<TPortTarget> ports;
    int connectTimeoutMs = 200;
    // A name server that does not answer must not hold the screen; a slow but working one
    // gets longer than a connection does.
    int lookupTimeoutMs = 1000;

    // The machine's own: /proc, the systemd service manager, the system's name look-up, and
    // the association's FTP server (port 21), its web server (port 80) and the local database
    // engine's port (3050 on 127.0.0.1).
    static TListingSources System();
};

// The executable names of the processes below procRoot (a /proc layout: one folder per
// process id); nullopt when procRoot cannot be read. Kernel threads go by their short name.
std::optional<QStringList> ReadProcesses(const QString &procRoot = QStringLiteral("/proc"));
// The services of `systemctl list-units` output lines ("name.service load active sub
// description"): names without ".service".
QList<TServiceInfo> ParseServiceUnits(const QString &output);
// The installed services of `systemctl list-unit-files` output lines ("name.service state
// preset"), names without ".service"; templates ("getty@") and aliases of another unit are
// left out.
QStringList ParseServiceUnitFiles(const QString &output);
// The installed services: the loaded ones in the manager's order (a unit whose file is not
// found and that does not run is not installed), then each installed one that is not loaded,
// stopped, in the order of the unit files.
QList<TServiceInfo> InstalledServices(const QList<TServiceInfo> &loaded, const QStringList &unitFiles);

// "SERVICE_RUNNING" and the other status texts for a service's active and sub states: running
// only while its process runs (a one-shot service that ran and exited, or one that failed, is
// stopped).
QString ServiceStatusText(const QString &state, const QString &sub = QString());
// The three header lines of the services list, then one line per service: the running
// services first, then the others, each group in the order given.
QStringList ServiceHeaderLines();
QStringList ServiceLines(const QList<TServiceInfo> &services);
// Sorted without regard to case; equal names keep their order.
QStringList SortedPrograms(QStringList programs);

// The port list's three header lines, and the lines of one test: "Open", or "Error" and the
// error's text.
QStringList PortHeaderLines();
QStringList PortLines(const TPortTarget &target, bool open, const QString &error);

// The log sections: the programs, the services' title (the services list follows), the ports.
QStringList ProgramsLogLines(const QStringList &programs);
QStringList ServicesLogTitle();
QStringList PortsLogLines(const QStringList &portLines);

// One port test: the name is looked up (unless it is an address) and a TCP connection tried,
// each within its time-out; Finished is emitted once, also when the look-up never answers.
class TPortTest : public QObject {
    Q_OBJECT
public:
    TPortTest(const TPortTarget &target, const TListingSources &sources, QObject *parent = nullptr);
    void Start();
    bool Done() const { return m_done; }
    bool Open() const { return m_open; }
    QString Error() const { return m_error; }
    const TPortTarget &Target() const { return m_target; }

Q_SIGNALS:
    void Finished();

private:
    void Looked(const QList<QHostAddress> &addresses, const QString &error);
    void ConnectNext();
    void Finish(bool open, const QString &error);

    enum class Phase { Idle, Lookup, Connect, Over };

    TPortTarget m_target;
    TNameLookup m_lookup;
    int m_connectTimeoutMs;
    int m_lookupTimeoutMs;
    QList<QHostAddress> m_addresses;
    QString m_lastError;
    class QTcpSocket *m_socket = nullptr;
    class QTimer *m_timer = nullptr;
    QObject *m_lookupContext = nullptr;
    Phase m_phase = Phase::Idle;
    bool m_done = false;
    bool m_open = false;
    QString m_error;
};
