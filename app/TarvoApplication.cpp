#include "TarvoApplication.h"

#include "SchemaChecks.h"
#include "SplashForm.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoMainForm.h"
#include "TarvoMessages.h"
#include "platform/SingleInstance.h"
#include "platform/Taskbar.h"

#include <QApplication>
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
    TDmdTarvoData data;
    const auto started = data.DataModuleCreate();
    if (started == TDmdTarvoData::StartResult::DatabaseMissing)
        return 1; // the data module writes the closing banner as it goes
    if (started == TDmdTarvoData::StartResult::Connected)
        TSplashScreen::Execute(RunSchemaChecks);

    // After a failed connection the main window still opens: Tools must reach Restore.
    TFrmTarvoMain main;
    shownMain = &main;
    main.show();
    const int code = QApplication::exec();
    DmdTarvoData->hardCommit(); // work still open at shutdown is kept
    return code;
}
