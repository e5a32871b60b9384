/*
 * Turns a Gemini event stream into pieces. Only "data: " lines with the space are read, "[DONE]"
 * ends the stream, and chunks that say nothing are skipped. Once the stream has ended, by the
 * marker or an overlong line, the reader is stopped and next() repeats the same kind.
 */
#include "sse_parser.h"

#include "gemini_event_json.h"

namespace {

std::optional<SseEvent> pieceOf(QByteArrayView payload)
{
    auto event = GeminiEventJson::read(payload);
    // Invalid JSON and chunks with no text, finish reason, block reason or function call both give
    // nothing, so next() moves on to the following line.
    if (!event || (event->text.isEmpty() && event->finishReason.isEmpty() && event->blockReason.isEmpty() &&
                   event->functionCalls.isEmpty()))
        return std::nullopt;
    return SseEvent{SseEvent::Kind::Piece, std::move(event->text), std::move(event->finishReason),
                    std::move(event->blockReason), std::move(event->functionCalls)};
}

} // namespace

void SseParser::append(QByteArrayView chunk)
{
    m_lines.append(chunk);
}

std::optional<SseEvent> SseParser::next()
{
    if (m_ended)
        return SseEvent::ofKind(*m_ended);
    while (const auto line = m_lines.next()) {
        const auto payload = SseLineReader::fieldValue(*line, "data", SseLineReader::Space::Required);
        if (!payload)
            continue;
        if (*payload == sseDoneMarker)
            return end(SseEvent::Kind::Done);
        if (auto piece = pieceOf(*payload))
            return piece;
    }
    if (m_lines.tooLarge())
        return end(SseEvent::Kind::TooLarge);
    return std::nullopt;
}

SseEvent SseParser::end(SseEvent::Kind kind)
{
    m_ended = kind;
    m_lines.stop();
    return SseEvent::ofKind(kind);
}
