// Whether the active window is full screen over the pet, over a table of
// screens, windows and places of the pet.
#include "fullscreen_rule.h"

#include <QtTest>

using FullScreenRule::Window;

namespace {

// The pet's own window id, passed to the rule in every row; player is the id of every other window
// unless a row says otherwise.
constexpr quintptr pet = 0x1400003;
constexpr quintptr player = 0x2200007;

// Two screens side by side, the right one larger.
const QList<QRect> sideBySide{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
// onLeft lies inside the left screen (1800 < 1920, 1000 < 1080). onRight lies inside the right
// screen because its x of 2000 is past that screen's left edge at 1920.
const QPoint onLeft(1800, 1000);
const QPoint onRight(2000, 100);

// The window's third field is set to true here. The rows that build a Window with false show that
// the rule needs this flag as well as geometry covering the pet's screen.
Window fullScreen(QRect geometry, quintptr id = player)
{
    return {id, geometry, true};
}

} // namespace

class TestFullScreenRule : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenOverPet_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("petCentre");
        QTest::addColumn<std::optional<Window>>("active");
        QTest::addColumn<bool>("expected");

        const QRect left = sideBySide[0];
        const QRect right = sideBySide[1];
        QTest::newRow("full screen on the pet's screen")
            << sideBySide << onLeft << std::optional(fullScreen(left)) << true;
        QTest::newRow("full screen on the other screen")
            << sideBySide << onLeft << std::optional(fullScreen(right)) << false;
        QTest::newRow("the pet on the other screen, under it")
            << sideBySide << onRight << std::optional(fullScreen(right)) << true;
        // The united rectangle runs from (0,0) to (4480,1440) and contains the right screen. A
        // window larger than the pet's screen still counts.
        QTest::newRow("full screen over both screens")
            << sideBySide << onRight << std::optional(fullScreen(left.united(right))) << true;
        // A maximised window fails on both counts: its geometry starts below a 32-pixel strip, and
        // its flag is false.
        QTest::newRow("maximised, not full screen")
            << sideBySide << onLeft << std::optional(Window{player, QRect(0, 32, 1920, 1048), false})
            << false;
        QTest::newRow("covering the screen without the state")
            << sideBySide << onLeft << std::optional(Window{player, left, false}) << false;
        // The flag alone is not enough. An 800×600 window that has not yet grown to the screen
        // gives false.
        QTest::newRow("the state asked for, the window not yet grown")
            << sideBySide << onLeft << std::optional(fullScreen(QRect(100, 100, 800, 600))) << false;
        QTest::newRow("the pet's own window full screen")
            << sideBySide << onLeft << std::optional(fullScreen(left, pet)) << false;
        QTest::newRow("no active window") << sideBySide << onLeft << std::optional<Window>() << false;
        // With an empty screen list there is no screen the pet can belong to, so the answer is
        // false even though a full-screen window is active.
        QTest::newRow("no screens") << QList<QRect>() << onLeft << std::optional(fullScreen(left)) << false;

        // A tall screen beside a shorter one: below the short one is no screen at all.
        const QList<QRect> steps{QRect(0, 0, 1920, 1200), QRect(1920, 0, 1280, 720)};
        // (2600,1000) lies within the short screen's x span of 1920–3200 but 280 pixels below its
        // bottom edge at 720. It lies 680 pixels right of the tall screen's edge at 1920, so the
        // short screen is the nearest.
        const QPoint inTheGap(2600, 1000);
        QTest::newRow("the pet in a gap belongs to the nearest screen")
            << steps << inTheGap << std::optional(fullScreen(steps[1])) << true;
        QTest::newRow("the pet in a gap, full screen on the farther screen")
            << steps << inTheGap << std::optional(fullScreen(steps[0])) << false;

        // 1920 × 1080 at 1.5 comes back from device-independent pixels a pixel off.
        QTest::newRow("a scaled screen's size a pixel off")
            << QList<QRect>{QRect(0, 0, 2881, 1621)} << QPoint(100, 100)
            << std::optional(fullScreen(QRect(0, 0, 2880, 1620))) << true;
    }

    void fullScreenOverPet()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, petCentre);
        QFETCH(std::optional<Window>, active);
        QFETCH(bool, expected);
        // The fields go in brace order: screens, pet centre, pet id, active window. The last data
        // row expects true for a 2880×1620 window on a 2881×1621 screen, so the size comparison
        // tolerates one pixel.
        QCOMPARE(FullScreenRule::fullScreenOverPet({screens, petCentre, pet, active}), expected);
    }
};

// No application object is created, so the rule is checked on plain rectangles alone.
QTEST_APPLESS_MAIN(TestFullScreenRule)
#include "tst_fullscreen_rule.moc"
