/*
 * Runs the settings' connection test and turns every result into a one-line verdict that begins
 * with "✓" on success and "✗" otherwise. run reads the chosen setup, then takes one of two paths:
 * testGemini checks the stored key and the model id before sending one ping and judging the answer
 * with verdictFor; testServer fetches the server's model list and looks for the chosen model in
 * it. The small text helpers keep the wording shared by both paths, and failureOf passes any
 * message from the server through DebugLog::redacted before it is shown.
 */
#include "ai_connection_test.h"

#include "ai_setup.h"
#include "debug_log.h"
#include "gemini_body.h"
#include "gemini_endpoint.h"
#include "gemini_refusal.h"
#include "model_catalog.h"
#include "secure_key_storage.h"

namespace {

// An empty message reads "null", so a verdict never ends in a bare colon.
QString orNull(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QString connectionFailed(const QString &cause)
{
    return QStringLiteral("✗ Connection failed — ") + cause;
}

QString connected(const QString &model)
{
    return QStringLiteral("✓ Connected to %1 successfully!").arg(model);
}

QString modelMissing(const QString &model)
{
    return QStringLiteral("✗ The model \"%1\" is not available on this server").arg(model);
}

// What a bad status or a failed transfer says, once the key's part is told.
QString failureOf(const HttpOutcome &outcome)
{
    using Kind = HttpOutcome::Kind;
    if (outcome.kind == Kind::BadStatus)
        // A proxy's reason phrase is shown to the user: it must not echo the key back.
        return QStringLiteral("✗ Error %1: %2")
            .arg(outcome.status)
            .arg(DebugLog::redacted(
                orNull(outcome.statusMessage.isEmpty() ? outcome.errorMessage : outcome.statusMessage)));
    // Timeouts and transport failures carry no status, so the status slot reads "null": a timeout
    // gives "✗ Error null: " followed by its redacted message.
    return QStringLiteral("✗ Error null: ") + DebugLog::redacted(orNull(outcome.errorMessage));
}

QCoro::Task<QString> testGemini(QString model, AiConnectionTestOptions options)
{
    const auto key = co_await SecureKeyStorage::getApiKey();
    // The checks run cheapest first (keyring read, key present, key characters, model id), and
    // only then does a request go out.
    if (key.failed())
        co_return connectionFailed(key.error);
    if (!key.value || key.value->isEmpty())
        co_return QStringLiteral("✗ No API key set");
    if (!SecureKeyStorage::isUsableApiKey(*key.value))
        co_return QStringLiteral(
            "✗ The saved API key contains characters an API key cannot have — enter it again");
    if (!GeminiEndpoint::isModelId(model))
        co_return modelMissing(model);
    HttpExchange exchange(GeminiEndpoint::pingRequest(*key.value, model), GeminiBody::ping(),
                          options.receiveTimeout);
    // Only a refusal's body may say something the verdict needs; a bounded read
    // of any body keeps that simple.
    const HttpOutcome outcome = co_await exchange.gatheredOutcome();
    co_return AiConnectionTest::verdictFor(outcome, model);
}

QCoro::Task<QString> testServer(AiSetup setup, AiConnectionTestOptions options)
{
    const ModelListing listing = co_await ModelCatalog::list(setup, options.receiveTimeout);
    const QString model = setup.requestModel();
    // A 401 or 403 on the listing reads by whether a key was sent: with one, the key is wrong;
    // without one, the server wants one. Any other refusal gets the generic error text.
    if (listing.refusal) {
        const HttpOutcome &outcome = *listing.refusal;
        if (outcome.kind == HttpOutcome::Kind::BadStatus && (outcome.status == 401 || outcome.status == 403))
            co_return listing.sentKey ? QStringLiteral("✗ Invalid API key — check the server's key")
                                      : QStringLiteral("✗ This server needs an API key");
        co_return failureOf(outcome);
    }
    // Reached only without a refusal, so this is a failure of the listing itself, such as an
    // unreachable server or an unreadable reply.
    if (listing.failed())
        co_return QStringLiteral("✗ ") + listing.error;
    // The choice is checked only after the list came back, so a server that cannot be reached is
    // reported before a missing model.
    if (model.isEmpty())
        co_return QStringLiteral("✗ No model chosen");
    if (!listing.models.contains(model))
        co_return modelMissing(model);
    co_return connected(model);
}

} // namespace

QString AiConnectionTest::verdictFor(const HttpOutcome &outcome, const QString &model)
{
    switch (outcome.kind) {
    case HttpOutcome::Kind::Success:
        // Any other success status, such as 204, is reported as unexpected rather than as
        // connected.
        if (outcome.status == 200)
            return connected(model);
        return QStringLiteral("✗ Unexpected status: %1").arg(outcome.status);
    case HttpOutcome::Kind::BadStatus:
        if (GeminiRefusal::rejectsKey(outcome))
            return QStringLiteral("✗ Invalid API key — check your Gemini key");
        // The key check comes first, so a 404 here is read as Gemini not knowing this model.
        if (outcome.status == 404)
            return modelMissing(model);
        return failureOf(outcome);
    case HttpOutcome::Kind::TimedOut:
    case HttpOutcome::Kind::TransportError:
        return failureOf(outcome);
    }
    // Reached only when the kind holds a value outside the four cases above.
    return connectionFailed(QStringLiteral("unknown outcome"));
}

QCoro::Task<QString> AiConnectionTest::run(AiConnectionTestOptions options)
{
    AiSetup setup;
    // Reading the setup throws when the store cannot be read; catching it here keeps run's rule of
    // always returning a verdict.
    try {
        setup = AiSetup::chosen();
    } catch (const AiRequestError &error) {
        co_return connectionFailed(error.message());
    }
    if (setup.provider == AiProvider::OpenAiCompatible)
        co_return co_await testServer(setup, options);
    co_return co_await testGemini(setup.requestModel(), options);
}
