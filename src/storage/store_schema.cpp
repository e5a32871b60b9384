#include "store_schema.h"

#include "sqlite_database.h"
#include "store_error.h"

#include <array>

namespace {

// Columns carry no SQL defaults on purpose: a row written before a column existed
// holds NULL there, and the record readers turn NULL into the documented "absent"
// value (empty text, absent, false, NaN, null date) rather than today's default.
constexpr std::array migrations = {
    // 1: the four collections.
    R"sql(
    CREATE TABLE petConfigs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        petImagePath TEXT,
        activeAnimationSet TEXT,
        positionX REAL,
        positionY REAL,
        size REAL,
        hotkeyJson TEXT,
        hotkeyMode TEXT,
        launchOnStartup INTEGER
    );
    CREATE TABLE reminders (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        title TEXT,
        time INTEGER,
        recurrence INTEGER,
        intervalHours INTEGER,
        isPaused INTEGER,
        isBirthday INTEGER,
        lastTriggeredAt INTEGER
    );
    CREATE INDEX reminders_time ON reminders(time);
    CREATE TABLE quickAccessShortcuts (
        storeId INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT,
        label TEXT,
        iconName TEXT,
        doubleTapTargetPath TEXT,
        tripleTapTargetPath TEXT
    );
    CREATE UNIQUE INDEX quickAccessShortcuts_id ON quickAccessShortcuts(id);
    CREATE TABLE chatMessages (
        storeId INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT,
        sender TEXT,
        text TEXT,
        timestamp INTEGER,
        attachedImagePath TEXT
    );
    CREATE UNIQUE INDEX chatMessages_id ON chatMessages(id);
    CREATE INDEX chatMessages_timestamp ON chatMessages(timestamp);
    )sql",
    // 2: settings that are no secret, kept here only while no system keyring can
    // be used; a row is removed once the keyring holds its value.
    R"sql(
    CREATE TABLE settingsFlags (
        name TEXT PRIMARY KEY,
        value TEXT
    );
    )sql",
    // 3: the pet's naps and its stepping aside for full-screen windows.
    R"sql(
    ALTER TABLE petConfigs ADD COLUMN napWhenAway INTEGER;
    ALTER TABLE petConfigs ADD COLUMN napMinutes INTEGER;
    ALTER TABLE petConfigs ADD COLUMN hideDuringFullScreen INTEGER;
    )sql",
    // 4: who answers the chat (Gemini or an OpenAI-compatible server) and with
    // which model, and the reasoning a model showed before its answer.
    R"sql(
    ALTER TABLE petConfigs ADD COLUMN aiProvider TEXT;
    ALTER TABLE petConfigs ADD COLUMN geminiModel TEXT;
    ALTER TABLE petConfigs ADD COLUMN serverUrl TEXT;
    ALTER TABLE petConfigs ADD COLUMN serverModel TEXT;
    ALTER TABLE chatMessages ADD COLUMN thought TEXT;
    ALTER TABLE chatMessages ADD COLUMN thoughtSeconds INTEGER;
    )sql",
    // 5: reminders acted on from their notification (a snooze, done), quiet
    // hours, and reminders the model proposed in the chat.
    R"sql(
    ALTER TABLE reminders ADD COLUMN snoozedUntil INTEGER;
    ALTER TABLE reminders ADD COLUMN isDone INTEGER;
    ALTER TABLE petConfigs ADD COLUMN quietHoursEnabled INTEGER;
    ALTER TABLE petConfigs ADD COLUMN quietFrom INTEGER;
    ALTER TABLE petConfigs ADD COLUMN quietTo INTEGER;
    ALTER TABLE chatMessages ADD COLUMN proposal TEXT;
    ALTER TABLE chatMessages ADD COLUMN proposalState TEXT;
    )sql",
};

int fileVersion(SqliteDatabase &db)
{
    return int(db.queryInt("PRAGMA user_version"));
}

void refuseNewer(SqliteDatabase &db, int version)
{
    if (version > StoreSchema::latestVersion())
        throw StoreError(db.path(),
                         QStringLiteral("it was written by a newer version of Pawlet (data format %1; "
                                        "this version reads up to %2)")
                             .arg(version)
                             .arg(StoreSchema::latestVersion()));
}

} // namespace

void StoreSchema::checkVersion(SqliteDatabase &db)
{
    refuseNewer(db, fileVersion(db));
}

int StoreSchema::latestVersion()
{
    return int(migrations.size());
}

void StoreSchema::migrate(SqliteDatabase &db, int targetVersion)
{
    if (targetVersion < 0)
        targetVersion = latestVersion();
    // Checked before taking the write lock so a newer file is never written to.
    const int before = fileVersion(db);
    refuseNewer(db, before);
    if (before >= targetVersion)
        return;
    db.write([&] {
        // Another connection may have migrated between our check and the lock.
        const int current = fileVersion(db);
        refuseNewer(db, current);
        for (int v = current; v < targetVersion; ++v)
            db.exec(migrations[size_t(v)]);
        if (current < targetVersion)
            db.exec(QStringLiteral("PRAGMA user_version = %1").arg(targetVersion).toUtf8().constData());
    });
}
