#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The data that ends an answer's stream, whoever serves it.
inline constexpr QByteArrayView sseDoneMarker("[DONE]");

// Reads the lines of a server-sent event stream out of the chunks of its body.
// Bytes wait here until their line is complete, so neither a line nor a
// multi-byte character split between two network chunks is ever read in halves;
// only truly malformed bytes become U+FFFD. Each byte is searched for the line's
// end once, however many chunks a long line comes in. No network in here: the
// caller feeds chunks.
class SseLineReader
{
public:
    // The longest line read. Events carry a few kilobytes of text, and even an
    // inline picture from a model that draws stays well below this; a line this
    // long is a broken or hostile stream, and waiting for its end would only grow
    // the memory held.
    static constexpr qsizetype maxLineBytes = 16 * 1024 * 1024;

    // Whether the space after a field's colon must be there ("data: x") or may
    // be left out ("data:x"), as the event-stream format allows.
    enum class Space
    {
        Required,
        Optional
    };

    // Ignored once the reader stopped.
    void append(QByteArrayView chunk);

    // The next complete line without its line feed, trimmed of white space and
    // valid UTF-8; it stays valid until the next call of any method. Nothing
    // while no further line is complete (bytes after the last line feed wait
    // for more, unless the body ended), or once one proved too large.
    std::optional<QByteArrayView> next();

    // Whether a line grew past maxLineBytes; nothing more is read then.
    bool tooLarge() const { return m_tooLarge; }

    // The body ended: what follows the last line feed is a line too.
    void endBody();

    // Frees what is held; from now on chunks are ignored and no line is read.
    void stop();

    // The value of a line that is the field `name` ("data"): what follows its
    // colon and the space after it (which Space::Required insists on); nothing
    // for any other line.
    static std::optional<QByteArrayView> fieldValue(QByteArrayView line, QByteArrayView name, Space space);

private:
    QByteArrayView cleaned(QByteArrayView line);

    QByteArray m_pending;
    qsizetype m_readFrom = 0;
    // m_pending holds no line feed between m_readFrom and here.
    qsizetype m_searchedTo = 0;
    bool m_bodyEnded = false;
    bool m_tooLarge = false;
    bool m_stopped = false;
    // The line handed out, where it had to be rewritten.
    QByteArray m_rewritten;
};
