/*
 * Builds the chat's failure texts. Each is a fixed sentence that begins "[ERROR] ", with any model
 * name, address, status or server message inserted as a plain argument. forServerAddress and
 * forOutcome choose among them. The first decides by whether OpenAiEndpoint accepts the typed
 * address. The second checks an HttpOutcome in a fixed order: a key refusal first, then status
 * 429, then a timeout. Everything else reads as an unreachable service.
 */
#include "ai_error_text.h"

#include "gemini_refusal.h"
#include "openai_endpoint.h"
#include "sse_parser.h"

QString AiErrorText::noApiKey()
{
    return QStringLiteral("[ERROR] No API key set. Please add your Gemini API key in Settings.");
}

QString AiErrorText::invalidApiKey()
{
    return QStringLiteral("[ERROR] Invalid API key. Please check your key in Settings.");
}

QString AiErrorText::unusableApiKey()
{
    return QStringLiteral(
        "[ERROR] The saved API key contains characters an API key cannot have. Please enter your "
        "key again in Settings.");
}

QString AiErrorText::rateLimited()
{
    return QStringLiteral("[ERROR] Rate limit reached. Please wait a moment and try again.");
}

QString AiErrorText::timedOut()
{
    return QStringLiteral("[ERROR] Request timed out. Please check your connection.");
}

QString AiErrorText::unreachable()
{
    return QStringLiteral("[ERROR] Could not reach AI service. Please try again.");
}

QString AiErrorText::somethingWentWrong()
{
    return QStringLiteral("[ERROR] Something went wrong. Please try again.");
}

QString AiErrorText::eventTooLarge()
{
    // Integer division gives whole megabytes: a limit of 3,145,728 bytes reads "3", and any
    // remainder is dropped.
    return QStringLiteral(
               "[ERROR] The AI service sent a message too large to read (over %1 MB). Please try again.")
        .arg(SseParser::maxEventBytes / (1024 * 1024));
}

QString AiErrorText::noAnswer(const QString &finishReason, const QString &blockReason)
{
    // The block reason wins: with block reason "SAFETY" and finish reason "STOP" the text says
    // "(blocked: SAFETY)" and leaves out the finish reason.
    if (!blockReason.isEmpty())
        return QStringLiteral("[ERROR] The AI returned no answer (blocked: %1).").arg(blockReason);
    if (!finishReason.isEmpty())
        return QStringLiteral("[ERROR] The AI returned no answer (finish reason: %1).").arg(finishReason);
    return QStringLiteral("[ERROR] The AI returned no answer.");
}

QString AiErrorText::modelUnavailable(const QString &model)
{
    return QStringLiteral("[ERROR] The model \"%1\" is not available on this server.").arg(model);
}

QString AiErrorText::noServerAddress()
{
    return QStringLiteral("[ERROR] No server address set. Please add your server's address in Settings.");
}

QString AiErrorText::badServerAddress(const QString &typed)
{
    return QStringLiteral(
               "[ERROR] \"%1\" is not an http:// or https:// address. Please check the server address in "
               "Settings.")
        .arg(typed);
}

std::optional<QString> AiErrorText::forServerAddress(const QString &typed)
{
    // An address the endpoint can turn into a base URL needs no error text.
    if (!OpenAiEndpoint::baseUrl(typed).isEmpty())
        return std::nullopt;
    return typed.trimmed().isEmpty() ? noServerAddress() : badServerAddress(typed.trimmed());
}

QString AiErrorText::noModelChosen()
{
    return QStringLiteral("[ERROR] No model chosen. Please pick one in Settings.");
}

QString AiErrorText::keyNeedsEncryption()
{
    return QStringLiteral(
        "[ERROR] Pawlet sends an API key only over https:// or to this computer. Please use an https:// "
        "address, or remove the key in Settings.");
}

QString AiErrorText::serverWantsKey()
{
    return QStringLiteral("[ERROR] This server needs an API key. Please add it in Settings.");
}

QString AiErrorText::noChatAtAddress()
{
    return QStringLiteral(
        "[ERROR] No chat service answers at this address. Please check the server address in Settings "
        "(it usually ends in /v1).");
}

QString AiErrorText::serverRefused(int status, const QString &message)
{
    // With no server message the colon is dropped: status 502 gives "The server refused the
    // request (502). Please try again."
    if (message.isEmpty())
        return QStringLiteral("[ERROR] The server refused the request (%1). Please try again.").arg(status);
    return QStringLiteral("[ERROR] The server refused the request (%1): %2").arg(status).arg(message);
}

QString AiErrorText::serverError(const QString &message)
{
    // An empty message falls back to a generic sentence, so the text never ends in a bare colon.
    if (message.isEmpty())
        return QStringLiteral("[ERROR] The server reported an error. Please try again.");
    return QStringLiteral("[ERROR] The server reported an error: %1").arg(message);
}

QString AiErrorText::notAnEventStream()
{
    return QStringLiteral(
        "[ERROR] The server did not answer as an OpenAI-compatible chat server. Please check the server "
        "address in Settings.");
}

QString AiErrorText::forOutcome(const HttpOutcome &outcome)
{
    using Kind = HttpOutcome::Kind;
    // This comes first so that a 400 whose body rejects the key reads as an invalid key rather
    // than as an unreachable service.
    if (GeminiRefusal::rejectsKey(outcome))
        return invalidApiKey();
    // A 429 is also a bad status; checking it before the fallback makes it read as the rate limit.
    if (outcome.kind == Kind::BadStatus && outcome.status == 429)
        return rateLimited();
    if (outcome.kind == Kind::TimedOut)
        return timedOut();
    // Transport errors and every other bad status, 500 included, end here.
    return unreachable();
}
