#include "chat_store.h"

#include "record_table.h"

QList<ChatMessage> ChatStore::all()
{
    return RecordTable<ChatMessage>(m_db).select("ORDER BY timestamp, storeId");
}

void ChatStore::put(ChatMessage &message)
{
    RecordTable<ChatMessage>(m_db).put(message);
}

void ChatStore::remove(qint64 storeId)
{
    RecordTable<ChatMessage>(m_db).remove(storeId);
}

void ChatStore::clear()
{
    RecordTable<ChatMessage>(m_db).removeAll();
}

QString ChatStore::freeId(qint64 nowMs, const QString &suffix)
{
    return RecordTable<ChatMessage>(m_db).freeClockId(nowMs, suffix);
}
