import QtQuick
import Pawlet.Common
import Pawlet.Reminders

// Quiet hours: a switch and the from–to range. Reminders that come due in
// them wait, and show when they end.
Column {
    id: section

    readonly property var theme: ThemeProvider.theme

    signal snackBar(string message)

    width: parent ? parent.width : 0

    QuietHoursSectionState {
        id: quiet
        onErrorOccurred: message => section.snackBar(message)
    }

    SettingsRow {
        id: quietRow
        title: qsTr("Quiet hours")
        subtitle: quiet.enabled && quiet.rangeEmpty
                  ? qsTr("From and until are the same time, so there are no quiet hours.")
                  : qsTr("Reminders wait quietly and show when quiet hours end. Your desktop's Do Not Disturb counts too.")
        PawletSwitch {
            checked: quiet.enabled
            Accessible.name: quietRow.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => quiet.enabled)
                quiet.setEnabled(wanted)
            }
        }
    }
    SettingsRow {
        id: rangeRow
        title: qsTr("Quiet from")
        Row {
            spacing: section.theme.spacingSmall
            PickerButton {
                enabled: quiet.enabled
                glyph: "\u{1F552}"
                text: quiet.fromText
                accessibleName: qsTr("Quiet hours start")
                onClicked: fromPicker.openAt(quiet.fromHour, quiet.fromMinute)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("until")
                textFormat: Text.PlainText
                font.family: section.theme.bodyFamily
                font.pixelSize: section.theme.bodyLargeSize
                color: section.theme.bodyLargeColor
                Accessible.ignored: true
            }
            PickerButton {
                enabled: quiet.enabled
                glyph: "\u{1F552}"
                text: quiet.toText
                accessibleName: qsTr("Quiet hours end")
                onClicked: toPicker.openAt(quiet.toHour, quiet.toMinute)
            }
        }
    }

    TimePickerPopup {
        id: fromPicker
        title: qsTr("Quiet from")
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: (hour, minute) => quiet.setFrom(hour, minute)
    }
    TimePickerPopup {
        id: toPicker
        title: qsTr("Quiet until")
        okText: qsTr("OK")
        cancelText: qsTr("Cancel")
        onPicked: (hour, minute) => quiet.setTo(hour, minute)
    }
}
