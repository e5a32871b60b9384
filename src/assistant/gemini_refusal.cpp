/*
 * Classifies a refused Gemini request from its HttpOutcome: either a key the service rejected or a
 * model that takes no tools or system instruction. Only BadStatus outcomes count. A JSON body is
 * read through QJsonDocument, where an invalid body or a missing or mistyped member gives an empty
 * object, array or string, so such bodies answer false.
 */
#include "gemini_refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

bool GeminiRefusal::bodySaysKeyInvalid(QByteArrayView body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
    const QJsonArray details =
        document.object().value(QLatin1String("error")).toObject().value(QLatin1String("details")).toArray();
    return std::any_of(details.begin(), details.end(), [](const QJsonValue &detail) {
        return detail.toObject().value(QLatin1String("reason")).toString() ==
               QLatin1String("API_KEY_INVALID");
    });
}

bool GeminiRefusal::refusesTools(const HttpOutcome &outcome)
{
    // The 400 check means any other status or kind answers false before the body is parsed at all.
    if (outcome.kind != HttpOutcome::Kind::BadStatus || outcome.status != 400)
        return false;
    const QString message = QJsonDocument::fromJson(outcome.body)
                                .object()
                                .value(QLatin1String("error"))
                                .toObject()
                                .value(QLatin1String("message"))
                                .toString();
    return message.contains(QLatin1String("function calling"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("tool"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("instruction"), Qt::CaseInsensitive);
}

bool GeminiRefusal::rejectsKey(const HttpOutcome &outcome)
{
    if (outcome.kind != HttpOutcome::Kind::BadStatus)
        return false;
    // A 401 or 403 decides alone; only a 400 has its body parsed.
    return outcome.status == 401 || outcome.status == 403 ||
           (bodyMayTell(outcome.status) && bodySaysKeyInvalid(outcome.body));
}
