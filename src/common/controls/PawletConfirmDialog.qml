import QtQuick
import Pawlet.Common

// Asks before something that cannot be undone: a title, what will happen, and
// the confirming button beside Cancel. `accepted` is the yes.
PawletDialog {
    id: dialog

    property string message
    property string confirmText
    // The confirming button is red when what it does destroys something.
    property bool destructive: false

    width: parent ? Math.min(parent.width - 48, 320) : 320

    contentItem: Column {
        spacing: dialog.theme.spacingMedium

        Text {
            width: dialog.availableWidth
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: dialog.theme.headingFamily
            font.pixelSize: dialog.theme.titleSmallSize
            color: dialog.theme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: dialog.availableWidth
            text: dialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: dialog.theme.bodyFamily
            font.pixelSize: dialog.theme.bodyMediumSize
            color: dialog.theme.bodyMediumColor
        }
        Item { width: 1; height: dialog.theme.spacingSmall }
        Row {
            anchors.right: parent.right
            spacing: dialog.theme.spacingSmall
            PawletTextButton {
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
            PawletButton {
                text: dialog.confirmText
                fillColor: dialog.destructive ? dialog.theme.destructive : dialog.theme.raisedButtonBackground
                textColor: dialog.destructive ? dialog.theme.onStrong : dialog.theme.raisedButtonForeground
                onClicked: dialog.accept()
            }
        }
    }
}
