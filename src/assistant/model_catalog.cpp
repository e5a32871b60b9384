/*
 * Fetches the models a provider offers and returns them as a sorted list without duplicates, or as
 * an error a user can read. list() picks one of two paths. The Gemini path follows nextPageToken
 * over at most mostGeminiPages pages. The OpenAI-compatible path makes one GET to {base}/models.
 * Both paths read the key through RequestKey first and make no request when it cannot be used.
 * Each body is parsed by geminiChatModels() or serverModels(), and every error text loses its
 * "[ERROR] " mark before it reaches ModelListing.error.
 */
#include "model_catalog.h"

#include "ai_error_text.h"
#include "gemini_endpoint.h"
#include "openai_endpoint.h"
#include "openai_refusal.h"
#include "request_key.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Gemini lists a few dozen models per page; more pages than this is a server going round in circles.
constexpr int mostGeminiPages = 20;

// Used by both paths when an answer parses but is not the JSON shape expected.
QString notAList()
{
    return QStringLiteral("The answer was not a list of models. Please check the server address.");
}

QString withoutErrorMark(const QString &text)
{
    // 8 is the length of the mark, so "[ERROR] Bad key" becomes "Bad key"; any other text passes
    // through unchanged.
    return text.startsWith(QLatin1String("[ERROR] ")) ? text.mid(8) : text;
}

// "gemma3:4b" before "gemma3:12b", and case aside: runs of digits compare as
// numbers. Done here, as the system's collator may not (a C locale has no numeric mode).
bool readsBefore(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i, startB = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            const QStringView numberA = a.sliced(startA, i - startA), numberB = b.sliced(startB, j - startB);
            // When digit runs differ in length, the shorter one is the smaller number, so "4"
            // comes before "12". Leading zeros count as length, so "07" comes after "8". Runs of
            // equal length compare digit by digit.
            const int byValue = numberA.size() != numberB.size() ? (numberA.size() < numberB.size() ? -1 : 1)
                                                                 : numberA.compare(numberB);
            if (byValue != 0)
                return byValue < 0;
            // Both numbers are equal, and i and j already point past their runs, so the loop goes
            // on from the next characters.
            continue;
        }
        // One character from each side, compared without regard to case, so "Llama" and "llama"
        // tie here and reach the final checks.
        const int byLetter = a.sliced(i, 1).compare(b.sliced(j, 1), Qt::CaseInsensitive);
        if (byLetter != 0)
            return byLetter < 0;
        ++i;
        ++j;
    }
    // Whichever side has fewer characters left comes first: "gemma3" sorts before "gemma3:4b".
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // This last tiebreak compares code units, so names that differ only in case still get a strict
    // order and the sort stays well defined.
    return a < b;
}

void sortForPeople(QStringList &models)
{
    std::sort(models.begin(), models.end(),
              [](const QString &a, const QString &b) { return readsBefore(a, b); });
    // std::unique drops only adjacent exact duplicates, and the sort has placed them side by side,
    // so a model that appears on two Gemini pages is kept once.
    models.erase(std::unique(models.begin(), models.end()), models.end());
}

QCoro::Task<HttpOutcome> fetch(QNetworkRequest request, std::chrono::milliseconds timeout)
{
    // The exchange lives only for this call; largestList bounds how much of the body it gathers.
    HttpExchange exchange(std::move(request), timeout);
    co_return co_await exchange.gatheredOutcome(ModelCatalog::largestList);
}

ModelListing failedWith(const QString &error)
{
    ModelListing listing;
    listing.error = withoutErrorMark(error);
    return listing;
}

QCoro::Task<ModelListing> geminiList(std::chrono::milliseconds timeout)
{
    const RequestKey key = co_await RequestKey::gemini();
    if (!key.usable())
        co_return failedWith(key.failure());
    ModelListing listing;
    // Once the Gemini key is usable it always goes with the request; on the server path a key is
    // optional.
    listing.sentKey = true;
    QString pageToken;
    // Paging stops after mostGeminiPages pages, when no token comes back, or when the server
    // returns the token it was just given, which would fetch the same page again.
    for (int page = 0; page < mostGeminiPages; ++page) {
        const HttpOutcome outcome =
            co_await fetch(GeminiEndpoint::modelsRequest(*key.value, pageToken), timeout);
        if (outcome.kind != HttpOutcome::Kind::Success) {
            listing.error = withoutErrorMark(AiErrorText::forOutcome(outcome));
            // Models from earlier pages stay in listing.models, but the non-empty error marks the
            // listing as failed.
            listing.refusal = outcome;
            co_return listing;
        }
        QString next;
        const auto models = ModelCatalog::geminiChatModels(outcome.body, &next);
        // failedWith() builds a fresh listing, so a malformed page discards everything gathered so
        // far, sentKey included.
        if (!models)
            co_return failedWith(notAList());
        listing.models += *models;
        if (next.isEmpty() || next == pageToken)
            break;
        pageToken = next;
    }
    // Sorting only after the last page lets duplicates that span pages merge.
    sortForPeople(listing.models);
    co_return listing;
}

QCoro::Task<ModelListing> serverList(QString serverUrl, std::chrono::milliseconds timeout)
{
    // An address that AiErrorText rejects ends the listing here, before any key is read or any
    // request is made.
    if (const std::optional<QString> problem = AiErrorText::forServerAddress(serverUrl))
        co_return failedWith(*problem);
    const QUrl base = OpenAiEndpoint::baseUrl(serverUrl);
    const RequestKey key = co_await RequestKey::server(base);
    if (!key.usable())
        co_return failedWith(key.failure());
    ModelListing listing;
    // With no key value the request has no Authorization header, and the error text then treats a
    // refusal as a missing key, not a wrong one.
    listing.sentKey = key.value.has_value();
    const HttpOutcome outcome = co_await fetch(OpenAiEndpoint::modelsRequest(base, key.value), timeout);
    if (outcome.kind != HttpOutcome::Kind::Success) {
        // The model name is empty because a listing is not about any one model.
        listing.error = withoutErrorMark(OpenAiRefusal::errorText(outcome, QString(), listing.sentKey));
        listing.refusal = outcome;
        co_return listing;
    }
    const auto models = ModelCatalog::serverModels(outcome.body);
    if (!models)
        co_return failedWith(notAList());
    listing.models = *models;
    sortForPeople(listing.models);
    co_return listing;
}

} // namespace

// Any provider other than OpenAiCompatible takes the Gemini path, and only the server path reads
// setup.serverUrl.
QCoro::Task<ModelListing> ModelCatalog::list(AiSetup setup, std::chrono::milliseconds timeout)
{
    if (setup.provider == AiProvider::OpenAiCompatible)
        co_return co_await serverList(setup.serverUrl, timeout);
    co_return co_await geminiList(timeout);
}

std::optional<QStringList> ModelCatalog::geminiChatModels(QByteArrayView json, QString *nextPageToken)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    QStringList models;
    // A missing or non-array "models" member gives an empty list rather than nothing; only broken
    // JSON or a root that is not an object fails.
    for (const QJsonValue &entry : root.value(QLatin1String("models")).toArray()) {
        const QJsonObject model = entry.toObject();
        const QJsonArray methods = model.value(QLatin1String("supportedGenerationMethods")).toArray();
        // An entry that is not an object yields an empty methods array, so it is skipped here.
        if (!methods.contains(QLatin1String("streamGenerateContent")))
            continue;
        QString name = model.value(QLatin1String("name")).toString();
        // 7 is the length of the prefix, so "models/gemini-pro" becomes "gemini-pro".
        if (name.startsWith(QLatin1String("models/")))
            name = name.mid(7);
        // Only names a request path can carry as they are.
        if (GeminiEndpoint::isModelId(name))
            models.append(name);
    }
    // The token is written whenever a pointer is given, as an empty string when the member is
    // absent, and that empty string ends paging in geminiList().
    if (nextPageToken)
        *nextPageToken = root.value(QLatin1String("nextPageToken")).toString();
    return models;
}

std::optional<QStringList> ModelCatalog::serverModels(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue data = document.object().value(QLatin1String("data"));
    // Unlike the Gemini reader, a missing "data" array here counts as a failure.
    if (!data.isArray())
        return std::nullopt;
    QStringList models;
    for (const QJsonValue &entry : data.toArray()) {
        // Entries without a string id, or whose id is only spaces, are dropped; order and
        // duplicates are left for sortForPeople().
        const QString id = entry.toObject().value(QLatin1String("id")).toString().trimmed();
        if (!id.isEmpty())
            models.append(id);
    }
    return models;
}
