# The debug log, the keyring wrapper and the settings flags over it.
pawlet_test(tst_debug_log LABEL unit SOURCES unit/tst_debug_log.cpp support/stdout_capture.h LINKS pawlet_common)
pawlet_test(tst_key_storage LABEL integration SOURCES integration/tst_key_storage.cpp support/keyring.h
    support/temp_store.h LINKS pawlet_config)
pawlet_test(tst_key_storage_no_service LABEL integration
    SOURCES integration/tst_key_storage_no_service.cpp support/keyring.h support/temp_store.h LINKS pawlet_config
    WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh)
pawlet_test(tst_settings_flags LABEL unit SOURCES unit/tst_settings_flags.cpp support/temp_store.h
    LINKS pawlet_config)

# Every QML file of the program shows what users and servers wrote as plain text.
pawlet_test(tst_qml_text_formats LABEL unit
    SOURCES unit/tst_qml_text_formats.cpp support/qml_outline.cpp support/qml_outline.h LINKS Qt6::Quick)
target_compile_definitions(tst_qml_text_formats PRIVATE PAWLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")

# The test harness itself leaves nothing running.
add_test(NAME tst_harness_cleanup COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/tst_harness_cleanup.sh)
set_tests_properties(tst_harness_cleanup PROPERTIES LABELS integration TIMEOUT 120 RESOURCE_LOCK session)

# The C++ sources follow .clang-format.
add_test(NAME tst_format COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/check-format.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(tst_format PROPERTIES LABELS unit)
