/*
 * Backs the settings switch. show changes the displayed value and signals only on a real change,
 * and load fills the switch from the store. setLaunchOnStartup moves the switch first and then
 * hands the work to LaunchAtStartup.
 */
#include "launch_section_state.h"

#include "config_store.h"
#include "launch_at_startup.h"
#include "store_error.h"

LaunchSectionState::LaunchSectionState(QObject *parent) : QObject(parent) {}

void LaunchSectionState::show(bool enabled)
{
    if (enabled == m_launchOnStartup)
        return;
    m_launchOnStartup = enabled;
    emit launchOnStartupChanged();
}

void LaunchSectionState::load()
{
    try {
        show(ConfigStore().get().launchOnStartup);
    } catch (const StoreError &) {
        // The switch stays off; nothing was changed.
    }
}

void LaunchSectionState::setLaunchOnStartup(bool enabled)
{
    show(enabled);
    StartupEntry::Failure failure;
    try {
        failure = LaunchAtStartup::setLaunchOnStartup(enabled);
    } catch (const StoreError &error) {
        // The flag was not stored, so the switch goes to the opposite of the requested value.
        // Because show compares against the value set just above, this always emits
        // launchOnStartupChanged.
        show(!enabled);
        emit errorOccurred(tr("Pawlet could not save this setting: %1").arg(error.message()));
        return;
    }
    if (failure)
        emit errorOccurred(
            enabled
                ? tr("Pawlet could not add itself to the programs started at log-in: %1").arg(*failure)
                : tr("Pawlet could not remove itself from the programs started at log-in: %1").arg(*failure));
}
