#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <memory>
#include <optional>

class QTcpSocket;

// An HTTP/1.1 server on 127.0.0.1 that stands in for a web service in the
// tests: persistent connections, every body sent chunked. Each request gets the
// scripted reply: chunks sent as written (so a test chooses where the body is
// cut), pauses held until resume(), a connection closed in the middle. A
// subclass that knows the service answers what the service would answer
// whatever the script says (its refusals) through replyFor(). It records what
// every request carried and counts the connections it accepted.
class StandInHttpServer : public QObject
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
        QByteArray method() const; // "POST"
        QByteArray path() const;   // "/path", without the query
    };

    enum class Transport
    {
        Plain,
        SelfSignedTls, // HTTPS with a certificate no client may trust
    };

    // Listens on `port`, 0 for a free one.
    explicit StandInHttpServer(Transport transport = Transport::Plain, quint16 port = 0);
    ~StandInHttpServer() override;

    // "http://127.0.0.1:<port>" (https for TLS).
    QString origin() const;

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
    // `body` cut at the given byte offsets, each piece one Send.
    static QList<Step> split(const QByteArray &body, const QList<qsizetype> &cuts);

signals:
    void requestReceived();
    void chunkSent();
    void connectionClosed();

protected:
    // The service's own answer to `request`, given before any script is spent
    // (so the reply meant for the next valid request stays next); nothing to
    // let the script answer.
    virtual std::optional<Reply> replyFor(const Request &request);
    bool hasQueuedReply() const { return !m_queued.isEmpty(); }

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
