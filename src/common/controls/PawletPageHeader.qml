import QtQuick
import Pawlet.Common

// The bar across the top of a page: a back button, the page's title, and at
// the right whatever buttons the page adds as children.
Rectangle {
    id: header

    readonly property var theme: ThemeProvider.theme
    property string title
    default property alias actions: actionRow.data

    signal backRequested()

    width: parent ? parent.width : 0
    height: theme.headerHeight
    color: theme.surface
    z: 1

    PawletIconButton {
        id: back
        anchors.left: parent.left
        anchors.leftMargin: header.theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        iconName: "back"
        iconSize: 22
        accessibleName: qsTr("Back")
        onClicked: header.backRequested()
    }
    Text {
        anchors.left: back.right
        anchors.leftMargin: header.theme.spacingSmall
        anchors.right: actionRow.left
        // Without buttons the title keeps the page's usual margin from the edge.
        anchors.rightMargin: actionRow.children.length > 0 ? 0 : header.theme.spacingLarge - actionRow.anchors.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        font.family: header.theme.headingFamily
        font.pixelSize: header.theme.titleLargeSize
        color: header.theme.onSurface
        elide: Text.ElideRight
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: header.theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: header.theme.divider
    }
}
