/*
 * Runs the reminders table's queries over one SqliteDatabase. Whole rows are read and written
 * through RecordTable, while narrow changes run as single UPDATE statements inside db.write, each
 * reporting whether a row with that id still existed.
 */
#include "reminder_store.h"

#include "record_table.h"

QList<Reminder> ReminderStore::all()
{
    return RecordTable<Reminder>(m_db).select("ORDER BY id");
}

QList<Reminder> ReminderStore::dueBefore(const QDateTime &instant)
{
    // A row that never stored isPaused reads as not paused, so NULL counts as 0.
    static const QByteArray sql = RecordTable<Reminder>::selectSql(
        "WHERE (isPaused IS NOT 1 AND time < :instant) OR snoozedUntil < :instant "
        "ORDER BY id");
    // The SQL text is built once, and each call prepares its own statement; both :instant
    // placeholders take the one bound value.
    SqliteStatement statement(m_db, sql.constData());
    statement.bind(":instant", instant);
    return RecordTable<Reminder>::readAll(statement);
}

void ReminderStore::put(Reminder &reminder)
{
    RecordTable<Reminder>(m_db).put(reminder);
}

void ReminderStore::remove(qint64 id)
{
    RecordTable<Reminder>(m_db).remove(id);
}

namespace {

// Runs one UPDATE of a single row; true when the row was there to change.
template<class Bind> bool updateRow(SqliteDatabase &db, const char *sql, Bind &&bind)
{
    // Read inside the write, straight after run, so it counts this statement's rows only; 0 means
    // no row had the id.
    int changed = 0;
    db.write([&] {
        SqliteStatement statement(db, sql);
        bind(statement);
        statement.run();
        changed = db.changes();
    });
    return changed > 0;
}

} // namespace

bool ReminderStore::markTriggered(qint64 id, const QDateTime &at, bool pauseToo)
{
    // A one-time reminder is paused in the same statement that records its firing, so no reader
    // sees it fired but still active.
    const char *sql = pauseToo ? "UPDATE reminders SET lastTriggeredAt = :at, isPaused = 1 WHERE id = :id"
                               : "UPDATE reminders SET lastTriggeredAt = :at WHERE id = :id";
    return updateRow(m_db, sql, [&](SqliteStatement &s) { s.bind(":at", at).bind(":id", id); });
}

bool ReminderStore::setPaused(qint64 id, bool paused)
{
    // Unpausing leaves snoozedUntil alone; only pausing clears it.
    const char *sql = paused ? "UPDATE reminders SET isPaused = 1, snoozedUntil = NULL WHERE id = :id"
                             : "UPDATE reminders SET isPaused = 0 WHERE id = :id";
    return updateRow(m_db, sql, [&](SqliteStatement &s) { s.bind(":id", id); });
}

bool ReminderStore::setSnoozedUntil(qint64 id, const std::optional<QDateTime> &until)
{
    return updateRow(m_db, "UPDATE reminders SET snoozedUntil = :until WHERE id = :id",
                     [&](SqliteStatement &s) {
                         // Without a value the column becomes NULL, which the due query's
                         // snoozedUntil < :instant never matches.
                         if (until)
                             s.bind(":until", *until);
                         else
                             s.bindNull(":until");
                         s.bind(":id", id);
                     });
}

bool ReminderStore::clearFiredSnooze(qint64 id, const QDateTime &fired)
{
    // The snoozedUntil = :fired condition makes this a compare-and-set: if a 14:20 snooze fired
    // and the user then snoozed to 14:30, no row matches and the new snooze stays.
    return updateRow(m_db,
                     "UPDATE reminders SET snoozedUntil = NULL WHERE id = :id AND snoozedUntil = :fired",
                     [&](SqliteStatement &s) { s.bind(":fired", fired).bind(":id", id); });
}

bool ReminderStore::markDone(qint64 id)
{
    return updateRow(m_db,
                     "UPDATE reminders SET isDone = 1, isPaused = 1, snoozedUntil = NULL WHERE id = :id",
                     [&](SqliteStatement &s) { s.bind(":id", id); });
}
