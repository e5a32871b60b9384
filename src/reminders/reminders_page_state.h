#pragma once

#include "reminder.h"
#include "reminder_list_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The reminders page: the list with its pause switches and delete buttons, and
// the New Reminder dialog's working values. Every rule lives here, with the texts
// the rules make; the QML lays them out and holds the fixed wording. The list
// follows the store, so a reminder the worker fires and pauses shows as paused at
// once. Store failures never escape: they come back through `errorOccurred` and
// leave the list and the dialog as they were.
class RemindersPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // One row per reminder, in creation order.
    Q_PROPERTY(ReminderListModel *model READ model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

    // The dialog's working values.
    Q_PROPERTY(QString draftTitle READ draftTitle WRITE setDraftTitle NOTIFY draftChanged)
    Q_PROPERTY(QString hoursText READ hoursText WRITE setHoursText NOTIFY draftChanged)
    Q_PROPERTY(int recurrenceIndex READ recurrenceIndex WRITE setRecurrenceIndex NOTIFY draftChanged)
    Q_PROPERTY(bool birthday READ birthday WRITE setBirthday NOTIFY draftChanged)
    Q_PROPERTY(QDateTime chosen READ chosen NOTIFY draftChanged)
    Q_PROPERTY(int chosenHour READ chosenHour NOTIFY draftChanged)
    Q_PROPERTY(int chosenMinute READ chosenMinute NOTIFY draftChanged)
    Q_PROPERTY(QString chosenDateText READ chosenDateText NOTIFY draftChanged)
    Q_PROPERTY(QString chosenTimeText READ chosenTimeText NOTIFY draftChanged)
    Q_PROPERTY(bool hoursFieldShown READ hoursFieldShown NOTIFY draftChanged)
    Q_PROPERTY(bool chosenInPast READ chosenInPast NOTIFY draftChanged)
    // Why the hours cannot be saved; empty when they can.
    Q_PROPERTY(QString hoursError READ hoursError NOTIFY draftChanged)
    // Dates as yyyymmdd numbers for the date picker, which sidesteps the time
    // zone shifts of JavaScript dates. Its range: today up to 1,825 days ahead.
    Q_PROPERTY(int chosenDateKey READ chosenDateKey NOTIFY draftChanged)
    Q_PROPERTY(int firstPickableKey READ firstPickableKey NOTIFY draftChanged)
    Q_PROPERTY(int lastPickableKey READ lastPickableKey NOTIFY draftChanged)

public:
    explicit RemindersPageState(QObject *parent = nullptr);

    // The current moment; tests fix it.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // "Today at 9:05", "Tomorrow at 14:30" or "5/3/2026 at 9:05", all in local time.
    static QString formatDateTime(const QDateTime &moment, const QDateTime &now);
    // "Once", "Every 3 hour(s)", "Every ? hour(s)", "Daily", "Weekly", "Yearly (Birthday)".
    static QString recurrenceLabel(RecurrenceType type, std::optional<qint64> intervalHours);
    // The warning's rule: strictly before now.
    static bool isPast(const QDateTime &chosen, const QDateTime &now) { return chosen < now; }
    // Now plus one hour, cut down to the whole hour, in local time.
    static QDateTime defaultMoment(const QDateTime &now);
    // The hours text as stored: a whole number of 1 or more, 2 when blank, and
    // nothing (refused) otherwise. An interval of 0 would fire at every check.
    static std::optional<qint64> intervalFromText(const QString &text);

    ReminderListModel *model() const { return m_model; }
    const QList<Reminder> &reminders() const { return m_reminders; }
    bool empty() const { return m_reminders.isEmpty(); }

    QString draftTitle() const { return m_draftTitle; }
    void setDraftTitle(const QString &text);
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
    QDate firstPickableDate() const { return now().toLocalTime().date(); }
    QDate lastPickableDate() const;
    static int dateKey(const QDate &date) { return date.year() * 10000 + date.month() * 100 + date.day(); }
    int chosenDateKey() const { return dateKey(m_chosen.date()); }
    int firstPickableKey() const { return dateKey(firstPickableDate()); }
    int lastPickableKey() const { return dateKey(lastPickableDate()); }

    // `Delete "Water the plants"?`
    Q_INVOKABLE QString deletePrompt(int index) const;

    // Reads every reminder afresh; a failing read keeps the list shown.
    Q_INVOKABLE void load();
    // Pauses an active reminder or resumes a paused one, then reloads. Only the
    // pause flag is written, so a firing recorded meanwhile is kept and a
    // reminder deleted meanwhile stays deleted.
    Q_INVOKABLE void togglePause(int index);
    // Deletes the listed reminder, then reloads.
    Q_INVOKABLE void deleteReminder(int index);

    // Sets the dialog's values back to their first state.
    Q_INVOKABLE void resetDraft();
    // A picked date keeps the chosen hour and minute.
    void pickDate(const QDate &date);
    // The same from the picker's grid; `month` counts from 1.
    Q_INVOKABLE void pickDay(int year, int month, int day) { pickDate(QDate(year, month, day)); }
    // A picked time keeps the chosen date.
    Q_INVOKABLE void pickTime(int hour, int minute);
    // Re-tests the past-moment warning against the clock.
    Q_INVOKABLE void refreshDraft() { emit draftChanged(); }
    // Stores the dialog as a new reminder and reloads. False (dialog stays open)
    // for a blank title, refused hours or a failing write.
    Q_INVOKABLE bool save();

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void emptyChanged();
    void draftChanged();
    // A failure the user must hear about, in the program's own words.
    void errorOccurred(const QString &message);

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    template<class Write> bool write(Write &&change);
    // The hours count only when the reminder is saved to repeat every N hours.
    bool repeatsHourly() const { return !m_birthday && m_recurrence == RecurrenceType::EveryNHours; }

    QList<Reminder> m_reminders;
    ReminderListModel *m_model;
    QString m_draftTitle;
    QString m_hoursText;
    RecurrenceType m_recurrence = RecurrenceType::Once;
    bool m_birthday = false;
    QDateTime m_chosen;
    std::function<QDateTime()> m_now;
};
