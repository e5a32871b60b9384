#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// What a read of the system keyring gave. `error` is empty on success; on failure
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

    bool failed() const { return !error.isEmpty(); }
};

// The API key and two flags, kept in the system keyring (Secret Service here,
// Credential Manager on Windows) under the service "Pawlet", one entry per key.
// Nothing is ever written anywhere else: without a keyring the operations fail.
class SecureKeyStorage
{
public:
    static constexpr const char *serviceName = "Pawlet";
    static constexpr const char *apiKeyEntry = "gemini_api_key";
    static constexpr const char *darkModeEntry = "is_dark_mode";
    static constexpr const char *onboardingEntry = "has_completed_onboarding";

    static QCoro::Task<KeyringResult<std::optional<QString>>> getApiKey();
    // Refuses, without touching the keyring, a key that isUsableApiKey() rejects.
    static QCoro::Task<KeyringWrite> saveApiKey(QString key);
    static QCoro::Task<KeyringResult<QString>> getMaskedKey();
    // Dark unless the stored text is exactly "false".
    static QCoro::Task<KeyringResult<bool>> isDarkMode();
    static QCoro::Task<KeyringWrite> setDarkMode(bool dark);
    // Completed only when the stored text is exactly "true".
    static QCoro::Task<KeyringResult<bool>> hasCompletedOnboarding();
    static QCoro::Task<KeyringWrite> completeOnboarding();

    // Whether the key can travel as an HTTP header value exactly as stored: no
    // control character (which could end the header and start another) and
    // nothing beyond Latin-1 (which a header value cannot carry).
    static bool isUsableApiKey(QStringView key);

    // "Not set", "****", or "****" and the last four UTF-16 units.
    static QString maskKey(const std::optional<QString> &key);

    // Raw entry access, shared by the operations above.
    static QCoro::Task<KeyringResult<std::optional<QString>>> read(QString entry);
    static QCoro::Task<KeyringWrite> write(QString entry, QString value);
};
