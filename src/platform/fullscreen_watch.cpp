/*
 * Keeps FullScreenWatch's answer current. It builds a scene in device pixels from Qt's screens,
 * the pet's window and the last active window a subclass reported, passes it to FullScreenRule,
 * and signals only when the answer changes. Each change that can move the result calls update: a
 * screen added, removed or resized, the pet moved, resized or put on another screen, or a new
 * active window.
 */
#include "fullscreen_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// Qt keeps a screen's top-left corner in device pixels and divides only its
// size by the device pixel ratio; a point on it is scaled from that corner.
QRect devicePixels(const QScreen &screen)
{
    const QRect geometry = screen.geometry();
    // Example: a screen at (1920, 0) sized 1280×720 at ratio 1.5 becomes 1920×1080, still at
    // (1920, 0).
    return {geometry.topLeft(), (QSizeF(geometry.size()) * screen.devicePixelRatio()).toSize()};
}

QPoint devicePixels(QPoint point, const QScreen &screen)
{
    const QPoint origin = screen.geometry().topLeft();
    // On that screen, point (2560, 360) is offset (640, 360) from the corner, which scales to
    // (960, 540) and gives (2880, 540).
    return origin + ((QPointF(point - origin)) * screen.devicePixelRatio()).toPoint();
}

} // namespace

FullScreenWatch::FullScreenWatch(bool supported, QString detail)
    : m_supported(supported), m_detail(std::move(detail))
{
    // Without a QGuiApplication there are no screens to follow.
    if (!qGuiApp)
        return;
    for (QScreen *screen : QGuiApplication::screens())
        followScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        followScreen(screen);
        update();
    });
    // Queued, so update runs from the event loop once the removal has finished.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &FullScreenWatch::update, Qt::QueuedConnection);
}

FullScreenWatch::~FullScreenWatch() = default;

void FullScreenWatch::followScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &FullScreenWatch::update);
}

void FullScreenWatch::setPetWindow(QWindow *window)
{
    // Drops every connection from the previous pet to this watch before following the new one.
    if (m_pet)
        m_pet->disconnect(this);
    m_pet = window;
    if (window) {
        for (const auto changed :
             {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(window, changed, this, &FullScreenWatch::update);
        connect(window, &QWindow::screenChanged, this, &FullScreenWatch::update);
    }
    update();
}

void FullScreenWatch::setActiveWindow(std::optional<FullScreenRule::Window> window)
{
    m_active = window;
    update();
}

FullScreenRule::Scene FullScreenWatch::scene() const
{
    FullScreenRule::Scene scene;
    scene.active = m_active;
    if (!qGuiApp)
        return scene;
    for (const QScreen *screen : QGuiApplication::screens())
        scene.screens << devicePixels(*screen);
    if (m_pet) {
        const QPoint centre = m_pet->geometry().center();
        const QScreen *screen = QGuiApplication::screenAt(centre);
        if (!screen)
            screen = m_pet->screen();
        // A centre in a gap between screens falls back to the window's own screen; with no screen
        // at all it is left unscaled.
        scene.petCentre = screen ? devicePixels(centre, *screen) : centre;
        // An id asked before the window exists would create it.
        scene.petWindow = m_pet->handle() ? m_pet->winId() : 0;
    } else if (const QScreen *primary = QGuiApplication::primaryScreen()) {
        scene.petCentre = devicePixels(*primary).center();
    }
    return scene;
}

void FullScreenWatch::update()
{
    const bool fullScreen = m_supported && FullScreenRule::fullScreenOverPet(scene());
    // Repeated updates with the same answer emit nothing.
    if (fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    emit fullScreenChanged(fullScreen);
}
