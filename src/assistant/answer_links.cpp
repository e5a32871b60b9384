/*
 * Decides whether a link from an answer may open. refusal and open both parse the link once and
 * run the same checks on that parsed address, so the logged reason matches what is opened. open
 * logs both outcomes and returns false on refusal.
 */
#include "answer_links.h"

#include "assistant_log.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The decision is taken on the parsed address, the very one that is then opened.
QString refusalFor(const QUrl &url)
{
    if (url.isEmpty())
        return QStringLiteral("the link is empty");
    if (!url.isValid())
        return QStringLiteral("not a valid address");
    if (url.isRelative())
        return QStringLiteral("a relative link leads nowhere outside the answer");
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (scheme == u"http" || scheme == u"https")
        return url.host().isEmpty() ? QStringLiteral("a web address without a host") : QString();
    if (scheme == u"mailto")
        return url.path().isEmpty() ? QStringLiteral("a mail link without an address") : QString();
    return QStringLiteral("links with the scheme \"%1\" do not open; only http, https and mailto do")
        .arg(scheme);
}

} // namespace

QString AnswerLinks::refusal(const QString &link)
{
    return refusalFor(QUrl(link));
}

bool AnswerLinks::open(const QString &link)
{
    const QUrl url(link);
    if (const QString why = refusalFor(url); !why.isEmpty()) {
        PAWLET_LOG(lcAssistant) << QStringLiteral("Link not opened: %1: %2").arg(link, why);
        return false;
    }
    PAWLET_LOG(lcAssistant) << QStringLiteral("Opening link: %1").arg(link);
    // Only an allowed link reaches here, and the result is whatever the desktop opener reports.
    return QDesktopServices::openUrl(url);
}
