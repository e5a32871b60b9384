/*
 * Serves the conversation to QML, one role per field of the held ChatMessage list. The proposal
 * roles are worked out on each call from the stored JSON and now(), so they follow the clock.
 * reset, append and removeAt change the number of rows and each emits countChanged. updateAnswer
 * and setProposalState replace one row in place and announce only the roles they touch. rowOf
 * finds a row by id, and a caller can pass back the row it last found as a cheap hint.
 */
#include "chat_message_model.h"

#include "reminder_proposal.h"

#include <QFileInfo>
#include <QUrl>

namespace {

QString statusText(ReminderProposal::Status status)
{
    // The strings a QML card compares against. Every enumerator returns, so getting past the
    // switch means a value outside the enum.
    switch (status) {
    case ReminderProposal::Status::Ready:
        return QStringLiteral("ready");
    case ReminderProposal::Status::Past:
        return QStringLiteral("past");
    case ReminderProposal::Status::Unreadable:
        return QStringLiteral("unreadable");
    }
    Q_UNREACHABLE();
}

// The three roles derived from a proposal, announced together whenever the proposal or its
// decision may have changed.
const QList<int> proposalRoles{ChatMessageModel::ProposalStatusRole, ChatMessageModel::ProposalTextRole,
                               ChatMessageModel::ProposalTitleRole};

} // namespace

ChatMessageModel::ChatMessageModel(QObject *parent) : QAbstractListModel(parent) {}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: the children of any valid index number zero.
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model or out of range give an empty QVariant.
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
    case ProposalStatusRole:
    case ProposalTextRole:
    case ProposalTitleRole: {
        // Read when asked, so a card shows what its time is by the clock; asked
        // only for rows on screen.
        if (message.proposal.isEmpty())
            return QString();
        // One moment for both the reading and the summary, so a time that is just passing cannot
        // be "ready" in one and past in the other.
        const QDateTime current = now();
        const ReminderProposal proposal = ReminderProposal::read(message.proposal, current);
        if (role == ProposalTextRole)
            return proposal.summary(current);
        if (role == ProposalTitleRole)
            return proposal.title;
        // A decision the user made wins. While it is undecided, the status is computed now, so a
        // "ready" card reads "past" the next time its row is drawn after its time has gone by.
        return message.proposalState.isEmpty() ? statusText(proposal.status) : message.proposalState;
    }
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
            {ThoughtSecondsRole, "thoughtSeconds"},
            {ProposalStatusRole, "proposalStatus"},
            {ProposalTextRole, "proposalText"},
            {ProposalTitleRole, "proposalTitle"}};
}

void ChatMessageModel::reset(QList<ChatMessage> messages)
{
    beginResetModel();
    m_messages = std::move(messages);
    endResetModel();
    // Emitted after endResetModel, so `count` bindings read the new size.
    emit countChanged();
}

int ChatMessageModel::append(const ChatMessage &message)
{
    const int row = int(m_messages.size());
    // Inserting at row == size appends: with 3 messages the new one is row 3, and that is
    // returned.
    beginInsertRows({}, row, row);
    m_messages.append(message);
    endInsertRows();
    emit countChanged();
    return row;
}

int ChatMessageModel::rowOf(const QString &id, int hint) const
{
    // The hint is used only when it is in range and its id matches. A stale hint, after a removal
    // or a reload, falls through to the scan.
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
    // The whole record is replaced, store id included, but IdRole, FromUserRole and ImageRole are
    // not announced, so changes to those would not show.
    m_messages[row] = answer;
    const QModelIndex at = index(row);
    emit dataChanged(at, at,
                     QList<int>{TextRole, Qt::DisplayRole, ErrorRole, ThoughtRole, ThoughtSecondsRole} +
                         proposalRoles);
}

void ChatMessageModel::setProposalState(int row, const QString &state)
{
    if (row < 0 || row >= m_messages.size())
        return;
    // An empty state means undecided, and ProposalStatusRole then goes back to the status computed
    // against the clock.
    m_messages[row].proposalState = state;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, proposalRoles);
}

void ChatMessageModel::removeAt(int row)
{
    // Rows out of range, including the -1 that rowOf returns for an id it cannot find, are
    // ignored.
    if (row < 0 || row >= m_messages.size())
        return;
    beginRemoveRows({}, row, row);
    m_messages.removeAt(row);
    endRemoveRows();
    emit countChanged();
}
