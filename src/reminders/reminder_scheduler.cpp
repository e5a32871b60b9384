/*
 * Runs one ReminderWorker on its own QThread. spawn creates the worker, moves it to the thread and
 * relays its signals, and stop ends the thread's event loop and waits; the thread's finished
 * signal then deletes the worker.
 */
#include "reminder_scheduler.h"

#include "reminders_log.h"

ReminderScheduler::ReminderScheduler(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("Reminder worker"));
}

ReminderScheduler::~ReminderScheduler()
{
    stop();
}

void ReminderScheduler::stop()
{
    if (!m_thread.isRunning())
        return;
    // quit lets the slot now running return before the loop ends, and wait blocks until then.
    m_thread.quit();
    m_thread.wait();
    PAWLET_LOG(lcReminders) << QStringLiteral("Reminder scheduler worker stopped");
}

void ReminderScheduler::spawn(ReminderWorkerOptions options)
{
    if (m_thread.isRunning())
        return;
    // Created without a parent, since an object with a parent cannot be moved to another thread.
    auto *worker = new ReminderWorker(std::move(options));
    // A QPointer, which reads null once the worker is deleted.
    m_worker = worker;
    worker->moveToThread(&m_thread);
    // The worker's connection is opened, used and closed on its own thread.
    connect(&m_thread, &QThread::started, worker, &ReminderWorker::start);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &ReminderWorker::reminderFired, this, &ReminderScheduler::reminderFired);
    connect(worker, &ReminderWorker::failed, this, &ReminderScheduler::failed);
    connect(worker, &ReminderWorker::checked, this, &ReminderScheduler::checked);
    m_thread.start();
    PAWLET_LOG(lcReminders) << QStringLiteral("Reminder scheduler worker started");
}

void ReminderScheduler::setDesktopQuiet(bool quiet)
{
    // Run on the worker's thread, and dropped if the worker is gone by then.
    if (m_worker && m_thread.isRunning())
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker.data(), quiet] { worker->setDesktopQuiet(quiet); },
            Qt::QueuedConnection);
}
