import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Assistant

// The chat with the pet: the conversation, the typing line, and the input bar.
// The conversation and its running exchange belong to ChatSession, so closing
// the page loses nothing.
Rectangle {
    id: page

    readonly property var theme: ThemeProvider.theme
    readonly property var session: ChatSession

    // A screenshot waiting to go with the next message (the capture flow sets it).
    property string pendingImagePath: ""

    signal backRequested()
    // The user wants to change the reminder a message proposes before adding
    // it: the page that holds the chat opens the New Reminder dialog, which
    // belongs to the reminders, and tells ChatSession.proposalSaved what was saved.
    signal editReminderRequested(string messageId)

    color: theme.pageBackground
    Component.onCompleted: {
        ChatSession.load()
        inputBar.takeFocus()
    }
    // A page the stack makes from its file is not in the window yet when it
    // completes: the message field takes the typing as the page slides in, and
    // again once it is in (the stack settles its own focus at the end of the slide).
    StackView.onActivating: inputBar.takeFocus()
    StackView.onActivated: inputBar.takeFocus()

    // A message at the bottom of the page, for what the page's holder has to say.
    function showMessage(message) {
        snackBar.show(message)
    }

    function send() {
        // The session refuses while an answer streams or offline; the text and
        // the screenshot stay.
        if (ChatSession.send(inputBar.text, page.pendingImagePath)) {
            inputBar.clear()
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

    PawletPageHeader {
        id: header
        title: qsTr("Chat with Pet 🐾")
        onBackRequested: page.backRequested()

        PawletIconButton {
            id: clearButton
            iconName: "delete"
            accessibleName: qsTr("Clear chat history")
            PawletToolTip {
                visible: clearButton.hovered
                text: clearButton.accessibleName
            }
            onClicked: clearDialog.open()
        }
    }

    ChatBanners {
        id: banners
        anchors.top: header.bottom
        width: parent.width
    }

    // The conversation
    Item {
        id: messageArea
        anchors.top: banners.bottom
        anchors.bottom: typingIndicator.top
        width: parent.width

        BusyIndicator {
            anchors.centerIn: parent
            running: !ChatSession.loaded && ChatSession.loadError.length === 0
            visible: running
            Accessible.name: qsTr("Loading the conversation")
        }
        Text {
            anchors.centerIn: parent
            width: parent.width - 2 * page.theme.spacingLarge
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
            spacing: page.theme.spacingSmall
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "👋"
                font.pixelSize: page.theme.illustrationSize
                Accessible.ignored: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Say something to your pet!")
                font.family: page.theme.bodyFamily
                color: page.theme.hint
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        ListView {
            id: list
            objectName: "messageList"
            anchors.fill: parent
            anchors.margins: page.theme.spacingSmall
            visible: ChatSession.loaded
            clip: true
            spacing: page.theme.spacingTiny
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
                required property int index
                width: ListView.view.width
                thinking: ChatSession.thinking && index === ListView.view.count - 1
                onAddReminderRequested: ChatSession.addProposal(messageId)
                onEditReminderRequested: page.editReminderRequested(messageId)
                onDismissReminderRequested: ChatSession.dismissProposal(messageId)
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

    TypingIndicator {
        id: typingIndicator
        anchors.bottom: preview.top
        width: parent.width
        typing: ChatSession.typing
        thinking: ChatSession.thinking
    }

    AttachmentPreview {
        id: preview
        anchors.bottom: inputBar.top
        anchors.bottomMargin: visible ? 6 : 0
        x: page.theme.spacingSmall
        width: parent.width - 2 * page.theme.spacingSmall
        imagePath: page.pendingImagePath
        onRemoveRequested: page.pendingImagePath = ""
    }

    ChatInputBar {
        id: inputBar
        anchors.bottom: parent.bottom
        width: parent.width
        captureFlow: captureFlow
        onSendRequested: page.send()
    }

    ClearHistoryDialog {
        id: clearDialog
    }

    CapturePermissionDialog {
        flow: captureFlow
    }

    PawletSnackBar {
        id: snackBar
    }
}
