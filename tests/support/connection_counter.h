#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// A listener on 127.0.0.1 that counts the connections it is given: the address
// a test plants where Pawlet must never fetch from.
class ConnectionCounter
{
public:
    ConnectionCounter()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { takePending(); });
    }

    bool listening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    // Connections so far, those the event loop has not yet announced included.
    int count()
    {
        if (m_server.waitForNewConnection(0))
            takePending();
        return m_count;
    }

private:
    void takePending()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_count;
            socket->close();
            socket->deleteLater();
        }
    }

    QTcpServer m_server;
    int m_count = 0;
};
