#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

// Times `work` `calls` times in `rounds` rounds and prints the median round's
// time per call in microseconds: the median ignores a round hit by a stray fsync
// or scheduler hiccup.
template<class Work> double microsPerCall(int rounds, int calls, Work &&work)
{
    std::vector<double> perCall;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            work();
        perCall.push_back(double(timer.nsecsElapsed()) / 1000.0 / calls);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

inline void report(const char *name, double value, const char *unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}
