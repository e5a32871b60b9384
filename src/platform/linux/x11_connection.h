#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <xcb/xcb.h>

class QSocketNotifier;

// A connection of our own to the X server, its events read from the event loop.
//
// The desktop watchers use one rather than Qt's: what a client selects on a
// window (the root's property changes, XInput2 raw events) is one mask per
// client and window, so selecting through Qt's connection would replace the
// masks Qt set for itself, and Qt's event filter would see (and could take)
// our events. Our own connection leaves Qt's untouched, works whatever Qt
// platform runs, and costs one socket.
class X11Connection : public QObject
{
    Q_OBJECT
public:
    // Connects to `display` (as DISPLAY names it); `ok()` says whether it worked.
    explicit X11Connection(const QByteArray &display);
    ~X11Connection() override;

    bool ok() const;
    xcb_connection_t *get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const char *name) const;

    // Receives every event, errors included (response_type 0).
    void onEvent(std::function<void(const xcb_generic_event_t &)> handler) { m_handler = std::move(handler); }
    // Call after waiting for a reply: events that came meanwhile wait in xcb's
    // queue, where the socket no longer announces them.
    void dispatchSoon();

private:
    void dispatch();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(const xcb_generic_event_t &)> m_handler;
    bool m_dispatchPending = false;
};

// Frees what xcb hands out with malloc.
struct XcbFree
{
    void operator()(void *memory) const;
};
template<typename T> using XcbReply = std::unique_ptr<T, XcbFree>;
