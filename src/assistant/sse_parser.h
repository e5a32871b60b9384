#pragma once

#include "sse_lines.h"
#include "tool_call.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One thing the event stream of a streamed answer says.
struct SseEvent
{
    // TooLarge: a line grew past SseParser::maxEventBytes; the stream is not read further.
    enum class Kind
    {
        Piece,
        Done,
        TooLarge
    };

    Kind kind = Kind::Piece;
    // A Piece: its answer fragment, and why the answer ended or never began, as far
    // as the event says, and the functions the model calls. At least one is there.
    QString text;
    QString finishReason;
    QString blockReason;
    QList<ToolCall> functionCalls;

    static SseEvent ofKind(Kind kind)
    {
        SseEvent event;
        event.kind = kind;
        return event;
    }
    static SseEvent done() { return ofKind(Kind::Done); }

    bool operator==(const SseEvent &) const = default;
};

// Reads the server-sent events of a Gemini answer, one "data: " line at a time,
// as SseLineReader cuts them. No network in here: the caller feeds chunks.
class SseParser
{
public:
    // The longest line (each Gemini event is one line) read.
    static constexpr qsizetype maxEventBytes = SseLineReader::maxLineBytes;

    // Adds the next chunk of the body. Ignored once the stream said "[DONE]" or
    // a line proved too large.
    void append(QByteArrayView chunk);

    // The next answer fragment or the end marker, parsing only as far as needed;
    // nothing while no further complete line is waiting. Lines that carry no text,
    // reason or function call (comments, other fields, malformed JSON, empty text)
    // are skipped.
    // Bytes after the last line feed stay pending: a stream that ends without a
    // final line feed loses that line, as the server never finished it. Once the
    // stream ended (Done or TooLarge), that same event again.
    std::optional<SseEvent> next();

private:
    SseEvent end(SseEvent::Kind kind);

    SseLineReader m_lines;
    std::optional<SseEvent::Kind> m_ended;
};
