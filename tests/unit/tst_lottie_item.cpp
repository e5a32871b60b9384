// The animation player: segments by marker name, what waits for the end of a
// loop and what starts at once, segments played once, a capped frame rate.
#include "lottie_item.h"
#include "test_paths.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// 100 frames a second; "first" is frames 0-9, "second" 10-19, "once" 20-29.
QUrl fixture()
{
    return QUrl::fromLocalFile(TestPaths::supportFile(QStringLiteral("../fixtures/lottie/segments.json")));
}

LottieSegment segment(const char *marker, bool atOnce = false, bool loops = true, double maxFps = 0)
{
    return {QString::fromLatin1(marker), atOnce, loops, maxFps};
}

struct Player
{
    LottieItem item;
    QList<int> frames;

    explicit Player(const LottieSegment &start)
    {
        item.setSize(QSizeF(40, 40));
        item.setSegment(start);
        item.setSource(fixture());
        QObject::connect(&item, &LottieItem::currentFrameChanged, &item,
                         [this] { frames << item.currentFrame(); });
        item.setPlaying(true);
    }
};

} // namespace

class TestLottieItem : public QObject
{
    Q_OBJECT

private slots:
    void aSegmentLoopsOverItsOwnFrames()
    {
        Player player(segment("second"));
        QVERIFY(player.item.valid());
        QCOMPARE(player.item.currentFrame(), 10);
        QTRY_VERIFY(player.frames.size() >= 25);
        for (int frame : std::as_const(player.frames))
            QVERIFY2(frame >= 10 && frame <= 19, qPrintable(QString::number(frame)));
        QVERIFY(player.frames.contains(19) && player.frames.contains(10));
    }

    void aChangeWaitsForTheLoopToEndUnlessItStartsAtOnce_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("at the loop's end") << false;
        QTest::newRow("at once") << true;
    }

    void aChangeWaitsForTheLoopToEndUnlessItStartsAtOnce()
    {
        QFETCH(bool, atOnce);
        Player player(segment("first"));
        QTRY_VERIFY(player.frames.size() >= 3);
        const int shownWhenAsked = player.item.currentFrame();
        QVERIFY(shownWhenAsked < 9); // the loop is not at its end yet

        player.item.setSegment(segment("second", atOnce));
        QCOMPARE(player.item.segment().marker, QStringLiteral("second"));
        if (atOnce) {
            QCOMPARE(player.item.shownMarker(), QStringLiteral("second"));
            QCOMPARE(player.item.currentFrame(), 10);
            return;
        }
        QCOMPARE(player.item.shownMarker(), QStringLiteral("first"));
        player.frames.clear();
        QTRY_COMPARE(player.item.shownMarker(), QStringLiteral("second"));
        // Every frame up to the end of the loop, then the new segment from its start.
        const int switchedAt = int(player.frames.indexOf(10));
        QVERIFY(switchedAt > 0);
        QCOMPARE(player.frames[switchedAt - 1], 9);
    }

    void askingAgainForTheSegmentOnScreenCancelsTheChange()
    {
        Player player(segment("first"));
        player.item.setSegment(segment("second"));
        player.item.setSegment(segment("first"));
        QCOMPARE(player.item.segment().marker, QStringLiteral("first"));
        QTRY_VERIFY(player.frames.size() >= 25);
        QCOMPARE(player.item.shownMarker(), QStringLiteral("first"));
    }

    void aSegmentPlayedOnceStopsOnItsLastFrameThenTheWaitingOneTakesOver()
    {
        Player player(segment("first"));
        QSignalSpy finished(&player.item, &LottieItem::segmentFinished);
        player.item.setSegment(segment("once", true, false));
        QCOMPARE(player.item.currentFrame(), 20);
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toString(), QStringLiteral("once"));
        QCOMPARE(player.item.currentFrame(), 29);
        player.frames.clear();
        QTest::qWait(100);
        QVERIFY(player.frames.isEmpty()); // nothing plays after the end

        // The next segment starts straight away: there is no loop to wait for.
        player.item.setSegment(segment("first"));
        QCOMPARE(player.item.shownMarker(), QStringLiteral("first"));
        QCOMPARE(player.item.currentFrame(), 0);
    }

    void aCappedRateSkipsFramesInsteadOfSlowingDown()
    {
        // 100 frames a second capped to 20: every fifth frame, the loop as long as before.
        Player player(segment("second", false, true, 20));
        QTRY_VERIFY(player.frames.size() >= 4);
        for (int frame : std::as_const(player.frames))
            QVERIFY2(frame == 10 || frame == 15, qPrintable(QString::number(frame)));
    }

    void whileStoppedAWaitingSegmentTakesOverAtOnce()
    {
        Player player(segment("first"));
        player.item.setSegment(segment("second"));
        player.item.setPlaying(false);
        QCOMPARE(player.item.shownMarker(), QStringLiteral("second"));
        QCOMPARE(player.item.currentFrame(), 10);
    }

    void anUnknownMarkerPlaysTheWholeAnimation()
    {
        Player player(segment("no such mood"));
        QVERIFY(player.item.valid());
        QTRY_VERIFY(player.frames.contains(29));
        QVERIFY(player.frames.contains(0) || player.frames.contains(1));
    }
};

QTEST_MAIN(TestLottieItem)
#include "tst_lottie_item.moc"
