#pragma once

#include "http_exchange.h"

#include <QByteArrayView>
#include <QString>

// What a refusal of an OpenAI-compatible server means. Servers agree on the
// statuses only roughly (an unknown model is 404 on Ollama, OpenAI and vLLM,
// 400 on others), so the error body is read too.
namespace OpenAiRefusal {

// The server's own words: error.message, error when it is a string, or a
// top-level message or detail; empty when the body says nothing readable.
// Bounded and with any known secret masked, as it is shown to the user.
QString messageOf(QByteArrayView body);

// Whether those words say the model is unknown ("model \"x\" not found",
// "The model `x` does not exist", code model_not_found…).
bool saysModelMissing(QByteArrayView body);

// Whether the server refused the request for the tools it offers the model:
// Ollama for a model without tool support ("… does not support tools", 400),
// llama.cpp's server without --jinja ("tools param requires --jinja flag",
// 500), vLLM without a tool parser (400).
bool refusesTools(const HttpOutcome &outcome);

// The chat's "[ERROR] " text for an exchange that did not succeed, naming
// `model` when it is the model the server lacks. `sentKey`: whether a key went
// with the request (a 401 then means a wrong key, else a missing one).
QString errorText(const HttpOutcome &outcome, const QString &model, bool sentKey);

} // namespace OpenAiRefusal
