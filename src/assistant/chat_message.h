#pragma once

#include "record_id.h"

#include <QDateTime>
#include <QString>
#include <optional>

class SqliteStatement;

// One message of the chat history.
struct ChatMessage
{
    qint64 storeId = autoIncrementId;
    QString id = QStringLiteral("");         // unique in the collection, case-sensitive
    QString sender = QStringLiteral("user"); // "user" or "pet"
    QString text = QStringLiteral("");
    QDateTime timestamp = QDateTime::currentDateTime();
    std::optional<QString> attachedImagePath;
    // What a reasoning model thought before answering, shown folded above the
    // answer and never sent back to the model; empty for most answers.
    QString thought = QStringLiteral("");
    int thoughtSeconds = 0;

    // One of the client's "[ERROR] " texts in the pet's place: Pawlet's words, not the model's.
    bool isErrorAnswer() const;

    // The primary key the store assigns, whatever the record calls it.
    qint64 &storeKey() { return storeId; }
    static constexpr const char *table = "chatMessages";
    static constexpr const char *columns =
        "storeId, id, sender, text, timestamp, attachedImagePath, thought, thoughtSeconds";
    static ChatMessage fromRow(const SqliteStatement &row);
    void bindTo(SqliteStatement &statement) const;

    bool operator==(const ChatMessage &) const = default;
};

// Its members are all relocatable, so lists grow by memcpy instead of copying each record.
Q_DECLARE_TYPEINFO(ChatMessage, Q_RELOCATABLE_TYPE);
