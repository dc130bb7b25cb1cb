/*
 * Runs a pyftpdlib FTP server as a child python3 process over a temporary root, for tests to reach
 * on 127.0.0.1. The constructor builds the folders. start() launches the process with its output
 * going to server.log, then polls that log for the listening line to learn the port. stop() kills
 * the process, and pause() and resume() freeze and thaw it with signals, tracked in m_paused. The
 * file helpers work below root() directly, beside the running server.
 */
#include "FtpServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <signal.h>

FtpServer::FtpServer(const QString &user, const QString &password) : m_user(user), m_password(password)
{
    // The folders exist before the first start, so the server serves them at once. They all go
    // with the temporary directory.
    QDir dir(m_dir.path());
    dir.mkpath("root/tarvo/patches");
    dir.mkpath("root/tarvotest");
}

FtpServer::~FtpServer()
{
    stop();
}

QString FtpServer::root() const
{
    return m_dir.path() + "/root/";
}

bool FtpServer::start()
{
    // Stopping first lets start() run again on the same QProcess without leaving an old server
    // behind.
    stop();
    const QString log = m_dir.path() + "/server.log";
    // The log is opened for appending, so without this an earlier run's listening line would be
    // matched again.
    QFile::remove(log);
    // The output goes to a file, so a talkative server never blocks on a full pipe.
    m_process.setStandardOutputFile(log, QIODevice::Append);
    m_process.setStandardErrorFile(log, QIODevice::Append);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Unbuffered output puts the listening line into the log as soon as the server prints it.
    env.insert("PYTHONUNBUFFERED", "1");
    m_process.setProcessEnvironment(env);
    // Debian's interpreter by its full path: another python3 on PATH may lack the module.
    if (m_throttle > 0 || m_cut > 0)
        m_process.start("/usr/bin/python3",
                        {TARVO_SOURCE_DIR "/tests/support/ftpserver.py", "127.0.0.1", QString::number(m_port),
                         root(), m_user, m_password, QString::number(m_throttle), QString::number(m_cut)});
    else
        m_process.start("/usr/bin/python3",
                        {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(m_port), "-w", "-d",
                         root(), "-u", m_user, "-P", m_password});
    // Started only means the interpreter launched; whether the server listens is checked below.
    if (!m_process.waitForStarted(10000)) {
        m_error = "cannot start /usr/bin/python3 -m pyftpdlib: " + m_process.errorString();
        return false;
    }
    // The server names its port once it listens; wait for that line, at most 20 seconds.
    static const QRegularExpression listening(R"(starting FTP server on 127\.0\.0\.1:(\d+))");
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile f(log);
        const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        const QRegularExpressionMatch m = listening.match(text);
        if (m.hasMatch()) {
            // The first start passes port 0, so the system picks one. If the log says ":40123",
            // m_port becomes 40123, and later starts ask for that port again.
            m_port = m.captured(1).toInt();
            return true;
        }
        if (m_process.state() != QProcess::Running) {
            m_error = "the FTP server ended at start: " + text;
            return false;
        }
        QThread::msleep(50);
    }
    m_error = "the FTP server did not start listening within 20 seconds";
    stop();
    return false;
}

void FtpServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Resuming first clears m_paused, so pause() acts again after the next start.
    if (m_paused)
        resume();
    m_process.kill();
    m_process.waitForFinished(10000);
}

void FtpServer::pause()
{
    if (running() && !m_paused) {
        ::kill(pid_t(m_process.processId()), SIGSTOP);
        m_paused = true;
    }
}

void FtpServer::resume()
{
    if (m_paused) {
        ::kill(pid_t(m_process.processId()), SIGCONT);
        m_paused = false;
    }
}

bool FtpServer::write(const QString &relative, const QByteArray &bytes) const
{
    QFile f(path(relative));
    // True only when the file opened and every byte was written; Truncate replaces any earlier
    // content.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray FtpServer::read(const QString &relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool FtpServer::exists(const QString &relative) const
{
    return QFile::exists(path(relative));
}

QStringList FtpServer::files(const QString &folder) const
{
    return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void FtpServer::pointProgramHere() const
{
    qputenv("TARVOID_FTP_HOST", host().toUtf8());
    qputenv("TARVOID_FTP_PORT", QByteArray::number(m_port));
}

void FtpServer::forgetProgramServer()
{
    qunsetenv("TARVOID_FTP_HOST");
    qunsetenv("TARVOID_FTP_PORT");
}

int FtpServer::closedPort()
{
    // Port 0 lets the system choose a free port, and nothing listens there once the probe closes.
    // If even listening fails, the result is 1.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 1;
    const int port = probe.serverPort();
    probe.close();
    return port;
}
