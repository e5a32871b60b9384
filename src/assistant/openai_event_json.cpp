/*
 * Reads one event payload from an OpenAI-compatible stream into an OpenAiEvent, walking the bytes
 * once with JsonScan instead of building a JSON document. read() takes the whole chunk shape, with
 * "choices" and a top-level "error". readError() takes a payload that is itself the error value,
 * either a string or an object. Each step fills m_event or one of the Reader's side fields, and
 * only the first choice counts. Once the walk ends, read() merges the side fields, and a syntax
 * error or any trailing bytes make the result nothing.
 */
#include "openai_event_json.h"

#include "json_scan.h"

#include <cmath>
#include <limits>

namespace {

// Each step below first empties the fields its member decides, so that of
// duplicate members the last one counts, whatever it holds. `depth` is how deep
// the value at hand lies.
class Reader
{
public:
    explicit Reader(QByteArrayView json) : m_json(json) {}

    std::optional<OpenAiEvent> read(bool errorOnly)
    {
        m_json.skipSpace();
        // Bytes left after the value, such as two objects run together, reject the whole payload.
        if (!(errorOnly ? error(0) : root()) || !m_json.atEnd())
            return std::nullopt;
        // When both are present, reasoning_content wins; when it is empty, reasoning is used
        // instead.
        m_event.reasoning = !m_reasoningContent.isEmpty() ? m_reasoningContent : m_reasoning;
        m_event.errorCode = !m_errorCode.isEmpty() ? m_errorCode : m_errorType;
        // Moving out leaves m_event empty, so each Reader serves a single read(), which is why
        // every call below makes a new one.
        return std::move(m_event);
    }

private:
    bool root()
    {
        // A root that is valid JSON but not an object is accepted and yields an event with nothing
        // set.
        if (m_json.peek() != '{')
            return m_json.skipValue(0);
        return m_json.object([&](QByteArrayView key) {
            if (key == "choices")
                return choices(1);
            if (key == "error")
                return error(1);
            return m_json.skipValue(1);
        });
    }

    bool choices(int depth)
    {
        // Clears even when the value is not an array, so a later duplicate "choices":null wipes
        // out an earlier one.
        clearDelta();
        m_event.finishReason.clear();
        if (m_json.peek() != '[')
            return m_json.skipValue(depth);
        return m_json.array([&](int index) {
            // Only choice 0 is read. Other choices are skipped, and so is a first entry that is
            // not an object.
            if (index != 0 || m_json.peek() != '{')
                return m_json.skipValue(depth + 1);
            return m_json.object([&](QByteArrayView key) {
                if (key == "delta")
                    return delta(depth + 2);
                if (key == "finish_reason")
                    return text(m_event.finishReason, depth + 2);
                return m_json.skipValue(depth + 2);
            });
        });
    }

    void clearDelta()
    {
        m_event.content.clear();
        m_reasoningContent.clear();
        m_reasoning.clear();
        m_event.toolCalls.clear();
    }

    bool delta(int depth)
    {
        // Cleared again, so a "delta" repeated within one choice keeps only its last value, and
        // "delta":"x" leaves the delta empty.
        clearDelta();
        if (m_json.peek() != '{')
            return m_json.skipValue(depth);
        return m_json.object([&](QByteArrayView key) {
            if (key == "content")
                return text(m_event.content, depth + 1);
            if (key == "reasoning_content")
                return text(m_reasoningContent, depth + 1);
            if (key == "reasoning")
                return text(m_reasoning, depth + 1);
            if (key == "tool_calls")
                return toolCalls(depth + 1);
            return m_json.skipValue(depth + 1);
        });
    }

    bool toolCalls(int depth)
    {
        m_event.toolCalls.clear();
        if (m_json.peek() != '[')
            return m_json.skipValue(depth);
        return m_json.array([&](int) {
            if (m_json.peek() != '{')
                return m_json.skipValue(depth + 1);
            // A non-object entry is skipped, but a syntax error inside one call rejects the whole
            // payload.
            OpenAiToolCallDelta call;
            if (!toolCall(call, depth + 1))
                return false;
            m_event.toolCalls.append(std::move(call));
            return true;
        });
    }

    bool toolCall(OpenAiToolCallDelta &call, int depth)
    {
        return m_json.object([&](QByteArrayView key) {
            if (key == "index")
                return index(call.index, depth + 1);
            if (key == "id")
                return text(call.id, depth + 1);
            if (key == "function")
                return function(call, depth + 1);
            return m_json.skipValue(depth + 1);
        });
    }

    bool function(OpenAiToolCallDelta &call, int depth)
    {
        // A "function" that is not an object leaves both name and arguments empty.
        call.name.clear();
        call.arguments.clear();
        if (m_json.peek() != '{')
            return m_json.skipValue(depth);
        return m_json.object([&](QByteArrayView key) {
            if (key == "name")
                return text(call.name, depth + 1);
            if (key == "arguments")
                return text(call.arguments, depth + 1);
            return m_json.skipValue(depth + 1);
        });
    }

    bool error(int depth)
    {
        m_event.isError = false;
        m_event.errorMessage.clear();
        m_errorCode.clear();
        m_errorType.clear();
        // A bare string such as "error":"overloaded" is an error with that message and no code.
        if (m_json.peek() == '"') {
            m_event.isError = true;
            return m_json.string(&m_event.errorMessage);
        }
        if (m_json.peek() != '{')
            return m_json.skipValue(depth);
        m_event.isError = true;
        return m_json.object([&](QByteArrayView key) {
            if (key == "message")
                return text(m_event.errorMessage, depth + 1);
            if (key == "code")
                return errorCode(depth + 1);
            if (key == "type")
                return text(m_errorType, depth + 1);
            return m_json.skipValue(depth + 1);
        });
    }

    // Servers give the code as a string ("rate_limit_exceeded") or a number (429).
    bool errorCode(int depth)
    {
        // A value that starts like a number keeps its JSON text, so 429 becomes "429"; anything
        // else goes through text().
        if (!startsNumber())
            return text(m_errorCode, depth);
        QByteArrayView number;
        // A malformed number such as a lone "-" fails here and rejects the whole payload.
        if (!m_json.number(&number))
            return false;
        m_errorCode = QString::fromLatin1(number);
        return true;
    }

    // A count: 2 and 2.0 alike, as a general JSON reader would take them.
    bool index(int &into, int depth)
    {
        into = 0;
        if (!startsNumber())
            return m_json.skipValue(depth);
        QByteArrayView number;
        if (!m_json.number(&number))
            return false;
        const double value = number.toDouble();
        // 2.0 gives 2, while -1, 2.5 or 1e10 leave 0 and the payload is still accepted.
        if (value >= 0 && value <= std::numeric_limits<int>::max() && value == std::floor(value))
            into = int(value);
        return true;
    }

    // A string into `into`; a value of any other type leaves it empty.
    bool text(QString &into, int depth)
    {
        into.clear();
        return m_json.peek() == '"' ? m_json.string(&into) : m_json.skipValue(depth);
    }

    bool startsNumber() const
    {
        const char c = m_json.peek();
        // JSON numbers can begin only with a minus sign or a digit, never with "+" or ".".
        return c == '-' || (c >= '0' && c <= '9');
    }

    JsonScan m_json;
    OpenAiEvent m_event;
    QString m_reasoningContent;
    QString m_reasoning;
    QString m_errorCode;
    QString m_errorType;
};

} // namespace

std::optional<OpenAiEvent> OpenAiEventJson::read(QByteArrayView payload)
{
    // Each payload gets a new Reader, so nothing carries over from one event to the next.
    return Reader(payload).read(false);
}

std::optional<OpenAiEvent> OpenAiEventJson::readError(QByteArrayView payload)
{
    return Reader(payload).read(true);
}
