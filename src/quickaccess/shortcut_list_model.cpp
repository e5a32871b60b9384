#include "shortcut_list_model.h"

#include "path_launcher.h"

ShortcutListModel::ShortcutListModel(QObject *parent) : KeyedListModel(parent) {}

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

void ShortcutListModel::setShortcuts(const QList<QuickAccessShortcut> &next)
{
    // The targets themselves are kept even when nothing shown changes: taps open them.
    syncRows(
        m_rows, next, [](const QuickAccessShortcut &s) { return s.storeId; }, &ShortcutListModel::value,
        LabelRole, SubtitleRole);
}
