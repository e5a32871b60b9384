import QtQuick
import Pawlet.Common
import Pawlet.System

// The launch-at-startup switch, named after what starts programs on this system.
Column {
    id: section

    signal snackBar(string message)

    width: parent ? parent.width : 0

    LaunchSectionState {
        id: launch
        onErrorOccurred: message => section.snackBar(message)
    }

    SettingsRow {
        id: row
        title: Qt.platform.os === "windows" ? qsTr("Launch on Windows Startup") : qsTr("Launch on Startup")
        subtitle: qsTr("Automatically open the AI pet when you log in.")
        PawletSwitch {
            checked: launch.launchOnStartup
            Accessible.name: row.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => launch.launchOnStartup)
                launch.setLaunchOnStartup(wanted)
            }
        }
    }
}
