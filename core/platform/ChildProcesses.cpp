/*
 * Walks the process's own descriptor list under /proc and sets close-on-exec on each numeric
 * descriptor above standard error, except the one the listing itself holds; on other platforms it
 * does nothing.
 */
#include "ChildProcesses.h"

#ifdef __unix__
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdlib>

void KeepFilesFromChildren()
{
#ifdef __unix__
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return;
    const int own = dirfd(dir);
    while (const dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Names that are not whole numbers, such as "." and "..", are skipped.
        if (end == entry->d_name || *end != '\0' || fd <= STDERR_FILENO || fd == own)
            continue;
        const int flags = fcntl(int(fd), F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
    }
    closedir(dir);
#endif
}
