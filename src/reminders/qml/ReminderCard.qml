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
        color: card.birthday ? card.theme.secondaryContainer : (card.paused ? card.theme.neutralContainer : card.theme.infoContainer)
        Text {
            anchors.centerIn: parent
            text: card.birthday ? "🎂" : "⏰"
            textFormat: Text.PlainText
            font.pixelSize: card.theme.titleSmallSize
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
            font.pixelSize: card.theme.sectionTitleSize
            color: card.paused ? card.theme.hint : card.theme.bodyLargeColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: card.whenText
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.pixelSize: card.theme.captionSize
            color: card.paused ? card.theme.hint : card.theme.infoText
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: card.repeatText
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.pixelSize: card.theme.footnoteSize
            color: card.theme.hintStrong
            elide: Text.ElideRight
        }
        Text {
            visible: card.paused
            text: qsTr("PAUSED")
            font.family: card.theme.bodyFamily
            font.bold: true
            font.pixelSize: card.theme.badgeSize
            color: card.theme.warningStrong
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
        iconColor: card.theme.destructive
        accessibleName: qsTr("Delete %1").arg(card.title)
        onClicked: card.deleteRequested()
    }
}
