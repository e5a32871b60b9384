import QtQuick
import Pawlet.Common

// A memory chip: no font in the system draws one. Drawn at 100 and scaled.
Item {
    id: chip

    readonly property color color: ThemeProvider.theme.primary
    property real size: 100
    width: size
    height: size
    Accessible.ignored: true

    Item {
        width: 100
        height: 100
        anchors.centerIn: parent
        scale: parent.size / 100

        Rectangle {
            anchors.centerIn: parent
            width: 60
            height: 60
            radius: 8
            color: "transparent"
            border.width: 6
            border.color: chip.color
            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 3
                color: chip.color
            }
        }
        Repeater {
            model: 12
            Rectangle {
                required property int index
                readonly property int side: Math.floor(index / 3)
                readonly property int along: 32 + (index % 3) * 16
                color: chip.color
                radius: 2
                width: side < 2 ? 6 : 12
                height: side < 2 ? 12 : 6
                // Three pins on each side: top, bottom, left, right.
                x: side < 2 ? along - 3 : (side === 2 ? 8 : 80)
                y: side < 2 ? (side === 0 ? 8 : 80) : along - 3
            }
        }
    }
}
