import QtQuick
import Pawlet.App
import Pawlet.QuickAccess

// The quick-access menu as the pet window opens it. "Manage" opens the settings,
// compiled when first opened.
RadialMenuOverlay {
    settingsPage: Qt.resolvedUrl("qrc:/Pawlet/Settings/SettingsPage.qml")
    // Without a tray to hold "Exit completely", the menu offers the way out.
    offerQuit: AppActions.quitNeedsMenuEntry()
    onQuitRequested: AppActions.quit()
}
