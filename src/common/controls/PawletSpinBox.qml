import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A number field with − and + on either side, drawn from the theme like the other fields.
T.SpinBox {
    id: control

    readonly property var theme: ThemeProvider.theme

    implicitWidth: 120
    implicitHeight: 36
    leftPadding: down.indicator.width
    rightPadding: up.indicator.width
    editable: true
    font.family: theme.bodyFamily
    font.pixelSize: theme.bodyMediumSize
    Accessible.role: Accessible.SpinBox

    validator: IntValidator {
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.enabled ? control.theme.bodyLargeColor : control.theme.hint
        selectionColor: control.theme.primary
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhDigitsOnly
    }

    component Step: Rectangle {
        required property bool pressed
        required property string glyph
        implicitWidth: 32
        implicitHeight: control.height
        radius: control.theme.controlRadius
        color: pressed ? Qt.alpha(control.theme.primary, 0.2) : "transparent"
        Text {
            anchors.centerIn: parent
            text: parent.glyph
            textFormat: Text.PlainText
            font.family: control.theme.bodyFamily
            font.pixelSize: control.theme.bodyLargeSize
            color: control.enabled ? control.theme.fieldLabel : control.theme.hint
        }
    }

    down.indicator: Step {
        x: 0
        pressed: control.down.pressed
        glyph: "\u2212"
    }
    up.indicator: Step {
        x: control.width - width
        pressed: control.up.pressed
        glyph: "+"
    }

    background: Rectangle {
        radius: control.theme.controlRadius
        color: control.theme.fieldFill
        border.width: 1
        border.color: control.activeFocus ? control.theme.fieldOutlineFocused : control.theme.fieldOutline
    }
}
