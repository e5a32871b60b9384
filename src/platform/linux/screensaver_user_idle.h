#pragma once

#include "user_idle.h"

// org.freedesktop.ScreenSaver's GetSessionIdleTime, as KDE's screen locker
// offers it: milliseconds (KIdleTime's count, a uint32), where GNOME's old
// screensaver answered in seconds. Plasma answers NotSupported on Wayland
// since 5.x, so this serves older Plasma sessions and other desktops that
// implement the call; a refusal makes the service unsupported. No event tells
// of the first input: while away, the time is read every second.
class ScreenSaverUserIdle : public UserIdle
{
    Q_OBJECT
public:
    ScreenSaverUserIdle();
    ~ScreenSaverUserIdle() override;

    // Whether a screensaver service is on the session bus.
    static bool available();

protected:
    void readIdleTime() override;
};
