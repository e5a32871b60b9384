import QtQuick
import Pawlet.Common

// A reminder the model proposed, under its answer: what it would be, and while
// the user has not decided, Add, Edit and Dismiss. Nothing is stored before Add
// (or Save in the dialog Edit opens).
Rectangle {
    id: card

    // ChatMessageModel's proposalStatus: "ready", "past", "unreadable", "added" or "dismissed".
    required property string status
    required property string summary
    required property string title
    property real maxWidth: 300
    readonly property var theme: ThemeProvider.theme
    readonly property bool undecided: status === "ready" || status === "past" || status === "unreadable"
    readonly property int padding: 12

    signal addRequested()
    signal editRequested()
    signal dismissRequested()

    // As wide as its line needs (a long title wraps), never narrower than its buttons.
    width: Math.min(maxWidth, Math.max(summaryText.implicitWidth, statusText.implicitWidth, buttons.implicitWidth)
                              + 2 * padding)
    height: texts.implicitHeight + (buttons.visible ? buttons.height + padding : 0) + 2 * padding
    radius: 16
    color: status === "dismissed" ? "transparent" : theme.infoTint
    border.width: 1
    border.color: status === "dismissed" ? theme.divider : Qt.alpha(theme.info, 0.35)

    Column {
        id: texts
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 4

        Text {
            id: summaryText
            width: Math.min(implicitWidth, parent.width)
            text: card.summary.length > 0 ? "⏰ " + card.summary : "⏰ " + qsTr("Pawlet could not read this reminder")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: card.theme.bodyFamily
            font.pixelSize: card.theme.bodyMediumSize
            font.weight: card.summary.length > 0 ? Font.DemiBold : Font.Normal
            color: card.status === "dismissed" ? card.theme.hint : card.theme.bodyLargeColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: statusText
            readonly property string line: card.status === "past" ? qsTr("This time has already passed")
                                          : card.status === "added" ? qsTr("Added ✓")
                                          : card.status === "dismissed" ? qsTr("Dismissed")
                                          : ""
            visible: line.length > 0
            width: Math.min(implicitWidth, parent.width)
            text: line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: card.theme.bodyFamily
            font.pixelSize: card.theme.captionSize
            font.weight: card.status === "added" ? Font.DemiBold : Font.Normal
            color: card.status === "added" ? card.theme.success
                 : card.status === "past" ? card.theme.error : card.theme.hint
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Row {
        id: buttons
        visible: card.undecided
        anchors.right: parent.right
        anchors.rightMargin: card.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: card.padding
        height: 36
        spacing: card.theme.spacingTiny

        PawletTextButton {
            height: parent.height
            text: qsTr("Dismiss")
            Accessible.name: qsTr("Dismiss reminder: %1").arg(card.title)
            onClicked: card.dismissRequested()
        }
        // What cannot be read cannot be edited either; a passed time can be moved.
        PawletTextButton {
            visible: card.status !== "unreadable"
            height: parent.height
            text: qsTr("Edit")
            Accessible.name: qsTr("Edit reminder: %1").arg(card.title)
            onClicked: card.editRequested()
        }
        PawletButton {
            visible: card.status === "ready"
            height: parent.height
            topPadding: 0
            bottomPadding: 0
            leftPadding: card.theme.spacingMedium
            rightPadding: card.theme.spacingMedium
            text: qsTr("Add")
            Accessible.name: qsTr("Add reminder: %1").arg(card.title)
            onClicked: card.addRequested()
        }
    }
}
