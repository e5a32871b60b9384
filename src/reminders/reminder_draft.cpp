/*
 * Holds the add and edit form's values, with the moment kept as one local QDateTime, m_chosen,
 * whose date and time are picked separately. reset fills the defaults, fill loads a stored
 * reminder, and the setters emit changed. toReminder turns the form into a Reminder with its time
 * in UTC, or gives nothing when the title is blank or the hours do not parse. showDateIn and
 * pickDateFrom pass the date to and from a CalendarMonth bounded by firstPickableDate and
 * lastPickableDate.
 */
#include "reminder_draft.h"

#include "calendar_month.h"
#include "reminder_texts.h"

namespace {

constexpr qint64 oneDaySeconds = 86'400;
// Five years of 365 days.
constexpr qint64 pickerRangeDays = 1'825;
constexpr qint64 defaultIntervalHours = 2;

} // namespace

ReminderDraft::ReminderDraft(QObject *parent) : QObject(parent)
{
    reset();
}

QDateTime ReminderDraft::defaultMoment(const QDateTime &now)
{
    const QDateTime later = now.toLocalTime().addSecs(3600);
    // 14:20 gives 15:20 and then 15:00. 23:30 gives 00:30 the next day and then 00:00 of that day.
    return QDateTime(later.date(), QTime(later.time().hour(), 0));
}

std::optional<qint64> ReminderDraft::intervalFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty field means the default of 2 hours, not an error.
    if (trimmed.isEmpty())
        return defaultIntervalHours;
    bool ok = false;
    const qint64 hours = trimmed.toLongLong(&ok);
    // "abc", "1.5", "0" and "-3" are all refused.
    if (!ok || hours < 1)
        return std::nullopt;
    return hours;
}

QString ReminderDraft::hoursError() const
{
    // The hours field is checked only while the draft repeats hourly.
    if (!repeatsHourly() || intervalFromText(m_hoursText))
        return {};
    return tr("Enter a whole number of hours, 1 or more.");
}

void ReminderDraft::setTitle(const QString &text)
{
    if (text == m_title)
        return;
    m_title = text;
    emit changed();
}

void ReminderDraft::setHoursText(const QString &text)
{
    if (text == m_hoursText)
        return;
    m_hoursText = text;
    emit changed();
}

void ReminderDraft::setRecurrenceIndex(int index)
{
    // The index is the RecurrenceType byte, 0 to 4. An index outside that range keeps the current
    // repeat and emits nothing.
    if (index < 0 || index > int(RecurrenceType::YearlyBirthday))
        return;
    m_recurrence = RecurrenceType(index);
    emit changed();
}

void ReminderDraft::setBirthday(bool on)
{
    m_birthday = on;
    // Unticking leaves the chosen repeat as it is.
    if (on)
        m_recurrence = RecurrenceType::YearlyBirthday;
    emit changed();
}

QString ReminderDraft::chosenDateText() const
{
    return dayText(m_chosen.date());
}

QString ReminderDraft::chosenTimeText() const
{
    return clockText(m_chosen.time());
}

QDate ReminderDraft::lastPickableDate() const
{
    // Picked on 10 March, the last pickable date is 1825 days of seconds later, counted in local
    // time.
    return now().toLocalTime().addSecs(pickerRangeDays * oneDaySeconds).date();
}

std::optional<Reminder> ReminderDraft::toReminder() const
{
    const QString title = m_title.trimmed();
    const std::optional<qint64> hours = intervalFromText(m_hoursText);
    if (title.isEmpty() || (repeatsHourly() && !hours))
        return std::nullopt;
    Reminder reminder;
    reminder.title = title;
    // The stored time is UTC; fill turns it back into local time.
    reminder.time = m_chosen.toUTC();
    // A birthday is saved as yearly even if the repeat was changed after ticking the box.
    reminder.recurrence = m_birthday ? RecurrenceType::YearlyBirthday : m_recurrence;
    if (repeatsHourly())
        reminder.intervalHours = hours;
    reminder.isBirthday = m_birthday;
    return reminder;
}

void ReminderDraft::reset()
{
    m_title.clear();
    m_hoursText = QString::number(defaultIntervalHours);
    m_recurrence = RecurrenceType::Once;
    m_birthday = false;
    m_chosen = defaultMoment(now());
    emit changed();
}

void ReminderDraft::fill(const Reminder &reminder)
{
    m_title = reminder.title;
    m_recurrence = reminder.recurrence;
    m_birthday = reminder.isBirthday;
    // A reminder without an interval shows "2", so switching it to hourly starts from the default.
    m_hoursText = QString::number(reminder.intervalHours.value_or(defaultIntervalHours));
    const QDateTime local = reminder.time.toLocalTime();
    // Seconds and milliseconds are dropped, matching what the time picker can set.
    m_chosen = QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()));
    emit changed();
}

void ReminderDraft::pickDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // A new date keeps the chosen hour and minute.
    m_chosen = QDateTime(date, QTime(m_chosen.time().hour(), m_chosen.time().minute()));
    emit changed();
}

void ReminderDraft::pickTime(int hour, int minute)
{
    const QTime time(hour, minute);
    // QTime rejects an hour or minute outside the day, so m_chosen stays as it was.
    if (!time.isValid())
        return;
    m_chosen = QDateTime(m_chosen.date(), time);
    emit changed();
}

void ReminderDraft::showDateIn(CalendarMonth *month) const
{
    // A null month is ignored, as it is in pickDateFrom.
    if (month)
        month->showFor(m_chosen.date(), firstPickableDate(), lastPickableDate());
}

void ReminderDraft::pickDateFrom(const CalendarMonth *month)
{
    if (month)
        pickDate(month->selected());
}
