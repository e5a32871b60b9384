import QtQuick
import QtQuick.Templates as T

// The window's stack of pages: Qt's StackView template with the slides of the
// Basic style, whose StackView it replaces. The pet window holds the stack
// without importing QtQuick.Controls, which would load the style's plugin and
// its types (1.5 MB) for a pet that may never open a page.
T.StackView {
    id: stack

    // A page comes in from one side while the one it covers or uncovers leaves by the other.
    readonly property real slide: mirrored ? -width : width

    pushEnter: Transition {
        XAnimator { from: stack.slide; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -stack.slide; duration: 400; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: -stack.slide; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        XAnimator { from: 0; to: stack.slide; duration: 400; easing.type: Easing.OutCubic }
    }
    replaceEnter: Transition {
        XAnimator { from: stack.slide; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    replaceExit: Transition {
        XAnimator { from: 0; to: -stack.slide; duration: 400; easing.type: Easing.OutCubic }
    }
}
