#include "gemini_endpoint.h"

#include "assistant_log.h"
#include "secure_key_storage.h"

#include <QUrlQuery>
#include <algorithm>

namespace {

QNetworkRequest keyedRequest(const QString &path, const QString &query, const QString &apiKey)
{
    QUrl url = GeminiEndpoint::baseUrl();
    if (!url.isEmpty()) {
        url.setPath(path);
        url.setQuery(query);
    }
    QNetworkRequest request(url);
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

QNetworkRequest jsonPost(const QString &model, const QString &method, const QString &query,
                         const QString &apiKey)
{
    Q_ASSERT(GeminiEndpoint::isModelId(model));
    QNetworkRequest request =
        keyedRequest(QStringLiteral("/v1beta/models/%1:%2").arg(model, method), query, apiKey);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    return request;
}

} // namespace

bool GeminiEndpoint::isModelId(QStringView model)
{
    return !model.isEmpty() && model.size() <= 128 && std::all_of(model.begin(), model.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'.' || c == u'_' || c == u'-';
    });
}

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

QNetworkRequest GeminiEndpoint::chatRequest(const QString &apiKey, const QString &model)
{
    return jsonPost(model, QStringLiteral("streamGenerateContent"), QStringLiteral("alt=sse"), apiKey);
}

QNetworkRequest GeminiEndpoint::pingRequest(const QString &apiKey, const QString &model)
{
    return jsonPost(model, QStringLiteral("generateContent"), QString(), apiKey);
}

QNetworkRequest GeminiEndpoint::modelsRequest(const QString &apiKey, const QString &pageToken)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
    if (!pageToken.isEmpty())
        query.addQueryItem(QStringLiteral("pageToken"),
                           QString::fromLatin1(QUrl::toPercentEncoding(pageToken)));
    return keyedRequest(QStringLiteral("/v1beta/models"), query.toString(QUrl::FullyEncoded), apiKey);
}
