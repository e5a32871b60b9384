#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// One step of a tool call the model is making. Only the first step of a call
// carries its id and name; its arguments, JSON text, arrive in fragments over
// many steps, which share the call's index.
struct OpenAiToolCallDelta
{
    int index = 0;
    QString id;
    QString name;
    QString arguments;

    bool operator==(const OpenAiToolCallDelta &) const = default;
};

// What Pawlet needs from one chunk of a streamed chat completion. Each is empty
// where the chunk does not say it: a member on its path is missing, null or of
// another type, or an array on it is empty.
struct OpenAiEvent
{
    QString content;      // choices[0].delta.content
    QString reasoning;    // choices[0].delta.reasoning_content, else choices[0].delta.reasoning
    QString finishReason; // choices[0].finish_reason
    QString errorMessage; // error.message, or error itself when it is a string
    QString errorCode;    // error.code (a string, or a number as written), else error.type
    bool isError = false; // the chunk has an "error" that is an object or a string
    QList<OpenAiToolCallDelta> toolCalls; // choices[0].delta.tool_calls[*] that are objects

    bool operator==(const OpenAiEvent &) const = default;
};

// Reads a chunk of a streamed answer from an OpenAI-compatible server. The whole
// payload is checked as JSON (RFC 8259) in one pass without building a
// document, which keeps parsing far ahead of any network.
namespace OpenAiEventJson {

// Nothing when the payload is not valid JSON; an empty event when it is JSON
// that says nothing of the above. Of duplicate member names the last one counts.
// `payload` must be valid UTF-8.
std::optional<OpenAiEvent> read(QByteArrayView payload);

// The same for a payload that is the error object itself, as llama.cpp's server
// sends it on an "error:" line of its stream.
std::optional<OpenAiEvent> readError(QByteArrayView payload);

} // namespace OpenAiEventJson
