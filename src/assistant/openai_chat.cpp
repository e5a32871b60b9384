/*
 * Runs one chat with an OpenAI-compatible server as an async generator. The address, model and key
 * are checked before any request is made. The body is then built and each piece from
 * readServerAnswer() is passed straight on to the caller. When that stream reports that the tools
 * were refused, ToolRefusals records this server and model, and the same request is sent again
 * without the tool; the record also applies to later chats.
 */
#include "openai_chat.h"

#include "ai_error_text.h"
#include "ai_now.h"
#include "openai_answer_stream.h"
#include "openai_body.h"
#include "openai_endpoint.h"
#include "request_key.h"
#include "tool_refusals.h"

namespace {

// How ToolRefusals knows them: "llama3.2:3b at http://localhost:11434/v1".
QString serverAndModel(const QUrl &base, const QString &model)
{
    return model + QLatin1String(" at ") + base.toString();
}

} // namespace

QCoro::AsyncGenerator<AnswerPiece> OpenAiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                          AiStreamOptions options, QString serverUrl,
                                                          QString model)
{
    const QUrl base = OpenAiEndpoint::baseUrl(serverUrl);
    model = model.trimmed();
    // Checks run in order: the address, then the model, and the key is read only when both of
    // those pass.
    std::optional<QString> problem = AiErrorText::forServerAddress(serverUrl);
    if (!problem && model.isEmpty())
        problem = AiErrorText::noModelChosen();
    RequestKey key;
    if (!problem) {
        key = co_await RequestKey::server(base);
        // A keyring failure is thrown, while every other problem becomes the single yielded piece.
        if (!key.keyringError.isEmpty())
            throw AiRequestError(key.keyringError);
        problem = key.problem;
    }
    if (problem) {
        // Named, not a temporary: the piece must outlive the suspension that hands it over.
        AnswerPiece only(std::move(*problem));
        co_yield only;
        co_return;
    }
    std::optional<QByteArray> screenshot;
    if (!imagePath.isEmpty())
        screenshot = readScreenshot(imagePath);
    // A server on this computer gets localReceiveTimeout; any other server gets receiveTimeout.
    const auto timeout =
        OpenAiEndpoint::isLoopback(base) ? options.localReceiveTimeout : options.receiveTimeout;
    const QString now = AiNow::textFor(options);
    const QString server = serverAndModel(base, model);
    bool offerTools = !ToolRefusals::has(server);
    for (;;) {
        using Offer = ReminderTool::Offer;
        bool toolsRefused = false;
        // Each round builds a new exchange, because the previous one was moved into
        // readServerAnswer() and ended with that stream.
        auto exchange = std::make_unique<HttpExchange>(
            OpenAiEndpoint::chatRequest(base, key.value),
            OpenAiBody::chat(model, history, screenshot, now, offerTools ? Offer::Made : Offer::Left),
            timeout);
        // toolsRefused is watched only while tools are offered. In the second round the pointer is
        // null, it cannot be set, and the loop returns.
        QCORO_FOREACH(AnswerPiece piece, readServerAnswer(std::move(exchange), model, key.value.has_value(),
                                                          offerTools ? &toolsRefused : nullptr))
        {
            co_yield piece;
        }
        if (!toolsRefused)
            co_return;
        ToolRefusals::remember(server);
        offerTools = false;
    }
}
