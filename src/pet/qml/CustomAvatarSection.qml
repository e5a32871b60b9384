import QtQuick
import QtQuick.Dialogs
import Pawlet.Common
import Pawlet.Pet

// The custom avatar block: a live preview of the chosen picture (or the car),
// where it is kept, and the buttons to choose another or go back to the car.
PawletCard {
    id: section

    signal snackBar(string message)

    width: parent ? parent.width : 0
    // Drawn from the look in force: white veils on the dark look as designed,
    // black ones on the light look, where white would not show on the white card.
    readonly property color veil: theme.onSurface

    CustomAvatarSectionState {
        id: avatar
        onSnackBar: message => section.snackBar(message)
    }

    Column {
        width: section.width - 2 * section.padding
        spacing: 16

        Row {
            width: parent.width
            spacing: 16

            Rectangle {
                id: preview
                width: 80
                height: 80
                radius: 16
                color: Qt.alpha(section.veil, 0.05)
                border.width: 1
                border.color: Qt.alpha(section.veil, 0.10)
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Avatar preview")
                Accessible.description: avatar.hasCustomAvatar ? (picture.status === AvatarImage.Error
                                                                  ? qsTr("The picture cannot be shown")
                                                                  : qsTr("Your picture"))
                                                               : qsTr("The default car pet")

                AvatarImage {
                    id: picture
                    objectName: "avatarPreview"
                    anchors.fill: parent
                    visible: avatar.hasCustomAvatar && status === AvatarImage.Ready
                    source: avatar.imageSource
                    fit: AvatarImage.Cover
                    radius: 16
                }
                PawletIcon {
                    anchors.centerIn: parent
                    visible: avatar.hasCustomAvatar && picture.status === AvatarImage.Error
                    name: "broken-image"
                    size: 40
                    color: section.theme.destructive
                }
                PawletIcon {
                    anchors.centerIn: parent
                    visible: !avatar.hasCustomAvatar
                    name: "car"
                    size: 48
                    color: Qt.alpha(section.veil, 0.54)
                }
            }

            Column {
                width: parent.width - preview.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    width: parent.width
                    text: avatar.hasCustomAvatar ? qsTr("Custom Avatar (Live Preview)") : qsTr("Default Car Pet")
                    textFormat: Text.PlainText
                    Accessible.name: text
                    font.family: section.theme.headingFamily
                    font.pixelSize: section.theme.bodyLargeSize
                    font.weight: Font.Medium
                    color: section.theme.bodyLargeColor
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: avatar.hasCustomAvatar ? avatar.imagePath
                                                 : qsTr("Using the standard animated car pet.")
                    Accessible.name: text
                    font.family: section.theme.headingFamily
                    font.pixelSize: section.theme.captionSize
                    color: section.theme.bodyMediumColor
                    wrapMode: avatar.hasCustomAvatar ? Text.WrapAnywhere : Text.NoWrap
                    maximumLineCount: avatar.hasCustomAvatar ? 2 : 1
                    elide: Text.ElideRight
                }
            }
        }

        Row {
            id: buttons
            width: parent.width
            spacing: 12
            readonly property int shown: avatar.hasCustomAvatar ? 2 : 1

            PawletButton {
                width: (buttons.width - (buttons.shown - 1) * buttons.spacing) / buttons.shown
                text: qsTr("Choose Image")
                enabled: !avatar.busy
                leftPadding: 44
                rightPadding: 20
                onClicked: {
                    avatar.beginPick()
                    picker.open()
                }
                PawletIcon {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    name: "image"
                    size: 18
                    color: section.theme.raisedButtonForeground
                    opacity: parent.enabled ? 1 : 0.4
                }
            }
            PawletOutlinedButton {
                visible: avatar.hasCustomAvatar
                width: (buttons.width - buttons.spacing) / 2
                text: qsTr("Reset")
                enabled: !avatar.busy
                leftPadding: 44
                rightPadding: 20
                onClicked: avatar.resetToDefault()
                PawletIcon {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    name: "restore"
                    size: 18
                    color: section.theme.outlinedButtonForeground
                    opacity: parent.enabled ? 1 : 0.4
                }
            }
        }
    }

    FileDialog {
        id: picker
        fileMode: FileDialog.OpenFile
        currentFolder: avatar.pickerFolder
        // The picker's own filter may match letter case exactly: both cases are listed.
        nameFilters: [qsTr("Images (%1)").arg("*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG")]
        onAccepted: avatar.finishPick(selectedFile)
        onRejected: avatar.finishPick("")
    }
}
