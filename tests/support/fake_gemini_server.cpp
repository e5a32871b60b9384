#include "fake_gemini_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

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

std::unique_ptr<QTcpServer> makeServer(FakeGeminiServer::Transport transport)
{
    if (transport == FakeGeminiServer::Transport::Plain)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(selfSignedCertificate)));
    tls.setPrivateKey(QSslKey(QByteArray(selfSignedKey), QSsl::Ec));
    server->setSslConfiguration(tls);
    return server;
}

} // namespace

FakeGeminiServer::FakeGeminiServer(Transport transport) : m_server(makeServer(transport))
{
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &FakeGeminiServer::onNewConnection);
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("fake Gemini server cannot listen: %s", qPrintable(m_server->errorString()));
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
    const bool tls = qobject_cast<QSslServer *>(m_server.get()) != nullptr;
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(tls ? QLatin1String("https") : QLatin1String("http"))
        .arg(m_server->serverPort());
}

namespace {

// Shaped like the service's own events, metadata included.
QByteArray dataEvent(QJsonObject payload)
{
    payload.insert(QStringLiteral("usageMetadata"), QJsonObject{{QStringLiteral("promptTokenCount"), 93},
                                                                {QStringLiteral("totalTokenCount"), 104}});
    payload.insert(QStringLiteral("modelVersion"), QStringLiteral("gemini-2.5-flash"));
    return "data: " + QJsonDocument(payload).toJson(QJsonDocument::Compact) + "\r\n\r\n";
}

} // namespace

QByteArray FakeGeminiServer::event(const QString &text)
{
    return candidateEvent({text});
}

QByteArray FakeGeminiServer::candidateEvent(const QStringList &partTexts, const QString &finishReason)
{
    QJsonObject candidate{{QStringLiteral("index"), 0}};
    if (!partTexts.isEmpty()) {
        QJsonArray parts;
        for (const QString &text : partTexts)
            parts.append(QJsonObject{{QStringLiteral("text"), text}});
        candidate.insert(
            QStringLiteral("content"),
            QJsonObject{{QStringLiteral("parts"), parts}, {QStringLiteral("role"), QStringLiteral("model")}});
    }
    if (!finishReason.isEmpty())
        candidate.insert(QStringLiteral("finishReason"), finishReason);
    return dataEvent({{QStringLiteral("candidates"), QJsonArray{candidate}}});
}

QByteArray FakeGeminiServer::blockedPromptEvent(const QString &blockReason)
{
    return dataEvent(
        {{QStringLiteral("promptFeedback"), QJsonObject{{QStringLiteral("blockReason"), blockReason}}}});
}

FakeGeminiServer::Reply FakeGeminiServer::answerHeldAfter(const QString &first, const QString &rest)
{
    Reply reply;
    reply.steps = {send(event(first)), pause(), send(event(rest))};
    return reply;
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

namespace {

// True when the part sets a member of its `data` oneof (spelt either way the service accepts).
bool hasData(const QJsonObject &part)
{
    static const QStringList members{u"text"_s,
                                     u"inlineData"_s,
                                     u"inline_data"_s,
                                     u"fileData"_s,
                                     u"file_data"_s,
                                     u"functionCall"_s,
                                     u"function_call"_s,
                                     u"functionResponse"_s,
                                     u"function_response"_s,
                                     u"executableCode"_s,
                                     u"executable_code"_s,
                                     u"codeExecutionResult"_s,
                                     u"code_execution_result"_s};
    for (const QString &member : members) {
        const QJsonValue value = part.value(member);
        // An empty string is the field's default, which counts as not set.
        const bool unset =
            value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
        if (!unset)
            return true;
    }
    return false;
}

} // namespace

std::optional<FakeGeminiServer::Reply> FakeGeminiServer::refusalOf(const QByteArray &requestBody)
{
    const QJsonArray contents = QJsonDocument::fromJson(requestBody).object().value(u"contents"_s).toArray();
    QString message;
    for (qsizetype turn = 0; turn < contents.size(); ++turn) {
        const QJsonArray parts = contents[turn].toObject().value(u"parts"_s).toArray();
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (!hasData(parts[part].toObject()))
                message += u"* GenerateContentRequest.contents[%1].parts[%2].data: "_s.arg(turn).arg(part) +
                           u"required oneof field 'data' must have one initialized field\n"_s;
        }
    }
    if (message.isEmpty())
        return std::nullopt;
    const QJsonObject error{{u"code"_s, 400}, {u"message"_s, message}, {u"status"_s, u"INVALID_ARGUMENT"_s}};
    return Reply{400,
                 "Bad Request",
                 "application/json; charset=UTF-8",
                 false,
                 {send(QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson())}};
}

void FakeGeminiServer::onNewConnection()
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

void FakeGeminiServer::onReadyRead(QTcpSocket *socket)
{
    const auto found = m_connections.find(socket);
    if (found == m_connections.end())
        return;
    found->received += socket->readAll();
    takeRequest(socket);
}

void FakeGeminiServer::takeRequest(QTcpSocket *socket)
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
    // Refused before any script is spent, so the reply meant for a valid request stays next.
    if (auto refusal = refusalOf(request.body))
        connection.reply = std::move(*refusal);
    else
        connection.reply = m_queued.isEmpty() ? m_reply : m_queued.takeFirst();
    connection.keepAlive = request.header("connection").toLower() != "close" && !connection.reply.closeAfter;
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
                  (reply.location.isEmpty() ? QByteArray() : "Location: " + reply.location + "\r\n") +
                  "Transfer-Encoding: chunked\r\n");
    for (const auto &[name, value] : reply.headers)
        socket->write(name + ": " + value + "\r\n");
    if (reply.closeAfter)
        socket->write("Connection: close\r\n");
    socket->write("\r\n");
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
    socket->write("0\r\n\r\n");
    if (!connection.keepAlive) {
        connection.nextStep = steps.size() + 1;
        socket->disconnectFromHost();
        return;
    }
    // Persistent, like the service: the connection waits for the next request.
    connection.nextStep = -1;
    takeRequest(socket);
}
