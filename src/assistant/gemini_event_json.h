#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Reads the one thing Pawlet needs from an event of a streamed answer: the text
// of the first part of the first candidate. The whole payload is checked as JSON
// (RFC 8259) in one pass without building a document, which keeps parsing far
// ahead of any network; a general JSON reader was the bottleneck.
namespace GeminiEventJson {

// The text at candidates[0].content.parts[0].text, or nothing when the payload
// is not valid JSON, a member on that path is missing, null or of another type,
// an array on it is empty, or the text is empty. Of duplicate member names the
// last one counts. `payload` must be valid UTF-8.
std::optional<QString> answerFragment(QByteArrayView payload);

} // namespace GeminiEventJson
