#include "linux/screen_capture_portal.h"
#include "screen_grab.h"

namespace {

// A Wayland session, whichever Qt platform Pawlet runs on: under XWayland an
// X11 grab sees X11 windows only, the rest comes back black.
bool waylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

std::shared_ptr<ScreenCapture> ScreenCapture::create()
{
    if (waylandSession())
        return std::make_shared<PortalScreenCapture>();
    return std::make_shared<ScreenGrab>();
}
