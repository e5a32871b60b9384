import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A switch drawn from the theme: accent track when on.
T.Switch {
    id: control

    readonly property var theme: ThemeProvider.theme

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 12
    Accessible.name: text

    indicator: Rectangle {
        implicitWidth: 46
        implicitHeight: 26
        x: control.text ? (control.mirrored ? control.leftPadding : control.width - width - control.rightPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.theme.primary : Qt.alpha(control.theme.onSurface, 0.15)
        opacity: control.enabled ? 1 : 0.4
        border.width: control.visualFocus ? 2 : 0
        border.color: control.theme.secondary

        Rectangle {
            width: 20
            height: 20
            radius: 10
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: "white"
            border.width: 1
            border.color: Qt.alpha("black", 0.1)
            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font.family: control.theme.bodyFamily
        font.pixelSize: control.theme.bodyLargeSize
        color: control.theme.bodyLargeColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
