/*
 * Reads the chosen setup when the sequence starts and relays each piece from that provider's own
 * stream unchanged, so callers see one sequence whichever service answers.
 */
#include "ai_chat.h"

#include "ai_setup.h"
#include "gemini_chat.h"
#include "openai_chat.h"

QCoro::AsyncGenerator<AnswerPiece> AiChat::streamChat(QList<AiHistoryEntry> history, QString imagePath,
                                                      AiStreamOptions options)
{
    const AiSetup setup = AiSetup::chosen();
    if (setup.provider == AiProvider::OpenAiCompatible) {
        QCORO_FOREACH(AnswerPiece piece, OpenAiChat::streamChat(std::move(history), std::move(imagePath),
                                                                options, setup.serverUrl, setup.model))
        {
            co_yield std::move(piece);
        }
        // Returning here keeps the Gemini stream below from ever starting for an OpenAI-compatible
        // setup.
        co_return;
    }
    QCORO_FOREACH(AnswerPiece piece, GeminiChat::streamChat(std::move(history), std::move(imagePath), options,
                                                            setup.requestModel()))
    {
        co_yield piece;
    }
}
