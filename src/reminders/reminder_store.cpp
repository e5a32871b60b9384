#include "reminder_store.h"

#include "record_table.h"

QList<Reminder> ReminderStore::all()
{
    return RecordTable<Reminder>(m_db).select("ORDER BY id");
}

QList<Reminder> ReminderStore::dueBefore(const QDateTime &instant)
{
    // A row that never stored isPaused reads as not paused, so NULL counts as 0.
    static const QByteArray sql =
        RecordTable<Reminder>::selectSql("WHERE isPaused IS NOT 1 AND time < :instant ORDER BY id");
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

bool ReminderStore::markTriggered(qint64 id, const QDateTime &at, bool pauseToo)
{
    const char *sql = pauseToo ? "UPDATE reminders SET lastTriggeredAt = :at, isPaused = 1 WHERE id = :id"
                               : "UPDATE reminders SET lastTriggeredAt = :at WHERE id = :id";
    int changed = 0;
    m_db.write([&] {
        SqliteStatement(m_db, sql).bind(":at", at).bind(":id", id).run();
        changed = m_db.changes();
    });
    return changed > 0;
}

bool ReminderStore::setPaused(qint64 id, bool paused)
{
    int changed = 0;
    m_db.write([&] {
        SqliteStatement(m_db, "UPDATE reminders SET isPaused = :paused WHERE id = :id")
            .bind(":paused", paused)
            .bind(":id", id)
            .run();
        changed = m_db.changes();
    });
    return changed > 0;
}
