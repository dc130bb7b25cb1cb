/*
 * Blocks SIGTERM and SIGINT and hands them to a detached thread that waits for them with sigwait,
 * then calls the callback as ordinary code in that thread. On non-Unix platforms blocking does
 * nothing and watching reports false.
 */
#include "EndSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <pthread.h>
#include <thread>

namespace {
sigset_t EndSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
} // namespace

void BlockEndSignals()
{
    const sigset_t set = EndSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool WatchEndSignals(std::function<void(int Signal)> OnSignal)
{
    BlockEndSignals(); // in case main did not
    // std::thread throws when the thread cannot start, which becomes the false result.
    try {
        std::thread([OnSignal = std::move(OnSignal)] {
            const sigset_t set = EndSet();
            for (;;) {
                int signal = 0;
                if (sigwait(&set, &signal) == 0 && OnSignal)
                    OnSignal(signal);
            }
        }).detach();
    } catch (...) {
        return false;
    }
    return true;
}
#else
void BlockEndSignals() {}

bool WatchEndSignals(std::function<void(int Signal)>)
{
    return false;
}
#endif
