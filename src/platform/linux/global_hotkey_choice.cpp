#include "global_hotkey.h"
#include "portal_global_hotkey.h"
#include "unavailable_global_hotkey.h"
#include "wayland_session.h"
#include "x11_global_hotkey.h"

#include <QGuiApplication>

std::unique_ptr<GlobalHotkey> GlobalHotkey::create()
{
    // On a Wayland session an X11 grab under XWayland sees keys only while an
    // X11 window has the focus: the desktop's portal binds the shortcut instead,
    // and says when the desktop does not allow it.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
        return std::make_unique<PortalGlobalHotkey>();
    // Only an X11 connection (an X11 session, or XWayland when Qt was told to
    // use it) lets a client grab keys for the whole screen.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
        return std::make_unique<X11GlobalHotkey>(connection);
    return std::make_unique<UnavailableGlobalHotkey>(
        QStringLiteral("this session (%1) lets no program listen to keys pressed in other windows")
            .arg(QGuiApplication::platformName()));
}
