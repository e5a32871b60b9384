#include "reminder.h"

#include "core/sqlite_database.h"

RecurrenceType recurrenceFromByte(std::optional<qint64> stored)
{
    if (!stored || *stored < 0 || *stored > qint64(RecurrenceType::yearlyBirthday))
        return RecurrenceType::once;
    return RecurrenceType(*stored);
}

QString recurrenceText(RecurrenceType type)
{
    switch (type) {
    case RecurrenceType::once:
        return QStringLiteral("RecurrenceType.once");
    case RecurrenceType::everyNHours:
        return QStringLiteral("RecurrenceType.everyNHours");
    case RecurrenceType::daily:
        return QStringLiteral("RecurrenceType.daily");
    case RecurrenceType::weekly:
        return QStringLiteral("RecurrenceType.weekly");
    case RecurrenceType::yearlyBirthday:
        return QStringLiteral("RecurrenceType.yearlyBirthday");
    }
    Q_UNREACHABLE();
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
    if (lastTriggeredAt)
        s.bind(":lastTriggeredAt", *lastTriggeredAt);
    else
        s.bindNull(":lastTriggeredAt");
}
