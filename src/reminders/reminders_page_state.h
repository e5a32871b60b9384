#pragma once

#include "reminder.h"
#include "reminder_draft.h"
#include "reminder_list_model.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The reminders page: the list with its pause switches, snoozes and delete buttons, and
// the New Reminder dialog's draft, which it saves. The rules live here and in the
// draft, with the texts the rules make; the QML lays them out and holds the fixed
// wording. The list follows the store, so a reminder the worker fires and pauses
// shows as paused at once. Store failures never escape: they come back through `errorOccurred` and
// leave the list and the dialog as they were.
class RemindersPageState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // One row per reminder, in creation order.
    Q_PROPERTY(ReminderListModel *model READ model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)

    // The New Reminder dialog's working values.
    Q_PROPERTY(ReminderDraft *draft READ draft CONSTANT)
    // The repeat kinds' names for the dialog's choice, each at its RecurrenceType's value.
    Q_PROPERTY(QStringList repeatLabels READ repeatLabels CONSTANT)

public:
    explicit RemindersPageState(QObject *parent = nullptr);

    // The current moment, the list's and the draft's; tests fix it.
    void setClock(std::function<QDateTime()> now);

    // "Today at 9:05", "Tomorrow at 14:30" or "5/3/2026 at 9:05", all in local time.
    static QString formatDateTime(const QDateTime &moment, const QDateTime &now);
    // "Once", "Every 3 hour(s)", "Every ? hour(s)", "Daily", "Weekly", "Yearly (Birthday)".
    static QString recurrenceLabel(RecurrenceType type, std::optional<qint64> intervalHours);
    // "Snoozed until 14:20" in local time; empty without a snooze.
    static QString snoozeText(const std::optional<QDateTime> &snoozedUntil);

    ReminderListModel *model() const { return m_model; }
    const QList<Reminder> &reminders() const { return m_reminders; }
    bool empty() const { return m_reminders.isEmpty(); }

    ReminderDraft *draft() const { return m_draft; }
    static QStringList repeatLabels();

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
    // Drops the listed reminder's snooze, then reloads; its series goes on as before.
    Q_INVOKABLE void cancelSnooze(int index);

    // Stores the dialog as a new reminder and reloads, and tells `saved`. False
    // (dialog stays open) for a blank title, refused hours or a failing write.
    Q_INVOKABLE bool save();

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void emptyChanged();
    // The dialog's reminder was stored, with this title and moment.
    void saved(const QString &title, const QDateTime &time);
    // A failure the user must hear about, in the program's own words.
    void errorOccurred(const QString &message);

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    template<class Write> bool write(Write &&change);

    QList<Reminder> m_reminders;
    ReminderListModel *m_model;
    ReminderDraft *m_draft;
    std::function<QDateTime()> m_now;
};
