#pragma once

#include <QtGlobal>

// A Wayland session, whichever Qt platform Pawlet runs on: under XWayland an
// X11 client sees only X11 windows' pixels, and keys only while one of them
// has the focus. The desktop portal serves both there.
inline bool inWaylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}
