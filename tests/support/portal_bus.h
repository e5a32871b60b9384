#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>

// Whether a (stand-in) desktop portal owns its name on the test's session bus.
inline bool portalOnBus()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.portal.Desktop"));
}
