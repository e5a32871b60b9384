import QtQuick
import Pawlet.Common

// Opens a date or time picker: outlined, a leading glyph, the value chosen so far.
PawletOutlinedButton {
    id: pickerButton

    property string glyph
    required property string accessibleName

    leftPadding: theme.spacingMedium
    rightPadding: theme.spacingMedium
    Accessible.name: accessibleName
    Accessible.description: text
    contentItem: Row {
        spacing: pickerButton.theme.spacingSmall
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pickerButton.glyph
            textFormat: Text.PlainText
            font.family: "Symbola"
            font.pixelSize: pickerButton.theme.bodyLargeSize
            color: pickerButton.theme.outlinedButtonForeground
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pickerButton.text
            textFormat: Text.PlainText
            font: pickerButton.font
            color: pickerButton.theme.accentText
        }
    }
}
