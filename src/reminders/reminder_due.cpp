#include "reminder_due.h"

#include <QtNumeric>

namespace {

constexpr qint64 msPerHour = 3'600'000;
constexpr qint64 msPerDay = 24 * msPerHour;

// Local midnight of the same month and day a year later. A day the month lacks
// (29 February) rolls over into the next month, and on a day whose midnight a
// clock change skips, the day starts at its first moment that exists.
QDateTime sameDateNextYear(const QDateTime &firedAt)
{
    const QDate fired = firedAt.toLocalTime().date();
    const QDate date = QDate(fired.year() + 1, fired.month(), 1).addDays(fired.day() - 1);
    return date.startOfDay(Qt::LocalTime);
}

} // namespace

std::optional<QDateTime> nextDueMoment(const Reminder &reminder)
{
    if (!reminder.lastTriggeredAt)
        return std::nullopt;
    const QDateTime &last = *reminder.lastTriggeredAt;
    switch (reminder.recurrence) {
    case RecurrenceType::Once:
        return std::nullopt;
    case RecurrenceType::EveryNHours: {
        qint64 ms = 0;
        // An interval too large to count in milliseconds lies beyond any clock.
        if (!reminder.intervalHours || qMulOverflow(*reminder.intervalHours, msPerHour, &ms))
            return std::nullopt;
        return last.addMSecs(ms);
    }
    case RecurrenceType::Daily:
        return last.addMSecs(msPerDay);
    case RecurrenceType::Weekly:
        return last.addMSecs(7 * msPerDay);
    case RecurrenceType::YearlyBirthday:
        return sameDateNextYear(last);
    }
    return std::nullopt;
}

bool isReminderDue(const Reminder &reminder, const QDateTime &now)
{
    // A row without a time is never found by the store's due query either.
    if (reminder.isPaused || !reminder.time.isValid() || !(reminder.time < now))
        return false;
    if (!reminder.lastTriggeredAt)
        return true;
    // No zone's year is shorter than 360 days, whatever its clock changes did; this
    // spares the costly local-calendar arithmetic for birthdays that fired this year.
    if (reminder.recurrence == RecurrenceType::YearlyBirthday && now < reminder.lastTriggeredAt->addDays(360))
        return false;
    const std::optional<QDateTime> next = nextDueMoment(reminder);
    return next && now > *next;
}

bool isSnoozeDue(const Reminder &reminder, const QDateTime &now)
{
    return reminder.snoozedUntil && reminder.snoozedUntil->isValid() && *reminder.snoozedUntil < now;
}

std::optional<QDateTime> dueMoment(const Reminder &reminder)
{
    if (!reminder.lastTriggeredAt)
        return reminder.time;
    return nextDueMoment(reminder);
}

QDateTime lastSeriesMoment(const Reminder &reminder, const QDateTime &now)
{
    Reminder step = reminder;
    QDateTime moment = reminder.lastTriggeredAt.value_or(reminder.time);
    step.lastTriggeredAt = moment;
    // A series that does not move on (an interval of 0 hours) stops where it is.
    while (const std::optional<QDateTime> next = nextDueMoment(step)) {
        if (*next > now || *next <= moment)
            break;
        moment = *next;
        step.lastTriggeredAt = moment;
    }
    return moment;
}
