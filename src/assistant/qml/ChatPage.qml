import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Pawlet.Common
import Pawlet.Assistant

// The chat with the pet: the conversation, the typing line, and the input bar.
// The conversation and its running exchange belong to ChatSession, so closing
// the page loses nothing.
Rectangle {
    id: page

    readonly property var theme: ThemeProvider.theme
    readonly property color accent: "#00FFCC"
    readonly property color divider: Qt.alpha(theme.onSurface, 0.12)
    readonly property var session: ChatSession

    // A screenshot waiting to go with the next message (the capture flow sets it).
    property string pendingImagePath: ""

    signal backRequested()

    color: theme.pageBackground
    Component.onCompleted: {
        ChatSession.load()
        input.forceActiveFocus()
    }

    function send() {
        // The session refuses while an answer streams or offline; the text and
        // the screenshot stay.
        if (ChatSession.send(input.text, page.pendingImagePath)) {
            input.clear()
            page.pendingImagePath = ""
        }
    }

    Connections {
        target: ChatSession
        function onErrorOccurred(message) { snackBar.show(message) }
    }

    CaptureFlow {
        id: captureFlow
        window: page.Window.window
        // A second capture replaces the first; the first file stays on disk.
        onCaptured: path => page.pendingImagePath = path
        onFailed: snackBar.show(qsTr("Screen capture failed. Please try again."), 4000)
    }

    // Header
    Rectangle {
        id: header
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
            onClicked: page.backRequested()
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 8
            anchors.right: clearButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Chat with Pet 🐾")
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: page.theme.headingFamily
            font.pixelSize: 20
            color: page.theme.onSurface
            elide: Text.ElideRight
        }
        PawletIconButton {
            id: clearButton
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconName: "delete"
            accessibleName: qsTr("Clear chat history")
            PawletToolTip {
                visible: clearButton.hovered
                text: clearButton.accessibleName
            }
            onClicked: clearDialog.open()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: page.divider
        }
    }

    Column {
        id: strips
        anchors.top: header.bottom
        width: parent.width

        Rectangle {
            objectName: "capturingBanner"
            visible: ChatSession.capturing
            width: parent.width
            height: 28
            color: "#C62828"
            Row {
                anchors.centerIn: parent
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: "white"
                }
                Text {
                    text: qsTr("Screen capture in progress…")
                    font.family: page.theme.bodyFamily
                    font.pixelSize: 12
                    font.bold: true
                    color: "white"
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }

        Rectangle {
            visible: !ChatSession.online
            width: parent.width
            height: offlineText.implicitHeight + 16
            color: "#FFE0B2"
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                PawletIcon {
                    name: "offline"
                    size: 16
                    color: "#6D4C41"
                }
                Text {
                    id: offlineText
                    width: strips.width - 48
                    text: qsTr("No internet connection — AI chat requires connection. History still available.")
                    wrapMode: Text.Wrap
                    font.family: page.theme.bodyFamily
                    font.pixelSize: 12
                    color: "#6D4C41"
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }
    }

    // The conversation
    Item {
        id: messageArea
        anchors.top: strips.bottom
        anchors.bottom: typingRow.top
        width: parent.width

        BusyIndicator {
            anchors.centerIn: parent
            running: !ChatSession.loaded && ChatSession.loadError.length === 0
            visible: running
            Accessible.name: qsTr("Loading the conversation")
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 32
            visible: ChatSession.loadError.length > 0
            text: qsTr("Error loading chat: ") + ChatSession.loadError
            textFormat: Text.PlainText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: page.theme.bodyFamily
            color: page.theme.error
        }
        Column {
            anchors.centerIn: parent
            visible: ChatSession.loaded && list.count === 0
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "👋"
                font.pixelSize: 48
                Accessible.ignored: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Say something to your pet!")
                font.family: page.theme.bodyFamily
                color: "#9E9E9E"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        ListView {
            id: list
            objectName: "messageList"
            anchors.fill: parent
            anchors.margins: 8
            visible: ChatSession.loaded
            clip: true
            spacing: 4
            model: ChatSession.messages
            // Only the rows near the view exist, however long the history.
            reuseItems: true
            cacheBuffer: 600
            boundsBehavior: Flickable.StopAtBounds
            Accessible.name: qsTr("Conversation")
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
                Accessible.name: qsTr("Scroll the conversation")
            }
            delegate: MessageBubble {
                width: ListView.view.width
            }

            // The end of the conversation follows a growing answer.
            property bool following: true
            onMovementEnded: following = atYEnd
            onCountChanged: page.scrollToEnd()
            onContentHeightChanged: if (following) page.scrollToEnd()
            Component.onCompleted: positionViewAtEnd()
        }
    }

    function scrollToEnd() {
        list.following = true
        scrollAnimation.stop()
        scrollAnimation.to = Math.max(list.originY, list.originY + list.contentHeight - list.height)
        scrollAnimation.start()
    }

    NumberAnimation {
        id: scrollAnimation
        target: list
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
    }

    // "🐾 Pet is typing" with its three dots
    Item {
        id: typingRow
        anchors.bottom: previewStrip.top
        width: parent.width
        height: ChatSession.typing ? 28 : 0
        visible: ChatSession.typing
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                text: qsTr("🐾 Pet is typing")
                font.family: page.theme.bodyFamily
                font.pixelSize: 12
                color: "#9E9E9E"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TypingDots {
                running: typingRow.visible
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // The screenshot that goes with the next message
    Rectangle {
        id: previewStrip
        anchors.bottom: inputBar.top
        anchors.bottomMargin: visible ? 6 : 0
        x: 8
        width: parent.width - 16
        visible: page.pendingImagePath.length > 0
        height: visible ? 76 : 0
        radius: 10
        color: "#E3F2FD"
        Row {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Image {
                width: 80
                height: 60
                source: page.pendingImagePath.length > 0 ? ChatSession.fileUrl(page.pendingImagePath) : ""
                sourceSize: Qt.size(160, 120)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Screenshot attached")
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Screenshot attached")
                font.family: page.theme.bodyFamily
                font.pixelSize: 13
                color: "#1565C0"
            }
        }
        PawletIconButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            iconSize: 14
            iconColor: "#1565C0"
            accessibleName: qsTr("Remove the screenshot")
            // The file stays where it is; it only no longer goes with the message.
            onClicked: page.pendingImagePath = ""
        }
    }

    // The input bar
    Rectangle {
        id: inputBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: inputRow.implicitHeight + 16
        color: page.theme.surface
        Rectangle {
            width: parent.width
            height: 1
            color: page.divider
        }

        Row {
            id: inputRow
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 6

            PawletIconButton {
                id: attachButton
                anchors.verticalCenter: parent.verticalCenter
                iconName: "attach"
                iconSize: 20
                iconColor: page.theme.onSurface
                enabled: ChatSession.online
                accessibleName: qsTr("Attach screenshot")
                PawletToolTip {
                    visible: attachButton.hovered
                    text: attachButton.accessibleName
                }
                onClicked: attachMenu.open()

                Menu {
                    id: attachMenu
                    y: -height
                    background: Rectangle {
                        implicitWidth: 180
                        radius: 8
                        color: page.theme.surface
                        border.width: 1
                        border.color: page.divider
                    }
                    AttachMenuItem {
                        text: qsTr("Full Screen")
                        iconName: "monitor"
                        onTriggered: captureFlow.request(CaptureFlow.FullScreen)
                    }
                    AttachMenuItem {
                        text: qsTr("Select Region")
                        iconName: "crop"
                        onTriggered: captureFlow.request(CaptureFlow.Region)
                    }
                }
            }

            ScrollView {
                id: inputScroll
                width: inputRow.width - attachButton.width - sendButton.width - 2 * inputRow.spacing
                // One to three lines, then it scrolls.
                height: Math.min(Math.max(input.implicitHeight, 40), 3 * input.font.pixelSize * 1.4 + 20)
                anchors.verticalCenter: parent.verticalCenter
                TextArea {
                    id: input
                    objectName: "chatInput"
                    enabled: ChatSession.online
                    wrapMode: TextEdit.Wrap
                    placeholderText: ChatSession.online ? qsTr("Ask your pet anything…")
                                                        : qsTr("Offline — connect to use AI chat")
                    placeholderTextColor: page.theme.fieldLabel
                    font.family: page.theme.bodyFamily
                    font.pixelSize: 14
                    color: page.theme.bodyLargeColor
                    selectionColor: Qt.alpha(page.accent, 0.4)
                    selectByMouse: true
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 10
                    bottomPadding: 10
                    Accessible.name: qsTr("Message")
                    background: Rectangle {
                        radius: 20
                        color: page.theme.fieldFill
                        border.width: 1
                        border.color: input.activeFocus ? page.theme.fieldOutlineFocused : page.theme.fieldOutline
                    }
                    // Enter sends, Shift+Enter starts a new line. While an answer
                    // streams Enter does nothing, and the typed text stays.
                    Keys.onReturnPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false
                            return
                        }
                        page.send()
                    }
                    Keys.onEnterPressed: event => Keys.returnPressed(event)
                }
            }

            PawletIconButton {
                id: sendButton
                anchors.verticalCenter: parent.verticalCenter
                iconSize: 20
                // While an answer streams the button stops it.
                iconName: ChatSession.typing ? "stop" : "send"
                iconColor: ChatSession.typing ? page.theme.onSurface
                                              : (ChatSession.online ? page.accent : "#9E9E9E")
                enabled: ChatSession.typing || ChatSession.online
                accessibleName: ChatSession.typing ? qsTr("Stop") : qsTr("Send")
                onClicked: ChatSession.typing ? ChatSession.stop() : page.send()
            }
        }
    }

    Dialog {
        id: clearDialog
        objectName: "clearDialog"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 320)
        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: qsTr("Clear History?")
        background: Rectangle {
            radius: page.theme.cardRadius
            color: page.theme.surface
        }
        header: Text {
            padding: 20
            text: clearDialog.title
            textFormat: Text.PlainText
            font.family: page.theme.headingFamily
            font.pixelSize: 18
            color: page.theme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        contentItem: Text {
            text: qsTr("This will delete all chat messages.")
            wrapMode: Text.Wrap
            font.family: page.theme.bodyFamily
            color: page.theme.bodyMediumColor
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            padding: 12
            spacing: 8
            PawletButton {
                text: qsTr("Clear")
                onClicked: {
                    clearDialog.close()
                    ChatSession.clearHistory()
                }
            }
            PawletTextButton {
                text: qsTr("Cancel")
                onClicked: clearDialog.close()
            }
        }
    }

    CapturePermissionDialog {
        flow: captureFlow
    }

    PawletSnackBar {
        id: snackBar
    }

    component AttachMenuItem: MenuItem {
        id: menuItem
        property string iconName
        Accessible.name: text
        indicator: null
        arrow: null
        contentItem: Row {
            spacing: 10
            PawletIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: menuItem.iconName
                size: 18
                color: page.theme.onSurface
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: menuItem.text
                textFormat: Text.PlainText
                font.family: page.theme.bodyFamily
                font.pixelSize: 14
                color: page.theme.onSurface
            }
        }
        background: Rectangle {
            implicitWidth: 180
            implicitHeight: 40
            color: menuItem.highlighted ? Qt.alpha(page.theme.onSurface, 0.08) : "transparent"
        }
    }

    component TypingDots: Row {
        id: dots
        property bool running: false
        property real t: 0
        spacing: 0
        NumberAnimation on t {
            running: dots.running
            from: 0
            to: 1
            duration: 900
            loops: Animation.Infinite
        }
        Repeater {
            model: 3
            Text {
                leftPadding: 2
                rightPadding: 2
                text: "●"
                font.pixelSize: 8
                color: "#9E9E9E"
                // Rises from 0.2 to full three times a cycle, then drops back at once.
                opacity: Math.max(0.2, (3 * dots.t) % 1)
                Accessible.ignored: true
            }
        }
    }

    component MessageBubble: Item {
        id: bubble
        required property bool fromUser
        required property string text
        required property url image
        required property bool isError

        height: row.implicitHeight + 8

        Row {
            id: row
            y: 4
            spacing: 6
            layoutDirection: bubble.fromUser ? Qt.RightToLeft : Qt.LeftToRight
            anchors.right: bubble.fromUser ? parent.right : undefined
            anchors.left: bubble.fromUser ? undefined : parent.left

            Rectangle {
                width: 28
                height: 28
                radius: 14
                anchors.bottom: parent.bottom
                color: bubble.fromUser ? page.accent : page.theme.surface
                border.width: bubble.fromUser ? 0 : 1
                border.color: page.divider
                Text {
                    anchors.centerIn: parent
                    text: bubble.fromUser ? "" : "🐾"
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    visible: !bubble.fromUser
                }
                PawletIcon {
                    anchors.centerIn: parent
                    visible: bubble.fromUser
                    name: "person"
                    size: 16
                    color: "white"
                }
                Accessible.ignored: true
            }

            Column {
                spacing: 4
                width: Math.min(implicitWidth, bubble.width - 28 - 6 - 8 - 34)

                Image {
                    visible: bubble.image.toString().length > 0
                    width: Math.min(260, bubble.width - 60)
                    height: visible ? 150 : 0
                    source: bubble.image
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.height: 300
                    asynchronous: true
                    layer.enabled: false
                    Accessible.name: qsTr("Attached screenshot")
                    Accessible.role: Accessible.Graphic
                }

                Rectangle {
                    id: card
                    visible: bubble.text.length > 0
                    readonly property real maxTextWidth: bubble.width - 28 - 6 - 8 - 34 - 28
                    readonly property Item content: bubble.fromUser ? plain : rich
                    width: content.width + 28
                    height: content.height + 20
                    color: bubble.fromUser ? page.accent : page.theme.surface
                    border.width: bubble.fromUser ? 0 : 1
                    border.color: page.divider
                    radius: 16

                    // The corner next to the avatar is sharper (4 instead of 16):
                    // a small square covers the big curve there.
                    Rectangle {
                        width: 16
                        height: 16
                        radius: 4
                        x: bubble.fromUser ? parent.width - width : 0
                        anchors.bottom: parent.bottom
                        color: parent.color
                        border.width: parent.border.width
                        border.color: parent.border.color
                        // Hides the square's own edges that face into the bubble.
                        Rectangle {
                            x: bubble.fromUser ? 0 : parent.border.width
                            width: parent.width - parent.border.width
                            height: parent.height - parent.border.width
                            color: parent.color
                        }
                    }

                    // What the user typed shows as typed.
                    TextEdit {
                        id: plain
                        visible: bubble.fromUser
                        x: 14
                        y: 10
                        width: Math.min(implicitWidth, card.maxTextWidth)
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        text: bubble.fromUser ? bubble.text : ""
                        font.family: page.theme.bodyFamily
                        font.pixelSize: 14
                        color: "white"
                        selectionColor: Qt.alpha("white", 0.4)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    // The pet's answers are Markdown, laid out block by block so a
                    // streamed piece re-renders only the block it grows. AnswerBlock
                    // fills each TextEdit: its images become placeholders, its HTML
                    // stays text, and nothing in it is fetched.
                    Column {
                        id: rich
                        visible: !bubble.fromUser
                        x: 14
                        y: 10
                        spacing: 6
                        Repeater {
                            model: MarkdownBlocks {
                                text: bubble.fromUser ? "" : bubble.text
                            }
                            TextEdit {
                                id: answerText
                                required property string block
                                // The link or image address under the pointer.
                                readonly property string address: pointer.hovered
                                    ? answer.addressAt(pointer.point.position) : ""
                                width: Math.min(implicitWidth, card.maxTextWidth)
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                // The TextEdit interprets no text itself (a rich format would
                                // also clear what AnswerBlock copied in as it completes).
                                textFormat: TextEdit.PlainText
                                font.family: page.theme.bodyFamily
                                font.pixelSize: 14
                                color: page.theme.bodyLargeColor
                                selectionColor: Qt.alpha(page.accent, 0.4)
                                onLinkActivated: link => answer.openLink(link)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: answer.text
                                // Made only while an address is hovered: a long history
                                // has many blocks, and most never show one.
                                Loader {
                                    active: answerText.address.length > 0
                                    sourceComponent: PawletToolTip {
                                        parent: answerText
                                        visible: true
                                        text: answerText.address
                                    }
                                }

                                AnswerBlock {
                                    id: answer
                                    document: answerText.textDocument
                                    markdown: answerText.block
                                }
                                HoverHandler {
                                    id: pointer
                                }
                            }
                        }
                    }
                }
            }

            PawletIconButton {
                anchors.bottom: parent.bottom
                visible: !bubble.fromUser && bubble.text.length > 0
                iconName: "copy"
                iconSize: 12
                accessibleName: qsTr("Copy answer")
                onClicked: ChatSession.copyToClipboard(bubble.text)
            }
        }
    }
}
