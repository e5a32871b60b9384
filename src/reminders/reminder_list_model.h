#pragma once

#include "keyed_list_model.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One listed reminder as the page shows it, its texts already made.
struct ReminderRow
{
    qint64 id = 0;
    QString title;
    QString whenText;
    QString repeatText;
    bool paused = false;
    bool birthday = false;
    // "Snoozed until 14:20"; empty without a snooze.
    QString snoozeText;
    bool done = false;

    bool operator==(const ReminderRow &) const = default;
};

// The reminders page's list. A fresh reading of the store reaches the view as the
// smallest change that turns one list into the other, so pausing one reminder
// repaints one card and the list keeps its scroll position and its delegates.
class ReminderListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    // The names QML reads them by are in roleNames().
    enum Role
    {
        // "id": the store's id, which tells a row apart from the others across reloads.
        IdRole = Qt::UserRole + 1,
        // "title": as the user typed it.
        TitleRole,
        // "whenText": the moment it is set for, "Tomorrow at 9:05".
        WhenTextRole,
        // "repeatText": how it repeats, "Every 3 hour(s)".
        RepeatTextRole,
        // "paused": it does not fire; the card is greyed and its switch off.
        PausedRole,
        // "birthday": shown with the cake badge.
        BirthdayRole,
        // "snoozeText": "Snoozed until 14:20", with a button that cancels it; empty without a snooze.
        SnoozeTextRole,
        // "done": a one-time reminder marked done from its notification.
        DoneRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ReminderRow> &rows() const { return m_rows; }
    // Shows `fresh` (ids unique). Rows are matched by id: a row whose texts or
    // flags differ gets dataChanged for those roles only, a missing one is removed,
    // a new one inserted, one found elsewhere moved; an unchanged list emits nothing.
    void show(const QList<ReminderRow> &fresh);

private:
    QList<ReminderRow> m_rows;
};
