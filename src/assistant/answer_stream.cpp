#include "answer_stream.h"

#include "ai_error_text.h"
#include "gemini_refusal.h"
#include "sse_parser.h"

namespace {

// Why an answer without text has none, as far as its events said.
struct MissingAnswer
{
    bool hadText = false;
    QString finishReason;
    QString blockReason;

    void note(const SseEvent &event)
    {
        hadText = hadText || !event.text.isEmpty();
        if (!event.finishReason.isEmpty())
            finishReason = event.finishReason;
        if (!event.blockReason.isEmpty())
            blockReason = event.blockReason;
    }
};

} // namespace

QCoro::AsyncGenerator<QString> readAnswer(std::unique_ptr<HttpExchange> exchange)
{
    SseParser parser;
    MissingAnswer missing;
    std::optional<QString> failure;
    try {
        for (bool done = false; !done;) {
            co_await exchange->activity();
            if (const auto status = exchange->status(); status && !HttpExchange::isSuccessStatus(*status)) {
                if (GeminiRefusal::bodyMayTell(*status)) {
                    while (exchange->gatherBody())
                        co_await exchange->activity();
                }
                failure = AiErrorText::forOutcome(exchange->outcome());
                break;
            }
            parser.append(exchange->takeReceived());
            while (auto event = parser.next()) {
                if (event->kind == SseEvent::Kind::TooLarge)
                    failure = AiErrorText::eventTooLarge();
                if (event->kind != SseEvent::Kind::Piece) {
                    done = true;
                    break;
                }
                missing.note(*event);
                if (!event->text.isEmpty())
                    co_yield std::move(event->text);
            }
            if (!done && exchange->isFinished()) {
                if (const HttpOutcome outcome = exchange->outcome();
                    outcome.kind != HttpOutcome::Kind::Success)
                    failure = AiErrorText::forOutcome(outcome);
                break;
            }
        }
    } catch (const std::exception &) {
        // Whatever else breaks while reading still ends as an answer the user can read.
        failure = AiErrorText::somethingWentWrong();
    }
    if (!failure && !missing.hadText)
        failure = AiErrorText::noAnswer(missing.finishReason, missing.blockReason);
    if (failure)
        co_yield std::move(*failure);
}
