/*
 * Drives the one pet window for QML and the application; most calls do nothing until attach has
 * given it a window. Moves are told apart by m_userMoving: startDrag sets it and
 * moveProgrammatically clears it. Only while it is set does onMoved restart the single-shot rest
 * timer, whose timeout saves the position through ConfigStore. A flow remembers its home corner on
 * its first grow, and endFlow returns there. Stepping aside hides the window and later shows it
 * again without focus.
 */
#include "window_service.h"

#include "app_owned.h"
#include "config_store.h"
#include "pet_log.h"
#include "pet_window_state.h"
#include "store_error.h"
#include "window_hints.h"
#include "window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

WindowService::WindowService(QObject *parent) : QObject(parent)
{
    // A drag reports many moves; the place is stored once the window is at rest.
    m_restTimer.setSingleShot(true);
    // Each x or y change restarts the timer, so the place is saved 400 ms after the last move.
    m_restTimer.setInterval(400);
    connect(&m_restTimer, &QTimer::timeout, this, &WindowService::storePosition);
}

WindowService *WindowService::create(QQmlEngine *, QJSEngine *)
{
    return AppOwned<WindowService>::forQml();
}

void WindowService::attach(QQuickWindow *window)
{
    m_window = window;
    connect(window, &QWindow::xChanged, this, &WindowService::onMoved);
    connect(window, &QWindow::yChanged, this, &WindowService::onMoved);
    // Quitting (the tray, `--quit`, a log-out) within the rest after a drag
    // would otherwise lose the place the user just chose.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowService::storePendingPosition,
            Qt::UniqueConnection);
}

void WindowService::storePendingPosition()
{
    // An idle timer means nothing is waiting: the place was saved already or no user move
    // happened.
    if (!m_restTimer.isActive())
        return;
    m_restTimer.stop();
    storePosition();
}

void WindowService::applyStartOptions(bool onboardingCompleted, double size)
{
    if (!m_window)
        return;
    // Before onboarding the 600 × 500 window is centred; e.g. a 1920 × 1080 area at 0,0 gives
    // 660,290.
    const QSize wanted =
        onboardingCompleted ? QSize(petWindowSide(size), petWindowSide(size)) : QSize(600, 500);
    m_window->resize(wanted);
    if (!onboardingCompleted) {
        const QRect screen = m_window->screen() ? m_window->screen()->availableGeometry() : QRect();
        moveProgrammatically(QPoint(screen.x() + (screen.width() - wanted.width()) / 2,
                                    screen.y() + (screen.height() - wanted.height()) / 2));
    }
}

void WindowService::showAt(std::optional<QPoint> position)
{
    if (!m_window)
        return;
    if (position)
        moveProgrammatically(visiblePosition(QRect(*position, m_window->size()), screenAreas()));
    showAndFocus();
}

void WindowService::moveProgrammatically(const QPoint &position)
{
    // Our own moves are not the user's: they must not overwrite the stored place.
    m_userMoving = false;
    // Stopping also drops a save still waiting after a user move that had not come to rest.
    m_restTimer.stop();
    m_window->setPosition(position);
}

void WindowService::growForFlow(int width, int height)
{
    if (!m_window)
        return;
    // Only the first grow of a flow records home, so later grows still start from the pet's own
    // corner.
    if (!m_flowHome)
        m_flowHome = m_window->position();
    const QRect wanted(*m_flowHome, QSize(width, height));
    const QScreen *screen = m_window->screen();
    const QPoint place = screen ? visiblePosition(wanted, {screen->availableGeometry()}) : wanted.topLeft();
    m_window->resize(width, height);
    if (place != m_window->position())
        moveProgrammatically(place);
}

void WindowService::endFlow(int side)
{
    if (!m_window)
        return;
    m_window->resize(side, side);
    // std::exchange clears the home even when no move is needed, so the next flow records a fresh
    // one.
    if (const std::optional<QPoint> home = std::exchange(m_flowHome, std::nullopt);
        home && *home != m_window->position())
        moveProgrammatically(*home);
    emit pagesClosed();
}

void WindowService::shrinkAroundCentre(int side)
{
    if (!m_window)
        return;
    const QPoint centre = m_window->geometry().center();
    m_window->resize(side, side);
    // (side - 1) / 2 keeps the centre as QRect::center computes it: centre 300,300 and side 101
    // give a square at 250,250.
    moveProgrammatically(QPoint(centre.x() - (side - 1) / 2, centre.y() - (side - 1) / 2));
    emit pagesClosed();
}

void WindowService::showAndFocus()
{
    if (!m_window)
        return;
    // Clearing the flag lets the user's show win: a later setSteppedAside(false) finds nothing to
    // undo.
    m_steppedAside = false;
    WindowHints::skipTaskbar(m_window);
    if (m_window->visibility() == QWindow::Minimized)
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void WindowService::hide()
{
    m_steppedAside = false;
    if (m_window)
        m_window->hide();
}

void WindowService::setSteppedAside(bool aside)
{
    if (!m_window || aside == m_steppedAside)
        return;
    if (aside) {
        // A pet the user has hidden stays hidden, and is not brought back afterwards.
        if (!m_window->isVisible())
            return;
        m_steppedAside = true;
        m_window->hide();
        return;
    }
    m_steppedAside = false;
    // Back without taking the focus from the window the user works in (Qt's
    // X11 window then tells the window manager it was not asked for by the user).
    m_window->setProperty("_q_showWithoutActivating", true);
    m_window->show();
    m_window->setProperty("_q_showWithoutActivating", QVariant());
}

bool WindowService::startDrag()
{
    if (!m_window)
        return true;
    m_userMoving = true;
    // In full screen, or when the window manager starts no move, returning false hands the drag to
    // continueManualDrag.
    if (m_window->visibility() != QWindow::FullScreen && m_window->startSystemMove())
        return true;
    m_manualDrag = true;
    // continueManualDrag places the window at its start plus the cursor's travel since this point.
    m_dragCursorStart = QCursor::pos();
    m_dragWindowStart = m_window->position();
    return false;
}

void WindowService::continueManualDrag()
{
    if (m_window && m_manualDrag)
        m_window->setPosition(m_dragWindowStart + (QCursor::pos() - m_dragCursorStart));
}

void WindowService::endManualDrag()
{
    m_manualDrag = false;
}

void WindowService::setClickableArea(const QRect &area)
{
    if (m_window)
        m_window->setMask(area.isEmpty() ? QRegion() : QRegion(area));
}

void WindowService::setClosePrevented(bool prevented)
{
    if (prevented == m_closePrevented)
        return;
    m_closePrevented = prevented;
    emit closePreventedChanged();
}

void WindowService::onMoved()
{
    // m_userMoving stays set after a drag until the next programmatic move, so any later move in
    // between is saved too.
    if (m_userMoving)
        m_restTimer.start();
}

void WindowService::storePosition()
{
    if (!m_window)
        return;
    const QPoint position = m_window->position();
    try {
        ConfigStore().savePosition(position.x(), position.y());
    } catch (const StoreError &error) {
        // The pet stays where the user put it; only remembering it failed.
        PAWLET_WARN(lcPet) << error.message();
    }
}
