#pragma once
// The data module: owns the program's one database connection and its one transaction.
// Statements start the transaction implicitly (newQuery); code that writes ends its work
// with hardCommit(). Values are always bound, never pasted into SQL text.

#include "DatabaseLocation.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

class TDmdTarvoData : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Connected, NotConnected, DatabaseMissing };

    explicit TDmdTarvoData(QObject *parent = nullptr);
    ~TDmdTarvoData() override; // closing banner, log closed, disconnected

    // Start-up: paths, the activity log with its banner, the database file and the
    // connection. The start-up sequence runs the schema checks afterwards.
    StartResult DataModuleCreate();

    // Connects to a database file (tests and the restore use it directly).
    bool connectTo(const QString &path, QSqlError *error = nullptr);
    // Connects where Location says: the embedded file or a database server. On a server every
    // transaction reads committed data and waits for a locked row at most DatabaseLockTimeout()
    // seconds.
    bool connectTo(const TDatabaseLocation &Location, QSqlError *error = nullptr);
    // The database is on a server that other programs share.
    bool serverMode() const { return m_location.Server; }
    const TDatabaseLocation &location() const { return m_location; }
    void disconnect();
    bool connected() const;
    QString databasePath() const { return m_path; }

    // A statement on the one connection, inside the one transaction (started if needed).
    QSqlQuery newQuery();
    bool inTransaction() const { return m_inTransaction; }
    // Commits open work and starts the next transaction now; on a server it is a snapshot, so a
    // write to a row that another program changed after it began fails (update conflict) instead
    // of overwriting that change. Embedded: the usual transaction.
    bool startSnapshot();
    // Commits when a transaction is active.
    bool hardCommit();
    void rollback();

    // On a server: holds Key (a row of TARVO_LOCKS, a table the start-up checks make) on a connection of its
    // own until releaseLocks(), so that work spanning several commits (a submission) runs on one
    // computer at a time. Another program holding Key makes this wait up to the lock time-out
    // and return false. A program that dies loses its locks with its connection. Embedded: true
    // at once (one process opens the file).
    bool holdLock(const QString &Key, QSqlError *error = nullptr);
    void releaseLocks();

    // Runs one statement with its named values bound; on failure the error is returned
    // through error (if given) and the statement is left for the caller to report.
    bool execSql(const QString &sql, const QVariantMap &values = {}, QSqlError *error = nullptr);

    QSqlDatabase database() const;

private:
    void ensureTransaction();
    QString m_connection;
    QString m_lockConnection;
    bool m_locking = false; // the lock connection's transaction is open
    QString m_path;
    TDatabaseLocation m_location;
    bool m_inTransaction = false;
};

inline TDmdTarvoData *DmdTarvoData = nullptr;

// Seconds a write on a server waits for a row another program holds (10, or
// TARVOID_LOCK_TIMEOUT for tests).
int DatabaseLockTimeout();

// The database file below the program folder.
QString TarvoDatabaseFile();
// Sets MainProgPath (the program folder of ProgramFolder.h, made from the installed template on
// the first start) and the paths under it.
void InitProgramPaths();
