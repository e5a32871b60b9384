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
    // Only the text, thought and proposal of a stored answer: a message deleted
    // meanwhile stays deleted, and what the user did with its proposal stays.
    void setAnswerText(const ChatMessage &answer);
    // Only what the user did with a stored message's proposal.
    void setProposalState(qint64 storeId, const QString &state);
    void remove(qint64 storeId);
    void clear();
    // A free clock-made `id` for a new message, "<ms><suffix>" (see RecordTable::freeClockId).
    QString freeId(qint64 nowMs, const QString &suffix = {});

private:
    SqliteDatabase &m_db;
};
