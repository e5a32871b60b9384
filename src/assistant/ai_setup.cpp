#include "ai_setup.h"

#include "ai_request.h"
#include "config_store.h"
#include "gemini_endpoint.h"
#include "storage.h"
#include "store_error.h"

AiSetup AiSetup::of(const PetConfig &config)
{
    const bool gemini = config.aiProvider == AiProvider::Gemini;
    return AiSetup{config.aiProvider, gemini ? config.geminiModel : config.serverModel, config.serverUrl};
}

AiSetup AiSetup::chosen()
{
    // A process without a store (a tool, a test of the clients alone) chats with the defaults.
    if (!Storage::isOpen())
        return {};
    try {
        return of(ConfigStore().get());
    } catch (const StoreError &error) {
        throw AiRequestError(error.message());
    }
}

QString AiSetup::requestModel() const
{
    const QString trimmed = model.trimmed();
    if (trimmed.isEmpty() && provider == AiProvider::Gemini)
        return QLatin1String(GeminiEndpoint::defaultModel);
    return trimmed;
}
