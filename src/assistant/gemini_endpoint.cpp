#include "gemini_endpoint.h"

#include "assistant_log.h"
#include "secure_key_storage.h"

namespace {

QNetworkRequest jsonPost(const QString &method, const QString &query, const QString &apiKey)
{
    QUrl url = GeminiEndpoint::baseUrl();
    if (!url.isEmpty()) {
        url.setPath(
            QStringLiteral("/v1beta/models/%1:%2").arg(QLatin1String(GeminiEndpoint::modelId), method));
        url.setQuery(query);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    // In a header, not the query: proxies, server logs and crash reports keep URLs.
    // Callers send only keys SecureKeyStorage::isUsableApiKey() accepts, which are Latin-1 throughout.
    Q_ASSERT(SecureKeyStorage::isUsableApiKey(apiKey));
    request.setRawHeader("x-goog-api-key", apiKey.toLatin1());
    // Qt sends every header again to wherever a redirect points: followed only
    // within the same origin, so the key never reaches another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

} // namespace

QUrl GeminiEndpoint::baseUrl()
{
    const QString configured = qEnvironmentVariable(baseUrlVariable);
    if (configured.isEmpty())
        return QUrl(QLatin1String(defaultBaseUrl));
    const QUrl url(configured, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        // The value itself is not logged: a proxy address may carry a password.
        PAWLET_LOG(lcAssistant) << QStringLiteral(
                                       "%1 is not an http:// or https:// address with a host; the Gemini API "
                                       "is not contacted until it is corrected")
                                       .arg(QLatin1String(baseUrlVariable));
        return {};
    }
    QUrl base;
    base.setScheme(scheme);
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

QNetworkRequest GeminiEndpoint::chatRequest(const QString &apiKey)
{
    return jsonPost(QStringLiteral("streamGenerateContent"), QStringLiteral("alt=sse"), apiKey);
}

QNetworkRequest GeminiEndpoint::pingRequest(const QString &apiKey)
{
    return jsonPost(QStringLiteral("generateContent"), QString(), apiKey);
}
