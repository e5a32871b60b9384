#pragma once

#include "openai_event_json.h"
#include "sse_lines.h"
#include "think_block.h"

#include <QList>
#include <QString>
#include <optional>

// One thing the event stream of an OpenAI-compatible server says.
struct OpenAiStreamEvent
{
    // Done: the stream said "[DONE]", or its body ended. TooLarge: a line grew
    // past OpenAiStreamParser::maxEventBytes. Error: the server reported an error
    // in the stream. Nothing is read after any of the three.
    enum class Kind
    {
        Piece,
        Done,
        TooLarge,
        Error
    };

    Kind kind = Kind::Piece;
    // A Piece: answer text, the model's reasoning, why the answer ended, and the
    // steps of tool calls; at least one of them is there.
    QString text;
    QString thought;
    QString finishReason;
    // An Error: the server's message (it may be empty) and code, as it gives them.
    QString errorMessage;
    QString errorCode;
    QList<OpenAiToolCallDelta> toolCalls;

    static OpenAiStreamEvent ofKind(Kind kind)
    {
        OpenAiStreamEvent event;
        event.kind = kind;
        return event;
    }

    bool operator==(const OpenAiStreamEvent &) const = default;
};

// Reads the streamed body of POST {base}/chat/completions with "stream": true,
// as Ollama, llama.cpp's server, LM Studio, vLLM, OpenRouter and OpenAI send it,
// one "data:" line at a time: comment and other field lines, chunks that carry
// only the role, null or empty content, and malformed JSON are passed over.
// Reasoning comes from reasoning_content or reasoning, or from a <think> block
// that opens the content. No network in here: the caller feeds chunks.
class OpenAiStreamParser
{
public:
    static constexpr qsizetype maxEventBytes = SseLineReader::maxLineBytes;

    // Adds the next chunk of the body. Ignored once the stream ended.
    void append(QByteArrayView chunk);

    // The next Piece or the stream's end, parsing only as far as needed; nothing
    // while no further complete line is waiting. Before the end comes, what
    // the <think> handling still held is handed over as a last Piece. Once the
    // stream ended, that same end again.
    std::optional<OpenAiStreamEvent> next();

    // The body ended, without "[DONE]" perhaps: call this once next() has
    // nothing more. Reads a last line that lacks its line feed, and returns what
    // is left as a last Piece; when nothing is, the end (Done unless the stream
    // already ended otherwise). After a Piece here, next() tells the end.
    OpenAiStreamEvent finish();

    // Whether any data line so far was a JSON object or "[DONE]": a body without
    // one (an HTML page, a plain JSON answer) is no event stream at all.
    bool sawEvent() const { return m_sawEvent; }

private:
    std::optional<OpenAiStreamEvent> eventOf(QByteArrayView line);
    std::optional<OpenAiStreamEvent> pieceOf(OpenAiEvent event);
    OpenAiStreamEvent end(OpenAiStreamEvent ending);

    SseLineReader m_lines;
    ThinkBlockSplitter m_thinkBlock;
    std::optional<OpenAiStreamEvent> m_ended;
    bool m_sawEvent = false;
};
