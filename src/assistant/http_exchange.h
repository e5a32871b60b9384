#pragma once

#include <QCoroTask>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <chrono>
#include <coroutine>
#include <optional>

// How an HTTP exchange ended, in the terms the user-facing texts need.
struct HttpOutcome
{
    enum class Kind
    {
        Success,        // a 2xx answer arrived whole
        BadStatus,      // the server answered with a status outside 2xx
        TimedOut,       // nothing arrived within the receive timeout
        TransportError, // no usable answer: refused, reset, cut short, bad address…
    };

    Kind kind = Kind::TransportError;
    int status = 0;        // Success and BadStatus
    QString statusMessage; // BadStatus: the reason phrase, possibly empty
    QString errorMessage;  // the network layer's own words, for every kind but Success
    QByteArray body;       // Success and BadStatus: the whole body, when it was gathered and arrived whole
};

// Wakes the awaiting coroutine at the reply's next sign of life: bytes to read or
// its end. Safe to drop while suspended: the destructor disconnects, so a stream
// cancelled by its consumer is never resumed from a later signal.
class ReplyActivity
{
public:
    explicit ReplyActivity(QNetworkReply *reply) : m_reply(reply) {}
    // Movable only before it is awaited (the compiler may move the operand of co_await).
    ReplyActivity(ReplyActivity &&other) noexcept : m_reply(other.m_reply) {}
    ReplyActivity &operator=(ReplyActivity &&) = delete;
    ~ReplyActivity() { disconnect(); }

    bool await_ready() const noexcept { return m_reply->bytesAvailable() > 0 || m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() noexcept {}

private:
    void disconnect();

    QNetworkReply *m_reply;
    QMetaObject::Connection m_readyRead;
    QMetaObject::Connection m_finished;
};

// One POST (or GET) on the process's one network access manager, so a request reuses the
// connection (and its DNS, TCP and TLS set-up) an earlier one left open. Nothing
// else carries over: no cookie is kept, and no credentials are ever given. Only
// the UI thread may make exchanges. Dropping the exchange cancels whatever is
// still under way, and only that.
class HttpExchange
{
public:
    // The most of a body gatherBody() keeps.
    static constexpr qsizetype maxGatheredBody = 64 * 1024;

    // Sends at once. `receiveTimeout` bounds the wait for the answer to begin and
    // every silence between two chunks of it; a long answer may take as long as it needs.
    HttpExchange(QNetworkRequest request, const QByteArray &body, std::chrono::milliseconds receiveTimeout);
    // A GET instead.
    HttpExchange(QNetworkRequest request, std::chrono::milliseconds receiveTimeout);
    HttpExchange(const HttpExchange &) = delete;
    HttpExchange &operator=(const HttpExchange &) = delete;
    ~HttpExchange();

    QNetworkReply &reply() const { return *m_reply; }
    // The body bytes received and not yet taken (none once the reply was closed).
    QByteArray takeReceived() const { return m_reply->isOpen() ? m_reply->readAll() : QByteArray(); }
    // Takes the body bytes received into the gathered body. True while more is
    // worth awaiting; false once the reply has finished, or the body has grown
    // beyond `limit` (it is then dropped and never read further).
    bool gatherBody(qsizetype limit = maxGatheredBody);
    // Gathers the rest of the body (up to `limit`) as it arrives, then gives the
    // outcome, which holds that body when it arrived whole. Awaited at once: the
    // exchange must outlive it.
    QCoro::Task<HttpOutcome> gatheredOutcome(qsizetype limit = maxGatheredBody);
    ReplyActivity activity() const { return ReplyActivity(m_reply); }

    // The status, once the head of the answer has arrived.
    std::optional<int> status() const;
    bool isFinished() const { return m_reply->isFinished(); }

    // Meaningful once finished, or as soon as status() is outside 2xx.
    HttpOutcome outcome() const;

    static bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

private:
    void send(QNetworkRequest &request, const QByteArray *body);

    // Gone only when the manager went at the application's end, before this exchange.
    QPointer<QNetworkReply> m_reply;
    std::chrono::milliseconds m_receiveTimeout;
    QByteArray m_gathered;
    bool m_gatheredTooMuch = false;
    // The transfer timeout reports itself exactly like abort(); only this flag
    // tells a cancel of ours from a timeout.
    bool m_cancelled = false;
};
