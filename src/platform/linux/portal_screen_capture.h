#pragma once

#include "screen_capture.h"

// Wayland keeps other programs' pixels from a client: an X11 grab there comes
// back black. The desktop portal takes the picture instead, with its own
// dialog for choosing a region.
class PortalScreenCapture : public ScreenCapture
{
public:
    QCoro::Task<Shot> capture(Mode mode, QScreen *screen) override;
};
