import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Reminders

// How often the reminder comes back: the repeat choice and, when it repeats by
// the hour, the hours between two alerts with what is wrong with them.
Column {
    id: fields

    required property RemindersPageState pageState
    readonly property ReminderDraft draft: pageState.draft
    readonly property var theme: ThemeProvider.theme

    FormHeading {
        id: repeatHeading
        text: qsTr("Repeat")
    }
    PawletComboBox {
        width: parent.width
        model: fields.pageState.repeatLabels
        currentIndex: fields.draft.recurrenceIndex
        Accessible.name: repeatHeading.text
        onActivated: index => fields.draft.recurrenceIndex = index
    }

    PawletTextField {
        visible: fields.draft.hoursFieldShown
        width: parent.width
        leftPadding: 44
        rightPadding: 64
        label: qsTr("Repeat every N hours")
        placeholderText: qsTr("e.g. 2")
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        text: fields.draft.hoursText
        onTextEdited: fields.draft.hoursText = text
        FieldGlyph {
            text: "\u{1F501}"
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: fields.theme.spacingLarge
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("hours")
            font.family: fields.theme.bodyFamily
            font.pixelSize: fields.theme.bodyMediumSize
            color: fields.theme.fieldLabel
        }
    }
    Text {
        visible: text !== ""
        width: parent.width
        text: fields.draft.hoursError
        textFormat: Text.PlainText
        font.family: fields.theme.bodyFamily
        font.pixelSize: fields.theme.captionSize
        color: fields.theme.error
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
