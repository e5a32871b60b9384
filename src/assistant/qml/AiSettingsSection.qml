import QtQuick
import QtQuick.Controls
import Pawlet.Common
import Pawlet.Assistant

// The AI block: the provider, a server's address, the model, the masked key
// with Change/Cancel (and Remove for a server's optional key), the entry row,
// the connection test and its verdict, and where the key is kept.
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

    SettingsRow {
        title: qsTr("Provider")
        PawletComboBox {
            width: 240
            // In the order of AiSettingsSectionState::providerIndex.
            model: [qsTr("Gemini"), qsTr("OpenAI-compatible server")]
            currentIndex: ai.providerIndex
            Accessible.name: qsTr("Provider")
            onActivated: index => ai.setProvider(index)
        }
    }

    Column {
        visible: !ai.gemini
        width: parent.width
        spacing: 4
        bottomPadding: 8
        PawletTextField {
            id: serverField
            width: parent.width
            label: qsTr("Server address")
            placeholderText: ai.placeholderUrl
            text: ai.serverUrl
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onEditingFinished: ai.setServerUrl(text)
        }
        Text {
            visible: ai.serverUrlInvalid || ai.unencrypted
            width: parent.width
            text: ai.serverUrlInvalid
                  ? qsTr("This is not an http:// or https:// address.")
                  : qsTr("⚠ Plain http:// to another computer: the conversation travels unencrypted, and no API key is sent.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: section.theme.bodyFamily
            font.pixelSize: section.theme.footnoteSize
            color: ai.serverUrlInvalid ? section.theme.error : section.theme.footnote
            Accessible.name: text
        }
    }

    SettingsRow {
        title: qsTr("Model")
        Row {
            spacing: 4
            PawletComboBox {
                id: modelBox
                width: 200
                editable: true
                model: ai.models
                currentIndex: ai.models.indexOf(ai.model)
                Accessible.name: qsTr("Model")
                onActivated: index => ai.chooseModel(ai.models[index])
                onAccepted: ai.chooseModel(editText)
                // Typed and left without Enter still counts.
                onActiveFocusChanged: if (!activeFocus && editText !== ai.model) ai.chooseModel(editText)
            }
            PawletIconButton {
                id: refreshButton
                anchors.verticalCenter: modelBox.verticalCenter
                iconName: "restore"
                iconSize: 16
                iconColor: section.theme.outlinedButtonForeground
                enabled: !ai.refreshing
                accessibleName: qsTr("Refresh models")
                onClicked: ai.refreshModels()
                PawletToolTip {
                    visible: refreshButton.hovered
                    text: refreshButton.accessibleName
                }
            }
        }
    }

    Text {
        visible: ai.refreshing || ai.modelsError.length > 0
        width: parent.width
        bottomPadding: 4
        text: ai.refreshing ? qsTr("Asking for the models…") : qsTr("Could not list the models: %1").arg(ai.modelsError)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: section.theme.bodyFamily
        font.pixelSize: section.theme.captionSize
        color: ai.refreshing ? section.theme.footnote : section.theme.error
        Accessible.name: text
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
            anchors.right: removeButton.visible ? removeButton.left : changeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: ai.gemini ? qsTr("API Key") : qsTr("API Key (optional)")
                textFormat: Text.PlainText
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
                // A server needs no key, so its absence is no fault there.
                color: ai.keySet ? section.theme.success : (ai.gemini ? section.theme.error : section.theme.footnote)
                Accessible.name: text
            }
        }
        PawletTextButton {
            id: removeButton
            visible: !ai.gemini && ai.keySet && !ai.editing
            anchors.right: changeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Remove")
            Accessible.name: qsTr("Remove API key")
            onClicked: ai.removeKey()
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
            label: ai.gemini ? qsTr("Paste Gemini API key") : qsTr("Paste the server's API key")
            placeholderText: ai.gemini ? "AIza..." : "sk-..."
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
