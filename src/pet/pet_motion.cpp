#include "pet_motion.h"

#include "app_owned.h"

#include <cmath>
#include <numbers>

namespace {

// Where in its current sweep a back-and-forth motion is: 0 → 1 going forward,
// then 1 → 0 coming back.
double triangle(qint64 elapsedMs, int sweepMs)
{
    const qint64 cycle = 2 * qint64(sweepMs);
    const qint64 inCycle = ((elapsedMs % cycle) + cycle) % cycle;
    const double t = double(inCycle) / sweepMs;
    return t <= 1.0 ? t : 2.0 - t;
}

double bezierCoordinate(double t, double p1, double p2)
{
    // B(t) for a cubic with end points 0 and 1.
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// Rounded so a redraw happens only when the picture visibly changes (a whole
// pixel, one per cent of scale): a gentle bob then redraws about eleven times a
// second instead of on every tick, which is most of its idle cost.
double quantise(double value, double step)
{
    return std::round(value / step) * step;
}

// 30 frames a second is smooth for motions this small and halves the cost of 60.
constexpr int frameIntervalMs = 33;
// Asleep nobody watches closely: a frame a second, as the default pet.
constexpr int sleepingFrameIntervalMs = 1000;
constexpr double sleepingOpacity = 0.6;

} // namespace

double PetCurves::easeInOutCubicBezier(double x)
{
    constexpr double x1 = 0.42, y1 = 0.0, x2 = 0.58, y2 = 1.0;
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // x(t) is monotonic here, so bisection finds t reliably.
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 40; ++i) {
        t = (lo + hi) / 2;
        if (bezierCoordinate(t, x1, x2) < x)
            lo = t;
        else
            hi = t;
    }
    return bezierCoordinate(t, y1, y2);
}

double PetCurves::bob(qint64 elapsedMs)
{
    const double p = triangle(elapsedMs, 1500);
    return -8.0 + 16.0 * (1 - std::cos(std::numbers::pi * p)) / 2;
}

double PetCurves::shake(qint64 elapsedMs)
{
    return -10.0 + 20.0 * triangle(elapsedMs, 100);
}

double PetCurves::pulse(qint64 elapsedMs)
{
    return 1.0 + 0.15 * easeInOutCubicBezier(triangle(elapsedMs, 800));
}

double PetCurves::breathe(qint64 elapsedMs)
{
    const double p = triangle(elapsedMs, 2000);
    return 1.0 + 0.04 * (1 - std::cos(std::numbers::pi * p)) / 2;
}

PetMotion::PetMotion(QObject *parent) : QObject(parent)
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PetMotion::tick);
    connect(&AppOwned<PetAnimation>::get(), &PetAnimation::animationStateChanged, this, &PetMotion::follow);
}

void PetMotion::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        follow(AppOwned<PetAnimation>::get().animationState());
    } else {
        m_timer.stop();
        set(0, 0, 1, 1);
    }
    emit runningChanged();
}

void PetMotion::follow(PetAnimation::State state)
{
    if (!m_running)
        return;
    m_timer.start(state == PetAnimation::State::Sleep ? sleepingFrameIntervalMs : frameIntervalMs);
    tick();
}

void PetMotion::tick()
{
    update(m_clock.elapsed(), AppOwned<PetAnimation>::get().animationState());
}

void PetMotion::update(qint64 elapsedMs, PetAnimation::State state)
{
    double x = 0, y = 0, s = 1, opacity = 1;
    switch (state) {
    case PetAnimation::State::Idle:
    case PetAnimation::State::Wake:
        y = quantise(PetCurves::bob(elapsedMs), 1.0);
        break;
    case PetAnimation::State::Alert:
    case PetAnimation::State::Celebrate:
        x = quantise(PetCurves::shake(elapsedMs), 1.0);
        break;
    case PetAnimation::State::Talking:
        s = quantise(PetCurves::pulse(elapsedMs), 0.01);
        break;
    // Musing: the picture sways slowly from side to side, as it bobs when idle.
    case PetAnimation::State::Thinking:
        x = quantise(PetCurves::bob(elapsedMs), 1.0);
        break;
    case PetAnimation::State::Sleep:
        s = quantise(PetCurves::breathe(elapsedMs), 0.01);
        opacity = sleepingOpacity;
        break;
    }
    set(x, y, s, opacity);
}

void PetMotion::set(double x, double y, double scale, double opacity)
{
    if (x == m_offsetX && y == m_offsetY && scale == m_scale && opacity == m_opacity)
        return;
    m_offsetX = x;
    m_offsetY = y;
    m_scale = scale;
    m_opacity = opacity;
    emit moved();
}
