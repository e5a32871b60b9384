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
    Reminder r;
    r.id = row.int64(0);
    r.title = row.text(1);
    r.time = row.dateTime(2);
    r.recurrence = recurrenceFromByte(row.optionalInt64(3));
    r.intervalHours = row.optionalInt64(4);
    r.isPaused = row.boolean(5);
    r.isBirthday = row.boolean(6);
    r.lastTriggeredAt = row.optionalDateTime(7);
    return r;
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
