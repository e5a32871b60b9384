#pragma once

#include "quick_access_shortcut.h"
#include "storage.h"

#include <QList>

class SqliteDatabase;

// The quick-access shortcuts' queries, over one thread's connection.
class ShortcutStore
{
public:
    explicit ShortcutStore(SqliteDatabase &db = Storage::forThread().db()) : m_db(db) {}

    // Shortcuts with a non-empty label, in the order they were made.
    QList<QuickAccessShortcut> labelled();
    void put(QuickAccessShortcut &shortcut);
    void remove(qint64 storeId);
    // A free clock-made `id` for a new shortcut (see RecordTable::freeClockId).
    QString freeId(qint64 nowMs);

private:
    SqliteDatabase &m_db;
};
