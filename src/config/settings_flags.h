#pragma once

#include "secure_key_storage.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

// The keyring as the flags reach it: the system keyring unless a test says otherwise.
struct FlagKeyring
{
    std::function<QCoro::Task<KeyringResult<std::optional<QString>>>(QString entry)> read =
        SecureKeyStorage::read;
    std::function<QCoro::Task<KeyringWrite>(QString entry, QString value)> write = SecureKeyStorage::write;
};

// The two settings that are no secret: dark mode, and that the introduction is
// done. They belong in the system keyring beside the API key, but unlike the key
// they must not be lost when no keyring can be used (none on the bus, a locked
// collection, access denied): then they are kept in the local store, and the next
// read moves them back to the keyring once it answers, removing the local copy
// only after the keyring took the value. A keyring that answers without the entry
// is simply "not set", never a reason to look elsewhere.
//
// Reads give the best value known; their `error` says the keyring could not be
// used. Writes fail only when neither the keyring nor the local store took the
// value. They use the calling thread's store connection (the UI thread's).
namespace SettingsFlags {

// Dark unless the stored text is exactly "false".
QCoro::Task<KeyringResult<bool>> isDarkMode(FlagKeyring keyring = {});
QCoro::Task<KeyringWrite> setDarkMode(bool dark, FlagKeyring keyring = {});
// Completed only when the stored text is exactly "true".
QCoro::Task<KeyringResult<bool>> hasCompletedOnboarding(FlagKeyring keyring = {});
QCoro::Task<KeyringWrite> completeOnboarding(FlagKeyring keyring = {});

} // namespace SettingsFlags
