#pragma once

#include <chrono>
#include <functional>

// The pending end of a tap burst. Tests put a timer in its place that they
// expire by hand, so no test has to wait out the quiet period.
class BurstTimer
{
public:
    virtual ~BurstTimer() = default;
    // Replaces any expiry still pending; `expired` runs once, on this thread.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> expired) = 0;
    virtual void cancel() = 0;
};
