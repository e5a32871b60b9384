import QtQuick
import QtQuick.Controls
import Pawlet.Assistant
import Pawlet.Pet

// The chat as the pet window opens it. The pet talks while its chat is open,
// and stops when it closes, even with an answer still streaming.
ChatPage {
    Component.onCompleted: PetAnimation.setTalking()
    Component.onDestruction: PetAnimation.setIdle()
    onBackRequested: StackView.view.pop(StackView.Immediate)
}
