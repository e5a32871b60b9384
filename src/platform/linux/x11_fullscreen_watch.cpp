#include "x11_fullscreen_watch.h"

#include "unavailable_fullscreen_watch.h"

#include <algorithm>

namespace {

constexpr uint32_t activeWindowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
// _NET_WM_STATE holds a handful of atoms; more than this is no window manager's doing.
constexpr uint32_t maxStateAtoms = 64;

} // namespace

std::unique_ptr<FullScreenWatch> X11FullScreenWatch::open(const QByteArray &display)
{
    const QString name = QString::fromLocal8Bit(display);
    auto x = std::make_unique<X11Connection>(display);
    if (!x->ok())
        return std::make_unique<UnavailableFullScreenWatch>(
            QStringLiteral("cannot connect to the X display \"%1\"").arg(name));
    return std::unique_ptr<FullScreenWatch>(new X11FullScreenWatch(
        std::move(x), QStringLiteral("the window manager's active window on \"%1\"").arg(name)));
}

X11FullScreenWatch::X11FullScreenWatch(std::unique_ptr<X11Connection> x, QString detail)
    : FullScreenWatch(true, std::move(detail)), m_x(std::move(x)),
      m_activeWindowAtom(m_x->atom("_NET_ACTIVE_WINDOW")), m_stateAtom(m_x->atom("_NET_WM_STATE")),
      m_fullScreenAtom(m_x->atom("_NET_WM_STATE_FULLSCREEN"))
{
    m_x->onEvent([this](const xcb_generic_event_t &event) { handle(event); });
    // Before reading, so that no change falls between the reading and the listening.
    listenTo(m_x->root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    followActiveWindow();
}

X11FullScreenWatch::~X11FullScreenWatch() = default;

void X11FullScreenWatch::listenTo(xcb_window_t window, uint32_t mask)
{
    // Our own connection's mask: Qt's on the same window stays as it was.
    xcb_change_window_attributes(m_x->get(), window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_x->get());
}

void X11FullScreenWatch::followActiveWindow()
{
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_x->get(), xcb_get_property(m_x->get(), 0, m_x->root(), m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    m_x->dispatchSoon();
    xcb_window_t active = XCB_WINDOW_NONE;
    if (property && property->type == XCB_ATOM_WINDOW && property->format == 32 &&
        xcb_get_property_value_length(property.get()) >= int(sizeof(xcb_window_t)))
        active = *static_cast<const xcb_window_t *>(xcb_get_property_value(property.get()));
    if (active != m_active) {
        // A window destroyed meanwhile answers with an error event, which is ignored.
        if (m_active != XCB_WINDOW_NONE)
            listenTo(m_active, XCB_EVENT_MASK_NO_EVENT);
        m_active = active;
        if (m_active != XCB_WINDOW_NONE)
            listenTo(m_active, activeWindowEvents);
    }
    readActiveWindow();
}

void X11FullScreenWatch::readActiveWindow()
{
    if (m_active == XCB_WINDOW_NONE) {
        setActiveWindow(std::nullopt);
        return;
    }
    xcb_connection_t *c = m_x->get();
    const auto stateCookie = xcb_get_property(c, 0, m_active, m_stateAtom, XCB_ATOM_ATOM, 0, maxStateAtoms);
    const auto geometryCookie = xcb_get_geometry(c, m_active);
    // Where the window's corner is on the root, through its frame and any parents.
    const auto placeCookie = xcb_translate_coordinates(c, m_active, m_x->root(), 0, 0);
    const XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(c, stateCookie, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    const XcbReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, placeCookie, nullptr));
    m_x->dispatchSoon();
    if (!geometry || !place) {
        // Gone before the window manager named another.
        setActiveWindow(std::nullopt);
        return;
    }
    FullScreenRule::Window window;
    window.id = m_active;
    window.geometry = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    if (state && state->type == XCB_ATOM_ATOM && state->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get()));
        const int count = xcb_get_property_value_length(state.get()) / int(sizeof(xcb_atom_t));
        window.fullScreenState = std::find(atoms, atoms + count, m_fullScreenAtom) != atoms + count;
    }
    setActiveWindow(window);
}

void X11FullScreenWatch::handle(const xcb_generic_event_t &event)
{
    switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto &property = reinterpret_cast<const xcb_property_notify_event_t &>(event);
        if (property.window == m_x->root() && property.atom == m_activeWindowAtom)
            followActiveWindow();
        else if (property.window == m_active && property.atom == m_stateAtom)
            readActiveWindow();
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        if (reinterpret_cast<const xcb_configure_notify_event_t &>(event).window == m_active)
            readActiveWindow();
        break;
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t &>(event).window == m_active)
            readActiveWindow();
        break;
    case XCB_UNMAP_NOTIFY:
        // Minimised or withdrawn, still named active until the window manager names another.
        if (reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window == m_active)
            setActiveWindow(std::nullopt);
        break;
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window == m_active) {
            m_active = XCB_WINDOW_NONE;
            setActiveWindow(std::nullopt);
        }
        break;
    default:
        break;
    }
}
