#pragma once

#include <QString>

// Where the program keeps its files (Data/TARVODB.GDB, TarvoLog.log, Archive/, CorvantaFiles/,
// TarvoDB.conf): the program folder.
//
// 1. TARVOID_HOME when set (tests, a second set of herds);
// 2. else the executable's folder when it holds Data/TARVODB.GDB (a build's program/ folder);
// 3. else the user's data folder, $XDG_DATA_HOME/TarvoID (by default ~/.local/share/TarvoID),
//    made on the first start from the read-only template the package installs beside the
//    executable (<prefix>/share/tarvoid for <prefix>/bin/tarvoid).
struct TProgramFolder {
    QString Path;     // absolute, with a trailing '/'
    QString Template; // the template the folder is made from; empty in cases 1 and 2
};

// The name of the folder below the user's data folder.
inline constexpr const char *UserProgramFolderName = "TarvoID";

TProgramFolder FindProgramFolder(const QString &Home, const QString &ExecutableDir,
                                 const QString &UserDataDir);

// Makes Folder from Template when Folder does not exist or is empty: the template is copied
// into a hidden folder beside it (.TarvoID-<process id>.part) that then takes the folder's
// name in one rename, so a start that is cut short never leaves a half-made folder (and the
// next start clears what such a start left). A folder that holds anything is never touched:
// package upgrades and later starts keep the user's files. The folder is readable by its
// owner only. Returns false, with the reason in Error, when the folder could not be made.
bool MakeProgramFolder(const QString &Folder, const QString &Template, QString *Error);

// Why the program folder could not be made at this start, or empty.
QString ProgramFolderProblem();
void SetProgramFolderProblem(const QString &Problem);
