# pawlet_use_pch(<target>): the target's files start with the shared
# precompiled header, compiled once for the whole build in pawlet_pch.
#
# GCC uses a precompiled header only in a file whose macros agree with those it
# was made with: each of its macros must be defined the same way, and a macro its
# headers test must not be defined anew. So it holds only what every target
# has: Qt's core module and the standard library, made with the definitions all
# targets share. Targets differ in the QT_<MODULE>_LIB macros (QtTest tests
# QT_GUI_LIB, QtGui headers stay out), which the core headers never look at.
if(PAWLET_PCH)
    add_library(pawlet_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(pawlet_pch PRIVATE Qt6::Core)
    target_compile_definitions(pawlet_pch PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING)
    target_precompile_headers(pawlet_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
endif()

function(pawlet_use_pch target)
    if(PAWLET_PCH)
        target_precompile_headers(${target} REUSE_FROM pawlet_pch)
    endif()
endfunction()
