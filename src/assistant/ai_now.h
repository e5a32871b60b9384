#pragma once

#include "ai_request.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// The current local time and zone, told to the model with every request so it
// can work out the moment of a reminder the user asks for ("in 20 minutes",
// "next Tuesday at 9").
namespace AiNow {

// "Now: 2026-12-18T14:05, Friday (Europe/Berlin, UTC+01:00)": `now` as the
// wall clock of `zone` shows it, in words that do not depend on the user's language.
QString text(const QDateTime &now, const QTimeZone &zone);

// The same for the moment and zone `options` fix, else the clock's and the system's.
QString textFor(const AiStreamOptions &options);

} // namespace AiNow
