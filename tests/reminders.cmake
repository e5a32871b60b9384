# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
pawlet_test(tst_reminder_due LABEL unit SOURCES unit/tst_reminder_due.cpp)
pawlet_test(tst_reminder_writes LABEL unit SOURCES unit/tst_reminder_writes.cpp support/temp_store.h)
pawlet_test(tst_scheduler_worker LABEL unit
    SOURCES unit/tst_scheduler_worker.cpp support/stdout_capture.h support/temp_store.h)
pawlet_test(tst_scheduler_message_handler LABEL unit
    SOURCES unit/tst_scheduler_message_handler.cpp support/stdout_capture.h support/temp_store.h)
pawlet_test(tst_notifications LABEL integration SOURCES integration/tst_notifications.cpp support/temp_store.h)
pawlet_test(tst_notification_no_service LABEL integration
    SOURCES integration/tst_notification_no_service.cpp support/stdout_capture.h
    WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/support/with-empty-bus.sh)
pawlet_test(tst_reminders_page LABEL unit SOURCES unit/tst_reminders_page.cpp support/temp_store.h)
pawlet_test(tst_reminders LABEL e2e SOURCES e2e/tst_reminders.cpp support/pawlet_process.h DEPENDS pawlet)
