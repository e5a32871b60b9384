import QtQuick
import Pawlet.Common
import Pawlet.System

// The "Global Shortcut Key" row: the hotkey in force, or why the system would
// not give it to us, and the button that records a new one.
Column {
    id: section

    signal snackBar(string message)

    width: parent ? parent.width : 0

    HotkeySectionState {
        id: hotkey
        onErrorOccurred: message => section.snackBar(message)
        onSaved: dialog.close()
    }

    SettingsRow {
        title: qsTr("Global Shortcut Key")
        subtitle: {
            switch (hotkey.status) {
            case HotkeySectionState.Taken:
                return qsTr("%1 is taken by another program. Choose another.").arg(hotkey.keyText)
            case HotkeySectionState.UnsupportedKey:
                return qsTr("%1 cannot be a global shortcut on this system. Choose another.").arg(hotkey.keyText)
            case HotkeySectionState.Unavailable:
                return qsTr("%1 does not work here: this desktop does not give global shortcuts to programs.")
                    .arg(hotkey.keyText)
            default:
                return hotkey.keyText
            }
        }
        PawletButton {
            text: qsTr("Change Key")
            onClicked: dialog.start()
        }
    }

    HotkeyRecorderDialog {
        id: dialog
        onSaveRequested: recorder => hotkey.save(recorder)
        onRecordingChanged: hotkey.setRecording(recording)
    }
}
