/*
 * Builds the JSON body for a streamed chat completion by writing bytes directly with JsonWriter,
 * with no JSON document in between. chat() starts with a system message made of the persona and
 * the current time. It then adds the history, which conversation() has merged into alternating
 * turns, attaches the optional PNG to the last of those turns as a base64 data address, and
 * appends toolsPart() when tools are offered.
 */
#include "openai_body.h"

#include "ai_persona.h"
#include "json_writer.h"
#include "reminder_tool.h"

namespace {

struct Message
{
    // Always one of the literals "system", "assistant" or "user", so it is written raw and
    // compared with qstrcmp.
    const char *role;
    QString content;
};

QList<Message> conversation(const QList<AiHistoryEntry> &history)
{
    QList<Message> messages;
    for (const AiHistoryEntry &entry : history) {
        if (!entry.carriesText())
            continue;
        // Any role other than "assistant" is sent as "user".
        const char *role = entry.role == QLatin1String("assistant") ? "assistant" : "user";
        // Two user entries "Hi" and "Still there?" become a single user message "Hi\n\nStill
        // there?".
        if (!messages.isEmpty() && qstrcmp(messages.last().role, role) == 0)
            messages.last().content += QLatin1String("\n\n") + entry.content;
        else
            messages.append({role, entry.content});
    }
    return messages;
}

void appendMessage(QByteArray &out, const char *role, QStringView content)
{
    out.append(R"({"role":")").append(role).append(R"(","content":)");
    JsonWriter::appendString(out, content);
    out.append('}');
}

void appendMessageWithImage(QByteArray &out, const char *role, QStringView content, const QByteArray &png)
{
    out.append(R"({"role":")").append(role).append(R"(","content":[{"type":"text","text":)");
    JsonWriter::appendString(out, content);
    out.append(R"(},{"type":"image_url","image_url":{"url":"data:image/png;base64,)")
        .append(png.toBase64())
        .append(R"("}}]})");
}

} // namespace

QByteArray OpenAiBody::chat(const QString &model, const QList<AiHistoryEntry> &history,
                            const std::optional<QByteArray> &png, const QString &now,
                            ReminderTool::Offer tools)
{
    QByteArray out;
    if (png)
        out.reserve((png->size() + 2) / 3 * 4 + 4096);
    out.append(R"({"model":)");
    JsonWriter::appendString(out, model);
    out.append(R"(,"stream":true,"messages":[)");
    appendMessage(out, "system", AiPersona::text + QLatin1String("\n\n") + now);
    const QList<Message> messages = conversation(history);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        out.append(',');
        // The image goes with the last merged message whatever its role; with no history that
        // carries text, the image is not sent at all.
        if (png && i == messages.size() - 1)
            appendMessageWithImage(out, messages[i].role, messages[i].content, *png);
        else
            appendMessage(out, messages[i].role, messages[i].content);
    }
    out.append(']');
    if (tools == ReminderTool::Offer::Made)
        out.append(toolsPart());
    out.append('}');
    return out;
}

QByteArray OpenAiBody::toolsPart()
{
    QByteArray out(R"(,"tools":[{"type":"function","function":)");
    ReminderTool::appendDeclaration(out);
    out.append("}]");
    return out;
}
