#include "reminders_page_state.h"

#include "reminder_store.h"
#include "reminder_texts.h"
#include "store_error.h"
#include "store_watch.h"

namespace {

constexpr qint64 oneDaySeconds = 86'400;

QDateTime startOfDay(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

RemindersPageState::RemindersPageState(QObject *parent)
    : QObject(parent), m_model(new ReminderListModel(this)), m_draft(new ReminderDraft(this))
{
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

QString RemindersPageState::snoozeText(const std::optional<QDateTime> &snoozedUntil)
{
    if (!snoozedUntil || !snoozedUntil->isValid())
        return {};
    return tr("Snoozed until %1").arg(clockText(snoozedUntil->toLocalTime().time()));
}

QStringList RemindersPageState::repeatLabels()
{
    QStringList labels;
    for (int kind = 0; kind <= int(RecurrenceType::YearlyBirthday); ++kind)
        labels.append(recurrenceLabel(RecurrenceType(kind), std::nullopt));
    return labels;
}

void RemindersPageState::setClock(std::function<QDateTime()> now)
{
    m_now = now;
    m_draft->setClock(std::move(now));
}

QString RemindersPageState::deletePrompt(int index) const
{
    if (index < 0 || index >= m_reminders.size())
        return {};
    return tr("Delete \"%1\"?").arg(m_reminders[index].title);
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
                     recurrenceLabel(r.recurrence, r.intervalHours), r.isPaused, r.isBirthday,
                     snoozeText(r.snoozedUntil), r.isDone});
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

void RemindersPageState::cancelSnooze(int index)
{
    if (index < 0 || index >= m_reminders.size())
        return;
    write([id = m_reminders[index].id](ReminderStore &store) { store.setSnoozedUntil(id, std::nullopt); });
}

bool RemindersPageState::save()
{
    std::optional<Reminder> reminder = m_draft->toReminder();
    if (!reminder)
        return false;
    if (!write([&reminder](ReminderStore &store) { store.put(*reminder); }))
        return false;
    emit saved(reminder->title, reminder->time);
    return true;
}
