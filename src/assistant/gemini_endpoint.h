#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Where Pawlet's requests to the Gemini API go and how they carry the key.
namespace GeminiEndpoint {

inline constexpr const char *defaultModel = "gemini-2.5-flash";
inline constexpr const char *defaultBaseUrl = "https://generativelanguage.googleapis.com";
// Replaces scheme, host and port of every request (a company proxy, a test server).
inline constexpr const char *baseUrlVariable = "PAWLET_GEMINI_BASE_URL";

// The default host, or the scheme, host and port of PAWLET_GEMINI_BASE_URL. An
// unusable value gives an empty URL (the request then fails as unreachable)
// rather than sending the key somewhere the user did not choose.
QUrl baseUrl();

// Whether `model` can stand in a request's path as it is: the letters, digits
// and ". _ -" of Gemini's model names, so a name typed by hand never reaches
// another path or the query.
bool isModelId(QStringView model);

// The streamed chat: POST …/models/{model}:streamGenerateContent?alt=sse.
QNetworkRequest chatRequest(const QString &apiKey, const QString &model);
// The connection test: POST …/models/{model}:generateContent.
QNetworkRequest pingRequest(const QString &apiKey, const QString &model);
// The model list: GET /v1beta/models, one page of it.
QNetworkRequest modelsRequest(const QString &apiKey, const QString &pageToken);

} // namespace GeminiEndpoint
