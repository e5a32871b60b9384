#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// One thing the event stream of a streamed answer says.
struct SseEvent
{
    enum class Kind { Piece, Done };

    Kind kind = Kind::Piece;
    // A Piece: its answer fragment, and why the answer ended or never began, as far
    // as the event says. The text is empty only when a reason is given.
    QString text;
    QString finishReason;
    QString blockReason;

    static SseEvent done()
    {
        SseEvent event;
        event.kind = Kind::Done;
        return event;
    }

    bool operator==(const SseEvent &) const = default;
};

// Reads the server-sent events of a Gemini answer, one "data: " line at a time.
// Bytes wait here until their line is complete, so neither a line nor a multi-byte
// character split between two network chunks is ever read in halves; only truly
// malformed bytes become U+FFFD. No network in here: the caller feeds chunks.
class SseParser
{
public:
    // Adds the next chunk of the body. Ignored once the stream said "[DONE]".
    void append(QByteArrayView chunk);

    // The next answer fragment or the end marker, parsing only as far as needed;
    // nothing while no further complete line is waiting. Lines that carry neither
    // text nor a reason (comments, other fields, malformed JSON, empty text) are skipped.
    // Bytes after the last line feed stay pending: a stream that ends without a
    // final line feed loses that line, as the server never finished it.
    std::optional<SseEvent> next();

private:
    QByteArray m_pending;
    qsizetype m_readFrom = 0;
    bool m_done = false;
};
