#pragma once

#include "gemini_body.h"

#include <QCoroAsyncGenerator>
#include <QString>
#include <chrono>
#include <stdexcept>

// Faults of a chat request that are not the service's answer: the keyring could
// not be read, or the screenshot could not. The message is in Pawlet's words.
class AiRequestError : public std::runtime_error
{
public:
    explicit AiRequestError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

struct AiStreamOptions
{
    // The longest wait for the answer to begin, and for each next chunk of it.
    std::chrono::milliseconds receiveTimeout{60'000};
};

// Pawlet's chat with the Gemini API.
class GeminiChat
{
public:
    // Sends the conversation behind the persona and greeting turns and yields the
    // answer piece by piece as it streams in. Nothing happens (no key read, no
    // file read, no request) until the sequence is first awaited, and a consumer
    // that stops listening cancels the request. Every failure of the service or
    // the network arrives as one last piece beginning "[ERROR] "; a missing key,
    // or one that cannot be sent (see SecureKeyStorage::isUsableApiKey), as the
    // only piece, with no request made. Only a keyring that cannot be read, or a
    // screenshot (`imagePath`, empty for none) that cannot be read, raise
    // AiRequestError.
    static QCoro::AsyncGenerator<QString> streamChat(QList<AiHistoryEntry> history, QString imagePath = {},
                                                     AiStreamOptions options = {});
};
