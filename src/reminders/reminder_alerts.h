#pragma once

#include "reminder_scheduler.h"

#include <QObject>

class NotificationService;
#include <functional>

// The UI thread's side of the reminder worker: starts it and turns each firing
// into a desktop notification, then the pet's reaction. The composition root
// says how the pet reacts, so this feature knows nothing of the pet.
class ReminderAlerts : public QObject
{
    Q_OBJECT
public:
    using Notify = std::function<void(const QString &title, const QString &body)>;
    using React = std::function<void(bool celebration)>;

    // Notifications go to `notifications`.
    ReminderAlerts(NotificationService &notifications, React react, QObject *parent = nullptr);
    ReminderAlerts(Notify notify, React react, QObject *parent = nullptr);

    // Starts the worker (once) and handles every firing it reports.
    void start(ReminderWorkerOptions options = {});
    ReminderScheduler *scheduler() const { return m_scheduler; }
    // Ends the worker once its current check is done; nothing fires afterwards.
    void stop();

    void handleFired(const QString &title, bool isBirthday);
    // The worker has stopped; reminders do not fire again in this session.
    void handleFailure(const QString &error);

    // The notification's heading; the reminder's own title is its body.
    static QString notificationTitle(bool isBirthday);

private:
    Notify m_notify;
    React m_react;
    ReminderScheduler *m_scheduler = nullptr;
};
