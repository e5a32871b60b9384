#include "gemini_event_json.h"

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
    FinishReason,
    PromptFeedback,
    BlockReason,
};

constexpr int maxDepth = 1024; // as deep as Qt's own reader goes

// The fields of the event a value on `path` decides: a later duplicate member
// replaces exactly these, whatever it holds.
void takeOwnFields(Path path, GeminiEvent &found, GeminiEvent &inner)
{
    switch (path) {
    case Path::Candidates:
        found.text = std::move(inner.text);
        found.finishReason = std::move(inner.finishReason);
        break;
    case Path::Content:
    case Path::Parts:
    case Path::Text:
        found.text = std::move(inner.text);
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
    explicit Reader(QByteArrayView json) : m_at(json.data()), m_end(json.data() + json.size()) {}

    // Whether the whole input is one JSON value; what it says, if anything.
    bool read(GeminiEvent &found)
    {
        skipSpace();
        if (!value(Path::Root, 0, found))
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    bool value(Path path, int depth, GeminiEvent &found)
    {
        if (m_at == m_end || depth > maxDepth)
            return false;
        switch (*m_at) {
        case '{':
            return object(path, depth, found);
        case '[':
            return array(path, depth, found);
        case '"':
            return string(stringField(path, found));
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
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
            return key == "text" ? Path::Text : Path::Off;
        case Path::PromptFeedback:
            return key == "blockReason" ? Path::BlockReason : Path::Off;
        default:
            return Path::Off;
        }
    }

    bool object(Path path, int depth, GeminiEvent &found)
    {
        ++m_at;
        skipSpace();
        if (consume('}'))
            return true;
        for (;;) {
            QByteArrayView key;
            bool escaped = false;
            if (m_at == m_end || *m_at != '"' || !string(key, escaped))
                return false;
            skipSpace();
            if (!consume(':'))
                return false;
            skipSpace();
            QByteArray unescapedKey;
            if (escaped && path != Path::Off) {
                unescapedKey = unescape(key).toUtf8();
                key = unescapedKey;
            }
            const Path next = memberPath(path, key);
            GeminiEvent inner;
            if (!value(next, depth + 1, inner))
                return false;
            takeOwnFields(next, found, inner);
            skipSpace();
            if (consume('}'))
                return true;
            if (!consume(','))
                return false;
            skipSpace();
        }
    }

    bool array(Path path, int depth, GeminiEvent &found)
    {
        ++m_at;
        skipSpace();
        if (consume(']'))
            return true;
        for (int index = 0;; ++index) {
            const Path element = path == Path::Candidates && index == 0 ? Path::FirstCandidate
                                 : path == Path::Parts                  ? Path::Part
                                                                        : Path::Off;
            GeminiEvent inner;
            if (!value(element, depth + 1, inner))
                return false;
            if (element == Path::FirstCandidate)
                found = std::move(inner);
            else if (element == Path::Part)
                found.text.append(inner.text); // the answer is every part's text in turn
            skipSpace();
            if (consume(']'))
                return true;
            if (!consume(','))
                return false;
            skipSpace();
        }
    }

    // A string, checked; `contents` spans what lies between its quotes.
    bool string(QByteArrayView &contents, bool &escaped)
    {
        const char *start = ++m_at;
        escaped = false;
        while (m_at != m_end) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                contents = QByteArrayView(start, m_at - start);
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return false; // control characters must be escaped
            ++m_at;
            if (c != '\\')
                continue;
            escaped = true;
            if (m_at == m_end)
                return false;
            const char kind = *m_at++;
            char16_t unit = 0;
            const bool valid = kind == 'u' ? m_end - m_at >= 4 && hex4(m_at, unit)
                                           : QByteArrayView("\"\\/bfnrt").contains(kind);
            if (!valid)
                return false;
        }
        return false;
    }

    bool string(QString *out)
    {
        QByteArrayView contents;
        bool escaped = false;
        if (!string(contents, escaped))
            return false;
        if (out)
            *out = escaped ? unescape(contents) : QString::fromUtf8(contents);
        return true;
    }

    // The text of string contents already checked by string().
    static QString unescape(QByteArrayView contents)
    {
        QString text;
        const char *at = contents.data();
        const char *end = at + contents.size();
        const char *run = at;
        while (at != end) {
            if (*at != '\\') {
                ++at;
                continue;
            }
            text.append(QString::fromUtf8(run, at - run));
            ++at;
            char16_t unit = 0;
            switch (*at++) {
            case 'b':
                unit = u'\b';
                break;
            case 'f':
                unit = u'\f';
                break;
            case 'n':
                unit = u'\n';
                break;
            case 'r':
                unit = u'\r';
                break;
            case 't':
                unit = u'\t';
                break;
            case 'u':
                hex4(at, unit);
                break;
            default:
                unit = char16_t(at[-1]);
                break; // " \\ /
            }
            text.append(QChar(unit));
            run = at;
        }
        text.append(QString::fromUtf8(run, end - run));
        return text;
    }

    static bool hex4(const char *&at, char16_t &unit)
    {
        for (int i = 0; i < 4; ++i, ++at) {
            const char c = *at;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            unit = char16_t(unit << 4 | digit);
        }
        return true;
    }

    bool number()
    {
        consume('-');
        if (consume('0')) {
            // no leading zeros
        } else if (!digits()) {
            return false;
        }
        if (consume('.') && !digits())
            return false;
        if (consume('e') || consume('E')) {
            if (!consume('+'))
                consume('-');
            if (!digits())
                return false;
        }
        return true;
    }

    bool digits()
    {
        const char *start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at != start;
    }

    bool literal(QByteArrayView word)
    {
        if (QByteArrayView(m_at, m_end - m_at).startsWith(word)) {
            m_at += word.size();
            return true;
        }
        return false;
    }

    bool consume(char c)
    {
        if (m_at != m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

std::optional<GeminiEvent> GeminiEventJson::read(QByteArrayView payload)
{
    GeminiEvent event;
    if (!Reader(payload).read(event))
        return std::nullopt;
    return event;
}
