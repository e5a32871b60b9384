#pragma once

#include "answer_piece.h"
#include "gemini_body.h"

#include <QCoroAsyncGenerator>
#include <QString>

// Pawlet's chat with the Gemini API.
class GeminiChat
{
public:
    // Sends the conversation behind the persona and greeting turns, with the
    // current time and the reminder tool, and yields the answer piece by piece as
    // it streams in: text, and a proposal for each call of the tool. A model that
    // refuses the tool (GeminiRefusal::refusesTools) is asked once more without
    // it, and never offered it again while the program runs. Nothing happens (no
    // key read, no file read, no request) until the sequence is first awaited,
    // and a consumer that stops listening cancels the request. Every failure of
    // the service or the network arrives as one last piece beginning "[ERROR] ";
    // a missing key, or one that cannot be sent (see
    // SecureKeyStorage::isUsableApiKey), as the only piece, with no request made.
    // Only a keyring that cannot be read, or a screenshot (`imagePath`, empty for
    // none) that cannot be read, raise AiRequestError. An empty `model` is
    // GeminiEndpoint::defaultModel.
    static QCoro::AsyncGenerator<AnswerPiece> streamChat(QList<AiHistoryEntry> history,
                                                         QString imagePath = {}, AiStreamOptions options = {},
                                                         QString model = {});
};
