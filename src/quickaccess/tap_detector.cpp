#include "tap_detector.h"

#include <QPointer>
#include <QTimer>

namespace {

class QtBurstTimer : public BurstTimer
{
public:
    QtBurstTimer()
    {
        m_timer.setSingleShot(true);
        // A coarse timer may fire 5 % early; the quiet period is what users learn.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A copy: the handler may destroy this timer while it runs.
            const auto expired = m_expired;
            expired();
        });
    }

    void start(std::chrono::milliseconds interval, std::function<void()> expired) override
    {
        m_expired = std::move(expired);
        m_timer.start(interval);
    }

    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
    std::function<void()> m_expired;
};

} // namespace

TapDetector::TapDetector(QObject *parent) : TapDetector(std::make_unique<QtBurstTimer>(), parent) {}

TapDetector::TapDetector(std::unique_ptr<BurstTimer> timer, QObject *parent)
    : QObject(parent), m_timer(std::move(timer))
{
}

TapDetector::~TapDetector()
{
    m_timer->cancel();
}

void TapDetector::setTapWindow(int milliseconds)
{
    if (milliseconds == m_tapWindowMs)
        return;
    m_tapWindowMs = milliseconds;
    emit tapWindowChanged();
}

void TapDetector::handleTap()
{
    ++m_tapCount;
    m_timer->start(std::chrono::milliseconds(m_tapWindowMs), [this] { burstEnded(); });
}

void TapDetector::burstEnded()
{
    // A double tap closes the menu, which may destroy this tile's detector
    // while the signal is still being delivered.
    const QPointer<TapDetector> alive(this);
    if (m_tapCount == 1)
        emit singleTap();
    else if (m_tapCount == 2)
        emit doubleTap();
    else if (m_tapCount >= 3)
        emit tripleTap();
    if (alive)
        m_tapCount = 0;
}
