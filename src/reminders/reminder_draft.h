#pragma once

#include "reminder.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class CalendarMonth;

// The New Reminder dialog's working values: what the user typed and picked, what
// is wrong with it, and the reminder it makes once it is right.
class ReminderDraft : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The reminders page owns its draft.")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString hoursText READ hoursText WRITE setHoursText NOTIFY changed)
    // A RecurrenceType value: the index into the page's repeat labels.
    Q_PROPERTY(int recurrenceIndex READ recurrenceIndex WRITE setRecurrenceIndex NOTIFY changed)
    Q_PROPERTY(bool birthday READ birthday WRITE setBirthday NOTIFY changed)
    Q_PROPERTY(QDateTime chosen READ chosen NOTIFY changed)
    Q_PROPERTY(int chosenHour READ chosenHour NOTIFY changed)
    Q_PROPERTY(int chosenMinute READ chosenMinute NOTIFY changed)
    Q_PROPERTY(QString chosenDateText READ chosenDateText NOTIFY changed)
    Q_PROPERTY(QString chosenTimeText READ chosenTimeText NOTIFY changed)
    Q_PROPERTY(bool hoursFieldShown READ hoursFieldShown NOTIFY changed)
    Q_PROPERTY(bool chosenInPast READ chosenInPast NOTIFY changed)
    // Why the hours cannot be saved; empty when they can.
    Q_PROPERTY(QString hoursError READ hoursError NOTIFY changed)

public:
    explicit ReminderDraft(QObject *parent = nullptr);

    // The current moment; tests fix it.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // The warning's rule: strictly before now.
    static bool isPast(const QDateTime &chosen, const QDateTime &now) { return chosen < now; }
    // Now plus one hour, cut down to the whole hour, in local time.
    static QDateTime defaultMoment(const QDateTime &now);
    // The hours text as stored: a whole number of 1 or more, 2 when blank, and
    // nothing (refused) otherwise. An interval of 0 would fire at every check.
    static std::optional<qint64> intervalFromText(const QString &text);

    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString hoursText() const { return m_hoursText; }
    void setHoursText(const QString &text);
    int recurrenceIndex() const { return int(m_recurrence); }
    void setRecurrenceIndex(int index);
    bool birthday() const { return m_birthday; }
    void setBirthday(bool on);
    QDateTime chosen() const { return m_chosen; }
    int chosenHour() const { return m_chosen.time().hour(); }
    int chosenMinute() const { return m_chosen.time().minute(); }
    QString chosenDateText() const;
    QString chosenTimeText() const;
    bool hoursFieldShown() const { return m_recurrence == RecurrenceType::EveryNHours; }
    bool chosenInPast() const { return isPast(m_chosen, now()); }
    QString hoursError() const;
    // The date picker's range: today up to 1,825 days ahead.
    QDate firstPickableDate() const { return now().toLocalTime().date(); }
    QDate lastPickableDate() const;

    // The reminder to store: the title trimmed, the moment in UTC, a ticked
    // birthday repeating yearly. Nothing for a blank title or refused hours.
    std::optional<Reminder> toReminder() const;

    // Sets the values back to their first state.
    Q_INVOKABLE void reset();
    // Takes the values of `reminder` (one not stored yet, as proposed in the
    // chat), its moment to the minute in local time, to be changed and saved.
    void fill(const Reminder &reminder);
    // A picked date keeps the chosen hour and minute.
    Q_INVOKABLE void pickDate(const QDate &date);
    // A picked time keeps the chosen date.
    Q_INVOKABLE void pickTime(int hour, int minute);
    // Opens `month` on the chosen date, with the pickable range.
    Q_INVOKABLE void showDateIn(CalendarMonth *month) const;
    // Takes the date chosen in `month`.
    Q_INVOKABLE void pickDateFrom(const CalendarMonth *month);
    // Re-tests the past-moment warning against the clock.
    Q_INVOKABLE void refresh() { emit changed(); }

signals:
    void changed();

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    // The hours count only when the reminder is saved to repeat every N hours.
    bool repeatsHourly() const { return !m_birthday && m_recurrence == RecurrenceType::EveryNHours; }

    QString m_title;
    QString m_hoursText;
    RecurrenceType m_recurrence = RecurrenceType::Once;
    bool m_birthday = false;
    QDateTime m_chosen;
    std::function<QDateTime()> m_now;
};
