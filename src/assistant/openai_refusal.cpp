/*
 * Turns a failed exchange with an OpenAI-compatible server into the chat's error text. messageOf
 * pulls the server's own words from the JSON body, and saysModelMissing and refusesTools test
 * those same bounded, masked words. errorText checks timeouts and transport failures first, then
 * statuses, and reads the body last.
 */
#include "openai_refusal.h"

#include "ai_error_text.h"
#include "debug_log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Enough for any real message; a longer one is someone's HTML page.
constexpr qsizetype longestMessage = 300;

// A missing member, null, number or object gives an empty string, so the caller falls through to
// the next place a message may sit.
QString stringOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

QString OpenAiRefusal::messageOf(QByteArrayView body)
{
    // A body that is not JSON, or is not an object, gives an empty object, so every lookup below
    // is undefined and the message ends up empty.
    const QJsonObject root = QJsonDocument::fromJson(body.toByteArray()).object();
    const QJsonValue error = root.value(QLatin1String("error"));
    QString message =
        error.isObject() ? stringOf(error.toObject().value(QLatin1String("message"))) : stringOf(error);
    if (message.isEmpty())
        message = stringOf(root.value(QLatin1String("message")));
    if (message.isEmpty())
        message = stringOf(root.value(QLatin1String("detail")));
    message = message.simplified();
    // Cut at 300 UTF-16 units plus an ellipsis, so a 500-unit HTML page becomes 301 units.
    if (message.size() > longestMessage)
        message = message.left(longestMessage) + QChar(u'…');
    return DebugLog::redacted(message);
}

bool OpenAiRefusal::saysModelMissing(QByteArrayView body)
{
    const QJsonObject error =
        QJsonDocument::fromJson(body.toByteArray()).object().value(QLatin1String("error")).toObject();
    if (stringOf(error.value(QLatin1String("code"))) == QLatin1String("model_not_found"))
        return true;
    const QString message = messageOf(body).toLower();
    // Both parts must be there: "model llama3 not found" matches, but a bare "404 page not found"
    // does not.
    return message.contains(QLatin1String("model")) &&
           (message.contains(QLatin1String("not found")) ||
            message.contains(QLatin1String("does not exist")) ||
            message.contains(QLatin1String("not available")) || message.contains(QLatin1String("no such")));
}

bool OpenAiRefusal::refusesTools(const HttpOutcome &outcome)
{
    // Only these statuses are read as a tool refusal; a 401 or 404 whose message mentions tools is
    // handled as something else.
    const bool mayBeAboutTheRequest = outcome.status == 400 || outcome.status == 422 || outcome.status == 500;
    return outcome.kind == HttpOutcome::Kind::BadStatus && mayBeAboutTheRequest &&
           messageOf(outcome.body).contains(QLatin1String("tool"), Qt::CaseInsensitive);
}

QString OpenAiRefusal::errorText(const HttpOutcome &outcome, const QString &model, bool sentKey)
{
    using Kind = HttpOutcome::Kind;
    if (outcome.kind == Kind::TimedOut)
        return AiErrorText::timedOut();
    if (outcome.kind != Kind::BadStatus)
        return AiErrorText::unreachable();
    if (outcome.status == 401 || outcome.status == 403)
        return sentKey ? AiErrorText::invalidApiKey() : AiErrorText::serverWantsKey();
    if (outcome.status == 429)
        return AiErrorText::rateLimited();
    // A 404 in the server's JSON error shape comes from its chat endpoint, so it is
    // the model it lacks; a bare "404 page not found" means no chat lives there at all.
    if (saysModelMissing(outcome.body) || (outcome.status == 404 && !messageOf(outcome.body).isEmpty()))
        return AiErrorText::modelUnavailable(model);
    if (outcome.status == 404)
        return AiErrorText::noChatAtAddress();
    return AiErrorText::serverRefused(outcome.status, messageOf(outcome.body));
}
