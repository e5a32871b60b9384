// Pawlet's cost at rest, the figure that matters for a program on screen all day.
// Starts its own Xvfb + openbox + xcompmgr, then for each case measures over 20 s
// (after 5 s to settle) the CPU of the program (% of one core), the CPU of the X
// server and compositor together, and the program's resident memory; also the
// time from exec to the window on screen. The floors run in the same session:
// a bare Qt Quick window bobbing a rectangle at 60 fps, the same window still,
// and oneko. The pet is measured as started, after the chat and the settings
// were opened and closed, with a custom image, and hidden. Needs the test
// session's keyring (scripts/bench provides it).
#include "bench_timer.h"
#include "config_store.h"
#include "process_figures.h"
#include "storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

const QString petTitle = QStringLiteral("^Pawlet AI$");

// Clicks `button` at `at` in the pet's window (window coordinates), then waits
// for the window to take `size`: the flows' windows tell which page is open.
bool clickAndExpect(const QPoint &at, int button, const QSize &size)
{
    const QRect window = windowGeometry(petTitle);
    const QPoint screen = window.topLeft() + at;
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
         QStringLiteral("click"), QString::number(button)});
    return waitForWindowSize(petTitle, size);
}

// Opens and closes the chat, then the settings through the quick-access menu, as
// a user does with the mouse; false, with the step on stderr, when a page did not
// come or go. Positions are those of a fresh home's pages: the chat's and the
// settings' Back button in the header's corner, the empty menu's "Manage
// Shortcuts" in the middle of its card.
bool openAndClosePages()
{
    const QSize pet(150, 150), chat(420, 600), menu(400, 500);
    const QPoint petCentre(75, 75), back(22, 27), manageShortcuts(200, 250);
    struct Step
    {
        const char *what;
        QPoint at;
        int button;
        QSize expected;
    };
    // The settings page shares the menu's window: coming back from it to the
    // menu, rather than to the pet, shows that it was open.
    const Step steps[] = {{"open the chat", petCentre, 1, chat},
                          {"close the chat", back, 1, pet},
                          {"open the menu", petCentre, 3, menu},
                          {"open the settings", manageShortcuts, 1, menu},
                          {"close the settings", back, 1, menu}};
    if (!waitForWindowSize(petTitle, pet)) {
        std::fprintf(stderr, "bench_idle: the pet's window never took its size\n");
        return false;
    }
    for (const Step &step : steps) {
        // Each page gets a moment to come up before the next click.
        waitMs(1000);
        if (!clickAndExpect(step.at, step.button, step.expected)) {
            std::fprintf(stderr, "bench_idle: could not %s\n", step.what);
            return false;
        }
    }
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    const bool closed = waitForWindowSize(petTitle, pet);
    if (!closed)
        std::fprintf(stderr, "bench_idle: could not close the menu\n");
    // The pointer leaves the pet, as a user's would.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    return closed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString pawlet = builtProgram(QStringLiteral("../pawlet"));
    const QString floor = builtProgram(QStringLiteral("floor_window"));
    Display display;
    if (!startDesktop(display, "bench_idle"))
        return 1;

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("DISPLAY"), display.display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcessEnvironment floorEnv = env;

    const Figures bob = measure(display, floor, {QStringLiteral("bob")}, QStringLiteral("^floor$"), floorEnv);
    print("floor_bobbing_60fps", bob, true);
    const Figures still =
        measure(display, floor, {QStringLiteral("still")}, QStringLiteral("^floor$"), floorEnv);
    print("floor_still", still, true);
    if (!QStandardPaths::findExecutable(QStringLiteral("oneko"), {QStringLiteral("/usr/games")}).isEmpty()) {
        const Figures neko = measure(display, QStringLiteral("/usr/games/oneko"), {}, QString(), env);
        print("floor_oneko", neko, false);
    }

    const Figures pet = measure(display, pawlet, {}, petTitle, env);
    print("pawlet_default_pet", pet, true);

    // Measured from the pages' closing on: what they leave behind.
    bool pagesDone = false;
    const Figures afterPages =
        measure(display, pawlet, {}, petTitle, env, [&pagesDone] { pagesDone = openAndClosePages(); });
    if (pagesDone)
        print("pawlet_after_pages", afterPages, false);

    // A custom avatar: any decodable image.
    const QString avatar = home.filePath(QStringLiteral("avatar.png"));
    QImage picture(300, 300, QImage::Format_ARGB32);
    picture.fill(QColor(0xFF007F));
    picture.save(avatar);
    Storage::initAt(home.filePath(QStringLiteral("Documents/Pawlet/pawlet.db")));
    PetConfig config = ConfigStore().get();
    config.petImagePath = avatar;
    ConfigStore().put(config);
    Storage::closeForThread();
    const Figures custom = measure(display, pawlet, {}, petTitle, env);
    print("pawlet_custom_image", custom, false);

    const Figures hidden = measure(display, pawlet, {}, petTitle, env, [] {
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("xdotool search --onlyvisible --name '^Pawlet AI$' "
                                                  "windowactivate --sync key alt+F4")});
    });
    print("pawlet_hidden", hidden, false);

    ratio("ratio_default_pet_app_cpu_to_floor_bobbing", pet.appCpu, bob.appCpu);
    ratio("ratio_custom_image_app_cpu_to_floor_bobbing", custom.appCpu, bob.appCpu);
    ratio("ratio_default_pet_display_cpu_to_floor_bobbing", pet.displayCpu, bob.displayCpu);
    ratio("ratio_custom_image_display_cpu_to_floor_bobbing", custom.displayCpu, bob.displayCpu);
    ratio("ratio_default_pet_rss_to_floor_bobbing", pet.rss, bob.rss);
    if (pagesDone)
        ratio("ratio_after_pages_rss_to_floor_bobbing", afterPages.rss, bob.rss);
    ratio("ratio_exec_to_window_to_floor", double(pet.toWindowMs), double(bob.toWindowMs));
    return pagesDone ? 0 : 1;
}
