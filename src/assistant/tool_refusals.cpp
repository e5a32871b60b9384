#include "tool_refusals.h"

#include "assistant_log.h"

#include <QSet>

namespace {

// Only the UI thread makes requests.
QSet<QString> &refusing()
{
    static QSet<QString> servers;
    return servers;
}

} // namespace

bool ToolRefusals::has(const QString &serverAndModel)
{
    return refusing().contains(serverAndModel);
}

void ToolRefusals::remember(const QString &serverAndModel)
{
    PAWLET_LOG(lcAssistant) << QStringLiteral("%1 refused the reminder tool; chatting without it from now on")
                                   .arg(serverAndModel);
    refusing().insert(serverAndModel);
}
