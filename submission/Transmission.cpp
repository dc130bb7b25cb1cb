#include "Transmission.h"

#include "FaultPoint.h"
#include "FtpWorker.h"
#include "SubmissionFiles.h"
#include "SubmitApplicationsForm.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <memory>
#include <optional>

namespace {

const char *const Context = "Transmission";

QString Tr(const char *Source)
{
    return QCoreApplication::translate(Context, Source);
}

const char *const NoConnection = QT_TRANSLATE_NOOP(
    "Transmission", "WARNING: There is NO Internet Connection!. Please establish connection and Retry...");
const char *const NoUploadFolder = QT_TRANSLATE_NOOP(
    "Transmission",
    "The upload folder of the Corvanta FTP Site could not be read. Your Applications WERE NOT SUBMITTED!");
const char *const FileLabel = QT_TRANSLATE_NOOP("Transmission", "File: ");
const char *const AlreadyExists = QT_TRANSLATE_NOOP(
    "Transmission", "ERROR: The File you are trying to Submit ALREADY EXISTS! Please Review...");
const char *const BytesArrived = QT_TRANSLATE_NOOP("Transmission", "%1 of %2 bytes arrived on the server.");

// The error text in both languages, and the English lines still to be logged.
struct TErrors {
    QString Local, English;
    QStringList Log;

    void Add(const QString &LocalText, const QString &EnglishText, bool ToLog = true)
    {
        if (!Local.isEmpty())
            Local += u'\n';
        Local += LocalText;
        if (!EnglishText.isEmpty()) {
            if (!English.isEmpty())
                English += u'\n';
            English += EnglishText;
            if (ToLog)
                Log << EnglishText;
        }
    }
};

// The hourglass while the exchange runs; released before any message box. Nothing to do
// without a window system (the command line).
class WaitCursor {
public:
    WaitCursor() : m_on(qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { Release(); }
    void Release()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on;
};

// The names of the upload folder. When the server no longer answers (it dropped a connection
// left idle during a long run), the session connects again and enters the folder anew.
std::optional<QStringList> UploadFolderNames(FtpSession &Session)
{
    if (Session.Connected())
        if (std::optional<QStringList> names = Session.NameList())
            return names;
    TarvoLogWriteLn(QStringLiteral("The Connection with Corvanta was lost: connecting again... ") +
                    Session.LastError());
    if (!Session.Connect() || !Session.ChangeDir(QLatin1String(CorvantaFtp::UploadFolder)))
        return std::nullopt;
    return Session.NameList();
}

// Uploads one file of the run from the archive folder under its pending name (the run gives it
// its real name once committed) and checks the copy on the server: it counts only when the
// server holds as many bytes as the local file. A file of the real name already on the server
// is left alone; a partial copy is taken away (or, when the server went away, by the run that
// next reaches it: a file the user is told did not arrive is never named).
bool UploadOne(FtpSession &Session, const TSubmissionFileNames &Names, const QString &Name,
               TTransmitResult &R, TErrors &E)
{
    const QString local = ArchiveFolder() + PendingName(Name);
    const QString pending = PendingName(Name);
    const qint64 localSize = QFileInfo(local).size();
    const auto notSent = [&](const QString &Detail) {
        const QString detail = Detail.isEmpty() ? QString() : u'\n' + Detail;
        E.Add(FileNotSentText(Names, Name) + detail, FileNotSentText(Names, Name, true) + detail);
        R.NotSent << Name;
        return false;
    };

    const std::optional<QStringList> names = UploadFolderNames(Session);
    if (!names)
        return notSent(Session.LastError());
    if (names->contains(Name)) {
        E.Add(Tr(FileLabel) + Name + u' ' + Tr(AlreadyExists),
              QString::fromUtf8(FileLabel) + Name + u' ' + QString::fromUtf8(AlreadyExists));
        return notSent(QString());
    }
    // An error of the transfer is judged by the size of the copy on the server.
    const bool put = Session.Put(local, pending);
    const QString putError = put ? QString() : Session.LastError();
    const qint64 remote = Session.Size(pending);
    if (remote != localSize) {
        if (remote >= 0)
            Session.Delete(pending);
        return notSent(!putError.isEmpty() ? putError
                                           : Tr(BytesArrived).arg(qMax<qint64>(remote, 0)).arg(localSize));
    }
    R.Uploaded << Name;
    FaultPoint("file-uploaded");
    return true;
}

// Calls OnEscape for each Escape key pressed anywhere in the program while it lives.
class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(std::function<void()> OnEscape) : m_onEscape(std::move(OnEscape))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EscapeWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool Pressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Escape) {
            m_pressed = true;
            m_onEscape();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> m_onEscape;
    bool m_pressed = false;
};

} // namespace

TTransmitResult TransmitSubmission(FtpSession &Session, const TSubmitOptions &Options, const TTransmitUi &Ui)
{
    TTransmitResult R;
    TErrors E;
    WaitCursor wait;
    const auto statusLine =
        std::make_unique<FtpStatusLine>(&Session, Ui.StatusBar, FtpTexts::Transmission, true);
    EmptyPicturesFolder();

    // The connection and the names already in the upload folder: without them nothing is
    // written and nothing is marked.
    std::optional<QStringList> taken;
    if (!Session.Connect()) {
        E.Add(Tr(NoConnection) + u'\n' + Session.LastError(),
              QString::fromUtf8(NoConnection) + u'\n' + Session.LastError());
    } else if (!Session.ChangeDir(QLatin1String(CorvantaFtp::UploadFolder)) ||
               !(taken = Session.NameList())) {
        E.Add(Tr(NoUploadFolder) + u'\n' + Session.LastError(),
              QString::fromUtf8(NoUploadFolder) + u'\n' + Session.LastError());
    }

    if (taken) {
        R.Connected = true;
        TSubmitOptions o = Options;
        o.SubType = SubTypeInternet;
        o.Folder.clear();
        o.CopyFiles = nullptr;
        const QStringList onServer = *taken;
        o.NameTaken = [&onServer](const QString &Name) { return onServer.contains(Name); };
        // The run names its files on the server once committed, or takes them back.
        TServerFiles server;
        server.Names = [&Session] { return UploadFolderNames(Session); };
        server.Size = [&Session](const QString &Name) { return Session.Size(Name); };
        server.Rename = [&Session](const QString &From, const QString &To) {
            return Session.Rename(From, To);
        };
        server.Delete = [&Session](const QString &Name) { return Session.Delete(Name); };
        o.Server = &server;
        // Every file goes up under its pending name before the commit. The submission file
        // decides: the run commits only when it is on the server whole; the others complete the
        // submission, and one that does not arrive leaves it standing.
        o.BeforeCommit = [&](TSubmissionOutcome &Run, QString *Error, QString *English) {
            TErrors own;
            if (!UploadOne(Session, Run.Names, Run.Names.SubFile, R, own)) {
                *Error = own.Local;
                *English = own.English;
                return false;
            }
            if (Run.MessageFile)
                UploadOne(Session, Run.Names, Run.Names.ReaFile, R, E);
            if (Run.TestsFile)
                UploadOne(Session, Run.Names, Run.Names.TstFile, R, E);
            if (Run.PictureFile)
                UploadOne(Session, Run.Names, Run.Names.ZipFile, R, E);
            Run.NotSent = R.NotSent; // recorded with the commit: never named later
            return true;
        };
        const TErrors beforeRun = E;
        R.Outcome = Ui.Run ? Ui.Run(o) : RunSubmission(o);

        if (R.Outcome.Done) {
            R.SubmissionSent = true;
            // Whole on the server, but under their pending names until the next transmission.
            R.Waiting = R.Outcome.Waiting;
            for (const QString &name : std::as_const(R.Waiting))
                R.Uploaded.removeAll(name);
            // The run logged these itself.
            for (qsizetype i = 0; i < R.Outcome.Unfinished.size(); ++i)
                E.Add(R.Outcome.Unfinished[i], R.Outcome.EnglishUnfinished.value(i), false);
        } else {
            // Nothing of the run stays on the server under a real name: what went up is taken
            // back with the run (or by the next transmission's recovery).
            E = beforeRun;
            R.Uploaded.clear();
            // The run already logged its failure.
            E.Add(R.Outcome.Failure, R.Outcome.EnglishFailure, R.Outcome.Nothing);
        }
        // What finishing an interrupted earlier run found (logged by the recovery).
        for (qsizetype i = 0; i < R.Outcome.Earlier.size(); ++i)
            E.Add(R.Outcome.Earlier[i], R.Outcome.EnglishEarlier.value(i), false);

        // The remote update check in the same connection (opened again when it was dropped),
        // unless the user stopped the transmission.
        const bool cancelled = Options.Cancelled && Options.Cancelled();
        if (!cancelled && UploadFolderNames(Session)) {
            UpdateCheckUi u;
            u.form = Ui.Form;
            u.panel = Ui.Panel;
            u.panelLabel = Ui.PanelLabel;
            u.statusBar = Ui.StatusBar;
            u.loadTables = Ui.LoadTables;
            R.Update = PerformUpdate(Session, u);
            R.UpdateChecked = true;
            // The check logs its own problems.
            if (!R.Update.errorText.isEmpty())
                E.Add(R.Update.errorText, QString());
        }
    }
    Session.Disconnect();
    EmptyPicturesFolder(); // they travel in the picture package

    R.ErrorText = E.Local;
    R.EnglishErrorText = E.English;
    for (const QString &text : std::as_const(E.Log))
        TarvoLogWriteLines(text.split(u'\n'));
    wait.Release();
    if (Ui.ShowErrors && !R.ErrorText.isEmpty())
        ErrorMessage(Ui.Form, R.ErrorText);
    return R;
}

void TransmitFromScreen(TFrmSubmitApps &Screen)
{
    FtpSession session; // the association's server
    TTransmitUi ui;
    ui.Form = &Screen;
    ui.StatusBar = Screen.StatusBar();
    ui.Run = [&Screen](const TSubmitOptions &Options) {
        Screen.ProcessApplications(Options, false);
        return Screen.LastOutcome();
    };
    // Escape, in whichever window has the keyboard (the progress window holds it during the
    // run), stops the transfer at once and the run at its next step: the run is undone unless it
    // had committed, and a committed one is completed by the next transmission.
    EscapeWatch escape([&session, &Screen] {
        session.Abort();
        Screen.StatusBar()->showMessage(
            Tr(QT_TRANSLATE_NOOP("Transmission", "Stopping the Transmission...")));
    });
    // Escape has no button of its own: the status bar says so while the transmission runs.
    auto *hint = new QLabel(Tr(QT_TRANSLATE_NOOP("Transmission", "Esc stops the transmission.")));
    hint->setObjectName(QStringLiteral("lblEscapeHint"));
    Screen.StatusBar()->addPermanentWidget(hint);
    const auto removeHint = qScopeGuard([&Screen, hint] {
        Screen.StatusBar()->removeWidget(hint);
        delete hint;
    });
    TSubmitOptions options = Screen.RunOptions();
    options.Cancelled = [&escape] { return escape.Pressed(); };
    TransmitSubmission(session, options, ui);
}
