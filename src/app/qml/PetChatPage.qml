import QtQuick
import QtQuick.Controls
import Pawlet.App
import Pawlet.Assistant
import Pawlet.Pet
import Pawlet.Reminders

// The chat as the pet window opens it. A reminder the model proposes is edited
// in the reminders' own New Reminder dialog, made the first time one is.
ChatPage {
    id: chat

    onBackRequested: StackView.view.pop(StackView.Immediate)
    onEditReminderRequested: messageId => {
        editing.active = true
        editing.item.edit(messageId)
    }

    Loader {
        id: editing
        active: false
        anchors.fill: parent
        sourceComponent: Item {
            id: editor

            // The message whose proposal the dialog shows.
            property string messageId

            function edit(id) {
                if (!filler.fill(reminders.draft, id))
                    return
                messageId = id
                dialog.open()
            }

            ChatReminderEditor {
                id: filler
            }
            RemindersPageState {
                id: reminders
                onSaved: (title, time) => ChatSession.proposalSaved(editor.messageId, title, time)
                onErrorOccurred: message => chat.showMessage(message)
            }
            ReminderDialog {
                id: dialog
                pageState: reminders
            }
        }
    }
}
