# pawlet_use_pch(<target> [PLUGIN]): the target's files start with the shared
# precompiled header, compiled once for the whole build in pawlet_pch.
# PLUGIN is for the QML plugins Qt generates: they are compiled with
# QT_STATICPLUGIN, which the core headers test, so they share a copy made with it.
#
# GCC uses a precompiled header only in a file whose macros agree with those it
# was made with: each of its macros must be defined the same way, and a macro its
# headers test must not be defined anew. So it holds only what every target
# has: Qt's core module and the standard library, made with the project-wide
# definitions. Targets differ in the QT_<MODULE>_LIB macros, which QtTest tests
# (so it stays out) and the core headers never look at. A header GCC turns down
# is read as plain text instead, slowly: CMake passes -Winvalid-pch, so the
# build then warns.
#
# The header is named in angle brackets, found through the include path: CMake's
# wrapper around it then names no folder of this checkout, so the precompiled
# header, and with it every file that uses it, is the same ccache entry in any
# clone.
if(PAWLET_PCH)
    foreach(pch pawlet_pch pawlet_plugin_pch)
        add_library(${pch} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
        target_link_libraries(${pch} PRIVATE Qt6::Core)
        target_include_directories(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch)
        target_precompile_headers(${pch} PRIVATE <pawlet_pch.h>)
    endforeach()
    target_compile_definitions(pawlet_plugin_pch PRIVATE QT_STATICPLUGIN)
endif()

function(pawlet_use_pch target)
    cmake_parse_arguments(P "PLUGIN" "" "" ${ARGN})
    if(PAWLET_PCH)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch)
        if(P_PLUGIN)
            target_precompile_headers(${target} REUSE_FROM pawlet_plugin_pch)
        else()
            target_precompile_headers(${target} REUSE_FROM pawlet_pch)
        endif()
    endif()
endfunction()
