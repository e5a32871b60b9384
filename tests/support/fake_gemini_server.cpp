#include "fake_gemini_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

QByteArray FakeGeminiServer::Request::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers)
        if (key == name)
            return value;
    return {};
}

bool FakeGeminiServer::Request::hasHeader(QByteArrayView name) const
{
    for (const auto &header : headers)
        if (header.first == name)
            return true;
    return false;
}

FakeGeminiServer::FakeGeminiServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeGeminiServer::onNewConnection);
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("fake Gemini server cannot listen: %s", qPrintable(m_server.errorString()));
}

FakeGeminiServer::~FakeGeminiServer()
{
    // Closing a socket reports its disconnection: not to us, half torn down.
    const auto sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

QString FakeGeminiServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QByteArray FakeGeminiServer::event(const QString &text)
{
    // Shaped like the service's own events, metadata included.
    const QJsonObject part{{QStringLiteral("text"), text}};
    const QJsonObject content{{QStringLiteral("parts"), QJsonArray{part}}, {QStringLiteral("role"), QStringLiteral("model")}};
    const QJsonObject candidate{{QStringLiteral("content"), content}, {QStringLiteral("index"), 0}};
    const QJsonObject usage{{QStringLiteral("promptTokenCount"), 93}, {QStringLiteral("totalTokenCount"), 104}};
    const QJsonObject payload{{QStringLiteral("candidates"), QJsonArray{candidate}},
                              {QStringLiteral("usageMetadata"), usage},
                              {QStringLiteral("modelVersion"), QStringLiteral("gemini-2.5-flash")}};
    return "data: " + QJsonDocument(payload).toJson(QJsonDocument::Compact) + "\r\n\r\n";
}

QList<FakeGeminiServer::Step> FakeGeminiServer::split(const QByteArray &body, const QList<qsizetype> &cuts)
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

void FakeGeminiServer::resume()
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

void FakeGeminiServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
            emit connectionClosed();
        });
    }
}

void FakeGeminiServer::onReadyRead(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    Connection &connection = *found;
    connection.received += socket->readAll();
    if (connection.nextStep >= 0)
        return; // one request per connection; anything more is ignored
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
    if (connection.received.size() < headEnd + 4 + contentLength)
        return;
    request.body = connection.received.mid(headEnd + 4, contentLength);
    m_requests.append(request);
    connection.reply = m_reply;
    connection.nextStep = 0;
    emit requestReceived();
    answer(socket);
}

void FakeGeminiServer::answer(QTcpSocket *socket)
{
    const Reply &reply = m_connections[socket].reply;
    if (reply.silent)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n" +
                  "Content-Type: " + reply.contentType + "\r\n" +
                  "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    runSteps(socket);
}

void FakeGeminiServer::runSteps(QTcpSocket *socket)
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
    connection.nextStep = steps.size() + 1;
    socket->write("0\r\n\r\n");
    socket->disconnectFromHost();
}
