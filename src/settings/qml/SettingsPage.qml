import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.QuickAccess
import Pawlet.Reminders
import Pawlet.Assistant
import Pawlet.Settings

// The one settings screen: a scrolling list of five titled blocks. Sections that
// load and store their own data take their place in their block's slot.
Rectangle {
    id: page

    // The page the "Manage Reminders" row opens.
    property Component remindersPage: Component { RemindersPage {} }
    readonly property var theme: ThemeProvider.theme

    signal backRequested()

    color: theme.pageBackground

    SettingsPageState {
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
            accessibleName: "Back"
            onClicked: page.backRequested()
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: pageState.title
            font.family: page.theme.headingFamily
            font.pixelSize: 22
            color: page.theme.onSurface
            elide: Text.ElideRight
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: page.theme.cardBorder
        }
    }

    Flickable {
        id: scroller
        objectName: "settingsList"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            Accessible.name: "Scroll settings"
        }

        Column {
            id: body
            x: 16
            y: 16
            width: scroller.width - 32

            SectionHeader { block: pageState.blocks[0] }
            Column {
                objectName: "avatarSlot"
                width: parent.width
            }
            BlockDivider {}

            SectionHeader { block: pageState.blocks[1] }
            ShortcutsSection {
                objectName: "shortcutsSlot"
                width: parent.width
            }
            BlockDivider {}

            SectionHeader { block: pageState.blocks[2] }
            SettingsRow {
                objectName: "remindersSlot"
                title: pageState.manageRemindersText
                Accessible.role: Accessible.Button
                onClicked: if (page.remindersPage) page.StackView.view.push(page.remindersPage)
                PawletIcon {
                    name: "forward"
                    size: 14
                    color: page.theme.bodyMediumColor
                }
            }
            BlockDivider {}

            SectionHeader { block: pageState.blocks[3] }
            Column {
                objectName: "aiSlot"
                width: parent.width
                AiSettingsSection {
                    onSnackBar: message => snackBar.show(message)
                }
            }
            BlockDivider {}

            SectionHeader { block: pageState.blocks[4] }
            Column {
                objectName: "generalSlot"
                width: parent.width

                SettingsRow {
                    title: pageState.darkThemeTitle
                    subtitle: pageState.darkThemeSubtitle
                    PawletSwitch {
                        id: darkSwitch
                        // Moves only once the keyring has the new flag.
                        checked: ThemeProvider.dark
                        Accessible.name: pageState.darkThemeTitle
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => ThemeProvider.dark)
                            pageState.setDarkTheme(wanted)
                        }
                    }
                }
                PlainDivider {}
                // Launch on startup lands here.
                Column {
                    objectName: "launchOnStartupSlot"
                    width: parent.width
                }
                SettingsRow {
                    title: pageState.hotkeyActionTitle
                    PawletComboBox {
                        width: 150
                        model: pageState.hotkeyModeNames
                        currentIndex: pageState.hotkeyModeIndex
                        Accessible.name: pageState.hotkeyActionTitle
                        onActivated: index => pageState.updateHotkeyMode(index)
                    }
                }
                // The hotkey recorder row lands here.
                Column {
                    objectName: "hotkeyKeySlot"
                    width: parent.width
                }
            }
        }
    }

    PawletSnackBar {
        id: snackBar
    }

    component SectionHeader: Column {
        property var block: ({})
        width: parent ? parent.width : 0
        topPadding: 8
        bottomPadding: 8
        Text {
            width: parent.width
            text: block.title || ""
            font.family: page.theme.bodyFamily
            font.weight: Font.Bold
            font.pixelSize: 15
            color: page.theme.bodyLargeColor
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: block.subtitle || ""
            font.family: page.theme.bodyFamily
            font.pixelSize: 12
            color: page.theme.bodyMediumColor
            wrapMode: Text.Wrap
        }
    }

    component BlockDivider: Item {
        width: parent ? parent.width : 0
        height: 32
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Qt.alpha(page.theme.onSurface, 0.12)
        }
    }

    component PlainDivider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Qt.alpha(page.theme.onSurface, 0.12)
    }
}
