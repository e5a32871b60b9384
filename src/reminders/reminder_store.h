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
    // Not paused, `time` strictly before the instant.
    QList<Reminder> dueBefore(const QDateTime &instant);
    void put(Reminder &reminder);
    void remove(qint64 id);
    // Single-field updates for the two writers of one row: the reminder worker
    // records a firing while the page may pause or delete the same reminder. Each
    // writes only its own fields of a row that still exists, so neither undoes the
    // other's change and a deleted reminder stays deleted. False when the row is gone.
    bool markTriggered(qint64 id, const QDateTime &at, bool pauseToo);
    bool setPaused(qint64 id, bool paused);

private:
    SqliteDatabase &m_db;
};
