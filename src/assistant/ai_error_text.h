#pragma once

#include "http_exchange.h"

#include <QString>

// The chat's failure texts. Each reaches the user as the pet's answer, so it is
// a plain piece that begins "[ERROR] ".
namespace AiErrorText {

QString noApiKey();
QString invalidApiKey();
// The stored key holds characters a request header cannot carry, so it is never sent.
QString unusableApiKey();
QString rateLimited();
QString timedOut();
QString unreachable();
QString somethingWentWrong();
// One event of the answer was larger than SseParser::maxEventBytes.
QString eventTooLarge();
// An exchange that went well but carried no text, with the reason the service
// gave: the prompt's block reason before the candidate's finish reason; either may be empty.
QString noAnswer(const QString &finishReason, const QString &blockReason);

// The text for an exchange that did not succeed. The status decides before the kind of
// failure, so a 429 reads as the rate limit even though it is also a bad status; a
// 400 reads as an invalid key when its body (gathered into the outcome) says so.
QString forOutcome(const HttpOutcome &outcome);

} // namespace AiErrorText
