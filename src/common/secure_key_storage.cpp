#include "secure_key_storage.h"

#include "debug_log.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QTimer>
#include <algorithm>
#include <qt6keychain/keychain.h>

namespace {

const QString stars = QStringLiteral("****");

// Jobs may finish inside start() when the backend fails at once; starting from
// the event loop guarantees we are already waiting for `finished`.
QCoro::Task<void> run(QKeychain::Job *job)
{
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    co_await qCoro(job, &QKeychain::Job::finished);
}

QString describe(const QKeychain::Job &job, const char *what)
{
    return QStringLiteral("Pawlet could not %1 the system keyring: %2")
        .arg(QLatin1String(what),
             job.errorString().isEmpty() ? QStringLiteral("unknown error") : job.errorString());
}

} // namespace

QCoro::Task<KeyringResult<std::optional<QString>>> SecureKeyStorage::read(QString entry)
{
    auto *job = new QKeychain::ReadPasswordJob(QLatin1String(serviceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // a secret never goes to a plain file
    job->setKey(entry);
    co_await run(job);
    KeyringResult<std::optional<QString>> result;
    // Only EntryNotFound means the keyring answered without the entry. Every other
    // code says it could not be used: NoBackendAvailable, AccessDenied (a locked
    // collection), AccessDeniedByUser (a dismissed prompt), OtherError (libsecret's
    // answer when no Secret Service is on the bus), NotImplemented.
    if (job->error() == QKeychain::NoError)
        result.value = job->textData();
    else if (job->error() != QKeychain::EntryNotFound)
        result.error = describe(*job, "read");
    co_return result;
}

QCoro::Task<KeyringWrite> SecureKeyStorage::write(QString entry, QString value)
{
    auto *job = new QKeychain::WritePasswordJob(QLatin1String(serviceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(entry);
    job->setTextData(value);
    co_await run(job);
    KeyringWrite result;
    if (job->error() != QKeychain::NoError) {
        result.error = describe(*job, "write to");
        result.keyringUnusable = true;
    }
    co_return result;
}

QCoro::Task<KeyringWrite> SecureKeyStorage::remove(QString entry)
{
    auto *job = new QKeychain::DeletePasswordJob(QLatin1String(serviceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(entry);
    co_await run(job);
    KeyringWrite result;
    // Already gone is what was asked for.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        result.error = describe(*job, "write to");
        result.keyringUnusable = true;
    }
    co_return result;
}

const char *SecureKeyStorage::keyEntry(AiProvider provider)
{
    return provider == AiProvider::OpenAiCompatible ? serverKeyEntry : apiKeyEntry;
}

QCoro::Task<KeyringResult<std::optional<QString>>> SecureKeyStorage::getApiKey()
{
    return getKey(AiProvider::Gemini);
}

QCoro::Task<KeyringResult<std::optional<QString>>> SecureKeyStorage::getKey(AiProvider provider)
{
    auto result = co_await read(QLatin1String(keyEntry(provider)));
    if (result.value)
        DebugLog::addSecret(*result.value);
    co_return result;
}

bool SecureKeyStorage::isUsableApiKey(QStringView key)
{
    return std::all_of(key.begin(), key.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= 0x20 && unit < 0x7F) || (unit >= 0xA0 && unit <= 0xFF);
    });
}

QCoro::Task<KeyringWrite> SecureKeyStorage::saveApiKey(QString key)
{
    return saveKey(AiProvider::Gemini, std::move(key));
}

QCoro::Task<KeyringWrite> SecureKeyStorage::saveKey(AiProvider provider, QString key)
{
    DebugLog::addSecret(key);
    if (!isUsableApiKey(key))
        co_return KeyringWrite{
            QCoreApplication::translate(
                "SecureKeyStorage",
                "This key contains characters an API key cannot have (line breaks, other control "
                "characters, emoji or the like). Paste the key again."),
            false};
    co_return co_await write(QLatin1String(keyEntry(provider)), key);
}

QString SecureKeyStorage::maskKey(const std::optional<QString> &key)
{
    if (!key)
        return QCoreApplication::translate("SecureKeyStorage", "Not set");
    if (key->size() >= 4)
        return stars + key->right(4);
    return stars;
}

QCoro::Task<KeyringWrite> SecureKeyStorage::removeKey(AiProvider provider)
{
    return remove(QLatin1String(keyEntry(provider)));
}

QCoro::Task<KeyringResult<QString>> SecureKeyStorage::getMaskedKey()
{
    return getMaskedKey(AiProvider::Gemini);
}

QCoro::Task<KeyringResult<QString>> SecureKeyStorage::getMaskedKey(AiProvider provider)
{
    const auto key = co_await getKey(provider);
    co_return KeyringResult<QString>{maskKey(key.value), key.error};
}

QCoro::Task<bool> SecureKeyStorage::isUsable()
{
    // Any entry will do; this one holds no secret.
    const auto probe = co_await read(QLatin1String(onboardingEntry));
    co_return !probe.failed();
}
