#pragma once

#include "http_exchange.h"

#include <QString>

// The chat's failure texts. Each reaches the user as the pet's answer, so it is
// a plain piece that begins "[ERROR] ".
namespace AiErrorText {

QString noApiKey();
QString invalidApiKey();
QString rateLimited();
QString timedOut();
QString unreachable();
QString somethingWentWrong();

// The text for an exchange that did not succeed. The status decides before the kind of
// failure, so a 429 reads as the rate limit even though it is also a bad status.
QString forOutcome(const HttpOutcome &outcome);

} // namespace AiErrorText
