/*
 * Keeps the system's startup entry in line with the stored launchOnStartup flag. init reads the
 * flag and applies it, while setLaunchOnStartup writes the flag and then applies it. Both go
 * through apply, which either enables the entry for executable() or removes it.
 */
#include "launch_at_startup.h"

#include "config_store.h"
#include "store_error.h"
#include "system_log.h"

#include <QCoreApplication>

QString LaunchAtStartup::executable()
{
    // An unset or empty APPIMAGE falls back to the running binary's own path.
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

StartupEntry::Failure LaunchAtStartup::apply(bool enabled)
{
    return enabled ? StartupEntry::enable(executable()) : StartupEntry::disable();
}

void LaunchAtStartup::init()
{
    bool enabled = false;
    try {
        enabled = ConfigStore().get().launchOnStartup;
    } catch (const StoreError &error) {
        // Unknown wish: the entry stays as it is.
        PAWLET_WARN(lcSystem) << error.message();
        return;
    }
    if (const StartupEntry::Failure failure = apply(enabled))
        PAWLET_WARN(lcSystem) << QStringLiteral("Launch at startup: ") + *failure;
}

StartupEntry::Failure LaunchAtStartup::setLaunchOnStartup(bool enabled)
{
    PetConfig config = ConfigStore().get();
    config.launchOnStartup = enabled;
    ConfigStore().put(config);
    return apply(enabled);
}
