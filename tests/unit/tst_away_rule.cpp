// When the user counts as away and back, from idle-time readings on a clock the
// table sets, and when the desktop is asked again.
#include "away_rule.h"

#include <QtTest>

using namespace std::chrono_literals;
using Change = AwayRule::Change;
using Step = AwayRule::Step;
using Ms = std::chrono::milliseconds;

namespace {

// One thing happening to the rule, and the step it must answer with.
struct Event
{
    enum Kind
    {
        Reading,   // the idle time `idle`, read at `now`
        Input,     // an input event from the desktop
        Threshold, // the threshold becomes `idle`
    };
    Kind kind;
    Ms now{};
    Ms idle{};
    Step expected{};
};

// Builds a Reading event. The rule gets `now` and `idle` as given, and its step must equal
// `expected`.
Event reading(Ms now, Ms idle, Step expected)
{
    return {Event::Reading, now, idle, expected};
}

// The time fields stay zero because steps() calls rule.input() without them.
Event input(Step expected)
{
    return {Event::Input, {}, {}, expected};
}

Event threshold(Ms value)
{
    // The new threshold travels in the `idle` field. The expected step stays default and is never
    // compared, since steps() checks no step for threshold events.
    return {Event::Threshold, {}, value, {}};
}

// Away with no further reading: what the rule answers once the user is away and no away read
// interval was given.
const Step waitForInput{Change::Away, std::nullopt};

// Writes a step for a failure message, such as "none then 290000 ms". It indexes `names` by the
// integer value of `change`, so it relies on None, Away and Back being 0, 1 and 2.
QByteArray describe(const Step &step)
{
    const char *names[] = {"none", "away", "back"};
    return QByteArray(names[int(step.change)]) + " then " +
           (step.readAgainIn ? QByteArray::number(qint64(step.readAgainIn->count())) + " ms"
                             : QByteArray("no reading"));
}

} // namespace

// Lets QList<Event> be a QTest data column.
Q_DECLARE_METATYPE(Event)

class TestAwayRule : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the threshold, an optional away read interval (empty means input events
    // report the return) and the events, in order, to replay against one rule.
    void steps_data()
    {
        QTest::addColumn<Ms>("threshold");
        QTest::addColumn<std::optional<Ms>>("awayReadInterval");
        QTest::addColumn<QList<Event>>("events");

        // Example for the first row: 10 s idle under a 5 min threshold leaves 4 min 50 s, the
        // earliest the idle time could reach it.
        const Ms five = 5min;
        QTest::newRow("an active user is asked again when the threshold could be reached")
            << five << std::optional<Ms>() << QList<Event>{reading(1h, 10s, {Change::None, 5min - 10s})};
        QTest::newRow("a timer firing early asks once more for what is left")
            << five << std::optional<Ms>()
            << QList<Event>{reading(1h, 5min - 3ms, {Change::None, 3ms}),
                            reading(1h + 3ms, 5min, waitForInput)};
        QTest::newRow("away at the threshold; with input events, nothing more is read")
            << five << std::optional<Ms>() << QList<Event>{reading(1h, 5min, waitForInput)};
        QTest::newRow("away past the threshold (the computer slept)")
            << five << std::optional<Ms>() << QList<Event>{reading(1h, 2h, waitForInput)};
        // Back asks for a reading after the full threshold. The second input repeats nothing:
        // None, no reading.
        QTest::newRow("the first input event after away is back, once")
            << five << std::optional<Ms>()
            << QList<Event>{reading(1h, 5min, waitForInput), input({Change::Back, 5min}),
                            input({Change::None, std::nullopt})};
        QTest::newRow("input events while the user is about change nothing")
            << five << std::optional<Ms>()
            << QList<Event>{reading(1h, 1min, {Change::None, 4min}), input({Change::None, std::nullopt})};
        QTest::newRow("without input events, away is read every second")
            << five << std::optional<Ms>(1s)
            << QList<Event>{reading(1h, 5min, {Change::Away, 1s}),
                            reading(1h + 1s, 5min + 1s, {Change::None, 1s}),
                            reading(1h + 2s, 5min + 2s, {Change::None, 1s})};
        // The second reading asks again in 5 min − 400 ms. That lands at 1h + 1s + 4 min 59.6 s =
        // 1h + 5 min + 600 ms, where the idle time is exactly 5 min: away again.
        QTest::newRow("a reading whose last input moved forward is back")
            << five << std::optional<Ms>(1s)
            << QList<Event>{reading(1h, 5min, {Change::Away, 1s}),
                            reading(1h + 1s, 400ms, {Change::Back, 5min - 400ms}),
                            reading(1h + 5min + 600ms, 5min, {Change::Away, 1s})};
        // Clock +2.2 s against idle +1 s, then clock +0.8 s against idle +2 s. Neither counts as
        // back.
        QTest::newRow("an idle time that grew less than the clock is no input")
            // A reading answered late (1.2 s) then one answered at once.
            << five << std::optional<Ms>(1s)
            << QList<Event>{reading(1h, 5min, {Change::Away, 1s}),
                            reading(1h + 2200ms, 5min + 1s, {Change::None, 1s}),
                            reading(1h + 3s, 5min + 3s, {Change::None, 1s})};
        // Each reading moves the clock 1.3 s but the idle time only 1 s. Against the first reading
        // the gap reaches 900 ms by the fourth, yet every step is None.
        QTest::newRow("the wandering is measured from the last reading, not the first")
            << Ms(1s) << std::optional<Ms>(1s)
            << QList<Event>{reading(10s, 1s, {Change::Away, 1s}),
                            reading(11s + 300ms, 2s, {Change::None, 1s}),
                            reading(12s + 600ms, 3s, {Change::None, 1s}),
                            reading(13s + 900ms, 4s, {Change::None, 1s})};
        // 100 s idle leaves 200 s of 5 min. Under 2 min, 110 s idle leaves 10 s. Under 1 min, 111
        // s is already past: away.
        QTest::newRow("a new threshold counts from the current idle time")
            << five << std::optional<Ms>()
            << QList<Event>{reading(1h, 100s, {Change::None, 200s}), threshold(2min),
                            reading(1h + 10s, 110s, {Change::None, 10s}), threshold(1min),
                            reading(1h + 11s, 111s, waitForInput)};
        // Raising the threshold to 10 min while away is no return. Only the idle time falling to
        // 100 ms is Back, with 10 min − 100 ms to the next reading.
        QTest::newRow("a new threshold leaves a user away until back")
            << five << std::optional<Ms>(1s)
            << QList<Event>{reading(1h, 5min, {Change::Away, 1s}), threshold(10min),
                            reading(1h + 1s, 5min + 1s, {Change::None, 1s}),
                            reading(1h + 2s, 100ms, {Change::Back, 10min - 100ms})};
    }

    // One rule serves the whole row, so each event sees the state the earlier ones left.
    void steps()
    {
        QFETCH(Ms, threshold);
        QFETCH(std::optional<Ms>, awayReadInterval);
        QFETCH(QList<Event>, events);

        AwayRule rule(threshold, awayReadInterval);
        for (qsizetype i = 0; i < events.size(); ++i) {
            const Event &event = events[i];
            // A threshold change yields no step to check.
            if (event.kind == Event::Threshold) {
                rule.setThreshold(event.idle);
                continue;
            }
            const Step step = event.kind == Event::Reading ? rule.read(event.now, event.idle) : rule.input();
            QVERIFY2(step == event.expected, "event " + QByteArray::number(i) + ": " + describe(step) +
                                                 ", expected " + describe(event.expected));
        }
    }
};

// No application object is needed: the rule uses no Qt event loop here.
QTEST_APPLESS_MAIN(TestAwayRule)
#include "tst_away_rule.moc"
