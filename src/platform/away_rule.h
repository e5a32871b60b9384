#pragma once

#include <chrono>
#include <optional>

// When the user counts as away, from readings of the desktop's idle time (the
// time since the last key press or pointer move anywhere). The desktop is asked
// as rarely as the answer allows: while the user is about, the next reading is
// due exactly when the threshold could be reached, so an active user costs one
// reading per threshold. While away, the first input ends it: either an input
// event says so, or a reading shows that the last input moved forward.
class AwayRule
{
public:
    using Milliseconds = std::chrono::milliseconds;

    enum class Change
    {
        None,
        Away,
        Back,
    };

    struct Step
    {
        Change change = Change::None;
        // When to read the idle time again; none while away when an input event
        // will tell of the user's return.
        std::optional<Milliseconds> readAgainIn;

        bool operator==(const Step &) const = default;
    };

    // `threshold` is positive. `awayReadInterval`: how often to read while away, for desktops that send no
    // event on the first input; none where one comes.
    AwayRule(Milliseconds threshold, std::optional<Milliseconds> awayReadInterval);

    // Applies from the next reading on; while away, the user stays away until
    // they are back.
    void setThreshold(Milliseconds threshold);
    Milliseconds threshold() const { return m_threshold; }
    bool away() const { return m_lastInputWhenAway.has_value(); }

    // A reading of the idle time `idle`, taken at `now` on a steady clock.
    Step read(Milliseconds now, Milliseconds idle);
    // An input event from the desktop: Back, with the next reading due, when the
    // user was away; otherwise None, and the readings go on as they were.
    Step input();

private:
    Milliseconds m_threshold;
    std::optional<Milliseconds> m_awayReadInterval;
    // While away: when the last input was, by the latest reading, and how far it
    // may wander between readings before it counts as a new input.
    std::optional<Milliseconds> m_lastInputWhenAway;
    Milliseconds m_slack{0};
};
