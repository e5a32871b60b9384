#pragma once

#include "answer_piece.h"
#include "http_exchange.h"

#include <QCoroAsyncGenerator>
#include <QString>
#include <memory>

// The answer of a streamed chat request as text pieces, each handed over as soon
// as its event line is complete, and a proposal piece for each call of
// ReminderTool. A failure of the exchange becomes one last "[ERROR] " piece
// after the pieces already handed over, and so does an answer that ended
// without any text or proposal, or with an event too large to read. The body of a
// bad status is never read as an answer; only a 400's is read, bounded, for what
// it says about the key. When the consumer stops listening, the exchange is
// dropped, which cancels the reply and closes its connection. With
// `toolsRefused`, a refusal of the request's tool (GeminiRefusal::refusesTools)
// ends the sequence with no piece at all and sets it.
QCoro::AsyncGenerator<AnswerPiece> readAnswer(std::unique_ptr<HttpExchange> exchange,
                                              bool *toolsRefused = nullptr);
