import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Pet
import Pawlet.QuickAccess
import Pawlet.Reminders
import Pawlet.Assistant
import Pawlet.System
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

    PawletPageHeader {
        id: appBar
        title: qsTr("Pet Settings")
        onBackRequested: page.backRequested()
    }

    Flickable {
        id: scroller
        objectName: "settingsList"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 2 * page.theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            Accessible.name: qsTr("Scroll settings")
        }

        Column {
            id: body
            x: page.theme.spacingLarge
            y: page.theme.spacingLarge
            width: scroller.width - 2 * page.theme.spacingLarge

            SectionHeader {
                title: qsTr("🐾 Custom Pet Avatar")
                subtitle: qsTr("Upload a custom PNG/JPG avatar or reset to default car pet")
            }
            Column {
                objectName: "avatarSlot"
                width: parent.width
                CustomAvatarSection {
                    onSnackBar: message => snackBar.show(message)
                }
            }
            BlockDivider {}

            SectionHeader {
                title: qsTr("⚡ Quick-Access Shortcuts")
                subtitle: qsTr("Double-tap or triple-tap buttons in the radial menu")
            }
            ShortcutsSection {
                objectName: "shortcutsSlot"
                width: parent.width
            }
            BlockDivider {}

            SectionHeader { title: qsTr("⏰ Reminders & Alarms") }
            SettingsRow {
                objectName: "remindersSlot"
                title: qsTr("Manage Reminders")
                Accessible.role: Accessible.Button
                onClicked: if (page.remindersPage) page.StackView.view.push(page.remindersPage)
                PawletIcon {
                    name: "forward"
                    size: 14
                    color: page.theme.bodyMediumColor
                }
            }
            PlainDivider {}
            QuietHoursSection {
                objectName: "quietHoursSlot"
                onSnackBar: message => snackBar.show(message)
            }
            BlockDivider {}

            SectionHeader {
                title: qsTr("🤖 AI Assistant")
                subtitle: qsTr("Your key is stored securely — never logged or exposed")
            }
            Column {
                objectName: "aiSlot"
                width: parent.width
                AiSettingsSection {
                    onSnackBar: message => snackBar.show(message)
                }
            }
            BlockDivider {}

            SectionHeader { title: qsTr("\u2699\uFE0F General") }
            Column {
                objectName: "generalSlot"
                width: parent.width

                SettingsRow {
                    title: qsTr("Dark Theme")
                    subtitle: qsTr("Toggle between light and dark cyber-glass theme")
                    PawletSwitch {
                        id: darkSwitch
                        // Moves only once the new flag is stored.
                        checked: ThemeProvider.dark
                        Accessible.name: qsTr("Dark Theme")
                        onToggled: {
                            const wanted = checked
                            checked = Qt.binding(() => ThemeProvider.dark)
                            pageState.setDarkTheme(wanted)
                        }
                    }
                }
                PlainDivider {}
                LaunchOnStartupSection {
                    objectName: "launchOnStartupSlot"
                    onSnackBar: message => snackBar.show(message)
                }
                PlainDivider {}
                SettingsRow {
                    title: qsTr("Global Shortcut Action")
                    PawletComboBox {
                        width: 150
                        // In the order of SettingsPageState::hotkeyModeValues().
                        model: [qsTr("Hide / Show Pet"), qsTr("Open AI Chat")]
                        currentIndex: pageState.hotkeyModeIndex
                        Accessible.name: qsTr("Global Shortcut Action")
                        onActivated: index => pageState.updateHotkeyMode(index)
                    }
                }
                PlainDivider {}
                HotkeyKeySection {
                    objectName: "hotkeyKeySlot"
                    onSnackBar: message => snackBar.show(message)
                }
                PlainDivider {}
                PresenceSection {
                    objectName: "presenceSlot"
                    onSnackBar: message => snackBar.show(message)
                }
            }
        }
    }

    PawletSnackBar {
        id: snackBar
    }

    component SectionHeader: Column {
        property string title
        property string subtitle
        width: parent ? parent.width : 0
        topPadding: 8
        bottomPadding: 8
        Text {
            width: parent.width
            text: parent.title
            textFormat: Text.PlainText
            // Screen readers announce where the user is, and can jump block to block.
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: page.theme.bodyFamily
            font.weight: Font.Bold
            font.pixelSize: page.theme.sectionTitleSize
            color: page.theme.bodyLargeColor
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: parent.subtitle
            textFormat: Text.PlainText
            font.family: page.theme.bodyFamily
            font.pixelSize: page.theme.captionSize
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
            color: page.theme.divider
        }
    }
}
