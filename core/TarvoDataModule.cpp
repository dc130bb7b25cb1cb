#include "TarvoDataModule.h"
#include "DatabaseInUse.h"

#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QUuid>

QString ContactCorvanta()
{
    return (IsSpanish() ? QStringLiteral("Por favor contactar CORVANTA ASSOCIATION ")
                        : QStringLiteral("Please contact CORVANTA ASSOCIATION ")) +
           Corvanta::SupportPhone;
}

void InitProgramPaths()
{
    QString home = qEnvironmentVariable("TARVOID_HOME");
    if (home.isEmpty())
        home = QCoreApplication::applicationDirPath();
    home = QDir(home).absolutePath();
    if (!home.endsWith('/'))
        home += '/';
    MainProgPath = home;
    OldTarvoPath = QDir::homePath() + "/Tarvo2000/";
    CorDir = MainProgPath + "CorvantaFiles";
    VLogFile = MainProgPath + "TarvoLog.log";
    OSXPOL = false;
    OSVIOG = false;
}

QString TarvoDatabaseFile()
{
    return MainProgPath + "Data/TARVODB.GDB";
}

TDmdTarvoData::TDmdTarvoData(QObject *parent)
    : QObject(parent), m_connection("tarvo-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    DmdTarvoData = this;
}

TDmdTarvoData::~TDmdTarvoData()
{
    // Work still open at the end of the session is kept.
    if (TarvoLogIsOpen() || TarvoLogFileExists())
        TarvoLogEndSession();
    TarvoLogClose();
    disconnect();
    if (DmdTarvoData == this)
        DmdTarvoData = nullptr;
}

TDmdTarvoData::StartResult TDmdTarvoData::DataModuleCreate()
{
    InitProgramPaths();
    TarvoLogStartSession();

    const QString dbFile = TarvoDatabaseFile();
    if (!QFileInfo::exists(dbFile)) {
        ErrorMessage(nullptr, "TARVOID Database not found! Please contact CORVANTA ASSOCIATION " +
                                  QString(Corvanta::SupportPhone));
        TarvoLogWriteLn("TARVOID Database not found");
        return StartResult::DatabaseMissing;
    }
    QSqlError error;
    const bool ok = connectTo(dbFile, &error);
    if (!ok && DatabaseHeldByAnotherProcess(error)) {
        // Said plainly rather than with the engine's lock text.
        static const char *const inUse = QT_TRANSLATE_NOOP(
            "TDmdTarvoData", "The TARVOID Database is in use by another program (tarvoid-cli "
                             "or another copy of TarvoID). Close it and start TarvoID again.");
        ErrorMessage(nullptr, QCoreApplication::translate("TDmdTarvoData", inUse));
        TarvoLogError(QString::fromUtf8(inUse), error.text().trimmed());
        return StartResult::NotConnected;
    }
    if (!ok && error.type() != QSqlError::NoError) {
        const QString msg = "Problems trying to CONNECT DATABASE on Win32_NT Operating System.";
        ErrorMessage(nullptr, msg + "\n" + ContactCorvanta() + "\n" + error.text().trimmed());
        TarvoLogError(msg, error.text().trimmed());
        return StartResult::NotConnected;
    }
    if (!connected()) {
        ErrorMessage(nullptr, "NO CONNECTION WITH DATABASE WAS ESTABLISHED...!");
        return StartResult::NotConnected;
    }
    return StartResult::Connected;
}

bool DatabaseHeldByAnotherProcess(const QSqlError &error)
{
    // The engine refuses a second process with an I/O error on the file's lock.
    const QString text = error.databaseText() + '\n' + error.driverText();
    return text.contains(u"already opened", Qt::CaseInsensitive) ||
           (text.contains(u"I/O error", Qt::CaseInsensitive) && text.contains(u"lock", Qt::CaseInsensitive));
}

bool TDmdTarvoData::connectTo(const QString &path, QSqlError *error)
{
    disconnect();
    QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", m_connection);
    db.setDatabaseName(path); // no host: the embedded engine opens the file itself
    db.setUserName("SYSDBA");
    db.setPassword("masterkey");
    db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
    m_path = path;
    if (!db.open()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    return true;
}

void TDmdTarvoData::disconnect()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            if (m_inTransaction)
                db.commit();
            db.close();
        }
    }
    m_inTransaction = false;
    QSqlDatabase::removeDatabase(m_connection);
}

bool TDmdTarvoData::connected() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase TDmdTarvoData::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void TDmdTarvoData::ensureTransaction()
{
    if (m_inTransaction || !connected())
        return;
    m_inTransaction = database().transaction();
}

QSqlQuery TDmdTarvoData::newQuery()
{
    ensureTransaction();
    return QSqlQuery(database());
}

bool TDmdTarvoData::hardCommit()
{
    if (!m_inTransaction)
        return true;
    m_inTransaction = false;
    return database().commit();
}

void TDmdTarvoData::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    database().rollback();
}

bool TDmdTarvoData::execSql(const QString &sql, const QVariantMap &values, QSqlError *error)
{
    QSqlQuery q = newQuery();
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError();
        return false;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(":" + it.key(), it.value());
    if (!q.exec()) {
        if (error)
            *error = q.lastError();
        return false;
    }
    return true;
}
