#include "reminder_worker.h"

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

void ReminderWorker::runCheck()
{
    ReminderStore reminders = store();
    recordFirings();
    // As UTC: comparing a local time converts it again at every comparison, which
    // over thousands of reminders costs more than the query.
    const QDateTime now = m_options.clock().toUTC();
    const QList<Reminder> candidates = reminders.dueBefore(now);
    for (const Reminder &reminder : candidates) {
        if (!isReminderDue(reminder, now))
            continue;
        emit reminderFired(reminder.title, reminder.isBirthday);
        m_unrecorded.append({reminder.id, Firing{now, reminder.recurrence == RecurrenceType::Once}});
        recordFirings();
    }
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
        store().markTriggered(id, firing.at, firing.pause);
        m_unrecorded.removeFirst();
    }
}
