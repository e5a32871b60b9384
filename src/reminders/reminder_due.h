#pragma once

#include "reminder.h"

#include <QDateTime>
#include <optional>

// When a reminder that has fired before is due again, counted from its last
// firing; nothing when it never fires again (a one-time reminder, or an
// every-N-hours one without an interval). Reminders without a last firing have
// no next moment: they are due as soon as their time has passed.
std::optional<QDateTime> nextDueMoment(const Reminder &reminder);

// Whether the reminder fires in a check taken at `now`: not paused, its time
// strictly before now, and either never fired or now strictly after its next
// due moment.
bool isReminderDue(const Reminder &reminder, const QDateTime &now);
