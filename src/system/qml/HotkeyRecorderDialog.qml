import QtQuick
import Pawlet.Common
import Pawlet.System

// "Record New Shortcut": the recorder holds the keyboard while the dialog is
// open and shows the combination pressed. A click outside or Esc (which the
// recorder reads as "cancel") closes it unsaved.
PawletDialog {
    id: dialog

    readonly property bool recording: recorder.recording

    // Save was chosen; the owner stores what `recorder` holds and closes the dialog.
    signal saveRequested(HotkeyRecorder recorder)

    function start() {
        recorder.clear()
        open()
    }

    width: parent ? Math.min(parent.width - 24, 340) : 340

    contentItem: Column {
        id: content
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Text {
            id: heading
            width: parent.width
            text: qsTr("Record New Shortcut")
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: dialog.theme.headingFamily
            font.pixelSize: dialog.theme.titleMediumSize
            font.weight: Font.DemiBold
            color: dialog.theme.onSurface
            wrapMode: Text.Wrap
            bottomPadding: 12
        }
        Text {
            width: parent.width
            text: qsTr("Press any combination of keys (e.g., Ctrl + Shift + P)")
            font.family: dialog.theme.bodyFamily
            font.pixelSize: dialog.theme.bodyMediumSize
            color: dialog.theme.bodyMediumColor
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 16 }

        HotkeyRecorder {
            id: recorder
            width: parent.width
            height: 52
            recording: dialog.opened
            onCancelRequested: dialog.close()
            onAcceptRequested: dialog.saveRequested(recorder)
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("New shortcut")
            Accessible.description: shown.text

            Rectangle {
                anchors.fill: parent
                radius: dialog.theme.controlRadius
                color: Qt.alpha(dialog.theme.onSurface, 0.05)
                border.width: 2
                border.color: recorder.activeFocus ? dialog.theme.primary : dialog.theme.cardBorder
            }
            Text {
                id: shown
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: recorder.text.length > 0 ? recorder.text : qsTr("Waiting for keys…")
                textFormat: Text.PlainText
                Accessible.name: text
                font.family: dialog.theme.headingFamily
                font.pixelSize: dialog.theme.titleSmallSize
                font.weight: Font.DemiBold
                color: recorder.text.length > 0 ? dialog.theme.onSurface : dialog.theme.bodyMediumColor
                elide: Text.ElideRight
            }
        }
        Text {
            width: parent.width
            visible: text.length > 0
            topPadding: 8
            textFormat: Text.PlainText
            text: {
                switch (recorder.state) {
                case HotkeyRecording.NeedsModifier:
                    return qsTr("Hold Ctrl, Alt or the system key with it: on its own the key would stop working in every other program.")
                case HotkeyRecording.UnknownKey:
                    return qsTr("This key cannot be part of a shortcut. Try another.")
                default:
                    return ""
                }
            }
            Accessible.name: text
            font.family: dialog.theme.bodyFamily
            font.pixelSize: dialog.theme.noteSize
            color: dialog.theme.error
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 20 }

        Row {
            anchors.right: parent.right
            spacing: 8
            PawletTextButton {
                text: qsTr("Cancel")
                // A click must not take the keys away from the recorder.
                focusPolicy: Qt.NoFocus
                onClicked: dialog.close()
            }
            PawletButton {
                text: qsTr("Save")
                focusPolicy: Qt.NoFocus
                onClicked: dialog.saveRequested(recorder)
            }
        }
    }
}
