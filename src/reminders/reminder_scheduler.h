#pragma once

#include "reminder_worker.h"

#include <QObject>
#include <QPointer>
#include <QThread>

// Owns the reminder worker's thread. Its signals arrive on the thread that owns
// this object (the UI thread), queued, in the order the worker sent them.
class ReminderScheduler : public QObject
{
    Q_OBJECT
public:
    explicit ReminderScheduler(QObject *parent = nullptr);
    // Lets the current check finish, then ends the thread.
    ~ReminderScheduler() override;

    // Starts the worker thread once; a second call does nothing.
    void spawn(ReminderWorkerOptions options = {});
    // Lets the current check finish (its write included), then ends the thread.
    void stop();
    bool isRunning() const { return m_thread.isRunning(); }
    // Tells the worker, on its own thread, that the desktop's Do Not Disturb came on or went off.
    void setDesktopQuiet(bool quiet);

signals:
    void reminderFired(const Reminder &reminder);
    // The worker stopped for good; the text says why.
    void failed(const QString &error);
    void checked();

private:
    QThread m_thread;
    QPointer<ReminderWorker> m_worker;
};
