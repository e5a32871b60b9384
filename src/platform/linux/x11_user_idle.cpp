#include "x11_user_idle.h"

#include <xcb/screensaver.h>
#include <xcb/xinput.h>

namespace {

// Any use of a keyboard, a button, a pointer or a touch screen.
constexpr uint32_t firstInputMask =
    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS |
    XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_TOUCH_BEGIN;

bool isFirstInput(uint16_t eventType)
{
    return eventType == XCB_INPUT_RAW_KEY_PRESS || eventType == XCB_INPUT_RAW_BUTTON_PRESS ||
           eventType == XCB_INPUT_RAW_MOTION || eventType == XCB_INPUT_RAW_TOUCH_BEGIN;
}

// XInput2's major opcode when the server speaks XInput 2.2 (raw events for
// every client, touches), else 0.
uint8_t inputOpcode(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(connection, &xcb_input_id);
    if (!input || !input->present)
        return 0;
    // A client must announce the XInput version it speaks before selecting its events.
    const XcbReply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 2))
        return 0;
    return input->major_opcode;
}

} // namespace

std::unique_ptr<X11UserIdle> X11UserIdle::open(const QByteArray &display)
{
    auto x = std::make_unique<X11Connection>(display);
    const QString name = QString::fromLocal8Bit(display);
    if (!x->ok())
        return std::unique_ptr<X11UserIdle>(
            new X11UserIdle(std::move(x), Support::UnsupportedSession,
                            QStringLiteral("cannot connect to the X display \"%1\"").arg(name), 0));
    const xcb_query_extension_reply_t *saver = xcb_get_extension_data(x->get(), &xcb_screensaver_id);
    if (!saver || !saver->present)
        return std::unique_ptr<X11UserIdle>(new X11UserIdle(
            std::move(x), Support::NoX11Extension,
            QStringLiteral("the X display \"%1\" has no MIT-SCREEN-SAVER extension").arg(name), 0));
    const uint8_t opcode = inputOpcode(x->get());
    const QString how = opcode ? QStringLiteral("the first input through XInput2")
                               : QStringLiteral("read every second while away (no XInput 2.2)");
    return std::unique_ptr<X11UserIdle>(
        new X11UserIdle(std::move(x), Support::Supported,
                        QStringLiteral("X11 idle time on \"%1\", %2").arg(name, how), opcode));
}

X11UserIdle::X11UserIdle(std::unique_ptr<X11Connection> x, Support support, QString detail,
                         uint8_t inputOpcode)
    : UserIdle(support, std::move(detail), inputOpcode != 0), m_x(std::move(x)), m_inputOpcode(inputOpcode)
{
    m_x->onEvent([this](const xcb_generic_event_t &event) { handle(event); });
}

X11UserIdle::~X11UserIdle()
{
    // The connection's end drops every selection with it.
    stop();
}

void X11UserIdle::readIdleTime()
{
    const XcbReply<xcb_screensaver_query_info_reply_t> info(xcb_screensaver_query_info_reply(
        m_x->get(), xcb_screensaver_query_info(m_x->get(), m_x->root()), nullptr));
    m_x->dispatchSoon();
    if (!info) {
        failed(Support::UnsupportedSession, QStringLiteral("the X server stopped answering"));
        return;
    }
    idleTimeRead(std::chrono::milliseconds(info->ms_since_user_input));
}

void X11UserIdle::watchInput(bool on)
{
    selectInput(on ? firstInputMask : 0);
    // The server handles requests in order: a reading asked for from now on
    // comes after the selection, so it sees any input the events missed.
    if (on)
        inputWatchReady();
}

void X11UserIdle::selectInput(uint32_t mask)
{
    struct
    {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, mask};
    xcb_input_xi_select_events(m_x->get(), m_x->root(), 1, &selection.head);
    xcb_flush(m_x->get());
}

void X11UserIdle::handle(const xcb_generic_event_t &event)
{
    if ((event.response_type & 0x7f) != XCB_GE_GENERIC)
        return;
    const auto &generic = reinterpret_cast<const xcb_ge_generic_event_t &>(event);
    if (generic.extension == m_inputOpcode && isFirstInput(generic.event_type))
        inputSeen();
}
