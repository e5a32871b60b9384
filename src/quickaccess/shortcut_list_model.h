#pragma once

#include "keyed_list_model.h"
#include "quick_access_shortcut.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The shortcuts as QML lists them, in the menu and in the settings section.
// Setting a new list changes only the rows that differ, so a view keeps its
// delegates and its scroll position across a reload.
class ShortcutListModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu and the settings section own their lists.")
public:
    enum Role
    {
        LabelRole = Qt::UserRole + 1, // QString: the shortcut's label
        IconRole,                     // QString: the icon to draw, see iconFor
        DoubleTapSetRole,             // bool: a double tap opens something
        TripleTapSetRole,             // bool: a triple tap opens something
        SubtitleRole,                 // QString: what the two taps open, by file name ("2×: bc   3×: —")
    };
    Q_ENUM(Role)

    explicit ShortcutListModel(QObject *parent = nullptr);

    // Which icon a tile shows for its `iconName`: "calculator", "folder",
    // "chat-bubble", "game-controller", "music-note", "globe", "code-brackets",
    // "terminal-prompt", or "star" for anything else. Case-sensitive.
    static QString iconFor(const QString &iconName);
    // What a double and a triple tap open, by file name; "—" for no target.
    static QString subtitle(const QuickAccessShortcut &shortcut);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QuickAccessShortcut> &shortcuts() const { return m_rows; }
    // The shortcut shown in `row`, or null outside the list.
    const QuickAccessShortcut *at(int row) const;

    // Shows `next`, matching rows by store id: a row that is gone is removed,
    // a new one inserted, a moved one moved, and a changed one reports only the
    // roles whose value differs.
    void setShortcuts(const QList<QuickAccessShortcut> &next);

private:
    static QVariant value(const QuickAccessShortcut &shortcut, int role);

    QList<QuickAccessShortcut> m_rows;
};
