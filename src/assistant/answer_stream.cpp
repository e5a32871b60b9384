#include "answer_stream.h"

#include "ai_error_text.h"
#include "sse_parser.h"

QCoro::AsyncGenerator<QString> readAnswer(std::unique_ptr<HttpExchange> exchange)
{
    SseParser parser;
    std::optional<QString> failure;
    try {
        for (;;) {
            co_await exchange->activity();
            if (const auto status = exchange->status(); status && !HttpExchange::isSuccessStatus(*status)) {
                failure = AiErrorText::forOutcome(exchange->outcome());
                break;
            }
            parser.append(exchange->takeReceived());
            while (auto event = parser.next()) {
                if (event->kind == SseEvent::Kind::Done)
                    co_return;
                co_yield std::move(event->text);
            }
            if (exchange->isFinished()) {
                if (const HttpOutcome outcome = exchange->outcome(); outcome.kind != HttpOutcome::Kind::Success)
                    failure = AiErrorText::forOutcome(outcome);
                break;
            }
        }
    } catch (const std::exception &) {
        // Whatever else breaks while reading still ends as an answer the user can read.
        failure = AiErrorText::somethingWentWrong();
    }
    if (failure)
        co_yield std::move(*failure);
}
