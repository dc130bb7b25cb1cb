// tarvoid-mkdb DATABASE DATADIR
//
// Build step of the delivered database: loads the breeds, countries and master sires of
// DATADIR (Breed.txt, Count.txt, Sires.txt, in the association's update-file layout) into the
// freshly created DATABASE with the same loader that applies the association's reference
// updates, and draws the preview pictures of the tag type screen into TAG_PICTURES. Exits
// non-zero, with the reason on standard error, when a file does not load completely, leaves
// its table empty, or a picture cannot be stored. The program's own tables (OwnTables.h) are
// made by the same code as the start-up checks make them in an older file.

#include "OwnTables.h"
#include "ReferenceTables.h"
#include "TagPictures.h"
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
    {"MASTER_SIRES", "Sires.txt", "(:STUD, :BREE, :CODE, :NAAB, :REGN, :COUN, :SHOR, :LONG, :USER)"},
};

void PrintShownMessages(QTextStream &err)
{
    for (const DialogSeam::Shown &s : DialogSeam::shown())
        err << s.text << '\n';
    DialogSeam::clear();
}

// Stores one drawn picture per code of TagPictureList().
bool StoreTagPictures(TDmdTarvoData &data, QTextStream &err)
{
    QSqlQuery insert = data.newQuery();
    if (!insert.prepare("Insert Into TAG_PICTURES (FTAGNMBR, FTAGDESC, FTAGIMAG) "
                        "Values (:FTAGNMBR, :FTAGDESC, :FTAGIMAG)")) {
        err << "TAG_PICTURES: " << insert.lastError().text() << '\n';
        return false;
    }
    for (const TagPicture &picture : TagPictureList()) {
        const QByteArray png = TagPicturePng(picture.code);
        if (png.isEmpty()) {
            err << "TAG_PICTURES: no picture drawn for " << picture.code << '\n';
            return false;
        }
        insert.bindValue(":FTAGNMBR", picture.code);
        insert.bindValue(":FTAGDESC", picture.description);
        insert.bindValue(":FTAGIMAG", png);
        if (!insert.exec()) {
            err << "TAG_PICTURES " << picture.code << ": " << insert.lastError().text() << '\n';
            return false;
        }
    }
    insert.finish();
    if (!data.hardCommit()) {
        err << "TAG_PICTURES: " << data.database().lastError().text() << '\n';
        return false;
    }
    return true;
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
    if (!StoreTagPictures(data, err))
        return 1;
    if (!EnsureOwnTables()) {
        PrintShownMessages(err);
        return 1;
    }
    data.hardCommit();
    data.disconnect();
    return 0;
}
