# Pawlet as an installed desktop program.
# The desktop entry and the metainfo that get installed pass their validators.
add_test(NAME tst_desktop_metadata
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/validate_metadata.sh
            ${PAWLET_DESKTOP_FILE} ${PAWLET_METAINFO_FILE} ${PROJECT_VERSION})
set_tests_properties(tst_desktop_metadata PROPERTIES LABELS unit)

# The .deb built, inspected, installed, started and removed (root only: it
# installs into this machine). Exit status 77 is a skip, with the reason printed.
# A package carries the plain build, so the sanitizer build has no such test.
if(PAWLET_SANITIZE)
    return()
endif()
get_target_property(qmlimportscanner Qt6::qmlimportscanner IMPORTED_LOCATION)
add_test(NAME tst_package
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/tst_package.sh
            ${CMAKE_BINARY_DIR} ${PAWLET_APP_ID} ${qmlimportscanner}
            ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML} ${PROJECT_SOURCE_DIR}/src)
set_tests_properties(tst_package PROPERTIES
    LABELS package RESOURCE_LOCK session TIMEOUT 300 SKIP_RETURN_CODE 77)
