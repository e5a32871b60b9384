#include "mutter_user_idle.h"
#include "screensaver_user_idle.h"
#include "unavailable_user_idle.h"
#include "wayland_session.h"
#include "x11_user_idle.h"

std::unique_ptr<UserIdle> UserIdle::create()
{
    // Under XWayland the X server hears only the input given to X11 windows,
    // so on a Wayland session the compositor's count serves, whatever Qt runs on.
    if (inWaylandSession()) {
        if (MutterUserIdle::available())
            return std::make_unique<MutterUserIdle>();
        if (ScreenSaverUserIdle::available())
            return std::make_unique<ScreenSaverUserIdle>();
        return std::make_unique<UnavailableUserIdle>(
            Support::NoWaylandIdleMonitor,
            QStringLiteral("this Wayland desktop offers no idle time on the session bus (neither "
                           "org.gnome.Mutter.IdleMonitor nor org.freedesktop.ScreenSaver)"));
    }
    // Qt's xcb platform takes the display from DISPLAY too.
    if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty())
        return X11UserIdle::open(display);
    return std::make_unique<UnavailableUserIdle>(Support::UnsupportedSession,
                                                 QStringLiteral("neither an X11 nor a Wayland session"));
}
