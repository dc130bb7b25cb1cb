/*
 * Lets user-interface code run FtpClient operations on a worker thread and still return their
 * results synchronously. FtpSession owns the thread and an FtpWorker that holds the client. Run
 * posts each job to that thread, then waits in a local event loop, so the window keeps handling
 * its events. The client's status and progress callbacks become worker signals, which are queued
 * back to the session's thread. FtpStatusLine turns them into status-bar text, optional log lines
 * and a progress bar.
 */
#include "FtpWorker.h"

#include "TarvoLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QSemaphore>
#include <QStatusBar>
#include <algorithm>

FtpWorker::FtpWorker(const FtpSettings &settings) : m_client(std::make_unique<FtpClient>(settings))
{
    // Called on the worker thread; the signals are queued to the session's thread.
    m_client->SetStatusCallback(
        [this](FtpStatus status, const QString &text) { Q_EMIT StatusChanged(int(status), text); });
    m_client->SetProgressCallback([this](qint64 done, qint64 total) { Q_EMIT Progress(done, total); });
}

// m_client is destroyed after this body, and its destructor disconnects. Clearing the callbacks
// first stops any status reported then from emitting signals of a worker that is already being
// destroyed.
FtpWorker::~FtpWorker()
{
    m_client->SetStatusCallback(nullptr);
    m_client->SetProgressCallback(nullptr);
}

FtpSession::FtpSession(const FtpSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_worker(new FtpWorker(settings))
{
    m_thread.setObjectName(QStringLiteral("FtpWorker"));
    // The worker has no parent, which moveToThread requires. Once m_thread starts, every queued
    // invocation on m_worker runs on that thread.
    m_worker->moveToThread(&m_thread);
    connect(
        m_worker, &FtpWorker::StatusChanged, this,
        [this](int status, const QString &text) { Q_EMIT StatusChanged(FtpStatus(status), text); },
        Qt::QueuedConnection);
    connect(m_worker, &FtpWorker::Progress, this, &FtpSession::Progress, Qt::QueuedConnection);
    m_thread.start();
}

FtpSession::~FtpSession()
{
    if (m_busy)
        Abort();
    // The connection is closed on the worker thread, then the thread ends.
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker] { w->Client().Disconnect(); }, Qt::QueuedConnection);
    m_thread.quit();
    // Once wait() returns, the worker thread has ended, so the parentless worker is deleted here
    // on this thread together with its client.
    m_thread.wait();
    delete m_worker;
}

bool FtpSession::Run(const std::function<void(FtpClient &)> &job)
{
    if (m_busy) {
        m_error = QStringLiteral("Another FTP operation is still running.");
        return false;
    }
    // Set before the nested loop runs, so a second Run that arrives through an event during exec()
    // is refused instead of queuing a job behind this one.
    m_busy = true;
    QEventLoop loop;
    connect(m_worker, &FtpWorker::JobDone, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Released by the job itself, so it tells a finished job apart from a loop that was ended by
    // something else.
    QSemaphore finished;
    bool connected = false;
    QString error;
    // The lambda holds references into this frame. They stay valid because Run never returns
    // before the semaphore has been acquired.
    QMetaObject::invokeMethod(
        m_worker,
        [w = m_worker, &job, &connected, &error, &finished] {
            job(w->Client());
            connected = w->Client().Connected();
            error = w->Client().LastError();
            finished.release(); // from here on nothing of the waiting frame is touched
            Q_EMIT w->JobDone();
        },
        Qt::QueuedConnection);
    // Each operation is bounded by the client's time-outs, so this wait ends.
    loop.exec();
    // Acquiring the semaphore here also consumes the release, so it cannot leak into a later Run.
    if (!finished.tryAcquire()) {
        // The loop was ended from outside (the program is closing): stop the operation.
        m_worker->Client().Abort();
        // Blocks until the aborted job returns; the client stops within about a second.
        finished.acquire();
    }
    m_connected = connected;
    m_error = error;
    m_busy = false;
    // True only means the job ran. Operation results travel through the wrappers' own variables.
    return true;
}

void FtpSession::Abort()
{
    m_worker->Client().Abort();
}

bool FtpSession::Connect()
{
    bool ok = false;
    // This is false both when Run refused because another job was running and when the client's
    // Connect failed.
    return Run([&](FtpClient &c) { ok = c.Connect(); }) && ok;
}

void FtpSession::Disconnect()
{
    Run([](FtpClient &c) { c.Disconnect(); });
}

bool FtpSession::ChangeDir(const QString &dir)
{
    bool ok = false;
    return Run([&](FtpClient &c) { ok = c.ChangeDir(dir); }) && ok;
}

std::optional<QStringList> FtpSession::NameList()
{
    std::optional<QStringList> names;
    // names stays nullopt when Run refuses, so the caller cannot tell a refusal from a failed
    // listing, except through LastError.
    Run([&](FtpClient &c) { names = c.NameList(); });
    return names;
}

bool FtpSession::Rename(const QString &from, const QString &to)
{
    bool ok = false;
    return Run([&](FtpClient &c) { ok = c.Rename(from, to); }) && ok;
}

bool FtpSession::FindFile(const QString &name)
{
    const std::optional<QStringList> names = NameList();
    // The match is exact and case-sensitive, the QStringList::contains default.
    return names && names->contains(name);
}

qint64 FtpSession::Size(const QString &remoteName)
{
    // -1 also covers a refused Run.
    qint64 size = -1;
    Run([&](FtpClient &c) { size = c.Size(remoteName); });
    return size;
}

bool FtpSession::Put(const QString &localFile, const QString &remoteName)
{
    bool ok = false;
    return Run([&](FtpClient &c) { ok = c.Put(localFile, remoteName); }) && ok;
}

bool FtpSession::Get(const QString &remoteName, const QString &localFile)
{
    bool ok = false;
    return Run([&](FtpClient &c) { ok = c.Get(remoteName, localFile); }) && ok;
}

bool FtpSession::Delete(const QString &remoteName)
{
    bool ok = false;
    return Run([&](FtpClient &c) { ok = c.Delete(remoteName); }) && ok;
}

QString FtpProgramText(FtpStatus status, FtpTexts texts)
{
    switch (status) {
    case FtpStatus::Connecting:
        return QCoreApplication::translate("FtpStatus", "Connecting to Corvanta FTP Site...");
    case FtpStatus::Connected:
        return QCoreApplication::translate("FtpStatus", "Connection established with Corvanta Server...");
    case FtpStatus::Disconnecting:
        return QCoreApplication::translate("FtpStatus", "Disconnecting from Corvanta FTP Site...");
    case FtpStatus::Disconnected:
        return QCoreApplication::translate("FtpStatus",
                                           "The Connection with Corvanta has been dropped normally...");
    case FtpStatus::Transfer:
        return QCoreApplication::translate("FtpStatus", "Transfering requested Files...");
    case FtpStatus::Ready:
        return texts == FtpTexts::LogSending
                   ? QCoreApplication::translate("FtpStatus", "The Communication is Working...")
                   : QCoreApplication::translate("FtpStatus", "File Transmission successfully completed...");
    case FtpStatus::Aborted:
        return QCoreApplication::translate("FtpStatus",
                                           "The Process has been aborted while trying to overwrite file...");
    // Resolving has no program sentence. OnStatus then keeps the previous sentence.
    case FtpStatus::Resolving:
        break;
    }
    return QString();
}

FtpStatusLine::FtpStatusLine(FtpSession *session, QStatusBar *bar, FtpTexts texts, bool writeToLog)
    : QObject(session), m_bar(bar), m_texts(texts), m_writeToLog(writeToLog)
{
    connect(session, &FtpSession::StatusChanged, this, &FtpStatusLine::OnStatus);
    connect(session, &FtpSession::Progress, this, &FtpStatusLine::OnProgress);
}

FtpStatusLine::~FtpStatusLine()
{
    HideProgress();
}

// For example, Connecting then Resolving shows both lines with "Connecting to Corvanta FTP
// Site...". A first status of Resolving shows the client text alone.
void FtpStatusLine::OnStatus(FtpStatus status, const QString &clientText)
{
    const QString program = FtpProgramText(status, m_texts);
    if (!program.isEmpty())
        m_programText = program;
    const QString line = m_programText.isEmpty() ? clientText : clientText + " -- " + m_programText;
    m_lines << line;
    if (m_bar)
        m_bar->showMessage(line);
    if (m_writeToLog)
        TarvoLogWriteLn(line);
    // These statuses end a transfer or the session, so the progress bar goes away until the next
    // Progress signal creates a new one.
    if (status == FtpStatus::Ready || status == FtpStatus::Aborted || status == FtpStatus::Disconnected)
        HideProgress();
}

void FtpStatusLine::OnProgress(qint64 done, qint64 total)
{
    // A total of zero or less means the size is unknown, and it would also divide by zero below.
    if (!m_bar || total <= 0)
        return;
    if (!m_progress) {
        m_progress = new QProgressBar(m_bar);
        m_progress->setObjectName(QStringLiteral("ftpProgress"));
        m_progress->setRange(0, 1000);
        m_progress->setMaximumWidth(160);
        m_bar->addPermanentWidget(m_progress);
        m_progress->show();
    }
    // The value is in thousandths: 512 of 2048 bytes gives 250.
    m_progress->setValue(int(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
}

// Both pointers are QPointers. Deleting the bar nulls m_progress, so a later OnProgress builds a
// fresh one, and a destroyed status bar has already taken its child progress bar with it.
void FtpStatusLine::HideProgress()
{
    if (m_progress) {
        if (m_bar)
            m_bar->removeWidget(m_progress);
        delete m_progress;
    }
}
