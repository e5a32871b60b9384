// Whole-screen capture to the PNG file that goes to the AI, against
// ImageMagick's `import -window root` on the same screen in the same run, at
// 1280 × 800 and 3840 × 2160. Each size gets its own Xvfb; the measuring runs
// in a child process on that display, over a desktop-like picture (gradients,
// text, flat panels), since the content decides what PNG compression costs.
#include "bench_timer.h"
#include "capture_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Desktop : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(40, 70, 140));
        sky.setColorAt(1, QColor(230, 140, 90));
        p.fillRect(QRect(0, 0, width(), height()), sky);
        // A few "windows" full of text, as a screen with work on it looks.
        for (int w = 0; w < 4; ++w) {
            // At 1280 × 800 the panels start at x = 128 + w × 1280 / 6 and y = 80 + w × 800 / 9,
            // so they overlap one another.
            const QRect frame(width() / 10 + w * width() / 6, height() / 10 + w * height() / 9, width() / 2,
                              height() / 2);
            p.fillRect(frame, QColor(250, 250, 250));
            p.setPen(Qt::black);
            for (int line = 0; line * 18 < frame.height() - 20; ++line)
                p.drawText(frame.adjusted(12, 12 + line * 18, -12, 0), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("Line %1 of a document the user is reading & writing: <q> 0xFA%2")
                               .arg(line)
                               .arg(line * w));
        }
    }
};

// Converts the per-call figure microsPerCall gives for `runs` runs of one call each from
// microseconds to milliseconds.
double medianMs(int runs, const std::function<void()> &work)
{
    return microsPerCall(runs, 1, work) / 1000.0;
}

// Child side: argv[2] is the label the parent passes, such as "screen_1280x800", and it prefixes
// every reported name.
int measure(int argc, char **argv)
{
    // Set before QGuiApplication is built, so the grab reads the Xvfb that the parent named in
    // DISPLAY.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QString label = QString::fromLatin1(argv[2]);
    Desktop desktop;
    desktop.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    // Covers the whole primary screen, so each root capture sees only Desktop's drawing.
    desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    desktop.show();
    if (!QTest::qWaitForWindowExposed(&desktop))
        return 1;
    // A further settle time after exposure, before the first grab.
    QTest::qWait(300);
    QTemporaryDir dir;
    QScreen *screen = QGuiApplication::primaryScreen();
    // Handed to writePng and raised after each call, so every run passes a different value.
    qint64 ms = 1;
    const int runs = 7;

    // Each run counts the grab, the conversion to QImage and the write; an empty path aborts, so a
    // failed write is never timed as a fast one.
    const double ours = medianMs(runs, [&] {
        const QImage shot = screen->grabWindow(0).toImage();
        if (CaptureFile::writePng(shot, dir.path(), ms++).path.isEmpty())
            std::abort();
    });
    // Counts starting the import process as well; each run overwrites the same import.png.
    const double theirs = medianMs(runs, [&] {
        QProcess import;
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                dir.filePath(QStringLiteral("import.png"))});
        import.waitForFinished(-1);
    });
    const QByteArray prefix = label.toLatin1();
    report(prefix + "_capture_ms", ours, "ms");
    report(prefix + "_import_ms", theirs, "ms");
    report(prefix + "_capture_vs_import", ours / theirs, "x (target <= 0.5)");

    // What each zlib level costs and weighs, to choose the one writePng uses.
    const QImage shot = screen->grabWindow(0).toImage();
    for (int level : {0, 1, 2, 3, 6, 9}) {
        QByteArray bytes;
        const double took = medianMs(3, [&] {
            // Cleared inside the timed work, so after the last run `bytes` holds exactly one
            // encoding for the KiB figure.
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(CaptureFile::pngQualityFor(level));
            writer.write(shot);
        });
        std::printf("%s_png_level_%d: %.1f ms, %.0f KiB\n", prefix.constData(), level, took,
                    bytes.size() / 1024.0);
    }
    return 0;
}

} // namespace

// Without "--measure <label>" this is the parent, which starts one Xvfb per size and reruns this
// program against it.
int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--measure") == 0)
        return measure(argc, argv);

    QCoreApplication app(argc, argv);
    for (const char *size : {"1280x800", "3840x2160"}) {
        QProcess xvfb;
        xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        // With -displayfd 1, Xvfb writes the display number it chose to standard output, ended by
        // a newline.
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QString::fromLatin1(size) + QStringLiteral("x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray display;
        QElapsedTimer wait;
        wait.start();
        // Reads until that newline, for at most 10 s in all; a one-second wait that brings no
        // output also ends the loop.
        while (!display.contains('\n') && wait.elapsed() < 10000 && xvfb.waitForReadyRead(1000))
            display += xvfb.readAllStandardOutput();
        if (!display.contains('\n')) {
            std::fprintf(stderr, "bench_capture: could not start Xvfb at %s\n", size);
            return 1;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A reply of "99\n" becomes DISPLAY ":99".
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display.trimmed()));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure"), QStringLiteral("screen_") + QString::fromLatin1(size)});
        child.waitForFinished(-1);
        // Each size's Xvfb is stopped before the next starts; a child that exits nonzero ends the
        // whole run with 1.
        xvfb.terminate();
        xvfb.waitForFinished();
        if (child.exitCode() != 0)
            return 1;
    }
    return 0;
}
