/*
 * The key is hashed into a short name that the lock file and the local server share. acquire is
 * called once at start: the copy that gets the lock also listens on the server, while a copy that
 * fails sends "show" to the holder and reports false. Each incoming "show" message surfaces as
 * showRequested.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    // Sixteen hex digits of the SHA-1 keep the name short and free of path characters, whatever
    // text the key holds.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    m_name = "tarvoid-" + QString::fromLatin1(hash);
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::acquire()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    m_lock = std::make_unique<QLockFile>(dir + "/" + m_name + ".lock");
    m_lock->setStaleLockTime(0); // a lock whose process has died is stale at once
    if (!m_lock->tryLock(100)) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(1000)) {
            socket.write("show\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
        return false;
    }
    // Removes a server name left behind by a copy that ended without closing it, which would
    // otherwise make listen fail.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->listen(m_name);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().startsWith("show"))
                    Q_EMIT showRequested();
                peer->deleteLater();
            });
        }
    });
    return true;
}

void ShowCurrentApplication(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
