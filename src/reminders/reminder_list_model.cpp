/*
 * Serves the reminders page's rows to QML by role, and hands each fresh list to syncRows, which
 * matches it against the held rows by id and reports only the differences.
 */
#include "reminder_list_model.h"

namespace {

// Reads one role's field from a row; an unknown role gives an empty QVariant. It is also passed to
// syncRows as its reader of roles.
QVariant valueOf(const ReminderRow &row, int role)
{
    switch (role) {
    case ReminderListModel::IdRole:
        return row.id;
    case ReminderListModel::TitleRole:
        return row.title;
    case ReminderListModel::WhenTextRole:
        return row.whenText;
    case ReminderListModel::RepeatTextRole:
        return row.repeatText;
    case ReminderListModel::PausedRole:
        return row.paused;
    case ReminderListModel::BirthdayRole:
        return row.birthday;
    case ReminderListModel::SnoozeTextRole:
        return row.snoozeText;
    case ReminderListModel::DoneRole:
        return row.done;
    }
    return {};
}

} // namespace

int ReminderListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReminderListModel::data(const QModelIndex &index, int role) const
{
    // Refuses an index from another model or out of range, so m_rows[index.row()] below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return valueOf(m_rows[index.row()], role);
}

QHash<int, QByteArray> ReminderListModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {TitleRole, "title"},
        {WhenTextRole, "whenText"},
        {RepeatTextRole, "repeatText"},
        {PausedRole, "paused"},
        {BirthdayRole, "birthday"},
        {SnoozeTextRole, "snoozeText"},
        {DoneRole, "done"},
    };
}

void ReminderListModel::show(const QList<ReminderRow> &fresh)
{
    // IdRole and DoneRole are the first and last roles, handed to syncRows as the role range it
    // reads.
    syncRows(
        m_rows, fresh, [](const ReminderRow &row) { return row.id; }, &valueOf, IdRole, DoneRole);
}
