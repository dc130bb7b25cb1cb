#pragma once
// One running copy per program folder: a lock file in the runtime folder plus a local
// server. A second start asks the first copy to come forward, then ends without a trace.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: anything that tells program folders apart (the program folder itself).
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy; false when another copy runs (it has been told to
    // come forward).
    bool acquire();

Q_SIGNALS:
    void showRequested(); // another start asked this copy to come forward

private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

// Brings a window forward: restores it when minimised, else raises and activates it.
class QWidget;
void ShowCurrentApplication(QWidget *window);
