#include "reminders_page_state.h"

#include "reminder_store.h"
#include "store_error.h"
#include "store_watch.h"

namespace {

constexpr qint64 oneDaySeconds = 86'400;
constexpr qint64 pickerRangeDays = 1'825;
constexpr qint64 defaultIntervalHours = 2;

QString clockText(const QTime &time)
{
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString dayText(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QDateTime startOfDay(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

RemindersPageState::RemindersPageState(QObject *parent)
    : QObject(parent), m_model(new ReminderListModel(this))
{
    resetDraft();
    // Writes of the worker thread arrive queued, between two of the user's clicks,
    // so the list and the indexes the QML hands back never disagree.
    StoreWatch::follow(Reminder::table, this, [this] { load(); });
}

QString RemindersPageState::formatDateTime(const QDateTime &moment, const QDateTime &now)
{
    const QDateTime t = moment.toLocalTime();
    const QDateTime today = startOfDay(now.toLocalTime().date());
    const QDateTime dayOfT = startOfDay(t.date());
    const QString time = clockText(t.time());
    if (dayOfT == today)
        return tr("Today at %1").arg(time);
    // Exactly 24 hours on, as instants: on a day the clocks change this is not a
    // midnight, and the date form is shown instead.
    if (dayOfT == today.addSecs(oneDaySeconds))
        return tr("Tomorrow at %1").arg(time);
    return tr("%1 at %2").arg(dayText(t.date()), time);
}

QString RemindersPageState::recurrenceLabel(RecurrenceType type, std::optional<qint64> intervalHours)
{
    switch (type) {
    case RecurrenceType::Once:
        return tr("Once");
    case RecurrenceType::EveryNHours:
        return tr("Every %1 hour(s)")
            .arg(intervalHours ? QString::number(*intervalHours) : QStringLiteral("?"));
    case RecurrenceType::Daily:
        return tr("Daily");
    case RecurrenceType::Weekly:
        return tr("Weekly");
    case RecurrenceType::YearlyBirthday:
        return tr("Yearly (Birthday)");
    }
    Q_UNREACHABLE();
}

QDateTime RemindersPageState::defaultMoment(const QDateTime &now)
{
    const QDateTime later = now.toLocalTime().addSecs(3600);
    return QDateTime(later.date(), QTime(later.time().hour(), 0));
}

std::optional<qint64> RemindersPageState::intervalFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return defaultIntervalHours;
    bool ok = false;
    const qint64 hours = trimmed.toLongLong(&ok);
    if (!ok || hours < 1)
        return std::nullopt;
    return hours;
}

QString RemindersPageState::hoursError() const
{
    if (!repeatsHourly() || intervalFromText(m_hoursText))
        return {};
    return tr("Enter a whole number of hours, 1 or more.");
}

QString RemindersPageState::deletePrompt(int index) const
{
    if (index < 0 || index >= m_reminders.size())
        return {};
    return tr("Delete \"%1\"?").arg(m_reminders[index].title);
}

void RemindersPageState::setDraftTitle(const QString &text)
{
    if (text == m_draftTitle)
        return;
    m_draftTitle = text;
    emit draftChanged();
}

void RemindersPageState::setHoursText(const QString &text)
{
    if (text == m_hoursText)
        return;
    m_hoursText = text;
    emit draftChanged();
}

void RemindersPageState::setRecurrenceIndex(int index)
{
    if (index < 0 || index > int(RecurrenceType::YearlyBirthday))
        return;
    m_recurrence = RecurrenceType(index);
    emit draftChanged();
}

void RemindersPageState::setBirthday(bool on)
{
    m_birthday = on;
    // Unticking leaves the chosen repeat as it is.
    if (on)
        m_recurrence = RecurrenceType::YearlyBirthday;
    emit draftChanged();
}

QString RemindersPageState::chosenDateText() const
{
    return dayText(m_chosen.date());
}

QString RemindersPageState::chosenTimeText() const
{
    return clockText(m_chosen.time());
}

QDate RemindersPageState::lastPickableDate() const
{
    return now().toLocalTime().addSecs(pickerRangeDays * oneDaySeconds).date();
}

void RemindersPageState::resetDraft()
{
    m_draftTitle.clear();
    m_hoursText = QStringLiteral("2");
    m_recurrence = RecurrenceType::Once;
    m_birthday = false;
    m_chosen = defaultMoment(now());
    emit draftChanged();
}

void RemindersPageState::pickDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_chosen = QDateTime(date, QTime(m_chosen.time().hour(), m_chosen.time().minute()));
    emit draftChanged();
}

void RemindersPageState::pickTime(int hour, int minute)
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return;
    m_chosen = QDateTime(m_chosen.date(), time);
    emit draftChanged();
}

template<class Write> bool RemindersPageState::write(Write &&change)
{
    try {
        ReminderStore store;
        change(store);
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
        return false;
    }
    // A write that changed a row has reloaded through the change watch already;
    // this covers one that found its row deleted by another program meanwhile.
    load();
    return true;
}

void RemindersPageState::load()
{
    QList<Reminder> fresh;
    try {
        fresh = ReminderStore().all();
    } catch (const StoreError &error) {
        emit errorOccurred(error.message());
        return;
    }
    const bool wasEmpty = empty();
    m_reminders = std::move(fresh);
    const QDateTime current = now();
    QList<ReminderRow> rows;
    rows.reserve(m_reminders.size());
    for (const Reminder &r : m_reminders)
        rows.append({r.id, r.title, formatDateTime(r.time, current),
                     recurrenceLabel(r.recurrence, r.intervalHours), r.isPaused, r.isBirthday});
    m_model->show(rows);
    if (empty() != wasEmpty)
        emit emptyChanged();
}

void RemindersPageState::togglePause(int index)
{
    if (index < 0 || index >= m_reminders.size())
        return;
    const Reminder &shown = m_reminders[index];
    // A row deleted meanwhile is left deleted; the reload drops it from the list.
    write([id = shown.id, paused = !shown.isPaused](ReminderStore &store) { store.setPaused(id, paused); });
}

void RemindersPageState::deleteReminder(int index)
{
    if (index < 0 || index >= m_reminders.size())
        return;
    write([id = m_reminders[index].id](ReminderStore &store) { store.remove(id); });
}

bool RemindersPageState::save()
{
    const QString title = m_draftTitle.trimmed();
    const std::optional<qint64> hours = intervalFromText(m_hoursText);
    if (title.isEmpty() || (repeatsHourly() && !hours))
        return false;
    Reminder reminder;
    reminder.title = title;
    reminder.time = m_chosen.toUTC();
    reminder.recurrence = m_birthday ? RecurrenceType::YearlyBirthday : m_recurrence;
    if (repeatsHourly())
        reminder.intervalHours = hours;
    reminder.isBirthday = m_birthday;
    return write([&reminder](ReminderStore &store) { store.put(reminder); });
}
