#pragma once

#include "ai_provider.h"
#include "record_id.h"

#include <QString>
#include <optional>

class SqliteStatement;

// The pet's configuration: exactly one row lives in the store.
struct PetConfig
{
    qint64 id = autoIncrementId;
    std::optional<QString> petImagePath;       // absent: the default pet
    std::optional<QString> activeAnimationSet; // kept for stored files; nothing uses it yet
    double positionX = 100;
    double positionY = 100;
    double size = 150;
    std::optional<QString> hotkeyJson; // absent: the default hotkey
    QString hotkeyMode = QStringLiteral("toggle_visibility");
    bool launchOnStartup = false;
    // Added later: a row from before them reads the defaults below.
    bool napWhenAway = true;
    int napMinutes = defaultNapMinutes; // kept within shortest…longestNapMinutes
    bool hideDuringFullScreen = true;
    // Who answers the chat, and with which model; a row from before reads Gemini
    // with its default model. An empty model means "the provider's default".
    AiProvider aiProvider = AiProvider::Gemini;
    QString geminiModel;
    QString serverUrl; // the OpenAI-compatible server's base address, as the user typed it
    QString serverModel;
    // Quiet hours: notifications wait from `quietFrom` to `quietTo` (minutes after
    // local midnight; a range may run past midnight). Off in a row from before.
    bool quietHoursEnabled = false;
    int quietFrom = defaultQuietFrom;
    int quietTo = defaultQuietTo;

    static constexpr int defaultQuietFrom = 22 * 60;
    static constexpr int defaultQuietTo = 7 * 60;
    static constexpr int minutesPerDay = 24 * 60;
    // A stored value outside the day reads as the default.
    static int minuteOfDay(std::optional<qint64> stored, int fallback);

    static constexpr int defaultNapMinutes = 5;
    static constexpr int shortestNapMinutes = 1;
    static constexpr int longestNapMinutes = 60;
    static int clampNapMinutes(qint64 minutes);

    // The primary key the store assigns, whatever the record calls it.
    qint64 &storeKey() { return id; }
    static constexpr const char *table = "petConfigs";
    // Column order of fromRow().
    static constexpr const char *columns =
        "id, petImagePath, activeAnimationSet, positionX, positionY, size, "
        "hotkeyJson, hotkeyMode, launchOnStartup, napWhenAway, napMinutes, hideDuringFullScreen, "
        "aiProvider, geminiModel, serverUrl, serverModel, quietHoursEnabled, quietFrom, quietTo";
    static PetConfig fromRow(const SqliteStatement &row);
    void bindTo(SqliteStatement &statement) const;

    bool operator==(const PetConfig &) const = default;
};

// Its members are all relocatable, so lists grow by memcpy instead of copying each record.
Q_DECLARE_TYPEINFO(PetConfig, Q_RELOCATABLE_TYPE);
