#pragma once

#include "http_exchange.h"

#include <QString>
#include <optional>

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

// The chosen model is not one the server (or Gemini) offers; names it.
QString modelUnavailable(const QString &model);

// An OpenAI-compatible server's own troubles, in Pawlet's words.
QString noServerAddress();
QString badServerAddress(const QString &typed);
// One of the two above when the typed address cannot be used; nothing when it can.
std::optional<QString> forServerAddress(const QString &typed);
QString noModelChosen();
// The key would travel unencrypted to another computer, so nothing is sent.
QString keyNeedsEncryption();
// 401/403 from a server Pawlet sent no key to.
QString serverWantsKey();
// A 404 that is not about the model: nothing answers chats at that address.
QString noChatAtAddress();
// Any other refusal, with the server's own message (data, shown as plain text).
QString serverRefused(int status, const QString &message);
// An error object in the middle of the stream.
QString serverError(const QString &message);
// A 2xx answer that was no event stream (an HTML page, a plain JSON object…).
QString notAnEventStream();

// The text for an exchange that did not succeed. The status decides before the kind of
// failure, so a 429 reads as the rate limit even though it is also a bad status; a
// 400 reads as an invalid key when its body (gathered into the outcome) says so.
QString forOutcome(const HttpOutcome &outcome);

} // namespace AiErrorText
