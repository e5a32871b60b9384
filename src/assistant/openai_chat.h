#pragma once

#include "ai_request.h"
#include "answer_piece.h"

#include <QCoroAsyncGenerator>
#include <QString>

// Pawlet's chat with an OpenAI-compatible server (Ollama, llama.cpp's
// llama-server, LM Studio, vLLM, OpenRouter, OpenAI…).
class OpenAiChat
{
public:
    // As GeminiChat::streamChat, with the persona and the current time as the
    // system message, and the model's reasoning handed over as thought pieces.
    // The key is optional (local servers need none) and travels only where it
    // may (OpenAiEndpoint::mayCarryKey); an address, model or key that cannot be
    // used is the only piece, with no request made. A server that refuses the
    // reminder tool for this model is asked once more without it, and is never
    // offered it again for that model while the program runs.
    static QCoro::AsyncGenerator<AnswerPiece> streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                         AiStreamOptions options, QString serverUrl,
                                                         QString model);
};
