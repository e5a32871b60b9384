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
    if (m_ended)
        return;
    if (m_readFrom > 0) {
        m_pending.remove(0, m_readFrom);
        m_searchedTo = std::max<qsizetype>(0, m_searchedTo - m_readFrom);
        m_readFrom = 0;
    }
    m_pending.append(chunk);
}

std::optional<SseEvent> SseParser::next()
{
    if (m_ended)
        return SseEvent::ofKind(*m_ended);
    // A line feed byte never occurs inside a multi-byte UTF-8 sequence, so lines
    // can be cut on bytes and decoded whole.
    for (;;) {
        const qsizetype lineFeed = m_pending.indexOf('\n', std::max(m_readFrom, m_searchedTo));
        const qsizetype lineLength = (lineFeed >= 0 ? lineFeed : m_pending.size()) - m_readFrom;
        if (lineLength > maxEventBytes)
            return end(SseEvent::Kind::TooLarge);
        if (lineFeed < 0) {
            m_searchedTo = m_pending.size();
            return std::nullopt;
        }
        const QByteArrayView line(m_pending.constData() + m_readFrom, lineLength);
        m_readFrom = lineFeed + 1;
        if (auto event = interpret(line)) {
            if (event->kind == SseEvent::Kind::Done)
                return end(SseEvent::Kind::Done);
            return event;
        }
    }
}

SseEvent SseParser::end(SseEvent::Kind kind)
{
    m_ended = kind;
    m_pending.clear();
    m_readFrom = 0;
    m_searchedTo = 0;
    return SseEvent::ofKind(kind);
}
