import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// A drop-down drawn from the theme: filled field look, a list in a card below.
T.ComboBox {
    id: control

    readonly property var theme: ThemeProvider.theme

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 32
    topPadding: 6
    bottomPadding: 6
    font.family: theme.bodyFamily
    font.pixelSize: theme.bodyMediumSize

    delegate: T.ItemDelegate {
        required property int index
        required property var modelData
        width: ListView.view.width
        implicitHeight: 40
        leftPadding: 12
        rightPadding: 12
        text: modelData
        highlighted: control.highlightedIndex === index
        Accessible.name: text
        contentItem: Text {
            text: parent.text
            textFormat: Text.PlainText
            font: control.font
            color: control.theme.bodyLargeColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.highlighted ? Qt.alpha(control.theme.primary, 0.2) : "transparent"
        }
    }

    indicator: PawletIcon {
        x: control.width - width - 8
        y: (control.height - height) / 2
        name: "forward"
        size: 12
        rotation: 90
        color: control.theme.fieldLabel
    }

    // A field, so an editable list takes typed text too (a model name that is not
    // listed); a list that is not editable shows its choice in it, read-only.
    contentItem: T.TextField {
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        selectByMouse: true
        font: control.font
        color: control.theme.bodyLargeColor
        selectionColor: Qt.alpha(control.theme.primary, 0.4)
        selectedTextColor: color
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: control.inputMethodHints
        Accessible.name: control.Accessible.name
    }

    background: Rectangle {
        implicitWidth: 150
        implicitHeight: 36
        radius: control.theme.controlRadius
        color: control.theme.fieldFill
        border.width: 1
        border.color: control.activeFocus || control.popup.visible ? control.theme.fieldOutlineFocused
                                                                   : control.theme.fieldOutline
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        implicitHeight: contentItem.implicitHeight + 8
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }
        background: Rectangle {
            radius: control.theme.controlRadius
            color: control.theme.surface
            border.width: 1
            border.color: control.theme.cardBorder
        }
    }
}
