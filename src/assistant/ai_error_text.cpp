#include "ai_error_text.h"

#include "gemini_refusal.h"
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
    return QStringLiteral(
               "[ERROR] The AI service sent a message too large to read (over %1 MB). Please try again.")
        .arg(SseParser::maxEventBytes / (1024 * 1024));
}

QString AiErrorText::noAnswer(const QString &finishReason, const QString &blockReason)
{
    if (!blockReason.isEmpty())
        return QStringLiteral("[ERROR] The AI returned no answer (blocked: %1).").arg(blockReason);
    if (!finishReason.isEmpty())
        return QStringLiteral("[ERROR] The AI returned no answer (finish reason: %1).").arg(finishReason);
    return QStringLiteral("[ERROR] The AI returned no answer.");
}

QString AiErrorText::forOutcome(const HttpOutcome &outcome)
{
    using Kind = HttpOutcome::Kind;
    if (GeminiRefusal::rejectsKey(outcome))
        return invalidApiKey();
    if (outcome.kind == Kind::BadStatus && outcome.status == 429)
        return rateLimited();
    if (outcome.kind == Kind::TimedOut)
        return timedOut();
    return unreachable();
}
