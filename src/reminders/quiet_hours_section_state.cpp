/*
 * Holds the quiet-hours switch and range, as minutes after midnight, for the settings page. load
 * reads the config store, and each setter writes one field through ConfigStore().update. On
 * success the config that update returns is shown. show emits changed only when a value differs
 * from what is held.
 */
#include "quiet_hours_section_state.h"

#include "config_store.h"
#include "reminder_texts.h"
#include "store_error.h"

#include <QTime>

namespace {

// Minutes after midnight, or nothing for a time the day does not have.
std::optional<int> minuteOfDay(int hour, int minute)
{
    // Hour 24 or minute 60 fails here, so the setters store nothing.
    if (!QTime::isValid(hour, minute, 0))
        return std::nullopt;
    // 22:30 gives 22 * 60 + 30 = 1350.
    return hour * 60 + minute;
}

QString minuteText(int minuteOfDay)
{
    return clockText(QTime(minuteOfDay / 60, minuteOfDay % 60));
}

} // namespace

QuietHoursSectionState::QuietHoursSectionState(QObject *parent)
    : QObject(parent), m_from(PetConfig::defaultQuietFrom), m_to(PetConfig::defaultQuietTo)
{
}

QString QuietHoursSectionState::fromText() const
{
    return minuteText(m_from);
}

QString QuietHoursSectionState::toText() const
{
    return minuteText(m_to);
}

void QuietHoursSectionState::show(const PetConfig &config)
{
    if (config.quietHoursEnabled == m_enabled && config.quietFrom == m_from && config.quietTo == m_to)
        return;
    m_enabled = config.quietHoursEnabled;
    m_from = config.quietFrom;
    m_to = config.quietTo;
    emit changed();
}

void QuietHoursSectionState::load()
{
    try {
        // A failed read leaves the constructor's defaults in place.
        show(ConfigStore().get());
    } catch (const StoreError &) {
        // The rows show the defaults; nothing was changed.
    }
}

void QuietHoursSectionState::store(const std::function<void(PetConfig &)> &change)
{
    try {
        show(ConfigStore().update(change));
    } catch (const StoreError &error) {
        // The controls show what is stored again.
        emit changed();
        emit errorOccurred(tr("Pawlet could not save this setting: %1").arg(error.message()));
    }
}

void QuietHoursSectionState::setEnabled(bool enabled)
{
    store([enabled](PetConfig &c) { c.quietHoursEnabled = enabled; });
}

void QuietHoursSectionState::setFrom(int hour, int minute)
{
    if (const std::optional<int> from = minuteOfDay(hour, minute))
        store([from](PetConfig &c) { c.quietFrom = *from; });
}

void QuietHoursSectionState::setTo(int hour, int minute)
{
    if (const std::optional<int> to = minuteOfDay(hour, minute))
        store([to](PetConfig &c) { c.quietTo = *to; });
}
