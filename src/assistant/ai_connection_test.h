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

// The "Test Connection" check of the AI settings: one small request with the
// stored key, read as a one-line verdict. A verdict starting with "✓" is success.
class AiConnectionTest
{
public:
    // Never fails: every outcome, keyring trouble included, is a verdict.
    static QCoro::Task<QString> run(AiConnectionTestOptions options = {});

    static bool isSuccess(const QString &verdict) { return verdict.startsWith(QChar(u'✓')); }

    static QString verdictFor(const HttpOutcome &outcome);
};
