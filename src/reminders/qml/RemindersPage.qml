import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Reminders

// Lists, adds, pauses, resumes and deletes reminders. Firing them is the
// reminder worker's job; it sees every change at its next check.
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

    Rectangle {
        id: appBar
        width: parent.width
        height: 56
        color: page.theme.surface
        z: 1

        PawletIconButton {
            id: back
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "back"
            iconSize: 22
            accessibleName: qsTr("Back")
            onClicked: page.StackView.view.pop(StackView.Immediate)
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Reminders & Alarms")
            font.family: page.theme.headingFamily
            font.pixelSize: 22
            color: page.theme.onSurface
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: page.theme.cardBorder
        }
    }

    Column {
        visible: pageState.empty
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "⏰"
            font.pixelSize: 48
            // Drawn from a one-colour symbol font: follow the text colour of the look.
            color: page.theme.onSurface
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No reminders yet.\nTap + to add one!")
            font.family: page.theme.bodyFamily
            font.pixelSize: 16
            color: page.theme.dark ? page.theme.bodyMediumColor : "#616161"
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
        topMargin: 12
        // Room for the add button over the last card.
        bottomMargin: addButton.height + 28
        leftMargin: 12
        rightMargin: 12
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
            width: list.width - list.leftMargin - list.rightMargin
            // A thin divider between cards.
            Item {
                visible: entry.index > 0
                width: parent.width
                height: 13
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 24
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
                onPauseToggled: pageState.togglePause(entry.index)
                onDeleteRequested: {
                    page.deleting = entry.index
                    confirmText.text = pageState.deletePrompt(entry.index)
                    confirm.open()
                }
            }
        }
    }

    T.Button {
        id: addButton
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 260)
        height: 48
        text: qsTr("Add Reminder")
        Accessible.name: text
        Accessible.role: Accessible.Button
        onClicked: newReminder.start()
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u23F0"
                    font.pixelSize: 18
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: addButton.text
                    textFormat: Text.PlainText
                    font.family: page.theme.headingFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: page.theme.raisedButtonForeground
                }
            }
        }
        background: Rectangle {
            radius: 24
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

    T.Popup {
        id: confirm
        parent: T.Overlay.overlay
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                contentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 contentHeight + topPadding + bottomPadding)
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 48, 320) : 300
        modal: true
        padding: 20
        Accessible.role: Accessible.AlertMessage
        Accessible.name: deleteTitle.text
        onClosed: page.deleting = -1

        T.Overlay.modal: Rectangle { color: Qt.alpha("black", 0.4) }
        background: Rectangle {
            radius: page.theme.cardRadius + 4
            color: page.theme.surface
            border.width: 1
            border.color: page.theme.cardBorder
        }
        contentItem: Column {
            spacing: 12
            Text {
                id: deleteTitle
                width: parent.width
                text: qsTr("Delete Reminder?")
                font.family: page.theme.headingFamily
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: page.theme.onSurface
                wrapMode: Text.Wrap
            }
            Text {
                id: confirmText
                textFormat: Text.PlainText
                width: parent.width
                font.family: page.theme.bodyFamily
                font.pixelSize: 14
                color: page.theme.bodyLargeColor
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                PawletTextButton {
                    text: qsTr("Cancel")
                    onClicked: confirm.close()
                }
                T.Button {
                    id: confirmDelete
                    text: qsTr("Delete")
                    Accessible.name: text
                    Accessible.role: Accessible.Button
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 8
                    bottomPadding: 8
                    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                    implicitHeight: 36
                    onClicked: {
                        const index = page.deleting
                        confirm.close()
                        pageState.deleteReminder(index)
                    }
                    contentItem: Text {
                        text: confirmDelete.text
                        textFormat: Text.PlainText
                        font.family: page.theme.headingFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: page.theme.controlRadius
                        color: confirmDelete.down ? "#C62828" : "#E53935"
                    }
                }
            }
        }
    }

    PawletSnackBar {
        id: snackBar
    }
}
