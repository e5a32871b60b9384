#pragma once

#include "notifications.h"
#include "reminder.h"

#include <QDateTime>
#include <QList>
#include <QString>

class ReminderStore;

// The buttons on a reminder's notification, and what each does to the reminder.
namespace ReminderActions {

inline const QString snoozeShort = QStringLiteral("snooze-10min");
inline const QString snoozeLong = QStringLiteral("snooze-1h");
inline const QString done = QStringLiteral("done");

// "Snooze 10 min", "Snooze 1 h", "Done".
QList<Notifications::Action> buttons();

// Applies the button `key`, pressed at `now`, to the reminder as it fired. A
// snooze makes it fire once more that long after `now` and leaves its series
// where it is; Done marks a one-time reminder done (and keeps it paused) and
// leaves a repeating one as it is. False for a key that is none of these. A
// store failure is thrown (StoreError).
bool apply(ReminderStore &store, const Reminder &fired, const QString &key, const QDateTime &now);

} // namespace ReminderActions
