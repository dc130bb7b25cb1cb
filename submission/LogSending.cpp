/*
 * Uploads a snapshot of the application log to an FTP server and reports the outcome in a
 * SendLogResult. SendLogFile connects, enters the log folder, copies the log into a temporary
 * directory through SnapshotLog, replaces any same-named remote file, uploads the copy and
 * compares sizes. Meanwhile a CloseGuard keeps the parent's top-level window from closing, and the
 * problems gathered along the way are shown together in one error box at the end.
 */
#include "LogSending.h"

#include "FtpWorker.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>

namespace {
// Keeps a window open while the log travels: its close request is refused.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(QWidget *window) : m_window(window)
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~CloseGuard() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    // Ignoring the close event and returning true stops it here, so the window stays open; all
    // other events, and close events of other objects, pass on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // A QPointer turns null if the window is destroyed first, so the destructor then skips
    // removeEventFilter.
    QPointer<QWidget> m_window;
};

// A copy of the log as it stands, flushed: the open log is closed for the copy and opened
// again, so lines written while the copy travels do not change what is sent.
bool SnapshotLog(const QString &copy)
{
    const bool wasOpen = TarvoLogIsOpen();
    if (wasOpen)
        TarvoLogClose();
    const bool ok = QFile::copy(VLogFile, copy);
    if (wasOpen)
        TarvoLogOpenAppend();
    return ok;
}

QString NotSent(const QString &name)
{
    return QCoreApplication::translate("SendLog", "File: ") + name + " " +
           QCoreApplication::translate("SendLog", "Your Log File WAS NOT SENT! Please, Retry...");
}
} // namespace

SendLogResult SendLogFile(QWidget *parent, QStatusBar *statusBar, const QString &remoteName)
{
    SendLogResult result;
    QPointer<QWidget> owner(parent); // the screen may close while the file travels
    // As a local, the guard removes its filter on every return path; with no parent, nothing is
    // guarded.
    CloseGuard guard(parent ? parent->window() : nullptr);
    TWaitCursor wait;
    FtpSession session;
    new FtpStatusLine(&session, statusBar, FtpTexts::LogSending, false);

    if (!session.Connect()) {
        wait.release();
        result.note =
            QCoreApplication::translate(
                "SendLog",
                "WARNING: There is NO Internet Connection!. Please establish connection and Retry...") +
            u'\n' + session.LastError();
        ErrorMessage(owner, result.note);
        return result;
    }
    result.connected = true;

    QStringList notes;
    // A failed folder change is reported only when there is a log to send; an absent or empty log
    // sends nothing, shows no box and leaves sent false.
    const bool inFolder = session.ChangeDir(CorvantaFtp::LogFolder);
    const qint64 logSize = TarvoLogFileExists() ? QFileInfo(VLogFile).size() : 0;
    if (logSize > 0) {
        QTemporaryDir temp;
        const QString copy = temp.filePath(remoteName);
        if (!inFolder) {
            notes << NotSent(remoteName) + u'\n' + session.LastError();
        } else if (!temp.isValid() || !SnapshotLog(copy)) {
            notes << NotSent(remoteName) + u'\n' +
                         QCoreApplication::translate("SendLog",
                                                     "The Log File could not be copied for sending.");
        } else {
            // An existing file of that name is deleted first; if the deletion fails, a note is
            // added but the upload still goes ahead.
            if (session.FindFile(remoteName) && !session.Delete(remoteName))
                notes << QCoreApplication::translate("SendLog", "File: ") + remoteName + " " +
                             QCoreApplication::translate(
                                 "SendLog",
                                 "ERROR: The File you are trying to Submit ALREADY EXISTS! Please Review...");
            // An upload error is judged by the size of the copy on the server.
            const bool put = session.Put(copy, remoteName);
            const QString putError = session.LastError();
            const qint64 sent = QFileInfo(copy).size();
            const qint64 remote = session.Size(remoteName);
            // Sent means equal sizes: a 4096-byte copy counts as sent when the server reports
            // 4096, even if Put returned false; the Put error is appended only when Put failed.
            result.sent = remote == sent;
            if (!result.sent)
                notes << NotSent(remoteName) + (put ? QString() : u'\n' + putError);
        }
    }
    session.Disconnect();
    wait.release();
    if (!notes.isEmpty()) {
        result.note = notes.join(u'\n');
        ErrorMessage(owner, result.note);
    }
    return result;
}
