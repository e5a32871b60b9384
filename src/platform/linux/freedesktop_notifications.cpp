#include "freedesktop_notifications.h"

#include "dbus_call.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QPointer>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString inhibited = QStringLiteral("Inhibited");
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeNotifications = QStringLiteral("org.gnome.desktop.notifications");
const QString showBanners = QStringLiteral("show-banners");
// The name of the installed desktop file and icon, so the desktop can group the
// notifications under the program and show its icon.
const QString appId = QStringLiteral(PAWLET_APP_ID);
const QString defaultAction = QStringLiteral("default");
// Start-up awaits the capabilities: a server that hangs must not hold it up long.
constexpr int capabilitiesTimeoutMs = 3000;

// The portal's Read wraps the value in one variant more than its ReadOne does.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Calls `message` with `arguments` without waiting; `answered` hears the boolean
// it returns, and nothing when it fails.
void readFlag(QObject *receiver, QDBusMessage message, const QVariantList &arguments,
              std::function<void(bool)> answered)
{
    message.setArguments(arguments);
    DBusCall::whenAnswered(receiver, message,
                           [answered = std::move(answered)](const QDBusPendingCall &answer) {
                               const QDBusReply<QDBusVariant> reply = answer;
                               if (reply.isValid())
                                   answered(unwrapped(reply.value().variant()).toBool());
                           });
}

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
    if (!m_listening) {
        m_listening = bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString))) &&
                      bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                                  SLOT(onNotificationClosed(uint, uint)));
        bus.connect(service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        bus.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(onSettingChanged(QString, QString, QDBusVariant)));
        // Not awaited: start-up need not wait for the desktop's answers.
        readDesktopQuiet();
    }
    if (!m_capabilities)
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
    QPointer<FreedesktopNotifications> alive(this);
    const QDBusReply<QStringList> reply = co_await pending;
    // The service may have gone while the server took its time.
    if (alive && reply.isValid())
        m_capabilities = reply.value();
}

void FreedesktopNotifications::readDesktopQuiet()
{
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // A server without the property has no Do Not Disturb of its own to tell.
    readFlag(this, QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get")),
             {interface, inhibited}, [this](bool on) { setInhibited(on); });
    // No portal, or a desktop without GNOME's setting: nothing to tell.
    readFlag(
        this,
        QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, QStringLiteral("Read")),
        {gnomeNotifications, showBanners}, [this](bool shown) { setBannersHidden(!shown); });
}

QCoro::Task<QString> FreedesktopNotifications::show(Notification notification)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return QStringLiteral("there is no session bus");
    QPointer<FreedesktopNotifications> alive(this);
    if (!m_capabilities)
        co_await readCapabilities();
    if (!alive)
        co_return QStringLiteral("the notification service has gone");
    const QStringList capabilities = m_capabilities.value_or(QStringList());
    const QString body = capabilities.contains(QStringLiteral("body-markup"))
                             ? notification.body.toHtmlEscaped()
                             : notification.body;

    // The "default" action is the click on the notification itself, not a button.
    QStringList actions{defaultAction, QStringLiteral("Show Pawlet")};
    QSet<QString> buttonKeys;
    if (capabilities.contains(QStringLiteral("actions"))) {
        for (const Action &action : std::as_const(notification.actions)) {
            actions << action.key << action.label;
            buttonKeys.insert(action.key);
        }
    }

    QDBusMessage notify = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), appId},
        {QStringLiteral("x-pawlet-id"), notification.id},
    };
    notify << QStringLiteral("Pawlet") << uint(0) << appId << notification.title << body << actions << hints
           << int(-1);

    QDBusPendingCall pending = bus.asyncCall(notify);
    const QDBusReply<uint> reply = co_await pending;
    if (!reply.isValid())
        co_return reply.error().message().isEmpty() ? reply.error().name() : reply.error().message();
    // Shown, but nobody is left to hear its clicks.
    if (!alive)
        co_return QString();
    m_shown.insert(reply.value(), {notification.id, buttonKeys});
    co_return QString();
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &actionKey)
{
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.cend())
        return;
    if (actionKey == defaultAction)
        emit activated();
    else if (shown->actionKeys.contains(actionKey))
        emit actionInvoked(shown->id, actionKey);
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint)
{
    m_shown.remove(id);
}

void FreedesktopNotifications::onPropertiesChanged(const QString &changedInterface,
                                                   const QVariantMap &changed, const QStringList &)
{
    if (changedInterface == interface && changed.contains(inhibited))
        setInhibited(unwrapped(changed.value(inhibited)).toBool());
}

void FreedesktopNotifications::onSettingChanged(const QString &group, const QString &key,
                                                const QDBusVariant &value)
{
    if (group == gnomeNotifications && key == showBanners)
        setBannersHidden(!unwrapped(value.variant()).toBool());
}

void FreedesktopNotifications::setInhibited(bool on)
{
    m_inhibited = on;
    setDesktopQuiet(m_inhibited || m_bannersHidden);
}

void FreedesktopNotifications::setBannersHidden(bool hidden)
{
    m_bannersHidden = hidden;
    setDesktopQuiet(m_inhibited || m_bannersHidden);
}
