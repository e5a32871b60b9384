#pragma once

#include "stand_in_http_server.h"

#include <QJsonValue>
#include <QStringList>

// A stand-in for an OpenAI-compatible server (Ollama, llama-server, LM Studio,
// vLLM, OpenRouter, OpenAI), speaking their wire format: GET /v1/models lists
// the models, POST /v1/chat/completions streams the answer as chunked
// text/event-stream, and every other path is 404. Like those servers, it
// refuses a request without the key it was told to require, and a chat request
// that is not JSON, carries no messages, or names no model or one it does not
// have, whatever the script says. A chat request it does not refuse gets the
// scripted reply (a short streamed answer unless set); the model list is
// scripted only while a reply is queued.
class FakeOpenAiServer : public StandInHttpServer
{
    Q_OBJECT

public:
    // Listens on `port`, 0 for a free one.
    explicit FakeOpenAiServer(Transport transport = Transport::Plain, quint16 port = 0);

    // "http://127.0.0.1:<port>/v1" (https for TLS): the base a user types.
    QString baseUrl() const { return origin() + QStringLiteral("/v1"); }

    // The models it lists and answers for (some Ollama models unless set).
    void setModels(QStringList models) { m_models = std::move(models); }
    const QStringList &models() const { return m_models; }
    // Every request must then carry "Authorization: Bearer <key>"; an empty key
    // (the default) lets any request through, as a local server does.
    void requireKey(QString key) { m_key = std::move(key); }
    // A chat request that offers tools is then refused with `status` and
    // `message`, as Ollama refuses them for a model without tool support (400)
    // and llama-server without --jinja (500); by default tools are ignored, as
    // servers whose model will not call them do.
    void refuseTools(int status, QString message) { m_toolRefusal = {status, std::move(message)}; }

    // One event each, "data: {…}" and a blank line, shaped as the servers send them.
    static QByteArray roleChunk(); // the first: the role, and empty content
    static QByteArray contentChunk(const QString &text);
    static QByteArray nullContentChunk(); // "content": null
    // Thinking, in the field the server puts it in ("reasoning" for Ollama).
    static QByteArray reasoningChunk(const QString &text,
                                     const QString &field = QStringLiteral("reasoning_content"));
    static QByteArray finishChunk(const QString &reason = QStringLiteral("stop"));
    static QByteArray usageChunk();                 // no choices, only the token counts
    static QByteArray done();                       // "data: [DONE]"
    static QByteArray comment(const QString &text); // ": text", as OpenRouter keeps a stream alive
    // The error object some servers send in place of a chunk when a stream fails.
    static QByteArray errorEvent(const QString &message, const QJsonValue &code = QJsonValue::Null);
    // A piece of one tool call; only a call's first chunk carries its id and name.
    static QByteArray toolCallChunk(int index, const QString &id, const QString &name,
                                    const QString &argumentsFragment);

    // A whole streamed answer: role, one chunk per piece, finish, usage, [DONE].
    static Reply answer(const QStringList &pieces);
    // An answer in two pieces, the second held until resume(): an answer still streaming.
    static Reply answerHeldAfter(const QString &first, const QString &rest);

protected:
    // Lists the models, and refuses what the servers refuse.
    std::optional<Reply> replyFor(const Request &request) override;

private:
    std::optional<Reply> refusalOfChat(const QByteArray &body) const;
    Reply modelList() const;

    QStringList m_models;
    QString m_key;
    std::optional<std::pair<int, QString>> m_toolRefusal;
};
