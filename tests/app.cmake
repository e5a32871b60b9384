# The whole program, started as a user would.
pawlet_test(tst_startup LABEL e2e SOURCES e2e/tst_startup.cpp support/pawlet_process.h support/temp_store.h
    support/atspi_control.h
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
pawlet_test(tst_single_instance LABEL unit SOURCES unit/tst_single_instance.cpp LINKS pawlet_app)
pawlet_test(tst_display_session LABEL unit SOURCES unit/tst_display_session.cpp LINKS pawlet_app)
pawlet_test(tst_no_display LABEL e2e SOURCES e2e/tst_no_display.cpp DEPENDS pawlet)
# A GNOME Wayland session: headless mutter with XWayland.
pawlet_test(tst_wayland_session LABEL e2e SOURCES e2e/tst_wayland_session.cpp support/pawlet_process.h
    support/desktop_session.h support/atspi_control.h
    LINKS pawlet_config pawlet_common DEPENDS pawlet WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-mutter.sh)
pawlet_test(tst_app_icon LABEL unit SOURCES unit/tst_app_icon.cpp LINKS pawlet_app)
pawlet_test(tst_command_line LABEL unit SOURCES unit/tst_command_line.cpp LINKS pawlet_app)
# Reminders proposed in the chat, made the reminders feature's own.
pawlet_test(tst_chat_reminders LABEL unit SOURCES unit/tst_chat_reminders.cpp LINKS pawlet_app)
target_compile_definitions(tst_command_line PRIVATE PAWLET_VERSION="${PROJECT_VERSION}")
