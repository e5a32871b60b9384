#include "sse_parser.h"

#include "gemini_event_json.h"

namespace {

constexpr QByteArrayView dataField("data: ");
constexpr QByteArrayView doneMarker("[DONE]");

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView trimmedAscii(QByteArrayView line)
{
    while (!line.isEmpty() && isAsciiSpace(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isAsciiSpace(line.back()))
        line.chop(1);
    return line;
}

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

std::optional<GeminiEvent> eventOf(QByteArrayView payload)
{
    if (payload.isValidUtf8())
        return GeminiEventJson::read(payload);
    // Malformed bytes become U+FFFD; the rest of the line stays readable.
    return GeminiEventJson::read(QString::fromUtf8(payload).toUtf8());
}

std::optional<SseEvent> interpret(QByteArrayView line)
{
    line = trimmedAscii(line);
    QByteArray unicodeTrimmed;
    if (!line.isEmpty() && (!isAscii(line.front()) || !isAscii(line.back()))) {
        // Rare: the line may start or end with non-ASCII white space.
        unicodeTrimmed = QString::fromUtf8(line).trimmed().toUtf8();
        line = unicodeTrimmed;
    }
    if (!line.startsWith(dataField))
        return std::nullopt;
    const QByteArrayView payload = line.sliced(dataField.size());
    if (payload == doneMarker)
        return SseEvent::done();
    auto event = eventOf(payload);
    if (!event || (event->text.isEmpty() && event->finishReason.isEmpty() && event->blockReason.isEmpty()))
        return std::nullopt;
    return SseEvent{SseEvent::Kind::Piece, std::move(event->text), std::move(event->finishReason),
                    std::move(event->blockReason)};
}

} // namespace

void SseParser::append(QByteArrayView chunk)
{
    if (m_done)
        return;
    if (m_readFrom > 0) {
        m_pending.remove(0, m_readFrom);
        m_readFrom = 0;
    }
    m_pending.append(chunk);
}

std::optional<SseEvent> SseParser::next()
{
    if (m_done)
        return SseEvent::done();
    // A line feed byte never occurs inside a multi-byte UTF-8 sequence, so lines
    // can be cut on bytes and decoded whole.
    for (qsizetype lineFeed; (lineFeed = m_pending.indexOf('\n', m_readFrom)) >= 0;) {
        const QByteArrayView line(m_pending.constData() + m_readFrom, lineFeed - m_readFrom);
        m_readFrom = lineFeed + 1;
        if (auto event = interpret(line)) {
            if (event->kind == SseEvent::Kind::Done) {
                m_done = true;
                m_pending.clear();
                m_readFrom = 0;
            }
            return event;
        }
    }
    return std::nullopt;
}
