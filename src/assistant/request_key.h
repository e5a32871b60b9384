#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <optional>

// A provider's key as a request may carry it, read from the keyring: the one
// place that decides whether a chat or a model list may go out with it.
struct RequestKey
{
    // The key to send; nothing when none is stored (or it is empty).
    std::optional<QString> value;
    // The keyring itself could not be read; its message.
    QString keyringError;
    // Why no request may go, as the chat's "[ERROR] " text; only when the keyring answered.
    std::optional<QString> problem;

    bool usable() const { return keyringError.isEmpty() && !problem; }
    // Why it is not usable: the keyring's message, or the problem.
    QString failure() const { return keyringError.isEmpty() ? problem.value_or(QString()) : keyringError; }

    // Gemini's: one must be stored, and it must be usable as a header value.
    static QCoro::Task<RequestKey> gemini();
    // An OpenAI-compatible server's at `base`: optional, but when there, usable
    // and going only where it may (OpenAiEndpoint::mayCarryKey).
    static QCoro::Task<RequestKey> server(QUrl base);
};
