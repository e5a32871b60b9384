# The quick-access menu, its shortcuts and their launches.
pawlet_test(tst_tap_detector LABEL unit SOURCES unit/tst_tap_detector.cpp LINKS pawlet_quickaccess)
pawlet_test(tst_path_launcher LABEL unit SOURCES unit/tst_path_launcher.cpp support/stdout_capture.h support/temp_store.h
    LINKS pawlet_quickaccess)
pawlet_test(tst_shortcut_list_model LABEL unit SOURCES unit/tst_shortcut_list_model.cpp LINKS pawlet_quickaccess)
pawlet_test(tst_radial_menu_state LABEL unit SOURCES unit/tst_radial_menu_state.cpp support/temp_store.h
    LINKS pawlet_quickaccess)
pawlet_test(tst_shortcuts_section_state LABEL unit SOURCES unit/tst_shortcuts_section_state.cpp support/temp_store.h
    LINKS pawlet_quickaccess)
pawlet_test(tst_quick_access LABEL e2e SOURCES e2e/tst_quick_access.cpp support/pawlet_process.h
    LINKS pawlet_quickaccess pawlet_config pawlet_common Qt6::Network DEPENDS pawlet)
