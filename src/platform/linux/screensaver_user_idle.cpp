#include "screensaver_user_idle.h"

#include "dbus_call.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
// KDE answers on both /ScreenSaver and this path; others only on this one.
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

ScreenSaverUserIdle::ScreenSaverUserIdle()
    : UserIdle(Support::Supported,
               QStringLiteral("the session's screensaver service (org.freedesktop.ScreenSaver)"), false)
{
}

ScreenSaverUserIdle::~ScreenSaverUserIdle()
{
    stop();
}

bool ScreenSaverUserIdle::available()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service);
}

void ScreenSaverUserIdle::readIdleTime()
{
    DBusCall::whenAnswered(
        this, QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetSessionIdleTime")),
        [this](const QDBusPendingCall &call) {
            const QDBusPendingReply<uint> idle = call;
            if (idle.isError())
                failed(Support::NoWaylandIdleMonitor,
                       QStringLiteral("the screensaver service gives no idle time: %1")
                           .arg(idle.error().message()));
            else
                idleTimeRead(std::chrono::milliseconds(idle.value()));
        });
}
