#include "chat_message_model.h"

#include <QFileInfo>
#include <QUrl>

ChatMessageModel::ChatMessageModel(QObject *parent) : QAbstractListModel(parent) {}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatMessage &message = m_messages[index.row()];
    switch (role) {
    case IdRole:
        return message.id;
    case FromUserRole:
        return message.sender == QLatin1String("user");
    case Qt::DisplayRole:
    case TextRole:
        return message.text;
    case ImageRole:
        // Asked only for rows on screen, so a deleted screenshot is noticed when
        // its bubble next shows.
        if (message.attachedImagePath && QFileInfo::exists(*message.attachedImagePath))
            return QUrl::fromLocalFile(*message.attachedImagePath);
        return QUrl();
    case ErrorRole:
        return message.isErrorAnswer();
    case ThoughtRole:
        return message.thought;
    case ThoughtSecondsRole:
        return message.thoughtSeconds;
    }
    return {};
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const
{
    return {{IdRole, "messageId"},
            {FromUserRole, "fromUser"},
            {TextRole, "text"},
            {ImageRole, "image"},
            {ErrorRole, "isError"},
            {ThoughtRole, "thought"},
            {ThoughtSecondsRole, "thoughtSeconds"}};
}

void ChatMessageModel::reset(QList<ChatMessage> messages)
{
    beginResetModel();
    m_messages = std::move(messages);
    endResetModel();
    emit countChanged();
}

int ChatMessageModel::append(const ChatMessage &message)
{
    const int row = int(m_messages.size());
    beginInsertRows({}, row, row);
    m_messages.append(message);
    endInsertRows();
    emit countChanged();
    return row;
}

int ChatMessageModel::rowOf(const QString &id, int hint) const
{
    if (hint >= 0 && hint < m_messages.size() && m_messages[hint].id == id)
        return hint;
    // The newest rows first: a running answer is at the end unless the list was reloaded.
    for (qsizetype row = m_messages.size() - 1; row >= 0; --row) {
        if (m_messages[row].id == id)
            return int(row);
    }
    return -1;
}

void ChatMessageModel::updateAnswer(int row, const ChatMessage &answer)
{
    if (row < 0 || row >= m_messages.size())
        return;
    m_messages[row] = answer;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {TextRole, Qt::DisplayRole, ErrorRole, ThoughtRole, ThoughtSecondsRole});
}

void ChatMessageModel::removeAt(int row)
{
    if (row < 0 || row >= m_messages.size())
        return;
    beginRemoveRows({}, row, row);
    m_messages.removeAt(row);
    endRemoveRows();
    emit countChanged();
}
