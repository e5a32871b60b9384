#include "http_exchange.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QThread>

namespace {

// Cookies would tie one request to the next; the API needs none.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

QPointer<QNetworkAccessManager> sharedManager;

// QNetworkAccessManager may only be used from the thread it was made on, and the
// client runs on the UI thread alone. The manager goes while the application is
// still whole: its open TLS connections need it to close.
QNetworkAccessManager &manager()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    if (!sharedManager) {
        sharedManager = new QNetworkAccessManager;
        sharedManager->setCookieJar(new NoCookies(sharedManager));
        qAddPostRoutine([] { delete sharedManager; });
    }
    return *sharedManager;
}

// An HTTP status outside 2xx is reported as an error of its own (content,
// protocol or server error) once the body has arrived whole; anything in the
// network or proxy ranges, or a broken protocol, means it was cut short.
bool arrivedWhole(const QNetworkReply &reply)
{
    const auto error = reply.error();
    return reply.isFinished() &&
           (error == QNetworkReply::NoError ||
            (error > QNetworkReply::UnknownProxyError && error != QNetworkReply::ProtocolFailure));
}

} // namespace

void ReplyActivity::await_suspend(std::coroutine_handle<> awaiting)
{
    auto wake = [this, awaiting] {
        disconnect();
        awaiting.resume();
    };
    m_readyRead = QObject::connect(m_reply, &QIODevice::readyRead, m_reply, wake);
    m_finished = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, wake);
}

void ReplyActivity::disconnect()
{
    QObject::disconnect(m_readyRead);
    QObject::disconnect(m_finished);
}

HttpExchange::HttpExchange(QNetworkRequest request, const QByteArray &body,
                           std::chrono::milliseconds receiveTimeout)
    : m_receiveTimeout(receiveTimeout)
{
    send(request, &body);
}

HttpExchange::HttpExchange(QNetworkRequest request, std::chrono::milliseconds receiveTimeout)
    : m_receiveTimeout(receiveTimeout)
{
    send(request, nullptr);
}

void HttpExchange::send(QNetworkRequest &request, const QByteArray *body)
{
    request.setTransferTimeout(int(m_receiveTimeout.count()));
    m_reply = body ? manager().post(request, *body) : manager().get(request);
}

HttpExchange::~HttpExchange()
{
    if (!m_reply)
        return;
    // A bad status is already on its way to an error of its own, which an abort
    // would report a second time; deleting the reply below closes its connection.
    const auto code = status();
    const bool badStatus = code && !isSuccessStatus(*code);
    if (!m_reply->isFinished() && m_reply->error() == QNetworkReply::NoError && !badStatus) {
        m_cancelled = true;
        m_reply->abort();
    }
    // We may be inside one of the reply's own signals (a consumer that stops
    // right after a piece), so the reply goes once that returns. An unfinished
    // reply closes its connection then; a finished one has left it for the next.
    m_reply->deleteLater();
}

bool HttpExchange::gatherBody(qsizetype limit)
{
    if (m_gatheredTooMuch)
        return false;
    m_gathered += takeReceived();
    if (m_gathered.size() > limit) {
        m_gathered.clear();
        m_gatheredTooMuch = true;
        return false;
    }
    return !isFinished();
}

QCoro::Task<HttpOutcome> HttpExchange::gatheredOutcome(qsizetype limit)
{
    while (gatherBody(limit))
        co_await activity();
    co_return outcome();
}

std::optional<int> HttpExchange::status() const
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    return status.toInt();
}

HttpOutcome HttpExchange::outcome() const
{
    HttpOutcome outcome;
    outcome.errorMessage = m_reply->errorString();
    const auto code = status();
    if (code && !isSuccessStatus(*code)) {
        outcome.kind = HttpOutcome::Kind::BadStatus;
        outcome.status = *code;
        outcome.statusMessage =
            QString::fromUtf8(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        if (!m_gatheredTooMuch && arrivedWhole(*m_reply))
            outcome.body = m_gathered;
        return outcome;
    }
    const auto error = m_reply->error();
    if (error == QNetworkReply::NoError && code) {
        outcome.kind = HttpOutcome::Kind::Success;
        outcome.status = *code;
        outcome.errorMessage.clear();
        if (!m_gatheredTooMuch)
            outcome.body = m_gathered;
    } else if ((error == QNetworkReply::OperationCanceledError && !m_cancelled) ||
               error == QNetworkReply::TimeoutError) {
        outcome.kind = HttpOutcome::Kind::TimedOut;
        outcome.errorMessage =
            QStringLiteral("No response within %1 s").arg(double(m_receiveTimeout.count()) / 1000.0);
    }
    return outcome;
}
