#pragma once
// The program's start-up and session, from the taskbar rule to the closing banner.

// Runs the program inside an existing QApplication; returns the exit code.
int RunTarvoID();
