import QtQuick

// What a page shown in the pet's menu dialog tells the dialog: the pet window
// holds it as this type, so both sides agree on these signals when the QML
// is compiled, and a missing one is an error rather than a silence.
Item {
    // Asks the host to close the menu.
    signal closeRequested()
    // The settings page is about to cover the window, and has gone again.
    signal settingsOpened()
    signal settingsClosed()
}
