import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// A month calendar in a modal card; the month, its days and the choice live in
// `calendar`. Cancel changes nothing.
T.Popup {
    id: picker

    readonly property var theme: ThemeProvider.theme
    readonly property CalendarMonth calendar: CalendarMonth {}
    property string okText: qsTr("OK")
    property string cancelText: qsTr("Cancel")

    // OK was clicked; the chosen date is `calendar`'s.
    signal picked()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 24 : 320)
    modal: true
    padding: 12
    Accessible.role: Accessible.Dialog
    Accessible.name: monthTitle.text

    T.Overlay.modal: Rectangle { color: Qt.alpha("black", 0.4) }

    background: Rectangle {
        radius: picker.theme.cardRadius
        color: picker.theme.surface
        border.width: 1
        border.color: picker.theme.cardBorder
    }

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
                font.pixelSize: 16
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
            locale: Qt.locale()
            Accessible.ignored: true
            delegate: Text {
                required property string shortName
                text: shortName
                textFormat: Text.PlainText
                font.family: picker.theme.bodyFamily
                font.pixelSize: 11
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
                delegate: T.AbstractButton {
                    id: cell
                    required property int index
                    required property int day
                    required property bool inMonth
                    required property bool selectable
                    required property bool selected
                    required property string dateText
                    width: (grid.width - 6 * grid.spacing) / 7
                    height: 34
                    visible: inMonth
                    enabled: selectable
                    Accessible.role: Accessible.Button
                    Accessible.name: cell.dateText
                    onClicked: picker.calendar.choose(index)
                    background: Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        radius: width / 2
                        color: cell.selected ? picker.theme.primary
                                             : (cell.hovered ? Qt.alpha(picker.theme.primary, 0.15) : "transparent")
                    }
                    contentItem: Text {
                        text: cell.day
                        textFormat: Text.PlainText
                        font.family: picker.theme.bodyFamily
                        font.pixelSize: 13
                        font.bold: cell.selected
                        color: cell.selected ? "#1A1A24" : picker.theme.onSurface
                        opacity: cell.enabled ? 1 : 0.3
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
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
