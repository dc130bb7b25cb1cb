// tarvoid-mkdb DATABASE DATADIR
//
// Build step of the delivered database: loads the breeds and countries of DATADIR (Breed.txt,
// Count.txt, in the association's update-file layout) into the freshly created DATABASE with
// the same loader that applies the association's reference updates. Exits non-zero, with the
// reason on standard error, when a file does not load completely or leaves its table empty.

#include "ReferenceTables.h"
#include "TarvoDataModule.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

struct ReferenceFile {
    const char *table;
    const char *file;
    const char *fields;
};

// The same tables and value lists as the reference updates.
constexpr ReferenceFile ReferenceFiles[] = {
    {"BREEDS", "Breed.txt", "(:BREE, :CODE, :SISC, :NAMS)"},
    {"COUNTRIES", "Count.txt", "(:COUN, :CODE, :ISO3, :ENAM, :SNAM)"},
};

void PrintShownMessages(QTextStream &err)
{
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        err << s.text << '\n';
    DialogSeam::clear();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: tarvoid-mkdb DATABASE DATADIR\n";
        return 2;
    }
    // No boxes in a build: every message is collected and printed.
    DialogSeam::setEnabled(true);

    TDmdTarvoData data;
    QSqlError error;
    if (!data.connectTo(args.at(1), &error)) {
        err << "cannot open " << args.at(1) << ": " << error.text() << '\n';
        return 1;
    }

    const QDir dataDir(args.at(2));
    for (const ReferenceFile &ref : ReferenceFiles) {
        const QString table = QString::fromLatin1(ref.table);
        if (!InputDelimitedFile(table, dataDir.filePath(QString::fromLatin1(ref.file)),
                                QString::fromLatin1(ref.fields))) {
            PrintShownMessages(err);
            return 1;
        }
        QSqlQuery count = data.newQuery();
        if (!count.exec("Select Count(*) From " + table) || !count.next() || count.value(0).toInt() == 0) {
            err << table << " is empty after loading " << ref.file << '\n';
            return 1;
        }
        count.finish();
    }
    data.hardCommit();
    data.disconnect();
    return 0;
}
