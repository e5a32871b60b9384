/*
 * Turns the lines of an OpenAI-compatible event stream into answer pieces and one final event.
 * Lines come from SseLineReader, eventOf reads each one, and pieceOf splits a leading <think>
 * block into the thought. end records the final event, stops the reader and releases what the
 * splitter held, so next() hands that out first and the stored end after it. finish() drains what
 * is left and merges it into one piece.
 */
#include "openai_stream_parser.h"

namespace {

using Kind = OpenAiStreamEvent::Kind;

bool saysNothing(const OpenAiStreamEvent &piece)
{
    return piece.text.isEmpty() && piece.thought.isEmpty() && piece.finishReason.isEmpty() &&
           piece.toolCalls.isEmpty();
}

// Text and thought are joined, a later finish reason replaces an earlier one only when it is
// present, and tool call steps are appended in order.
void addTo(OpenAiStreamEvent &piece, OpenAiStreamEvent more)
{
    piece.text += more.text;
    piece.thought += more.thought;
    if (!more.finishReason.isEmpty())
        piece.finishReason = std::move(more.finishReason);
    piece.toolCalls += std::move(more.toolCalls);
}

} // namespace

void OpenAiStreamParser::append(QByteArrayView chunk)
{
    m_lines.append(chunk);
}

std::optional<OpenAiStreamEvent> OpenAiStreamParser::next()
{
    if (m_ended)
        return m_ended;
    while (const auto line = m_lines.next()) {
        if (auto event = eventOf(*line))
            return event->kind == Kind::Piece ? event : end(std::move(*event));
    }
    if (m_lines.tooLarge())
        return end(OpenAiStreamEvent::ofKind(Kind::TooLarge));
    return std::nullopt;
}

OpenAiStreamEvent OpenAiStreamParser::finish()
{
    if (!m_ended)
        m_lines.endBody();
    OpenAiStreamEvent last;
    for (;;) {
        auto event = next();
        if (!event)
            event = end(OpenAiStreamEvent::ofKind(Kind::Done));
        if (event->kind != Kind::Piece)
            return saysNothing(last) ? *event : last;
        addTo(last, std::move(*event));
    }
}

std::optional<OpenAiStreamEvent> OpenAiStreamParser::eventOf(QByteArrayView line)
{
    using Space = SseLineReader::Space;
    if (const auto payload = SseLineReader::fieldValue(line, "data", Space::Optional)) {
        if (*payload == sseDoneMarker) {
            m_sawEvent = true;
            return OpenAiStreamEvent::ofKind(Kind::Done);
        }
        auto event = OpenAiEventJson::read(*payload);
        if (!event)
            return std::nullopt;
        // Only a payload that opens a JSON object counts; a bare number or string that parses as
        // JSON does not make the body a stream.
        m_sawEvent = m_sawEvent || payload->trimmed().startsWith('{');
        return pieceOf(std::move(*event));
    }
    // llama.cpp's server has sent errors on lines of their own: "error: {…}".
    if (const auto payload = SseLineReader::fieldValue(line, "error", Space::Optional)) {
        auto event = OpenAiEventJson::readError(*payload);
        if (!event || !event->isError)
            return std::nullopt;
        m_sawEvent = true;
        return pieceOf(std::move(*event));
    }
    return std::nullopt;
}

std::optional<OpenAiStreamEvent> OpenAiStreamParser::pieceOf(OpenAiEvent event)
{
    if (event.isError) {
        OpenAiStreamEvent error = OpenAiStreamEvent::ofKind(Kind::Error);
        error.errorMessage = std::move(event.errorMessage);
        error.errorCode = std::move(event.errorCode);
        return error;
    }
    OpenAiStreamEvent piece;
    piece.thought = std::move(event.reasoning);
    m_thinkBlock.take(std::move(event.content), piece.text, piece.thought);
    piece.finishReason = std::move(event.finishReason);
    piece.toolCalls = std::move(event.toolCalls);
    if (saysNothing(piece))
        return std::nullopt;
    return piece;
}

// What the <think> handling held comes first; next() gives the end after it.
OpenAiStreamEvent OpenAiStreamParser::end(OpenAiStreamEvent ending)
{
    m_ended = std::move(ending);
    m_lines.stop();
    OpenAiStreamEvent held;
    m_thinkBlock.flush(held.text, held.thought);
    // With nothing held back, the end is returned now; otherwise the held piece goes first.
    return saysNothing(held) ? *m_ended : held;
}
