#include "gemini_body.h"

#include "ai_persona.h"
#include "json_writer.h"
#include "reminder_tool.h"

#include <algorithm>

const QString GeminiBody::greetingText = QStringLiteral(
    "*wags tail* Hey there! I am your Pawlet AI companion, ready to help! What can I do for you today? 🐾");

namespace {

void appendTurnOpening(QByteArray &out, const char *role, QStringView text)
{
    out.append(R"({"role":")").append(role).append(R"(","parts":[{"text":)");
    JsonWriter::appendString(out, text);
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

QByteArray GeminiBody::chat(const QList<AiHistoryEntry> &history, const std::optional<QByteArray> &png,
                            const QString &now, ReminderTool::Offer tools)
{
    QByteArray out;
    if (png)
        out.reserve((png->size() + 2) / 3 * 4 + 4096);
    out.append(R"({"contents":[)");
    appendTurnOpening(out, "user", AiPersona::text);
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
    out.append(']');
    if (tools == ReminderTool::Offer::Made)
        out.append(toolsPart(now));
    out.append('}');
    return out;
}

QByteArray GeminiBody::toolsPart(const QString &now)
{
    QByteArray out(R"(,"systemInstruction":{"parts":[{"text":)");
    JsonWriter::appendString(out, now);
    out.append(R"(}]},"tools":[{"functionDeclarations":[)");
    ReminderTool::appendDeclaration(out);
    out.append("]}]");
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
