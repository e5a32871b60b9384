import QtQuick
import Pawlet.Common
import Pawlet.QuickAccess

// One shortcut of the quick-access menu: icon, label and the two tap badges.
// Taps are counted in C++; the tile only reports them.
Rectangle {
    id: tile

    property string label: ""
    property string iconName: "star"
    property bool doubleTapSet: false
    property bool tripleTapSet: false

    signal singleTap()
    signal doubleTap()
    signal tripleTap()

    readonly property var theme: ThemeProvider.theme

    radius: 15
    color: theme.infoContainer
    border.width: 1
    border.color: theme.infoContainerBorder
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: (doubleTapSet ? qsTr("double tap opens; ") : "")
                            + (tripleTapSet ? qsTr("triple tap opens") : "")

    TapDetector {
        id: taps
        tapWindow: 400
        onSingleTap: tile.singleTap()
        onDoubleTap: tile.doubleTap()
        onTripleTap: tile.tripleTap()
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: taps.handleTap()
        // A quick second click arrives as a double click; it is still one more tap.
        onDoubleClicked: taps.handleTap()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 0

        PawletIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tile.iconName
            size: 30
            color: tile.theme.info
        }
        Item { width: 1; height: 4 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            textFormat: Text.PlainText
            font.family: tile.theme.bodyFamily
            font.bold: true
            font.pixelSize: tile.theme.captionSize
            color: tile.theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: 6 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Badge {
                text: qsTr("2×")
                active: tile.doubleTapSet
                activeColor: tile.theme.infoStrong
            }
            Badge {
                text: qsTr("3×")
                active: tile.tripleTapSet
                activeColor: tile.theme.special
            }
        }
    }

    component Badge: Rectangle {
        property alias text: badgeText.text
        property bool active: false
        property color activeColor
        width: badgeText.implicitWidth + 12
        height: badgeText.implicitHeight + 4
        radius: 10
        color: active ? activeColor : tile.theme.neutralContainer
        Accessible.role: Accessible.StaticText
        Accessible.name: (active ? qsTr("%1 set") : qsTr("%1 not set")).arg(text)
        Text {
            id: badgeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font.family: tile.theme.bodyFamily
            font.pixelSize: tile.theme.badgeSize
            font.bold: parent.active
            color: parent.active ? tile.theme.onStrong : tile.theme.hint
        }
    }
}
