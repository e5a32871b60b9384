import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A filled, outlined text field with its label above the text.
T.TextField {
    id: control

    readonly property var theme: ThemeProvider.theme
    property string label: ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 200)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: label.length > 0 ? 24 : 14
    bottomPadding: label.length > 0 ? 8 : 14
    font.family: theme.bodyFamily
    font.pixelSize: theme.bodyLargeSize
    color: theme.bodyLargeColor
    selectionColor: Qt.alpha(theme.primary, 0.4)
    selectedTextColor: color
    placeholderTextColor: theme.fieldLabel
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : 0.4
    Accessible.name: label.length > 0 ? label : placeholderText

    Text {
        x: control.leftPadding
        y: 6
        visible: control.label.length > 0
        text: control.label
        textFormat: Text.PlainText
        font.family: control.theme.bodyFamily
        font.pixelSize: control.theme.captionSize
        color: control.activeFocus ? control.theme.primary : control.theme.fieldLabel
    }

    // The templates keep the hint but do not draw it.
    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        visible: control.length === 0 && control.preeditText.length === 0
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 52
        radius: control.theme.controlRadius
        color: control.theme.fieldFill
        border.width: 1
        border.color: control.activeFocus ? control.theme.fieldOutlineFocused : control.theme.fieldOutline
    }
}
