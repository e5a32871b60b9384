#include "fake_gemini_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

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

QByteArray FakeGeminiServer::functionCallEvent(const QString &name, const QJsonObject &args,
                                               const QString &textBefore)
{
    QJsonArray parts;
    if (!textBefore.isEmpty())
        parts.append(QJsonObject{{u"text"_s, textBefore}});
    // Recent models sign the part that carries their call.
    parts.append(QJsonObject{{u"functionCall"_s, QJsonObject{{u"name"_s, name}, {u"args"_s, args}}},
                             {u"thoughtSignature"_s, u"CiQB0e2Kb3"_s}});
    const QJsonObject candidate{{u"content"_s, QJsonObject{{u"parts"_s, parts}, {u"role"_s, u"model"_s}}},
                                {u"finishReason"_s, u"STOP"_s},
                                {u"index"_s, 0}};
    return dataEvent({{u"candidates"_s, QJsonArray{candidate}}});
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

std::optional<FakeGeminiServer::Reply> FakeGeminiServer::replyFor(const Request &request)
{
    if (auto refusal = refusalOf(request.body))
        return refusal;
    if (!m_toolRefusal || !QJsonDocument::fromJson(request.body).object().contains(u"tools"_s))
        return std::nullopt;
    const QJsonObject error{
        {u"code"_s, 400}, {u"message"_s, *m_toolRefusal}, {u"status"_s, u"INVALID_ARGUMENT"_s}};
    return Reply{400,
                 "Bad Request",
                 "application/json",
                 false,
                 {send(QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson(QJsonDocument::Compact))}};
}
