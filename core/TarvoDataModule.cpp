#include "TarvoDataModule.h"
#include "DatabaseCopies.h"
#include "DatabaseInUse.h"
#include "ProgramFolder.h"
#include "platform/EngineLockFolder.h"

#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QUuid>

#include <atomic>
#include <cstdarg>
#include <ibase.h>
#include <vector>

namespace {
// The transaction parameters of server mode, or none (the engine's defaults) for the embedded file.
std::atomic<bool> ServerTransactions{false};
std::atomic<int> LockTimeoutSeconds{10};
// The next transaction the driver starts is a snapshot (a save that must not overwrite a row
// another program changed after the snapshot began).
std::atomic<bool> NextIsSnapshot{false};
} // namespace

int DatabaseLockTimeout()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TARVOID_LOCK_TIMEOUT", &ok);
    return ok && seconds > 0 ? seconds : 10;
}

// Qt's driver starts every transaction with the engine's defaults (a snapshot that waits without
// end). On a shared server a transaction must see others' commits and must not hang on a row
// another program holds, so the driver's call is answered here (the executable exports this
// symbol, which the driver's library then binds to) with read committed and a lock time-out.
// Transactions that bring their own parameters, and the embedded mode, pass through unchanged.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS *Status, isc_tr_handle *Handle,
                                                              short Count, ...)
{
    struct TTeb {
        isc_db_handle *Database;
        int TpbLength;
        const char *Tpb;
    };
    std::vector<TTeb> tebs(Count > 0 ? size_t(Count) : 0);
    va_list args;
    va_start(args, Count);
    for (TTeb &t : tebs) {
        t.Database = va_arg(args, isc_db_handle *);
        t.TpbLength = va_arg(args, int);
        t.Tpb = va_arg(args, const char *);
    }
    va_end(args);
    const int timeout = LockTimeoutSeconds.load();
    const char server[] = {isc_tpb_version3,
                           isc_tpb_write,
                           isc_tpb_read_committed,
                           isc_tpb_rec_version,
                           isc_tpb_wait,
                           isc_tpb_lock_timeout,
                           4,
                           char(timeout & 0xff),
                           char((timeout >> 8) & 0xff),
                           char((timeout >> 16) & 0xff),
                           char((timeout >> 24) & 0xff)};
    const char snapshot[] = {isc_tpb_version3,
                             isc_tpb_write,
                             isc_tpb_concurrency,
                             isc_tpb_wait,
                             isc_tpb_lock_timeout,
                             4,
                             char(timeout & 0xff),
                             char((timeout >> 8) & 0xff),
                             char((timeout >> 16) & 0xff),
                             char((timeout >> 24) & 0xff)};
    const bool isSnapshot = NextIsSnapshot.exchange(false);
    if (ServerTransactions.load())
        for (TTeb &t : tebs)
            if (t.TpbLength == 0) {
                t.Tpb = isSnapshot ? snapshot : server;
                t.TpbLength = int(isSnapshot ? sizeof snapshot : sizeof server);
            }
    return isc_start_multiple(Status, Handle, Count, tebs.data());
}

QString ContactCorvanta()
{
    return (IsSpanish() ? QStringLiteral("Por favor contactar CORVANTA ASSOCIATION ")
                        : QStringLiteral("Please contact CORVANTA ASSOCIATION ")) +
           Corvanta::SupportPhone;
}

void InitProgramPaths()
{
    const TProgramFolder folder =
        FindProgramFolder(qEnvironmentVariable("TARVOID_HOME"), QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString problem;
    if (!folder.Template.isEmpty())
        MakeProgramFolder(folder.Path, folder.Template, &problem);
    SetProgramFolderProblem(problem);
    UseOwnEngineLockFolder();
    MainProgPath = folder.Path;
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
    : QObject(parent), m_connection("tarvo-" + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_lockConnection(m_connection + "-locks")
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

    const TDatabaseLocation location = ReadDatabaseLocation();
    if (location.Server) {
        // A server that cannot be used is said as any failed connection; never the local file.
        QSqlError error;
        if (location.Error.isEmpty())
            connectTo(location, &error);
        else
            error = QSqlError(location.Error, location.Error, QSqlError::ConnectionError);
        if (!connected()) {
            const QString msg = "Problems trying to CONNECT DATABASE on Win32_NT Operating System.";
            const QString text =
                location.Error.isEmpty() ? location.Text() + "\n" + error.text().trimmed() : location.Error;
            ErrorMessage(nullptr, msg + "\n" + ContactCorvanta() + "\n" + text);
            TarvoLogError(msg, text);
            return StartResult::NotConnected;
        }
        TarvoLogWriteLn("Database server: " + location.Text());
        return StartResult::Connected;
    }

    const QString dbFile = TarvoDatabaseFile();
    // A database lost by an interrupted restore of an earlier version comes back from its copy.
    PutBackMissingDatabase(dbFile);
    if (!QFileInfo::exists(dbFile)) {
        // A user's folder that could not be made from the installed template says why.
        const QString problem = ProgramFolderProblem();
        ErrorMessage(nullptr, "TARVOID Database not found! Please contact CORVANTA ASSOCIATION " +
                                  QString(Corvanta::SupportPhone) +
                                  (problem.isEmpty() ? QString() : "\n" + problem));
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
    TDatabaseLocation embedded;
    embedded.Path = path;
    return connectTo(embedded, error);
}

bool TDmdTarvoData::connectTo(const TDatabaseLocation &location, QSqlError *error)
{
    disconnect();
    m_location = location;
    ServerTransactions = location.Server;
    LockTimeoutSeconds = DatabaseLockTimeout();
    if (location.Server) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", m_connection);
        db.setHostName(location.Host);
        if (location.Port > 0)
            db.setPort(location.Port);
        db.setDatabaseName(location.Path);
        db.setUserName(location.User);
        db.setPassword(location.Password);
        db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
        m_path = location.Text();
        if (!db.open()) {
            if (error)
                *error = db.lastError();
            return false;
        }
        return true;
    }
    const QString &path = location.Path;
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

bool TDmdTarvoData::holdLock(const QString &Key, QSqlError *error)
{
    if (!m_location.Server)
        return true;
    if (!QSqlDatabase::contains(m_lockConnection)) {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(m_connection, m_lockConnection);
        if (!db.open()) {
            if (error)
                *error = db.lastError();
            QSqlDatabase::removeDatabase(m_lockConnection);
            return false;
        }
    }
    QSqlDatabase db = QSqlDatabase::database(m_lockConnection, false);
    QSqlQuery q(db);
    // The table is made by the start-up checks (never here, in the middle of a run).
    // The row exists once; a second insert (here or elsewhere) fails harmlessly.
    q.prepare("Insert Into TARVO_LOCKS (FLOCKKEY) Values (:K)");
    q.bindValue(":K", Key);
    q.exec();
    // The lock itself: the row taken in a transaction that stays open until releaseLocks().
    if (!m_locking) {
        if (!db.transaction()) {
            if (error)
                *error = db.lastError();
            return false;
        }
        m_locking = true;
    }
    QSqlQuery lock(db);
    lock.prepare("Select FLOCKKEY From TARVO_LOCKS Where FLOCKKEY = :K With Lock");
    lock.bindValue(":K", Key);
    if (!lock.exec() || !lock.next()) {
        if (error)
            *error = lock.lastError();
        return false;
    }
    return true;
}

void TDmdTarvoData::releaseLocks()
{
    if (!QSqlDatabase::contains(m_lockConnection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_lockConnection, false);
        if (db.isOpen()) {
            if (m_locking)
                db.rollback();
            db.close();
        }
    }
    m_locking = false;
    QSqlDatabase::removeDatabase(m_lockConnection);
}

void TDmdTarvoData::disconnect()
{
    releaseLocks();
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

bool TDmdTarvoData::startSnapshot()
{
    if (!hardCommit() || !connected())
        return false;
    NextIsSnapshot = m_location.Server;
    ensureTransaction();
    NextIsSnapshot = false;
    return m_inTransaction;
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
