#pragma once

#include "shortcut_list_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the quick-access menu shows and does. The page lays out `model`; each
// tile's tap detector calls singleTap / doubleTap / tripleTap with the tile's
// row. The shortcuts load when the menu is created, and the page calls `load`
// again when the settings page it opened is closed.
class RadialMenuState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ShortcutListModel *model READ model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(int snackBarMs READ snackBarMs CONSTANT)
public:
    explicit RadialMenuState(QObject *parent = nullptr);

    // The snack-bar text of a single tap: what a double and a triple tap open.
    static QString singleTapMessage(const std::optional<QString> &doubleTapPath,
                                    const std::optional<QString> &tripleTapPath);

    ShortcutListModel *model() { return &m_model; }
    bool empty() const { return m_model.shortcuts().isEmpty(); }
    const QList<QuickAccessShortcut> &shortcuts() const { return m_model.shortcuts(); }

    int snackBarMs() const { return 2000; }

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
    void emptyChanged();
    void snackBarRequested(const QString &text);
    void closeRequested();

private:
    void launchAndClose(const std::optional<QString> &path);

    ShortcutListModel m_model;
};
