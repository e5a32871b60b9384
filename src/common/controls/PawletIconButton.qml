import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A round button showing one icon. `accessibleName` says what it does, since
// the icon alone says nothing to a screen reader.
T.Button {
    id: control

    readonly property var theme: ThemeProvider.theme
    property string iconName: "star"
    property int iconSize: 20
    property color iconColor: theme.onSurface
    required property string accessibleName

    implicitWidth: iconSize + 16
    implicitHeight: iconSize + 16
    padding: 8
    Accessible.name: accessibleName
    Accessible.role: Accessible.Button

    contentItem: PawletIcon {
        name: control.iconName
        size: control.iconSize
        color: control.iconColor
        opacity: control.enabled ? 1 : 0.4
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.alpha(control.iconColor, 0.18)
                            : (control.hovered || control.visualFocus ? Qt.alpha(control.iconColor, 0.08) : "transparent")
    }
}
