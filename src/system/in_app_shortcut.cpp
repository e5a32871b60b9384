#include "in_app_shortcut.h"

#include "key_event_name.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

InAppShortcut::~InAppShortcut()
{
    set(std::nullopt);
}

void InAppShortcut::set(std::optional<Hotkey> hotkey)
{
    if (m_hotkey && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_hotkey = std::move(hotkey);
    if (m_hotkey && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool InAppShortcut::matches(const Hotkey &hotkey, const QString &keyName, Qt::KeyboardModifiers modifiers)
{
    if (keyName != hotkey.keyCode)
        return false;
    // Caps Lock and Fn never show in a key event's modifiers; the rest must agree.
    QStringList wanted = hotkey.modifiers;
    wanted.removeAll(QStringLiteral("capsLock"));
    wanted.removeAll(QStringLiteral("fn"));
    QStringList pressed = modifierNames(modifiers);
    wanted.sort();
    wanted.removeDuplicates();
    pressed.sort();
    return wanted == pressed;
}

bool InAppShortcut::eventFilter(QObject *watched, QEvent *event)
{
    // Each key event reaches the filter once per receiver on its way (window,
    // then items); the window's copy is the one to count.
    if (event->type() != QEvent::KeyPress || !m_hotkey || m_paused || !qobject_cast<QWindow *>(watched))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat() || !matches(*m_hotkey, HotkeyKeys::nameOfPressedKey(*key), key->modifiers()))
        return false;
    emit pressed();
    return true;
}
