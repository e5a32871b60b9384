// Memory of the running program with a huge custom avatar against a modest
// one: an 8000 × 8000 PNG is decoded straight into the pet's 150 px box, so
// it should cost about what a 512 × 512 one does (target: at most 1.1×). Each
// case starts the real pawlet in its own X session with the picture as its
// avatar, waits for the window and then for the picture to be decoded (the
// pet's a11y and the log say nothing about it, so a settle time), and reads
// resident memory now (VmRSS) and at its highest (VmHWM). A 16-bit
// interlaced 8000 × 8000 PNG, which Qt's own reader refuses outright, is
// measured as well. Needs the test session's keyring (scripts/bench).
#include "config_store.h"
#include "desktop_session.h"
#include "png_writer.h"
#include "screen_pixels.h"
#include "storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int settleMs = 6000;

struct Memory
{
    double rss = 0, peak = 0;
    qint64 toWindowMs = -1;
    bool shown = false; // the pet shows the picture, not the default car
};

// A gradient from left to right, the same at every size; the same down each
// column, so the pet's bobbing leaves the colour at its centre as it is.
QRgb gradient(int x, int side)
{
    return qRgb(255 * x / side, 96, 255 - 255 * x / side);
}

Memory measure(const QString &pawlet, const QString &home, const QString &avatar, QRgb centre)
{
    Storage::initAt(home + QStringLiteral("/Documents/Pawlet/pawlet.db"));
    PetConfig config = ConfigStore().get();
    config.petImagePath = avatar;
    ConfigStore().put(config);
    Storage::closeForThread();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    app.start(pawlet, {});
    Memory m;
    if (!app.waitForStarted())
        return m;
    m.toWindowMs = waitForWindow(QStringLiteral("^Pawlet AI$"), clock);
    waitMs(settleMs);
    m.rss = statusMegabytes(app.processId(), "VmRSS");
    m.peak = statusMegabytes(app.processId(), "VmHWM");
    // The pet's window stands at its default place (100, 100), 150 px wide.
    const QColor seen = screenCapture().pixelColor(175, 175);
    m.shown = std::abs(seen.red() - qRed(centre)) < 12 && std::abs(seen.green() - qGreen(centre)) < 12 &&
              std::abs(seen.blue() - qBlue(centre)) < 12;
    app.kill();
    app.waitForFinished();
    return m;
}

void print(const char *name, const Memory &m)
{
    std::printf("%s_rss_mb: %.1f\n%s_peak_rss_mb: %.1f\n", name, m.rss, name, m.peak);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString pawlet = builtProgram(QStringLiteral("../pawlet"));
    Display display;
    if (!startDesktop(display, "bench_avatar"))
        return 1;

    QTemporaryDir pictures;
    struct Case
    {
        const char *name;
        int side;
        bool sixteenBits, interlaced;
    };
    const Case cases[] = {{"avatar_png_512", 512, false, false},
                          {"avatar_png_8000", 8000, false, false},
                          {"avatar_png_8000_16bit_interlaced", 8000, true, true}};
    Memory figures[3];
    for (int i = 0; i < 3; ++i) {
        const Case &c = cases[i];
        const QString path = pictures.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        if (!writeLargePng(path, c.side, c.side, c.sixteenBits, c.interlaced,
                           [side = c.side](int x, int) { return gradient(x, side); })) {
            std::fprintf(stderr, "bench_avatar: could not write %s\n", qPrintable(path));
            return 1;
        }
        QTemporaryDir home; // a fresh program each time: nothing cached from the case before
        figures[i] = measure(pawlet, home.path(), path, gradient(c.side / 2, c.side));
        QFile::remove(path);
        if (!figures[i].shown) {
            std::fprintf(stderr, "bench_avatar: %s was not shown as the pet; its figures mean nothing\n",
                         c.name);
            return 1;
        }
        print(c.name, figures[i]);
    }
    std::printf("ratio_rss_png_8000_to_512: %.2f\n", figures[1].rss / figures[0].rss);
    std::printf("ratio_peak_rss_png_8000_to_512: %.2f\n", figures[1].peak / figures[0].peak);
    std::printf("ratio_rss_png_8000_16bit_interlaced_to_512: %.2f\n", figures[2].rss / figures[0].rss);
    return 0;
}
