#include "http_exchange.h"

#include <QNetworkAccessManager>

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

HttpExchange::HttpExchange(QNetworkRequest request, const QByteArray &body, std::chrono::milliseconds receiveTimeout)
    : m_manager(new QNetworkAccessManager), m_receiveTimeout(receiveTimeout)
{
    request.setTransferTimeout(int(receiveTimeout.count()));
    m_reply = m_manager->post(request, body);
}

HttpExchange::~HttpExchange()
{
    // A bad status is already on its way to an error of its own, which an abort
    // would report a second time; deleting the reply below closes its connection.
    const auto code = status();
    const bool badStatus = code && !isSuccessStatus(*code);
    if (!m_reply->isFinished() && m_reply->error() == QNetworkReply::NoError && !badStatus) {
        m_cancelled = true;
        m_reply->abort();
    }
    // We may be inside one of the reply's own signals (a consumer that stops
    // right after a piece), so the reply and its manager go once that returns.
    m_manager->deleteLater();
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
        return outcome;
    }
    const auto error = m_reply->error();
    if (error == QNetworkReply::NoError && code) {
        outcome.kind = HttpOutcome::Kind::Success;
        outcome.status = *code;
        outcome.errorMessage.clear();
    } else if ((error == QNetworkReply::OperationCanceledError && !m_cancelled) ||
               error == QNetworkReply::TimeoutError) {
        outcome.kind = HttpOutcome::Kind::TimedOut;
        outcome.errorMessage = QStringLiteral("No response within %1 s").arg(double(m_receiveTimeout.count()) / 1000.0);
    }
    return outcome;
}
