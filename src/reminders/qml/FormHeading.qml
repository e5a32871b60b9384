import QtQuick
import Pawlet.Common

// The small bold heading over a group of the reminder form.
Text {
    readonly property var theme: ThemeProvider.theme

    textFormat: Text.PlainText
    font.family: theme.bodyFamily
    font.bold: true
    font.pixelSize: theme.noteSize
    color: theme.bodyLargeColor
}
