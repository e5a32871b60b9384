#pragma once

#include "reminder.h"
#include "reminder_draft.h"
#include "reminder_proposal.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The reminders the model proposes in the chat, made the reminders feature's
// own: the application is the one place that knows both features.
namespace ChatReminders {

// The reminder a proposal stands for: the moment in UTC, as the store keeps
// it; a yearly one is a birthday, as the dialog's Birthday box makes it.
Reminder reminderOf(const ReminderProposal &proposal);

// ChatSession's ReminderSaver: stores it on this thread's connection; throws StoreError.
void save(const ReminderProposal &proposal);

} // namespace ChatReminders

// Fills the New Reminder dialog shown over the chat with a message's proposal.
class ChatReminderEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // False, and the draft left as it was, when the message proposes nothing readable.
    Q_INVOKABLE bool fill(ReminderDraft *draft, const QString &messageId) const;
};
