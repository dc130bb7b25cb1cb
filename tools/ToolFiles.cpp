/*
 * Helpers the tool screens share: a temporary name beside a target file, a rename that replaces
 * the target in one step, and the size a tool screen takes when shown.
 */
#include "ToolFiles.h"

#include "core/DatabaseCopies.h"
#include "core/TarvoUtils.h"
#include "core/UserOptions.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>
#include <system_error>

QString TemporaryBeside(const QString &target, const QString &suffix)
{
    // The form the start-up knows to remove when a killed run left it.
    return TemporaryNameBeside(target, suffix);
}

bool ReplaceFile(const QString &from, const QString &to, QString &reason)
{
    std::error_code error;
    // The error_code overload reports a failed rename instead of throwing, and the system's
    // message becomes reason.
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    if (error)
        reason = QString::fromLocal8Bit(error.message().c_str());
    return !error;
}

void FitToolScreen(QWidget *screen)
{
    if (ResizeSc)
        SizeForTaskBar(screen);
    else if (screen->isMaximized())
        screen->showNormal();
}
