import QtQuick
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Assistant

// Asks before every screenshot. Only "Allow Once" is a yes; Cancel, Esc and
// any other way the dialog closes tell the flow no.
PawletDialog {
    id: dialog

    required property CaptureFlow flow

    objectName: "capturePermissionDialog"
    width: parent ? Math.min(parent.width - 32, 380) : 380
    // A click beside it must not count as an answer.
    closePolicy: T.Popup.CloseOnEscape
    title: qsTr("📸 Screen Capture Request")
    onClosed: flow.answer(false)
    Connections {
        target: dialog.flow
        function onAskingChanged() {
            if (dialog.flow.asking)
                dialog.open()
        }
    }

    header: Column {
        padding: dialog.theme.dialogPadding
        // The dialog's own padding parts the title from the text.
        bottomPadding: 0
        spacing: dialog.theme.spacingSmall
        Item {
            width: 56
            height: 48
            PawletIcon {
                name: "monitor"
                size: 48
                color: dialog.theme.warning
            }
            // The screenshot mark on the monitor's face.
            PawletIcon {
                x: 17
                y: 9
                name: "crop"
                size: 16
                color: dialog.theme.warning
            }
        }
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
    }
    contentItem: Column {
        spacing: 0
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("Pawlet wants to capture ")
                  + (dialog.flow.askedKind === CaptureFlow.Region ? qsTr("a selected region") : qsTr("the full screen"))
                  + "."
            wrapMode: Text.Wrap
            font.family: dialog.theme.bodyFamily
            font.pixelSize: dialog.theme.bodyMediumSize
            font.bold: true
            color: dialog.theme.onSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: 1
            height: 12
        }
        Column {
            width: parent.width
            spacing: 4
            BulletPoint {
                iconName: "timer"
                text: qsTr("This happens once, right now, only because you asked.")
            }
            BulletPoint {
                iconName: "no-entry"
                text: qsTr("It is never automatic.")
            }
            BulletPoint {
                iconName: "eye-off"
                text: qsTr("It never runs silently in the background.")
            }
            BulletPoint {
                iconName: "send"
                text: qsTr("The image is sent directly to the AI API and stored locally only.")
            }
        }
    }
    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: dialog.theme.dialogPadding
        topPadding: 0
        spacing: dialog.theme.spacingSmall
        PawletButton {
            id: allow
            text: qsTr("Allow Once")
            contentItem: Row {
                spacing: 6
                PawletIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    size: 16
                    color: dialog.theme.raisedButtonForeground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: allow.text
                    textFormat: Text.PlainText
                    font: allow.font
                    color: dialog.theme.raisedButtonForeground
                }
            }
            onClicked: {
                dialog.flow.answer(true)
                dialog.close()
            }
        }
        PawletTextButton {
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
    }

    component BulletPoint: Row {
        id: bullet
        property string iconName
        property string text
        width: parent.width
        spacing: 8
        PawletIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: bullet.iconName
            size: 16
            color: dialog.theme.hint
        }
        Text {
            width: bullet.width - 24
            text: bullet.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: dialog.theme.bodyFamily
            font.pixelSize: dialog.theme.noteSize
            color: dialog.theme.bodyMediumColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
