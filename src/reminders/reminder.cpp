/*
 * Maps a Reminder to and from a row of its SQLite table. fromRow reads columns by position, in the
 * order of Reminder::columns, and bindTo fills the named parameters of an insert or update
 * statement.
 */
#include "reminder.h"

#include "sqlite_database.h"

RecurrenceType recurrenceFromByte(std::optional<qint64> stored)
{
    // A stored 7 or -1, or NULL, all read as Once, as a byte past YearlyBirthday (4) has no
    // meaning here.
    if (!stored || *stored < 0 || *stored > qint64(RecurrenceType::YearlyBirthday))
        return RecurrenceType::Once;
    return RecurrenceType(*stored);
}

Reminder Reminder::fromRow(const SqliteStatement &row)
{
    // Every field named, so no default (such as "now" for `time`) is computed per row.
    return Reminder{
        .id = row.int64(0),
        .title = row.text(1),
        .time = row.dateTime(2),
        .recurrence = recurrenceFromByte(row.optionalInt64(3)),
        .intervalHours = row.optionalInt64(4),
        .isPaused = row.boolean(5),
        .isBirthday = row.boolean(6),
        .lastTriggeredAt = row.optionalDateTime(7),
        .snoozedUntil = row.optionalDateTime(8),
        .isDone = row.boolean(9),
    };
}

void Reminder::bindTo(SqliteStatement &s) const
{
    s.bind(":title", title)
        .bind(":time", time)
        .bind(":recurrence", qint64(recurrence))
        .bind(":intervalHours", intervalHours)
        .bind(":isPaused", isPaused)
        .bind(":isBirthday", isBirthday);
    // An absent optional is bound as SQL NULL, which optionalDateTime reads back as absent.
    if (lastTriggeredAt)
        s.bind(":lastTriggeredAt", *lastTriggeredAt);
    else
        s.bindNull(":lastTriggeredAt");
    if (snoozedUntil)
        s.bind(":snoozedUntil", *snoozedUntil);
    else
        s.bindNull(":snoozedUntil");
    s.bind(":isDone", isDone);
}
