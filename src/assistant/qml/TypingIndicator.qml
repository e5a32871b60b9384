import QtQuick
import Pawlet.Common

// "🐾 Pet is typing" with three dots that light up one after another. It takes
// no room while the pet is not typing.
Item {
    id: indicator

    property bool typing: false
    // A reasoning model is thinking before it answers.
    property bool thinking: false
    readonly property var theme: ThemeProvider.theme

    height: typing ? 28 : 0
    visible: typing

    Row {
        x: indicator.theme.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: indicator.theme.spacingTiny
        Text {
            text: indicator.thinking ? qsTr("🐾 Pet is thinking") : qsTr("🐾 Pet is typing")
            textFormat: Text.PlainText
            font.family: indicator.theme.bodyFamily
            font.pixelSize: indicator.theme.captionSize
            color: indicator.theme.hint
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: dots
            property real t: 0
            anchors.verticalCenter: parent.verticalCenter
            NumberAnimation on t {
                running: indicator.visible
                from: 0
                to: 1
                duration: 900
                loops: Animation.Infinite
            }
            Repeater {
                model: 3
                Text {
                    leftPadding: 2
                    rightPadding: 2
                    text: "●"
                    font.pixelSize: indicator.theme.typingDotSize
                    color: indicator.theme.hint
                    // Rises from 0.2 to full three times a cycle, then drops back at once.
                    opacity: Math.max(0.2, (3 * dots.t) % 1)
                    Accessible.ignored: true
                }
            }
        }
    }
}
