#pragma once

#include "global_hotkey.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <xcb/xcb.h>

// A passive grab of the key on the root window, once for each state of Num Lock
// and Caps Lock (X11 counts them as modifiers, so a grab without them would miss
// the press whenever one is on). The presses arrive through Qt's connection and
// are picked out in a native event filter.
class X11GlobalHotkey : public GlobalHotkey, public QAbstractNativeEventFilter
{
public:
    explicit X11GlobalHotkey(xcb_connection_t *connection);
    ~X11GlobalHotkey() override;

    QCoro::Task<Result> registerHotkey(QString key, QStringList modifiers) override;
    QCoro::Task<void> unregisterAll() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Result grab(const QString &key, const QStringList &modifiers);
    void ungrab();
    // The modifier bits that mean Num Lock on this keyboard (usually Mod2).
    uint16_t numLockMask() const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_keycode_t m_keycode = 0;
    uint16_t m_modifiers = 0;
    // Every modifier state grabbed: the wanted one with each lock combination.
    QList<uint16_t> m_grabbedStates;
    // The combination is down: auto-repeat must not toggle the pet again and again.
    bool m_held = false;
};
