#include "TarvoApplication.h"

#include "DatabaseCopies.h"
#include "SchemaChecks.h"
#include "SessionEnd.h"
#include "SplashForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"
#include "platform/EndSignals.h"
#include "platform/SingleInstance.h"
#include "platform/Taskbar.h"
#include "submission/FtpClient.h"
#include "submission/SubmissionRun.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPointer>

namespace {
QString TaskbarWarning()
{
    return QStringList{"WARNING!",
                       "========",
                       QString(),
                       "The TASKBAR in this Computer IS NOT at the BOTTOM of the SCREEN...",
                       "TARVOID CANNOT RUN until you move the Taskbar to the Bottom.",
                       QString(),
                       "For Additional Support; Call " + QString(Corvanta::SupportPhone) + ". Thanks."}
        .join('\n');
}
// SIGTERM and SIGINT end the session as Exit does, without asking: the screens close (a
// question is answered No), open work is committed, the closing banner is written. They arrive
// on a thread of their own (EndSignals.h) and are handed to this one.
bool Ending = false;
QPointer<TFrmTarvoMain> *MainWindow = nullptr;

void EndOnSignal(int Signal)
{
    if (Ending)
        return;
    Ending = true;
    TarvoLogWriteLn(QStringLiteral("Signal %1 received: the session ends as Exit does.").arg(Signal));
    EndUnattended();
    if (MainWindow && *MainWindow)
        (*MainWindow)->close();
    QApplication::quit();
}

// The desktop icon's sizes, built into the program (desktop/icons).
QIcon TarvoIcon()
{
    QIcon icon;
    for (const QFileInfo &file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}
} // namespace

int RunTarvoID()
{
    // The main window's maximise fills the screen down to a bottom panel only.
    if (QueryTaskbarEdge() != TaskbarEdge::Bottom) {
        PlainMessage(nullptr, TaskbarWarning());
        return 0;
    }
    InitProgramPaths();
    SingleInstance instance(MainProgPath);
    if (!instance.acquire())
        return 0; // the running copy comes forward; nothing is logged

    QApplication::setApplicationName("Tarvo Identification System Ver.6");
    QApplication::setApplicationDisplayName("Tarvo Identification System Ver.6");
    // The menu entry's name, by which the desktop pairs the windows with the entry and its icon.
    QGuiApplication::setDesktopFileName("example.corvanta.TarvoID");
    QApplication::setWindowIcon(TarvoIcon());
    // A second start comes to this copy at any time, also while the splash screen runs the
    // start-up checks: then the splash (the modal window of the moment) comes forward.
    QPointer<TFrmTarvoMain> shownMain;
    QObject::connect(&instance, &SingleInstance::showRequested, &instance, [&shownMain] {
        if (shownMain) {
            ShowCurrentApplication(shownMain);
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->showNormal();
            modal->raise();
            modal->activateWindow();
        }
    });
    // The signals' thread starts once per process; each session takes them from here.
    Ending = false;
    MainWindow = &shownMain;
    static const bool watching = WatchEndSignals([](int Signal) {
        FtpClient::AbortAll(); // a transfer in progress stops at once
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [Signal] { EndOnSignal(Signal); }, Qt::QueuedConnection);
    });
    Q_UNUSED(watching);

    TDmdTarvoData data;
    const auto started = data.DataModuleCreate();
    if (started == TDmdTarvoData::StartResult::DatabaseMissing)
        return 1; // the data module writes the closing banner as it goes
    if (started == TDmdTarvoData::StartResult::Connected) {
        TSplashScreen::Execute(RunSchemaChecks);
        // A submission a killed session left is finished or undone (its server files wait for
        // the next transmit).
        RecoverSubmissionRuns();
        // The embedded file is this program's alone now: what killed backups and restores left
        // beside it goes, and an interrupted restore is told of.
        if (!data.serverMode())
            TidyDatabaseFolder(TarvoDatabaseFile());
    }

    // After a failed connection the main window still opens: Tools must reach Restore.
    TFrmTarvoMain main;
    shownMain = &main;
    main.show();
    int code = 0;
    if (Ending)
        main.close();
    else
        code = QApplication::exec();
    MainWindow = nullptr;
    DmdTarvoData->hardCommit(); // work still open at shutdown is kept
    return code;
}
