import QtQuick
import QtQml.Models
import Pawlet.Common
import Pawlet.Onboarding

// The first run: three pages to swipe through, the last with a field for the
// Gemini key, and a bar with "Skip", where the user is, and "Next".
Rectangle {
    id: screen

    readonly property var theme: ThemeProvider.theme
    // Room the bar lying over the pages takes at the bottom of each.
    readonly property real pageClearance: height - bar.y + theme.spacingSmall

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
                view: pager
                clearance: screen.pageClearance
                iconName: "paw"
                title: qsTr("Welcome to your AI Pet")
                subtitle: qsTr("Your new intelligent companion that lives right on your desktop.")
                body: qsTr("Drag the pet anywhere on your screen. It will always float on top of your windows, keeping you company while you work.")
            }
            IntroPage {
                view: pager
                clearance: screen.pageClearance
                iconName: "bolt"
                title: qsTr("Boost your Productivity")
                subtitle: qsTr("Set reminders and chat effortlessly.")
                // The default hotkey, as fixed text: this page is shown before any other could be recorded.
                body: qsTr("Press Ctrl+Alt+P anywhere to summon the pet instantly! You can ask it to remind you of tasks, manage birthdays, or just chat.")
            }
            IntroPage {
                view: pager
                clearance: screen.pageClearance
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
                        color: screen.theme.primary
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
        font.pixelSize: screen.theme.noteSize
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
                        color: index === onboarding.currentPage ? screen.theme.primary : screen.theme.divider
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
}
