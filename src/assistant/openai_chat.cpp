#include "openai_chat.h"

#include "ai_error_text.h"
#include "openai_answer_stream.h"
#include "openai_body.h"
#include "openai_endpoint.h"
#include "secure_key_storage.h"

QCoro::AsyncGenerator<AnswerPiece> OpenAiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                          AiStreamOptions options, QString serverUrl,
                                                          QString model)
{
    const QUrl base = OpenAiEndpoint::baseUrl(serverUrl);
    if (base.isEmpty()) {
        co_yield AnswerPiece(serverUrl.trimmed().isEmpty()
                                 ? AiErrorText::noServerAddress()
                                 : AiErrorText::badServerAddress(serverUrl.trimmed()));
        co_return;
    }
    model = model.trimmed();
    if (model.isEmpty()) {
        co_yield AnswerPiece(AiErrorText::noModelChosen());
        co_return;
    }
    auto key = co_await SecureKeyStorage::getKey(AiProvider::OpenAiCompatible);
    if (key.failed())
        throw AiRequestError(key.error);
    if (key.value && key.value->isEmpty())
        key.value.reset();
    if (key.value && !SecureKeyStorage::isUsableApiKey(*key.value)) {
        co_yield AnswerPiece(AiErrorText::unusableApiKey());
        co_return;
    }
    if (key.value && !OpenAiEndpoint::mayCarryKey(base)) {
        co_yield AnswerPiece(AiErrorText::keyNeedsEncryption());
        co_return;
    }
    std::optional<QByteArray> screenshot;
    if (!imagePath.isEmpty())
        screenshot = readScreenshot(imagePath);
    const auto timeout =
        OpenAiEndpoint::isLoopback(base) ? options.localReceiveTimeout : options.receiveTimeout;
    auto exchange = std::make_unique<HttpExchange>(OpenAiEndpoint::chatRequest(base, key.value),
                                                   OpenAiBody::chat(model, history, screenshot), timeout);
    QCORO_FOREACH(AnswerPiece piece, readServerAnswer(std::move(exchange), model, key.value.has_value()))
    {
        co_yield std::move(piece);
    }
}
