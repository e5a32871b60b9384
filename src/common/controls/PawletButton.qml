import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// The raised (filled) button of both looks: accent fill, flat, radius 12.
T.Button {
    id: control

    readonly property var theme: ThemeProvider.theme
    // The accent by default; a button that destroys something is red.
    property color fillColor: theme.raisedButtonBackground
    property color textColor: theme.raisedButtonForeground

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: theme.buttonPaddingH
    rightPadding: theme.buttonPaddingH
    topPadding: theme.buttonPaddingV
    bottomPadding: theme.buttonPaddingV
    font.family: theme.headingFamily
    font.pixelSize: theme.bodyMediumSize
    font.weight: Font.DemiBold
    Accessible.name: text

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 40
        radius: control.theme.controlRadius
        color: control.fillColor
        opacity: control.enabled ? 1 : 0.4
        // A light veil shows hover and press without a shader.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: control.down ? 0.16 : (control.hovered ? 0.08 : 0)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: control.theme.primary
            visible: control.visualFocus
        }
    }
}
