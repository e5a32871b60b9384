# The global hotkey, the tray and the start at log-in.
pawlet_test(tst_hotkey_text LABEL unit SOURCES unit/tst_hotkey_text.cpp LINKS pawlet_system)
pawlet_test(tst_hotkey_json LABEL unit SOURCES unit/tst_hotkey_json.cpp LINKS pawlet_system)
pawlet_test(tst_hotkey_keys LABEL unit SOURCES unit/tst_hotkey_keys.cpp LINKS pawlet_platform)
pawlet_test(tst_hotkey_recording LABEL unit SOURCES unit/tst_hotkey_recording.cpp LINKS pawlet_system)
pawlet_test(tst_hotkey_manager LABEL unit SOURCES unit/tst_hotkey_manager.cpp support/stdout_capture.h
    support/temp_store.h LINKS pawlet_system)
pawlet_test(tst_desktop_entry LABEL unit SOURCES unit/tst_desktop_entry.cpp LINKS pawlet_platform)
pawlet_test(tst_startup_manager LABEL unit SOURCES unit/tst_startup_manager.cpp support/temp_store.h
    LINKS pawlet_system)

# The real program under the session's X server, window manager and tray.
set(desktop_session support/desktop_session.h support/pawlet_process.h support/atspi_control.h)
pawlet_test(tst_hotkey LABEL e2e SOURCES e2e/tst_hotkey.cpp ${desktop_session}
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
pawlet_test(tst_tray LABEL e2e SOURCES e2e/tst_tray.cpp ${desktop_session}
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
target_compile_definitions(tst_tray PRIVATE PAWLET_VERSION="${PROJECT_VERSION}")
pawlet_test(tst_launch_at_startup LABEL e2e SOURCES e2e/tst_launch_at_startup.cpp ${desktop_session}
    LINKS pawlet_config pawlet_common DEPENDS pawlet)

# The Windows sources of the platform layer, compiled (syntax and types only)
# with mingw-w64 against the Qt and QCoro headers installed here.
add_test(NAME windows_sources_compile
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check-windows-sources.sh ${PROJECT_SOURCE_DIR}/src/platform
        "$<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>"
        "$<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>"
        "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
        "$<TARGET_PROPERTY:QCoro6::Core,INTERFACE_INCLUDE_DIRECTORIES>"
    COMMAND_EXPAND_LISTS)
set_tests_properties(windows_sources_compile PROPERTIES LABELS windows TIMEOUT 300)

# Wayland sessions: the shortcut through a stand-in GlobalShortcuts portal on the test's bus.
pawlet_test(tst_hotkey_portal LABEL integration SOURCES integration/tst_hotkey_portal.cpp support/portal_bus.h
    LINKS pawlet_platform Qt6::DBus)

# The user's absence and full-screen windows: the rules, then each way under the
# test session's X server and stand-ins for the Wayland desktops' idle services.
pawlet_test(tst_away_rule LABEL unit SOURCES unit/tst_away_rule.cpp LINKS pawlet_platform)
pawlet_test(tst_fullscreen_rule LABEL unit SOURCES unit/tst_fullscreen_rule.cpp LINKS pawlet_platform)
pawlet_test(tst_user_idle LABEL integration SOURCES integration/tst_user_idle.cpp LINKS pawlet_platform Qt6::DBus)
pawlet_test(tst_fullscreen_watch LABEL integration SOURCES integration/tst_fullscreen_watch.cpp
    LINKS pawlet_platform ENV QT_QPA_PLATFORM=xcb)
