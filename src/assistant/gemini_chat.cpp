#include "gemini_chat.h"

#include "ai_error_text.h"
#include "ai_now.h"
#include "answer_stream.h"
#include "gemini_endpoint.h"
#include "request_key.h"
#include "tool_refusals.h"

QCoro::AsyncGenerator<AnswerPiece> GeminiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                          AiStreamOptions options, QString model)
{
    if (model.isEmpty())
        model = QLatin1String(GeminiEndpoint::defaultModel);
    if (!GeminiEndpoint::isModelId(model)) {
        // Named, not a temporary: the piece must outlive the suspension that hands it over.
        AnswerPiece only(AiErrorText::modelUnavailable(model));
        co_yield only;
        co_return;
    }
    const RequestKey key = co_await RequestKey::gemini();
    if (!key.keyringError.isEmpty())
        throw AiRequestError(key.keyringError);
    if (key.problem) {
        AnswerPiece only(*key.problem);
        co_yield only;
        co_return;
    }
    std::optional<QByteArray> screenshot;
    if (!imagePath.isEmpty())
        screenshot = readScreenshot(imagePath);
    const QString now = AiNow::textFor(options);
    const QString server = model + QLatin1String(" at Gemini");
    bool offerTools = !ToolRefusals::has(server);
    for (;;) {
        using Offer = ReminderTool::Offer;
        bool toolsRefused = false;
        auto exchange = std::make_unique<HttpExchange>(
            GeminiEndpoint::chatRequest(*key.value, model),
            GeminiBody::chat(history, screenshot, now, offerTools ? Offer::Made : Offer::Left),
            options.receiveTimeout);
        QCORO_FOREACH(AnswerPiece piece,
                      readAnswer(std::move(exchange), offerTools ? &toolsRefused : nullptr))
        {
            co_yield piece;
        }
        if (!toolsRefused)
            co_return;
        ToolRefusals::remember(server);
        offerTools = false;
    }
}
