import QtQuick
import QtQuick.Templates as T
import Pawlet.App
import Pawlet.Common
import Pawlet.Pet

// The program's one window: borderless, transparent, above the others, with no
// taskbar button. Its pages stack on top of the pet. Every page but the pet is
// named by its file and compiled when it first opens: a pet left alone on the
// desktop never loads the chat, the menu, the settings or the introduction.
Window {
    id: root

    required property bool onboardingCompleted

    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    color: "transparent"
    title: qsTr("Pawlet AI")

    // The hotkey's "Open AI Chat": the chat opens over the pet; a page the user
    // has open (the chat itself, the menu, the settings) is left as it is.
    Connections {
        target: AppActions
        function onChatRequested() {
            if (stack.depth === 1)
                stack.get(0).openChat()
        }
    }

    onClosing: close => {
        // From the pet window on, a close request hides the pet; the tray brings it back.
        if (WindowService.closePrevented) {
            close.accepted = false
            WindowService.hide()
        } else {
            // Closing the first-run window ends the program; the next start
            // shows the introduction again, since it was not finished.
            Qt.quit()
        }
    }

    PageStack {
        id: stack
        objectName: "pages"
        anchors.fill: parent
        Component.onCompleted: {
            if (root.onboardingCompleted) {
                push(petPage, {}, T.StackView.Immediate)
                return
            }
            const intro = push(Qt.resolvedUrl("qrc:/Pawlet/Onboarding/OnboardingScreen.qml"), {},
                               T.StackView.Immediate)
            intro.finished.connect(() => {
                // No way back: the pet replaces the introduction and takes its window.
                stack.replace(null, petPage, {}, T.StackView.Immediate)
                stack.currentItem.settleIntoOwnWindow()
            })
        }
    }

    Component {
        id: petPage
        PetWindow {
            pages: stack
            chatPage: Qt.resolvedUrl("PetChatPage.qml")
            menuPage: Qt.resolvedUrl("PetQuickAccessMenu.qml")
        }
    }
}
