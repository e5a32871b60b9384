#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

struct Reminder;

// The only thing the reminder worker ever tells the UI thread.
struct SchedulerMessage
{
    // "show_notification", "play_alert" or "play_celebrate"
    QString type;
    // Only "show_notification" carries one: the title, "||", then "true" or "false".
    std::optional<QString> payload;

    static inline const QString showNotification = QStringLiteral("show_notification");
    static inline const QString playAlert = QStringLiteral("play_alert");
    static inline const QString playCelebrate = QStringLiteral("play_celebrate");

    // The two messages of one firing, in the order they are sent.
    static SchedulerMessage notificationFor(const Reminder &reminder);
    static SchedulerMessage reactionFor(const Reminder &reminder);

    bool operator==(const SchedulerMessage &) const = default;
};
Q_DECLARE_METATYPE(SchedulerMessage)

// What a "show_notification" payload says.
struct NotificationRequest
{
    QString reminderTitle;
    bool isBirthday = false;
};

// The flag is always the last piece the worker wrote, so the title is everything
// before the last "||": a title that itself contains "||" arrives whole, and its
// birthday flag is still read from the right piece.
NotificationRequest parseNotificationPayload(const QString &payload);
