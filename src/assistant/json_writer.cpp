/*
 * Writes a UTF-16 string as a JSON string literal. Unescaped units are copied in runs converted to
 * UTF-8 at once, and a run breaks only at a unit that JSON or UTF-8 cannot carry as it is.
 */
#include "json_writer.h"

namespace {

void appendHex4(QByteArray &out, char16_t unit)
{
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append("0123456789abcdef"[(unit >> shift) & 0xF]);
}

} // namespace

void JsonWriter::appendString(QByteArray &out, QStringView text)
{
    out.append('"');
    qsizetype runStart = 0;
    // Appends text from runStart up to end as UTF-8; runStart moves past each escaped unit.
    auto flushRun = [&](qsizetype end) { out.append(text.sliced(runStart, end - runStart).toUtf8()); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const char *escape = nullptr;
        switch (unit) {
        case u'"':
            escape = "\\\"";
            break;
        case u'\\':
            escape = "\\\\";
            break;
        case u'\b':
            escape = "\\b";
            break;
        case u'\f':
            escape = "\\f";
            break;
        case u'\n':
            escape = "\\n";
            break;
        case u'\r':
            escape = "\\r";
            break;
        case u'\t':
            escape = "\\t";
            break;
        default:
            break;
        }
        // A high surrogate followed by a low one is a valid pair and stays in the run.
        const bool pairedHigh =
            QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairedHigh) {
            ++i; // the pair travels as one UTF-8 character
            continue;
        }
        const bool lone = QChar::isSurrogate(unit);
        // Units from 0x20 up, other than quote, backslash and lone surrogates, need no escape in
        // JSON.
        if (!escape && unit >= 0x20 && !lone)
            continue;
        flushRun(i);
        if (escape)
            out.append(escape);
        else
            appendHex4(out, unit); // control characters and lone surrogates, which UTF-8 cannot carry
        runStart = i + 1;
    }
    flushRun(text.size());
    out.append('"');
}
