#include "answer_stream.h"

#include "ai_error_text.h"
#include "gemini_refusal.h"
#include "reminder_tool.h"
#include "sse_parser.h"

namespace {

// The pieces one event adds: its text, then a proposal for each call of the reminder tool.
QList<AnswerPiece> piecesOf(SseEvent &event)
{
    QList<AnswerPiece> pieces;
    if (!event.text.isEmpty())
        pieces.append(AnswerPiece(std::move(event.text)));
    for (ToolCall &call : event.functionCalls) {
        if (ReminderTool::isCalled(call))
            pieces.append(AnswerPiece::proposal(std::move(call.arguments)));
    }
    return pieces;
}

// Why an answer without text or proposal has neither, as far as its events said.
struct MissingAnswer
{
    bool hadAnswer = false;
    QString finishReason;
    QString blockReason;

    void note(const SseEvent &event, const QList<AnswerPiece> &pieces)
    {
        hadAnswer = hadAnswer || !pieces.isEmpty();
        if (!event.finishReason.isEmpty())
            finishReason = event.finishReason;
        if (!event.blockReason.isEmpty())
            blockReason = event.blockReason;
    }
};

} // namespace

QCoro::AsyncGenerator<AnswerPiece> readAnswer(std::unique_ptr<HttpExchange> exchange, bool *toolsRefused)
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
                if (toolsRefused && GeminiRefusal::refusesTools(exchange->outcome())) {
                    *toolsRefused = true;
                    co_return;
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
                // Named, not a temporary the loop keeps: GCC 12 frees such temporaries
                // of a coroutine too early.
                QList<AnswerPiece> pieces = piecesOf(*event);
                missing.note(*event, pieces);
                for (AnswerPiece &piece : pieces)
                    co_yield piece;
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
    if (!failure && !missing.hadAnswer)
        failure = AiErrorText::noAnswer(missing.finishReason, missing.blockReason);
    if (failure) {
        AnswerPiece last(std::move(*failure));
        co_yield last;
    }
}
