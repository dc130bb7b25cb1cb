#pragma once
// Plain reasons for failed file writes and copies, in both languages.

#include <QString>

// Why writing or copying a file failed, in the current language, for errno Errno taken right
// after the failure: the disk is full, permission is denied, or else SystemText (the system's
// own text; the errno's text when that says only "Unknown error").
QString FileFailureReason(int Errno, const QString &SystemText);
