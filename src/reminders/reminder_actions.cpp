/*
 * Defines the three notification buttons and applies a pressed one to the stored reminder. The
 * keys shared by buttons() and apply() are what tie a press back to its action.
 */
#include "reminder_actions.h"

#include "reminder_store.h"

#include <QCoreApplication>

namespace ReminderActions {

namespace {

constexpr qint64 shortSnoozeSeconds = 10 * 60;
constexpr qint64 longSnoozeSeconds = 60 * 60;

} // namespace

QList<Notifications::Action> buttons()
{
    return {
        {snoozeShort, QCoreApplication::translate("ReminderActions", "Snooze 10 min")},
        {snoozeLong, QCoreApplication::translate("ReminderActions", "Snooze 1 h")},
        {done, QCoreApplication::translate("ReminderActions", "Done")},
    };
}

bool apply(ReminderStore &store, const Reminder &fired, const QString &key, const QDateTime &now)
{
    if (key == snoozeShort || key == snoozeLong) {
        store.setSnoozedUntil(fired.id,
                              now.addSecs(key == snoozeShort ? shortSnoozeSeconds : longSnoozeSeconds));
        return true;
    }
    if (key == done) {
        // A repeating reminder goes on; its notification closing is all Done asks.
        if (fired.recurrence == RecurrenceType::Once)
            store.markDone(fired.id);
        return true;
    }
    // An unknown key leaves the store untouched.
    return false;
}

} // namespace ReminderActions
