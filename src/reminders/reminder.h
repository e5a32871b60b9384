#pragma once

#include "record_id.h"

#include <QDateTime>
#include <QString>
#include <optional>

class SqliteStatement;

// Stored as one byte; the order is part of the file format.
enum class RecurrenceType : quint8
{
    Once = 0,
    EveryNHours = 1,
    Daily = 2,
    Weekly = 3,
    YearlyBirthday = 4
};

// Unknown or missing bytes (a newer version's value, a damaged row) read as `once`,
// the kind that fires at most one more time.
RecurrenceType recurrenceFromByte(std::optional<qint64> stored);

struct Reminder
{
    qint64 id = autoIncrementId;
    QString title = QStringLiteral("");
    QDateTime time = QDateTime::currentDateTime();
    RecurrenceType recurrence = RecurrenceType::Once;
    std::optional<qint64> intervalHours; // used with everyNHours
    bool isPaused = false;
    bool isBirthday = false;
    std::optional<QDateTime> lastTriggeredAt;
    // Added later (a row from before reads absent and false):
    // fires once more at this moment, whatever the series says.
    std::optional<QDateTime> snoozedUntil;
    // A one-time reminder the user marked done from its notification.
    bool isDone = false;

    // The primary key the store assigns, whatever the record calls it.
    qint64 &storeKey() { return id; }
    static constexpr const char *table = "reminders";
    static constexpr const char *columns = "id, title, time, recurrence, intervalHours, isPaused, "
                                           "isBirthday, lastTriggeredAt, snoozedUntil, isDone";
    static Reminder fromRow(const SqliteStatement &row);
    void bindTo(SqliteStatement &statement) const;

    bool operator==(const Reminder &) const = default;
};

// Its members are all relocatable, so lists grow by memcpy instead of copying each record.
Q_DECLARE_TYPEINFO(Reminder, Q_RELOCATABLE_TYPE);
