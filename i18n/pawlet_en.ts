<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AiSettingsSection</name>
    <message>
        <source>API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter key below…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Gemini API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔒 Key stored in the system keyring — never plaintext, never logged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiSettingsSectionState</name>
    <message>
        <source>API key saved securely ✓</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pawlet could not build its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet cannot start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotKeyText</name>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pawlet AI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PetWindow</name>
    <message>
        <source>Click to chat, right-click for quick access, drag to move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderAlerts</name>
    <message>
        <source>🎂 Birthday!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏰ Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecureKeyStorage</name>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pet Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🐾 Custom Pet Avatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload a custom PNG/JPG avatar or reset to default car pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚡ Quick-Access Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-tap or triple-tap buttons in the radial menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏰ Reminders &amp; Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🤖 AI Assistant (Gemini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your key is stored securely — never logged or exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚙️ General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle between light and dark cyber-glass theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Shortcut Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide / Show Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open AI Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPageState</name>
    <message>
        <source>Launch on Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Pawlet cannot use its data file “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
