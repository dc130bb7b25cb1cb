/*
 * Test helpers: a throwaway program folder, a whole-file reader, a window closer and a mnemonic
 * clash finder. TempProgramFolder creates Data, CorvantaFiles and Archive, copies the delivered
 * database in, sets TARVOID_HOME and then calls InitProgramPaths. connect() opens a data module
 * the folder owns. The destructor frees that module before it closes the log.
 */
#include "TestSupport.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QtTest>

QString DeliveredDatabase()
{
    return QStringLiteral(TARVO_PROGRAM_DIR "/Data/TARVODB.GDB");
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CloseTopLevelWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    // Closing can schedule deleteLater; running the deferred deletes now frees those windows
    // before the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TempProgramFolder::TempProgramFolder(bool withDatabase)
{
    QDir root(m_dir.path());
    root.mkpath("Data");
    root.mkpath("CorvantaFiles");
    root.mkpath("Archive");
    if (withDatabase && !QFile::copy(DeliveredDatabase(), path() + "Data/TARVODB.GDB"))
        qFatal("cannot copy the delivered database %s", qPrintable(DeliveredDatabase()));
    // Makes the copy writable by its owner even when the delivered file is not.
    QFile::setPermissions(path() + "Data/TARVODB.GDB", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadUser | QFileDevice::WriteUser);
    qputenv("TARVOID_HOME", m_dir.path().toUtf8());
    InitProgramPaths();
}

TempProgramFolder::~TempProgramFolder()
{
    m_data.reset();
    TarvoLogClose();
}

QString TempProgramFolder::path() const
{
    return m_dir.path() + "/";
}

TDmdTarvoData *TempProgramFolder::connect()
{
    m_data = std::make_unique<TDmdTarvoData>();
    QSqlError error;
    if (!m_data->connectTo(TarvoDatabaseFile(), &error))
        qFatal("cannot connect to the test database: %s", qPrintable(error.text()));
    return m_data.get();
}

QStringList MnemonicClashes(QWidget *Screen, const QList<QStringList> &Given)
{
    QMap<QChar, QStringList> owners;
    for (QWidget *w : Screen->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(Screen))
            continue; // a hidden control's mnemonic does nothing
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        // "&&" shows a literal ampersand, so it is dropped first. For example, "Save && &Quit"
        // leaves the mnemonic q.
        text.remove(QStringLiteral("&&"));
        const qsizetype at = text.indexOf(u'&');
        // A trailing '&' names no letter. Keys are lowercased, so &A on one control and &a on
        // another clash.
        if (at >= 0 && at + 1 < text.size())
            owners[text.at(at + 1).toLower()] << w->objectName();
    }
    QStringList clashes;
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        QStringList names = it.value();
        // Sorting lets a Given entry match whatever order findChildren returned the controls in;
        // Given entries must be sorted too.
        names.sort();
        if (names.size() > 1 && !Given.contains(names))
            clashes << QStringLiteral("alt+%1: %2").arg(it.key(), names.join(QStringLiteral(", ")));
    }
    return clashes;
}
