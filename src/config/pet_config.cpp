/*
 * Moves the configuration between a table row and a statement's named parameters. fromRow reads
 * columns by position in the order of PetConfig::columns and repairs values an older or edited
 * file may lack or hold out of range. bindTo fills every field but id.
 */
#include "pet_config.h"

#include "sqlite_database.h"

#include <algorithm>

int PetConfig::clampNapMinutes(qint64 minutes)
{
    // Clamped while still 64-bit, so a huge stored number cannot wrap in the int cast: 0 reads as
    // 1, 90 as 60, 5 stays 5.
    return int(std::clamp<qint64>(minutes, shortestNapMinutes, longestNapMinutes));
}

int PetConfig::minuteOfDay(std::optional<qint64> stored, int fallback)
{
    // Null, negative or past-the-day values give the fallback: 1439 is kept, 1440 and -1 read as
    // the fallback.
    return stored && *stored >= 0 && *stored < minutesPerDay ? int(*stored) : fallback;
}

PetConfig PetConfig::fromRow(const SqliteStatement &row)
{
    PetConfig c;
    c.id = row.int64(0);
    c.petImagePath = row.optionalText(1);
    c.activeAnimationSet = row.optionalText(2);
    c.positionX = row.real(3);
    c.positionY = row.real(4);
    c.size = row.real(5);
    c.hotkeyJson = row.optionalText(6);
    c.hotkeyMode = row.text(7);
    c.launchOnStartup = row.boolean(8);
    // A null column, from a row written before it existed, reads as true to match the field's
    // default; a stored 0 still reads false.
    c.napWhenAway = row.isNull(9) || row.boolean(9);
    // A missing nap length reads as 5 minutes, and any stored length is clamped to 1…60.
    c.napMinutes = clampNapMinutes(row.optionalInt64(10).value_or(defaultNapMinutes));
    c.hideDuringFullScreen = row.isNull(11) || row.boolean(11);
    c.aiProvider = AiProviders::fromStoredName(row.text(12));
    c.geminiModel = row.text(13);
    c.serverUrl = row.text(14);
    c.serverModel = row.text(15);
    c.quietHoursEnabled = row.boolean(16);
    c.quietFrom = minuteOfDay(row.optionalInt64(17), defaultQuietFrom);
    c.quietTo = minuteOfDay(row.optionalInt64(18), defaultQuietTo);
    return c;
}

void PetConfig::bindTo(SqliteStatement &s) const
{
    // id is not bound; the int fields are widened to qint64 for binding.
    s.bind(":petImagePath", petImagePath)
        .bind(":activeAnimationSet", activeAnimationSet)
        .bind(":positionX", positionX)
        .bind(":positionY", positionY)
        .bind(":size", size)
        .bind(":hotkeyJson", hotkeyJson)
        .bind(":hotkeyMode", hotkeyMode)
        .bind(":launchOnStartup", launchOnStartup)
        .bind(":napWhenAway", napWhenAway)
        .bind(":napMinutes", qint64(napMinutes))
        .bind(":hideDuringFullScreen", hideDuringFullScreen)
        .bind(":aiProvider", AiProviders::storedName(aiProvider))
        .bind(":geminiModel", geminiModel)
        .bind(":serverUrl", serverUrl)
        .bind(":serverModel", serverModel)
        .bind(":quietHoursEnabled", quietHoursEnabled)
        .bind(":quietFrom", qint64(quietFrom))
        .bind(":quietTo", qint64(quietTo));
}
