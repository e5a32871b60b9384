# pawlet_line_tables_only(<target> <qml files…>): the C++ that qmlcachegen writes
# for a QML module, and the module's plugin and its import, get line tables
# instead of full debug information. Nobody
# steps through generated code, a backtrace still names the QML file's function,
# and these files compile a third faster.
function(pawlet_line_tables_only target)
    set(generated
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_qmlcache_loader.cpp)
    foreach(qml_file IN LISTS ARGN)
        # Named the way qt_add_qml_module names them: Foo.qml → <target>_Foo_qml.cpp.
        cmake_path(ABSOLUTE_PATH qml_file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE absolute)
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${absolute})
        string(REGEX REPLACE "\\.(js|mjs|qml)$" "_\\1" compiled ${relative})
        list(APPEND generated ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${target}_${compiled}.cpp)
    endforeach()
    set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS -g1)
    target_compile_options(${target}plugin PRIVATE -g1)
    target_compile_options(${target}plugin_init PRIVATE -g1)
endfunction()
