/*
 * Keeps the non-secret flags in the system keyring, with the settingsFlags table as the fallback.
 * read prefers a local copy, pushes it to the keyring and deletes it only once the keyring took
 * it; write tries the keyring first and keeps the value locally only when that fails. Local store
 * errors are logged and read as "no copy", so a broken store never blocks the keyring.
 */
#include "settings_flags.h"

#include "config_log.h"
#include "flag_store.h"
#include "store_error.h"

#include <QCoreApplication>

namespace {

// A store failure is logged and counts as having no local copy, leaving the keyring's answer.
std::optional<QString> keptLocally(const QString &entry)
{
    try {
        return FlagStore().get(entry);
    } catch (const StoreError &error) {
        PAWLET_WARN(lcConfig) << error.message();
        return std::nullopt;
    }
}

void forgetLocalCopy(const QString &entry)
{
    try {
        FlagStore().remove(entry);
    } catch (const StoreError &error) {
        PAWLET_WARN(lcConfig) << error.message();
    }
}

QCoro::Task<KeyringResult<std::optional<QString>>> read(QString entry, FlagKeyring keyring)
{
    const std::optional<QString> local = keptLocally(entry);
    // With nothing kept locally the keyring's answer is passed on unchanged, an absent entry
    // included.
    if (!local)
        co_return co_await keyring.read(entry);
    // Kept here while no keyring answered, and newer than anything the keyring holds.
    const KeyringWrite moved = co_await keyring.write(entry, *local);
    // On failure the local copy stays for the next read; the caller still gets the local value,
    // with the keyring's error.
    if (!moved.failed()) {
        forgetLocalCopy(entry);
        PAWLET_LOG(lcConfig)
            << QStringLiteral("%1 moved from Pawlet's own store to the system keyring").arg(entry);
    }
    co_return KeyringResult<std::optional<QString>>{local, moved.error};
}

QCoro::Task<KeyringWrite> write(QString entry, QString value, FlagKeyring keyring)
{
    const KeyringWrite written = co_await keyring.write(entry, value);
    if (!written.failed()) {
        // An older local copy would otherwise win over this value on the next read.
        forgetLocalCopy(entry);
        co_return written;
    }
    // The keyring refused the value: keep it locally, and report success so the caller does not
    // treat the setting as lost.
    try {
        FlagStore().put(entry, value);
    } catch (const StoreError &error) {
        // Both failed: the error joins the keyring's message and the store's, and keeps whether
        // the keyring was unusable.
        co_return KeyringWrite{QCoreApplication::translate(
                                   "SettingsFlags", "%1; Pawlet's own store could not keep it either: %2")
                                   .arg(written.error, error.message()),
                               written.keyringUnusable};
    }
    PAWLET_WARN(lcConfig) << written.error +
                                 QStringLiteral("; %1 is kept in Pawlet's own store instead").arg(entry);
    co_return KeyringWrite{};
}

const QString trueText = QStringLiteral("true");
const QString falseText = QStringLiteral("false");

} // namespace

QCoro::Task<KeyringResult<bool>> SettingsFlags::isDarkMode(FlagKeyring keyring)
{
    const auto stored = co_await read(QLatin1String(SecureKeyStorage::darkModeEntry), std::move(keyring));
    // An absent value is not "false", so an unset flag reads as dark.
    co_return KeyringResult<bool>{stored.value != falseText, stored.error};
}

QCoro::Task<KeyringWrite> SettingsFlags::setDarkMode(bool dark, FlagKeyring keyring)
{
    co_return co_await write(QLatin1String(SecureKeyStorage::darkModeEntry), dark ? trueText : falseText,
                             std::move(keyring));
}

QCoro::Task<KeyringResult<bool>> SettingsFlags::hasCompletedOnboarding(FlagKeyring keyring)
{
    const auto stored = co_await read(QLatin1String(SecureKeyStorage::onboardingEntry), std::move(keyring));
    // An absent value is not "true", so an unset flag reads as not completed.
    co_return KeyringResult<bool>{stored.value == trueText, stored.error};
}

QCoro::Task<KeyringWrite> SettingsFlags::completeOnboarding(FlagKeyring keyring)
{
    co_return co_await write(QLatin1String(SecureKeyStorage::onboardingEntry), trueText, std::move(keyring));
}
