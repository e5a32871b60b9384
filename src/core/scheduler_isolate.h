#pragma once

#include "scheduler_worker.h"

#include <QObject>
#include <QThread>

// Owns the reminder worker's thread. Its signals arrive on the thread that owns
// this object (the UI thread), queued, in the order the worker sent them.
class SchedulerIsolate : public QObject
{
    Q_OBJECT
public:
    explicit SchedulerIsolate(QObject *parent = nullptr);
    // Lets the current check finish, then ends the thread.
    ~SchedulerIsolate() override;

    // Starts the worker thread once; a second call does nothing.
    void spawn(SchedulerOptions options = {});
    bool isRunning() const { return m_thread.isRunning(); }

signals:
    void message(const SchedulerMessage &message);
    // The worker stopped for good; the text says why.
    void failed(const QString &error);
    void checked();

private:
    QThread m_thread;
};
