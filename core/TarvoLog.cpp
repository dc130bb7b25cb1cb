/*
 * Keeps one log file open for appending in a function-local static and writes lines to it as UTF-8
 * ending in CR LF. Lines go either straight to the file or, while a TLogBatch lives, into a shared
 * buffer. The outermost batch flushes that buffer when it ends, or sooner whenever it reaches a
 * megabyte. Before a write, the code checks that the file named by VLogFile exists and is the one
 * that is open, so a log deleted or replaced from outside is not written to. TarvoLogStartSession
 * rolls over an oversized log and writes the check-up section; TarvoLogEndSession writes the
 * closing banner and closes the file.
 */
#include "TarvoLog.h"

#include "TarvoGlobals.h"
#include "platform/SystemFacts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {
QFile &logFile()
{
    static QFile file;
    return file;
}

void appendRaw(const QStringList &lines)
{
    QFile &f = logFile();
    // On a closed file the lines are dropped. appendRaw does not check that the file exists; its
    // callers do that.
    if (!f.isOpen())
        return;
    QByteArray out;
    for (const QString &l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    f.write(out);
    f.flush();
}

// The lines of the running batch.
struct Batch {
    // depth counts nested TLogBatch objects; wanted is decided once, when the outermost one
    // starts.
    int depth = 0;
    bool wanted = false;
    QByteArray lines;
};
Batch &batch()
{
    static Batch b;
    return b;
}
constexpr qsizetype BatchWriteSize = 1 << 20;

// Writes the gathered lines to the file that exists now, if any.
void writeBatch()
{
    Batch &b = batch();
    if (b.lines.isEmpty())
        return;
    // If the file vanished or VLogFile changed while gathering, the gathered lines are discarded,
    // because the buffer is cleared either way.
    if (TarvoLogFileExists() && logFile().isOpen() && logFile().fileName() == VLogFile) {
        logFile().write(b.lines);
        logFile().flush();
    }
    b.lines.clear();
}
} // namespace

QString LogTimestamp(const QDateTime &when)
{
    // Regional short date and long time, without the zone the long format may carry.
    const QLocale loc = QLocale::system();
    // The time uses a fixed 24-hour pattern; only the date follows the system locale.
    return loc.toString(when.date(), QLocale::ShortFormat) + " " + when.time().toString("HH:mm:ss");
}

QString LogTimestampNow()
{
    // The local time is worked out (time zone, locale) once per second only.
    static qint64 lastSecond = -1;
    static QString lastText;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    // Calls within the same second reuse the cached text, so the timestamp is built once per
    // second.
    if (second != lastSecond) {
        lastText = LogTimestamp(QDateTime::currentDateTime());
        lastSecond = second;
    }
    return lastText;
}

bool TarvoLogFileExists()
{
    return !VLogFile.isEmpty() && QFileInfo::exists(VLogFile);
}
bool TarvoLogIsOpen()
{
    return logFile().isOpen();
}

void TarvoLogOpenAppend()
{
    QFile &f = logFile();
    if (f.isOpen())
        f.close();
    f.setFileName(VLogFile);
    f.open(QIODevice::WriteOnly | QIODevice::Append);
}

void TarvoLogClose()
{
    writeBatch(); // what a running batch gathered goes first
    QFile &f = logFile();
    if (f.isOpen()) {
        f.flush();
        f.close();
    }
}

void TarvoLogWriteLn(const QString &line)
{
    TarvoLogWriteLines({line});
}

bool TarvoLogWanted()
{
    if (batch().depth > 0)
        return batch().wanted;
    return TarvoLogFileExists() && logFile().isOpen();
}

TLogBatch::TLogBatch()
{
    Batch &b = batch();
    // Only the outermost batch decides wanted. Nested batches inherit that decision, so their
    // lines are dropped whenever the outer batch found no usable log.
    if (b.depth++ == 0) {
        b.wanted = TarvoLogFileExists() && logFile().isOpen() && logFile().fileName() == VLogFile;
        b.lines.clear();
    }
}

TLogBatch::~TLogBatch()
{
    Batch &b = batch();
    if (--b.depth == 0)
        writeBatch();
}

void TarvoLogWriteLines(const QStringList &lines)
{
    Batch &b = batch();
    if (b.depth > 0) {
        if (!b.wanted)
            return;
        for (const QString &l : lines) {
            b.lines += l.toUtf8();
            b.lines += "\r\n";
        }
        // BatchWriteSize is 1,048,576 bytes. Once the buffer reaches it, the buffer is written
        // mid-batch and cleared, which keeps memory bounded on long batches.
        if (b.lines.size() >= BatchWriteSize)
            writeBatch();
        return;
    }
    // Outside a batch, every call checks again that the file exists.
    if (!TarvoLogFileExists())
        return;
    // The file may have been replaced from outside while open: write to the file that exists.
    if (logFile().isOpen() && logFile().fileName() != VLogFile)
        TarvoLogClose();
    if (!logFile().isOpen())
        return;
    appendRaw(lines);
}

void TarvoLogError(const QString &message, const QString &engineText)
{
    TarvoLogWriteLines({message, engineText});
}

void TarvoLogStartSession()
{
    const QFileInfo info(VLogFile);
    // A log of exactly 1,048,576 bytes is still appended to; one byte more rolls it over.
    if (info.exists() && info.size() <= TarvoLogMaxSize) {
        TarvoLogOpenAppend();
    } else {
        // The previous backup is removed first, because QFile::rename does not overwrite an
        // existing target.
        if (info.exists()) {
            const QString bul = MainProgPath + "TarvoLog.bul";
            QFile::remove(bul);
            // A failed rename leaves the old log in place; the check-up is then appended to it.
            if (QFile::rename(VLogFile, bul) == false)
                TarvoLogOpenAppend();
        }
        // After a successful rename, or when no log existed, no file is present, so the check-up
        // creates the file and writes the new-log header.
        TarvoLogCheckSystem();
    }
    TarvoLogWriteLines({QString(100, '='), QString(),
                        ">--> TARVOID SESSION INITIATED ON: " + LogTimestamp() + " <--<", QString()});
}

void TarvoLogEndSession()
{
    TarvoLogWriteLines(
        {QString(), ">--> TARVOID SESSION TERMINATED ON: " + LogTimestamp() + " <--<", QString(100, '=')});
    TarvoLogClose();
}

void TarvoLogAccessOpen(const QString &title, const QString &name, int underline)
{
    TarvoLogWriteLines({QString(100, '-'), title, QString(underline < 0 ? title.size() : underline, '-'),
                        "Access to " + name + " Initiated on: " + LogTimestamp()});
}

void TarvoLogAccessClose(const QString &name)
{
    TarvoLogWriteLn("Access to " + name + " Terminated on: " + LogTimestamp());
}

void TarvoLogCheckSystem()
{
    const bool exists = TarvoLogFileExists();
    QStringList lines;
    if (exists)
        lines << "TARVOID SYSTEM CHECKUP" << QString(21, '=') << QString()
              << "Process Date: " + LogTimestamp();
    else
        lines << "TARVOID LOG FILE" << QString(15, '=') << QString()
              << "Log Creation Date: " + LogTimestamp();
    lines << SystemCheckupLines();
    lines << "SYSTEM CHECKUP ROUTINE CONCLUDED SATISFACTORY.";
    // Closes any open file, creates an empty file by truncating, and then reopens it for
    // appending.
    if (!exists) {
        TarvoLogClose();
        QFile f(VLogFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.close();
        TarvoLogOpenAppend();
    } else if (!TarvoLogIsOpen() || logFile().fileName() != VLogFile) {
        // Not open, or still open on a log of another program folder.
        TarvoLogOpenAppend();
    }
    // Writes directly rather than through TarvoLogWriteLines, so the header reaches the file even
    // while a batch is gathering.
    appendRaw(lines);
}
