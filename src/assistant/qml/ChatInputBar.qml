import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Assistant

// The bar at the bottom of the chat: attach a screenshot, type, send or stop.
// Enter sends, Shift+Enter starts a new line. While an answer streams the send
// button stops it, and Enter does nothing: the typed text stays.
Rectangle {
    id: bar

    required property CaptureFlow captureFlow
    readonly property var theme: ThemeProvider.theme
    readonly property alias text: input.text

    // Enter or the send button: the page decides whether the text goes.
    signal sendRequested()

    function clear() { input.clear() }
    function takeFocus() { input.forceActiveFocus() }

    height: inputRow.implicitHeight + 2 * theme.spacingSmall
    color: theme.surface

    Rectangle {
        width: parent.width
        height: 1
        color: bar.theme.divider
    }

    Row {
        id: inputRow
        x: bar.theme.spacingSmall
        y: bar.theme.spacingSmall
        width: parent.width - 2 * bar.theme.spacingSmall
        spacing: 6

        PawletIconButton {
            id: attachButton
            anchors.verticalCenter: parent.verticalCenter
            iconName: "attach"
            iconSize: 20
            iconColor: bar.theme.onSurface
            enabled: ChatSession.online
            accessibleName: qsTr("Attach screenshot")
            PawletToolTip {
                visible: attachButton.hovered
                text: attachButton.accessibleName
            }
            onClicked: attachMenu.open()

            Menu {
                id: attachMenu
                y: -height
                background: Rectangle {
                    implicitWidth: 180
                    radius: 8
                    color: bar.theme.surface
                    border.width: 1
                    border.color: bar.theme.divider
                }
                AttachMenuItem {
                    text: qsTr("Full Screen")
                    iconName: "monitor"
                    onTriggered: bar.captureFlow.request(CaptureFlow.FullScreen)
                }
                AttachMenuItem {
                    text: qsTr("Select Region")
                    iconName: "crop"
                    onTriggered: bar.captureFlow.request(CaptureFlow.Region)
                }
            }
        }

        ScrollView {
            id: inputScroll
            width: inputRow.width - attachButton.width - sendButton.width - 2 * inputRow.spacing
            // One to three lines, then it scrolls.
            height: Math.min(Math.max(input.implicitHeight, 40), 3 * input.font.pixelSize * 1.4 + 20)
            anchors.verticalCenter: parent.verticalCenter
            TextArea {
                id: input
                objectName: "chatInput"
                enabled: ChatSession.online
                wrapMode: TextEdit.Wrap
                placeholderText: ChatSession.online ? qsTr("Ask your pet anything…")
                                                    : qsTr("Offline — connect to use AI chat")
                placeholderTextColor: bar.theme.fieldLabel
                font.family: bar.theme.bodyFamily
                font.pixelSize: bar.theme.bodyMediumSize
                color: bar.theme.bodyLargeColor
                selectionColor: Qt.alpha(bar.theme.primary, 0.4)
                selectByMouse: true
                leftPadding: bar.theme.spacingMedium
                rightPadding: bar.theme.spacingMedium
                topPadding: 10
                bottomPadding: 10
                Accessible.name: qsTr("Message")
                background: Rectangle {
                    radius: 20
                    color: bar.theme.fieldFill
                    border.width: 1
                    border.color: input.activeFocus ? bar.theme.fieldOutlineFocused : bar.theme.fieldOutline
                }
                Keys.onReturnPressed: event => {
                    if (event.modifiers & Qt.ShiftModifier) {
                        event.accepted = false
                        return
                    }
                    bar.sendRequested()
                }
                Keys.onEnterPressed: event => Keys.returnPressed(event)
            }
        }

        PawletIconButton {
            id: sendButton
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 20
            iconName: ChatSession.typing ? "stop" : "send"
            iconColor: ChatSession.typing ? bar.theme.onSurface
                                          : (ChatSession.online ? bar.theme.primary : bar.theme.hint)
            enabled: ChatSession.typing || ChatSession.online
            accessibleName: ChatSession.typing ? qsTr("Stop") : qsTr("Send")
            onClicked: ChatSession.typing ? ChatSession.stop() : bar.sendRequested()
        }
    }
}
