#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <memory>
#include <optional>

class QTcpSocket;

// A stand-in for the Gemini REST API on 127.0.0.1 (a free port), speaking the
// real wire format: HTTP/1.1 with persistent connections, the answer as chunked
// text/event-stream. Each request gets the scripted reply: chunks sent as
// written (so a test chooses where the body is cut), pauses held until
// resume(), a connection closed in the middle. Like the service, it refuses a
// request with a part that carries no data (an empty text, say) with 400
// INVALID_ARGUMENT whatever the script says. It records what every request
// carried and counts the connections it accepted.
class FakeGeminiServer : public QObject
{
    Q_OBJECT

public:
    struct Step
    {
        enum class Kind
        {
            Send,
            Pause,
            Close
        };
        Kind kind = Kind::Send;
        QByteArray bytes; // Send: one chunk of the body, as one chunk on the wire
    };

    struct Reply
    {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray contentType = "text/event-stream";
        bool silent = false; // read the request, never answer
        QList<Step> steps;
        QByteArray location = {};                              // sent as the Location header, for redirects
        QList<std::pair<QByteArray, QByteArray>> headers = {}; // any further header lines
        bool closeAfter = false; // "Connection: close" and the connection ends with the reply
    };

    struct Request
    {
        QByteArray requestLine;                           // "POST /path?query HTTP/1.1"
        QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case
        QByteArray body;

        QByteArray header(QByteArrayView name) const;
        bool hasHeader(QByteArrayView name) const;
    };

    enum class Transport
    {
        Plain,
        SelfSignedTls, // HTTPS with a certificate no client may trust
    };

    explicit FakeGeminiServer(Transport transport = Transport::Plain);
    ~FakeGeminiServer() override;

    // "http://127.0.0.1:<port>" (https for TLS), for PAWLET_GEMINI_BASE_URL.
    QString baseUrl() const;

    // The reply to every request, after any queued ones.
    void setReply(Reply reply) { m_reply = std::move(reply); }
    // A reply for the next request only; queued ones go first, in order.
    void queueReply(Reply reply) { m_queued.append(std::move(reply)); }
    const QList<Request> &requests() const { return m_requests; }
    int openConnections() const { return int(m_connections.size()); }
    int acceptedConnections() const { return m_accepted; }

    // Continues every reply held at a Pause.
    void resume();

    // Building blocks for replies.
    static Step send(QByteArray bytes) { return {Step::Kind::Send, std::move(bytes)}; }
    static Step pause() { return {Step::Kind::Pause, {}}; }
    static Step close() { return {Step::Kind::Close, {}}; }
    // One event as the service sends it: "data: {candidates…}" and a blank line.
    static QByteArray event(const QString &text);
    // An event whose candidate has one part per text (none: no content at all),
    // and a finish reason when one is given.
    static QByteArray candidateEvent(const QStringList &partTexts, const QString &finishReason = {});
    // The one event of an answer to a prompt the service refused to answer.
    static QByteArray blockedPromptEvent(const QString &blockReason);
    // An answer in two pieces, the second held until resume(): an answer still streaming.
    static Reply answerHeldAfter(const QString &first, const QString &rest);
    // `body` cut at the given byte offsets, each piece one Send.
    static QList<Step> split(const QByteArray &body, const QList<qsizetype> &cuts);
    // The service's 400 reply to a request whose `contents` hold a part without
    // data, listing each such part; nothing for any other request.
    static std::optional<Reply> refusalOf(const QByteArray &requestBody);

signals:
    void requestReceived();
    void chunkSent();
    void connectionClosed();

private:
    struct Connection
    {
        QByteArray received;
        qsizetype nextStep = -1; // -1: request still coming in
        bool keepAlive = true;   // false once the client asked to close after this request
        Reply reply;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    // Takes the next request off the connection once it has arrived whole.
    void takeRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket);
    void runSteps(QTcpSocket *socket);

    std::unique_ptr<QTcpServer> m_server;
    Reply m_reply;
    QList<Reply> m_queued;
    QList<Request> m_requests;
    QHash<QTcpSocket *, Connection> m_connections;
    int m_accepted = 0;
};
