#include "chat_message.h"

#include "core/sqlite_database.h"

ChatMessage ChatMessage::fromRow(const SqliteStatement &row)
{
    ChatMessage m;
    m.storeId = row.int64(0);
    m.id = row.text(1);
    m.sender = row.text(2);
    m.text = row.text(3);
    m.timestamp = row.dateTime(4);
    m.attachedImagePath = row.optionalText(5);
    return m;
}

void ChatMessage::bindTo(SqliteStatement &s) const
{
    s.bind(":id", id)
        .bind(":sender", sender)
        .bind(":text", text)
        .bind(":timestamp", timestamp)
        .bind(":attachedImagePath", attachedImagePath);
}
