#pragma once
// What the tools share for files that must appear whole: a temporary name beside the file's
// place, and the one-step rename that replaces the file there.

#include <QString>

class QWidget;

// A name in the folder of target, hidden, that nothing holds yet.
QString TemporaryBeside(const QString &target, const QString &suffix);
// Renames from to to in one step, replacing a file at to; false with the reason.
bool ReplaceFile(const QString &from, const QString &to, QString &reason);
// The tool screens' size when shown: above the taskbar when the preference says so, else normal.
void FitToolScreen(QWidget *screen);
