#pragma once

#include "ai_request.h"
#include "answer_piece.h"

#include <QCoroAsyncGenerator>

// The chat with whichever provider the settings choose, read when the
// sequence is first awaited, so a change in the settings holds from the next
// message on. See GeminiChat and OpenAiChat for what each sends and yields;
// a store that cannot be read raises AiRequestError.
namespace AiChat {

QCoro::AsyncGenerator<AnswerPiece> streamChat(QList<AiHistoryEntry> history, QString imagePath = {},
                                              AiStreamOptions options = {});

} // namespace AiChat
