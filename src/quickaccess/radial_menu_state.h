#pragma once

#include "shortcut.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the quick-access menu shows and does. The page lays out `tiles`; each
// tile's tap detector calls singleTap / doubleTap / tripleTap with the tile's
// index. The shortcuts load when the menu is created, and the page calls `load`
// again when the settings page it opened is closed.
class RadialMenuState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // One map per tile: label, icon (an iconFor identifier), doubleTapSet, tripleTapSet.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY tilesChanged)
    Q_PROPERTY(int snackBarMs READ snackBarMs CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString manageShortcutsText READ manageShortcutsText CONSTANT)
    Q_PROPERTY(QString manageText READ manageText CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)
    Q_PROPERTY(QString doubleTapBadge READ doubleTapBadge CONSTANT)
    Q_PROPERTY(QString tripleTapBadge READ tripleTapBadge CONSTANT)
public:
    explicit RadialMenuState(QObject *parent = nullptr);

    // Which icon a tile shows for its `iconName`: "calculator", "folder",
    // "chat-bubble", "game-controller", "music-note", "globe", "code-brackets",
    // "terminal-prompt", or "star" for anything else. Case-sensitive.
    Q_INVOKABLE static QString iconFor(const QString &iconName);

    // The snack-bar text of a single tap: what a double and a triple tap open.
    static QString singleTapMessage(const std::optional<QString> &doubleTapPath,
                                    const std::optional<QString> &tripleTapPath);

    QVariantList tiles() const;
    bool empty() const { return m_shortcuts.isEmpty(); }
    const QList<QuickAccessShortcut> &shortcuts() const { return m_shortcuts; }

    int snackBarMs() const { return 2000; }
    QString title() const { return QStringLiteral("Quick Access"); }
    QString emptyText() const { return QStringLiteral("Add shortcuts in Settings!"); }
    QString manageShortcutsText() const { return QStringLiteral("Manage Shortcuts"); }
    QString manageText() const { return QStringLiteral("Manage"); }
    QString closeText() const { return QStringLiteral("Close"); }
    QString doubleTapBadge() const { return QStringLiteral("2×"); }
    QString tripleTapBadge() const { return QStringLiteral("3×"); }

    // Reads the labelled shortcuts; a failing read keeps the list shown.
    Q_INVOKABLE void load();

    // Shows what the tile does; the menu stays open.
    Q_INVOKABLE void singleTap(int index);
    // Launch the tile's target and close the menu; without a target, nothing happens.
    Q_INVOKABLE void doubleTap(int index);
    Q_INVOKABLE void tripleTap(int index);

    void classBegin() override {}
    void componentComplete() override { load(); }

signals:
    void tilesChanged();
    void snackBarRequested(const QString &text);
    void closeRequested();

private:
    void launchAndClose(const std::optional<QString> &path);
    const QuickAccessShortcut *at(int index) const;

    QList<QuickAccessShortcut> m_shortcuts;
};
