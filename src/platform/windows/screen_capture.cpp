#include "screen_grab.h"

std::shared_ptr<ScreenCapture> ScreenCapture::create()
{
    return std::make_shared<ScreenGrab>();
}
