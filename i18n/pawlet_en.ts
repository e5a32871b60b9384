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
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAI-compatible server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not an http:// or https:// address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠ Plain http:// to another computer: the conversation travels unencrypted, and no API key is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking for the models…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not list the models: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the server&apos;s API key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AiSettingsSectionState</name>
    <message>
        <source>API key saved securely ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet could not save this setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerDocument</name>
    <message>
        <source>🖼 image — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🖼 image: %1 — %2</source>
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
    <name>AttachmentPreview</name>
    <message>
        <source>Screenshot attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarCopy</name>
    <message>
        <source>“%1” is already Pawlet&apos;s copy of a picture; it cannot be copied onto itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AvatarPicture</name>
    <message>
        <source>the file is not there</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BirthdayCheckBox</name>
    <message>
        <source>🎂 Birthday reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats yearly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureFile</name>
    <message>
        <source>The screenshot could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapturePermissionDialog</name>
    <message>
        <source>📸 Screen Capture Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet wants to capture </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a selected region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This happens once, right now, only because you asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is never automatic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It never runs silently in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is sent directly to the AI API and stored locally only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatBanners</name>
    <message>
        <source>Screen capture in progress…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection — AI chat requires connection. History still available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatInputBar</name>
    <message>
        <source>Attach screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask your pet anything…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline — connect to use AI chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Chat with Pet 🐾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading chat: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say something to your pet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen capture failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearHistoryDialog</name>
    <message>
        <source>Clear History?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will delete all chat messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Pawlet is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet was asked to quit but is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet: a desktop pet with an AI chat, shortcuts and reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the running Pawlet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;pawlet --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomAvatarSection</name>
    <message>
        <source>Avatar preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default car pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Avatar (Live Preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Car Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the standard animated car pet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomAvatarSectionState</name>
    <message>
        <source>Custom pet avatar updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update avatar: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default avatar (Car Pet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reset avatar: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerPopup</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyKeySection</name>
    <message>
        <source>Global Shortcut Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another program. Choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be a global shortcut on this system. Choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not work here: this desktop does not give global shortcuts to programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderDialog</name>
    <message>
        <source>Record New Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any combination of keys (e.g., Ctrl + Shift + P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or the system key with it: on its own the key would stop working in every other program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key cannot be part of a shortcut. Try another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeySectionState</name>
    <message>
        <source>Pawlet could not save the shortcut: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyText</name>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyringMissingNote</name>
    <message>
        <source>Pawlet keeps your API key only in the system keyring, and none answers. Install gnome-keyring or KWallet and log in again to save one. Everything else works without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchOnStartupSection</name>
    <message>
        <source>Launch on Windows Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically open the AI pet when you log in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchSectionState</name>
    <message>
        <source>Pawlet could not save this setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet could not add itself to the programs started at log-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet could not remove itself from the programs started at log-in: %1</source>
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
    <name>MessageBubble</name>
    <message>
        <source>Attached screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to your AI Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new intelligent companion that lives right on your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the pet anywhere on your screen. It will always float on top of your windows, keeping you company while you work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost your Productivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set reminders and chat effortlessly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl+Alt+P anywhere to summon the pet instantly! You can ask it to remind you of tasks, manage birthdays, or just chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the Brain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring your pet to life with Gemini AI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste your Google Gemini API key to activate the AI features. You can do this later in settings if you prefer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemini API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingState</name>
    <message>
        <source>Your API key was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pawlet could not remember that the introduction is done: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your API key was not saved: %1. Press Get Started again to go on without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PawletConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PawletPageHeader</name>
    <message>
        <source>Back</source>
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
    <name>PictureLimits</name>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PngBoxReader</name>
    <message>
        <source>the file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture&apos;s size is not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresenceSection</name>
    <message>
        <source>Nap when I&apos;m away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pet falls asleep when the keyboard and mouse rest, and wakes when you&apos;re back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell Pawlet when you&apos;re away, so the pet stays awake.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nap after (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide during full-screen apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pet steps aside for films, games and presentations, and comes back after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop doesn&apos;t tell Pawlet about full-screen windows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresenceSectionState</name>
    <message>
        <source>Pawlet could not save this setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProposalCard</name>
    <message>
        <source>Pawlet could not read this reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This time has already passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss reminder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit reminder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add reminder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuietHoursSection</name>
    <message>
        <source>Quiet hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From and until are the same time, so there are no quiet hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders wait quietly and show when quiet hours end. Your desktop&apos;s Do Not Disturb counts too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet until</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuietHoursSectionState</name>
    <message>
        <source>Pawlet could not save this setting: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadialMenuOverlay</name>
    <message>
        <source>Quick Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add shortcuts in Settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Pawlet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadialMenuState</name>
    <message>
        <source>2× → %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3× → %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No actions configured — edit in Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Select a screen region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to select a region. Enter or releasing the mouse confirms, Esc cancels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderActions</name>
    <message>
        <source>Snooze 10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze 1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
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
    <name>ReminderCard</name>
    <message>
        <source>PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel snooze for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>New Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the new reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Take medicine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderDraft</name>
    <message>
        <source>Enter a whole number of hours, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderProposal</name>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1 hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yearly (birthday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomorrow %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*wags tail* Added: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemindersPage</name>
    <message>
        <source>Reminders &amp; Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reminders yet.
Tap + to add one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Reminder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemindersPageState</name>
    <message>
        <source>Today at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly (Birthday)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepeatFields</name>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat every N hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecureKeyStorage</name>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key contains characters an API key cannot have (line breaks, other control characters, emoji or the like). Paste the key again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFlags</name>
    <message>
        <source>%1; Pawlet&apos;s own store could not keep it either: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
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
    <message>
        <source>🤖 AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutListModel</name>
    <message>
        <source>2×: %1   3×: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutTile</name>
    <message>
        <source>double tap opens; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triple tap opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsSection</name>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>star, folder, calculate, web…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2× tap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3× tap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum %1 shortcuts reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open what?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📄 File / App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsSectionState</name>
    <message>
        <source>Edit Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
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
<context>
    <name>ThoughtFold</name>
    <message>
        <source>Hide the thought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the thought</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💭 Thinking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💭 Thought for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickerPopup</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayService</name>
    <message>
        <source>Show AI Pet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit completely</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingIndicator</name>
    <message>
        <source>🐾 Pet is typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🐾 Pet is thinking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhenFields</name>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ This date/time is in the past.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
