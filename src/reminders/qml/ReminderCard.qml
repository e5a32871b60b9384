import QtQuick
import Pawlet.Common
import Pawlet.Reminders

// One listed reminder: badge, title, when, repeat, PAUSED, and at the right the
// pause switch and the delete button.
Item {
    id: card

    required property string title
    required property string whenText
    required property string repeatText
    required property bool paused
    required property bool birthday
    readonly property var theme: ThemeProvider.theme
    readonly property color grey: "#9E9E9E"
    readonly property color darkGrey: theme.dark ? Qt.alpha("white", 0.6) : "#616161"

    signal pauseToggled()
    signal deleteRequested()

    implicitHeight: Math.max(texts.implicitHeight, 48) + 24
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    PawletCard {
        anchors.fill: parent
        padding: 0
    }

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: card.birthday ? "#FCE4EC" : (card.paused ? "#EEEEEE" : "#E3F2FD")
        Text {
            anchors.centerIn: parent
            text: card.birthday ? "🎂" : "⏰"
            textFormat: Text.PlainText
            font.pixelSize: 18
            Accessible.ignored: true
        }
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: pauseSwitch.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.bold: true
            font.pixelSize: 15
            color: card.paused ? card.grey : card.theme.bodyLargeColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: card.whenText
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.pixelSize: 12
            color: card.paused ? card.grey : (card.theme.dark ? "#64B5F6" : "#0D47A1")
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: card.repeatText
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.pixelSize: 11
            color: card.darkGrey
            elide: Text.ElideRight
        }
        Text {
            visible: card.paused
            text: qsTr("PAUSED")
            font.family: card.theme.bodyFamily
            font.bold: true
            font.pixelSize: 10
            color: "#FB8C00"
        }
    }

    PawletSwitch {
        id: pauseSwitch
        anchors.right: deleteButton.left
        anchors.verticalCenter: parent.verticalCenter
        checked: !card.paused
        Accessible.name: qsTr("Active: %1").arg(card.title)
        onToggled: {
            // The list reloads from the store; until then show what is stored.
            checked = Qt.binding(() => !card.paused)
            card.pauseToggled()
        }
    }

    PawletIconButton {
        id: deleteButton
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "delete"
        iconSize: 20
        iconColor: "#E53935"
        accessibleName: qsTr("Delete %1").arg(card.title)
        onClicked: card.deleteRequested()
    }
}
