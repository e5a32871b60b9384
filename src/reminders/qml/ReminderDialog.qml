import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// The New Reminder dialog. Its values live in the page state's draft; the dialog
// only shows them and hands edits back.
T.Popup {
    id: dialog

    required property RemindersPageState pageState
    readonly property ReminderDraft draft: pageState.draft
    readonly property var theme: ThemeProvider.theme
    readonly property color headingColor: theme.bodyLargeColor

    function start() {
        draft.reset()
        open()
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 380) : 360
    height: parent ? Math.min(parent.height - 24, implicitHeight) : implicitHeight
    modal: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 0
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

    T.Overlay.modal: Rectangle { color: Qt.alpha("black", 0.4) }

    background: Rectangle {
        radius: dialog.theme.cardRadius + 4
        color: dialog.theme.surface
        border.width: 1
        border.color: dialog.theme.cardBorder
    }

    component Heading: Text {
        textFormat: Text.PlainText
        font.family: dialog.theme.bodyFamily
        font.bold: true
        font.pixelSize: 13
        color: dialog.headingColor
    }
    component Glyph: Text {
        textFormat: Text.PlainText
        font.family: "Symbola"
        font.pixelSize: 18
        color: dialog.theme.fieldLabel
        Accessible.ignored: true
    }

    contentItem: Item {
        implicitHeight: heading.height + scroller.contentHeight + buttons.height + 8
        implicitWidth: 360

        Text {
            id: heading
            x: 20
            width: parent.width - 40
            height: 56
            verticalAlignment: Text.AlignVCenter
            text: qsTr("New Reminder")
            font.family: dialog.theme.headingFamily
            font.pixelSize: 20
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
                x: 20
                width: scroller.width - 40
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
                    Glyph {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u{1F3F7}"
                    }
                }

                Heading {
                    id: repeatHeading
                    text: qsTr("Repeat")
                }
                PawletComboBox {
                    width: parent.width
                    model: dialog.pageState.repeatLabels
                    currentIndex: dialog.draft.recurrenceIndex
                    Accessible.name: repeatHeading.text
                    onActivated: index => dialog.draft.recurrenceIndex = index
                }

                PawletTextField {
                    visible: dialog.draft.hoursFieldShown
                    width: parent.width
                    leftPadding: 44
                    rightPadding: 64
                    label: qsTr("Repeat every N hours")
                    placeholderText: qsTr("e.g. 2")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    text: dialog.draft.hoursText
                    onTextEdited: dialog.draft.hoursText = text
                    Glyph {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u{1F501}"
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("hours")
                        font.family: dialog.theme.bodyFamily
                        font.pixelSize: 14
                        color: dialog.theme.fieldLabel
                    }
                }
                Text {
                    visible: text !== ""
                    width: parent.width
                    text: dialog.draft.hoursError
                    textFormat: Text.PlainText
                    font.family: dialog.theme.bodyFamily
                    font.pixelSize: 12
                    color: dialog.theme.error
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }

                T.CheckBox {
                    id: birthdayBox
                    width: parent.width
                    checked: dialog.draft.birthday
                    padding: 4
                    spacing: 12
                    Accessible.name: birthdayText.text
                    Accessible.description: birthdaySubtext.text
                    onToggled: dialog.draft.birthday = checked
                    implicitHeight: Math.max(indicator.implicitHeight, contentItem.implicitHeight) + 8
                    indicator: Rectangle {
                        implicitWidth: 22
                        implicitHeight: 22
                        x: birthdayBox.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 5
                        color: birthdayBox.checked ? dialog.theme.primary : "transparent"
                        border.width: 2
                        border.color: birthdayBox.checked ? dialog.theme.primary : dialog.theme.fieldLabel
                        Text {
                            anchors.centerIn: parent
                            visible: birthdayBox.checked
                            text: "\u2713"
                            font.pixelSize: 16
                            font.bold: true
                            color: "#1A1A24"
                        }
                    }
                    contentItem: Column {
                        leftPadding: birthdayBox.indicator.width + birthdayBox.spacing
                        Text {
                            id: birthdayText
                            text: qsTr("🎂 Birthday reminder")
                            font.family: dialog.theme.bodyFamily
                            font.pixelSize: 15
                            color: dialog.theme.bodyLargeColor
                        }
                        Text {
                            id: birthdaySubtext
                            text: qsTr("Repeats yearly")
                            font.family: dialog.theme.bodyFamily
                            font.pixelSize: 12
                            color: dialog.theme.bodyMediumColor
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qt.alpha(dialog.theme.onSurface, 0.12)
                }
                Heading { text: qsTr("When") }

                Row {
                    width: parent.width
                    spacing: 8
                    PickerButton {
                        glyph: "\u{1F4C5}"
                        text: dialog.draft.chosenDateText
                        accessibleName: qsTr("Pick date")
                        onClicked: {
                            dialog.draft.showDateIn(datePicker.calendar)
                            datePicker.open()
                        }
                    }
                    PickerButton {
                        glyph: "\u{1F552}"
                        text: dialog.draft.chosenTimeText
                        accessibleName: qsTr("Pick time")
                        onClicked: timePicker.openAt(dialog.draft.chosenHour, dialog.draft.chosenMinute)
                    }
                }

                Text {
                    visible: dialog.draft.chosenInPast
                    width: parent.width
                    text: qsTr("⚠️ This date/time is in the past.")
                    font.family: dialog.theme.bodyFamily
                    font.pixelSize: 11
                    color: "#FB8C00"
                    wrapMode: Text.Wrap
                }
                Item { width: 1; height: 4 }
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            height: 48
            spacing: 4
            PawletTextButton {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            PawletButton {
                id: saveButton
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 16
                rightPadding: 16
                text: qsTr("Save")
                onClicked: if (dialog.pageState.save()) dialog.close()
                contentItem: Row {
                    spacing: 6
                    Glyph {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u{1F4BE}"
                        font.pixelSize: 16
                        color: saveButton.theme.raisedButtonForeground
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveButton.text
                        textFormat: Text.PlainText
                        font: saveButton.font
                        color: saveButton.theme.raisedButtonForeground
                    }
                }
            }
        }
    }

    // Outlined, with a leading glyph; half the row each.
    component PickerButton: PawletOutlinedButton {
        id: pickerButton
        property string glyph
        required property string accessibleName
        width: (form.width - 8) / 2
        leftPadding: 12
        rightPadding: 12
        Accessible.name: accessibleName
        Accessible.description: text
        contentItem: Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pickerButton.glyph
                textFormat: Text.PlainText
                font.family: "Symbola"
                font.pixelSize: 16
                color: pickerButton.theme.outlinedButtonForeground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pickerButton.text
                textFormat: Text.PlainText
                font: pickerButton.font
                color: pickerButton.theme.dark ? pickerButton.theme.outlinedButtonForeground : "#00806A"
            }
        }
    }

    DatePickerPopup {
        id: datePicker
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: dialog.draft.pickDateFrom(datePicker.calendar)
    }
    TimePickerPopup {
        id: timePicker
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: (hour, minute) => dialog.draft.pickTime(hour, minute)
    }
}
