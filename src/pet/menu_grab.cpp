/*
 * While it is active and has a window, grabs that window's pointer and keyboard and filters its
 * events, turning a press outside its bounds, or the loss of a focus it once held, into dismissed.
 * setWindow and setActive each end in apply, which starts the grab once or releases it. release
 * takes off the filter and both grabs, and it also runs before a window change and on destruction.
 */
#include "menu_grab.h"

#include <QMouseEvent>

MenuGrab::MenuGrab(QObject *parent) : QObject(parent) {}

MenuGrab::~MenuGrab()
{
    release();
}

void MenuGrab::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // Released before the pointer changes, so the filter and grabs come off the old window, not
    // the new one.
    release();
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window)
        connect(m_window, &QWindow::activeChanged, this, &MenuGrab::onWindowActiveChanged);
    emit windowChanged();
    apply();
}

void MenuGrab::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    apply();
}

void MenuGrab::apply()
{
    if (!m_active || !m_window) {
        release();
        return;
    }
    if (m_grabbing)
        return;
    m_grabbing = true;
    // Losing the focus dismisses only once the window has had it; if activation comes later,
    // onWindowActiveChanged records it then.
    m_hadFocus = m_window->isActive();
    m_window->installEventFilter(this);
    // Keys go to the focused window: the menu takes the focus it was opened with.
    m_window->requestActivate();
    m_window->setKeyboardGrabEnabled(true);
    m_window->setMouseGrabEnabled(true);
}

void MenuGrab::release()
{
    if (!m_grabbing)
        return;
    m_grabbing = false;
    // The window may already be gone; m_grabbing is still cleared so the next window grabs afresh.
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    m_window->setMouseGrabEnabled(false);
    m_window->setKeyboardGrabEnabled(false);
}

void MenuGrab::onWindowActiveChanged()
{
    if (!m_grabbing)
        return;
    if (m_window->isActive()) {
        m_hadFocus = true;
        return;
    }
    if (m_hadFocus)
        emit dismissed();
}

bool MenuGrab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::MouseButtonPress) {
        // Under the grab, presses on other windows arrive here, outside our bounds.
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        // Example: a 200 by 300 window keeps a press at (50, 80), but a press at (-5, 80)
        // dismisses and is swallowed.
        if (!QRectF(QPointF(0, 0), m_window->size()).contains(at)) {
            emit dismissed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
