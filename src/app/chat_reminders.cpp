/*
 * Turns a reminder the model proposes in the chat into the reminders feature's own Reminder:
 * reminderOf maps each repeat kind, save stores that result through ReminderStore, and the editor
 * fills the dialog's draft from the proposal the chat session holds for a message.
 */
#include "chat_reminders.h"

#include "app_owned.h"
#include "chat_session.h"
#include "reminder_draft.h"
#include "reminder_store.h"

Reminder ChatReminders::reminderOf(const ReminderProposal &proposal)
{
    using Repeat = ReminderProposal::Repeat;
    Reminder reminder;
    reminder.title = proposal.title;
    // Kept in UTC whatever zone the proposal carries; only EveryNHours copies the interval, and
    // the other kinds leave intervalHours untouched.
    reminder.time = proposal.when.toUTC();
    switch (proposal.repeat) {
    case Repeat::Once:
        reminder.recurrence = RecurrenceType::Once;
        break;
    case Repeat::EveryNHours:
        reminder.recurrence = RecurrenceType::EveryNHours;
        reminder.intervalHours = proposal.intervalHours;
        break;
    case Repeat::Daily:
        reminder.recurrence = RecurrenceType::Daily;
        break;
    case Repeat::Weekly:
        reminder.recurrence = RecurrenceType::Weekly;
        break;
    case Repeat::YearlyBirthday:
        reminder.recurrence = RecurrenceType::YearlyBirthday;
        reminder.isBirthday = true;
        break;
    }
    return reminder;
}

void ChatReminders::save(const ReminderProposal &proposal)
{
    Reminder reminder = reminderOf(proposal);
    ReminderStore().put(reminder);
}

bool ChatReminderEditor::fill(ReminderDraft *draft, const QString &messageId) const
{
    const ReminderProposal proposal = AppOwned<ChatSession>::get().proposalOf(messageId);
    // The proposal is looked up before the draft is checked; a null draft or an unreadable
    // proposal returns false with nothing filled.
    if (!draft || proposal.status == ReminderProposal::Status::Unreadable)
        return false;
    draft->fill(ChatReminders::reminderOf(proposal));
    return true;
}
