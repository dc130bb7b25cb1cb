#pragma once
// A real database server for the tests: the Debian package's /usr/sbin/firebird, run with
// FIREBIRD pointing at a temporary folder that holds its own firebird.conf (a free port on
// 127.0.0.1), its own databases.conf and its own security3.fdb (SYSDBA with a password of the
// test's own), stopped when the object goes.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer &) = delete;
    FirebirdServer &operator=(const FirebirdServer &) = delete;

    // The server program, or "" when the package is not installed.
    static QString Binary();

    // Starts the server; false, with the reason in error(), when it did not start.
    bool start();
    void stop();
    bool running() const { return m_process.state() == QProcess::Running; }
    QString error() const { return m_error; }

    int port() const { return m_port; }
    QString user() const { return QStringLiteral("SYSDBA"); }
    QString password() const { return QStringLiteral("tarvo-test-5150"); }

    // A copy of the delivered database in the server's folder, by its path on the server.
    QString addDatabase(const QString &Name = QStringLiteral("TARVODB.GDB"));
    // "127.0.0.1/port:path".
    QString location(const QString &Path) const;
    // Points the program at Path on this server (TARVOID_DATABASE and its user and password).
    void pointProgramHere(const QString &Path) const;
    static void forgetProgramServer();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
    int m_port = 0;
};
