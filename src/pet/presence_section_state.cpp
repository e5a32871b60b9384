/*
 * Mirrors the stored nap and full-screen settings for QML rows: componentComplete loads the
 * configuration, each setter writes one field through store, and show copies the result into the
 * three members. Availability is read from AppOwned's PetPresence, whose availabilityChanged is
 * forwarded from construction on. A failed write emits changed so bound controls reread the
 * unchanged values, then reports errorOccurred.
 */
#include "presence_section_state.h"

#include "app_owned.h"
#include "config_store.h"
#include "pet_presence.h"
#include "store_error.h"

PresenceSectionState::PresenceSectionState(QObject *parent) : QObject(parent)
{
    connect(&AppOwned<PetPresence>::get(), &PetPresence::availabilityChanged, this,
            &PresenceSectionState::availabilityChanged);
}

int PresenceSectionState::shortestNap()
{
    return PetConfig::shortestNapMinutes;
}

int PresenceSectionState::longestNap()
{
    return PetConfig::longestNapMinutes;
}

bool PresenceSectionState::napsAvailable() const
{
    return AppOwned<PetPresence>::get().napsAvailable();
}

bool PresenceSectionState::fullScreenAvailable() const
{
    return AppOwned<PetPresence>::get().fullScreenAvailable();
}

void PresenceSectionState::show(const PetConfig &config)
{
    // Equal values emit nothing, so storing the same nap minutes again does not make QML rebind.
    if (config.napWhenAway == m_napWhenAway && config.napMinutes == m_napMinutes &&
        config.hideDuringFullScreen == m_hideDuringFullScreen)
        return;
    m_napWhenAway = config.napWhenAway;
    m_napMinutes = config.napMinutes;
    m_hideDuringFullScreen = config.hideDuringFullScreen;
    emit changed();
}

void PresenceSectionState::load()
{
    try {
        show(ConfigStore().get());
    } catch (const StoreError &) {
        // The rows show the defaults; nothing was changed.
    }
}

void PresenceSectionState::store(const std::function<void(PetConfig &)> &change)
{
    try {
        show(ConfigStore().update(change));
    } catch (const StoreError &error) {
        // The control shows what is stored again.
        emit changed();
        emit errorOccurred(tr("Pawlet could not save this setting: %1").arg(error.message()));
    }
}

void PresenceSectionState::setNapWhenAway(bool enabled)
{
    store([enabled](PetConfig &c) { c.napWhenAway = enabled; });
}

void PresenceSectionState::setNapMinutes(int minutes)
{
    // Clamping inside the change means the stored value, and what show copies back, is already in
    // range.
    store([minutes](PetConfig &c) { c.napMinutes = PetConfig::clampNapMinutes(minutes); });
}

void PresenceSectionState::setHideDuringFullScreen(bool enabled)
{
    store([enabled](PetConfig &c) { c.hideDuringFullScreen = enabled; });
}
