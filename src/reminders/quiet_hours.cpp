#include "quiet_hours.h"

#include <array>

QDateTime QuietHours::wallClockMoment(const QDate &day, int minute, const QTimeZone &zone)
{
    // The clock reading written as if it were UTC; each offset the zone has around
    // that day turns it into a candidate instant, which counts only if the zone
    // really shows that offset then.
    const QDateTime asUtc(day, QTime(minute / 60, minute % 60), QTimeZone::utc());
    const int before = zone.offsetFromUtc(asUtc.addDays(-1));
    const int after = zone.offsetFromUtc(asUtc.addDays(1));
    std::optional<QDateTime> first;
    for (const int offset : std::array{before, after}) {
        const QDateTime candidate = asUtc.addSecs(-offset);
        if (zone.offsetFromUtc(candidate) == offset && (!first || candidate < *first))
            first = candidate;
    }
    if (first)
        return first->toTimeZone(zone);
    // Skipped: the clocks jumped over the reading at the change just before the
    // moment the old offset would have shown it.
    return zone.previousTransition(asUtc.addSecs(-before)).atUtc.toTimeZone(zone);
}

std::optional<QDateTime> QuietHours::endIfQuiet(const QDateTime &now, const QTimeZone &zone) const
{
    if (isEmpty())
        return std::nullopt;
    const QDate today = now.toTimeZone(zone).date();
    // The range that started yesterday may still run; then today's.
    for (const QDate &startDay : {today.addDays(-1), today}) {
        const QDateTime start = wallClockMoment(startDay, from, zone);
        const QDateTime end = wallClockMoment(from < to ? startDay : startDay.addDays(1), to, zone);
        if (start <= now && now < end)
            return end;
    }
    return std::nullopt;
}
