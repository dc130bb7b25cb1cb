#pragma once
// SIGTERM and SIGINT (a shutdown, a kill without -9, Ctrl+C in the terminal) end the program
// the way its own Exit does.
//
// The embedded database engine installs handlers of its own for these signals, which close
// every attachment and leave the process running without its database; it may install them at
// any time. So the signals are blocked in every thread (BlockEndSignals, first thing in main,
// before any thread exists: threads inherit the mask) and taken by one thread of ours that
// waits for them (WatchEndSignals); no handler ever runs.

#include <functional>

// Blocks SIGTERM and SIGINT in the calling thread and in every thread it starts later.
void BlockEndSignals();

// Starts the thread that takes SIGTERM and SIGINT and calls OnSignal there (not in a signal
// handler) with the signal's number, once per signal. False where the platform has no such
// signals or the thread could not start.
bool WatchEndSignals(std::function<void(int Signal)> OnSignal);
