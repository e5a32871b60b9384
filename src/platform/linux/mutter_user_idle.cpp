#include "mutter_user_idle.h"

#include "dbus_call.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString path = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString interface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

QDBusMessage method(const QString &name)
{
    return QDBusMessage::createMethodCall(service, path, interface, name);
}

} // namespace

MutterUserIdle::MutterUserIdle()
    : UserIdle(Support::Supported, QStringLiteral("GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)"),
               true)
{
    QDBusConnection::sessionBus().connect(service, path, interface, QStringLiteral("WatchFired"), this,
                                          SLOT(onWatchFired(uint)));
}

MutterUserIdle::~MutterUserIdle()
{
    stop();
}

bool MutterUserIdle::available()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service);
}

void MutterUserIdle::readIdleTime()
{
    DBusCall::whenAnswered(this, method(QStringLiteral("GetIdletime")), [this](const QDBusPendingCall &call) {
        const QDBusPendingReply<qulonglong> idle = call;
        if (idle.isError())
            refused(call);
        else
            idleTimeRead(std::chrono::milliseconds(idle.value()));
    });
}

void MutterUserIdle::watchInput(bool on)
{
    m_watchWanted = on;
    if (!on) {
        removeWatch(m_watch);
        m_watch = 0;
        return;
    }
    DBusCall::whenAnswered(this, method(QStringLiteral("AddUserActiveWatch")),
                           [this](const QDBusPendingCall &call) {
                               const QDBusPendingReply<uint> watch = call;
                               if (watch.isError()) {
                                   refused(call);
                               } else if (!m_watchWanted || m_watch != 0) {
                                   // The user came back (or we stopped) before the watch was
                                   // made, or an earlier one serves.
                                   removeWatch(watch.value());
                               } else {
                                   m_watch = watch.value();
                                   inputWatchReady();
                               }
                           });
}

void MutterUserIdle::onWatchFired(uint id)
{
    if (id == 0 || id != m_watch)
        return; // Another program's watch: every client hears every WatchFired.
    // Mutter has removed a user-active watch that fired.
    m_watch = 0;
    inputSeen();
}

void MutterUserIdle::removeWatch(uint id)
{
    if (id == 0)
        return;
    QDBusMessage remove = method(QStringLiteral("RemoveWatch"));
    remove << id;
    // A watch that fired meanwhile is gone already: the error says nothing new.
    QDBusConnection::sessionBus().asyncCall(remove);
}

void MutterUserIdle::refused(const QDBusPendingCall &call)
{
    failed(Support::NoWaylandIdleMonitor,
           QStringLiteral("GNOME's idle monitor did not answer: %1").arg(call.error().message()));
}
