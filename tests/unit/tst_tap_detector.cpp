// Tap bursts, counted on a clock the test moves by hand.
#include "tap_detector.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

class ManualClock;

// Each timer registers itself with the clock on construction and removes itself on destruction, so
// the clock scans only live timers; an empty `due` means the timer is not armed.
class ManualTimer : public BurstTimer
{
public:
    explicit ManualTimer(ManualClock &clock);
    ~ManualTimer() override;
    void start(std::chrono::milliseconds interval, std::function<void()> expired) override;
    void cancel() override { due.reset(); }

    ManualClock &clock;
    std::optional<qint64> due;
    std::function<void()> expired;
};

// Expires its timers in order of time as it is moved forward.
class ManualClock
{
public:
    // Runs every timer due at or before now + ms, earliest first, setting `now` to each due time
    // before its handler runs so a restarted timer counts from that moment. For example, from 0,
    // advance(800) with a timer due at 400 whose handler restarts it for 400 runs it at 400 and
    // again at 800.
    void advance(qint64 ms)
    {
        const qint64 until = now + ms;
        while (ManualTimer *next = nextDue(until)) {
            now = *next->due;
            // Cleared before the call so a handler can re-arm the timer and the loop does not pick
            // the same expiry twice.
            next->due.reset();
            const auto expired = next->expired; // the handler may destroy the timer
            expired();
        }
        // The clock ends at the requested time even when nothing fired in between.
        now = until;
    }
    bool anyPending() const
    {
        return std::any_of(timers.begin(), timers.end(), [](ManualTimer *t) { return t->due.has_value(); });
    }

    qint64 now = 0;
    QList<ManualTimer *> timers;

private:
    // Returns the earliest armed timer with due <= until; the strict comparison keeps the first
    // registered timer on a tie.
    ManualTimer *nextDue(qint64 until) const
    {
        ManualTimer *next = nullptr;
        for (ManualTimer *t : timers) {
            if (t->due && *t->due <= until && (!next || *t->due < *next->due))
                next = t;
        }
        return next;
    }
};

ManualTimer::ManualTimer(ManualClock &clock) : clock(clock)
{
    clock.timers.append(this);
}
ManualTimer::~ManualTimer()
{
    clock.timers.removeOne(this);
}

void ManualTimer::start(std::chrono::milliseconds interval, std::function<void()> handler)
{
    // The due time is absolute, and starting again replaces any earlier due time and handler.
    due = clock.now + interval.count();
    expired = std::move(handler);
}

// The detector's signals, in the order they fired.
struct Fired
{
    explicit Fired(TapDetector &detector)
    {
        QObject::connect(&detector, &TapDetector::singleTap, [this] { events << QStringLiteral("single"); });
        QObject::connect(&detector, &TapDetector::doubleTap, [this] { events << QStringLiteral("double"); });
        QObject::connect(&detector, &TapDetector::tripleTap, [this] { events << QStringLiteral("triple"); });
    }
    QStringList events;
};

} // namespace

class TestTapDetector : public QObject
{
    Q_OBJECT

private slots:
    void bursts_data()
    {
        QTest::addColumn<QList<int>>("gaps"); // ms before each tap after the first
        QTest::addColumn<QStringList>("expected");
        const auto events = [](const char *list) { return QString::fromLatin1(list).split(u' '); };
        QTest::newRow("1 tap") << QList<int>{} << events("single");
        // 399 is under the 400 ms default window, so the taps join; 401 is over it, so each tap is
        // its own single.
        QTest::newRow("2 taps, 399 apart") << QList<int>{399} << events("double");
        QTest::newRow("2 taps, 401 apart") << QList<int>{401} << events("single single");
        QTest::newRow("3 taps") << QList<int>{50, 50} << events("triple");
        // Taps past the third still produce only one triple.
        QTest::newRow("4 taps") << QList<int>{50, 50, 50} << events("triple");
        QTest::newRow("7 taps") << QList<int>{10, 10, 10, 10, 10, 10} << events("triple");
        QTest::newRow("7 taps, each 399 apart")
            << QList<int>{399, 399, 399, 399, 399, 399} << events("triple");
        QTest::newRow("double, then a fresh burst") << QList<int>{100, 401} << events("double single");
        // A 400 ms gap, exactly the window, already starts a new burst.
        QTest::newRow("triple, then a fresh double") << QList<int>{1, 1, 400, 1} << events("triple double");
    }

    void bursts()
    {
        QFETCH(QList<int>, gaps);
        QFETCH(QStringList, expected);
        ManualClock clock;
        TapDetector detector(std::make_unique<ManualTimer>(clock));
        Fired fired(detector);

        detector.handleTap();
        for (int gap : gaps) {
            clock.advance(gap);
            detector.handleTap();
        }
        // The last burst fires exactly one quiet period after its last tap, never sooner.
        clock.advance(TapDetector::defaultTapWindowMs - 1);
        // Every event except the last must already have fired one millisecond before the final
        // quiet period ends.
        QCOMPARE(fired.events, expected.mid(0, expected.size() - 1));
        clock.advance(1);
        QCOMPARE(fired.events, expected);
        // Nothing is left armed once the burst has been reported.
        QVERIFY(!clock.anyPending());
    }

    void disposalDropsAnOpenBurst()
    {
        ManualClock clock;
        auto detector = std::make_unique<TapDetector>(std::make_unique<ManualTimer>(clock));
        Fired fired(*detector);
        detector->handleTap();
        clock.advance(100);
        detector->handleTap();
        // Destroying the detector with two taps pending must leave nothing to fire, even long
        // afterwards.
        detector.reset();
        clock.advance(10'000);
        QVERIFY(fired.events.isEmpty());
    }

    void aListenerMayDisposeTheDetector()
    {
        // A double tap closes the menu, and with it the tile's detector.
        ManualClock clock;
        auto *detector = new TapDetector(std::make_unique<ManualTimer>(clock));
        QPointer<TapDetector> watched(detector);
        // The detector is deleted inside its own signal, while the clock is still inside the
        // timer's handler.
        connect(detector, &TapDetector::doubleTap, detector, [detector] { delete detector; });
        detector->handleTap();
        detector->handleTap();
        clock.advance(400);
        QVERIFY(watched.isNull());
        // An empty list shows that the detector destroyed the timer it was given.
        QVERIFY(clock.timers.isEmpty());
    }

    void realTimerEndsTheBurst()
    {
        TapDetector detector;
        QCOMPARE(detector.tapWindow(), 400);
        // A 5 ms window keeps the QTRY waits short.
        detector.setTapWindow(5);
        QSignalSpy doubles(&detector, &TapDetector::doubleTap);
        QSignalSpy singles(&detector, &TapDetector::singleTap);
        // Both taps land before the event loop runs, so they are one burst.
        detector.handleTap();
        detector.handleTap();
        QTRY_COMPARE(doubles.size(), 1);
        QCOMPARE(singles.size(), 0);
        // A lone tap after the reported double forms a fresh burst, so it ends as a single.
        detector.handleTap();
        QTRY_COMPARE(singles.size(), 1);
        QCOMPARE(doubles.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTapDetector)
#include "tst_tap_detector.moc"
