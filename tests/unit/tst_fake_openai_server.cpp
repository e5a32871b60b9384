// The stand-in OpenAI-compatible server: the client's tests trust it to refuse
// what real servers refuse and to stream events of the servers' own shape.
#include "fake_openai_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace Qt::StringLiterals;
using S = FakeOpenAiServer;

namespace {

// What a reply amounts to, in one line: a stream by its text, the model list by
// its names, an error object by its type, code and message, anything else as is.
QString summary(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray type = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray body = reply.readAll();
    QString text;
    // In a stream, each "data: " line adds its choices[0].delta.content; a chunk without content
    // adds an empty string, and "data: [DONE]" adds " [DONE]".
    if (type == "text/event-stream") {
        text = u"stream: "_s;
        for (const QByteArray &event : body.split('\n')) {
            if (event == "data: [DONE]")
                text += u" [DONE]"_s;
            else if (event.startsWith("data: "))
                text += QJsonDocument::fromJson(event.mid(6))[u"choices"_s][0][u"delta"_s][u"content"_s]
                            .toString();
        }
    } else if (const QJsonObject json = QJsonDocument::fromJson(body).object(); json.contains(u"error"_s)) {
        const QJsonObject error = json[u"error"_s].toObject();
        // contains only checks that the key is there, so a null param or code passes, but a
        // missing one turns the summary into this complaint and the row fails.
        if (!error.contains(u"param"_s) || !error.contains(u"code"_s))
            return u"error object without param or code: "_s + QString::fromUtf8(body);
        // A code that is not a string prints as nothing, hence the bare slash in
        // "invalid_request_error/: ...".
        text = u"%1/%2: %3"_s.arg(error[u"type"_s].toString(), error[u"code"_s].toString(),
                                  error[u"message"_s].toString());
    } else if (json[u"object"_s].toString() == u"list"_s) {
        QStringList ids;
        for (const QJsonValue &model : json[u"data"_s].toArray())
            ids.append(model[u"id"_s].toString() + u'/' + model[u"object"_s].toString());
        text = u"models: "_s + ids.join(u", "_s);
    } else {
        // Anything else shows its content type and body, e.g. "text/plain: 404 page not found".
        text = QString::fromUtf8(type + ": " + body);
    }
    // The HTTP status comes first, e.g. "404 text/plain: 404 page not found".
    return QString::number(status) + u' ' + text;
}

// A streamed chat for llama3.2:3b, a model the server lists when none are set, so by default it is
// answered.
const QByteArray chat =
    R"({"model":"llama3.2:3b","stream":true,"messages":[{"role":"user","content":"Hi"}]})";

} // namespace

class TestFakeOpenAiServer : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;

    // Sends one request with any method, waits up to ten seconds for it to finish and returns its
    // summary, or "no reply" if it never finishes.
    QString exchange(FakeOpenAiServer &server, const QByteArray &method, const QString &path,
                     const QByteArray &authorization = {}, const QByteArray &body = {})
    {
        QNetworkRequest request(QUrl(server.origin() + path));
        request.setRawHeader("Content-Type", "application/json");
        // The Authorization header is sent only when it is not empty, which is how the "key not
        // sent" rows leave it out.
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        // The unique_ptr deletes the reply when exchange returns, on either path.
        std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, body));
        // finished can only come once the event loop runs, which wait does, so a spy made after
        // the send still catches it.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(10000))
            return u"no reply"_s;
        return summary(*reply);
    }

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("requiredKey");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        // The text the server streams for the chat request when nothing is queued.
        const QString answer = u"200 stream: Hi! I'm right here. [DONE]"_s;
        const QString notJson =
            u"400 invalid_request_error/: We could not parse the JSON body of your request. (HINT: This "
            u"likely "
            u"means you aren't using your HTTP library correctly. The OpenAI API expects a JSON payload, but "
            u"what was sent was not valid JSON.)"_s;
        // The same refusal serves for missing messages and for an empty list.
        const QString noMessages = u"400 invalid_request_error/: [] is too short - 'messages'"_s;
        const QString noModel = u"400 invalid_request_error/: model is required"_s;
        const QString models = u"200 models: llama3.2:3b/model, qwen2.5vl:7b/model"_s;
        const QString notFound = u"404 text/plain: 404 page not found"_s;
        const QString noKey =
            u"401 invalid_request_error/: You didn't provide an API key. You need to provide your API key in "
            u"an "
            u"Authorization header using Bearer auth (i.e. Authorization: Bearer YOUR_KEY), or as the basic "
            u"auth username and password. You can obtain an API key from "
            u"https://platform.openai.com/account/api-keys."_s;
        // The wrong key below differs only in its last character; the refusal masks it and keeps
        // the last four, "a606".
        const QString key = u"sk-test-4f1c9e27b8d3a605"_s;

        QTest::newRow("chat") << QByteArray("POST") << u"/v1/chat/completions"_s << QString() << QByteArray()
                              << chat << answer;
        // A body cut off mid-object is not JSON.
        QTest::newRow("not JSON") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                  << QByteArray() << QByteArray("{\"model\": \"llama3.2:3b\",") << notJson;
        // "[]" is valid JSON but not an object, and gets the same refusal as a body that does not
        // parse.
        QTest::newRow("JSON, not an object") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                             << QByteArray() << QByteArray("[]") << notJson;
        QTest::newRow("no model") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                  << QByteArray()
                                  << QByteArray(R"({"messages":[{"role":"user","content":"Hi"}]})")
                                  << noModel;
        // An empty model string is refused just like a missing one.
        QTest::newRow("empty model") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                     << QByteArray()
                                     << QByteArray(
                                            R"({"model":"","messages":[{"role":"user","content":"Hi"}]})")
                                     << noModel;
        QTest::newRow("no messages") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                     << QByteArray() << QByteArray(R"({"model":"llama3.2:3b"})")
                                     << noMessages;
        QTest::newRow("empty messages")
            << QByteArray("POST") << u"/v1/chat/completions"_s << QString() << QByteArray()
            << QByteArray(R"({"model":"llama3.2:3b","messages":[]})") << noMessages;
        // A model the server does not list gets a 404 api_error naming it.
        QTest::newRow("model it does not have")
            << QByteArray("POST") << u"/v1/chat/completions"_s << QString() << QByteArray()
            << QByteArray(R"({"model":"gpt-4o","messages":[{"role":"user","content":"Hi"}]})")
            << u"404 api_error/: model \"gpt-4o\" not found, try pulling it first"_s;
        QTest::newRow("key not sent")
            << QByteArray("POST") << u"/v1/chat/completions"_s << key << QByteArray() << chat << noKey;
        // "Bearer " with nothing after it counts as no key at all.
        QTest::newRow("key empty") << QByteArray("POST") << u"/v1/chat/completions"_s << key
                                   << QByteArray("Bearer ") << chat << noKey;
        QTest::newRow("key wrong")
            << QByteArray("POST") << u"/v1/chat/completions"_s << key
            << QByteArray("Bearer sk-test-4f1c9e27b8d3a606") << chat
            << u"401 invalid_request_error/invalid_api_key: Incorrect API key provided: "
               u"sk-*****************a606. You can find your API key at "
               u"https://platform.openai.com/account/api-keys."_s;
        QTest::newRow("key right") << QByteArray("POST") << u"/v1/chat/completions"_s << key
                                   << "Bearer " + key.toUtf8() << chat << answer;
        // When no key is required, an Authorization header is accepted and ignored.
        QTest::newRow("key not needed, sent") << QByteArray("POST") << u"/v1/chat/completions"_s << QString()
                                              << QByteArray("Bearer ollama") << chat << answer;
        QTest::newRow("models") << QByteArray("GET") << u"/v1/models"_s << QString() << QByteArray()
                                << QByteArray() << models;
        QTest::newRow("models, key not sent")
            << QByteArray("GET") << u"/v1/models"_s << key << QByteArray() << QByteArray() << noKey;
        QTest::newRow("models, key right") << QByteArray("GET") << u"/v1/models"_s << key
                                           << "Bearer " + key.toUtf8() << QByteArray() << models;
        // A path without /v1, or a known path with the wrong method, gets the plain-text 404.
        QTest::newRow("chat without /v1")
            << QByteArray("POST") << u"/chat/completions"_s << QString() << QByteArray() << chat << notFound;
        QTest::newRow("chat fetched") << QByteArray("GET") << u"/v1/chat/completions"_s << QString()
                                      << QByteArray() << QByteArray() << notFound;
        QTest::newRow("models posted")
            << QByteArray("POST") << u"/v1/models"_s << QString() << QByteArray() << chat << notFound;
    }

    void answers()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, requiredKey);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        FakeOpenAiServer server;
        // An empty requiredKey, as in the QString() rows, means no key is asked for.
        server.requireKey(requiredKey);
        QCOMPARE(exchange(server, method, path, authorization, body), expected);
    }

    // A refusal leaves the script for the next request it does not refuse; the
    // model list is scripted only while a reply is queued.
    void refusalsSpendNoScript()
    {
        FakeOpenAiServer server;
        // setModels replaces the list, so llama3.2:3b is no longer served.
        server.setModels({u"gemma3:4b"_s});
        // A 503 text/plain reply whose body is "busy", queued twice.
        const S::Reply unavailable{503, "Service Unavailable", "text/plain", false, {S::send("busy")}};
        server.queueReply(unavailable);
        server.queueReply(unavailable);
        const QByteArray servedModel = R"({"model":"gemma3:4b","messages":[{"role":"user","content":"Hi"}]})";
        // The chat for a model not served is refused with a 404, and both queued replies stay
        // queued.
        QCOMPARE(exchange(server, "POST", u"/v1/chat/completions"_s, {}, chat),
                 u"404 api_error/: model \"llama3.2:3b\" not found, try pulling it first"_s);
        // While a reply is queued, the model list takes it instead of answering.
        QCOMPARE(exchange(server, "GET", u"/v1/models"_s), u"503 text/plain: busy"_s);
        // A chat for a served model takes the second queued reply.
        QCOMPARE(exchange(server, "POST", u"/v1/chat/completions"_s, {}, servedModel),
                 u"503 text/plain: busy"_s);
        // With the queue empty, the model list answers with what setModels gave it.
        QCOMPARE(exchange(server, "GET", u"/v1/models"_s), u"200 models: gemma3:4b/model"_s);
    }

    void events_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QJsonObject>("expected"); // members of its payload

        // Builds the expected choices array: one choice at index 0 with the given delta, its
        // finish_reason null unless one is given.
        const auto choice = [](const QJsonObject &delta, const QJsonValue &finishReason = QJsonValue::Null) {
            return QJsonObject{{u"choices"_s, QJsonArray{QJsonObject{{u"index"_s, 0},
                                                                     {u"delta"_s, delta},
                                                                     {u"finish_reason"_s, finishReason}}}}};
        };
        // Every character JSON must escape, and text beyond ASCII.
        const QString awkward = u"\"quoted\" back\\slash\nnew\ttab\x01\x1f é 🐾 </script>"_s;

        // The first chunk of a stream gives the role and an empty content string.
        QTest::newRow("role") << S::roleChunk()
                              << choice({{u"role"_s, u"assistant"_s}, {u"content"_s, u""_s}});
        QTest::newRow("content") << S::contentChunk(awkward) << choice({{u"content"_s, awkward}});
        QTest::newRow("null content") << S::nullContentChunk() << choice({{u"content"_s, QJsonValue::Null}});
        QTest::newRow("reasoning") << S::reasoningChunk(awkward)
                                   << choice({{u"reasoning_content"_s, awkward}});
        // The second argument names the delta member: "reasoning" here, instead of
        // "reasoning_content".
        QTest::newRow("reasoning, Ollama")
            << S::reasoningChunk(u"Hmm"_s, u"reasoning"_s) << choice({{u"reasoning"_s, u"Hmm"_s}});
        // The finish chunk has an empty delta and carries the reason in finish_reason.
        QTest::newRow("finish") << S::finishChunk(u"length"_s) << choice({}, u"length"_s);
        // The usage chunk has an empty choices array and the token counts, 26 + 9 = 35.
        QTest::newRow("usage") << S::usageChunk()
                               << QJsonObject{{u"choices"_s, QJsonArray{}},
                                              {u"usage"_s, QJsonObject{{u"prompt_tokens"_s, 26},
                                                                       {u"completion_tokens"_s, 9},
                                                                       {u"total_tokens"_s, 35}}}};
        const QJsonObject firstCall{
            {u"index"_s, 1},
            {u"id"_s, u"call_7QbV"_s},
            {u"type"_s, u"function"_s},
            {u"function"_s, QJsonObject{{u"name"_s, u"set_reminder"_s}, {u"arguments"_s, u""_s}}}};
        // The first chunk of a tool call carries its index, id, type and name, with arguments as
        // an empty string.
        QTest::newRow("tool call, first") << S::toolCallChunk(1, u"call_7QbV"_s, u"set_reminder"_s, {})
                                          << choice({{u"tool_calls"_s, QJsonArray{firstCall}}});
        const QJsonObject laterCall{{u"index"_s, 1},
                                    {u"function"_s, QJsonObject{{u"arguments"_s, u"{\"at\": \"9:00"_s}}}};
        // Later chunks carry only the index and a piece of the arguments, which need not be whole
        // JSON on its own.
        QTest::newRow("tool call, later") << S::toolCallChunk(1, {}, {}, u"{\"at\": \"9:00"_s)
                                          << choice({{u"tool_calls"_s, QJsonArray{laterCall}}});
        // The error event sends its code as a number and param as null, under type api_error.
        QTest::newRow("error") << S::errorEvent(awkward, 500)
                               << QJsonObject{{u"error"_s, QJsonObject{{u"message"_s, awkward},
                                                                       {u"type"_s, u"api_error"_s},
                                                                       {u"param"_s, QJsonValue::Null},
                                                                       {u"code"_s, 500}}}};
    }

    // Each is one event whose payload has the documented members, and a chunk
    // carries what every chunk of a stream carries.
    void events()
    {
        QFETCH(QByteArray, event);
        QFETCH(QJsonObject, expected);
        // An event is one "data: " line ended by a blank line; no newline may come before those
        // last two, so the newline in awkward must come out escaped.
        QVERIFY(event.startsWith("data: "));
        QVERIFY(event.endsWith("\n\n"));
        QVERIFY2(!event.chopped(2).contains('\n'), event.constData());
        QJsonParseError error;
        // The payload after "data: " has to parse without error.
        const QJsonObject payload = QJsonDocument::fromJson(event.mid(6), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Only the listed members are compared, so a payload may carry more.
        for (auto member = expected.begin(); member != expected.end(); ++member)
            QCOMPARE(payload[member.key()], member.value());
        // The error event has no choices, so the chunk members are not checked for it.
        if (!payload.contains(u"choices"_s))
            return;
        QVERIFY(payload[u"id"_s].toString().startsWith(u"chatcmpl-"_s));
        QCOMPARE(payload[u"object"_s].toString(), u"chat.completion.chunk"_s);
        // created must be a JSON number, which QJsonValue reports as a double.
        QVERIFY(payload[u"created"_s].isDouble());
        QVERIFY(!payload[u"model"_s].toString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFakeOpenAiServer)
#include "tst_fake_openai_server.moc"
