#pragma once

#include "reminder.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class ReminderStore;
class Storage;
struct QuietHours;

// What the worker needs to run; every field has the program's value by default,
// and tests replace the file, the clock or the interval.
struct ReminderWorkerOptions
{
    // Empty: the program's own database in the documents folder.
    QString storePath;
    // Local "now"; empty: the system clock.
    std::function<QDateTime()> clock;
    std::chrono::milliseconds interval = std::chrono::seconds(10);
    // Whether the desktop's Do Not Disturb is on as the worker starts.
    bool desktopQuiet = false;
};

// The reminder worker. It lives on its own thread with its own connection to the
// database, wakes up every interval, and for each reminder that has come due
// (its series, or its snooze) tells the UI thread (`reminderFired`), then records
// the firing. During quiet hours, or while the desktop's Do Not Disturb is on, it
// fires nothing: what came due stays due in the store and fires at the first
// check after, each reminder once, however often it came due meanwhile.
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
    // The desktop's Do Not Disturb came on or went off; when it goes off, what it
    // held back fires at once.
    void setDesktopQuiet(bool quiet);

signals:
    // A reminder came due (as read before the firing was recorded): the UI thread
    // notifies the user and the pet reacts.
    void reminderFired(const Reminder &reminder);
    // An error the worker cannot go on after: it stops checking.
    void failed(const QString &error);
    // After each check, whether or not it fired anything.
    void checked();

private:
    struct Firing
    {
        // The series' firing, if it fired.
        std::optional<QDateTime> at;
        bool pause = false;
        // The snooze that fired, if one did.
        std::optional<QDateTime> snooze;
    };

    void runCheck();
    ReminderStore store();
    // The stored quiet hours, when they are on and not empty.
    std::optional<QuietHours> quietHours();
    // Whether the reminder's firing was held back, by quiet hours or the desktop.
    bool wasHeld(const Reminder &reminder, const std::optional<QuietHours> &quiet) const;
    // Writes the firings not yet recorded, oldest first; throws on a store error.
    void recordFirings();

    ReminderWorkerOptions m_options;
    std::unique_ptr<Storage> m_store;
    QTimer *m_timer = nullptr;
    // Firings whose messages went out but whose write failed: recorded before the
    // next check reads anything, so the same reminder is never announced twice.
    QList<QPair<qint64, Firing>> m_unrecorded;
    bool m_desktopQuiet = false;
    // When the desktop's Do Not Disturb came on, until the check after it ends.
    std::optional<QDateTime> m_desktopQuietSince;
    // Whether the last check held reminders back, so the log tells each change once.
    bool m_holding = false;
};
