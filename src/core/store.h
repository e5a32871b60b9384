#pragma once

#include "models/chat_message.h"
#include "models/pet_config.h"
#include "models/reminder.h"
#include "models/shortcut.h"
#include "sqlite_database.h"

#include <QList>
#include <memory>

// One thread's connection to the Pawlet database, with every query and write the
// program makes. Each write is its own BEGIN IMMEDIATE transaction, so the UI
// thread and the reminder worker never see half of a change.
class Store
{
public:
    // Opens the file, creating it and its folder when missing. A file that exists
    // but cannot be used is reported (StoreError) and left exactly as it was.
    explicit Store(const QString &path);

    SqliteDatabase &db() { return *m_db; }
    const QString &path() const { return m_db->path(); }

    qint64 countConfigs();
    std::optional<PetConfig> firstConfig();
    void putConfig(PetConfig &config);

    QList<Reminder> reminders();
    // Not paused, `time` strictly before the instant.
    QList<Reminder> remindersDueBefore(const QDateTime &instant);
    void putReminder(Reminder &reminder);
    void deleteReminder(qint64 id);
    // Single-field updates for the two writers of one row: the reminder worker
    // records a firing while the page may pause or delete the same reminder. Each
    // writes only its own fields of a row that still exists, so neither undoes the
    // other's change and a deleted reminder stays deleted. False when the row is gone.
    bool markReminderTriggered(qint64 id, const QDateTime &at, bool pauseToo);
    bool setReminderPaused(qint64 id, bool paused);

    // Shortcuts with a non-empty label, in the order they were made.
    QList<QuickAccessShortcut> labelledShortcuts();
    void putShortcut(QuickAccessShortcut &shortcut);
    void deleteShortcut(qint64 storeId);

    // Oldest first.
    QList<ChatMessage> chatMessages();
    void putChatMessage(ChatMessage &message);
    void clearChatMessages();

    // Ids are made from the clock in milliseconds; two saves within one millisecond
    // would collide on the unique id index and lose the second one. This returns
    // `nowMs` as text, or the next number not yet taken in that collection.
    QString freeClockId(const char *table, qint64 nowMs);

private:
    template<class Record> void put(Record &record);
    template<class Record> void deleteById(qint64 id);

    std::unique_ptr<SqliteDatabase> m_db;
};
