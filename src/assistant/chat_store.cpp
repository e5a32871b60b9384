#include "chat_store.h"

#include "record_table.h"
#include "sqlite_database.h"

QList<ChatMessage> ChatStore::all()
{
    return RecordTable<ChatMessage>(m_db).select("ORDER BY timestamp, storeId");
}

void ChatStore::put(ChatMessage &message)
{
    RecordTable<ChatMessage>(m_db).put(message);
}

void ChatStore::setAnswerText(const ChatMessage &answer)
{
    m_db.write([&] {
        SqliteStatement(m_db, "UPDATE chatMessages SET text = :text, thought = :thought, "
                              "thoughtSeconds = :thoughtSeconds, proposal = :proposal WHERE storeId = :id")
            .bind(":text", answer.text)
            .bind(":thought", answer.thought)
            .bind(":thoughtSeconds", qint64(answer.thoughtSeconds))
            .bind(":proposal", answer.proposal)
            .bind(":id", answer.storeId)
            .run();
    });
}

void ChatStore::setProposalState(qint64 storeId, const QString &state)
{
    m_db.write([&] {
        SqliteStatement(m_db, "UPDATE chatMessages SET proposalState = :state WHERE storeId = :id")
            .bind(":state", state)
            .bind(":id", storeId)
            .run();
    });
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
