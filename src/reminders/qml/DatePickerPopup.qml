import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// A month calendar in a modal card; the month, its days and the choice live in
// `calendar`. Cancel changes nothing.
PawletDialog {
    id: picker

    readonly property CalendarMonth calendar: CalendarMonth {}
    property string okText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    // Each weekday's column, shared by its heading and its days.
    readonly property real columnWidth: (availableWidth - 6 * grid.spacing) / 7

    // OK was clicked; the chosen date is `calendar`'s.
    signal picked()

    width: Math.min(320, parent ? parent.width - 2 * theme.spacingMedium : 320)
    // A picker sits closer around its days than a dialog around its text.
    padding: theme.spacingMedium
    Accessible.role: Accessible.Dialog
    Accessible.name: monthTitle.text

    contentItem: Column {
        spacing: 6

        Item {
            width: parent.width
            height: 36
            PawletIconButton {
                id: previous
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "back"
                iconSize: 16
                accessibleName: qsTr("Previous month")
                enabled: picker.calendar.canShowPrevious
                onClicked: picker.calendar.showPrevious()
            }
            Text {
                id: monthTitle
                anchors.centerIn: parent
                text: picker.calendar.title
                textFormat: Text.PlainText
                font.family: picker.theme.headingFamily
                font.pixelSize: picker.theme.bodyLargeSize
                font.weight: Font.DemiBold
                color: picker.theme.onSurface
            }
            PawletIconButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "forward"
                iconSize: 16
                accessibleName: qsTr("Next month")
                enabled: picker.calendar.canShowNext
                onClicked: picker.calendar.showNext()
            }
        }

        DayOfWeekRow {
            width: parent.width
            height: 20
            // Each heading stands over its column of days.
            spacing: grid.spacing
            locale: Qt.locale()
            delegate: Text {
                required property string shortName
                width: picker.columnWidth
                text: shortName
                textFormat: Text.PlainText
                Accessible.role: Accessible.ColumnHeader
                Accessible.name: text
                font.family: picker.theme.bodyFamily
                font.pixelSize: picker.theme.footnoteSize
                color: picker.theme.bodyMediumColor
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Grid {
            id: grid
            width: parent.width
            // Six weeks of 34 px rows.
            height: 6 * 34 + 5 * spacing
            columns: 7
            spacing: 2
            Repeater {
                model: picker.calendar
                // The days of the months around keep their place in the weeks, so
                // each day stands under its weekday, but show nothing and cannot be reached.
                delegate: Item {
                    id: slot
                    required property int index
                    required property int day
                    required property bool inMonth
                    required property bool selectable
                    required property bool selected
                    required property string dateText
                    width: picker.columnWidth
                    height: 34
                    T.AbstractButton {
                        id: cell
                        anchors.fill: parent
                        visible: slot.inMonth
                        enabled: slot.selectable
                        Accessible.role: Accessible.Button
                        Accessible.name: slot.dateText
                        onClicked: picker.calendar.choose(slot.index)
                        background: Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(parent.width, parent.height)
                            height: width
                            radius: width / 2
                            color: slot.selected ? picker.theme.primary
                                                 : (cell.hovered ? Qt.alpha(picker.theme.primary, 0.15) : "transparent")
                        }
                        contentItem: Text {
                            text: slot.day
                            textFormat: Text.PlainText
                            font.family: picker.theme.bodyFamily
                            font.pixelSize: picker.theme.noteSize
                            font.bold: slot.selected
                            color: slot.selected ? picker.theme.ink : picker.theme.onSurface
                            opacity: cell.enabled ? 1 : 0.3
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 4
            PawletTextButton {
                text: picker.cancelText
                onClicked: picker.close()
            }
            PawletTextButton {
                text: picker.okText
                onClicked: {
                    picker.close()
                    picker.picked()
                }
            }
        }
    }
}
