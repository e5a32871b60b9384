import QtQuick
import Pawlet.Common

// Said wherever an API key would be entered while no system keyring answers:
// the key cannot be kept, what to do about it, and that the rest still works.
Text {
    readonly property var theme: ThemeProvider.theme

    text: qsTr("Pawlet keeps your API key only in the system keyring, and none answers. Install gnome-keyring or KWallet and log in again to save one. Everything else works without it.")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: theme.bodyFamily
    font.pixelSize: theme.noteSize
    color: theme.error
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
