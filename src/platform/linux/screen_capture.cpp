#include "linux/portal_screen_capture.h"
#include "linux/wayland_session.h"
#include "screen_grab.h"

std::shared_ptr<ScreenCapture> ScreenCapture::create()
{
    if (inWaylandSession())
        return std::make_shared<PortalScreenCapture>();
    return std::make_shared<ScreenGrab>();
}
