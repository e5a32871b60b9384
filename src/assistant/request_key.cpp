/*
 * Reads a provider's key from the keyring and decides whether a request may go with it: read does
 * the shared checks, and each provider adds its own.
 */
#include "request_key.h"

#include "ai_error_text.h"
#include "openai_endpoint.h"
#include "secure_key_storage.h"

namespace {

QCoro::Task<RequestKey> read(AiProvider provider)
{
    const auto stored = co_await SecureKeyStorage::getKey(provider);
    RequestKey key;
    key.keyringError = stored.error;
    // On a keyring failure nothing else is judged, so problem stays empty and failure() gives the
    // keyring's message.
    if (stored.failed())
        co_return key;
    if (stored.value && !stored.value->isEmpty())
        key.value = *stored.value;
    if (key.value && !SecureKeyStorage::isUsableApiKey(*key.value))
        key.problem = AiErrorText::unusableApiKey();
    co_return key;
}

} // namespace

QCoro::Task<RequestKey> RequestKey::gemini()
{
    RequestKey key = co_await read(AiProvider::Gemini);
    if (key.keyringError.isEmpty() && !key.value)
        key.problem = AiErrorText::noApiKey();
    co_return key;
}

QCoro::Task<RequestKey> RequestKey::server(QUrl base)
{
    RequestKey key = co_await read(AiProvider::OpenAiCompatible);
    // A key already found unusable keeps that problem; having no key at all is fine for a server.
    if (key.value && !key.problem && !OpenAiEndpoint::mayCarryKey(base))
        key.problem = AiErrorText::keyNeedsEncryption();
    co_return key;
}
