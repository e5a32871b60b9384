#include "shortcut_list_model.h"

#include "path_launcher.h"

#include <QSet>

ShortcutListModel::ShortcutListModel(QObject *parent) : QAbstractListModel(parent) {}

QString ShortcutListModel::iconFor(const QString &iconName)
{
    static const QHash<QString, QString> icons = {
        {QStringLiteral("calculate"), QStringLiteral("calculator")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("chat"), QStringLiteral("chat-bubble")},
        {QStringLiteral("games"), QStringLiteral("game-controller")},
        {QStringLiteral("music_note"), QStringLiteral("music-note")},
        {QStringLiteral("web"), QStringLiteral("globe")},
        {QStringLiteral("code"), QStringLiteral("code-brackets")},
        {QStringLiteral("terminal"), QStringLiteral("terminal-prompt")},
    };
    return icons.value(iconName, QStringLiteral("star"));
}

QString ShortcutListModel::subtitle(const QuickAccessShortcut &shortcut)
{
    const auto shown = [](const std::optional<QString> &path) {
        return path ? pathBasename(*path) : QStringLiteral("—");
    };
    return tr("2×: %1   3×: %2")
        .arg(shown(shortcut.doubleTapTargetPath), shown(shortcut.tripleTapTargetPath));
}

int ShortcutListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ShortcutListModel::data(const QModelIndex &index, int role) const
{
    const QuickAccessShortcut *shortcut = at(index.row());
    return shortcut ? value(*shortcut, role) : QVariant();
}

QHash<int, QByteArray> ShortcutListModel::roleNames() const
{
    return {
        {LabelRole, "label"},
        {IconRole, "icon"},
        {DoubleTapSetRole, "doubleTapSet"},
        {TripleTapSetRole, "tripleTapSet"},
        {SubtitleRole, "subtitle"},
    };
}

QVariant ShortcutListModel::value(const QuickAccessShortcut &shortcut, int role)
{
    switch (role) {
    case LabelRole:
        return shortcut.label;
    case IconRole:
        return iconFor(shortcut.iconName);
    case DoubleTapSetRole:
        return shortcut.doubleTapTargetPath.has_value();
    case TripleTapSetRole:
        return shortcut.tripleTapTargetPath.has_value();
    case SubtitleRole:
        return subtitle(shortcut);
    default:
        return {};
    }
}

const QuickAccessShortcut *ShortcutListModel::at(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int ShortcutListModel::rowOf(qint64 storeId, int from) const
{
    for (int row = from; row < m_rows.size(); ++row)
        if (m_rows[row].storeId == storeId)
            return row;
    return -1;
}

void ShortcutListModel::setShortcuts(const QList<QuickAccessShortcut> &next)
{
    removeMissing(next);
    // Rows before `row` now match `next`; the rest are old rows still shown.
    for (int row = 0; row < next.size(); ++row) {
        const int shown = rowOf(next[row].storeId, row);
        if (shown < 0) {
            int end = row + 1;
            while (end < next.size() && rowOf(next[end].storeId, row) < 0)
                ++end;
            beginInsertRows({}, row, end - 1);
            for (int added = row; added < end; ++added)
                m_rows.insert(added, next[added]);
            endInsertRows();
            row = end - 1;
            continue;
        }
        if (shown != row) {
            beginMoveRows({}, shown, shown, {}, row);
            m_rows.move(shown, row);
            endMoveRows();
        }
        update(row, next[row]);
    }
}

void ShortcutListModel::removeMissing(const QList<QuickAccessShortcut> &next)
{
    QSet<qint64> kept;
    for (const QuickAccessShortcut &shortcut : next)
        kept.insert(shortcut.storeId);
    // From the end, one signal per run of neighbouring rows.
    for (int last = int(m_rows.size()) - 1; last >= 0; --last) {
        if (kept.contains(m_rows[last].storeId))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(m_rows[first - 1].storeId))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void ShortcutListModel::update(int row, const QuickAccessShortcut &shortcut)
{
    QList<int> roles;
    for (int role = LabelRole; role <= SubtitleRole; ++role)
        if (value(m_rows[row], role) != value(shortcut, role))
            roles << role;
    // The targets themselves are kept even when nothing shown changes: taps open them.
    m_rows[row] = shortcut;
    if (!roles.isEmpty())
        emit dataChanged(index(row), index(row), roles);
}
