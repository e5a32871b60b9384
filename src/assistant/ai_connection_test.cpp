#include "ai_connection_test.h"

#include "debug_log.h"
#include "gemini_body.h"
#include "gemini_endpoint.h"
#include "gemini_refusal.h"
#include "secure_key_storage.h"

namespace {

QString orNull(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QString connectionFailed(const QString &cause)
{
    return QStringLiteral("✗ Connection failed — ") + cause;
}

} // namespace

QString AiConnectionTest::verdictFor(const HttpOutcome &outcome)
{
    using Kind = HttpOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Success:
        if (outcome.status == 200)
            return QStringLiteral("✓ Connected to %1 successfully!")
                .arg(QLatin1String(GeminiEndpoint::modelId));
        return QStringLiteral("✗ Unexpected status: %1").arg(outcome.status);
    case Kind::BadStatus:
        if (GeminiRefusal::rejectsKey(outcome))
            return QStringLiteral("✗ Invalid API key — check your Gemini key");
        // A proxy's reason phrase is shown to the user: it must not echo the key back.
        return QStringLiteral("✗ Error %1: %2")
            .arg(outcome.status)
            .arg(DebugLog::redacted(
                orNull(outcome.statusMessage.isEmpty() ? outcome.errorMessage : outcome.statusMessage)));
    case Kind::TimedOut:
    case Kind::TransportError:
        return QStringLiteral("✗ Error null: ") + DebugLog::redacted(orNull(outcome.errorMessage));
    }
    return connectionFailed(QStringLiteral("unknown outcome"));
}

QCoro::Task<QString> AiConnectionTest::run(AiConnectionTestOptions options)
{
    const auto key = co_await SecureKeyStorage::getApiKey();
    if (key.failed())
        co_return connectionFailed(key.error);
    if (!key.value || key.value->isEmpty())
        co_return QStringLiteral("✗ No API key set");
    if (!SecureKeyStorage::isUsableApiKey(*key.value))
        co_return QStringLiteral(
            "✗ The saved API key contains characters an API key cannot have — enter it again");
    HttpExchange exchange(GeminiEndpoint::pingRequest(*key.value), GeminiBody::ping(),
                          options.receiveTimeout);
    // Only a refusal's body may say something the verdict needs; a bounded read
    // of any body keeps that simple.
    do {
        co_await exchange.activity();
    } while (exchange.gatherBody());
    co_return verdictFor(exchange.outcome());
}
