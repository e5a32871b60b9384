import QtQuick
import Pawlet.Common

// A short message at the bottom of its parent that goes away by itself.
Rectangle {
    id: bar

    property int duration: 4000

    function show(message, milliseconds) {
        label.text = message
        hideTimer.interval = milliseconds !== undefined ? milliseconds : duration
        bar.visible = true
        hideTimer.restart()
    }

    visible: false
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 8
    height: label.implicitHeight + 28
    radius: 8
    color: ThemeProvider.theme.inverseSurface
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: ThemeProvider.theme.onInverseSurface
        font.family: ThemeProvider.theme.bodyFamily
        font.pixelSize: ThemeProvider.theme.bodyMediumSize
    }

    Timer {
        id: hideTimer
        onTriggered: bar.visible = false
    }
}
