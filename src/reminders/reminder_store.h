#pragma once

#include "reminder.h"
#include "storage.h"

#include <QList>

class SqliteDatabase;

// The reminders' queries, over one thread's connection.
class ReminderStore
{
public:
    explicit ReminderStore(SqliteDatabase &db = Storage::forThread().db()) : m_db(db) {}

    // In creation order.
    QList<Reminder> all();
    // Not paused with `time` strictly before the instant, or snoozed until strictly
    // before it.
    QList<Reminder> dueBefore(const QDateTime &instant);
    void put(Reminder &reminder);
    void remove(qint64 id);
    // Single-field updates for the two writers of one row: the reminder worker
    // records a firing while the page may pause or delete the same reminder. Each
    // writes only its own fields of a row that still exists, so neither undoes the
    // other's change and a deleted reminder stays deleted. False when the row is gone.
    bool markTriggered(qint64 id, const QDateTime &at, bool pauseToo);
    // Pausing also drops a snooze: a paused reminder stays silent.
    bool setPaused(qint64 id, bool paused);
    // Sets or (nothing) cancels the snooze.
    bool setSnoozedUntil(qint64 id, const std::optional<QDateTime> &until);
    // The worker's write-back after a snooze fired: clears it only if it is still
    // the one that fired, so a snooze set again meanwhile stays.
    bool clearFiredSnooze(qint64 id, const QDateTime &fired);
    // A one-time reminder the user is done with: paused, done, no snooze left.
    bool markDone(qint64 id);

private:
    SqliteDatabase &m_db;
};
