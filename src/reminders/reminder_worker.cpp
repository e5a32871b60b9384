#include "reminder_worker.h"

#include "config_store.h"
#include "quiet_hours.h"
#include "reminder_due.h"
#include "reminder_store.h"
#include "reminders_log.h"
#include "storage.h"
#include "store_error.h"

#include <QTimer>

ReminderWorker::ReminderWorker(ReminderWorkerOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    if (!m_options.clock)
        m_options.clock = [] { return QDateTime::currentDateTime(); };
    setDesktopQuiet(m_options.desktopQuiet);
}

ReminderWorker::~ReminderWorker() = default;

void ReminderWorker::start()
{
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_options.interval);
    connect(m_timer, &QTimer::timeout, this, &ReminderWorker::check);
    m_timer->start();
}

void ReminderWorker::check()
{
    PAWLET_LOG(lcReminders) << QStringLiteral("Checking for due reminders");
    try {
        runCheck();
    } catch (const StoreError &error) {
        // A fresh connection next time: the file may have been replaced or repaired.
        m_store.reset();
        PAWLET_LOG(lcReminders) << QStringLiteral("Reminder check failed, trying again at the next check: %1")
                                       .arg(error.message());
    } catch (const std::exception &error) {
        if (m_timer)
            m_timer->stop();
        emit failed(QString::fromUtf8(error.what()));
    }
    emit checked();
}

void ReminderWorker::setDesktopQuiet(bool quiet)
{
    if (quiet == m_desktopQuiet)
        return;
    m_desktopQuiet = quiet;
    if (quiet)
        m_desktopQuietSince = m_options.clock().toUTC();
    else if (m_timer)
        check();
}

void ReminderWorker::runCheck()
{
    ReminderStore reminders = store();
    recordFirings();
    // As UTC: comparing a local time converts it again at every comparison, which
    // over thousands of reminders costs more than the query.
    const QDateTime now = m_options.clock().toUTC();
    const std::optional<QuietHours> quiet = quietHours();
    const bool holding = m_desktopQuiet || (quiet && quiet->endIfQuiet(now, QTimeZone::systemTimeZone()));
    if (holding != m_holding)
        PAWLET_LOG(lcReminders) << (holding ? QStringLiteral("Quiet: due reminders wait")
                                            : QStringLiteral("Quiet time over: due reminders fire"));
    m_holding = holding;
    if (holding)
        return;
    const QList<Reminder> candidates = reminders.dueBefore(now);
    for (const Reminder &reminder : candidates) {
        Firing firing;
        if (isReminderDue(reminder, now)) {
            firing.at = wasHeld(reminder, quiet) ? lastSeriesMoment(reminder, now) : now;
            firing.pause = reminder.recurrence == RecurrenceType::Once;
        }
        // One notification even when the series and the snooze come due together.
        if (isSnoozeDue(reminder, now))
            firing.snooze = reminder.snoozedUntil;
        if (!firing.at && !firing.snooze)
            continue;
        emit reminderFired(reminder);
        m_unrecorded.append({reminder.id, firing});
        recordFirings();
    }
    m_desktopQuietSince.reset();
}

std::optional<QuietHours> ReminderWorker::quietHours()
{
    const PetConfig config = ConfigStore(m_store->db()).get();
    const QuietHours quiet{config.quietFrom, config.quietTo};
    if (!config.quietHoursEnabled || quiet.isEmpty())
        return std::nullopt;
    return quiet;
}

bool ReminderWorker::wasHeld(const Reminder &reminder, const std::optional<QuietHours> &quiet) const
{
    const std::optional<QDateTime> due = dueMoment(reminder);
    if (!due)
        return false;
    // Recomputed from the stored hours, so it holds across a restart too; the
    // desktop's Do Not Disturb is known only from this run.
    return (quiet && quiet->endIfQuiet(*due, QTimeZone::systemTimeZone())) ||
           (m_desktopQuietSince && *due >= *m_desktopQuietSince);
}

ReminderStore ReminderWorker::store()
{
    if (!m_store)
        m_store = std::make_unique<Storage>(m_options.storePath.isEmpty() ? Storage::defaultPath()
                                                                          : m_options.storePath);
    return ReminderStore(m_store->db());
}

void ReminderWorker::recordFirings()
{
    while (!m_unrecorded.isEmpty()) {
        const auto &[id, firing] = m_unrecorded.first();
        // Only the firing's own fields, and only if the row still exists: a pause or
        // a deletion made on the page since the query stays as the user left it.
        // Written again whole after a failure: each write gives the same result twice.
        if (firing.at)
            store().markTriggered(id, *firing.at, firing.pause);
        if (firing.snooze)
            store().clearFiredSnooze(id, *firing.snooze);
        m_unrecorded.removeFirst();
    }
}
