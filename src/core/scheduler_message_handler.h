#pragma once

#include "scheduler_isolate.h"
#include "scheduler_message.h"

#include <QObject>
#include <chrono>
#include <functional>

// The UI thread's side of the reminder worker: starts it and turns its messages
// into a desktop notification and the pet's reaction. Owned by the pet window.
class SchedulerMessageHandler : public QObject
{
    Q_OBJECT
public:
    using Notify = std::function<void(const QString &title, const QString &body)>;

    // Notifications go to SystemNotificationManager; a reaction lasts 5 seconds.
    explicit SchedulerMessageHandler(QObject *parent = nullptr);
    SchedulerMessageHandler(Notify notify, std::chrono::milliseconds reactionTime, QObject *parent = nullptr);

    // Starts the worker (once) and handles every message it sends.
    void initScheduler(SchedulerOptions options = {});
    SchedulerIsolate *scheduler() const { return m_scheduler; }

    void handle(const SchedulerMessage &message);
    // The worker has stopped; reminders do not fire again in this session.
    void handleFailure(const QString &error);

    static inline const QString reminderTitle = QStringLiteral("⏰ Reminder");
    static inline const QString birthdayTitle = QStringLiteral("🎂 Birthday!");

signals:
    // A reaction's time is up (and the pet was set back to idle if the rule says so).
    void reactionEnded();

private:
    void react(bool celebration);

    Notify m_notify;
    std::chrono::milliseconds m_reactionTime;
    SchedulerIsolate *m_scheduler = nullptr;
};
