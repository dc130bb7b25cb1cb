/*
 * Builds the text of the system check-up report. It has a computer section, an operating system
 * section, then thirteen network sections, each made of a heading, a dashed rule and either its
 * rows or one "Error in:" line naming its routine. Facts does the work for one root folder, and
 * its lines method drives the sections in a fixed order. The TCP socket list and the
 * inode-to-process map are read once and shared by the sections that need them. Columns places
 * each row's cells under the titles of its heading.
 */
#include "SystemFacts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSet>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>
#include <functional>

#include <unistd.h>

// Everything here reads plain files (below a root folder, "" for the running system) and
// QNetworkInterface; no external process is started and no name is looked up, since the
// check-up runs at start-up whenever a fresh log is created.
QStringList SystemCheckupLinesFrom(const QString &root);

namespace {

// Missing and Unreadable are told apart because a missing optional file (tcp6, udp6, the second
// os-release) is not an error, while an existing file that cannot be opened is.
enum class Read { Ok, Missing, Unreadable };

// A file's contents together with how the read went; text stays empty unless state is Ok.
struct Text {
    Read state = Read::Missing;
    QString text;
    bool ok() const { return state == Read::Ok; }
};

class Facts {
public:
    explicit Facts(const QString &root) : m_root(root) {}

    QStringList lines();

private:
    // The root is prepended as it stands: with root "/tmp/x", "/proc/net/arp" becomes
    // "/tmp/x/proc/net/arp", and an empty root reads the running system.
    QString path(const QString &absolute) const { return m_root + absolute; }
    Text read(const QString &absolute) const;
    QString readLine(const QString &absolute) const;

    void computer(QStringList &out) const;
    void operatingSystem(QStringList &out) const;
    QList<QPair<QString, QString>> osProperties(bool *failed) const;

    // Each network section adds its rows to out and returns false when its source cannot be read.
    bool fixedNetworkInfo(QStringList &out) const;
    bool arpTable(QStringList &out) const;
    bool tcpTable(QStringList &out);
    bool tcpStatistics(QStringList &out) const { return statistics("Tcp", out); }
    bool udpTable(QStringList &out);
    bool ipStatistics(QStringList &out) const { return statistics("Ip", out); }
    bool ipAddrTable(QStringList &out) const;
    bool ipForwardTable(QStringList &out) const;
    bool udpStatistics(QStringList &out) const { return statistics("Udp", out); }
    bool adaptersInfo(QStringList &out) const;
    bool icmpStats(QStringList &out) const;
    bool ifTable(QStringList &out) const;
    bool recentDestIps(QStringList &out);

    // One row of a /proc/net socket table, already turned into text.
    struct Socket {
        QString local;
        QString remote;
        QString remoteHost; // the remote address alone
        QString state;
        QString inode;
    };
    bool readSockets(const QString &file, bool optional, bool tcp, QList<Socket> &into) const;
    bool statistics(const QString &prefix, QStringList &out) const;
    QString owner(const QString &inode);
    QStringList nameServers(bool *ok) const;
    QHash<QString, QPair<quint64, quint64>> deviceCounters() const;
    QHash<QString, QString> defaultGateways() const;

    QString m_root;
    // These cache the TCP read, so tcpTable and recentDestIps see the same sockets and
    // /proc/net/tcp is read only once.
    bool m_tcpRead = false;
    bool m_tcpOk = false;
    QList<Socket> m_tcp;
    // Set by the first owner lookup, which scans all of /proc once; every later socket reuses that
    // map.
    bool m_ownersRead = false;
    QHash<QString, QPair<QString, QString>> m_owners; // socket inode -> pid, command
};

// The headings of the tables; their rows put each value under its column title.
constexpr const char *ArpHeading = "ADAPT.INDEX   REMOTE  MAC        REMOTE  IP              TYPE";
constexpr const char *TcpHeading =
    "TCP:   LOCAL IP:PORT         REMOTE  IP:PORT          STATE       PROCESS   APPLICATION";
constexpr const char *UdpHeading = "UDP:  LOCAL  IP  :  PORT    PROCESS   APPLICATION";
constexpr const char *AddrHeading = "INTRFIndx   IP_ADDR       SUBNET_MASK      BCAST_ ADDR    REASM.SIZE";
constexpr const char *RouteHeading =
    " FORW_DEST_IP    FORW_MASK       IP_ NEXT_HOP   IF_INDEX   TYPE   NEXT_AS_NR  FORW_PROTO  FORW_METRIC";
constexpr const char *AdapterHeading =
    "ADAPIdx   Type     MAC_ADDRESS    DHCP  GATEWAY_IP         DHCP_IP         PRIMARY WINS    CURRENT DNS";
constexpr const char *IcmpHeading = "ICMP -  INPUT           ICMP - OUTPUT";
constexpr const char *IfHeading = "ADAPIdx     TYPE    MAC_ADDRESS        MTU(bytes)  SPEED(bps)  STATUS   "
                                  "IN          OUT        NAME    DESCRIPTION";

// Lays cells out under the titles found in a heading string.
class Columns {
public:
    // Each title is searched from the previous title's start, so the columns keep their order; a
    // title that is not found keeps the previous start. Example: in the TCP heading, LOCAL is
    // found at 7 and REMOTE at 29.
    Columns(const char *heading, const QStringList &titles)
    {
        const QString h = QString::fromLatin1(heading);
        int from = 0;
        for (const QString &t : titles) {
            from = qMax(from, int(h.indexOf(t, from)));
            m_starts << from;
        }
    }
    // The cells placed at their columns, at least one blank apart, no trailing blanks.
    QString line(const QStringList &cells) const
    {
        QString s;
        for (int i = 0; i < cells.size() && i < m_starts.size(); ++i) {
            // A later cell is padded out to its column start, or gets a single blank when the text
            // already reaches past it. Example with starts 7 and 29: a first cell of 11 characters
            // ends at 18, so 11 blanks follow; a first cell of 25 characters ends at 32 and gets
            // one blank.
            if (i > 0)
                s += s.size() < m_starts[i] ? QString(m_starts[i] - s.size(), ' ') : QStringLiteral(" ");
            else
                s += QString(m_starts[0], ' ');
            s += cells[i];
        }
        // Trailing blanks come from empty last cells, such as a socket whose owner is unknown.
        while (s.endsWith(' '))
            s.chop(1);
        return s;
    }

private:
    QList<int> m_starts;
};

QString yesNo(bool b)
{
    return b ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString ipv4FromHex(const QString &hex)
{
    // /proc prints the address bytes in network order as a native 32-bit word.
    bool ok = false;
    // Example on a little-endian machine: "0100007F" parses to 0x0100007F, and qFromBigEndian
    // turns it into 0x7F000001, shown as 127.0.0.1. Text that is not hex is returned unchanged.
    const quint32 word = hex.toUInt(&ok, 16);
    if (!ok)
        return hex;
    return QHostAddress(qFromBigEndian(word)).toString();
}

QString ipv6FromHex(const QString &hex)
{
    // Four native 32-bit words holding the address bytes in network order.
    Q_IPV6ADDR addr;
    // Each 8-digit group is parsed and copied byte for byte, so its native layout puts the bytes
    // back into network order. A group that is not hex returns the text unchanged.
    for (int w = 0; w < 4; ++w) {
        bool ok = false;
        const quint32 word = hex.mid(w * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return hex;
        std::memcpy(&addr[w * 4], &word, sizeof word);
    }
    const QHostAddress a(addr);
    bool isV4 = false;
    const quint32 v4 = a.toIPv4Address(&isV4);
    // IPv4-mapped addresses (::ffff:a.b.c.d), which dual-stack sockets report, are shown as plain
    // IPv4.
    if (isV4 && a.toString().startsWith("::ffff:", Qt::CaseInsensitive))
        return QHostAddress(v4).toString();
    return a.toString();
}

QString socketState(const QString &hex)
{
    static const QHash<QString, QString> names = {
        {"01", "ESTABLISHED"}, {"02", "SYN_SENT"},  {"03", "SYN_RECV"}, {"04", "FIN_WAIT1"},
        {"05", "FIN_WAIT2"},   {"06", "TIME_WAIT"}, {"07", "CLOSE"},    {"08", "CLOSE_WAIT"},
        {"09", "LAST_ACK"},    {"0A", "LISTENING"}, {"0B", "CLOSING"},  {"0C", "NEW_SYN_RECV"}};
    // Unknown codes are printed as they stand, and toUpper lets "0a" match as well as "0A".
    return names.value(hex.toUpper(), hex);
}

QString macText(const QString &mac)
{
    // "-" marks an interface or neighbour that has no hardware address.
    return mac.isEmpty() ? QStringLiteral("-") : mac.toUpper();
}

QString interfaceType(QNetworkInterface::InterfaceType t)
{
    switch (t) {
    case QNetworkInterface::Loopback:
        return "LOOPBACK";
    case QNetworkInterface::Virtual:
        return "VIRTUAL";
    case QNetworkInterface::Ethernet:
        return "ETHERNET";
    case QNetworkInterface::Wifi:
        return "WIFI";
    case QNetworkInterface::Ppp:
        return "PPP";
    case QNetworkInterface::Slip:
        return "SLIP";
    case QNetworkInterface::CanBus:
        return "CANBUS";
    case QNetworkInterface::Ieee80216:
        return "WIMAX";
    case QNetworkInterface::Phonet:
        return "PHONET";
    case QNetworkInterface::Ieee802154:
        return "802.15.4";
    case QNetworkInterface::SixLoWPAN:
        return "6LOWPAN";
    case QNetworkInterface::Fddi:
        return "FDDI";
    case QNetworkInterface::Ieee1394:
        return "IEEE1394";
    case QNetworkInterface::Unknown:
        break;
    }
    return "OTHER";
}

// A file that does not exist is Missing; one that exists but cannot be opened is Unreadable.
Text Facts::read(const QString &absolute) const
{
    Text t;
    QFile f(path(absolute));
    if (!f.exists())
        return t;
    if (!f.open(QIODevice::ReadOnly)) {
        t.state = Read::Unreadable;
        return t;
    }
    // Files below /proc report size 0: read until the end.
    t.text = QString::fromUtf8(f.readAll());
    t.state = Read::Ok;
    return t;
}

QString Facts::readLine(const QString &absolute) const
{
    const Text t = read(absolute);
    // Only the trimmed first line is kept. It is empty when the file could not be read, so callers
    // treat an empty result as absent.
    return t.ok() ? t.text.section('\n', 0, 0).trimmed() : QString();
}

QStringList Facts::lines()
{
    QStringList out;
    out << QString() << "SYSTEM CHECK ROUTINE" << QString() << "Computer Enviroment" << QString(19, '-');
    computer(out);
    out << QString();
    operatingSystem(out);

    struct Section {
        const char *heading;
        int dashes;
        const char *routine;
        std::function<bool(QStringList &)> fill;
    };
    // Each section has its order, heading text, rule length and routine name. Its rows are
    // gathered into a separate list and added only when fill succeeds, so a failed section shows
    // no partial rows.
    const QList<Section> sections = {
        {"FIXED NETWORK INFO", 18, "Get_NetworkParams",
         [this](QStringList &o) { return fixedNetworkInfo(o); }},
        {ArpHeading, 61, "Get_ARPTable", [this](QStringList &o) { return arpTable(o); }},
        {TcpHeading, 87, "Get_TCPTable", [this](QStringList &o) { return tcpTable(o); }},
        {"TCP STATISTICS", 14, "Get_TCPStatistics", [this](QStringList &o) { return tcpStatistics(o); }},
        {UdpHeading, 49, "Get_UDPTable", [this](QStringList &o) { return udpTable(o); }},
        {"IP STATISTICS", 13, "Get_IPStatistics", [this](QStringList &o) { return ipStatistics(o); }},
        {AddrHeading, 68, "Get_IPAddrTable", [this](QStringList &o) { return ipAddrTable(o); }},
        {RouteHeading, 101, "Get_IPForwardTable", [this](QStringList &o) { return ipForwardTable(o); }},
        {"UDP STATISTICS", 14, "Get_UDPStatistics", [this](QStringList &o) { return udpStatistics(o); }},
        {AdapterHeading, 102, "Get_AdaptersInfo", [this](QStringList &o) { return adaptersInfo(o); }},
        {IcmpHeading, 37, "Get_ICMPStats", [this](QStringList &o) { return icmpStats(o); }},
        {IfHeading, 114, "Get_IfTable", [this](QStringList &o) { return ifTable(o); }},
        {"ACTIVE DESTINATION IP's", 24, "Get_RecentDestIPs",
         [this](QStringList &o) { return recentDestIps(o); }},
    };
    for (const Section &s : sections) {
        out << QString() << QString::fromLatin1(s.heading) << QString(s.dashes, '-');
        // Because each section gets a fresh list, every fill method can test out.isEmpty() to
        // decide whether to print NONE.
        QStringList rows;
        if (s.fill(rows))
            out << rows;
        else
            out << "Error in: " + QString::fromLatin1(s.routine) + "(LogList)";
    }
    return out;
}

void Facts::computer(QStringList &out) const
{
    const QString dmi = "/sys/class/dmi/id/";
    // A missing bios_version fails the whole BIOS line, even when bios_release exists.
    const QString biosVersion = readLine(dmi + "bios_version");
    if (biosVersion.isEmpty()) {
        out << "Error in: BIOS Information = WmiGetSMBIOS";
    } else {
        QString text = biosVersion;
        // bios_release holds "major.minor" of the SMBIOS BIOS release when the firmware gives one.
        const QString release = readLine(dmi + "bios_release");
        if (!release.isEmpty())
            text += " v" + release;
        out << "BIOS Information = " + text;
    }
    const QString vendor = readLine(dmi + "board_vendor");
    const QString board = readLine(dmi + "board_name");
    // Only when both values are empty is it an error; a single value is printed with a blank for
    // the other.
    if (vendor.isEmpty() && board.isEmpty())
        out << "Error in: MotherBoard Information = WmiGetBaseBoard";
    else
        out << "MotherBoard Information = " + vendor + " " + board;
}

QList<QPair<QString, QString>> Facts::osProperties(bool *failed) const
{
    QList<QPair<QString, QString>> props;
    *failed = false;
    // The /usr/lib copy is read only when /etc has none. An os-release that exists but cannot be
    // read fails the whole section.
    Text release = read("/etc/os-release");
    if (release.state == Read::Missing)
        release = read("/usr/lib/os-release");
    if (release.state == Read::Unreadable) {
        *failed = true;
        return props;
    }
    if (release.ok()) {
        for (const QString &line : release.text.split('\n')) {
            const int eq = line.indexOf('=');
            // Comment lines and lines with no name before '=' are skipped; an '=' at position 0
            // counts as no name.
            if (line.startsWith('#') || eq <= 0)
                continue;
            QString value = line.mid(eq + 1).trimmed();
            // Matching quotes are stripped, so PRETTY_NAME="A B" gives A B; a lone quote is kept.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            props.append({line.left(eq).trimmed(), value});
        }
    }
    // What the kernel says of itself; only meaningful for the running system.
    if (m_root.isEmpty()) {
        props.append({"KernelType", QSysInfo::kernelType()});
        props.append({"KernelVersion", QSysInfo::kernelVersion()});
        props.append({"Architecture", QSysInfo::currentCpuArchitecture()});
        props.append({"HostName", QSysInfo::machineHostName()});
    }
    // Values keep their units as /proc/meminfo prints them, for example "16318480 kB".
    const Text meminfo = read("/proc/meminfo");
    if (meminfo.ok()) {
        for (const QString &line : meminfo.text.split('\n')) {
            const QString key = line.section(':', 0, 0).trimmed();
            const QString value = line.section(':', 1).simplified();
            if (key == "MemTotal")
                props.append({"TotalVisibleMemorySize", value});
            else if (key == "MemAvailable")
                props.append({"FreePhysicalMemory", value});
            else if (key == "SwapTotal")
                props.append({"TotalSwapSpaceSize", value});
        }
    }
    const Text cpuinfo = read("/proc/cpuinfo");
    if (cpuinfo.ok()) {
        QString model;
        int count = 0;
        // Each "processor" line counts one logical CPU. The model is the first value found under
        // any of the three keys.
        for (const QString &line : cpuinfo.text.split('\n')) {
            const QString key = line.section(':', 0, 0).trimmed();
            if (key == "processor")
                ++count;
            else if (model.isEmpty() && (key == "model name" || key == "Model" || key == "cpu model"))
                model = line.section(':', 1).simplified();
        }
        if (!model.isEmpty())
            props.append({"Processor", model});
        if (count > 0)
            props.append({"NumberOfProcessors", QString::number(count)});
    }
    // Only the first number of /proc/uptime is used: the time since boot in seconds, with a
    // fraction.
    const QString uptime = readLine("/proc/uptime").section(' ', 0, 0);
    bool ok = false;
    const double seconds = uptime.toDouble(&ok);
    if (ok) {
        // Example: 90061.5 seconds truncates to 90061 and is shown as "1 days 01:01:01".
        const qint64 s = qint64(seconds);
        props.append({"Uptime", QString("%1 days %2:%3:%4")
                                    .arg(s / 86400)
                                    .arg((s / 3600) % 24, 2, 10, QChar('0'))
                                    .arg((s / 60) % 60, 2, 10, QChar('0'))
                                    .arg(s % 60, 2, 10, QChar('0'))});
        // The boot time is now minus the uptime, which only holds for the running system.
        if (m_root.isEmpty())
            props.append(
                {"LastBootUpTime", QDateTime::currentDateTime().addSecs(-s).toString("yyyy-MM-dd HH:mm:ss")});
    }
    return props;
}

void Facts::operatingSystem(QStringList &out) const
{
    bool failed = false;
    const auto props = osProperties(&failed);
    if (failed) {
        out << "Error in: WmiGetInfo";
        return;
    }
    // Having no properties at all is reported as zero instances, not as an error.
    if (props.isEmpty()) {
        out << "     Instances: NONE";
        return;
    }
    out << "OS Instances: 1" << QString(15, '-');
    // Names are padded to the longest so the '=' signs line up, and each line carries its index
    // right-aligned in two places.
    int width = 0;
    for (const auto &p : props)
        width = qMax(width, int(p.first.size()));
    for (int i = 0; i < props.size(); ++i)
        out << QString("  %1 %2 = %3").arg(i, 2).arg(props[i].first.leftJustified(width), props[i].second);
}

QStringList Facts::nameServers(bool *ok) const
{
    QStringList servers;
    const Text conf = read("/etc/resolv.conf");
    *ok = conf.state != Read::Unreadable;
    for (const QString &line : conf.text.split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "nameserver")
            servers << words[1];
    }
    return servers;
}

bool Facts::fixedNetworkInfo(QStringList &out) const
{
    bool ok = false;
    const QStringList servers = nameServers(&ok);
    if (!ok)
        return false;
    QString domain;
    // resolv.conf is read a second time for the domain. Any domain line sets it, but a search line
    // only does so while nothing is set yet, and then its first word is used.
    for (const QString &line : read("/etc/resolv.conf").text.split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() >= 2 && (words[0] == "domain" || (words[0] == "search" && domain.isEmpty())))
            domain = words[1];
    }
    const auto item = [](const QString &name, const QString &value) {
        // Example: "Host Name" is padded with dots to 20 characters, giving "  Host
        // Name........... = value".
        return "  " + name.leftJustified(20, '.') + " = " + value;
    };
    // Under another root, the host name comes from that root's /etc/hostname.
    out << item("Host Name", m_root.isEmpty() ? QSysInfo::machineHostName() : readLine("/etc/hostname"));
    out << item("Domain Name", domain);
    out << item("DHCP Scope Name", QString());
    // YES only when the file reads exactly 1; a missing or unreadable file prints NO.
    out << item("IP Routing Enabled", yesNo(readLine("/proc/sys/net/ipv4/ip_forward") == "1"));
    out << item("ARP Proxy Enabled", yesNo(readLine("/proc/sys/net/ipv4/conf/all/proxy_arp") == "1"));
    out << item("DNS Enabled", yesNo(!servers.isEmpty()));
    if (servers.isEmpty())
        out << item("DNS Servers", "NONE");
    for (int i = 0; i < servers.size(); ++i)
        out << (i == 0 ? item("DNS Servers", servers[i]) : QString(25, ' ') + servers[i]);
    return true;
}

bool Facts::arpTable(QStringList &out) const
{
    const Columns arpColumns(ArpHeading, {"ADAPT.INDEX", "REMOTE  MAC", "REMOTE  IP", "TYPE"});
    const Text arp = read("/proc/net/arp");
    if (!arp.ok())
        return false;
    // The first line is the column header and is skipped; rows with fewer than six fields are
    // ignored.
    const QStringList lines = arp.text.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(' ');
        if (f.size() < 6)
            continue;
        bool ok = false;
        const int flags = f[2].toInt(&ok, 16);
        // The static bit takes precedence over the dynamic one, so flags 0x6 print STATIC.
        const QString type = (flags & 0x4) ? "STATIC" : (flags & 0x2) ? "DYNAMIC" : "INVALID";
        // interfaceIndexFromName gives 0 for a device it does not know, so such a row reads "0
        // (name)".
        const int index = QNetworkInterface::interfaceIndexFromName(f[5]);
        out << arpColumns.line({QString::number(index) + " (" + f[5] + ")", macText(f[3]), f[0], type});
    }
    // out is the section's own empty list, so an empty list here means no row was added.
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

bool Facts::readSockets(const QString &file, bool optional, bool tcp, QList<Socket> &into) const
{
    const Text t = read(file);
    // A missing file is accepted only when it is optional, so a system without IPv6 still lists
    // its IPv4 sockets. An unreadable file always fails.
    if (!t.ok())
        return optional && t.state == Read::Missing;
    // tcp6 and udp6 end in 6, which selects the IPv6 parser.
    const bool v6 = file.endsWith('6');
    const QStringList lines = t.text.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(' ');
        // The fields used are 1 for the local address:port, 2 for the remote one, 3 for the state
        // and 9 for the inode.
        if (f.size() < 10)
            continue;
        const auto endpoint = [v6](const QString &hexPair, QString *host) {
            const QString addr = hexPair.section(':', 0, 0);
            bool ok = false;
            const uint port = hexPair.section(':', 1, 1).toUInt(&ok, 16);
            *host = v6 ? ipv6FromHex(addr) : ipv4FromHex(addr);
            const bool bracket = host->contains(':');
            // IPv6 hosts are bracketed so the port stays distinct, as in [::1]:631. The port is
            // hex in /proc, so "0277" becomes 631.
            return (bracket ? "[" + *host + "]" : *host) + ":" + QString::number(port);
        };
        Socket s;
        QString localHost;
        s.local = endpoint(f[1], &localHost);
        s.remote = endpoint(f[2], &s.remoteHost);
        // UDP rows leave the state empty.
        s.state = tcp ? socketState(f[3]) : QString();
        s.inode = f[9];
        into.append(s);
    }
    return true;
}

QString Facts::owner(const QString &inode)
{
    // An empty or zero inode returns blank at once and never starts the /proc scan.
    if (inode.isEmpty() || inode == "0")
        return QString();
    if (!m_ownersRead) {
        m_ownersRead = true;
        // Map socket inodes to the processes holding them; processes of other users are
        // not readable and stay blank.
        const QDir proc(path("/proc"));
        // Only numeric directory names are processes; entries such as "self" are skipped.
        for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            pid.toUInt(&numeric);
            if (!numeric)
                continue;
            const QString fdDir = proc.filePath(pid + "/fd");
            // QDir::System is needed because the fd entries are symbolic links whose targets, such
            // as socket:[...], are not real files.
            const QStringList fds = QDir(fdDir).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
            QString command;
            for (const QString &fd : fds) {
                const QByteArray link = QFile::encodeName(fdDir + "/" + fd);
                char buffer[128];
                const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer - 1);
                if (n <= 0)
                    continue;
                const QString target = QString::fromLatin1(buffer, int(n));
                if (!target.startsWith("socket:["))
                    continue;
                // A process's command name is read at most once, and only when it holds a socket.
                // An unreadable comm gives an empty but non-null string, so it is not read again.
                if (command.isNull()) {
                    QFile comm(proc.filePath(pid + "/comm"));
                    command = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed()
                                                             : QStringLiteral("");
                }
                // A target looks like socket:[12345]. Dropping the 8-character prefix and the
                // closing bracket leaves 12345 as the key.
                m_owners.insert(target.mid(8).chopped(1), {pid, command});
            }
        }
    }
    // The owner is returned as "pid|command" for callers to split. A socket held by several
    // processes keeps the last one scanned, since insert replaces the earlier entry.
    return m_owners.contains(inode) ? m_owners[inode].first + "|" + m_owners[inode].second : QString();
}

bool Facts::tcpTable(QStringList &out)
{
    const Columns tcpColumns(TcpHeading, {"LOCAL", "REMOTE", "STATE", "PROCESS", "APPLICATION"});
    if (!m_tcpRead) {
        m_tcpRead = true;
        // tcp is required and tcp6 is optional. The && skips tcp6 when tcp fails, and the cached
        // result is then false.
        m_tcpOk = readSockets("/proc/net/tcp", false, true, m_tcp) &&
                  readSockets("/proc/net/tcp6", true, true, m_tcp);
    }
    if (!m_tcpOk)
        return false;
    for (const Socket &s : std::as_const(m_tcp)) {
        const QString who = owner(s.inode);
        // section('|', 1) keeps everything after the first bar, so a command containing '|' stays
        // whole.
        out << tcpColumns.line({s.local, s.remote, s.state, who.section('|', 0, 0), who.section('|', 1)});
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

bool Facts::udpTable(QStringList &out)
{
    const Columns udpColumns(UdpHeading, {"LOCAL", "PROCESS", "APPLICATION"});
    QList<Socket> udp;
    // UDP sockets are read fresh on each call; only the TCP list is cached.
    if (!readSockets("/proc/net/udp", false, false, udp) || !readSockets("/proc/net/udp6", true, false, udp))
        return false;
    for (const Socket &s : std::as_const(udp)) {
        const QString who = owner(s.inode);
        out << udpColumns.line({s.local, who.section('|', 0, 0), who.section('|', 1)});
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

bool Facts::statistics(const QString &prefix, QStringList &out) const
{
    const Text t = read("/proc/net/snmp");
    if (!t.ok())
        return false;
    // Pairs of lines "Tcp: Name Name ..." and "Tcp: value value ...".
    QStringList names;
    QStringList values;
    // The first matching line holds the names and the second the values. A prefix such as Icmp
    // does not match IcmpMsg lines, because the colon must follow the prefix directly.
    for (const QString &line : t.text.split('\n')) {
        if (!line.startsWith(prefix + ":"))
            continue;
        const QStringList words = line.mid(prefix.size() + 1).simplified().split(' ', Qt::SkipEmptyParts);
        if (names.isEmpty())
            names = words;
        else {
            values = words;
            break;
        }
    }
    // A name line without a value line, or counts that differ, fail the section instead of pairing
    // names with the wrong values.
    if (names.isEmpty() || names.size() != values.size())
        return false;
    for (int i = 0; i < names.size(); ++i)
        out << "  " + names[i].leftJustified(22, '.') + " = " + values[i];
    return true;
}

bool Facts::icmpStats(QStringList &out) const
{
    const Columns icmpColumns(IcmpHeading, {"ICMP", "ICMP - OUTPUT"});
    QStringList all;
    if (!statistics("Icmp", all))
        return false;
    QStringList in;
    QStringList outgoing;
    for (const QString &line : std::as_const(all)) {
        // Recovers the name and value from the padded lines that statistics writes: "
        // InMsgs................ = 5" gives InMsgs and 5. A name too long to get dots is cut at
        // its first blank instead.
        const QString name = line.trimmed().section('.', 0, 0).section(' ', 0, 0);
        const QString value = line.section(" = ", 1);
        // Names starting with Out go to the right column, and all others go to the left.
        const QString item = name + " = " + value;
        (name.startsWith("Out") ? outgoing : in) << item;
    }
    for (int i = 0; i < qMax(in.size(), outgoing.size()); ++i)
        out << icmpColumns.line({in.value(i), outgoing.value(i)});
    return true;
}

bool Facts::ipAddrTable(QStringList &out) const
{
    const Columns addrColumns(AddrHeading, {"INTRFIndx", "IP_ADDR", "SUBNET_MASK", "BCAST_", "REASM"});
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    // An empty interface list fails the section instead of printing NONE.
    if (all.isEmpty())
        return false;
    for (const QNetworkInterface &iface : all) {
        for (const QNetworkAddressEntry &e : iface.addressEntries()) {
            // Only IPv4 entries are listed; IPv6 addresses are left out of this table.
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // "-" is shown when the entry has no broadcast address.
            const QString bcast = e.broadcast().isNull() ? QStringLiteral("-") : e.broadcast().toString();
            out << addrColumns.line(
                {QString::number(iface.index()), e.ip().toString(), e.netmask().toString(), bcast, "65535"});
        }
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

bool Facts::ipForwardTable(QStringList &out) const
{
    const Columns routeColumns(RouteHeading, {"FORW_DEST_IP", "FORW_MASK", "IP_ NEXT_HOP", "IF_INDEX", "TYPE",
                                              "NEXT_AS_NR", "FORW_PROTO", "FORW_METRIC"});
    const Text t = read("/proc/net/route");
    if (!t.ok())
        return false;
    const QStringList lines = t.text.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(' ');
        // The fields used are 0 for the interface, 1 for the destination, 2 for the gateway, 3 for
        // the flags, 6 for the metric and 7 for the mask, with addresses in the native-word hex
        // that ipv4FromHex reads.
        if (f.size() < 8)
            continue;
        bool ok = false;
        // Flags that fail to parse read as 0, which gives type 3 and no REDIRECT.
        const int flags = f[3].toInt(&ok, 16);
        // Route types as the routing table names them: 3 direct, 4 through a gateway.
        const QString type = (flags & 0x2) ? "4" : "3";
        out << routeColumns.line(
            {ipv4FromHex(f[1]), ipv4FromHex(f[7]), ipv4FromHex(f[2]),
             QString::number(QNetworkInterface::interfaceIndexFromName(f[0])) + " (" + f[0] + ")", type, "0",
             (flags & 0x10) ? "REDIRECT" : "-", f[6]});
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

QHash<QString, QString> Facts::defaultGateways() const
{
    QHash<QString, QString> gateways;
    const QStringList lines = read("/proc/net/route").text.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].simplified().split(' ');
        // A default route has destination and mask 00000000, and only the first such route of each
        // interface is kept.
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" && !gateways.contains(f[0]))
            gateways.insert(f[0], ipv4FromHex(f[2]));
    }
    return gateways;
}

bool Facts::adaptersInfo(QStringList &out) const
{
    const Columns adapterColumns(AdapterHeading, {"ADAPIdx", "Type", "MAC_ADDRESS", "DHCP", "GATEWAY_IP",
                                                  "DHCP_IP", "PRIMARY WINS", "CURRENT DNS"});
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    if (all.isEmpty())
        return false;
    const QHash<QString, QString> gateways = defaultGateways();
    // The read state is not used here: without servers, the DNS column shows "-".
    bool ok = false;
    const QStringList dns = nameServers(&ok);
    for (const QNetworkInterface &iface : all) {
        // Loopback interfaces and interfaces without a hardware address are left out of the
        // adapter table.
        if (iface.type() == QNetworkInterface::Loopback || iface.hardwareAddress().isEmpty())
            continue;
        // A lease of the system's own DHCP client says the address came from a DHCP server.
        QString dhcpServer;
        // The lease file is named by interface index. Its presence alone sets DHCP to YES, and its
        // SERVER_ADDRESS line, when there is one, fills DHCP_IP.
        const Text lease = read("/run/systemd/netif/leases/" + QString::number(iface.index()));
        for (const QString &line : lease.text.split('\n'))
            if (line.startsWith("SERVER_ADDRESS="))
                dhcpServer = line.mid(15).trimmed();
        out << adapterColumns.line({QString::number(iface.index()), interfaceType(iface.type()),
                                    macText(iface.hardwareAddress()), lease.ok() ? "YES" : "NO",
                                    gateways.value(iface.name(), "-"),
                                    dhcpServer.isEmpty() ? "-" : dhcpServer, "-", dns.value(0, "-")});
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

QHash<QString, QPair<quint64, quint64>> Facts::deviceCounters() const
{
    QHash<QString, QPair<quint64, quint64>> counters;
    for (const QString &line : read("/proc/net/dev").text.split('\n')) {
        const int colon = line.indexOf(':');
        // Skips the two header lines, which contain '|', and any line without an interface name
        // before ':'.
        if (colon <= 0 || line.contains('|'))
            continue;
        const QStringList f = line.mid(colon + 1).simplified().split(' ');
        if (f.size() >= 9)
            counters.insert(line.left(colon).trimmed(), {f[0].toULongLong(), f[8].toULongLong()});
    }
    return counters;
}

bool Facts::ifTable(QStringList &out) const
{
    const Columns ifColumns(IfHeading, {"ADAPIdx", "TYPE", "MAC_ADDRESS", "MTU", "SPEED", "STATUS", "IN",
                                        "OUT", "NAME", "DESCRIPTION"});
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    if (all.isEmpty())
        return false;
    const auto counters = deviceCounters();
    for (const QNetworkInterface &iface : all) {
        // The link speed in Mbit/s; virtual links have none.
        bool ok = false;
        // Example: a speed file reading 1000 gives 1000000000 bps. A missing or unreadable file, a
        // negative value or a non-number gives 0.
        const qint64 mbps = readLine("/sys/class/net/" + iface.name() + "/speed").toLongLong(&ok);
        const qint64 bps = ok && mbps > 0 ? mbps * 1000000 : 0;
        // UP needs both flags, so an interface that is up without a running link prints DOWN.
        const bool up = iface.flags().testFlag(QNetworkInterface::IsUp) &&
                        iface.flags().testFlag(QNetworkInterface::IsRunning);
        // An interface missing from /proc/net/dev gets zero counters from the default-constructed
        // pair.
        const auto io = counters.value(iface.name());
        out << ifColumns.line(
            {QString::number(iface.index()), interfaceType(iface.type()), macText(iface.hardwareAddress()),
             QString::number(iface.maximumTransmissionUnit()), QString::number(bps), up ? "UP" : "DOWN",
             QString::number(io.first), QString::number(io.second), iface.name(), iface.humanReadableName()});
    }
    return true;
}

bool Facts::recentDestIps(QStringList &out)
{
    QStringList unused;
    // Reuses the TCP read of tcpTable; if that section has not run, it is run into a throwaway
    // list just to fill the cache.
    if (!m_tcpRead)
        tcpTable(unused);
    if (!m_tcpOk)
        return false;
    QSet<QString> seen;
    for (const Socket &s : std::as_const(m_tcp)) {
        const QHostAddress a(s.remoteHost);
        // Wildcard remote addresses, as on listening sockets, are left out. Each remote host is
        // listed once, in the order first met, whatever its port.
        if (a.isNull() || a == QHostAddress::AnyIPv4 || a == QHostAddress::AnyIPv6 ||
            seen.contains(s.remoteHost))
            continue;
        seen.insert(s.remoteHost);
        out << "  " + s.remoteHost;
    }
    if (out.isEmpty())
        out << "  NONE";
    return true;
}

} // namespace

// A non-empty root makes every file read come from below that folder, while the QNetworkInterface
// data still describes the running machine.
QStringList SystemCheckupLinesFrom(const QString &root)
{
    return Facts(root).lines();
}

// An empty root reads the running system's own files.
QStringList SystemCheckupLines()
{
    return SystemCheckupLinesFrom(QString());
}
