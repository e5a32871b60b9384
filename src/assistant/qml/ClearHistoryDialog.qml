import QtQuick
import Pawlet.Common
import Pawlet.Assistant

// Asks before the whole conversation is deleted.
PawletConfirmDialog {
    objectName: "clearDialog"
    title: qsTr("Clear History?")
    message: qsTr("This will delete all chat messages.")
    confirmText: qsTr("Clear")
    onAccepted: ChatSession.clearHistory()
}
