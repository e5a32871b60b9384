#include "unavailable_fullscreen_watch.h"
#include "wayland_session.h"
#include "x11_fullscreen_watch.h"

#include <QGuiApplication>

std::unique_ptr<FullScreenWatch> FullScreenWatch::create()
{
    // Under XWayland only X11 windows have EWMH properties: a Wayland window
    // going full screen would go unseen, and a Wayland compositor tells no
    // client about other windows.
    if (inWaylandSession())
        return std::make_unique<UnavailableFullScreenWatch>(
            QStringLiteral("a Wayland desktop tells no program which window is full screen"));
    // The pet's window must be an X11 window of the display we watch.
    if (QGuiApplication::platformName() != u"xcb")
        return std::make_unique<UnavailableFullScreenWatch>(
            QStringLiteral("the platform %1 has no window manager to ask")
                .arg(QGuiApplication::platformName()));
    // Qt's xcb platform takes the display from DISPLAY too.
    return X11FullScreenWatch::open(qgetenv("DISPLAY"));
}
