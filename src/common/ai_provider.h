#pragma once

#include <QString>

// Who answers the chat: Google's Gemini API, or any server that speaks OpenAI's
// chat-completions API (Ollama, llama.cpp's llama-server, LM Studio, vLLM,
// OpenRouter, OpenAI…). Each keeps its own key in the keyring.
enum class AiProvider
{
    Gemini,
    OpenAiCompatible,
};

namespace AiProviders {

// As stored in the configuration row; anything else reads as Gemini, the default.
inline QString storedName(AiProvider provider)
{
    return provider == AiProvider::OpenAiCompatible ? QStringLiteral("openai_compatible")
                                                    : QStringLiteral("gemini");
}

inline AiProvider fromStoredName(const QString &name)
{
    return name == QLatin1String("openai_compatible") ? AiProvider::OpenAiCompatible : AiProvider::Gemini;
}

} // namespace AiProviders
