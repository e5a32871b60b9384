#pragma once

#include "ai_setup.h"
#include "http_exchange.h"

#include <QByteArrayView>
#include <QCoroTask>
#include <QStringList>
#include <chrono>
#include <optional>

// The models a provider offers, for the settings' Model list and the connection test.
struct ModelListing
{
    // Sorted as a person scans them, each once.
    QStringList models;
    // Why there is no list, in Pawlet's words; empty when there is one.
    QString error;
    // The request's outcome when the server itself refused or could not be reached.
    std::optional<HttpOutcome> refusal;
    // Whether a key went with the request.
    bool sentKey = false;

    bool failed() const { return !error.isEmpty(); }
};

namespace ModelCatalog {

// The longest a listing may take to begin and between its chunks.
inline constexpr std::chrono::milliseconds defaultTimeout{15'000};
// A model list (OpenRouter's runs to a few hundred models with descriptions) is never larger.
inline constexpr qsizetype largestList = 16 * 1024 * 1024;

// Gemini: GET /v1beta/models, every page, only the models that can stream a
// chat (streamGenerateContent), named without their "models/" prefix.
// OpenAI-compatible: GET {base}/models, the ids. Reads the provider's key itself.
QCoro::Task<ModelListing> list(AiSetup setup, std::chrono::milliseconds timeout = defaultTimeout);

// The readers of one answer; nothing when it is not the expected JSON.
std::optional<QStringList> geminiChatModels(QByteArrayView json, QString *nextPageToken);
std::optional<QStringList> serverModels(QByteArrayView json);

} // namespace ModelCatalog
