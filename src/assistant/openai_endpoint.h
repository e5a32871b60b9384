#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <optional>

// Where Pawlet's requests to an OpenAI-compatible server go and how they carry
// its key. The user types the base address, the part before /chat/completions
// (Ollama: http://localhost:11434/v1).
namespace OpenAiEndpoint {

inline constexpr const char *placeholderUrl = "http://localhost:11434/v1";

// The typed address tidied: http:// assumed when no scheme is given, the path
// kept without its trailing slash. Empty when it is not an http:// or https://
// address with a host, or carries a user name, password, query or fragment
// (which would end up in every request and in logs).
QUrl baseUrl(const QString &typed);

// localhost, 127.0.0.0/8 or ::1: this computer.
bool isLoopback(const QUrl &url);
// Plain http to another computer: the conversation travels unencrypted.
bool isUnencrypted(const QUrl &base);
// A key is sent only where no one on the way can read it: https, or this computer.
bool mayCarryKey(const QUrl &base);

// POST {base}/chat/completions, the key (if any) only as a bearer token.
QNetworkRequest chatRequest(const QUrl &base, const std::optional<QString> &key);
// GET {base}/models.
QNetworkRequest modelsRequest(const QUrl &base, const std::optional<QString> &key);

} // namespace OpenAiEndpoint
