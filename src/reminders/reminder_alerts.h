#pragma once

#include "notifications.h"
#include "reminder_scheduler.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <functional>

class NotificationService;

// The UI thread's side of the reminder worker: starts it and turns each firing
// into a desktop notification with its buttons (snooze, done), then the pet's
// reaction; a button pressed later is applied to the reminder in the store. The
// composition root says how the pet reacts, so this feature knows nothing of the pet.
class ReminderAlerts : public QObject
{
    Q_OBJECT
public:
    using Notify = std::function<void(const Notifications::Notification &notification)>;
    using React = std::function<void(bool celebration)>;

    // Notifications go to `notifications`, and its buttons and Do Not Disturb come back from it.
    ReminderAlerts(NotificationService &notifications, React react, QObject *parent = nullptr);
    ReminderAlerts(Notify notify, React react, QObject *parent = nullptr);

    // Starts the worker (once) and handles every firing it reports. The options'
    // clock is also the one a snooze counts from.
    void start(ReminderWorkerOptions options = {});
    ReminderScheduler *scheduler() const { return m_scheduler; }
    // Ends the worker once its current check is done; nothing fires afterwards.
    void stop();

    void handleFired(const Reminder &reminder);
    // A button pressed on one of the recent notifications: applied to its reminder
    // through the calling thread's store. A failing write is logged.
    void handleAction(const QString &notificationId, const QString &actionKey);
    // The desktop's Do Not Disturb: reminders wait while it is on.
    void setDesktopQuiet(bool quiet);
    // The worker has stopped; reminders do not fire again in this session.
    void handleFailure(const QString &error);

    // The notification's heading; the reminder's own title is its body.
    static QString notificationTitle(bool isBirthday);

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    Notify m_notify;
    React m_react;
    ReminderScheduler *m_scheduler = nullptr;
    std::function<QDateTime()> m_clock;
    bool m_desktopQuiet = false;
    // The latest notifications' reminders as they fired, oldest first, by
    // notification id. The oldest are forgotten: their notifications have long
    // left the screen.
    QList<QPair<QString, Reminder>> m_shown;
};
