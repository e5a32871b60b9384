// Full-screen windows as the window manager reports them, under the test
// session's Xvfb and openbox: a window of this test put in and out of full
// screen by wmctrl (as a player asks its window manager), other windows
// activated, the pet's own window, and the full-screen window closed.
#include "fullscreen_watch.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString petTitle = u"pawlet-test-pet"_s;
const QString playerTitle = u"pawlet-test-player"_s;
const QString otherTitle = u"pawlet-test-other"_s;
const QString borderlessTitle = u"pawlet-test-borderless"_s;

void wmctrl(const QStringList &arguments)
{
    // -F: titles match exactly.
    QCOMPARE(QProcess::execute(u"wmctrl"_s, QStringList{u"-F"_s} + arguments), 0);
}

void activate(const QString &title)
{
    wmctrl({u"-a"_s, title});
}

void setFullScreen(const QString &title, bool on)
{
    wmctrl({u"-r"_s, title, u"-b"_s, on ? u"add,fullscreen"_s : u"remove,fullscreen"_s});
}

std::unique_ptr<QWindow> shownWindow(const QString &title, QRect geometry, Qt::WindowFlags flags = {})
{
    auto window = std::make_unique<QWindow>();
    window->setFlags(window->flags() | flags);
    window->setTitle(title);
    window->setGeometry(geometry);
    window->show();
    return window;
}

} // namespace

class TestFullScreenWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PAWLET_TEST_SERVICES"),
                 "needs the test session's display and window manager: run it through ./scripts/test");
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    }

    void followsTheActiveWindowInAndOutOfFullScreen()
    {
        const auto pet = shownWindow(petTitle, QRect(40, 40, 150, 150));
        const auto player = shownWindow(playerTitle, QRect(300, 200, 400, 300));
        const auto other = shownWindow(otherTitle, QRect(700, 400, 300, 200));
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));

        const auto watch = FullScreenWatch::create();
        QVERIFY2(watch->supported(), qPrintable(watch->detail()));
        watch->setPetWindow(pet.get());
        QSignalSpy changed(watch.get(), &FullScreenWatch::fullScreenChanged);

        activate(playerTitle);
        setFullScreen(playerTitle, true);
        QTRY_VERIFY_WITH_TIMEOUT(watch->fullScreen(), 10000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constLast().constFirst().toBool(), true);
        setFullScreen(playerTitle, false);
        QTRY_VERIFY(!watch->fullScreen());
        QCOMPARE(changed.constLast().constFirst().toBool(), false);

        // Full screen, but another window is active: the pet may show.
        setFullScreen(playerTitle, true);
        QTRY_VERIFY(watch->fullScreen());
        activate(otherTitle);
        QTRY_VERIFY(!watch->fullScreen());
        activate(playerTitle);
        QTRY_VERIFY(watch->fullScreen());
        // The pet's own window never hides the pet, full screen or not.
        setFullScreen(petTitle, true);
        QTRY_COMPARE(pet->geometry().size(), pet->screen()->geometry().size());
        activate(petTitle);
        QTRY_VERIFY(!watch->fullScreen());
        setFullScreen(petTitle, false);

        // A borderless window over the whole screen, as some games make, is full
        // screen when it says so: only its state changes, not its geometry.
        const auto borderless =
            shownWindow(borderlessTitle, pet->screen()->geometry(), Qt::FramelessWindowHint);
        QVERIFY(QTest::qWaitForWindowExposed(borderless.get()));
        activate(borderlessTitle);
        QTRY_VERIFY(!watch->fullScreen());
        setFullScreen(borderlessTitle, true);
        QTRY_VERIFY(watch->fullScreen());
        setFullScreen(borderlessTitle, false);
        QTRY_VERIFY(!watch->fullScreen());

        // The full-screen window closed while active.
        activate(playerTitle);
        QTRY_VERIFY(watch->fullScreen());
        const int changes = changed.size();
        player->destroy();
        QTRY_VERIFY(!watch->fullScreen());
        QCOMPARE(changed.size(), changes + 1);
    }
};

QTEST_MAIN(TestFullScreenWatch)
#include "tst_fullscreen_watch.moc"
