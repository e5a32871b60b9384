#include "portal_request.h"

#include <QCoroDBusPendingReply>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QRandomGenerator>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The path the portal will give the request, known before the call so the
// answer cannot come before we listen for it.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

void listen(QDBusConnection &bus, const QString &path, PortalResponse *response)
{
    bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), response,
                SLOT(respond(uint, QVariantMap)));
}

PortalRequest::Answer failure(QString why)
{
    return {2, {}, std::move(why)};
}

} // namespace

QCoro::Task<PortalRequest::Answer> PortalRequest::call(QString interface, QString method,
                                                       QVariantList arguments, QVariantMap options,
                                                       std::chrono::milliseconds timeout)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return failure(QStringLiteral("there is no session bus for the desktop portal"));

    const QString token = QStringLiteral("pawlet%1").arg(QRandomGenerator::global()->generate());
    options.insert(QStringLiteral("handle_token"), token);
    PortalResponse response;
    QString path = requestPath(bus, token);
    listen(bus, path, &response);
    QDBusServiceWatcher watcher(portalService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &response,
                     [&response] { emit response.answered(2, {}); });

    QDBusMessage message = QDBusMessage::createMethodCall(portalService, portalPath, interface, method);
    message.setArguments(arguments << options);
    const QDBusPendingReply<QDBusObjectPath> reply =
        co_await QDBusPendingReply<QDBusObjectPath>(bus.asyncCall(message));
    if (reply.isError())
        co_return failure(QStringLiteral("the desktop portal refused: ") + reply.error().message());
    // Older portals make up their own path: follow that one too.
    if (reply.value().path() != path) {
        path = reply.value().path();
        listen(bus, path, &response);
    }
    const auto answer = co_await qCoro(&response, &PortalResponse::answered, timeout);
    if (!answer)
        co_return failure(QStringLiteral("the desktop portal did not answer"));
    const auto &[code, results] = *answer;
    co_return Answer{code, results,
                     code == accepted || code == cancelled
                         ? QString()
                         : QStringLiteral("the desktop portal gave up (code %1)").arg(code)};
}
