// The services, processes and ports listing: the port tests on opening (an open port, a refused
// one, a name server that never answers), Generate's lists and the log sections in their
// order and shape, the machine where nothing can be asked, and the readers of /proc and of
// the service manager's output.
#include "TestSupport.h"

#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "tools/ProcsServsAndPortsForm.h"
#include "tools/SystemListing.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {
QString Pad(const QString &text, int width)
{
    return text + QString(std::max(0, width - int(text.size())), u' ');
}

// The port's column: four wide, then four blanks (a longer number shifts the line).
QString PortColumn(quint16 port)
{
    return Pad(QString::number(port), 4) + "    ";
}

QStringList Items(QWidget *screen, const char *list)
{
    QStringList out;
    auto *box = screen->findChild<QListWidget *>(list);
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// A name server that knows some names, answers at once, and keeps the questions it never
// answers.
struct TFakeNames {
    QHash<QString, QHostAddress> known;
    QStringList silent;
    QList<TLookupAnswer> unanswered;

    TNameLookup Lookup()
    {
        return [this](const QString &host, QObject *, TLookupAnswer answer) {
            if (silent.contains(host))
                unanswered << answer;
            else if (known.contains(host))
                answer({known.value(host)}, {});
            else
                answer({}, QStringLiteral("Host not found"));
        };
    }
};

const QStringList ServiceHeader{
    Pad("Service Name", 35) + Pad("Service Status", 20) + "Display Name",
    Pad("============", 35) + Pad("==============", 20) + "============",
    QString(),
};
const QStringList PortHeader{
    Pad("Port", 8) + Pad("Address", 30) + "Status",
    Pad("====", 8) + Pad("=======", 30) + "=====",
    " ",
};
} // namespace

class TestListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>(false);
        TarvoLogOpenAppend();
        ApplyLanguage(1);
        m_names = std::make_unique<TFakeNames>();
    }
    void cleanup()
    {
        CloseTopLevelWindows();
        TFrmListingAll::MakeSources = nullptr;
        m_folder.reset();
    }

    // With an open port, a refused one and a service source that returns services in mixed
    // states: the ports are listed on opening, Generate lists the programs sorted and the
    // running services first, a second Generate lists the programs once and the services
    // twice, and the log receives the programs, the services and at closing the ports, in
    // the shapes support reads.
    void sectionsInTheirOrderAndShape()
    {
        QTcpServer listening;
        QVERIFY(listening.listen(QHostAddress::LocalHost));
        const quint16 open = listening.serverPort();
        const quint16 closed = ClosedPort();
        m_names->known.insert("db.local.test", QHostAddress::LocalHost);

        const QString longName = "a-service-whose-name-is-longer-than-the-column";
        TListingSources sources;
        sources.processes = [] { return QStringList{"zsh", "Bash", "awk", "bash"}; };
        sources.services = [&] {
            return QList<TServiceInfo>{
                {"cron", "Regular background program processing daemon", "inactive", "dead", "loaded"},
                {"ssh", "OpenBSD Secure Shell server", "active", "running", "loaded"},
                {"apt-daily", "Daily apt download activities", "active", "exited", "loaded"},
                {"fsck", "File System Check", "activating", "start", "loaded"},
                {longName, "Long Named", "active", "running", "loaded"},
                {"nginx", "Web server", "failed", "failed", "loaded"},
                {"rsync", "Copy service", "deactivating", "stop-sigterm", "loaded"}};
        };
        sources.lookup = m_names->Lookup();
        sources.ports = {{"db.local.test", open}, {"127.0.0.1", closed}, {"127.0.0.1", open}};

        const qint64 before = ReadAll(VLogFile).size();
        TFrmListingAll screen(nullptr, sources);
        screen.show();
        const QStringList ports = PortHeader + QStringList{
                                                   PortColumn(open) + Pad("db.local.test", 30) + "Open",
                                                   PortColumn(closed) + Pad("127.0.0.1", 30) + "Error",
                                                   "Connection refused",
                                                   PortColumn(open) + Pad("127.0.0.1", 30) + "Open",
                                               };
        QCOMPARE(Items(&screen, "ListBox3"), ports);
        for (const char *list : {"ListBox1", "ListBox2", "ListBox3"})
            QVERIFY(!screen.findChild<QListWidget *>(list)->isVisible());
        QCOMPARE(ReadAll(VLogFile).size(), before); // no access section

        auto *generate = screen.findChild<QPushButton *>("btnGenerate");
        QTest::mouseClick(generate, Qt::LeftButton);
        for (const char *list : {"ListBox1", "ListBox2", "ListBox3"})
            QVERIFY(screen.findChild<QListWidget *>(list)->isVisible());
        const QStringList programs{"awk", "Bash", "bash", "zsh"};
        QCOMPARE(Items(&screen, "ListBox2"), programs);
        const QStringList services =
            ServiceHeader +
            QStringList{
                Pad("ssh", 35) + Pad("SERVICE_RUNNING", 20) + "OpenBSD Secure Shell server",
                longName + Pad("SERVICE_RUNNING", 20) + "Long Named",
                Pad("cron", 35) + Pad("SERVICE_STOPPED", 20) + "Regular background program processing daemon",
                Pad("apt-daily", 35) + Pad("SERVICE_STOPPED", 20) + "Daily apt download activities",
                Pad("fsck", 35) + Pad("SERVICE_START_PENDING", 20) + "File System Check",
                Pad("nginx", 35) + Pad("SERVICE_STOPPED", 20) + "Web server",
                Pad("rsync", 35) + Pad("SERVICE_STOP_PENDING", 20) + "Copy service",
            };
        QCOMPARE(Items(&screen, "ListBox1"), services);

        QTest::mouseClick(generate, Qt::LeftButton);
        QCOMPARE(Items(&screen, "ListBox2"), programs);
        QCOMPARE(Items(&screen, "ListBox1"), services + services);
        QCOMPARE(Items(&screen, "ListBox3"), ports);

        QTest::mouseClick(screen.findChild<QPushButton *>("btnDone"), Qt::LeftButton);
        QVERIFY(!screen.isVisible());

        const QStringList programsSection = QStringList{"PROGRAMS RUNNING ON SYSTEM", QString(26, '-')} +
                                            programs + QStringList{QString(100, '=')};
        const QStringList servicesTitle{"ACTIVE SERVICES ON SYSTEM", QString(25, '-')};
        const QStringList expected = programsSection + servicesTitle + services +
                                     QStringList{QString(100, '=')} + programsSection + servicesTitle +
                                     services + services + QStringList{QString(100, '=')} +
                                     QStringList{"SCANNING MAIN ACTIVE PORTS ON SYSTEM", QString(36, '-')} +
                                     ports + QStringList{QString(100, '=')};
        const QByteArray written = ReadAll(VLogFile).mid(before);
        QVERIFY(written.endsWith("\r\n"));
        QCOMPARE(QString::fromUtf8(written).chopped(2).split("\r\n"), expected);
    }

    // Where no name server answers, no service manager runs and the processes cannot be read:
    // the screen comes up once the look-up's time-out is over with the failure listed, answers
    // its buttons, lists only the headers, and a late answer changes nothing.
    void nothingAnswers()
    {
        m_names->silent << "ftp.silent.test";
        const quint16 closed = ClosedPort();
        TListingSources sources;
        sources.processes = [] { return std::optional<QStringList>(); };
        sources.services = [] { return std::optional<QList<TServiceInfo>>(); };
        sources.lookup = m_names->Lookup();
        sources.ports = {{"ftp.silent.test", 21}, {"www.unknown.test", 80}, {"127.0.0.1", closed}};
        const QStringList ports =
            PortHeader +
            QStringList{PortColumn(21) + Pad("ftp.silent.test", 30) + "Error",  "Host name lookup timed out",
                        PortColumn(80) + Pad("www.unknown.test", 30) + "Error", "Host not found",
                        PortColumn(closed) + Pad("127.0.0.1", 30) + "Error",    "Connection refused"};

        const qint64 before = ReadAll(VLogFile).size();
        auto *screen = new TFrmListingAll(nullptr, sources);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TFrmListingAll> alive(screen);
        QCOMPARE(m_names->unanswered.size(), 1);
        QCOMPARE(Items(screen, "ListBox3"), ports);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));

        // The name server wakes up: nothing changes and nothing breaks.
        m_names->unanswered.first()({QHostAddress::LocalHost}, {});
        QCoreApplication::processEvents();
        QCOMPARE(Items(screen, "ListBox3"), ports);

        QTest::mouseClick(screen->findChild<QPushButton *>("btnGenerate"), Qt::LeftButton);
        QVERIFY(screen->findChild<QListWidget *>("ListBox1")->isVisible());
        QCOMPARE(Items(screen, "ListBox1"), ServiceHeader);
        QCOMPARE(Items(screen, "ListBox2"), QStringList());
        QTest::mouseClick(screen->findChild<QPushButton *>("btnDone"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        m_names->unanswered.first()({QHostAddress::LocalHost}, {}); // after the screen is gone

        const QStringList expected =
            QStringList{"PROGRAMS RUNNING ON SYSTEM", QString(26, '-'), QString(100, '='),
                        "ACTIVE SERVICES ON SYSTEM", QString(25, '-')} +
            ServiceHeader + QStringList{QString(100, '=')} +
            QStringList{"SCANNING MAIN ACTIVE PORTS ON SYSTEM", QString(36, '-')} + ports +
            QStringList{QString(100, '=')};
        QCOMPARE(QString::fromUtf8(ReadAll(VLogFile).mid(before)).chopped(2).split("\r\n"), expected);
    }

    // Closing without Generate still logs the ports; the screen opened from the Tools menu
    // uses the sources handed in.
    void closingWithoutGenerate()
    {
        const quint16 closed = ClosedPort();
        TFrmListingAll::MakeSources = [closed] {
            TListingSources s;
            s.ports = {{"127.0.0.1", closed}};
            return s;
        };
        const qint64 before = ReadAll(VLogFile).size();
        auto *screen = new TFrmListingAll;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QVERIFY(screen->close());
        const QStringList expected = QStringList{"SCANNING MAIN ACTIVE PORTS ON SYSTEM", QString(36, '-')} +
                                     PortHeader +
                                     QStringList{PortColumn(closed) + Pad("127.0.0.1", 30) + "Error",
                                                 "Connection refused", QString(100, '=')};
        QCOMPARE(QString::fromUtf8(ReadAll(VLogFile).mid(before)).chopped(2).split("\r\n"), expected);
    }

    // The status from the active state and the state of the service's process: running only
    // while it runs.
    void serviceStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("status");
        QTest::newRow("running") << "active"
                                 << "running"
                                 << "SERVICE_RUNNING";
        QTest::newRow("one-shot that ran and exited") << "active"
                                                      << "exited"
                                                      << "SERVICE_STOPPED";
        QTest::newRow("active, process not told") << "active"
                                                  << ""
                                                  << "SERVICE_RUNNING";
        QTest::newRow("reloading") << "reloading"
                                   << "reload"
                                   << "SERVICE_RUNNING";
        QTest::newRow("inactive") << "inactive"
                                  << "dead"
                                  << "SERVICE_STOPPED";
        QTest::newRow("failed") << "failed"
                                << "failed"
                                << "SERVICE_STOPPED";
        QTest::newRow("activating") << "activating"
                                    << "start"
                                    << "SERVICE_START_PENDING";
        QTest::newRow("waiting to restart") << "activating"
                                            << "auto-restart"
                                            << "SERVICE_START_PENDING";
        QTest::newRow("deactivating") << "deactivating"
                                      << "stop-sigterm"
                                      << "SERVICE_STOP_PENDING";
        QTest::newRow("maintenance") << "maintenance"
                                     << "cleaning"
                                     << "UNKNOWN";
        QTest::newRow("empty") << ""
                               << ""
                               << "UNKNOWN";
    }
    void serviceStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, sub);
        QFETCH(QString, status);
        QCOMPARE(ServiceStatusText(state, sub), status);
    }

    // The service manager's listing: marks of failed units, descriptions with blanks, a unit
    // without a description, names without ".service"; with the installed unit files: a loaded
    // service once, an installed one not loaded as stopped, a unit only named by another left
    // out, templates and aliases left out.
    void serviceManagerOutput()
    {
        const QString output =
            QString::fromUtf8("  cron.service      loaded    active   running Regular background "
                              "program processing daemon\n"
                              "\u25CF nginx.service     loaded    failed   failed  A web server\n"
                              "ssh.service loaded inactive dead OpenBSD Secure Shell server\r\n"
                              "bare.service not-found inactive dead\n"
                              "getty@tty1.service loaded active running Getty on tty1\n"
                              "\n");
        const QList<TServiceInfo> services = ParseServiceUnits(output);
        QStringList read;
        for (const TServiceInfo &s : services)
            read << s.name + "|" + s.load + "|" + s.state + "|" + s.sub + "|" + s.displayName;
        QCOMPARE(read, (QStringList{"cron|loaded|active|running|Regular background program processing daemon",
                                    "nginx|loaded|failed|failed|A web server",
                                    "ssh|loaded|inactive|dead|OpenBSD Secure Shell server",
                                    "bare|not-found|inactive|dead|",
                                    "getty@tty1|loaded|active|running|Getty on tty1"}));

        const QStringList files = ParseServiceUnitFiles("apt-daily.service              static   -\n"
                                                        "autovt@.service                alias    -\n"
                                                        "cron.service                   enabled  enabled\r\n"
                                                        "dbus-org.example.service       alias\n"
                                                        "getty@.service                 enabled  enabled\n"
                                                        "rsync.service                  disabled enabled\n"
                                                        "ssh.service                    masked   enabled\n"
                                                        "\n");
        QCOMPARE(files, (QStringList{"apt-daily", "cron", "rsync", "ssh"}));

        const QStringList lines = ServiceLines(InstalledServices(services, files));
        QCOMPARE(lines, (QStringList{
                            Pad("cron", 35) + Pad("SERVICE_RUNNING", 20) +
                                "Regular background program processing daemon",
                            Pad("getty@tty1", 35) + Pad("SERVICE_RUNNING", 20) + "Getty on tty1",
                            Pad("nginx", 35) + Pad("SERVICE_STOPPED", 20) + "A web server",
                            Pad("ssh", 35) + Pad("SERVICE_STOPPED", 20) + "OpenBSD Secure Shell server",
                            Pad("apt-daily", 35) + Pad("SERVICE_STOPPED", 20),
                            Pad("rsync", 35) + Pad("SERVICE_STOPPED", 20),
                        }));
    }

    // A /proc of our own: the executable's name when it can be read (also of a replaced
    // program), else the name it was started by, else a kernel thread's short name; processes
    // in the order of their ids; folders that are not processes, and processes that ended,
    // left out. The machine's own /proc lists this test program.
    void processes()
    {
        QTemporaryDir proc;
        QDir root(proc.path());
        auto process = [&](const char *id, const QByteArray &exe, const QByteArray &cmdline,
                           const QByteArray &comm) {
            QVERIFY(root.mkpath(id));
            const QString folder = root.filePath(id);
            if (!exe.isEmpty())
                QVERIFY(QFile::link(QString::fromUtf8(exe), folder + "/exe"));
            for (const auto &[name, content] : {std::pair{"cmdline", cmdline}, std::pair{"comm", comm}}) {
                if (content.isNull())
                    continue;
                QFile f(folder + "/" + name);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
        };
        process("100", {}, QByteArray("/usr/bin/python3\0script.py\0", 27), "python3\n");
        process("2", {}, "", "kthreadd\n");
        process("10", "/opt/app/server (deleted)", QByteArray("server\0", 7), "server\n");
        process("1", "/usr/lib/systemd/systemd", QByteArray("/sbin/init\0", 11), "systemd\n");
        process("7", {}, {}, {}); // ended meanwhile
        process("self", "/usr/bin/other", {}, {});
        QCOMPARE(ReadProcesses(proc.path()),
                 std::optional(QStringList{"systemd", "kthreadd", "server", "python3"}));
        QVERIFY(!ReadProcesses(proc.path() + "/missing"));

        const std::optional<QStringList> machine = ReadProcesses();
        QVERIFY(machine);
        QVERIFY(machine->contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<TFakeNames> m_names;
};

QTEST_MAIN(TestListing)
#include "tst_listing.moc"
