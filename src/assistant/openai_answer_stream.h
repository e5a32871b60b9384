#pragma once

#include "answer_piece.h"
#include "http_exchange.h"

#include <QCoroAsyncGenerator>
#include <QString>
#include <memory>

// The answer of an OpenAI-compatible server's streamed chat completion, as
// pieces of thought and text handed over as soon as their event line is
// complete, then a proposal for each call of the reminder tool, whose
// arguments arrive in fragments and are handed over joined once the stream has
// ended well. Like readAnswer() for Gemini: every failure becomes one last
// "[ERROR] " piece after the pieces already handed over (a refusal's body is
// read, bounded, for what it says), an answer without text or proposal is one
// too, and a consumer that stops listening drops the exchange, which closes its
// connection. `model` names the model in the texts; `sentKey` tells a wrong
// key from a missing one. With `toolsRefused`, a refusal of the request's tools
// (OpenAiRefusal::refusesTools) ends the sequence with no piece at all and sets it.
QCoro::AsyncGenerator<AnswerPiece> readServerAnswer(std::unique_ptr<HttpExchange> exchange, QString model,
                                                    bool sentKey, bool *toolsRefused = nullptr);
