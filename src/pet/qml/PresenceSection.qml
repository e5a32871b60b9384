import QtQuick
import Pawlet.Common
import Pawlet.Pet

// When the pet keeps out of the way: a nap while the user is away, and no pet
// over full-screen films, games and presentations.
Column {
    id: section

    signal snackBar(string message)

    width: parent ? parent.width : 0

    PresenceSectionState {
        id: presence
        onErrorOccurred: message => section.snackBar(message)
    }

    SettingsRow {
        id: napRow
        title: qsTr("Nap when I'm away")
        subtitle: presence.napsAvailable
                  ? qsTr("The pet falls asleep when the keyboard and mouse rest, and wakes when you're back.")
                  : qsTr("This desktop doesn't tell Pawlet when you're away, so the pet stays awake.")
        PawletSwitch {
            enabled: presence.napsAvailable
            checked: presence.napWhenAway
            Accessible.name: napRow.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => presence.napWhenAway)
                presence.setNapWhenAway(wanted)
            }
        }
    }
    SettingsRow {
        id: napTimeRow
        visible: presence.napsAvailable
        title: qsTr("Nap after (minutes)")
        PawletSpinBox {
            enabled: presence.napWhenAway
            from: presence.shortestNap
            to: presence.longestNap
            value: presence.napMinutes
            Accessible.name: napTimeRow.title
            onValueModified: presence.setNapMinutes(value)
        }
    }
    PlainDivider {}
    SettingsRow {
        id: fullScreenRow
        title: qsTr("Hide during full-screen apps")
        subtitle: presence.fullScreenAvailable
                  ? qsTr("The pet steps aside for films, games and presentations, and comes back after.")
                  : qsTr("This desktop doesn't tell Pawlet about full-screen windows.")
        PawletSwitch {
            enabled: presence.fullScreenAvailable
            checked: presence.hideDuringFullScreen
            Accessible.name: fullScreenRow.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => presence.hideDuringFullScreen)
                presence.setHideDuringFullScreen(wanted)
            }
        }
    }
}
