#pragma once
// The activity log: a plain text file in the program folder, appended to for the whole
// session. Every write goes through TarvoLogWriteLn, which writes nothing when the file
// VLogFile does not exist (deleted from outside) and never writes to a closed file.

#include <QDateTime>
#include <QString>
#include <QStringList>

inline constexpr qint64 TarvoLogMaxSize = 1048576; // a longer log rolls over at start-up

QString LogTimestamp(const QDateTime &when = QDateTime::currentDateTime());
// LogTimestamp of the current time, cheap enough for the trace lines of a batch.
QString LogTimestampNow();
bool TarvoLogFileExists();
bool TarvoLogIsOpen();

void TarvoLogOpenAppend(); // opens VLogFile for appending (creates it when missing)
void TarvoLogClose();      // flushes and closes

void TarvoLogWriteLn(const QString &line = QString());
void TarvoLogWriteLines(const QStringList &lines);
// False when a line written now would go nowhere (no log file, or it is closed): trace lines
// that are costly to build are skipped then.
bool TarvoLogWanted();

// While one lives, the lines written are gathered and written in one buffered write when it
// ends (or each time a megabyte has gathered), so that a batch of applications does not write
// the file once per trace line. Batches nest; the outermost one writes.
class TLogBatch {
public:
    TLogBatch();
    ~TLogBatch();
    TLogBatch(const TLogBatch &) = delete;
    TLogBatch &operator=(const TLogBatch &) = delete;
};

// A caught error: the message, and the engine's text on the next line.
void TarvoLogError(const QString &message, const QString &engineText);

// Start-up rule: append to a log of at most 1,048,576 bytes; roll a longer one over to
// "TarvoLog.bul" and start a new one; create a missing one. Then the session banner.
void TarvoLogStartSession();
void TarvoLogEndSession();

// Screen access sections. underline < 0 underlines the whole title.
void TarvoLogAccessOpen(const QString &title, const QString &name, int underline = -1);
void TarvoLogAccessClose(const QString &name);

// The header and system check-up section; creates the log when it does not exist.
void TarvoLogCheckSystem();
