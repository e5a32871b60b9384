import QtQuick
import Pawlet.Common
import Pawlet.Reminders

// One listed reminder: badge, title, when, repeat, its snooze with the button
// that cancels it, PAUSED or DONE, and at the right the pause switch and the
// delete button.
Item {
    id: card

    required property string title
    required property string whenText
    required property string repeatText
    required property bool paused
    required property bool birthday
    required property string snoozeText
    required property bool done
    readonly property var theme: ThemeProvider.theme

    signal pauseToggled()
    signal deleteRequested()
    signal snoozeCancelled()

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
        Row {
            visible: card.snoozeText.length > 0
            spacing: 2
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u{1F4A4} " + card.snoozeText
                textFormat: Text.PlainText
                font.family: card.theme.bodyFamily
                font.pixelSize: card.theme.captionSize
                color: card.theme.infoText
                Accessible.role: Accessible.StaticText
                Accessible.name: card.snoozeText
            }
            PawletIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                iconSize: 12
                iconColor: card.theme.infoText
                accessibleName: qsTr("Cancel snooze for %1").arg(card.title)
                onClicked: card.snoozeCancelled()
            }
        }
        Text {
            visible: card.paused
            // A one-time reminder marked done from its notification is paused too.
            text: card.done ? qsTr("DONE") : qsTr("PAUSED")
            textFormat: Text.PlainText
            font.family: card.theme.bodyFamily
            font.bold: true
            font.pixelSize: card.theme.badgeSize
            color: card.done ? card.theme.success : card.theme.warningStrong
            Accessible.role: Accessible.StaticText
            Accessible.name: text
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
