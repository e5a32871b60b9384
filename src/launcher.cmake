# Sources of this feature: target_sources(pawlet_core PRIVATE …)
target_sources(pawlet_core PRIVATE
    core/tap_detector.cpp core/tap_detector.h
    core/path_launcher.cpp core/path_launcher.h
    platform/path_opener.h platform/path_opener_process.h
    ui/radial_menu_state.cpp ui/radial_menu_state.h
    ui/shortcuts_section_state.cpp ui/shortcuts_section_state.h
    ui/hotkey_text.cpp ui/hotkey_text.h
)
if(WIN32)
    target_sources(pawlet_core PRIVATE platform/windows/path_opener.cpp)
else()
    target_sources(pawlet_core PRIVATE platform/linux/path_opener.cpp)
endif()
target_sources(pawlet_core PRIVATE ui/settings_page_state.cpp ui/settings_page_state.h)

# Pages and controls of the quick-access menu and the settings page.
list(APPEND PAWLET_QML_FILES
    ui/qml/RadialMenuOverlay.qml
    ui/qml/SettingsPage.qml
    ui/qml/ShortcutsSection.qml
    ui/qml/controls/PawletIcon.qml
    ui/qml/controls/PawletTextButton.qml
    ui/qml/controls/PawletIconButton.qml
    ui/qml/controls/PawletSnackBar.qml
    ui/qml/controls/PawletComboBox.qml
    ui/qml/controls/ShortcutTile.qml
    ui/qml/controls/SettingsRow.qml
)
