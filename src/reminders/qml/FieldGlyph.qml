import QtQuick
import Pawlet.Common

// The symbol at the start of a reminder form field; the field leaves room for it.
Text {
    readonly property var theme: ThemeProvider.theme

    x: 14
    anchors.verticalCenter: parent.verticalCenter
    textFormat: Text.PlainText
    font.family: "Symbola"
    font.pixelSize: theme.titleSmallSize
    color: theme.fieldLabel
    Accessible.ignored: true
}
