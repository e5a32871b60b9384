import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Assistant

// The API key block: masked key with Change/Cancel, the entry row, the
// connection test and its verdict, and where the key is kept.
Column {
    id: section

    readonly property var theme: ThemeProvider.theme
    signal snackBar(string message)

    width: parent ? parent.width : 0
    spacing: 0

    AiSettingsSectionState {
        id: ai
        onKeySaved: keyField.text = ""
        // Opening the entry row puts the cursor in it, ready for a paste.
        onEditingStarted: keyField.forceActiveFocus()
        onSnackBar: message => section.snackBar(message)
    }

    Item {
        width: parent.width
        height: Math.max(keyTexts.implicitHeight, changeButton.implicitHeight) + 16

        Text {
            id: keyIcon
            anchors.verticalCenter: parent.verticalCenter
            text: "🔑"
            color: section.theme.highlight
            font.pixelSize: section.theme.titleMediumSize
            Accessible.ignored: true
        }
        Column {
            id: keyTexts
            anchors.left: keyIcon.right
            anchors.leftMargin: 12
            anchors.right: changeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: qsTr("API Key")
                font.family: section.theme.bodyFamily
                font.pixelSize: section.theme.bodyLargeSize
                font.bold: true
                color: section.theme.bodyLargeColor
            }
            Text {
                width: parent.width
                text: ai.editing ? qsTr("Enter key below…") : ai.maskedKey
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: section.theme.bodyFamily
                font.pixelSize: section.theme.noteSize
                color: ai.keySet ? section.theme.success : section.theme.error
                Accessible.name: text
            }
        }
        PawletTextButton {
            id: changeButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: ai.editing ? qsTr("Cancel") : qsTr("Change")
            Accessible.name: ai.editing ? qsTr("Cancel API key") : qsTr("Change API key")
            onClicked: ai.toggleEditing()
        }
    }

    Row {
        visible: ai.editing
        width: parent.width
        spacing: 8
        bottomPadding: 8
        PawletTextField {
            id: keyField
            width: parent.width - saveButton.width - parent.spacing
            label: qsTr("Paste Gemini API key")
            placeholderText: "AIza..."
            echoMode: TextInput.Password
            passwordCharacter: "•"
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: ai.saveKey(text)
        }
        PawletButton {
            id: saveButton
            anchors.verticalCenter: keyField.verticalCenter
            text: qsTr("Save")
            onClicked: ai.saveKey(keyField.text)
        }
    }

    PawletOutlinedButton {
        id: testButton
        text: qsTr("Test Connection")
        enabled: !ai.testing
        leftPadding: 40
        onClicked: ai.testConnection()
        Accessible.name: text

        PawletIcon {
            visible: !ai.testing
            name: "wifi"
            size: 16
            color: section.theme.outlinedButtonForeground
            anchors.verticalCenter: parent.verticalCenter
            x: 16
        }
        BusyIndicator {
            visible: ai.testing
            running: ai.testing
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            x: 17
            Accessible.name: qsTr("Testing the connection")
        }
    }

    Text {
        visible: ai.testResult.length > 0
        width: parent.width
        topPadding: 8
        text: ai.testResult
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: section.theme.bodyFamily
        font.pixelSize: section.theme.captionSize
        color: ai.testSucceeded ? section.theme.success : section.theme.error
        Accessible.name: ai.testResult
    }

    Item { width: 1; height: 6 }

    KeyringMissingNote {
        visible: ai.keyringMissing
        width: parent.width
    }

    Text {
        visible: !ai.keyringMissing
        width: parent.width
        // Linux keeps the key in the Secret Service keyring, not in Windows DPAPI.
        text: qsTr("🔒 Key stored in the system keyring — never plaintext, never logged.")
        wrapMode: Text.Wrap
        font.family: section.theme.bodyFamily
        font.pixelSize: section.theme.footnoteSize
        color: section.theme.footnote
    }
}
