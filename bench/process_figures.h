#pragma once

// A program's cost on the benchmarks' private desktop, measured the same way
// for Pawlet and for the floors it is compared with.
#include "desktop_session.h"

#include <QProcessEnvironment>
#include <cstdio>
#include <functional>
#include <unistd.h>

struct Figures
{
    double appCpu = 0, displayCpu = 0, rss = 0;
    qint64 toWindowMs = -1;
};

constexpr int settleMs = 5000;
constexpr int defaultMeasureMs = 20000;

// Starts `program`, waits for its window (when `title` is given), runs
// `afterStart`, lets it settle, then measures over `measureMs` the CPU of the program
// (% of one core), the CPU of the X server and compositor together, and the
// program's resident memory at the end.
inline Figures measure(Display &display, const QString &program, const QStringList &args,
                       const QString &title, const QProcessEnvironment &env,
                       const std::function<void()> &afterStart = {}, int measureMs = defaultMeasureMs)
{
    Figures f;
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    app.start(program, args);
    if (!app.waitForStarted())
        return f;
    f.toWindowMs = title.isEmpty() ? 0 : waitForWindow(title, clock);
    if (afterStart)
        afterStart();
    waitMs(settleMs);
    const long hz = sysconf(_SC_CLK_TCK);
    const qint64 app0 = cpuTicks(app.processId()), x0 = display.displayTicks();
    waitMs(measureMs);
    const qint64 app1 = cpuTicks(app.processId()), x1 = display.displayTicks();
    f.appCpu = 100.0 * double(app1 - app0) / hz / (measureMs / 1000.0);
    f.displayCpu = 100.0 * double(x1 - x0) / hz / (measureMs / 1000.0);
    f.rss = rssMegabytes(app.processId());
    app.kill();
    app.waitForFinished();
    return f;
}

inline void print(const char *name, const Figures &f, bool withStart)
{
    std::printf("%s_app_cpu_percent: %.2f\n%s_display_cpu_percent: %.2f\n%s_rss_mb: %.1f\n", name, f.appCpu,
                name, f.displayCpu, name, f.rss);
    if (withStart)
        std::printf("%s_exec_to_window_ms: %lld\n", name, static_cast<long long>(f.toWindowMs));
    std::fflush(stdout);
}

inline void ratio(const char *name, double value, double floor)
{
    std::printf("%s: %.3f\n", name, floor > 0 ? value / floor : 0.0);
    std::fflush(stdout);
}
