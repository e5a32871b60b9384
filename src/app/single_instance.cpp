#include "single_instance.h"

#include <QCoroLocalSocket>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray showCommand = QByteArrayLiteral("show\n");
const QByteArray quitCommand = QByteArrayLiteral("quit\n");
} // namespace

QString SingleInstance::serverName(const QString &key)
{
    const QString name =
        QStringLiteral("pawlet-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
#ifdef Q_OS_UNIX
    // A bare name would be a socket in /tmp, where any local user can listen
    // first and make every start of ours think Pawlet already runs. The runtime
    // folder belongs to this user alone (Qt refuses one that does not).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QLatin1Char('/') + name;
    // No usable runtime folder: beside the database, which is this user's too.
    return QFileInfo(key).absolutePath() + QLatin1Char('/') + name;
#else
    // Windows pipes: UserAccessOption limits the pipe to this user.
    return name;
#endif
}

SingleInstance::SingleInstance(const QString &key, QObject *parent) : QObject(parent), m_name(serverName(key))
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server.nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                const QByteArray command = client->readAll();
                if (command.contains(quitCommand)) {
                    // The connection closes as the process ends: that is the answer.
                    emit quitRequested();
                    return;
                }
                if (command.contains(showCommand))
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

QCoro::Task<SingleInstance::QuitAnswer>
SingleInstance::askRunningInstanceToQuit(std::chrono::milliseconds timeout)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.state() != QLocalSocket::ConnectedState)
        co_return QuitAnswer::NotRunning;
    socket.write(quitCommand);
    socket.flush();
    const bool ended = co_await qCoro(socket).waitForDisconnected(timeout);
    co_return ended ? QuitAnswer::Ended : QuitAnswer::StillRunning;
}

bool SingleInstance::listen(bool replaceStale)
{
    // Only this user may talk to it.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (replaceStale)
        QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}
