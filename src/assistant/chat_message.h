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
    QString id = QStringLiteral(""); // unique in the collection, case-sensitive
    // "user", "pet", or "pawlet" for a line the program says in the pet's place
    // (a reminder added from the chat), which is never sent to the model.
    QString sender = QStringLiteral("user");
    QString text = QStringLiteral("");
    QDateTime timestamp = QDateTime::currentDateTime();
    std::optional<QString> attachedImagePath;
    // What a reasoning model thought before answering, shown folded above the
    // answer and never sent back to the model; empty for most answers.
    QString thought = QStringLiteral("");
    int thoughtSeconds = 0;
    // A reminder the model proposed with this answer, as the JSON of its
    // arguments (empty for none), and what the user did with it ("" while
    // undecided, "added", "dismissed").
    QString proposal = QStringLiteral("");
    QString proposalState = QStringLiteral("");

    // One of the client's "[ERROR] " texts in the pet's place: Pawlet's words, not the model's.
    bool isErrorAnswer() const;
    // A line of Pawlet's own in the pet's place: the model's words neither.
    bool isPawletNote() const { return sender == QLatin1String("pawlet"); }
    // No text, thought or proposal: an answer that never began.
    bool saysNothing() const { return text.isEmpty() && thought.isEmpty() && proposal.isEmpty(); }

    // The primary key the store assigns, whatever the record calls it.
    qint64 &storeKey() { return storeId; }
    static constexpr const char *table = "chatMessages";
    static constexpr const char *columns = "storeId, id, sender, text, timestamp, attachedImagePath, "
                                           "thought, thoughtSeconds, proposal, proposalState";
    static ChatMessage fromRow(const SqliteStatement &row);
    void bindTo(SqliteStatement &statement) const;

    bool operator==(const ChatMessage &) const = default;
};

// Its members are all relocatable, so lists grow by memcpy instead of copying each record.
Q_DECLARE_TYPEINFO(ChatMessage, Q_RELOCATABLE_TYPE);
