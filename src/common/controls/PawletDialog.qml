import QtQuick
import QtQuick.Templates as T
import Pawlet.Common

// The frame every dialog of the program shares: centred over the window, the
// same veil behind it, the same corners, edge and padding. It takes the
// keyboard when it opens, so Esc closes it (a dialog's own keys, such as a
// recorder's, still come first); when it closes Qt hands the keyboard back
// to the page.
T.Dialog {
    id: dialog

    readonly property var theme: ThemeProvider.theme

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: theme.dialogPadding
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle { color: dialog.theme.scrim }

    background: Rectangle {
        radius: dialog.theme.dialogRadius
        color: dialog.theme.surface
        border.width: 1
        border.color: dialog.theme.cardBorder
    }
}
