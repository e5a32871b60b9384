#include "user_idle.h"

namespace {

// Where no event tells of the user's return, how late the pet may notice it.
constexpr auto awayReadInterval = std::chrono::seconds(1);

std::chrono::milliseconds now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

UserIdle::UserIdle(Support support, QString detail, bool inputEvents)
    : m_support(support), m_detail(std::move(detail)), m_inputEvents(inputEvents)
{
    m_readTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early: minutes early, then a second reading.
    m_readTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_readTimer, &QTimer::timeout, this, &UserIdle::readNow);
}

UserIdle::~UserIdle() = default;

void UserIdle::start(std::chrono::milliseconds threshold)
{
    if (!supported())
        return;
    if (m_rule) {
        m_rule->setThreshold(threshold);
        if (!m_rule->away())
            readSoon(std::chrono::milliseconds(0));
        return;
    }
    // Read while away even where input events tell of the return: a pointer moved
    // by a program (a warp, as xdotool's mousemove does) resets the idle time
    // without sending one.
    m_rule.emplace(threshold, awayReadInterval);
    readSoon(std::chrono::milliseconds(0));
}

void UserIdle::stop()
{
    m_rule.reset();
    m_readTimer.stop();
    if (m_watchingInput) {
        m_watchingInput = false;
        watchInput(false);
    }
}

void UserIdle::readSoon(std::chrono::milliseconds delay)
{
    // Every reading starts from the event loop, never inside a way's own call.
    m_readTimer.start(delay);
}

void UserIdle::readNow()
{
    // A reading under way answers with the rule as it is by then.
    if (!m_rule || m_reading)
        return;
    m_reading = true;
    readIdleTime();
}

void UserIdle::idleTimeRead(std::chrono::milliseconds idle)
{
    m_reading = false;
    if (m_rule)
        apply(m_rule->read(now(), idle));
}

void UserIdle::inputWatchReady()
{
    // An input between the reading that found the user away and the watch being
    // in place sent no event: one more reading sees it.
    if (m_rule && m_rule->away())
        readSoon(std::chrono::milliseconds(0));
}

void UserIdle::inputSeen()
{
    if (m_rule && m_rule->away())
        apply(m_rule->input());
}

void UserIdle::failed(Support why, QString detail)
{
    m_reading = false;
    stop();
    m_support = why;
    m_detail = std::move(detail);
    emit supportChanged();
}

void UserIdle::apply(const AwayRule::Step &step)
{
    if (step.readAgainIn)
        readSoon(*step.readAgainIn);
    else
        m_readTimer.stop();
    if (step.change == AwayRule::Change::Away) {
        if (m_inputEvents) {
            m_watchingInput = true;
            watchInput(true);
        }
        emit away();
    } else if (step.change == AwayRule::Change::Back) {
        if (m_watchingInput) {
            m_watchingInput = false;
            watchInput(false);
        }
        emit back();
    }
}
