import QtQuick
import QtQuick.Controls
import Pawlet.Assistant
import Pawlet.Pet

// The chat as the pet window opens it.
ChatPage {
    onBackRequested: StackView.view.pop(StackView.Immediate)
}
