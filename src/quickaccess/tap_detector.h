#pragma once

#include "burst_timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>

// Turns a burst of quick taps into one single, double or triple tap. Each tap
// restarts the quiet period; when it passes, the one signal for the count fires
// (three or more taps count as a triple tap). Destroying the detector drops a
// burst that is still open, so a tile that leaves the screen fires nothing.
class TapDetector : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tapWindow READ tapWindow WRITE setTapWindow NOTIFY tapWindowChanged)
public:
    static constexpr int defaultTapWindowMs = 400;

    explicit TapDetector(QObject *parent = nullptr);
    explicit TapDetector(std::unique_ptr<BurstTimer> timer, QObject *parent = nullptr);
    ~TapDetector() override;

    int tapWindow() const { return m_tapWindowMs; }
    void setTapWindow(int milliseconds);

    // One completed tap (primary button released inside the area).
    Q_INVOKABLE void handleTap();

signals:
    void singleTap();
    void doubleTap();
    void tripleTap();
    void tapWindowChanged();

private:
    void burstEnded();

    std::unique_ptr<BurstTimer> m_timer;
    int m_tapWindowMs = defaultTapWindowMs;
    int m_tapCount = 0;
};
