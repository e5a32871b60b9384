#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Which Qt platform Pawlet runs on, decided before the application object
// exists. On a Wayland session a client may neither place its own window nor
// keep it above others, so where XWayland is there Pawlet runs as an X11
// client; a platform the user chose always wins. Without any display Pawlet
// explains itself instead of letting Qt abort.
namespace DisplaySession {

struct Environment
{
    QByteArray display;          // DISPLAY
    QByteArray waylandDisplay;   // WAYLAND_DISPLAY
    QByteArray qpaPlatform;      // QT_QPA_PLATFORM
    QByteArray platformArgument; // -platform NAME on the command line
};

struct Decision
{
    // The platform to ask Qt for; empty leaves the user's choice as it is.
    QByteArray platform;
    // Why, for the log; or, when `refused`, the message for the user.
    QString reason;
    bool refused = false;
    // Running as a Wayland client: the pet cannot keep its place or stay above.
    bool waylandClient = false;
};

Decision decide(const Environment &environment);

// The environment of this process and its command line.
Environment current(int argc, char **argv);

// Decides, then makes sure the chosen display answers. Sets QT_QPA_PLATFORM
// when Pawlet picks the platform. Returns the message to print and exit with
// when there is no usable display.
std::optional<QString> prepare(int argc, char **argv);

} // namespace DisplaySession
