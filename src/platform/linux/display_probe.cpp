/*
 * Asks an X11 or Wayland display whether it accepts a connection, before Qt tries. The X11 probe
 * opens and closes an xcb connection; the Wayland probe connects a Unix socket to the display's
 * path and then checks that Qt's Wayland platform plugin is installed. Each returns a sentence
 * naming the display on failure and nothing on success.
 */
#include "display_probe.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Qt's own platform plugin must be there too, or Qt aborts just the same.
bool qtHasPlatform(const QString &plugin)
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Any file matching libqwayland*.so in Qt's platforms folder counts.
    return !platforms.entryList({QStringLiteral("libq%1*.so").arg(plugin)}, QDir::Files).isEmpty();
}

} // namespace

std::optional<QString> DisplayProbe::x11(const QByteArray &display)
{
    const QString name =
        display.isEmpty() ? QStringLiteral("(DISPLAY is not set)") : QString::fromLocal8Bit(display);
    // An empty display passes null, so xcb reads DISPLAY itself.
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    // xcb_connect returns a connection object even when it fails, so it is disconnected either
    // way.
    xcb_disconnect(connection);
    if (error)
        return QStringLiteral("the X display %1 refused the connection.").arg(name);
    return std::nullopt;
}

std::optional<QString> DisplayProbe::wayland(const QByteArray &display)
{
    const QString name = QString::fromLocal8Bit(display.isEmpty() ? QByteArray("wayland-0") : display);
    // A relative name lives in the runtime folder, as libwayland reads it.
    const QString path = name.startsWith(u'/') ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    bool answered = false;
    // A path too long to fit with its terminating zero counts as refused; the zeroed address
    // supplies that terminator.
    if (size_t(encoded.size()) < sizeof(address.sun_path)) {
        std::copy(encoded.begin(), encoded.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        answered = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!answered)
        return QStringLiteral("the Wayland display %1 refused the connection.").arg(name);
    if (!qtHasPlatform(QStringLiteral("wayland")))
        return QStringLiteral(
                   "Qt's Wayland support is not installed (the qt6-wayland package), and %1 is a Wayland "
                   "display without XWayland.")
            .arg(name);
    return std::nullopt;
}
