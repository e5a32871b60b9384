import QtQuick
import Pawlet.Common

// A list row of the settings page: title, optional subtitle, and a trailing
// control given as the row's child. Clicking the row itself emits `clicked`.
Item {
    id: row

    property string title: ""
    property string subtitle: ""
    default property alias trailing: trailingBox.data
    readonly property var theme: ThemeProvider.theme

    signal clicked()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(texts.implicitHeight, trailingBox.childrenRect.height) + 16
    Accessible.name: title
    Accessible.description: subtitle

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: trailingBox.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            font.family: row.theme.bodyFamily
            font.pixelSize: row.theme.bodyLargeSize
            color: row.theme.bodyLargeColor
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: row.subtitle
            textFormat: Text.PlainText
            font.family: row.theme.bodyFamily
            font.pixelSize: row.theme.noteSize
            color: row.theme.bodyMediumColor
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: trailingBox
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
