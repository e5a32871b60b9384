#pragma once

#include "user_idle.h"
#include "x11_connection.h"

// The X server counts the time since the last input itself (MIT-SCREEN-SAVER's
// ms_since_user_input): it is read when the threshold could be reached, never
// polled. While the user is away, XInput2 raw events on the root window (every
// key, button, motion and touch of every device, whoever has the focus or a
// grab) tell of the first input at once; they are selected only while away, as
// they would otherwise wake us for every pointer move. A server without XInput2
// gets a reading every second instead.
class X11UserIdle : public UserIdle
{
    Q_OBJECT
public:
    // On the display `display` names; `support()` says when it has no idle count.
    static std::unique_ptr<X11UserIdle> open(const QByteArray &display);
    ~X11UserIdle() override;

protected:
    void readIdleTime() override;
    void watchInput(bool on) override;

private:
    X11UserIdle(std::unique_ptr<X11Connection> x, Support support, QString detail, uint8_t inputOpcode);
    void selectInput(uint32_t mask);
    void handle(const xcb_generic_event_t &event);

    std::unique_ptr<X11Connection> m_x;
    // XInput2's major opcode, 0 without it.
    uint8_t m_inputOpcode;
};
