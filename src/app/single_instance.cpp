#include "single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace {
const QByteArray showCommand = QByteArrayLiteral("show\n");
}

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent),
      m_name(QStringLiteral("pawlet-") +
             QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)))
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server.nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains(showCommand))
                    emit showRequested();
                client->disconnectFromServer();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::askRunningInstanceToShow()
{
    // A local socket connects, or fails, at once: nothing here waits on the network.
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(showCommand);
    socket.flush();
    return true;
}

bool SingleInstance::listen(bool replaceStale)
{
    // Only this user may talk to it.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (replaceStale)
        QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}
