// The user away and back through each way a desktop offers: the X server's
// idle count and XInput2 under the test session's Xvfb, and stand-ins for
// GNOME's idle monitor and the freedesktop screensaver service on the test's
// bus, as a Wayland session would find them.
#include "linux/mutter_user_idle.h"
#include "linux/x11_user_idle.h"
#include "test_paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Support = UserIdle::Support;

namespace {

// Time enough for a 1 s threshold on a busy machine.
constexpr int awayTimeout = 10000;

// Input through the X server's test device, as a user's mouse or keyboard
// gives it. (`xdotool mousemove X Y` warps the pointer instead, which no
// device did: no raw event tells of it.)
void give(const QStringList &input)
{
    QCOMPARE(QProcess::execute(u"xdotool"_s, input), 0);
}

void movePointer()
{
    static int step = 0;
    const QString by = QString::number((++step % 2) ? 4 : -4);
    give({u"mousemove_relative"_s, u"--"_s, by, by});
}

// fake_idle_service.py on the test's bus, for as long as it lives.
class FakeIdleService
{
public:
    explicit FakeIdleService(const QString &mode)
        : m_name(mode == u"mutter" ? u"org.gnome.Mutter.IdleMonitor"_s : u"org.freedesktop.ScreenSaver"_s),
          m_path(mode == u"mutter" ? u"/org/gnome/Mutter/IdleMonitor/Core"_s
                                   : u"/org/freedesktop/ScreenSaver"_s)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(u"/usr/bin/python3"_s, {TestPaths::supportFile(u"fake_idle_service.py"_s), mode});
        [this] { QTRY_VERIFY_WITH_TIMEOUT(onBus(), 10000); }();
    }
    ~FakeIdleService()
    {
        m_process.kill();
        m_process.waitForFinished();
        [this] { QTRY_VERIFY(!onBus()); }();
    }

    bool onBus() const { return QDBusConnection::sessionBus().interface()->isServiceRegistered(m_name); }

    QDBusMessage call(const QString &method, const QVariantList &arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(m_name, m_path, u"org.pawlet.Test"_s, method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message);
    }
    void setIdleTime(std::chrono::milliseconds idle) const
    {
        call(u"SetIdletime"_s, {qulonglong(idle.count())});
    }
    void userActive() const { call(u"UserActive"_s); }
    QList<uint> watches() const { return qdbus_cast<QList<uint>>(call(u"Watches"_s).arguments().value(0)); }
    uint calls(const QString &method) const
    {
        return call(u"Calls"_s, {method}).arguments().value(0).toUInt();
    }

private:
    QString m_name;
    QString m_path;
    QProcess m_process;
};

// UserIdle::create() as it chooses on a Wayland desktop.
std::unique_ptr<UserIdle> createOnWayland()
{
    qputenv("XDG_SESSION_TYPE", "wayland");
    auto idle = UserIdle::create();
    qunsetenv("XDG_SESSION_TYPE");
    return idle;
}

} // namespace

class TestUserIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PAWLET_TEST_SERVICES"),
                 "needs the test session's bus and display: run it through ./scripts/test");
    }

    void x11BackAtTheFirstInput_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::newRow("pointer moved") << QStringList{u"mousemove_relative"_s, u"--"_s, u"3"_s, u"3"_s};
        QTest::newRow("key pressed") << QStringList{u"key"_s, u"shift"_s};
        QTest::newRow("button pressed") << QStringList{u"click"_s, u"1"_s};
        QTest::newRow("wheel turned") << QStringList{u"click"_s, u"5"_s};
    }

    void x11BackAtTheFirstInput()
    {
        QFETCH(QStringList, input);
        const auto idle = X11UserIdle::open(qgetenv("DISPLAY"));
        QVERIFY2(idle->supported(), qPrintable(idle->detail()));
        QVERIFY2(idle->detail().contains(u"XInput2"_s), qPrintable(idle->detail()));
        QSignalSpy away(idle.get(), &UserIdle::away);
        QSignalSpy back(idle.get(), &UserIdle::back);

        movePointer();
        idle->start(1s);
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 1, awayTimeout);
        QVERIFY(idle->isAway());
        QCOMPARE(back.size(), 0);
        give(input);
        QTRY_COMPARE(back.size(), 1);
        QVERIFY(!idle->isAway());
    }

    void x11AwayOncePerAbsence()
    {
        const auto idle = X11UserIdle::open(qgetenv("DISPLAY"));
        QSignalSpy away(idle.get(), &UserIdle::away);
        QSignalSpy back(idle.get(), &UserIdle::back);
        idle->start(1s);
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 1, awayTimeout);
        movePointer();
        movePointer();
        QTRY_COMPARE(back.size(), 1);
        // Untouched again, away again.
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 2, awayTimeout);
        QCOMPARE(back.size(), 1);

        // Stopped while away: the next input is nobody's business.
        idle->stop();
        movePointer();
        QTest::qWait(300);
        QCOMPARE(back.size(), 1);
    }

    void createChoosesTheX11CountOnAnX11Session()
    {
        const auto idle = UserIdle::create();
        QVERIFY2(idle->supported(), qPrintable(idle->detail()));
        QVERIFY2(idle->detail().startsWith(u"X11 idle time"_s), qPrintable(idle->detail()));
    }

    void mutterAwayThenBackThroughAUserActiveWatch()
    {
        const FakeIdleService mutter(u"mutter"_s);
        const auto idle = createOnWayland();
        QVERIFY2(idle->supported(), qPrintable(idle->detail()));
        QVERIFY(dynamic_cast<MutterUserIdle *>(idle.get()));
        QSignalSpy away(idle.get(), &UserIdle::away);
        QSignalSpy back(idle.get(), &UserIdle::back);

        idle->start(1s);
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 1, awayTimeout);
        QTRY_COMPARE(mutter.watches().size(), 1);
        mutter.userActive();
        QTRY_COMPARE(back.size(), 1);
        QCOMPARE(away.size(), 1);

        // Away again, then stopped: the watch is handed back.
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 2, awayTimeout);
        QTRY_COMPARE(mutter.watches().size(), 1);
        idle->stop();
        QTRY_VERIFY(mutter.watches().isEmpty());
        QCOMPARE(back.size(), 1);
    }

    void aNewThresholdCountsFromTheCurrentIdleTime()
    {
        const FakeIdleService mutter(u"mutter"_s);
        MutterUserIdle idle;
        QSignalSpy away(&idle, &UserIdle::away);
        mutter.setIdleTime(0ms);
        idle.start(1h);
        // The first reading, then an hour's wait. Its answer came before the
        // answer to Calls: once that is in, it only waits for the event loop.
        QTRY_COMPARE(mutter.calls(u"GetIdletime"_s), 1u);
        QCoreApplication::processEvents();
        mutter.setIdleTime(5s);
        idle.start(2s);
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 1, awayTimeout);
    }

    void screenSaverServiceReadAgainWhileAway()
    {
        const FakeIdleService screenSaver(u"screensaver"_s);
        const auto idle = createOnWayland();
        QVERIFY2(idle->supported(), qPrintable(idle->detail()));
        QVERIFY2(idle->detail().contains(u"org.freedesktop.ScreenSaver"_s), qPrintable(idle->detail()));
        QSignalSpy away(idle.get(), &UserIdle::away);
        QSignalSpy back(idle.get(), &UserIdle::back);

        idle->start(1s);
        QTRY_COMPARE_WITH_TIMEOUT(away.size(), 1, awayTimeout);
        screenSaver.userActive();
        QTRY_COMPARE(back.size(), 1);
    }

    void aRefusingServiceMakesItUnsupported()
    {
        const FakeIdleService screenSaver(u"refusing-screensaver"_s);
        const auto idle = createOnWayland();
        QSignalSpy changed(idle.get(), &UserIdle::supportChanged);
        QSignalSpy away(idle.get(), &UserIdle::away);
        idle->start(1s);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(idle->support(), Support::NoWaylandIdleMonitor);
        QVERIFY2(idle->detail().contains(u"not supported"_s), qPrintable(idle->detail()));
        QCOMPARE(away.size(), 0);
    }

    void aWaylandDesktopWithoutIdleServiceIsTold()
    {
        const auto idle = createOnWayland();
        QVERIFY(!idle->supported());
        QCOMPARE(idle->support(), Support::NoWaylandIdleMonitor);
        QSignalSpy away(idle.get(), &UserIdle::away);
        idle->start(1ms);
        QTest::qWait(100);
        QCOMPARE(away.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUserIdle)
#include "tst_user_idle.moc"
