#pragma once

#include "tool_call.h"

#include <QByteArray>

// The one tool Pawlet offers the model: propose_reminder(title, when, repeat,
// interval_hours). A call only proposes; the user adds the reminder from the
// card the chat shows for it (see ReminderProposal).
namespace ReminderTool {

inline constexpr char name[] = "propose_reminder";

// Whether a request offers the tool: every request does, unless the server
// refused it for that model (ToolRefusals).
enum class Offer
{
    Made,
    Left,
};

// The function's declaration, {"name":…,"description":…,"parameters":{…}}, as
// both Gemini's functionDeclarations and an OpenAI-compatible tool's
// "function" take it (the schema keeps to what both read).
void appendDeclaration(QByteArray &out);

// Whether the model called this tool.
bool isCalled(const ToolCall &call);

} // namespace ReminderTool
