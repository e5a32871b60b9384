#include "openai_answer_stream.h"

#include "ai_error_text.h"
#include "openai_refusal.h"
#include "openai_stream_parser.h"
#include "reminder_tool.h"

#include <QMap>

namespace {

// What the events said so far, and what they add to the answer.
class AnswerProgress
{
public:
    // The pieces one event adds, thought first; sets the failure or the end it tells.
    QList<AnswerPiece> take(OpenAiStreamEvent &event)
    {
        QList<AnswerPiece> pieces;
        switch (event.kind) {
        case OpenAiStreamEvent::Kind::TooLarge:
            failure = AiErrorText::eventTooLarge();
            ended = true;
            break;
        case OpenAiStreamEvent::Kind::Error:
            failure = AiErrorText::serverError(event.errorMessage);
            ended = true;
            break;
        case OpenAiStreamEvent::Kind::Done:
            ended = true;
            break;
        case OpenAiStreamEvent::Kind::Piece:
            if (!event.finishReason.isEmpty())
                finishReason = event.finishReason;
            if (!event.thought.isEmpty())
                pieces.append(AnswerPiece::thought(std::move(event.thought)));
            if (!event.text.isEmpty()) {
                hadText = true;
                pieces.append(AnswerPiece(std::move(event.text)));
            }
            for (const OpenAiToolCallDelta &delta : event.toolCalls)
                addStep(delta);
            break;
        }
        return pieces;
    }

    // A proposal for each finished call of the reminder tool, in the order of the calls.
    QList<AnswerPiece> proposals() const
    {
        QList<AnswerPiece> pieces;
        for (const ToolCall &call : m_toolCalls) {
            if (ReminderTool::isCalled(call))
                pieces.append(AnswerPiece::proposal(call.arguments));
        }
        return pieces;
    }

    bool ended = false;
    bool hadText = false;
    QString finishReason;
    std::optional<QString> failure;

private:
    // A call's first step names it; every step may carry a fragment of its arguments.
    void addStep(const OpenAiToolCallDelta &delta)
    {
        ToolCall &call = m_toolCalls[delta.index];
        if (call.name.isEmpty())
            call.name = delta.name;
        call.arguments += delta.arguments;
    }

    QMap<int, ToolCall> m_toolCalls; // by the index the steps of one call share
};

} // namespace

QCoro::AsyncGenerator<AnswerPiece> readServerAnswer(std::unique_ptr<HttpExchange> exchange, QString model,
                                                    bool sentKey, bool *toolsRefused)
{
    OpenAiStreamParser parser;
    AnswerProgress progress;
    try {
        while (!progress.ended) {
            co_await exchange->activity();
            if (const auto status = exchange->status(); status && !HttpExchange::isSuccessStatus(*status)) {
                const HttpOutcome outcome = co_await exchange->gatheredOutcome();
                if (toolsRefused && OpenAiRefusal::refusesTools(outcome)) {
                    *toolsRefused = true;
                    co_return;
                }
                progress.failure = OpenAiRefusal::errorText(outcome, model, sentKey);
                break;
            }
            parser.append(exchange->takeReceived());
            while (!progress.ended) {
                auto event = parser.next();
                if (!event)
                    break;
                // Named, not a temporary the loop keeps: GCC 12 frees such temporaries
                // of a coroutine too early.
                QList<AnswerPiece> pieces = progress.take(*event);
                for (AnswerPiece &piece : pieces)
                    co_yield piece;
            }
            if (progress.ended || !exchange->isFinished())
                continue;
            if (const HttpOutcome outcome = exchange->outcome(); outcome.kind != HttpOutcome::Kind::Success) {
                progress.failure = OpenAiRefusal::errorText(outcome, model, sentKey);
                break;
            }
            // The body ended without [DONE], which many servers never send: what it held is the answer.
            OpenAiStreamEvent last = parser.finish();
            QList<AnswerPiece> pieces = progress.take(last);
            for (AnswerPiece &piece : pieces)
                co_yield piece;
            if (!parser.sawEvent() && !progress.failure)
                progress.failure = AiErrorText::notAnEventStream();
            break;
        }
    } catch (const std::exception &) {
        progress.failure = AiErrorText::somethingWentWrong();
    }
    // Arguments are whole only once the stream has ended well.
    const QList<AnswerPiece> proposals = progress.failure ? QList<AnswerPiece>() : progress.proposals();
    for (AnswerPiece proposal : proposals)
        co_yield proposal;
    if (!progress.failure && !progress.hadText && proposals.isEmpty())
        progress.failure = AiErrorText::noAnswer(progress.finishReason, QString());
    if (progress.failure) {
        AnswerPiece last(std::move(*progress.failure));
        co_yield last;
    }
}
