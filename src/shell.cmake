# Sources of this feature: target_sources(pawlet_core PRIVATE …)
target_sources(pawlet_core PRIVATE
    core/animation_state.cpp core/animation_state.h
    app/fonts.cpp app/fonts.h
    app/single_instance.cpp app/single_instance.h
    app/window_service.cpp app/window_service.h
    pet/avatar_choice.cpp pet/avatar_choice.h
    pet/lottie_item.cpp pet/lottie_item.h
    pet/pet_motion.cpp pet/pet_motion.h
    pet/pet_window_state.cpp pet/pet_window_state.h
    pet/window_placement.cpp pet/window_placement.h
    ui/theme.cpp ui/theme.h
    ui/ai_settings_section_state.cpp ui/ai_settings_section_state.h
    platform/window_hints.h
)
if(WIN32)
    target_sources(pawlet_core PRIVATE platform/windows/window_hints_win.cpp)
else()
    target_sources(pawlet_core PRIVATE platform/linux/window_hints_x11.cpp)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
    target_link_libraries(pawlet_core PUBLIC PkgConfig::XCB)
endif()

# QML files of the shell; later pages add theirs to PAWLET_QML_FILES in their own list.
list(APPEND PAWLET_QML_FILES
    ui/qml/Main.qml
    pet/qml/PetWindow.qml
    ui/qml/AiSettingsSection.qml
    ui/qml/controls/PawletButton.qml
    ui/qml/controls/PawletCard.qml
    ui/qml/controls/PawletOutlinedButton.qml
    ui/qml/controls/PawletSwitch.qml
    ui/qml/controls/PawletTextField.qml
)
