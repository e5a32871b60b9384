/*
 * Converts a chat message to and from a row of the chatMessages table and tells the client's error
 * answers apart. fromRow reads columns by position, in the order of `columns` with storeId first,
 * while bindTo binds by parameter name and leaves storeId out, so the store assigns or keys that
 * column itself.
 */
#include "chat_message.h"

#include "sqlite_database.h"

ChatMessage ChatMessage::fromRow(const SqliteStatement &row)
{
    // Every field named, so no default (such as "now" for `timestamp`) is computed per row.
    return ChatMessage{
        .storeId = row.int64(0),
        .id = row.text(1),
        .sender = row.text(2),
        .text = row.text(3),
        .timestamp = row.dateTime(4),
        .attachedImagePath = row.optionalText(5),
        .thought = row.text(6),
        .thoughtSeconds = int(row.optionalInt64(7).value_or(0)),
        .proposal = row.text(8),
        .proposalState = row.text(9),
    };
}

void ChatMessage::bindTo(SqliteStatement &s) const
{
    s.bind(":id", id)
        .bind(":sender", sender)
        .bind(":text", text)
        .bind(":timestamp", timestamp)
        .bind(":attachedImagePath", attachedImagePath)
        .bind(":thought", thought)
        .bind(":thoughtSeconds", qint64(thoughtSeconds))
        .bind(":proposal", proposal)
        .bind(":proposalState", proposalState);
}

bool ChatMessage::isErrorAnswer() const
{
    // Only the exact prefix with its space counts, and never for a user's message, so a user who
    // types "[ERROR] " is still quoted to the model.
    return sender != QLatin1String("user") && text.startsWith(QLatin1String("[ERROR] "));
}
