import QtQuick
import QtQuick.Controls
import Pawlet.App
import Pawlet.Assistant
import Pawlet.Onboarding
import Pawlet.Pet
import Pawlet.QuickAccess
import Pawlet.Settings

// The program's one window: borderless, transparent, above the others, with no
// taskbar button. Its pages stack on top of the pet.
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

    StackView {
        id: stack
        objectName: "pages"
        anchors.fill: parent
        initialItem: root.onboardingCompleted ? petPage : onboardingPage
    }

    Component {
        id: onboardingPage
        OnboardingScreen {
            onFinished: {
                // No way back: the pet replaces the introduction and takes its window.
                stack.replace(null, petPage, {}, StackView.Immediate)
                stack.currentItem.settleIntoOwnWindow()
            }
        }
    }

    Component {
        id: petPage
        PetWindow {
            pages: stack
            chatPage: Component {
                ChatPage {
                    onBackRequested: stack.pop(StackView.Immediate)
                }
            }
            menuPage: Component {
                RadialMenuOverlay {
                    pages: stack
                    settingsPage: settingsComponent
                    // Without a tray to hold "Exit completely", the menu offers the way out.
                    offerQuit: AppActions.quitNeedsMenuEntry()
                    onQuitRequested: AppActions.quit()
                }
            }
        }
    }

    Component {
        id: settingsComponent
        SettingsPage {}
    }
}
