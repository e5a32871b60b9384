import QtQuick
import Pawlet.Common

// The thin line between the rows of one settings block.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: ThemeProvider.theme.divider
}
