#include "ai_error_text.h"

QString AiErrorText::noApiKey()
{
    return QStringLiteral("[ERROR] No API key set. Please add your Gemini API key in Settings.");
}

QString AiErrorText::invalidApiKey()
{
    return QStringLiteral("[ERROR] Invalid API key. Please check your key in Settings.");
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

QString AiErrorText::forOutcome(const HttpOutcome &outcome)
{
    using Kind = HttpOutcome::Kind;
    if (outcome.kind == Kind::BadStatus && (outcome.status == 401 || outcome.status == 403))
        return invalidApiKey();
    if (outcome.kind == Kind::BadStatus && outcome.status == 429)
        return rateLimited();
    if (outcome.kind == Kind::TimedOut)
        return timedOut();
    return unreachable();
}
