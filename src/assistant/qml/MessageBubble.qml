import QtQuick
import Pawlet.Common
import Pawlet.Assistant

// One message of the conversation: the sender's round mark, an attached
// screenshot, and the text in a bubble. The user's words show as typed; the
// pet's answers are Markdown laid out inertly, with a button that copies them,
// and the card of a reminder the answer proposes.
Item {
    id: bubble

    required property string messageId
    required property bool fromUser
    required property string text
    required property url image
    required property bool isError
    required property string thought
    required property int thoughtSeconds
    required property string proposalStatus
    required property string proposalText
    required property string proposalTitle
    // This is the answer still streaming, and so far it is only thought.
    property bool thinking: false

    readonly property var theme: ThemeProvider.theme
    readonly property int avatarSize: 28
    // What the avatar, the copy button, the gaps between them and a little air
    // at the far side leave for the message itself.
    readonly property real contentWidth: width - avatarSize - copyButton.implicitWidth - 2 * row.spacing
                                         - theme.spacingSmall
    readonly property int textPaddingH: 14
    readonly property int textPaddingV: 10

    signal addReminderRequested()
    signal editReminderRequested()
    signal dismissReminderRequested()

    height: row.implicitHeight + 8

    Row {
        id: row
        y: 4
        spacing: 6
        layoutDirection: bubble.fromUser ? Qt.RightToLeft : Qt.LeftToRight
        anchors.right: bubble.fromUser ? parent.right : undefined
        anchors.left: bubble.fromUser ? undefined : parent.left

        Rectangle {
            width: bubble.avatarSize
            height: bubble.avatarSize
            radius: bubble.avatarSize / 2
            anchors.bottom: parent.bottom
            color: bubble.fromUser ? bubble.theme.primary : bubble.theme.surface
            border.width: bubble.fromUser ? 0 : 1
            border.color: bubble.theme.divider
            Text {
                anchors.centerIn: parent
                text: bubble.fromUser ? "" : "🐾"
                textFormat: Text.PlainText
                font.pixelSize: bubble.theme.bodyMediumSize
                visible: !bubble.fromUser
            }
            PawletIcon {
                anchors.centerIn: parent
                visible: bubble.fromUser
                name: "person"
                size: 16
                color: bubble.theme.onStrong
            }
            Accessible.ignored: true
        }

        Column {
            spacing: 4
            width: Math.min(implicitWidth, bubble.contentWidth)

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

            ThoughtFold {
                visible: bubble.thought.length > 0
                thought: bubble.thought
                seconds: bubble.thoughtSeconds
                thinking: bubble.thinking
                maxWidth: bubble.contentWidth
            }

            Rectangle {
                id: card
                visible: bubble.text.length > 0
                readonly property real maxTextWidth: bubble.contentWidth - 2 * bubble.textPaddingH
                readonly property Item content: bubble.fromUser ? plain : rich
                width: content.width + 2 * bubble.textPaddingH
                height: content.height + 2 * bubble.textPaddingV
                color: bubble.fromUser ? bubble.theme.primary : bubble.theme.surface
                border.width: bubble.fromUser ? 0 : 1
                border.color: bubble.theme.divider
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
                    x: bubble.textPaddingH
                    y: bubble.textPaddingV
                    width: Math.min(implicitWidth, card.maxTextWidth)
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    text: bubble.fromUser ? bubble.text : ""
                    font.family: bubble.theme.bodyFamily
                    font.pixelSize: bubble.theme.bodyMediumSize
                    color: bubble.theme.onStrong
                    selectionColor: Qt.alpha(bubble.theme.onStrong, 0.4)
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
                    x: bubble.textPaddingH
                    y: bubble.textPaddingV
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
                            font.family: bubble.theme.bodyFamily
                            font.pixelSize: bubble.theme.bodyMediumSize
                            color: bubble.theme.bodyLargeColor
                            selectionColor: Qt.alpha(bubble.theme.primary, 0.4)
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

            // Made only for an answer that proposes a reminder.
            Loader {
                active: bubble.proposalStatus.length > 0
                visible: active
                sourceComponent: ProposalCard {
                    status: bubble.proposalStatus
                    summary: bubble.proposalText
                    title: bubble.proposalTitle
                    maxWidth: bubble.contentWidth
                    onAddRequested: bubble.addReminderRequested()
                    onEditRequested: bubble.editReminderRequested()
                    onDismissRequested: bubble.dismissReminderRequested()
                }
            }
        }

        PawletIconButton {
            id: copyButton
            anchors.bottom: parent.bottom
            visible: !bubble.fromUser && bubble.text.length > 0
            iconName: "copy"
            iconSize: 12
            accessibleName: qsTr("Copy answer")
            onClicked: ChatSession.copyToClipboard(bubble.text)
        }
    }
}
