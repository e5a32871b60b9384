#include "screen_grab.h"

#include "region_selector.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QCoro::Task<ScreenCapture::Shot> ScreenGrab::capture(Mode mode, QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        co_return failed(QStringLiteral("there is no screen"));
    // Window 0 is the screen itself: only the screen the pet is on, not the
    // whole virtual desktop.
    QImage whole = screen->grabWindow(0).toImage();
    if (whole.isNull())
        co_return failed(QStringLiteral("the window system gave no picture of the screen"));
    if (mode == Mode::WholeScreen)
        co_return taken(std::move(whole));
    const std::optional<QRect> chosen = co_await RegionSelector::choose(whole, screen);
    if (!chosen)
        co_return abandoned();
    co_return taken(whole.copy(*chosen));
}
