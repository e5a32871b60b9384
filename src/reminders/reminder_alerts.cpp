/*
 * Connects the reminder worker to desktop notifications. start creates a ReminderScheduler whose
 * reminderFired reaches handleFired, which records the notification id with the reminder, shows it
 * through m_notify and then runs m_react. A later button press arrives at handleAction, which
 * looks up the reminder by notification id among the last 64 remembered and applies the key
 * through a new ReminderStore at the clock's now. The Do Not Disturb state is kept in
 * m_desktopQuiet, passed into the worker options at start and forwarded to a running scheduler.
 */
#include "reminder_alerts.h"

#include "notification_service.h"
#include "reminder_actions.h"
#include "reminder_store.h"
#include "reminders_log.h"
#include "store_error.h"

namespace {

// How many notifications' buttons are answered: far more than a screen shows.
constexpr qsizetype rememberedNotifications = 64;

} // namespace

ReminderAlerts::ReminderAlerts(NotificationService &notifications, React react, QObject *parent)
    : ReminderAlerts(
          [&notifications](const Notifications::Notification &notification) {
              // Not awaited: the pet reacts whatever becomes of the notification.
              notifications.showNotification(notification);
          },
          std::move(react), parent)
{
    // Read now so that start can hand the current state to the worker.
    m_desktopQuiet = notifications.desktopQuiet();
    connect(&notifications, &NotificationService::actionInvoked, this, &ReminderAlerts::handleAction);
    connect(&notifications, &NotificationService::desktopQuietChanged, this,
            &ReminderAlerts::setDesktopQuiet);
}

ReminderAlerts::ReminderAlerts(Notify notify, React react, QObject *parent)
    : QObject(parent), m_notify(std::move(notify)), m_react(std::move(react))
{
}

void ReminderAlerts::start(ReminderWorkerOptions options)
{
    // A second start does nothing; stop keeps m_scheduler set, so a start after stop does nothing
    // either.
    if (m_scheduler)
        return;
    m_clock = options.clock;
    // Whatever the caller put in the options is replaced by the state tracked here.
    options.desktopQuiet = m_desktopQuiet;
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

void ReminderAlerts::handleFired(const Reminder &reminder)
{
    // The user is told first; the pet's reaction follows.
    PAWLET_LOG(lcReminders) << QStringLiteral("Notification request received");
    const Notifications::Notification notification{NotificationService::newId(),
                                                   notificationTitle(reminder.isBirthday), reminder.title,
                                                   ReminderActions::buttons()};
    // The reminder is remembered as it fired, before the notification is sent. The 65th entry
    // drops the oldest.
    m_shown.append({notification.id, reminder});
    if (m_shown.size() > rememberedNotifications)
        m_shown.removeFirst();
    m_notify(notification);
    PAWLET_LOG(lcReminders) << (reminder.isBirthday ? QStringLiteral("Playing the celebration reaction")
                                                    : QStringLiteral("Playing the alert reaction"));
    // A null React is allowed and skips the reaction.
    if (m_react)
        m_react(reminder.isBirthday);
}

void ReminderAlerts::handleAction(const QString &notificationId, const QString &actionKey)
{
    const auto shown = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [&](const auto &entry) { return entry.first == notificationId; });
    // An id never shown, or already forgotten, is ignored.
    if (shown == m_shown.cend())
        return;
    try {
        // The store is opened for each press, on the thread that delivered it.
        ReminderStore store;
        // apply returns false for an unknown key, which is neither applied nor logged.
        if (ReminderActions::apply(store, shown->second, actionKey, now()))
            PAWLET_LOG(lcReminders) << QStringLiteral("Notification button pressed: %1").arg(actionKey);
    } catch (const StoreError &error) {
        PAWLET_LOG(lcReminders)
            << QStringLiteral("Notification button %1 not applied: %2").arg(actionKey, error.message());
    }
}

void ReminderAlerts::setDesktopQuiet(bool quiet)
{
    m_desktopQuiet = quiet;
    PAWLET_LOG(lcReminders) << (quiet ? QStringLiteral("The desktop's Do Not Disturb is on")
                                      : QStringLiteral("The desktop's Do Not Disturb is off"));
    // Before start, the state is only remembered, for start to pass on.
    if (m_scheduler)
        m_scheduler->setDesktopQuiet(quiet);
}

void ReminderAlerts::handleFailure(const QString &error)
{
    PAWLET_LOG(lcReminders) << QStringLiteral("Reminder scheduler stopped: %1").arg(error);
}
