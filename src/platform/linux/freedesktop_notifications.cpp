#include "freedesktop_notifications.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The name of the installed desktop file and icon, so the desktop can group the
// notifications under the program and show its icon.
const QString appId = QStringLiteral(PAWLET_APP_ID);
const QString defaultAction = QStringLiteral("default");
// Start-up awaits the capabilities: a server that hangs must not hold it up long.
constexpr int capabilitiesTimeoutMs = 3000;

} // namespace

std::unique_ptr<Notifications> Notifications::create()
{
    return std::make_unique<FreedesktopNotifications>();
}

FreedesktopNotifications::FreedesktopNotifications() = default;

QCoro::Task<void> FreedesktopNotifications::init()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Subscribing needs no running server: a server that starts later is heard too.
    if (!m_listening)
        m_listening = bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString))) &&
                      bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                                  SLOT(onNotificationClosed(uint, uint)));
    if (!m_bodyMarkup)
        co_await readCapabilities();
}

QCoro::Task<void> FreedesktopNotifications::readCapabilities()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return;
    QDBusPendingCall pending = bus.asyncCall(
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities")),
        capabilitiesTimeoutMs);
    const QDBusReply<QStringList> reply = co_await pending;
    if (reply.isValid())
        m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
}

QCoro::Task<QString> FreedesktopNotifications::show(Notification notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return QStringLiteral("there is no session bus");
    if (!m_bodyMarkup)
        co_await readCapabilities();
    const QString body = m_bodyMarkup.value_or(false) ? notification.body.toHtmlEscaped() : notification.body;

    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), appId},
        {QStringLiteral("x-pawlet-id"), notification.id},
    };
    // The "default" action is the click on the notification itself, not a button.
    notify << QStringLiteral("Pawlet") << uint(0) << appId << notification.title << body
           << QStringList{defaultAction, QStringLiteral("Show Pawlet")} << hints << int(-1);

    QDBusPendingCall pending = bus.asyncCall(notify);
    const QDBusReply<uint> reply = co_await pending;
    if (!reply.isValid())
        co_return reply.error().message().isEmpty() ? reply.error().name() : reply.error().message();
    m_shown.insert(reply.value());
    co_return QString();
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    if (actionKey == defaultAction && m_shown.contains(id))
        emit activated();
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint)
{
    m_shown.remove(id);
}
