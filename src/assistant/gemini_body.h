#pragma once

#include "ai_request.h"
#include "reminder_tool.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The JSON bodies Pawlet sends to the Gemini API, written by hand because the
// member order is part of the wire format (a JSON object type would sort them).
namespace GeminiBody {

// The greeting turn that follows the persona (AiPersona) in every chat request.
extern const QString greetingText;

// {"contents":[persona, greeting, one turn per history entry that carries text],
// "systemInstruction":{now}, "tools":[the reminder tool]}; with `png`, an image
// part follows the text part of the last turn. `now` is AiNow's text. Without
// the tool, the time goes too: the body is the contents alone, as models
// without tools (Gemma) take it.
QByteArray chat(const QList<AiHistoryEntry> &history, const std::optional<QByteArray> &png,
                const QString &now, ReminderTool::Offer tools = ReminderTool::Offer::Made);

// What follows the contents of every chat request: the current time, which the
// reminder tool needs, as the system instruction, and the tool's declaration.
// The contents stay as they were before the tool, persona turn included.
QByteArray toolsPart(const QString &now);

// {"contents":[{"role":"user","parts":[{"text":"Hi"}]}]}
QByteArray ping();

} // namespace GeminiBody
