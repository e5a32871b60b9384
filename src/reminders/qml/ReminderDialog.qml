import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// The New Reminder dialog. Its values live in the page state's draft; the dialog
// only shows them and hands edits back.
PawletDialog {
    id: dialog

    required property RemindersPageState pageState
    readonly property ReminderDraft draft: pageState.draft

    function start() {
        draft.reset()
        open()
    }

    width: parent ? Math.min(parent.width - 2 * theme.spacingMedium, 380) : 360
    height: parent ? Math.min(parent.height - 2 * theme.spacingMedium, implicitHeight) : implicitHeight
    // The heading and the buttons stay put while the form between them scrolls,
    // so each part keeps its own margins.
    padding: 0
    // A click beside the dialog must not throw away what was typed.
    closePolicy: T.Popup.CloseOnEscape
    Accessible.role: Accessible.Dialog
    Accessible.name: heading.text
    onOpened: titleField.forceActiveFocus()

    // The past-moment warning follows the clock while the dialog stays open.
    Timer {
        running: dialog.visible
        repeat: true
        interval: 15000
        onTriggered: dialog.draft.refresh()
    }

    contentItem: Item {
        implicitHeight: heading.height + scroller.contentHeight + buttons.height + buttons.anchors.bottomMargin
        implicitWidth: 360

        Text {
            id: heading
            x: dialog.theme.dialogPadding
            width: parent.width - 2 * dialog.theme.dialogPadding
            height: dialog.theme.headerHeight
            verticalAlignment: Text.AlignVCenter
            text: qsTr("New Reminder")
            font.family: dialog.theme.headingFamily
            font.pixelSize: dialog.theme.titleMediumSize
            font.weight: Font.DemiBold
            color: dialog.theme.onSurface
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flickable {
            id: scroller
            anchors.top: heading.bottom
            anchors.bottom: buttons.top
            width: parent.width
            contentHeight: form.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
                Accessible.name: qsTr("Scroll the new reminder")
            }

            Column {
                id: form
                x: dialog.theme.dialogPadding
                width: scroller.width - 2 * dialog.theme.dialogPadding
                spacing: 10

                PawletTextField {
                    id: titleField
                    width: parent.width
                    leftPadding: 44
                    label: qsTr("Title")
                    placeholderText: qsTr("e.g. Take medicine")
                    inputMethodHints: Qt.ImhPreferUppercase
                    text: dialog.draft.title
                    onTextEdited: dialog.draft.title = text
                    FieldGlyph {
                        text: "\u{1F3F7}"
                    }
                }
                RepeatFields {
                    width: parent.width
                    spacing: form.spacing
                    pageState: dialog.pageState
                }
                BirthdayCheckBox {
                    width: parent.width
                    checked: dialog.draft.birthday
                    onToggled: dialog.draft.birthday = checked
                }
                WhenFields {
                    width: parent.width
                    spacing: form.spacing
                    draft: dialog.draft
                }
                Item { width: 1; height: dialog.theme.spacingTiny }
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: dialog.theme.spacingSmall
            anchors.right: parent.right
            anchors.rightMargin: dialog.theme.spacingMedium
            height: 48
            spacing: dialog.theme.spacingTiny
            PawletTextButton {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            PawletButton {
                id: saveButton
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: dialog.theme.spacingLarge
                rightPadding: dialog.theme.spacingLarge
                text: qsTr("Save")
                onClicked: if (dialog.pageState.save()) dialog.close()
                contentItem: Row {
                    spacing: 6
                    FieldGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u{1F4BE}"
                        font.pixelSize: saveButton.theme.bodyLargeSize
                        color: saveButton.textColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveButton.text
                        textFormat: Text.PlainText
                        font: saveButton.font
                        color: saveButton.textColor
                    }
                }
            }
        }
    }
}
