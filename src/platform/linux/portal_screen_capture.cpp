#include "portal_screen_capture.h"

#include "portal_request.h"

#include <QImageReader>
#include <QUrl>

namespace {

// The portal's own dialog waits for the user; this only ends a request a
// broken portal never answers.
constexpr auto answerTimeout = std::chrono::minutes(10);

} // namespace

QCoro::Task<ScreenCapture::Shot> PortalScreenCapture::capture(Mode mode, QScreen *)
{
    // Built before the call: GCC 12 miscompiles braced lists inside a co_await.
    const QVariantList arguments{QString()};
    const QVariantMap options{{QStringLiteral("modal"), true},
                              {QStringLiteral("interactive"), mode == Mode::Region}};
    const PortalRequest::Answer answer =
        co_await PortalRequest::call(QStringLiteral("org.freedesktop.portal.Screenshot"),
                                     QStringLiteral("Screenshot"), arguments, options, answerTimeout);
    if (answer.response == PortalRequest::cancelled)
        co_return abandoned();
    if (answer.response != PortalRequest::accepted)
        co_return failed(QStringLiteral("screenshot portal: ") + answer.error);

    const QUrl uri(answer.results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile())
        co_return failed(QStringLiteral("the screenshot portal gave no file"));
    QImageReader reader(uri.toLocalFile());
    QImage image = reader.read();
    if (image.isNull())
        co_return failed(QStringLiteral("the screenshot portal's file could not be read: ") +
                         reader.errorString());
    co_return taken(std::move(image));
}
