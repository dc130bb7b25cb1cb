#pragma once
// A fresh temporary program folder per test: Data/TARVODB.GDB copied from the delivered
// one, CorvantaFiles/ and Archive/, with TARVOID_HOME pointing at it.

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

class TDmdTarvoData;

class TempProgramFolder {
public:
    // withDatabase false leaves Data/ empty (the missing-database case).
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();
    QString path() const; // with a trailing '/'
    QString file(const QString &relative) const { return path() + relative; }
    // Connects a data module to the copy without the start-up banner or splash.
    TDmdTarvoData *connect();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TDmdTarvoData> m_data;
};

// The delivered database built by the project.
QString DeliveredDatabase();
// Reads a whole file.
QByteArray ReadAll(const QString &path);
// Runs one statement with its values through the data module and commits; false (with a
// warning naming the statement) when it fails.
bool ExecCommitted(const QString &sql, const QVariantMap &values = {});
// Closes every visible top-level window and deletes what closing scheduled.
void CloseTopLevelWindows();
// A complete pending Herdbook heifer of account, entered by hand, with changes to its columns;
// committed.
bool AddCompleteApplication(const QString &account, int mngmtId, const QVariantMap &changes = {});
