#pragma once

#include "pet_animation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The ways a custom avatar moves, all derived from one clock: bobbing (idle), swaying (thinking:
// the bob, sideways), shaking (a reminder), pulsing (talking) and breathing (asleep). Each runs
// forward and back over its range without end from the moment the motion starts; the state only
// picks which one is applied, so a change shows on the next frame without a restart.
namespace PetCurves {

// Value of a motion `elapsedMs` after it started.
double bob(qint64 elapsedMs);     // -8 … +8 px, 1500 ms a sweep, (1 - cos πt) / 2
double shake(qint64 elapsedMs);   // -10 … +10 px, 100 ms a sweep, linear
double pulse(qint64 elapsedMs);   // 1.0 … 1.15, 800 ms a sweep, cubic Bézier (0.42, 0, 0.58, 1)
double breathe(qint64 elapsedMs); // 1.0 … 1.04, 2000 ms a sweep, (1 - cos πt) / 2

// The standard ease-in-out Bézier, y for a given x in [0, 1].
double easeInOutCubicBezier(double x);

} // namespace PetCurves

class PetMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Applied to the avatar: a translation and a scale about its centre.
    Q_PROPERTY(double offsetX READ offsetX NOTIFY moved)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY moved)
    Q_PROPERTY(double scale READ scale NOTIFY moved)
    // Dimmed while asleep.
    Q_PROPERTY(double opacity READ opacity NOTIFY moved)
    // Off while nothing needs to move (default pet, hidden window): no timer runs,
    // and the avatar stands still where it belongs, centred.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
public:
    explicit PetMotion(QObject *parent = nullptr);

    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    double scale() const { return m_scale; }
    double opacity() const { return m_opacity; }
    bool running() const { return m_running; }
    void setRunning(bool running);

    // Recomputes the values for a moment `elapsedMs` after the start; tests call it
    // directly, the timer calls it with the clock.
    void update(qint64 elapsedMs, PetAnimation::State state);

signals:
    void moved();
    void runningChanged();

private:
    void tick();
    void follow(PetAnimation::State state);
    void set(double x, double y, double scale, double opacity);

    QElapsedTimer m_clock;
    QTimer m_timer;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_scale = 1;
    double m_opacity = 1;
    bool m_running = false;
};
