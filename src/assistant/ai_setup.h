#pragma once

#include "ai_provider.h"

#include <QString>

struct PetConfig;

// Who answers the chat and with which model, as the settings say.
struct AiSetup
{
    AiProvider provider = AiProvider::Gemini;
    // As chosen or typed; empty for Gemini means its default model.
    QString model;
    // The OpenAI-compatible server's base address, as typed.
    QString serverUrl;

    static AiSetup of(const PetConfig &config);
    // From the store; AiRequestError when it cannot be read.
    static AiSetup chosen();

    // The model a request names: for Gemini the default when none is chosen.
    QString requestModel() const;

    bool operator==(const AiSetup &) const = default;
};
