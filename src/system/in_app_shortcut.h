#pragma once

#include "hotkey.h"

#include <QObject>
#include <optional>

// A hotkey of scope "inapp": it acts only while one of Pawlet's own windows has
// the keyboard, so it is watched in the application's key events and never
// registered with the system.
class InAppShortcut : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~InAppShortcut() override;

    // Watches for `hotkey`, or for nothing.
    void set(std::optional<Hotkey> hotkey);
    // While paused the keys pass on untouched (to the recorder of a new hotkey).
    void setPaused(bool paused) { m_paused = paused; }

    // True when `keyName` with `modifiers` (Qt's) is `hotkey`: the same key, and
    // exactly its modifiers among those a key event reports.
    static bool matches(const Hotkey &hotkey, const QString &keyName, Qt::KeyboardModifiers modifiers);

signals:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<Hotkey> m_hotkey;
    bool m_paused = false;
};
