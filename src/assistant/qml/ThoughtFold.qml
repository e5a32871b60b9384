import QtQuick
import Pawlet.Common

// A reasoning model's thinking above its answer: one line, "Thought for N s",
// that unfolds to the thought as plain text.
Column {
    id: fold

    required property string thought
    required property int seconds
    // The thought is still streaming in.
    property bool thinking: false
    property real maxWidth: 300
    property bool open: false
    readonly property var theme: ThemeProvider.theme

    spacing: 4

    Rectangle {
        id: header
        width: headerRow.implicitWidth + 16
        height: headerRow.implicitHeight + 8
        radius: height / 2
        color: headerArea.containsMouse ? Qt.alpha(fold.theme.primary, 0.12) : "transparent"
        border.width: 1
        border.color: fold.theme.divider
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.description: fold.open ? qsTr("Hide the thought") : qsTr("Show the thought")
        Accessible.onPressAction: fold.open = !fold.open

        Row {
            id: headerRow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                id: label
                text: fold.thinking ? qsTr("💭 Thinking…") : qsTr("💭 Thought for %1 s").arg(fold.seconds)
                textFormat: Text.PlainText
                font.family: fold.theme.bodyFamily
                font.pixelSize: fold.theme.captionSize
                color: fold.theme.hint
            }
            PawletIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "forward"
                size: 10
                rotation: fold.open ? 90 : 0
                color: fold.theme.hint
            }
        }
        MouseArea {
            id: headerArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: fold.open = !fold.open
        }
    }

    // Made only when unfolded: a long history holds many thoughts, most never read.
    Loader {
        active: fold.open
        sourceComponent: Rectangle {
            width: Math.min(thoughtText.implicitWidth, fold.maxWidth - 12) + 12
            height: thoughtText.height
            color: "transparent"
            Rectangle {
                width: 2
                height: parent.height
                color: fold.theme.divider
            }
            TextEdit {
                id: thoughtText
                x: 12
                width: Math.min(implicitWidth, fold.maxWidth - 12)
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: fold.thought
                font.family: fold.theme.bodyFamily
                font.pixelSize: fold.theme.captionSize
                color: fold.theme.hint
                selectionColor: Qt.alpha(fold.theme.primary, 0.4)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
