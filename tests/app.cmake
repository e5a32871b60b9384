# The whole program, started as a user would.
pawlet_test(tst_startup LABEL e2e SOURCES e2e/tst_startup.cpp support/pawlet_process.h support/temp_store.h
    LINKS pawlet_config pawlet_common DEPENDS pawlet)
pawlet_test(tst_single_instance LABEL unit SOURCES unit/tst_single_instance.cpp LINKS pawlet_app)
pawlet_test(tst_command_line LABEL unit SOURCES unit/tst_command_line.cpp LINKS pawlet_app)
target_compile_definitions(tst_command_line PRIVATE PAWLET_VERSION="${PROJECT_VERSION}")
