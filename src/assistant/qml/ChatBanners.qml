import QtQuick
import Pawlet.Common
import Pawlet.Assistant

// The strips under the chat's header: a screen capture under way, and no
// connection. Each takes room only while it applies.
Column {
    id: banners

    readonly property var theme: ThemeProvider.theme

    Rectangle {
        objectName: "capturingBanner"
        visible: ChatSession.capturing
        width: parent.width
        height: 28
        color: banners.theme.alertBanner
        Row {
            anchors.centerIn: parent
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: banners.theme.onStrong
            }
            Text {
                text: qsTr("Screen capture in progress…")
                font.family: banners.theme.bodyFamily
                font.pixelSize: banners.theme.captionSize
                font.bold: true
                color: banners.theme.onStrong
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    Rectangle {
        visible: !ChatSession.online
        width: parent.width
        height: offlineText.implicitHeight + 2 * banners.theme.spacingSmall
        color: banners.theme.warningContainer
        Row {
            x: banners.theme.spacingMedium
            anchors.verticalCenter: parent.verticalCenter
            spacing: banners.theme.spacingSmall
            PawletIcon {
                name: "offline"
                size: 16
                color: banners.theme.onWarningContainer
            }
            Text {
                id: offlineText
                width: banners.width - 48
                text: qsTr("No internet connection — AI chat requires connection. History still available.")
                wrapMode: Text.Wrap
                font.family: banners.theme.bodyFamily
                font.pixelSize: banners.theme.captionSize
                color: banners.theme.onWarningContainer
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
