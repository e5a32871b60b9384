#pragma once

#include "http_exchange.h"

#include <QCoroTask>
#include <QString>
#include <chrono>

struct AiConnectionTestOptions
{
    // The answer must begin, and keep coming, within this.
    std::chrono::milliseconds receiveTimeout{15'000};
};

// The "Test Connection" check of the AI settings, read as a one-line verdict; a
// verdict starting with "✓" is success. Gemini: one small chat request with the
// stored key and the chosen model. An OpenAI-compatible server: its model list,
// which must hold the chosen model (a chat would make a local server load it).
class AiConnectionTest
{
public:
    // Never fails: every outcome, keyring trouble included, is a verdict.
    static QCoro::Task<QString> run(AiConnectionTestOptions options = {});

    static bool isSuccess(const QString &verdict) { return verdict.startsWith(QChar(u'✓')); }

    // Gemini's verdict on its answer to the small request.
    static QString verdictFor(const HttpOutcome &outcome, const QString &model);
};
