import QtQuick
import Pawlet.Common
import Pawlet.Assistant

// The screenshot that goes with the next message, with a button that takes it
// off again. It takes no room while there is none.
Rectangle {
    id: preview

    // The screenshot's file; empty when none waits.
    property string imagePath
    readonly property var theme: ThemeProvider.theme

    signal removeRequested()

    visible: imagePath.length > 0
    height: visible ? 76 : 0
    radius: 10
    color: theme.infoContainer

    Row {
        x: preview.theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Image {
            width: 80
            height: 60
            source: preview.imagePath.length > 0 ? ChatSession.fileUrl(preview.imagePath) : ""
            sourceSize: Qt.size(160, 120)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Screenshot attached")
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Screenshot attached")
            font.family: preview.theme.bodyFamily
            font.pixelSize: preview.theme.noteSize
            color: preview.theme.onInfoContainer
        }
    }
    PawletIconButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        iconSize: 14
        iconColor: preview.theme.onInfoContainer
        accessibleName: qsTr("Remove the screenshot")
        // The file stays where it is; it only no longer goes with the message.
        onClicked: preview.removeRequested()
    }
}
