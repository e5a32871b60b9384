#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <chrono>
#include <optional>
#include <stdexcept>

// One earlier message of the conversation, oldest first. `role` is "assistant"
// for the pet's messages; anything else counts as the user's.
struct AiHistoryEntry
{
    QString role;
    QString content;

    // False when the text says nothing: empty, which the API refuses as a part
    // without data (400 INVALID_ARGUMENT), or only white space, which is left
    // out as well rather than trusted to pass.
    bool carriesText() const;
};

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
    // The same for a server on this computer, which may first have to load the
    // model from disk: a large one on a CPU takes minutes before its first word.
    std::chrono::milliseconds localReceiveTimeout{300'000};
    // The moment and time zone the model is told it is (AiNow): the clock's and
    // the system's unless set, as tests set them.
    std::optional<QDateTime> now = std::nullopt;
    std::optional<QTimeZone> zone = std::nullopt;
};

// The screenshot's bytes; AiRequestError when the file cannot be read.
QByteArray readScreenshot(const QString &path);
