#pragma once
// FTP work off the user-interface thread. An FtpSession, owned by user-interface code, runs
// each operation of its FtpClient on a worker thread and waits for it in a local event loop,
// so the window keeps painting and answering while bytes move. The status changes and the
// progress of the client come back to the user-interface thread as queued signals; the
// database and the activity log are only ever touched there.

#include "FtpClient.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

class QProgressBar;
class QStatusBar;

// Lives on the worker thread and owns the client; its signals cross to the session.
class FtpWorker : public QObject {
    Q_OBJECT
public:
    explicit FtpWorker(const FtpSettings &settings);
    ~FtpWorker() override;
    FtpClient &Client() { return *m_client; }

Q_SIGNALS:
    void StatusChanged(int status, const QString &clientText);
    void Progress(qint64 done, qint64 total);
    void JobDone();

private:
    std::unique_ptr<FtpClient> m_client;
};

class FtpSession : public QObject {
    Q_OBJECT
public:
    explicit FtpSession(const FtpSettings &settings = FtpSettings::Association(), QObject *parent = nullptr);
    ~FtpSession() override; // ends the connection and the worker thread

    const FtpSettings &Settings() const { return m_settings; }

    // The client's operations (FtpClient.h), each run on the worker thread.
    bool Connect();
    bool Connected() const { return m_connected; }
    void Disconnect();
    bool ChangeDir(const QString &dir);
    std::optional<QStringList> NameList();
    // Whether an entry of the current folder bears exactly this name (false also when the
    // listing failed; LastError() tells).
    bool FindFile(const QString &name);
    qint64 Size(const QString &remoteName);
    bool Put(const QString &localFile, const QString &remoteName);
    bool Get(const QString &remoteName, const QString &localFile);
    bool Delete(const QString &remoteName);
    bool Rename(const QString &from, const QString &to);
    QString LastError() const { return m_error; }

    // Runs job with the client on the worker thread and returns when it is done, handling
    // the events of this thread meanwhile. False, without running it, while another job of
    // this session is still running (a click that arrived during the wait).
    bool Run(const std::function<void(FtpClient &)> &job);
    bool Busy() const { return m_busy; }
    // Asks the running operation to stop (the session then has to connect again).
    void Abort();

Q_SIGNALS:
    void StatusChanged(FtpStatus status, const QString &clientText);
    void Progress(qint64 done, qint64 total);

private:
    FtpSettings m_settings;
    QThread m_thread;
    FtpWorker *m_worker = nullptr;
    bool m_busy = false;
    bool m_connected = false;
    QString m_error;
};

// Which table of program texts follows the client's status text.
enum class FtpTexts { LogSending, Transmission };
// The program's sentence for a status ("Connecting to Corvanta FTP Site...", ...), in the
// current language; empty for a status outside the table.
QString FtpProgramText(FtpStatus status, FtpTexts texts);

// Shows a session's status changes as client text + " -- " + program text in a status bar
// (a status outside the table keeps the previous program text), optionally writes the same
// line to the activity log, and shows a progress bar in the status bar while a file moves.
class FtpStatusLine : public QObject {
    Q_OBJECT
public:
    FtpStatusLine(FtpSession *session, QStatusBar *bar, FtpTexts texts, bool writeToLog);
    ~FtpStatusLine() override;
    QStringList Lines() const { return m_lines; } // every line shown, in order

private:
    void OnStatus(FtpStatus status, const QString &clientText);
    void OnProgress(qint64 done, qint64 total);
    void HideProgress();

    QPointer<QStatusBar> m_bar;
    QPointer<QProgressBar> m_progress;
    FtpTexts m_texts;
    bool m_writeToLog;
    QString m_programText;
    QStringList m_lines;
};
