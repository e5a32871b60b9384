// How the pet follows its settings for naps and full-screen windows, with the
// desktop's reports played by stand-ins: the user leaving and coming back, a
// full-screen window coming and going, the settings changing meanwhile.
#include "config_store.h"
#include "fullscreen_watch.h"
#include "pet_animation.h"
#include "pet_presence.h"
#include "temp_store.h"
#include "user_idle.h"
#include "window_service.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

namespace {

using State = PetAnimation::State;

// Reports the idle time it is given; counts the readings so a test sees whether it watches.
class StandInIdle : public UserIdle
{
public:
    StandInIdle() : UserIdle(Support::Supported, QStringLiteral("stand-in"), true) {}
    std::chrono::milliseconds idle{0};
    int readings = 0;

protected:
    void readIdleTime() override
    {
        ++readings;
        idleTimeRead(idle);
    }
};

class StandInFullScreen : public FullScreenWatch
{
public:
    StandInFullScreen() : FullScreenWatch(true, QStringLiteral("stand-in")) {}
    // A film full screen over the whole primary screen, or nothing in front.
    void film(bool inFront)
    {
        if (!inFront) {
            setActiveWindow(std::nullopt);
            return;
        }
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area(screen->geometry().topLeft(),
                         screen->geometry().size() * screen->devicePixelRatio());
        setActiveWindow(FullScreenRule::Window{4242, area, true});
    }
};

struct Fixture
{
    OpenTempStore store;
    PetAnimation pet{nullptr};
    WindowService window{nullptr};
    QQuickWindow petWindow;
    StandInIdle *idle = new StandInIdle;
    StandInFullScreen *fullScreen = new StandInFullScreen;
    PetPresence presence{pet, window, std::unique_ptr<UserIdle>(idle),
                         std::unique_ptr<FullScreenWatch>(fullScreen)};

    explicit Fixture(const std::function<void(PetConfig &)> &settings = {})
    {
        ConfigStore config;
        config.ensureRow();
        change(settings);
        petWindow.resize(150, 150);
        window.attach(&petWindow);
        petWindow.show();
        presence.start(&petWindow);
    }

    static void change(const std::function<void(PetConfig &)> &settings)
    {
        if (!settings)
            return;
        ConfigStore config;
        PetConfig c = config.get();
        settings(c);
        config.put(c);
    }
};

} // namespace

class TestPetPresenceSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv(PetPresence::napTimeVariable, "200"); }

    void thePetNapsWhileTheUserIsAwayAndStretchesOnTheirReturn()
    {
        Fixture f;
        f.idle->idle = std::chrono::milliseconds(500);
        QTRY_COMPARE(f.pet.animationState(), State::Sleep);
        f.idle->idle = std::chrono::milliseconds(0);
        QTRY_COMPARE(f.pet.animationState(), State::Wake);
    }

    void withNapsOffThePetStaysAwakeAndASleepingOneWakes()
    {
        Fixture f;
        f.idle->idle = std::chrono::milliseconds(500);
        QTRY_COMPARE(f.pet.animationState(), State::Sleep);
        Fixture::change([](PetConfig &c) { c.napWhenAway = false; });
        QTRY_COMPARE(f.pet.animationState(), State::Wake);
        QTRY_COMPARE(f.pet.animationState(), State::Idle);
        // No longer watched: however long nobody is about, the pet stays up.
        const int readings = f.idle->readings;
        QTest::qWait(600);
        QCOMPARE(f.idle->readings, readings);
        QCOMPARE(f.pet.animationState(), State::Idle);
    }

    void aReminderThatWakesThePetKeepsItUpForANap()
    {
        Fixture f;
        f.idle->idle = std::chrono::hours(1);
        QTRY_COMPARE(f.pet.animationState(), State::Sleep);
        f.pet.react(PetAnimation::Reaction::Alert, std::chrono::milliseconds(10));
        QTRY_COMPARE(f.pet.animationState(), State::Idle);
        // Still nobody there: after one more nap time it dozes off again.
        QTRY_COMPARE(f.pet.animationState(), State::Sleep);
    }

    void aFullScreenWindowSendsThePetAsideAsTheSettingSays_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hiding on") << true;
        QTest::newRow("hiding off") << false;
    }

    void aFullScreenWindowSendsThePetAsideAsTheSettingSays()
    {
        QFETCH(bool, hide);
        Fixture f([hide](PetConfig &c) { c.hideDuringFullScreen = hide; });
        QVERIFY(f.petWindow.isVisible());
        f.fullScreen->film(true);
        QCOMPARE(f.petWindow.isVisible(), !hide);
        f.fullScreen->film(false);
        QVERIFY(f.petWindow.isVisible());
    }

    void turningHidingOffBringsThePetBackAndTheUsersHideWins()
    {
        Fixture f;
        f.fullScreen->film(true);
        QVERIFY(!f.petWindow.isVisible());
        Fixture::change([](PetConfig &c) { c.hideDuringFullScreen = false; });
        QTRY_VERIFY(f.petWindow.isVisible());

        // Hidden by the user while aside: the film ending does not bring it back.
        Fixture::change([](PetConfig &c) { c.hideDuringFullScreen = true; });
        QTRY_VERIFY(!f.petWindow.isVisible());
        f.window.hide();
        f.fullScreen->film(false);
        QVERIFY(!f.petWindow.isVisible());
    }
};

QTEST_MAIN(TestPetPresenceSettings)
#include "tst_pet_presence_settings.moc"
