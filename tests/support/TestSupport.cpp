#include "TestSupport.h"

#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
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

bool ExecCommitted(const QString &sql, const QVariantMap &values)
{
    QSqlError error;
    const bool ok = DmdTarvoData->execSql(sql, values, &error) && DmdTarvoData->hardCommit();
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(error.text()));
    return ok;
}

void CloseTopLevelWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AddCompleteApplication(const QString &account, int mngmtId, const QVariantMap &changes)
{
    QVariantMap v{{"FMNGMTID", mngmtId}, {"FACCNMBR", account}, {"FCOUNCOD", "USA"}, {"FCALFSEX", "F"},
                  {"FREGSETS", "Y"},     {"FREGTYPE", 1},       {"FCALFCOL", 0},     {"FNUMCALV", 1},
                  {"FOPPTSEX", "N"},     {"FPEDREQT", 2},       {"FBREETYP", 0},     {"FDATISOK", "N"},
                  {"FAETTYPE", -1},      {"FREQCERT", "N"},     {"FACCSETS", "Y"},   {"FIDOPTIO", 4},
                  {"FLEFTTAT", -1},      {"FRIGHTAT", -1},      {"FLEFTFRZ", -1},    {"FRIGHFRZ", -1},
                  {"FNAMSETS", "Y"},     {"FIMPSTRG", "20"},    {"FOVPTAGS", "N"},   {"FAPOLLED", "N"},
                  {"FACCHIST", "N"},     {"FREQGENT", "N"},     {"FREQBLAD", "N"},   {"FREQTCVM", "N"},
                  {"FREQCOCO", "N"},     {"FGENTEST", 0},       {"FATTTYPE", "N"},   {"FAPPISOK", 0},
                  {"FREQBY", "N"},       {"FREQHP", "N"}};
    v.insert(changes);
    const QStringList names = v.keys();
    return ExecCommitted(
        "Insert Into APPLICATIONS (" + names.join(", ") + ") Values (:" + names.join(", :") + ")", v);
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
