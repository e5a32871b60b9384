import QtQuick
import QtQuick.Controls
import Pawlet.Common

// One entry of the attach menu: an icon and its text.
MenuItem {
    id: menuItem

    property string iconName
    readonly property var theme: ThemeProvider.theme

    Accessible.name: text
    indicator: null
    arrow: null
    contentItem: Row {
        spacing: 10
        PawletIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: menuItem.iconName
            size: 18
            color: menuItem.theme.onSurface
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: menuItem.text
            textFormat: Text.PlainText
            font.family: menuItem.theme.bodyFamily
            font.pixelSize: menuItem.theme.bodyMediumSize
            color: menuItem.theme.onSurface
        }
    }
    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 40
        color: menuItem.highlighted ? Qt.alpha(menuItem.theme.onSurface, 0.08) : "transparent"
    }
}
