/*
 * Builds the worker's two messages for a due reminder and parses the notification payload back on
 * the UI side.
 */
#include "scheduler_message.h"

#include "models/reminder.h"

namespace {
const QString separator = QStringLiteral("||");
}

SchedulerMessage SchedulerMessage::notificationFor(const Reminder &reminder)
{
    const QString flag = reminder.isBirthday ? QStringLiteral("true") : QStringLiteral("false");
    return {showNotification, reminder.title + separator + flag};
}

SchedulerMessage SchedulerMessage::reactionFor(const Reminder &reminder)
{
    return {reminder.isBirthday ? playCelebrate : playAlert, std::nullopt};
}

NotificationRequest parseNotificationPayload(const QString &payload)
{
    const qsizetype cut = payload.lastIndexOf(separator);
    // Without a separator the whole payload is the title and it is no birthday.
    if (cut < 0)
        return {payload, false};
    // Example: "A||b||true" cuts at index 4, giving title "A||b" and birthday; any flag other than
    // exactly "true" reads false.
    return {payload.left(cut), QStringView(payload).mid(cut + separator.size()) == u"true"};
}
