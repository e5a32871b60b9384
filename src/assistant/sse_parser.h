#pragma once

#include "sse_lines.h"

#include <QByteArray>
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
    // as the event says. The text is empty only when a reason is given.
    QString text;
    QString finishReason;
    QString blockReason;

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
    // nothing while no further complete line is waiting. Lines that carry neither
    // text nor a reason (comments, other fields, malformed JSON, empty text) are skipped.
    // Bytes after the last line feed stay pending: a stream that ends without a
    // final line feed loses that line, as the server never finished it. Once the
    // stream ended (Done or TooLarge), that same event again.
    std::optional<SseEvent> next();

private:
    SseEvent end(SseEvent::Kind kind);

    SseLineReader m_lines;
    std::optional<SseEvent::Kind> m_ended;
};
