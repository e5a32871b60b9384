#pragma once

#include "fullscreen_watch.h"

// Where the window system tells no program which window is active and full
// screen: never full screen, and `detail()` says why.
class UnavailableFullScreenWatch : public FullScreenWatch
{
    Q_OBJECT
public:
    explicit UnavailableFullScreenWatch(QString why) : FullScreenWatch(false, std::move(why)) {}
};
