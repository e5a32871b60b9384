/*
 * Implements the scanner's steps over a byte cursor that moves from m_at toward m_end. Each step
 * returns false at the first invalid byte and leaves the cursor where it stopped. skipValue picks
 * a step from a value's first byte, recursing one level deeper into objects and arrays. Strings
 * are checked in one pass that records whether any escape occurred, so unescape runs only when one
 * did.
 */
#include "json_scan.h"

bool JsonScan::skipValue(int depth)
{
    // An empty remainder fails here, and the depth check bounds recursion at maxDepth levels.
    if (m_at == m_end || depth > maxDepth)
        return false;
    switch (*m_at) {
    case '{': {
        // Names stay unconverted (nameKeys false), since skipping never looks at them.
        auto member = [&](QByteArrayView) { return skipValue(depth + 1); };
        return members(member, false);
    }
    case '[':
        return array([&](int) { return skipValue(depth + 1); });
    case '"':
        return string(nullptr);
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        // Any other byte goes to number(), which fails unless '-' or a digit begins the value.
        return number();
    }
}

bool JsonScan::string(QString *text)
{
    QByteArrayView contents;
    bool escaped = false;
    if (!string(contents, escaped))
        return false;
    if (text)
        *text = escaped ? unescape(contents) : QString::fromUtf8(contents);
    return true;
}

bool JsonScan::string(QByteArrayView &contents, bool &escaped)
{
    // Steps past the opening quote the caller saw at peek().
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
        const bool valid =
            kind == 'u' ? m_end - m_at >= 4 && hex4(m_at, unit) : QByteArrayView("\"\\/bfnrt").contains(kind);
        if (!valid)
            return false;
    }
    // Input ended before the closing quote.
    return false;
}

QString JsonScan::unescape(QByteArrayView contents)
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

bool JsonScan::hex4(const char *&at, char16_t &unit)
{
    for (int i = 0; i < 4; ++i, ++at) {
        const char c = *at;
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        // Shifts in one digit; unit must start at zero. For "00e9" it goes 0x0, 0x0, 0xe, 0xe9.
        unit = char16_t(unit << 4 | digit);
    }
    return true;
}

bool JsonScan::number(QByteArrayView *text)
{
    const char *start = m_at;
    consume('-');
    if (consume('0')) {
        // no leading zeros
    } else if (!digits()) {
        return false;
    }
    // A fraction needs a digit: "1." fails, "1.5" passes.
    if (consume('.') && !digits())
        return false;
    if (consume('e') || consume('E')) {
        if (!consume('+'))
            consume('-');
        if (!digits())
            return false;
    }
    if (text)
        *text = QByteArrayView(start, m_at - start);
    return true;
}

bool JsonScan::digits()
{
    const char *start = m_at;
    while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
        ++m_at;
    return m_at != start;
}

bool JsonScan::literal(QByteArrayView word)
{
    // Only the word's own bytes are compared, so in "nullx" the stray byte is left for whatever
    // reads next.
    if (QByteArrayView(m_at, m_end - m_at).startsWith(word)) {
        m_at += word.size();
        return true;
    }
    return false;
}
