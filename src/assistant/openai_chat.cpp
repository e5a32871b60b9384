#include "openai_chat.h"

#include "ai_error_text.h"
#include "ai_now.h"
#include "openai_answer_stream.h"
#include "openai_body.h"
#include "openai_endpoint.h"
#include "secure_key_storage.h"
#include "tool_refusals.h"

namespace {

// How ToolRefusals knows them: "llama3.2:3b at http://localhost:11434/v1".
QString serverAndModel(const QUrl &base, const QString &model)
{
    return model + QLatin1String(" at ") + base.toString();
}

// Why nothing can be asked of this address and model; nothing when both will do.
std::optional<QString> setupProblem(const QUrl &base, const QString &serverUrl, const QString &model)
{
    if (base.isEmpty())
        return serverUrl.trimmed().isEmpty() ? AiErrorText::noServerAddress()
                                             : AiErrorText::badServerAddress(serverUrl.trimmed());
    if (model.isEmpty())
        return AiErrorText::noModelChosen();
    return std::nullopt;
}

// Why this key cannot go to this address; nothing when it can, or when there is none.
std::optional<QString> keyProblem(const QUrl &base, const std::optional<QString> &key)
{
    if (!key)
        return std::nullopt;
    if (!SecureKeyStorage::isUsableApiKey(*key))
        return AiErrorText::unusableApiKey();
    if (!OpenAiEndpoint::mayCarryKey(base))
        return AiErrorText::keyNeedsEncryption();
    return std::nullopt;
}

} // namespace

QCoro::AsyncGenerator<AnswerPiece> OpenAiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                          AiStreamOptions options, QString serverUrl,
                                                          QString model)
{
    const QUrl base = OpenAiEndpoint::baseUrl(serverUrl);
    model = model.trimmed();
    std::optional<QString> problem = setupProblem(base, serverUrl, model);
    std::optional<QString> key;
    if (!problem) {
        auto stored = co_await SecureKeyStorage::getKey(AiProvider::OpenAiCompatible);
        if (stored.failed())
            throw AiRequestError(stored.error);
        if (stored.value && !stored.value->isEmpty())
            key = std::move(stored.value);
        problem = keyProblem(base, key);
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
    const auto timeout =
        OpenAiEndpoint::isLoopback(base) ? options.localReceiveTimeout : options.receiveTimeout;
    const QString now = AiNow::textFor(options);
    const QString server = serverAndModel(base, model);
    bool offerTools = !ToolRefusals::has(server);
    for (;;) {
        using Offer = ReminderTool::Offer;
        bool toolsRefused = false;
        auto exchange = std::make_unique<HttpExchange>(
            OpenAiEndpoint::chatRequest(base, key),
            OpenAiBody::chat(model, history, screenshot, now, offerTools ? Offer::Made : Offer::Left),
            timeout);
        QCORO_FOREACH(AnswerPiece piece, readServerAnswer(std::move(exchange), model, key.has_value(),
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
