#pragma once

#include "chat_message.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The conversation as the chat page shows it, oldest first. A streamed piece
// changes one row's text (one dataChanged); nothing ever copies the list.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chat session owns the conversation")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role
    {
        // The record's text `id` ("<ms>_user", "<ms>_pet").
        IdRole = Qt::UserRole + 1,
        // True for the user's messages; every other sender is the pet.
        FromUserRole,
        // What the bubble shows; empty while the pet's answer has not begun.
        TextRole,
        // A file URL of the attached screenshot when that file still exists, else empty.
        ImageRole,
        // True for an answer that is one of the client's "[ERROR] " texts.
        ErrorRole,
        // The reasoning a model showed before this answer; empty for most.
        ThoughtRole,
        // How long it thought, in whole seconds (at least 1 when there is a thought).
        ThoughtSecondsRole,
        // The reminder the answer proposes: "" for none; "ready", "past" or
        // "unreadable" (ReminderProposal::Status, as of now) while the user has not
        // decided; else "added" or "dismissed".
        ProposalStatusRole,
        // "Stretch — today 14:20, once"; empty when unreadable.
        ProposalTextRole,
        // The proposed reminder's title.
        ProposalTitleRole,
    };
    Q_ENUM(Role)

    explicit ChatMessageModel(QObject *parent = nullptr);

    // The current moment, which tells a proposal whose time has passed; tests fix it.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ChatMessage> &messages() const { return m_messages; }
    void reset(QList<ChatMessage> messages);
    // Returns the new message's row.
    int append(const ChatMessage &message);
    // The row of the message with the text `id`, `hint` checked first (cheap for a
    // streaming answer that has not moved); -1 when the list does not hold it.
    int rowOf(const QString &id, int hint = -1) const;
    // A streaming answer grew (and may have been given its store id): only its
    // text roles change on screen.
    void updateAnswer(int row, const ChatMessage &answer);
    // What the user did with a row's proposal (empty: undecided, told afresh
    // against the clock).
    void setProposalState(int row, const QString &state);
    void removeAt(int row);
    void clear() { reset({}); }

signals:
    void countChanged();

private:
    QList<ChatMessage> m_messages;
    std::function<QDateTime()> m_now;
};
