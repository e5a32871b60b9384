/*
 * Runs the reminder worker on its own named thread: spawn creates the worker, moves it there and
 * relays its signals through this object, and the destructor stops the thread's event loop and
 * waits for it.
 */
#include "scheduler_isolate.h"

#include "debug_log.h"

SchedulerIsolate::SchedulerIsolate(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("Reminder worker"));
}

SchedulerIsolate::~SchedulerIsolate()
{
    m_thread.quit();
    m_thread.wait();
}

void SchedulerIsolate::spawn(SchedulerOptions options)
{
    // Only a running thread blocks this; one that already finished starts again with a new worker.
    if (m_thread.isRunning())
        return;
    auto *worker = new SchedulerWorker(std::move(options));
    worker->moveToThread(&m_thread);
    // The worker's connection is opened, used and closed on its own thread.
    connect(&m_thread, &QThread::started, worker, &SchedulerWorker::start);
    // The worker has no parent, so it is freed by deleteLater once its thread ends.
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &SchedulerWorker::message, this, &SchedulerIsolate::message);
    connect(worker, &SchedulerWorker::failed, this, &SchedulerIsolate::failed);
    connect(worker, &SchedulerWorker::checked, this, &SchedulerIsolate::checked);
    m_thread.start();
    DebugLog::write(QStringLiteral("Reminder scheduler worker started"));
}
