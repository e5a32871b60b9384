#include "stand_in_http_server.h"

#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

QByteArray StandInHttpServer::Request::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers)
        if (key == name)
            return value;
    return {};
}

bool StandInHttpServer::Request::hasHeader(QByteArrayView name) const
{
    for (const auto &header : headers)
        if (header.first == name)
            return true;
    return false;
}

QByteArray StandInHttpServer::Request::method() const
{
    return requestLine.left(requestLine.indexOf(' '));
}

QByteArray StandInHttpServer::Request::path() const
{
    const QByteArray target = requestLine.split(' ').value(1);
    return target.split('?').first();
}

namespace {

// A throwaway self-signed certificate for 127.0.0.1 (valid until 2126) and its
// key: good for nothing but being refused.
constexpr const char *selfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUN/qOAg/eJIWLU6D+2tgWWGt8KQ4wCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNzAyMTA1OFoYDzIxMjYxMTIz
MDIxMDU4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQ4cAJT4U938J9ETFmr6JUWcIW9ed2pO0CgKkYpDCJ716aX9V1pwMyT
CxxMRCx9izfeuge1tPdTD+IwpchlafNXo2QwYjAdBgNVHQ4EFgQUqhrd56cP6rS8
Ag43U7PLmzUieaEwHwYDVR0jBBgwFoAUqhrd56cP6rS8Ag43U7PLmzUieaEwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCxL3rJ95+QIRFgphQbjnsv97SkXmk9shcyER2OACokuQIgcDrsxNTSIa/9E4h8
Ba8H8D6fhSL3X79EjfhWM4+1PDU=
-----END CERTIFICATE-----
)";
constexpr const char *selfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgB2usghdmJaMPmaNK
kew3Tfj1C7TXXr/xD/CRXz1nJc2hRANCAAQ4cAJT4U938J9ETFmr6JUWcIW9ed2p
O0CgKkYpDCJ716aX9V1pwMyTCxxMRCx9izfeuge1tPdTD+IwpchlafNX
-----END PRIVATE KEY-----
)";

std::unique_ptr<QTcpServer> makeServer(StandInHttpServer::Transport transport)
{
    if (transport == StandInHttpServer::Transport::Plain)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(selfSignedCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(selfSignedKey), QSsl::Ec));
    server->setSslConfiguration(tls);
    return server;
}

} // namespace

StandInHttpServer::StandInHttpServer(Transport transport, quint16 port) : m_server(makeServer(transport))
{
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &StandInHttpServer::onNewConnection);
    if (!m_server->listen(QHostAddress::LocalHost, port))
        qFatal("stand-in server cannot listen on port %u: %s", unsigned(port),
               qPrintable(m_server->errorString()));
}

StandInHttpServer::~StandInHttpServer()
{
    // Closing a socket reports its disconnection: not to us, half torn down.
    const auto sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

QString StandInHttpServer::origin() const
{
    const bool tls = qobject_cast<QSslServer *>(m_server.get()) != nullptr;
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls ? QLatin1String("https") : QLatin1String("http"))
        .arg(m_server->serverPort());
}

QList<StandInHttpServer::Step> StandInHttpServer::split(const QByteArray &body, const QList<qsizetype> &cuts)
{
    QList<Step> steps;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        steps.append(send(body.mid(from, cut - from)));
        from = cut;
    }
    steps.append(send(body.mid(from)));
    return steps;
}

void StandInHttpServer::resume()
{
    const auto sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        Connection &connection = m_connections[socket];
        if (connection.nextStep >= 0 && connection.nextStep < connection.reply.steps.size() &&
            connection.reply.steps[connection.nextStep].kind == Step::Kind::Pause) {
            ++connection.nextStep;
            runSteps(socket);
        }
    }
}

std::optional<StandInHttpServer::Reply> StandInHttpServer::replyFor(const Request &)
{
    return std::nullopt;
}

void StandInHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_accepted;
        // Each Send goes out at once: on a reused connection Nagle's algorithm
        // would hold a chunk back for the client's delayed acknowledgement.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
            emit connectionClosed();
        });
    }
}

void StandInHttpServer::onReadyRead(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    found->received += socket->readAll();
    takeRequest(socket);
}

void StandInHttpServer::takeRequest(QTcpSocket *socket)
{
    Connection &connection = m_connections[socket];
    if (connection.nextStep >= 0)
        return; // the next request waits until this one's reply is through
    const qsizetype headEnd = connection.received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = connection.received.left(headEnd).split('\n');
    request.requestLine = lines.first().trimmed();
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name == "content-length")
            contentLength = value.toLongLong();
    }
    const qsizetype requestEnd = headEnd + 4 + contentLength;
    if (connection.received.size() < requestEnd)
        return;
    request.body = connection.received.mid(headEnd + 4, contentLength);
    connection.received.remove(0, requestEnd);
    m_requests.append(request);
    if (auto own = replyFor(request))
        connection.reply = std::move(*own);
    else
        connection.reply = m_queued.isEmpty() ? m_reply : m_queued.takeFirst();
    connection.keepAlive = request.header("connection").toLower() != "close" && !connection.reply.closeAfter;
    connection.nextStep = 0;
    emit requestReceived();
    answer(socket);
}

void StandInHttpServer::answer(QTcpSocket *socket)
{
    const Reply &reply = m_connections[socket].reply;
    if (reply.silent)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n" +
                  "Content-Type: " + reply.contentType + "\r\n" +
                  (reply.location.isEmpty() ? QByteArray() : "Location: " + reply.location + "\r\n") +
                  "Transfer-Encoding: chunked\r\n");
    for (const auto &[name, value] : reply.headers)
        socket->write(name + ": " + value + "\r\n");
    if (reply.closeAfter)
        socket->write("Connection: close\r\n");
    socket->write("\r\n");
    runSteps(socket);
}

void StandInHttpServer::runSteps(QTcpSocket *socket)
{
    Connection &connection = m_connections[socket];
    const QList<Step> &steps = connection.reply.steps;
    for (; connection.nextStep < steps.size(); ++connection.nextStep) {
        const Step &step = steps[connection.nextStep];
        switch (step.kind) {
        case Step::Kind::Pause:
            return;
        case Step::Kind::Close:
            connection.nextStep = steps.size() + 1;
            socket->disconnectFromHost();
            return;
        case Step::Kind::Send:
            if (step.bytes.isEmpty())
                break; // an empty chunk would end the body
            socket->write(QByteArray::number(step.bytes.size(), 16) + "\r\n" + step.bytes + "\r\n");
            socket->flush();
            emit chunkSent();
            break;
        }
    }
    socket->write("0\r\n\r\n");
    if (!connection.keepAlive) {
        connection.nextStep = steps.size() + 1;
        socket->disconnectFromHost();
        return;
    }
    // Persistent, like a real service: the connection waits for the next request.
    connection.nextStep = -1;
    takeRequest(socket);
}
