import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Pawlet.Common
import Pawlet.QuickAccess

// The shortcuts editor: the list, and a form that adds a shortcut or edits one.
// Every change is stored at once.
Column {
    id: section

    readonly property var theme: ThemeProvider.theme
    // Which target the open picker is for: true for the double tap.
    property bool pickingDoubleTap: true

    function pickPath(doubleTap) {
        pickingDoubleTap = doubleTap
        openWhat.open()
    }

    ShortcutsSectionState {
        id: sectionState
    }

    Repeater {
        model: sectionState.model
        delegate: Item {
            id: shortcutRow
            required property int index
            required property string label
            required property string subtitle
            width: section.width
            height: Math.max(rowTexts.implicitHeight, 40) + 8
            Accessible.role: Accessible.ListItem
            Accessible.name: label

            PawletIcon {
                id: star
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                name: "star"
                size: 20
                color: section.theme.info
            }
            Column {
                id: rowTexts
                anchors.left: star.right
                anchors.leftMargin: 16
                anchors.right: editButton.left
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: shortcutRow.label
                    textFormat: Text.PlainText
                    font.family: section.theme.bodyFamily
                    font.bold: true
                    font.pixelSize: section.theme.bodyMediumSize
                    color: section.theme.bodyLargeColor
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: shortcutRow.subtitle
                    textFormat: Text.PlainText
                    font.family: section.theme.bodyFamily
                    font.pixelSize: section.theme.footnoteSize
                    color: section.theme.bodyMediumColor
                    elide: Text.ElideMiddle
                }
            }
            PawletIconButton {
                id: editButton
                anchors.right: deleteButton.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "edit"
                iconSize: 18
                iconColor: section.theme.info
                accessibleName: qsTr("Edit %1").arg(shortcutRow.label)
                onClicked: sectionState.startEdit(shortcutRow.index)
            }
            PawletIconButton {
                id: deleteButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "delete"
                iconSize: 18
                iconColor: section.theme.destructive
                accessibleName: qsTr("Delete %1").arg(shortcutRow.label)
                onClicked: sectionState.deleteShortcut(shortcutRow.index)
            }
        }
    }

    Rectangle {
        visible: sectionState.formOpen
        width: section.width
        height: 1
        color: section.theme.divider
    }

    Item {
        visible: sectionState.formOpen
        width: section.width
        height: visible ? form.implicitHeight + 8 : 0

        Rectangle {
            width: parent.width
            height: form.implicitHeight
            radius: 10
            color: section.theme.infoTint
        }

        Column {
            id: form
            width: parent.width
            padding: 12
            spacing: 8
            readonly property real inner: width - 2 * padding

            Text {
                width: form.inner
                text: sectionState.formTitle
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                font.family: section.theme.bodyFamily
                font.bold: true
                font.pixelSize: section.theme.bodyMediumSize
                color: section.theme.bodyLargeColor
            }
            PawletTextField {
                width: form.inner
                label: qsTr("Label")
                placeholderText: qsTr("e.g. Calculator")
                text: sectionState.labelText
                onTextEdited: sectionState.labelText = text
            }
            PawletTextField {
                width: form.inner
                label: qsTr("Icon name")
                placeholderText: qsTr("star, folder, calculate, web…")
                text: sectionState.iconText
                onTextEdited: sectionState.iconText = text
            }
            TargetRow {
                heading: qsTr("2× tap:")
                target: sectionState.doubleTapTargetText
                doubleTap: true
            }
            TargetRow {
                heading: qsTr("3× tap:")
                target: sectionState.tripleTapTargetText
                doubleTap: false
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: form.padding
                spacing: 8
                PawletTextButton {
                    text: qsTr("Cancel")
                    onClicked: sectionState.cancelForm()
                }
                PawletButton {
                    text: qsTr("Save")
                    onClicked: sectionState.save()
                }
            }
        }
    }

    PawletTextButton {
        visible: sectionState.addButtonShown
        enabled: sectionState.addEnabled
        iconName: "add"
        text: qsTr("Add Shortcut")
        onClicked: sectionState.startAdd()
    }

    Text {
        visible: sectionState.limitNoteShown
        width: section.width
        text: qsTr("Maximum %1 shortcuts reached.").arg(sectionState.maxShortcuts)
        textFormat: Text.PlainText
        font.family: section.theme.bodyFamily
        font.pixelSize: section.theme.footnoteSize
        color: section.theme.bodyMediumColor
        wrapMode: Text.Wrap
    }

    PawletDialog {
        id: openWhat
        width: Math.min(300, parent ? parent.width - 48 : 300)
        contentItem: Column {
            spacing: section.theme.spacingMedium
            Accessible.role: Accessible.Dialog
            Accessible.name: pickTitle.text
            Text {
                id: pickTitle
                text: qsTr("Open what?")
                Accessible.role: Accessible.Heading
                Accessible.name: text
                font.family: section.theme.headingFamily
                font.pixelSize: section.theme.titleLargeSize
                color: section.theme.onSurface
            }
            Row {
                anchors.right: parent.right
                spacing: 4
                PawletTextButton {
                    text: qsTr("📁 Folder")
                    onClicked: {
                        openWhat.close()
                        folderPicker.open()
                    }
                }
                PawletTextButton {
                    text: qsTr("📄 File / App")
                    onClicked: {
                        openWhat.close()
                        filePicker.open()
                    }
                }
            }
        }
    }

    FileDialog {
        id: filePicker
        fileMode: FileDialog.OpenFile
        onAccepted: sectionState.choosePath(section.pickingDoubleTap, selectedFile)
    }

    FolderDialog {
        id: folderPicker
        onAccepted: sectionState.choosePath(section.pickingDoubleTap, selectedFolder)
    }

    component TargetRow: Row {
        id: targetRow
        property string heading
        property string target
        property bool doubleTap
        width: form.inner
        spacing: 8
        Text {
            id: headingText
            anchors.verticalCenter: parent.verticalCenter
            text: targetRow.heading
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: section.theme.bodyFamily
            font.bold: true
            font.pixelSize: section.theme.noteSize
            color: section.theme.bodyLargeColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: targetRow.width - headingText.width - pick.width - 2 * targetRow.spacing
            text: targetRow.target
            textFormat: Text.PlainText
            font.family: section.theme.bodyFamily
            font.pixelSize: section.theme.captionSize
            color: section.theme.bodyLargeColor
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        PawletTextButton {
            id: pick
            text: qsTr("Pick")
            Accessible.name: qsTr("Pick %1").arg(targetRow.heading.replace(":", ""))
            onClicked: section.pickPath(targetRow.doubleTap)
        }
    }
}
