#pragma once

#include "screen_capture.h"

// Reads the screen's pixels straight from the window system (X11, Windows).
// A region is chosen on a frozen copy of the screen, so the overlay itself is
// never in the picture while Pawlet's own window is, as the user saw it.
class ScreenGrab : public ScreenCapture
{
public:
    QCoro::Task<Shot> capture(Mode mode, QScreen *screen) override;
};
