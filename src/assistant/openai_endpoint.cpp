/*
 * Turns the address a user types into a base URL and builds requests to it, deciding from the
 * scheme and host whether a key may go along. The base should come from baseUrl(), because
 * requestTo() joins paths to it as plain text. The key checks are left to callers; requestTo()
 * only asserts them through Q_ASSERT, which is active in debug builds.
 */
#include "openai_endpoint.h"

#include "secure_key_storage.h"

#include <QHostAddress>

namespace {

QNetworkRequest requestTo(const QUrl &base, const QString &path, const std::optional<QString> &key)
{
    QUrl url = base;
    // An empty base stays empty instead of becoming a URL that holds only a path.
    if (!url.isEmpty())
        url.setPath(base.path() + path);
    QNetworkRequest request(url);
    // An empty key string adds no header, just like no key at all.
    if (key && !key->isEmpty()) {
        // Callers check both: a key that can be a header value, going where it may.
        Q_ASSERT(SecureKeyStorage::isUsableApiKey(*key) && OpenAiEndpoint::mayCarryKey(base));
        request.setRawHeader("Authorization", "Bearer " + key->toLatin1());
    }
    // Qt sends every header again to wherever a redirect points: followed only
    // within the same origin, so the key never reaches another host or scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

} // namespace

QUrl OpenAiEndpoint::baseUrl(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || !url.userInfo().isEmpty() ||
        url.hasQuery() || url.hasFragment())
        return {};
    url.setScheme(scheme);
    QString path = url.path();
    // Every trailing slash is removed: "/v1//" becomes "/v1", and a bare "/" becomes empty.
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path);
    return url;
}

bool OpenAiEndpoint::isLoopback(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Only literal addresses parse; any other host name gives a null address and counts as not
    // loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool OpenAiEndpoint::isUnencrypted(const QUrl &base)
{
    // These checks compare the scheme exactly as stored, which relies on baseUrl() having
    // lowercased it.
    return base.scheme() == QLatin1String("http") && !isLoopback(base);
}

bool OpenAiEndpoint::mayCarryKey(const QUrl &base)
{
    return base.scheme() == QLatin1String("https") ||
           (base.scheme() == QLatin1String("http") && isLoopback(base));
}

QNetworkRequest OpenAiEndpoint::chatRequest(const QUrl &base, const std::optional<QString> &key)
{
    QNetworkRequest request = requestTo(base, QStringLiteral("/chat/completions"), key);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    request.setRawHeader("Accept", "text/event-stream");
    return request;
}

QNetworkRequest OpenAiEndpoint::modelsRequest(const QUrl &base, const std::optional<QString> &key)
{
    return requestTo(base, QStringLiteral("/models"), key);
}
