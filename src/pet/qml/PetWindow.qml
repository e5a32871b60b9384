import QtQuick
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Pet

// The pet, alone in the window. A drag moves the window; a click opens the chat
// and a right click the quick-access menu, each in a larger window that shrinks
// back to the pet's size afterwards.
Item {
    id: page

    required property T.StackView pages
    readonly property bool onTop: T.StackView.status === T.StackView.Active
    readonly property bool windowShown: Window.window !== null && Window.window.visible
    // The pages' QML files, given by the window that hosts the pet; a flow
    // without its page does nothing. Each is compiled when it first opens, so a
    // pet left alone never loads them.
    property url chatPage
    // The quick-access menu: a PetMenuPage, made with `pages` as its one
    // property, which signals closeRequested(), and settingsOpened() and
    // settingsClosed() around a page it pushes above itself.
    property url menuPage

    Component.onCompleted: WindowService.closePrevented = true

    PetWindowState {
        id: petState
    }

    PetFlowState {
        id: petFlow
        petOnTop: page.onTop
        windowSize: Qt.size(page.Window.width, page.Window.height)
        petBox: Qt.rect(avatarBox.x, avatarBox.y, avatarBox.width, avatarBox.height)
        // Outside the pet's box the window lets clicks through to what lies below.
        onClickableAreaChanged: WindowService.setClickableArea(clickableArea)
    }

    PetMotion {
        id: motion
        running: petState.moving && page.onTop && page.windowShown
    }

    // Opens the page at `url` in a window of the given size; shrinks back once it is gone.
    function runFlow(width, height, url) {
        WindowService.growForFlow(width, height)
        pages.push(url)
    }

    // The chat, as a click on the pet opens it; only from the pet alone.
    function openChat() {
        if (page.chatPage.toString() !== "" && petFlow.startChat())
            runFlow(420, 600, page.chatPage)
    }

    // The pet is on top again: the chat above it has gone. Followed here rather
    // than on the chat page's removal, which the window's teardown at exit
    // also reports, when this page may be gone already.
    T.StackView.onActivated: {
        if (petFlow.endChat())
            shrinkToPet()
    }

    // Back to the pet's square, its side read from the configuration at this moment.
    function shrinkToPet() {
        WindowService.endFlow(petState.configuredSize())
    }

    // Takes over a larger window (the first run's) as the pet's own square,
    // around the place where the pet stands in it.
    function settleIntoOwnWindow() {
        WindowService.shrinkAroundCentre(petState.configuredSize())
    }

    // The quick-access menu as a modal dialog in a 400 × 500 window: a click
    // outside the card's area closes it, and so does the menu itself.
    function openMenu() {
        if (page.menuPage.toString() === "" || !petFlow.startMenu())
            return
        WindowService.growForFlow(400, 500)
        menuDialog.open()
    }

    T.Popup {
        id: menuDialog
        objectName: "quickAccessDialog"
        parent: T.Overlay.overlay
        x: 40
        y: 24
        width: parent ? parent.width - 80 : 0
        height: parent ? parent.height - 48 : 0
        padding: 0
        modal: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        background: null
        T.Overlay.modal: Rectangle { color: ThemeProvider.theme.scrimStrong }
        contentItem: Loader {
            id: menuLoader
            // The menu lives for the whole flow, settings page included: made
            // from its file as the flow starts, given the stack it pushes on.
            active: petFlow.menuInFlow
            onActiveChanged: setSource(active ? page.menuPage : "", {pages: page.pages})
        }
        // The menu page, as the type whose signals the dialog follows.
        readonly property PetMenuPage menu: menuLoader.item
        Connections {
            target: menuDialog.menu
            function onCloseRequested() { menuDialog.close() }
            // While the settings page is above the menu the dialog is hidden, not finished.
            function onSettingsOpened() {
                if (petFlow.settingsOpened())
                    menuDialog.close()
            }
            function onSettingsClosed() {
                if (petFlow.settingsClosed())
                    menuDialog.open()
            }
        }
        // Like any menu it goes when the user clicks elsewhere on the desktop.
        MenuGrab {
            window: page.Window.window
            active: menuDialog.opened
            onDismissed: menuDialog.close()
        }
        onClosed: {
            if (petFlow.menuClosed())
                page.shrinkToPet()
        }
    }

    Item {
        id: avatarBox
        width: 150
        height: 150
        anchors.centerIn: parent

        Item {
            id: avatar
            anchors.fill: parent

            AvatarImage {
                id: customImage
                objectName: "petImage"
                anchors.fill: parent
                visible: source.toString() !== "" && status === AvatarImage.Ready
                source: petState.imageSource
                fit: AvatarImage.Contain
                opacity: motion.opacity
                onStatusChanged: if (status === AvatarImage.Error) petState.imageFailed()
                // Only a custom picture moves as a whole; the default pet's moods are in its drawing.
                transform: [
                    Translate {
                        x: motion.offsetX
                        y: motion.offsetY
                    },
                    Scale {
                        origin.x: customImage.width / 2
                        origin.y: customImage.height / 2
                        xScale: motion.scale
                        yScale: motion.scale
                    }
                ]
            }

            LottieItem {
                objectName: "defaultPet"
                anchors.fill: parent
                visible: !customImage.visible
                source: "qrc:/assets/pet/car_pet.json"
                segment: PetAnimation.segment
                playing: visible && page.onTop && page.windowShown
                onSegmentFinished: marker => PetAnimation.segmentPlayed(marker)
            }
        }

        MouseArea {
            id: pointer

            property point pressedAt
            property bool dragging: false
            property bool manualDrag: false

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: dragging ? Qt.ClosedHandCursor : Qt.PointingHandCursor
            Accessible.role: Accessible.Button
            Accessible.name: "Pawlet"
            Accessible.description: qsTr("Click to chat, right-click for quick access, drag to move")

            onPressed: mouse => {
                pressedAt = Qt.point(mouse.x, mouse.y)
                dragging = false
            }
            onPositionChanged: mouse => {
                if (dragging) {
                    if (manualDrag)
                        WindowService.continueManualDrag()
                    return
                }
                if ((mouse.buttons & Qt.LeftButton)
                        && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > Qt.styleHints.startDragDistance) {
                    dragging = true
                    manualDrag = !WindowService.startDrag()
                }
            }
            onReleased: mouse => {
                const wasDrag = dragging
                dragging = false
                manualDrag = false
                WindowService.endManualDrag()
                if (wasDrag)
                    return
                if (mouse.button === Qt.RightButton)
                    page.openMenu()
                else
                    page.openChat()
            }
            onCanceled: {
                // The window manager took the pointer for its move.
                dragging = false
                manualDrag = false
            }
        }
    }
}
