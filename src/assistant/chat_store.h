#pragma once

#include "chat_message.h"
#include "storage.h"

#include <QList>

class SqliteDatabase;

// The chat history's queries, over one thread's connection.
class ChatStore
{
public:
    explicit ChatStore(SqliteDatabase &db = Storage::forThread().db()) : m_db(db) {}

    // Oldest first.
    QList<ChatMessage> all();
    void put(ChatMessage &message);
    // Only the text and thought of a stored answer: a message deleted meanwhile stays deleted.
    void setAnswerText(const ChatMessage &answer);
    void remove(qint64 storeId);
    void clear();
    // A free clock-made `id` for a new message, "<ms><suffix>" (see RecordTable::freeClockId).
    QString freeId(qint64 nowMs, const QString &suffix = {});

private:
    SqliteDatabase &m_db;
};
