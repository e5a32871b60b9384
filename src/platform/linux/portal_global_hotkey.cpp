#include "portal_global_hotkey.h"

#include "hotkey_keys.h"
#include "portal_request.h"

#include <QCoroTask>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QRandomGenerator>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString shortcutId = QStringLiteral("pawlet-show-hide");
// The desktop may show its own dialog for the user to confirm the binding.
constexpr auto bindTimeout = std::chrono::minutes(5);

struct Shortcut
{
    QString id;
    QVariantMap properties;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)

PortalGlobalHotkey::PortalGlobalHotkey()
{
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    // The whole message: QtDBus will not match a slot typed (o, s, t, a{sv}).
    QDBusConnection::sessionBus().connect(portalService, portalPath, shortcutsInterface,
                                          QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
}

PortalGlobalHotkey::~PortalGlobalHotkey()
{
    closeSession();
}

QString PortalGlobalHotkey::preferredTrigger(const QString &key, const QStringList &modifiers)
{
    const HotkeyKeys::Key *named = HotkeyKeys::keyNamed(key);
    if (!named)
        return {};
    QString keyName;
    const quint32 keysym = named->x11Keysym;
    // Letters and digits are named by their character, function keys as F1…F24.
    if ((keysym >= 'a' && keysym <= 'z') || (keysym >= '0' && keysym <= '9'))
        keyName = QChar(char16_t(keysym));
    else if (keysym >= 0xffbe && keysym <= 0xffd5)
        keyName = QStringLiteral("F%1").arg(keysym - 0xffbe + 1);
    else
        return {};
    static const QList<std::pair<QString, QString>> names{{QStringLiteral("control"), QStringLiteral("CTRL")},
                                                          {QStringLiteral("alt"), QStringLiteral("ALT")},
                                                          {QStringLiteral("shift"), QStringLiteral("SHIFT")},
                                                          {QStringLiteral("meta"), QStringLiteral("LOGO")}};
    QStringList parts;
    for (const auto &[ours, theirs] : names)
        if (modifiers.contains(ours))
            parts << theirs;
    parts << keyName;
    return parts.join(u'+');
}

QCoro::Task<GlobalHotkey::Result> PortalGlobalHotkey::registerHotkey(QString key, QStringList modifiers)
{
    // A new combination is a new session: the desktop keeps one binding per session.
    closeSession();
    // Named before the calls: GCC 12 miscompiles braced lists inside a co_await.
    const QVariantList noArguments;
    const QVariantMap noOptions;
    const QVariantMap sessionOptions{
        {QStringLiteral("session_handle_token"),
         QStringLiteral("pawlet%1").arg(QRandomGenerator::global()->generate())}};
    const PortalRequest::Answer created =
        co_await PortalRequest::call(shortcutsInterface, QStringLiteral("CreateSession"), noArguments,
                                     sessionOptions, std::chrono::seconds(30));
    if (created.response != PortalRequest::accepted)
        co_return Result{Outcome::Unavailable,
                         QStringLiteral("this desktop does not let programs take a global "
                                        "shortcut (%1)")
                             .arg(created.error)};
    m_session = created.results.value(QStringLiteral("session_handle")).toString();

    QVariantMap properties{{QStringLiteral("description"), QStringLiteral("Show or hide Pawlet")}};
    const QString trigger = preferredTrigger(key, modifiers);
    if (!trigger.isEmpty())
        properties.insert(QStringLiteral("preferred_trigger"), trigger);
    const QVariantList arguments{QVariant::fromValue(QDBusObjectPath(m_session)),
                                 QVariant::fromValue(QList<Shortcut>{{shortcutId, properties}}), QString()};
    const PortalRequest::Answer bound = co_await PortalRequest::call(
        shortcutsInterface, QStringLiteral("BindShortcuts"), arguments, noOptions, bindTimeout);
    if (bound.response == PortalRequest::cancelled) {
        closeSession();
        co_return Result{Outcome::Unavailable,
                         QStringLiteral("the shortcut was declined in the desktop's dialog")};
    }
    if (bound.response != PortalRequest::accepted) {
        closeSession();
        co_return Result{Outcome::Unavailable, bound.error};
    }
    co_return Result{};
}

QCoro::Task<void> PortalGlobalHotkey::unregisterAll()
{
    closeSession();
    co_return;
}

void PortalGlobalHotkey::closeSession()
{
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        portalService, m_session, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    m_session.clear();
}

void PortalGlobalHotkey::onActivated(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || m_session.isEmpty())
        return;
    const QString session = arguments.at(0).value<QDBusObjectPath>().path();
    if (session == m_session && arguments.at(1).toString() == shortcutId)
        emit pressed();
}
