#pragma once

#include "http_exchange.h"

#include <QByteArrayView>

// What a refusal of the Gemini API means. The service answers a wrong key with
// 400 and says so only in its JSON error body, so for that status the body is
// worth reading; every other refusal speaks through its status alone.
namespace GeminiRefusal {

inline bool bodyMayTell(int status)
{
    return status == 400;
}

// Whether the error body is JSON naming API_KEY_INVALID as the reason of one
// of error.details[].
bool bodySaysKeyInvalid(QByteArrayView body);

// 401, 403, or a 400 whose body says the key is not valid.
bool rejectsKey(const HttpOutcome &outcome);

// A 400 whose message says the model takes no tools or no system instruction,
// as the Gemma models the API also serves answer: "Function calling is not
// enabled for models/gemma-3-27b-it", "Developer instruction is not enabled for …".
bool refusesTools(const HttpOutcome &outcome);

} // namespace GeminiRefusal
