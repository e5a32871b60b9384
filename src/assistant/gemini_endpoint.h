#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Where Pawlet's requests to the Gemini API go and how they carry the key.
namespace GeminiEndpoint {

inline constexpr const char *modelId = "gemini-2.5-flash";
inline constexpr const char *defaultBaseUrl = "https://generativelanguage.googleapis.com";
// Replaces scheme, host and port of every request (a company proxy, a test server).
inline constexpr const char *baseUrlVariable = "PAWLET_GEMINI_BASE_URL";

// The default host, or the scheme, host and port of PAWLET_GEMINI_BASE_URL. An
// unusable value gives an empty URL (the request then fails as unreachable)
// rather than sending the key somewhere the user did not choose.
QUrl baseUrl();

// The streamed chat: POST …:streamGenerateContent?alt=sse.
QNetworkRequest chatRequest(const QString &apiKey);
// The connection test: POST …:generateContent.
QNetworkRequest pingRequest(const QString &apiKey);

} // namespace GeminiEndpoint
