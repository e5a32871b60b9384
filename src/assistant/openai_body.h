#pragma once

#include "ai_request.h"
#include "reminder_tool.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The JSON bodies Pawlet sends to an OpenAI-compatible server.
namespace OpenAiBody {

// {"model":…,"stream":true,"messages":[system: persona and `now`, the
// history…],"tools":[the reminder tool]}. Entries without text are left out,
// and neighbours of the same role are joined, since many local models' chat
// templates refuse two user turns in a row. With `png`, the last message's
// content becomes a text part and an image_url part holding a data: address,
// which vision models read. `now` is AiNow's text; the tool goes only when offered.
QByteArray chat(const QString &model, const QList<AiHistoryEntry> &history,
                const std::optional<QByteArray> &png, const QString &now,
                ReminderTool::Offer tools = ReminderTool::Offer::Made);

// The reminder tool as the "tools" member: ,"tools":[{"type":"function","function":{…}}]
QByteArray toolsPart();

} // namespace OpenAiBody
