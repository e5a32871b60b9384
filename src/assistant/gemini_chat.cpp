#include "gemini_chat.h"

#include "ai_error_text.h"
#include "answer_stream.h"
#include "gemini_endpoint.h"
#include "secure_key_storage.h"

QCoro::AsyncGenerator<QString> GeminiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                      AiStreamOptions options, QString model)
{
    if (model.isEmpty())
        model = QLatin1String(GeminiEndpoint::defaultModel);
    if (!GeminiEndpoint::isModelId(model)) {
        co_yield AiErrorText::modelUnavailable(model);
        co_return;
    }
    const auto key = co_await SecureKeyStorage::getApiKey();
    if (key.failed())
        throw AiRequestError(key.error);
    if (!key.value || key.value->isEmpty()) {
        co_yield AiErrorText::noApiKey();
        co_return;
    }
    if (!SecureKeyStorage::isUsableApiKey(*key.value)) {
        co_yield AiErrorText::unusableApiKey();
        co_return;
    }
    std::optional<QByteArray> screenshot;
    if (!imagePath.isEmpty())
        screenshot = readScreenshot(imagePath);
    auto exchange =
        std::make_unique<HttpExchange>(GeminiEndpoint::chatRequest(*key.value, model),
                                       GeminiBody::chat(history, screenshot), options.receiveTimeout);
    QCORO_FOREACH(QString piece, readAnswer(std::move(exchange)))
    {
        co_yield piece;
    }
}
