#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QPair>
#include <QString>

// The harness's notification daemon (python3-dbusmock's): its calls, as the
// desktop received them. Its call log is shared by the tests of one run, so
// each test marks its texts.
namespace NotificationDaemon {

inline const QString service = QStringLiteral("org.freedesktop.Notifications");

inline QDBusMessage call(const QString &interface, const QString &method, const QVariantList &args)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/Notifications"), interface, method);
    message.setArguments(args);
    return QDBusConnection::sessionBus().call(message);
}

// The arguments of every call of `method` the daemon has had so far: a(tav).
inline QList<QVariantList> methodCalls(const QString &method)
{
    const QDBusMessage reply =
        call(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetMethodCalls"), {method});
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return calls;
    const QDBusArgument all = reply.arguments().value(0).value<QDBusArgument>();
    all.beginArray();
    while (!all.atEnd()) {
        qulonglong timestamp = 0;
        QVariantList args;
        all.beginStructure();
        all >> timestamp >> args;
        all.endStructure();
        calls.append(args);
    }
    all.endArray();
    return calls;
}

// Title and body of every Notify whose body is `body`.
inline QList<QPair<QString, QString>> withBody(const QString &body)
{
    QList<QPair<QString, QString>> out;
    for (const QVariantList &args : methodCalls(QStringLiteral("Notify")))
        if (args.value(4).toString() == body)
            out.append({args.value(3).toString(), args.value(4).toString()});
    return out;
}

} // namespace NotificationDaemon
