#include "fake_openai_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// What the events of one stream share, as Ollama sends them.
const QString streamId = u"chatcmpl-427"_s;
const QString streamModel = u"llama3.2:3b"_s;
constexpr qint64 created = 1735689600;

QByteArray dataEvent(const QJsonObject &payload)
{
    return "data: " + QJsonDocument(payload).toJson(QJsonDocument::Compact) + "\n\n";
}

QByteArray chunkEvent(const QJsonArray &choices, const QJsonObject &extra = {})
{
    QJsonObject chunk{
        {u"id"_s, streamId},       {u"object"_s, u"chat.completion.chunk"_s}, {u"created"_s, created},
        {u"model"_s, streamModel}, {u"system_fingerprint"_s, u"fp_ollama"_s}, {u"choices"_s, choices}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        chunk.insert(it.key(), it.value());
    return dataEvent(chunk);
}

QByteArray deltaEvent(const QJsonObject &delta, const QJsonValue &finishReason = QJsonValue::Null)
{
    return chunkEvent(
        QJsonArray{QJsonObject{{u"index"_s, 0}, {u"delta"_s, delta}, {u"finish_reason"_s, finishReason}}});
}

// The error object every one of these servers answers a refused request with.
QJsonObject errorObject(const QString &message, const QString &type,
                        const QJsonValue &code = QJsonValue::Null)
{
    return {{u"message"_s, message}, {u"type"_s, type}, {u"param"_s, QJsonValue::Null}, {u"code"_s, code}};
}

StandInHttpServer::Reply errorReply(int status, const QByteArray &reason, const QJsonObject &error)
{
    return {status,
            reason,
            "application/json",
            false,
            {StandInHttpServer::send(
                QJsonDocument(QJsonObject{{u"error"_s, error}}).toJson(QJsonDocument::Compact))}};
}

StandInHttpServer::Reply badRequest(const QString &message)
{
    return errorReply(400, "Bad Request", errorObject(message, u"invalid_request_error"_s));
}

// As OpenAI shows a key it does not know: its ends, the middle starred out.
QString masked(const QString &key)
{
    if (key.size() <= 8)
        return QString(key.size(), u'*');
    return key.left(3) + QString(key.size() - 7, u'*') + key.right(4);
}

std::optional<StandInHttpServer::Reply> refusalOfKey(const QByteArray &authorization, const QString &required)
{
    if (required.isEmpty())
        return std::nullopt;
    const QString given =
        authorization.startsWith("Bearer ") ? QString::fromUtf8(authorization.mid(7)) : QString();
    if (given == required)
        return std::nullopt;
    const QString message =
        given.isEmpty()
            ? u"You didn't provide an API key. You need to provide your API key in an Authorization header "
              u"using Bearer auth (i.e. Authorization: Bearer YOUR_KEY), or as the basic auth username and "
              u"password. You can obtain an API key from https://platform.openai.com/account/api-keys."_s
            : u"Incorrect API key provided: %1. You can find your API key at "
              u"https://platform.openai.com/account/api-keys."_s.arg(masked(given));
    return errorReply(401, "Unauthorized",
                      errorObject(message, u"invalid_request_error"_s,
                                  given.isEmpty() ? QJsonValue::Null : QJsonValue(u"invalid_api_key"_s)));
}

} // namespace

FakeOpenAiServer::FakeOpenAiServer(Transport transport, quint16 port)
    : StandInHttpServer(transport, port), m_models{u"llama3.2:3b"_s, u"qwen2.5vl:7b"_s}
{
    setReply(answer({u"Hi! "_s, u"I'm right here."_s}));
}

QByteArray FakeOpenAiServer::roleChunk()
{
    return deltaEvent({{u"role"_s, u"assistant"_s}, {u"content"_s, u""_s}});
}

QByteArray FakeOpenAiServer::contentChunk(const QString &text)
{
    return deltaEvent({{u"content"_s, text}});
}

QByteArray FakeOpenAiServer::nullContentChunk()
{
    return deltaEvent({{u"content"_s, QJsonValue::Null}});
}

QByteArray FakeOpenAiServer::reasoningChunk(const QString &text, const QString &field)
{
    return deltaEvent({{field, text}});
}

QByteArray FakeOpenAiServer::finishChunk(const QString &reason)
{
    return deltaEvent({}, reason);
}

QByteArray FakeOpenAiServer::usageChunk()
{
    return chunkEvent(
        {}, {{u"usage"_s,
              QJsonObject{{u"prompt_tokens"_s, 26}, {u"completion_tokens"_s, 9}, {u"total_tokens"_s, 35}}}});
}

QByteArray FakeOpenAiServer::done()
{
    return "data: [DONE]\n\n";
}

QByteArray FakeOpenAiServer::comment(const QString &text)
{
    return ": " + text.toUtf8() + "\n\n";
}

QByteArray FakeOpenAiServer::errorEvent(const QString &message, const QJsonValue &code)
{
    return dataEvent({{u"error"_s, errorObject(message, u"api_error"_s, code)}});
}

QByteArray FakeOpenAiServer::toolCallChunk(int index, const QString &id, const QString &name,
                                           const QString &argumentsFragment)
{
    QJsonObject call{{u"index"_s, index}};
    if (!id.isEmpty()) {
        call.insert(u"id"_s, id);
        call.insert(u"type"_s, u"function"_s);
    }
    QJsonObject function{{u"arguments"_s, argumentsFragment}};
    if (!name.isEmpty())
        function.insert(u"name"_s, name);
    call.insert(u"function"_s, function);
    return deltaEvent({{u"tool_calls"_s, QJsonArray{call}}});
}

FakeOpenAiServer::Reply FakeOpenAiServer::answer(const QStringList &pieces)
{
    Reply reply;
    reply.steps.append(send(roleChunk()));
    for (const QString &piece : pieces)
        reply.steps.append(send(contentChunk(piece)));
    reply.steps += {send(finishChunk()), send(usageChunk()), send(done())};
    return reply;
}

FakeOpenAiServer::Reply FakeOpenAiServer::answerHeldAfter(const QString &first, const QString &rest)
{
    Reply reply = answer({first, rest});
    reply.steps.insert(2, pause()); // after the role and the first piece
    return reply;
}

std::optional<FakeOpenAiServer::Reply> FakeOpenAiServer::replyFor(const Request &request)
{
    const bool listing = request.method() == "GET" && request.path() == "/v1/models";
    const bool chat = request.method() == "POST" && request.path() == "/v1/chat/completions";
    if (!listing && !chat)
        return Reply{404, "Not Found", "text/plain", false, {send("404 page not found")}};
    if (auto refusal = refusalOfKey(request.header("authorization"), m_key))
        return refusal;
    if (chat)
        return refusalOfChat(request.body);
    if (hasQueuedReply())
        return std::nullopt;
    return modelList();
}

std::optional<FakeOpenAiServer::Reply> FakeOpenAiServer::refusalOfChat(const QByteArray &body) const
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return badRequest(u"We could not parse the JSON body of your request. (HINT: This likely means you "
                          u"aren't using your HTTP library correctly. The OpenAI API expects a JSON payload, "
                          u"but what was sent was not valid JSON.)"_s);
    if (document[u"messages"_s].toArray().isEmpty())
        return badRequest(u"[] is too short - 'messages'"_s);
    const QString model = document[u"model"_s].toString();
    if (model.isEmpty())
        return badRequest(u"model is required"_s);
    if (!m_models.contains(model))
        return errorReply(
            404, "Not Found",
            errorObject(u"model \"%1\" not found, try pulling it first"_s.arg(model), u"api_error"_s));
    if (m_toolRefusal && document.object().contains(u"tools"_s)) {
        const auto [status, message] = *m_toolRefusal;
        return errorReply(status, status == 400 ? "Bad Request" : "Internal Server Error",
                          errorObject(message, status == 400 ? u"api_error"_s : u"server_error"_s));
    }
    return std::nullopt;
}

FakeOpenAiServer::Reply FakeOpenAiServer::modelList() const
{
    QJsonArray data;
    for (const QString &model : m_models)
        data.append(QJsonObject{{u"id"_s, model},
                                {u"object"_s, u"model"_s},
                                {u"created"_s, created},
                                {u"owned_by"_s, u"library"_s}});
    const QJsonObject list{{u"object"_s, u"list"_s}, {u"data"_s, data}};
    return {200, "OK", "application/json", false, {send(QJsonDocument(list).toJson(QJsonDocument::Compact))}};
}
