import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A flat text button in the accent colour, with an optional leading icon.
T.Button {
    id: control

    readonly property var theme: ThemeProvider.theme
    property string iconName: ""
    property color foreground: theme.dark ? theme.primary : Qt.darker(theme.primary, 1.7)

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    font.family: theme.headingFamily
    font.pixelSize: theme.bodyMediumSize
    font.weight: Font.DemiBold
    Accessible.name: text

    contentItem: Item {
        // From the label's natural width, so a narrow button elides instead of growing.
        implicitWidth: (control.iconName.length > 0 ? 24 : 0) + label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, control.iconName.length > 0 ? 18 : 0)
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        opacity: control.enabled ? 1 : 0.4

        PawletIcon {
            visible: control.iconName.length > 0
            name: control.iconName
            size: 18
            color: control.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: control.foreground
            elide: Text.ElideRight
            width: Math.min(implicitWidth, Math.max(0, content.parent.width - (control.iconName.length > 0 ? 24 : 0)))
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: control.theme.controlRadius
        color: control.down ? Qt.alpha(control.theme.primary, 0.2)
                            : (control.hovered || control.visualFocus ? Qt.alpha(control.theme.primary, 0.1) : "transparent")
    }
}
