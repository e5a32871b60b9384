#include "away_rule.h"

#include <algorithm>

AwayRule::AwayRule(Milliseconds threshold, std::optional<Milliseconds> awayReadInterval)
    : m_threshold(threshold), m_awayReadInterval(awayReadInterval)
{
}

void AwayRule::setThreshold(Milliseconds threshold)
{
    m_threshold = threshold;
}

AwayRule::Step AwayRule::read(Milliseconds now, Milliseconds idle)
{
    const Milliseconds lastInput = now - idle;
    if (m_lastInputWhenAway) {
        // The idle time is measured by the desktop and stamped by us, so the
        // last input it implies wanders by the reading's delay. A real input
        // came after the user was found away, at least a threshold after the
        // input before: half of that tells the two apart.
        if (lastInput <= *m_lastInputWhenAway + m_slack) {
            m_lastInputWhenAway = std::max(*m_lastInputWhenAway, lastInput);
            return {Change::None, m_awayReadInterval};
        }
        m_lastInputWhenAway.reset();
        return {Change::Back, std::max(m_threshold - idle, Milliseconds(0))};
    }
    if (idle < m_threshold)
        return {Change::None, m_threshold - idle};
    m_lastInputWhenAway = lastInput;
    m_slack = m_threshold / 2;
    return {Change::Away, m_awayReadInterval};
}

AwayRule::Step AwayRule::input()
{
    if (!m_lastInputWhenAway)
        return {Change::None, std::nullopt};
    m_lastInputWhenAway.reset();
    return {Change::Back, m_threshold};
}
