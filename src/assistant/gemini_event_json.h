#pragma once

#include "tool_call.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// What Pawlet needs from one event of a streamed answer. Each is empty where
// the payload does not say it: a member on its path is missing, null or of
// another type, or an array on it is empty.
struct GeminiEvent
{
    QString text;         // every candidates[0].content.parts[*].text, in order, joined
    QString finishReason; // candidates[0].finishReason
    QString blockReason;  // promptFeedback.blockReason: the prompt itself was refused
    // every candidates[0].content.parts[*].functionCall with a name, in order:
    // its name, and its args as the JSON text they were sent as
    QList<ToolCall> functionCalls;

    bool operator==(const GeminiEvent &) const = default;
};

// Reads an event of a streamed answer. The whole payload is checked as JSON
// (RFC 8259) in one pass without building a document, which keeps parsing far
// ahead of any network; a general JSON reader was the bottleneck.
namespace GeminiEventJson {

// Nothing when the payload is not valid JSON. Of duplicate member names the
// last one counts. `payload` must be valid UTF-8.
std::optional<GeminiEvent> read(QByteArrayView payload);

} // namespace GeminiEventJson
