import QtQuick
import Pawlet.Common

// One introductory page: its icon, title, subtitle and text, centred, and
// whatever else it holds below them. Pages too tall for the window scroll.
Item {
    id: introPage

    property string iconName
    property bool chip: false
    property string title
    property string subtitle
    property string body
    default property alias extra: extras.data

    readonly property var theme: ThemeProvider.theme
    // The pager the page fills, and the room the bar lying over the pages
    // takes at the bottom.
    required property ListView view
    property real clearance: 0

    width: view.width
    height: view.height

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: introPage.clearance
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
                color: introPage.theme.primary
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
                font.family: introPage.theme.headingFamily
                font.weight: Font.Bold
                font.pixelSize: introPage.theme.displayLargeSize
                // The large display style, shrunk only as far as one line needs.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
                color: introPage.theme.displayColor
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
                font.family: introPage.theme.bodyFamily
                font.pixelSize: introPage.theme.bodyLargeSize
                color: introPage.theme.secondary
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
                font.family: introPage.theme.bodyFamily
                font.pixelSize: introPage.theme.bodyLargeSize
                color: introPage.theme.bodyMediumColor
            }
            Column {
                id: extras
                width: parent.width
            }
        }
    }
}

