# The database layer, and every record's reading rules over it.
set(all_records pawlet_config pawlet_reminders pawlet_quickaccess pawlet_assistant)
pawlet_test(tst_store LABEL unit SOURCES unit/tst_store.cpp support/temp_store.h LINKS ${all_records})
pawlet_test(tst_store_threads LABEL unit SOURCES unit/tst_store_threads.cpp support/temp_store.h LINKS ${all_records})
pawlet_test(tst_records LABEL unit SOURCES unit/tst_records.cpp support/temp_store.h LINKS ${all_records})

# A child process that writes to the store until it is killed.
add_executable(store_writer support/store_writer.cpp)
pawlet_test_code(store_writer)
target_link_libraries(store_writer PRIVATE ${all_records})
set_target_properties(store_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
pawlet_test(tst_store_crash LABEL integration SOURCES integration/tst_store_crash.cpp
    LINKS ${all_records} DEPENDS store_writer)
