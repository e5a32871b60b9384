#include "gemini_body.h"

#include <algorithm>

const QString GeminiBody::personaText = QStringLiteral(
    "You are a friendly, enthusiastic desktop AI pet companion. You are helpful, concise, and occasionally "
    "use "
    "pet-related expressions like *wags tail*, *purrs*, or *perks up*. Keep responses warm, short, and "
    "useful. "
    "You help with tasks, answer questions, set reminders, and analyze screenshots when shared.");

const QString GeminiBody::greetingText = QStringLiteral(
    "*wags tail* Hey there! I am your Pawlet AI companion, ready to help! What can I do for you today? 🐾");

namespace {

void appendHex4(QByteArray &out, char16_t unit)
{
    out.append("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append("0123456789abcdef"[(unit >> shift) & 0xF]);
}

void appendTurnOpening(QByteArray &out, const char *role, QStringView text)
{
    out.append(R"({"role":")").append(role).append(R"(","parts":[{"text":)");
    GeminiBody::appendString(out, text);
    out.append('}');
}

void appendImagePart(QByteArray &out, const QByteArray &png)
{
    out.append(R"(,{"inline_data":{"mime_type":"image/png","data":")").append(png.toBase64()).append("\"}}");
}

void appendTurnClosing(QByteArray &out)
{
    out.append("]}");
}

} // namespace

bool AiHistoryEntry::carriesText() const
{
    return std::any_of(content.cbegin(), content.cend(), [](QChar c) { return !c.isSpace(); });
}

void GeminiBody::appendString(QByteArray &out, QStringView text)
{
    out.append('"');
    qsizetype runStart = 0;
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
        const bool pairedHigh =
            QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pairedHigh) {
            ++i; // the pair travels as one UTF-8 character
            continue;
        }
        const bool lone = QChar::isSurrogate(unit);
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

QByteArray GeminiBody::chat(const QList<AiHistoryEntry> &history, const std::optional<QByteArray> &png)
{
    QByteArray out;
    if (png)
        out.reserve((png->size() + 2) / 3 * 4 + 4096);
    out.append(R"({"contents":[)");
    appendTurnOpening(out, "user", personaText);
    appendTurnClosing(out);
    out.append(',');
    appendTurnOpening(out, "model", greetingText);
    for (const AiHistoryEntry &entry : history) {
        if (!entry.carriesText())
            continue; // the whole request would be refused for it
        appendTurnClosing(out);
        out.append(',');
        appendTurnOpening(out, entry.role == QLatin1String("assistant") ? "model" : "user", entry.content);
    }
    // The last turn is still open, so the screenshot joins whichever turn came last.
    if (png)
        appendImagePart(out, *png);
    appendTurnClosing(out);
    out.append("]}");
    return out;
}

QByteArray GeminiBody::ping()
{
    QByteArray out(R"({"contents":[)");
    appendTurnOpening(out, "user", u"Hi");
    appendTurnClosing(out);
    out.append("]}");
    return out;
}
