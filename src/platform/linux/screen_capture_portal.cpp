#include "screen_capture_portal.h"

#include <QCoroDBusPendingReply>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QImageReader>
#include <QRandomGenerator>
#include <QUrl>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
// Response codes of org.freedesktop.portal.Request.
constexpr uint accepted = 0;
constexpr uint cancelled = 1;
// The portal's own dialog waits for the user; this only ends a request a
// broken portal never answers.
constexpr auto answerTimeout = std::chrono::minutes(10);

// The path the portal will give the request, known before the call so the
// answer cannot come before we listen for it.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

bool listen(QDBusConnection &bus, const QString &path, PortalRequest *request)
{
    return bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), request,
                       SLOT(respond(uint, QVariantMap)));
}

} // namespace

QCoro::Task<ScreenCapture::Shot> PortalScreenCapture::capture(Mode mode, QScreen *)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        co_return failed(QStringLiteral("there is no session bus for the screenshot portal"));

    const QString token = QStringLiteral("pawlet%1").arg(QRandomGenerator::global()->generate());
    PortalRequest request;
    QString path = requestPath(bus, token);
    listen(bus, path, &request);
    // A portal that leaves the bus never answers.
    QDBusServiceWatcher watcher(portalService, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &request,
                     [&request] { emit request.answered(2, {}); });

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("interactive"), mode == Mode::Region}};
    const QDBusPendingReply<QDBusObjectPath> reply =
        co_await QDBusPendingReply<QDBusObjectPath>(bus.asyncCall(call));
    if (reply.isError())
        co_return failed(QStringLiteral("the screenshot portal refused: ") + reply.error().message());
    // Older portals make up their own path: follow that one too.
    if (reply.value().path() != path) {
        path = reply.value().path();
        listen(bus, path, &request);
    }

    const auto answer = co_await qCoro(&request, &PortalRequest::answered, answerTimeout);
    if (!answer)
        co_return failed(QStringLiteral("the screenshot portal did not answer"));
    const auto &[response, results] = *answer;
    if (response == cancelled)
        co_return abandoned();
    if (response != accepted)
        co_return failed(QStringLiteral("the screenshot portal gave up (code %1)").arg(response));

    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile())
        co_return failed(QStringLiteral("the screenshot portal gave no file"));
    QImageReader reader(uri.toLocalFile());
    QImage image = reader.read();
    if (image.isNull())
        co_return failed(QStringLiteral("the screenshot portal's file could not be read: ") +
                         reader.errorString());
    co_return taken(std::move(image));
}
