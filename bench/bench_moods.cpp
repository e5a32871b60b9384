// The living pet's costs on a private desktop (Xvfb + openbox + xcompmgr):
// - CPU of Pawlet asleep, and hidden behind a full-screen window, and the X
//   server and compositor's CPU while it sleeps, each as a ratio to the bare
//   window bobbing at 60 fps measured in the same run (as bench_idle);
// - the time from the first input to the first frame of the stretch on screen,
//   the median of 10 naps, the input given as a device gives it (XTest);
// - resident memory at rest and after the moods a day brings without the chat
//   (a birthday, a reminder, naps and wakings), at 1× and at QT_SCALE_FACTOR=2.
// Needs the test session's keyring and notification stand-in (scripts/bench).
#include "process_figures.h"
#include "reminder_store.h"
#include "storage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

const QString petTitle = QStringLiteral("^Pawlet AI$");
// Naps this short let the bench see many of them.
constexpr int napMs = 1000;

QProcessEnvironment pawletEnvironment(const QTemporaryDir &home, const Display &display, int napTimeMs = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("DISPLAY"), display.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (napTimeMs > 0)
        env.insert(QStringLiteral("PAWLET_TEST_NAP_MS"), QString::number(napTimeMs));
    return env;
}

// The screen as the X server holds it, read and given input to directly: a
// program started per step would cost more than what is timed.
class Screen
{
public:
    Screen() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~Screen() { xcb_disconnect(m_connection); }

    // A hash of what `area` shows now.
    size_t look(const QRect &area)
    {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(area.x()), qint16(area.y()),
                          quint16(area.width()), quint16(area.height()), ~0u),
            nullptr);
        if (!reply)
            return 0;
        const size_t hash =
            qHash(QByteArrayView(xcb_get_image_data(reply), xcb_get_image_data_length(reply)));
        free(reply);
        return hash;
    }

    // A small pointer move, as a mouse reports it.
    void nudgePointer()
    {
        m_nudge = -m_nudge;
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 1 /* relative */, XCB_CURRENT_TIME, XCB_NONE,
                            qint16(m_nudge), 0, 0);
        xcb_aux_sync();
    }

private:
    void xcb_aux_sync()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    int m_nudge = 4;
};

// What the pet shows over `ms`: its distinct pictures and how often it changed.
struct Watch
{
    QSet<size_t> seen;
    int changes = 0;
};

Watch watch(Screen &screen, const QRect &pet, int ms)
{
    Watch w;
    size_t last = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        const size_t now = screen.look(pet);
        if (now != last) {
            ++w.changes;
            last = now;
        }
        w.seen.insert(now);
        waitMs(5);
    }
    return w;
}

// From a nudge of the pointer to the first picture on screen the sleeping pet never showed, in ms.
std::vector<double> wakeLatencies(Display &display, int naps)
{
    std::vector<double> latencies;
    QTemporaryDir home;
    QProcess pawlet;
    pawlet.setProcessEnvironment(pawletEnvironment(home, display, napMs));
    pawlet.start(builtProgram(QStringLiteral("../pawlet")), {});
    QElapsedTimer started;
    started.start();
    if (waitForWindow(petTitle, started) < 0)
        return latencies;
    waitMs(1000);
    const QRect pet = windowGeometry(petTitle);
    Screen screen;
    for (int attempt = 0; attempt < naps * 3 && int(latencies.size()) < naps; ++attempt) {
        // Asleep once the picture changes at most twice a second; the whole 4 s
        // breath seen gives every picture of the sleeping pet.
        waitMs(napMs + 3000);
        const Watch asleep = watch(screen, pet, 4500);
        if (asleep.changes > 12)
            continue;
        QElapsedTimer clock;
        screen.nudgePointer();
        clock.start();
        while (clock.elapsed() < 3000) {
            if (!asleep.seen.contains(screen.look(pet))) {
                latencies.push_back(double(clock.nsecsElapsed()) / 1e6);
                break;
            }
        }
    }
    pawlet.kill();
    pawlet.waitForFinished();
    return latencies;
}

struct Memory
{
    double resident = 0, peak = 0;
};

// Resident memory (now, and the peak) of a pet left at rest, and of one through
// a birthday, a reminder, naps and wakings (everything but talking, which needs
// the chat page), each measured while the pet is awake and idle.
std::pair<Memory, Memory> restAndMoodsMemory(Display &display, const QString &scale)
{
    auto run = [&](bool moods) {
        QTemporaryDir home;
        if (moods) {
            Storage store(home.filePath(QStringLiteral("Documents/Pawlet/pawlet.db")));
            Reminder birthday;
            birthday.title = QStringLiteral("Sam's birthday");
            birthday.recurrence = RecurrenceType::YearlyBirthday;
            birthday.isBirthday = true;
            birthday.time = QDateTime::currentDateTime().addSecs(-60);
            Reminder plain;
            plain.title = QStringLiteral("Stretch");
            plain.time = QDateTime::currentDateTime().addSecs(15);
            ReminderStore(store.db()).put(birthday);
            ReminderStore(store.db()).put(plain);
        }
        QProcessEnvironment env = pawletEnvironment(home, display, moods ? napMs : 0);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        QProcess pawlet;
        pawlet.setProcessEnvironment(env);
        pawlet.start(builtProgram(QStringLiteral("../pawlet")), {});
        QElapsedTimer clock;
        clock.start();
        waitForWindow(petTitle, clock);
        Screen screen;
        if (moods) {
            // Celebrating at once, asleep by 8 s, woken at 12 s, alerted near 20 s, asleep again after.
            waitMs(12000);
            screen.nudgePointer();
            waitMs(18000);
        }
        // Awake and idle for a whole loop, every frame of it drawn once.
        for (int i = 0; i < 10; ++i) {
            screen.nudgePointer();
            waitMs(400);
        }
        const Memory memory{rssMegabytes(pawlet.processId()), statusMegabytes(pawlet.processId(), "VmHWM")};
        pawlet.kill();
        pawlet.waitForFinished();
        return memory;
    };
    return {run(false), run(true)};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString pawlet = builtProgram(QStringLiteral("../pawlet"));
    const QString floor = builtProgram(QStringLiteral("floor_window"));
    Display display;
    if (!startDesktop(display, "bench_moods"))
        return 1;
    QTemporaryDir floorHome;
    const QProcessEnvironment floorEnv = pawletEnvironment(floorHome, display);

    const Figures bob = measure(display, floor, {QStringLiteral("bob")}, QStringLiteral("^floor$"), floorEnv);
    print("floor_bobbing_60fps", bob, false);

    QTemporaryDir awakeHome;
    const Figures awake = measure(display, pawlet, {}, petTitle, pawletEnvironment(awakeHome, display));
    print("pawlet_awake", awake, false);

    // A sleeping pet costs so little that 20 s hold only a few clock ticks of it: a minute.
    QTemporaryDir asleepHome;
    const Figures asleep =
        measure(display, pawlet, {}, petTitle, pawletEnvironment(asleepHome, display, napMs), {}, 60000);
    print("pawlet_asleep", asleep, false);

    // A film in front: another program's window, active and full screen. (openbox will not
    // make the floor's utility window full screen.)
    QProcess *film = display.spawn(QStringLiteral("xmessage"),
                                   {QStringLiteral("-name"), QStringLiteral("film"), QStringLiteral("-title"),
                                    QStringLiteral("film"), QStringLiteral("A film")});
    QElapsedTimer filmClock;
    filmClock.start();
    waitForWindow(QStringLiteral("^film$"), filmClock);
    const auto bringFilmToFront = [] {
        run(QStringLiteral("wmctrl"), {QStringLiteral("-a"), QStringLiteral("film")});
        run(QStringLiteral("wmctrl"), {QStringLiteral("-r"), QStringLiteral("film"), QStringLiteral("-b"),
                                       QStringLiteral("add,fullscreen")});
    };
    QTemporaryDir hiddenHome;
    bool petHidden = false;
    const Figures hidden = measure(
        display, pawlet, {}, petTitle, pawletEnvironment(hiddenHome, display),
        [&] {
            bringFilmToFront();
            waitMs(1000);
            petHidden = windowGeometry(petTitle).isEmpty();
        },
        60000);
    print("pawlet_behind_fullscreen", hidden, false);
    film->kill();
    film->waitForFinished();
    if (!petHidden)
        std::fprintf(stderr, "bench_moods: the pet stayed on screen over the full-screen window\n");

    ratio("ratio_awake_app_cpu_to_floor_bobbing", awake.appCpu, bob.appCpu);
    ratio("ratio_asleep_app_cpu_to_floor_bobbing", asleep.appCpu, bob.appCpu);
    ratio("ratio_asleep_display_cpu_to_floor_bobbing", asleep.displayCpu, bob.displayCpu);
    ratio("ratio_behind_fullscreen_app_cpu_to_floor_bobbing", hidden.appCpu, bob.appCpu);

    const std::vector<double> latencies = wakeLatencies(display, 10);
    std::printf("wake_samples: %zu\nwake_first_frame_ms_median: %.1f\n", latencies.size(), median(latencies));
    std::fflush(stdout);

    for (const QString &scale : {QStringLiteral("1"), QStringLiteral("2")}) {
        const auto [rest, moods] = restAndMoodsMemory(display, scale);
        const QByteArray x = scale.toLatin1() + 'x';
        std::printf("pawlet_rest_rss_mb_%s: %.1f\npawlet_rest_peak_rss_mb_%s: %.1f\n"
                    "pawlet_after_moods_rss_mb_%s: %.1f\npawlet_after_moods_peak_rss_mb_%s: %.1f\n"
                    "moods_rss_growth_mb_%s: %.1f\nmoods_peak_rss_growth_mb_%s: %.1f\n",
                    x.constData(), rest.resident, x.constData(), rest.peak, x.constData(), moods.resident,
                    x.constData(), moods.peak, x.constData(), moods.resident - rest.resident, x.constData(),
                    moods.peak - rest.peak);
        std::fflush(stdout);
    }
    return 0;
}
