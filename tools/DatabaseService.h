#pragma once
// The engine's backup and restore services behind one interface. The embedded service runs
// the engine inside this process over libfbclient (service manager "service_mgr", no server);
// a shared server would answer the same calls through its own service manager.

#include "core/DatabaseLocation.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct TServiceRun {
    bool ServiceOk = false;     // the service started and ended without an error of its own
    QString ErrorText;          // the engine's text when it reported an error
    QStringList Lines;          // every progress line the service returned, in order
    bool AskedForInput = false; // the service asked for input (the next volume of a backup cut short)
    // Whether the output tells of an error ("ERROR: Backup incomplete" comes with a success
    // status from the engine), or the service asked for input.
    bool OutputTellsError() const;
    bool Ok() const { return ServiceOk && !OutputTellsError(); }
};

// Each progress line as it arrives.
using TServiceLine = std::function<void(const QString &line)>;

class TDatabaseService {
public:
    virtual ~TDatabaseService() = default;
    // Backs the database file up into backupFile (which the service creates).
    virtual TServiceRun Backup(const QString &database, const QString &backupFile,
                               const TServiceLine &line) = 0;
    // Restores backupFile into a new database file target (never replacing an existing file),
    // pages of 4096 bytes filled completely, 3000 page buffers.
    virtual TServiceRun Restore(const QString &backupFile, const QString &target,
                                const TServiceLine &line) = 0;
};

// The embedded engine's services.
class TEmbeddedService : public TDatabaseService {
public:
    TServiceRun Backup(const QString &database, const QString &backupFile, const TServiceLine &line) override;
    TServiceRun Restore(const QString &backupFile, const QString &target, const TServiceLine &line) override;
};

// A database server's service manager ("host[/port]:service_mgr", the location's user and
// password). Database and backup paths are the server's own: the server reads and writes them.
class TServerService : public TDatabaseService {
public:
    explicit TServerService(const TDatabaseLocation &Location) : m_location(Location) {}
    TServiceRun Backup(const QString &database, const QString &backupFile, const TServiceLine &line) override;
    TServiceRun Restore(const QString &backupFile, const QString &target, const TServiceLine &line) override;
    // Restores backupFile over target: the server drops the database first, which it refuses
    // while any connection to it is open (nothing is changed then; ReplaceRefusedInUse tells).
    TServiceRun Replace(const QString &backupFile, const QString &target, const TServiceLine &line);
    static bool ReplaceRefusedInUse(const TServiceRun &Run);
    // Drops the database at path on the server; false with the engine's text otherwise.
    bool Drop(const QString &path, QString &error);

private:
    QByteArray Manager() const;
    TDatabaseLocation m_location;
};

// The service the tools use (the embedded one unless another is installed).
TDatabaseService &DatabaseService();
void SetDatabaseService(std::unique_ptr<TDatabaseService> service);
