import QtQuick
import Pawlet.Common

// A card: radius 16, a hairline border and a soft shadow drawn from a
// pre-rendered image, so it looks the same on every scene-graph backend.
Item {
    id: card

    readonly property var theme: ThemeProvider.theme
    default property alias content: body.data
    property int padding: 16

    implicitWidth: body.childrenRect.width + 2 * padding
    implicitHeight: body.childrenRect.height + 2 * padding

    BorderImage {
        anchors.fill: parent
        anchors.margins: -12
        anchors.topMargin: -8
        anchors.bottomMargin: -16
        source: "qrc:/assets/ui/card_shadow.png"
        border { left: 28; top: 28; right: 28; bottom: 28 }
        opacity: card.theme.dark ? 0.7 : 0.35
    }

    Rectangle {
        anchors.fill: parent
        radius: card.theme.cardRadius
        color: card.theme.cardColor
        border.width: 1
        border.color: card.theme.cardBorder
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
