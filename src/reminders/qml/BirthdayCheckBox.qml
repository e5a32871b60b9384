import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// Marks the reminder as a birthday, which then repeats yearly.
T.CheckBox {
    id: box

    readonly property var theme: ThemeProvider.theme

    padding: theme.spacingTiny
    spacing: theme.spacingMedium
    Accessible.name: birthdayText.text
    Accessible.description: birthdaySubtext.text
    implicitHeight: Math.max(indicator.implicitHeight, contentItem.implicitHeight) + 2 * padding
    indicator: Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        x: box.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        radius: 5
        color: box.checked ? box.theme.primary : "transparent"
        border.width: 2
        border.color: box.checked ? box.theme.primary : box.theme.fieldLabel
        Text {
            anchors.centerIn: parent
            visible: box.checked
            text: "\u2713"
            font.pixelSize: box.theme.bodyLargeSize
            font.bold: true
            color: box.theme.ink
        }
    }
    contentItem: Column {
        leftPadding: box.indicator.width + box.spacing
        Text {
            id: birthdayText
            text: qsTr("🎂 Birthday reminder")
            font.family: box.theme.bodyFamily
            font.pixelSize: box.theme.sectionTitleSize
            color: box.theme.bodyLargeColor
        }
        Text {
            id: birthdaySubtext
            text: qsTr("Repeats yearly")
            font.family: box.theme.bodyFamily
            font.pixelSize: box.theme.captionSize
            color: box.theme.bodyMediumColor
        }
    }
}
