import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A tooltip that shows its text exactly as written. The stock one guesses
// markup, and a tooltip often shows what came from outside (an answer's link
// address): one holding "<img src=…>" would fetch that picture on hover.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 4
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 6
    padding: 6
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: ThemeProvider.theme.bodyFamily
        font.pixelSize: ThemeProvider.theme.captionSize
        color: ThemeProvider.theme.onInverseSurface
    }

    background: Rectangle {
        color: ThemeProvider.theme.inverseSurface
        radius: 6
    }
}
