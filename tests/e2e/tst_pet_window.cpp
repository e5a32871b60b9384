// The real pet window under a real window manager: its first shape, dragging and
// remembering the place, coming back on screen, hiding on close, and one instance.
#include "config_store.h"
#include "keyring.h"
#include "pawlet_process.h"
#include "storage.h"

#include <QtTest>

namespace {

const QString onboarding = QLatin1String(SecureKeyStorage::onboardingEntry);

// Xvfb's screen in the harness is 1280 × 800 with no panels.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

PetConfig storedConfig(const PawletProcess &pawlet)
{
    Storage store(pawlet.databasePath());
    return ConfigStore(store.db()).first().value_or(PetConfig{});
}

QPoint storedPlace(const PawletProcess &pawlet)
{
    const PetConfig config = storedConfig(pawlet);
    return QPoint(int(config.positionX), int(config.positionY));
}

// Drags the pet from its first place (100, 100) down and to the right, and
// returns where the window manager put it (an empty rectangle when the pet
// never stood there).
QRect dragFromItsDefaultPlace(const QString &window)
{
    if (!QTest::qWaitFor([&] { return PawletProcess::windowGeometry(window) == QRect(100, 100, 150, 150); },
                         5000))
        return {};
    PawletProcess::xdotool({QStringLiteral("mousemove"), QStringLiteral("175"), QStringLiteral("175")});
    PawletProcess::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 10; ++step)
        PawletProcess::xdotool({QStringLiteral("mousemove"), QString::number(175 + 30 * step),
                                QString::number(175 + 20 * step)});
    PawletProcess::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    // The window manager may still be catching up with the pointer: the same
    // place read twice is where the drag ended.
    QRect moved;
    (void)QTest::qWaitFor(
        [&] {
            const QRect now = PawletProcess::windowGeometry(window);
            const bool still = now == moved && now.x() > 300;
            moved = now;
            return still;
        },
        10000);
    return moved;
}

} // namespace

class TestPetWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        REQUIRE_TEST_SERVICES();
        TestKeyring::preset(onboarding, QStringLiteral("true"));
    }
    void cleanupTestCase() { TestKeyring::removeAll(); }

    void firstRunIsACentredWindowAboveOthersWithoutTaskbarButton()
    {
        TestKeyring::remove(onboarding);
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window),
                     QRect((screenWidth - 600) / 2, (screenHeight - 500) / 2, 600, 500));
        const QString state = PawletProcess::windowProperty(window, QStringLiteral("_NET_WM_STATE"));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_ABOVE")), qPrintable(state));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
        // Motif hints: flags, functions, decorations…; no decorations means no frame.
        const QString motif = PawletProcess::windowProperty(window, QStringLiteral("_MOTIF_WM_HINTS"));
        QCOMPARE(motif.section(u'=', 1).split(u',').value(2).trimmed(), QStringLiteral("0x0"));
    }

    void dragMovesThePetAndTheNextStartUsesThePlace()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QRect moved = dragFromItsDefaultPlace(PawletProcess::waitForPetWindow());
        QVERIFY(moved.x() > 300);
        QTRY_COMPARE_WITH_TIMEOUT(storedPlace(pawlet), moved.topLeft(), 10000);
        QCOMPARE(storedConfig(pawlet).size, 150.0);

        pawlet.process.kill();
        pawlet.process.waitForFinished();
        pawlet.start();
        QString again;
        QTRY_VERIFY_WITH_TIMEOUT(!(again = PawletProcess::petWindow()).isEmpty(), 20000);
        QTRY_COMPARE(PawletProcess::windowGeometry(again).topLeft(), moved.topLeft());
    }

    // A log-out ends the session's programs with SIGTERM, often right after the
    // user's last move: the place is stored on the way out, not 400 ms later.
    void aLogOutRightAfterADragKeepsThePlace()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QRect moved = dragFromItsDefaultPlace(PawletProcess::waitForPetWindow());
        QVERIFY(moved.x() > 300);
        pawlet.process.terminate();
        QVERIFY(pawlet.process.waitForFinished(10000));
        QCOMPARE(pawlet.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pawlet.process.exitCode(), 0);
        QCOMPARE(QPoint(int(storedConfig(pawlet).positionX), int(storedConfig(pawlet).positionY)),
                 moved.topLeft());
    }

    // The same with a page open over the pet: the window's teardown takes the
    // pages down with it, and the program still ends as asked.
    void aLogOutWithTheChatOpenEndsCleanly()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(150, 150), 10000);
        const QPoint pet = PawletProcess::windowGeometry(window).center();
        PawletProcess::xdotool(
            {QStringLiteral("mousemove"), QString::number(pet.x()), QString::number(pet.y())});
        PawletProcess::xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::windowGeometry(window).size(), QSize(420, 600), 10000);
        pawlet.process.terminate();
        QVERIFY(pawlet.process.waitForFinished(10000));
        QCOMPARE(pawlet.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pawlet.process.exitCode(), 0);
    }

    void aPlaceOffEveryScreenIsBroughtBackButKept()
    {
        PawletProcess pawlet;
        {
            QDir().mkpath(QFileInfo(pawlet.databasePath()).absolutePath());
            Storage::initAt(pawlet.databasePath());
            ConfigStore().savePosition(5000, 3000); // the monitor it was on is gone
            Storage::closeForThread();
        }
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        QTRY_COMPARE(PawletProcess::windowGeometry(window),
                     QRect(screenWidth - 150, screenHeight - 150, 150, 150));
        // Only the user's own move changes the stored place.
        QCOMPARE(storedConfig(pawlet).positionX, 5000.0);
    }

    void closeHidesThePetAndASecondStartShowsIt()
    {
        PawletProcess pawlet;
        pawlet.start();
        const QString window = PawletProcess::waitForPetWindow();
        PawletProcess::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        PawletProcess::xdotool(
            {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
        QTRY_VERIFY_WITH_TIMEOUT(PawletProcess::petWindow().isEmpty(), 10000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);

        PawletProcess second;
        second.setHome(pawlet.home());
        second.start();
        QVERIFY(second.process.waitForFinished(20000));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(PawletProcess::petWindow(), window, 10000);
        QCOMPARE(pawlet.process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestPetWindow)
#include "tst_pet_window.moc"
