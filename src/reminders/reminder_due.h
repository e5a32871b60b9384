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

// Whether a snooze fires in a check taken at `now`: its moment strictly before
// now. It fires whatever the series does, paused or not.
bool isSnoozeDue(const Reminder &reminder, const QDateTime &now);

// The moment a reminder came (or comes) due: its time before its first firing,
// its next due moment after. Nothing when it never fires again.
std::optional<QDateTime> dueMoment(const Reminder &reminder);

// The latest moment of the reminder's series at or before `now`, its time being
// the first. A firing held back (quiet hours) is recorded at this moment rather
// than at `now`, so holding it does not move the series.
QDateTime lastSeriesMoment(const Reminder &reminder, const QDateTime &now);
