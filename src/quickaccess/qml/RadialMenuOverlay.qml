import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.QuickAccess

// The quick-access menu: the shortcuts as tiles in a card. One tap tells what a
// tile does, a double or triple tap opens its target. "Manage" opens the
// settings page above the menu; the host hides the menu meanwhile.
PetMenuPage {
    id: overlay

    required property T.StackView pages
    // The QML file of the page "Manage" opens; it says when it is done through `backRequested`.
    property url settingsPage
    // Shows "Quit Pawlet" when the desktop gives the program no other way to end.
    property bool offerQuit: false

    // "Quit Pawlet" was chosen.
    signal quitRequested()

    function openSettings() {
        if (overlay.settingsPage.toString() === "")
            return
        overlay.settingsOpened()
        const settings = pages.push(overlay.settingsPage, {}, StackView.Immediate)
        settings.backRequested.connect(() => overlay.pages.pop(StackView.Immediate))
        settings.StackView.removed.connect(() => {
            // At the program's end the menu may go first.
            if (!overlay)
                return
            overlay.settingsClosed()
            menuState.load()
        })
    }

    RadialMenuState {
        id: menuState
        onSnackBarRequested: text => snackBar.show(text, menuState.snackBarMs)
        onCloseRequested: overlay.closeRequested()
    }

    readonly property var theme: ThemeProvider.theme
    readonly property string title: qsTr("Quick Access")

    Accessible.role: Accessible.Dialog
    Accessible.name: overlay.title

    // The backdrop keeps clicks beside the card from reaching the pet.
    Rectangle {
        anchors.fill: parent
        color: overlay.theme.scrim
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    Item {
        id: card
        objectName: "quickAccessCard"
        width: 320
        // Title, two dividers and the bottom row, with the card's margins.
        readonly property real fixedHeight: 32 + titleRow.height + 2 + bottomRow.height
        readonly property real contentNeeds: menuState.empty ? emptyBlock.implicitHeight : tiles.implicitHeight + 16
        height: Math.min(fixedHeight + contentNeeds, 480, overlay.height)
        anchors.centerIn: parent

        BorderImage {
            anchors.fill: parent
            anchors.margins: -12
            anchors.topMargin: -8
            anchors.bottomMargin: -16
            source: "qrc:/assets/ui/card_shadow.png"
            border { left: 28; top: 28; right: 28; bottom: 28 }
            opacity: overlay.theme.dark ? 0.7 : 0.35
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Qt.alpha(overlay.theme.surface, 0.95)
            border.width: 1
            border.color: Qt.alpha(overlay.theme.primary, 0.3)
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 16

            Item {
                id: titleRow
                width: parent.width
                height: Math.max(titleText.implicitHeight, closeIcon.implicitHeight)
                Text {
                    id: titleText
                    anchors.left: parent.left
                    anchors.right: closeIcon.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: overlay.title
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    font.family: overlay.theme.headingFamily
                    font.pixelSize: overlay.theme.titleLargeSize
                    color: overlay.theme.onSurface
                    elide: Text.ElideRight
                }
                PawletIconButton {
                    id: closeIcon
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    accessibleName: qsTr("Close menu")
                    onClicked: overlay.closeRequested()
                }
            }

            Divider {}

            Column {
                id: emptyBlock
                visible: menuState.empty
                width: parent.width
                topPadding: 24
                bottomPadding: 24
                spacing: 16
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Add shortcuts in Settings!")
                    color: overlay.theme.hint
                    font.family: overlay.theme.bodyFamily
                    font.pixelSize: overlay.theme.bodyLargeSize
                    wrapMode: Text.Wrap
                }
                PawletButton {
                    readonly property string name: qsTr("Manage Shortcuts")
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: "+  " + name
                    Accessible.name: name
                    onClicked: overlay.openSettings()
                }
            }

            Flickable {
                id: grid
                visible: !menuState.empty
                width: parent.width
                // The grid takes what it needs and scrolls once the card is full.
                height: visible ? Math.max(card.height - card.fixedHeight, 0) : 0
                contentHeight: tiles.implicitHeight + 16
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: grid.contentHeight > grid.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    Accessible.name: qsTr("Scroll shortcuts")
                }

                Grid {
                    id: tiles
                    y: 8
                    width: parent.width
                    columns: 2
                    spacing: 10
                    readonly property real side: (width - spacing) / 2

                    Repeater {
                        model: menuState.model
                        delegate: ShortcutTile {
                            required property int index
                            required property string icon
                            required label
                            required doubleTapSet
                            required tripleTapSet
                            width: tiles.side
                            height: tiles.side
                            iconName: icon
                            onSingleTap: menuState.singleTap(index)
                            onDoubleTap: menuState.doubleTap(index)
                            onTripleTap: menuState.tripleTap(index)
                        }
                    }
                }
            }

            Divider {}

            Column {
                id: bottomRow
                width: parent.width
                Row {
                    width: parent.width
                    PawletTextButton {
                        width: parent.width / 2
                        iconName: "gear"
                        text: qsTr("Manage")
                        onClicked: overlay.openSettings()
                    }
                    PawletTextButton {
                        width: parent.width / 2
                        iconName: "close"
                        text: qsTr("Close")
                        onClicked: overlay.closeRequested()
                    }
                }
                PawletTextButton {
                    visible: overlay.offerQuit
                    width: parent.width
                    text: qsTr("Quit Pawlet")
                    onClicked: overlay.quitRequested()
                }
            }
        }
    }

    PawletSnackBar {
        id: snackBar
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Qt.alpha(overlay.theme.onSurface, 0.12)
    }
}
