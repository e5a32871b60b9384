#pragma once

#include <QString>

// The servers and models that refused the reminder tool, for the program's run,
// so each is asked without it from then on; a model may gain tool support when
// it is updated, which the next start finds out.
namespace ToolRefusals {

bool has(const QString &serverAndModel);
void remember(const QString &serverAndModel);

} // namespace ToolRefusals
