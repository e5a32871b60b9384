# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
pawlet_test(tst_animation_state LABEL unit SOURCES unit/tst_animation_state.cpp)
pawlet_test(tst_pet LABEL unit SOURCES unit/tst_pet.cpp)
pawlet_test(tst_pet_window LABEL e2e SOURCES e2e/tst_pet_window.cpp support/pawlet_process.h DEPENDS pawlet)
pawlet_test(tst_ai_settings LABEL e2e SOURCES e2e/tst_ai_settings.cpp support/fake_gemini_server.cpp support/fake_gemini_server.h support/pawlet_process.h DEPENDS pawlet)
pawlet_test(tst_ai_settings_section LABEL integration SOURCES integration/tst_ai_settings_section.cpp support/keyring.h)
add_test(NAME tst_ai_settings_section_no_keyring
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh $<TARGET_FILE:tst_ai_settings_section> failedSaveIsReported)
set_tests_properties(tst_ai_settings_section_no_keyring PROPERTIES
    LABELS integration TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PAWLET_EMPTY_BUS=1")
