#include "reminder_list_model.h"

#include <QSet>
#include <algorithm>

namespace {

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
    }
    return {};
}

} // namespace

int ReminderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ReminderListModel::data(const QModelIndex &index, int role) const
{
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
    };
}

void ReminderListModel::show(const QList<ReminderRow> &fresh)
{
    QSet<qint64> kept;
    for (const ReminderRow &row : fresh)
        kept.insert(row.id);
    // From the end, so the rows still to look at keep their positions.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (kept.contains(m_rows[i].id))
            continue;
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }
    // Every row left is in `fresh`, and rows before `i` already match it.
    for (int i = 0; i < fresh.size(); ++i) {
        const auto found = std::find_if(m_rows.cbegin() + i, m_rows.cend(),
                                        [id = fresh[i].id](const ReminderRow &row) { return row.id == id; });
        if (found == m_rows.cend()) {
            beginInsertRows({}, i, i);
            m_rows.insert(i, fresh[i]);
            endInsertRows();
            continue;
        }
        const int at = int(found - m_rows.cbegin());
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            m_rows.move(at, i);
            endMoveRows();
        }
        update(i, fresh[i]);
    }
}

void ReminderListModel::update(int row, const ReminderRow &fresh)
{
    QList<int> changed;
    for (int role = IdRole; role <= BirthdayRole; ++role)
        if (valueOf(m_rows[row], role) != valueOf(fresh, role))
            changed << role;
    if (changed.isEmpty())
        return;
    m_rows[row] = fresh;
    emit dataChanged(index(row), index(row), changed);
}
