#pragma once
// A real FTP server for the tests: Debian's pyftpdlib, started on 127.0.0.1 on a free port
// with a temporary root holding "tarvo/", "tarvo/patches/" and "tarvotest/", one account
// with write rights, stopped when the object goes.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FtpServer {
public:
    explicit FtpServer(const QString &user = "tarvouser", const QString &password = "wqtb");
    ~FtpServer();
    FtpServer(const FtpServer &) = delete;
    FtpServer &operator=(const FtpServer &) = delete;

    // A server on a slow line: every data connection moves at most BytesPerSecond (0: no
    // limit). Takes effect at the next start.
    void setThrottle(int BytesPerSecond) { m_throttle = BytesPerSecond; }
    // Every download ends after Bytes (0: whole files) while SIZE still tells the whole size.
    void setDownloadCut(int Bytes) { m_cut = Bytes; }

    // Starts the server; the first start takes a free port, a later one the same port again
    // (the files of the root stay). False, with the reason in error(), when it did not start.
    bool start();
    // Ends the server at once (open transfers are cut).
    void stop();
    bool restart()
    {
        stop();
        return start();
    }
    // Freezes and thaws the server process: a server that no longer answers.
    void pause();
    void resume();
    bool running() const { return m_process.state() == QProcess::Running; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QString error() const { return m_error; }

    // The server's root folder (with a trailing '/') and files below it.
    QString root() const;
    QString path(const QString &relative) const { return root() + relative; }
    bool write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    QStringList files(const QString &folder) const; // names of the files in a folder of the root

    // Points the program at this server (TARVOID_FTP_HOST and TARVOID_FTP_PORT).
    void pointProgramHere() const;
    static void forgetProgramServer();

    // A port on 127.0.0.1 where nothing listens: connecting is refused.
    static int closedPort();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_user, m_password, m_error;
    int m_port = 0;
    int m_throttle = 0;
    int m_cut = 0;
    bool m_paused = false;
};
