import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// Lists, adds, pauses, resumes and deletes reminders, and cancels their
// snoozes. Firing them is the reminder worker's job; it sees every change at
// its next check.
Rectangle {
    id: page

    readonly property var theme: ThemeProvider.theme
    // The index of the reminder the confirmation asks about.
    property int deleting: -1

    color: theme.pageBackground

    RemindersPageState {
        id: pageState
        onErrorOccurred: message => snackBar.show(message)
    }

    PawletPageHeader {
        id: appBar
        title: qsTr("Reminders & Alarms")
        onBackRequested: page.StackView.view.pop(StackView.Immediate)
    }

    Column {
        visible: pageState.empty
        anchors.centerIn: parent
        spacing: page.theme.spacingMedium
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "⏰"
            font.pixelSize: page.theme.illustrationSize
            // Drawn from a one-colour symbol font: follow the text colour of the look.
            color: page.theme.onSurface
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No reminders yet.\nTap + to add one!")
            font.family: page.theme.bodyFamily
            font.pixelSize: page.theme.bodyLargeSize
            color: page.theme.dark ? page.theme.bodyMediumColor : page.theme.hintStrong
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ListView {
        id: list
        objectName: "reminderList"
        visible: !pageState.empty
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: page.theme.spacingMedium
        // Room for the add button over the last card.
        bottomMargin: addButton.height + addButton.anchors.bottomMargin + page.theme.spacingMedium
        leftMargin: page.theme.spacingMedium
        rightMargin: page.theme.spacingMedium
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pageState.model
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            Accessible.name: qsTr("Scroll reminders")
        }
        delegate: Column {
            id: entry
            required property int index
            required property string title
            required property string whenText
            required property string repeatText
            required property bool paused
            required property bool birthday
            required property string snoozeText
            required property bool done
            width: list.width - list.leftMargin - list.rightMargin
            // A thin divider between cards.
            Item {
                visible: entry.index > 0
                width: parent.width
                height: page.theme.spacingMedium + 1
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 2 * page.theme.spacingMedium
                    height: 1
                    color: Qt.alpha(page.theme.onSurface, 0.08)
                }
            }
            ReminderCard {
                width: parent.width
                title: entry.title
                whenText: entry.whenText
                repeatText: entry.repeatText
                paused: entry.paused
                birthday: entry.birthday
                snoozeText: entry.snoozeText
                done: entry.done
                onPauseToggled: pageState.togglePause(entry.index)
                onSnoozeCancelled: pageState.cancelSnooze(entry.index)
                onDeleteRequested: {
                    page.deleting = entry.index
                    confirm.message = pageState.deletePrompt(entry.index)
                    confirm.open()
                }
            }
        }
    }

    T.Button {
        id: addButton
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page.theme.spacingLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * page.theme.spacingXLarge, 260)
        height: 48
        text: qsTr("Add Reminder")
        Accessible.name: text
        Accessible.role: Accessible.Button
        onClicked: newReminder.start()
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: page.theme.spacingSmall
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u23F0"
                    font.pixelSize: page.theme.titleSmallSize
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: addButton.text
                    textFormat: Text.PlainText
                    font.family: page.theme.headingFamily
                    font.pixelSize: page.theme.sectionTitleSize
                    font.weight: Font.DemiBold
                    color: page.theme.raisedButtonForeground
                }
            }
        }
        background: Rectangle {
            radius: height / 2
            color: page.theme.raisedButtonBackground
            border.width: addButton.visualFocus ? 2 : 0
            border.color: page.theme.secondary
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "black"
                opacity: addButton.down ? 0.16 : (addButton.hovered ? 0.08 : 0)
            }
        }
    }

    ReminderDialog {
        id: newReminder
        pageState: pageState
    }

    PawletConfirmDialog {
        id: confirm
        title: qsTr("Delete Reminder?")
        confirmText: qsTr("Delete")
        destructive: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title
        onAccepted: pageState.deleteReminder(page.deleting)
    }

    PawletSnackBar {
        id: snackBar
    }
}
