#include "TestSupport.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
