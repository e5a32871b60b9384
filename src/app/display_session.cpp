/*
 * Chooses the Qt platform before QApplication exists and checks that its display answers. current
 * gathers DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and any -platform argument. decide turns these
 * into a Decision: the user's choice first, then xcb whenever DISPLAY is set, then wayland.
 * prepare sets QT_QPA_PLATFORM only for Pawlet's own pick, probes that display through
 * DisplayProbe, and returns the message for the user when none is usable.
 */
#include "display_session.h"

#include "app_log.h"
#include "display_probe.h"

namespace {

const QString needsSession = QStringLiteral("Pawlet needs a graphical desktop session: ");

bool isX11(const QByteArray &platform)
{
    return platform.startsWith("xcb");
}

bool isWayland(const QByteArray &platform)
{
    return platform.startsWith("wayland");
}

// QT_QPA_PLATFORM may list fallbacks ("wayland;xcb"): the first one is tried first.
QByteArray firstOf(const QByteArray &platforms)
{
    // Example: "wayland:foo;xcb" splits on ';' to "wayland:foo", then on ':' to "wayland"; a value
    // with neither separator comes back whole, trimmed.
    return platforms.split(';').constFirst().split(':').constFirst().trimmed();
}

// The platform the user asked for, if any: -platform wins over the variable.
QByteArray userPlatform(const DisplaySession::Environment &environment)
{
    return !environment.platformArgument.isEmpty() ? environment.platformArgument
                                                   : firstOf(environment.qpaPlatform);
}

} // namespace

DisplaySession::Decision DisplaySession::decide(const Environment &environment)
{
    // A user's choice leaves the platform empty, so prepare does not touch QT_QPA_PLATFORM;
    // waylandClient follows the chosen name, so an explicit "wayland" still gets the warning.
    const QByteArray chosen = userPlatform(environment);
    if (!chosen.isEmpty()) {
        return {{},
                QStringLiteral("platform %1, as chosen by the user").arg(QString::fromLocal8Bit(chosen)),
                false,
                isWayland(chosen)};
    }
    const bool x11 = !environment.display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    if (x11 && wayland)
        return {"xcb",
                QStringLiteral(
                    "platform xcb: a Wayland session with XWayland, where an X11 client may keep its place "
                    "and stay above other windows"),
                false, false};
    if (x11)
        return {"xcb", QStringLiteral("platform xcb: an X11 session"), false, false};
    if (wayland)
        return {"wayland", QStringLiteral("platform wayland: a Wayland session without XWayland"), false,
                true};
    // Neither variable is set: refused, and the caller prints this reason and exits with status 1.
    return {{}, needsSession + QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set."), true, false};
}

DisplaySession::Environment DisplaySession::current(int argc, char **argv)
{
    Environment environment{qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"), {}};
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A -platform with no word after it is ignored; when the option repeats, the last one
        // wins.
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            environment.platformArgument = firstOf(argv[i + 1]);
        else if (argument.startsWith("-platform=") || argument.startsWith("--platform="))
            environment.platformArgument = firstOf(argument.mid(argument.indexOf('=') + 1));
    }
    return environment;
}

std::optional<QString> DisplaySession::prepare(int argc, char **argv)
{
    const Environment environment = current(argc, argv);
    const Decision decision = decide(environment);
    if (decision.refused)
        return decision.reason;
    if (!decision.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.platform);
    PAWLET_LOG(lcApp) << "Display:" << decision.reason;

    // The platform probed is the one Qt will use, Pawlet's pick or the user's; a name that starts
    // with neither xcb nor wayland is not probed at all.
    const QByteArray platform = decision.platform.isEmpty() ? userPlatform(environment) : decision.platform;
    if (isX11(platform)) {
        if (const auto refused = DisplayProbe::x11(environment.display))
            return needsSession + *refused;
    } else if (isWayland(platform)) {
        if (const auto refused = DisplayProbe::wayland(environment.waylandDisplay))
            return needsSession + *refused;
    }
    // Only a warning: the program still starts as a Wayland client.
    if (decision.waylandClient)
        PAWLET_WARN(lcApp)
            << "On a Wayland session without XWayland the pet cannot keep its place or stay above "
               "other windows: the compositor decides both.";
    return std::nullopt;
}
