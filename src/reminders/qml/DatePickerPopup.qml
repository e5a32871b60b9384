import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// A month calendar in a modal card. Dates travel as yyyymmdd numbers so no
// JavaScript Date (and its time zone shift) is involved. Cancel changes nothing.
T.Popup {
    id: picker

    readonly property var theme: ThemeProvider.theme
    property int selectedKey: 0
    property int firstKey: 0
    property int lastKey: 99999999
    property string okText: qsTr("OK")
    property string cancelText: qsTr("Cancel")
    // The month on show, month counted from 0 as MonthGrid does.
    property int shownYear: 2000
    property int shownMonth: 0

    signal picked(int year, int month, int day)

    function openAt(key, first, last) {
        selectedKey = key
        firstKey = first
        lastKey = last
        shownYear = Math.floor(key / 10000)
        shownMonth = Math.floor(key / 100) % 100 - 1
        open()
    }
    function showMonth(step) {
        const m = shownYear * 12 + shownMonth + step
        shownYear = Math.floor(m / 12)
        shownMonth = m % 12
    }
    function keyOf(year, month0, day) { return year * 10000 + (month0 + 1) * 100 + day }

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
                enabled: picker.keyOf(picker.shownYear, picker.shownMonth, 1) > Math.floor(picker.firstKey / 100) * 100
                onClicked: picker.showMonth(-1)
            }
            Text {
                id: monthTitle
                anchors.centerIn: parent
                text: Qt.locale().standaloneMonthName(picker.shownMonth) + " " + picker.shownYear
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
                enabled: picker.keyOf(picker.shownYear, picker.shownMonth, 31) < picker.lastKey
                onClicked: picker.showMonth(1)
            }
        }

        DayOfWeekRow {
            width: parent.width
            height: 20
            locale: grid.locale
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

        MonthGrid {
            id: grid
            width: parent.width
            // The grid sizes its cells from its own height, so it needs one.
            height: 6 * 34 + 5 * spacing
            year: picker.shownYear
            month: picker.shownMonth
            spacing: 2
            delegate: T.AbstractButton {
                id: cell
                required property int year
                required property int month
                required property int day
                readonly property int key: picker.keyOf(year, month, day)
                readonly property bool inMonth: month === grid.month
                readonly property bool selected: key === picker.selectedKey
                implicitHeight: 34
                visible: inMonth
                enabled: inMonth && key >= picker.firstKey && key <= picker.lastKey
                Accessible.role: Accessible.Button
                Accessible.name: cell.day + "/" + (cell.month + 1) + "/" + cell.year
                onClicked: picker.selectedKey = key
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
                    const key = picker.selectedKey
                    picker.close()
                    picker.picked(Math.floor(key / 10000), Math.floor(key / 100) % 100, key % 100)
                }
            }
        }
    }
}
