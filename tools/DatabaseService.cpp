/*
 * Builds the engine's service parameter blocks for backup and restore and runs them through a
 * service manager with the engine's C client API. RunService attaches with a login block, starts
 * the request, asks for output lines and input requests until the output ends, detaches, and
 * returns a TServiceRun that callers judge with Ok. The embedded service wraps each run in a
 * TConsoleCapture, which points the process's standard output and input elsewhere for the run, and
 * adds what was captured to the service's lines. TServerService sends the same requests to a
 * host's service manager with the location's user and password, and adds replace and drop.
 * DatabaseService hands out one service for the process, the embedded one unless
 * SetDatabaseService installs another.
 */
#include "DatabaseService.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

namespace {
// The service's login: the engine's administrator; the embedded engine asks no password.
constexpr const char *ServiceUser = "SYSDBA";
constexpr const char *ServicePassword = "masterkey";

// fb_interpret moves vector through the status array one message per call and returns 0 when none
// are left; each message is cut to the 1024-byte buffer, and the messages are joined one per line.
QString StatusText(const ISC_STATUS *status)
{
    QStringList parts;
    const ISC_STATUS *vector = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts << QString::fromLocal8Bit(buffer);
    return parts.join('\n');
}

// A parameter block: the item, a two-byte length, the bytes.
void AddString(QByteArray &block, char item, const QByteArray &value)
{
    block.append(item);
    // The length goes in low byte first: a 300-byte path gives the bytes 0x2C and then 0x01.
    const auto size = static_cast<quint16>(value.size());
    block.append(static_cast<char>(size & 0xff));
    block.append(static_cast<char>(size >> 8));
    block.append(value);
}

// Four bytes, low byte first, after the item: 4096 goes in as 00 10 00 00.
void AddInt(QByteArray &block, char item, quint32 value)
{
    block.append(item);
    for (int i = 0; i < 4; ++i)
        block.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Attaches to the service manager, starts the request and reads its output line by line
// until the service ends; the service is always detached.
TServiceRun RunService(const QByteArray &request, const TServiceLine &line,
                       const QByteArray &manager = QByteArrayLiteral("service_mgr"),
                       const QByteArray &user = ServiceUser, const QByteArray &password = ServicePassword)
{
    TServiceRun run;
    ISC_STATUS_ARRAY status{};
    isc_svc_handle service = 0;

    QByteArray login;
    // The login block has a version header, and each item carries a one-byte length, unlike the
    // two-byte lengths of the request blocks.
    login.append(static_cast<char>(isc_spb_version));
    login.append(static_cast<char>(isc_spb_current_version));
    for (auto [item, value] : {std::pair{isc_spb_user_name, user}, std::pair{isc_spb_password, password}}) {
        login.append(static_cast<char>(item));
        login.append(static_cast<char>(value.size()));
        login.append(value);
    }
    // Copied because the attach call takes a non-const char pointer; the request is copied at
    // start for the same reason.
    QByteArray name = manager;
    if (isc_service_attach(status, 0, name.data(), &service, static_cast<unsigned short>(login.size()),
                           login.data())) {
        run.ErrorText = StatusText(status);
        return run;
    }
    QByteArray start = request;
    if (isc_service_start(status, &service, nullptr, static_cast<unsigned short>(start.size()),
                          start.data())) {
        // The detach gets its own status array, so the start error kept in ErrorText is the one
        // reported.
        run.ErrorText = StatusText(status);
        ISC_STATUS_ARRAY ignored{};
        isc_service_detach(ignored, &service);
        return run;
    }

    // One line per query; an empty line after the end of the output means the service ended.
    // The service may ask for input: the restore of a backup cut short asks for the file of
    // its next volume. Nothing is typed: the request is answered with an empty line, which
    // makes the service give up, and the run counts as failed.
    char items[] = {static_cast<char>(isc_info_svc_stdin), static_cast<char>(isc_info_svc_line)};
    // A 16 KiB reply buffer is used for each query.
    QByteArray buffer(16 * 1024, '\0');
    bool more = true;
    bool failed = false;
    // Set when the service asked for input; the next query answers it, then the flag is cleared.
    bool answer = false;
    while (more) {
        QByteArray send;
        if (answer) {
            // The item, a two-byte length of 1 (low byte first), and a single newline.
            const char empty[] = {static_cast<char>(isc_info_svc_line), 1, 0, '\n'};
            send = QByteArray(empty, sizeof empty);
            answer = false;
        }
        // With nothing to send, a null pointer and a length of 0 go to the query.
        if (isc_service_query(status, &service, nullptr, static_cast<unsigned short>(send.size()),
                              send.isEmpty() ? nullptr : send.constData(), sizeof items, items,
                              static_cast<unsigned short>(buffer.size()), buffer.data())) {
            run.ErrorText = StatusText(status);
            failed = true;
            break;
        }
        const char *p = buffer.constData();
        const char *end = p + buffer.size();
        // Cleared before each reply: only a non-empty line, an input request, or a truncated or
        // not-ready reply sets it again. A reply with only an empty line therefore ends the loop.
        more = false;
        while (p < end && *p != isc_info_end) {
            const char item = *p++;
            if (item == isc_info_svc_line) {
                // Two bytes of length must still fit in the buffer, or the scan of this reply
                // stops.
                if (p + 2 > end)
                    break;
                // isc_vax_integer reads the length low byte first, as it was sent.
                const int length = static_cast<int>(isc_vax_integer(p, 2));
                p += 2;
                // A line that would run past the buffer is not taken, but p still moves by its
                // length, which ends the scan.
                if (length > 0 && p + length <= end) {
                    const QString text = QString::fromLocal8Bit(p, length);
                    run.Lines << text;
                    if (line)
                        line(text);
                    more = true;
                }
                p += length;
            } else if (item == isc_info_svc_stdin) {
                if (p + 4 > end)
                    break;
                // The number of bytes the service wants to read; 0 means it wants nothing.
                const ISC_LONG wanted = isc_vax_integer(p, 4);
                p += 4;
                if (wanted > 0) {
                    // AskedForInput alone makes OutputTellsError report an error, so a run that
                    // asked for input is never Ok.
                    run.AskedForInput = true;
                    answer = true;
                    more = true;
                }
            } else if (item == isc_info_truncated || item == isc_info_data_not_ready) {
                // The reply is incomplete or not ready yet, so another query follows.
                more = true;
            } else {
                // Any other item has no known length to skip by, so the rest of this reply is
                // dropped.
                break;
            }
        }
    }
    ISC_STATUS_ARRAY detach{};
    // Its status is ignored: the outcome is already settled.
    isc_service_detach(detach, &service);
    // Only a failed query clears this here; attach and start failures returned earlier with the
    // default false.
    run.ServiceOk = !failed;
    return run;
}
// The embedded engine runs the service inside this process, and a restore that reaches the
// end of a backup cut short asks for the next volume on the process's own console (standard
// output and input) instead of through the service. For the length of a run the console is a
// capture file and an empty input: the question is answered at once, and what the engine
// wrote there joins the service's lines.
class TConsoleCapture {
public:
    TConsoleCapture()
    {
        // Without the temporary file nothing is redirected, and finish returns no lines.
        if (!m_file.open())
            return;
        // Flushed first, so output buffered before the run goes to the real console and not into
        // the capture.
        std::fflush(stdout);
        m_savedOut = ::dup(STDOUT_FILENO);
        m_savedIn = ::dup(STDIN_FILENO);
        // Standard input reads from /dev/null during the run, so a read for the next volume gets
        // end of file at once.
        const int empty = ::open("/dev/null", O_RDONLY);
        // On any failure restore puts back whichever descriptors were saved, and m_active stays
        // false.
        if (m_savedOut < 0 || m_savedIn < 0 || empty < 0 || ::dup2(m_file.handle(), STDOUT_FILENO) < 0 ||
            ::dup2(empty, STDIN_FILENO) < 0) {
            if (empty >= 0)
                ::close(empty);
            restore();
            return;
        }
        ::close(empty);
        m_active = true;
    }
    // Puts back the console if finish never ran; after finish both saved descriptors are -1, so
    // this does nothing.
    ~TConsoleCapture() { restore(); }

    // Ends the capture and returns the lines written meanwhile.
    QStringList finish()
    {
        // Flushes the C stream so its buffered bytes reach the capture file before it is read.
        std::fflush(stdout);
        restore();
        QStringList lines;
        if (!m_active)
            return lines;
        m_active = false;
        // A separate QFile reads the file from its start, apart from m_file's own position; blank
        // lines are dropped and the others trimmed.
        QFile read(m_file.fileName());
        if (read.open(QIODevice::ReadOnly))
            for (const QString &text : QString::fromLocal8Bit(read.readAll()).split('\n'))
                if (!text.trimmed().isEmpty())
                    lines << text.trimmed();
        return lines;
    }

private:
    void restore()
    {
        // Each descriptor is put back only once, because its saved copy is then set to -1.
        if (m_savedOut >= 0) {
            std::fflush(stdout);
            ::dup2(m_savedOut, STDOUT_FILENO);
            ::close(m_savedOut);
            m_savedOut = -1;
        }
        if (m_savedIn >= 0) {
            ::dup2(m_savedIn, STDIN_FILENO);
            ::close(m_savedIn);
            m_savedIn = -1;
        }
    }

    QTemporaryFile m_file;
    int m_savedOut = -1;
    int m_savedIn = -1;
    bool m_active = false;
};

// The captured lines come after all of the service's lines and reach the callback last, whenever
// the engine wrote them.
TServiceRun RunCaptured(const QByteArray &request, const TServiceLine &line)
{
    TConsoleCapture console;
    TServiceRun run = RunService(request, line);
    for (const QString &text : console.finish()) {
        run.Lines << text;
        if (line)
            line(text);
    }
    return run;
}
} // namespace

bool TServiceRun::OutputTellsError() const
{
    // A request for input counts as an error even when no line says so.
    if (AskedForInput)
        return true;
    // The check is case-sensitive: only an upper-case "ERROR" in any line counts.
    for (const QString &text : Lines)
        if (text.contains(QLatin1String("ERROR"), Qt::CaseSensitive))
            return true;
    return false;
}

TServiceRun TEmbeddedService::Backup(const QString &database, const QString &backupFile,
                                     const TServiceLine &line)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_backup));
    // The embedded engine opens the files itself, so the names use the local file-name encoding.
    AddString(request, isc_spb_dbname, QFile::encodeName(database));
    AddString(request, isc_spb_bkp_file, QFile::encodeName(backupFile));
    // The verbose flag makes the service report progress lines, which the run returns and passes
    // to the callback.
    request.append(static_cast<char>(isc_spb_verbose));
    return RunCaptured(request, line);
}

TServiceRun TEmbeddedService::Restore(const QString &backupFile, const QString &target,
                                      const TServiceLine &line)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_restore));
    AddString(request, isc_spb_bkp_file, QFile::encodeName(backupFile));
    AddString(request, isc_spb_dbname, QFile::encodeName(target));
    // The create option makes the restore refuse a target file that already exists.
    AddInt(request, isc_spb_options, isc_spb_res_create | isc_spb_res_use_all_space);
    AddInt(request, isc_spb_res_page_size, 4096);
    AddInt(request, isc_spb_res_buffers, 3000);
    request.append(static_cast<char>(isc_spb_verbose));
    return RunCaptured(request, line);
}

QByteArray TServerService::Manager() const
{
    // The host alone, or host/port when the port is positive: host db with port 3051 gives
    // db/3051:service_mgr.
    return (m_location.Host + (m_location.Port > 0 ? u'/' + QString::number(m_location.Port) : QString()) +
            QStringLiteral(":service_mgr"))
        .toUtf8();
}

TServiceRun TServerService::Backup(const QString &database, const QString &backupFile,
                                   const TServiceLine &line)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_backup));
    // The server resolves these paths itself, so they go as UTF-8 text and not in the local
    // file-name encoding.
    AddString(request, isc_spb_dbname, database.toUtf8());
    AddString(request, isc_spb_bkp_file, backupFile.toUtf8());
    request.append(static_cast<char>(isc_spb_verbose));
    return RunService(request, line, Manager(), m_location.User.toUtf8(), m_location.Password.toUtf8());
}

namespace {
QByteArray RestoreRequest(const QString &backupFile, const QString &target, quint32 options)
{
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_restore));
    AddString(request, isc_spb_bkp_file, backupFile.toUtf8());
    AddString(request, isc_spb_dbname, target.toUtf8());
    // The caller's create or replace option, always with use-all-space added.
    AddInt(request, isc_spb_options, options | isc_spb_res_use_all_space);
    AddInt(request, isc_spb_res_page_size, 4096);
    AddInt(request, isc_spb_res_buffers, 3000);
    request.append(static_cast<char>(isc_spb_verbose));
    return request;
}
} // namespace

TServiceRun TServerService::Restore(const QString &backupFile, const QString &target,
                                    const TServiceLine &line)
{
    // Create: the target must not exist yet on the server.
    return RunService(RestoreRequest(backupFile, target, isc_spb_res_create), line, Manager(),
                      m_location.User.toUtf8(), m_location.Password.toUtf8());
}

TServiceRun TServerService::Replace(const QString &backupFile, const QString &target,
                                    const TServiceLine &line)
{
    // Replace: the server drops the existing target first.
    return RunService(RestoreRequest(backupFile, target, isc_spb_res_replace), line, Manager(),
                      m_location.User.toUtf8(), m_location.Password.toUtf8());
}

bool TServerService::ReplaceRefusedInUse(const TServiceRun &Run)
{
    // The engine's words when the drop before the restore found the database open.
    const QString text = Run.ErrorText + u'\n' + Run.Lines.join(u'\n');
    // Both the error text and the lines are searched, since the engine's words may come in either.
    return text.contains(QLatin1String("could not drop database")) ||
           text.contains(QLatin1String("database might be in use"));
}

bool TServerService::Drop(const QString &path, QString &error)
{
    // The location's host, port and credentials with only the path replaced, so the name has the
    // location's own text form.
    TDatabaseLocation at = m_location;
    at.Path = path;
    const QByteArray name = at.Text().toUtf8();
    QByteArray dpb;
    dpb.append(static_cast<char>(isc_dpb_version1));
    for (auto [item, value] : {std::pair{isc_dpb_user_name, m_location.User.toUtf8()},
                               std::pair{isc_dpb_password, m_location.Password.toUtf8()}}) {
        dpb.append(static_cast<char>(item));
        dpb.append(static_cast<char>(value.size()));
        dpb.append(value);
    }
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, name.constData(), &db, static_cast<short>(dpb.size()),
                            dpb.constData())) {
        error = StatusText(status);
        return false;
    }
    // A successful drop ends the attachment itself; only a failed drop needs the detach.
    if (isc_drop_database(status, &db)) {
        error = StatusText(status);
        isc_detach_database(status, &db);
        return false;
    }
    return true;
}

namespace {
std::unique_ptr<TDatabaseService> &CurrentService()
{
    // Created on first use, as the embedded service.
    static std::unique_ptr<TDatabaseService> service = std::make_unique<TEmbeddedService>();
    return service;
}
} // namespace

TDatabaseService &DatabaseService()
{
    return *CurrentService();
}

void SetDatabaseService(std::unique_ptr<TDatabaseService> service)
{
    // An empty pointer puts the embedded service back, so DatabaseService always has a service to
    // return. The replaced service is destroyed, so a reference from an earlier DatabaseService
    // call must not be used after this.
    CurrentService() = service ? std::move(service) : std::make_unique<TEmbeddedService>();
}
