#pragma once

#include "reminder.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;
class ReminderStore;
class Storage;

// What the worker needs to run; every field has the program's value by default,
// and tests replace the file, the clock or the interval.
struct ReminderWorkerOptions
{
    // Empty: the program's own database in the documents folder.
    QString storePath;
    // Local "now"; empty: the system clock.
    std::function<QDateTime()> clock;
    std::chrono::milliseconds interval = std::chrono::seconds(10);
};

// The reminder worker. It lives on its own thread with its own connection to the
// database, wakes up every interval, and for each reminder that has come due
// tells the UI thread (`reminderFired`), then records the firing.
class ReminderWorker : public QObject
{
    Q_OBJECT
public:
    explicit ReminderWorker(ReminderWorkerOptions options, QObject *parent = nullptr);
    ~ReminderWorker() override;

    // Starts the periodic check; the first one runs one interval from now.
    void start();
    // One check. A check that fails on the store is logged and the next one starts
    // afresh, so a briefly unreadable file never ends reminders for the session.
    void check();

signals:
    // A reminder came due: the UI thread notifies the user and the pet reacts.
    void reminderFired(const QString &title, bool isBirthday);
    // An error the worker cannot go on after: it stops checking.
    void failed(const QString &error);
    // After each check, whether or not it fired anything.
    void checked();

private:
    struct Firing
    {
        QDateTime at;
        bool pause = false;
    };

    void runCheck();
    ReminderStore store();
    // Writes the firings not yet recorded, oldest first; throws on a store error.
    void recordFirings();

    ReminderWorkerOptions m_options;
    std::unique_ptr<Storage> m_store;
    QTimer *m_timer = nullptr;
    // Firings whose messages went out but whose write failed: recorded before the
    // next check reads anything, so the same reminder is never announced twice.
    QList<QPair<qint64, Firing>> m_unrecorded;
};
