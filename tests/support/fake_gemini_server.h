#pragma once

#include "stand_in_http_server.h"

#include <QJsonObject>
#include <QStringList>

// A stand-in for the Gemini REST API, speaking the real wire format: the answer
// as chunked text/event-stream on a persistent connection. Like the service, it
// refuses a request with a part that carries no data (an empty text, say) with
// 400 INVALID_ARGUMENT whatever the script says.
class FakeGeminiServer : public StandInHttpServer
{
    Q_OBJECT

public:
    explicit FakeGeminiServer(Transport transport = Transport::Plain) : StandInHttpServer(transport) {}

    // "http://127.0.0.1:<port>" (https for TLS), for PAWLET_GEMINI_BASE_URL.
    QString baseUrl() const { return origin(); }

    // One event as the service sends it: "data: {candidates…}" and a blank line.
    static QByteArray event(const QString &text);
    // An event whose candidate has one part per text (none: no content at all),
    // and a finish reason when one is given.
    static QByteArray candidateEvent(const QStringList &partTexts, const QString &finishReason = {});
    // An event whose candidate has a text part (none for an empty text), then a
    // functionCall part {name, args} with the args as given (a JSON object), as
    // the service answers when the model calls a declared function.
    static QByteArray functionCallEvent(const QString &name, const QJsonObject &args,
                                        const QString &textBefore = {});
    // The one event of an answer to a prompt the service refused to answer.
    static QByteArray blockedPromptEvent(const QString &blockReason);
    // An answer in two pieces, the second held until resume(): an answer still streaming.
    static Reply answerHeldAfter(const QString &first, const QString &rest);
    // The service's 400 reply to a request whose `contents` hold a part without
    // data, listing each such part; nothing for any other request.
    static std::optional<Reply> refusalOf(const QByteArray &requestBody);

    // A request that offers tools is then refused with 400 INVALID_ARGUMENT and
    // `message`, as the service refuses them for the Gemma models it serves.
    void refuseTools(QString message) { m_toolRefusal = std::move(message); }

protected:
    std::optional<Reply> replyFor(const Request &request) override;

private:
    std::optional<QString> m_toolRefusal;
};
