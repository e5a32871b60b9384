#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <functional>

namespace DBusCall {

// Sends `message` on the session bus without waiting, and hands its reply (or
// error) to `answered` on the event loop, unless `receiver` is gone by then.
inline void whenAnswered(QObject *receiver, const QDBusMessage &message,
                         std::function<void(const QDBusPendingCall &)> answered)
{
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), receiver);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver,
                     [watcher, answered = std::move(answered)] {
                         watcher->deleteLater();
                         answered(*watcher);
                     });
}

} // namespace DBusCall
