import QtQuick
import QtQml.Models
import Pawlet.Common
import Pawlet.Onboarding

// The first run: three pages to swipe through, the last with a field for the
// Gemini key, and a bar with "Skip", where the user is, and "Next".
Rectangle {
    id: screen

    readonly property var theme: ThemeProvider.theme
    readonly property color cyan: "#00FFCC"
    readonly property color pink: "#FF007F"

    // The key and the flag are stored; the pet may take the window.
    signal finished()

    color: theme.pageBackground

    OnboardingState {
        id: onboarding
        onMoveRequested: page => screen.slideTo(page)
        onFinished: screen.finished()
    }

    function slideTo(page) {
        slide.stop()
        slide.to = page * pager.width
        slide.start()
    }

    ListView {
        id: pager
        objectName: "onboardingPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        // A swipe that ends half way settles on the nearer page.
        highlightRangeMode: ListView.NoHighlightRange
        clip: true
        // The page counts as shown once more than half of it is.
        onContentXChanged: if (width > 0) onboarding.currentPage = Math.round(contentX / width)
        onWidthChanged: contentX = onboarding.currentPage * width
        Accessible.role: Accessible.PageTabList
        Accessible.name: qsTr("Introduction")

        model: ObjectModel {
            IntroPage {
                iconName: "paw"
                title: qsTr("Welcome to your AI Pet")
                subtitle: qsTr("Your new intelligent companion that lives right on your desktop.")
                body: qsTr("Drag the pet anywhere on your screen. It will always float on top of your windows, keeping you company while you work.")
            }
            IntroPage {
                iconName: "bolt"
                title: qsTr("Boost your Productivity")
                subtitle: qsTr("Set reminders and chat effortlessly.")
                // The default hotkey, as fixed text: this page is shown before any other could be recorded.
                body: qsTr("Press Ctrl+Alt+P anywhere to summon the pet instantly! You can ask it to remind you of tasks, manage birthdays, or just chat.")
            }
            IntroPage {
                chip: true
                title: qsTr("Connect the Brain")
                subtitle: qsTr("Bring your pet to life with Gemini AI.")
                // Without a keyring there is nothing to paste the key for: the note says why instead.
                body: onboarding.keyringMissing ? "" : qsTr("Paste your Google Gemini API key to activate the AI features. You can do this later in settings if you prefer.")

                KeyringMissingNote {
                    visible: onboarding.keyringMissing
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                }
                Item { width: 1; height: 24 }
                PawletTextField {
                    id: keyField
                    objectName: "onboardingKeyField"
                    width: Math.min(parent.width, 420)
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: qsTr("Gemini API Key")
                    placeholderText: "AIza..."
                    leftPadding: 48
                    echoMode: TextInput.Password
                    passwordCharacter: "•"
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    // Without a keyring the key could not be kept: the field does not pretend.
                    enabled: !onboarding.keyringMissing
                    onAccepted: onboarding.next(text)
                    // The accessibility bus gives a password field no name; the description carries it.
                    Accessible.name: label
                    Accessible.description: label

                    PawletIcon {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        name: "key"
                        size: 20
                        color: screen.cyan
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: slide
        target: pager
        property: "contentX"
        duration: 300
        // The standard ease-in-out curve.
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    Text {
        id: failureText
        visible: onboarding.failure.length > 0
        anchors.left: bar.left
        anchors.right: bar.right
        anchors.bottom: bar.top
        anchors.bottomMargin: 12
        text: onboarding.failure
        // The keyring's own words are data.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: screen.theme.bodyFamily
        font.pixelSize: 13
        color: screen.theme.error
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 40
        height: Math.max(skip.implicitHeight, next.implicitHeight)

        PawletTextButton {
            id: skip
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Skip")
            foreground: screen.theme.bodyMediumColor
            onClicked: onboarding.finish(keyField.text)
        }

        Row {
            anchors.centerIn: parent
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTr("Page %1 of %2").arg(onboarding.currentPage + 1).arg(onboarding.pageCount)
            Repeater {
                model: onboarding.pageCount
                Item {
                    required property int index
                    width: bullet.width + 8
                    height: 8
                    Rectangle {
                        id: bullet
                        x: 4
                        width: index === onboarding.currentPage ? 24 : 8
                        height: 8
                        radius: 4
                        color: index === onboarding.currentPage ? screen.cyan : Qt.alpha(screen.theme.onSurface, 0.12)
                    }
                }
            }
        }

        PawletButton {
            id: next
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: onboarding.onLastPage ? qsTr("Get Started") : qsTr("Next")
            onClicked: onboarding.next(keyField.text)
        }
    }

    // One introductory page: its icon, title, subtitle and text, centred, and
    // whatever else it holds below them. Pages too tall for the window scroll.
    component IntroPage: Item {
        id: introPage
        property string iconName
        property bool chip: false
        property string title
        property string subtitle
        property string body
        default property alias extra: extras.data

        width: pager.width
        height: pager.height

        Flickable {
            id: scroller
            anchors.fill: parent
            // Clear of the bar lying over the pages.
            anchors.bottomMargin: screen.height - bar.y + 8
            contentHeight: content.implicitHeight + 2 * content.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content
                readonly property int margin: 40
                // The full spacing needs more height than the first-run window
                // has once the key field is there: the icon and the gaps give way
                // first, and a page still too tall scrolls.
                readonly property bool compact: 2 * margin + 100 + 40 + title.implicitHeight + 16
                                                + subtitle.implicitHeight + 40
                                                + (body.visible ? body.implicitHeight : 0)
                                                + extras.implicitHeight > scroller.height
                readonly property int gap: compact ? 20 : 40
                x: margin
                y: Math.max(margin, (scroller.height - implicitHeight) / 2)
                width: scroller.width - 2 * margin

                PawletIcon {
                    visible: !introPage.chip
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: introPage.iconName
                    size: content.compact ? 64 : 100
                    color: screen.cyan
                }
                ChipIcon {
                    visible: introPage.chip
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: content.compact ? 64 : 100
                }
                Item { width: 1; height: content.gap }
                Text {
                    id: title
                    width: parent.width
                    text: introPage.title
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    horizontalAlignment: Text.AlignHCenter
                    font.family: screen.theme.headingFamily
                    font.weight: Font.Bold
                    font.pixelSize: screen.theme.displayLargeSize
                    // The large display style, shrunk only as far as one line needs.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 28
                    color: screen.theme.displayColor
                }
                Item { width: 1; height: 16 }
                Text {
                    id: subtitle
                    width: parent.width
                    text: introPage.subtitle
                    textFormat: Text.PlainText
                    Accessible.name: text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: screen.theme.bodyFamily
                    font.pixelSize: screen.theme.bodyLargeSize
                    color: screen.pink
                }
                Item { width: 1; height: content.gap }
                Text {
                    id: body
                    visible: text.length > 0
                    width: parent.width
                    text: introPage.body
                    textFormat: Text.PlainText
                    Accessible.name: text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: screen.theme.bodyFamily
                    font.pixelSize: 16
                    color: screen.theme.bodyMediumColor
                }
                Column {
                    id: extras
                    width: parent.width
                }
            }
        }
    }

    // A memory chip: no font in the system draws one. Drawn at 100 and scaled.
    component ChipIcon: Item {
        property real size: 100
        width: size
        height: size
        Accessible.ignored: true

        Item {
            width: 100
            height: 100
            anchors.centerIn: parent
            scale: parent.size / 100

            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 8
                color: "transparent"
                border.width: 6
                border.color: screen.cyan
                Rectangle {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    radius: 3
                    color: screen.cyan
                }
            }
            Repeater {
                model: 12
                Rectangle {
                    required property int index
                    readonly property int side: Math.floor(index / 3)
                    readonly property int along: 32 + (index % 3) * 16
                    color: screen.cyan
                    radius: 2
                    width: side < 2 ? 6 : 12
                    height: side < 2 ? 12 : 6
                    // Three pins on each side: top, bottom, left, right.
                    x: side < 2 ? along - 3 : (side === 2 ? 8 : 80)
                    y: side < 2 ? (side === 0 ? 8 : 80) : along - 3
                }
            }
        }
    }
}
