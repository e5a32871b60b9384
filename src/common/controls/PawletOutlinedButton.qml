import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// The outlined button of both looks: accent text and a 2 px accent outline.
T.Button {
    id: control

    readonly property var theme: ThemeProvider.theme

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
        color: control.theme.outlinedButtonForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 40
        radius: control.theme.controlRadius
        color: control.down ? Qt.alpha(control.theme.primary, 0.16)
                            : (control.hovered || control.visualFocus ? Qt.alpha(control.theme.primary, 0.08) : "transparent")
        border.width: control.theme.outlinedButtonBorder
        border.color: control.theme.outlinedButtonForeground
        opacity: control.enabled ? 1 : 0.4
    }
}
