#include "shortcut_store.h"

#include "record_table.h"

QList<QuickAccessShortcut> ShortcutStore::labelled()
{
    return RecordTable<QuickAccessShortcut>(m_db).select("WHERE label > '' ORDER BY storeId");
}

void ShortcutStore::put(QuickAccessShortcut &shortcut)
{
    RecordTable<QuickAccessShortcut>(m_db).put(shortcut);
}

void ShortcutStore::remove(qint64 storeId)
{
    RecordTable<QuickAccessShortcut>(m_db).remove(storeId);
}

QString ShortcutStore::freeId(qint64 nowMs)
{
    return RecordTable<QuickAccessShortcut>(m_db).freeClockId(nowMs);
}
