#pragma once
// The program's FTP client over libcurl: one login session with the association's server
// (passive mode, binary transfers), its current folder, name listing, sizes, uploads,
// downloads and deletes, with status and progress reported through callbacks.
//
// A client is used by one thread at a time; the user-interface code drives it through
// FtpSession (FtpWorker.h), which runs every operation on a worker thread.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

// The association's server and the account the program logs in with.
namespace CorvantaFtp {
inline constexpr const char *Host = "ftp.corvanta.example";
inline constexpr int Port = 21;
inline constexpr const char *User = "tarvouser";
inline constexpr const char *Password = "wqtb";
inline constexpr const char *UploadFolder = "tarvo";   // submissions
inline constexpr const char *UpdateFolder = "patches"; // inside the upload folder
inline constexpr const char *LogFolder = "tarvotest";  // log files sent for support
} // namespace CorvantaFtp

// The status changes the client reports, in the order a session passes through them.
enum class FtpStatus {
    Resolving,
    Connecting,
    Connected,
    Transfer,
    Ready,
    Aborted,
    Disconnecting,
    Disconnected
};

struct FtpSettings {
    QString host;
    int port = CorvantaFtp::Port;
    QString user;
    QString password;
    bool passive = true;
    int connectTimeout = 30; // seconds to reach the server and log in
    // Seconds to wait for the server's answer to a command. It never bounds a transfer whose
    // bytes are still moving: after the last byte of an upload left, the wait for the server's
    // answer lasts as long as its copy keeps growing.
    int responseTimeout = 60;
    int stallTimeout = 60; // a transfer that moves no byte for this long fails
    qint64 maxSpeed = 0;   // bytes per second for transfers, 0 without limit

    // The association's server; TARVOID_FTP_HOST and TARVOID_FTP_PORT in the environment
    // point the program at another one, TARVOID_FTP_RESPONSE_TIMEOUT and
    // TARVOID_FTP_STALL_TIMEOUT (seconds) lower the time-outs (for tests).
    static FtpSettings Association();
};

class FtpClient {
public:
    using StatusCallback = std::function<void(FtpStatus status, const QString &clientText)>;
    using ProgressCallback = std::function<void(qint64 done, qint64 total)>;

    explicit FtpClient(FtpSettings settings);
    ~FtpClient(); // disconnects
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    const FtpSettings &Settings() const { return m_settings; }
    void SetStatusCallback(StatusCallback callback) { m_onStatus = std::move(callback); }
    void SetProgressCallback(ProgressCallback callback) { m_onProgress = std::move(callback); }

    // Reaches the server and logs in; false with LastError() when that fails. A connection
    // the server dropped later is opened again (with a new login) by the next operation.
    bool Connect();
    bool Connected() const { return m_connected; }
    void Disconnect();

    // Enters a folder below the current one ("tarvo", "tarvo/patches"); a leading '/' starts
    // from the login folder. False (and the folder unchanged) when the server refuses it.
    bool ChangeDir(const QString &dir);
    QString CurrentDir() const { return m_dir; }

    // The names of the entries of the current folder; nullopt when the listing failed.
    std::optional<QStringList> NameList();
    // Size in bytes of a remote file of the current folder (a relative path may name one in a
    // folder below); -1 when it is not there or the server cannot tell.
    qint64 Size(const QString &remoteName);
    // Binary upload of a local file under remoteName.
    bool Put(const QString &localFile, const QString &remoteName);
    // Binary download into localFile. The bytes go to a temporary file beside it that
    // replaces localFile only once the whole file arrived (its size checked against the
    // server's); on failure localFile is left as it was.
    bool Get(const QString &remoteName, const QString &localFile);
    bool Delete(const QString &remoteName);
    // Renames a file of the current folder. Servers differ on a target that exists (some
    // replace it): callers that must never replace look first.
    bool Rename(const QString &from, const QString &to);

    // The reason the last operation failed (the library's text and the server's answer).
    QString LastError() const { return m_error; }
    // Asks a running operation to stop; safe from any thread. It stops within about a second.
    void Abort() { m_abort = true; }
    // Asks the running operation of every client to stop; safe from a signal handler (Ctrl+C).
    static void AbortAll();
    static bool AllAborted();

    // The client's own text of a status ("Connected.", ...), translated.
    static QString StatusText(FtpStatus status, const QString &detail = QString());

private:
    struct Request;
    bool Perform(Request &request);
    bool EnsureHandle();
    QString Url(const QString &path, bool folder) const;
    void Status(FtpStatus status, const QString &detail = QString());

    FtpSettings m_settings;
    void *m_curl = nullptr;
    bool m_connected = false;
    QString m_dir; // below the login folder, without leading or trailing '/'
    QString m_error;
    std::atomic_bool m_abort = false;
    StatusCallback m_onStatus;
    ProgressCallback m_onProgress;

    friend struct FtpCallbacks;
};
