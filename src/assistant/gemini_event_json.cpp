#include "gemini_event_json.h"

#include "json_scan.h"

namespace {

// Where a value sits on the paths to what an event says.
enum class Path
{
    Off,
    Root,
    Candidates,
    FirstCandidate,
    Content,
    Parts,
    Part,
    Text,
    FunctionCall,
    FinishReason,
    PromptFeedback,
    BlockReason,
};

// The fields of the event a value on `path` decides: a later duplicate member
// replaces exactly these, whatever it holds.
void takeOwnFields(Path path, GeminiEvent &found, GeminiEvent &inner)
{
    switch (path) {
    case Path::Candidates:
        found.text = std::move(inner.text);
        found.finishReason = std::move(inner.finishReason);
        found.functionCalls = std::move(inner.functionCalls);
        break;
    case Path::Content:
    case Path::Parts:
        found.text = std::move(inner.text);
        found.functionCalls = std::move(inner.functionCalls);
        break;
    case Path::Text:
        found.text = std::move(inner.text);
        break;
    case Path::FunctionCall:
        found.functionCalls = std::move(inner.functionCalls);
        break;
    case Path::FinishReason:
        found.finishReason = std::move(inner.finishReason);
        break;
    case Path::PromptFeedback:
    case Path::BlockReason:
        found.blockReason = std::move(inner.blockReason);
        break;
    default:
        break;
    }
}

// Where a string on `path` goes, if anywhere.
QString *stringField(Path path, GeminiEvent &found)
{
    switch (path) {
    case Path::Text:
        return &found.text;
    case Path::FinishReason:
        return &found.finishReason;
    case Path::BlockReason:
        return &found.blockReason;
    default:
        return nullptr;
    }
}

class Reader
{
public:
    explicit Reader(QByteArrayView json) : m_json(json) {}

    // Whether the whole input is one JSON value; what it says, if anything.
    bool read(GeminiEvent &found)
    {
        m_json.skipSpace();
        return value(Path::Root, 0, found) && m_json.atEnd();
    }

private:
    bool value(Path path, int depth, GeminiEvent &found)
    {
        if (path == Path::Off)
            return m_json.skipValue(depth);
        switch (m_json.peek()) {
        case '{':
            return object(path, depth, found);
        case '[':
            return array(path, depth, found);
        case '"':
            return m_json.string(stringField(path, found));
        default:
            return m_json.skipValue(depth);
        }
    }

    // The member of an object on a path that continues it, if any.
    static Path memberPath(Path path, QByteArrayView key)
    {
        switch (path) {
        case Path::Root:
            return key == "candidates"       ? Path::Candidates
                   : key == "promptFeedback" ? Path::PromptFeedback
                                             : Path::Off;
        case Path::FirstCandidate:
            return key == "content" ? Path::Content : key == "finishReason" ? Path::FinishReason : Path::Off;
        case Path::Content:
            return key == "parts" ? Path::Parts : Path::Off;
        case Path::Part:
            return key == "text" ? Path::Text : key == "functionCall" ? Path::FunctionCall : Path::Off;
        case Path::PromptFeedback:
            return key == "blockReason" ? Path::BlockReason : Path::Off;
        default:
            return Path::Off;
        }
    }

    bool object(Path path, int depth, GeminiEvent &found)
    {
        if (path == Path::FunctionCall)
            return functionCall(depth, found);
        return m_json.object([&](QByteArrayView key) {
            const Path next = memberPath(path, key);
            GeminiEvent inner;
            if (!value(next, depth + 1, inner))
                return false;
            takeOwnFields(next, found, inner);
            return true;
        });
    }

    bool array(Path path, int depth, GeminiEvent &found)
    {
        return m_json.array([&](int index) {
            const Path element = path == Path::Candidates && index == 0 ? Path::FirstCandidate
                                 : path == Path::Parts                  ? Path::Part
                                                                        : Path::Off;
            GeminiEvent inner;
            if (!value(element, depth + 1, inner))
                return false;
            if (element == Path::FirstCandidate)
                found = std::move(inner);
            else if (element == Path::Part) {
                found.text.append(inner.text); // the answer is every part's text in turn
                found.functionCalls.append(inner.functionCalls);
            }
            return true;
        });
    }

    // {"name":…,"args":{…}}: the args are kept as written, for the tool to read.
    bool functionCall(int depth, GeminiEvent &found)
    {
        ToolCall call;
        const bool valid = m_json.object([&](QByteArrayView key) {
            if (key == "name") {
                call.name.clear();
                return m_json.peek() == '"' ? m_json.string(&call.name) : m_json.skipValue(depth + 1);
            }
            if (key == "args") {
                QByteArrayView raw;
                if (!m_json.rawValue(depth + 1, raw))
                    return false;
                call.arguments = QString::fromUtf8(raw);
                return true;
            }
            return m_json.skipValue(depth + 1);
        });
        if (valid && !call.name.isEmpty())
            found.functionCalls = {std::move(call)};
        return valid;
    }

    JsonScan m_json;
};

} // namespace

std::optional<GeminiEvent> GeminiEventJson::read(QByteArrayView payload)
{
    GeminiEvent event;
    if (!Reader(payload).read(event))
        return std::nullopt;
    return event;
}
