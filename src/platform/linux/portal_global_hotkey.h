#pragma once

#include "global_hotkey.h"

#include <QDBusMessage>

// A Wayland session shows keys only to the focused window, and an X11 grab
// under XWayland sees them only while an X11 window has the focus. The desktop
// portal's GlobalShortcuts interface binds the combination for us instead; the
// desktop may ask the user to confirm it, or change it.
class PortalGlobalHotkey : public GlobalHotkey
{
    Q_OBJECT

public:
    PortalGlobalHotkey();
    ~PortalGlobalHotkey() override;

    QCoro::Task<Result> registerHotkey(QString key, QStringList modifiers) override;
    QCoro::Task<void> unregisterAll() override;

    // The shortcut as the desktop's trigger description reads it ("CTRL+ALT+p"),
    // or empty when the key has no such name: the desktop then asks the user.
    static QString preferredTrigger(const QString &key, const QStringList &modifiers);

private slots:
    void onActivated(const QDBusMessage &message);

private:
    void closeSession();

    QString m_session;
};
