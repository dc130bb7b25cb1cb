/*
 * Starts tarvoid-cli from TARVO_PROGRAM_DIR with the given arguments, waits for it to finish, and
 * returns its exit code with its standard output and error decoded as UTF-8.
 */
#pragma once
// tarvoid-cli run on the program folder that TempProgramFolder made current (TARVOID_HOME).

#include <QProcess>
#include <QString>
#include <QStringList>

struct TCliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline TCliRun RunToolsCli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TARVO_PROGRAM_DIR "/tarvoid-cli"), args);
    TCliRun r;
    // If the tool runs past 120 s or crashes, the result keeps exitCode -1 and empty output, so
    // callers can't tell this apart from a run that printed nothing.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
