import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Reminders

// Hour and minute wheels in a modal card; the arrow keys turn the focused wheel.
// Cancel changes nothing.
PawletDialog {
    id: picker

    property string okText: qsTr("OK")
    property string cancelText: qsTr("Cancel")

    signal picked(int hour, int minute)

    function openAt(hour, minute) {
        hours.currentIndex = hour
        minutes.currentIndex = minute
        open()
        hours.forceActiveFocus()
    }

    width: Math.min(260, parent ? parent.width - 24 : 260)
    // A picker sits closer around its wheels than a dialog around its text.
    padding: theme.spacingMedium
    title: qsTr("Time")

    component Wheel: Tumbler {
        id: wheel
        width: 64
        height: 150
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.SpinBox
        Accessible.description: String(currentIndex)
        // Keyboard users turn the wheel with the arrow keys; a click gives it the keys.
        Keys.onUpPressed: currentIndex = (currentIndex + count - 1) % count
        Keys.onDownPressed: currentIndex = (currentIndex + 1) % count
        TapHandler {
            onTapped: wheel.forceActiveFocus()
        }
        // Spelled out: inside an inline component the implicit wrapping fails.
        delegate: Component {
            Text {
                required property int index
                text: index < 10 ? "0" + index : String(index)
                textFormat: Text.PlainText
                font.family: picker.theme.bodyFamily
                font.pixelSize: picker.theme.titleMediumSize
                font.bold: index === wheel.currentIndex
                color: picker.theme.onSurface
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 32
            radius: 8
            color: "transparent"
            border.width: wheel.activeFocus ? 2 : 1
            border.color: wheel.activeFocus ? picker.theme.primary : picker.theme.cardBorder
        }
    }

    contentItem: Column {
        spacing: 8
        // On the content: a popup is no item, and attached to one the name would be lost (with a warning).
        Accessible.role: Accessible.Dialog
        Accessible.name: picker.title
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Wheel {
                id: hours
                model: 24
                Accessible.name: qsTr("Hour")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font.pixelSize: picker.theme.titleLargeSize
                font.bold: true
                color: picker.theme.onSurface
            }
            Wheel {
                id: minutes
                model: 60
                Accessible.name: qsTr("Minute")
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
                    picker.picked(hours.currentIndex, minutes.currentIndex)
                }
            }
        }
    }
}
