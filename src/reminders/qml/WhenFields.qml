import QtQuick
import Pawlet.Common
import Pawlet.Reminders

// When the reminder is due: the date and the time, each chosen in its own
// picker, and a warning while that moment has passed.
Column {
    id: fields

    required property ReminderDraft draft
    readonly property var theme: ThemeProvider.theme

    Rectangle {
        width: parent.width
        height: 1
        color: fields.theme.divider
    }
    FormHeading { text: qsTr("When") }

    Row {
        id: pickers
        width: parent.width
        spacing: fields.theme.spacingSmall
        PickerButton {
            width: (pickers.width - pickers.spacing) / 2
            glyph: "\u{1F4C5}"
            text: fields.draft.chosenDateText
            accessibleName: qsTr("Pick date")
            onClicked: {
                fields.draft.showDateIn(datePicker.calendar)
                datePicker.open()
            }
        }
        PickerButton {
            width: (pickers.width - pickers.spacing) / 2
            glyph: "\u{1F552}"
            text: fields.draft.chosenTimeText
            accessibleName: qsTr("Pick time")
            onClicked: timePicker.openAt(fields.draft.chosenHour, fields.draft.chosenMinute)
        }
    }

    Text {
        visible: fields.draft.chosenInPast
        width: parent.width
        text: qsTr("⚠️ This date/time is in the past.")
        font.family: fields.theme.bodyFamily
        font.pixelSize: fields.theme.footnoteSize
        color: fields.theme.warningStrong
        wrapMode: Text.Wrap
    }

    DatePickerPopup {
        id: datePicker
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: fields.draft.pickDateFrom(datePicker.calendar)
    }
    TimePickerPopup {
        id: timePicker
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: (hour, minute) => fields.draft.pickTime(hour, minute)
    }
}
