#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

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

// The JSON bodies Pawlet sends to the Gemini API, written by hand because the
// member order is part of the wire format (a JSON object type would sort them).
namespace GeminiBody {

// The persona and greeting turns that open every chat request.
extern const QString personaText;
extern const QString greetingText;

// {"contents":[persona, greeting, one turn per history entry that carries text]};
// with `png`, an image part follows the text part of the last turn.
QByteArray chat(const QList<AiHistoryEntry> &history, const std::optional<QByteArray> &png);

// {"contents":[{"role":"user","parts":[{"text":"Hi"}]}]}
QByteArray ping();

// `text` as a JSON string literal, escaped as little as JSON allows.
void appendString(QByteArray &out, QStringView text);

} // namespace GeminiBody
