#include "unavailable_fullscreen_watch.h"

std::unique_ptr<FullScreenWatch> FullScreenWatch::create()
{
    // SHQueryUserNotificationState answers only when asked, and for the whole
    // desktop rather than the pet's screen; the event that follows a full-screen
    // window per monitor is an app bar's ABN_FULLSCREENAPP, a service of its own.
    return std::make_unique<UnavailableFullScreenWatch>(
        QStringLiteral("full-screen windows are not followed on Windows yet"));
}
