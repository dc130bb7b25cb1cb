#include "FtpClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <chrono>
#include <curl/curl.h>
#include <mutex>

namespace {
using Clock = std::chrono::steady_clock;

// Set by AbortAll (a signal handler may do it): every running operation stops.
std::atomic_bool AbortEverything = false;
static_assert(std::atomic_bool::is_always_lock_free);

// A whole number of seconds from the environment, used only when it lowers the default.
int LoweredSeconds(const char *variable, int fallback)
{
    bool ok = false;
    const int seconds = qEnvironmentVariable(variable).toInt(&ok);
    return ok && seconds > 0 && seconds < fallback ? seconds : fallback;
}

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL *Handle(void *p)
{
    return static_cast<CURL *>(p);
}

// A name sent inside an FTP command must not carry a line end (it would start another command).
bool SafeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'\r') && !name.contains(u'\n') && !name.contains(QChar(0));
}

QString Joined(const QString &dir, const QString &name)
{
    return dir.isEmpty() ? name : dir + u'/' + name;
}
} // namespace

FtpSettings FtpSettings::Association()
{
    FtpSettings s;
    s.host = qEnvironmentVariable("TARVOID_FTP_HOST", CorvantaFtp::Host);
    bool ok = false;
    const int port = qEnvironmentVariable("TARVOID_FTP_PORT").toInt(&ok);
    s.port = ok && port > 0 && port < 65536 ? port : CorvantaFtp::Port;
    s.user = CorvantaFtp::User;
    s.password = CorvantaFtp::Password;
    s.passive = true;
    s.responseTimeout = LoweredSeconds("TARVOID_FTP_RESPONSE_TIMEOUT", s.responseTimeout);
    s.stallTimeout = LoweredSeconds("TARVOID_FTP_STALL_TIMEOUT", s.stallTimeout);
    return s;
}

void FtpClient::AbortAll()
{
    AbortEverything = true;
}

bool FtpClient::AllAborted()
{
    return AbortEverything;
}

struct FtpClient::Request {
    QString url;
    bool nobody = false;
    bool listOnly = false;
    QIODevice *source = nullptr; // upload from
    qint64 sourceSize = -1;
    QIODevice *sink = nullptr; // download into
    QByteArray *collect = nullptr;
    QList<QByteArray> postQuote;
    // filled in by Perform
    qint64 received = 0;
    bool sinkFailed = false;
    qint64 lastReported = -1;
    curl_off_t length = -1;
    curl_off_t sent = 0;
    // The watch over an upload's waits for the server (see Progress).
    Clock::time_point lastMove = Clock::now();
    qint64 lastDone = -1;
    Clock::time_point lastProbe;
    qint64 remoteSize = -1;
    void *probe = nullptr; // a second connection that asks the size of the copy on the server
    bool timedOut = false;
};

// The library's callbacks, with access to the client's state.
struct FtpCallbacks {
    struct Context {
        FtpClient *client;
        FtpClient::Request *request;
    };

    static size_t Write(char *data, size_t size, size_t count, void *user)
    {
        auto *c = static_cast<Context *>(user);
        const qint64 n = qint64(size * count);
        FtpClient::Request &r = *c->request;
        if (r.collect) {
            r.collect->append(data, n);
        } else if (r.sink) {
            if (r.sink->write(data, n) != n) {
                r.sinkFailed = true;
                return 0; // the library ends the transfer with a write error
            }
        }
        r.received += n;
        return size_t(n);
    }

    static size_t Read(char *buffer, size_t size, size_t count, void *user)
    {
        auto *c = static_cast<Context *>(user);
        const qint64 n = c->request->source->read(buffer, qint64(size * count));
        return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
    }

    static int Progress(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                        curl_off_t ulnow)
    {
        auto *c = static_cast<Context *>(user);
        if (c->client->m_abort || AbortEverything)
            return 1;
        FtpClient::Request &r = *c->request;
        if (!r.source && !r.sink)
            return 0; // only file transfers report progress
        const qint64 done = r.source ? ulnow : dlnow;
        const qint64 total = r.source ? (r.sourceSize >= 0 ? r.sourceSize : ultotal) : dltotal;
        if (done != r.lastReported && c->client->m_onProgress) {
            r.lastReported = done;
            c->client->m_onProgress(done, total);
        }
        return r.source && UploadWaitedTooLong(*c->client, r, done, total) ? 1 : 0;
    }

    // An upload runs without the library's response time-out (it counts from the STOR command
    // to the server's final answer, so it would cut a slow line's upload that is still moving).
    // The same bound is kept here for the waits alone: before the first byte moves, and after
    // the last one left while the server has not answered yet. The bytes may still be on
    // their way then (held by the network's buffers), so the wait goes on as long as the copy on
    // the server keeps growing. While bytes move, the low-speed limit ends a stalled transfer.
    static bool UploadWaitedTooLong(FtpClient &client, FtpClient::Request &r, qint64 done, qint64 total)
    {
        const Clock::time_point now = Clock::now();
        if (done != r.lastDone) {
            r.lastDone = done;
            r.lastMove = now;
        }
        if (done > 0 && done < total)
            return false; // moving
        // Asked only when the answer is slow to come, at most every two seconds.
        if (done > 0 && done >= total && now - r.lastMove >= std::chrono::seconds(2) &&
            now - r.lastProbe >= std::chrono::seconds(2)) {
            r.lastProbe = now;
            const qint64 size = RemoteSize(client, r);
            if (size > r.remoteSize) {
                r.remoteSize = size;
                r.lastMove = now;
            }
        }
        if (now - r.lastMove <= std::chrono::seconds(client.m_settings.responseTimeout))
            return false;
        r.timedOut = true;
        return true;
    }

    static size_t Discard(char *, size_t size, size_t count, void *) { return size * count; }

    // The size of the upload's copy on the server, asked over a connection of its own; -1 when
    // the server does not tell.
    static qint64 RemoteSize(FtpClient &client, FtpClient::Request &r)
    {
        if (!r.probe) {
            r.probe = curl_easy_init();
            if (!r.probe)
                return -1;
            CURL *p = Handle(r.probe);
            const FtpSettings &s = client.m_settings;
            curl_easy_setopt(p, CURLOPT_PROTOCOLS_STR, "ftp");
            curl_easy_setopt(p, CURLOPT_USERNAME, s.user.toUtf8().constData());
            curl_easy_setopt(p, CURLOPT_PASSWORD, s.password.toUtf8().constData());
            curl_easy_setopt(p, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(p, CURLOPT_CONNECTTIMEOUT, long(qMin(s.connectTimeout, s.responseTimeout)));
            curl_easy_setopt(p, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(s.responseTimeout));
            curl_easy_setopt(p, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(p, CURLOPT_URL, r.url.toUtf8().constData());
            // The header lines the library makes up for a size are not wanted anywhere.
            curl_easy_setopt(p, CURLOPT_HEADERFUNCTION, &Discard);
            curl_easy_setopt(p, CURLOPT_WRITEFUNCTION, &Discard);
        }
        curl_off_t length = -1;
        if (curl_easy_perform(Handle(r.probe)) != CURLE_OK ||
            curl_easy_getinfo(Handle(r.probe), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK)
            return -1;
        return qint64(length);
    }
};

FtpClient::FtpClient(FtpSettings settings) : m_settings(std::move(settings))
{
    GlobalInit();
}

FtpClient::~FtpClient()
{
    Disconnect();
}

QString FtpClient::StatusText(FtpStatus status, const QString &detail)
{
    switch (status) {
    case FtpStatus::Resolving:
        return QCoreApplication::translate("FtpClient", "Resolving hostname %1.").arg(detail);
    case FtpStatus::Connecting:
        return QCoreApplication::translate("FtpClient", "Connecting to %1.").arg(detail);
    case FtpStatus::Connected:
        return QCoreApplication::translate("FtpClient", "Connected.");
    case FtpStatus::Transfer:
        return QCoreApplication::translate("FtpClient", "Transferring file %1.").arg(detail);
    case FtpStatus::Ready:
        return QCoreApplication::translate("FtpClient", "Transfer complete.");
    case FtpStatus::Aborted:
        return QCoreApplication::translate("FtpClient", "Transfer aborted.");
    case FtpStatus::Disconnecting:
        return QCoreApplication::translate("FtpClient", "Disconnecting.");
    case FtpStatus::Disconnected:
        return QCoreApplication::translate("FtpClient", "Disconnected.");
    }
    return QString();
}

void FtpClient::Status(FtpStatus status, const QString &detail)
{
    if (m_onStatus)
        m_onStatus(status, StatusText(status, detail));
}

bool FtpClient::EnsureHandle()
{
    if (!m_curl)
        m_curl = curl_easy_init();
    if (!m_curl)
        m_error = QStringLiteral("The FTP library could not be started.");
    return m_curl != nullptr;
}

QString FtpClient::Url(const QString &path, bool folder) const
{
    QString url = QStringLiteral("ftp://%1:%2/").arg(m_settings.host).arg(m_settings.port);
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QStringList encoded;
    for (const QString &part : parts)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(part));
    url += encoded.join(u'/');
    if (folder && !encoded.isEmpty())
        url += u'/';
    return url;
}

bool FtpClient::Perform(Request &request)
{
    if (!EnsureHandle())
        return false;
    CURL *curl = Handle(m_curl);
    // A reset keeps the open connection, so the login session goes on.
    curl_easy_reset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    FtpCallbacks::Context context{this, &request};
    const QByteArray url = request.url.toUtf8();
    const QByteArray user = m_settings.user.toUtf8();
    const QByteArray password = m_settings.password.toUtf8();

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_settings.connectTimeout));
    // An upload's waits for the server are bounded by the progress callback instead.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     request.source ? 7L * 24 * 3600 : long(m_settings.responseTimeout));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_settings.stallTimeout));
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    if (m_settings.maxSpeed > 0) {
        curl_easy_setopt(curl, CURLOPT_MAX_SEND_SPEED_LARGE, curl_off_t(m_settings.maxSpeed));
        curl_easy_setopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE, curl_off_t(m_settings.maxSpeed));
    }
    if (!m_settings.passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &FtpCallbacks::Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FtpCallbacks::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
    if (request.nobody)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.listOnly)
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
    if (request.source) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &FtpCallbacks::Read);
        curl_easy_setopt(curl, CURLOPT_READDATA, &context);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.sourceSize));
    }
    curl_slist *quote = nullptr;
    for (const QByteArray &command : request.postQuote)
        quote = curl_slist_append(quote, command.constData());
    if (quote)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, quote);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &request.length);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &request.sent);
    // The options must not point at this frame's buffers once it ends.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(quote);
    if (request.probe)
        curl_easy_cleanup(Handle(request.probe));
    request.probe = nullptr;

    if (code == CURLE_OK) {
        m_error.clear();
        return true;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK && (m_abort || AbortEverything))
        m_error = QStringLiteral("The operation was cancelled.");
    else if (code == CURLE_ABORTED_BY_CALLBACK && request.timedOut)
        m_error = QStringLiteral("FTP response timeout: the server did not answer within %1 seconds.")
                      .arg(m_settings.responseTimeout);
    else if (request.sinkFailed)
        m_error = QStringLiteral("The local file could not be written.");
    else
        m_error =
            errorBuffer[0] ? QString::fromUtf8(errorBuffer).trimmed() : QString(curl_easy_strerror(code));
    return false;
}

bool FtpClient::Connect()
{
    Disconnect();
    m_abort = false;
    m_dir.clear();
    Status(FtpStatus::Resolving, m_settings.host);
    Status(FtpStatus::Connecting, QStringLiteral("%1:%2").arg(m_settings.host).arg(m_settings.port));
    Request request;
    request.url = Url(QString(), true);
    request.nobody = true; // log in and stop
    if (!Perform(request)) {
        // Nothing of the failed attempt is kept.
        curl_easy_cleanup(Handle(m_curl));
        m_curl = nullptr;
        return false;
    }
    m_connected = true;
    Status(FtpStatus::Connected);
    return true;
}

void FtpClient::Disconnect()
{
    if (!m_curl)
        return;
    const bool was = m_connected;
    if (was)
        Status(FtpStatus::Disconnecting);
    // QUIT is a command: its answer is awaited no longer than any command's, also after an
    // upload, which lifts that bound for its own transfer.
    curl_easy_setopt(Handle(m_curl), CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_settings.responseTimeout));
    curl_easy_cleanup(Handle(m_curl)); // says QUIT on an open connection
    m_curl = nullptr;
    m_connected = false;
    if (was)
        Status(FtpStatus::Disconnected);
}

bool FtpClient::ChangeDir(const QString &dir)
{
    if (!SafeName(dir)) {
        m_error = QStringLiteral("Invalid folder name.");
        return false;
    }
    QStringList parts = dir.startsWith(u'/') ? QStringList() : m_dir.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : dir.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts << part;
        }
    }
    const QString target = parts.join(u'/');
    Request request;
    request.url = Url(target, true);
    request.nobody = true;
    if (!Perform(request))
        return false;
    m_dir = target;
    return true;
}

std::optional<QStringList> FtpClient::NameList()
{
    Request request;
    QByteArray listing;
    request.url = Url(m_dir, true);
    request.listOnly = true;
    request.collect = &listing;
    if (!Perform(request))
        return std::nullopt;
    QStringList names;
    for (QByteArray line : listing.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QString name = QString::fromUtf8(line);
        // Some servers answer with the folder in front of each name.
        name = name.mid(name.lastIndexOf(u'/') + 1);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

qint64 FtpClient::Size(const QString &remoteName)
{
    if (!SafeName(remoteName)) {
        m_error = QStringLiteral("Invalid file name.");
        return -1;
    }
    Request request;
    request.url = Url(Joined(m_dir, remoteName), false);
    request.nobody = true;
    if (!Perform(request))
        return -1;
    return request.length >= 0 ? qint64(request.length) : -1;
}

bool FtpClient::Put(const QString &localFile, const QString &remoteName)
{
    if (!SafeName(remoteName)) {
        m_error = QStringLiteral("Invalid file name.");
        return false;
    }
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    Request request;
    request.url = Url(Joined(m_dir, remoteName), false);
    request.source = &file;
    request.sourceSize = file.size();
    Status(FtpStatus::Transfer, remoteName);
    bool ok = Perform(request);
    if (ok && request.sent != request.sourceSize) {
        m_error = QStringLiteral("Only %1 of %2 bytes were sent.").arg(request.sent).arg(request.sourceSize);
        ok = false;
    }
    Status(ok ? FtpStatus::Ready : FtpStatus::Aborted);
    return ok;
}

bool FtpClient::Get(const QString &remoteName, const QString &localFile)
{
    if (!SafeName(remoteName)) {
        m_error = QStringLiteral("Invalid file name.");
        return false;
    }
    QSaveFile file(localFile);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    Request request;
    request.url = Url(Joined(m_dir, remoteName), false);
    request.sink = &file;
    Status(FtpStatus::Transfer, remoteName);
    bool ok = Perform(request);
    // The whole file or nothing: the bytes that arrived must be as many as the server holds
    // (asked separately when the transfer did not tell).
    const qint64 expected = !ok || request.length >= 0 ? qint64(request.length) : Size(remoteName);
    if (ok && expected >= 0 && request.received != expected) {
        m_error = QStringLiteral("Only %1 of %2 bytes arrived.").arg(request.received).arg(expected);
        ok = false;
    }
    if (ok && !file.commit()) {
        m_error = file.errorString();
        ok = false;
    }
    if (!ok)
        file.cancelWriting(); // the temporary file goes, localFile stays as it was
    Status(ok ? FtpStatus::Ready : FtpStatus::Aborted);
    return ok;
}

bool FtpClient::Delete(const QString &remoteName)
{
    if (!SafeName(remoteName)) {
        m_error = QStringLiteral("Invalid file name.");
        return false;
    }
    Request request;
    request.url = Url(m_dir, true);
    request.nobody = true;
    request.postQuote << "DELE " + remoteName.toUtf8();
    return Perform(request);
}

bool FtpClient::Rename(const QString &from, const QString &to)
{
    if (!SafeName(from) || !SafeName(to)) {
        m_error = QStringLiteral("Invalid file name.");
        return false;
    }
    Request request;
    request.url = Url(m_dir, true);
    request.nobody = true;
    request.postQuote << "RNFR " + from.toUtf8() << "RNTO " + to.toUtf8();
    return Perform(request);
}
