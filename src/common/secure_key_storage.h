#pragma once

#include "ai_provider.h"

#include <QCoroTask>
#include <QString>
#include <optional>

// What a read of the system keyring gave. `error` is empty on success, an entry
// that is not there included (a working keyring without it: simply "not set"). It
// is set only when the keyring itself could not be used: no Secret Service on the
// bus, a locked collection whose unlock prompt was dismissed, access denied. Then
// `value` holds what an absent entry would read as, so a caller that may go on
// without the keyring (start-up) can, while one that must tell the user can.
template<class T> struct KeyringResult
{
    T value{};
    QString error;

    bool failed() const { return !error.isEmpty(); }
};

// Failure of a write; empty when it worked.
struct KeyringWrite
{
    QString error;
    // The keyring itself could not be used, as opposed to a value refused before
    // it ever reached the keyring.
    bool keyringUnusable = false;

    bool failed() const { return !error.isEmpty(); }
};

// The system keyring (Secret Service here, Credential Manager on Windows), service
// "Pawlet", one entry per key. The API key lives only here: without a keyring it
// cannot be saved, and nothing ever writes it anywhere else. The two flags that are
// no secret go through SettingsFlags (config/), which falls back to the local
// store when the keyring cannot be used.
class SecureKeyStorage
{
public:
    static constexpr const char *serviceName = "Pawlet";
    static constexpr const char *apiKeyEntry = "gemini_api_key";
    static constexpr const char *serverKeyEntry = "openai_compatible_api_key";
    static constexpr const char *darkModeEntry = "is_dark_mode";
    static constexpr const char *onboardingEntry = "has_completed_onboarding";

    // Gemini's key, the one most callers mean.
    static QCoro::Task<KeyringResult<std::optional<QString>>> getApiKey();
    // Refuses, without touching the keyring, a key that isUsableApiKey() rejects.
    static QCoro::Task<KeyringWrite> saveApiKey(QString key);
    static QCoro::Task<KeyringResult<QString>> getMaskedKey();
    // The same for the key of either provider.
    static const char *keyEntry(AiProvider provider);
    static QCoro::Task<KeyringResult<std::optional<QString>>> getKey(AiProvider provider);
    static QCoro::Task<KeyringWrite> saveKey(AiProvider provider, QString key);
    static QCoro::Task<KeyringResult<QString>> getMaskedKey(AiProvider provider);
    // A local server needs no key: one that is no longer wanted is deleted, not blanked.
    static QCoro::Task<KeyringWrite> removeKey(AiProvider provider);
    // Whether a keyring answers at all; an entry it does not have still counts.
    static QCoro::Task<bool> isUsable();

    // Whether the key can travel as an HTTP header value exactly as stored: no
    // control character (which could end the header and start another) and
    // nothing beyond Latin-1 (which a header value cannot carry).
    static bool isUsableApiKey(QStringView key);

    // "Not set", "****", or "****" and the last four UTF-16 units.
    static QString maskKey(const std::optional<QString> &key);

    // Raw entry access, shared by the operations above and the settings flags.
    static QCoro::Task<KeyringResult<std::optional<QString>>> read(QString entry);
    static QCoro::Task<KeyringWrite> write(QString entry, QString value);
    static QCoro::Task<KeyringWrite> remove(QString entry);
};
