#pragma once

#include "fullscreen_watch.h"
#include "x11_connection.h"

// Follows the window manager's EWMH properties through events, never by
// polling: _NET_ACTIVE_WINDOW on the root names the active window; on that
// window, _NET_WM_STATE holding _NET_WM_STATE_FULLSCREEN, its size and place
// (ConfigureNotify), and its leaving (unmapped or destroyed). Without a window
// manager, or one that keeps no _NET_ACTIVE_WINDOW, no window is active.
class X11FullScreenWatch : public FullScreenWatch
{
    Q_OBJECT
public:
    // On the display `display` names, the one Qt's windows are on; a stand-in
    // that says why when it cannot be reached.
    static std::unique_ptr<FullScreenWatch> open(const QByteArray &display);
    ~X11FullScreenWatch() override;

private:
    X11FullScreenWatch(std::unique_ptr<X11Connection> x, QString detail);
    void handle(const xcb_generic_event_t &event);
    // Reads which window is active and starts following it.
    void followActiveWindow();
    // Reads the active window's state and geometry.
    void readActiveWindow();
    void listenTo(xcb_window_t window, uint32_t mask);

    std::unique_ptr<X11Connection> m_x;
    xcb_atom_t m_activeWindowAtom;
    xcb_atom_t m_stateAtom;
    xcb_atom_t m_fullScreenAtom;
    xcb_window_t m_active = XCB_WINDOW_NONE;
};
