#include "reminder_alerts.h"

#include "notification_service.h"
#include "reminders_log.h"

ReminderAlerts::ReminderAlerts(NotificationService &notifications, React react, QObject *parent)
    : ReminderAlerts(
          [&notifications](const QString &title, const QString &body) {
              // Not awaited: the pet reacts whatever becomes of the notification.
              notifications.showNotification(title, body);
          },
          std::move(react), parent)
{
}

ReminderAlerts::ReminderAlerts(Notify notify, React react, QObject *parent)
    : QObject(parent), m_notify(std::move(notify)), m_react(std::move(react))
{
}

void ReminderAlerts::start(ReminderWorkerOptions options)
{
    if (m_scheduler)
        return;
    m_scheduler = new ReminderScheduler(this);
    connect(m_scheduler, &ReminderScheduler::reminderFired, this, &ReminderAlerts::handleFired);
    connect(m_scheduler, &ReminderScheduler::failed, this, &ReminderAlerts::handleFailure);
    m_scheduler->spawn(std::move(options));
}

void ReminderAlerts::stop()
{
    if (m_scheduler)
        m_scheduler->stop();
}

QString ReminderAlerts::notificationTitle(bool isBirthday)
{
    return isBirthday ? tr("🎂 Birthday!") : tr("⏰ Reminder");
}

void ReminderAlerts::handleFired(const QString &title, bool isBirthday)
{
    // The user is told first; the pet's reaction follows.
    PAWLET_LOG(lcReminders) << QStringLiteral("Notification request received");
    m_notify(notificationTitle(isBirthday), title);
    PAWLET_LOG(lcReminders) << (isBirthday ? QStringLiteral("Playing the celebration reaction")
                                           : QStringLiteral("Playing the alert reaction"));
    if (m_react)
        m_react(isBirthday);
}

void ReminderAlerts::handleFailure(const QString &error)
{
    PAWLET_LOG(lcReminders) << QStringLiteral("Reminder scheduler stopped: %1").arg(error);
}
