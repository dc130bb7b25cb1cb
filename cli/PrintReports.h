#pragma once
// tarvoid-cli print: the program's printed reports written to PDF files, for agents who print in
// batches or mail them. The same report classes the screens preview, the same activity log
// sections; the file appears under its name only when whole.

#include <QDateTime>
#include <QString>
#include <QStringList>

class QTextStream;

extern const char *PrintUsage;

struct TPrintOptions {
    QString Report; // packing-slip, overview, details, profile, sires, tag-types, tag-series, tag-assignments
    QString Pdf;
    QString Account; // "" for none
    QDateTime Run;   // the packing slip's run; invalid for the latest
    bool Submitted = false;
    int Language = 0; // 1 English, 2 Spanish, 0 the program's
};

// Reads "REPORT --pdf FILE [--account NUMBER] [--run 'MM/DD/YYYY HH:MM:SS'] [--pending |
// --submitted] [--language en|es]"; false after writing the usage (or the reason) to Err.
bool PrintArguments(const QStringList &Args, TPrintOptions &Options, QTextStream &Err);

// Writes the report (the database open): 0 when the file was written, with "written", its path
// and its pages on Out; 1 with the reason on Err when nothing was written (an unknown account,
// no such run, nothing to print, a database or file failure).
int RunPrint(const TPrintOptions &Options, QTextStream &Out, QTextStream &Err);
