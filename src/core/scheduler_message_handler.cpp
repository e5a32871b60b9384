/*
 * Turns worker messages into a system notification or a pet reaction on the UI thread.
 * initScheduler starts the worker once and routes its messages to handle. A reaction puts the
 * shared animation controller into alert and, after the reaction time, back to idle, then emits
 * reactionEnded. The second constructor takes the notifier and the delay so they can be replaced.
 */
#include "scheduler_message_handler.h"

#include "animation_state.h"
#include "debug_log.h"
#include "notification_manager.h"

#include <QTimer>

SchedulerMessageHandler::SchedulerMessageHandler(QObject *parent)
    : SchedulerMessageHandler(
          [](const QString &title, const QString &body) {
              // Not awaited: the pet reacts whatever becomes of the notification.
              SystemNotificationManager::instance().showNotification(title, body);
          },
          std::chrono::seconds(5), parent)
{
}

SchedulerMessageHandler::SchedulerMessageHandler(Notify notify, std::chrono::milliseconds reactionTime,
                                                 QObject *parent)
    : QObject(parent), m_notify(std::move(notify)), m_reactionTime(reactionTime)
{
}

void SchedulerMessageHandler::initScheduler(SchedulerOptions options)
{
    // Later calls, and their options, are ignored once the worker exists.
    if (m_scheduler)
        return;
    m_scheduler = new SchedulerIsolate(this);
    connect(m_scheduler, &SchedulerIsolate::message, this, &SchedulerMessageHandler::handle);
    connect(m_scheduler, &SchedulerIsolate::failed, this, &SchedulerMessageHandler::handleFailure);
    m_scheduler->spawn(std::move(options));
}

void SchedulerMessageHandler::handle(const SchedulerMessage &message)
{
    // A type matching none of the three is dropped without a log line.
    if (message.type == SchedulerMessage::showNotification) {
        DebugLog::write(QStringLiteral("Notification request received"));
        // A missing payload parses as an empty title that is no birthday.
        const NotificationRequest request = parseNotificationPayload(message.payload.value_or(QString()));
        // The kind of reminder picks the heading; the reminder's own title becomes the body.
        m_notify(request.isBirthday ? birthdayTitle : reminderTitle, request.reminderTitle);
    } else if (message.type == SchedulerMessage::playAlert) {
        DebugLog::write(QStringLiteral("Playing the alert reaction"));
        react(false);
    } else if (message.type == SchedulerMessage::playCelebrate) {
        DebugLog::write(QStringLiteral("Playing the celebration reaction"));
        react(true);
    }
}

void SchedulerMessageHandler::handleFailure(const QString &error)
{
    DebugLog::write(QStringLiteral("Reminder scheduler stopped: %1").arg(error));
}

void SchedulerMessageHandler::react(bool celebration)
{
    auto &pet = PetAnimationController::instance();
    // Both kinds start in alert; they differ only in how they end.
    pet.setAlert();
    // With this as context the timer is dropped if the handler is destroyed first; each reaction
    // runs its own timer, so overlapping reactions end separately.
    QTimer::singleShot(m_reactionTime, this, [this, celebration, &pet] {
        // A celebration always ends in idle; an alert gives way to whatever set
        // another state meanwhile (the chat opening, say).
        if (celebration || pet.animationState() == PetAnimationState::alert)
            pet.setIdle();
        emit reactionEnded();
    });
}
